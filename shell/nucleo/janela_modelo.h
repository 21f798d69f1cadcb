// What the model commands need of the model window and its document: the model, the save
// prompt and saving, the result windows, the companion libraries, the dialogs, and the
// posting of follow-up commands. The program's model window answers with windows; tests
// answer with a script and need no display.
#pragma once

#include "model/arquivo_modelo.h"
#include "model/biblioteca_companheira.h"
#include "model/notificador.h"
#include "shell/nucleo/comandos_modelo.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class ProgressoTreinamento;

// A file chosen for the model's export and the format to write there.
struct ArquivoExportacao {
    std::filesystem::path caminho;
    bool bPlanilha = false; // a workbook; else a Tramvo Windows 5 file
};

class InterfaceJanelaModelo : public Notificador {
public:
    // The document
    virtual CabecalhoModelo* Cabecalho() = 0;
    virtual bool Modificado() = 0;
    virtual void MarcaModificado() = 0;
    virtual std::string Titulo() = 0;
    virtual std::filesystem::path Caminho() = 0;
    // Saves to the document's own path (asks for one when it has none); true when saved.
    virtual bool Salva() = 0;
    virtual bool CarregaDados() = 0;
    virtual ListaDados* ListaDeDados() = 0;
    virtual bool GravaDados() = 0;
    virtual void LiberaDados() = 0;
    // Reads the header again from the file; the header in memory changes only on success.
    virtual bool RecarregaCabecalho() = 0;
    virtual void Atualiza(int nDica) = 0;

    // Posts a command to this model window; it runs after the current one, when its rule
    // still holds.
    virtual void PostaComando(int id) = 0;

    // Result windows
    virtual bool JanelaDisponivel(SlotJanela slot) = 0; // the program has that window
    virtual bool JanelaAberta(SlotJanela slot) = 0;
    virtual void TrazJanela(SlotJanela slot) = 0;
    virtual void AbreJanela(SlotJanela slot) = 0;
    virtual void DestroiJanela(SlotJanela slot) = 0;
    // Closes every result window of the model; false when the user keeps the data window
    // open (the command then stops).
    virtual bool FechaJanelasResultado() = 0;
    // Closes only the model's data window, after its closing question; false when the user
    // keeps it open. True when none was open.
    virtual bool FechaJanelaDados() = 0;

    virtual ResultadoChamada ChamaBiblioteca(BibliotecaQlt biblioteca, int ordinal) = 0;

    // Dialogs and tools; Disponivel tells which of them the program has.
    virtual bool ComandoDisponivel(int id) = 0;
    virtual bool EscolheEquacao() = 0;        // 219: saved, hint 3 and true when changed
    virtual void AnaliseVariancia() = 0;      // 199
    virtual void Outliers() = 0;              // 210
    // The results report in a new report window.
    virtual void RelatorioResultados() {}
    virtual bool TermoDependente() = 0;       // 223: true on OK
    virtual void ReconsiderarVariaveis() = 0; // 232
    virtual void AlterarNomes() = 0;          // 179
    // The properties sheet on a copy of the header, starting on the variable-types page;
    // true when it was finished.
    virtual bool Propriedades(CabecalhoModelo& copia, bool bComTitulo) = 0;
    virtual bool DigitaSenha() = 0; // 220: true when the password was typed
    // The export's save dialog: the file and the format its answer asks for; nothing when
    // cancelled.
    virtual std::optional<ArquivoExportacao> EscolheArquivoExportacao(
        const std::string& nomePadrao) = 0;
    // The writers: false on failure, erro then the system's error number of the failed write,
    // or -1 when the reason is unknown or was already told.
    virtual bool ExportaPlanilha(const std::filesystem::path& arquivo, int& erro) = 0;
    virtual bool ExportaTramvo(const std::filesystem::path& arquivo, int& erro) = 0;
    virtual void Tipologias() = 0;
    virtual void PersonalizaGraficos() = 0;
    // 212: the page fields of the model's header; the document is marked modified when
    // they changed and were not saved.
    virtual void ConfiguraPagina() = 0;
    virtual void AlternaCalculadora() = 0;
    virtual void AlternaBarraCampos() = 0;

    // The network's training (32867)
    // 229: the training options on a copy of the header; true on "Iniciar".
    virtual bool OpcoesTreinamentoRNA(CabecalhoModelo& copia) = 0;
    // 230: the progress dialog of one run, shown; releasing it destroys the dialog.
    virtual std::unique_ptr<ProgressoTreinamento> ProgressoTreinamentoRNA() = 0;
};
