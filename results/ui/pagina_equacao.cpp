/*
 * Builds a page that has two modes, fixed at construction by bRegressao: regression equation and
 * estimation function. A six-column table lists one row per variable, a read-only rich-text box
 * holds the equation, and a chart plots the sensitivity of one independent variable chosen with
 * the spin. Prepara sets up the chart series and the table columns, and Recalcula computes m_r,
 * the rows and the text, then fills all three controls from them. In regression mode these come
 * from the document's loaded data, otherwise from the work records in the model file. The page
 * draws a frame around the focused control itself. Printing follows a plan that mixes table pages
 * with sensitivity pages for one variable each.
 */
#include "results/ui/pagina_equacao.h"

#include "model/arquivo_modelo.h"
#include "model/ui/quelto_doc.h"
#include "platform/ctchart.h"
#include "results/formato.h"
#include "results/ui/grafico_resultado.h"
#include "shell/controles/colunas_lista.h"
#include "shell/controles/dispoe_controle.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/settings.h>
#include <wx/spinbutt.h>

#include <algorithm>

namespace {

// Builds the wxString from the pointer and the length, decoding the bytes as UTF-8.
wxString U(const std::string& s) {
    return wxString::FromUTF8(s.data(), s.size());
}

constexpr int ID_TABELA = 1087;
constexpr int ID_TEXTO = 1128;
constexpr int ID_GIRO = 1134;
constexpr int ID_GRAFICO = 1144;
constexpr int MARGEM = 4; // room for the focus frame around each control

// ImprimePagina also prints these headings, indexing them by the same column numbers as the band.
constexpr ColunaLista kColunas[6] = {
    {"Variável", wxLIST_FORMAT_LEFT, 160},     {"Valor Médio", wxLIST_FORMAT_RIGHT, 100},
    {"t Calculado", wxLIST_FORMAT_RIGHT, 100}, {"Coef.Equação", wxLIST_FORMAT_RIGHT, 140},
    {"Transf.", wxLIST_FORMAT_CENTRE, 60},     {"Relac.", wxLIST_FORMAT_CENTRE, 70},
};

// The row icons: 0 the dependent, 1 an independent, 2 a two-valued independent.
wxImageList* ImagensLinhas() {
    // Each 16x16 icon is drawn on a teal background, which the mask then turns transparent.
    auto* lista = new wxImageList(16, 16, true);
    const wxColour cores[3] = {wxColour(30, 110, 210), wxColour(40, 160, 90),
                               wxColour(230, 180, 0)};
    for (int i = 0; i < 3; ++i) {
        wxBitmap bmp(16, 16, 24);
        {
            // The DC lives in its own block so it releases the bitmap before the mask is built
            // from it.
            wxMemoryDC dc(bmp);
            dc.SetBackground(wxBrush(wxColour(0, 128, 128)));
            dc.Clear();
            // The outline is a darker shade of the fill colour, since a lightness below 100
            // darkens it.
            dc.SetPen(wxPen(cores[i].ChangeLightness(70)));
            dc.SetBrush(wxBrush(cores[i]));
            if (i == 0)
                dc.DrawRectangle(2, 2, 12, 12);
            else if (i == 1)
                dc.DrawCircle(8, 8, 5);
            else {
                dc.DrawCircle(5, 8, 3);
                dc.DrawCircle(11, 8, 3);
            }
        }
        bmp.SetMask(new wxMask(bmp, wxColour(0, 128, 128)));
        lista->Add(bmp);
    }
    return lista;
}

} // namespace

