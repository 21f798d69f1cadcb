// CMainFrame: the program's main window, the MDI frame of the model windows, with the
// main menu, five tool bars that start in two rows ("Padrão", "Edição" and "Estatística" on
// the first, the format bar and "Exibição" on the second) and can be dragged by their
// grippers to any side of the window or out of it, the status bar, file dropping, the window
// placement kept for the profile and the start of the database-import program.
#pragma once

#include "report_editor/ui/editor_programa.h"
#include "shell/janelas/menus.h"
#include "shell/nucleo/opcoes_programa.h"

#include <wx/aui/framemanager.h>
#include <wx/docmdi.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>

#include <array>

class CMainFrame : public wxDocMDIParentFrame, public JanelaPrincipalEditor {
public:
    CMainFrame(wxDocManager* gerente, OpcoesPrograma& opcoes);
    ~CMainFrame() override;

    // Shows or hides a tool bar (59392, 59500, 59504, 59503, 59501) where it stands, docked
    // or floating; a row left empty takes no height.
    void AlternaBarra(int id);
    void MostraBarra(int id, bool bMostrar);
    // Whether the bar is shown, docked or in a window of its own.
    bool BarraVisivel(int id) const;
    // Shows every bar again in the start-up arrangement.
    void OrganizaBarras();
    // The manager that docks the bars around the windows' tabs.
    wxAuiManager& GerenteBarras() { return m_gerente; }
    // The tool bar of that bar id, or null.
    wxToolBar* Barra(int id) const;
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
    // The active window's menu bar shown now, the others hidden (the main window's own when no
    // window is open). wx does it at its next idle time; a closed window takes its menu bar
    // with it at once, and the main window would stand without one until then.
    void MostraMenuDaAtiva();

protected:
    bool TryBefore(wxEvent& e) override;

private:
    // The manager of the bars: a bar docked on the left or right stands in a column, one
    // docked above or below the tabs or floating stands in a row.
    class Gerente : public wxAuiManager {
    public:
        explicit Gerente(CMainFrame& f);

        wxAuiFloatingFrame* CreateFloatingFrame(wxWindow* pai, const wxAuiPaneInfo& p) override;
        // A pane or a bar is being dragged with the pointer.
        bool Arrastando() const { return m_action != actionNone; }

    protected:
        bool ProcessDockResult(wxAuiPaneInfo& alvo, const wxAuiPaneInfo& nova) override;

    private:
        void AoMover(wxMouseEvent& e);
        CMainFrame& m_f;
    };

    void MontaBarras();
    // The bar's buttons in a column or in a row, with the pane's size to match.
    void Orienta(wxAuiPaneInfo& painel, bool bColuna);
    // Keeps every row of bars above and below the tabs within the window's width: the bars
    // that do not fit go to a row of their own.
    void AjustaFilas();
    void AoTamanho(wxSizeEvent& e);
    void AoMover(wxMoveEvent& e);
    void GuardaRetangulo();
    void ConfereRestauracao();
    void AoOcioso(wxIdleEvent& e);
    // Arquivo › Sair and the window's close box: every modified document is asked in turn
    // (each model with its data and projection windows' questions, then the reports) before
    // any window closes; after a "Cancelar" nothing closes and nothing is dropped.
    void AoFechar(wxCloseEvent& e);
    bool PerguntaDocumentos();

    OpcoesPrograma& m_opcoes;
    // The bars in the order they are created: Padrão, Edição, Estatística, the format bar,
    // Exibição.
    std::array<wxWeakRef<wxToolBar>, 5> m_pBarras;
    // Each bar's size in a row and in a column.
    std::array<wxSize, 5> m_tamanhoFila, m_tamanhoColuna;
    // A bar was dropped: its row is checked against the window's width at the next idle time.
    bool m_bFilasAVer = false;
    Gerente m_gerente{*this};
    // The start-up arrangement, as the manager writes it.
    wxString m_arranjoInicial;
    HistoricoNoMenu m_historico;
    wxRect m_rectRestaurado;
    bool m_bEraMaximizada = false;
};
