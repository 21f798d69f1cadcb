// The summary pane in the real program: trees (Volume ~ Girth + Height) calculated by
// libqltCalcular.so in "Dirigido", the pane's figures against R, the pick of an equation
// in "Correlação", the F button's hook, and the printed pages read back from a PDF.
#include "model/cp1252.h"
#include "model/numeros.h"
#include "shell/controles/ids_comando.h"
#include "shell/impressao/servicos_impressao.h"
#include "shell/janelas/quelto_view.h"
#include "shell/janelas/report_ctrl_modelo.h"
#include "shell/janelas/resumo_view.h"
#include "tests/shell/arvores_teste.h"

#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/odcombo.h>
#include <wx/propgrid/propgrid.h>
#include <wx/toolbar.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <array>
#include <cstdio>
#include <map>
#include <regex>

namespace {

// R 4.2: m <- lm(Volume ~ Girth + Height, trees); s <- summary(m)
constexpr double R_MULTIPLO = 0.973627258134;    // sqrt(s$r.squared)
constexpr double R2 = 0.947950037782;            // s$r.squared
constexpr double R2_AJUSTADO_R = 0.944232183338; // s$adj.r.squared
constexpr double F_R = 254.972337411;            // s$fstatistic
constexpr double SIGMA = 3.88183203813;          // s$sigma
// 100 * mean(abs(resid(m) / s$sigma) <= 1, 1.64, 1.96)
constexpr double NORMAL_1 = 64.5161290323, NORMAL_164 = 93.5483870968, NORMAL_196 = 96.7741935484;
// t values and pmax(0.01, 100 * 2 * pt(-abs(t), 28)) of Girth and Height
constexpr double T_GIRTH = 17.81608408834, T_HEIGHT = 2.60659359692;
constexpr double SIG_HEIGHT = 1.44909745251;

double Numero(const std::string& texto) {
    double x = 0;
    EXPECT_TRUE(LeNumero(texto, x)) << texto;
    return x;
}

// The figure after "j - " in "j - r / r".
double Primeiro(const wxString& valor) {
    const std::string s = valor.utf8_string();
    const auto traco = s.find(" - "), barra = s.find(" / ");
    EXPECT_NE(barra, std::string::npos) << s;
    return Numero(s.substr(traco + 3, barra - traco - 3));
}

std::string Aparado(const wxString& s) {
    std::string t = s.utf8_string();
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(" %") + 1);
    return t;
}

struct Resumo : ProgramaBase {
    CChildFrame* janela = nullptr;
    CQueltoDoc* doc = nullptr;
    CPropertyGridView* vista = nullptr;

    void SetUp() override {
        GravaArvores(pasta / "arvores.qlt");
        Inicia(pasta / "arvores.qlt");
        janela = JanelaModelo();
        ASSERT_NE(janela, nullptr);
        doc = janela->Documento();
        vista = janela->VistaResumo();
        ASSERT_NE(vista, nullptr);
        DialogoEscolhaEquacao() = [](CQueltoDoc&, wxWindow*) { return false; };
    }
    void TearDown() override {
        DialogoAnaliseVariancia() = nullptr;
        ProgramaBase::TearDown();
    }
    void Calcula() {
        RespostaOpcoes resposta;
        wxQueueEvent(janela, new wxCommandEvent(wxEVT_MENU, cmd::CALCULAR));
        ASSERT_TRUE(Espera([&] { return doc->Cabecalho()->nCalculado != 0; }));
        ProcessaPendentes();
    }
    wxString Valor(int item) { return vista->Item(item)->GetValueAsString(); }
    // A pick in the list as the user makes it: the row selected, an entry chosen in its
    // drop-down; the rest runs after the grid's event.
    void Escolhe(int nova) {
        wxPropertyGrid* g = vista->Grade();
        ASSERT_TRUE(g->SelectProperty(vista->Item(CORRELACAO), true));
        auto* lista = dynamic_cast<wxOwnerDrawnComboBox*>(g->GetEditorControl());
        ASSERT_NE(lista, nullptr);
        lista->SetSelection(nova);
        wxCommandEvent e(wxEVT_COMBOBOX, lista->GetId());
        e.SetEventObject(lista);
        e.SetInt(nova);
        lista->ProcessWindowEvent(e);
        ProcessaPendentes();
    }
};

