// CProgressoCalculo: the modeless progress window 134 "Gerando resultados estatísticos",
// with the best score and a bar. The search runs on the caller's thread, so each change
// repaints the window at once (paint and size events only; no input is handled).
#pragma once

#include <wx/dialog.h>

#include <chrono>

class wxGauge;
class wxStaticText;

class CProgressoCalculo : public wxDialog {
public:
    CProgressoCalculo();

    enum { ID_ROTULO = 1031, ID_VALOR = 1029, ID_BARRA = 1030 };

    void DefineRotulo(const wxString& texto);
    void DefineTexto(const wxString& texto);
    void DefineFaixa(int nMaximo);
    void DefinePosicao(int nPosicao);

    int Posicao() const;
    wxString Texto() const;

private:
    void Repinta();

    wxStaticText* m_rotulo;
    wxStaticText* m_valor;
    wxGauge* m_barra;
    std::chrono::steady_clock::time_point m_ultimaPintura{};
};
