// Draws a chart model into any rectangle of any device context (window, print preview,
// printer, bitmap, PDF or SVG surface) with wxGraphicsContext: anti-aliased, fonts at their
// true point size on every device.
#pragma once

#include "platform/grafico/geometria_grafico.h"
#include "platform/grafico/modelo_grafico.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/geometry.h>

class wxDC;
class wxGraphicsContext;

wxColour CorWx(CorGrafico c);

// pixelsPorPonto: device units per typographic point; 0 takes the device's resolution.
void DesenhaGrafico(wxDC& dc, const wxRect& area, const ModeloGrafico& modelo,
                    double pixelsPorPonto = 0);
void DesenhaGrafico(wxGraphicsContext& gc, const wxRect2DDouble& area, const ModeloGrafico& modelo,
                    double pixelsPorPonto);

// The layout the renderer uses for a model in that rectangle (fonts measured on gc).
GeometriaGrafico GeometriaDoDesenho(wxGraphicsContext& gc, const wxRect2DDouble& area,
                                    const ModeloGrafico& modelo, double pixelsPorPonto);

// Device units per point of a device context (its resolution / 72).
double PixelsPorPontoDe(const wxDC& dc);
