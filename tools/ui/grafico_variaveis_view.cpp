/*
 * Shows the model's included observations as points of a 3-D chart over three variables, beside a
 * grid of those points and a list of every variable's mean, minimum and maximum. The constructor
 * only creates the controls and binds the spin and size events; Prepara builds the chart series
 * and grid headings, loads the records and fills everything through AtualizaEixos. Each spin step
 * goes through MoveVariavel, which moves one index of m_eixos and redraws the grid and chart but
 * leaves the statistics list as it is. Copying, sorting and point numbering act on whichever
 * control holds the focus, and RegistraGraficoVariaveis gives the result-window registry a factory
 * for the window.
 */
#include "tools/ui/grafico_variaveis_view.h"

#include "model/ui/quelto_doc.h"
#include "platform/ctchart.h"
#include "platform/grade/tabela_grade.h"
#include "results/formato.h"
#include "shell/controles/dispoe_controle.h"
#include "shell/data/classificar_grade_dlg.h"
#include "shell/grade/grid_modelo.h"
#include "shell/janelas/janelas_resultado.h"

#include <wx/listctrl.h>
#include <wx/spinbutt.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

// Passes the size explicitly, so the conversion covers the whole string and does not stop at an
// embedded null character.
wxString U(const std::string& s) {
    return wxString::FromUTF8(s.data(), s.size());
}

// Column 0 is the bold first column, columns 1 to 3 take the current axes' titles, and 4 and 5
// hold the address and complement texts; LARGURAS_GRADE gives each column's starting width in
// pixels, in that order.
constexpr int COLUNAS_GRADE = 6;
constexpr int LARGURAS_GRADE[COLUNAS_GRADE] = {40, 80, 80, 80, 160, 120};
// Font size of the point labels that appear when NUMERAR_PONTOS turns the marks on.
constexpr int TAMANHO_MARCAS = 8;

// Key of dialog 183 (1 x, 2 y, 3 address, 4 complement) to its grid column.
int ColunaDaChave(int chave) {
    // Any other key gives -1, which makes Classifica do nothing; for example key 3 sorts column 4,
    // the address.
    switch (chave) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 4;
    case 4:
        return 5;
    default:
        return -1;
    }
}

} // namespace

