// CMainFrame: the program's main window, the MDI frame of the model windows, with the
// main menu, the tool bar groups ("Padrão", "Edição", "Estatística", "Exibição"), the
// status bar, file dropping, the window placement kept for the profile and the start of
// the database-import program.
#pragma once

#include "report_editor/ui/editor_programa.h"
#include "shell/janelas/menus.h"
#include "shell/nucleo/opcoes_programa.h"

#include <wx/docmdi.h>

#include <array>

class CMainFrame : public wxDocMDIParentFrame, public JanelaPrincipalEditor {
public:
    CMainFrame(wxDocManager* gerente, OpcoesPrograma& opcoes);

    // Shows or hides a tool bar group (59392, 59500, 59504, 59501, 59503).
    void AlternaBarra(int id);
    bool BarraVisivel(int id) const;
    // Puts every group back in the start-up arrangement.
    void OrganizaBarras();
    // Opens the first file of a drop; the others are ignored.
    void AbreArquivos(const wxArrayString& arquivos);
    // Starts "Brevan" from the program folder without a shell; false when it is not there.
    bool IniciaBrevan();
    // The path of the active model, or empty.
    std::string CaminhoAtivo() const;
    // When a model of this path (as CaminhoCanonico gives it) is open in any window, its
    // model window becomes the active one: true.
    bool AtivaModelo(const std::string& caminho);
    // The rectangle the window takes when it leaves the maximized state. The window starts
    // maximized before GTK has sized it, and the manager would otherwise restore it to the
    // few pixels of its menu and tool bar.
    void DefineRetanguloRestaurado(const wxRect& r) { m_rectRestaurado = r; }

    // The report editor's requests: icon 162, 163 or 164 by document type; the format bar.
    wxIcon ObtemIcone(int tipo) const override;
    void MostraBarraFormato(bool bMostrar) override;

    static constexpr const char* TITULO = "Quelto - Redes Neurais e Regressão Linear";

    void OnInternalIdle() override;

protected:
    bool TryBefore(wxEvent& e) override;

private:
    void MontaBarra();
    void AoTamanho(wxSizeEvent& e);
    void AoMover(wxMoveEvent& e);
    void GuardaRetangulo();
    void ConfereRestauracao();
    void AoOcioso(wxIdleEvent& e);

    OpcoesPrograma& m_opcoes;
    // Visible groups: Padrão, Edição, Estatística, Exibição.
    std::array<bool, 4> m_barras{true, true, true, true};
    bool m_bBarraFormato = true;
    HistoricoNoMenu m_historico;
    wxRect m_rectRestaurado;
    bool m_bEraMaximizada = false;
};