TEST_F(Resumo, CalculatedTreesShowTheFiguresOfR) {
    // Not calculated: the data only; no list.
    EXPECT_EQ(Aparado(Valor(TOTAL_DADOS)), "31   / 31");
    EXPECT_EQ(Aparado(Valor(GRAUS_LIBERDADE)), "28");
    EXPECT_EQ(Valor(F_CALCULADO), "");
    EXPECT_EQ(vista->Item(CORRELACAO)->GetChoices().GetCount(), 0u);
    EXPECT_FALSE(vista->Grade()->IsPropertyExpanded(vista->Item(CAT_DADOS)));
    EXPECT_FALSE(vista->Grade()->IsPropertyExpanded(vista->Item(DURBIN_WATSON)));
    EXPECT_TRUE(vista->Grade()->IsPropertyExpanded(vista->Item(CAT_TESTES)));

    Calcula();
    EXPECT_NEAR(Primeiro(Valor(CORRELACAO)), R_MULTIPLO, 1e-6);
    EXPECT_NEAR(Primeiro(Valor(DETERMINACAO)), R2, 1e-6);
    EXPECT_NEAR(Primeiro(Valor(R2_AJUSTADO)), R2_AJUSTADO_R, 1e-6);
    EXPECT_NEAR(Numero(Aparado(Valor(F_CALCULADO))), F_R, 0.5);      // "%-9.4G": 255
    EXPECT_NEAR(Numero(Aparado(Valor(DESVIO_PADRAO))), SIGMA, 5e-4); // "%-9.5G": 3,8818
    EXPECT_EQ(Aparado(Valor(GRAUS_LIBERDADE)), "28");
    // The library keeps whole percentages.
    EXPECT_NEAR(Numero(Aparado(Valor(RESIDUOS_1))), NORMAL_1, 1.0);
    EXPECT_NEAR(Numero(Aparado(Valor(RESIDUOS_164))), NORMAL_164, 1.0);
    EXPECT_NEAR(Numero(Aparado(Valor(RESIDUOS_196))), NORMAL_196, 1.0);
    EXPECT_EQ(Valor(OPCOES_CALCULO), "Dirigido    ");
    EXPECT_EQ(vista->Item(CORRELACAO)->GetChoices().GetCount(), 1u);
    EXPECT_EQ(vista->Item(CORRELACAO)->GetCell(1).GetFgCol(), wxColour(0, 0, 255));
    // Results are read-only; the list and the button are not.
    EXPECT_TRUE(vista->Item(DESVIO_PADRAO)->HasFlag(wxPG_PROP_READONLY));
    EXPECT_FALSE(vista->Item(CORRELACAO)->HasFlag(wxPG_PROP_READONLY));

    // Every row shows the text of its figure, the Durbin-Watson parent its own.
    const CabecalhoModelo& cab = *doc->Cabecalho();
    const ResumoModelo r = MontaResumo(cab, QLT_BIN_DIR);
    for (int i = 0; i < NUMERO_ITENS_RESUMO; ++i)
        if (!Categoria(i)) {
            EXPECT_EQ(Valor(i).utf8_string(), r.valores[static_cast<std::size_t>(i)]) << i;
        }
    // The library leaves Durbin-Watson out (-1): empty. With a statistic, the parent row
    // shows the verdict in its colour, the children d and the ordering variable.
    EXPECT_EQ(Valor(DURBIN_WATSON), "");
    doc->Cabecalho()->dDurbinWatson[2][0] = 1.9;
    doc->Cabecalho()->nVariavelOrdenacaoDW = 1;
    doc->Atualiza(DICA_RECALCULO);
    const ResumoModelo dw = MontaResumo(cab, QLT_BIN_DIR);
    ASSERT_FALSE(dw.valores[DURBIN_WATSON].empty());
    EXPECT_EQ(Valor(DURBIN_WATSON).utf8_string(), dw.valores[DURBIN_WATSON]);
    EXPECT_EQ(vista->Item(DURBIN_WATSON)->GetCell(1).GetFgCol(), wxColour(0, 0, 255));
    EXPECT_EQ(Aparado(Valor(D_CALCULADO)), "1,90");
    EXPECT_EQ(Valor(DW_ORDENACAO), "Height");

    // Page 2's t and significance (confidence capped at 99.99 %).
    const auto paginas = PaginasResumo(cab, MontaResumo(cab, QLT_BIN_DIR), 60, 1700);
    ASSERT_EQ(paginas.size(), 2u);
    std::map<int, std::vector<std::string>> linhas;
    for (const ElementoImpresso& e : paginas[1])
        if (!e.texto.empty() && e.linha >= 9) linhas[e.linha].push_back(e.texto);
    ASSERT_EQ(linhas[9].size(), 4u);
    EXPECT_EQ(linhas[9][0], "Girth");
    EXPECT_NEAR(Numero(Aparado(linhas[9][2])), T_GIRTH, 0.01);
    EXPECT_EQ(Aparado(linhas[9][3]), "0,01");
    EXPECT_NEAR(Numero(Aparado(linhas[10][2])), T_HEIGHT, 0.01);
    EXPECT_NEAR(Numero(Aparado(linhas[10][3])), SIG_HEIGHT, 0.01);
    EXPECT_EQ(linhas[11], (std::vector<std::string>{"Volume", "x"}));
}

