// CTextRuler: the ruler above a report's text. It shows the printable width in the
// program's unit with the indents and tab stops of the paragraph at the caret; markers
// are dragged with the mouse, and on release the paragraph format goes to the selection.
#pragma once

#include "report_editor/medidas.h"
#include "report_editor/regua.h"

#include <wx/overlay.h>
#include <wx/window.h>

class CWordPadView;

class CTextRuler : public wxWindow {
public:
    CTextRuler(wxWindow* pai, CWordPadView* vista);

    // What the ruler shows (tests read it).
    const MarcadoresRegua& Marcadores() const { return m_marcadores; }
    const MeasurementUnit& Unidade() const { return m_unidade; }
    int PixelDe(int twips) const;
    int TwipsDe(int x) const;
    // Reads the view's state; true when the ruler must be repainted.
    bool LeVista();

private:
    void AoPintar(wxPaintEvent& e);
    void AoOcioso(wxIdleEvent& e);
    void AoBotao(wxMouseEvent& e);
    void AoMover(wxMouseEvent& e);
    void AoSoltar(wxMouseEvent& e);
    void AoPerderCaptura(wxMouseCaptureLostEvent& e);
    void Move(const wxPoint& p);
    void DesenhaLinha(int twips);
    void Termina(bool bAplicar);
    int W() const { return m_nPapel - m_margens.esquerda - m_margens.direita; }
    int P() const { return m_nPapel - m_margens.esquerda; }

    CWordPadView* m_pVista;
    MeasurementUnit m_unidade;
    MarcadoresRegua m_marcadores;
    MargensRelatorio m_margens;
    int m_nPapel = 0;
    int m_nDeslocamento = 15; // the text's left edge, pixels
    int m_nRolagem = 0;
    int m_nPpi = 96;
    Marcador m_arrastando = Marcador::Nenhum;
    int m_nTab = -1;
    int m_nInicioPar = 0, m_nInicioPrimeira = 0, m_nPosAnterior = 0;
    wxOverlay m_overlay;
};
