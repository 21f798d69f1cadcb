// The report window in the running program: new reports, the save questions and types,
// failed saves, dropped report files, the printed header and the ruler.
#include "report_editor/tipos_documento.h"
#include "report_editor/ui/barra_formato.h"
#include "report_editor/ui/data_hora_dlg.h"
#include "report_editor/ui/envio_relatorio.h"
#include "report_editor/ui/doc_child_frame.h"
#include "report_editor/ui/editor_programa.h"
#include "report_editor/ui/ids_relatorio.h"
#include "report_editor/ui/impressao_relatorio.h"
#include "report_editor/ui/text_ruler.h"
#include "report_editor/ui/wordpad_doc.h"
#include "report_editor/ui/wordpad_view.h"
#include "model/cp1252.h"
#include "resources/textos.h"
#include "shell/controles/ids_comando.h"
#include "shell/impressao/configurar_pagina.h"
#include "shell/impressao/margens_dlg.h"
#include "shell/impressao/servicos_impressao.h"
#include "shell/nucleo/comandos_modelo.h"
#include "tests/report_editor/relatorio_teste.h"
#include "tests/shell/programa_teste.h"
#include "tests/comum/bytes_arquivo.h"
#include "tests/comum/captura_erros.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/combobox.h>
#include <wx/toolbar.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include <array>
#include <cairo-pdf.h>
#include <cairo.h>
#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <wx/fdrepdlg.h>
#include <wx/print.h>

namespace {

struct Relatorio : ProgramaBase {
    struct Pedido {
        wxString nome, titulo;
        int indice = 0;
    };
    std::vector<Pedido> pedidos;
    std::filesystem::path resposta; // empty: the dialog is cancelled
    int respostaIndice = -1;        // -1: the preselected one
    std::vector<wxString> mensagensBotoes;
    int botao = 2;

    void SetUp() override {
        const auto modelo = pasta / "apartamentos.qlt";
        std::filesystem::copy_file(QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt", modelo);
        Inicia(modelo);
        DefineTabelaTipos(pasta.Caminho()); // no converter in this program folder
        Editor().dialogoArquivo = [this](wxString& nome, int& indice, bool, const wxString& titulo) {
            pedidos.push_back({nome, titulo, indice});
            if (resposta.empty())
                return false;
            nome = wxString(resposta.c_str(), *wxConvFileName);
            if (respostaIndice > 0)
                indice = respostaIndice;
            return true;
        };
        Editor().mensagemBotoes = [this](const wxString& texto, const std::vector<wxString>&) {
            mensagensBotoes.push_back(texto);
            return botao;
        };
    }
    void TearDown() override {
        Editor().dialogoArquivo = nullptr;
        Editor().mensagemBotoes = nullptr;
        Editor().nTipoNovo = 4;
        CConfigurarPagina::ExecutaMargens() = nullptr;
        ProgramaBase::TearDown();
        DefineTabelaTipos({});
    }
    CWordPadDoc* Novo(int tipo, const wxString& texto) { return NovoRelatorioCom(tipo, texto); }
    static void Negrito(CWordPadDoc* doc, long de, long ate) {
        wxRichTextAttr a;
        a.SetFontWeight(wxFONTWEIGHT_BOLD);
        doc->GetView()->Controle()->SetStyleEx(wxRichTextRange(de, ate), a);
    }
};

} // namespace

TEST_F(Relatorio, NewReportProposesDocNameUnderRichTextAndWritesRtf) {
    CWordPadDoc* doc = Novo(4, "Laudo");
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->GetUserReadableName().StartsWith("Relatorio"));
    EXPECT_EQ(doc->TipoAtual(), 4);
    const wxString titulo = doc->GetTitle();
    resposta = pasta / "laudo.rtf";
    ASSERT_TRUE(doc->Save());
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].nome, titulo + ".doc");
    EXPECT_EQ(pedidos[0].indice, DocTypeToFilterIndex(TIPO_RTF, false) + 1);
    EXPECT_EQ(pedidos[0].titulo, wxString::FromUTF8(Texto(61441)));
    EXPECT_TRUE(mensagensBotoes.empty());
    EXPECT_TRUE(avisos.perguntas.empty());
    EXPECT_EQ(LeBytes(resposta).rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(doc->TipoAtual(), TIPO_RTF);
    EXPECT_EQ(doc->GetTitle(), "laudo.rtf");
    EXPECT_FALSE(doc->IsModified());
}

// A report saved under a new name shows that name on its tab, also when it had no unsaved
// change (a report the program wrote).
TEST_F(Relatorio, SaveAsRetitlesTheTabWithTheNewName) {
    CWordPadDoc* doc = Novo(4, "Laudo");
    ASSERT_NE(doc, nullptr);
    doc->Modify(false);
    wxWindow* janela = doc->GetView()->GetFrame();
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->GetLabel().StartsWith("Relatorio"));
    resposta = pasta / "laudo.rtf";
    ASSERT_TRUE(doc->SaveAs());
    EXPECT_EQ(janela->GetLabel(), "laudo.rtf");
    EXPECT_EQ(doc->GetUserReadableName(), "laudo.rtf");
}

TEST_F(Relatorio, TextReportAsksOnlyWhenFormattedAndStillSavesText) {
    CWordPadDoc* doc = Novo(7, "Linha simples");
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->GetView()->IsPlainText());
    resposta = pasta / "a.txt";
    ASSERT_TRUE(doc->Save());
    EXPECT_TRUE(mensagensBotoes.empty());
    EXPECT_EQ(LeBytes(resposta), "Linha simples");

    Negrito(doc, 0, 5);
    EXPECT_FALSE(doc->GetView()->IsPlainText());
    doc->Modify(true);
    botao = 2; // "&Text Document"
    ASSERT_TRUE(doc->Save());
    ASSERT_EQ(mensagensBotoes.size(), 1u);
    EXPECT_TRUE(mensagensBotoes[0].StartsWith(wxString::FromUTF8("Você irá salvar o documento no formato de Texto")));
    EXPECT_EQ(pedidos.size(), 1u); // no second dialog
    EXPECT_EQ(LeBytes(resposta), "Linha simples");
    EXPECT_EQ(doc->TipoAtual(), TIPO_TEXTO);
}

TEST_F(Relatorio, MsDosTextIsCodePage850WithCrLf) {
    CWordPadDoc* doc = Novo(8, wxString::FromUTF8("Ação\nσ"));
    ASSERT_NE(doc, nullptr);
    resposta = pasta / "dos.txt";
    ASSERT_TRUE(doc->Save());
    EXPECT_EQ(LeBytes(resposta), "A\x87\xc6o\r\n?");
}

