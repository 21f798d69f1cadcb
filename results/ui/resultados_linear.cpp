/*
 * The linearize variables dialog works on a copy of the model header. The user checks one variable
 * and enters an increment and a step, and Ajustar runs the power search on that copy over the
 * loaded records, showing progress and then the equation's refreshed figures. Aplicar writes
 * through AplicaLinearizacao and closes only when that succeeds. Every close goes through
 * EndModal, which releases the records and reads them again, so they come back as the file holds
 * them.
 */
#include "results/ui/resultados_linear.h"

#include "model/numeros.h"
#include "model/ui/quelto_doc.h"
#include "resources/textos.h"
#include "results/formato.h"
#include "results/linearizacao.h"
#include "results/variaveis.h"
#include "shell/controles/botao_plano.h"
#include "shell/controles/colunas_lista.h"
#include "shell/controles/limite_texto.h"
#include "shell/data/notificador_janela.h"
#include "shell/dialogos/enter_padrao.h"
#include "shell/dialogos/imagens.h"
#include "shell/dialogos/texto_wx.h"

#include <wx/evtloop.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

// There are five columns, and only the relation column's width is given by the caller.
void CriaColunasVariaveis(wxListCtrl* lista, int larguraRelacao) {
    lista->AppendColumn(TextoWx("Variáveis"), wxLIST_FORMAT_LEFT, lista->FromDIP(93));
    lista->AppendColumn(TextoWx("Transf."), wxLIST_FORMAT_CENTRE, lista->FromDIP(58));
    lista->AppendColumn(TextoWx("Relac."), wxLIST_FORMAT_RIGHT, lista->FromDIP(larguraRelacao));
    lista->AppendColumn(TextoWx("t Calculado"), wxLIST_FORMAT_RIGHT, lista->FromDIP(80));
    lista->AppendColumn(TextoWx("Significância"), wxLIST_FORMAT_RIGHT, lista->FromDIP(80));
    AlargaColunasAosTitulos(lista);
}

void PreencheListaVariaveis(wxListCtrl* lista, const FigurasEquacao& figuras) {
    // Rows beyond the figures, or figures beyond the rows, are skipped; column 0, the name, is
    // left as inserted.
    const int n = std::min<int>(lista->GetItemCount(), static_cast<int>(figuras.variaveis.size()));
    for (int i = 0; i < n; ++i)
        for (int c = 1; c < 5; ++c)
            lista->SetItem(i, c, TextoWx(figuras.variaveis[static_cast<std::size_t>(i)][c]));
}

