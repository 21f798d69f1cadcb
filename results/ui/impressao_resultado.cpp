/*
 * Prints a result window's pages through wxWidgets' printing framework. ContextoImpressao wraps
 * one device context together with the model's printing area, one set of fonts and the measures
 * taken from them. CImpressaoResultado is the wxPrintout. For page counting and for each printed
 * page it builds a fresh context and calls the window's PaginasImpressao::Prepara on it, which
 * sets fonts and measures and returns the page count. ImprimePagina then draws the content,
 * between the model's header and footer unless the page draws its own. Termina runs once after
 * counting, and again when printing ends.
 */
#include "results/ui/impressao_resultado.h"

#include "model/cp1252.h"
#include "model/ui/quelto_doc.h"
#include "platform/ctchart.h"
#include "results/impressao_equacao.h"
#include "shell/grade/grid_modelo.h"
#include "shell/impressao/servicos_impressao.h"

#include <wx/dc.h>
#include <wx/printdlg.h>
#include <wx/tokenzr.h>

#include <cmath>

namespace {
// Builds the wxString from UTF-8 with an explicit length, so the whole std::string is converted.
wxString U(const std::string& s) {
    return wxString::FromUTF8(s.data(), s.size());
}

// The printed chart: 5,102 × 3,401 twips.
constexpr int LARGURA_GRAFICO_TWIPS = 5102;
// At 1,440 twips per inch, on a 600 dpi page the chart is about 2,126 × 1,417 pixels.
constexpr int ALTURA_GRAFICO_TWIPS = 3401;
} // namespace

ContextoImpressao::ContextoImpressao(wxDC& dc_, const DispositivoPagina& d,
                                     const CabecalhoModelo& cab, bool bVis)
    : dc(dc_), dispositivo(d), cabecalho(cab), bVisualizacao(bVis) {
    area = CalculaAreaImpressao(cab, d, false);
}

// Sizing by pixels ties the glyph height to the page device's vertical resolution. For example, 85
// tenths at 600 dpi gives 85 × 600 / 720 ≈ 70.8, rounded to 71 pixels. A dpiY of 0 or less falls
// back to 72, and the size never drops below 1 pixel.
wxFont ContextoImpressao::Fonte(const char* face, int decimosPonto, bool bNegrito,
                                bool bSublinhado) const {
    wxFont f(wxFontInfo().FaceName(face).Bold(bNegrito).Underlined(bSublinhado));
    // Pixels of the page: points × dpi / 72.
    const int dpi = dispositivo.dpiY > 0 ? dispositivo.dpiY : 72;
    f.SetPixelSize(
        wxSize(0, std::max(1, static_cast<int>(std::lround(decimosPonto * dpi / 720.0)))));
    return f;
}

// Pages pick fonts by index, so this order is their contract. The base font sets both the line
// height (× 1.2) and the character width.
void ContextoImpressao::FontesPadrao() {
    fontes = {Fonte("Tahoma", 85),  Fonte("Tahoma", 85, true),
              Fonte("Tahoma", 100), Fonte("Tahoma", 100, true),
              Fonte("Symbol", 100), Fonte("Tahoma", 160, true, true)};
    Mede(fontes[0], fontes[0], 1.2);
}

// Must follow the area's calculation, because linesPagina is derived from it. The height is
// truncated: "Xg" 40 pixels high with no leading at fator 1.2 gives a line of 48. The dc's
// previous font is put back only if it was valid.
void ContextoImpressao::Mede(const wxFont& linha, const wxFont& base, double fator) {
    const wxFont anterior = dc.GetFont();
    wxCoord w = 0, h = 0, descida = 0, entrelinha = 0;
    dc.SetFont(linha);
    dc.GetTextExtent("Xg", &w, &h, &descida, &entrelinha);
    alturaLinha = std::max(1, static_cast<int>(fator * (h + entrelinha)));
    dc.SetFont(base);
    larguraCaractere = std::max(1, dc.GetCharWidth());
    linhasPagina = LinhasPorPagina(area.inferior - area.superior, alturaLinha);
    if (anterior.IsOk()) dc.SetFont(anterior);
}

