// The report editor's paragraph, tab-stop, margins and options dialogs in the running
// program, and the format bar's paragraph buttons.
#include "report_editor/tipos_documento.h"
#include "report_editor/ui/cores_formato.h"
#include "report_editor/ui/conversao_rica.h"
#include "report_editor/ui/dialogos_paragrafo.h"
#include "report_editor/ui/doc_child_frame.h"
#include "report_editor/ui/editor_programa.h"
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
    wxToolBar* barra = programa->Principal()->GetToolBar();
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
