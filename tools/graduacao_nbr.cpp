/*
 * Scores items 2, 5 and 6 of the grading grid from the model header and writes them into the
 * grid's points column. It then reads back all six items' points, sums them, and writes the sum
 * and the resulting degree. Items 1, 3 and 4 come from whatever text the grid already holds,
 * parsed by InteiroInicial. The significance scores start at 3 and take the worst value found, and
 * an uncalculated model scores 0 on them.
 */
#include "tools/graduacao_nbr.h"

#include "model/arquivo_modelo.h"
#include "tools/tabela_texto.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

namespace {

// Levels are differences of stored percentages and fractions (100 × (1 − 0.99) is
// 1.0000000000000009): a level within this of a limit counts as the limit.
constexpr double TOLERANCIA_NIVEL = 1e-9;

// Lower levels score more: at or below limite3 gives 3, then 2, then 1, otherwise 0, and NaN
// scores 0. Example: with limits 1, 2 and 5, a level of 1.0000000000000009 still scores 3 because
// of the tolerance.
int PontosNivel(double nivel, double limite3, double limite2, double limite1) {
    if (std::isnan(nivel)) return 0;
    if (nivel <= limite3 + TOLERANCIA_NIVEL) return 3;
    if (nivel <= limite2 + TOLERANCIA_NIVEL) return 2;
    if (nivel <= limite1 + TOLERANCIA_NIVEL) return 1;
    return 0;
}

int ContaHabilitadas(const CabecalhoModelo& cab) {
    const int k = NumeroVariaveis(cab);
    int c = 0;
    for (int v = 0; v < k; ++v)
        if (cab.bHabilitada[v] == 1) ++c;
    return c;
}

} // namespace

int PontosQuantidadeDados(int n, int k) {
    const long long nn = n, kk = k;
    // long long keeps 6 × k from overflowing int. Example: with k 4, n of 24 or more scores 3,
    // 16..23 scores 2 and 12..15 scores 1.
    if (nn >= 6 * kk) return 3;
    if (nn >= 4 * kk) return 2;
    if (nn >= 3 * kk) return 1;
    return 0;
}

int PontosSignificanciaRegressores(const CabecalhoModelo& cab) {
    if (cab.nCalculado == 0) return 0;
    const int e = EquacaoEscolhida(cab);
    const int k = NumeroVariaveis(cab);
    int pontos = 3;
    for (int v = 0; v < k - 1; ++v)
        if (cab.bHabilitada[v] == 1)
            pontos = std::min(pontos, PontosNivel(100.0 - cab.dSignificancia[v][e], 10, 20, 30));
    return pontos;
}

int PontosSignificanciaModelo(const CabecalhoModelo& cab) {
    if (cab.nCalculado == 0) return 0;
    const int e = EquacaoEscolhida(cab);
    // dSignificanciaModelo is taken as a fraction here: 0.99 gives a level of about 1, which
    // scores 3.
    return PontosNivel(100.0 * (1.0 - cab.dSignificanciaModelo[e]), 1, 2, 5);
}

std::string GrauFundamentacao(const std::array<int, 6>& p, int soma) {
    const auto todos = [&](std::initializer_list<int> itens, int minimo) {
        return std::all_of(itens.begin(), itens.end(),
                           [&](int i) { return p[static_cast<std::size_t>(i - 1)] >= minimo; });
    };
    if (soma > 15 && todos({2, 4, 5, 6}, 3) && todos({1, 3}, 2)) return "III";
    if (soma > 9 && todos({2, 4, 5, 6}, 2) && todos({1, 3}, 1)) return "II";
    if (soma > 5 && todos({1, 2, 3, 4, 5, 6}, 1)) return "I";
    return "s/fundamentação";
}

int LimitaPontos(double valor) {
    if (std::isnan(valor) || valor < 0) return 0;
    if (valor > 3) return 3;
    // Fractions are truncated toward zero: 2.7 gives 2.
    return static_cast<int>(valor);
}

int InteiroInicial(std::string_view texto) {
    std::size_t i = 0;
    while (i < texto.size() && std::isspace(static_cast<unsigned char>(texto[i])))
        ++i;
    bool negativo = false;
    // A sign is accepted only directly before the digits, and text without digits gives 0.
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) negativo = texto[i++] == '-';
    long long v = 0;
    for (; i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i])); ++i)
        v = std::min<long long>(v * 10 + (texto[i] - '0'), INT_MAX);
    return static_cast<int>(negativo ? -v : v);
}

void GraduaFundamentacao(TabelaTexto& grade, const CabecalhoModelo& cab) {
    const auto linha = [](int item) { return LINHA_PRIMEIRO_ITEM_NBR + item - 1; };
    const int pontos2 =
        PontosQuantidadeDados(std::max(0, cab.nDadosHabilitados), ContaHabilitadas(cab));
    const int pontos5 = PontosSignificanciaRegressores(cab);
    const int pontos6 = PontosSignificanciaModelo(cab);
    grade.DefineCelula(linha(2), COLUNA_PONTOS_NBR, std::to_string(pontos2));
    grade.DefineCelula(linha(5), COLUNA_PONTOS_NBR, std::to_string(pontos5));
    grade.DefineCelula(linha(6), COLUNA_PONTOS_NBR, std::to_string(pontos6));

    std::array<int, 6> pontos{};
    // The sum is accumulated in long long and then clamped, so six extreme cell values cannot
    // overflow it.
    long long soma = 0;
    for (int item = 1; item <= 6; ++item) {
        pontos[static_cast<std::size_t>(item - 1)] =
            InteiroInicial(grade.Celula(linha(item), COLUNA_PONTOS_NBR));
        soma += pontos[static_cast<std::size_t>(item - 1)];
    }
    const int nSoma = static_cast<int>(std::clamp<long long>(soma, INT_MIN, INT_MAX));
    grade.DefineCelula(LINHA_SOMA_NBR, COLUNA_PONTOS_NBR, std::to_string(nSoma));
    grade.DefineCelula(LINHA_GRAU_NBR, COLUNA_PONTOS_NBR, GrauFundamentacao(pontos, nSoma));
}
