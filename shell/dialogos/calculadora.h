// "Calculadora": the program's modeless four-function calculator. The application keeps
// one hidden instance; a command shows it when hidden and hides it when shown. Closing
// the window only hides it, and Escape clears the calculator instead of closing it.
#pragma once

#include "shell/dialogos/fundo_bitmap_dlg.h"
#include "shell/nucleo/motor_calculadora.h"

class wxButton;

class CCalculadora : public CFundoBitmapDlg {
public:
    explicit CCalculadora(wxWindow* parent);

    // Shows the window when hidden and hides it when shown.
    void Alterna();
    // Shows and raises the window; keys typed go to it at once.
    void Mostra();

    // The single entry of every key (a button's id is its key code).
    void ProcessaTecla(char tecla);
    // The text on the display.
    std::string TextoVisor() const { return m_motor.Visor(); }
    wxButton* Botao(char tecla) const;

protected:
    virtual void AtualizaVisor();

private:
    void OnBotao(wxCommandEvent& evento);
    void OnTeclaGancho(wxKeyEvent& evento);
    void OnCaractere(wxKeyEvent& evento);
    void OnFechar(wxCloseEvent& evento);

    MotorCalculadora m_motor;
    wxWindow* m_pVisor = nullptr;
};
