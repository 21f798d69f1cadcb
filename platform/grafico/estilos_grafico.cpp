/*
 * Owns the chart-style table, a static array filled with defaults on first use, and converts it to
 * and from its stored byte form by treating each record as 21 consecutive 32-bit integers.
 * AplicaEstiloGrafico copies one record's colours and switches onto a ModeloGrafico, with
 * OpcoesEstilo choosing which parts to apply.
 */
#include "platform/grafico/estilos_grafico.h"

#include <cstring>

// The dialog lists kind 12 right after kind 3; the other kinds keep their numeric order.
const int ORDEM_TIPOS_GRAFICO[NUMERO_TIPOS_GRAFICO] = {0, 1, 2, 3, 12, 4, 5, 6, 7, 8, 9, 10, 11, 13};

const char* TextoTipoGrafico(int tipo) {
    static const char* const textos[NUMERO_TIPOS_GRAFICO] = {
        "Função Estimativa",
        "Equação Regressão",
        "Variáveis - Direta",
        "Variáveis - Transformada",
        "Resíduos - Calculados",
        "Resíduos - Observados",
        "Correlações Isoladas",
        "Correlações com Influência",
        "Valores Estimados x Preços Observados",
        "Dist. de Frequencia - Resíduos",
        "Estimativa - Valor total",
        "Estimativa - Valor Unitário",
        "Variáveis - Normalizada",
        "Dist. de Frequencia - Variáveis",
    };
    // An out-of-range kind gives an empty string, never nullptr.
    return tipo >= 0 && tipo < NUMERO_TIPOS_GRAFICO ? textos[tipo] : "";
}

EstiloGrafico EstiloGraficoPadrao() {
    // Value-initialisation zeroes every field, including nReservado and the switches not set
    // below.
    EstiloGrafico e{};
    e.crGradienteInicial = 0xFFFFFF;
    e.crGradienteMeio = 0xFFFFFF;
    e.crGradienteFinal = 0x669933;
    e.crTitulo = 0;
    e.crPontos = e.crPontos2 = e.crPontos3 = e.crPontos4 = 0xFF0000;
    e.crLinhas = e.crLinhas2 = e.crLinhas3 = e.crLinhas4 = 0x0099FF;
    e.bLegenda = 0;
    e.bImpressaoCinza = 1;
    e.bGradiente = 1;
    e.b3D = 0;
    e.nDirecaoGradiente = 1;
    return e;
}

void DefinePadroes(EstilosGraficos& tabela) { tabela.fill(EstiloGraficoPadrao()); }

namespace {
// 21 fields; Campos views a record as an int32 array, which relies on the header's static_asserts
// that the struct has no padding.
constexpr int CAMPOS = sizeof(EstiloGrafico) / 4;

std::int32_t* Campos(EstiloGrafico& e) { return reinterpret_cast<std::int32_t*>(&e); }
const std::int32_t* Campos(const EstiloGrafico& e) { return reinterpret_cast<const std::int32_t*>(&e); }
} // namespace

// Writes each field low byte first whatever the host order: 16 records × 21 fields × 4 bytes =
// 1,344.
std::vector<std::uint8_t> SerializaEstilos(const EstilosGraficos& tabela) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(TAMANHO_ESTILOS_GRAFICOS);
    for (const auto& e : tabela)
        for (int i = 0; i < CAMPOS; ++i) {
            const auto v = static_cast<std::uint32_t>(Campos(e)[i]);
            for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * b)));
        }
    return bytes;
}

bool LeEstilos(const std::uint8_t* dados, std::size_t tamanho, EstilosGraficos& tabela) {
    if (dados == nullptr || tamanho != TAMANHO_ESTILOS_GRAFICOS) {
        DefinePadroes(tabela);
        return false;
    }
    // Overwrites the table in place, in the same order SerializaEstilos writes; field values are
    // not checked.
    for (auto& e : tabela)
        for (int i = 0; i < CAMPOS; ++i, dados += 4)
            Campos(e)[i] = static_cast<std::int32_t>(dados[0] | dados[1] << 8 | dados[2] << 16 |
                                                     static_cast<std::uint32_t>(dados[3]) << 24);
    return true;
}

EstilosGraficos& TabelaEstilosGraficos() {
    // Built once, on the first call, by the lambda.
    static EstilosGraficos tabela = [] {
        EstilosGraficos t;
        DefinePadroes(t);
        return t;
    }();
    return tabela;
}

const EstiloGrafico& EstiloDoTipo(int tipo) {
    static const EstiloGrafico padrao = EstiloGraficoPadrao();
    // Indices 14 and 15 are valid records even though TextoTipoGrafico names only 14 kinds.
    if (tipo < 0 || tipo >= NUMERO_ESTILOS_GRAFICOS) return padrao;
    return TabelaEstilosGraficos()[static_cast<std::size_t>(tipo)];
}

// Only crPontos and crLinhas colour series, and only series of the four listed types; the gradient
// switch, start colour and direction are applied regardless of the options.
void AplicaEstiloGrafico(ModeloGrafico& g, const EstiloGrafico& e, OpcoesEstilo o) {
    if (o.coresSeries) {
        for (int i = 0; i < g.NumeroSeries(); ++i) {
            auto& s = g.Serie(i);
            if (s.Tipo() == SERIE_PONTOS || s.Tipo() == SERIE_PONTOS_3D) s.DefineCor(CorDoEstilo(e.crPontos));
            if (s.Tipo() == SERIE_LINHA || s.Tipo() == SERIE_LINHA_RAPIDA) s.DefineCor(CorDoEstilo(e.crLinhas));
        }
        g.titulo.cor = CorDoEstilo(e.crTitulo);
    }
    if (o.legenda) g.legendaVisivel = e.bLegenda != 0;
    if (o.tresD) g.tresD = e.b3D != 0;
    g.painel.gradienteVisivel = e.bGradiente != 0;
    g.painel.gradienteInicial = CorDoEstilo(e.crGradienteInicial);
    g.painel.direcao = e.nDirecaoGradiente;
    if (o.suporteCores) {
        g.painel.gradienteMeio = CorDoEstilo(e.crGradienteMeio);
        g.painel.gradienteFinal = CorDoEstilo(e.crGradienteFinal);
    }
}
