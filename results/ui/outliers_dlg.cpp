/*
 * Builds the modal outliers dialog for a model document. It shows a four-column report list filled
 * from the outlier calculation over the document's header and observations, and the count in a
 * label beside the single close button. The list's width is sized to the widened columns, kept
 * within the screen's width.
 */
#include "results/ui/outliers_dlg.h"

#include "model/ui/quelto_doc.h"
#include "results/outliers.h"
#include "shell/controles/colunas_lista.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

// Every text shown, titles and computed cells alike, goes through this UTF-8 conversion, so
// accented strings display whole.
wxString U(const std::string& s) {
    return wxString::FromUTF8(s.data(), s.size());
}

constexpr int ID_LISTA = 1105;
constexpr int ID_TOTAL = 1152;

constexpr ColunaLista kColunas[4] = {{"Dados", wxLIST_FORMAT_RIGHT, 60},
                                {"Endereço", wxLIST_FORMAT_LEFT, 220},
                                {"Resíduo", wxLIST_FORMAT_RIGHT, 100},
                                {"Resíduo/DP", wxLIST_FORMAT_RIGHT, 90}};

} // namespace

COutliersModelo::COutliersModelo(CQueltoDoc* doc, wxWindow* pai)
    : wxDialog(pai, wxID_ANY, U("Outliers do Modelo"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE) {
    m_pLista = new wxListCtrl(this, ID_LISTA, wxDefaultPosition, wxSize(500, 260),
                              wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
    m_pLista->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    auto* rotulo = new wxStaticText(this, wxID_ANY, U("Total de Outliers :"));
    m_pTotal = new wxStaticText(this, ID_TOTAL, wxString(), wxDefaultPosition, wxSize(60, -1));
    // The close button carries wxID_OK and is also the escape id, so Enter, Esc and a click all
    // end ShowModal the same way.
    auto* fechar = new wxButton(this, wxID_OK, U("&Fechar"));
    fechar->SetDefault();
    SetEscapeId(wxID_OK);

    auto* baixo = new wxBoxSizer(wxHORIZONTAL);
    baixo->Add(rotulo, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    baixo->Add(m_pTotal, 0, wxALIGN_CENTRE_VERTICAL);
    baixo->AddStretchSpacer(1);
    baixo->Add(fechar, 0, wxALIGN_CENTRE_VERTICAL);
    auto* s = new wxBoxSizer(wxVERTICAL);
    s->Add(m_pLista, 1, wxEXPAND | wxALL, 8);
    s->Add(baixo, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(s);

    AcrescentaColunas(m_pLista, kColunas);
    // Observations that cannot be loaded leave the list empty.
    if (doc && (doc->DadosCarregados() || doc->CarregaDados())) {
        const ListaOutliers o = CalculaOutliers(*doc->Cabecalho(), doc->Dados());
        // Each outlier row gives four strings: the first becomes the item, and the other three its
        // sub-items in the column order of kColunas.
        for (std::size_t i = 0; i < o.linhas.size(); ++i) {
            const long item = m_pLista->InsertItem(static_cast<long>(i), U(o.linhas[i][0]));
            for (int c = 1; c < 4; ++c)
                m_pLista->SetItem(item, c, U(o.linhas[i][static_cast<std::size_t>(c)]));
        }
        m_pTotal->SetLabel(U(o.total));
        m_pLista->SetFocus();
    }
    // The dialog opens wide enough for its columns, which read whole.
    AlargaColunasAosTitulos(m_pLista);
    int largura = 0;
    for (int c = 0; c < m_pLista->GetColumnCount(); ++c) largura += m_pLista->GetColumnWidth(c);
    largura += wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_pLista) + 8;
    const int tela = wxSystemSettings::GetMetric(wxSYS_SCREEN_X) - 80;
    // The width is at least 500 pixels and at most the screen width less 80, but never under 500.
    // Columns summing 470 with a 17-pixel scrollbar give 495, so 500; columns 1200 wide on a 1024
    // screen give min(1225, 944) = 944.
    m_pLista->SetMinSize(wxSize(std::min(std::max(500, largura), std::max(500, tela)), 260));
    Fit();
}
