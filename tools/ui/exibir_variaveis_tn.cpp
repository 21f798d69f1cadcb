// The transformed and normalised views, and the window that holds the three views.
#include "tools/ui/exibir_variaveis.h"

#include "model/cp1252.h"
#include "model/numeros.h"
#include "model/transformacoes.h"
#include "model/ui/quelto_doc.h"
#include "platform/ctchart.h"
#include "platform/grade/tabela_grade.h"
#include "results/formato.h"
#include "results/ui/residuos_property_grid.h"
#include "shell/grade/grid_modelo.h"
#include "shell/janelas/janelas_resultado.h"
#include "tools/dispersao.h"

#include <wx/listctrl.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The same pane id as the raw view.
constexpr int ID_PAINEL = 1111;
// Normalised values are shown with 9 decimals in both the grid and the list.
constexpr int CASAS_NORMALIZADA = 9;

wxString U(const std::string& s) {
    return wxString::FromUTF8(s);
}

} // namespace

// --- transformed ------------------------------------------------------------------------

CExibirVariaveisT::CExibirVariaveisT(wxWindow* pai, CQueltoDoc& doc)
    : CPaginaDispersao(pai, doc, GRAF_VARIAVEIS_TRANSFORMADA, 1) {}

// The grid is built on the first fill only (m_pTabela is null until then), but the x and y
// headings are rewritten on every fill because the variables step. Column 0 holds the number, so x
// is column 1.
void CExibirVariaveisT::PreencheTabelaPontos(bool bCompleta) {
    wxBusyCursor espera;
    if (!CarregaRegistros()) return;
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    const ListaDados& dados = Documento().Dados();
    if (!m_pTabela)
        MontaGrade({{"", 40}, {"x", 80}, {"y", 80}, {"Endereço", 160}, {"Complemento", 120}}, 1);
    m_pTabela->DefineTexto(0, 1, TituloEixoDispersao(cab, 'x', m_nX));
    m_pTabela->DefineTexto(0, 2, TituloEixoDispersao(cab, 'y', m_nY));
    std::vector<std::vector<std::string>> linhas;
    // Only records present in both the header count and the list are read; null and disabled ones
    // are skipped.
    const int n = std::min<int>(cab.nDados, static_cast<int>(dados.size()));
    for (int r = 0; r < n; ++r) {
        const RegistroDado* d = dados[static_cast<std::size_t>(r)].get();
        if (!d || d->bDesabilitado) continue;
        // "%4d" pads the 1-based number to width 4; atoi skips the leading blanks when the number
        // is read back.
        linhas.push_back({FormataC("%4d", r + 1),
                          FormataNumero(TransformaDado(&cab, &dados, m_nX, r), DecimaisTransformada(cab, m_nX)),
                          FormataNumero(TransformaDado(&cab, &dados, m_nY, r), DecimaisTransformada(cab, m_nY)),
                          LeTextoFixo(d->szEndereco), LeTextoFixo(d->szComplemento)});
    }
    // Moved, since the rows are freed as they go into the grid.
    PreencheLinhas(std::move(linhas));
    if (bCompleta) {
        // On a full fill the list is rebuilt with a transformation column, and its means and
        // extremes are taken on the transformed values.
        const EstatisticasVariaveis e =
            CalculaEstatisticasVariaveis(cab, dados, ValorEstatistica::Transformado);
        MontaLista({{"Variável", 100}, {"Transf.", 40}, {"Valor Médio", 95}, {"Valor Mínimo", 95},
                    {"Valor Máximo", 95}},
                   {wxLIST_FORMAT_LEFT, wxLIST_FORMAT_CENTRE, wxLIST_FORMAT_RIGHT, wxLIST_FORMAT_RIGHT,
                    wxLIST_FORMAT_RIGHT});
        const auto l = LinhasListaDispersao(
            cab, e, [&cab](int v) { return DecimaisTransformada(cab, v); }, true);
        for (int v = 0; v < static_cast<int>(l.size()); ++v) {
            const auto& li = l[static_cast<std::size_t>(v)];
            Lista()->InsertItem(v, U(li.nome));
            Lista()->SetItem(v, 1, U(li.transformacao));
            Lista()->SetItem(v, 2, U(li.media));
            Lista()->SetItem(v, 3, U(li.minimo));
            Lista()->SetItem(v, 4, U(li.maximo));
        }
    }
    AjustaLista();
    PintaLinhasXY();
    PreencheDispersao();
}

// Points come straight from the included records rather than from the grid rows, so sorting the
// grid does not change the chart.
void CExibirVariaveisT::PreencheDispersao() {
    if (!Documento().DadosCarregados() || Grafico()->NumeroSeries() < 2) return;
    CTChart& g = *Grafico();
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    const ListaDados& dados = Documento().Dados();
    const CorGrafico cor = CorDoEstilo(EstiloDoTipo(GRAF_VARIAVEIS_TRANSFORMADA).crPontos);
    g.DefineRepintura(false);
    g.Serie(0).LimpaPontos();
    g.Serie(1).LimpaPontos();
    const int n = std::min<int>(cab.nDados, static_cast<int>(dados.size()));
    for (int r = 0; r < n; ++r) {
        const RegistroDado* d = dados[static_cast<std::size_t>(r)].get();
        if (!d || d->bDesabilitado) continue;
        g.Serie(1).AdicionaPonto(TransformaDado(&cab, &dados, m_nX, r),
                                 TransformaDado(&cab, &dados, m_nY, r), std::to_string(r + 1), cor);
    }
    TerminaDispersao();
}

// --- normalised -------------------------------------------------------------------------

