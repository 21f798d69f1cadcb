// Draws a chart model into any rectangle of any device context (window, print preview,
// printer, bitmap, PDF or SVG surface) with wxGraphicsContext: anti-aliased, fonts at their
// true point size on every device.
#pragma once

#include "platform/grafico/geometria_grafico.h"
#include "platform/grafico/modelo_grafico.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/geometry.h>

#include <cairo.h>

class wxDC;
class wxGraphicsContext;

wxColour CorWx(CorGrafico c);

// pixelsPorPonto: device units per typographic point; 0 takes the device's resolution.
void DesenhaGrafico(wxDC& dc, const wxRect& area, const ModeloGrafico& modelo,
                    double pixelsPorPonto = 0);
// pontosEmPixels: where user space reaches the device by a whole-pixel translation, point
// series are composited from one rendered pointer per colour at whole pixels, on the image
// or on a region of the display's surface lent as an image (the screen's way, many times
// faster on dense clouds); elsewhere, and without it, every pointer is a vector path.
void DesenhaGrafico(wxGraphicsContext& gc, const wxRect2DDouble& area, const ModeloGrafico& modelo,
                    double pixelsPorPonto, bool pontosEmPixels = false);

// The screen's picture of a chart: a white surface like the window's (janela) of that size
// with the chart drawn in area. The caller destroys it; nullptr when it cannot be made.
cairo_surface_t* DesenhaImagemTela(cairo_surface_t* janela, const wxSize& tamanho, const wxRect& area,
                                   const ModeloGrafico& modelo, double pixelsPorPonto,
                                   bool pontosEmPixels = true);

// The layout the renderer uses for a model in that rectangle (fonts measured on gc).
GeometriaGrafico GeometriaDoDesenho(wxGraphicsContext& gc, const wxRect2DDouble& area,
                                    const ModeloGrafico& modelo, double pixelsPorPonto);

// Device units per point of a device context (its resolution / 72).
double PixelsPorPontoDe(const wxDC& dc);
