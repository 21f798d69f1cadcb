#include "report_editor/ui/data_hora_dlg.h"

#include "tools/relatorio_avaliando.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <algorithm>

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
    const wxArrayString textos = TextosDataHora(quando);
    m_pLista = new wxListBox(this, ID_LISTA, wxDefaultPosition, wxSize(260, 200), textos,
                             wxLB_SINGLE);
    // The long date ("segunda-feira, 14 de dezembro de 2026") reads whole: the list is as
    // wide as its widest text, beside the room of its frame and of a scroll bar.
    int largura = 0;
    for (const wxString& t : textos)
        largura = std::max(largura, m_pLista->GetTextExtent(t).x);
    largura += FromDIP(16) + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_pLista);
    if (largura > 260) m_pLista->SetMinSize(wxSize(largura, 200));
    if (m_pLista->GetCount() > 0)
        m_pLista->SetSelection(0);
    esquerda->Add(m_pLista, 1, wxEXPAND);
    raiz->Add(esquerda, 1, wxEXPAND | wxALL, 10);
    auto* botoes = new wxBoxSizer(wxVERTICAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    botoes->Add(ok, 0, wxBOTTOM, 6);
    botoes->Add(new wxButton(this, wxID_CANCEL, "Cancelar"));
    raiz->Add(botoes, 0, wxTOP | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(raiz);
    // Enter on the list (its selected entry) arrives as a double click.
    m_pLista->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    // The list has the focus, its first entry selected, so Enter inserts it; focus given
    // while the dialog is being built is lost, so it is given once the dialog is shown.
    Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
        if (e.IsShown())
            CallAfter([this] { m_pLista->SetFocus(); });
        e.Skip();
    });
    CentreOnParent();
}

wxString CDateTimeDlg::Escolhido() const { return m_pLista->GetStringSelection(); }

std::function<int(CDateTimeDlg&)>& CDateTimeDlg::Executa() {
    static std::function<int(CDateTimeDlg&)> f;
    return f;
}

int CDateTimeDlg::Mostra() { return Executa() ? Executa()(*this) : ShowModal(); }