TEST_F(Relatorio, CancelledSaveAsRestoresTheTypeAfterTheQuestionChangedIt) {
    CWordPadDoc* doc = Novo(7, "texto");
    ASSERT_NE(doc, nullptr);
    Negrito(doc, 0, 2);
    botao = 1; // "&Rich Text Document", then the dialog is cancelled
    EXPECT_FALSE(doc->SaveAs());
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].indice, DocTypeToFilterIndex(TIPO_RTF, false) + 1);
    EXPECT_EQ(doc->TipoAtual(), TIPO_TEXTO);
    EXPECT_FALSE(doc->TextoRico());
}

TEST_F(Relatorio, FailedSaveKeepsTheOldFileAndShowsTheMappedMessage) {
    CWordPadDoc* doc = Novo(4, std::string(2000, 'x'));
    ASSERT_NE(doc, nullptr);
    resposta = pasta / "velho.rtf";
    { std::ofstream(resposta) << "antigo"; }
    // Files past 64 bytes cannot be written: the write fails as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit antes{};
    ::getrlimit(RLIMIT_FSIZE, &antes);
    rlimit limite = antes;
    limite.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &limite);
    const bool salvou = doc->Save();
    ::setrlimit(RLIMIT_FSIZE, &antes);
    EXPECT_FALSE(salvou);
    EXPECT_EQ(LeBytes(resposta), "antigo");
    ASSERT_FALSE(avisos.mensagens.empty());
    EXPECT_EQ(avisos.mensagens.back(), TextoFormatado(61734, resposta.string()));
    EXPECT_EQ(doc->TipoAtual(), 4);
    EXPECT_TRUE(doc->IsModified());
    std::size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(pasta.Caminho()))
        n += e.path().filename().string().find("velho") != std::string::npos;
    EXPECT_EQ(n, 1u); // no temporary file left
}

