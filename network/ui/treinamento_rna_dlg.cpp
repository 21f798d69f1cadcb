/*
 * Modal dialog for the network's training options on the header it is given. Inicia loads the
 * controls from the state built by IniciaOpcoesRNA, which also supplies the spin range and the
 * number of enabled variables. The hidden-neuron field is only enabled while random weight
 * initialisation is checked. On "Iniciar", AoIniciar checks each field's text, gathers the values
 * and submits them to ConfirmaOpcoesRNA; an accepted result ends the dialog with wxID_OK, and
 * "Fechar" ends it with wxID_CANCEL.
 */
#include "network/ui/treinamento_rna_dlg.h"

#include "model/numeros.h"
#include "resources/textos.h"
#include "network/textos_rede.h"
#include "shell/controles/botao_plano.h"
#include "shell/controles/campo_giro.h"
#include "shell/data/notificador_janela.h"
#include "shell/dialogos/enter_padrao.h"
#include "shell/dialogos/imagens.h"
#include "shell/dialogos/texto_wx.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

std::string Texto(const wxTextCtrl* campo) {
    return campo->GetValue().utf8_string();
}

// Every field takes any key: the counts are read whole on "Iniciar", so a "1.5" typed is
// refused there instead of becoming 15 on the way in.
wxTextCtrl* CriaCampo(wxWindow* pai, int id) {
    return new wxTextCtrl(pai, id, wxEmptyString, wxDefaultPosition, wxSize(130, -1), wxTE_RIGHT);
}

} // namespace

