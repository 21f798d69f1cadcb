// The report window as the user meets it through the X server: a paste from another
// program's clipboard, the format bar's boxes left with Tab or a click, and typing after
// Formatar › Fonte. The keys are real key events and the clipboard is the display's: these
// tests never run beside another test.
#include "report_editor/ui/barra_formato.h"
#include "report_editor/ui/doc_child_frame.h"
#include "report_editor/ui/ids_relatorio.h"
#include "report_editor/ui/wordpad_doc.h"
#include "report_editor/ui/wordpad_view.h"
#include "shell/controles/ids_comando.h"
#include "tests/report_editor/relatorio_teste.h"
#include "tests/shell/programa_teste.h"

#include <wx/fontdata.h>
#include <wx/combobox.h>
#include <wx/uiaction.h>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct TecladoRelatorio : ProgramaBase {
    void SetUp() override {
        const auto modelo = pasta / "apartamentos.qlt";
        std::filesystem::copy_file(QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt", modelo);
        Inicia(modelo);
    }
    void TearDown() override {
        CWordPadView::DialogoFonte() = nullptr;
        Editor().nTipoNovo = 4;
        ProgramaBase::TearDown();
    }
    // A new rich report holding the text, shown and active, the focus in its text.
    wxRichTextCtrl* Novo(const wxString& texto) {
        CWordPadDoc* doc = NovoRelatorioCom(4, texto);
        if (!doc)
            return nullptr;
        programa->Principal()->Raise(); // the keyboard's window
        wxRichTextCtrl* c = doc->GetView()->Controle();
        c->SetFocus();
        Espera([c] { return wxWindow::FindFocus() == c && VistaRelatorioAtiva(); }, 5000);
        return c;
    }
    wxComboBox* Caixa(int id) {
        return dynamic_cast<wxComboBox*>(programa->Principal()->FindWindow(id));
    }
    static int Tamanho(wxRichTextCtrl* c, long pos) {
        wxRichTextAttr a;
        c->GetStyle(pos, a);
        return a.GetFontSize();
    }
    static wxString Face(wxRichTextCtrl* c, long pos) {
        wxRichTextAttr a;
        c->GetStyle(pos, a);
        return a.GetFontFaceName();
    }
};

// Another program owning the display's clipboard (tests/report_editor/dono_area_rtf.cpp),
// ended with the test.
class DonoAreaTransferencia {
public:
    DonoAreaTransferencia(const char* modo, const std::string& arquivo) {
        int canal[2];
        if (::pipe(canal) != 0)
            return;
        posix_spawn_file_actions_t acoes;
        posix_spawn_file_actions_init(&acoes);
        posix_spawn_file_actions_adddup2(&acoes, canal[1], 1);
        posix_spawn_file_actions_addclose(&acoes, canal[0]);
        std::string programa = QLT_DONO_AREA_RTF, m = modo, a = arquivo;
        char* argv[] = {programa.data(), m.data(), a.data(), nullptr};
        if (posix_spawn(&m_pid, programa.c_str(), &acoes, nullptr, argv, environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&acoes);
        ::close(canal[1]);
        m_saida = ::fdopen(canal[0], "r");
    }
    ~DonoAreaTransferencia() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_saida)
            std::fclose(m_saida);
    }
    // Its next line ("pronto" once it owns the clipboard); empty when it ended.
    std::string Linha() {
        char linha[64] = {};
        if (!m_saida || !std::fgets(linha, sizeof linha, m_saida))
            return {};
        std::string s = linha;
        while (!s.empty() && s.back() == '\n')
            s.pop_back();
        return s;
    }

private:
    pid_t m_pid = -1;
    FILE* m_saida = nullptr;
};

} // namespace

// Editar › Colar while another program offers RTF: its RTF is pasted with its formats, and
// when it does not deliver the RTF it offered (it quit, or failed) the plain text comes in
// its place, with no assertion of the toolkit (the test's assertion handler fails the test).
TEST_F(TecladoRelatorio, PasteTakesAnotherProgramsRtfOrItsTextWhenTheRtfIsRefused) {
    const auto rtf = pasta / "colado.rtf";
    { std::ofstream(rtf) << "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 um \\b negrito\\b0\\par}"; }
    struct Caso {
        const char* modo;
        bool bTeclas; // Ctrl+V typed, else the menu's command
        const char* esperado;
        long posNegrito; // a bold character, or -1
    };
    for (const Caso& caso : {Caso{"serve", false, "um negrito", 4}, Caso{"serve", true, "um negrito", 4},
                             Caso{"recusa", false, "texto simples colado", -1},
                             Caso{"recusa", true, "texto simples colado", -1}}) {
        SCOPED_TRACE(std::string(caso.modo) + (caso.bTeclas ? " Ctrl+V" : " menu"));
        wxRichTextCtrl* c = Novo("");
        ASSERT_NE(c, nullptr);
        DonoAreaTransferencia dono(caso.modo, rtf.string());
        ASSERT_EQ(dono.Linha(), "pronto");
        if (caso.bTeclas) {
            ASSERT_EQ(wxWindow::FindFocus(), static_cast<wxWindow*>(c));
            wxUIActionSimulator().Char('v', wxMOD_CONTROL);
        } else {
            wxCommandEvent colar(wxEVT_MENU, IdWx(cmdrel::COLAR));
            c->GetParent()->ProcessWindowEvent(colar);
        }
        ProcessaPendentes();
        EXPECT_EQ(dono.Linha(), "rtf"); // the RTF was asked for in both cases
        EXPECT_EQ(c->GetValue().Strip(wxString::both), caso.esperado);
        if (caso.posNegrito >= 0) {
            wxRichTextAttr a;
            ASSERT_TRUE(c->GetStyle(caso.posNegrito, a));
            EXPECT_EQ(a.GetFontWeight(), wxFONTWEIGHT_BOLD);
        }
    }
}

