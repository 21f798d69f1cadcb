// Keys for a details list lower than one of its lines (a pane squeezed to nothing): wx's
// generic list asserts on every key it gets there ("pageSize": its page holds no line). Such
// keys are dropped; Tab still moves on. One filter for every list of the program, alive while
// the object lives.
#pragma once

#include <wx/eventfilter.h>

class FiltroTeclasLista : public wxEventFilter {
public:
    FiltroTeclasLista();
    ~FiltroTeclasLista() override;
    FiltroTeclasLista(const FiltroTeclasLista&) = delete;
    FiltroTeclasLista& operator=(const FiltroTeclasLista&) = delete;

    int FilterEvent(wxEvent& e) override;
};
