// The pixels of a cairo surface (an image, or a surface of the display) as a wxImage, for
// tests that compare what a chart draws.
#pragma once

#include <wx/image.h>

#include <cairo.h>
#include <cstdint>

inline wxImage ImagemDaSuperficie(cairo_surface_t* superficie, const wxSize& t) {
    cairo_surface_t* sup = cairo_image_surface_create(CAIRO_FORMAT_RGB24, t.x, t.y);
    cairo_t* cr = cairo_create(sup);
    cairo_set_source_surface(cr, superficie, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(sup);
    wxImage img(t);
    const unsigned char* d = cairo_image_surface_get_data(sup);
    const int passo = cairo_image_surface_get_stride(sup);
    for (int y = 0; y < t.y; ++y)
        for (int x = 0; x < t.x; ++x) {
            const auto v = reinterpret_cast<const std::uint32_t*>(d + y * passo)[x];
            img.SetRGB(x, y, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
        }
    cairo_surface_destroy(sup);
    return img;
}
