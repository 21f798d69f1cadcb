/*
 * Builds and runs the paragraph dialog (indents and alignment) and the tab-stop dialog (a list of
 * stops), both reading lengths through ExchangeMeasure in the caller's unit. The paragraph dialog
 * keeps its fields in m_campos and shows them in TransferDataToWindow. On OK it checks all three
 * lengths before storing them and deriving m_formato. The tab-stop dialog keeps its stops in
 * m_tabs and rebuilds its list after every change. The Add button, the Enter key and OK all pass a
 * typed position through Adiciona.
 */
#include "report_editor/ui/dialogos_paragrafo.h"

#include "report_editor/medidas.h"
#include "resources/textos.h"
#include "shell/impressao/medida_dialogo.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxString U(const char* s) { return wxString::FromUTF8(s); }

// OK and Cancelar stacked at the right of a dialog.
wxBoxSizer* BotoesLado(wxWindow* dlg, wxButton** ok = nullptr) {
    auto* s = new wxBoxSizer(wxVERTICAL);
    auto* b = new wxButton(dlg, wxID_OK, "OK");
    s->Add(b, 0, wxBOTTOM, 6);
    s->Add(new wxButton(dlg, wxID_CANCEL, "Cancelar"));
    // The OK button is handed back only when asked for, so the caller can make it the default.
    if (ok)
        *ok = b;
    return s;
}

} // namespace

// ---- Paragraph ----

