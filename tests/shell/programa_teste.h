// The real program started inside a GUI test on a model file: its document manager, main
// frame and model window, with a scripted notifier for the document's messages. Also the
// helpers that wait for it and answer its modal dialogs.
#pragma once

#include "model/ui/quelto_doc.h"
#include "platform/perfil.h"
#include "shell/controles/ids_comando.h"
#include "shell/app/programa.h"
#include "shell/janelas/child_frame.h"
#include "shell/janelas/janelas_resultado.h"
#include "shell/janelas/main_frame.h"
#include "shell/nucleo/comandos_modelo.h"
#include "tests/comum/ambiente_wx.h"
#include "tests/comum/controles_teste.h"
#include "tests/comum/pasta_temporaria.h"
#include "tests/comum/bytes_arquivo.h"

#include <gtest/gtest.h>

#include <wx/docview.h>
#include <wx/dialog.h>
#include <wx/prntbase.h>
#include <wx/radiobut.h>
#include <wx/stopwatch.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>

// The modal dialog with this title, when one is showing.
inline wxDialog* DialogoModal(const wxString& titulo) {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal() && d->GetTitle() == titulo)
            return d;
    return nullptr;
}

// The control's command as the user's click sends it (a radio button is checked first).
inline void Envia(wxWindow* dlg, int id, wxEventType tipo) {
    wxWindow* c = dlg->FindWindow(id);
    ASSERT_NE(c, nullptr) << id;
    wxCommandEvent e(tipo, id);
    e.SetEventObject(c);
    e.SetInt(1);
    if (auto* r = dynamic_cast<wxRadioButton*>(c))
        r->SetValue(true);
    c->ProcessWindowEvent(e);
}

// The print preview window, when one is open.
inline wxPreviewFrame* JanelaPrevia() {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* p = dynamic_cast<wxPreviewFrame*>(w))
            return p;
    return nullptr;
}

// Runs events until the condition holds or ms pass; the condition's last value.
inline bool Espera(const std::function<bool()>& condicao, int ms = 20000) {
    wxStopWatch relogio;
    while (!condicao() && relogio.Time() < ms) {
        ProcessaPendentes();
        wxMilliSleep(10);
    }
    return condicao();
}

// The main window's tool bar that holds the button with this command, docked or floating,
// or null.
inline wxToolBar* BarraDaFerramenta(wxFrame* principal, int id) {
    if (auto* p = dynamic_cast<CMainFrame*>(principal))
        for (int b : {cmd::BARRA_PADRAO, cmd::BARRA_EDICAO, cmd::BARRA_ESTATISTICA,
                      cmd::BARRA_FORMATACAO, cmd::BARRA_EXIBICAO})
            if (wxToolBar* barra = p->Barra(b); barra && barra->FindById(IdWx(id)))
                return barra;
    for (wxWindow* w : principal->GetChildren())
        if (auto* barra = dynamic_cast<wxToolBar*>(w); barra && barra->FindById(IdWx(id)))
            return barra;
    return nullptr;
}

// Whether the main window's button with this command is enabled, its bar brought up to date
// first as at idle time.
inline bool FerramentaHabilitada(wxFrame* principal, int id) {
    wxToolBar* barra = BarraDaFerramenta(principal, id);
    if (!barra)
        return false;
    barra->UpdateWindowUI();
    return barra->GetToolEnabled(IdWx(id));
}

// Clicks a button of the main window's tool bars: its buttons are brought up to date first,
// as at idle time, and only an enabled button sends its command.
inline bool ClicaFerramenta(wxFrame* principal, int id) {
    wxToolBar* barra = BarraDaFerramenta(principal, id);
    if (!barra)
        return false;
    barra->UpdateWindowUI();
    if (!barra->GetToolEnabled(IdWx(id)))
        return false;
    barra->OnLeftClick(IdWx(id), false);
    return true;
}

// Documents closed, profile written, main window destroyed and its deletion run.
inline void EncerraPrograma(std::unique_ptr<Programa>& programa) {
    if (programa && programa->Gerente())
        programa->Gerente()->CloseDocuments(true);
    if (programa) {
        programa->Encerra();
        if (programa->Principal())
            programa->Principal()->Destroy();
    }
    ProcessaPendentes();
    programa.reset();
}

struct ProgramaBase : ::testing::Test {
    PastaTemporaria pasta;
    std::unique_ptr<Programa> programa;
    NotificadorRoteiro avisos;

    // What earlier sessions left in the profile, before the program starts.
    virtual void PreparaPerfil() {}

    // Starts the program with the model open, as "Quelto model" does; the program folder
    // (its companion libraries and tables) is the build's unless given.
    void Inicia(const std::filesystem::path& modelo,
                const std::filesystem::path& pastaPrograma = QLT_BIN_DIR) {
        DefineArquivoPerfil(wxString((pasta / "perfil.ini").c_str(), *wxConvFileName));
        std::filesystem::create_directory(pasta / "run", pasta.Caminho());
        std::filesystem::permissions(pasta / "run", std::filesystem::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", (pasta / "run").c_str(), 1);
        ServicosDocumento s;
        s.notificador = &avisos;
        CQueltoDoc::DefineServicos(std::move(s));
        PreparaPerfil();
        programa = std::make_unique<Programa>();
        CLinhaComando linha;
        linha.m_bAbertura = false;
        linha.m_strArquivo = wxString(modelo.c_str(), *wxConvFileName);
        ASSERT_TRUE(programa->Inicia(linha, false, pastaPrograma));
    }
    void TearDown() override {
        EncerraPrograma(programa);
        CQueltoDoc::DefineServicos({});
        DialogoEscolhaEquacao() = nullptr;
        DialogoAnaliseVariancia() = nullptr;
        DialogoOutliers() = nullptr;
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    // The model open in the program (the current document).
    CQueltoDoc* Doc() {
        return dynamic_cast<CQueltoDoc*>(programa->Gerente()->GetCurrentDocument());
    }
    CChildFrame* JanelaModelo() {
        wxDocument* doc = programa->Gerente()->GetCurrentDocument();
        return doc ? dynamic_cast<CChildFrame*>(doc->GetFirstView()->GetFrame()) : nullptr;
    }
};