// A size or a face typed in the format bar and left with Tab or with a click in the text goes
// to the selection that stood when the box was entered, not to where the click put the caret.
TEST_F(TecladoRelatorio, FormatBarBoxesApplyWhenLeftToTheSelectionOfBefore) {
    // As wide as the screen, as the program opens maximised: in a narrower window GTK's tool
    // bar hides the boxes, and a hidden box takes no key.
    programa->Principal()->SetSize(wxRect(0, 0, 1600, 1000));
    ProcessaPendentes();
    wxComboBox* fonte = Caixa(ID_CAIXA_FONTE);
    wxComboBox* tamanho = Caixa(ID_CAIXA_TAMANHO);
    ASSERT_TRUE(fonte && tamanho);
    ASSERT_FALSE(fonte->GetStrings().empty());
    wxString face;
    // A face of letters and blanks only, typed in small letters: the box takes the listed name.
    for (const wxString& f : fonte->GetStrings())
        if (face.empty() && f.length() >= 4 && f.Lower() != "arial" &&
            f.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ ") == wxString::npos)
            face = f;
    ASSERT_FALSE(face.empty());
    struct Caso {
        bool bTamanho;
        bool bClique; // else Tab
    };
    for (const Caso caso : {Caso{true, false}, Caso{true, true}, Caso{false, false}, Caso{false, true}}) {
        SCOPED_TRACE(std::string(caso.bTamanho ? "tamanho" : "fonte") + (caso.bClique ? " clique" : " Tab"));
        wxRichTextCtrl* c = Novo("abc def ghi");
        ASSERT_NE(c, nullptr);
        c->SetSelection(0, 3);
        ProcessaPendentes();
        wxComboBox* caixa = caso.bTamanho ? tamanho : fonte;
        programa->Principal()->UpdateWindowUI(wxUPDATE_UI_RECURSE); // the boxes are enabled at idle time
        ASSERT_TRUE(caixa->IsEnabled());
        // The user clicks into the box's text.
        wxUIActionSimulator simulador;
        simulador.MouseMove(caixa->ClientToScreen(wxPoint(caixa->GetClientSize().x / 4, caixa->GetClientSize().y / 2)));
        ProcessaPendentes();
        simulador.MouseClick();
        Espera([caixa] { return wxWindow::FindFocus() == caixa; }, 3000);
        ASSERT_EQ(wxWindow::FindFocus(), static_cast<wxWindow*>(caixa));
        caixa->SelectAll(); // what is typed replaces the shown text
        simulador.Text(caso.bTamanho ? "24" : face.Lower().utf8_string().c_str());
        ProcessaPendentes();
        if (caso.bClique) {
            // Below the last line: the caret goes to the end of the text.
            const wxSize t = c->GetClientSize();
            simulador.MouseMove(c->ClientToScreen(wxPoint(t.x / 2, t.y - 10)));
            ProcessaPendentes();
            simulador.MouseClick();
        } else {
            simulador.Char(WXK_TAB);
        }
        ProcessaPendentes();
        Espera([caixa] { return wxWindow::FindFocus() != caixa; }, 2000);
        ProcessaPendentes();
        if (caso.bTamanho) {
            EXPECT_EQ(Tamanho(c, 1), 24);
            EXPECT_EQ(Tamanho(c, 5), 10); // the rest keeps its size
            EXPECT_EQ(Tamanho(c, c->GetLastPosition() - 1), 10);
        } else {
            EXPECT_EQ(Face(c, 1), face);
            EXPECT_NE(Face(c, 5), face);
            EXPECT_NE(Face(c, c->GetLastPosition() - 1), face);
        }
        if (caso.bClique)
            EXPECT_EQ(c->GetInsertionPoint(), c->GetLastPosition());
    }
}

// Formatar › Fonte without a selection: what is typed next takes the chosen font.
TEST_F(TecladoRelatorio, FontChosenWithoutASelectionGoesToTheTextTypedNext) {
    wxRichTextCtrl* c = Novo("abc ");
    ASSERT_NE(c, nullptr);
    c->SetInsertionPointEnd();
    ProcessaPendentes();
    const long inicio = c->GetInsertionPoint();
    CWordPadView::DialogoFonte() = [](wxWindow*, wxFontData& dados) {
        dados.SetChosenFont(wxFont(wxFontInfo(24).FaceName("Sans").Bold()));
        return true;
    };
    wxCommandEvent fonte(wxEVT_MENU, IdWx(cmdrel::FONTE));
    c->GetParent()->ProcessWindowEvent(fonte);
    ProcessaPendentes();
    c->SetFocus();
    ProcessaPendentes();
    wxUIActionSimulator simulador;
    simulador.Text("xyz");
    ProcessaPendentes();
    ASSERT_EQ(c->GetValue(), "abc xyz");
    for (long p = inicio; p < inicio + 3; ++p) {
        wxRichTextAttr a;
        ASSERT_TRUE(c->GetStyle(p, a));
        EXPECT_EQ(a.GetFontSize(), 24) << p;
        EXPECT_EQ(a.GetFontFaceName(), "Sans") << p;
        EXPECT_EQ(a.GetFontWeight(), wxFONTWEIGHT_BOLD) << p;
    }
    EXPECT_EQ(Tamanho(c, 1), 10); // the text before keeps its font
}
