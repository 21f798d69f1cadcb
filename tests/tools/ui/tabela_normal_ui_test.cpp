// The standard normal table's window in the running program: opened by its command from the
// main window, loaded from the shipped table or the user's copy, saved to the user's copy.
#include "shell/grade/grid_modelo.h"
#include "shell/grade/impressao_grade.h"
#include "tests/comum/pdf_teste.h"
#include "tests/shell/programa_teste.h"
#include "tools/tabela_normal.h"
#include "tools/ui/janela_projecao.h"
#include "tools/ui/tabelas_view.h"

#include <wx/stdpaths.h>

#include <algorithm>
#include <vector>

namespace {

class TabelaNormalJanela : public ProgramaBase {
protected:
    void SetUp() override {
        RegistraJanelasFerramentas();
        if (const char* h = std::getenv("HOME"))
            m_home = h;
        std::filesystem::create_directory(pasta / "casa");
        ::setenv("HOME", (pasta / "casa").c_str(), 1);
        std::filesystem::copy_file(QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt",
                                   pasta / "apartamentos.qlt");
    }
    void TearDown() override {
        ProgramaBase::TearDown();
        ::setenv("HOME", m_home.c_str(), 1);
    }

    // Sends 32911 to the main window as a command would and returns the new window's view.
    CTabelasView* Abre() {
        std::vector<CTabelasView*> antes = Vistas();
        wxCommandEvent e(wxEVT_MENU, IdWx(cmd::TABELA_NORMAL));
        programa->Principal()->GetEventHandler()->ProcessEvent(e);
        ProcessaPendentes();
        for (CTabelasView* v : Vistas())
            if (std::find(antes.begin(), antes.end(), v) == antes.end())
                return v;
        return nullptr;
    }
    std::vector<CTabelasView*> Vistas() {
        std::vector<CTabelasView*> r;
        Procura(programa->Principal(), r);
        return r;
    }
    static void Procura(wxWindow* w, std::vector<CTabelasView*>& r) {
        if (auto* v = dynamic_cast<CTabelasView*>(w))
            r.push_back(v);
        for (wxWindow* c : w->GetChildren())
            Procura(c, r);
    }
    // The cell at the row whose heading is linha and the column headed coluna.
    static std::string Celula(CGrade& g, const std::string& linha, const std::string& coluna) {
        for (int r = 1; r < g.GetNumberRows(); ++r)
            if (g.TextoCelula(r, 0) == linha)
                for (int c = 1; c < g.GetNumberCols(); ++c)
                    if (g.TextoCelula(0, c) == coluna)
                        return g.TextoCelula(r, c);
        return "?";
    }
    std::filesystem::path CopiaUsuario() {
        return std::filesystem::path(wxStandardPaths::Get().GetUserDataDir().fn_str().data()) /
               ARQUIVO_TABELA_NORMAL;
    }

    std::string m_home;
};

// R: round(pnorm(1.96) - 0.5, 4) = 0.475; two commands give two windows; no fixed cells.
TEST_F(TabelaNormalJanela, CadaComandoAbreUmaJanelaComATabelaEnviada) {
    Inicia(pasta / "apartamentos.qlt");
    CTabelasView* a = Abre();
    CTabelasView* b = Abre();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    CGrade& g = *a->Grade();
    EXPECT_EQ(g.LinhasFixas(), 0);
    EXPECT_EQ(g.ColunasFixas(), 0);
    EXPECT_EQ(Celula(g, "1,9", "0,06"), "0,4750");
    EXPECT_EQ(Celula(g, "0,0", "0,00"), "0,0000");
    EXPECT_EQ(g.GetSelectionMode(), wxGrid::wxGridSelectRows);
    EXPECT_EQ(a->GetParent()->GetLabel(), "Curva Normal Reduzida");
}

// An edit saved goes to the user's copy (its folder made), the shipped file stays, a window
// opened afterwards reads the copy and one already open is not refreshed.
TEST_F(TabelaNormalJanela, GravarEscreveACopiaDoUsuario) {
    const auto enviada = std::filesystem::path(QLT_BIN_DIR) / ARQUIVO_TABELA_NORMAL;
    const std::string antes = LeBytes(enviada);
    Inicia(pasta / "apartamentos.qlt");
    CTabelasView* a = Abre();
    CTabelasView* b = Abre();
    ASSERT_TRUE(a && b);
    a->Grade()->DefineTextoCelula(1, 1, "9,9999");
    // As the menu sends it: to the main window, with the table's window active.
    static_cast<wxMDIChildFrame*>(a->GetParent())->Activate();
    ProcessaPendentes();
    wxCommandEvent salvar(wxEVT_MENU, IdWx(cmd::SALVAR));
    programa->Principal()->GetEventHandler()->ProcessEvent(salvar);
    ASSERT_TRUE(std::filesystem::exists(CopiaUsuario()));
    EXPECT_EQ(LeBytes(pasta / "apartamentos.qlt"),
              LeBytes(QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt"));
    EXPECT_EQ(LeBytes(enviada), antes);
    EXPECT_NE(b->Grade()->TextoCelula(1, 1), "9,9999");
    CTabelasView* c = Abre();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Grade()->TextoCelula(1, 1), "9,9999");
    EXPECT_EQ(c->Grade()->GetNumberRows(), a->Grade()->GetNumberRows());
    EXPECT_TRUE(avisos.mensagens.empty());
}

// The preview opens; the grid's pages carry the table.
TEST_F(TabelaNormalJanela, VisualizarImpressaoMostraAsPaginasDaGrade) {
    Inicia(pasta / "apartamentos.qlt");
    CTabelasView* a = Abre();
    ASSERT_NE(a, nullptr);
    wxCommandEvent e(wxEVT_MENU, IdWx(cmd::VISUALIZAR_IMPRESSAO));
    a->GetParent()->GetEventHandler()->ProcessEvent(e);
    ASSERT_TRUE(Espera([] { return JanelaPrevia() != nullptr; }));
    JanelaPrevia()->Close(true);
    ProcessaPendentes();
    CImpressaoGradeModelo impressao(*a->Grade(), CTabelasView::TITULO);
    const auto pdf = (pasta / "tabela.pdf").string();
    ASSERT_GE(ImprimeEmPdf(impressao, pdf), 1);
    const auto paginas = PaginasPdf(pdf);
    ASSERT_FALSE(paginas.empty());
    EXPECT_NE(paginas[0].find("0,4750"), std::string::npos);
    EXPECT_TRUE(avisos.mensagens.empty());
}

// With no table anywhere the grid is empty and nothing is said.
TEST_F(TabelaNormalJanela, SemArquivoAGradeFicaVaziaEmSilencio) {
    Inicia(pasta / "apartamentos.qlt");
    CTabelasView v(programa->Principal(), pasta / "nada", pasta / "nada");
    EXPECT_EQ(v.Grade()->GetNumberRows(), 0);
    EXPECT_EQ(v.Grade()->GetNumberCols(), 0);
    EXPECT_TRUE(avisos.mensagens.empty());
}

}  // namespace
