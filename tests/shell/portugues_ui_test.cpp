// What a user reads in the program is Portuguese whatever the locale: the test program runs
// under LANG=C, the locale that leaves every toolkit text English. The framework's own texts
// (new document's name, stock buttons, print preview, file dialog) come from the catalog the
// build puts in the program folder; GTK's from its catalog through LANGUAGE; the date field
// writes dd/mm/aaaa and names months and days itself. A model saved under a new name takes
// the file's name in every caption, and saving again keeps the data window's own caption.
#include "model/trava_modelo.h"
#include "model/ui/quelto_doc.h"
#include "platform/idioma.h"
#include "platform/perfil.h"
#include "shell/app/programa.h"
#include "shell/controles/controle_data.h"
#include "shell/controles/ids_comando.h"
#include "shell/data/dados_frame.h"
#include "shell/janelas/child_frame.h"
#include "shell/janelas/main_frame.h"
#include "tests/comum/ambiente_wx.h"
#include "tests/comum/controles_teste.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/pasta_temporaria.h"
#include "shell/janelas/quelto_view.h"
#include "shell/janelas/report_ctrl_modelo.h"
#include "tests/shell/programa_teste.h"
#include "platform/simbolo_gtk.h"

#include <gtest/gtest.h>

#include <libintl.h>
#include <wx/button.h>
#include <wx/dateevt.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/prntbase.h>
#include <wx/statusbr.h>
#include <wx/stockitem.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstdlib>
#include <dlfcn.h>

namespace {

// Before the test environment starts GTK: the C locale, then what the program's main does.
const bool g_bIdioma = [] {
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "C", 1);
    PreparaIdiomaAmbiente();
    return true;
}();

wxString U(const char* s) { return wxString::FromUTF8(s); }

// The text a GTK dialog's button shows for a response, through the GTK the process has
// loaded (this machine has GTK's library, not its headers). A stock button's label is the
// stock id; GTK shows the stock item's translated label.
struct ItemEstoqueGtk {
    char* id;
    char* rotulo;
    int modificadores;
    unsigned tecla;
    char* dominio;
};
wxString RotuloResposta(void* dialogo, int resposta) {
    using Botao = void* (*)(void*, int);
    using Rotulo = const char* (*)(void*);
    using Estoque = int (*)(const char*, ItemEstoqueGtk*);
    static auto botao = reinterpret_cast<Botao>(dlsym(RTLD_DEFAULT, "gtk_dialog_get_widget_for_response"));
    static auto rotulo = reinterpret_cast<Rotulo>(dlsym(RTLD_DEFAULT, "gtk_button_get_label"));
    static auto estoque = reinterpret_cast<Estoque>(dlsym(RTLD_DEFAULT, "gtk_stock_lookup"));
    void* b = botao && rotulo && estoque ? botao(dialogo, resposta) : nullptr;
    if (!b || !rotulo(b))
        return "(sem botão)";
    ItemEstoqueGtk item{};
    if (wxString(rotulo(b)).StartsWith("gtk-") && estoque(rotulo(b), &item))
        return U(item.rotulo);
    return U(rotulo(b));
}
constexpr int GTK_RESPOSTA_CANCELA = -6; // GTK_RESPONSE_CANCEL
constexpr int GTK_RESPOSTA_ACEITA = -3;  // GTK_RESPONSE_ACCEPT
wxString Wx(const std::filesystem::path& p) { return wxString(p.c_str(), *wxConvFileName); }

