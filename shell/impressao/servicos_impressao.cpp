/*
 * Draws each printed page's frame and runs print jobs and previews with wxWidgets. DispositivoDe
 * reads a printout's resolution, paper and offsets, and AjustaEscalaBase makes one logical unit
 * one page pixel. The margin guides, header and footer are then placed in those pixels from
 * CalculaAreaImpressao, with EstadoDc putting the context back. Printing and preview share the
 * print data from ImpressoraPrograma. ImprimeOuVisualiza checks the margins first, and
 * ImprimeNaImpressora copies the printer's data back only after a successful print.
 */
#include "shell/impressao/servicos_impressao.h"

#include "model/cp1252.h"
#include "shell/impressao/medida_dialogo.h"

#include <wx/datetime.h>
#include <wx/dc.h>
#include <wx/docview.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/cmndata.h>
#include <wx/print.h>

#include <memory>

wxPrintData& ImpressoraPrograma() {
    // The document manager's print data, which its own print and preview commands use;
    // without one (a window shown on its own), data kept to the end of the process.
    if (wxDocManager* gerente = wxDocManager::GetDocumentManager())
        return gerente->GetPageSetupDialogData().GetPrintData();
    static auto* dados = new wxPrintData;
    return *dados;
}

namespace {

wxFont FonteImpressao(const DispositivoPagina& d, int pontos, bool bNegrito) {
    wxFont f(wxFontInfo().FaceName("Arial").Bold(bNegrito));
    // The pixel height is points times dpi over 72: 12 points at 600 dpi gives 100 pixels.
    f.SetPixelSize(wxSize(0, MultiplicaDivide(pontos, d.dpiY > 0 ? d.dpiY : 1, 72)));
    return f;
}

wxString Utf8(const std::string& s) {
    return wxString::FromUTF8(s.data(), s.size());
}

// Keeps the context's font, pen, colours and origin, and puts them back.
class EstadoDc {
public:
    explicit EstadoDc(wxDC& dc)
        : m_dc(dc), m_fonte(dc.GetFont()), m_caneta(dc.GetPen()), m_texto(dc.GetTextForeground()),
          m_origem(dc.GetLogicalOrigin()) {
        // The origin is reset so drawing coordinates are page pixels whatever offset the caller
        // had; the destructor restores it.
        dc.SetLogicalOrigin(0, 0);
    }
    ~EstadoDc() {
        // A context that had no valid font gets the standard normal font back instead of the
        // invalid one.
        m_dc.SetFont(m_fonte.IsOk() ? m_fonte : *wxNORMAL_FONT);
        m_dc.SetPen(m_caneta);
        m_dc.SetTextForeground(m_texto);
        m_dc.SetLogicalOrigin(m_origem.x, m_origem.y);
    }

private:
    wxDC& m_dc;
    wxFont m_fonte;
    wxPen m_caneta;
    wxColour m_texto;
    wxPoint m_origem;
};

} // namespace

DispositivoPagina DispositivoDe(const wxPrintout& impressao) {
    DispositivoPagina d;
    impressao.GetPPIPrinter(&d.dpiX, &d.dpiY);
    const wxRect papel = impressao.GetPaperRectPixels();
    d.larguraFisica = papel.width;
    d.alturaFisica = papel.height;
    // The paper rectangle is placed relative to the printable area's origin, so its negative x and
    // y are the unprintable margins, stored here as positive offsets.
    d.deslocamentoX = -papel.x;
    d.deslocamentoY = -papel.y;
    return d;
}

void AjustaEscalaBase(wxPrintout& impressao) {
    wxDC* dc = impressao.GetDC();
    int w = 0, h = 0;
    impressao.GetPageSizePixels(&w, &h);
    if (!dc || w <= 0 || h <= 0) return;
    const wxSize tamanho = dc->GetSize();
    // A context that knows no size of its own (a PDF surface) keeps the caller's scale.
    if (tamanho.x <= 0 || tamanho.y <= 0) return;
    // The page's pixels fill the context's own size. A 4960-pixel-wide page drawn on a 992-pixel
    // preview surface gets an x scale of 0.2.
    dc->SetUserScale(static_cast<double>(tamanho.x) / w, static_cast<double>(tamanho.y) / h);
    dc->SetLogicalOrigin(0, 0);
    dc->SetDeviceOrigin(0, 0);
}

