/*
 * Builds a child window with an editable grid of the standard normal table under a caption bar.
 * CTabelaFrame owns the view and binds the save, copy, paste and print menu commands to it. The
 * view loads the table from a tab-separated file when it is made. It lays out the caption and grid
 * on each resize and saves to the user's data folder. AbreTabelaNormal creates and shows the
 * frame, handing it the user data folder and the program folder.
 */
#include "tools/ui/tabelas_view.h"

#include "platform/grade/tabela_grade.h"
#include "report_editor/ui/ids_relatorio.h"
#include "shell/controles/dispoe_controle.h"
#include "shell/grade/grid_modelo.h"
#include "shell/grade/impressao_grade.h"
#include "shell/impressao/servicos_impressao.h"
#include "shell/controles/ids_comando.h"
#include "shell/nucleo/comandos_modelo.h"
#include "model/ambiente.h"
#include "tools/tabela_normal.h"
#include "tools/tabela_texto.h"

#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>

#include <system_error>

namespace {
constexpr int ID_GRADE = 1112;
constexpr int ID_LEGENDA = 1151;

// Converts through fn_str, the wxString's file-name encoding, rather than its default narrow
// conversion.
std::filesystem::path Caminho(const wxString& s) {
    return std::filesystem::path(s.fn_str().data());
}

// The child window: routes the table's commands to its view.
class CTabelaFrame : public wxMDIChildFrame {
public:
    CTabelaFrame(wxMDIParentFrame* pai, const std::filesystem::path& usuario,
                 const std::filesystem::path& programa)
        : wxMDIChildFrame(pai, wxID_ANY, CTabelasView::TITULO) {
        m_pView = new CTabelasView(this, usuario, programa);
        Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_pView->Salva(); }, cmd::SALVAR);
        Bind(wxEVT_MENU, [](wxCommandEvent&) {}, cmd::SALVAR_COMO);
        Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_pView->Grade()->Copia(); }, cmd::COPIAR);
        Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_pView->Grade()->ColaAreaTransferencia(); },
             cmdrel::COLAR);
        Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_pView->Imprime(false, true); }, cmd::IMPRIMIR);
        Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_pView->Imprime(false, false); },
             cmdrel::IMPRIMIR_DIRETO);
        Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_pView->Imprime(true, true); },
             cmd::VISUALIZAR_IMPRESSAO);
        // Each listed command is enabled unconditionally, whatever the grid holds; save-as is
        // among them though its handler does nothing.
        for (int id : {cmd::SALVAR, cmd::SALVAR_COMO, cmd::COPIAR, cmdrel::COLAR, cmd::IMPRIMIR,
                       cmdrel::IMPRIMIR_DIRETO, cmd::VISUALIZAR_IMPRESSAO})
            Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, id);
    }

protected:
    bool TryBefore(wxEvent& e) override {
        // The event's id is first passed through TraduzIdComando, so the bindings above match
        // whatever id it leaves.
        TraduzIdComando(e);
        return wxMDIChildFrame::TryBefore(e);
    }

private:
    CTabelasView* m_pView;
};
}  // namespace

CTabelasView::CTabelasView(wxWindow* pai, const std::filesystem::path& pastaUsuario,
                           const std::filesystem::path& pastaPrograma)
    : wxPanel(pai), m_pastaUsuario(pastaUsuario) {
    m_pLegenda = new wxStaticText(this, ID_LEGENDA, TITULO, wxDefaultPosition, wxDefaultSize,
                                  wxST_NO_AUTORESIZE);
    m_pLegenda->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_ACTIVECAPTION));
    m_pLegenda->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_CAPTIONTEXT));
    m_pGrade = new CGridModelo(this, ID_GRADE, wxDefaultPosition, wxDefaultSize,
                          wxWANTS_CHARS | wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
    // An empty 0×0 text table is installed first; the file is then loaded into the grid with tab
    // as separator.
    m_pGrade->DefineTabela(new CTabelaGradeTexto(0, 0), 0, 0);
    m_pGrade->CarregaTabelaTexto(
        LocalizaTabela(ARQUIVO_TABELA_NORMAL, pastaUsuario, pastaPrograma), '\t');
    // Clicks select whole rows.
    m_pGrade->SetSelectionMode(wxGrid::wxGridSelectRows);
    m_pGrade->SetFocus();
    Bind(wxEVT_SIZE, &CTabelasView::AoTamanho, this);
}

void CTabelasView::AoTamanho(wxSizeEvent& e) {
    const wxSize t = GetClientSize();
    // The caption gets its best height plus 4 pixels: a best height of 17 gives h = 21, so the
    // grid starts at y = 21 and takes the rest of the client height.
    const int h = m_pLegenda->GetBestSize().y + 4;
    PoeControle(m_pLegenda, 0, 0, std::max(0, t.x - 2), h);
    PoeControle(m_pGrade, 0, h, t.x, std::max(0, t.y - h));
    e.Skip();
}

bool CTabelasView::Salva() {
    std::error_code erro;
    // The error_code overload means a failure to make the folder throws nothing; only the write's
    // result is returned.
    std::filesystem::create_directories(m_pastaUsuario, erro);
    return m_pGrade->GravaTabelaTexto(m_pastaUsuario / ARQUIVO_TABELA_NORMAL, '\t');
}

void CTabelasView::Imprime(bool bVisualizar, bool bDialogo) {
    // The pages are made by the lambda when ImprimeOuVisualiza calls it, from the grid as it is
    // then.
    ImprimeOuVisualiza(this, nullptr, TITULO, [this] { return new CImpressaoGradeModelo(*m_pGrade, TITULO); },
                       bVisualizar, bDialogo);
}

wxMDIChildFrame* AbreTabelaNormal(wxMDIParentFrame* principal) {
    auto* janela = new CTabelaFrame(principal, Caminho(wxStandardPaths::Get().GetUserDataDir()),
                                    DiretorioPrograma());
    janela->Show();
    return janela;
}