TEST(TextosDoToolkit, StockLabelsAndPrintTextsComeFromTheProgramsCatalog) {
    ASSERT_TRUE(CarregaTraducoes(QLT_BIN_DIR));
    const struct {
        int id;
        const char* texto;
    } botoes[] = {{wxID_CANCEL, "Cancelar"}, {wxID_OPEN, "Abrir"},  {wxID_SAVE, "Salvar"},
                  {wxID_CLOSE, "Fechar"},    {wxID_YES, "Sim"},     {wxID_NO, "Não"},
                  {wxID_HELP, "Ajuda"},      {wxID_PRINT, "Imprimir"}};
    for (const auto& b : botoes)
        EXPECT_EQ(wxStripMenuCodes(wxGetStockLabel(b.id, wxSTOCK_FOR_BUTTON)), U(b.texto)) << b.texto;
    EXPECT_EQ(wxString::Format(wxGetTranslation("Page %d of %d"), 2, 5), U("Página 2 de 5"));
    wxDocManager gerente;
    EXPECT_EQ(gerente.MakeNewDocumentName(), U("Sem título 1"));
}

// The framework's own messages of the document manager and of its message log (a recent
// file that was moved or deleted, a file of no known type).
TEST(TextosDoToolkit, DocumentManagerMessagesComeFromTheProgramsCatalog) {
    ASSERT_TRUE(CarregaTraducoes(QLT_BIN_DIR));
    const struct {
        const char* original;
        const char* traduzido;
    } textos[] = {
        {"The file '%s' doesn't exist and couldn't be opened.\nIt has been removed from the most "
         "recently used files list.",
         "O arquivo '%s' não existe e não pôde ser aberto.\nEle foi retirado da lista de arquivos "
         "recentes."},
        {"Sorry, the format for this file is unknown.", "O formato deste arquivo é desconhecido."},
        {"The format of file '%s' couldn't be determined.",
         "Não foi possível determinar o formato do arquivo '%s'."},
        {"%s Error", "%s - Erro"},
        {"%s Warning", "%s - Aviso"},
        {"%s Information", "%s - Informação"}};
    for (const auto& t : textos)
        EXPECT_EQ(wxGetTranslation(t.original), U(t.traduzido)) << t.original;
}

TEST(TextosDoToolkit, GtkTextsArePortugueseUnderTheCLocale) {
    // gettext ignores LANGUAGE under "C": the messages category was moved off it.
    EXPECT_STRNE(std::setlocale(LC_MESSAGES, nullptr), "C");
    bind_textdomain_codeset("gtk30", "UTF-8");
    EXPECT_STREQ(dgettext("gtk30", "_Cancel"), "_Cancelar");
    EXPECT_STREQ(dgettext("gtk30", "Other Locations"), "Outros locais");
    // Numbers never go through the C library's locale.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

TEST(TextosDoToolkit, FileDialogButtonsArePortuguese) {
    ASSERT_TRUE(CarregaTraducoes(QLT_BIN_DIR));
    const struct {
        long estilo;
        const char* aceita;
    } casos[] = {{wxFD_OPEN, "_Abrir"}, {wxFD_SAVE, "_Salvar"}};
    for (const auto& c : casos) {
        wxFileDialog dlg(nullptr, "Abrir", wxString(), wxString(), "*.qlt", c.estilo);
        ASSERT_NE(dlg.GetHandle(), nullptr);
        EXPECT_EQ(RotuloResposta(dlg.GetHandle(), GTK_RESPOSTA_CANCELA), "_Cancelar");
        EXPECT_EQ(RotuloResposta(dlg.GetHandle(), GTK_RESPOSTA_ACEITA), U(c.aceita));
    }
}

struct ControleDataTeste : ::testing::Test {
    wxFrame* quadro = new wxFrame(nullptr, wxID_ANY, "datas");
    CControleData* data = new CControleData(quadro, wxID_ANY, wxDateTime(5, wxDateTime::Mar, 1997));
    std::vector<wxDateTime> eventos;

    void SetUp() override {
        data->Bind(wxEVT_DATE_CHANGED, [this](wxDateEvent& e) { eventos.push_back(e.GetDate()); });
        quadro->Show();
        ProcessaPendentes();
    }
    void TearDown() override {
        quadro->Destroy();
        ProcessaPendentes();
    }
    void Digita(const char* texto) {
        data->Campo()->ChangeValue(texto);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, data->Campo()->GetId());
        enter.SetEventObject(data->Campo());
        data->Campo()->ProcessWindowEvent(enter);
    }
};

