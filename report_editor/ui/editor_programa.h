// What the program holds for the report editor: the report template, the type of new
// reports, the force flags, the printer and the windows told of a printer change; the
// file dialog of reports, the message box with chosen buttons and the file-error message.
#pragma once

#include <wx/cmndata.h>
#include <wx/event.h>
#include <wx/icon.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class wxDocManager;
class wxDocTemplate;
class wxWindow;
struct OpcoesPrograma;

// Sent to every listed window when the printer changed ("QueltoPrinterChanged").
wxDECLARE_EVENT(EVT_QUELTO_IMPRESSORA, wxCommandEvent);

struct EstadoEditor {
    wxDocTemplate* modelo = nullptr;  // the report template
    OpcoesPrograma* opcoes = nullptr; // units, word selection, margins, per-type options
    int nTipoNovo = 4;                // type of the next new report
    bool bForcarTexto = false;        // command-line flag "t"
    bool bTextoOEM = false;           // while a file chosen as MS-DOS text is opened
    std::vector<wxWindow*> avisoImpressora;
    int nIndiceFiltro = 1;
    // Stand-in for the file dialog (tests): name in/out, filter index in/out (1-based).
    std::function<bool(wxString& nome, int& indice, bool bAbrir, const wxString& titulo)> dialogoArquivo;
    // Stand-in for the button message box (tests): returns the pressed index.
    std::function<int(const wxString& texto, const std::vector<wxString>& botoes)> mensagemBotoes;
};

EstadoEditor& Editor();

// What a report window asks of the main window: the icon of a document type, the format
// bar hidden for the text types, and the tool-bar layouts of a type (the bars here are
// groups of one tool bar, so there is no layout to apply or keep).
class JanelaPrincipalEditor {
public:
    virtual ~JanelaPrincipalEditor() = default;
    virtual wxIcon ObtemIcone(int tipo) const = 0;
    virtual void MostraBarraFormato(bool bMostrar) = 0;
    virtual void AplicaLayoutBarras(const std::vector<std::uint8_t>&) {}
    virtual void GuardaLayoutBarras(std::vector<std::uint8_t>&) {}
};

// Registers the report template with the manager (invisible in the manager's own choice
// of templates: reports are made by the program, not picked by the user).
wxDocTemplate* RegistraModeloRelatorio(wxDocManager* gerente, OpcoesPrograma& opcoes);
// A new, untitled report in a new window; nothing when it cannot be made.
class CWordPadDoc;
CWordPadDoc* NovoRelatorio();

// Tells the listed windows that the printer changed; bReselecionar: the program's printer
// goes back to the system's default first.
void AvisaMudancaImpressora(bool bReselecionar = false);

// 57601: a file of any type the program opens, chosen in the program's file dialog; a file
// chosen as MS-DOS text is converted from code page 850 while it opens.
void AbreArquivo(wxDocManager* gerente, wxWindow* pai);

// The results report of the model in a new report linked to its window.
class CQueltoDoc;
void AbreRelatorioResultados(wxWindow* janelaModelo, CQueltoDoc* modelo);

// The file dialog of reports and models. tipo in/out (-1: none given).
bool PedeNomeArquivo(wxString& nome, int idTitulo, bool bAbrir, int* tipo, wxWindow* pai,
                     const wxString& arquivoAtual = wxString());

// Message box with buttons of the caller's choosing; returns the pressed button's index,
// the cancel index when the box is closed.
int ShowButtonMessage(const wxString& texto, const wxString& titulo, const wxString& botoes,
                      int icone, int padrao, int cancelar, wxWindow* pai);

// Messages and questions go to the program's notifier when one is set (tests), else to
// message boxes over pai.
#include "model/notificador.h"
void AvisaEditor(wxWindow* pai, const std::string& texto, IconeMensagem icone);
RespostaPergunta PerguntaEditor(wxWindow* pai, const std::string& texto, BotoesPergunta botoes);

// The message of a failed open or save (errno), %1 the path, with the exclamation icon.
void ReportSaveLoadException(const wxString& caminho, int erro, bool bSalvando, int idPadrao,
                             wxWindow* pai);

wxString U8(const std::string& s);