// A small file system (the superuser may mount one) filled up to a few bytes.
TEST_F(Relatorio, SavingToAFullDiskSaysTheDiskIsFull) {
    const auto cheio = pasta / "cheio";
    std::filesystem::create_directory(cheio);
    if (::geteuid() != 0 || ::mount("tmpfs", cheio.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    struct Desmonta {
        std::filesystem::path p;
        ~Desmonta() { ::umount2(p.c_str(), MNT_DETACH); }
    } desmonta{cheio};
    {
        std::ofstream enchimento(cheio / "enchimento");
        enchimento << std::string(std::filesystem::space(cheio).available, 'x');
    }
    CWordPadDoc* doc = Novo(4, std::string(20000, 'x'));
    ASSERT_NE(doc, nullptr);
    resposta = cheio / "laudo.rtf";
    avisos.mensagens.clear();
    EXPECT_FALSE(doc->Save());
    ASSERT_EQ(avisos.mensagens.size(), 1u);
    EXPECT_EQ(avisos.mensagens[0], TextoFormatado(61730, resposta.string()));
    EXPECT_FALSE(std::filesystem::exists(resposta));
    EXPECT_TRUE(doc->IsModified());
}

namespace {

// A button of the find dialog as the dialog sends it.
void Procura(wxFindReplaceDialog* d, wxEventType tipo, const wxString& texto, const wxString& novo,
             int flags = 0) {
    wxFindDialogEvent e(tipo, d->GetId());
    e.SetEventObject(d);
    e.SetFindString(texto);
    e.SetReplaceString(novo);
    e.SetFlags(flags | wxFR_DOWN);
    d->ProcessWindowEvent(e);
    ProcessaPendentes();
}

} // namespace

TEST_F(Relatorio, ReplaceTakesTheMatchsPlaceAndReplaceAllIsOneUndo) {
    const wxString original = "bedrooms, Bedrooms; bedroomsX\nbedrooms";
    CWordPadDoc* doc = Novo(4, original);
    ASSERT_NE(doc, nullptr);
    CWordPadView* v = doc->GetView();
    wxRichTextCtrl* c = v->Controle();
    Negrito(doc, 0, 8);
    wxCommandEvent menu(wxEVT_MENU, cmdrel::SUBSTITUIR);
    v->ProcessEvent(menu);
    wxFindReplaceDialog* d = v->DialogoProcura();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->GetWindowStyle() & wxFR_REPLACEDIALOG);

    // "Substituir": the first press finds, the next replaces it and finds the next one.
    c->SetInsertionPoint(0);
    Procura(d, wxEVT_FIND_REPLACE, "bedrooms", "quartos");
    EXPECT_EQ(c->GetValue(), original);
    EXPECT_EQ(c->GetStringSelection(), "bedrooms");
    Procura(d, wxEVT_FIND_REPLACE, "bedrooms", "quartos");
    EXPECT_EQ(c->GetValue(), "quartos, Bedrooms; bedroomsX\nbedrooms");
    EXPECT_EQ(c->GetStringSelection(), "Bedrooms");
    wxRichTextAttr a;
    ASSERT_TRUE(c->GetStyle(3, a));
    EXPECT_EQ(a.GetFontWeight(), wxFONTWEIGHT_BOLD) << "the format of the replaced text stays";
    c->Undo();
    EXPECT_EQ(c->GetValue(), original);

    // "Substituir tudo" by flags, each match once, even when the new text holds the old.
    struct Caso {
        int flags;
        wxString texto, novo, esperado;
    };
    const Caso casos[] = {
        {0, "bedrooms", "quartos", "quartos, quartos; quartosX\nquartos"},
        {wxFR_MATCHCASE, "bedrooms", "quartos", "quartos, Bedrooms; quartosX\nquartos"},
        {wxFR_WHOLEWORD, "bedrooms", "quartos", "quartos, quartos; bedroomsX\nquartos"},
        {0, "bedrooms", "bedrooms bedrooms", "bedrooms bedrooms, bedrooms bedrooms; bedrooms bedroomsX\nbedrooms bedrooms"},
        {0, "s", "", "bedroom, Bedroom; bedroomX\nbedroom"},
        {0, "ausente", "x", original},
    };
    for (const Caso& k : casos) {
        Procura(d, wxEVT_FIND_REPLACE_ALL, k.texto, k.novo, k.flags);
        EXPECT_EQ(c->GetValue(), k.esperado) << k.texto << " " << k.flags;
        if (k.esperado != original) {
            EXPECT_TRUE(doc->IsModified());
            c->Undo(); // one undo takes the whole replacement back
        }
        EXPECT_EQ(c->GetValue(), original) << k.texto << " " << k.flags;
    }
}

TEST_F(Relatorio, ReplaceAllBelowTheVisibleTextPrintsNothing) {
    // Matches far below what the window shows: each used to be selected before the text
    // scrolled to it, and the refresh of that selection was a rectangle of negative size
    // (pixman's "*** BUG ***" block on stderr, once per match). Nothing may reach stderr.
    wxString texto;
    for (int i = 0; i < 400; ++i)
        texto << "linha " << i << (i % 50 == 49 ? " com area\n" : "\n");
    const wxString novo = wxString::FromUTF8("área");
    wxString esperado = texto;
    esperado.Replace("area", novo);
    CWordPadDoc* doc = Novo(4, texto);
    ASSERT_NE(doc, nullptr);
    CWordPadView* v = doc->GetView();
    wxRichTextCtrl* c = v->Controle();
    c->SetInsertionPoint(0);
    c->ShowPosition(0);
    ProcessaPendentes();
    wxCommandEvent menu(wxEVT_MENU, cmdrel::SUBSTITUIR);
    v->ProcessEvent(menu);
    wxFindReplaceDialog* d = v->DialogoProcura();
    ASSERT_NE(d, nullptr);
    std::string erros;
    {
        CapturaErros captura(pasta / "erros.txt");
        // Finding one match below is the same road.
        Procura(d, wxEVT_FIND, "area", "");
        EXPECT_EQ(c->GetStringSelection(), "area");
        c->SetInsertionPoint(0);
        c->ShowPosition(0);
        Procura(d, wxEVT_FIND_REPLACE_ALL, "area", novo);
        for (int i = 0; i < 5; ++i)
            ProcessaPendentes();
        erros = captura.Termina();
    }
    EXPECT_EQ(c->GetValue(), esperado);
    EXPECT_EQ(erros, "");
    c->Undo();
    EXPECT_EQ(c->GetValue(), texto);
}

TEST_F(Relatorio, CtrlHOpensReplaceAndTheControlKeepsItsOwnKeys) {
    CWordPadDoc* doc = Novo(4, "um dois");
    ASSERT_NE(doc, nullptr);
    CWordPadView* v = doc->GetView();
    wxRichTextCtrl* c = v->Controle();
    c->SetInsertionPointEnd();
    // Keys of commands that do what the control does pass on to it (Ctrl+V pastes as
    // "Colar" does, another program's RTF included: the keyboard tests of the report
    // editor cover it).
    for (int tecla : {'Z', 'C', 'X', 'A', 'Y'}) {
        wxKeyEvent e(wxEVT_CHAR_HOOK);
        e.m_keyCode = tecla;
        e.SetControlDown(true);
        e.SetEventObject(c);
        c->ProcessWindowEvent(e);
        EXPECT_TRUE(e.GetSkipped()) << static_cast<char>(tecla);
    }
    EXPECT_EQ(v->DialogoProcura(), nullptr);
    PressionaTecla(c, 'H', wxMOD_CONTROL);
    ProcessaPendentes();
    ASSERT_NE(v->DialogoProcura(), nullptr);
    EXPECT_TRUE(v->DialogoProcura()->GetWindowStyle() & wxFR_REPLACEDIALOG);
    EXPECT_EQ(c->GetValue(), "um dois") << "no word deleted";
    v->DialogoProcura()->Close();
    ProcessaPendentes();
}

TEST_F(Relatorio, OpeningAnRtfShowsMessage237AndLeavesNoWindow) {
    const auto rtf = pasta / "x.rtf";
    { std::ofstream(rtf) << "{\\rtf1 oi}"; }
    const size_t antes = programa->Gerente()->GetDocumentsVector().size();
    // No empty report window behind the message, not even while it is shown.
    struct AvisoSemJanela : NotificadorRoteiro {
        std::vector<bool> janelaAberta;
        void Mensagem(std::string_view texto, IconeMensagem i, std::string_view t) override {
            janelaAberta.push_back(wxWindow::FindWindowByName("relatorio") != nullptr);
            NotificadorRoteiro::Mensagem(texto, i, t);
        }
    } aviso;
    ServicosDocumento s = CQueltoDoc::Servicos();
    s.notificador = &aviso;
    CQueltoDoc::DefineServicos(s);
    EXPECT_EQ(programa->Gerente()->CreateDocument(wxString(rtf.c_str(), *wxConvFileName), wxDOC_SILENT), nullptr);
    ProcessaPendentes();
    s.notificador = &avisos;
    CQueltoDoc::DefineServicos(s);
    ASSERT_EQ(aviso.mensagens.size(), 1u);
    EXPECT_EQ(aviso.mensagens.back(), "Não foi possível carregar os arquvivos Rich Text Format (RTF).");
    EXPECT_EQ(aviso.janelaAberta, std::vector<bool>{false});
    EXPECT_EQ(programa->Gerente()->GetDocumentsVector().size(), antes);
    EXPECT_EQ(wxWindow::FindWindowByName("relatorio"), nullptr);
}

TEST_F(Relatorio, UnlinkedPageSetupStoresTheProgramsMargins) {
    CWordPadDoc* doc = Novo(4, "x");
    ASSERT_NE(doc, nullptr);
    CConfigurarPagina::ExecutaMargens() = [](CMarginsDlg& d) {
        d.m_nEsquerda = 1134;
        d.m_nSuperior = 567;
        d.m_nDireita = 850;
        d.m_nInferior = 1000;
        return wxID_OK;
    };
    doc->GetView()->ConfiguraPagina();
    EXPECT_EQ(doc->GetView()->Margens(), (MargensRelatorio{1134, 567, 850, 1000}));
    EXPECT_EQ(programa->Opcoes().rectMargens, (RetanguloPerfil{1134, 567, 850, 1000}));
}

namespace {

// A cairo PDF page as a wx device context of the page's size in pixels at 600 dpi.
class ImplPdf : public wxGCDCImpl {
public:
    ImplPdf(wxDC* dono, wxGraphicsContext* g, wxSize t) : wxGCDCImpl(dono, g), m_t(t) {}
    void DoGetSize(int* w, int* h) const override {
        if (w) *w = m_t.x;
        if (h) *h = m_t.y;
    }
    wxSize m_t;
};
class DcPdf : public wxDC {
public:
    DcPdf(wxGraphicsContext* g, wxSize t) : wxDC(new ImplPdf(this, g, t)) {}
};

// Prints page 1 of the report into a PDF and returns pdftotext's words with their boxes.
std::string ImprimePdf(CWordPadView* vista, const std::filesystem::path& pdf) {
    const int w = 4961, h = 7016; // A4 at 600 dpi
    const double pt = 72.0 / 600;
    cairo_surface_t* sup = cairo_pdf_surface_create(pdf.c_str(), w * pt, h * pt);
    cairo_t* cr = cairo_create(sup);
    cairo_scale(cr, pt, pt);
    {
        DcPdf dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr), wxSize(w, h));
        CImpressaoRelatorio impressao(vista);
        impressao.SetDC(&dc);
        impressao.SetPPIScreen(96, 96);
        impressao.SetPPIPrinter(600, 600);
        impressao.SetPageSizePixels(w, h);
        impressao.SetPaperRectPixels(wxRect(0, 0, w, h));
        impressao.SetPageSizeMM(210, 297);
        impressao.OnPreparePrinting();
        impressao.OnBeginPrinting();
        impressao.OnPrintPage(1);
        impressao.OnEndPrinting();
    }
    cairo_destroy(cr);
    cairo_surface_finish(sup);
    cairo_surface_destroy(sup);
    const std::string txt = pdf.string() + ".html";
    const std::string cmd = "pdftotext -bbox " + pdf.string() + " " + txt + " 2>/dev/null";
    if (std::system(cmd.c_str()) != 0)
        return {};
    return LeBytes(txt);
}

