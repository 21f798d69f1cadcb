/*
 * Implements the shared base of the residual pages, built from a grid with a current-row listener
 * and two charts, the second hidden when only one is wanted. The grid is filled in a fixed order:
 * MontaGrade sets the headings and creates the text table, then PreencheLinhas, PreencheGrade or
 * PreencheGradePorLinha fill the rows, DefineValores supplies the figures used for sorting, and
 * AjustaColunas sizes the columns. The charts follow the same pattern: PreparaGrafico creates
 * their series, and MostraGrafico fills them. Printing runs Prepara first, then ImprimePagina once
 * per page, and Termina redraws the charts afterwards.
 */
#include "results/ui/pagina_grade_residuos.h"

#include "model/ui/quelto_doc.h"
#include "network/rede_neural.h"
#include "platform/ctchart.h"
#include "platform/grade/tabela_grade.h"
#include "results/ui/grade_resultado.h"
#include "results/ui/grafico_resultado.h"
#include "shell/controles/dispoe_controle.h"
#include "shell/controles/ids_comando.h"
#include "shell/data/classificar_grade_dlg.h"
#include "shell/grade/grid_modelo.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <span>

namespace {

constexpr int ID_GRADE = 1112;
constexpr int ID_GRAFICO = 1144;
// Font size of the point numbers and of the chart title after filling.
constexpr int TITULO_PONTOS = 8;

} // namespace

CPaginaGradeResiduos::CPaginaGradeResiduos(wxWindow* pai, CQueltoDoc& doc, ModoAtualizacao modo,
                                           int nGraficos)
    : CPaginaResultado(pai, doc, modo), m_nGraficos(nGraficos) {
    m_pGrade = new CGridModelo(this, ID_GRADE, wxDefaultPosition, wxDefaultSize,
                               wxWANTS_CHARS | wxBORDER_NONE);
    m_pGrade->m_pDocumento = &doc;
    // A current-row change on the grid, from a click, the keyboard or a sort, reaches the derived
    // page through AoSelecionarLinha.
    m_pOuvinte = std::make_unique<OuvinteLinhaAtual>(
        *m_pGrade, [this](int linha) { AoSelecionarLinha(linha); });
    m_pGrade->DefineOuvinte(m_pOuvinte.get());
    // Both charts always exist, so Grafico(1) is never null even with one chart; the second is
    // only hidden.
    for (int i = 0; i < 2; ++i)
        m_pGraficos[static_cast<std::size_t>(i)] = new CTChart(this, ID_GRAFICO + i);
    if (nGraficos < 2) m_pGraficos[1]->Hide();
    // The right pane is the second chart only when two are shown; derived pages may lay out
    // another pane in its place.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        Dispoe(m_nGraficos > 1 ? m_pGraficos[1] : nullptr);
        e.Skip();
    });
}

CPaginaGradeResiduos::~CPaginaGradeResiduos() {
    // The grid is a child window, destroyed after this object's members. Detaching here keeps it
    // from holding a pointer to the listener freed with m_pOuvinte.
    m_pGrade->DefineOuvinte(nullptr);
}

const std::vector<int>& CPaginaGradeResiduos::Repassados() const {
    // Built once and returned by reference, so callers may keep the reference.
    static const std::vector<int> ids = {cmd::CALCULAR,
                                         cmd::CORRELACOES,
                                         cmd::EQUACAO,
                                         cmd::OUTLIERS,
                                         cmd::PROJETAR,
                                         cmd::RESULTADOS,
                                         cmd::EDITAR_DADOS,
                                         cmd::OPERAR_DADOS,
                                         cmd::RECONSIDERAR_DADOS,
                                         cmd::ALTERAR_NOME,
                                         cmd::EXCLUIR_VARIAVEL,
                                         cmd::INCLUIR_VARIAVEL,
                                         cmd::OPERAR_VARIAVEL,
                                         cmd::TERMO_DEPENDENTE,
                                         cmd::HABILITAR_VARIAVEIS,
                                         32832,
                                         cmd::ADERENCIA,
                                         cmd::GRAFICO_VARIAVEIS,
                                         cmd::EXIBIR_VARIAVEIS,
                                         cmd::PROPRIEDADES};
    return ids;
}

int CPaginaGradeResiduos::TipoGrafico(int i) const {
    return i == 0 ? GRAF_RESIDUOS_CALCULADOS : GRAF_RESIDUOS_OBSERVADOS;
}

void CPaginaGradeResiduos::MontaGrade(const std::vector<Coluna>& colunas, int colunasFixas) {
    std::vector<std::string> titulos;
    for (const Coluna& c : colunas)
        titulos.emplace_back(c.titulo);
    m_pTabela = MontaGradeResultado(*m_pGrade, titulos, colunasFixas);
    // Heading clicks sort by absolute value, as do the figures given through DefineValores.
    m_pGrade->DefineComparacao(ComparaModulo, ComparaValorModulo);
}

