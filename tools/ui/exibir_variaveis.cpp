/*
 * The raw scatter view: a property pane over the point grid holds the selected record's marker
 * item, a highlight filter (variable, colour, operator, value) and a K-means cluster count. Every
 * change in the pane lands in AplicaPropriedade, which stores the filter in the three filter
 * fields and redraws. The points drawn are the grid rows whose observation is included and whose
 * mark cell is " "; PreencheDispersao and AgrupaKMedias both walk those rows and read each record
 * by the 1-based number in column 1. Clusters add chart series after the first two and colour grid
 * column 0, and LimpaAgrupamentos undoes both. Stepping a variable clears them first.
 */
#include "tools/ui/exibir_variaveis.h"

#include "model/cp1252.h"
#include "model/numeros.h"
#include "resources/textos.h"
#include "model/ui/quelto_doc.h"
#include "platform/ctchart.h"
#include "platform/grade/tabela_grade.h"
#include "results/formato.h"
#include "results/ui/residuos_property_grid.h"
#include "shell/controles/ids_comando.h"
#include "shell/controles/itens_grade.h"
#include "shell/data/notificador_janela.h"
#include "shell/grade/grid_modelo.h"
#include "shell/janelas/icones_programa.h"
#include "shell/nucleo/comandos_modelo.h"
#include "tools/dispersao.h"
#include "tools/kmedias.h"

#include <wx/listctrl.h>
#include <wx/propgrid/props.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Window id of the pane; the transformed and normalised views use the same value.
constexpr int ID_PAINEL = 1111;
// Property names by which ItemFiltro finds the pane's items.
constexpr char kVariavel[] = "filtroVariavel";
constexpr char kCor[] = "filtroCor";
constexpr char kFiltro[] = "filtroOperador";
constexpr char kValor[] = "filtroValor";
constexpr char kAgrupamentos[] = "agrupamentos";

// Texts here are UTF-8, so every wx label passes through this.
wxString U(const std::string& s) {
    return wxString::FromUTF8(s);
}

// Gives the colour item its starting value, the style's point colour.
wxColour CorWx(CorGrafico c) {
    return wxColour(VermelhoDe(c), VerdeDe(c), AzulDe(c));
}

} // namespace

// Column 0 holds the mark and column 1 the record number, so x is grid column 2.
CExibirVariaveis::CExibirVariaveis(wxWindow* pai, CQueltoDoc& doc)
    : CPaginaDispersao(pai, doc, GRAF_VARIAVEIS_DIRETA, 2) {
    m_pPainel = new CResiduosPropertyGrid(this, ID_PAINEL, true, "K - Médias",
                                          "Agrupar os pontos por K - Médias");
    DefinePainel(m_pPainel);
    // Realize is needed after the bitmap change for the toolbar to show the new icon.
    if (wxToolBar* barra = m_pPainel->GetToolBar()) {
        barra->SetToolNormalBitmap(IdWx(K_MEDIAS_DISPERSAO), IconeComando(cmd::K_MEDIAS, 16));
        barra->Realize();
    }
    // The pane's changes and the toolbar's K-means button are both wired here; the button arrives
    // as a menu event with the command's id.
    m_pPainel->Bind(wxEVT_PG_CHANGED, &CExibirVariaveis::AplicaPropriedade, this);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { AgrupaKMedias(); }, IdWx(K_MEDIAS_DISPERSAO));
    // The list's check boxes are what DesativaSelecionados compares with the header's enabled
    // variables.
    ListaComMarcas();
}

