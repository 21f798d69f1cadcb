/*
 * Implements the calculation's interface hooks on wxWidgets. The options and analysis dialogs run
 * modally without a parent, and true means the user accepted. A single progress window is created,
 * updated and deleted through the progress methods. Wait cursors are counted so that begins and
 * ends stay balanced. The destructor closes any open progress window and ends every cursor still
 * on, so a calculation that stops early leaves the program as it found it.
 */
#include "libs/calcular/ui/interface_wx.h"

#include "libs/calcular/ui/dialogo_analise.h"
#include "libs/calcular/ui/dialogo_opcoes.h"
#include "libs/calcular/ui/progresso_calculo.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <cstdio>
#include <string>

namespace {
wxString U(std::string_view s) {
    return wxString::FromUTF8(s.data(), s.size());
}
} // namespace

InterfaceCalculoWx::~InterfaceCalculoWx() {
    FechaProgresso();
    while (m_nCursor > 0)
        CursorEspera(false);
}

bool InterfaceCalculoWx::EscolheOpcoes(CabecalhoModelo& trabalho) {
    COpcoesCalculo dlg(nullptr, trabalho);
    return dlg.ShowModal() == wxID_OK;
}

bool InterfaceCalculoWx::AnalisaVariaveis(const CabecalhoModelo& cab, const ListaDados& dados) {
    CAnalisarVariaveis dlg(nullptr, cab, dados);
    return dlg.ShowModal() == wxID_OK;
}

void InterfaceCalculoWx::AbreProgresso(std::string_view rotulo, int nMaximo) {
    // Any previous window is deleted first, so at most one exists; an empty label keeps the
    // window's default caption.
    FechaProgresso();
    m_progresso = new CProgressoCalculo();
    if (!rotulo.empty()) m_progresso->DefineRotulo(U(rotulo));
    m_progresso->DefineFaixa(nMaximo);
    m_progresso->Abre();
    m_progresso->DefinePosicao(0);
}

// False while no progress window is open; otherwise asking also lets the window handle its pending
// input.
bool InterfaceCalculoWx::Cancelado() {
    return m_progresso && m_progresso->Cancelado();
}

void InterfaceCalculoWx::ProgressoTexto(std::string_view texto) {
    if (m_progresso) m_progresso->DefineTexto(U(texto));
}

void InterfaceCalculoWx::ProgressoPosicao(int nPosicao) {
    if (m_progresso) m_progresso->DefinePosicao(nPosicao);
}

void InterfaceCalculoWx::FechaProgresso() {
    // Deleted now, not with Destroy(): a top-level window's deferred deletion would run
    // at idle time, after the program has unloaded this library.
    if (m_progresso) {
        delete m_progresso;
        m_progresso = nullptr;
    }
}

void InterfaceCalculoWx::CursorEspera(bool bLigado) {
    // Without an application object there is no cursor to change, and the count is left alone so
    // begins and ends stay paired.
    if (!wxTheApp) return;
    if (bLigado) {
        ++m_nCursor;
        wxBeginBusyCursor();
    } else if (m_nCursor > 0) {
        --m_nCursor;
        wxEndBusyCursor();
    }
}

void InterfaceCalculoWx::Mensagem(std::string_view texto, IconeMensagem icone,
                                  std::string_view titulo) {
    long estilo = wxOK;
    switch (icone) {
    case IconeMensagem::Pare:
        estilo |= wxICON_ERROR;
        break;
    case IconeMensagem::Informacao:
        estilo |= wxICON_INFORMATION;
        break;
    case IconeMensagem::Exclamacao:
        estilo |= wxICON_WARNING;
        break;
    // Any other icon value shows the box with only the OK button and no icon.
    default:
        break;
    }
    if (!wxTheApp) { // loaded by a process without windows
        std::fprintf(stderr, "%.*s\n", int(texto.size()), texto.data());
        return;
    }
    wxMessageBox(U(texto), U(titulo), estilo, nullptr);
}
