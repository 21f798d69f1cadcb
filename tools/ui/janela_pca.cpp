/*
 * Builds the principal-component window: a frame with an export button over a page of correlation
 * and eigenvector grids in tabs, a bar chart of one variable's correlations and a scatter of two
 * variables. CPCAView keeps a TabelaPCA that Recalcula rebuilds from the model; ExibeAutoValores
 * fills both grids from it, and ExibeCorrelacoesIsoladas draws both charts from it and from the
 * three positions in m_nPosicao, each moved by its spin through MudaPosicao. The display methods
 * rely on the grid sizes and chart series set by Prepara; ExibeCorrelacoesIsoladas does nothing
 * until those series exist. Printing reuses the bar chart, one page per variable.
 */
#include "tools/ui/janela_pca.h"

#include "model/transformacoes.h"
#include "model/ui/quelto_doc.h"
#include "platform/ctchart.h"
#include "platform/grade/tabela_grade.h"
#include "results/ui/grafico_resultado.h"
#include "shell/controles/dispoe_controle.h"
#include "shell/controles/ids_comando.h"
#include "shell/grade/grid_modelo.h"
#include "shell/nucleo/comandos_modelo.h"
#include "tools/ui/exporta_pca.h"

#include <wx/artprov.h>
#include <wx/dcclient.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/toolbar.h>

#include <algorithm>

namespace {

constexpr int ID_ABAS = 1077;
constexpr int ID_CORRELACAO = 1110;
constexpr int ID_AUTOVETORES = 1111;
constexpr int ID_GIROS[3] = {1134, 1135, 1136};
constexpr int ID_GRAFICO_CORRELACOES = 1144;
constexpr int ID_GRAFICO_DISPERSAO = 1145;
wxString U(const std::string& s) {
    return wxString::FromUTF8(s);
}

// Each grid is read-only and starts at one row by three columns; Prepara sizes it for the
// variables.
CGridModelo* NovaGrade(wxWindow* pai, int id, CQueltoDoc& doc) {
    auto* g = new CGridModelo(pai, id, wxDefaultPosition, wxDefaultSize,
                              wxWANTS_CHARS | wxBORDER_SUNKEN);
    g->m_pDocumento = &doc;
    g->EnableEditing(false);
    g->DefineTabela(new CTabelaGradeTexto(1, 3), 1, 3);
    g->DefineCabecalhoQuebrado(true);
    return g;
}

// Starts from the cell's current format, so only the alignment changes.
void AlinhaDireita(CGridModelo& g, int linha, int coluna) {
    FormatoGrade f = g.FormatoCelula(linha, coluna);
    f.alinhamento = AlinhamentoGrade::Direita;
    g.DefineFormatoCelula(linha, coluna, f);
}

} // namespace

CPCAView::CPCAView(wxWindow* pai, CQueltoDoc& doc)
    : CPaginaResultado(pai, doc, ModoAtualizacao::PreparaUmaVez) {
    // Read once, for the column widths that Prepara gives in centimetres.
    m_ppi = wxClientDC(this).GetPPI();
    m_pAbas = new wxNotebook(this, ID_ABAS, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM);
    // The enabled independents plus one for the dependent: 4 independents give 5 variables, and
    // the scatter's Y starts on index 4.
    m_nVariaveis = ContaIndependentesHabilitadas(*doc.Cabecalho()) + 1;
    // The bars start on the first variable, the scatter shows the dependent against it.
    m_nPosicao[VARIAVEL] = 0;
    m_nPosicao[EIXO_Y] = m_nVariaveis - 1;
    m_nPosicao[EIXO_X] = 0;
    m_pGradeCorrelacao = NovaGrade(m_pAbas, ID_CORRELACAO, doc);
    m_pGradeAutovetores = NovaGrade(m_pAbas, ID_AUTOVETORES, doc);
    m_pAbas->AddPage(m_pGradeCorrelacao, U("Correlação"), true);
    m_pAbas->AddPage(m_pGradeAutovetores, U("AutoVetores"));
    m_pGraficoCorrelacoes = new CTChart(this, ID_GRAFICO_CORRELACOES);
    m_pGraficoDispersao = new CTChart(this, ID_GRAFICO_DISPERSAO);
    // Each spin's loop index is its Giro, which selects the position it moves in m_nPosicao.
    for (int g = 0; g < 3; ++g) {
        m_pGiros[g] =
            new wxSpinButton(this, ID_GIROS[g], wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
        const Giro giro = static_cast<Giro>(g);
        m_pGiros[g]->Bind(wxEVT_SPIN_UP, [this, giro](wxSpinEvent&) { MudaPosicao(giro, 1); });
        m_pGiros[g]->Bind(wxEVT_SPIN_DOWN, [this, giro](wxSpinEvent&) { MudaPosicao(giro, -1); });
    }
    m_pGiros[VARIAVEL]->SetToolTip(U("Variável a exibir"));

    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        Dispoe();
        e.Skip();
    });
}