// The stored filter is reset at the end to match the new items' starting values (no variable, no
// operator, 0), so a rebuilt pane never leaves a highlight it does not show.
void CExibirVariaveis::MontaPainel() {
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    CResiduosPropertyGrid& p = *m_pPainel;
    p.Monta(cab, true);
    p.Append(new wxPropertyCategory(U("Adicionar ao gráfico"), "cFiltro"));
    wxArrayString nomes;
    // Choice 0 is the blank "no variable", so choice v + 1 is variable v: choice 3 reads
    // dValores[2] in PreencheDispersao.
    nomes.Add(" ");
    for (int v = 0; v < m_nVariaveis; ++v)
        nomes.Add(U(NomeVariavel(cab, v)));
    p.Append(new wxEnumProperty(U("Variável"), kVariavel, nomes, wxArrayInt(), 0));
    auto* cor = new CItemCor("Cor", CorWx(CorDoEstilo(EstiloDoTipo(GRAF_VARIAVEIS_DIRETA).crPontos)));
    cor->SetName(kCor);
    p.Append(cor);
    wxArrayString operadores;
    // The chosen index (0 blank, 1 "=", 2 "<", 3 ">") is what is stored and passed to PassaFiltro.
    for (const char* o : {" ", "=", "<", ">"})
        operadores.Add(o);
    p.Append(new wxEnumProperty("Filtro", kFiltro, operadores, wxArrayInt(), 0));
    p.Append(new wxStringProperty("Valor", kValor, U(FormataNumero(0, 4))));
    p.Append(new wxPropertyCategory(U("K - Médias"), "cKMedias"));
    // Kept as text and parsed only when K-means runs.
    p.Append(new wxStringProperty(U("Num. agrupamentos"), kAgrupamentos, "2"));
    m_nVariavelFiltro = m_nOperadorFiltro = 0;
    m_dValorFiltro = 0;
}

wxPGProperty* CExibirVariaveis::ItemFiltro(const char* nome) const {
    return m_pPainel->GetPropertyByName(nome);
}

// The pane is rebuilt only on a full fill, and only when an expected item is missing or the
// variable choices no longer number m_nVariaveis + 1 (5 variables need 6 choices); otherwise the
// user's filter settings survive.
void CExibirVariaveis::PreencheTabelaPontos(bool bCompleta) {
    wxBusyCursor espera;
    if (!CarregaRegistros()) return;
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    const ListaDados& dados = Documento().Dados();
    if (bCompleta && (!ItemFiltro(kVariavel) || m_pPainel->GetPropertyByName("var0") == nullptr ||
                      static_cast<int>(ItemFiltro(kVariavel)->GetChoices().GetCount()) !=
                          m_nVariaveis + 1))
        MontaPainel();
    PreencheGradeMarcada(dados, [&cab](int v) { return cab.nCasasDecimais[v]; }, bCompleta);
    AjustaLista();
    PintaLinhasXY();
    SelecionaPrimeiraLinha();
    PreencheDispersao();
}

// Row 0 holds headings. A column-1 text atoi cannot read gives 0, so i is -1 and the row is
// skipped, as are null records, disabled records and rows marked "*".
std::vector<int> CExibirVariaveis::LinhasMostradas() const {
    std::vector<int> linhas;
    const CGridModelo& g = *Grade();
    const ListaDados& dados = Documento().Dados();
    for (int r = 1; r < g.GetNumberRows(); ++r) {
        const int i = std::atoi(g.TextoCelula(r, 1).c_str()) - 1;
        if (i < 0 || i >= static_cast<int>(dados.size()) || !dados[static_cast<std::size_t>(i)] ||
            dados[static_cast<std::size_t>(i)]->bDesabilitado || g.TextoCelula(r, 0) != " ")
            continue;
        linhas.push_back(r);
    }
    return linhas;
}