TEST_F(Resumo, PickOfAnotherEquationGoesThroughTheSaveGate) {
    Calcula();
    // A second equation: Height left out of it.
    CabecalhoModelo& cab = *doc->Cabecalho();
    cab.nEquacoes = 2;
    cab.dCorrelacao[1] = cab.dCorrelacaoBruta[1] = 0.5;
    for (int v = 0; v < 3; ++v)
        cab.nTransformacao[v][1] = 1;
    cab.dT[0][1] = 3.25;
    cab.dT[1][1] = 0.5;
    doc->Atualiza(DICA_RECALCULO);
    ASSERT_EQ(vista->Item(CORRELACAO)->GetChoices().GetCount(), 2u);

    // Modified, answered No: j stays, the list shows it again.
    doc->Modify(true);
    avisos.respostas = {RespostaPergunta::Nao};
    Escolhe(1);
    EXPECT_EQ(avisos.perguntas.size(), 1u);
    EXPECT_EQ(cab.nEquacaoEscolhida, 0);
    EXPECT_EQ(vista->Item(CORRELACAO)->GetValue().GetLong(), 0);

    // Yes: saved, chosen, and the model view shows the new equation's t.
    avisos.respostas = {RespostaPergunta::Sim};
    Escolhe(1);
    EXPECT_EQ(cab.nEquacaoEscolhida, 1);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(Valor(CORRELACAO).Left(4), "2 - ");
    EXPECT_EQ(janela->Vista()->Lista()->GetItemText(0, 6), "3,25");
    auto lido = std::make_unique<CabecalhoModelo>();
    ASSERT_EQ(LeCabecalhoModelo(pasta / "arvores.qlt", lido.get()), 1);
    EXPECT_EQ(lido->nEquacaoEscolhida, 1);

    // Locked: message 312, j kept, nothing asked.
    cab.bProtegido = 1;
    cab.nProtecao = PROTECAO_SOMENTE_LEITURA;
    cab.bDesbloqueado = 0;
    avisos.perguntas.clear();
    Escolhe(0);
    EXPECT_EQ(cab.nEquacaoEscolhida, 1);
    ASSERT_FALSE(avisos.mensagens.empty());
    EXPECT_EQ(avisos.mensagens.back(), "Modelo protegido por senha !");
    EXPECT_TRUE(avisos.perguntas.empty());
    EXPECT_EQ(vista->Item(CORRELACAO)->GetValue().GetLong(), 1);
}

TEST_F(Resumo, FButtonAppearsWithTheAnalysisOfVarianceHookAndOpensIt) {
    Calcula();
    wxPropertyGrid* g = vista->Grade();
    EXPECT_EQ(vista->Item(F_CALCULADO)->GetEditorClass(), wxPGEditor_TextCtrl);
    int aberturas = 0;
    CQueltoDoc* recebido = nullptr;
    DialogoAnaliseVariancia() = [&](CQueltoDoc& d, wxWindow*) { ++aberturas, recebido = &d; };
    doc->Atualiza(DICA_RECALCULO);
    EXPECT_NE(vista->Item(F_CALCULADO)->GetEditorClass(), wxPGEditor_TextCtrl);
    // Selected, the row shows its value beside a button; the button opens the dialog.
    ASSERT_TRUE(g->SelectProperty(vista->Item(F_CALCULADO), true));
    ProcessaPendentes();
    wxWindow* botao = g->GetEditorControlSecondary();
    ASSERT_NE(botao, nullptr);
    wxCommandEvent clique(wxEVT_BUTTON, botao->GetId());
    clique.SetEventObject(botao);
    botao->ProcessWindowEvent(clique);
    ProcessaPendentes();
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(recebido, doc);
}

