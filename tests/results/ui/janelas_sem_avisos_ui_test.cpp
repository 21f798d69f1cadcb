// Every window reachable from a calculated model (the result windows, projection, Monte
// Carlo, PCA and the data window) is opened, laid out at 1366 × 768 and at a small size,
// and closed without a single GTK warning or critical on stderr. Causes found: the
// projection's property grids laid their description box out before they knew their own
// width; controls created with the default size (smaller than their scroll bars) kept it
// until their page was first sized, and GTK's first layout used it; pages that place their
// controls by hand made them smaller than their scroll bars in a small window.
#include "model/numeros.h"
#include "results/ui/registro_resultados.h"
#include "tests/comum/captura_erros.h"
#include "tests/results/oraculo_r.h"
#include "tests/results/ui/menu_teste.h"
#include "tests/shell/programa_teste.h"
#include "tools/ui/janela_projecao.h"

#include <wx/dialog.h>
#include <wx/mdi.h>

#include <sstream>

namespace {

class JanelasSemAvisos : public ProgramaBase {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasResultados();
        RegistraJanelasFerramentas();
        ModeloRegressao m = ModeloMtcars(); // calculated
        // Two observations kept for the validation window.
        for (int i : {2, 9})
            m.dados[i]->bValidacao = 1;
        m.cab->nDadosValidacao = 2;
        const auto arquivo = pasta / "mtcars.qlt";
        ASSERT_EQ(GravaModelo(arquivo, *m.cab, &m.dados, nullptr), 1);
        Inicia(arquivo);
        ASSERT_NE(JanelaModelo(), nullptr);
    }
    // A few rounds of events with a pause, so GTK lays the windows out and draws them.
    static void Assenta() {
        for (int i = 0; i < 6; ++i) {
            wxMilliSleep(40);
            ProcessaPendentes();
        }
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

// The lines of GTK's and GObject's warnings and criticals in the text.
std::string Avisos(const std::string& texto) {
    std::istringstream linhas(texto);
    std::string linha, avisos;
    while (std::getline(linhas, linha))
        for (const char* marca : {"Gtk-CRITICAL", "Gtk-WARNING", "GLib-GObject-CRITICAL",
                                  "Negative content width", "width >= -1"})
            if (linha.find(marca) != std::string::npos) {
                avisos += linha + '\n';
                break;
            }
    return avisos;
}

} // namespace

TEST_F(JanelasSemAvisos, EveryWindowIsOpenedResizedAndClosedWithoutGtkWarnings) {
    const struct {
        int comando;
        SlotJanela slot;
    } janelas[] = {{cmd::EQUACAO, SlotJanela::Equacao},
                   {cmd::RESIDUOS, SlotJanela::Residuos},
                   {cmd::RESIDUOS_VARIAVEIS, SlotJanela::ResiduosVariaveis},
                   {cmd::CORRELACOES, SlotJanela::Correlacoes},
                   {cmd::VALIDACAO, SlotJanela::Validacao},
                   {cmd::DIST_FREQUENCIA, SlotJanela::DistFrequencia},
                   {cmd::ADERENCIA, SlotJanela::Aderencia},
                   {cmd::PROJETAR, SlotJanela::Projecao},
                   {cmd::MONTE_CARLO, SlotJanela::MonteCarlo},
                   {cmd::PCA, SlotJanela::PCA},
                   {cmd::GRAFICO_VARIAVEIS, SlotJanela::GraficoVariaveis},
                   {cmd::EXIBIR_VARIAVEIS, SlotJanela::ExibirVariaveis},
                   {cmd::NBR, SlotJanela::NBR},
                   {cmd::EDITAR_DADOS, SlotJanela::Dados}};
    wxFrame* principal = programa->Principal();
    for (const auto& j : janelas) {
        SCOPED_TRACE(j.comando);
        CapturaErros erros(pasta / "stderr.txt");
        if (j.comando == cmd::MONTE_CARLO)
            RespondeDialogo();
        ASSERT_TRUE(Habilitado(JanelaModelo(), j.comando));
        EnviaMenu(JanelaModelo(), j.comando);
        ASSERT_TRUE(Espera([&] { return SlotDoDocumento(*Doc(), j.slot) != nullptr; }, 10000));
        Assenta();
        // The laptop screen, a small window, then the whole screen again.
        for (const wxSize tamanho : {wxSize(1366, 768), wxSize(800, 600), wxSize(1600, 1000)}) {
            principal->SetSize(tamanho);
            Assenta();
        }
        wxWindow* janela = SlotDoDocumento(*Doc(), j.slot);
        janela->Close();
        ASSERT_TRUE(Espera([&] { return SlotDoDocumento(*Doc(), j.slot) == nullptr; }, 10000));
        Assenta();
        EXPECT_EQ(Avisos(erros.Termina()), "");
    }
}