void CExibirVariaveis::PreencheDispersao() {
    // Nothing is drawn before the records are loaded or while the chart has fewer than its two
    // base series.
    if (!Documento().DadosCarregados() || Grafico()->NumeroSeries() < 2) return;
    CTChart& g = *Grafico();
    const ListaDados& dados = Documento().Dados();
    const CorGrafico normal = CorDoEstilo(EstiloDoTipo(GRAF_VARIAVEIS_DIRETA).crPontos);
    CorGrafico destaque = normal;
    // Without a colour item, highlighted points keep the normal colour.
    if (auto* cor = dynamic_cast<CItemCor*>(ItemFiltro(kCor))) {
        const wxColour& c = cor->Cor();
        destaque = RGBGrafico(c.Red(), c.Green(), c.Blue());
    }
    // Repainting stays off while both base series are refilled.
    g.DefineRepintura(false);
    g.Serie(0).LimpaPontos();
    g.Serie(1).LimpaPontos();
    for (int r : LinhasMostradas()) {
        const int numero = std::atoi(Grade()->TextoCelula(r, 1).c_str());
        const RegistroDado& d = *dados[static_cast<std::size_t>(numero - 1)];
        // Highlights only when a variable is chosen and in range; the filter index is 1-based,
        // hence the - 1.
        const bool bDestaque =
            m_nVariavelFiltro > 0 && m_nVariavelFiltro <= m_nVariaveis &&
            PassaFiltro(m_nVariavelFiltro, m_nOperadorFiltro, m_dValorFiltro,
                        d.dValores[m_nVariavelFiltro - 1]);
        // Each point is labelled with its record number.
        g.Serie(1).AdicionaPonto(d.dValores[m_nX], d.dValores[m_nY], std::to_string(numero),
                                 bDestaque ? destaque : normal);
    }
    TerminaDispersao();
}

// The heading row and rows past the end are ignored. The marker item shows checked when the row is
// not marked "*", that is, when the point is kept.
void CExibirVariaveis::AoSelecionarLinha(int linha) {
    CGridModelo& g = *Grade();
    if (linha < 1 || linha >= g.GetNumberRows() || !CarregaRegistros()) return;
    const int numero = std::atoi(g.TextoCelula(linha, 1).c_str());
    m_pPainel->DefineLinhaMarcacao(linha);
    if (CItemMarcacao* m = m_pPainel->Marcacao()) {
        m->DefineMarcacao(g.TextoCelula(linha, 0) != "*");
        m_pPainel->SelectProperty(m);
    }
    m_pPainel->MostraDadoSelecionado(*Documento().Cabecalho(), Documento().Dados(), numero - 1);
    g.ForceRefresh();
}

// The marker item writes the mark cell of the pane's row (checked " ", unchecked "*"). That branch
// falls through to the redraw, so unchecking a point removes it from the chart.
void CExibirVariaveis::AplicaPropriedade(wxPropertyGridEvent& e) {
    wxPGProperty* p = e.GetProperty();
    if (!p) return;
    if (p == m_pPainel->Marcacao()) {
        const int linha = m_pPainel->LinhaMarcacao();
        if (linha < 1 || linha >= Grade()->GetNumberRows()) return;
        Grade()->DefineTextoCelula(linha, 0, m_pPainel->Marcacao()->ObtemMarcacao() ? " " : "*");
        Grade()->ForceRefresh();
    } else if (p == ItemFiltro(kVariavel))
        m_nVariavelFiltro = std::max(0, p->GetChoiceSelection());
    else if (p == ItemFiltro(kFiltro))
        m_nOperadorFiltro = std::max(0, p->GetChoiceSelection());
    else if (p == ItemFiltro(kValor)) {
        double v = 0;
        // An unreadable value puts back the last accepted one, says message 304 and skips the
        // redraw.
        if (!NumeroDigitadoValido(p->GetValueAsString().utf8_string())) {
            p->SetValueFromString(U(FormataNumero(m_dValorFiltro, 4)));
            NotificadorJanela(this).Mensagem(::Texto(304), IconeMensagem::Pare, {});
            return;
        }
        LeNumero(p->GetValueAsString().utf8_string(), v);
        m_dValorFiltro = v;
        // The accepted value is rewritten in the 4-decimal form it is shown in.
        p->SetValueFromString(U(FormataNumero(v, 4)));
    } else if (p != ItemFiltro(kCor))
        return;
    if (CarregaRegistros()) PreencheDispersao();
}

// Clusters computed on the old x and y would no longer match the axes.
void CExibirVariaveis::PassaVariavel(bool bX, bool bAvanca) {
    LimpaAgrupamentos();
    CPaginaDispersao::PassaVariavel(bX, bAvanca);
}

