/*
 * Shows the trained network's sensitivity list, its weight table and a chart of the estimate
 * against one independent variable, and prints them. Prepara builds the chart series and the list
 * columns; Recalcula rebuilds the compact header, reads the work records, computes the sensitivity
 * by evaluating the network, then fills both lists and the chart. The spin button moves
 * m_nVariavel through MudaVariavel. For printing, Prepara(ContextoImpressao) stores m_plano,
 * ImprimePagina draws a table page or a chart page from m_r and m_linhas, and Termina puts the
 * on-screen chart back.
 */
#include "network/ui/equacao_rna.h"

#include "model/arquivo_modelo.h"
#include "model/ui/quelto_doc.h"
#include "network/rede_neural.h"
#include "platform/ctchart.h"
#include "results/formato.h"
#include "results/impressao_equacao.h"
#include "results/ui/grafico_resultado.h"
#include "results/ui/pagina_equacao.h"
#include "results/variaveis.h"
#include "shell/controles/colunas_lista.h"
#include "shell/controles/dispoe_controle.h"
#include "shell/janelas/janelas_resultado.h"

#include <wx/listctrl.h>
#include <wx/spinbutt.h>

#include <algorithm>
#include <array>

namespace {

wxString U(const std::string& s) {
    return wxString::FromUTF8(s.data(), s.size());
}

struct Coluna {
    const char* titulo;
    wxListColumnFormat alinhamento;
    int largura;
    int caracteres; // printed width in average characters
};
constexpr std::array<Coluna, 3> kColunas = {{
    {"Variável", wxLIST_FORMAT_LEFT, 160, 32},
    {"Valor Médio", wxLIST_FORMAT_RIGHT, 100, 20},
    {"Cresc", wxLIST_FORMAT_CENTRE, 100, 16},
}};

} // namespace

// Worked example: 25 variables at 10 lines per page give nPaginasLinhas 3; with an 8-pixel
// character and an area of 400, 144 pixels remain beside the 32-character name column, so "Valor
// Médio" (160) and "Cresc" (128) fall into groups (1,1) and (2,2), which makes 6 table pages. With
// an area of 800 both fit in one group (1,2).
PlanoImpressaoRNA PlanejaImpressaoRNA(int nVariaveis, int linhasPorPagina, int larguraArea,
                                      int larguraCaractere) {
    PlanoImpressaoRNA p;
    // A zero or negative line count is clamped to 1, and no variables still gives one page of
    // rows.
    p.nLinhasPagina = std::max(1, linhasPorPagina);
    p.nPaginasLinhas = std::max(1, (nVariaveis + p.nLinhasPagina - 1) / p.nLinhasPagina);
    const int disponivel = larguraArea - kColunas[0].caracteres * larguraCaractere;
    int primeira = 1, largura = 0;
    for (int c = 1; c < static_cast<int>(kColunas.size()); ++c) {
        const int l = kColunas[static_cast<std::size_t>(c)].caracteres * larguraCaractere;
        // The test c > primeira keeps at least one column in each group, even when that column
        // alone is wider than the space left.
        if (c > primeira && largura + l > disponivel) {
            p.grupos.emplace_back(primeira, c - 1);
            primeira = c;
            largura = 0;
        }
        largura += l;
    }
    p.grupos.emplace_back(primeira, static_cast<int>(kColunas.size()) - 1);
    return p;
}

CEquacaoViewRNA::CEquacaoViewRNA(wxWindow* pai, CQueltoDoc& doc)
    : CPaginaResultado(pai, doc, ModoAtualizacao::PreparaUmaVez) {
    const long estilo = wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES | wxBORDER_SUNKEN;
    m_pPesos = new wxListCtrl(this, ID_PESOS, wxDefaultPosition, wxDefaultSize, estilo);
    m_pSensibilidade =
        new wxListCtrl(this, ID_SENSIBILIDADE, wxDefaultPosition, wxDefaultSize, estilo);
    m_pGrafico = new CTChart(this, ID_GRAFICO);
    m_pGiro = new wxSpinButton(this, ID_GIRO, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    // The format reported to the formatting bar takes the sensitivity list's face name at 10
    // points and normal weight.
    m_formato.SetFontFaceName(m_pSensibilidade->GetFont().GetFaceName());
    m_formato.SetFontSize(10);
    m_formato.SetFontWeight(wxFONTWEIGHT_NORMAL);
    // Skip lets the base window handle the size event as well.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        Dispoe();
        e.Skip();
    });
    // Each arrow moves one step; the spin value itself is set back by MudaVariavel.
    m_pGiro->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent&) { MudaVariavel(1); });
    m_pGiro->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent&) { MudaVariavel(-1); });
}

