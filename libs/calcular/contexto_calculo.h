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

// The fitted value, in the dependent's transformed scale, of observation j of an equation:
// the sum of b[p] times the position's transformed value (in position order) plus a. One
// definition for the statistics and for the residuals written later, so both are the same
// doubles.
inline double AjustadoTransformado(const double* const* xs, std::size_t j, const double* b,
                                   int dep, double a) {
    double s = 0.0;
    for (int p = 0; p < dep; ++p)
        s += b[p] * xs[p][j];
    return s + a;
}

// The residuals of the calculated equations, for the write: an equation whose transformed
// columns stay in memory (the fast engine's) keeps only what computes them again, its
// coefficients and column pointers; any other keeps a column of its residuals. Each
// equation is set by one thread; they are read after every writer finished.
class ColunasResiduos {
public:
    ColunasResiduos(int n, int nColunas);
    ColunasResiduos(const ColunasResiduos&) = delete;
    ColunasResiduos& operator=(const ColunasResiduos&) = delete;

    int Linhas() const { return m_n; }
    int Colunas() const { return m_nColunas; }
    // Column e, marked as calculated.
    double* Escreve(int e);
    // Equation e marked as calculated, its residuals y' - AjustadoTransformado(...) from the
    // k columns of transformed values (one per position, the dependent last, each n
    // values), coefficients b and intercept a; dono keeps the columns alive.
    void Recalculavel(int e, int k, const double* const* colunas, const double* b, double a,
                      std::shared_ptr<const void> dono);
    bool Calculada(int e) const { return m_calculada[std::size_t(e)] != 0; }
    // Residual of included observation i of a calculated equation e.
    double Residuo(int e, int i) const {
        const Receita& r = m_receitas[std::size_t(e)];
        if (!r.colunas[0]) return m_guardadas[std::size_t(e)][std::size_t(i)];
        const int dep = r.k - 1;
        return r.colunas[dep][i] - AjustadoTransformado(r.colunas, std::size_t(i), r.b, dep, r.a);
    }

private:
    struct Receita {
        int k = 0;
        const double* colunas[MAX_VARIAVEIS] = {};
        double b[MAX_VARIAVEIS] = {};
        double a = 0.0;
    };
    int m_n, m_nColunas;
    std::vector<std::unique_ptr<double[]>> m_guardadas;
    std::vector<Receita> m_receitas;
    std::vector<uint8_t> m_calculada;
    std::vector<std::shared_ptr<const void>> m_donos;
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