const std::vector<int>& CPCAView::Repassados() const {
    static const std::vector<int> ids = {
        cmd::CALCULAR,         cmd::EDITAR_DADOS,      cmd::OPERAR_DADOS,
        cmd::RECONSIDERAR_DADOS, cmd::ALTERAR_NOME,    cmd::EXCLUIR_VARIAVEL,
        cmd::INCLUIR_VARIAVEL, cmd::OPERAR_VARIAVEL,   cmd::TERMO_DEPENDENTE,
        cmd::HABILITAR_VARIAVEIS, cmd::ADERENCIA,      cmd::GRAFICO_VARIAVEIS,
        cmd::EXIBIR_VARIAVEIS, cmd::PROPRIEDADES,      cmd::EQUACAO,
        cmd::OUTLIERS,         cmd::PROJETAR,          cmd::RESIDUOS,
        cmd::RESULTADOS,       32832};
    return ids;
}

wxString CPCAView::TituloImpressao() const {
    return Documento().GetUserReadableName() + " - " + U("Componentes Principais");
}

std::optional<CPaginaResultado::EstadoComando> CPCAView::Estado(int id) const {
    // Export is enabled only once the model has been calculated; ExecutaComando checks this again
    // and still reports the command as handled.
    if (id == EXPORTAR_PCA) return EstadoComando{Documento().Cabecalho()->nCalculado != 0, false};
    return std::nullopt;
}

bool CPCAView::ExecutaComando(int id) {
    if (id != EXPORTAR_PCA) return false;
    if (Documento().Cabecalho()->nCalculado != 0) ExportaPCA(Documento(), this);
    return true;
}

// The tabs over the upper half; the bar chart in the lower left quarter, the scatter in the
// lower right quarter. The spins sit in a strip each chart leaves free under its axis
// labels, where they cover no title and no plot: the bar chart's at its bottom left corner,
// the scatter's vertical axis' at its bottom left corner and the horizontal axis' at its
// bottom right corner.
void CPCAView::Dispoe() {
    const wxSize t = GetClientSize();
    const int w = t.x, h = t.y;
    // The tabs take the upper half; at 800 by 600 both charts start at 301 with a height of 297,
    // the bars 399 wide from 0 and the scatter 399 wide from 401.
    PoeControle(m_pAbas, 0, 0, std::max(0, w - 2), std::max(0, h / 2 - 2));
    const int topo = h / 2 + 1;
    const int altura = std::max(0, h - 2 - topo);
    m_pGraficoCorrelacoes->SetSize(0, topo, std::max(0, w / 2 - 1), altura);
    const int esquerda = w / 2 + 1;
    m_pGraficoDispersao->SetSize(esquerda, topo, std::max(0, w - esquerda), altura);
    m_pGraficoCorrelacoes->PoeNosCantosInferiores(m_pGiros[VARIAVEL], nullptr);
    m_pGraficoDispersao->PoeNosCantosInferiores(m_pGiros[EIXO_Y], m_pGiros[EIXO_X]);
    // The spins are siblings of the charts, so they are raised to stay drawn above them.
    for (wxSpinButton* g : m_pGiros)
        g->Raise();
}

