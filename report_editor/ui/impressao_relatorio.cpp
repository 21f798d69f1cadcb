/*
 * Prints a report view's text inside the report's margins and, when the view is linked to a model,
 * draws the model's header over each page. The constructor copies the control's buffer and hands
 * the copy to wxRichTextPrintout. OnPreparePrinting shrinks the margins to fit the sheet the
 * printer reports, before the base class lays the pages out. OnPrintPage lets the base class draw
 * the text, then adds preview guides and the header pieces, positioned with those same fitted
 * margins.
 */
#include "report_editor/ui/impressao_relatorio.h"

#include "model/ui/quelto_doc.h"
#include "report_editor/documento_relatorio.h"
#include "report_editor/ui/editor_programa.h"
#include "report_editor/ui/wordpad_view.h"
#include "shell/impressao/nucleo/area_impressao.h"
#include "shell/impressao/servicos_impressao.h"

#include <wx/dc.h>

// Zero-initialised, so tm_year stays 0 until a test sets it; OnPrintPage then uses the current
// local time.
std::tm& CImpressaoRelatorio::DataFixa() {
    static std::tm t{};
    return t;
}

CImpressaoRelatorio::CImpressaoRelatorio(CWordPadView* vista)
    : wxRichTextPrintout(vista->GetDocument()->GetUserReadableName()), m_pVista(vista),
      m_pBuffer(new wxRichTextBuffer(vista->Controle()->GetBuffer())), m_margens(vista->Margens()) {
    DefineMargens();
    // The control's selection strip is no part of the page.
    wxRichTextAttr a = m_pBuffer->GetAttributes();
    a.GetTextBoxAttr().GetMargins().Reset();
    m_pBuffer->SetAttributes(a);
    SetRichTextBuffer(m_pBuffer);
}

CImpressaoRelatorio::~CImpressaoRelatorio() { delete m_pBuffer; }

void CImpressaoRelatorio::DefineMargens() {
    // The view's margins are in twips; wxRichTextPrintout takes tenths of a millimetre.
    SetMargins(TwipsParaDecimosMm(m_margens.topo), TwipsParaDecimosMm(m_margens.base),
               TwipsParaDecimosMm(m_margens.esquerda), TwipsParaDecimosMm(m_margens.direita));
}

void CImpressaoRelatorio::OnPreparePrinting() {
    // Margins that leave no room on the sheet the printer gives would make the text's layout
    // run without end: the text goes within the page instead.
    int larguraMm = 0, alturaMm = 0;
    // The sheet size is converted to twips at 14400 per 254 mm: 210 mm gives about 11905 twips.
    GetPageSizeMM(&larguraMm, &alturaMm);
    if (larguraMm > 0 && alturaMm > 0) {
        // The fitting always starts from the view's margins, not from an earlier fitted result, so
        // repeated preparations do not keep shrinking them.
        const MargensRelatorio& m = m_pVista->Margens();
        const Retangulo r = MargensNaFolha({m.esquerda, m.topo, m.direita, m.base},
                                           MultiplicaDivide(larguraMm, 14400, 254),
                                           MultiplicaDivide(alturaMm, 14400, 254));
        m_margens = {r.esquerda, r.superior, r.direita, r.inferior};
        DefineMargens();
    }
    wxRichTextPrintout::OnPreparePrinting();
}

bool CImpressaoRelatorio::OnPrintPage(int pagina) {
    if (!wxRichTextPrintout::OnPrintPage(pagina))
        return false;
    wxDC* dc = GetDC();
    if (!dc)
        return true;
    AjustaEscalaBase(*this);
    const DispositivoPagina d = DispositivoDe(*this);
    const MargensRelatorio& m = m_margens;
    // Twips to device pixels, computed in 64 bits to avoid overflow: 1440 twips at 600 dpi gives
    // 600 px.
    auto px = [](int twips, int dpi) { return static_cast<int>(static_cast<long long>(twips) * dpi / 1440); };
    // The margin rectangle in DC coordinates: the device offset of the printable area is
    // subtracted, so the edges line up with the physical sheet.
    const Retangulo rect{px(m.esquerda, d.dpiX) - d.deslocamentoX, px(m.topo, d.dpiY) - d.deslocamentoY,
                         d.larguraFisica - px(m.direita, d.dpiX) - d.deslocamentoX,
                         d.alturaFisica - px(m.base, d.dpiY) - d.deslocamentoY};
    if (IsPreview()) {
        dc->SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        // Dotted guides 10000 px long mark all four margins, and are drawn only in preview.
        dc->DrawLine(-d.deslocamentoX, rect.superior, -d.deslocamentoX + 10000, rect.superior);
        dc->DrawLine(rect.esquerda, -d.deslocamentoY, rect.esquerda, -d.deslocamentoY + 10000);
        dc->DrawLine(-d.deslocamentoX, rect.inferior, -d.deslocamentoX + 10000, rect.inferior);
        dc->DrawLine(rect.direita, -d.deslocamentoY, rect.direita, -d.deslocamentoY + 10000);
    }
    CQueltoDoc* modelo = m_pVista->ModeloVinculado();
    if (!modelo)
        return true;
    std::tm hoje = DataFixa();
    if (hoje.tm_year == 0) {
        const std::time_t agora = std::time(nullptr);
        localtime_r(&agora, &hoje);
    }
    const int h = AlturaLinhaImpressao(*dc, d, 10, false);
    wxFont normal(wxFontInfo().FaceName("Arial"));
    // 10 pt expressed in device pixels, for example 10 × 600 / 72 = 83 px at 600 dpi.
    normal.SetPixelSize(wxSize(0, 10 * d.dpiY / 72));
    wxFont negrito = normal.Bold();
    for (const PecaCabecalho& p : CabecalhoRelatorio(*modelo->Cabecalho(), rect, d.deslocamentoY, h,
                                                     d.dpiY, hoje, pagina)) {
        if (p.tipo == PecaCabecalho::Regra) {
            dc->SetPen(wxPen(*wxBLACK, p.nEspessura));
            dc->DrawLine(p.x, p.y, p.x2, p.y);
            continue;
        }
        dc->SetFont(p.bNegrito ? negrito : normal);
        dc->SetTextForeground(*wxBLACK);
        const wxString s = U8(p.texto);
        const int w = dc->GetTextExtent(s).x;
        // Alignment 1 ends the text at x, 2 centres it on x, and any other value starts it at x.
        const int x = p.nAlinhamento == 1 ? p.x - w : p.nAlinhamento == 2 ? p.x - w / 2 : p.x;
        dc->DrawText(s, x, p.y);
    }
    return true;
}