// The box of a word in pdftotext's output (points): xMin, yMin, xMax, yMax.
std::array<double, 4> Caixa(const std::string& html, const std::string& palavra) {
    const auto fim = html.find(">" + palavra + "</word>");
    if (fim == std::string::npos)
        return {-1, -1, -1, -1};
    const auto ini = html.rfind("<word", fim);
    std::array<double, 4> c{};
    const char* nomes[4] = {"xMin=\"", "yMin=\"", "xMax=\"", "yMax=\""};
    for (int i = 0; i < 4; ++i) {
        const auto p = html.find(nomes[i], ini);
        c[static_cast<std::size_t>(i)] = std::strtod(html.c_str() + p + 6, nullptr);
    }
    return c;
}

} // namespace

TEST_F(Relatorio, LinkedReportPrintsTheModelsHeaderAndAfterItClosesTextOnly) {
    if (std::system("command -v pdftotext >/dev/null") != 0)
        GTEST_SKIP() << "poppler-utils (pdftotext) is not installed";
    CChildFrame* janela = JanelaModelo();
    ASSERT_NE(janela, nullptr);
    CWordPadDoc* doc = Novo(4, "Corpo do laudo");
    ASSERT_NE(doc, nullptr);
    CQueltoDoc* modelo = janela->Documento();
    CabecalhoModelo& cab = *modelo->Cabecalho();
    GravaTextoFixo(cab.szCabecalho1, "Avaliacao Centro");
    GravaTextoFixo(cab.szCabecalho2, "Engenharia Orvel");
    cab.bCabecalho = 1;
    cab.bImprimirData = 1;
    cab.bNumerarPaginas = 1;
    cab.nMargemEsquerda = cab.nMargemDireita = cab.nMargemSuperior = cab.nMargemInferior = 1440;
    doc->GetView()->VinculaModelo(modelo, janela);
    doc->GetView()->ApplyModelMargins();
    std::tm dia{};
    dia.tm_mday = 5;
    dia.tm_mon = 2;
    dia.tm_year = 126;
    CImpressaoRelatorio::DataFixa() = dia;

    const std::string com = ImprimePdf(doc->GetView(), pasta / "com.pdf");
    ASSERT_FALSE(com.empty());
    const auto linha1 = Caixa(com, "Avaliacao"), linha2 = Caixa(com, "Engenharia");
    const auto data = Caixa(com, "Mar"), corpo = Caixa(com, "Corpo"), pagina = Caixa(com, "1");
    ASSERT_GE(linha1[0], 0) << com;
    // 1 inch margins on A4 (595 x 842 points): the lines in the top margin, the date on
    // line 1 against the right margin, the text below the margin, the number centred
    // under the bottom margin.
    EXPECT_NEAR(linha1[0], 72, 2);
    EXPECT_LT(linha1[1], linha2[1]);
    EXPECT_LT(linha2[3], 72);
    EXPECT_NEAR(data[1], linha1[1], 1);
    EXPECT_NEAR(Caixa(com, "2026")[2], 595.3 - 72, 2);
    EXPECT_GE(corpo[1], 71.5);
    EXPECT_NEAR((pagina[0] + pagina[2]) / 2, 595.3 / 2, 3);
    EXPECT_GT(pagina[1], 842 - 72);

    cab.bImprimirData = 0;
    const std::string semData = ImprimePdf(doc->GetView(), pasta / "semdata.pdf");
    EXPECT_EQ(Caixa(semData, "Mar")[0], -1);
    EXPECT_GE(Caixa(semData, "Avaliacao")[0], 0);

    // The model window closes: text only, the margins stay.
    programa->Gerente()->ActivateView(modelo->GetFirstView());
    ASSERT_TRUE(modelo->Close());
    modelo->DeleteAllViews();
    ProcessaPendentes();
    const std::string sem = ImprimePdf(doc->GetView(), pasta / "sem.pdf");
    EXPECT_GE(Caixa(sem, "Corpo")[0], 0);
    EXPECT_EQ(Caixa(sem, "Avaliacao")[0], -1);
    EXPECT_EQ(Caixa(sem, "1")[0], -1);
    EXPECT_EQ(doc->GetView()->Margens(), (MargensRelatorio{1440, 1440, 1440, 1440}));
    CImpressaoRelatorio::DataFixa() = {};
}