CParagraphDlg::CParagraphDlg(wxWindow* pai, const ParagrafoParcial& formato, int nQuebra, int nUnidade)
    : wxDialog(pai, wxID_ANY, U("Parágrafo")), m_campos(CamposDoParagrafo(formato)),
      m_formato(formato), m_nUnidade(nUnidade) {
    auto* recuos = new wxStaticBoxSizer(wxVERTICAL, this, "Recuos");
    wxWindow* caixa = recuos->GetStaticBox();
    auto* grade = new wxFlexGridSizer(2, wxSize(8, 8));
    const struct {
        const char* rotulo;
        int id;
    } campos[] = {{"&Esquerda:", ID_ESQUERDA}, {"&Direita:", ID_DIREITA}, {"&Primeira Linha:", ID_PRIMEIRA}};
    // Each label and field pair fills one row of the two-column grid; the fields are found later
    // by id through Campo.
    for (const auto& c : campos) {
        grade->Add(new wxStaticText(caixa, wxID_ANY, U(c.rotulo)), 0, wxALIGN_CENTER_VERTICAL);
        grade->Add(new wxTextCtrl(caixa, c.id, wxString(), wxDefaultPosition, wxSize(110, -1)));
    }
    recuos->Add(grade, 0, wxALL, 8);

    auto* linhaAlinhamento = new wxBoxSizer(wxHORIZONTAL);
    auto* rotulo = new wxStaticText(this, wxID_ANY, U("&Alinhamento:"));
    wxArrayString nomes;
    // The alignment names are listed in this order, so a choice index is the value kept in
    // nAlinhamento.
    for (int id : {292, 318, 238})
        nomes.Add(U(Texto(id)));
    m_pAlinhamento = new wxChoice(this, ID_ALINHAMENTO, wxDefaultPosition, wxDefaultSize, nomes);
    linhaAlinhamento->Add(rotulo, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    linhaAlinhamento->Add(m_pAlinhamento, 1);
    // With word wrap off (nQuebra 0), alignment is disabled, though its selection is still read on
    // OK.
    if (nQuebra == 0) {
        rotulo->Disable();
        m_pAlinhamento->Disable();
    }

    auto* esquerda = new wxBoxSizer(wxVERTICAL);
    esquerda->Add(recuos, 0, wxEXPAND);
    esquerda->Add(linhaAlinhamento, 0, wxEXPAND | wxTOP, 10);
    auto* raiz = new wxBoxSizer(wxHORIZONTAL);
    raiz->Add(esquerda, 1, wxEXPAND | wxALL, 12);
    wxButton* ok = nullptr;
    raiz->Add(BotoesLado(this, &ok), 0, wxTOP | wxRIGHT, 18);
    SetSizerAndFit(raiz);
    CentreOnParent();
    // The default button and the initial focus are set only after layout and centring.
    ok->SetDefault();
    FocoInicial(this, Campo(ID_ESQUERDA));
}

wxTextCtrl* CParagraphDlg::Campo(int id) const { return dynamic_cast<wxTextCtrl*>(FindWindow(id)); }

bool CParagraphDlg::TransferDataToWindow() {
    ExchangeMeasure(this, false, ID_ESQUERDA, m_campos.nEsquerda, m_nUnidade);
    ExchangeMeasure(this, false, ID_DIREITA, m_campos.nDireita, m_nUnidade);
    ExchangeMeasure(this, false, ID_PRIMEIRA, m_campos.nPrimeira, m_nUnidade);
    // A negative alignment shows no selection, and GetSelection then returns wxNOT_FOUND on OK,
    // keeping the value negative.
    m_pAlinhamento->SetSelection(m_campos.nAlinhamento >= 0 ? m_campos.nAlinhamento : wxNOT_FOUND);
    return true;
}

bool CParagraphDlg::TransferDataFromWindow() {
    // Values go into a fresh CamposParagrafo, so a refused field leaves m_campos and m_formato as
    // they were.
    CamposParagrafo c;
    for (auto [id, valor] : {std::pair{ID_ESQUERDA, &c.nEsquerda}, std::pair{ID_DIREITA, &c.nDireita},
                             std::pair{ID_PRIMEIRA, &c.nPrimeira}}) {
        // A field ExchangeMeasure cannot read ends the transfer at once. An empty field yields
        // MEDIDA_AUSENTE and skips the range check.
        if (!ExchangeMeasure(this, true, id, *valor, m_nUnidade))
            return false;
        // A given value must lie within ±LIMITE_MEDIDA. If it does not, its field is focused and
        // its text selected for retyping.
        if (*valor != MEDIDA_AUSENTE &&
            !ValidateMeasure(this, true, *valor, -LIMITE_MEDIDA, LIMITE_MEDIDA, m_nUnidade)) {
            Campo(id)->SetFocus();
            Campo(id)->SelectAll();
            return false;
        }
    }
    c.nAlinhamento = m_pAlinhamento->GetSelection();
    m_campos = c;
    m_formato = ParagrafoDosCampos(c);
    return true;
}

// There is one hook per dialog class, held in a function-local static and shared by every
// instance; Mostra uses it instead of ShowModal while it is set.
std::function<int(CParagraphDlg&)>& CParagraphDlg::Executa() {
    static std::function<int(CParagraphDlg&)> f;
    return f;
}

int CParagraphDlg::Mostra() { return Executa() ? Executa()(*this) : ShowModal(); }

// ---- Tab stops ----

CTabStopsDlg::CTabStopsDlg(wxWindow* pai, const ParagrafoParcial& formato, int nUnidade)
    : wxDialog(pai, wxID_ANY, U("Tabulações")), m_nUnidade(nUnidade) {
    // Stops are taken only when the format carries them, and each goes through AdicionaTabulacao
    // like a typed one.
    if (formato.bTabulacoes)
        for (int t : formato.f.tabulacoes)
            AdicionaTabulacao(m_tabs, t);
    auto* esquerda = new wxBoxSizer(wxVERTICAL);
    esquerda->Add(new wxStaticText(this, wxID_ANY, U("&Posições:")), 0, wxBOTTOM, 4);
    m_pPosicao = new wxTextCtrl(this, ID_POSICAO, wxString(), wxDefaultPosition, wxSize(160, -1),
                                wxTE_PROCESS_ENTER);
    m_pLista = new wxListBox(this, ID_LISTA, wxDefaultPosition, wxSize(160, 170));
    esquerda->Add(m_pPosicao, 0, wxEXPAND);
    esquerda->Add(m_pLista, 1, wxEXPAND | wxTOP, 2);

    wxButton* cancelar = nullptr;
    auto* botoes = new wxBoxSizer(wxVERTICAL);
    m_pOk = new wxButton(this, wxID_OK, "OK");
    cancelar = new wxButton(this, wxID_CANCEL, "Cancelar");
    m_pAdicionar = new wxButton(this, ID_ADICIONAR, "&Adicionar");
    m_pRemover = new wxButton(this, ID_REMOVER, "&Remover");
    m_pLimpar = new wxButton(this, ID_LIMPAR, "&Limpar Todas");
    for (wxButton* b : {m_pOk, cancelar})
        botoes->Add(b, 0, wxEXPAND | wxBOTTOM, 6);
    botoes->AddSpacer(12);
    for (wxButton* b : {m_pAdicionar, m_pRemover, m_pLimpar})
        botoes->Add(b, 0, wxEXPAND | wxBOTTOM, 6);

    auto* raiz = new wxBoxSizer(wxHORIZONTAL);
    raiz->Add(esquerda, 1, wxEXPAND | wxALL, 12);
    raiz->Add(botoes, 0, wxTOP | wxRIGHT, 12);
    SetSizerAndFit(raiz);
    CentreOnParent();

    m_pAdicionar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Adiciona(); });
    m_pRemover->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Remove(); });
    m_pLimpar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { LimpaTodas(); });
    m_pPosicao->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Atualiza(); });
    // Enter acts as the default button: "&Adicionar" while a position is typed, else OK.
    m_pPosicao->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        // Validate and TransferDataFromWindow are called here because EndModal alone runs neither.
        if (m_pAdicionar->IsEnabled())
            Adiciona();
        else if (Validate() && TransferDataFromWindow())
            EndModal(wxID_OK);
    });
    m_pLista->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
        // Picking a stop copies its text into the field for Remove or Adiciona. ChangeValue sends
        // no text event, so Atualiza is called explicitly.
        m_pPosicao->ChangeValue(m_pLista->GetStringSelection());
        Atualiza();
    });
    MostraLista();
    Atualiza();
    m_pPosicao->SetFocus();
}