CPaginaEquacao::CPaginaEquacao(wxWindow* pai, CQueltoDoc& doc, bool bRegressao)
    : CPaginaResultado(pai, doc, ModoAtualizacao::PreparaUmaVez), m_bRegressao(bRegressao) {
    long estilo = wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN;
    // Grid lines are drawn only in regression mode.
    if (bRegressao) estilo |= wxLC_HRULES | wxLC_VRULES;
    m_pTabela = new wxListCtrl(this, ID_TABELA, wxDefaultPosition, wxDefaultSize, estilo);
    m_pTexto = new wxRichTextCtrl(this, ID_TEXTO, wxString(), wxDefaultPosition, wxDefaultSize,
                                  wxRE_MULTILINE | wxRE_READONLY | wxBORDER_SUNKEN);
    m_pGrafico = new CTChart(this, ID_GRAFICO);
    m_pGiro = new wxSpinButton(this, ID_GIRO, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    m_formato.SetFontFaceName(m_pTabela->GetFont().GetFaceName());
    m_formato.SetFontSize(10);

    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        Dispoe();
        e.Skip();
    });
    Bind(wxEVT_PAINT, &CPaginaEquacao::DesenhaMoldura, this);
    // The frame has to follow the focus: gaining focus in a child and losing it in a framed
    // control both repaint the page.
    Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& e) {
        Refresh();
        e.Skip();
    });
    for (wxWindow* w : {static_cast<wxWindow*>(m_pTabela), static_cast<wxWindow*>(m_pTexto),
                        static_cast<wxWindow*>(m_pGrafico)})
        w->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
            Refresh();
            e.Skip();
        });
    m_pGiro->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent&) { MudaVariavel(1); });
    m_pGiro->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent&) { MudaVariavel(-1); });
    // Only in estimation mode, this chart event focuses the chart, reframes it and copies its
    // image.
    if (!bRegressao)
        m_pGrafico->Bind(EVT_TCHART_EVENTO3, [this](wxCommandEvent&) {
            m_pGrafico->SetFocus();
            Refresh();
            m_pGrafico->CopiaImagem();
        });
}

CPaginaEquacao::~CPaginaEquacao() = default;

const std::vector<int>& ComandosRepassadosEquacao() {
    static const std::vector<int> ids = {
        cmd::CALCULAR,        cmd::CORRELACOES,      cmd::OUTLIERS,
        cmd::PROJETAR,        cmd::RESIDUOS,         cmd::RESULTADOS,
        cmd::EDITAR_DADOS,    cmd::OPERAR_DADOS,     cmd::RECONSIDERAR_DADOS,
        cmd::ALTERAR_NOME,    cmd::EXCLUIR_VARIAVEL, cmd::INCLUIR_VARIAVEL,
        cmd::OPERAR_VARIAVEL, cmd::TERMO_DEPENDENTE, cmd::HABILITAR_VARIAVEIS,
        cmd::ADERENCIA,       cmd::EXIBIR_VARIAVEIS, cmd::PROPRIEDADES};
    return ids;
}

const std::vector<int>& CPaginaEquacao::Repassados() const {
    return ComandosRepassadosEquacao();
}

std::string CPaginaEquacao::Titulo() const {
    return m_bRegressao ? "Equação Regressão" : "Função Estimativa";
}

wxString CPaginaEquacao::TituloImpressao() const {
    return Documento().GetUserReadableName() + " - " + U(Titulo());
}

std::string CPaginaEquacao::Nome(int j) const {
    // j indexes the compacted header; the name is empty until Recalcula has built that header.
    return m_pCompacto ? NomeVariavel(*m_pCompacto, j) : std::string();
}

void CPaginaEquacao::Dispoe() {
    // For 800x600, the table goes at 4,4 sized 792x292, the text at 4,304 sized 392x292, and the
    // chart at 404,304 sized 392x292. The spin sits at the chart's top-right corner, at x 796
    // minus its width.
    const wxSize t = GetClientSize();
    const int meiaAltura = t.y / 2, meiaLargura = t.x / 2;
    PoeControle(m_pTabela, MARGEM, MARGEM, t.x - 2 * MARGEM, meiaAltura - 2 * MARGEM);
    PoeControle(m_pTexto, MARGEM, meiaAltura + MARGEM, meiaLargura - 2 * MARGEM,
                t.y - meiaAltura - 2 * MARGEM);
    m_pGrafico->SetSize(meiaLargura + MARGEM, meiaAltura + MARGEM, t.x - meiaLargura - 2 * MARGEM,
                        t.y - meiaAltura - 2 * MARGEM);
    const wxSize g = m_pGiro->GetBestSize();
    m_pGiro->SetSize(t.x - MARGEM - g.x, meiaAltura + MARGEM, g.x, g.y);
    m_pGiro->Raise();
}

// The control that has the focus is framed.
void CPaginaEquacao::DesenhaMoldura(wxPaintEvent&) {
    // A control counts as focused when it, or a window directly inside it, holds the focus. The
    // 2-pixel frame is drawn 2 pixels outside the control, inside the 4-pixel margin.
    wxPaintDC dc(this);
    const wxWindow* foco = FindFocus();
    for (wxWindow* w : {static_cast<wxWindow*>(m_pTabela), static_cast<wxWindow*>(m_pTexto),
                        static_cast<wxWindow*>(m_pGrafico)})
        if (w == foco || (foco && foco->GetParent() == w)) {
            dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), 2));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            const wxRect r = w->GetRect().Inflate(2);
            dc.DrawRectangle(r);
        }
}

