/*
 * Progress dialog for one training run. It holds the trained header by reference, and "Finalizar"
 * clears that header's bTreinando and hides the dialog, so the header must outlive the dialog. The
 * loop calls AtualizaTreinamento after every pattern: the first call scales both charts to the
 * tolerance, each epoch end shows the errors and the counter unless "Congelar painel" is checked,
 * and Atende processes the interface's events. Atende keeps the other windows disabled until
 * EncerraAtendimento.
 */
#include "network/ui/rna_msg.h"

#include "model/numeros.h"
#include "network/opcoes_rna.h"
#include "platform/grafico_rolante.h"
#include "shell/controles/botao_plano.h"
#include "shell/dialogos/enter_padrao.h"
#include "shell/dialogos/imagens.h"
#include "shell/dialogos/texto_wx.h"

#include "platform/atende_interface.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/evtloop.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/time.h>
#include <wx/utils.h>

namespace {

constexpr int PAUSA_ATENDIMENTO_MS = 50;
const wxSize TAMANHO_GRAFICO(420, 150);

wxTextCtrl* CampoLeitura(wxWindow* pai, int id) {
    return new wxTextCtrl(pai, id, wxEmptyString, wxDefaultPosition, wxSize(150, -1),
                          wxTE_READONLY | wxTE_RIGHT);
}

} // namespace

CRNAMsg::CRNAMsg(wxWindow* pai, CabecalhoModelo& cab)
    : wxDialog(pai, wxID_ANY, TextoWx("Processo de Treinamento"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX),
      m_cab(cab) {
    auto* graficos = new wxBoxSizer(wxVERTICAL);
    const char* titulos[] = {"Treinamento", "Validação"};
    const int ids[] = {ID_GRAFICO_TREINAMENTO, ID_GRAFICO_VALIDACAO};
    // Index 0 is the training chart and index 1 the validation chart; m_pGraficos, m_limites and
    // Escala all use this numbering.
    for (int i = 0; i < 2; ++i) {
        auto* moldura = new wxStaticBoxSizer(wxVERTICAL, this, TextoWx(titulos[i]));
        auto* g = new CGraficoRolante;
        g->Cria(0, wxRect(wxDefaultPosition, TAMANHO_GRAFICO), moldura->GetStaticBox(), ids[i]);
        g->SetMinSize(TAMANHO_GRAFICO);
        g->DefineTextoY(wxEmptyString);
        g->DefineTextoX(TextoWx("Interações"));
        g->DefineCorFundo(wxColour(0, 0, 64));
        g->DefineCorGrade(wxColour(192, 192, 255));
        g->DefineCorLinha(*wxWHITE);
        moldura->Add(g, 1, wxEXPAND | wxALL, 2);
        graficos->Add(moldura, 1, wxEXPAND | wxBOTTOM, 4);
        m_pGraficos[i] = g;
    }

    auto* erros = new wxStaticBoxSizer(wxVERTICAL, this, TextoWx("Erro Quadrático"));
    m_pTreinamento = CampoLeitura(erros->GetStaticBox(), ID_TREINAMENTO);
    m_pValidacao = CampoLeitura(erros->GetStaticBox(), ID_VALIDACAO);
    auto* grade = new wxFlexGridSizer(2, 4, 6);
    grade->Add(new wxStaticText(erros->GetStaticBox(), wxID_ANY, TextoWx("Treinamento")), 0,
               wxALIGN_CENTER_VERTICAL);
    grade->Add(m_pTreinamento);
    grade->Add(new wxStaticText(erros->GetStaticBox(), wxID_ANY, TextoWx("Validação")), 0,
               wxALIGN_CENTER_VERTICAL);
    grade->Add(m_pValidacao);
    erros->Add(grade, 0, wxALL, 4);

    m_pContador = CampoLeitura(this, ID_CONTADOR);
    m_pCongelar = new wxCheckBox(this, ID_CONGELAR, TextoWx("Congelar painel"));
    m_pFinalizar =
        CriaBotaoUsual(this, wxID_OK, TextoWx("Finalizar"), IconeFigura(Figura::Fechar, 16));
    m_pFinalizar->DefinePadrao(true);

    auto* direita = new wxBoxSizer(wxVERTICAL);
    direita->Add(erros, 0, wxEXPAND | wxBOTTOM, 8);
    direita->Add(new wxStaticText(this, wxID_ANY, TextoWx("Interações:")));
    direita->Add(m_pContador, 0, wxBOTTOM, 8);
    direita->Add(m_pCongelar, 0, wxBOTTOM, 12);
    direita->AddStretchSpacer();
    direita->Add(m_pFinalizar, 0, wxEXPAND);
    auto* raiz = new wxBoxSizer(wxHORIZONTAL);
    raiz->Add(graficos, 1, wxEXPAND | wxALL, 8);
    raiz->Add(direita, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(raiz);

    m_pFinalizar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        FinalizaTreinamento(m_cab);
        // The dialog is hidden at once, while the loop only stops after the current pattern.
        Hide();
    });
    // Only "Finalizar" stops the run: the close box and Esc do nothing; Enter presses it.
    Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& e) { e.Veto(); });
    SetEscapeId(wxID_NONE);
    EnterPressionaPadrao(this);
    CentreOnParent();
}

