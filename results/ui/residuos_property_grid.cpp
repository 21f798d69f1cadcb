/*
 * Implements the observation pane. The constructor adds the single page and, when asked, a scale
 * tool whose click is re-sent to the parent window as a menu command. Monta rebuilds the items for
 * a model and names each variable item var<v>. MostraDado and Limpa then reach the items through
 * those names, so Monta must come first.
 */
#include "results/ui/residuos_property_grid.h"

#include "model/cp1252.h"
#include "model/numeros.h"
#include "shell/controles/itens_grade.h"
#include "shell/controles/ids_comando.h"

#include <wx/artprov.h>
#include <wx/toolbar.h>

namespace {

wxString U(const std::string& s) {
    return wxString::FromUTF8(s.data(), s.size());
}

wxString NomeVariavel(int v) {
    // Variable items are named by index: 0 gives "var0".
    return wxString::Format("var%d", v);
}

} // namespace

CResiduosPropertyGrid::CResiduosPropertyGrid(wxWindow* pai, wxWindowID id, bool bEscala,
                                             const char* legenda, const char* dica)
    : wxPropertyGridManager(pai, id, wxDefaultPosition, wxDefaultSize,
                            wxPG_TOOLBAR | wxPG_SPLITTER_AUTO_CENTER | wxBORDER_SUNKEN) {
    AddPage();
    if (wxToolBar* barra = bEscala ? GetToolBar() : nullptr) {
        barra->AddSeparator();
        barra->AddTool(IdWx(TROCA_ESCALA), wxString::FromUTF8(legenda),
                       wxArtProvider::GetBitmap(wxART_GO_FORWARD, wxART_TOOLBAR, wxSize(16, 16)),
                       wxString::FromUTF8(dica));
        barra->Realize();
        // The scale button belongs to the pane's owner.
        barra->Bind(
            wxEVT_TOOL,
            [this](wxCommandEvent&) {
                // The click is re-sent as a menu command with the same id, so the parent handles
                // the tool as it handles the menu item.
                wxCommandEvent e(wxEVT_MENU, IdWx(TROCA_ESCALA));
                e.SetEventObject(this);
                if (wxWindow* dono = GetParent()) dono->GetEventHandler()->ProcessEvent(e);
            },
            IdWx(TROCA_ESCALA));
    }
}

void CResiduosPropertyGrid::Monta(const CabecalhoModelo& cab, bool bMarcacao) {
    ClearPage(0);
    // ClearPage deletes the items, the check item with them, so its pointer is dropped and no row
    // stays tied to it.
    m_pMarcacao = nullptr;
    m_nLinha = -1;
    Append(new wxPropertyCategory("Dado", "cDado"));
    wxPGProperty* numero = Append(new wxStringProperty(wxString::FromUTF8("Dado no."), "dado"));
    numero->ChangeFlag(wxPG_PROP_READONLY, true);
    if (bMarcacao) {
        m_pMarcacao = new CItemMarcacao("Habilita ou Desabilita", "Dado habilitado", true);
        Append(m_pMarcacao);
    }
    Append(new wxPropertyCategory(wxString::FromUTF8("Variáveis"), "cVariaveis"));
    // There is one item per variable but the last: 5 variables give var0 to var3, and a count
    // below 1 gives none.
    m_nVariaveis = std::max(0, cab.nVariaveis - 1);
    for (int v = 0; v < m_nVariaveis; ++v)
        Append(new wxStringProperty(U(LeTextoFixo(cab.szNomes[v])), NomeVariavel(v)))
            ->ChangeFlag(wxPG_PROP_READONLY, true);
    Append(new wxPropertyCategory(wxString::FromUTF8("Endereço"), "cEndereco"));
    Append(new wxStringProperty(wxString::FromUTF8("Endereço"), "endereco"))
        ->ChangeFlag(wxPG_PROP_READONLY, true);
    Append(new wxStringProperty("Complemento", "complemento"))
        ->ChangeFlag(wxPG_PROP_READONLY, true);
}

void CResiduosPropertyGrid::MostraDadoSelecionado(const CabecalhoModelo& cab,
                                                  const ListaDados& dados, int d) {
    // An index out of range or an empty record leaves the pane as it was.
    if (d < 0 || d >= static_cast<int>(dados.size()) || !dados[static_cast<std::size_t>(d)]) return;
    MostraDado(cab, *dados[static_cast<std::size_t>(d)], d);
}

void CResiduosPropertyGrid::MostraDado(const CabecalhoModelo& cab, const RegistroDado& r, int d) {
    // The number is shown 1-based and 4 wide, so record 11 shows "  12".
    SetPropertyValue("dado", wxString::Format("%4i", d + 1));
    for (int v = 0; v < m_nVariaveis && v < cab.nVariaveis; ++v)
        SetPropertyValue(NomeVariavel(v), U(FormataNumero(r.dValores[v], cab.nCasasDecimais[v])));
    SetPropertyValue("endereco", U(LeTextoFixo(r.szEndereco)));
    SetPropertyValue("complemento", U(LeTextoFixo(r.szComplemento)));
}

void CResiduosPropertyGrid::Limpa() {
    m_nLinha = -1;
    // These are guarded because they do not exist before Monta; the variable loop needs no guard,
    // since m_nVariaveis is 0 until then.
    for (const char* nome : {"dado", "endereco", "complemento"})
        if (GetProperty(nome)) SetPropertyValue(nome, wxString());
    for (int v = 0; v < m_nVariaveis; ++v)
        SetPropertyValue(NomeVariavel(v), wxString());
}

wxString CResiduosPropertyGrid::TextoItem(const wxString& nome) const {
    wxPGProperty* p = GetPropertyByName(nome);
    // A name with no item gives an empty string.
    return p ? p->GetValueAsString() : wxString();
}
