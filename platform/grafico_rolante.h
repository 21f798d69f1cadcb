// Strip chart: plots a running series like a chart recorder, the newest value at the right
// edge and the trace moving left with each new one. The progress dialog of the network
// training shows the training and the validation error in two of them. It keeps the values
// that fit in the plot and redraws from them (a GTK surface cannot OR one layer onto
// another), so the trace, the frame and the labels follow the recorder's rules.
#pragma once

#include "platform/grafico/traco_rolante.h"

#include <wx/colour.h>
#include <wx/window.h>

class CGraficoRolante : public wxWindow {
public:
    CGraficoRolante() = default;

    // Creates the window (sunken edge) and performs a full redraw.
    virtual bool Cria(long estilo, const wxRect& retangulo, wxWindow* parent, wxWindowID id);

    void DefineEscala(double inferior, double superior, int decimais);
    void DefineTextoX(const wxString& texto);
    void DefineTextoY(const wxString& texto);
    void DefineCorGrade(const wxColour& cor);
    void DefineCorLinha(const wxColour& cor);
    void DefineCorFundo(const wxColour& cor);
    void Redesenha();
    // Appends a value; returns the current value from before the call.
    double AcrescentaPonto(double valor);

    // Draws the whole chart (grid layer and trace) into a device context of the client size.
    void Desenha(wxDC& dc) const;
    const TracoRolante& Traco() const { return m_traco; }

private:
    TracoRolante m_traco;
    wxString m_szTextoX = "Samples";
    wxString m_szTextoY = "Y units";
    wxColour m_crFundo = *wxBLACK;
    wxColour m_crGrade = wxColour(0, 255, 255);
    wxColour m_crLinha = wxColour(255, 255, 255);

    void OnPaint(wxPaintEvent&);
    void OnTamanho(wxSizeEvent&);
};