TEST_F(ControleDataTeste, ShowsDayMonthYearAndTakesOnlyRealDatesTyped) {
    EXPECT_EQ(data->Campo()->GetValue(), "05/03/1997");
    Digita("29/02/2024");
    EXPECT_EQ(data->GetValue(), wxDateTime(29, wxDateTime::Feb, 2024));
    ASSERT_EQ(eventos.size(), 1u);
    // No such day, a month 13 and words: the shown date comes back, no event.
    for (const char* errado : {"29/02/2023", "10/13/2024", "ontem", ""}) {
        Digita(errado);
        EXPECT_EQ(data->Campo()->GetValue(), "29/02/2024") << errado;
    }
    EXPECT_EQ(eventos.size(), 1u);
    data->SetValue(wxDateTime(1, wxDateTime::Jan, 2000));
    EXPECT_EQ(data->Campo()->GetValue(), "01/01/2000");
    EXPECT_EQ(eventos.size(), 1u); // setting it is not the user's change
}

TEST_F(ControleDataTeste, CalendarNamesMonthsAndDaysInPortugueseAndPicksTheClickedDay) {
    data->SetValue(wxDateTime(29, wxDateTime::Feb, 2024));
    auto* cal = dynamic_cast<CCalendarioData*>(data->Campo()->GetPopupControl());
    ASSERT_EQ(cal, data->Calendario());
    cal->SetStringValue(data->Campo()->GetValue());
    EXPECT_EQ(cal->TituloMes(), "Fevereiro de 2024");
    EXPECT_EQ(NomeDiaSemana(0), "Dom");
    EXPECT_EQ(NomeDiaSemana(6), U("Sáb"));
    EXPECT_EQ(NomeMes(2), U("Março"));
    // 1 February 2024 was a Thursday: the fifth column of the first week.
    EXPECT_EQ(cal->PontoDoDia(1).x, cal->PontoDoDia(8).x);
    EXPECT_GT(cal->PontoDoDia(1).x, cal->PontoDoDia(4).x); // Sunday the 4th starts week two
    cal->Clica(cal->PontoDoDia(14));
    EXPECT_EQ(data->GetValue(), wxDateTime(14, wxDateTime::Feb, 2024));
    EXPECT_EQ(data->Campo()->GetValue(), "14/02/2024");
    ASSERT_EQ(eventos.size(), 1u);
    // The left arrow of the title row goes back a month.
    cal->Clica(wxPoint(2, 2));
    EXPECT_EQ(cal->TituloMes(), "Janeiro de 2024");
}

TEST_F(ControleDataTeste, EscapeClosesTheCalendarAndNotTheWindowAroundIt) {
    int fora = 0;
    quadro->Bind(wxEVT_CHAR_HOOK, [&](wxKeyEvent& e) {
        ++fora;
        e.Skip();
    });
    data->Campo()->Popup();
    ProcessaPendentes();
    ASSERT_TRUE(data->Campo()->IsPopupShown());
    wxKeyEvent esc(wxEVT_CHAR_HOOK);
    esc.m_keyCode = WXK_ESCAPE;
    esc.SetEventObject(data->Calendario());
    data->Calendario()->ProcessWindowEvent(esc);
    ProcessaPendentes();
    EXPECT_FALSE(data->Campo()->IsPopupShown());
    EXPECT_EQ(fora, 0);
    // With the calendar closed, Escape goes on to the window (a dialog's Cancel).
    data->Campo()->GetTextCtrl()->ProcessWindowEvent(esc);
    EXPECT_EQ(fora, 1);
}

struct ProgramaTeste : ::testing::Test {
    PastaTemporaria pasta;
    std::unique_ptr<Programa> programa;
    NotificadorRoteiro avisos;
    wxString tituloAntesDeSalvar;