TEST_F(Relatorio, RulerAddsSnappedTabsRemovesThemOffTheRulerAndRefusesA33rd) {
    programa->Opcoes().nUnidade = 1; // centimetres
    CWordPadDoc* doc = Novo(4, "a\tb");
    ASSERT_NE(doc, nullptr);
    auto* janela = dynamic_cast<CDocChildFrame*>(doc->GetView()->GetFrame());
    ASSERT_NE(janela, nullptr);
    CTextRuler* regua = janela->Regua();
    CControleRico* c = doc->GetView()->Controle();
    regua->LeVista();
    auto clica = [&](wxEventType tipo, int x, int y) {
        wxMouseEvent e(tipo);
        e.SetPosition(wxPoint(x, y));
        e.m_x = x;
        e.m_y = y;
        e.SetEventObject(regua);
        regua->ProcessWindowEvent(e);
    };
    auto tabs = [&] {
        wxRichTextAttr a;
        c->GetStyle(c->GetInsertionPoint(), a);
        std::vector<int> t;
        for (int v : a.GetTabs())
            t.push_back(DecimosMmParaTwips(v));
        return t;
    };
    const int x = regua->PixelDe(1000);
    clica(wxEVT_LEFT_DOWN, x, 8);
    clica(wxEVT_LEFT_UP, x, 8);
    std::vector<int> t = tabs();
    ASSERT_EQ(t.size(), 1u);
    const int esperado = AjustaPasso(regua->TwipsDe(x), 142);
    EXPECT_EQ(esperado % 142, 0);
    EXPECT_NEAR(t[0], esperado, 3);
    // Dragged below the ruler: removed.
    regua->LeVista();
    const int xt = regua->PixelDe(regua->Marcadores().tabs[0]);
    clica(wxEVT_LEFT_DOWN, xt, 24);
    clica(wxEVT_MOTION, xt + 30, 200);
    clica(wxEVT_LEFT_UP, xt + 30, 200);
    EXPECT_TRUE(tabs().empty());
    // 32 tab stops: a click on an empty place adds nothing.
    wxRichTextAttr cheio;
    wxArrayInt todas;
    for (int i = 1; i <= MAX_TABULACOES; ++i)
        todas.Add(i * 40);
    cheio.SetTabs(todas);
    c->SetStyleEx(wxRichTextRange(0, c->GetLastPosition()), cheio, wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
    regua->LeVista();
    const int vazio = regua->PixelDe(8000);
    clica(wxEVT_LEFT_DOWN, vazio, 8);
    clica(wxEVT_LEFT_UP, vazio, 8);
    EXPECT_EQ(tabs().size(), static_cast<std::size_t>(MAX_TABULACOES));
    EXPECT_FALSE(regua->HasCapture());
}

TEST_F(Relatorio, TextControlKeepsTheModelsFormatsWithinWxsUnits) {
    CWordPadDoc* doc = Novo(4, "");
    ASSERT_NE(doc, nullptr);
    DocumentoRico d;
    FormatoCaractere enfeitado;
    enfeitado.face = "Courier New";
    enfeitado.nMeiosPontos = 23; // 11.5 points: wx keeps whole points, half points round up
    enfeitado.bNegrito = enfeitado.bItalico = enfeitado.bSublinhado = enfeitado.bTachado = true;
    enfeitado.cor = 0x2040C0;
    d.paragrafos.resize(2);
    d.paragrafos[0].formato.alinhamento = Alinhamento::Centro;
    d.paragrafos[0].formato.tabulacoes = {720, 1000};
    d.paragrafos[0].formato.nRecuoInicial = 567;
    d.paragrafos[0].formato.nDeslocamento = 283;
    d.paragrafos[0].formato.nRecuoDireito = 100;
    d.paragrafos[0].trechos = {{FormatoCaractere{}, "a\tb "}, {enfeitado, "σ"}};
    d.paragrafos[1].formato.bMarcador = true;
    d.paragrafos[1].trechos = {{FormatoCaractere{}, "item"}};
    doc->GetView()->CarregaDocumento(d);
    const DocumentoRico lido = doc->GetView()->Documento();
    ASSERT_EQ(lido.paragrafos.size(), 2u);
    const Paragrafo& p = lido.paragrafos[0];
    EXPECT_EQ(p.formato.alinhamento, Alinhamento::Centro);
    ASSERT_EQ(p.formato.tabulacoes.size(), 2u);
    EXPECT_NEAR(p.formato.tabulacoes[1], 1000, 3);
    EXPECT_NEAR(p.formato.nRecuoInicial, 567, 3);
    EXPECT_NEAR(p.formato.nDeslocamento, 283, 3);
    EXPECT_NEAR(p.formato.nRecuoDireito, 100, 3);
    ASSERT_EQ(p.trechos.size(), 2u);
    EXPECT_EQ(p.trechos[0].texto, "a\tb ");
    FormatoCaractere esperado = enfeitado;
    esperado.nMeiosPontos = 24;
    EXPECT_EQ(p.trechos[1].formato, esperado);
    EXPECT_EQ(p.trechos[1].texto, "σ");
    EXPECT_TRUE(lido.paragrafos[1].formato.bMarcador);
    EXPECT_EQ(lido.paragrafos[1].Texto(), "item");
}

TEST_F(Relatorio, WithTheWord6ConverterFileTheDialogStartsOnWord6AndClosingAsksInPortuguese) {
    PastaTemporaria programa6;
    std::ofstream(programa6 / "MSWD6_32.WPC") << "x";
    DefineTabelaTipos(programa6.Caminho());
    CWordPadDoc* doc = Novo(4, "x");
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->SaveAs()); // cancelled
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].indice, 1);
    EXPECT_EQ(FilterIndexToDocType(1, false), TIPO_WORD6);
    EXPECT_EQ(doc->TipoAtual(), TIPO_WORD6);

    const std::string pergunta = "Deseja salvar as alterações em " + doc->GetTitle().utf8_string() + "?";
    avisos.respostas.push_back(RespostaPergunta::Cancelar);
    EXPECT_FALSE(doc->Close());
    avisos.respostas.push_back(RespostaPergunta::Nao);
    EXPECT_TRUE(doc->Close());
    ASSERT_EQ(avisos.perguntas.size(), 2u);
    EXPECT_EQ(avisos.perguntas[0], pergunta);
    doc->DeleteAllViews();
    ProcessaPendentes();
}

TEST_F(Relatorio, ButtonMessageAnswersThePressedButtonAndEscapeGivesTheCancelIndex) {
    Editor().mensagemBotoes = nullptr;
    for (int passo = 0; passo < 2; ++passo) {
        wxTimer responde;
        responde.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) {
                    responde.Stop();
                    if (passo == 0) {
                        Envia(d, 11, wxEVT_BUTTON); // the second button
                    } else {
                        PressionaTecla(d, WXK_ESCAPE);
                    }
                    return;
                }
        });
        responde.Start(50);
        const int r = ShowButtonMessage(wxString::FromUTF8(Texto(355)), "Quelto",
                                        wxString::FromUTF8(Texto(356)), wxICON_QUESTION, 1, 2,
                                        programa->Principal());
        EXPECT_EQ(r, passo == 0 ? 1 : 2);
    }
}

TEST_F(Relatorio, ReportViewsHearOfPrinterChangesWhileTheyLive) {
    CWordPadDoc* doc = Novo(4, "");
    ASSERT_NE(doc, nullptr);
    wxWindow* ctrl = doc->GetView()->Controle();
    EXPECT_NE(std::find(Editor().avisoImpressora.begin(), Editor().avisoImpressora.end(), ctrl),
              Editor().avisoImpressora.end());
    int ouviu = 0;
    ctrl->Bind(EVT_QUELTO_IMPRESSORA, [&](wxCommandEvent& e) { ++ouviu; e.Skip(); });
    AvisaMudancaImpressora();
    EXPECT_EQ(ouviu, 1);
    doc->Modify(false);
    ASSERT_TRUE(doc->Close());
    doc->DeleteAllViews();
    ProcessaPendentes();
    EXPECT_EQ(std::find(Editor().avisoImpressora.begin(), Editor().avisoImpressora.end(), ctrl),
              Editor().avisoImpressora.end());
}

