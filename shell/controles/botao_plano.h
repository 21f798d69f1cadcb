// CBotaoPlano: the flat push button of every dialog. It draws itself (icon and caption),
// lights up while the pointer is over it, can carry a tooltip, can work as a check box
// and can paint its parent's background under itself.
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/dcmemory.h>

enum CorBotao {
    COR_FUNDO_DENTRO = 0,
    COR_TEXTO_DENTRO = 1,
    COR_FUNDO_FORA = 2,
    COR_TEXTO_FORA = 3,
    COR_FUNDO_FOCO = 4,
    COR_TEXTO_FOCO = 5,
};

// Second icon of DefineIcone: none, a grey copy of the first, a darker copy.
inline constexpr int ICONE_NENHUM = 0;
inline constexpr int ICONE_CINZA = -2;
inline constexpr int ICONE_ESCURO = -3;

class CBotaoPlano : public wxControl {
public:
    CBotaoPlano() { Inicia(); }
    CBotaoPlano(wxWindow* pai, wxWindowID id, const wxString& rotulo,
                const wxPoint& pos = wxDefaultPosition, const wxSize& tamanho = wxDefaultSize,
                bool bMarcacao = false);
    bool Create(wxWindow* pai, wxWindowID id, const wxString& rotulo,
                const wxPoint& pos = wxDefaultPosition, const wxSize& tamanho = wxDefaultSize,
                bool bMarcacao = false);

    // What the caption and the icon need, without the usual minimum of 75 x 25.
    wxSize TamanhoConteudo() const;

    // The icon, and the one shown while the pointer is away: ICONE_NENHUM, ICONE_CINZA,
    // ICONE_ESCURO. 1 when the icon is not valid (both dropped), else 0.
    int DefineIcone(const wxBitmap& icone, int segundo = ICONE_NENHUM);
    int DefineIcone(const wxBitmap& dentro, const wxBitmap& fora);
    // Lightens (s > 0) or darkens one of the six colours without leaving 0..255.
    // 3 for a bad index, 5 for a shade outside -255..255, else 0.
    int DeslocaCor(int indice, int sombra, bool bRepinta = true);
    void DefineDica(const wxString& texto, bool bAtiva = true);
    void DefineTransparente(bool bRepinta = true);
    // Saves the part of dc under the button as its background; 5 when the button is not
    // transparent or no dc is given.
    int CopiaFundo(wxDC* dc);

    void DefinePadrao(bool b) { m_bPadrao = b; }
    bool Padrao() const { return m_bPadrao; }
    void DefineMarcado(int n) { m_nMarcado = (n == 1 || n == 2) ? 1 : 0, Refresh(); }
    int Marcado() const { return m_nMarcado; }
    wxColour Cor(int indice) const { return m_crCores[indice]; }
    bool PonteiroSobre() const { return m_bMouseSobre; }
    bool Transparente() const { return m_bTransparente; }
    bool TemFundo() const { return m_bmpFundo.IsOk(); }
    // A press: a check box toggles, then the button's command goes out.
    void Clica();

    // The colour c with the shade s applied as DeslocaCor does.
    static wxColour DeslocaCorRGB(const wxColour& c, int s);
    // The grey (g = 0.299 R + 0.587 G + 0.114 B) and darker (x - x/4) copies; black stays.
    static wxImage CopiaCinza(const wxImage& img);
    static wxImage CopiaEscura(const wxImage& img);

    bool AcceptsFocusFromKeyboard() const override { return IsEnabled(); }

protected:
    wxSize DoGetBestSize() const override;

private:
    void Inicia();
    void RestauraCores();
    void AoPintar(wxPaintEvent&);
    void AoEntrar(wxMouseEvent&);
    void AoSair(wxMouseEvent&);
    void AoPressionar(wxMouseEvent&);
    void AoSoltar(wxMouseEvent&);
    void AoFoco(wxFocusEvent&);
    void AoTecla(wxKeyEvent&);

    wxPoint m_ptOrigemImagem{3, 3};
    wxPoint m_ptDeslocamento{1, 1};
    bool m_bPlano = true;
    bool m_bMouseSobre = false;
    bool m_bTransparente = false;
    bool m_bPressionado = false;
    bool m_bPadrao = false;
    bool m_bComMarca = false;
    bool m_bDesenhaBorda = true;
    bool m_bFocoPlano = false;
    int m_nMarcado = 0;
    wxColour m_crCores[6];
    wxBitmap m_bmpDentro, m_bmpFora;
    wxBitmap m_bmpFundo;
    wxPoint m_ptFundo; // where in the parent the saved background was taken
};

// The usual set-up of a dialog's button: the icon, its grey copy while the pointer is
// away, and the face lightened by 30 under the pointer.
CBotaoPlano* CriaBotaoUsual(wxWindow* pai, wxWindowID id, const wxString& rotulo,
                            const wxBitmap& icone);
