// The elimination every regression of the program uses: the k x k system of centred
// cross-product sums (rows and columns 0..k-2 the independent variables, column k-1 the
// right-hand side) solved by forward elimination with one exchange with the next row on an
// exactly-zero pivot and no other pivoting, then back substitution. The matrix is any
// indexable rows-of-doubles type whose rows can be swapped.
//
// The centred sums are formed from the deviations from the means, but a transformed
// value's rounding is of the size of the value, not of its spread: an exactly collinear
// column leaves a pivot of noise that is tiny beside its centred sum of squares only when
// measured against the largest ratio of raw to centred sum of squares among the columns
// eliminated so far.
#pragma once

#include "model/registros.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <utility>

// Below this fraction of its scale a pivot is the rounding noise of an exact collinearity.
inline constexpr double PIVO_RELATIVO_MINIMO = 1e-13;

// A centred sum of products is summed in blocks of this many observations, in order, each
// block from 0.0 and added to the total as it ends: a single running sum over tens of
// thousands of observations loses more digits than the elimination of a year beside its
// square can spare.
inline constexpr int BLOCO_SOMA_CENTRADA = 256;

// The centred sums of products of k columns of a table of n rows, value i of row r at
// x[r * passo + i]: m[i][j] = sum over r of (x_ri - media[i]) (x_rj - media[j]), both
// triangles. Each block of BLOCO_SOMA_CENTRADA rows is summed in row order from 0.0 in the
// lower triangle of bloco (scratch) and added to m as it ends.
template <typename Matriz>
void SomasCentradas(const double* x, std::size_t passo, int n, int k, const double* media,
                    Matriz& m, Matriz& bloco) {
    // The deviations and their products are taken in the matrix's own precision.
    using Valor = std::remove_cvref_t<decltype(m[0][0])>;
    std::array<Valor, MAX_VARIAVEIS> d;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j)
            m[i][j] = 0.0;
    for (int r0 = 0; r0 < n; r0 += BLOCO_SOMA_CENTRADA) {
        const int r1 = n - r0 < BLOCO_SOMA_CENTRADA ? n : r0 + BLOCO_SOMA_CENTRADA;
        for (int i = 0; i < k; ++i)
            for (int j = 0; j <= i; ++j)
                bloco[i][j] = 0.0;
        for (int r = r0; r < r1; ++r) {
            const double* xr = x + std::size_t(r) * passo;
            for (int i = 0; i < k; ++i) {
                d[i] = static_cast<Valor>(xr[i]) - static_cast<Valor>(media[i]);
                for (int j = 0; j <= i; ++j)
                    bloco[i][j] += d[j] * d[i];
            }
        }
        for (int i = 0; i < k; ++i)
            for (int j = 0; j <= i; ++j)
                m[i][j] += bloco[i][j];
    }
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < i; ++j)
            m[j][i] = m[i][j];
}

// Fills b[0..k-2]; false (b untouched) when the system is singular: a column constant
// among the included observations (constante[p]), a centred sum of squares below zero, or
// a pivot p, after the exchange, no larger than PIVO_RELATIVO_MINIMO x the centred sum of
// squares p x the largest quadrados[j] / centred sum of squares j over j <= p (at least 1).
// quadrados[p] is the raw sum of squares of independent p.
template <typename Matriz>
bool ResolveSistema(Matriz& m, int k, double* b, const double* quadrados, const bool* constante) {
    if (k - 1 > MAX_VARIAVEIS) return false;
    std::array<double, MAX_VARIAVEIS> limite;
    double razao = 1.0;
    for (int p = 0; p <= k - 2; ++p) {
        const double centrado = m[p][p];
        if (constante[p] || centrado < 0.0) return false;
        if (centrado > 0.0 && quadrados[p] / centrado > razao) razao = quadrados[p] / centrado;
        limite[p] = PIVO_RELATIVO_MINIMO * centrado * razao;
    }
    for (int l = 0; l <= k - 3; ++l) {
        if (m[l][l] == 0.0)
            std::swap(m[l], m[l + 1]);
        if (std::fabs(m[l][l]) <= limite[l]) return false;
        for (int i = l + 1; i < k; ++i) {
            const double f = -m[i][l] / m[l][l];
            for (int j = 0; j < k; ++j)
                m[i][j] += f * m[l][j];
        }
    }
    if (std::fabs(m[k - 2][k - 2]) <= limite[k - 2]) // limite >= 0: an exact zero too
        return false;
    b[k - 2] = m[k - 2][k - 1] / m[k - 2][k - 2];
    for (int r = k - 3; r >= 0; --r) {
        double soma = 0.0;
        for (int j = r + 1; j <= k - 2; ++j)
            soma += b[j] * m[r][j];
        b[r] = (m[r][k - 1] - soma) / m[r][r];
    }
    return true;
}
