// Where a click on a column heading lands: the model grid's headings are a frozen row that
// begins after the frozen columns and scrolls sideways with the cells.
#pragma once

#include "shell/grade/grid_modelo.h"

#include <wx/gdicmn.h>

// A point of the headings (grid coordinates) in the headings' window.
inline wxPoint NosCabecalhos(CGridModelo& g, wxPoint ponto) {
    for (int c = 0; c < g.GetNumberFrozenCols(); ++c)
        ponto.x -= g.GetColSize(c);
    int x0 = 0, y0 = 0, ux = 0, uy = 0;
    g.GetViewStart(&x0, &y0);
    g.GetScrollPixelsPerUnit(&ux, &uy);
    ponto.x -= x0 * ux;
    return ponto;
}