// The format bar's size and font boxes on the active report's selection.
TEST_F(Relatorio, FormatBarBoxesApplyToTheSelection) {
    CWordPadDoc* doc = Novo(4, "abc def");
    ASSERT_NE(doc, nullptr);
    ProcessaPendentes();
    ASSERT_EQ(VistaRelatorioAtiva(), doc->GetView());
    auto* tamanho = dynamic_cast<wxComboBox*>(wxTheApp->GetTopWindow()->FindWindow(ID_CAIXA_TAMANHO));
    auto* fonte = dynamic_cast<wxComboBox*>(wxTheApp->GetTopWindow()->FindWindow(ID_CAIXA_FONTE));
    ASSERT_TRUE(tamanho && fonte);
    wxRichTextCtrl* c = doc->GetView()->Controle();
    c->SetSelection(0, 3);
    struct Caso {
        const char* texto;
        bool aceito;
        const char* mensagem;
        int pontos;
    };
    const Caso casos[] = {
        {"10.5", false, "Número inválido.", 10},
        {"10,5", true, nullptr, 11}, // the text control keeps whole points
        {"0,5", false, "O número deverá estar entre 1 e 1638.", 11},
        {"1639", false, "O número deverá estar entre 1 e 1638.", 11},
        {"", true, nullptr, 11},
    };
    for (const auto& caso : casos) {
        avisos.mensagens.clear();
        tamanho->SetValue(wxString::FromUTF8(caso.texto));
        EXPECT_EQ(AplicaCaixaTamanho(tamanho), caso.aceito) << caso.texto;
        if (caso.mensagem) {
            ASSERT_EQ(avisos.mensagens.size(), 1u) << caso.texto;
            EXPECT_EQ(avisos.mensagens[0], caso.mensagem);
        } else {
            EXPECT_TRUE(avisos.mensagens.empty()) << caso.texto;
        }
        wxRichTextAttr a;
        ASSERT_TRUE(c->GetStyle(1, a));
        EXPECT_EQ(a.GetFontSize(), caso.pontos) << caso.texto;
    }
    tamanho->SetValue("10,5");
    AplicaCaixaTamanho(tamanho);
    wxUpdateUIEvent atualiza(ID_CAIXA_FONTE);
    atualiza.SetEventObject(fonte);
    fonte->ProcessWindowEvent(atualiza);
    EXPECT_EQ(tamanho->GetValue(), "10,5");
    // The rest of the text keeps its size; a face typed by its beginning takes the listed name.
    wxRichTextAttr resto;
    ASSERT_TRUE(c->GetStyle(5, resto));
    EXPECT_EQ(resto.GetFontSize(), 10);
    ASSERT_FALSE(fonte->GetStrings().empty());
    const wxString face = fonte->GetStrings()[0];
    fonte->SetValue(face.Left(face.length() > 3 ? face.length() - 1 : face.length()));
    AplicaCaixaFonte(fonte);
    wxRichTextAttr a;
    ASSERT_TRUE(c->GetStyle(1, a));
    EXPECT_EQ(a.GetFontFaceName(), face);
}

// Inserir › Data e Hora: each format of the moment once, the first chosen, the choice typed in.
TEST_F(Relatorio, DateAndTimeDialogInsertsTheChosenText) {
    const wxDateTime quando(5, wxDateTime::Mar, 2024, 14, 7, 9);
    const wxArrayString textos = TextosDataHora(quando);
    ASSERT_FALSE(textos.empty());
    for (std::size_t i = 0; i < textos.size(); ++i)
        for (std::size_t j = i + 1; j < textos.size(); ++j)
            EXPECT_NE(textos[i], textos[j]);
    // Brazilian formats whatever the process's locale (5 March 2024 was a Tuesday).
    EXPECT_EQ(textos[0], "05/03/2024");
    EXPECT_EQ(textos[1], wxString::FromUTF8("terça-feira, 5 de março de 2024"));
    EXPECT_EQ(textos[2], "05/03/2024 14:07:09");
    EXPECT_EQ(textos[3], "14:07:09");

    CWordPadDoc* doc = Novo(4, "x");
    ASSERT_NE(doc, nullptr);
    wxString oferecido;
    for (int resposta : {wxID_CANCEL, wxID_OK}) {
        CDateTimeDlg::Executa() = [&](CDateTimeDlg& d) {
            EXPECT_EQ(d.Lista()->GetSelection(), 0);
            d.Lista()->SetSelection(d.Lista()->GetCount() - 1);
            oferecido = d.Escolhido();
            return resposta;
        };
        wxCommandEvent e(wxEVT_MENU, IdWx(32879));
        doc->GetView()->Controle()->SetInsertionPointEnd();
        doc->GetView()->ProcessEvent(e);
    }
    CDateTimeDlg::Executa() = nullptr;
    EXPECT_EQ(doc->GetView()->Controle()->GetValue(), "x" + oferecido);

    // A long date with a long weekday and month name reads whole in the list, which draws
    // its text a few pixels in from its edge.
    CDateTimeDlg longa(doc->GetView()->Controle(), wxDateTime(14, wxDateTime::Dec, 2026, 23, 59, 59));
    wxListBox* lista = longa.Lista();
    ASSERT_EQ(lista->GetString(1), wxString::FromUTF8("segunda-feira, 14 de dezembro de 2026"));
    for (unsigned i = 0; i < lista->GetCount(); ++i)
        EXPECT_LE(lista->GetTextExtent(lista->GetString(i)).x + 12, lista->GetClientSize().x)
            << lista->GetString(i);
}

// "Data e Hora" opens with the focus on its list, the first entry selected, and "OK" as
// the default button: Enter inserts the first format, not "Cancelar".
TEST_F(Relatorio, DateAndTimeOpensWithTheFocusOnItsFirstEntry) {
    CWordPadDoc* doc = Novo(4, "");
    ASSERT_NE(doc, nullptr);
    CDateTimeDlg d(doc->GetView()->Controle());
    wxWindow* foco = nullptr;
    bool ativo = false;
    int selecao = -1;
    const int r = ExecutaModal(d, [&] {
        // Test programs share one display: the focus is checked only while the dialog has
        // the keyboard.
        ativo = Espera([&] { return d.IsActive(); }, 3000);
        Espera([&] { return wxWindow::FindFocus() == d.Lista(); }, 3000);
        foco = wxWindow::FindFocus();
        ativo = ativo && d.IsActive();
        selecao = d.Lista()->GetSelection();
        // Enter on a list with a selection arrives as its double click.
        wxCommandEvent e(wxEVT_LISTBOX_DCLICK, d.Lista()->GetId());
        e.SetEventObject(d.Lista());
        e.SetInt(selecao);
        d.Lista()->ProcessWindowEvent(e);
    });
    if (ativo) {
        EXPECT_EQ(foco, d.Lista());
    }
    EXPECT_EQ(selecao, 0);
    EXPECT_EQ(r, wxID_OK);
    auto* ok = dynamic_cast<wxButton*>(d.FindWindow(wxID_OK));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(d.GetDefaultItem(), ok);
}

