// The state of one export call: the library's copy of the header, the model's records
// held in memory until the results are written, and the ranked candidate list. Created
// at the start of the call and gone when it returns, so nothing leaks from one call to
// the next.
#pragma once

#include "libs/calcular/interrupcao.h"
#include "libs/calcular/tabelas_calculo.h"
#include "model/arquivo_modelo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class InterfaceCalculo;
struct DadosPreparados;
class AvaliadorRapido;

enum ModoCalculo { MODO_INTERATIVO = 0, MODO_CANDIDATO = 1 };

inline constexpr int MAX_CANDIDATOS = MAX_EQUACOES;

// Which engine a calculation uses and how.
struct OpcoesMotor {
    // false: the reference engine, one pass over the observations per combination.
    bool bRapido = true;
    // Workers of the general search and of the candidates; 0 = chosen from the work (and,
    // for the search, from the idle cores).
    int nTrabalhadores = 0;
    // The most the fast engine may hold (columns and sums); past it the reference engine
    // runs instead.
    std::size_t nLimiteMemoria = std::size_t(512) << 20;
};

// One entry of the candidate list: a score and one transformation code per enabled
// variable, compact order.
struct CandidatoEquacao {
    double dPontuacao = 0.0;
    int nCodigos[MAX_VARIAVEIS] = {};
};

// The buffers of the Durbin-Watson ordering, kept from one candidate to the next.
struct RascunhoOrdem {
    std::vector<double> chave, ordenados;
    std::vector<std::uint64_t> u, u2;
    std::vector<int> ordem, o2;
    std::vector<std::uint32_t> conta;
};

// The residuals of the calculated equations: one column of the included observations per
// equation, all in one block (on huge pages where the kernel offers them), so the
// candidates write to memory faulted in a few times instead of a hundred fresh columns.
// Each column is written by one thread; they are read after every writer finished.
class ColunasResiduos {
public:
    ColunasResiduos(int n, int nColunas);
    ~ColunasResiduos();
    ColunasResiduos(const ColunasResiduos&) = delete;
    ColunasResiduos& operator=(const ColunasResiduos&) = delete;

    int Linhas() const { return m_n; }
    int Colunas() const { return m_nColunas; }
    // Column e, marked as calculated.
    double* Escreve(int e);
    // Column e, or null when it was not calculated.
    const double* Coluna(int e) const;

private:
    int m_n, m_nColunas;
    double* m_bloco = nullptr;
    std::vector<uint8_t> m_calculada;
};

struct ContextoCalculo {
    ContextoCalculo(std::filesystem::path arquivo, InterfaceCalculo& ui,
                    std::filesystem::path diretorioPrograma, OpcoesMotor motor = {});

    std::filesystem::path arquivo;
    InterfaceCalculo& ui;
    // Folder of "sndc.dat".
    std::filesystem::path szDiretorioPrograma;
    OpcoesMotor motor;
    // The user's "Cancelar" in the progress window.
    Interrupcao interrupcao;

    std::unique_ptr<CabecalhoModelo> cabBiblioteca;
    // The model file held open from the first read to the write. While dados is empty the
    // records stay in it: the preparation reads the values it needs, and the write copies
    // the records from it.
    std::unique_ptr<ModeloAberto> modeloAberto;
    ListaDados dados;
    ListaAvaliandos avaliandos;
    // The reconsider or analysis step changed the records: the whole file is rewritten.
    bool bRegistrosAlterados = false;

    std::array<CandidatoEquacao, MAX_CANDIDATOS> aCandidatos{};
    int nCandidatos = 0;
    OpcoesCalculo opcoesEscolhidas{};
    int nTransformacaoCompacta[MAX_VARIAVEIS] = {};
    int nEquacaoAlvo = 0;
    // 1 on, -1 off; while ordering for the statistic, the ordering key (0 or a code).
    int nChaveDW = 0;
    int nVariavelDWCompacta = 0;
    // The order of the included observations by an independent's values, kept between
    // candidates (-1: none yet).
    std::vector<int> ordemDW;
    int nVariavelOrdemDW = -1;
    // The enabled values and summaries of the included observations, once prepared: the
    // records do not change between the equations of one call.
    std::shared_ptr<const DadosPreparados> preparados;
    // The fast search's columns and sums, kept for the candidates' statistics.
    std::shared_ptr<const AvaliadorRapido> avaliador;
    // Each calculated equation's residuals of the included observations, put into the
    // records' copies as the file is written (records in memory keep the file's).
    // Shared with the workers' contexts.
    std::shared_ptr<ColunasResiduos> residuos;
    // The working buffers of the last equation, taken by the next one instead of fresh
    // memory.
    std::vector<double> reservaX, reservaResiduos;
    std::unique_ptr<CabecalhoModelo> reservaCab;
    RascunhoOrdem rascunhoDW;
    // The F table's cell of this calculation's degrees of freedom, read at the first
    // equation's statistics.
    std::optional<calcular::CriticosF> criticosF;
};