CEquacaoViewRNA::~CEquacaoViewRNA() = default;

const std::vector<int>& CEquacaoViewRNA::Repassados() const {
    return ComandosRepassadosEquacao();
}

wxString CEquacaoViewRNA::TituloImpressao() const {
    return Documento().GetUserReadableName() + U(" - Equação RNA");
}

// Returns an empty name until Recalcula has built m_pCompacto.
std::string CEquacaoViewRNA::Nome(int j) const {
    return m_pCompacto ? NomeVariavel(*m_pCompacto, j) : std::string();
}

// Weights take the top half, the sensitivity list the bottom left, and the chart the bottom right;
// for w=400 and h=300 the chart sits at (201,149) with size 199x150. The max(0, …) calls keep the
// sizes non-negative in a tiny window.
void CEquacaoViewRNA::Dispoe() {
    const wxSize t = GetClientSize();
    const int w = t.x, h = t.y;
    PoeControle(m_pPesos, 0, 0, w, std::max(0, h / 2 - 2));
    PoeControle(m_pSensibilidade, 0, h / 2 - 2, std::max(0, w / 2 - 1), std::max(0, h / 2));
    m_pGrafico->SetSize(w / 2 + 1, h / 2 - 1, std::max(0, w - w / 2 - 1), std::max(0, h - h / 2));
    const wxSize g = m_pGiro->GetBestSize();
    m_pGiro->SetSize(w - g.x, h / 2 - 1, g.x, g.y);
    // The spin button sits on the chart's top-right corner, so it is raised to stay visible above
    // the chart.
    m_pGiro->Raise();
}

void CEquacaoViewRNA::Prepara() {
    // Repainting stays off while both series are rebuilt: points as 8-pixel circles and the line
    // in the regression style's line colour.
    m_pGrafico->DefineRepintura(false);
    m_pGrafico->RemoveTodasSeries();
    m_pGrafico->AdicionaSerie(SERIE_PONTOS);
    m_pGrafico->AdicionaSerie(SERIE_LINHA);
    m_pGrafico->Serie(0).Ponteiro().estilo = PONTEIRO_CIRCULO;
    m_pGrafico->Serie(0).Ponteiro().largura = m_pGrafico->Serie(0).Ponteiro().altura = 8;
    m_pGrafico->Serie(1).DefineCor(CorDoEstilo(EstiloDoTipo(GRAF_EQUACAO_REGRESSAO).crLinhas));
    AplicaEstiloGrafico(*m_pGrafico, GRAF_EQUACAO_REGRESSAO);
    m_pGrafico->DefineRepintura(true);
    m_nVariavel = 0;

    m_pSensibilidade->ClearAll();
    for (const Coluna& c : kColunas)
        m_pSensibilidade->AppendColumn(U(c.titulo), c.alinhamento, c.largura);
    // A local compact header is used here only to get the enabled variables for the weight
    // columns: one "Neuronio" column and then one column per enabled variable.
    auto pCompacto = std::make_unique<CabecalhoModelo>();
    CompactaCabecalho(pCompacto.get(), *Documento().Cabecalho());
    const CabecalhoModelo& compacto = *pCompacto;
    const int k = static_cast<int>(IndicesHabilitadas(compacto).size());
    m_pPesos->ClearAll();
    m_pPesos->AppendColumn("Neuronio", wxLIST_FORMAT_LEFT, 50);
    for (int j = 0; j < k; ++j)
        m_pPesos->AppendColumn(U(NomeVariavel(compacto, j)), wxLIST_FORMAT_RIGHT, 100);
}

