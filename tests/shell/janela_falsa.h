// A model window without a display for the command-table tests: a header in memory,
// scripted answers for the save question and the dialogs, and a record of everything the
// commands did, in order.
#pragma once

#include "network/treinamento_rna.h"
#include "shell/nucleo/comandos_janela.h"
#include "tests/comum/modelo_sintetico.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

class JanelaFalsa : public InterfaceJanelaModelo {
public:
    ModeloSintetico modelo{3, 10};
    bool bModificado = false;
    bool bFalhaSalvar = false;
    // Pergunta consumes these front first, and once the queue is empty it answers Cancelar, so a
    // test that scripts too few answers sees the command cancelled.
    std::deque<RespostaPergunta> respostas;
    std::vector<std::string> mensagens;
    std::vector<std::string> perguntas;
    std::vector<std::string> passos; // what the command did, in order
    std::vector<int> dicas;
    std::vector<int> postados;
    std::set<SlotJanela> abertas;
    // Only the data slot starts available; JanelaDisponivel returns false for every other slot
    // unless a test adds it here.
    std::set<SlotJanela> disponiveis{SlotJanela::Dados};
    // Command ids listed here make ComandoDisponivel false; an empty set means every command is
    // available.
    std::set<int> indisponiveis;
    // ChamaBiblioteca returns this as it stands; the default is an executed call whose result is
    // true.
    ResultadoChamada chamada{SituacaoChamada::Executada, true, {}};
    bool bOkDialogo = true;
    std::deque<std::optional<ArquivoExportacao>> arquivosExportacao;
    std::filesystem::path caminho = "/tmp/modelo.qlt";
    bool bExportaOk = true;
    int nErroExportacao = -1; // errno of a failed export
    // What a library call does to the header (as if re-read from the file).
    std::function<void(CabecalhoModelo&)> efeitoBiblioteca;

    // Dereferences modelo.cab directly, so the synthetic model must own a header.
    CabecalhoModelo& Cab() { return *modelo.cab; }

