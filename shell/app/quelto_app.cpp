/*
 * Ties the wx application's life cycle to Programa: OnInit gathers the arguments and starts it,
 * OnRun skips the event loop when the file went to a running instance, OnExit lets it shut down
 * before it is destroyed, and FilterEvent lets an open splash window claim events.
 */
#include "shell/app/quelto_app.h"

#include "shell/dialogos/tela_abertura.h"

#include <wx/docview.h>
#include <wx/image.h>

bool CQueltoApp::OnInit() {
    SetAppName("Quelto");
    SetVendorName("Orvel");
    wxInitAllImageHandlers();
    wxArrayString argumentos;
    for (int i = 1; i < argc; ++i)
        argumentos.Add(argv[i]);
    m_pPrograma = std::make_unique<Programa>();
    // A hand-over still returns true, because a false OnInit would end start-up as a failure;
    // OnRun then ends at once with 0.
    return m_pPrograma->Inicia(LeLinhaComando(argumentos)) || m_pPrograma->Entregue();
}

int CQueltoApp::OnRun() {
    if (m_pPrograma && m_pPrograma->Entregue())
        return 0;
    return wxApp::OnRun();
}

int CQueltoApp::OnExit() {
    if (m_pPrograma)
        m_pPrograma->Encerra();
    m_pPrograma.reset();
    return wxApp::OnExit();
}

int CQueltoApp::FilterEvent(wxEvent& evento) {
    if (CTelaAbertura::Atual() && evento.GetEventType() != wxEVT_PAINT &&
        CTelaAbertura::FiltraMensagem(evento))
        return Event_Processed;
    return Event_Skip;
}
