#include "report_editor/ui/data_hora_dlg.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/uilocale.h>

wxArrayString TextosDataHora(const wxDateTime& quando) {
    wxArrayString textos;
    for (wxLocaleInfo i : {wxLOCALE_SHORT_DATE_FMT, wxLOCALE_LONG_DATE_FMT, wxLOCALE_DATE_TIME_FMT,
                           wxLOCALE_TIME_FMT}) {
        const wxString formato = wxUILocale::GetCurrent().GetInfo(i, wxLOCALE_CAT_DATE);
        if (formato.empty())
            continue;
        const wxString t = quando.Format(formato);
        if (textos.Index(t) == wxNOT_FOUND)
            textos.Add(t);
    }
    return textos;
}

CDateTimeDlg::CDateTimeDlg(wxWindow* pai, const wxDateTime& quando)
    : wxDialog(pai, wxID_ANY, "Data e Hora") {
    auto* raiz = new wxBoxSizer(wxHORIZONTAL);
    auto* esquerda = new wxBoxSizer(wxVERTICAL);
    esquerda->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("&Formatos disponíveis:")), 0,
                  wxBOTTOM, 4);
    m_pLista = new wxListBox(this, ID_LISTA, wxDefaultPosition, wxSize(260, 200),
                             TextosDataHora(quando), wxLB_SINGLE);
    if (m_pLista->GetCount() > 0)
        m_pLista->SetSelection(0);
    esquerda->Add(m_pLista, 1, wxEXPAND);
    raiz->Add(esquerda, 1, wxEXPAND | wxALL, 10);
    auto* botoes = new wxBoxSizer(wxVERTICAL);
    botoes->Add(new wxButton(this, wxID_OK, "OK"), 0, wxBOTTOM, 6);
    botoes->Add(new wxButton(this, wxID_CANCEL, "Cancelar"));
    raiz->Add(botoes, 0, wxTOP | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(raiz);
    m_pLista->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    CentreOnParent();
}

wxString CDateTimeDlg::Escolhido() const { return m_pLista->GetStringSelection(); }

std::function<int(CDateTimeDlg&)>& CDateTimeDlg::Executa() {
    static std::function<int(CDateTimeDlg&)> f;
    return f;
}

int CDateTimeDlg::Mostra() { return Executa() ? Executa()(*this) : ShowModal(); }