bool CExibirVariaveis::ExecutaComando(int id) {
    switch (id) {
    case SALVAR_DISPERSAO:
        DesativaSelecionados();
        return true;
    case K_MEDIAS_DISPERSAO:
        AgrupaKMedias();
        return true;
    default:
        return CPaginaDispersao::ExecutaComando(id);
    }
}

std::optional<CPaginaResultado::EstadoComando> CExibirVariaveis::Estado(int id) const {
    // Both commands have a fixed state here, whatever the data; other ids go to the base class.
    if (id == SALVAR_DISPERSAO || id == K_MEDIAS_DISPERSAO) return EstadoComando{true, false};
    return CPaginaDispersao::Estado(id);
}

// Marked rows give 1-based record numbers. The variables count as changed when any check box
// differs from the header's bHabilitada. With no marks and no change, nothing is asked.
void CExibirVariaveis::DesativaSelecionados() {
    CQueltoDoc& doc = Documento();
    CabecalhoModelo& cab = *doc.Cabecalho();
    std::vector<int> marcados;
    for (int r = 1; r < Grade()->GetNumberRows(); ++r)
        if (Grade()->TextoCelula(r, 0) == "*")
            marcados.push_back(std::atoi(Grade()->TextoCelula(r, 1).c_str()));
    std::vector<int32_t> habilitadas(static_cast<std::size_t>(m_nVariaveis));
    bool bVariaveis = false;
    for (int v = 0; v < m_nVariaveis && v < Lista()->GetItemCount(); ++v) {
        habilitadas[static_cast<std::size_t>(v)] = Lista()->IsItemChecked(v) ? 1 : 0;
        bVariaveis |= (habilitadas[static_cast<std::size_t>(v)] != 0) != (cab.bHabilitada[v] != 0);
    }
    if (marcados.empty() && !bVariaveis) return;
    NotificadorJanela avisos(this);
    // A locked model is never changed from here.
    if (const auto msg = GuardaProtecao(cab)) {
        avisos.Mensagem(*msg, IconeMensagem::Exclamacao, {});
        return;
    }
    if (avisos.Pergunta("Deseja desativar os elementos selecionados?", BotoesPergunta::SimNao,
                        IconeMensagem::Pergunta) != RespostaPergunta::Sim)
        return;
    // DesabilitaDado takes the 0-based index.
    for (int numero : marcados)
        doc.DesabilitaDado(numero - 1);
    if (bVariaveis)
        for (int v = 0; v < m_nVariaveis; ++v)
            cab.bHabilitada[v] = habilitadas[static_cast<std::size_t>(v)];
    // Changed data clears the calculated and trained-network flags.
    cab.nCalculado = 0;
    cab.bRedeTreinada = 0;
    // Set before the write, so a failed write leaves the model marked as changed; it is cleared
    // only after success.
    doc.Modify(true);
    if (!CarregaRegistros() || !doc.GravaDados()) return; // told; the model waits to be saved
    doc.Modify(false);
    doc.Atualiza(4);
    doc.CarregaDados();
    FechaJanela();
}

// Series are removed from the last one down to index 2, so the remaining indices stay valid.
// Column 0 then takes back column 1's background, undoing the cluster colours.
void CExibirVariaveis::LimpaAgrupamentos() {
    CTChart& g = *Grafico();
    for (int s = g.NumeroSeries() - 1; s >= 2; --s)
        g.RemoveSerie(s);
    CGridModelo& grade = *Grade();
    for (int r = 1; r < grade.GetNumberRows(); ++r) {
        FormatoGrade f = m_pTabela->Formato(r, 0);
        f.crFundo = m_pTabela->Formato(r, 1).crFundo;
        m_pTabela->DefineFormato(r, 0, f);
    }
    grade.ForceRefresh();
    g.Atualiza();
}

