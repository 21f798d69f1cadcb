/*
 * Shows a model's sample as a grid of points (mark, number, x, y, address, complement), a list of
 * variables with mean, minimum and maximum, and a trend chart with two spin buttons that step the
 * x and y variables. Recalcula takes x and y back to the first and last variables from the header
 * and fills the point table; PreencheGradeMarcada builds the grid on first use, fills its rows
 * and, when asked, the list. A row listener on the grid passes the selected row to
 * AoSelecionarLinha. The page also closes its window when an update finds the records released and
 * releases them on close when nothing else needs them.
 */
#include "tools/ui/exibir_variaveis.h"

#include "model/cp1252.h"
#include "model/numeros.h"
#include "model/ui/quelto_doc.h"
#include "platform/ctchart.h"
#include "platform/grade/tabela_grade.h"
#include "results/formato.h"
#include "results/ui/grade_resultado.h"
#include "results/ui/grafico_resultado.h"
#include "shell/controles/colunas_lista.h"
#include "shell/controles/dispoe_controle.h"
#include "shell/data/classificar_grade_dlg.h"
#include "shell/grade/grid_modelo.h"
#include "shell/janelas/icones_programa.h"
#include "shell/nucleo/comandos_modelo.h"
#include "shell/nucleo/linhas_variaveis.h"
#include "tools/dispersao.h"

#include <wx/listctrl.h>
#include <wx/spinbutt.h>

#include <algorithm>

namespace {

constexpr int ID_LISTA = 1089;
constexpr int ID_PASSO_X = 1135;
constexpr int ID_PASSO_Y = 1134;
constexpr int ID_GRAFICO = 1144;
constexpr int ID_GRADE = 1112;

} // namespace

