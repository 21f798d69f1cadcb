/*
 * Shows the max/min points of the form's last projection as a six-column table and two line
 * charts, the left one styled as GRAF_ESTIMATIVA_UNITARIO and the right one as
 * GRAF_ESTIMATIVA_TOTAL. Prepara sets up five series on each chart, plus the table's columns and
 * its NUM_PONTOS_PROJECAO blank rows. Each PROJETAR_VALORES command then runs AtualizaPontos,
 * which turns the form's Pontos() into table texts and chart data through MontaPontosMaxMin. The
 * page computes no points itself, so it shows whatever the form's projection of its current row
 * left. ImpressaoPontos prints a single page with both charts, one below the other.
 */
#include "model/cp1252.h"
#include "model/ui/quelto_doc.h"
#include "platform/ctchart.h"
#include "platform/grafico/estilos_grafico.h"
#include "results/ui/grafico_resultado.h"
#include "shell/controles/colunas_lista.h"
#include "tools/pontos_maxmin.h"
#include "tools/ui/janela_projecao.h"
#include "tools/ui/paginas_projecao.h"

#include <wx/listctrl.h>
#include <wx/sizer.h>

namespace {

// Title, "Modelo : ", and both charts one below the other.
class ImpressaoPontos : public PaginasImpressao {
public:
    explicit ImpressaoPontos(CProjetarGrafView& pag) : m_pag(pag) {}
    int Prepara(ContextoImpressao& c) override {
        c.fontes = {c.Fonte("Tahoma", 85),  c.Fonte("Tahoma", 85, true),
                    c.Fonte("Tahoma", 100), c.Fonte("Tahoma", 100, true, true),
                    c.Fonte("Symbol", 100), c.Fonte("Tahoma", 160)};
        c.Mede(c.fontes[2], c.fontes[0], 1.1);
        return 1;
    }
    void ImprimePagina(ContextoImpressao& c, int) override {
        c.IniciaPagina("Pontos Máx/Mín - RL", c.fontes[5], c.fontes[1]);
        const int y = c.Y(12);
        c.Grafico(*m_pag.GraficoEsquerdo(), y, EstiloDoTipo(GRAF_ESTIMATIVA_UNITARIO));
        // A chart is 3,401 twips high; the second follows after a third of that.
        const int altura = static_cast<int>(3401.0 / 1440.0 * c.dispositivo.dpiY + 0.5);
        c.Grafico(*m_pag.GraficoDireito(), y + altura + altura / 3, EstiloDoTipo(GRAF_ESTIMATIVA_TOTAL));
    }

private:
    CProjetarGrafView& m_pag;
};

// Entry s colours series s; the series at SERIE_ESTIMATIVA takes the style's line colour instead.
const CorGrafico kCores[5] = {RGBGrafico(255, 255, 0), 0, RGBGrafico(255, 255, 0),
                              RGBGrafico(0, 0, 255), RGBGrafico(0, 0, 255)};

void MontaGrafico(CTChart& g, int tipo) {
    // Repainting is off while the five series are rebuilt and styled.
    g.DefineRepintura(false);
    g.RemoveTodasSeries();
    const EstiloGrafico& estilo = EstiloDoTipo(tipo);
    for (int s = 0; s < 5; ++s) {
        const int i = g.AdicionaSerie(SERIE_LINHA_RAPIDA);
        g.Serie(i).DefineCor(s == SERIE_ESTIMATIVA ? CorDoEstilo(estilo.crLinhas) : kCores[s]);
        g.Serie(i).Linha().largura = 2;
    }
    AplicaEstiloGrafico(g, tipo);
    g.DefineRepintura(true);
}

} // namespace

