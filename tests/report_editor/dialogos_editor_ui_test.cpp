// The report editor's paragraph, tab-stop, margins and options dialogs in the running
// program, and the format bar's paragraph buttons.
#include "report_editor/tipos_documento.h"
#include "report_editor/ui/cores_formato.h"
#include "report_editor/ui/conversao_rica.h"
#include "report_editor/ui/dialogos_paragrafo.h"
#include "report_editor/ui/doc_child_frame.h"
#include "report_editor/ui/editor_programa.h"
#include "report_editor/ui/ids_relatorio.h"
#include "report_editor/ui/opcoes_editor_dlg.h"
#include "report_editor/ui/text_ruler.h"
#include "report_editor/ui/wordpad_doc.h"
#include "report_editor/ui/wordpad_view.h"
#include "resources/textos.h"
#include "shell/impressao/configurar_pagina.h"
#include "shell/impressao/margens_dlg.h"
#include "shell/impressao/medida_dialogo.h"
#include "tests/report_editor/relatorio_teste.h"
#include "tests/shell/programa_teste.h"

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

namespace {

struct Dialogos : ProgramaBase {
    void SetUp() override {
        const auto modelo = pasta / "apartamentos.qlt";
        std::filesystem::copy_file(QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt", modelo);
        Inicia(modelo);
        DefineTabelaTipos(pasta.Caminho()); // no converter in this program folder
        programa->Opcoes().nUnidade = 1;    // centimetres
    }
    void TearDown() override {
        CParagraphDlg::Executa() = nullptr;
        CTabStopsDlg::Executa() = nullptr;
        CEditorOptionsSheet::Executa() = nullptr;
        CConfigurarPagina::ExecutaMargens() = nullptr;
        Editor().nTipoNovo = 4;
        ProgramaBase::TearDown();
        DefineTabelaTipos({});
    }
    CWordPadDoc* Novo(int tipo, const wxString& texto) { return NovoRelatorioCom(tipo, texto); }
    // A menu item of the report window, as a click sends it.
    static void Comando(CWordPadDoc* doc, int id) {
        wxCommandEvent e(wxEVT_MENU, IdWx(id));
        doc->GetView()->GetFrame()->GetEventHandler()->ProcessEvent(e);
    }
    // Keys typed into the text control, one character event each, as the keyboard sends them.
    static void Digita(wxRichTextCtrl* c, const wxString& texto) {
        for (wxUniChar ch : texto) {
            wxKeyEvent e(wxEVT_CHAR);
            e.m_keyCode = static_cast<int>(ch.GetValue());
            e.m_uniChar = ch.GetValue();
            e.SetEventObject(c);
            c->ProcessWindowEvent(e);
        }
    }
    static bool Habilitado(CWordPadDoc* doc, int id) {
        wxUpdateUIEvent u(id);
        doc->GetView()->ProcessEvent(u);
        return u.GetEnabled();
    }
    // The format of paragraph i (twips, as the view keeps them).
    static FormatoParagrafo Par(CWordPadDoc* doc, int i) {
        return doc->GetView()->Documento().paragrafos.at(static_cast<std::size_t>(i)).formato;
    }
    static void DefineRecuos(CWordPadDoc* doc, int i, int inicial, int deslocamento) {
        CControleRico* c = doc->GetView()->Controle();
        auto* par = dynamic_cast<wxRichTextParagraph*>(c->GetBuffer().GetChild(static_cast<std::size_t>(i)));
        ASSERT_NE(par, nullptr);
        FormatoParagrafo f;
        f.nRecuoInicial = inicial;
        f.nDeslocamento = deslocamento;
        c->SetStyleEx(par->GetRange(), AtributosRecuos(f), wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
    }
};

// The lengths move through the text field as shown in centimetres; 568 twips make 1 cm.
TEST_F(Dialogos, LengthsInFieldsFollowTheProgramsUnit) {
    wxDialog dlg(programa->Principal(), wxID_ANY, "x");
    auto* campo = new wxTextCtrl(&dlg, 100, "antes");
    int t = MEDIDA_AUSENTE;
    ASSERT_TRUE(ExchangeMeasure(&dlg, false, 100, t, 1));
    EXPECT_EQ(campo->GetValue(), "antes"); // not given: the field stays
    t = 567;
    ASSERT_TRUE(ExchangeMeasure(&dlg, false, 100, t, 1));
    EXPECT_EQ(campo->GetValue(), "1 cm");

    struct Caso {
        const char* digitado;
        int unidade;
        bool ok;
        int twips;
        const char* mostrado;
    };
    const Caso casos[] = {
        {"1 cm", 1, true, 568, "1 cm"},         {"1", 1, true, 568, "1 cm"},
        {"2 in", 1, true, 2880, "5,07 cm"},     {"2 inches", 1, true, 2880, "5,07 cm"},
        {"36 pt", 0, true, 720, "0,5\""},       {"  ", 1, true, MEDIDA_AUSENTE, "  "},
        {"abc", 1, false, -1, "abc"},           {"1.5", 1, false, -1, "1.5"},
        {"1,5 pi", 2, true, 360, "18 pt"},
    };
    for (const Caso& c : casos) {
        campo->ChangeValue(c.digitado);
        const std::size_t avisosAntes = avisos.mensagens.size();
        int lido = -1;
        EXPECT_EQ(ExchangeMeasure(&dlg, true, 100, lido, c.unidade), c.ok) << c.digitado;
        EXPECT_EQ(lido, c.twips) << c.digitado;
        EXPECT_EQ(campo->GetValue().utf8_string(), c.mostrado) << c.digitado;
        EXPECT_EQ(avisos.mensagens.size(), avisosAntes + (c.ok ? 0 : 1)) << c.digitado;
        if (!c.ok) {
            EXPECT_EQ(avisos.mensagens.back(), Texto(290));
        }
    }

    // 60 cm lie beyond 31,680 twips (55,77 cm).
    EXPECT_TRUE(ValidateMeasure(&dlg, false, 60 * 568, -LIMITE_MEDIDA, LIMITE_MEDIDA, 1));
    EXPECT_TRUE(ValidateMeasure(&dlg, true, LIMITE_MEDIDA, -LIMITE_MEDIDA, LIMITE_MEDIDA, 1));
    EXPECT_FALSE(ValidateMeasure(&dlg, true, 60 * 568, -LIMITE_MEDIDA, LIMITE_MEDIDA, 1));
    EXPECT_EQ(avisos.mensagens.back(), "Valores deverão estar entre  -55,77 cm e 55,77 cm.");
}

// Two paragraphs with different left indents: the left field is empty, and OK with it
// empty keeps each one's indent while the right indent and the alignment reach both.
TEST_F(Dialogos, ParagraphDialogLeavesMixedIndentsAlone) {
    CWordPadDoc* doc = Novo(4, "um\ndois");
    ASSERT_NE(doc, nullptr);
    DefineRecuos(doc, 0, 1136, -568); // left 1 cm, first line +1 cm
    DefineRecuos(doc, 1, 0, 284);     // left 0,5 cm, first line -0,5 cm
    CControleRico* c = doc->GetView()->Controle();
    EXPECT_TRUE(Habilitado(doc, 32871));
    c->SelectAll();
    bool visto = false;
    CParagraphDlg::Executa() = [&](CParagraphDlg& d) {
        d.TransferDataToWindow();
        visto = true;
        EXPECT_EQ(d.Campo(CParagraphDlg::ID_ESQUERDA)->GetValue(), "");
        EXPECT_EQ(d.Campo(CParagraphDlg::ID_PRIMEIRA)->GetValue(), "");
        EXPECT_EQ(d.Campo(CParagraphDlg::ID_DIREITA)->GetValue(), "0 cm");
        EXPECT_EQ(d.Alinhamento()->GetSelection(), 0);
        EXPECT_TRUE(d.Alinhamento()->IsEnabled()); // rich reports wrap
        d.Campo(CParagraphDlg::ID_DIREITA)->ChangeValue("1");
        d.Alinhamento()->SetSelection(2);
        return d.TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
    };
    Comando(doc, 32871);
    ASSERT_TRUE(visto);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(Par(doc, i).nRecuoDireito, 568, 3) << i;
        EXPECT_EQ(Par(doc, i).alinhamento, Alinhamento::Centro) << i;
    }
    EXPECT_NEAR(Par(doc, 0).nRecuoInicial, 1136, 3);
    EXPECT_NEAR(Par(doc, 0).nDeslocamento, -568, 3);
    EXPECT_NEAR(Par(doc, 1).nRecuoInicial, 0, 3);
    EXPECT_NEAR(Par(doc, 1).nDeslocamento, 284, 3);

    // One paragraph: its fields are filled; a length beyond the limit keeps the dialog.
    c->SetInsertionPoint(1);
    c->SelectNone();
    CParagraphDlg::Executa() = [&](CParagraphDlg& d) {
        d.TransferDataToWindow();
        EXPECT_EQ(d.Campo(CParagraphDlg::ID_ESQUERDA)->GetValue(), "1 cm");
        EXPECT_EQ(d.Campo(CParagraphDlg::ID_PRIMEIRA)->GetValue(), "1 cm");
        d.Campo(CParagraphDlg::ID_ESQUERDA)->ChangeValue("60 cm");
        EXPECT_FALSE(d.TransferDataFromWindow());
        d.Campo(CParagraphDlg::ID_ESQUERDA)->ChangeValue("2");
        d.Campo(CParagraphDlg::ID_PRIMEIRA)->ChangeValue("-0,5");
        return d.TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
    };
    Comando(doc, 32871);
    EXPECT_EQ(avisos.mensagens.back(), "Valores deverão estar entre  -55,77 cm e 55,77 cm.");
    EXPECT_NEAR(Par(doc, 0).nRecuoInicial, 2 * 568 - 284, 3);
    EXPECT_NEAR(Par(doc, 0).nDeslocamento, 284, 3);
    EXPECT_NEAR(Par(doc, 1).nRecuoInicial, 0, 3);

    // A report without wrapping offers no alignment.
    CWordPadDoc* texto = Novo(7, "t");
    ASSERT_EQ(texto->GetView()->Quebra(), 0);
    CParagraphDlg::Executa() = [&](CParagraphDlg& d) {
        EXPECT_FALSE(d.Alinhamento()->IsEnabled());
        return wxID_CANCEL;
    };
    Comando(texto, 32871);
}

// The tab list: positions shown in the unit, a duplicate ignored, 60 cm refused with the
// range message, a 33rd refused and its text cleared, and OK adds what is still typed.
TEST_F(Dialogos, TabStopsDialogEditsTheListAndAppliesIt) {
    CWordPadDoc* doc = Novo(4, "a\tb");
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(Habilitado(doc, 32872));
    bool visto = false;
    CTabStopsDlg::Executa() = [&](CTabStopsDlg& d) {
        visto = true;
        wxTextCtrl* pos = d.Posicao();
        auto digita = [&](const wxString& t) { pos->ChangeValue(t); };
        EXPECT_EQ(d.Lista()->GetCount(), 0u);
        EXPECT_FALSE(d.FindWindow(CTabStopsDlg::ID_ADICIONAR)->IsEnabled());
        EXPECT_FALSE(d.FindWindow(CTabStopsDlg::ID_LIMPAR)->IsEnabled());
        digita("2");
        EXPECT_TRUE(d.Adiciona());
        digita("1");
        EXPECT_TRUE(d.Adiciona());
        digita("2 cm");
        EXPECT_TRUE(d.Adiciona()); // already there
        EXPECT_EQ(d.Tabulacoes(), (std::vector<int>{568, 1136}));
        EXPECT_EQ(d.Lista()->GetString(1), "2 cm");
        EXPECT_TRUE(d.FindWindow(CTabStopsDlg::ID_LIMPAR)->IsEnabled());
        digita("60 cm");
        EXPECT_FALSE(d.Adiciona());
        EXPECT_EQ(avisos.mensagens.back(), "Valores deverão estar entre  0 cm e 55,77 cm.");
        d.Lista()->SetSelection(0);
        d.Remove();
        EXPECT_EQ(d.Tabulacoes(), (std::vector<int>{1136}));
        digita("2");
        d.Remove(); // nothing selected: the typed position
        EXPECT_TRUE(d.Tabulacoes().empty());
        for (int i = 1; i <= 32; ++i) {
            digita(wxString::Format("%d", i));
            EXPECT_TRUE(d.Adiciona()) << i;
        }
        digita("33");
        EXPECT_FALSE(d.Adiciona());
        EXPECT_EQ(avisos.mensagens.back(), Texto(302));
        EXPECT_EQ(pos->GetValue(), "");
        d.LimpaTodas();
        EXPECT_TRUE(d.Tabulacoes().empty());
        digita("3");
        EXPECT_TRUE(d.Adiciona());
        digita("1,5");
        return d.TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
    };
    Comando(doc, 32872);
    ASSERT_TRUE(visto);
    const std::vector<int> tabs = Par(doc, 0).tabulacoes;
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_NEAR(tabs[0], 852, 3);
    EXPECT_NEAR(tabs[1], 1704, 3);

    // The dialog opens on the paragraph's positions.
    CTabStopsDlg::Executa() = [&](CTabStopsDlg& d) {
        EXPECT_EQ(d.Lista()->GetCount(), 2u);
        EXPECT_EQ(d.Lista()->GetString(0), "1,5 cm");
        return wxID_CANCEL;
    };
    Comando(doc, 32872);
}

// "Opções" opens on the page of the report's type; OK copies the unit, the word selection
// and the wrap modes into the program, the report's wrap mode changes and the ruler and
// the page setup take the new unit.
TEST_F(Dialogos, OptionsSheetReachesProgramViewAndRuler) {
    CWordPadDoc* doc = Novo(4, "abc");
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(Habilitado(doc, 32935));
    ASSERT_EQ(doc->GetView()->Quebra(), programa->Opcoes().editor[2].nQuebra);
    const int quebraAntes = programa->Opcoes().editor[2].nQuebra;
    int pagina = -1;
    CEditorOptionsSheet::Executa() = [&](CEditorOptionsSheet& s) {
        pagina = s.GetBookCtrl()->GetSelection();
        EXPECT_EQ(s.GetBookCtrl()->GetPageCount(), 5u);
        EXPECT_EQ(s.Unidades()->Unidade(), 1);
        s.Unidades()->DefineUnidade(2); // points
        s.Unidades()->Selecao_()->SetValue(false);
        s.Quebra(2)->DefineQuebra(0);
        s.Quebra(0)->DefineQuebra(2);
        return wxID_CANCEL;
    };
    Comando(doc, 32935);
    EXPECT_EQ(pagina, CEditorOptionsSheet::PAGINA_WORD6);
    EXPECT_EQ(programa->Opcoes().nUnidade, 1); // cancelled: nothing changes
    EXPECT_EQ(programa->Opcoes().editor[2].nQuebra, quebraAntes);

    CEditorOptionsSheet::Executa() = [&](CEditorOptionsSheet& s) {
        s.Unidades()->DefineUnidade(2);
        s.Unidades()->Selecao_()->SetValue(false);
        s.Quebra(2)->DefineQuebra(0);
        s.Quebra(0)->DefineQuebra(2);
        return wxID_OK;
    };
    Comando(doc, 32935);
    EXPECT_EQ(programa->Opcoes().nUnidade, 2);
    EXPECT_EQ(programa->Opcoes().bSelecaoPalavra, 0);
    EXPECT_EQ(programa->Opcoes().editor[2].nQuebra, 0);
    EXPECT_EQ(programa->Opcoes().editor[0].nQuebra, 2);
    EXPECT_EQ(doc->GetView()->Quebra(), 0);
    auto* janela = dynamic_cast<CDocChildFrame*>(doc->GetView()->GetFrame());
    ASSERT_NE(janela, nullptr);
    janela->Regua()->LeVista();
    EXPECT_EQ(janela->Regua()->Unidade().nTwipsPorUnidade, 20);
    EXPECT_EQ(janela->Regua()->Unidade().abreviacao, "pt");

    // The page setup's margins now read in points.
    std::string mostrado;
    CConfigurarPagina::ExecutaMargens() = [&](CMarginsDlg& m) {
        m.TransferDataToWindow();
        mostrado = m.Campo(1063)->GetValue().utf8_string();
        return wxID_CANCEL;
    };
    doc->GetView()->ConfiguraPagina();
    EXPECT_EQ(mostrado, "85 pt"); // 1,700 twips

    // A text report opens the sheet on the text page.
    CWordPadDoc* texto = Novo(7, "t");
    CEditorOptionsSheet::Executa() = [&](CEditorOptionsSheet& s) {
        pagina = s.GetBookCtrl()->GetSelection();
        return wxID_CANCEL;
    };
    Comando(texto, 32935);
    EXPECT_EQ(pagina, CEditorOptionsSheet::PAGINA_TEXTO);
}

// The bar's alignment buttons align every paragraph of the selection and show the
// alignment they share; the bullet button switches bullets.
TEST_F(Dialogos, FormatBarParagraphButtons) {
    CWordPadDoc* doc = Novo(4, "um\ndois");
    ASSERT_NE(doc, nullptr);
    CControleRico* c = doc->GetView()->Controle();
    wxToolBar* barra = BarraDaFerramenta(programa->Principal(), cmdfmt::CENTRALIZAR);
    ASSERT_NE(barra, nullptr);
    auto clica = [this](int comando) { EXPECT_TRUE(ClicaFerramenta(programa->Principal(), comando)); };
    const struct {
        int comando;
        Alinhamento a;
    } casos[] = {{cmdfmt::CENTRALIZAR, Alinhamento::Centro},
                 {cmdfmt::ALINHAR_DIREITA, Alinhamento::Direita},
                 {cmdfmt::ALINHAR_ESQUERDA, Alinhamento::Esquerda}};
    for (const auto& caso : casos) {
        c->SelectAll();
        clica(caso.comando);
        EXPECT_EQ(Par(doc, 0).alinhamento, caso.a) << caso.comando;
        EXPECT_EQ(Par(doc, 1).alinhamento, caso.a) << caso.comando;
        barra->UpdateWindowUI();
        EXPECT_TRUE(barra->GetToolEnabled(IdWx(caso.comando)));
        EXPECT_TRUE(barra->GetToolState(IdWx(caso.comando))) << caso.comando;
    }
    // Paragraphs aligned differently: no button is pressed.
    c->SetInsertionPoint(0);
    clica(cmdfmt::CENTRALIZAR);
    c->SelectAll();
    barra->UpdateWindowUI();
    for (int id : {cmdfmt::ALINHAR_ESQUERDA, cmdfmt::CENTRALIZAR, cmdfmt::ALINHAR_DIREITA})
        EXPECT_FALSE(barra->GetToolState(IdWx(id))) << id;

    c->SetInsertionPoint(5);
    clica(cmdfmt::MARCADORES);
    EXPECT_TRUE(Par(doc, 1).bMarcador);
    EXPECT_FALSE(Par(doc, 0).bMarcador);
    barra->UpdateWindowUI();
    EXPECT_TRUE(barra->GetToolState(IdWx(cmdfmt::MARCADORES)));
    clica(cmdfmt::MARCADORES);
    EXPECT_FALSE(Par(doc, 1).bMarcador);

    doc->Modify(false);
    ASSERT_TRUE(doc->Close());
    doc->DeleteAllViews();
    ProcessaPendentes();
    barra->UpdateWindowUI();
    for (int id : {cmdfmt::ALINHAR_ESQUERDA, cmdfmt::CENTRALIZAR, cmdfmt::ALINHAR_DIREITA,
                   cmdfmt::MARCADORES})
        EXPECT_FALSE(barra->GetToolEnabled(IdWx(id))) << id;
}

// Every paragraph command reaches the caret's paragraph: an empty one in the middle or at
// the end of the text, and a paragraph whose first position holds the caret; the other
// paragraphs keep their format, and text typed there afterwards keeps the new format.
// Lengths in centimetres of 568 twips: "Esquerda" 5 cm is 2,840 twips, a tab at 2 cm and the
// ruler's indent dragged to 2 cm 1,136; a bullet without an offset gets 360.
TEST_F(Dialogos, ParagraphCommandsReachTheCaretsParagraphEvenEmpty) {
    CWordPadDoc* doc = Novo(4, "");
    ASSERT_NE(doc, nullptr);
    CControleRico* c = doc->GetView()->Controle();
    auto* janela = dynamic_cast<CDocChildFrame*>(doc->GetView()->GetFrame());
    ASSERT_NE(janela, nullptr);
    CTextRuler* regua = janela->Regua();
    CParagraphDlg::Executa() = [](CParagraphDlg& d) {
        d.TransferDataToWindow();
        d.Campo(CParagraphDlg::ID_ESQUERDA)->ChangeValue("5");
        return d.TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
    };
    CTabStopsDlg::Executa() = [](CTabStopsDlg& d) {
        d.Posicao()->ChangeValue("2");
        EXPECT_TRUE(d.Adiciona());
        return d.TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
    };
    auto arrastaRecuo = [&] {
        regua->LeVista();
        ASSERT_EQ(regua->Marcadores().nPar, 0);
        auto mouse = [&](wxEventType tipo, int x) {
            wxMouseEvent e(tipo);
            e.m_x = x;
            e.m_y = 26; // the indent pair's lower part: the first line moves with it
            e.SetEventObject(regua);
            regua->ProcessWindowEvent(e);
        };
        mouse(wxEVT_LEFT_DOWN, regua->PixelDe(0));
        mouse(wxEVT_MOTION, regua->PixelDe(1136));
        mouse(wxEVT_LEFT_UP, regua->PixelDe(1136));
    };
    struct Caso {
        const char* nome;
        std::function<void()> aplica;
        std::function<void(const FormatoParagrafo&)> confere;
    };
    const Caso comandos[] = {
        {"Paragrafo", [&] { Comando(doc, cmdrel::PARAGRAFO); },
         [](const FormatoParagrafo& f) {
             EXPECT_NEAR(f.nRecuoInicial, 2840, 3);
             EXPECT_EQ(f.nDeslocamento, 0);
         }},
        {"Centralizar", [&] { EXPECT_TRUE(ClicaFerramenta(programa->Principal(), cmdfmt::CENTRALIZAR)); },
         [](const FormatoParagrafo& f) { EXPECT_EQ(f.alinhamento, Alinhamento::Centro); }},
        {"Tabulacoes", [&] { Comando(doc, cmdrel::TABULACOES); },
         [](const FormatoParagrafo& f) {
             ASSERT_EQ(f.tabulacoes.size(), 1u);
             EXPECT_NEAR(f.tabulacoes[0], 1136, 3);
         }},
        {"Marcadores", [&] { Comando(doc, cmdrel::MARCADOR); },
         [](const FormatoParagrafo& f) {
             EXPECT_TRUE(f.bMarcador);
             EXPECT_NEAR(f.nDeslocamento, 360, 3);
         }},
        {"Regua", arrastaRecuo,
         [](const FormatoParagrafo& f) {
             EXPECT_NEAR(f.nRecuoInicial, 1136, 3);
             EXPECT_EQ(f.nDeslocamento, 0);
         }},
    };
    // "um", "", "dois", "": positions 0-2, 3, 4-8, 9.
    const struct {
        long caret;
        int paragrafo;
        const char* texto;
    } lugares[] = {{3, 1, "xy"}, {9, 3, "xy"}, {4, 2, "xydois"}};
    for (const Caso& comando : comandos)
        for (const auto& lugar : lugares) {
            SCOPED_TRACE(std::string(comando.nome) + " at " + std::to_string(lugar.caret));
            DocumentoRico d;
            d.paragrafos.resize(4);
            d.paragrafos[0].trechos = {{FormatoCaractere{}, "um"}};
            d.paragrafos[2].trechos = {{FormatoCaractere{}, "dois"}};
            doc->GetView()->CarregaDocumento(d);
            doc->Modify(false);
            const std::vector<Paragrafo> antes = doc->GetView()->Documento().paragrafos;
            c->SetInsertionPoint(lugar.caret);
            comando.aplica();
            std::vector<Paragrafo> depois = doc->GetView()->Documento().paragrafos;
            ASSERT_EQ(depois.size(), 4u);
            for (int i = 0; i < 4; ++i) {
                if (i != lugar.paragrafo) {
                    EXPECT_EQ(depois[i].formato, antes[i].formato) << i;
                }
            }
            comando.confere(depois[lugar.paragrafo].formato);
            EXPECT_TRUE(doc->IsModified());

            Digita(c, "xy");
            depois = doc->GetView()->Documento().paragrafos;
            ASSERT_EQ(depois.size(), 4u);
            EXPECT_EQ(depois[lugar.paragrafo].Texto(), lugar.texto);
            comando.confere(depois[lugar.paragrafo].formato);
            regua->LeVista(); // the ruler shows the caret's paragraph
            EXPECT_EQ(regua->Marcadores().nPrimeira, depois[lugar.paragrafo].formato.nRecuoInicial);
        }
}

// A selection over several paragraphs: the paragraph dialog reaches each of them, an empty
// one and the last included, and the bullet switch changes only the bullet and the offset,
// each paragraph keeping its own alignment and tab stops.
TEST_F(Dialogos, ParagraphCommandsOnASelectionOfSeveralParagraphs) {
    CWordPadDoc* doc = Novo(4, "");
    ASSERT_NE(doc, nullptr);
    CControleRico* c = doc->GetView()->Controle();
    DocumentoRico d;
    d.paragrafos.resize(3);
    d.paragrafos[0].trechos = {{FormatoCaractere{}, "um"}};
    d.paragrafos[0].formato.alinhamento = Alinhamento::Direita;
    d.paragrafos[2].trechos = {{FormatoCaractere{}, "dois"}};
    d.paragrafos[2].formato.tabulacoes = {1136};
    doc->GetView()->CarregaDocumento(d);
    c->SetSelection(1, 6); // "m" to "do"
    Comando(doc, cmdrel::MARCADOR);
    std::vector<Paragrafo> p = doc->GetView()->Documento().paragrafos;
    ASSERT_EQ(p.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(p[i].formato.bMarcador) << i;
        EXPECT_NEAR(p[i].formato.nDeslocamento, 360, 3) << i;
    }
    EXPECT_EQ(p[0].formato.alinhamento, Alinhamento::Direita);
    EXPECT_EQ(p[1].formato.alinhamento, Alinhamento::Esquerda);
    ASSERT_EQ(p[2].formato.tabulacoes.size(), 1u);
    EXPECT_NEAR(p[2].formato.tabulacoes[0], 1136, 3);
    EXPECT_TRUE(p[1].formato.tabulacoes.empty());

    c->SetSelection(3, c->GetLastPosition()); // the empty paragraph to the end
    CParagraphDlg::Executa() = [](CParagraphDlg& dlg) {
        dlg.TransferDataToWindow();
        dlg.Campo(CParagraphDlg::ID_DIREITA)->ChangeValue("1");
        return dlg.TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
    };
    Comando(doc, cmdrel::PARAGRAFO);
    p = doc->GetView()->Documento().paragrafos;
    EXPECT_EQ(p[0].formato.nRecuoDireito, 0);
    EXPECT_NEAR(p[1].formato.nRecuoDireito, 568, 3);
    EXPECT_NEAR(p[2].formato.nRecuoDireito, 568, 3);
}

// The page setup of a report without a model: the margins dialog in the program's unit;
// a margin beyond 31,680 twips and margins that leave no printable area are refused.
TEST_F(Dialogos, MarginsDialogTakesLengthsInTheUnitWithinTheLimits) {
    CWordPadDoc* doc = Novo(4, "x");
    ASSERT_NE(doc, nullptr);
    int passo = 0;
    CConfigurarPagina::ExecutaMargens() = [&](CMarginsDlg& m) {
        m.TransferDataToWindow();
        EXPECT_EQ(m.Campo(1067)->GetValue(), "2,54 cm"); // top 1,440 twips
        m.Campo(1063)->ChangeValue("60");
        EXPECT_FALSE(m.TransferDataFromWindow());
        ++passo;
        EXPECT_EQ(avisos.mensagens.back(), "Valores deverão estar entre  -55,77 cm e 55,77 cm.");
        m.Campo(1063)->ChangeValue("11");
        m.Campo(1066)->ChangeValue("11");
        EXPECT_FALSE(m.TransferDataFromWindow()); // 22 cm of a 21 cm sheet
        ++passo;
        m.Campo(1063)->ChangeValue("1 in");
        m.Campo(1066)->ChangeValue("1,5");
        return m.TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
    };
    doc->GetView()->ConfiguraPagina();
    EXPECT_EQ(passo, 2);
    // 1 inch is shown as 2,54 cm and kept as what that text reads: 2.54 x 568 = 1442.7.
    EXPECT_EQ(doc->GetView()->Margens().esquerda, 1443);
    EXPECT_EQ(doc->GetView()->Margens().direita, 852);
    EXPECT_EQ(programa->Opcoes().rectMargens.esquerda, 1443);
}

} // namespace
