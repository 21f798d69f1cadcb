/*
 * A dialog for editing the variable definitions held by its editor, with the names in a list box
 * and the selected definition's type, decimal places, typology and description beside it. The
 * radio buttons and the typology choice write to the editor at once. The decimals and description
 * fields are written only on losing focus, on a selection change, on Adiciona and on Fecha, and
 * each write is guarded by the control's modified flag. The editor owns the selection, and
 * PreencheLista and MostraSelecionada mirror it. Fecha writes the list through the editor and ends
 * the dialog.
 */
#include "model/ui/tipologias_dlg.h"

#include "model/ui/nome_variavel_dlg.h"
#include "shell/controles/limite_texto.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <charconv>

namespace {

// Radio button i stands for type code kTipos[i]; a definition whose nTipo is not among these
// leaves every button unchecked.
constexpr int kTipos[4] = {1, 2, 3, 5}; // Dicotômica, Data, Qualitativa, Quantitativa

wxString Utf8(const std::string& s) { return wxString::FromUTF8(s.data(), s.size()); }

} // namespace

CTipologiasDlg::CTipologiasDlg(wxWindow* pai, std::filesystem::path pastaUsuario,
                               std::filesystem::path pastaPrograma)
    : wxDialog(pai, wxID_ANY, wxString::FromUTF8("Tipo de Variáveis")),
      m_editor(std::move(pastaUsuario), std::move(pastaPrograma)) {
    auto* raiz = new wxBoxSizer(wxHORIZONTAL);
    m_pLista = new wxListBox(this, ID_LISTA, wxDefaultPosition, wxSize(200, 260));
    raiz->Add(m_pLista, 0, wxEXPAND | wxALL, 10);

    auto* direita = new wxBoxSizer(wxVERTICAL);
    const char* nomesTipos[4] = {"Dicotômica", "Data", "Qualitativa", "Quantitativa"};
    const int ids[4] = {ID_DICOTOMICA, ID_DATA, ID_QUALITATIVA, ID_QUANTITATIVA};
    // Only the first button carries wxRB_GROUP, which makes the four one group; i is captured by
    // value so each handler writes its own code.
    for (int i = 0; i < 4; ++i) {
        m_pTipos[i] = new wxRadioButton(this, ids[i], wxString::FromUTF8(nomesTipos[i]),
                                        wxDefaultPosition, wxDefaultSize,
                                        i == 0 ? wxRB_GROUP : 0);
        direita->Add(m_pTipos[i], 0, wxBOTTOM, 4);
        m_pTipos[i]->Bind(wxEVT_RADIOBUTTON,
                          [this, i](wxCommandEvent&) { m_editor.DefineTipo(kTipos[i]); });
    }
    direita->Add(new wxStaticText(this, wxID_ANY, "Casas decimais:"), 0, wxTOP, 6);
    m_pCasas = new wxTextCtrl(this, ID_CASAS);
    // One character at most, so the field holds a single digit or a text that GuardaCasas rejects.
    LimitaTexto(*m_pCasas, 1);
    // Skip lets the default focus handling run after the value is stored.
    m_pCasas->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        GuardaCasas();
        e.Skip();
    });
    direita->Add(m_pCasas, 0, wxEXPAND);
    direita->Add(new wxStaticText(this, wxID_ANY, "Tipologia:"), 0, wxTOP, 6);
    m_pTipologia = new wxChoice(this, ID_TIPOLOGIA);
    for (const char* t : NOMES_TIPOLOGIA)
        m_pTipologia->Append(wxString::FromUTF8(t));
    m_pTipologia->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) {
        m_editor.DefineTipologia(e.GetSelection());
    });
    direita->Add(m_pTipologia, 0, wxEXPAND);
    direita->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Descrição:")), 0, wxTOP, 6);
    m_pDescricao = new wxTextCtrl(this, ID_DESCRICAO, wxString(), wxDefaultPosition,
                                  wxSize(260, 80), wxTE_MULTILINE);
    m_pDescricao->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        GuardaDescricao();
        e.Skip();
    });
    direita->Add(m_pDescricao, 1, wxEXPAND);

    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    auto* adicionar = new wxButton(this, ID_ADICIONAR, "&Adicionar");
    auto* remover = new wxButton(this, ID_REMOVER, "&Remover");
    auto* fechar = new wxButton(this, wxID_OK, "&Fechar");
    botoes->Add(adicionar, 0, wxRIGHT, 6);
    botoes->Add(remover, 0, wxRIGHT, 6);
    botoes->Add(fechar, 0);
    direita->Add(botoes, 0, wxTOP | wxALIGN_RIGHT, 10);
    raiz->Add(direita, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(raiz);

    adicionar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Adiciona(); });
    remover->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Remove(); });
    fechar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Fecha(); });
    // The pending text is stored before Seleciona, because both Guarda methods write to whichever
    // definition is selected at the time.
    m_pLista->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& e) {
        GuardaCasas();
        GuardaDescricao();
        m_editor.Seleciona(e.GetSelection());
        MostraSelecionada();
    });

    // The list is loaded before it is shown.
    m_editor.Carrega();
    PreencheLista();
}