void ContextoImpressao::Texto(const std::string& texto, int x, int y) {
    dc.DrawText(U(texto), x, y);
}

// Right-aligns by subtracting the width measured in the dc's current font, so the caller must
// select the font first.
void ContextoImpressao::TextoDireita(const std::string& texto, int direita, int y) {
    const wxString t = U(texto);
    dc.DrawText(t, direita - dc.GetTextExtent(t).x, y);
}

// Leaves fonteModelo selected on the dc. The title is centred on the printing width.
void ContextoImpressao::IniciaPagina(const std::string& titulo, const wxFont& fonteTitulo,
                                     const wxFont& fonteModelo) {
    dc.SetTextForeground(*wxBLACK);
    // The underline is drawn as a rule: scaled printer and preview contexts draw a font's
    // own underline as a bar of the glyph box's height.
    wxFont fonte = fonteTitulo;
    const bool bSublinhado = fonte.GetUnderlined();
    fonte.SetUnderlined(false);
    dc.SetFont(fonte);
    const wxString t = U(titulo);
    wxCoord w = 0, h = 0, descida = 0;
    dc.GetTextExtent(t, &w, &h, &descida);
    const int x = area.esquerda + (Largura() - w) / 2;
    dc.DrawText(t, x, Y(4));
    if (bSublinhado) {
        const int espessura = std::max(1, dispositivo.dpiY / 100);
        dc.SetPen(wxPen(*wxBLACK, espessura));
        // The rule sits two pen widths below the baseline (height minus descent). At 600 dpi the
        // pen is 6 pixels, so the rule is 12 pixels below the baseline.
        const int y = Y(4) + h - descida + 2 * espessura;
        dc.DrawLine(x, y, x + w, y);
    }
    dc.SetFont(fonteModelo);
    Texto("Modelo : " + LeTextoFixo(cabecalho.szReferencia), area.esquerda, Y(9));
}

// Width follows dpiX and height dpiY, so the chart keeps its physical size on a device whose two
// resolutions differ. The last argument is page pixels per point (600 dpi → about 8.33).
void ContextoImpressao::Grafico(CTChart& grafico, int y, const EstiloGrafico& estilo) {
    const int largura = MultiplicaDivide(LARGURA_GRAFICO_TWIPS, dispositivo.dpiX, 1440);
    const int altura = AlturaGrafico();
    const wxRect r(area.esquerda + (Largura() - largura) / 2, y, largura, altura);
    grafico.Imprime(dc, r, estilo, dispositivo.dpiY / 72.0);
}

int ContextoImpressao::AlturaGrafico() const {
    return MultiplicaDivide(ALTURA_GRAFICO_TWIPS, dispositivo.dpiY, 1440);
}

int ContextoImpressao::PreparaGrade(CGridModelo& grade) {
    return grade.PreparaImpressao(dc, dispositivo, ppiTela);
}

// totalPaginas must already be set, as OnPrintPage does after Prepara, for the grid's footer to
// show the job's count.
void ContextoImpressao::ImprimeGrade(CGridModelo& grade, int pagina) {
    grade.ImprimePagina(dc, dispositivo, pagina, totalPaginas);
}

// Empty paragraphs are kept, so a blank line still takes one line of height. With bDesenha false
// the text is only measured; heights use the current font's character height.
int ContextoImpressao::TextoQuebrado(const std::string& texto, int y, bool bDesenha) {
    const int largura = std::max(1, Largura());
    int linhas = 0;
    wxStringTokenizer paragrafos(U(texto), "\n", wxTOKEN_RET_EMPTY_ALL);
    while (paragrafos.HasMoreTokens()) {
        wxString resto = paragrafos.GetNextToken();
        do {
            // The longest head of the rest that fits, broken at a blank when there is one.
            size_t n = resto.length();
            // Shrinks one character at a time but keeps at least one, so a single character wider
            // than the page still advances the loop.
            while (n > 1 && dc.GetTextExtent(resto.Left(n)).x > largura)
                --n;
            if (n < resto.length()) {
                const size_t branco = resto.Left(n).rfind(' ');
                // The blank stays at the end of the line it breaks. For example, if "abc de" is
                // the longest head of "abc def ghi" that fits, the line is "abc " and "def ghi"
                // carries on.
                if (branco != wxString::npos && branco > 0) n = branco + 1;
            }
            if (bDesenha)
                dc.DrawText(resto.Left(n), area.esquerda, y + linhas * dc.GetCharHeight());
            ++linhas;
            resto = resto.Mid(n);
        } while (!resto.empty());
    }
    return linhas * dc.GetCharHeight();
}

