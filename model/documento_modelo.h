// The model of one file as a document, without any window: it owns the header for the
// document's life and the records while they are loaded, creates a model through the
// wizard, opens own and sibling files (conversion, directed recalculation, password,
// upgrade), saves by the right strategy and exports to the sibling format. The framework
// document wraps it; everything it asks of the user goes through InteracaoDocumento.
#pragma once

#include "model/arquivo_modelo.h"
#include "model/biblioteca_companheira.h"
#include "model/definicoes_variaveis.h"
#include "model/notificador.h"
#include "model/senha.h"
#include "model/tramvo.h"
#include "model/trava_modelo.h"

#include <filesystem>
#include <memory>
#include <string>

// Update hints the model's views receive.
enum DicaAtualizacao : int {
    DICA_PROPRIEDADES = 0, // model properties or page setup changed
    DICA_VARIAVEIS = 1,    // the variables changed
    DICA_RECALCULO = 3,    // recalculated, or observations or results changed
    DICA_GRAVACAO = 4,     // the model is being written: views store their pending edits
};

// Commands the document posts to the main window.
inline constexpr int ID_EDITAR_DADOS = 32831;
inline constexpr int ID_PROPRIEDADES_MODELO = 32884;

// What the document asks of its surroundings. The program answers with windows; tests
// script the answers.
class InteracaoDocumento : public Notificador {
public:
    // The new-model wizard over the header, offered the sorted common-variable library;
    // its password page fills senha. False when cancelled.
    virtual bool ExecutaAssistente(CabecalhoModelo& cab, const ListaDefinicoes& biblioteca,
                                   SenhaSessao& senha) = 0;
    // The password prompt: true when the password was typed correctly (senha then holds it).
    virtual bool PedeSenha(const CabecalhoModelo& cab, SenhaSessao& senha) = 0;
    // The save prompt that follows the wizard: chooses a path and saves the document
    // through it; true when it did.
    virtual bool GravaNovoModelo() = 0;
    virtual void AtualizaVisoes(int dica) = 0;
    virtual void PostaComando(int id) = 0;
};

// Where the document finds its files, and the program's current default margins.
struct AmbienteDocumento {
    std::filesystem::path pastaPrograma; // the companion libraries and shipped data files
    std::filesystem::path pastaUsuario;  // the user's copy of "variaveis.cfg"
    MargensPagina margens;
    // What the windowing layer deletes of a companion library before it is freed.
    BibliotecaCompanheira::AntesDeLiberar antesDeLiberar;
};

class DocumentoModelo {
public:
    DocumentoModelo(InteracaoDocumento& interacao, AmbienteDocumento ambiente);
    ~DocumentoModelo();
    DocumentoModelo(const DocumentoModelo&) = delete;
    DocumentoModelo& operator=(const DocumentoModelo&) = delete;

    bool Novo();
    bool Abre(const std::filesystem::path& caminho);
    bool Grava(const std::filesystem::path& caminho);
    // Releases the records, frees the header and wipes the session password.
    void Fecha();

    bool CarregaDados();
    bool GravaDados();
    void LiberaDados();
    bool DesabilitaDado(int i);
    // F of the chosen equation over the included observations, with the sums of squares
    // and the number of enabled variables. Not a number wherever a divisor is 0.
    double CalculaAnaliseVariancia(double& explicada, double& residual, double& total,
                                   int& nVariaveis);

    bool ImportaTramvo493(const std::filesystem::path& caminho, const MargensPagina& margens);
    bool ImportaTramvo530(const std::filesystem::path& caminho, const MargensPagina& margens);
    // False on failure; errno then tells why the write failed, or is -1 when the export was
    // refused with a message of its own.
    bool ExportaTramvo530(const std::filesystem::path& caminho);

    // Reads the header again from the document's file into a temporary and takes it only
    // when the read succeeds (after a companion library rewrote the file).
    bool RecarregaCabecalho();

    CabecalhoModelo* Cabecalho() { return m_pCabecalho.get(); }
    const CabecalhoModelo* Cabecalho() const { return m_pCabecalho.get(); }
    ListaDados& Dados() { return m_pDados; }
    ListaAvaliandos& Avaliandos() { return m_pAvaliandos; }
    bool DadosCarregados() const { return m_bDadosCarregados; }
    bool RecalcularDirigido() const { return m_bRecalcularDirigido; }
    SenhaSessao& Senha() { return m_szSenhaSessao; }

    const std::filesystem::path& Caminho() const { return m_caminho; }
    void DefineCaminho(const std::filesystem::path& caminho) { m_caminho = caminho; }
    bool Modificado() const { return m_bModificado; }
    // Opened while another process holds the model's lock: nothing writes its file; a save
    // under another name is allowed and makes that file this document's own.
    bool SomenteLeitura() const { return m_bSomenteLeitura; }
    // Called by a view that could not store its pending edits on the write hint: the save
    // that sent the hint fails and the file stays as it was.
    void RecusaGravacao() { m_bGravacaoRecusada = true; }
    void DefineModificado(bool b) { m_bModificado = b; }

private:
    void IniciaVazio();
    bool AbreArquivo(const std::filesystem::path& caminho);
    void SoltaTrava();
    bool AplicaConversao(ModeloConvertido& m, const std::filesystem::path& caminho);
    bool RecalculaDirigido(const std::filesystem::path& caminho);
    bool VerificaSenha();
    bool AtualizaVersao(const std::filesystem::path& caminho);
    bool GravaSoCabecalho(const std::filesystem::path& caminho);
    bool EscreveModelo(const std::filesystem::path& caminho);
    void AvisaFalhaGravacao(const std::filesystem::path& caminho, int erro);
    // False, after saying why, when another instance or another user's mark holds the
    // file a save or an export would write.
    bool DestinoLivre(const std::filesystem::path& caminho, SituacaoTrava trava);

    InteracaoDocumento& m_interacao;
    AmbienteDocumento m_ambiente;
    std::unique_ptr<CabecalhoModelo> m_pCabecalho;
    ListaDados m_pDados;
    ListaAvaliandos m_pAvaliandos;
    bool m_bDadosCarregados = false;
    bool m_bRecalcularDirigido = false;
    SenhaSessao m_szSenhaSessao;
    std::filesystem::path m_caminho;
    bool m_bModificado = false;
    bool m_bGravacaoRecusada = false;
    // Held while the model is open from its file (nothing when no lock can be taken there).
    std::unique_ptr<TravaModelo> m_pTrava;
    bool m_bSomenteLeitura = false;
    std::string m_szTextoSomenteLeitura; // why, while m_bSomenteLeitura
};
