// The program-wide chart-style table: one EstiloGrafico per chart kind (TipoGrafico), its
// defaults, its 1,344-byte stored form and the application of a style to a chart.
#pragma once

#include "platform/grafico/modelo_grafico.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// One chart kind's appearance: 21 32-bit integers, colours as 0x00BBGGRR, switches 0/1.
struct EstiloGrafico {
    std::int32_t crGradienteInicial;
    std::int32_t crGradienteMeio;
    std::int32_t crGradienteFinal;
    std::int32_t crTitulo;
    std::int32_t crPontos;
    std::int32_t crPontos2, crPontos3, crPontos4;
    std::int32_t crLinhas;
    std::int32_t crLinhas2, crLinhas3, crLinhas4;
    std::int32_t bLegenda;
    std::int32_t bImpressaoCinza;
    std::int32_t bGradiente;
    std::int32_t b3D;
    std::int32_t nReservado[4];
    std::int32_t nDirecaoGradiente;
};
static_assert(sizeof(EstiloGrafico) == 84);
static_assert(offsetof(EstiloGrafico, crLinhas) == 32);
static_assert(offsetof(EstiloGrafico, bLegenda) == 48);
static_assert(offsetof(EstiloGrafico, nDirecaoGradiente) == 80);

enum TipoGrafico : int {
    GRAF_FUNCAO_ESTIMATIVA = 0,
    GRAF_EQUACAO_REGRESSAO = 1,
    GRAF_VARIAVEIS_DIRETA = 2,
    GRAF_VARIAVEIS_TRANSFORMADA = 3,
    GRAF_RESIDUOS_CALCULADOS = 4,
    GRAF_RESIDUOS_OBSERVADOS = 5,
    GRAF_CORRELACOES_ISOLADAS = 6,
    GRAF_CORRELACOES_INFLUENCIA = 7,
    GRAF_ESTIMADOS_OBSERVADOS = 8,
    GRAF_DISTFREQ_RESIDUOS = 9,
    GRAF_ESTIMATIVA_TOTAL = 10,
    GRAF_ESTIMATIVA_UNITARIO = 11,
    GRAF_VARIAVEIS_NORMALIZADA = 12,
    GRAF_DISTFREQ_VARIAVEIS = 13,
};

constexpr int NUMERO_ESTILOS_GRAFICOS = 16;
using EstilosGraficos = std::array<EstiloGrafico, NUMERO_ESTILOS_GRAFICOS>;
constexpr std::size_t TAMANHO_ESTILOS_GRAFICOS = sizeof(EstiloGrafico) * NUMERO_ESTILOS_GRAFICOS;
static_assert(TAMANHO_ESTILOS_GRAFICOS == 1344);

// The chart kinds in the order the style dialog lists them, and the text of each (UTF-8).
constexpr int NUMERO_TIPOS_GRAFICO = 14;
extern const int ORDEM_TIPOS_GRAFICO[NUMERO_TIPOS_GRAFICO];
const char* TextoTipoGrafico(int tipo);

EstiloGrafico EstiloGraficoPadrao();
void DefinePadroes(EstilosGraficos& tabela);

// The stored form: the records in index order, each field a little-endian 32-bit integer.
std::vector<std::uint8_t> SerializaEstilos(const EstilosGraficos& tabela);
// Takes a stored value only when it holds exactly 1,344 bytes; otherwise fills the table
// with the defaults and answers false.
bool LeEstilos(const std::uint8_t* dados, std::size_t tamanho, EstilosGraficos& tabela);

// The table every chart view reads; filled with the defaults until the profile is read.
EstilosGraficos& TabelaEstilosGraficos();
// The record of a chart kind (defaults for a kind out of range).
const EstiloGrafico& EstiloDoTipo(int tipo);

// Which parts of a style a view applies.
struct OpcoesEstilo {
    bool legenda = true;     // legend visible := bLegenda
    bool tresD = true;       // 3-D view := b3D
    bool coresSeries = true; // points, lines and title take the style's colours
    bool suporteCores = true; // the surface answered yes: middle and end colours too
};

// Applies a style to a chart (AplicaEstiloGrafico).
void AplicaEstiloGrafico(ModeloGrafico& grafico, const EstiloGrafico& estilo, OpcoesEstilo opcoes = {});

// The gradient switch a chart is printed with: off when printing in grey tones.
inline bool GradienteNaImpressao(const EstiloGrafico& e) { return e.bImpressaoCinza == 0; }

inline CorGrafico CorDoEstilo(std::int32_t c) { return static_cast<CorGrafico>(c) & 0x00FFFFFF; }