// Rebuilds the list from scratch; a negative selection leaves no item selected, and
// MostraSelecionada then clears the fields.
void CTipologiasDlg::PreencheLista() {
    m_pLista->Clear();
    for (int i = 0; i < static_cast<int>(m_editor.Lista().size()); ++i)
        m_pLista->Append(Utf8(m_editor.Nome(i)));
    if (m_editor.Selecao() >= 0)
        m_pLista->SetSelection(m_editor.Selecao());
    MostraSelecionada();
}

void CTipologiasDlg::MostraSelecionada() {
    const DefinicaoVariavel* d = m_editor.Selecionada();
    // Every button is cleared first, so that only a matching type shows one checked.
    for (auto* r : m_pTipos)
        r->SetValue(false);
    if (!d) {
        m_pCasas->ChangeValue(wxString());
        m_pDescricao->ChangeValue(wxString());
        m_pTipologia->SetSelection(wxNOT_FOUND);
        return;
    }
    for (int i = 0; i < 4; ++i)
        if (d->nTipo == kTipos[i])
            m_pTipos[i]->SetValue(true);
    const int tip = IndiceTipologia(*d);
    // A negative index from IndiceTipologia shows no choice.
    m_pTipologia->SetSelection(tip >= 0 ? tip : wxNOT_FOUND);
    m_pCasas->ChangeValue(wxString::Format("%d", static_cast<int>(d->nCasasDecimais)));
    m_pDescricao->ChangeValue(Utf8(m_editor.Descricao(m_editor.Selecao())));
    // The values just shown count as unmodified, so GuardaCasas and GuardaDescricao do not write
    // them back.
    m_pCasas->DiscardEdits();
    m_pDescricao->DiscardEdits();
}

void CTipologiasDlg::GuardaCasas() {
    if (!m_pCasas->IsModified() || !m_editor.Selecionada())
        return;
    const std::string s = m_pCasas->GetValue().utf8_string();
    int n = 0;
    // Example: "3" stores 3. "x" fails from_chars and stores nothing, yet the edit is still
    // discarded, so "x" stays on screen until the selection is shown again.
    if (std::from_chars(s.data(), s.data() + s.size(), n).ec == std::errc())
        m_editor.DefineCasasDecimais(n);
    m_pCasas->DiscardEdits();
}

void CTipologiasDlg::GuardaDescricao() {
    if (!m_pDescricao->IsModified() || !m_editor.Selecionada())
        return;
    m_editor.DefineDescricao(m_pDescricao->GetValue().utf8_string());
    m_pDescricao->DiscardEdits();
}

// Pending edits go to the old selection before the new definition takes it; a cancelled prompt or
// a name the editor refuses changes nothing.
void CTipologiasDlg::Adiciona() {
    GuardaCasas();
    GuardaDescricao();
    const auto nome = PedeNome();
    if (!nome || !m_editor.Adiciona(*nome))
        return;
    // The new name is appended at the end of the list box, and the list box's selection is taken
    // from the editor's selection index.
    m_pLista->Append(Utf8(m_editor.Nome(m_editor.Selecao())));
    m_pLista->SetSelection(m_editor.Selecao());
    MostraSelecionada();
    m_pTipos[0]->SetFocus();
}

// With nothing selected, or no confirmation, nothing changes; after a removal the whole list is
// rebuilt, since the indices move.
void CTipologiasDlg::Remove() {
    if (m_editor.Selecao() < 0 || !ConfirmaExclusao())
        return;
    m_editor.RemoveSelecionada();
    PreencheLista();
}

void CTipologiasDlg::Fecha() {
    GuardaCasas();
    GuardaDescricao();
    // A failed write is not reported.
    m_editor.Grava();
    // When shown modeless, the result is only recorded and the dialog stays open.
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}

// Returns an empty optional when the name dialog is cancelled.
std::optional<std::string> CTipologiasDlg::PedeNome() {
    CNomeVariavelDlg dlg(this);
    if (dlg.ShowModal() != wxID_OK)
        return std::nullopt;
    return dlg.Nome();
}

bool CTipologiasDlg::ConfirmaExclusao() {
    return wxMessageBox(wxString::FromUTF8("Deseja excluir a variável selecionada ?"), "Quelto",
                        wxYES_NO | wxICON_QUESTION, this) == wxYES;
}
