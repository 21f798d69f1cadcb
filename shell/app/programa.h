// The program's start-up and shutdown, apart from the wx application object so that a
// test can start it: command line, hand-over to a running instance, program folder and
// number separators, profile options, the model template, the main window, the
// calculator, the file named on the command line or the welcome sequence, and at exit
// the options written back.
#pragma once

#include "shell/nucleo/instancia_unica.h"
#include "shell/nucleo/opcoes_programa.h"

#include <wx/string.h>
#include <wx/timer.h>

#include <filesystem>
#include <memory>

class CMainFrame;
class CCalculadora;
class wxDocManager;
class wxDocTemplate;
class wxPrintData;

// The parsed command line: the flag "t", the file and a print-to's printer, driver and port.
struct CLinhaComando {
    bool m_bForcarTexto = false;
    bool m_bAbertura = true; // the splash window may show
    wxString m_strArquivo;
    wxString m_strImpressora, m_strDriver, m_strPorta;
};

// Parses the arguments (argv[0] excluded): "-t" or "/t" (exactly) sets the flag; "-pt" or
// "/pt" takes the file, printer, driver and port that follow; the first other argument
// that is not an option is the file.
CLinhaComando LeLinhaComando(const wxArrayString& argumentos);

// The printer a print-to command line names becomes the program's printer (its CUPS queue;
// driver and port mean nothing here) when printer, driver and port are all given: true.
bool CreateDevNames(const CLinhaComando& linha, wxPrintData& impressora);

class Programa {
public:
    Programa();
    ~Programa();

    // False when the program must end (another instance took the file, or the main
    // window could not be made). bSaudacao: tip of the day and welcome dialog when no
    // file was opened, once the main window is on the screen.
    // pastaPrograma: the program folder when it is not the executable's (tests).
    bool Inicia(const CLinhaComando& linha, bool bSaudacao = true,
                const std::filesystem::path& pastaPrograma = {});
    void Encerra();
    // Inicia returned false because a running instance took the file: not a failure.
    bool Entregue() const { return m_bEntregue; }

    CMainFrame* Principal() const { return m_pPrincipal; }
    wxDocManager* Gerente() const { return m_pGerente.get(); }
    OpcoesPrograma& Opcoes() { return m_opcoes; }
    const CLinhaComando& LinhaComando() const { return m_linha; }
    // Answers the requests of other instances waiting now (the timer does it too).
    void AtendeInstancias();
    // Printer setup: the printer chosen becomes the one printing starts from.
    void ConfiguraImpressora();

    static Programa* Atual();

private:
    void LeSeparadores();
    void Saudacao();
    // Opens the file named on the command line; a failure is told: false.
    bool AbreArquivoInicial();

    CLinhaComando m_linha;
    OpcoesPrograma m_opcoes;
    std::unique_ptr<wxDocManager> m_pGerente;
    wxDocTemplate* m_pModeloTemplate = nullptr;
    CMainFrame* m_pPrincipal = nullptr;
    CCalculadora* m_pCalculadora = nullptr;
    std::unique_ptr<ServidorInstancia> m_pServidor;
    wxTimer m_relogio;
    bool m_bEntregue = false;
};
