// The report window as the user meets it through the X server: a paste from another
// program's clipboard, the format bar's boxes left with Tab or a click, typing after
// Formatar › Fonte, format changes saved by Ctrl+S, and a double click on a word. The keys
// and clicks are real events and the clipboard is the display's: these tests never run
// beside another test.
#include "report_editor/texto_rico.h"
#include "report_editor/tipos_documento.h"
#include "report_editor/ui/barra_formato.h"
#include "report_editor/ui/cores_formato.h"
#include "report_editor/ui/doc_child_frame.h"
#include "report_editor/ui/ids_relatorio.h"
#include "report_editor/ui/wordpad_doc.h"
#include "report_editor/ui/wordpad_view.h"
#include "shell/controles/ids_comando.h"
#include "tests/report_editor/relatorio_teste.h"
#include "tests/shell/programa_teste.h"
#include "platform/area_transferencia_gtk.h"

#include <wx/fontdata.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/fdrepdlg.h>
#include <wx/textctrl.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <clocale>
#include <cstdlib>
#include <csignal>
#include <poll.h>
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
    wxRichTextCtrl* Novo(const wxString& texto, int tipo = 4) {
        CWordPadDoc* doc = NovoRelatorioCom(tipo, texto);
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
    // The screen point in the middle of the character at pos, found on its line by the
    // control's own hit test.
    static wxPoint NoCaractere(wxRichTextCtrl* c, long pos) {
        wxRect r;
        // The text is laid out when it is next drawn.
        if (!Espera([&] { return c->GetCaretPositionForIndex(pos, r); }, 2000))
            c->LayoutContent();
        c->GetCaretPositionForIndex(pos, r);
        const int y = c->GetPhysicalPoint(wxPoint(0, r.y + r.height / 2)).y;
        int primeiro = -1, ultimo = -1;
        for (int x = 0; x < c->GetClientSize().x; ++x) {
            long p = -1;
            const wxTextCtrlHitTestResult h = c->HitTest(wxPoint(x, y), &p);
            if (h == wxTE_HT_ON_TEXT && p == pos) {
                if (primeiro < 0)
                    primeiro = x;
                ultimo = x;
            }
        }
        EXPECT_GE(primeiro, 0) << pos;
        return c->ClientToScreen(wxPoint((primeiro + ultimo) / 2, y));
    }
    // A double click on the character at pos, as the user's mouse gives it.
    static void ClicaDuasVezes(wxRichTextCtrl* c, long pos) {
        // Apart from the last click by more than the double-click time: GTK would take the
        // next clicks for a triple click.
        wxMilliSleep(600);
        ProcessaPendentes();
        wxUIActionSimulator simulador;
        simulador.MouseMove(NoCaractere(c, pos));
        ProcessaPendentes();
        simulador.MouseDblClick();
        ProcessaPendentes();
    }
    // A face of the font box of letters and blanks only, other than Arial.
    wxString OutraFace() {
        wxComboBox* fonte = Caixa(ID_CAIXA_FONTE);
        if (fonte)
            for (const wxString& f : fonte->GetStrings())
                if (f.length() >= 4 && f.Lower() != "arial" &&
                    f.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ ") == wxString::npos)
                    return f;
        return {};
    }
    // The user clicks into a format-bar box, types over its text and leaves it with the key,
    // or (tecla 0) with a click in the report's text below its last line.
    void DigitaNaCaixa(wxComboBox* caixa, const wxString& texto, int tecla, wxRichTextCtrl* c = nullptr) {
        programa->Principal()->UpdateWindowUI(wxUPDATE_UI_RECURSE); // the boxes are enabled at idle time
        ASSERT_TRUE(caixa->IsEnabled());
        wxUIActionSimulator simulador;
        simulador.MouseMove(caixa->ClientToScreen(wxPoint(caixa->GetClientSize().x / 4, caixa->GetClientSize().y / 2)));
        ProcessaPendentes();
        simulador.MouseClick();
        Espera([caixa] { return wxWindow::FindFocus() == caixa; }, 3000);
        ASSERT_EQ(wxWindow::FindFocus(), static_cast<wxWindow*>(caixa));
        caixa->SelectAll(); // what is typed replaces the shown text
        simulador.Text(texto.utf8_string().c_str());
        ProcessaPendentes();
        if (tecla) {
            simulador.Char(tecla);
        } else {
            simulador.MouseMove(c->ClientToScreen(wxPoint(c->GetClientSize().x / 2, c->GetClientSize().y - 10)));
            ProcessaPendentes();
            simulador.MouseClick();
        }
        ProcessaPendentes();
        Espera([caixa] { return wxWindow::FindFocus() != caixa; }, 2000);
        ProcessaPendentes();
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
        Termina();
        if (m_saida)
            std::fclose(m_saida);
    }
    // It wrote a line that has not been read yet.
    bool TemLinha() {
        pollfd p{m_saida ? ::fileno(m_saida) : -1, POLLIN, 0};
        return m_saida && ::poll(&p, 1, 0) > 0;
    }
    void Termina() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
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

// Editar › Copiar and Recortar, then Colar, inside the report: the report's own copy comes
// back with its formats (it failed with wx's English error about the XML handler, and a cut
// word was lost).
TEST_F(TecladoRelatorio, CopyAndCutFromTheMenuPasteBackIntoTheReport) {
    wxRichTextCtrl* c = Novo("um negrito");
    ASSERT_NE(c, nullptr);
    c->SetStyleEx(wxRichTextRange(3, 10), [] {
        wxRichTextAttr a;
        a.SetFontWeight(wxFONTWEIGHT_BOLD);
        return a;
    }());
    const auto comando = [c](int id) {
        wxCommandEvent e(wxEVT_MENU, IdWx(id));
        c->GetParent()->ProcessWindowEvent(e);
        ProcessaPendentes();
    };
    c->SetSelection(3, 10);
    comando(cmdrel::COPIAR);
    c->SetInsertionPointEnd();
    comando(cmdrel::COLAR);
    EXPECT_EQ(c->GetValue().Strip(wxString::both), "um negritonegrito");
    wxRichTextAttr a;
    ASSERT_TRUE(c->GetStyle(12, a));
    EXPECT_EQ(a.GetFontWeight(), wxFONTWEIGHT_BOLD);
    c->SetSelection(0, 3);
    comando(cmdrel::RECORTAR);
    EXPECT_EQ(c->GetValue().Strip(wxString::both), "negritonegrito");
    c->SetInsertionPoint(0);
    comando(cmdrel::COLAR);
    EXPECT_EQ(c->GetValue().Strip(wxString::both), "um negritonegrito");
}

// Ctrl+V while another program offers RTF and never delivers it (a frozen program), and the
// user closes the report (Fechar, "Não" to saving it) while the program waits: the close
// waits for the paste to be given up, and the program lives.
TEST_F(TecladoRelatorio, ClosingTheReportWhileItsPasteWaitsForTheOwner) {
    wxRichTextCtrl* c = Novo("antes");
    ASSERT_NE(c, nullptr);
    CWordPadView* v = VistaRelatorioAtiva();
    ASSERT_NE(v, nullptr);
    DonoAreaTransferencia dono("mudo", "");
    ASSERT_EQ(dono.Linha(), "pronto");
    avisos.perguntas.clear();
    avisos.respostas = {RespostaPergunta::Nao};
    // The user closes the report once the owner has been asked for the RTF; the owner is
    // ended right after, or GTK would wait 30 s for it.
    bool bFez = false;
    wxTimer relogio;
    relogio.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!bFez && dono.TemLinha()) {
            bFez = true;
            wxCommandEvent fechar(wxEVT_MENU, cmd::FECHAR);
            fechar.SetEventObject(programa->Principal());
            programa->Principal()->ProcessWindowEvent(fechar);
        } else if (bFez) {
            dono.Termina();
        }
    });
    relogio.Start(50);
    wxUIActionSimulator().Char('v', wxMOD_CONTROL);
    Espera([&] { return bFez; }, 10000);
    relogio.Stop();
    dono.Termina();
    ASSERT_TRUE(bFez);
    EXPECT_TRUE(Espera([v] { return VistaRelatorioAtiva() != v; }, 5000));
    ASSERT_EQ(avisos.perguntas.size(), 1u);
    EXPECT_NE(avisos.perguntas[0].find("Deseja salvar"), std::string::npos);
}