CTreinamentoRNADlg::CTreinamentoRNADlg(wxWindow* pai, CabecalhoModelo& cab)
    : wxDialog(pai, wxID_ANY, TextoWx("Opções de Treinamento - RNA")), m_cab(cab) {
    auto* funcoes = new wxStaticBoxSizer(wxVERTICAL, this, TextoWx("Função de ativação"));
    const char* nomes[] = {"Linear", "Sigmoide", "Tangente Hiperbólico"};
    for (int i = 0; i < 3; ++i) {
        m_pFuncoes[i] =
            new wxRadioButton(funcoes->GetStaticBox(), ID_LINEAR + i, TextoWx(nomes[i]),
                              wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        funcoes->Add(m_pFuncoes[i], 0, wxALL, 3);
        // m_nFuncao is 1-based: Linear 1, Sigmoide 2, Tangente Hiperbólico 3.
        m_pFuncoes[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { m_nFuncao = i + 1; });
    }
    m_pSaidaLinear = new wxCheckBox(this, ID_SAIDA_LINEAR, TextoWx("Função de Saída Linear"));
    m_pIniciarPesos =
        new wxCheckBox(this, ID_INICIAR_PESOS, TextoWx("Inicialização aleatória dos pesos"));

    m_pTaxa = CriaCampo(this, ID_TAXA);
    m_pTolerancia = CriaCampo(this, ID_TOLERANCIA);
    m_pEpocas = CriaCampo(this, ID_EPOCAS);
    m_pMomentum = CriaCampo(this, ID_MOMENTUM);
    m_pNeuronios = CriaCampo(this, ID_NEURONIOS);
    m_pGiro = new wxSpinButton(this, ID_GIRO, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);

    auto* campos = new wxFlexGridSizer(2, 6, 8);
    auto linha = [&](const char* rotulo, wxSizer* controle) {
        campos->Add(new wxStaticText(this, wxID_ANY, TextoWx(rotulo)), 0, wxALIGN_CENTER_VERTICAL);
        campos->Add(controle, 0, wxALIGN_CENTER_VERTICAL);
    };
    auto sozinho = [](wxWindow* w) {
        auto* s = new wxBoxSizer(wxHORIZONTAL);
        s->Add(w);
        return s;
    };
    linha("Taxa de Aprendizagem", sozinho(m_pTaxa));
    linha("Tolerância Máxima", sozinho(m_pTolerancia));
    linha("Número de Épocas", sozinho(m_pEpocas));
    linha("Momentum", sozinho(m_pMomentum));
    auto* neuronios = sozinho(m_pNeuronios);
    neuronios->Add(m_pGiro, 0, wxEXPAND);
    linha("Neurônios na camada escondida", neuronios);

    m_pIniciar =
        CriaBotaoUsual(this, wxID_OK, TextoWx("Iniciar"), IconeFigura(Figura::Confirmar, 16));
    m_pIniciar->DefinePadrao(true);
    m_pFechar =
        CriaBotaoUsual(this, wxID_CANCEL, TextoWx("Fechar"), IconeFigura(Figura::Cancelar, 16));
    auto* botoes = new wxBoxSizer(wxVERTICAL);
    botoes->Add(m_pIniciar, 0, wxEXPAND | wxBOTTOM, 6);
    botoes->Add(m_pFechar, 0, wxEXPAND);

    auto* esquerda = new wxBoxSizer(wxVERTICAL);
    esquerda->Add(funcoes, 0, wxEXPAND | wxBOTTOM, 6);
    esquerda->Add(m_pSaidaLinear, 0, wxBOTTOM, 10);
    esquerda->Add(campos, 0, wxBOTTOM, 10);
    esquerda->Add(m_pIniciarPesos);
    auto* raiz = new wxBoxSizer(wxHORIZONTAL);
    raiz->Add(esquerda, 1, wxALL, 10);
    raiz->Add(botoes, 0, wxTOP | wxRIGHT, 10);
    SetSizerAndFit(raiz);

    m_pIniciar->Bind(wxEVT_BUTTON, &CTreinamentoRNADlg::AoIniciar, this);
    m_pFechar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
    m_pIniciarPesos->Bind(wxEVT_CHECKBOX, &CTreinamentoRNADlg::AoIniciarPesos, this);
    // LigaCampoGiro links the neuron field to the spin button before Inicia sets both.
    LigaCampoGiro(m_pNeuronios, m_pGiro);
    EnterPressionaPadrao(this);
    // Inicia runs last, once every control and link it uses exists.
    Inicia();
    CentreOnParent();
}

wxTextCtrl* CTreinamentoRNADlg::Campo(int id) const {
    switch (id) {
    case ID_TAXA:
        return m_pTaxa;
    case ID_TOLERANCIA:
        return m_pTolerancia;
    case ID_EPOCAS:
        return m_pEpocas;
    case ID_MOMENTUM:
        return m_pMomentum;
    case ID_NEURONIOS:
        return m_pNeuronios;
    default:
        return nullptr;
    }
}

void CTreinamentoRNADlg::Inicia() {
    m_estado = IniciaOpcoesRNA(m_cab);
    // The spin range comes from the computed state, and the value is set after the range.
    m_pGiro->SetRange(m_estado.faixa.minimo, m_estado.faixa.maximo);
    m_pGiro->SetValue(m_cab.nNeuroniosOcultos);
    m_pNeuronios->ChangeValue(wxString::Format("%d", m_cab.nNeuroniosOcultos));
    m_pEpocas->ChangeValue(wxString::Format("%d", m_cab.nEpocas));
    m_pTaxa->ChangeValue(TextoWx(FormataNumero(m_cab.dTaxaAprendizagem, 9)));
    m_pTolerancia->ChangeValue(TextoWx(FormataNumero(m_cab.dTolerancia, 9)));
    m_pMomentum->ChangeValue(TextoWx(FormataNumero(m_cab.dMomentum, 9)));
    m_pIniciarPesos->SetValue(m_estado.bIniciarPesos);
    m_pIniciarPesos->Enable(m_estado.bIniciarPesosHabilitado);
    // The initial enablement comes from the state; afterwards AoIniciarPesos ties it to the
    // checkbox.
    HabilitaNeuronios(m_estado.bNeuroniosHabilitados);
    m_pSaidaLinear->SetValue(m_estado.bSaidaLinear);
    m_nFuncao = m_estado.nFuncao;
    // Indexing with m_nFuncao - 1 relies on the state's activation being in 1..3.
    m_pFuncoes[m_nFuncao - 1]->SetValue(true);
}

void CTreinamentoRNADlg::HabilitaNeuronios(bool b) {
    m_pNeuronios->Enable(b);
    m_pGiro->Enable(b);
}

void CTreinamentoRNADlg::AoIniciarPesos(wxCommandEvent&) {
    // Unchecking random initialisation locks the neuron count, and checking it unlocks the count.
    HabilitaNeuronios(m_pIniciarPesos->GetValue());
}

void CTreinamentoRNADlg::AoIniciar(wxCommandEvent&) {
    const auto recusa = [this](wxTextCtrl* campo, const std::string& mensagem,
                               IconeMensagem icone) {
        // Each refusal shows its message, then focuses the field and selects its text so it can be
        // retyped.
        NotificadorJanela(this).Mensagem(mensagem, icone, {});
        campo->SetFocus();
        campo->SelectAll();
    };
    // The real-valued fields are checked in this order, and the first invalid one is refused.
    for (wxTextCtrl* campo : {m_pTaxa, m_pTolerancia, m_pMomentum})
        if (!NumeroDigitadoValido(Texto(campo)))
            return recusa(campo, ::Texto(304), IconeMensagem::Pare);
    ValoresOpcoesRNA v;
    // A count is read whole or refused.
    if (!LeInteiroDigitado(Texto(m_pEpocas), v.nEpocas))
        return recusa(m_pEpocas, ::Texto(304), IconeMensagem::Pare);
    if (!LeInteiroDigitado(Texto(m_pNeuronios), v.nNeuronios))
        return recusa(m_pNeuronios, ::Texto(304), IconeMensagem::Pare);
    // The return values are ignored because all three texts were already accepted above.
    LeNumero(Texto(m_pTaxa), v.dTaxaAprendizagem);
    LeNumero(Texto(m_pTolerancia), v.dTolerancia);
    LeNumero(Texto(m_pMomentum), v.dMomentum);
    v.nFuncao = m_nFuncao;
    v.bIniciarPesos = m_pIniciarPesos->GetValue();
    v.bSaidaLinear = m_pSaidaLinear->GetValue();
    // A rejection may name a field: "Épocas" and "Neurônios" get the focus, and any other
    // rejection only shows its message and leaves the dialog open.
    const ResultadoOpcoesRNA r = ConfirmaOpcoesRNA(m_cab, v, m_estado.nHabilitadas);
    if (!r.Aceito()) {
        wxTextCtrl* campo = r.campo == CampoOpcoesRNA::Epocas      ? m_pEpocas
                            : r.campo == CampoOpcoesRNA::Neuronios ? m_pNeuronios
                                                                   : nullptr;
        if (campo) return recusa(campo, TextoRede(r.nMensagem), IconeMensagem::Exclamacao);
        NotificadorJanela(this).Mensagem(TextoRede(r.nMensagem), IconeMensagem::Exclamacao, {});
        return;
    }
    // The dialog closes only after ConfirmaOpcoesRNA has accepted every value.
    EndModal(wxID_OK);
}