// ---------------------------------------------------------------- printed pages

// Words of a PDF with their page and boxes (points), by pdftotext -bbox.
struct Palavra {
    int pagina;
    double x0, y0, x1, y1;
    std::string texto;
};
std::vector<Palavra> Palavras(const std::string& pdf) {
    std::vector<Palavra> r;
    const std::string cmd = "pdftotext -bbox '" + pdf + "' -";
    FILE* f = popen(cmd.c_str(), "r");
    if (!f) return r;
    std::string texto;
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), buf.size(), f))
        texto += buf.data();
    pclose(f);
    const std::regex pagina("<page "),
        palavra(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    int p = 0;
    std::istringstream linhas(texto);
    std::string l;
    std::smatch m;
    while (std::getline(linhas, l)) {
        if (std::regex_search(l, pagina))
            ++p;
        else if (std::regex_search(l, m, palavra))
            r.push_back(
                {p, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
    }
    return r;
}

const Palavra* Acha(const std::vector<Palavra>& ps, int pagina, const std::string& texto) {
    for (const Palavra& p : ps)
        if (p.pagina == pagina && p.texto == texto) return &p;
    return nullptr;
}

// Every page of the printout into one A4 PDF at 600 dpi; the page count. The lines are
// laid out with the font's metrics from a bitmap context, as in preview.
int ImprimePdf(CImpressaoResumo& impressao, const std::string& arquivo, int& entrelinha) {
    const double pt = 72.0 / 600;
    const DispositivoPagina d = DispositivoA4(600);
    cairo_surface_t* sup =
        cairo_pdf_surface_create(arquivo.c_str(), d.larguraFisica * pt, d.alturaFisica * pt);
    cairo_t* cr = cairo_create(sup);
    int paginas = 0;
    {
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
        dc.SetUserScale(pt, pt);
        wxBitmap bmp(10, 10);
        wxMemoryDC medida(bmp);
        paginas = impressao.Prepara(medida, d);
        entrelinha = impressao.Entrelinha();
        for (int p = 1; p <= paginas; ++p) {
            impressao.DesenhaPagina(dc, d, p);
            dc.GetGraphicsContext()->Flush();
            cairo_show_page(cr);
        }
    }
    cairo_destroy(cr);
    cairo_surface_finish(sup);
    cairo_surface_destroy(sup);
    return paginas;
}

TEST_F(Resumo, BothPagesPrintWithTheirLinesWhereTheyBelong) {
    Calcula();
    CabecalhoModelo& cab = *doc->Cabecalho();
    cab.bCabecalho = cab.bRodape = 0;
    CImpressaoResumo impressao(*doc, "arvores");
    const std::string pdf = (pasta / "resumo.pdf").string();
    int entrelinha = 0;
    ASSERT_EQ(ImprimePdf(impressao, pdf, entrelinha), 2);
    // 10 pt Tahoma (or its substitute) is about 4 to 5.5 mm a line with the 10 % more.
    EXPECT_GE(entrelinha, 40);
    EXPECT_LE(entrelinha, 56);
    const auto ps = Palavras(pdf);
    const double mm = 72 / 25.4;
    const double esquerda = cab.nMargemEsquerda / 20.0, topo = cab.nMargemSuperior / 20.0;
    const double linha = entrelinha / 10.0 * mm;
    // Tops of texts on line m sit at the area's top + m lines (the glyph box starts a
    // little below the line's top).
    auto naLinha = [&](const Palavra* p, int m) {
        ASSERT_NE(p, nullptr);
        EXPECT_GE(p->y0, topo + m * linha - 1) << p->texto;
        EXPECT_LT(p->y0, topo + (m + 0.5) * linha) << p->texto;
    };
    naLinha(Acha(ps, 1, "Resultados"), 4);
    naLinha(Acha(ps, 1, "Modelo"), 7);
    naLinha(Acha(ps, 1, "Correlação"), 15);
    naLinha(Acha(ps, 1, "Opções"), 33);
    EXPECT_NEAR(Acha(ps, 1, "Modelo")->x0, esquerda, 1.5);
    naLinha(Acha(ps, 2, "Significância"), 4);
    naLinha(Acha(ps, 2, "Girth"), 9);
    naLinha(Acha(ps, 2, "Volume"), 11);
    // "Significância" of the headings ends 125 mm right of the area's left edge.
    const Palavra* cabecalho = nullptr;
    for (const Palavra& p : ps)
        if (p.pagina == 2 && p.texto == "Significância" && p.y0 > topo + 6 * linha) cabecalho = &p;
    ASSERT_NE(cabecalho, nullptr);
    EXPECT_NEAR(cabecalho->x1, esquerda + 125 * mm, 1.5);
    EXPECT_NEAR(Acha(ps, 2, "Equação")->x1, esquerda + 54 * mm, 1.5);
}

TEST_F(Resumo, FortyVariablesWithWideMarginsSpillOntoAThirdPage) {
    Calcula();
    CabecalhoModelo& cab = *doc->Cabecalho();
    cab.nVariaveis = 40;
    for (int v = 0; v < 40; ++v) {
        cab.bHabilitada[v] = 1;
        std::snprintf(cab.szNomes[v], sizeof cab.szNomes[v], "V%02d", v + 1);
    }
    cab.nMargemEsquerda = cab.nMargemDireita = cab.nMargemSuperior = cab.nMargemInferior = 2268;
    CImpressaoResumo impressao(*doc, "arvores");
    const std::string pdf = (pasta / "largo.pdf").string();
    int entrelinha = 0;
    ASSERT_EQ(ImprimePdf(impressao, pdf, entrelinha), 3);
    const auto ps = Palavras(pdf);
    ASSERT_NE(Acha(ps, 2, "V01"), nullptr);
    ASSERT_NE(Acha(ps, 3, "V40"), nullptr);
    EXPECT_EQ(Acha(ps, 3, "V01"), nullptr);
    // Nothing of the table below the bottom margin (4 cm above the sheet's foot).
    for (const Palavra& p : ps)
        if (p.texto.size() == 3 && p.texto[0] == 'V') { EXPECT_LT(p.y1, 841.9 - 113.4) << p.texto; }
    // The footer with its page count: "3" pages.
    EXPECT_NE(Acha(ps, 3, "3"), nullptr);
}

TEST_F(Resumo, PreviewOpensFromTheModelWindowsMenuAndToolBar) {
    Calcula();
    // Arquivo › Visualizar Impressão of the model window, as the user chooses it.
    wxMenu* menu = nullptr;
    wxMenuItem* item = janela->GetMenuBar()->FindItem(IdWx(cmd::VISUALIZAR_IMPRESSAO), &menu);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemLabelText(), wxString::FromUTF8("Visualizar Impressão"));
    menu->UpdateUI(janela->GetEventHandler());
    ASSERT_TRUE(item->IsEnabled());
    wxCommandEvent e(wxEVT_MENU, IdWx(cmd::VISUALIZAR_IMPRESSAO));
    e.SetEventObject(menu);
    janela->ProcessWindowEvent(e);
    wxPreviewFrame* previa = nullptr;
    ASSERT_TRUE(Espera([&] { return (previa = JanelaPrevia()) != nullptr; }, 5000));
    EXPECT_TRUE(previa->GetTitle().StartsWith(wxString::FromUTF8("Visualizar impressão - ")));
    previa->Close(true);
    ASSERT_TRUE(Espera([] { return JanelaPrevia() == nullptr; }, 5000));

    // The main window's tool bar button, enabled while the model window is active.
    wxToolBar* barra = BarraDaFerramenta(programa->Principal(), cmd::VISUALIZAR_IMPRESSAO);
    ASSERT_NE(barra, nullptr);
    barra->UpdateWindowUI();
    ASSERT_TRUE(barra->GetToolEnabled(IdWx(cmd::VISUALIZAR_IMPRESSAO)));
    barra->OnLeftClick(IdWx(cmd::VISUALIZAR_IMPRESSAO), false);
    ASSERT_TRUE(Espera([&] { return (previa = JanelaPrevia()) != nullptr; }, 5000));
    previa->Close(true);
    ProcessaPendentes();
}

} // namespace

