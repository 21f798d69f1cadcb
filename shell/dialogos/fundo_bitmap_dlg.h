// A dialog whose client area is covered by a tiled background picture, painted through
// an off-screen image so that it does not flicker. Without a picture it looks like a
// plain dialog. The window's shape is never changed.
#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

class wxDC;

class CFundoBitmapDlg : public wxDialog {
public:
    CFundoBitmapDlg(wxWindow* parent, wxWindowID id, const wxString& titulo,
                    long estilo = wxDEFAULT_DIALOG_STYLE);

    // Makes the picture the background (an invalid one removes it): 0, or 1 when the
    // picture has no size (the background is then removed).
    int DefineBitmap(const wxBitmap& bitmap);
    bool TemBitmap() const { return m_bitmap.IsOk(); }

    // Paints the background of an area of this size onto dc, as the window does.
    void PintaFundo(wxDC& dc, const wxSize& area);

protected:
    // Called with the off-screen image once the tiles are laid, before it reaches the
    // window; derived dialogs take from it what their controls need.
    virtual void RecebeFundo(wxDC& dc) {}

private:
    void OnPaint(wxPaintEvent& evento);
    void OnSize(wxSizeEvent& evento);

    wxBitmap m_bitmap;
    int m_nLargura = 0;
    int m_nAltura = 0;
};