CGraficoVariaveis::CGraficoVariaveis(wxWindow* pai, CQueltoDoc& doc)
    : CPaginaResultado(pai, doc, ModoAtualizacao::PreparaUmaVez) {
    m_pGrade = new CGridModelo(this, ID_GRADE, wxDefaultPosition, wxDefaultSize,
                               wxWANTS_CHARS | wxBORDER_SUNKEN);
    m_pGrade->m_pDocumento = &doc;
    m_pLista = new wxListCtrl(this, ID_LISTA, wxDefaultPosition, wxDefaultSize,
                              wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
    m_pGrafico = new CTChart(this, ID_GRAFICO);
    // The spins are the chart's children: GTK draws overlapping siblings unreliably.
    m_pSpinY =
        new wxSpinButton(m_pGrafico, ID_SPIN_Y, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    m_pSpinX =
        new wxSpinButton(m_pGrafico, ID_SPIN_X, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    m_pSpinZ =
        new wxSpinButton(m_pGrafico, ID_SPIN_Z, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    // The id is captured by value, so one pair of handlers serves all three spins: up steps the
    // variable by +1 and down by -1.
    for (wxSpinButton* s : {m_pSpinX, m_pSpinY, m_pSpinZ}) {
        const int id = s->GetId();
        s->Bind(wxEVT_SPIN_UP, [this, id](wxSpinEvent&) { MoveVariavel(id, 1); });
        s->Bind(wxEVT_SPIN_DOWN, [this, id](wxSpinEvent&) { MoveVariavel(id, -1); });
    }
    // The spins are placed relative to the chart's corners, so they follow each chart resize; Skip
    // lets the chart still handle its own resize.
    m_pGrafico->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        DispoeSpins();
        e.Skip();
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        Dispoe();
        e.Skip();
    });
}

// Any other id gives nullptr; MoveVariavel calls this only after its own id check has matched one
// of the three.
wxSpinButton* CGraficoVariaveis::Spin(int id) const {
    switch (id) {
    case ID_SPIN_X:
        return m_pSpinX;
    case ID_SPIN_Y:
        return m_pSpinY;
    case ID_SPIN_Z:
        return m_pSpinZ;
    default:
        return nullptr;
    }
}

// Built once and shared by every instance of the page.
const std::vector<int>& CGraficoVariaveis::Repassados() const {
    static const std::vector<int> ids = {cmd::EXIBIR_VARIAVEIS,
                                         cmd::EDITAR_DADOS,
                                         32832,
                                         cmd::OPERAR_DADOS,
                                         cmd::RECONSIDERAR_DADOS,
                                         cmd::CALCULAR,
                                         cmd::CORRELACOES,
                                         cmd::EQUACAO,
                                         cmd::OUTLIERS,
                                         cmd::PROJETAR,
                                         cmd::RESIDUOS,
                                         cmd::RESULTADOS,
                                         cmd::ADERENCIA,
                                         cmd::ALTERAR_NOME,
                                         cmd::EXCLUIR_VARIAVEL,
                                         cmd::INCLUIR_VARIAVEL,
                                         cmd::OPERAR_VARIAVEL,
                                         cmd::TERMO_DEPENDENTE};
    return ids;
}

// --- set-up -----------------------------------------------------------------------------

void CGraficoVariaveis::Prepara() {
    // The chart's single series must exist before AtualizaEixos fills it.
    PreparaGrafico();
    CQueltoDoc& doc = Documento();
    // The records stay loaded while the chart is open.
    m_bCarregado = doc.DadosCarregados() || doc.CarregaDados();
    const CabecalhoModelo& cab = *doc.Cabecalho();
    const int k = NumeroVariaveis(cab);
    m_eixos = EixosIniciais(k);
    PreparaGrade();
    // The range is 1 to k, and at least 1, so a model without variables still gets a valid range.
    for (wxSpinButton* s : {m_pSpinX, m_pSpinY, m_pSpinZ})
        s->SetRange(1, std::max(k, 1));
    // Spins are 1-based while the axis indices are 0-based: index 0 shows as 1.
    m_pSpinX->SetValue(m_eixos.x + 1);
    m_pSpinY->SetValue(m_eixos.y + 1);
    m_pSpinZ->SetValue(m_eixos.z + 1);
    // Without records, or when loading failed, the grid keeps its empty rows and the chart and
    // list stay empty.
    if (cab.nDados > 0 && m_bCarregado) AtualizaEixos(true);
    m_pGrade->AutoSizeColumns(false);
    m_pGrade->SetFocus();
    Dispoe();
}

void CGraficoVariaveis::PreparaGrafico() {
    CTChart& g = *m_pGrafico;
    // Repainting is off while the series and style are set and back on at the end.
    g.DefineRepintura(false);
    g.RemoveTodasSeries();
    // One 3-D point series, whose marks (the record numbers) stay hidden until NUMERAR_PONTOS
    // shows them.
    SerieGrafico& s = g.Serie(g.AdicionaSerie(SERIE_PONTOS_3D));
    s.Marcas().visivel = false;
    s.Marcas().estilo = 2;
    s.Marcas().tamanhoFonte = TAMANHO_MARCAS;
    s.Marcas().seta = false;
    s.Ponteiro().estilo = PONTEIRO_CIRCULO;
    s.Ponteiro().largura = s.Ponteiro().altura = 3;
    s.Linha().visivel = false;
    g.EixoInferior().estiloRotulo = ROTULO_VALOR;
    g.DefineAspecto3D(75, 30);
    g.EixoProfundidade().visivel = true;
    // Always a 3-D view: the style's own 3-D switch is not applied here.
    g.Define3D(true);
    OpcoesEstilo opcoes;
    opcoes.tresD = false;
    g.AplicaEstilo(EstiloDoTipo(GRAF_VARIAVEIS_NORMALIZADA), opcoes);
    g.DefineRepintura(true);
}

void CGraficoVariaveis::PreparaGrade() {
    // One grid row per enabled record below the heading row; a negative count is treated as zero.
    const int linhas = std::max(static_cast<int>(Documento().Cabecalho()->nDadosHabilitados), 0);
    m_pTabela = new CTabelaGradeTexto(1, COLUNAS_GRADE);
    m_pGrade->DefineTabela(m_pTabela, 1, 1);
    // Rows are appended only when there are some; the table starts with the heading row alone.
    if (linhas > 0) {
        m_pTabela->AppendRows(static_cast<size_t>(linhas));
        m_pGrade->SincronizaTamanho();
    }
    m_pGrade->EnableEditing(false);
    m_pGrade->SetSelectionMode(wxGrid::wxGridSelectRows);
    // A heading click sorts: numbers by value, the address columns by text.
    m_pGrade->DefineComparacaoColuna([](int coluna) -> FuncaoComparacao {
        // Columns 0 to 3 compare as numbers, 4 and 5 as text.
        return coluna <= 3 ? ComparaNumerico : ComparaTexto;
    });
    m_pGrade->DefineClassificacaoCabecalho(true);
    m_pGrade->m_bGravaClassificacao = false;
    FormatoGrade f;
    f.bNegrito = true;
    f.alinhamento = AlinhamentoGrade::Centro;
    // Columns 1 to 3 are titled later by AtualizaEixos, because their titles follow the chosen
    // axes.
    m_pTabela->DefineTexto(0, 4, "Endereço");
    m_pTabela->DefineTexto(0, 5, "Complemento");
    for (int c = 0; c < COLUNAS_GRADE; ++c) {
        m_pTabela->DefineFormato(0, c, f);
        m_pGrade->SetColSize(c, LARGURAS_GRADE[c]);
    }
}

// --- axes, list, grid and chart ---------------------------------------------------------

void CGraficoVariaveis::AtualizaEixos(bool bEstatisticas) {
    wxBusyCursor espera;
    CQueltoDoc& doc = Documento();
    // Saving the model releases the records: they are read again.
    if (!doc.DadosCarregados() && !doc.CarregaDados()) return;
    const CabecalhoModelo& cab = *doc.Cabecalho();
    const ListaDados& dados = doc.Dados();

    // z titles the depth axis, y the left axis and x the bottom axis.
    m_pGrafico->EixoProfundidade().titulo = NomeVariavel(cab, m_eixos.z);
    m_pGrafico->EixoEsquerdo().titulo = NomeVariavel(cab, m_eixos.y);
    m_pGrafico->EixoInferior().titulo = NomeVariavel(cab, m_eixos.x);

    const auto titulos = TitulosColunas(cab, m_eixos);
    const auto linhas = LinhasPontosVariaveis(cab, dados, m_eixos);
    m_pGrade->BeginBatch();
    for (int c = 0; c < 3; ++c)
        m_pTabela->DefineTexto(0, c + 1, titulos[static_cast<std::size_t>(c)]);
    // atuais leaves out the heading row; for example 9 data rows and n = 6 deletes 3 rows starting
    // at row 7, while n = 12 appends 3.
    const int n = static_cast<int>(linhas.size());
    const int atuais = m_pTabela->GetNumberRows() - 1;
    if (atuais > n)
        m_pTabela->DeleteRows(static_cast<size_t>(n + 1), static_cast<size_t>(atuais - n));
    else if (atuais < n)
        m_pTabela->AppendRows(static_cast<size_t>(n - atuais));
    // Every cell is read-only, column 0 is bold, columns 0 to 3 are right-aligned and the text
    // columns left-aligned.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < COLUNAS_GRADE; ++c) {
            m_pTabela->DefineTexto(
                r + 1, c, linhas[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
            FormatoGrade f;
            f.bNegrito = c == 0;
            f.alinhamento = c <= 3 ? AlinhamentoGrade::Direita : AlinhamentoGrade::Esquerda;
            f.bSomenteLeitura = true;
            m_pTabela->DefineFormato(r + 1, c, f);
        }
    m_pGrade->SincronizaTamanho();
    m_pGrade->EndBatch();

    // The list is rebuilt whole, columns included, only on request; MoveVariavel passes false
    // because the statistics do not depend on the chosen axes.
    if (bEstatisticas) {
        const auto lista = LinhasListaVariaveis(
            cab, CalculaEstatisticasVariaveis(cab, dados, ValorEstatistica::Bruto));
        m_pLista->Freeze();
        m_pLista->ClearAll();
        m_pLista->InsertColumn(0, wxString::FromUTF8("Variável"), wxLIST_FORMAT_LEFT, 100);
        m_pLista->InsertColumn(1, wxString::FromUTF8("Valor Médio"), wxLIST_FORMAT_RIGHT, 95);
        m_pLista->InsertColumn(2, wxString::FromUTF8("Valor Mínimo"), wxLIST_FORMAT_RIGHT, 95);
        m_pLista->InsertColumn(3, wxString::FromUTF8("Valor Máximo"), wxLIST_FORMAT_RIGHT, 95);
        for (std::size_t v = 0; v < lista.size(); ++v) {
            const long i = m_pLista->InsertItem(static_cast<long>(v), U(lista[v].nome));
            m_pLista->SetItem(i, 1, U(lista[v].media));
            m_pLista->SetItem(i, 2, U(lista[v].minimo));
            m_pLista->SetItem(i, 3, U(lista[v].maximo));
        }
        // GTK's blanks are wider than the system font's: a figure column grows rather than
        // cut its "%15.4f" text.
        for (int c = 1; c < 4; ++c) {
            m_pLista->SetColumnWidth(c, wxLIST_AUTOSIZE);
            if (m_pLista->GetColumnWidth(c) < 95) m_pLista->SetColumnWidth(c, 95);
        }
        m_pLista->Thaw();
    }
    m_pLista->Refresh();
    m_pGrade->ForceRefresh();
    // The chart is filled last, from the same axes as the grid.
    PreencheGrafico(PontosVariaveis(cab, dados, m_eixos));
}

void CGraficoVariaveis::PreencheGrafico(const std::vector<PontoVariaveis>& pontos) {
    CTChart& g = *m_pGrafico;
    // Before PreparaGrafico has added its series there is nothing to fill.
    if (g.NumeroSeries() == 0) return;
    SerieGrafico& s = g.Serie(0);
    s.LimpaPontos();
    g.DefineRepintura(false);
    // Every point gets the style's point colour and is labelled with its record number.
    const CorGrafico cor = CorDoEstilo(EstiloDoTipo(GRAF_VARIAVEIS_NORMALIZADA).crPontos);
    for (const PontoVariaveis& p : pontos)
        s.AdicionaPonto3D(p.x, p.y, p.z, std::to_string(p.nDado), cor);
    g.DefineRepintura(true);
    g.LimpaTitulo();
    g.Atualiza();
}

void CGraficoVariaveis::MoveVariavel(int idSpin, int delta) {
    // The variable count is read from the header at each step.
    const int k = NumeroVariaveis(*Documento().Cabecalho());
    int* indice = idSpin == ID_SPIN_X   ? &m_eixos.x
                  : idSpin == ID_SPIN_Y ? &m_eixos.y
                  : idSpin == ID_SPIN_Z ? &m_eixos.z
                                        : nullptr;
    if (!indice) return;
    *indice = PassoVariavel(*indice, delta, k);
    // The spin shows where its variable is, so it stops where the variables end.
    Spin(idSpin)->SetValue(*indice + 1);
    // Only the grid and chart follow the step; the statistics list is left as it is.
    if (m_bCarregado) AtualizaEixos(false);
}

// --- layout -----------------------------------------------------------------------------

void CGraficoVariaveis::Dispoe() {
    const wxSize t = GetClientSize();
    const int w = t.x, h = t.y;
    // Nothing is placed while the page has no area, as before it is first shown.
    if (w <= 0 || h <= 0) return;
    // Turns corner coordinates into a width and height of at least 1 pixel.
    auto coloca = [](wxWindow* janela, int esquerda, int topo, int direita, int base) {
        PoeControle(janela, esquerda, topo, std::max(1, direita - esquerda),
                    std::max(1, base - topo));
    };
    // Grid in the left half, list in the upper right, chart in the lower right: at 800 by 600 the
    // grid spans 0,0 to 399,598, the list 402,0 to 796,298 and the chart 402,302 to 796,598.
    coloca(m_pGrade, 0, 0, w / 2 - 1, h - 2);
    coloca(m_pLista, w / 2 + 2, 0, w - 4, h / 2 - 2);
    coloca(m_pGrafico, w / 2 + 2, h / 2 + 2, w - 4, h - 2);
    DispoeSpins();
}

void CGraficoVariaveis::DispoeSpins() {
    // The Y spin sits at the chart's top-left corner at its best size; Z and X go to the bottom
    // corners.
    m_pSpinY->SetSize(wxRect(wxPoint(0, 0), m_pSpinY->GetBestSize()));
    m_pGrafico->PoeNosCantosInferiores(m_pSpinZ, m_pSpinX);
}

// --- commands ---------------------------------------------------------------------------

bool CGraficoVariaveis::FocoEm(const wxWindow* janela) const {
    // Walks up from the focused window, so a focused child of the control also counts; with no
    // focus the answer is false.
    for (const wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
        if (w == janela) return true;
    return false;
}

void CGraficoVariaveis::Copia() {
    // The list offers nothing to copy, matching the disabled COPIAR state that Estado gives it.
    if (FocoEm(m_pLista)) return;
    wxBusyCursor espera;
    if (FocoEm(m_pGrafico))
        m_pGrafico->CopiaImagem();
    else
        m_pGrade->Copia();
}

void CGraficoVariaveis::Classifica(int chave, int ordem) {
    const int coluna = ColunaDaChave(chave);
    // With the heading and at most one data row there is nothing to sort.
    if (coluna < 0 || m_pGrade->GetNumberRows() < 2) return;
    m_pGrade->ClassificaColuna(coluna, ordem == 0);
    m_pGrade->ForceRefresh();
}

bool CGraficoVariaveis::ExecutaComando(int id) {
    switch (id) {
    case NUMERAR_PONTOS:
        // The flag flips even without a series; the marks follow it when one exists.
        m_bNumerarPontos = !m_bNumerarPontos;
        if (m_pGrafico->NumeroSeries() > 0) {
            m_pGrafico->Serie(0).Marcas().visivel = m_bNumerarPontos;
            m_pGrafico->Atualiza();
        }
        return true;
    case CLASSIFICAR: {
        // Without the grid focused the command is still reported as handled, but nothing happens.
        if (!FocoEm(m_pGrade)) return true;
        int chave = 1, ordem = 0;
        // The dialog offers the current x and y headings as sort keys, starting from key 1 and
        // order 0.
        const std::string x = m_pTabela ? m_pTabela->Texto(0, 1) : std::string();
        const std::string y = m_pTabela ? m_pTabela->Texto(0, 2) : std::string();
        CClassificarGrade dlg(&chave, &ordem, U(x), U(y), this, wxString::FromUTF8("&Complemento"));
        if (dlg.ShowModal() != wxID_CANCEL) Classifica(chave, ordem);
        m_pGrade->SetFocus();
        return true;
    }
    default:
        return false;
    }
}

// NUMERAR_PONTOS is always enabled and checked by the flag; other ids give nullopt.
std::optional<CPaginaResultado::EstadoComando> CGraficoVariaveis::Estado(int id) const {
    switch (id) {
    case NUMERAR_PONTOS:
        return EstadoComando{true, m_bNumerarPontos};
    case CLASSIFICAR:
        return EstadoComando{FocoEm(m_pGrade), false};
    case cmd::COPIAR:
        return EstadoComando{!FocoEm(m_pLista), false};
    default:
        return std::nullopt;
    }
}

// --- registration -----------------------------------------------------------------------

void RegistraGraficoVariaveis() {
    // Each window is created with the variable chart as its only page and started before it is
    // returned.
    RegistraJanelaResultado(SlotJanela::GraficoVariaveis, [](CQueltoDoc& doc, wxWindow* principal) {
        auto* janela = new CJanelaResultado(doc, dynamic_cast<wxMDIParentFrame*>(principal),
                                            SlotJanela::GraficoVariaveis, nullptr, false, true);
        janela->AdicionaPagina(new CGraficoVariaveis(janela->PaiPaginas(), doc), wxString());
        janela->Inicia();
        return static_cast<wxWindow*>(janela);
    });
}