void CExibirVariaveis::AgrupaKMedias() {
    if (!CarregaRegistros()) return;
    LimpaAgrupamentos();
    // What is being typed in the item counts, though not yet entered.
    m_pPainel->GetGrid()->CommitChangesFromEditor();
    wxPGProperty* item = ItemFiltro(kAgrupamentos);
    const std::string texto = item ? item->GetValueAsString().utf8_string() : std::string();
    // K is read whole: "2,5" or "1.5" is no number of clusters. An empty item does nothing.
    int k = 0;
    NotificadorJanela avisos(this);
    if (texto.find_first_not_of(" \t") != std::string::npos && !LeInteiroDigitado(texto, k)) {
        avisos.Mensagem(::Texto(304), IconeMensagem::Pare, {});
        // Back in the item, its text selected (an editor off the pane's view upsets GTK).
        m_pPainel->GetGrid()->EnsureVisible(item);
        m_pPainel->GetGrid()->SelectProperty(item, true);
        return;
    }
    if (k == 0) return;
    const std::vector<int> linhas = LinhasMostradas();
    const int n = static_cast<int>(linhas.size());
    // K must lie strictly between 1 and the number of shown points: with 10 points, 2 to 9 are
    // accepted, and 10 is rejected.
    if (k <= 1 || k >= n) {
        avisos.Mensagem(MENSAGEM_NUMERO_AGRUPAMENTOS, IconeMensagem::Exclamacao, {});
        return;
    }
    const ListaDados& dados = Documento().Dados();
    std::vector<double> x, y;
    // x and y follow the order of linhas, so index l maps a point back to its grid row.
    for (int r : linhas) {
        const RegistroDado& d =
            *dados[static_cast<std::size_t>(std::atoi(Grade()->TextoCelula(r, 1).c_str()) - 1)];
        x.push_back(d.dValores[m_nX]);
        y.push_back(d.dValores[m_nY]);
    }
    AgrupamentoKMedias saida;
    ResultadoKMedias resultado;
    {
        wxBusyCursor espera;
        // The initial centres are drawn from the n points; the busy cursor covers only the
        // computation.
        resultado = ::AgrupaKMedias(x, y, k, SorteiaCentrosIniciais(n, k), saida);
    }
    // With coincident centres, no series is added.
    if (resultado == ResultadoKMedias::CentrosCoincidentes) {
        avisos.Mensagem(MENSAGEM_CENTROS_COINCIDENTES, IconeMensagem::Exclamacao, {});
        return;
    }
    if (resultado == ResultadoKMedias::NumeroInvalido) return;
    // A run stopped at the pass limit is drawn as its last pass left it.
    CTChart& g = *Grafico();
    g.DefineRepintura(false);
    // Groups in saida.grupo are numbered 1..k. Each gets a new series with that series' own
    // colour, and the same colour fills column 0 of its rows.
    for (int c = 1; c <= k; ++c) {
        SerieGrafico& s = g.Serie(g.AdicionaSerie(SERIE_PONTOS));
        s.Marcas().visivel = false;
        for (int l = 0; l < n; ++l) {
            if (saida.grupo[static_cast<std::size_t>(l)] != c) continue;
            s.AdicionaPonto(x[static_cast<std::size_t>(l)], y[static_cast<std::size_t>(l)], {},
                            s.Cor());
            const int r = linhas[static_cast<std::size_t>(l)];
            FormatoGrade f = m_pTabela->Formato(r, 0);
            f.crFundo = s.Cor();
            m_pTabela->DefineFormato(r, 0, f);
        }
    }
    // The centres go into one last series as grey diamonds of size 6.
    SerieGrafico& centros = g.Serie(g.AdicionaSerie(SERIE_PONTOS));
    centros.Marcas().visivel = false;
    centros.Ponteiro().estilo = PONTEIRO_LOSANGO;
    centros.Ponteiro().largura = centros.Ponteiro().altura = 6;
    for (const auto& q : saida.centros)
        centros.AdicionaPonto(q[0], q[1], {}, RGBGrafico(128, 128, 128));
    Grade()->ForceRefresh();
    // Repainting is turned back on only after every cluster series and the centres are in.
    g.DefineRepintura(true);
    g.Atualiza();
}
