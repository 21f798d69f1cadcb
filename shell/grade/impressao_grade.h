// The print job (and print preview) of a model grid: pages laid out by the grid, the
// margin guides drawn first in preview.
#pragma once

#include "shell/impressao/nucleo/area_impressao.h"

#include <wx/print.h>

class CGridModelo;

class CImpressaoGradeModelo : public wxPrintout {
public:
    CImpressaoGradeModelo(CGridModelo& grade, const wxString& titulo);

    void OnPreparePrinting() override;
    bool OnPrintPage(int pagina) override;
    bool HasPage(int pagina) override { return pagina >= 1 && pagina <= m_nPaginas; }
    void GetPageInfo(int* minimo, int* maximo, int* de, int* ate) override;

private:
    CGridModelo& m_grade;
    DispositivoPagina m_dispositivo;
    int m_nPaginas = 1;
};