int AlturaLinhaImpressao(wxDC& dc, const DispositivoPagina& d, int pontos, bool bNegrito) {
    const wxFont anterior = dc.GetFont();
    dc.SetFont(FonteImpressao(d, pontos, bNegrito));
    wxCoord w = 0, h = 0, descida = 0, entrelinha = 0;
    // "Xg" has both a capital and a descender, so the height covers the full line.
    dc.GetTextExtent("Xg", &w, &h, &descida, &entrelinha);
    // The earlier font is put back only when it was valid.
    if (anterior.IsOk()) dc.SetFont(anterior);
    return h + entrelinha;
}

void DesenhaMargens(const CabecalhoModelo& cab, wxDC& dc, const DispositivoPagina& d) {
    EstadoDc estado(dc);
    // false asks for device pixels, which equal logical units once AjustaEscalaBase has run.
    const Retangulo a = CalculaAreaImpressao(cab, d, false);
    dc.SetPen(wxPen(dc.GetTextForeground(), 1, wxPENSTYLE_DOT));
    const int largura = d.larguraFisica, altura = d.alturaFisica;
    dc.DrawLine(0, a.superior, largura, a.superior);
    dc.DrawLine(0, a.inferior, largura, a.inferior);
    dc.DrawLine(a.esquerda, 0, a.esquerda, altura);
    dc.DrawLine(a.direita, 0, a.direita, altura);
}

void ImprimeCabecalho(const CabecalhoModelo& cab, wxDC& dc, const DispositivoPagina& d) {
    if (!cab.bCabecalho) return;
    EstadoDc estado(dc);
    // The header lines sit at one and two line heights from y 0, not from the top margin.
    const int h = AlturaLinhaImpressao(dc, d, 12, true);
    const Retangulo a = CalculaAreaImpressao(cab, d, false);
    dc.SetTextForeground(*wxBLACK);
    dc.SetFont(FonteImpressao(d, 12, true));
    dc.DrawText(Utf8(LeTextoFixo(cab.szCabecalho1)), a.esquerda, h);
    dc.SetFont(FonteImpressao(d, 10, false));
    dc.DrawText(Utf8(LeTextoFixo(cab.szCabecalho2)), a.esquerda, 2 * h);
    if (cab.bImprimirData) {
        // The date and time as a Brazilian reader writes them, whatever the process's locale.
        const wxString data = wxDateTime::Now().Format("%d/%m/%Y %H:%M:%S");
        // The date is right-aligned: its text width is subtracted from the margin area's right
        // edge.
        dc.DrawText(data, a.direita - dc.GetTextExtent(data).x, h);
    }
    // The rule width follows the resolution: 600 dpi gives 4 pixels, and anything under 300 dpi
    // gives 1.
    dc.SetPen(wxPen(*wxBLACK, std::max(1, d.dpiY / 150)));
    dc.DrawLine(a.esquerda, a.superior, a.direita, a.superior);
}

void ImprimeRodape(const CabecalhoModelo& cab, wxDC& dc, const DispositivoPagina& d, int pagina,
                   int maxPagina) {
    if (!cab.bRodape) return;
    EstadoDc estado(dc);
    const int h = AlturaLinhaImpressao(dc, d, 10, true);
    const Retangulo a = CalculaAreaImpressao(cab, d, false);
    dc.SetPen(wxPen(*wxBLACK, std::max(1, d.dpiY / 150)));
    dc.DrawLine(a.esquerda, a.inferior, a.direita, a.inferior);
    dc.SetTextForeground(*wxBLACK);
    dc.SetFont(FonteImpressao(d, 10, false));
    // The footer text goes one line height below the bottom rule, for example "Página 3 de 10".
    dc.DrawText(wxString::FromUTF8("Página ") + wxString::Format("%d de %d", pagina, maxPagina),
                a.esquerda, a.inferior + h);
}