std::function<AlinhamentoGrade(int coluna)> CPaginaGradeResiduos::Alinhamento() const {
    // A blank first heading marks a marking column, which is centred; every other column is
    // right-aligned. This needs MontaGrade to have run, so that m_pTabela exists.
    const bool bMarca = m_pTabela->Texto(0, 0) == " ";
    return [bMarca](int c) {
        return c == 0 && bMarca ? AlinhamentoGrade::Centro : AlinhamentoGrade::Direita;
    };
}

void CPaginaGradeResiduos::PreencheLinhas(std::vector<std::vector<std::string>> linhas) {
    PreencheGradeResultado(*m_pGrade, *m_pTabela, std::move(linhas), Alinhamento());
}

void CPaginaGradeResiduos::PreencheGradePorLinha(
    int n, const std::function<void(int i, std::string* celulas)>& formata) {
    PreencheGradeResultadoPorLinha(*m_pGrade, *m_pTabela, n, formata, Alinhamento());
}

void CPaginaGradeResiduos::DefineValores(std::function<void(int i, double* valores)> valor) {
    DefineValoresResultado(*m_pTabela, std::move(valor));
}

void CPaginaGradeResiduos::AjustaColunas() {
    AjustaColunasResultado(*m_pGrade, *m_pTabela);
}

void CPaginaGradeResiduos::PreparaGrafico(int i, bool bCook) {
    CTChart& g = *Grafico(i);
    const int tipo = TipoGrafico(i);
    const EstiloGrafico& estilo = EstiloDoTipo(tipo);
    // Repainting stays off while the series are rebuilt and styled, and is switched back on at the
    // end.
    g.DefineRepintura(false);
    g.RemoveTodasSeries();
    // Lines take indices 0..2, or only 0 for Cook. The points series follows them, at index 3 or
    // 1, which must match SeriePontos.
    const int linhas = bCook ? 1 : 3;
    for (int s = 0; s < linhas; ++s) {
        g.AdicionaSerie(SERIE_LINHA_RAPIDA);
        g.Serie(s).DefineCor(CorDoEstilo(estilo.crLinhas));
        g.Serie(s).Linha().largura = 2;
    }
    const int pontos = g.AdicionaSerie(SERIE_PONTOS);
    SerieGrafico& p = g.Serie(pontos);
    p.Marcas().visivel = false;
    p.Marcas().tamanhoFonte = TITULO_PONTOS;
    p.Ponteiro().estilo = PONTEIRO_CIRCULO;
    p.Ponteiro().largura = p.Ponteiro().altura = 3;
    // Both axes are put under manual control, so they do not rescale automatically.
    g.EixoEsquerdo().automatico = false;
    g.EixoInferior().automatico = false;
    AplicaEstiloGrafico(g, tipo);
    if (i == 1) g.Painel().gradienteVisivel = true;
    g.DefineRepintura(true);
}

void CPaginaGradeResiduos::MostraGrafico(int i, const DadosGrafico& dados) {
    CTChart& g = *Grafico(i);
    // A chart that PreparaGrafico never prepared has no series and is left untouched.
    if (g.NumeroSeries() == 0) return;
    PreencheGrafico(g, dados, TipoGrafico(i));
    g.Titulo().tamanhoFonte = TITULO_PONTOS;
    // A refilled chart keeps the current state of "&Numerar pontos".
    g.Serie(SeriePontos(i)).Marcas().visivel = m_bNumerarPontos;
    if (i == 1) g.Painel().gradienteVisivel = true;
    g.Atualiza();
}

void CPaginaGradeResiduos::Dispoe(wxWindow* direita) {
    const wxSize t = GetClientSize();
    const int w = t.x, h = t.y;
    // A zero-sized client area, such as a minimized window, lays out nothing. The max(1, …) calls
    // keep every size positive.
    if (w <= 0 || h <= 0) return;
    // With a client area of 800×600, the grid gets (1,0) at 798×296, chart 0 gets (0,298) at
    // 399×298, and the right pane gets (401,298) at 399×298.
    PoeControle(m_pGrade, 1, 0, std::max(1, w - 2), std::max(1, h / 2 - 4));
    m_pGraficos[0]->SetSize(0, h / 2 - 2, std::max(1, w / 2 - 1), std::max(1, h - 4 - (h / 2 - 2)));
    if (direita)
        PoeControle(direita, w / 2 + 1, h / 2 - 2, std::max(1, w - (w / 2 + 1)),
                    std::max(1, h - 4 - (h / 2 - 2)));
}

int CPaginaGradeResiduos::ColunaDaChave(int chave) const {
    switch (chave) {
    case 1:
        return 3;
    case 2:
        return 4;
    case 3:
        return 1;
    case 4:
        return 2;
    default:
        return -1;
    }
}

void CPaginaGradeResiduos::Classifica(int chave, int ordem) {
    const int coluna = ColunaDaChave(chave);
    // A key outside 1..4 leaves the grid as it is. Ordem 0 is passed as ascending.
    if (coluna < 0) return;
    // The row shown as a key press would show it.
    if (const int linha = ClassificaGradeResultado(*m_pGrade, coluna, ordem == 0))
        AoSelecionarLinha(linha);
}