void CPaginaEquacao::Prepara() {
    // Regression mode uses one point series with 4-pixel circles plus a line; estimation mode adds
    // a second point and line pair whose points are squares.
    m_pGrafico->DefineRepintura(false);
    m_pGrafico->RemoveTodasSeries();
    const int tipo = m_bRegressao ? GRAF_EQUACAO_REGRESSAO : GRAF_FUNCAO_ESTIMATIVA;
    const std::vector<int> series =
        m_bRegressao ? std::vector<int>{SERIE_PONTOS, SERIE_LINHA}
                     : std::vector<int>{SERIE_PONTOS, SERIE_LINHA, SERIE_PONTOS, SERIE_LINHA};
    for (int s : series)
        m_pGrafico->AdicionaSerie(s);
    m_pGrafico->Serie(0).Ponteiro().estilo = PONTEIRO_CIRCULO;
    if (m_bRegressao)
        m_pGrafico->Serie(0).Ponteiro().largura = m_pGrafico->Serie(0).Ponteiro().altura = 4;
    else
        m_pGrafico->Serie(2).Ponteiro().estilo = PONTEIRO_QUADRADO;
    m_pGrafico->Serie(1).DefineCor(CorDoEstilo(EstiloDoTipo(tipo).crLinhas));
    AplicaEstiloGrafico(*m_pGrafico, tipo);
    m_pGrafico->DefineRepintura(true);
    // Rebuilding the chart sends the choice back to the first independent variable.
    m_nVariavelGrafico = 0;

    // ClearAll also removes the columns, so they are added again; only estimation mode assigns the
    // icon list, since only its rows carry icons.
    m_pTabela->ClearAll();
    if (!m_bRegressao) m_pTabela->AssignImageList(ImagensLinhas(), wxIMAGE_LIST_SMALL);
    AcrescentaColunas(m_pTabela, kColunas);
}

void CPaginaEquacao::Recalcula() {
    CQueltoDoc& doc = Documento();
    const CabecalhoModelo& cab = *doc.Cabecalho();
    // A new compacted header replaces the previous one on each recalculation; Nome reads from it.
    m_pCompacto = std::make_unique<CabecalhoModelo>();
    CompactaCabecalho(m_pCompacto.get(), cab);
    if (m_bRegressao) {
        // Loads the document's data first if it is not yet in memory.
        if (!doc.DadosCarregados()) doc.CarregaDados();
        m_r = CalculaSensibilidadeRegressao(cab, doc.Dados());
        m_linhas = LinhasEquacaoRegressao(cab, m_r);
        m_texto = MontaTextoEquacaoRegressao(cab);
    } else {
        // The work records come from the model's file; the header read with them is a copy.
        auto copia = std::make_unique<CabecalhoModelo>(cab);
        ListaTrabalho registros;
        LeRegistrosTrabalho(doc.Modelo().Caminho(), *copia, registros);
        // The estimation reads the compacted header, while the records were read against the full
        // copy.
        m_r = CalculaSensibilidade(*m_pCompacto, registros);
        m_linhas = LinhasFuncaoEstimativa(*m_pCompacto, m_r);
        m_texto = MontaTextoFuncaoEstimativa(*m_pCompacto);
    }
    // nVariaveis includes the dependent, so 5 variables give a spin range of 1..4 and an index
    // clamped to 0..3. With a single variable the range is still 1..1.
    const int independentes = std::max(1, m_r.nVariaveis - 1);
    m_nVariavelGrafico = std::clamp(m_nVariavelGrafico, 0, independentes - 1);
    m_pGiro->SetRange(1, independentes);
    // The spin shows the index plus one.
    m_pGiro->SetValue(m_nVariavelGrafico + 1);
    PreencheTabela();
    PreencheTexto();
    PreencheGraficoVariavel(m_nVariavelGrafico);
    m_pTabela->SetFocus();
}