CExibirVariaveisN::CExibirVariaveisN(wxWindow* pai, CQueltoDoc& doc)
    : CPaginaDispersao(pai, doc, GRAF_VARIAVEIS_NORMALIZADA, 2) {
    m_pPainel = new CResiduosPropertyGrid(this, ID_PAINEL, false);
    DefinePainel(m_pPainel);
    ListaComMarcas();
}

// Whether the records were already loaded is noted first, so records loaded only for this fill can
// be released at the end.
void CExibirVariaveisN::PreencheTabelaPontos(bool bCompleta) {
    wxBusyCursor espera;
    CQueltoDoc& doc = Documento();
    const bool bJaCarregados = doc.DadosCarregados();
    if (!CarregaRegistros()) return;
    const CabecalhoModelo& cab = *doc.Cabecalho();
    const ListaDados& dados = doc.Dados();
    // Each value is scaled as it is shown; only x and y of each record are kept.
    const EscalaNormalizada escala(cab, dados);
    const auto valor = [&escala](const RegistroDado& d, int v) { return escala.Valor(d, v); };
    // m_pontos is indexed by record position; null and disabled records keep bIncluido false.
    m_pontos.assign(dados.size(), {});
    for (std::size_t i = 0; i < dados.size(); ++i) {
        const RegistroDado* d = dados[i].get();
        if (!d || d->bDesabilitado) continue;
        m_pontos[i] = {escala.Valor(*d, m_nX), escala.Valor(*d, m_nY), true};
    }
    // The pane is rebuilt on a full fill or when its "dado" item is missing.
    if (bCompleta || !m_pPainel->GetPropertyByName("dado")) m_pPainel->Monta(cab, false);
    // The lambda puts scaled values into the grid and list.
    PreencheGradeMarcada(dados, [](int) { return CASAS_NORMALIZADA; }, bCompleta, valor);
    AjustaLista();
    PintaLinhasXY();
    // The pane shows row 1 after every fill and stays there.
    if (Grade()->GetNumberRows() > 1) {
        // Column 2 is the x column.
        Grade()->SetGridCursor(1, 2);
        Grade()->SelectRow(1);
        // Column 1 holds the 1-based record number.
        const int d = std::atoi(Grade()->TextoCelula(1, 1).c_str()) - 1;
        if (d >= 0 && d < static_cast<int>(dados.size()) && dados[static_cast<std::size_t>(d)]) {
            const RegistroDado& origem = *dados[static_cast<std::size_t>(d)];
            // The pane gets a copy with every variable scaled, so the document's record stays
            // unscaled.
            auto escalado = std::make_unique<RegistroDado>(origem);
            for (int v = 0; v < MAX_VARIAVEIS; ++v)
                escalado->dValores[v] = escala.Valor(origem, v);
            m_pPainel->MostraDado(cab, *escalado, d);
        }
    }
    PreencheDispersao();
    // The document's records go again, unless they were there for someone else.
    if (!bJaCarregados && !doc.IsModified() && !doc.m_pJanelaDados) doc.LiberaDados();
}

// No loaded-records check is needed: the points come from m_pontos, which outlives the release.
// Rows still come from the grid, so rows marked "*" are left out.
void CExibirVariaveisN::PreencheDispersao() {
    if (Grafico()->NumeroSeries() < 2) return;
    CTChart& g = *Grafico();
    const CorGrafico cor = CorDoEstilo(EstiloDoTipo(GRAF_VARIAVEIS_NORMALIZADA).crPontos);
    g.DefineRepintura(false);
    g.Serie(0).LimpaPontos();
    g.Serie(1).LimpaPontos();
    for (int r = 1; r < Grade()->GetNumberRows(); ++r) {
        const int i = std::atoi(Grade()->TextoCelula(r, 1).c_str()) - 1;
        if (i < 0 || i >= static_cast<int>(m_pontos.size())) continue;
        const PontoNormalizado& p = m_pontos[static_cast<std::size_t>(i)];
        if (!p.bIncluido || Grade()->TextoCelula(r, 0) != " ") continue;
        g.Serie(1).AdicionaPonto(p.x, p.y, std::to_string(i + 1), cor);
    }
    TerminaDispersao();
}

// --- window -----------------------------------------------------------------------------

CExibirVariaveisTab::CExibirVariaveisTab(CQueltoDoc& doc, wxMDIParentFrame* pai)
    : CJanelaResultado(
          doc, pai, SlotJanela::ExibirVariaveis,
          [](const CabecalhoModelo& cab) {
              // True when the model has no observations, none enabled, or no variables.
              return cab.nDados <= 0 || cab.nDadosHabilitados <= 0 || cab.nVariaveis <= 0;
          },
          true, true) {
    wxWindow* p = PaiPaginas();
    m_pDireta = new CExibirVariaveis(p, doc);
    m_pTransformada = new CExibirVariaveisT(p, doc);
    m_pNormalizada = new CExibirVariaveisN(p, doc);
    // The tabs appear in this order: Direta, Transformada, Normalizada.
    AdicionaPagina(m_pDireta, "Direta");
    AdicionaPagina(m_pTransformada, "Transformada");
    AdicionaPagina(m_pNormalizada, "Normalizada");
    PreencheAoMostrar();
}

void RegistraExibirVariaveis() {
    // The factory builds the window with the main window as its MDI parent (null if it is not
    // one), then calls Inicia.
    RegistraJanelaResultado(SlotJanela::ExibirVariaveis, [](CQueltoDoc& doc, wxWindow* principal) {
        auto* janela = new CExibirVariaveisTab(doc, dynamic_cast<wxMDIParentFrame*>(principal));
        janela->Inicia();
        return static_cast<wxWindow*>(janela);
    });
}