void CEquacaoViewRNA::Recalcula() {
    CQueltoDoc& doc = Documento();
    const CabecalhoModelo& cab = *doc.Cabecalho();
    // An untrained network closes the window once the update is over.
    if (cab.bRedeTreinada == 0 && !m_bFechando)
        if (CJanelaResultado* janela = Janela()) {
            m_bFechando = true;
            if (doc.m_pJanelaEquacao == janela) doc.m_pJanelaEquacao = nullptr;
            janela->CallAfter([janela] { janela->Close(true); });
        }
    m_pCompacto = std::make_unique<CabecalhoModelo>();
    CompactaCabecalho(m_pCompacto.get(), cab);
    // The records are read against a copy of the header, not the document's own header, which the
    // evaluation below keeps using.
    auto copia = std::make_unique<CabecalhoModelo>(cab);
    ListaTrabalho registros;
    LeRegistrosTrabalho(doc.Modelo().Caminho(), *copia, registros);
    // The number of inputs is the enabled count minus one; max(1, …) keeps the unsigned
    // subtraction from wrapping, so 5 enabled give 4 inputs and 0 enabled give 0.
    const std::size_t entradas =
        std::max<std::size_t>(1, IndicesHabilitadas(*m_pCompacto).size()) - 1;
    // The lambda evaluates the network on the first entradas values of each vector it is given,
    // using the document's header, which is captured by reference.
    m_r = CalculaSensibilidadeRNA(*m_pCompacto, registros, [&cab, entradas](const double* v) {
        return AvaliaRNA(cab, std::span<const double>(v, entradas));
    });
    LiberaRegistros(registros);
    m_linhas = LinhasSensibilidadeRNA(*m_pCompacto, m_r);
    // The spin button is 1-based: with nVariaveis 5 its range is 1..4 and m_nVariavel is clamped
    // to 0..3, so the previous choice survives a recalculation when it is still in range.
    const int independentes = std::max(1, m_r.nVariaveis - 1);
    m_nVariavel = std::clamp(m_nVariavel, 0, independentes - 1);
    m_pGiro->SetRange(1, independentes);
    m_pGiro->SetValue(m_nVariavel + 1);
    PreencheListas();
    PreencheGrafico(m_nVariavel);
}

void CEquacaoViewRNA::PreencheListas() {
    m_pSensibilidade->Freeze();
    m_pSensibilidade->DeleteAllItems();
    const wxFont normal = m_pSensibilidade->GetFont();
    const wxFont negrito = normal.Bold();
    for (std::size_t i = 0; i < m_linhas.size(); ++i) {
        const LinhaEquacao& l = m_linhas[i];
        const long item = m_pSensibilidade->InsertItem(static_cast<long>(i), U(l.colunas[0]));
        m_pSensibilidade->SetItem(item, 1, U(l.colunas[1]));
        m_pSensibilidade->SetItem(item, 2, U(l.colunas[2]));
        // Highlighted rows are drawn red and bold; the others use the list's own colour and font.
        m_pSensibilidade->SetItemTextColour(
            item, l.bDestaque ? wxColour(255, 0, 0) : m_pSensibilidade->GetForegroundColour());
        m_pSensibilidade->SetItemFont(item, l.bDestaque ? negrito : normal);
    }
    AlargaColunasAosTitulos(m_pSensibilidade);
    m_pSensibilidade->Thaw();

    m_pPesos->Freeze();
    m_pPesos->DeleteAllItems();
    const auto tabela = TabelaPesosRNA(*m_pCompacto);
    for (std::size_t i = 0; i < tabela.size(); ++i) {
        const long item = m_pPesos->InsertItem(static_cast<long>(i), U(tabela[i][0]));
        // The loop stops at the number of columns made in Prepara, so a longer row in the table
        // never writes to a column that does not exist.
        const int colunas =
            std::min<int>(static_cast<int>(tabela[i].size()), m_pPesos->GetColumnCount());
        for (int c = 1; c < colunas; ++c)
            m_pPesos->SetItem(item, c, U(tabela[i][static_cast<std::size_t>(c)]));
    }
    AlargaColunasAosTitulos(m_pPesos);
    m_pPesos->Thaw();
}

void CEquacaoViewRNA::PreencheGrafico(int v) {
    // No series exist before Prepara has run, and the global PreencheGrafico would then have
    // nothing to fill.
    if (m_pGrafico->NumeroSeries() == 0) return;
    ::PreencheGrafico(*m_pGrafico, GraficoEstimativa(m_r, v, Nome(v)), GRAF_EQUACAO_REGRESSAO);
}

void CEquacaoViewRNA::MudaVariavel(int delta) {
    // The last independent variable has index nVariaveis-2, and the selection stops at either end
    // instead of wrapping: with nVariaveis 5, a step up from 3 stays at 3.
    const int ultima = std::max(0, m_r.nVariaveis - 2);
    m_nVariavel = delta > 0 ? std::min(m_nVariavel + 1, ultima) : std::max(m_nVariavel - 1, 0);
    m_pGiro->SetValue(m_nVariavel + 1);
    PreencheGrafico(m_nVariavel);
}