namespace {

// The pane is a second view of the document: closing the model window, by its command or
// by its frame, must still close and delete the document.
TEST_F(Resumo, ClosingTheModelWindowStillClosesItsDocument) {
    for (bool bComando : {true, false}) {
        if (!bComando) {
            programa->Gerente()->CreateDocument(
                wxString((pasta / "arvores.qlt").c_str(), *wxConvFileName), wxDOC_SILENT);
            ProcessaPendentes();
            janela = JanelaModelo();
            ASSERT_NE(janela, nullptr);
        }
        ASSERT_EQ(programa->Gerente()->GetDocuments().GetCount(), 1u);
        EXPECT_EQ(janela->Documento()->GetViews().GetCount(), 2u);
        if (bComando)
            wxQueueEvent(janela, new wxCommandEvent(wxEVT_MENU, cmd::FECHAR));
        else
            janela->Close();
        ASSERT_TRUE(
            Espera([&] { return programa->Gerente()->GetDocuments().GetCount() == 0; }, 5000))
            << bComando;
        ProcessaPendentes();
    }
}

} // namespace

namespace {

// The indent the grid gives each level of sub-items (a member without an accessor).
struct RecuoGrade : wxPropertyGrid {
    static int Recuo(wxPropertyGrid& g) { return g.*(&RecuoGrade::m_subgroup_extramargin); }
};

// Captions were once cut at the pane's default width ("Erro Quadrático Validaçã"): each
// caption, at its level's indent, ends left of the splitter, at the pane's width and after
// a calculation fills the values.
TEST_F(Resumo, EveryCaptionFitsItsColumn) {
    wxPropertyGrid* g = vista->Grade();
    wxClientDC dc(g);
    dc.SetFont(g->GetFont());
    const auto confere = [&](const char* quando) {
        for (int i = 0; i < NUMERO_ITENS_RESUMO; ++i) {
            wxPGProperty* p = vista->Item(i);
            if (p->IsCategory()) continue;
            const int fim = g->GetMarginWidth() + (static_cast<int>(p->GetDepth()) - 1) *
                                                      RecuoGrade::Recuo(*g) +
                            wxPG_XBEFORETEXT + dc.GetTextExtent(p->GetLabel()).x;
            EXPECT_LE(fim, g->GetSplitterPosition()) << quando << ": " << p->GetLabel();
        }
        // The values keep room beside the captions: the longest, beside the list's button.
        const int valor = dc.GetTextExtent(vista->Item(CORRELACAO)->GetValueAsString()).x;
        EXPECT_GE(g->GetClientSize().x - g->GetSplitterPosition(),
                  valor + g->GetRowHeight() + 2 * wxPG_XBEFORETEXT)
            << quando;
    };
    confere("aberto");
    Calcula();
    confere("calculado");
}

// A maximized main window once left the pane with no width: it keeps its width.
TEST_F(Resumo, PaneKeepsItsWidthWhenTheMainWindowIsMaximized) {
    const int antes = vista->Grade()->GetSize().x;
    EXPECT_GE(antes, 370);
    programa->Principal()->Maximize(true);
    Espera([] { return false; }, 1000);
    const int largura = vista->Grade()->GetSize().x;
    EXPECT_NEAR(largura, antes, 5);
    EXPECT_EQ(vista->Grade()->GetPosition().x + largura, janela->GetClientSize().x);
}

// Restored from maximized, the main window passed through a narrow size in which the splitter
// moved its sash by itself; that move was kept as the pane's width, which then cut the
// values ("1 - 0,9653387 / 0,965") once the window was large again.
TEST_F(Resumo, PaneTakesBackItsWidthAfterANarrowPassingSize) {
    wxFrame* principal = programa->Principal();
    const int antes = vista->Grade()->GetSize().x;
    EXPECT_GE(antes, 370);
    for (const int estreita : {560, 300, 120}) {
        principal->SetSize(estreita, 500);
        Espera([] { return false; }, 400);
        principal->SetSize(1400, 900);
        Espera([] { return false; }, 400);
        EXPECT_NEAR(vista->Grade()->GetSize().x, antes, 5) << estreita;
        EXPECT_EQ(vista->Grade()->GetPosition().x + vista->Grade()->GetSize().x,
                  janela->GetClientSize().x)
            << estreita;
    }
}

} // namespace
