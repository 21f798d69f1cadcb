// Every window reachable from a calculated model (the result windows, projection, Monte
// Carlo, PCA and the data window) is opened, laid out at 1366 × 768 and at a small size,
// and closed without a single GTK warning or critical on stderr. Causes found: the
// projection's property grids laid their description box out before they knew their own
// width; controls created with the default size (smaller than their scroll bars) kept it
// until their page was first sized, and GTK's first layout used it; pages that place their
// controls by hand made them smaller than their scroll bars in a small window.
#include "model/numeros.h"
#include "platform/simbolo_gtk.h"
#include "results/ui/registro_resultados.h"
#include "tests/comum/captura_erros.h"
#include "tests/results/ui/janelas_modelo_teste.h"
#include "tests/results/ui/menu_teste.h"
#include "tests/shell/programa_teste.h"
#include "report_editor/ui/wordpad_doc.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_frame.h"
#include "shell/grade/grid_modelo.h"
#include "report_editor/ui/wordpad_view.h"
#include "tools/ui/janela_projecao.h"

#include <wx/dialog.h>
#include <wx/mdi.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <sstream>

namespace {

class JanelasSemAvisos : public ProgramaBase {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasResultados();
        RegistraJanelasFerramentas();
        const auto arquivo = pasta / "mtcars.qlt";
        ASSERT_TRUE(GravaMtcarsComValidacao(arquivo));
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
    wxFrame* principal = programa->Principal();
    for (const JanelaDoModelo& j : JANELAS_DO_MODELO) {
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

namespace {

// Where GTK sends the next key of the main window: its focus widget must be realized, or
// GTK drops the key with a critical.
bool TeclaChegaRealizada(wxFrame* principal) {
    using FocoDe = void* (*)(void*);
    using Consulta = int (*)(void*);
    FocoDe focoDe = nullptr;
    Consulta realizado = nullptr;
    Resolve(focoDe, "gtk_window_get_focus");
    Resolve(realizado, "gtk_widget_get_realized");
    if (!focoDe || !realizado)
        return true;
    void* widget = focoDe(principal->GetHandle());
    return !widget || realizado(widget);
}

int Relatorios(Programa& programa) {
    int n = 0;
    for (wxDocument* d : programa.Gerente()->GetDocumentsVector())
        n += dynamic_cast<CWordPadDoc*>(d) != nullptr;
    return n;
}

} // namespace

// The report windows: the model's results and the projection's report, each opened as by
// the keyboard (the menu's command, then the release of the key that chose it, with the
// pointer on the main window), laid out, resized and closed.
TEST_F(JanelasSemAvisos, ReportWindowsOpenedByKeyWithoutGtkWarnings) {
    wxFrame* principal = programa->Principal();
    principal->SetSize(wxSize(1366, 768));
    Assenta();
    // The projection's report comes from its window.
    EnviaMenu(JanelaModelo(), cmd::PROJETAR);
    ASSERT_TRUE(Espera([&] { return SlotDoDocumento(*Doc(), SlotJanela::Projecao) != nullptr; }, 10000));
    Assenta();
    const struct {
        const char* nome;
        std::function<void()> abre;
    } relatorios[] = {
        {"Resultados", [&] { EnviaMenu(JanelaModelo(), cmd::RESULTADOS); }},
        {"Relatório da projeção",
         [&] {
             auto* p = dynamic_cast<CProjetarFrame*>(SlotDoDocumento(*Doc(), SlotJanela::Projecao));
             ASSERT_NE(p, nullptr);
             EnviaMenu(p->Intervalo(), cmdproj::RELATORIO);
         }},
    };
    wxUIActionSimulator simulador;
    for (const auto& r : relatorios) {
        SCOPED_TRACE(r.nome);
        const wxRect area = principal->GetScreenRect();
        simulador.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() / 2);
        ProcessaPendentes();
        CapturaErros erros(pasta / "stderr.txt");
        const int antes = Relatorios(*programa);
        r.abre();
        // The key that chose the menu item is released only now, and the window's queued
        // calls run before GTK shows it.
        EXPECT_TRUE(TeclaChegaRealizada(principal));
        simulador.KeyUp(WXK_RETURN);
        ASSERT_EQ(Relatorios(*programa), antes + 1);
        for (int i = 0; i < 3; ++i) {
            wxTheApp->ProcessPendingEvents();
            EXPECT_TRUE(TeclaChegaRealizada(principal)) << i;
        }
        Assenta();
        for (const wxSize tamanho : {wxSize(800, 600), wxSize(1600, 1000), wxSize(1366, 768)}) {
            principal->SetSize(tamanho);
            Assenta();
        }
        CWordPadView* v = nullptr;
        for (wxDocument* d : programa->Gerente()->GetDocumentsVector())
            if (auto* w = dynamic_cast<CWordPadDoc*>(d))
                v = w->GetView();
        ASSERT_NE(v, nullptr);
        v->GetDocument()->Modify(false);
        ASSERT_TRUE(v->GetDocument()->Close());
        v->GetDocument()->DeleteAllViews();
        ASSERT_TRUE(Espera([&] { return Relatorios(*programa) == antes; }, 10000));
        Assenta();
        EXPECT_EQ(Avisos(erros.Termina()), "");
    }
}

// A grid scrolled after a cell was edited: the editor, hidden once the edit ends, stays a
// child of the grid's window and must not draw a critical from GTK when the grid scrolls.
TEST_F(JanelasSemAvisos, GridScrolledAfterAnEditWithoutGtkWarnings) {
    programa->Principal()->SetSize(wxSize(800, 600));
    Assenta();
    EnviaMenu(JanelaModelo(), cmd::EDITAR_DADOS);
    ASSERT_TRUE(Espera([&] { return SlotDoDocumento(*Doc(), SlotJanela::Dados) != nullptr; }, 10000));
    Assenta();
    auto* dados = dynamic_cast<CDadosFrame*>(SlotDoDocumento(*Doc(), SlotJanela::Dados));
    ASSERT_NE(dados, nullptr);
    CGridModelo& grade = dados->Dados()->Grade();
    CapturaErros erros(pasta / "stderr.txt");
    grade.SetGridCursor(1, grade.GetNumberCols() - 1);
    grade.EnableCellEditControl();
    Assenta();
    ASSERT_TRUE(grade.IsCellEditControlShown());
    grade.DisableCellEditControl();
    Assenta();
    for (const int linha : {grade.GetNumberRows() - 1, 1}) {
        grade.MakeCellVisible(linha, 1);
        Assenta();
    }
    EXPECT_EQ(grade.GetFirstFullyVisibleRow(), 0); // back at the top
    EXPECT_EQ(Avisos(erros.Termina()), "");
}

namespace {

// Closes the modal dialog that the command opens with Cancel once it has been laid out and
// drawn for a few rounds; keeps looking while the command has not returned.
void CancelaDialogoAssentado(std::shared_ptr<int> ativo, int rodadas = 8) {
    wxTheApp->CallAfter([ativo, rodadas] {
        if (*ativo <= 0)
            return;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal() && d->IsShownOnScreen()) {
                if (rodadas > 0) {
                    wxMilliSleep(40);
                    CancelaDialogoAssentado(ativo, rodadas - 1);
                } else {
                    d->EndModal(wxID_CANCEL);
                    *ativo = 2; // one dialog cancelled
                }
                return;
            }
        wxMilliSleep(10);
        CancelaDialogoAssentado(ativo, rodadas);
    });
}

} // namespace

// The model's dialogs, each opened from the model window, drawn and cancelled (the choice
// of the equation and the outliers need a model with two equations or with outliers).
TEST_F(JanelasSemAvisos, EveryDialogOfTheModelIsOpenedAndCancelledWithoutGtkWarnings) {
    programa->Principal()->SetSize(wxSize(1366, 768));
    Assenta();
    for (const int comando : {cmd::ANALISE_VARIANCIA, cmd::PROPRIEDADES, cmd::HABILITAR_VARIAVEIS,
                              cmd::ALTERAR_NOME, cmd::TIPOLOGIAS, cmd::PERSONALIZAR_GRAFICOS,
                              cmd::CONFIGURAR_PAGINA}) {
        SCOPED_TRACE(comando);
        CapturaErros erros(pasta / "stderr.txt");
        ASSERT_TRUE(Habilitado(JanelaModelo(), comando));
        auto ativo = std::make_shared<int>(1);
        CancelaDialogoAssentado(ativo);
        EnviaMenu(JanelaModelo(), comando);
        EXPECT_EQ(*ativo, 2) << "no dialog";
        *ativo = 0;
        Assenta();
        for (wxWindow* w : wxTopLevelWindows)
            EXPECT_FALSE(dynamic_cast<wxDialog*>(w) && w->IsShown()) << w->GetLabel();
        EXPECT_EQ(Avisos(erros.Termina()), "");
    }
}