CProjetarGrafView::CProjetarGrafView(wxWindow* pai, CQueltoDoc& doc, CProjetarFormView& form)
    : CPaginaResultado(pai, doc, ModoAtualizacao::PreparaUmaVez), m_form(form) {
    m_pLista = new wxListCtrl(this, 1087, wxDefaultPosition, wxDefaultSize,
                              wxLC_REPORT | wxLC_SINGLE_SEL);
    m_pEsquerdo = new CTChart(this, 1144);
    m_pDireito = new CTChart(this, 1145);
    auto* graficos = new wxBoxSizer(wxHORIZONTAL);
    graficos->Add(m_pEsquerdo, 1, wxEXPAND | wxRIGHT, 1);
    graficos->Add(m_pDireito, 1, wxEXPAND | wxLEFT, 1);
    auto* s = new wxBoxSizer(wxVERTICAL);
    s->Add(m_pLista, 1, wxEXPAND | wxBOTTOM, 4);
    s->Add(graficos, 1, wxEXPAND);
    SetSizer(s);
}

CProjetarGrafView::~CProjetarGrafView() = default;

const std::vector<int>& CProjetarGrafView::Repassados() const {
    return RepassadosProjecao();
}

void CProjetarGrafView::Prepara() {
    MontaGrafico(*m_pEsquerdo, GRAF_ESTIMATIVA_UNITARIO);
    MontaGrafico(*m_pDireito, GRAF_ESTIMATIVA_TOTAL);
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    // Index of the model's last variable, the dependent, whose name titles column 1.
    const int dep = std::clamp(cab.nVariaveis - 1, 0, MAX_VARIAVEIS - 1);
    const char* titulos[6] = {"Área", nullptr, "Vr. Máximo", "Vr. Mínimo", "% Max.", "% Min."};
    for (int c = 0; c < 6; ++c)
        m_pLista->AppendColumn(c == 1 ? wxString::FromUTF8(Cp1252ParaUtf8(cab.szNomes[dep]))
                                      : wxString::FromUTF8(titulos[c]),
                               c >= 4 ? wxLIST_FORMAT_CENTRE : wxLIST_FORMAT_RIGHT, 80);
    // The rows exist before any projection, and AtualizaPontos only replaces their texts.
    for (int j = 0; j < NUM_PONTOS_PROJECAO; ++j)
        m_pLista->InsertItem(j, " ");
}

void CProjetarGrafView::AtualizaPontos() {
    const auto pag =
        MontaPontosMaxMin(m_form.Pontos(), Documento().Cabecalho()->bValorUnitario != 0);
    // Without a result, the table and charts keep their previous contents.
    if (!pag) return;
    for (int j = 0; j < NUM_PONTOS_PROJECAO; ++j)
        for (int c = 0; c < 6; ++c)
            m_pLista->SetItem(j, c, wxString::FromUTF8(pag->textos[static_cast<std::size_t>(j)]
                                                                 [static_cast<std::size_t>(c)]));
    // "Indeterminado" and large totals read whole.
    AlargaColunasAosTitulos(m_pLista);
    m_pLista->Refresh();
    PreencheGrafico(*m_pEsquerdo, pag->esquerdo, GRAF_ESTIMATIVA_UNITARIO);
    PreencheGrafico(*m_pDireito, pag->direito, GRAF_ESTIMATIVA_TOTAL);
}

bool CProjetarGrafView::ExecutaComando(int id) {
    // Only PROJETAR_VALORES refreshes this page; other ids go to the common handler.
    if (id != cmdproj::PROJETAR_VALORES) return ComandoComumProjecao(Documento(), id);
    AtualizaPontos();
    return true;
}

std::optional<CPaginaResultado::EstadoComando> CProjetarGrafView::Estado(int id) const {
    return EstadoBarraProjecao(id, {cmdproj::PROJETAR_VALORES});
}

PaginasImpressao* CProjetarGrafView::Impressao() {
    // Created on the first request and kept, owned by this page.
    if (!m_pImpressao) m_pImpressao = std::make_unique<ImpressaoPontos>(*this);
    return m_pImpressao.get();
}