void CPCAView::Prepara() {
    const int m = m_nVariaveis;
    for (wxSpinButton* g : m_pGiros)
        g->SetRange(1, std::max(1, m));
    // Widths in centimetres of the number, form and variable columns, turned into pixels: at 96
    // ppi 3.0 cm gives 113 and 0.7 cm gives 26.
    const double cm[3] = {0.7, 1.0, 3.0};
    // Both grids get m + 1 rows (heading plus one per variable); correlations take 3 fixed columns
    // plus m, eigenvectors 5 fixed columns (adding share and eigenvalue) plus m.
    const std::pair<CGridModelo*, int> grades[2] = {{m_pGradeCorrelacao, m + 3},
                                                    {m_pGradeAutovetores, m + 5}};
    for (const auto& [g, colunas] : grades) {
        auto* t = static_cast<CTabelaGradeTexto*>(g->Tabela());
        t->DefineTamanho(m + 1, colunas);
        g->SincronizaTamanho();
        g->SetGridLineColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVEBORDER));
        g->DefineTextoCelula(0, 0, "");
        g->DefineTextoCelula(0, 1, "Forma");
        g->DefineTextoCelula(0, 2, "Variável");
        for (int c = 0; c < 3; ++c)
            g->SetColSize(c, static_cast<int>(m_ppi.x * cm[c] / 2.54));
        for (int i = 1; i <= m; ++i)
            g->DefineTextoCelula(i, 0, std::to_string(i));
        g->DefineModificada(false);
        g->CongelaFixas();
    }

    m_pGraficoCorrelacoes->DefineRepintura(false);
    m_pGraficoCorrelacoes->RemoveTodasSeries();
    m_pGraficoCorrelacoes->AdicionaSerie(SERIE_BARRAS);
    // Each bar gets its own colour, which ExibeCorrelacoesIsoladas reads back for the row
    // headings.
    m_pGraficoCorrelacoes->Serie(0).DefineCorPorPonto(true);
    AplicaEstiloGrafico(*m_pGraficoCorrelacoes, GRAF_CORRELACOES_ISOLADAS);
    m_pGraficoCorrelacoes->DefineRepintura(true);

    m_pGraficoDispersao->DefineRepintura(false);
    m_pGraficoDispersao->RemoveTodasSeries();
    // Series 0 holds the scatter's points; series 1 is a line series.
    m_pGraficoDispersao->AdicionaSerie(SERIE_PONTOS);
    m_pGraficoDispersao->AdicionaSerie(SERIE_LINHA_RAPIDA);
    AplicaEstiloGrafico(*m_pGraficoDispersao, GRAF_CORRELACOES_INFLUENCIA);
    m_pGraficoDispersao->DefineRepintura(true);

    Dispoe();
    // The cursor goes to the first value cell, only when there is a variable row.
    for (CGridModelo* g : {m_pGradeCorrelacao, m_pGradeAutovetores})
        if (m >= 1) g->SetGridCursor(1, 3);
}

// Every update recomputes the whole analysis from the model.
void CPCAView::Recalcula() {
    CQueltoDoc& doc = Documento();
    if (!doc.DadosCarregados()) doc.CarregaDados();
    // Both displays are redrawn from the rebuilt table.
    m_tabela = MontaTabelaPCA(*doc.Cabecalho(), doc.Dados());
    ExibeAutoValores();
    ExibeCorrelacoesIsoladas();
}

void CPCAView::ExibeAutoValores() {
    const TabelaPCA& t = m_tabela;
    // Bounded both by the table and by the grid sizes set from m_nVariaveis, so no cell is written
    // outside the grids.
    const int m = std::min(t.m, m_nVariaveis);
    CGridModelo& c = *m_pGradeCorrelacao;
    CGridModelo& a = *m_pGradeAutovetores;
    a.DefineTextoCelula(0, 3, "PCA");
    a.DefineTextoCelula(0, 4, "AutoValores");
    // Variable e occupies row e and index e - 1; its correlation heading goes in column e + 2 and
    // its component title in column e + 4, while columns 3 and 4 of the eigenvector grid hold its
    // share and eigenvalue.
    for (int e = 1; e <= m; ++e) {
        const std::size_t i = static_cast<std::size_t>(e - 1);
        c.DefineTextoCelula(0, e + 2, t.nomes[i]);
        a.DefineTextoCelula(0, e + 4, t.titulosComponentes[i]);
        for (CGridModelo* g : {&c, &a}) {
            g->DefineTextoCelula(e, 1, t.formas[i]);
            g->DefineTextoCelula(e, 2, t.nomes[i]);
        }
        for (int j = 1; j <= m; ++j) {
            const std::size_t k = static_cast<std::size_t>(j - 1);
            c.DefineTextoCelula(e, j + 2, t.textoCorrelacoes[i][k]);
            a.DefineTextoCelula(e, j + 4, t.textoAutovetores[i][k]);
            AlinhaDireita(c, e, j + 2);
            AlinhaDireita(a, e, j + 4);
        }
        a.DefineTextoCelula(e, 4, t.textoAutovalores[i]);
        a.DefineTextoCelula(e, 3, t.textoParticipacoes[i]);
        AlinhaDireita(a, e, 3);
        AlinhaDireita(a, e, 4);
    }
    for (CGridModelo* g : {&c, &a}) {
        // Columns widen to their new texts once all the cells are written.
        g->AlargaAosTextos();
        g->DefineModificada(false);
        g->ForceRefresh();
    }
}

