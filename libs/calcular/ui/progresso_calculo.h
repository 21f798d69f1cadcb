// CProgressoCalculo: the modeless progress window 134 "Gerando resultados estatísticos",
// with the best score, a bar and "Cancelar". The calculation runs on the caller's thread,
// so the window repaints itself at each change and handles its input (the button, Escape)
// when the calculation asks whether it was cancelled; nothing else of the program runs.
#pragma once

#include <wx/dialog.h>

#include <chrono>
#include <memory>

class wxButton;
class wxGauge;
class wxStaticText;
class wxWindowDisabler;

class CProgressoCalculo : public wxDialog {
public:
    CProgressoCalculo();
    ~CProgressoCalculo() override;

    enum { ID_ROTULO = 1031, ID_VALOR = 1029, ID_BARRA = 1030 };

    // Shows the window, with every other window of the program disabled until it is
    // deleted.
    void Abre();

    void DefineRotulo(const wxString& texto);
    void DefineTexto(const wxString& texto);
    void DefineFaixa(int nMaximo);
    void DefinePosicao(int nPosicao);

    // Handles the pending paint events and the window's own input; true once the user
    // pressed "Cancelar" or Escape.
    bool Cancelado();

    int Posicao() const;
    wxString Texto() const;

private:
    void Repinta();
    void Atende();

    wxStaticText* m_rotulo;
    wxStaticText* m_valor;
    wxGauge* m_barra;
    wxButton* m_cancelar;
    std::unique_ptr<wxWindowDisabler> m_desabilitador;
    bool m_cancelado = false;
    std::chrono::steady_clock::time_point m_ultimaPintura{};
};