void CPaginaEquacao::PreencheTabela() {
    m_pTabela->Freeze();
    // Items are recreated only when the row count changes; otherwise the existing items are
    // overwritten in place.
    if (m_pTabela->GetItemCount() != static_cast<int>(m_linhas.size())) {
        m_pTabela->DeleteAllItems();
        for (std::size_t i = 0; i < m_linhas.size(); ++i)
            m_pTabela->InsertItem(static_cast<long>(i), wxString());
    }
    const wxFont normal = m_pTabela->GetFont();
    const wxFont negrito = normal.Bold();
    for (std::size_t i = 0; i < m_linhas.size(); ++i) {
        const LinhaEquacao& l = m_linhas[i];
        const long item = static_cast<long>(i);
        for (int c = 0; c < 6; ++c)
            m_pTabela->SetItem(item, c, U(l.colunas[static_cast<std::size_t>(c)]),
                               c == 0 && !m_bRegressao ? l.icone : -1);
        const bool destaque = l.bDestaque && !m_bRegressao;
        // Every row's colour and font are set, so a reused item loses an earlier highlight. Red
        // bold is used only in estimation mode.
        m_pTabela->SetItemTextColour(item, destaque ? *wxRED : m_pTabela->GetForegroundColour());
        m_pTabela->SetItemFont(item, destaque ? negrito : normal);
    }
    m_pTabela->Thaw();
}

void CPaginaEquacao::PreencheTexto() {
    m_pTexto->Freeze();
    m_pTexto->Clear();
    wxTextAttr cabecalho;
    cabecalho.SetFontFaceName("Courier New");
    cabecalho.SetFontSize(10);
    cabecalho.SetFontWeight(wxFONTWEIGHT_BOLD);
    cabecalho.SetFontUnderlined(true);
    cabecalho.SetTextColour(wxColour(0, 0, 255));
    wxString titulo = U(m_texto.titulo);
    // The title up to the first ':' is written as a blue, bold, underlined heading, and the rest
    // of the title is written after it. The body then follows in 8-point bold black Courier New.
    const int doisPontos = titulo.Find(':');
    m_pTexto->BeginStyle(cabecalho);
    m_pTexto->WriteText(doisPontos == wxNOT_FOUND ? titulo
                                                  : titulo.Left(static_cast<size_t>(doisPontos)));
    m_pTexto->EndStyle();
    wxTextAttr corpo;
    corpo.SetFontFaceName("Courier New");
    corpo.SetFontSize(8);
    corpo.SetFontWeight(wxFONTWEIGHT_BOLD);
    corpo.SetFontUnderlined(false);
    corpo.SetTextColour(*wxBLACK);
    m_pTexto->BeginStyle(cabecalho);
    if (doisPontos != wxNOT_FOUND) m_pTexto->WriteText(titulo.Mid(static_cast<size_t>(doisPontos)));
    m_pTexto->EndStyle();
    wxString texto = U(m_texto.corpo);
    // CRLF pairs are reduced to a single newline before the body is written.
    texto.Replace("\r\n", "\n");
    m_pTexto->BeginStyle(corpo);
    m_pTexto->WriteText(texto);
    m_pTexto->EndStyle();
    // Scrolls back to the start and leaves nothing selected.
    m_pTexto->SetInsertionPoint(0);
    m_pTexto->SelectNone();
    m_pTexto->Thaw();
}

void CPaginaEquacao::PreencheGraficoVariavel(int v) {
    // Does nothing until Prepara has added the series.
    if (m_pGrafico->NumeroSeries() == 0) return;
    PreencheGrafico(*m_pGrafico, GraficoEstimativa(m_r, v, Nome(v)),
                    m_bRegressao ? GRAF_EQUACAO_REGRESSAO : GRAF_FUNCAO_ESTIMATIVA);
}

void CPaginaEquacao::MudaVariavel(int delta) {
    // The last index is nVariaveis-2, the last independent variable: with 5 variables the index
    // runs 0..3, and a step past either end stays put.
    const int ultima = std::max(0, m_r.nVariaveis - 2);
    m_nVariavelGrafico =
        delta > 0 ? std::min(m_nVariavelGrafico + 1, ultima) : std::max(m_nVariavelGrafico - 1, 0);
    m_pGiro->SetValue(m_nVariavelGrafico + 1);
    PreencheGraficoVariavel(m_nVariavelGrafico);
}

void CPaginaEquacao::Copia() {
    const wxWindow* foco = FindFocus();
    // Copy copies the text box's current selection when the chart does not have the focus.
    if (foco == m_pGrafico)
        m_pGrafico->CopiaImagem();
    else
        m_pTexto->Copy();
}

// --- printout ---------------------------------------------------------------------------

void FontesEquacao(ContextoImpressao& c) {
    // ImprimePagina uses fontes[0] for body text, and fontes[6] with fontes[1] for the page
    // heading, so the order of this list matters.
    c.fontes = {c.Fonte("Arial", 80),
                c.Fonte("Arial", 100, true),
                c.Fonte("Arial", 80, true),
                c.Fonte("Arial", 100),
                c.Fonte("Arial", 100, true),
                c.Fonte("Symbol", 100),
                c.Fonte("Arial", 160, true, true)};
    c.Mede(c.fontes[3], c.fontes[0], 1.1);
}

