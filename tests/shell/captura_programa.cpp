// Pictures of the program for the documentation: the main window with the example model
// open, the same with its data window, and each page of the new-model wizard, saved into the folder given on the command
// line. Run it under a display (scripts/screenshots.sh does).
#include "model/cp1252.h"
#include "model/ui/assistente_modelo.h"
#include "model/ui/pagina_nome_variaveis.h"
#include "model/ui/pagina_novo_modelo.h"
#include "model/ui/pagina_tipo_variaveis.h"
#include "model/ui/senha_modelo.h"
#include "model/ui/quelto_doc.h"
#include "platform/perfil.h"
#include "shell/app/programa.h"
#include "shell/data/janela_dados.h"
#include "shell/janelas/child_frame.h"
#include "shell/janelas/main_frame.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstring>

#include "tests/comum/captura_tela.h"

namespace {

// Raises the window and waits 600 ms before grabbing its rectangle, because the picture is read
// from the screen and the window must be on top and painted by then.
bool Captura(wxWindow* janela, const wxString& arquivo) {
    janela->Raise();
    Espera(600);
    return GravaRetanguloTela(janela->GetScreenRect(), arquivo);
}

class AppCaptura : public wxApp {
public:
    bool OnInit() override {
        // Both arguments are needed: argv[1] is the output folder and argv[2] the model file
        // opened at start.
        if (argc < 3)
            return false;
        wxInitAllImageHandlers();
        m_pasta = argv[1];
        m_modelo = argv[2];
        // A new temporary profile file, so the run starts from blank settings and leaves no
        // settings behind.
        DefineArquivoPerfil(wxFileName::CreateTempFileName("quelto-perfil"));
        m_programa = std::make_unique<Programa>();
        CLinhaComando linha;
        linha.m_bAbertura = false;
        linha.m_strArquivo = m_modelo;
        if (!m_programa->Inicia(linha, false, QLT_BIN_DIR))
            return false;
        // Deferred so that OnInit returns and the event loop shows the windows before the script
        // takes its pictures.
        CallAfter([this] { Roteiro(); });
        return true;
    }

    void Roteiro() {
        CMainFrame* f = m_programa->Principal();
        // Un-maximized first so that the fixed size and position apply, giving every run pictures
        // of the same size.
        f->Maximize(false);
        f->SetSize(40, 30, 1180, 720);
        Espera(800);
        Captura(f, m_pasta + "/janela_principal.png");
        // The data window over the model window (command 32831).
        if (wxDocument* doc = m_programa->Gerente()->GetCurrentDocument())
            if (auto* janela = dynamic_cast<CChildFrame*>(doc->GetFirstView()->GetFrame())) {
                // Queued, not sent, so the data window opens during the wait that follows.
                wxQueueEvent(janela, new wxCommandEvent(wxEVT_MENU, cmd::EDITAR_DADOS));
                Espera(800);
                // The picture is taken only if the data window really opened, and the window is
                // closed again before the wizard.
                if (janela->Documento()->m_pJanelaDados) {
                    Captura(f, m_pasta + "/programa_dados.png");
                    FechaJanelaDados(janela->Documento());
                    Espera(300);
                }
            }
        // The wizard over a fresh header, with a small library, page by page.
        auto cab = std::make_unique<CabecalhoModelo>();
        // Every header field starts at zero, and only the type is set after.
        std::memset(cab.get(), 0, sizeof *cab);
        cab->nTipologia = 1;
        ListaDefinicoes biblioteca;
        for (const char* nome : {"Área privativa", "Quartos", "Vagas", "Padrão", "Idade"}) {
            // A name that fails to convert to CP1252 becomes an empty name instead of stopping the
            // run.
            auto d = NovaDefinicao(Utf8ParaCp1252(nome).value_or("").c_str());
            d->nTipologia = 1;
            biblioteca.push_back(std::move(d));
        }
        SenhaSessao senha;
        // Runs inside the wizard once it is shown, since Executa blocks until the dialog ends.
        DefineRoteiroAssistente([this](CWizard& w) {
            Captura(&w, m_pasta + "/assistente_1_modelo.png");
            w.ShowPage(w.PaginaNomes());
            // Adds the first three common names, then one typed name, so the variables page shows
            // four entries.
            for (unsigned i = 0; i < 3; ++i) {
                w.PaginaNomes()->Comuns()->SetSelection(static_cast<int>(i));
                w.PaginaNomes()->UltimoFoco(CNomeVariaveis::ID_COMUNS);
                w.PaginaNomes()->Adiciona();
            }
            w.PaginaNomes()->Nome()->SetValue(wxString::FromUTF8("Valor unitário"));
            w.PaginaNomes()->UltimoFoco(CNomeVariaveis::ID_NOME);
            w.PaginaNomes()->Adiciona();
            Captura(&w, m_pasta + "/assistente_2_variaveis.png");
            w.PaginaNomes()->Avanca();
            w.ShowPage(w.PaginaTipos());
            w.PaginaTipos()->Lista()->SetSelection(3);
            // Mostra runs again after DefineDependente, so the page shows item 3 marked as
            // dependent.
            w.PaginaTipos()->Mostra(3);
            w.PaginaTipos()->DefineDependente(true);
            w.PaginaTipos()->Mostra(3);
            Captura(&w, m_pasta + "/assistente_3_tipos.png");
            w.ShowPage(w.PaginaSenha());
            Captura(&w, m_pasta + "/assistente_4_senha.png");
            // Cancelled so that no model is created and Executa returns.
            w.EndModal(wxID_CANCEL);
        });
        CWizard w(f, "Novo Modelo", *cab, senha, &biblioteca, m_avisos);
        w.Executa();
        // Cleared so that any later wizard runs without this script.
        DefineRoteiroAssistente(nullptr);
        m_programa->Gerente()->CloseDocuments(true);
        f->Destroy();
    }

    // The program is released before wxApp's own shutdown runs.
    int OnExit() override {
        m_programa.reset();
        return wxApp::OnExit();
    }

private:
    wxString m_pasta, m_modelo;
    std::unique_ptr<Programa> m_programa;
    NotificadorSilencioso m_avisos;
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(AppCaptura);

int main(int argc, char** argv) { return wxEntry(argc, argv); }
