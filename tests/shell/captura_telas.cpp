// Renders the greeting windows and the calculator and saves a picture of each into the
// folder given on the command line (the documentation's screenshots). Run it under a
// display, e.g.: xvfb-run -a -s "-screen 0 1280x1024x24" captura_telas docs/screenshots
#include "shell/dialogos/bem_vindo_dlg.h"
#include "shell/dialogos/calculadora.h"
#include "shell/dialogos/dica_do_dia_dlg.h"
#include "shell/dialogos/imagens.h"
#include "shell/dialogos/sobre_dlg.h"
#include "shell/nucleo/perfil_memoria.h"

#include <wx/app.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/stopwatch.h>

#include <cstdio>

#include "tests/comum/captura_tela.h"

namespace {

bool Captura(wxWindow* janela, const wxString& arquivo) {
    janela->Show();
    janela->Raise();
    Espera(300);
    // A click on the window's top-left corner gives it the focus (there is no window
    // manager to do so), then the pointer leaves so that no tooltip or hover shows.
    wxUIActionSimulator simulador;
    const wxPoint canto = janela->GetScreenPosition() + wxPoint(3, 3);
    simulador.MouseMove(canto);
    simulador.MouseClick();
    janela->SetFocus();
    simulador.MouseMove(wxPoint(5, 5));
    Espera(700);
    const bool ok = GravaRetanguloTela(janela->GetScreenRect(), arquivo);
    janela->Hide();
    return ok;
}

class NotificadorMudo : public NotificadorSilencioso {};

class Capturas : public wxApp {
public:
    bool OnInit() override {
        wxInitAllImageHandlers();
        delete wxLog::SetActiveTarget(new wxLogStderr(stderr));
        if (argc < 2) {
            std::fprintf(stderr, "uso: captura_telas <pasta>\n");
            m_nSaida = 2;
            return false;
        }
        const wxString pasta = argv[1];
        wxFileName::Mkdir(pasta, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        bool ok = true;

        wxEvtHandler alvo;
        {
            CBemVindo dlg(nullptr, &alvo);
            dlg.CentreOnScreen();
            ok &= Captura(&dlg, pasta + "/bem_vindo.png");
        }
        {
            PerfilMemoria perfil;
            NotificadorMudo notificador;
            const std::filesystem::path dicas = std::filesystem::path(QLT_BIN_DIR) / "tips.txt";
            perfil.GravaInteiro("Tip", "FilePos", 0);
            CDicaDoDiaDlg dlg(nullptr, dicas, perfil, notificador);
            dlg.CentreOnScreen();
            ok &= Captura(&dlg, pasta + "/dica_do_dia.png");
        }
        {
            CSobreDlg dlg(nullptr);
            dlg.CentreOnScreen();
            ok &= Captura(&dlg, pasta + "/sobre.png");
        }
        {
            auto* calc = new CCalculadora(nullptr);
            for (char t : std::string("1234,5*2="))
                calc->ProcessaTecla(t);
            calc->CentreOnScreen();
            ok &= Captura(calc, pasta + "/calculadora.png");
            calc->Destroy();
        }
        {
            const wxBitmap abertura = BitmapAbertura();
            ok &= abertura.SaveFile(pasta + "/abertura.png", wxBITMAP_TYPE_PNG);
        }
        m_nSaida = ok ? 0 : 1;
        return false;
    }
    int OnRun() override { return m_nSaida; }
    int m_nSaida = 0;
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(Capturas);

int main(int argc, char** argv) {
    wxApp::SetInstance(new Capturas);
    wxEntryStart(argc, argv);
    Capturas* app = static_cast<Capturas*>(wxTheApp);
    app->CallOnInit();
    const int saida = app->m_nSaida;
    wxEntryCleanup();
    return saida;
}