// The list is rebuilt from m_tabs in order, so list index i matches m_tabs[i], which Remove relies
// on.
void CTabStopsDlg::MostraLista() {
    m_pLista->Clear();
    for (int t : m_tabs)
        m_pLista->Append(wxString::FromUTF8(FormatMeasure(t, 2, m_nUnidade)));
}

void CTabStopsDlg::Atualiza() {
    // A position of only spaces counts as empty.
    const bool texto = !m_pPosicao->GetValue().Strip(wxString::both).empty();
    // Limpar Todas is enabled while any stop exists. Adicionar and Remover are enabled only while
    // a position is typed, and then Adicionar replaces OK as the default button.
    m_pLimpar->Enable(!m_tabs.empty());
    m_pAdicionar->Enable(texto);
    m_pRemover->Enable(texto);
    (texto ? m_pAdicionar : m_pOk)->SetDefault();
}

void CTabStopsDlg::VoltaAoCampo() {
    Atualiza();
    m_pPosicao->SetFocus();
    m_pPosicao->SelectAll();
}

// An empty field adds nothing and returns true, since nothing was refused. A value outside 0 to
// LIMITE_MEDIDA returns false. A full list also returns false, after its message and with the
// field cleared.
bool CTabStopsDlg::Adiciona() {
    int pos = MEDIDA_AUSENTE;
    if (!ExchangeMeasure(this, true, ID_POSICAO, pos, m_nUnidade))
        return false;
    if (pos == MEDIDA_AUSENTE) {
        VoltaAoCampo();
        return true;
    }
    if (!ValidateMeasure(this, true, pos, 0, LIMITE_MEDIDA, m_nUnidade)) {
        VoltaAoCampo();
        return false;
    }
    if (AdicionaTabulacao(m_tabs, pos) == ResultadoTabulacao::Cheia) {
        AvisaDialogo(this, Texto(302), IconeMensagem::Exclamacao);
        m_pPosicao->ChangeValue(wxString());
        VoltaAoCampo();
        return false;
    }
    MostraLista();
    VoltaAoCampo();
    return true;
}

void CTabStopsDlg::Remove() {
    const int sel = m_pLista->GetSelection();
    // A selected entry is removed by index. Without a selection, the typed position, if it can be
    // read, is removed through RemoveTabulacao.
    if (sel != wxNOT_FOUND && sel < static_cast<int>(m_tabs.size())) {
        m_tabs.erase(m_tabs.begin() + sel);
    } else {
        int pos = MEDIDA_AUSENTE;
        if (ExchangeMeasure(this, true, ID_POSICAO, pos, m_nUnidade) && pos != MEDIDA_AUSENTE)
            RemoveTabulacao(m_tabs, pos);
    }
    MostraLista();
    VoltaAoCampo();
}

void CTabStopsDlg::LimpaTodas() {
    m_tabs.clear();
    MostraLista();
    VoltaAoCampo();
}

bool CTabStopsDlg::TransferDataFromWindow() {
    // On OK a position still typed is added first, and a refusal keeps the dialog open.
    return !m_pAdicionar->IsEnabled() || Adiciona();
}

std::function<int(CTabStopsDlg&)>& CTabStopsDlg::Executa() {
    static std::function<int(CTabStopsDlg&)> f;
    return f;
}

int CTabStopsDlg::Mostra() { return Executa() ? Executa()(*this) : ShowModal(); }