// A program that copied and then hangs, answering not even the request of its formats: the
// report's Colar button and menu item are brought up to date without asking it (Colar on:
// nothing says the clipboard holds no text), and Ctrl+V waits for it while the program goes
// on: the key End pressed meanwhile moves the caret at once and gives the paste up. Nothing
// is inserted and the report stays unmodified (wx's own read inserted an empty paragraph
// once GTK gave up, 30 s later).
TEST_F(TecladoRelatorio, AnOwnerThatNeverAnswersHoldsNeitherColarNorThePaste) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is missing (apt-get install xdotool)";
    wxRichTextCtrl* c = Novo("antes");
    ASSERT_NE(c, nullptr);
    CWordPadView* v = VistaRelatorioAtiva();
    ASSERT_NE(v, nullptr);
    v->GetDocument()->Modify(false);
    c->SetInsertionPoint(0);
    FormatosConhecidosAreaTransferencia(); // the program follows the clipboard from now on
    DonoAreaTransferencia dono("surdo", "");
    ASSERT_EQ(dono.Linha(), "pronto");
    // Asked for its formats once, at the change of owner.
    ASSERT_TRUE(Espera([&] { return dono.TemLinha(); }, 10000));
    ASSERT_EQ(dono.Linha(), "alvos");

    EXPECT_NE(BarraDaFerramenta(programa->Principal(), cmdrel::COLAR), nullptr);
    EXPECT_TRUE(FerramentaHabilitada(programa->Principal(), cmdrel::COLAR));
    auto* janela = dynamic_cast<wxFrame*>(v->GetFrame());
    ASSERT_NE(janela, nullptr);
    wxMenu* menu = nullptr;
    wxMenuItem* item = janela->GetMenuBar()->FindItem(IdWx(cmdrel::COLAR), &menu);
    ASSERT_NE(item, nullptr);
    menu->UpdateUI(janela->GetEventHandler());
    EXPECT_TRUE(item->IsEnabled());
    // Nothing waited for the owner (GTK gives up on it after 30 s), nor asked it again.
    EXPECT_FALSE(FormatosConhecidosAreaTransferencia().has_value());
    EXPECT_FALSE(dono.TemLinha());

    bool bTecla = false;
    wxTimer relogio;
    relogio.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!bTecla && dono.TemLinha()) { // the paste asked the owner
            bTecla = true;
            EXPECT_EQ(std::system("xdotool key End"), 0);
        }
    });
    relogio.Start(50);
    wxUIActionSimulator().Char('v', wxMOD_CONTROL);
    const bool bRespondeu =
        Espera([&] { return bTecla && c->GetInsertionPoint() == c->GetLastPosition(); }, 20000);
    relogio.Stop();
    const bool bAntesDoFim = !FormatosConhecidosAreaTransferencia().has_value();
    dono.Termina();
    EXPECT_TRUE(bRespondeu);
    EXPECT_TRUE(bAntesDoFim); // answered while GTK still waited for the owner
    ProcessaPendentes();
    EXPECT_EQ(c->GetValue(), "antes");
    EXPECT_FALSE(v->GetDocument()->IsModified());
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
        if (caso.bClique) {
            EXPECT_EQ(c->GetInsertionPoint(), c->GetLastPosition());
        }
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

