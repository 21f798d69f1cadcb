// The numbers behind the projection of values: the sample statistics of a calculated
// model (means, bounds, the inverse of the centred cross products of its transformed
// independents), the three central estimates of one property, its confidence and
// prediction intervals back in the dependent variable's own units, and the 11-point sweep
// of the area variable.
#pragma once

#include "model/arquivo_modelo.h"
#include "model/inversa_centrada.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class Notificador;

// The 15 results of one projection, positions 1..15: 1, 6 and 11 the mode, median and
// mean estimates, each followed by its confidence bounds (−, +) and prediction bounds.
struct ResultadosProjecao {
    std::array<double, 16> r{}; // r[0] unused
    double& operator()(int i) { return r[static_cast<std::size_t>(i)]; }
    double operator()(int i) const { return r[static_cast<std::size_t>(i)]; }
};

// One point of the area sweep, in the dependent variable's own units.
struct PontoProjecao {
    double dEstimativa = 0;
    double dMinimoIC = 0;
    double dMaximoIC = 0;
    double dArea = 0;
    double dMinimoIP = 0;
    double dMaximoIP = 0;
};
inline constexpr int NUM_PONTOS_PROJECAO = 11;
using PontosProjecao = std::array<PontoProjecao, NUM_PONTOS_PROJECAO>;

// The confidence levels offered, by NivelConfianca index (also the Student-t table column).
inline constexpr const char* ROTULOS_NIVEL_CONFIANCA[] = {"99%", "98%", "95%", "90%", "80%",
                                                          "60%", "50%", "40%", "20%", "10%"};
inline constexpr int NIVEL_CONFIANCA_PADRAO = 4;
enum EstimativaAdotada { ESTIMATIVA_MODA = 0, ESTIMATIVA_MEDIANA = 1, ESTIMATIVA_MEDIA = 2 };

inline constexpr char MENSAGEM_MATRIZ_SINGULAR[] =
    "Não foi possível calcular os intervalos: a matriz (X'X) da amostra é singular.";

// The adopted estimate and its bounds: position 5 × adotada + 1 and the four after it.
PontoProjecao PontoAdotado(const ResultadosProjecao& r, int nEstimativaAdotada);

// Sample statistics of one calculated model, prepared once per model state.
class CEstatisticasProjecao {
public:
    CEstatisticasProjecao();
    ~CEstatisticasProjecao();

    // Recomputes the statistics from the header and the loaded observations. False, the
    // previous statistics kept, without included observations; false, and unusable until
    // the next preparation, when the centred cross products of the transformed independents
    // cannot be inverted (said through the notifier).
    bool PreparaEstatisticas(const CabecalhoModelo& cab, const ListaDados& dados,
                             Notificador* notificador = nullptr);
    bool Preparada() const { return m_bPreparada; }

    int Variaveis() const { return m_nVariaveis; } // K, enabled, dependent included
    int Dados() const { return m_nDados; }         // n, included observations
    int Equacao() const { return m_nEquacao; }
    const CabecalhoModelo& CabecalhoCompacto() const { return *m_pCabecalhoCompacto; }
    // Per enabled independent position p: raw mean, maximum, minimum, transformed mean (the
    // last empty when the statistics could not be prepared).
    const std::vector<double>& Medias() const { return m_dMedias; }
    const std::vector<double>& Maximos() const { return m_dMaximos; }
    const std::vector<double>& Minimos() const { return m_dMinimos; }
    const std::vector<double>& MediasTransformadas() const { return m_inversa.Medias(); }
    // The dependent variable's transformation in the chosen equation.
    int CodigoDependente() const;
    // The three estimates differ only under a logarithmic dependent.
    bool DependenteLogaritmica() const { return CodigoDependente() == TRANSF_LN; }
    // A transformed estimate back in the dependent's own units.
    double InverteDependente(double y) const;

    // The central estimates (positions 1, 6, 11, transformed units) of the raw
    // characteristics x (K − 1 of them, enabled order). yChapeu receives the regression
    // estimate back-transformed. False when a transformation refuses a value.
    bool CalculaEstimativas(std::span<const double> x, ResultadosProjecao& r,
                            double* yChapeu = nullptr) const;
    // Adds both intervals with the Student-t value t and brings all 15 positions back to
    // the dependent's own units; nothing when not prepared.
    void CalculaIntervalos(std::span<const double> x, double t, ResultadosProjecao& r) const;
    // The first enabled position whose value its transformation refuses (0 under 1/x, 1/x²
    // or 1/√x, 0 or less under ln, less than 0 under a root, a transformed value that is not
    // a number); -1 when none is.
    int PosicaoRecusada(std::span<const double> x) const;
    // Both of the above; nothing when not prepared or refused.
    std::optional<ResultadosProjecao> Projeta(std::span<const double> x, double t) const;
    // The sweep: position indiceArea of x runs over the sample's minimum .. maximum in 11
    // steps; each point takes the adopted estimate and its bounds. Stops at the first point
    // that cannot be estimated; returns the number of points computed.
    int ProjetaPontos(std::span<const double> x, int indiceArea, double t, int nEstimativaAdotada,
                      PontosProjecao& pontos) const;

private:
    std::unique_ptr<CabecalhoModelo> m_pCabecalhoCompacto;
    bool m_bPreparada = false;
    int m_nVariaveis = 0;
    int m_nDados = 0;
    int m_nEquacao = 0;
    std::vector<double> m_dMedias, m_dMaximos, m_dMinimos;
    InversaCentrada m_inversa;
};

// The Student-t value of the intervals: LeValorTStudent(nivel, n, K) from the program's
// "stdt.dat".
double ValorTProjecao(const CEstatisticasProjecao& est, int nNivelConfianca);