    void SetUp() override {
        DefineArquivoPerfil(Wx(pasta / "perfil.ini"));
        ServicosDocumento s;
        s.notificador = &avisos;
        s.assistente = [](CabecalhoModelo& c, const ListaDefinicoes&, SenhaSessao&) {
            c.nVariaveis = 2;
            c.nDependente = 1;
            return true;
        };
        s.escolheArquivoNovo = [this]() -> std::optional<std::filesystem::path> {
            tituloAntesDeSalvar = programa->Gerente()->GetDocumentsVector().back()->GetTitle();
            return pasta / "casa.qlt";
        };
        CQueltoDoc::DefineServicos(std::move(s));
        programa = std::make_unique<Programa>();
        CLinhaComando linha;
        linha.m_bAbertura = false;
        ASSERT_TRUE(programa->Inicia(linha, false, QLT_BIN_DIR));
    }
    void TearDown() override {
        for (wxWindow* w : wxTopLevelWindows)
            if (dynamic_cast<wxPreviewFrame*>(w))
                w->Destroy();
        ProcessaPendentes();
        EncerraPrograma(programa);
        CQueltoDoc::DefineServicos({});
    }
};

TEST_F(ProgramaTeste, NewModelsNameIsPortugueseAndEveryCaptionFollowsTheSavedFile) {
    wxDocument* d = programa->Gerente()->CreateDocument(wxString(), wxDOC_NEW);
    ASSERT_NE(d, nullptr);
    auto* doc = static_cast<CQueltoDoc*>(d);
    EXPECT_TRUE(tituloAntesDeSalvar.StartsWith(U("Sem título "))) << tituloAntesDeSalvar;
    EXPECT_EQ(doc->GetUserReadableName(), "casa.qlt");
    auto* modelo = dynamic_cast<CChildFrame*>(doc->GetFirstView()->GetFrame());
    ASSERT_NE(modelo, nullptr);
    EXPECT_EQ(modelo->GetTitle(), "casa.qlt");
    // The model window lists the new model's variables, and the file is a recent one.
    EXPECT_EQ(modelo->Vista()->Lista()->GetItemCount(), 2);
    ASSERT_GE(programa->Gerente()->GetFileHistory()->GetCount(), 1u);
    EXPECT_TRUE(programa->Gerente()->GetFileHistory()->GetHistoryFile(0).EndsWith("casa.qlt"));
    // The new model opens its data window at once.
    ASSERT_TRUE(Espera([&] { return doc->m_pJanelaDados != nullptr; }));
    auto* dados = dynamic_cast<CDadosFrame*>(doc->m_pJanelaDados);
    ASSERT_NE(dados, nullptr);
    EXPECT_EQ(dados->GetTitle(), "casa.qlt - Editar Dados");

    // Saving again under the same name keeps the data window's caption.
    doc->Modify(true);
    ASSERT_TRUE(doc->Save());
    EXPECT_EQ(dados->GetTitle(), "casa.qlt - Editar Dados");
    // Saving under another name renames every caption.
    ASSERT_TRUE(doc->OnSaveDocument(Wx(pasta / "apartamento.qlt")));
    EXPECT_EQ(modelo->GetTitle(), "apartamento.qlt");
    EXPECT_EQ(dados->GetTitle(), "apartamento.qlt - Editar Dados");
    ProcessaPendentes();
    EXPECT_TRUE(programa->Principal()->GetTitle().EndsWith(" - apartamento.qlt"))
        << programa->Principal()->GetTitle();

    // The data window's print preview: its buttons and page text.
    wxQueueEvent(dados, new wxCommandEvent(wxEVT_MENU, wxID_PREVIEW));
    wxPreviewFrame* previa = nullptr;
    ASSERT_TRUE(Espera([&] { return (previa = JanelaPrevia()) != nullptr; }));
    auto* fechar = dynamic_cast<wxButton*>(previa->FindWindow(wxID_PREVIEW_CLOSE));
    ASSERT_NE(fechar, nullptr);
    EXPECT_EQ(wxStripMenuCodes(fechar->GetLabel()), "Fechar");
    EXPECT_EQ(previa->FindWindow(wxID_PREVIEW_NEXT)->GetToolTipText(), U("Próxima página"));
    ASSERT_NE(previa->GetStatusBar(), nullptr);
    // (The grid's columns take more than one page across.)
    EXPECT_TRUE(previa->GetStatusBar()->GetStatusText().StartsWith(U("Página 1 de ")))
        << previa->GetStatusBar()->GetStatusText();
    EXPECT_TRUE(avisos.mensagens.empty());
}