// Every road by which a format reaches text changes the report as typing does: the tab shows
// it, Ctrl+S writes it into the file, undoing and redoing it change the report again, and
// closing the report or the program asks about it.
TEST_F(TecladoRelatorio, FormatChangesMarkTheReportAndCtrlSWritesThem) {
    programa->Principal()->SetSize(wxRect(0, 0, 1600, 1000)); // the boxes need the width
    ProcessaPendentes();
    const wxString face = OutraFace();
    ASSERT_FALSE(face.empty());
    wxRichTextCtrl* c = Novo(wxString::FromUTF8("Apartamentos terça"), TIPO_RTF);
    ASSERT_NE(c, nullptr);
    CWordPadView* v = VistaRelatorioAtiva();
    ASSERT_NE(v, nullptr);
    CWordPadDoc* doc = v->Documento_();
    const auto arquivo = pasta / "rel.rtf";
    ASSERT_TRUE(doc->DoSave(wxString(arquivo.c_str(), *wxConvFileName), true));
    ASSERT_FALSE(doc->IsModified());
    const long fimPalavra = 12; // "Apartamentos"
    wxUIActionSimulator simulador;

    // The format of the word's first character as the file holds it.
    const auto lido = [&arquivo] {
        DocumentoRico d;
        EXPECT_TRUE(LeRtf(LeBytes(arquivo), d));
        return d.paragrafos.empty() || d.paragrafos[0].trechos.empty() ? FormatoCaractere{}
                                                                          : d.paragrafos[0].trechos[0].formato;
    };
    const auto ferramenta = [this](int id) {
        return [this, id] { ASSERT_TRUE(ClicaFerramenta(programa->Principal(), id)); };
    };
    struct Via {
        const char* nome;
        std::function<void()> aplica;
        std::function<bool(const FormatoCaractere&)> gravado;
    };
    const Via vias[] = {
        {"N", ferramenta(cmdfmt::NEGRITO), [](const FormatoCaractere& f) { return f.bNegrito; }},
        {"I", ferramenta(cmdfmt::ITALICO), [](const FormatoCaractere& f) { return f.bItalico; }},
        {"S", ferramenta(cmdfmt::SUBLINHADO), [](const FormatoCaractere& f) { return f.bSublinhado; }},
        {"cor",
         [&] {
             EscolheCor(cmdfmt::COR, wxColour(255, 0, 0));
             ferramenta(cmdfmt::COR)();
         },
         [](const FormatoCaractere& f) { return f.cor == 0xFF0000; }},
        {"tamanho e Tab", [&] { DigitaNaCaixa(Caixa(ID_CAIXA_TAMANHO), "24", WXK_TAB); },
         [](const FormatoCaractere& f) { return f.nMeiosPontos == 48; }},
        {"tamanho e Enter", [&] { DigitaNaCaixa(Caixa(ID_CAIXA_TAMANHO), "16", WXK_RETURN); },
         [](const FormatoCaractere& f) { return f.nMeiosPontos == 32; }},
        {"tamanho e clique", [&] { DigitaNaCaixa(Caixa(ID_CAIXA_TAMANHO), "20", 0, c); },
         [](const FormatoCaractere& f) { return f.nMeiosPontos == 40; }},
        {"fonte e Tab", [&] { DigitaNaCaixa(Caixa(ID_CAIXA_FONTE), face.Lower(), WXK_TAB); },
         [&](const FormatoCaractere& f) { return wxString::FromUTF8(f.face) == face; }},
        {"Formatar › Fonte",
         [&] {
             CWordPadView::DialogoFonte() = [](wxWindow*, wxFontData& dados) {
                 dados.SetChosenFont(wxFont(wxFontInfo(18).FaceName("Sans")));
                 return true;
             };
             wxCommandEvent fonte(wxEVT_MENU, IdWx(cmdrel::FONTE));
             c->GetParent()->ProcessWindowEvent(fonte);
         },
         [](const FormatoCaractere& f) { return f.nMeiosPontos == 36 && f.face == "Sans"; }},
        // Undone and redone by their keys: the size comes back to 20, then to 18 again.
        {"Ctrl+Z", [&] { c->SetFocus(); ProcessaPendentes(); simulador.Char('z', wxMOD_CONTROL); },
         [](const FormatoCaractere& f) { return f.nMeiosPontos == 40 && f.face != "Sans"; }},
        {"Ctrl+Y", [&] { c->SetFocus(); ProcessaPendentes(); simulador.Char('y', wxMOD_CONTROL); },
         [](const FormatoCaractere& f) { return f.nMeiosPontos == 36 && f.face == "Sans"; }},
    };
    for (const Via& via : vias) {
        SCOPED_TRACE(via.nome);
        if (std::string_view(via.nome).rfind("Ctrl", 0) != 0) {
            ClicaDuasVezes(c, 4);
            ASSERT_EQ(c->GetStringSelection(), "Apartamentos");
        }
        const auto antes = LeBytes(arquivo);
        ASSERT_FALSE(doc->IsModified());
        via.aplica();
        ProcessaPendentes();
        EXPECT_TRUE(doc->IsModified());
        EXPECT_TRUE(v->GetFrame()->GetLabel().EndsWith("*")) << v->GetFrame()->GetLabel();
        // Ctrl+S from the text.
        c->SetFocus();
        Espera([c] { return wxWindow::FindFocus() == c; }, 2000);
        simulador.Char('s', wxMOD_CONTROL);
        ProcessaPendentes();
        EXPECT_FALSE(doc->IsModified());
        EXPECT_NE(LeBytes(arquivo), antes);
        EXPECT_TRUE(via.gravado(lido()));
        EXPECT_EQ(c->GetValue(), wxString::FromUTF8("Apartamentos terça"));
        doc->Modify(false); // the next road starts from a saved report
    }

    // A format chosen without a selection changes nothing until text is typed.
    c->SetInsertionPoint(fimPalavra);
    ProcessaPendentes();
    ferramenta(cmdfmt::NEGRITO)();
    ProcessaPendentes();
    EXPECT_FALSE(doc->IsModified());

    // Fechar and Sair ask about a format change; cancelled, the report stays.
    ClicaDuasVezes(c, 4);
    ferramenta(cmdfmt::ITALICO)();
    ProcessaPendentes();
    ASSERT_TRUE(doc->IsModified());
    avisos.perguntas.clear();
    avisos.respostas.push_back(RespostaPergunta::Cancelar);
    wxCommandEvent fechar(wxEVT_MENU, cmd::FECHAR);
    programa->Principal()->ProcessWindowEvent(fechar);
    ProcessaPendentes();
    ASSERT_EQ(avisos.perguntas.size(), 1u);
    EXPECT_NE(avisos.perguntas[0].find("Deseja salvar"), std::string::npos);
    ASSERT_EQ(VistaRelatorioAtiva(), v);
    avisos.respostas.push_back(RespostaPergunta::Cancelar);
    wxCommandEvent sair(wxEVT_MENU, cmd::SAIR);
    programa->Principal()->ProcessWindowEvent(sair);
    ProcessaPendentes();
    ASSERT_EQ(avisos.perguntas.size(), 2u);
    EXPECT_EQ(avisos.perguntas[1], avisos.perguntas[0]);
    EXPECT_TRUE(doc->IsModified());
    doc->Modify(false);
}