bool MargensImprimiveis(wxWindow* janela, const Retangulo& margens, int larguraPapel,
                        int alturaPapel) {
    if (MargensValidas(margens, larguraPapel, alturaPapel))
        return true;
    AvisaDialogo(janela, MENSAGEM_MARGENS_SEM_AREA, IconeMensagem::Exclamacao);
    return false;
}

std::function<bool(wxPrinter&, wxWindow*, wxPrintout*, bool)>& ExecutaImpressora() {
    // Empty unless set, in which case ImprimeNaImpressora calls wxPrinter::Print.
    static std::function<bool(wxPrinter&, wxWindow*, wxPrintout*, bool)> f;
    return f;
}

bool ImprimeNaImpressora(wxWindow* janela, wxPrintout& impressao, bool bDialogo) {
    // The printer and settings chosen last are offered again, and kept when printed.
    wxPrintDialogData dados(ImpressoraPrograma());
    wxPrinter impressora(&dados);
    const auto& executa = ExecutaImpressora();
    if (executa ? executa(impressora, janela, &impressao, bDialogo)
                : impressora.Print(janela, &impressao, bDialogo)) {
        // Only a successful run copies the chosen settings back, so a failed or cancelled print
        // leaves the program's printer as it was.
        ImpressoraPrograma() = impressora.GetPrintDialogData().GetPrintData();
        return true;
    }
    // A print the user confirmed that printed nothing ("Páginas:" left empty in GTK's dialog:
    // the toolkit prints no page and reports a cancel) was set up for the printer; a cancel in
    // the dialog never reaches that.
    int dpiX = 0, dpiY = 0;
    // dpiX stays 0 unless the toolkit set up the printout for a printer.
    impressao.GetPPIPrinter(&dpiX, &dpiY);
    if (wxPrinter::GetLastError() == wxPRINTER_ERROR || dpiX > 0)
        AvisaDialogo(janela, "Nada foi impresso: verifique as páginas escolhidas e a impressora.",
                     IconeMensagem::Exclamacao);
    return false;
}

wxFrame* ImprimeOuVisualiza(wxWindow* janela, const CabecalhoModelo* cab, const wxString& titulo,
                            const std::function<wxPrintout*()>& fabrica, bool bVisualizar,
                            bool bDialogo) {
    // No print or preview starts when the model's margins leave no area; the check uses
    // MargensImprimiveis's A4 sheet.
    if (cab && !MargensImprimiveis(janela, {cab->nMargemEsquerda, cab->nMargemSuperior,
                                            cab->nMargemDireita, cab->nMargemInferior}))
        return nullptr;
    if (bVisualizar) {
        // wxPrintPreview takes two printouts, one to display and one to print from the preview, so
        // fabrica is called twice and the preview owns both.
        auto* previa = new wxPrintPreview(fabrica(), fabrica(), &ImpressoraPrograma());
        if (!previa->IsOk()) {
            // Deleting the preview also deletes both printouts.
            delete previa;
            return nullptr;
        }
        // The frame takes the preview and is parented to the window's top-level frame.
        auto* quadro = new wxPreviewFrame(previa, wxGetTopLevelParent(janela),
                                          wxString::FromUTF8("Visualizar impressão - ") + titulo,
                                          wxDefaultPosition, wxSize(900, 1000));
        quadro->Initialize();
        quadro->Show();
        return quadro;
    }
    // The printout is freed when this returns, whether printing succeeded or not.
    std::unique_ptr<wxPrintout> impressao(fabrica());
    ImprimeNaImpressora(janela, *impressao, bDialogo);
    return nullptr;
}