int CPaginaEquacao::Prepara(ContextoImpressao& c) {
    FontesEquacao(c);
    // The title joined to the printed form of the equation; its wrapped height is measured without
    // drawing and moves the table down on each table page.
    m_textoImpressao = m_texto.titulo + TextoEquacaoImpressao(m_texto);
    c.dc.SetFont(c.fontes[0]);
    m_alturaTexto = c.TextoQuebrado(m_textoImpressao, 0, false);
    // The plan spreads the rows and column bands over pages using the usable height, line height,
    // text height and width; its page count is returned.
    m_plano =
        PlanejaImpressaoEquacao(m_r.nVariaveis, c.area.inferior - c.area.superior, c.alturaLinha,
                                m_alturaTexto, c.Largura(), c.larguraCaractere);
    return m_plano.TotalPaginas();
}

void CPaginaEquacao::ImprimePagina(ContextoImpressao& c, int pagina) {
    // Pages arrive numbered from 1, and the plan counts from 0.
    const PaginaEquacao pg = PaginaDoPlano(m_plano, pagina - 1);
    const int x0 = c.area.esquerda;
    if (!pg.bTabela) {
        const int v = pg.variavel;
        // A sensitivity page whose index is outside the independent variables prints nothing.
        if (v < 0 || v >= m_r.nVariaveis - 1) return;
        c.IniciaPagina("Análise de Sensibilidade", c.fontes[6], c.fontes[1]);
        c.dc.SetFont(c.fontes[0]);
        const auto linhas = LinhasSensibilidade(m_r, v, Nome(v));
        for (std::size_t i = 0; i < linhas.size(); ++i)
            c.Texto(linhas[i], x0, c.Y(11 + static_cast<double>(i)));
        // The screen chart is refilled for v and drawn onto the page; Termina later restores the
        // chosen variable.
        PreencheGraficoVariavel(v);
        c.Grafico(*m_pGrafico, c.Y(18),
                  EstiloDoTipo(m_bRegressao ? GRAF_EQUACAO_REGRESSAO : GRAF_FUNCAO_ESTIMATIVA));
        return;
    }
    c.IniciaPagina(Titulo(), c.fontes[6], c.fontes[1]);
    c.dc.SetFont(c.fontes[0]);
    // The equation text is drawn on page 1 only.
    if (pagina == 1) c.TextoQuebrado(m_textoImpressao, c.Y(11));
    const int base = m_alturaTexto;
    const BandaColunas banda = m_plano.bandas[static_cast<std::size_t>(pg.banda)];
    // Column right edges: the name column, then the band's columns.
    std::vector<std::pair<int, int>> colunas; // column, right edge
    // If the name column were 20 characters wide and a character 10 units, x would start at
    // x0+200, and each band column would add its width times 10.
    int x = x0 + LARGURA_COLUNAS_EQUACAO[0] * c.larguraCaractere;
    for (int col = banda.primeira; col <= banda.ultima; ++col) {
        x += LARGURA_COLUNAS_EQUACAO[static_cast<std::size_t>(col)] * c.larguraCaractere;
        colunas.emplace_back(col, x);
    }
    // The pen is 4/254 inch (0.4 mm) thick and at least one device pixel; at 600 dpi that gives
    // 600*4/254 = 9.
    c.dc.SetPen(wxPen(*wxBLACK, std::max(1, c.dispositivo.dpiY * 4 / 254)));
    for (double linha : {12.5, 14.0})
        c.dc.DrawLine(x0, c.Y(linha) + base, x, c.Y(linha) + base);
    c.Texto(kColunas[0].titulo, x0, c.Y(13) + base);
    for (const auto& [col, direita] : colunas)
        c.TextoDireita(kColunas[col].titulo, direita, c.Y(13) + base);
    for (int i = pg.linha; i < pg.fim; ++i) {
        const LinhaEquacao& l = m_linhas[static_cast<std::size_t>(i)];
        const int y = c.Y(15 + (i - pg.linha)) + base;
        c.Texto(l.colunas[0], x0, y);
        for (const auto& [col, direita] : colunas)
            c.TextoDireita(l.colunas[static_cast<std::size_t>(col)], direita, y);
    }
}

void CPaginaEquacao::Termina() {
    // Restores the screen chart to the chosen variable, since printing a sensitivity page refilled
    // it with another.
    PreencheGraficoVariavel(m_nVariavelGrafico);
}
