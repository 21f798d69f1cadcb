// CDadosBar: the data-entry bar on top of the data window: the current cell's label and
// text, the Enter direction, the enabled and validation check boxes, add, delete, close.
#pragma once

#include <wx/panel.h>

class CBotaoPlano;
class wxButton;
class wxCheckBox;
class wxStaticText;
class wxTextCtrl;

inline constexpr int ID_ROTULO_CELULA = 1028;
inline constexpr int ID_DIRECAO_ENTER = 1019;
inline constexpr int ID_TEXTO_CELULA = 1068;
inline constexpr int ID_HABILITADO = 1050;
inline constexpr int ID_VALIDACAO = 1024;
inline constexpr int ID_ADICIONAR = 1022;
inline constexpr int ID_EXCLUIR = 1023;
inline constexpr int ID_FECHAR_DADOS = 1021;

class CDadosBar : public wxPanel {
public:
    explicit CDadosBar(wxWindow* pai);

    wxStaticText* Rotulo() const { return m_pRotulo; }
    wxTextCtrl* Texto() const { return m_pTexto; }
    wxCheckBox* Habilitado() const { return m_pHabilitado; }
    wxCheckBox* Validacao() const { return m_pValidacao; }
    CBotaoPlano* Enter() const { return m_pEnter; }
    void MostraDirecao(bool bParaDireita);
    // A character typed in the grid: the edit box takes the focus and the character
    // replaces its text.
    void Digita(const wxString& caractere);
    // Delete or BackSpace on a cell: the edit box takes the focus with a new, empty entry.
    void IniciaEntradaVazia();
    // The box holds an entry started so, in which nothing was typed yet.
    bool EntradaVazia() const { return m_bEntradaVazia; }
    // The box shows a cell's text; no entry of the user's is open in it.
    void MostraTexto(const wxString& texto);

private:
    wxStaticText* m_pRotulo;
    CBotaoPlano* m_pEnter;
    wxTextCtrl* m_pTexto;
    wxCheckBox* m_pHabilitado;
    wxCheckBox* m_pValidacao;
    bool m_bDigitando = false;
    bool m_bEntradaVazia = false;
};