// A double click selects the whole word, accented letters included, whatever the process's
// character locale (the program leaves it as "C").
TEST_F(TecladoRelatorio, DoubleClickSelectsAWholePortugueseWord) {
    const std::string antes = std::setlocale(LC_CTYPE, nullptr);
    struct Caso {
        long pos;
        const char* palavra;
    };
    // "terça Referência; ação, n2 ü"
    const Caso casos[] = {{2, "terça"}, {8, "Referência"}, {12, "Referência"}, {19, "ação"},
                          {21, "ação"}, {25, "n2"}, {27, "ü"}};
    for (const char* local : {"C", "C.UTF-8"}) {
        SCOPED_TRACE(local);
        if (!std::setlocale(LC_CTYPE, local))
            continue;
        wxRichTextCtrl* c = Novo(wxString::FromUTF8("terça Referência; ação, n2 ü"));
        ASSERT_NE(c, nullptr);
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.pos);
            c->SetInsertionPoint(0);
            ProcessaPendentes();
            ClicaDuasVezes(c, k.pos);
            EXPECT_EQ(c->GetStringSelection(), wxString::FromUTF8(k.palavra));
        }
        // On a separator nothing is selected.
        c->SetInsertionPoint(0);
        ClicaDuasVezes(c, 17); // the blank before "ação"
        EXPECT_FALSE(c->HasSelection());
    }
    std::setlocale(LC_CTYPE, antes.c_str());
}

