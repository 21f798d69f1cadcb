/*
 * Keeps a per-slot table of window factories and one of closing questions, plus single hooks for
 * model dialogs. Each is a function-local static that is empty until a subsystem fills it.
 * SlotDoDocumento maps each slot to one of the document's pointer members and returns a reference,
 * so callers can read, set and clear the slot through it.
 */
#include "shell/janelas/janelas_resultado.h"

#include "model/ui/quelto_doc.h"

#include <array>

namespace {
std::array<FabricaJanela, NUMERO_SLOTS>& Fabricas() {
    // Built on first call, so a registration made while another file is being statically
    // initialised still finds it.
    static std::array<FabricaJanela, NUMERO_SLOTS> f;
    return f;
}
std::array<PerguntaFechamentoJanela, NUMERO_SLOTS>& Perguntas() {
    static std::array<PerguntaFechamentoJanela, NUMERO_SLOTS> p;
    return p;
}
} // namespace

void RegistraPerguntaFechamento(SlotJanela slot, PerguntaFechamentoJanela pergunta) {
    // Registering a slot again replaces its earlier question.
    Perguntas()[static_cast<std::size_t>(slot)] = std::move(pergunta);
}

bool PerguntaFechamentoJanelas(CQueltoDoc& doc) {
    for (int s = 0; s < NUMERO_SLOTS; ++s) {
        const auto slot = static_cast<SlotJanela>(s);
        const PerguntaFechamentoJanela& p = Perguntas()[static_cast<std::size_t>(s)];
        // Empty slots and slots without a question pass. The first refusal stops the loop, and
        // later windows are not asked.
        if (wxWindow* w = SlotDoDocumento(doc, slot); w && p && !p(w)) return false;
    }
    return true;
}

void RegistraJanelaResultado(SlotJanela slot, FabricaJanela fabrica) {
    Fabricas()[static_cast<std::size_t>(slot)] = std::move(fabrica);
}

const FabricaJanela* JanelaResultado(SlotJanela slot) {
    const FabricaJanela& f = Fabricas()[static_cast<std::size_t>(slot)];
    // The pointer refers into the static table and stays valid for the program's life. It is null
    // when nothing is registered for the slot.
    return f ? &f : nullptr;
}

std::function<bool(CQueltoDoc&, wxWindow*)>& DialogoEscolhaEquacao() {
    static std::function<bool(CQueltoDoc&, wxWindow*)> f;
    return f;
}

std::function<void(CQueltoDoc&, wxWindow*)>& DialogoAnaliseVariancia() {
    static std::function<void(CQueltoDoc&, wxWindow*)> f;
    return f;
}

std::function<void(CQueltoDoc&, wxWindow*)>& DialogoOutliers() {
    static std::function<void(CQueltoDoc&, wxWindow*)> f;
    return f;
}

std::function<void(wxWindow*)>& JanelaTabelaNormal() {
    static std::function<void(wxWindow*)> f;
    return f;
}

DialogosTreinamentoRNA& DialogosRNA() {
    static DialogosTreinamentoRNA d;
    return d;
}

wxWindow*& SlotDoDocumento(CQueltoDoc& doc, SlotJanela slot) {
    switch (slot) {
    case SlotJanela::DistFrequencia: return doc.m_pJanelaDistFrequencia;
    case SlotJanela::Equacao: return doc.m_pJanelaEquacao;
    case SlotJanela::Residuos: return doc.m_pJanelaResiduos;
    case SlotJanela::ResiduosVariaveis: return doc.m_pJanelaResiduosVariaveis;
    case SlotJanela::Projecao: return doc.m_pJanelaProjecao;
    case SlotJanela::MonteCarlo: return doc.m_pJanelaMonteCarlo;
    case SlotJanela::Correlacoes: return doc.m_pJanelaCorrelacoes;
    case SlotJanela::ExibirVariaveis: return doc.m_pJanelaExibirVariaveis;
    case SlotJanela::Dados: return doc.m_pJanelaDados;
    case SlotJanela::Aderencia: return doc.m_pJanelaAderencia;
    case SlotJanela::GraficoVariaveis: return doc.m_pJanelaGraficoVariaveis;
    case SlotJanela::Validacao: return doc.m_pJanelaValidacao;
    case SlotJanela::NBR: return doc.m_pJanelaNBR;
    // PCA leaves the switch and reaches the return below it, so every path returns a member.
    case SlotJanela::PCA: break;
    }
    return doc.m_pJanelaPCA;
}