// Arquivo › Enviar: disabled without xdg-email; with it, a copy named by the title goes to
// xdg-email as one argument after --attach.
TEST_F(Relatorio, SendHandsACopyToTheMailClient) {
    const std::string antes = std::getenv("PATH") ? std::getenv("PATH") : "";
    const auto bin = pasta / "bin";
    std::filesystem::create_directory(bin);
    ::setenv("PATH", bin.c_str(), 1);
    EXPECT_TRUE(ProgramaEmail().empty());
    CWordPadDoc* doc = Novo(4, "corpo do texto");
    ASSERT_NE(doc, nullptr);
    const wxString nomeAntes = doc->GetFilename();
    wxUpdateUIEvent u(57612);
    doc->GetView()->ProcessEvent(u);
    EXPECT_FALSE(u.GetEnabled());

    const auto args = pasta / "args";
    {
        std::ofstream f(bin / "xdg-email");
        f << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << args.string() << ".tmp'\n"
          << "/bin/mv '" << args.string() << ".tmp' '" << args.string() << "'\n";
    }
    std::filesystem::permissions(bin / "xdg-email", std::filesystem::perms::owner_all);
    wxUpdateUIEvent u2(57612);
    doc->GetView()->ProcessEvent(u2);
    EXPECT_TRUE(u2.GetEnabled());
    wxCommandEvent e(wxEVT_MENU, 57612);
    doc->GetView()->ProcessEvent(e);
    ::setenv("PATH", antes.c_str(), 1);
    ASSERT_TRUE(Espera([&] { return std::filesystem::exists(args); }, 10000));
    std::vector<std::string> linhas;
    std::ifstream f(args);
    for (std::string l; std::getline(f, l);)
        linhas.push_back(l);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0], "--attach");
    const std::filesystem::path copia = linhas[1];
    EXPECT_EQ(copia.filename().string(), doc->GetUserReadableName().utf8_string() + ".rtf");
    EXPECT_NE(LeBytes(copia).find("corpo do texto"), std::string::npos);
    EXPECT_EQ(doc->GetFilename(), nomeAntes); // the report keeps no name of the copy
    std::filesystem::remove_all(copia.parent_path());
}

// The bar's style buttons reach the report through the main window, as a click does, and
// show the selection's state; without a report they are off.
TEST_F(Relatorio, FormatBarStyleButtonsToggleTheSelectionAndShowItsState) {
    CWordPadDoc* doc = Novo(4, "abc def");
    ASSERT_NE(doc, nullptr);
    wxRichTextCtrl* c = doc->GetView()->Controle();
    wxToolBar* barra =
        BarraDaFerramenta(dynamic_cast<wxFrame*>(wxTheApp->GetTopWindow()), cmdfmt::NEGRITO);
    ASSERT_NE(barra, nullptr);
    auto clica = [barra](int comando) {
        wxCommandEvent ev(wxEVT_TOOL, IdWx(comando));
        ev.SetEventObject(barra);
        barra->HandleWindowEvent(ev);
    };
    struct Caso {
        int comando;
        bool (*tem)(const wxRichTextAttr&);
    };
    const Caso casos[] = {
        {cmdfmt::NEGRITO, [](const wxRichTextAttr& a) { return a.GetFontWeight() == wxFONTWEIGHT_BOLD; }},
        {cmdfmt::ITALICO, [](const wxRichTextAttr& a) { return a.GetFontStyle() == wxFONTSTYLE_ITALIC; }},
        {cmdfmt::SUBLINHADO, [](const wxRichTextAttr& a) { return a.GetFontUnderlined(); }},
    };
    for (const auto& caso : casos) {
        c->SetSelection(0, 3);
        clica(caso.comando);
        wxRichTextAttr dentro, fora;
        ASSERT_TRUE(c->GetStyle(1, dentro));
        ASSERT_TRUE(c->GetStyle(5, fora));
        EXPECT_TRUE(caso.tem(dentro)) << caso.comando;
        EXPECT_FALSE(caso.tem(fora)) << caso.comando;
        barra->UpdateWindowUI();
        EXPECT_TRUE(barra->GetToolEnabled(IdWx(caso.comando)));
        EXPECT_TRUE(barra->GetToolState(IdWx(caso.comando))) << caso.comando;
        c->SetSelection(4, 7);
        barra->UpdateWindowUI();
        EXPECT_FALSE(barra->GetToolState(IdWx(caso.comando))) << caso.comando;
        // A second press on the same selection takes the style off again.
        c->SetSelection(0, 3);
        clica(caso.comando);
        ASSERT_TRUE(c->GetStyle(1, dentro));
        EXPECT_FALSE(caso.tem(dentro)) << caso.comando;
    }
    c->SetSelection(0, 3);
    clica(cmdfmt::NEGRITO);
    barra->UpdateWindowUI();
    EXPECT_TRUE(barra->GetToolState(IdWx(cmdfmt::NEGRITO)));
    doc->Modify(false);
    ASSERT_TRUE(doc->Close());
    doc->DeleteAllViews();
    ProcessaPendentes();
    barra->UpdateWindowUI();
    for (int comando : {cmdfmt::NEGRITO, cmdfmt::ITALICO, cmdfmt::SUBLINHADO, cmdfmt::COR}) {
        EXPECT_FALSE(barra->GetToolEnabled(IdWx(comando))) << comando;
        EXPECT_FALSE(barra->GetToolState(IdWx(comando))) << comando;
    }
}