void CEquacaoViewRNA::Copia() {
    m_pGrafico->CopiaImagem();
}

// --- printout ---------------------------------------------------------------------------

int CEquacaoViewRNA::Prepara(ContextoImpressao& c) {
    // The page count is the table pages plus one chart page per independent variable; with 2
    // groups of 3 row pages and 5 variables that is 6 + 4 = 10.
    FontesEquacao(c);
    m_plano = PlanejaImpressaoRNA(m_r.nVariaveis, c.linhasPagina, c.Largura(), c.larguraCaractere);
    return m_plano.PaginasTabela() + std::max(0, m_r.nVariaveis - 1);
}

void CEquacaoViewRNA::ImprimePagina(ContextoImpressao& c, int pagina) {
    const std::string titulo = "Análise de Sensibilidade - RNA";
    const int x0 = c.area.esquerda;
    // Pages are 1-based. Table pages come first, each group running through all of its row pages
    // before the next group starts.
    const int indice = pagina - 1;
    if (indice >= m_plano.PaginasTabela()) {
        const int v = indice - m_plano.PaginasTabela();
        // A chart page outside the range of variables is left blank.
        if (v < 0 || v >= m_r.nVariaveis - 1) return;
        c.IniciaPagina(titulo, c.fontes[6], c.fontes[1]);
        c.dc.SetFont(c.fontes[0]);
        const auto linhas = LinhasSensibilidade(m_r, v, Nome(v));
        for (std::size_t i = 0; i < linhas.size(); ++i)
            c.Texto(linhas[i], x0, c.Y(11 + static_cast<double>(i)));
        // The on-screen chart is redrawn for variable v before it is printed; Termina restores the
        // user's selection afterwards.
        PreencheGrafico(v);
        c.Grafico(*m_pGrafico, c.Y(18), EstiloDoTipo(GRAF_EQUACAO_REGRESSAO));
        return;
    }
    // Example with nPaginasLinhas 3 and nLinhasPagina 10: page 5 has index 4, which is group 1
    // with rows 10..19.
    const auto [primeira, ultima] =
        m_plano.grupos[static_cast<std::size_t>(indice / m_plano.nPaginasLinhas)];
    const int inicio = (indice % m_plano.nPaginasLinhas) * m_plano.nLinhasPagina;
    const int fim =
        std::min<int>(inicio + m_plano.nLinhasPagina, static_cast<int>(m_linhas.size()));
    c.IniciaPagina(titulo, c.fontes[6], c.fontes[1]);
    c.dc.SetFont(c.fontes[0]);
    std::vector<std::pair<int, int>> colunas; // column, right edge
    // Each value column is right-aligned at the running sum of widths after the 32-character name
    // column; x ends at the table's right edge for the rule.
    int x = x0 + kColunas[0].caracteres * c.larguraCaractere;
    for (int col = primeira; col <= ultima; ++col) {
        x += kColunas[static_cast<std::size_t>(col)].caracteres * c.larguraCaractere;
        colunas.emplace_back(col, x);
    }
    c.Texto(kColunas[0].titulo, x0, c.Y(12));
    for (const auto& [col, direita] : colunas)
        c.TextoDireita(kColunas[static_cast<std::size_t>(col)].titulo, direita, c.Y(12));
    // dpiY*4/254 gives a rule about 0.4 mm thick, never thinner than one pixel.
    c.dc.SetPen(wxPen(*wxBLACK, std::max(1, c.dispositivo.dpiY * 4 / 254)));
    c.dc.DrawLine(x0, c.Y(13.2), x, c.Y(13.2));
    for (int i = inicio; i < fim; ++i) {
        const LinhaEquacao& l = m_linhas[static_cast<std::size_t>(i)];
        const int y = c.Y(14 + (i - inicio));
        c.Texto(l.colunas[0], x0, y);
        for (const auto& [col, direita] : colunas)
            c.TextoDireita(l.colunas[static_cast<std::size_t>(col)], direita, y);
    }
}

void CEquacaoViewRNA::Termina() {
    // Printing left the chart on the last printed variable; this restores the one chosen on
    // screen.
    PreencheGrafico(m_nVariavel);
}

CPaginaResultado* CriaPaginaEquacaoRNA(wxWindow* pai, CQueltoDoc& doc) {
    return new CEquacaoViewRNA(pai, doc);
}