CRNAMsg::~CRNAMsg() = default;

wxTextCtrl* CRNAMsg::Campo(int id) const {
    switch (id) {
    case ID_TREINAMENTO:
        return m_pTreinamento;
    case ID_VALIDACAO:
        return m_pValidacao;
    case ID_CONTADOR:
        return m_pContador;
    default:
        return nullptr;
    }
}

void CRNAMsg::Escala(int i, double tolerancia) {
    // The chart's lower bound is the tolerance and its upper bound is the stored limit
    // m_limites[i].
    m_pGraficos[i]->DefineEscala(tolerancia, m_limites[i], 3);
}

void CRNAMsg::AtualizaTreinamento(CabecalhoModelo& cab, bool bFimEpoca) {
    // The tolerance is only known from the header passed in, so scaling waits for the first call.
    if (m_bPrimeira) {
        Escala(0, cab.dTolerancia);
        Escala(1, cab.dTolerancia);
        m_bPrimeira = false;
    }
    if (bFimEpoca && !m_pCongelar->GetValue()) Mostra(cab);
    Atende(bFimEpoca);
}

void CRNAMsg::Mostra(CabecalhoModelo& cab) {
    // AjustaLimiteProgresso returns true when it changed the stored limit, and only then is the
    // chart rescaled.
    if (AjustaLimiteProgresso(m_limites[0], cab.dErroTreinamento, cab.dTolerancia))
        Escala(0, cab.dTolerancia);
    m_pTreinamento->ChangeValue(TextoWx(FormataNumero(cab.dErroTreinamento, 11)));
    m_pContador->ChangeValue(wxString::Format("%i", cab.nEpocas));
    // Points are plotted from the second epoch on. The validation chart gets a point only when
    // validation rows exist, while its text field is updated in every case.
    if (cab.nEpocas > 1) m_pGraficos[0]->AcrescentaPonto(cab.dErroTreinamento);
    if (AjustaLimiteProgresso(m_limites[1], cab.dErroValidacao, cab.dTolerancia))
        Escala(1, cab.dTolerancia);
    m_pValidacao->ChangeValue(TextoWx(FormataNumero(cab.dErroValidacao, 11)));
    if (cab.nEpocas > 1 && cab.nDadosValidacao > 0)
        m_pGraficos[1]->AcrescentaPonto(cab.dErroValidacao);
}

void CRNAMsg::EncerraAtendimento() {
    // Destroying the disabler re-enables the windows it disabled.
    m_pDesabilitador.reset();
}

void CRNAMsg::Atende(bool bFimEpoca) {
    // GTK cannot run one window's events only: the other windows are disabled while the
    // loop runs, and user input and drawing are handled at every epoch's end and otherwise
    // at most every 50 ms.
    const wxLongLong agora = wxGetUTCTimeMillis();
    // Example: after handling at 1000 ms, a call at 1030 ms is skipped unless it ends an epoch,
    // and a call at 1050 ms is handled.
    if (!bFimEpoca && agora - m_ultimoAtendimento < PAUSA_ATENDIMENTO_MS) return;
    m_ultimoAtendimento = agora;
    // The disabler is created on the first handled call and excludes this dialog, so "Finalizar"
    // stays usable; it lives until EncerraAtendimento.
    if (!m_pDesabilitador) m_pDesabilitador = std::make_unique<wxWindowDisabler>(this);
    AtendeSoInterface();
}
