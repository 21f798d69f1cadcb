/*
 * Paints a dialog's client area by tiling a picture over the background colour. OnPaint builds the
 * whole area in an off-screen bitmap, lays the tiles from LadrilhosFundo through PintaFundo, and
 * passes that image to RecebeFundo for derived dialogs before copying it to the window. Resizing
 * repaints because the tiling depends on the area.
 */
#include "shell/dialogos/fundo_bitmap_dlg.h"

#include "shell/nucleo/ladrilhos.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

CFundoBitmapDlg::CFundoBitmapDlg(wxWindow* parent, wxWindowID id, const wxString& titulo,
                                 long estilo)
    : wxDialog(parent, id, titulo, wxDefaultPosition, wxDefaultSize, estilo) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CFundoBitmapDlg::OnPaint, this);
    Bind(wxEVT_SIZE, &CFundoBitmapDlg::OnSize, this);
}

int CFundoBitmapDlg::DefineBitmap(const wxBitmap& bitmap) {
    // Cleared first, so an invalid or sizeless picture leaves no background at all rather than the
    // old one.
    m_bitmap = wxBitmap();
    m_nLargura = m_nAltura = 0;
    int resultado = 0;
    if (bitmap.IsOk()) {
        if (bitmap.GetWidth() <= 0 || bitmap.GetHeight() <= 0) {
            resultado = 1;
        } else {
            m_bitmap = bitmap;
            m_nLargura = bitmap.GetWidth();
            m_nAltura = bitmap.GetHeight();
        }
    }
    Refresh();
    return resultado;
}

void CFundoBitmapDlg::PintaFundo(wxDC& dc, const wxSize& area) {
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    if (!m_bitmap.IsOk()) return;
    for (const Ladrilho& l : LadrilhosFundo(area.x, area.y, m_nLargura, m_nAltura)) {
        if (l.largura == m_nLargura && l.altura == m_nAltura)
            dc.DrawBitmap(m_bitmap, l.x, l.y);
        else
            dc.DrawBitmap(m_bitmap.GetSubBitmap(wxRect(0, 0, l.largura, l.altura)), l.x, l.y);
    }
    RecebeFundo(dc);
}

void CFundoBitmapDlg::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const wxSize area = GetClientSize();
    // A zero-sized client area cannot hold a bitmap, so nothing is painted.
    if (area.x <= 0 || area.y <= 0) return;
    // The whole background is laid in an off-screen image, which the derived dialog sees
    // before it reaches the window in one step.
    wxBitmap imagem(area);
    {
        wxMemoryDC mem(imagem);
        PintaFundo(mem, area);
    }
    dc.DrawBitmap(imagem, 0, 0);
}

void CFundoBitmapDlg::OnSize(wxSizeEvent& evento) {
    // Skipped so the sizer layout still runs. Only a tiled background needs the repaint.
    evento.Skip();
    if (m_bitmap.IsOk()) Refresh();
}