// The text of a window's tab in the main window's notebook of windows.
wxString TextoAba(wxMDIParentFrame* principal, wxWindow* janela) {
    const char* (*texto)(void*, void*) = nullptr;
    Resolve(texto, "gtk_notebook_get_tab_label_text");
    if (!texto || !principal->GetClientWindow())
        return {};
    const char* t = texto(principal->GetClientWindow()->GetHandle(), janela->GetHandle());
    return t ? wxString::FromUTF8(t) : wxString();
}

TEST_F(ProgramaTeste, ModelOpenForReadingOnlySaysSoInItsCaptionsUntilSavedUnderAnotherName) {
    const std::filesystem::path arquivo = pasta / "casas.qlt";
    const ModeloSintetico m(3, 4);
    ASSERT_EQ(GravaModelo(arquivo, *m.cab, &m.dados, &m.avaliandos), 1);
    SituacaoTrava s;
    const auto outraInstancia = TravaModelo::Obtem(arquivo, s);
    ASSERT_EQ(s, SituacaoTrava::Obtida);

    avisos.respostas.push_back(RespostaPergunta::Sim);
    auto* doc = static_cast<CQueltoDoc*>(programa->Gerente()->CreateDocument(Wx(arquivo), wxDOC_SILENT));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(avisos.perguntas, std::vector<std::string>{textos_trava::PERGUNTA_SOMENTE_LEITURA});
    ASSERT_TRUE(doc->Modelo().SomenteLeitura());
    auto* modelo = dynamic_cast<CChildFrame*>(doc->GetFirstView()->GetFrame());
    ASSERT_NE(modelo, nullptr);
    const wxString nome = U("casas.qlt (somente leitura)");
    EXPECT_EQ(modelo->GetTitle(), nome);
    EXPECT_EQ(TextoAba(programa->Principal(), modelo), nome);
    ProcessaPendentes();
    EXPECT_TRUE(programa->Principal()->GetTitle().EndsWith(" - " + nome))
        << programa->Principal()->GetTitle();
    // The data window says it too.
    wxQueueEvent(programa->Principal(), new wxCommandEvent(wxEVT_MENU, ID_EDITAR_DADOS));
    ASSERT_TRUE(Espera([&] { return doc->m_pJanelaDados != nullptr; }));
    auto* dados = dynamic_cast<CDadosFrame*>(doc->m_pJanelaDados);
    ASSERT_NE(dados, nullptr);
    EXPECT_EQ(dados->GetTitle(), nome + " - Editar Dados");

    // Saved under another name, the model is this instance's own.
    ASSERT_TRUE(doc->OnSaveDocument(Wx(pasta / "copia.qlt")));
    EXPECT_FALSE(doc->Modelo().SomenteLeitura());
    EXPECT_EQ(modelo->GetTitle(), "copia.qlt");
    EXPECT_EQ(TextoAba(programa->Principal(), modelo), "copia.qlt");
    EXPECT_EQ(dados->GetTitle(), "copia.qlt - Editar Dados");
    ProcessaPendentes();
    EXPECT_TRUE(programa->Principal()->GetTitle().EndsWith(" - copia.qlt"))
        << programa->Principal()->GetTitle();
}

} // namespace
