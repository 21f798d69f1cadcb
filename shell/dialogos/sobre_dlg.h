// "Sobre Quelto Windows": the program's name, version, legal notice and the maker's
// addresses, which open with the desktop's handler.
#pragma once

#include <wx/dialog.h>

class CSobreDlg : public wxDialog {
public:
    explicit CSobreDlg(wxWindow* parent);

    static const char* const AVISO_LEGAL;
};
