#include "report_editor/ui/data_hora_dlg.h"

#include "tools/relatorio_avaliando.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxArrayString TextosDataHora(const wxDateTime& quando) {
    // Brazilian formats whatever the process's locale: short date, long date, date and
    // time, time.
    const wxString curta = quando.Format("%d/%m/%Y");
    const wxString hora = quando.Format("%H:%M:%S");
    wxArrayString textos;
    for (const wxString& t : {curta, wxString::FromUTF8(DataPorExtenso(curta.utf8_string())),
                              curta + " " + hora, hora})
        if (textos.Index(t) == wxNOT_FOUND)
            textos.Add(t);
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