namespace {

// The user's mouse on the middle of a window, and a click.
void Clica(wxWindow* w) {
    wxUIActionSimulator simulador;
    simulador.MouseMove(w->ClientToScreen(wxPoint(w->GetClientSize().x / 2, w->GetClientSize().y / 2)));
    ProcessaPendentes();
    simulador.MouseClick();
    ProcessaPendentes();
}

// A check box of the find dialog toggled with the space bar.
void Marca(wxCheckBox* caixa) {
    const bool antes = caixa->IsChecked();
    caixa->SetFocus();
    Espera([caixa] { return wxWindow::FindFocus() == caixa; }, 2000);
    wxUIActionSimulator().Char(' ');
    Espera([caixa, antes] { return caixa->IsChecked() != antes; }, 2000);
}

// A field of the find dialog clicked and typed over.
void DigitaNoCampo(wxTextCtrl* campo, const char* texto) {
    Clica(campo);
    campo->SetFocus();
    campo->SelectAll();
    wxUIActionSimulator().Text(texto);
    ProcessaPendentes();
}

} // namespace

// Ctrl+H and the find dialog's fields, boxes and buttons, in the C and C.UTF-8 character
// locales: "Palavra inteira" does not stop inside a word at an accented letter, and without
// "Maiúsculas/minúsculas" an accented capital matches its small letter.
TEST_F(TecladoRelatorio, FindAndReplaceTakeAccentedLettersAsLetters) {
    const std::string antes = std::setlocale(LC_CTYPE, nullptr);
    const wxString texto = wxString::FromUTF8("Padrão Padr; Referência Refer\nÁrea privativa, área privativa");
    for (const char* local : {"C", "C.UTF-8"}) {
        SCOPED_TRACE(local);
        if (!std::setlocale(LC_CTYPE, local))
            continue;
        wxRichTextCtrl* c = Novo(texto);
        ASSERT_NE(c, nullptr);
        CWordPadView* v = dynamic_cast<CWordPadView*>(programa->Gerente()->GetCurrentView());
        ASSERT_NE(v, nullptr);
        wxUIActionSimulator().Char('H', wxMOD_CONTROL);
        ASSERT_TRUE(Espera([v] { return v->DialogoProcura() && v->DialogoProcura()->IsShown(); }, 5000));
        wxFindReplaceDialog* d = v->DialogoProcura();
        // Mapped and placed before the mouse aims at it.
        wxMilliSleep(300);
        ProcessaPendentes();
        std::vector<wxTextCtrl*> campos;
        wxCheckBox* inteira = nullptr;
        for (wxWindow* w : d->GetChildren()) {
            if (auto* t = dynamic_cast<wxTextCtrl*>(w))
                campos.push_back(t);
            if (auto* k = dynamic_cast<wxCheckBox*>(w); k && !inteira)
                inteira = k; // "Palavra inteira" comes before "Maiúsculas/minúsculas"
        }
        ASSERT_EQ(campos.size(), 2u);
        ASSERT_NE(inteira, nullptr);
        wxWindow* localizar = d->FindWindow(wxID_FIND);
        wxWindow* tudo = d->FindWindow(wxID_REPLACE_ALL);
        ASSERT_TRUE(localizar && tudo);

        // Substituir tudo "Padr" by "XX", whole words: "Padrão" stays.
        DigitaNoCampo(campos[0], "Padr");
        DigitaNoCampo(campos[1], "XX");
        Marca(inteira);
        ASSERT_TRUE(inteira->IsChecked());
        Clica(tudo);
        EXPECT_EQ(c->GetValue(), wxString::FromUTF8("Padrão XX; Referência Refer\nÁrea privativa, área privativa"));

        // Localizar "Refer", whole words: the word after "Referência".
        c->SetInsertionPoint(0);
        DigitaNoCampo(campos[0], "Refer");
        Clica(localizar);
        EXPECT_EQ(c->GetSelectionRange(), wxRichTextRange(22, 27));
        EXPECT_EQ(c->GetStringSelection(), "Refer");

        // Localizar "área privativa" finds "Área privativa"; Substituir tudo takes both.
        Marca(inteira);
        ASSERT_FALSE(inteira->IsChecked());
        c->SetInsertionPoint(0);
        campos[0]->SetValue(wxString::FromUTF8("área privativa")); // typed accents do not reach GTK here
        Clica(localizar);
        EXPECT_EQ(c->GetStringSelection(), wxString::FromUTF8("Área privativa"));
        EXPECT_EQ(c->GetSelectionRange().GetStart(), 28);
        DigitaNoCampo(campos[1], "AP");
        Clica(tudo);
        EXPECT_EQ(c->GetValue(), wxString::FromUTF8("Padrão XX; Referência Refer\nAP, AP"));
        d->Close();
        ProcessaPendentes();
        // The test's reports close without the save question.
        c->DiscardEdits();
        v->GetDocument()->Modify(false);
    }
    std::setlocale(LC_CTYPE, antes.c_str());
}
