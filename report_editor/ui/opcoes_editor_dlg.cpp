/*
 * Builds the report editor's options sheet. The first page holds the measurement units and
 * automatic word selection; four more pages each hold one document type's text-wrap mode. Each
 * page is a group of radio buttons built by Grupo and read back by Marcado. Mostra shows the
 * sheet, or a test hook in its place, and copies the choices into OpcoesPrograma only when the
 * sheet ends with OK.
 */
#include "report_editor/ui/opcoes_editor_dlg.h"

#include "resources/textos.h"
#include "shell/nucleo/opcoes_programa.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {
wxString U(const char* s) { return wxString::FromUTF8(s); }

// A group box of radio buttons on a page; returns the buttons in order.
template <std::size_t N>
std::array<wxRadioButton*, N> Grupo(wxWindow* pagina, wxSizer* raiz, const char* titulo,
                                    const std::array<std::pair<int, const char*>, N>& itens) {
    // The buttons are children of the static box so they sit inside it.
    auto* caixa = new wxStaticBoxSizer(wxVERTICAL, pagina, U(titulo));
    std::array<wxRadioButton*, N> botoes{};
    for (std::size_t i = 0; i < N; ++i) {
        // Only the first button carries wxRB_GROUP, which makes all N buttons one mutually
        // exclusive group.
        botoes[i] = new wxRadioButton(caixa->GetStaticBox(), itens[i].first, U(itens[i].second),
                                      wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        caixa->Add(botoes[i], 0, wxALL, 4);
    }
    raiz->Add(caixa, 0, wxEXPAND | wxALL, 10);
    return botoes;
}

template <std::size_t N>
int Marcado(const std::array<wxRadioButton*, N>& botoes) {
    for (std::size_t i = 0; i < N; ++i)
        if (botoes[i]->GetValue())
            return static_cast<int>(i);
    // Falls back to position 0 when no button is checked.
    return 0;
}
} // namespace

CUnitsOptionsPage::CUnitsOptionsPage(wxWindow* pai, int nUnidade, bool bSelecao) : wxPanel(pai) {
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    m_unidades = Grupo<4>(this, raiz, "Unidades de medida",
                          {{{ID_POLEGADAS, "&Polegadas"}, {ID_CENTIMETROS, "&Centímetros"},
                            {ID_PONTOS, "&Pontos"}, {ID_PICAS, "Pic&as"}}});
    m_pSelecao = new wxCheckBox(this, ID_SELECAO, U("&Seleção automática de palavras"));
    raiz->Add(m_pSelecao, 0, wxLEFT | wxRIGHT | wxBOTTOM, 14);
    SetSizer(raiz);
    DefineUnidade(nUnidade);
    m_pSelecao->SetValue(bSelecao);
}

int CUnitsOptionsPage::Unidade() const { return Marcado(m_unidades); }
bool CUnitsOptionsPage::Selecao() const { return m_pSelecao->GetValue(); }
void CUnitsOptionsPage::DefineUnidade(int nUnidade) {
    // A unit outside 0..3 selects the first button, so a bad stored value still leaves one choice
    // set.
    m_unidades[static_cast<std::size_t>(nUnidade >= 0 && nUnidade < 4 ? nUnidade : 0)]->SetValue(true);
}

CDocOptionsPage::CDocOptionsPage(wxWindow* pai, int nQuebra) : wxPanel(pai) {
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    m_modos = Grupo<3>(this, raiz, "Ajuste do texto",
                       {{{ID_SEM_QUEBRA, "&Sem quebra"}, {ID_JANELA, "&Ajusta na janela"},
                         {ID_REGUA, "Ajusta na &regua"}}});
    SetSizer(raiz);
    DefineQuebra(nQuebra);
}

int CDocOptionsPage::Quebra() const { return Marcado(m_modos); }
void CDocOptionsPage::DefineQuebra(int nQuebra) {
    // A mode outside 0..2 likewise selects the first button.
    m_modos[static_cast<std::size_t>(nQuebra >= 0 && nQuebra < 3 ? nQuebra : 0)]->SetValue(true);
}

CEditorOptionsSheet::CEditorOptionsSheet(wxWindow* pai, const OpcoesPrograma& opcoes, int primeiraPagina) {
    Create(pai, wxID_ANY, U(Texto(306)));
    CreateButtons(wxOK | wxCANCEL);
    if (auto* b = dynamic_cast<wxButton*>(FindWindow(wxID_CANCEL)))
        b->SetLabel("Cancelar");
    wxBookCtrlBase* livro = GetBookCtrl();
    // A nonzero bSelecaoPalavra ticks the box; Mostra writes it back as 1 or 0.
    m_pUnidades = new CUnitsOptionsPage(livro, opcoes.nUnidade, opcoes.bSelecaoPalavra != 0);
    livro->AddPage(m_pUnidades, U(Texto(306)));
    const int titulos[4] = {333, 320, 354, 360};
    // Page i edits opcoes.editor[i], so tabs 1 to 4 follow the order of that array.
    for (std::size_t i = 0; i < 4; ++i) {
        m_quebras[i] = new CDocOptionsPage(livro, opcoes.editor[i].nQuebra);
        livro->AddPage(m_quebras[i], U(Texto(titulos[i])));
    }
    // Room for the five tabs side by side.
    livro->SetMinSize(wxSize(livro->GetCharWidth() * 62, -1));
    LayoutDialog();
    // Page 0 is the units page and 1 to 4 the type pages; an index out of range keeps the first
    // tab.
    if (primeiraPagina >= 0 && primeiraPagina < static_cast<int>(livro->GetPageCount()))
        livro->SetSelection(static_cast<std::size_t>(primeiraPagina));
}

std::function<int(CEditorOptionsSheet&)>& CEditorOptionsSheet::Executa() {
    // When a test sets this hook, it replaces ShowModal and its return value plays the part of the
    // dialog result.
    static std::function<int(CEditorOptionsSheet&)> f;
    return f;
}

int CEditorOptionsSheet::Mostra(OpcoesPrograma& opcoes) {
    const int r = Executa() ? Executa()(*this) : ShowModal();
    // Any result other than wxID_OK leaves opcoes untouched.
    if (r != wxID_OK)
        return r;
    opcoes.nUnidade = m_pUnidades->Unidade();
    opcoes.bSelecaoPalavra = m_pUnidades->Selecao() ? 1 : 0;
    for (std::size_t i = 0; i < 4; ++i)
        opcoes.editor[i].nQuebra = m_quebras[i]->Quebra();
    return r;
}

int PaginaOpcoesDoTipo(int tipo) {
    switch (tipo) {
    case 7: return CEditorOptionsSheet::PAGINA_TEXTO;
    case 6: return CEditorOptionsSheet::PAGINA_RICO;
    case 5: return CEditorOptionsSheet::PAGINA_WRITE;
    // Any type other than 5, 6 and 7 opens the PAGINA_WORD6 tab.
    default: return CEditorOptionsSheet::PAGINA_WORD6;
    }
}
