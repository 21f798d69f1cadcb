// The result, projection and Monte Carlo windows are built and laid out without GTK
// complaining on stderr about a negative width: the projection's property grids laid their
// description box out before they knew their own width.
#include "model/numeros.h"
#include "results/ui/registro_resultados.h"
#include "tests/comum/captura_erros.h"
#include "tests/results/oraculo_r.h"
#include "tests/results/ui/menu_teste.h"
#include "tests/shell/programa_teste.h"
#include "tools/ui/janela_projecao.h"

#include <wx/dialog.h>
#include <wx/mdi.h>

namespace {

class JanelasSemAvisos : public ProgramaBase {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasResultados();
        RegistraJanelasFerramentas();
        ModeloRegressao m = ModeloMtcars(); // calculated
        const auto arquivo = pasta / "mtcars.qlt";
        ASSERT_EQ(GravaModelo(arquivo, *m.cab, &m.dados, nullptr), 1);
        Inicia(arquivo);
        ASSERT_NE(JanelaModelo(), nullptr);
    }
};

// Answers the modal dialog that opens (the Monte Carlo count) with OK.
void RespondeDialogo() {
    wxTheApp->CallAfter([] {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) {
                d->EndModal(wxID_OK);
                return;
            }
        RespondeDialogo(); // not shown yet
    });
}

} // namespace

TEST_F(JanelasSemAvisos, ResultProjectionAndMonteCarloWindowsAreLaidOutWithoutNegativeWidths) {
    const struct {
        int comando;
        SlotJanela slot;
    } janelas[] = {{cmd::EQUACAO, SlotJanela::Equacao},
                   {cmd::RESIDUOS, SlotJanela::Residuos},
                   {cmd::CORRELACOES, SlotJanela::Correlacoes},
                   {cmd::ADERENCIA, SlotJanela::Aderencia},
                   {cmd::PROJETAR, SlotJanela::Projecao},
                   {cmd::MONTE_CARLO, SlotJanela::MonteCarlo}};
    for (const auto& j : janelas) {
        SCOPED_TRACE(j.comando);
        CapturaErros erros(pasta / "stderr.txt");
        if (j.comando == cmd::MONTE_CARLO)
            RespondeDialogo();
        EnviaMenu(JanelaModelo(), j.comando);
        ASSERT_TRUE(Espera([&] { return SlotDoDocumento(*Doc(), j.slot) != nullptr; }, 10000));
        // Laid out on the screen, then at another size.
        for (int i = 0; i < 6; ++i) {
            wxMilliSleep(40);
            ProcessaPendentes();
        }
        programa->Principal()->SetSize(900, 640);
        for (int i = 0; i < 6; ++i) {
            wxMilliSleep(40);
            ProcessaPendentes();
        }
        programa->Principal()->Maximize();
        ProcessaPendentes();
        const std::string texto = erros.Termina();
        for (const char* aviso : {"Negative content width", "width >= -1"})
            EXPECT_EQ(texto.find(aviso), std::string::npos) << aviso << "\n" << texto;
    }
}