// The bars of the chosen variable's correlations, each row heading in its bar's colour;
// the scatter of the two chosen variables in the colour of the last bar.
void CPCAView::ExibeCorrelacoesIsoladas() {
    // Needs the bar series and both scatter series that Prepara adds.
    if (m_pGraficoCorrelacoes->NumeroSeries() < 1 || m_pGraficoDispersao->NumeroSeries() < 2)
        return;
    const TabelaPCA& t = m_tabela;
    const int m = std::min(t.m, m_nVariaveis);
    // Positions are clamped to 0 through m - 1 after every rebuild, since the table may hold fewer
    // variables; with m = 0 they all become 0.
    for (int& p : m_nPosicao)
        p = std::clamp(p, 0, std::max(0, m - 1));
    // Each spin shows its position 1-based.
    for (int g = 0; g < 3; ++g)
        m_pGiros[g]->SetValue(m_nPosicao[g] + 1);
    const int s = m_nPosicao[VARIAVEL];

    SerieGrafico& barras = m_pGraficoCorrelacoes->Serie(0);
    barras.LimpaPontos();
    CorGrafico cor = barras.Cor();
    // Each bar's colour also fills its row heading in both grids, when that row exists; cor ends
    // as the last bar's colour, or the series colour when there are no bars, and the scatter uses
    // it.
    const std::vector<int> alturas = t.Barras(s);
    for (int i = 0; i < static_cast<int>(alturas.size()); ++i) {
        barras.AdicionaPonto(i + 1, alturas[static_cast<std::size_t>(i)]);
        cor = barras.CorDoPonto(i);
        for (CGridModelo* g : {m_pGradeCorrelacao, m_pGradeAutovetores})
            if (i + 1 < g->GetNumberRows()) {
                FormatoGrade f = g->FormatoCelula(i + 1, 0);
                f.crFundo = cor;
                g->DefineFormatoCelula(i + 1, 0, f);
            }
    }
    m_pGraficoCorrelacoes->LimpaTitulo();
    if (m >= 1)
        m_pGraficoCorrelacoes->AdicionaLinhaTitulo("Correlações Isoladas p/" +
                                                   m_pGradeCorrelacao->TextoCelula(s + 1, 2));
    TituloGrafico& titulo = m_pGraficoCorrelacoes->Titulo();
    titulo.negrito = true;
    titulo.tamanhoFonte = 8;
    titulo.cor = CorDoEstilo(EstiloDoTipo(GRAF_CORRELACOES_ISOLADAS).crTitulo);
    m_pGraficoCorrelacoes->Atualiza();

    const int x = m_nPosicao[EIXO_X], y = m_nPosicao[EIXO_Y];
    SerieGrafico& pontos = m_pGraficoDispersao->Serie(0);
    pontos.LimpaPontos();
    m_pGraficoDispersao->Serie(1).LimpaPontos();
    // One point per record, from the table columns of the X and Y variables.
    if (m >= 1)
        for (int r = 0; r < t.n; ++r)
            pontos.AdicionaPonto(t.colunas[static_cast<std::size_t>(x)][static_cast<std::size_t>(r)],
                                 t.colunas[static_cast<std::size_t>(y)][static_cast<std::size_t>(r)],
                                 {}, cor);
    m_pGraficoDispersao->EixoEsquerdo().titulo = m >= 1 ? t.nomes[static_cast<std::size_t>(y)] : "";
    m_pGraficoDispersao->EixoInferior().titulo = m >= 1 ? t.nomes[static_cast<std::size_t>(x)] : "";
    m_pGraficoDispersao->LimpaTitulo();
    m_pGraficoDispersao->Atualiza();

    m_pGradeCorrelacao->ForceRefresh();
    m_pGradeAutovetores->ForceRefresh();
}