// Edits go to the header copy; the document's own header is not passed to anything until Aplica.
CResultadosLinear::CResultadosLinear(CQueltoDoc& doc, wxWindow* pai)
    : wxDialog(pai, 202, TextoWx("Linearizar variáveis")), m_doc(doc),
      m_pCopia(std::make_unique<CabecalhoModelo>(*doc.Cabecalho())) {
    m_nEquacao = EquacaoEscolhida(*m_pCopia);
    // The search needs the records; a failed load is not reported here, and Aplica then refuses to
    // write.
    if (!doc.DadosCarregados()) doc.CarregaDados();

    m_pVariaveis = new wxListCtrl(this, ID_VARIAVEIS, wxDefaultPosition, wxSize(-1, FromDIP(110)),
                                  wxLC_REPORT | wxLC_SINGLE_SEL);
    m_pVariaveis->EnableCheckBoxes(true);
    CriaColunasVariaveis(m_pVariaveis, 48);
    // List row j stands for enabled variable idx[j], and the search is handed the row index.
    const auto idx = IndicesHabilitadas(*m_pCopia);
    for (std::size_t j = 0; j < idx.size(); ++j)
        m_pVariaveis->InsertItem(static_cast<long>(j), TextoWx(NomeVariavel(*m_pCopia, idx[j])));

    m_pResultados =
        new wxPropertyGrid(this, ID_RESULTADOS, wxDefaultPosition, wxSize(-1, FromDIP(330)),
                           wxPG_DEFAULT_STYLE | wxPG_HIDE_MARGIN);
    const struct {
        const char* categoria;
        // Unset entries among the eight are null and skipped below, giving 2 + 2 + 8 = 12 items,
        // stored in order in m_itens.
        std::array<const char*, 8> itens;
    } grupos[] = {
        {"Coef. Regressão", {"Correlação", "Determinação"}},
        {"Coef. Estimativa", {"Correlação", "Determinação"}},
        {"Resultados",
         {"Fisher", "Sig. Modelo", "Durbin Watson", "d Calculado", "DP Regressão", "DP Estimativa",
          "Outliers", "Dist. Residuos"}},
    };
    std::size_t n = 0;
    for (const auto& g : grupos) {
        m_pResultados->Append(new wxPropertyCategory(TextoWx(g.categoria)));
        for (const char* item : g.itens)
            if (item) {
                m_itens[n] = m_pResultados->Append(
                    new wxStringProperty(TextoWx(item), wxString::Format("item%zu", n)));
                m_pResultados->SetPropertyReadOnly(m_itens[n]);
                ++n;
            }
    }

    // The defaults are "1.00" and "0.10", and each field is limited to five characters below.
    m_pIncremento = new wxTextCtrl(this, ID_INCREMENTO, TextoWx(FormataC("%-2.2f", 1.0)),
                                   wxDefaultPosition, wxSize(FromDIP(60), -1));
    m_pPasso = new wxTextCtrl(this, ID_PASSO, TextoWx(FormataC("%-3.2f", 0.1)), wxDefaultPosition,
                              wxSize(FromDIP(60), -1));
    LimitaTexto(*m_pIncremento, 5);
    LimitaTexto(*m_pPasso, 5);
    auto* ajustar = new wxButton(this, ID_AJUSTAR, "Ajustar");
    // The range stays 1 until a search sets it to the step count.
    m_pProgresso = new wxGauge(this, ID_PROGRESSO, 1, wxDefaultPosition, wxSize(-1, FromDIP(14)));
    m_pInteracoes = new wxTextCtrl(this, ID_INTERACOES, wxEmptyString, wxDefaultPosition,
                                   wxSize(FromDIP(50), -1), wxTE_READONLY | wxTE_RIGHT);

    auto* aplicar =
        CriaBotaoUsual(this, wxID_OK, TextoWx("&Aplicar"), IconeFigura(Figura::Confirmar, 16));
    auto* cancelar =
        CriaBotaoUsual(this, wxID_CANCEL, TextoWx("Cancelar"), IconeFigura(Figura::Cancelar, 16));

    auto* busca = new wxBoxSizer(wxHORIZONTAL);
    busca->Add(new wxStaticText(this, wxID_ANY, "Incremento"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
               6);
    busca->Add(m_pIncremento, 0, wxRIGHT, 14);
    busca->Add(new wxStaticText(this, wxID_ANY, "Passo"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    busca->Add(m_pPasso, 0, wxRIGHT, 14);
    busca->AddStretchSpacer();
    busca->Add(ajustar);
    auto* progresso = new wxBoxSizer(wxHORIZONTAL);
    progresso->Add(m_pProgresso, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    progresso->Add(new wxStaticText(this, wxID_ANY, TextoWx("Interações:")), 0,
                   wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    progresso->Add(m_pInteracoes, 0, wxALIGN_CENTER_VERTICAL);
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    botoes->AddStretchSpacer();
    botoes->Add(aplicar, 0, wxRIGHT, 8);
    botoes->Add(cancelar);
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    raiz->Add(m_pVariaveis, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
    raiz->Add(m_pResultados, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
    raiz->Add(busca, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
    raiz->Add(progresso, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
    raiz->Add(botoes, 0, wxEXPAND | wxALL, 12);
    SetSizerAndFit(raiz);
    // The dialog is at least 420 DIP wide, whatever the fitted width.
    SetSize(wxSize(std::max(GetSize().x, FromDIP(420)), GetSize().y));
    Layout();
    // This is set after the layout, once the grid has its width.
    m_pResultados->SetSplitterPosition(FromDIP(140));

    MostraResultados(m_nEquacao);
    AlargaColunasAosTitulos(m_pVariaveis); // and to the names and figures just shown

    m_pVariaveis->Bind(wxEVT_LIST_ITEM_CHECKED, [this](wxListEvent& e) { MarcaVariavel(e, true); });
    m_pVariaveis->Bind(wxEVT_LIST_ITEM_UNCHECKED,
                       [this](wxListEvent& e) { MarcaVariavel(e, false); });
    ajustar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { BuscaPotencias(); });
    aplicar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Aplica(); });
    // Cancel goes through this class's EndModal, so the records are reloaded on that path too.
    cancelar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
    SetEscapeId(wxID_CANCEL);
    EnterPressionaPadrao(this);
    CentreOnParent();
}

CResultadosLinear::~CResultadosLinear() = default;

wxString CResultadosLinear::Item(int i) const {
    // An index out of range or a missing item yields an empty string.
    return i >= 0 && i < static_cast<int>(m_itens.size()) && m_itens[static_cast<std::size_t>(i)]
               ? m_itens[static_cast<std::size_t>(i)]->GetValueAsString()
               : wxString();
}

void CResultadosLinear::MostraResultados(int e) {
    // Calls the free function of the same name; its texts fill the items in order, starting at
    // item0.
    const auto textos = ::MostraResultados(*m_pCopia, e);
    for (std::size_t i = 0; i < textos.size(); ++i)
        m_pResultados->SetPropertyValue(m_itens[i], TextoWx(textos[i]));
    PreencheListaVariaveis(m_pVariaveis, ::MostraEquacao(*m_pCopia, e));
}

void CResultadosLinear::MarcaVariavel(wxListEvent& evento, bool bMarcada) {
    const int linha = static_cast<int>(evento.GetIndex());
    // Unchecking a row clears the mark only when that row is the marked one.
    if (!bMarcada) {
        if (linha == m_nMarcada) m_nMarcada = -1;
        return;
    }
    const int anterior = m_nMarcada;
    // The mark moves before the old row is unchecked, so an unchecked notification for that row
    // finds it no longer marked and leaves the new mark alone.
    m_nMarcada = linha;
    if (anterior >= 0 && anterior != linha) m_pVariaveis->CheckItem(anterior, false);
}

void CResultadosLinear::BuscaPotencias() {
    const std::string incremento = TextoUtf8(m_pIncremento->GetValue());
    const std::string passo = TextoUtf8(m_pPasso->GetValue());
    NotificadorJanela avisos(this);
    // Both fields must hold a valid number; the first that does not gets the focus with its text
    // selected.
    for (wxTextCtrl* campo : {m_pIncremento, m_pPasso})
        if (!NumeroDigitadoValido(TextoUtf8(campo->GetValue()))) {
            avisos.Mensagem(Texto(304), IconeMensagem::Pare, {});
            campo->SetFocus();
            campo->SelectAll();
            return;
        }
    if (m_nMarcada < 0) {
        avisos.Mensagem(Texto(326), IconeMensagem::Exclamacao, {});
        return;
    }
    const int n = NumeroPassos(incremento, passo);
    // With fewer than one step, the bar and the counter keep their previous state.
    if (n >= 1) {
        m_pProgresso->SetRange(n);
        m_pProgresso->SetValue(1);
        m_pInteracoes->ChangeValue("0");
    }
    {
        // No input while the search runs; the bar and the counter still repaint.
        wxBusyCursor espera;
        // Both last to the end of this block, so every window is disabled and the busy cursor
        // shown only while the search runs.
        wxWindowDisabler desabilita;
        ::BuscaPotencias(*m_pCopia, m_doc.Dados(), m_nMarcada, incremento, passo, avisos,
                         [this, n](int s) {
                             // The bar is clamped to its range: with 10 steps, step 12 shows a
                             // full bar and a counter of 12.
                             m_pProgresso->SetValue(std::min(s, n));
                             m_pInteracoes->ChangeValue(wxString::Format("%d", s));
                             // Only UI events are yielded, not user input, so repainting goes on
                             // without reentering the dialog.
                             if (wxEventLoopBase* laco = wxEventLoopBase::GetActive())
                                 laco->YieldFor(wxEVT_CATEGORY_UI);
                         });
    }
    // The figures are refreshed from the copy the search changed.
    MostraResultados(m_nEquacao);
}

void CResultadosLinear::Aplica() {
    // Without loaded records nothing is written, and the failure message below is shown.
    const bool bGravado = m_doc.DadosCarregados() &&
                          AplicaLinearizacao(m_doc.Modelo().Caminho(), *m_doc.Cabecalho(),
                                             *m_pCopia, m_doc.Dados(), &m_doc.Avaliandos());
    if (!bGravado) {
        // The dialog stays open after a failed write.
        NotificadorJanela(this).Mensagem(Texto(234), IconeMensagem::Pare, {});
        return;
    }
    EndModal(wxID_OK);
}

void CResultadosLinear::EndModal(int retorno) {
    // This runs for both Aplicar and Cancel: the base closes the dialog first, then the records
    // are released and read again from the file.
    wxDialog::EndModal(retorno);
    // The residuals of a search that was not applied go with the records.
    m_doc.LiberaDados();
    m_doc.CarregaDados();
}