// m_nColunaX is the grid column of x; the text columns and the sort columns are counted from it.
CPaginaDispersao::CPaginaDispersao(wxWindow* pai, CQueltoDoc& doc, int tipoGrafico, int colunaX)
    : CPaginaResultado(pai, doc, ModoAtualizacao::PreparaUmaVez), m_nTipoGrafico(tipoGrafico),
      m_nColunaX(colunaX) {
    m_pGrade = new CGridModelo(this, ID_GRADE, wxDefaultPosition, wxDefaultSize,
                               wxWANTS_CHARS | wxBORDER_NONE);
    m_pGrade->m_pDocumento = &doc;
    // The listener keeps a reference to the grid; the destructor detaches it before the unique_ptr
    // frees it, so the grid never calls a freed listener.
    m_pOuvinte = std::make_unique<OuvinteLinhaAtual>(
        *m_pGrade, [this](int linha) { AoSelecionarLinha(linha); });
    m_pGrade->DefineOuvinte(m_pOuvinte.get());
    m_pLista = new wxListCtrl(this, ID_LISTA, wxDefaultPosition, wxDefaultSize,
                              wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
    m_pGrafico = new CTChart(this, ID_GRAFICO);
    m_pPassoX = new wxSpinButton(this, ID_PASSO_X, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    m_pPassoY = new wxSpinButton(this, ID_PASSO_Y, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    m_pPassoX->SetToolTip(wxString::FromUTF8("Variável x"));
    m_pPassoY->SetToolTip(wxString::FromUTF8("Variável y"));
    // The buttons only step; the variable is the view's, never the spin's position.
    for (wxSpinButton* s : {m_pPassoX, m_pPassoY}) {
        const bool bX = s == m_pPassoX;
        // bX is captured by value, so each button's handlers step only its own axis.
        s->Bind(wxEVT_SPIN_UP, [this, bX](wxSpinEvent& e) {
            e.Veto();
            PassaVariavel(bX, true);
        });
        s->Bind(wxEVT_SPIN_DOWN, [this, bX](wxSpinEvent& e) {
            e.Veto();
            PassaVariavel(bX, false);
        });
    }
    // Each resize lays the children out again; Skip leaves the event to the default handling.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        Dispoe();
        e.Skip();
    });
}

CPaginaDispersao::~CPaginaDispersao() {
    m_pGrade->DefineOuvinte(nullptr);
}

const std::vector<int>& CPaginaDispersao::Repassados() const {
    // The list is built on the first call and the same vector is returned on every later call.
    static const std::vector<int> ids = {32831, 32834, 32835, 32832, 32849, 32850, 32852,
                                         32858, 32860, 32862, 32864, 32876, 32877, 32884,
                                         32918, 32919, 32921, 32923, 32924, 32925};
    return ids;
}

// The grid takes the left half, under the optional panel when there is one; the list takes the
// right top quarter and the chart the right bottom. At 800 by 600 the list spans x 402 to 796 and
// y 2 to 298, and the chart spans y 302 to 598.
void CPaginaDispersao::Dispoe() {
    const wxSize t = GetClientSize();
    const int w = t.x, h = t.y;
    // Nothing moves while the page is too small for its children (GTK complains).
    if (w < 100 || h < 100) return;
    auto caixa = [](wxWindow* j, int x1, int y1, int x2, int y2) {
        // The floor of 1 keeps every width and height positive.
        PoeControle(j, x1, y1, std::max(1, x2 - x1), std::max(1, y2 - y1));
    };
    if (m_pPainel) {
        caixa(m_pPainel, 2, 2, w / 2 - 1, h / 2 - 2);
        caixa(m_pGrade, 2, h / 2 + 2, w / 2 - 1, h - 2);
    } else
        caixa(m_pGrade, 2, 2, w / 2 - 1, h - 2);
    caixa(m_pLista, w / 2 + 2, 2, w - 4, h / 2 - 2);
    caixa(m_pGrafico, w / 2 + 2, h / 2 + 2, w - 4, h - 2);
    const wxSize sy = m_pPassoY->GetBestSize();
    // The y button sits at its best size in the chart's top left corner; the chart places the x
    // button, and both are raised so they stay above it.
    m_pPassoY->SetSize(w / 2 + 2, h / 2 + 2, sy.x, sy.y);
    m_pGrafico->PoeNosCantosInferiores(nullptr, m_pPassoX);
    m_pPassoY->Raise();
    m_pPassoX->Raise();
}

void CPaginaDispersao::MontaGrade(const std::vector<Coluna>& colunas, int colunasFixas) {
    std::vector<std::string> titulos;
    for (const Coluna& c : colunas)
        titulos.emplace_back(c.titulo);
    m_pTabela = MontaGradeResultado(*m_pGrade, titulos, colunasFixas);
    for (std::size_t c = 0; c < colunas.size(); ++c)
        m_pGrade->SetColSize(static_cast<int>(c), colunas[c].largura);
    // The address and complement compare as texts, the rest as numbers.
    const int textos = m_nColunaX + 2;
    m_pGrade->DefineComparacaoColuna([textos](int coluna) -> FuncaoComparacao {
        return coluna >= textos ? FuncaoComparacao(ComparaTexto) : FuncaoComparacao(ComparaNumerico);
    });
}

void CPaginaDispersao::PreencheLinhas(std::vector<std::vector<std::string>> linhas) {
    const int textos = m_nColunaX + 2;
    // The mark column is centred only in the layout where x is column 2.
    const bool bMarca = m_nColunaX == 2;
    PreencheGradeResultado(*m_pGrade, *m_pTabela, std::move(linhas), [textos, bMarca](int c) {
        if (c == 0 && bMarca) return AlinhamentoGrade::Centro;
        return c >= textos ? AlinhamentoGrade::Esquerda : AlinhamentoGrade::Direita;
    });
}

void CPaginaDispersao::AjustaColunas() {
    AjustaColunasResultado(*m_pGrade, *m_pTabela);
}

void CPaginaDispersao::MontaLista(const std::vector<Coluna>& colunas,
                                  const std::vector<int>& alinhamentos) {
    m_pLista->ClearAll();
    for (std::size_t c = 0; c < colunas.size(); ++c)
        m_pLista->AppendColumn(wxString::FromUTF8(colunas[c].titulo),
                               static_cast<wxListColumnFormat>(alinhamentos[c]),
                               colunas[c].largura);
}

void CPaginaDispersao::PreencheGradeMarcada(const ListaDados& dados,
                                            const std::function<int(int v)>& casas,
                                            bool bCompleta, const ValorDado& valor) {
    // A caller-given transform replaces the raw values; without one the record's own value is
    // read.
    const auto valorDe = [&valor](const RegistroDado& d, int v) {
        return valor ? valor(d, v) : d.dValores[v];
    };
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    // The grid is built once, with six columns and the first two fixed; later calls only refill
    // the rows and retitle x and y.
    if (!m_pTabela)
        MontaGrade({{"", 20}, {"", 40}, {"x", 80}, {"y", 80}, {"Endereço", 160}, {"Observação", 120}},
                   2);
    m_pTabela->DefineTexto(0, 2, TituloEixoDispersao(cab, 'x', m_nX));
    m_pTabela->DefineTexto(0, 3, TituloEixoDispersao(cab, 'y', m_nY));
    std::vector<std::vector<std::string>> linhas;
    // Rows stop at the smaller of the header count and the list size. Null and disabled records
    // are skipped, but numbering keeps each record's position: with record 3 disabled the rows
    // read 1, 2, 4.
    const int n = std::min<int>(cab.nDados, static_cast<int>(dados.size()));
    for (int r = 0; r < n; ++r) {
        const RegistroDado* d = dados[static_cast<std::size_t>(r)].get();
        if (!d || d->bDesabilitado) continue;
        linhas.push_back({" ", FormataC("%4d", r + 1), FormataNumero(valorDe(*d, m_nX), casas(m_nX)),
                          FormataNumero(valorDe(*d, m_nY), casas(m_nY)), LeTextoFixo(d->szEndereco),
                          LeTextoFixo(d->szComplemento)});
    }
    PreencheLinhas(std::move(linhas));
    // The variable list is rebuilt only on a complete fill; stepping a variable passes false.
    if (!bCompleta) return;
    // The statistics use the same transform as the grid, so the list and the points agree.
    const EstatisticasVariaveis e =
        valor ? CalculaEstatisticasVariaveis(cab, dados,
                                             [&](int v, int r) { return valor(*dados[r], v); })
              : CalculaEstatisticasVariaveis(cab, dados, ValorEstatistica::Bruto);
    MontaLista({{"Variável", 100}, {"Valor Médio", 95}, {"Valor Mínimo", 95}, {"Valor Máximo", 95}},
               {wxLIST_FORMAT_LEFT, wxLIST_FORMAT_RIGHT, wxLIST_FORMAT_RIGHT, wxLIST_FORMAT_RIGHT});
    const auto l = LinhasListaDispersao(cab, e, casas, false);
    for (int v = 0; v < static_cast<int>(l.size()); ++v) {
        // The last variable gets the dependent image, a variable of type 1 gets the dichotomous
        // image, and the others the plain one.
        const int imagem = v == m_nVariaveis - 1 ? IMG_DEPENDENTE
                           : cab.nTipo[v] == 1   ? IMG_DICOTOMICA
                                                 : IMG_VARIAVEL;
        const auto& li = l[static_cast<std::size_t>(v)];
        m_pLista->InsertItem(v, wxString::FromUTF8(li.nome), imagem);
        m_pLista->SetItem(v, 1, wxString::FromUTF8(li.media));
        m_pLista->SetItem(v, 2, wxString::FromUTF8(li.minimo));
        m_pLista->SetItem(v, 3, wxString::FromUTF8(li.maximo));
        // The check follows each variable's enabled flag in the header.
        m_pLista->CheckItem(v, cab.bHabilitada[v] != 0);
    }
}

void CPaginaDispersao::ListaComMarcas() {
    m_pLista->EnableCheckBoxes(true);
    m_pLista->AssignImageList(ImagensVista(), wxIMAGE_LIST_SMALL);
    // The list sends this for the fill's own CheckItem too, while each new row is the last:
    // only the dependent variable's row is checked again.
    m_pLista->Bind(wxEVT_LIST_ITEM_UNCHECKED, [this](wxListEvent& e) {
        if (e.GetIndex() == m_nVariaveis - 1) m_pLista->CheckItem(e.GetIndex(), true);
    });
}

void CPaginaDispersao::AjustaLista() {
    AlargaColunasAosTitulos(m_pLista);
}

// The list's rows are in variable order, so the rows at the x and y indices turn blue and all
// others take the list's text colour.
void CPaginaDispersao::PintaLinhasXY() {
    const wxColour normal = m_pLista->GetTextColour();
    for (long i = 0; i < m_pLista->GetItemCount(); ++i)
        m_pLista->SetItemTextColour(i, i == m_nX || i == m_nY ? wxColour(0, 0, 255) : normal);
}

void CPaginaDispersao::Prepara() {
    CTChart& g = *m_pGrafico;
    // Repainting stays off while the series, marks and axis style are set up, and is turned back
    // on after the style is applied.
    g.DefineRepintura(false);
    PreparaSeriesTendencia(g, m_nTipoGrafico);
    g.Serie(1).Marcas().estilo = 2;
    g.Serie(1).Marcas().seta = false;
    g.EixoInferior().estiloRotulo = ROTULO_VALOR;
    AplicaEstiloGrafico(g, m_nTipoGrafico);
    g.DefineRepintura(true);
}

void CPaginaDispersao::Reinicia() {
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    m_nDados = cab.nDados;
    // The count is kept between 0 and MAX_VARIAVEIS. With 5 variables x is 0 and y is 4; with none
    // both are 0.
    m_nVariaveis = std::clamp(cab.nVariaveis, 0, MAX_VARIAVEIS);
    m_nX = 0;
    m_nY = std::max(0, m_nVariaveis - 1);
}

void CPaginaDispersao::Recalcula() {
    Reinicia();
    // The point table is filled only when the header reports at least one record.
    if (m_nDados >= 1) PreencheTabelaPontos(true);
    AjustaColunas();
    // Each recalculation turns point numbering off.
    m_bNumerarPontos = false;
    Dispoe();
}

void CPaginaDispersao::AoAtualizar(int nDica) {
    // A later update that finds the records released: the model was written under the
    // window (by its own save, among others); the window goes.
    if (!Documento().DadosCarregados()) {
        FechaJanela();
        return;
    }
    // Only hint 4 recalculates; other hints leave the page as it is.
    if (nDica == 4) Recalcula();
}

void CPaginaDispersao::FechaJanela() {
    CJanelaResultado* j = Janela();
    if (!j || j->IsBeingDeleted()) return;
    // The close is deferred until after the current event and goes through a weak reference, so it
    // is skipped if the window is already gone or being deleted by then.
    wxWeakRef<CJanelaResultado> alvo(j);
    j->CallAfter([alvo] {
        if (alvo && !alvo->IsBeingDeleted()) alvo->Close(true);
    });
}

void CPaginaDispersao::AoFecharJanela() {
    // The records go with the window, unless someone may still need them: a data window,
    // or changes that wait to be saved.
    CQueltoDoc& doc = Documento();
    if (doc.DadosCarregados() && !doc.IsModified() && !doc.m_pJanelaDados) doc.LiberaDados();
}

bool CPaginaDispersao::CarregaRegistros() {
    CQueltoDoc& doc = Documento();
    // Loads the records only when they are not already loaded; false when the load fails.
    return doc.DadosCarregados() || doc.CarregaDados();
}

void CPaginaDispersao::SelecionaPrimeiraLinha() {
    // Row 0 is the header, so at least one data row is needed; the cursor goes to that row's x
    // column.
    if (m_pGrade->GetNumberRows() < 2) return;
    m_pGrade->SetGridCursor(1, m_nColunaX);
    m_pGrade->SelectRow(1);
    AoSelecionarLinha(1);
}

void CPaginaDispersao::TerminaDispersao() {
    CTChart& g = *m_pGrafico;
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    // The trend series is recalculated, the axes take the x and y names, and the number marks
    // follow the numbering flag before repainting is turned back on and the chart redrawn.
    g.RecalculaSerie(0);
    g.EixoEsquerdo().titulo = NomeVariavel(cab, m_nY);
    g.EixoInferior().titulo = NomeVariavel(cab, m_nX);
    g.LimpaTitulo();
    g.Serie(1).Marcas().visivel = m_bNumerarPontos;
    g.DefineRepintura(true);
    g.Atualiza();
}

void CPaginaDispersao::PassaVariavel(bool bX, bool bAvanca) {
    int& v = bX ? m_nX : m_nY;
    const int novo = bAvanca ? v + 1 : v - 1;
    // Steps past the first or last variable do nothing: with 5 variables and y at 4, a step up is
    // refused.
    if (novo < 0 || novo >= m_nVariaveis) return;
    v = novo;
    PreencheTabelaPontos(false);
    PintaLinhasXY();
}

void CPaginaDispersao::Classifica(int chave, int ordem) {
    // Keys 1 to 4 map to the grid columns from x onward: with x at column 2, key 1 sorts column 2
    // and key 4 sorts column 5. A nonzero return is the row the selection follows.
    if (chave < 1 || chave > 4) return;
    // The selection follows, as the left-arrow key would take it.
    if (const int linha = ClassificaGradeResultado(*m_pGrade, m_nColunaX + chave - 1, ordem == 0))
        AoSelecionarLinha(linha);
}

bool CPaginaDispersao::ExecutaComando(int id) {
    switch (id) {
    case NUMERAR_PONTOS:
        m_bNumerarPontos = !m_bNumerarPontos;
        // The flag flips even without a second series, so a later TerminaDispersao applies it.
        if (m_pGrafico->NumeroSeries() > 1) {
            m_pGrafico->Serie(1).Marcas().visivel = m_bNumerarPontos;
            m_pGrafico->Atualiza();
        }
        return true;
    case CLASSIFICAR: {
        const CabecalhoModelo& cab = *Documento().Cabecalho();
        int chave = 1, ordem = 0;
        CClassificarGrade dlg(&chave, &ordem, wxString::FromUTF8(NomeVariavel(cab, m_nX)),
                              wxString::FromUTF8(NomeVariavel(cab, m_nY)), this);
        // The dialog writes the key and the order through the pointers; any result other than
        // cancel sorts.
        if (dlg.ShowModal() != wxID_CANCEL) Classifica(chave, ordem);
        return true;
    }
    default:
        return false;
    }
}

std::optional<CPaginaResultado::EstadoComando> CPaginaDispersao::Estado(int id) const {
    switch (id) {
    case NUMERAR_PONTOS:
        return EstadoComando{true, m_bNumerarPontos};
    case CLASSIFICAR:
        return EstadoComando{true, false};
    default:
        return std::nullopt;
    }
}

void CPaginaDispersao::Copia() {
    wxBusyCursor espera;
    // With the chart focused its image is copied; otherwise the grid's cells are.
    if (FindFocus() == m_pGrafico)
        m_pGrafico->CopiaImagem();
    else
        m_pGrade->Copia();
}

int CPaginaDispersao::Prepara(ContextoImpressao& c) {
    c.FontesPadrao();
    // The page count comes from the grid; 0 is returned as it stands.
    return c.PreparaGrade(*m_pGrade);
}

void CPaginaDispersao::ImprimePagina(ContextoImpressao& c, int pagina) {
    c.ImprimeGrade(*m_pGrade, pagina);
}