void CPCAView::MudaPosicao(Giro g, int delta) {
    // Steps stop at the first and last variable rather than wrapping: at the last, a further step
    // up stays there.
    const int ultima = std::max(0, m_nVariaveis - 1);
    int& p = m_nPosicao[g];
    p = delta > 0 ? std::min(p + 1, ultima) : std::max(p - 1, 0);
    ExibeCorrelacoesIsoladas();
}

// A focused chart as a picture, a focused grid's selection; nothing otherwise.
void CPCAView::Copia() {
    // A chart must itself hold the focus; a grid counts when it or its direct child does.
    const wxWindow* foco = FindFocus();
    for (CTChart* g : {m_pGraficoCorrelacoes, m_pGraficoDispersao})
        if (foco == g) {
            g->CopiaImagem();
            return;
        }
    for (CGridModelo* g : {m_pGradeCorrelacao, m_pGradeAutovetores})
        if (foco && (foco == g || foco->GetParent() == g)) {
            g->Copia();
            return;
        }
}

// --- printout: one page per variable with its bar chart ---------------------------------

int CPCAView::Prepara(ContextoImpressao& c) {
    c.FontesPadrao();
    // At least one page, even without variables.
    return std::max(1, m_nVariaveis);
}

void CPCAView::ImprimePagina(ContextoImpressao& c, int pagina) {
    // The page heading is started before the page number is checked, so an out-of-range page is
    // printed with its heading only.
    c.IniciaPagina("Correlações Isoladas", c.fontes[5], c.fontes[1]);
    if (pagina < 1 || pagina > m_nVariaveis) return;
    // The bars switch to the page's variable and are redrawn before the chart is printed, leaving
    // the position on that variable.
    m_nPosicao[VARIAVEL] = pagina - 1;
    ExibeCorrelacoesIsoladas();
    c.Grafico(*m_pGraficoCorrelacoes, c.Y(12), EstiloDoTipo(GRAF_CORRELACOES_ISOLADAS));
}

// The bars stay on the last printed variable.
void CPCAView::Termina() {
    ExibeCorrelacoesIsoladas();
}

// --- frame ------------------------------------------------------------------------------

CPCAFrameWnd::CPCAFrameWnd(CQueltoDoc& doc, wxMDIParentFrame* pai)
    : CJanelaResultado(
          doc, pai, SlotJanela::PCA, [](const CabecalhoModelo& cab) { return cab.nCalculado == 0; },
          false) {
    m_pBarra = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                             wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER);
    // The export tool uses the platform's save-as art at 22 by 22 pixels.
    m_pBarra->SetToolBitmapSize(wxSize(22, 22));
    m_pBarra->AddTool(IdWx(EXPORTAR_PCA), U("Exportar PCA"),
                      wxArtProvider::GetBitmap(wxART_FILE_SAVE_AS, wxART_TOOLBAR, wxSize(22, 22)),
                      U("Exportar PCA"));
    m_pBarra->Realize();
    m_pVista = new CPCAView(PaiPaginas(), doc);
    AdicionaPagina(m_pVista, wxString());
    // The page's own sizer replaced by one with the bar on top.
    SetSizer(nullptr);
    auto* s = new wxBoxSizer(wxVERTICAL);
    s->Add(m_pBarra, 0, wxEXPAND);
    s->Add(m_pVista, 1, wxEXPAND);
    SetSizer(s);
}

wxWindow* AbreJanelaPCA(CQueltoDoc& doc, wxWindow* principal) {
    // dynamic_cast gives nullptr when principal is not an MDI parent frame.
    auto* janela = new CPCAFrameWnd(doc, dynamic_cast<wxMDIParentFrame*>(principal));
    janela->Inicia();
    return janela;
}
