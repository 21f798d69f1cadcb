/*
 * Connects a model grid to the wxWidgets print framework: OnPreparePrinting has the grid lay out
 * its pages once and keeps their count, which GetPageInfo and HasPage then report, and OnPrintPage
 * has the grid draw each requested page.
 */
#include "shell/grade/impressao_grade.h"

#include "model/ui/quelto_doc.h"
#include "shell/grade/grid_modelo.h"
#include "shell/impressao/servicos_impressao.h"

CImpressaoGradeModelo::CImpressaoGradeModelo(CGridModelo& grade, const wxString& titulo)
    : wxPrintout(titulo), m_grade(grade) {}

void CImpressaoGradeModelo::OnPreparePrinting() {
    wxDC* dc = GetDC();
    if (!dc) return;
    AjustaEscalaBase(*this);
    m_dispositivo = DispositivoDe(*this);
    int x = 96, y = 96;
    GetPPIScreen(&x, &y);
    m_nPaginas = m_grade.PreparaImpressao(*dc, m_dispositivo, y);
}

void CImpressaoGradeModelo::GetPageInfo(int* minimo, int* maximo, int* de, int* ate) {
    *minimo = *de = 1;
    *maximo = *ate = m_nPaginas;
}

bool CImpressaoGradeModelo::OnPrintPage(int pagina) {
    wxDC* dc = GetDC();
    if (!dc) return false;
    AjustaEscalaBase(*this);
    // Margin guides appear only in preview and are drawn before the page, so the grid's content is
    // drawn over them.
    if (IsPreview() && m_grade.m_pDocumento)
        DesenhaMargens(*m_grade.m_pDocumento->Cabecalho(), *dc, m_dispositivo);
    m_grade.ImprimePagina(*dc, m_dispositivo, pagina);
    return true;
}