    void Mensagem(std::string_view texto, IconeMensagem, std::string_view) override {
        mensagens.emplace_back(texto);
        passos.push_back("mensagem");
    }
    RespostaPergunta Pergunta(std::string_view texto, BotoesPergunta, IconeMensagem) override {
        perguntas.emplace_back(texto);
        passos.push_back("pergunta");
        if (respostas.empty())
            return RespostaPergunta::Cancelar;
        const auto r = respostas.front();
        respostas.pop_front();
        return r;
    }
    CabecalhoModelo* Cabecalho() override { return modelo.cab.get(); }
    bool Modificado() override { return bModificado; }
    void MarcaModificado() override {
        bModificado = true;
        passos.push_back("modificado");
    }
    std::string Titulo() override { return "modelo.qlt"; }
    std::filesystem::path Caminho() override { return caminho; }
    // On a scripted failure bModificado stays true, so a command that checks Modificado again
    // still sees unsaved changes.
    bool Salva() override {
        passos.push_back("salva");
        if (bFalhaSalvar)
            return false;
        bModificado = false;
        return true;
    }
    bool CarregaDados() override {
        passos.push_back("carrega");
        return true;
    }
    ListaDados* ListaDeDados() override { return &modelo.dados; }
    bool GravaDados() override {
        passos.push_back("grava");
        return true;
    }
    void LiberaDados() override { passos.push_back("libera"); }
    bool RecarregaCabecalho() override {
        passos.push_back("rele");
        return true;
    }
    void Atualiza(int nDica) override { dicas.push_back(nDica); }
    void PostaComando(int id) override { postados.push_back(id); }
    bool JanelaDisponivel(SlotJanela slot) override { return disponiveis.count(slot) != 0; }
    bool JanelaAberta(SlotJanela slot) override { return abertas.count(slot) != 0; }
    void TrazJanela(SlotJanela) override { passos.push_back("traz"); }
    void AbreJanela(SlotJanela slot) override {
        abertas.insert(slot);
        passos.push_back("abre");
    }
    void DestroiJanela(SlotJanela slot) override {
        abertas.erase(slot);
        passos.push_back("destroi");
    }
    // What closing the windows does to the header (the data window's save of its edits).
    std::function<void(CabecalhoModelo&)> efeitoFechamento;
    // Refusal uses the same bMantemDados flag as FechaJanelaDados. On refusal, abertas and the
    // header are left untouched. On success, every window is forgotten first and only then is
    // efeitoFechamento applied.
    bool FechaJanelasResultado() override {
        passos.push_back("fecha");
        if (bMantemDados)
            return false;
        abertas.clear();
        if (efeitoFechamento)
            efeitoFechamento(Cab());
        return true;
    }
    bool bMantemDados = false; // the user keeps the data window open
    bool FechaJanelaDados() override {
        passos.push_back("fecha dados");
        if (bMantemDados)
            return false;
        abertas.erase(SlotJanela::Dados);
        return true;
    }
    // The step is recorded on every call, but efeitoBiblioteca changes the header only when the
    // call is Executada with a true result and a hook is set.
    ResultadoChamada ChamaBiblioteca(BibliotecaQlt, int ordinal) override {
        passos.push_back("biblioteca " + std::to_string(ordinal));
        if (chamada.situacao == SituacaoChamada::Executada && chamada.bResultado &&
            efeitoBiblioteca)
            efeitoBiblioteca(Cab());
        return chamada;
    }
    bool ComandoDisponivel(int id) override { return indisponiveis.count(id) == 0; }
    // This and the other dialog methods below record their command-number tag and return the
    // single bOkDialogo flag, so one flag decides OK or cancel for all of them.
    bool EscolheEquacao() override {
        passos.push_back("219");
        return bOkDialogo;
    }
    void AnaliseVariancia() override { passos.push_back("199"); }
    void Outliers() override { passos.push_back("210"); }
    bool TermoDependente() override {
        passos.push_back("223");
        return bOkDialogo;
    }
    void ReconsiderarVariaveis() override { passos.push_back("232"); }
    void AlterarNomes() override { passos.push_back("179"); }
    // Writes the author into the copy whether or not the dialog is confirmed. snprintf keeps the
    // write within szAutor.
    bool Propriedades(CabecalhoModelo& copia, bool bComTitulo) override {
        passos.push_back(bComTitulo ? "propriedades" : "propriedades sem titulo");
        std::snprintf(copia.szAutor, sizeof copia.szAutor, "Autora");
        return bOkDialogo;
    }
    bool DigitaSenha() override {
        passos.push_back("220");
        return bOkDialogo;
    }
    // The tag includes the offered name. An empty queue returns nullopt, which the command sees as
    // a cancelled file choice.
    std::optional<ArquivoExportacao> EscolheArquivoExportacao(const std::string& nome) override {
        passos.push_back("dialogo " + nome);
        if (arquivosExportacao.empty())
            return std::nullopt;
        auto a = arquivosExportacao.front();
        arquivosExportacao.pop_front();
        return a;
    }
    // Both exports share bExportaOk and nErroExportacao. The error is 0 on success and the
    // scripted value only on failure.
    bool ExportaPlanilha(const std::filesystem::path&, int& erro) override {
        passos.push_back("xls");
        erro = bExportaOk ? 0 : nErroExportacao;
        return bExportaOk;
    }
    bool ExportaTramvo(const std::filesystem::path&, int& erro) override {
        passos.push_back("tzw");
        erro = bExportaOk ? 0 : nErroExportacao;
        return bExportaOk;
    }
    void Tipologias() override { passos.push_back("231"); }
    void PersonalizaGraficos() override { passos.push_back("184"); }
    void ConfiguraPagina() override { passos.push_back("212"); }
    void AlternaCalculadora() override { passos.push_back("calculadora"); }
    void AlternaBarraCampos() override { passos.push_back("campos"); }

    // The network's training dialogs: what "Iniciar" writes into the copy, and the
    // progress dialog's life in the steps.
    std::function<void(CabecalhoModelo&)> efeitoOpcoes;
    // The hook edits the copy passed in, not the live header, and only when the dialog is
    // confirmed.
    bool OpcoesTreinamentoRNA(CabecalhoModelo& copia) override {
        passos.push_back("229");
        if (bOkDialogo && efeitoOpcoes)
            efeitoOpcoes(copia);
        return bOkDialogo;
    }
    // Records "230" when built and "230 destruido" when destroyed, so the steps show whether
    // training happened while the progress dialog existed.
    struct ProgressoFalso : ProgressoTreinamento {
        std::vector<std::string>& passos;
        explicit ProgressoFalso(std::vector<std::string>& p) : passos(p) {
            passos.push_back("230");
        }
        ~ProgressoFalso() override { passos.push_back("230 destruido"); }
        // Progress updates are ignored and leave no step.
        void AtualizaTreinamento(CabecalhoModelo&, bool) override {}
    };
    // Each call makes a new progress object, which records "230" at once.
    std::unique_ptr<ProgressoTreinamento> ProgressoTreinamentoRNA() override {
        return std::make_unique<ProgressoFalso>(passos);
    }
};