// A colour picked on the bar is kept for its button; only the text colour colours a report's
// text, and the text-colour button applies the colour kept.
TEST_F(Relatorio, ColourButtonsKeepTheLastColoursAndOnlyTheTextColourReachesTheReport) {
    CWordPadDoc* doc = Novo(4, "abc def ghi");
    ASSERT_NE(doc, nullptr);
    wxRichTextCtrl* c = doc->GetView()->Controle();
    auto cor = [c](long pos) {
        wxRichTextAttr a;
        EXPECT_TRUE(c->GetStyle(pos, a));
        return a.HasTextColour() ? a.GetTextColour() : wxColour();
    };
    const wxColour antes = cor(1);
    c->SetSelection(0, 3);
    EscolheCor(cmdfmt::COR, *wxRED);
    EXPECT_EQ(cor(1), *wxRED);
    EXPECT_EQ(CorTextoEscolhida(), *wxRED);

    c->SetSelection(4, 7);
    EscolheCor(cmdfmt::COR_FUNDO, *wxBLUE);
    EXPECT_EQ(CorFundoEscolhida(), *wxBLUE);
    EXPECT_EQ(cor(5), antes);
    wxRichTextAttr fundo;
    ASSERT_TRUE(c->GetStyle(5, fundo));
    EXPECT_FALSE(fundo.HasBackgroundColour());

    // The button itself applies the colour kept.
    c->SetSelection(8, 11);
    wxToolBar* barra =
        BarraDaFerramenta(dynamic_cast<wxFrame*>(wxTheApp->GetTopWindow()), cmdfmt::COR);
    ASSERT_NE(barra, nullptr);
    wxCommandEvent ev(wxEVT_TOOL, IdWx(cmdfmt::COR));
    ev.SetEventObject(barra);
    barra->HandleWindowEvent(ev);
    EXPECT_EQ(cor(9), *wxRED);
    EXPECT_EQ(cor(5), antes);
    EscolheCor(cmdfmt::COR, *wxBLACK);
}

namespace {

// The printer's last error, as the toolkit's print leaves it.
struct ErroImpressora : wxPrinterBase {
    static void Define(wxPrinterError e) { sm_lastError = e; }
};

} // namespace

// A model file from elsewhere with top and bottom margins of 12,000 twips (Configurar Página
// refuses them on A4): every print and preview of the report and of the model window says so
// with the page setup's message and neither prints nor opens a preview; a report printed on a
// sheet its margins do not fit prints within the page (its layout once ran without end).
TEST_F(Relatorio, MarginsThatLeaveNoPageAreRefusedByEveryPrintAndPreview) {
    CChildFrame* janela = JanelaModelo();
    ASSERT_NE(janela, nullptr);
    CWordPadDoc* doc = Novo(4, "Corpo do laudo");
    ASSERT_NE(doc, nullptr);
    CWordPadView* v = doc->GetView();
    CQueltoDoc* modelo = janela->Documento();
    CabecalhoModelo& cab = *modelo->Cabecalho();
    cab.nMargemSuperior = cab.nMargemInferior = 12000;
    v->VinculaModelo(modelo, janela);
    v->ApplyModelMargins();
    int impressoes = 0;
    ExecutaImpressora() = [&](wxPrinter&, wxWindow*, wxPrintout*, bool) {
        ++impressoes;
        ErroImpressora::Define(wxPRINTER_NO_ERROR);
        return true;
    };
    const std::size_t janelas = wxTopLevelWindows.size();
    struct Comando {
        wxEvtHandler* alvo;
        int id;
    };
    const Comando comandos[] = {{v, cmdrel::IMPRIMIR},
                                {v, cmdrel::IMPRIMIR_DIRETO},
                                {v, cmdrel::VISUALIZAR},
                                {janela, IdWx(cmd::IMPRIMIR)},
                                {janela, IdWx(cmd::VISUALIZAR_IMPRESSAO)}};
    for (const Comando& k : comandos) {
        SCOPED_TRACE(k.id);
        avisos.mensagens.clear();
        wxCommandEvent e(wxEVT_MENU, k.id);
        k.alvo->ProcessEvent(e);
        ProcessaPendentes();
        EXPECT_EQ(avisos.mensagens,
                  std::vector<std::string>{"As margens não deixam área para impressão na página."});
        EXPECT_EQ(impressoes, 0);
        EXPECT_EQ(wxTopLevelWindows.size(), janelas) << "no preview";
    }

    if (std::system("command -v pdftotext >/dev/null") == 0) {
        // The margins shrink in proportion to leave 1 cm: 8,135 twips above the text.
        const std::string pdf = ImprimePdf(v, pasta / "margens.pdf");
        const auto corpo = Caixa(pdf, "Corpo");
        EXPECT_NEAR(corpo[1], 8135 / 20.0, 3) << pdf;
        EXPECT_LT(corpo[3], 842 - 8136 / 20.0 + 28.4);
    }

    // Margins that fit print.
    cab.nMargemSuperior = cab.nMargemInferior = 1440;
    v->ApplyModelMargins();
    avisos.mensagens.clear();
    wxCommandEvent imprimir(wxEVT_MENU, cmdrel::IMPRIMIR);
    v->ProcessEvent(imprimir);
    EXPECT_EQ(impressoes, 1);
    EXPECT_TRUE(avisos.mensagens.empty());
    ExecutaImpressora() = nullptr;
}

// A print the toolkit gives up says that nothing was printed: an error, or GTK's dialog with
// "Páginas:" ticked and left empty (the printout is set up for the printer, no page prints and
// the toolkit reports a cancel); a print the user cancels in the dialog says nothing.
TEST_F(Relatorio, FailedPrintSaysNothingWasPrintedAndACancelSaysNothing) {
    CChildFrame* janela = JanelaModelo();
    ASSERT_NE(janela, nullptr);
    CWordPadDoc* doc = Novo(4, "Corpo do laudo");
    ASSERT_NE(doc, nullptr);
    const std::string falha = "Nada foi impresso: verifique as páginas escolhidas e a impressora.";
    struct Caso {
        wxPrinterError erro;
        bool bPreparada; // the toolkit set the printout up for the printer
        bool bAviso;
    };
    for (const Caso& k : {Caso{wxPRINTER_ERROR, false, true}, Caso{wxPRINTER_CANCELLED, true, true},
                          Caso{wxPRINTER_CANCELLED, false, false}}) {
        ExecutaImpressora() = [k](wxPrinter&, wxWindow*, wxPrintout* impressao, bool) {
            if (k.bPreparada)
                impressao->SetPPIPrinter(600, 600);
            ErroImpressora::Define(k.erro);
            return false;
        };
        const std::vector<std::string> esperado =
            k.bAviso ? std::vector<std::string>{falha} : std::vector<std::string>{};
        for (wxEvtHandler* alvo : {static_cast<wxEvtHandler*>(doc->GetView()),
                                   static_cast<wxEvtHandler*>(janela)}) {
            avisos.mensagens.clear();
            wxCommandEvent e(wxEVT_MENU, alvo == janela ? IdWx(cmd::IMPRIMIR) : cmdrel::IMPRIMIR);
            alvo->ProcessEvent(e);
            ProcessaPendentes();
            EXPECT_EQ(avisos.mensagens, esperado) << k.erro << k.bPreparada;
        }
    }
    ExecutaImpressora() = nullptr;
}