CImpressaoResultado::CImpressaoResultado(CQueltoDoc& doc, PaginasImpressao& paginas,
                                         const wxString& titulo)
    : wxPrintout(titulo), m_doc(doc), m_paginas(paginas) {}

CImpressaoResultado::~CImpressaoResultado() = default;

// The context here only counts pages. Termina runs right away so the changes Prepara made do not
// stay while the dialog or preview waits; the count is never below 1. Only the vertical screen ppi
// is kept.
void CImpressaoResultado::OnPreparePrinting() {
    wxDC* dc = GetDC();
    if (!dc) return;
    AjustaEscalaBase(*this);
    ContextoImpressao c(*dc, DispositivoDe(*this), *m_doc.Cabecalho(), IsPreview());
    int ppiX = 96;
    GetPPIScreen(&ppiX, &c.ppiTela);
    m_nPaginas = std::max(1, m_paginas.Prepara(c));
    m_paginas.Termina();
}

void CImpressaoResultado::OnBeginPrinting() {
    m_bTerminado = false;
}

// Termina runs only if a printed page prepared again since the last Termina.
void CImpressaoResultado::OnEndPrinting() {
    if (!m_bTerminado) m_paginas.Termina();
    m_bTerminado = true;
}

void CImpressaoResultado::GetPageInfo(int* minimo, int* maximo, int* de, int* ate) {
    *minimo = *de = 1;
    *maximo = *ate = m_nPaginas;
}

// Each page is drawn from a fresh context prepared again, so it does not depend on earlier pages
// having been printed; the page count is refreshed too. The order is: margin guides (preview
// only), preparation, header, content, footer, then the dc's font restored.
bool CImpressaoResultado::OnPrintPage(int pagina) {
    wxDC* dc = GetDC();
    if (!dc) return false;
    m_bTerminado = false;
    AjustaEscalaBase(*this);
    const CabecalhoModelo& cab = *m_doc.Cabecalho();
    const DispositivoPagina d = DispositivoDe(*this);
    ContextoImpressao c(*dc, d, cab, IsPreview());
    int ppiX = 96;
    GetPPIScreen(&ppiX, &c.ppiTela);
    if (IsPreview()) DesenhaMargens(cab, *dc, d);
    const wxFont anterior = dc->GetFont();
    m_nPaginas = std::max(1, m_paginas.Prepara(c));
    c.totalPaginas = m_nPaginas;
    const bool bMoldura = !m_paginas.MolduraPropria(pagina);
    if (bMoldura) ImprimeCabecalho(cab, *dc, d);
    m_paginas.ImprimePagina(c, pagina);
    if (bMoldura) ImprimeRodape(cab, *dc, d, pagina, m_nPaginas);
    if (anterior.IsOk()) dc->SetFont(anterior);
    return true;
}

// The factory builds a new printout each time the framework asks for one; all of them share
// paginas.
wxFrame* VisualizaImpressao(wxWindow* pai, CQueltoDoc& doc, PaginasImpressao& paginas,
                            const wxString& titulo) {
    wxFrame* janela = ImprimeOuVisualiza(
        pai, doc.Cabecalho(), titulo,
        [&] { return new CImpressaoResultado(doc, paginas, titulo); }, true);
    if (janela) janela->SetName("visualizacao_resultado");
    return janela;
}

// bDialogo selects printing through the dialog rather than printing at once.
void Imprime(wxWindow* pai, CQueltoDoc& doc, PaginasImpressao& paginas, const wxString& titulo,
             bool bDialogo) {
    ImprimeOuVisualiza(
        pai, doc.Cabecalho(), titulo,
        [&] { return new CImpressaoResultado(doc, paginas, titulo); }, false,
        bDialogo);
}