bool CPaginaGradeResiduos::ExecutaComando(int id) {
    switch (id) {
    case NUMERAR_PONTOS:
        m_bNumerarPontos = !m_bNumerarPontos;
        for (int i = 0; i < m_nGraficos; ++i) {
            CTChart& g = *Grafico(i);
            // Only charts that already have a points series are touched, so a hidden or unprepared
            // chart is skipped.
            if (g.NumeroSeries() > SeriePontos(i)) {
                g.Serie(SeriePontos(i)).Marcas().visivel = m_bNumerarPontos;
                g.Atualiza();
            }
        }
        return true;
    case CLASSIFICAR: {
        // The dialog opens on key 1, ascending. Cancelling sorts nothing.
        int chave = 1, ordem = 0;
        CClassificarGrade dlg(&chave, &ordem, *m_pGrade, this);
        if (dlg.ShowModal() != wxID_CANCEL) Classifica(chave, ordem);
        return true;
    }
    default:
        return false;
    }
}

std::optional<CPaginaResultado::EstadoComando> CPaginaGradeResiduos::Estado(int id) const {
    switch (id) {
    case NUMERAR_PONTOS:
        // The command is enabled only once the model has been calculated, and it shows as checked
        // while points are numbered.
        return EstadoComando{Documento().Cabecalho()->nCalculado != 0, m_bNumerarPontos};
    case CLASSIFICAR:
        return EstadoComando{true, false};
    default:
        return std::nullopt;
    }
}

void CPaginaGradeResiduos::Copia() {
    // If a shown chart has the focus, its image is copied; otherwise the grid is copied.
    const wxWindow* foco = FindFocus();
    for (int i = 0; i < m_nGraficos; ++i)
        if (foco == Grafico(i)) {
            Grafico(i)->CopiaImagem();
            return;
        }
    m_pGrade->Copia();
}

std::unique_ptr<CabecalhoModelo> CPaginaGradeResiduos::CabecalhoCompacto() const {
    auto compacto = std::make_unique<CabecalhoModelo>();
    CompactaCabecalho(compacto.get(), *Documento().Cabecalho());
    return compacto;
}

PercorreTrabalho CPaginaGradeResiduos::PercorreArquivo() const {
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    // The path is held by value and the header by reference, so the document's header must outlive
    // the returned callable.
    return [&cab, caminho = Documento().Modelo().Caminho()](const auto& f) {
        PercorreRegistrosTrabalho(caminho, cab, f);
    };
}

AvaliadorRede CPaginaGradeResiduos::AvaliadorDocumento() const {
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    // The input count is one fewer than the enabled variables, kept at zero or above. For example,
    // 5 enabled variables give 4 values read from valores, and 0 enabled gives 0 values rather
    // than a wrapped size.
    const std::size_t entradas =
        static_cast<std::size_t>(std::max(VariaveisHabilitadas(cab) - 1, 0));
    return [&cab, entradas](const double* valores) {
        return AvaliaRNA(cab, std::span<const double>(valores, entradas));
    };
}

// --- printout ---------------------------------------------------------------------------

int CPaginaGradeResiduos::Prepara(ContextoImpressao& c) {
    // Font indices matter elsewhere: index 0 sets the line height, 1 is the page subtitle and 5
    // the page title.
    c.fontes = {c.Fonte("Arial", 85),   c.Fonte("Arial", 85, true),
                c.Fonte("Arial", 100),  c.Fonte("Arial", 100, true),
                c.Fonte("Symbol", 100), c.Fonte("Arial", 160, true, true)};
    c.Mede(c.fontes[0], c.fontes[0], 1.1);
    m_nPaginasGrade = c.PreparaGrade(*m_pGrade);
    // Pages count from 1. With 3 grid pages, the printout has 4 pages and page 4 holds the charts.
    return m_nPaginasGrade + 1;
}

void CPaginaGradeResiduos::ImprimePagina(ContextoImpressao& c, int pagina) {
    // This matches MolduraPropria: grid pages draw their own frame.
    if (pagina <= m_nPaginasGrade) {
        c.ImprimeGrade(*m_pGrade, pagina);
        return;
    }
    ImprimeGraficos(c, "Análise dos Resíduos");
}

void CPaginaGradeResiduos::ImprimeGraficos(ContextoImpressao& c, const std::string& titulo) {
    c.IniciaPagina(titulo, c.fontes[5], c.fontes[1]);
    const int altura = c.AlturaGrafico();
    int y = c.Y(12);
    for (int i = 0; i < m_nGraficos; ++i) {
        c.Grafico(*Grafico(i), y, EstiloDoTipo(TipoGrafico(i)));
        // Charts are spaced by their height plus a third. A height of 300 puts the second chart
        // 400 below the first.
        y += altura + altura / 3;
    }
}
