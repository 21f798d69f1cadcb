/*
 * Computes the principal components of an n × m table by copying it into 1-based work arrays,
 * building the m × m dispersion matrix the mode picks, and diagonalising that matrix. The
 * dispersion is one of three: raw sums of products, covariance over n − 1, or correlation from
 * columns scaled by their population deviation. TridiagonalizaMatriz must run before
 * CalculaAutovalores on the same matrix, because the orthogonal matrix it leaves in a is the z the
 * QL iteration starts from. The covariance and correlation builders overwrite their input table,
 * so the entry point hands them a copy.
 */
#include "tools/componentes_principais.h"

#include "model/matriz.h"

#include <cmath>

namespace {

// A column whose deviation is at or below this is divided by 1 instead, so a constant column
// becomes zeros rather than NaN.
constexpr double DESVIO_MINIMO = 5e-11;
// The QL sweep limit for each eigenvalue; reaching it makes CalculaAutovalores return false.
constexpr int MAX_ITERACOES_QL = 30;

// Gives |r| with g's sign, zero counting as positive: ComSinal(-2, 0) is 2.
double ComSinal(double r, double g) {
    return g >= 0.0 ? std::fabs(r) : -std::fabs(r);
}

// Copies the upper triangle onto the lower, so each builder only computes j ≥ i.
void Espelha(MatrizBase1& s, int m) {
    for (int i = 1; i <= m; ++i)
        for (int j = i + 1; j <= m; ++j)
            s(j, i) = s(i, j);
}

// Index 0 stays 0; n must be at least 1 for the division.
VetorBase1 MediasColunas(const MatrizBase1& x, int n, int m) {
    VetorBase1 media(static_cast<std::size_t>(m + 1), 0.0);
    for (int j = 1; j <= m; ++j) {
        for (int k = 1; k <= n; ++k)
            media[j] += x(k, j);
        media[j] /= n;
    }
    return media;
}

} // namespace

// Uncentred: the table is left unchanged.
void CalculaSomasProdutos(MatrizBase1& x, int n, int m, MatrizBase1& s) {
    for (int i = 1; i <= m; ++i)
        for (int j = i; j <= m; ++j) {
            double soma = 0.0;
            for (int k = 1; k <= n; ++k)
                soma += x(k, i) * x(k, j);
            s(i, j) = soma;
        }
    Espelha(s, m);
}

// Centres each column in place, then divides by n − 1: the column {1, 3} has mean 2, centres to
// {-1, 1} and has variance 2 / 1 = 2.
void CalculaMatrizCovariancia(MatrizBase1& x, int n, int m, MatrizBase1& s) {
    const VetorBase1 media = MediasColunas(x, n, m);
    for (int k = 1; k <= n; ++k)
        for (int j = 1; j <= m; ++j)
            x(k, j) -= media[j];
    for (int i = 1; i <= m; ++i)
        for (int j = i; j <= m; ++j) {
            double soma = 0.0;
            for (int k = 1; k <= n; ++k)
                soma += x(k, i) * x(k, j);
            s(i, j) = soma / (n - 1);
        }
    Espelha(s, m);
}

void CalculaMatrizCorrelacao(MatrizBase1& x, int n, int m, MatrizBase1& s) {
    const VetorBase1 media = MediasColunas(x, n, m);
    VetorBase1 desvio(static_cast<std::size_t>(m + 1), 0.0);
    for (int j = 1; j <= m; ++j) {
        for (int k = 1; k <= n; ++k)
            desvio[j] += (x(k, j) - media[j]) * (x(k, j) - media[j]);
        // This uses n, not n − 1, so dividing by √n·σ gives each column a unit sum of squares, and
        // the dot products below are the correlations themselves. For example, {1, 3} gives σ = 1
        // and becomes {-1/√2, 1/√2}.
        desvio[j] = std::sqrt(desvio[j] / n);
        if (desvio[j] <= DESVIO_MINIMO) desvio[j] = 1.0;
    }
    const double raizN = std::sqrt(static_cast<double>(n));
    for (int k = 1; k <= n; ++k)
        for (int j = 1; j <= m; ++j)
            x(k, j) = (x(k, j) - media[j]) / (raizN * desvio[j]);
    for (int i = 1; i <= m; ++i) {
        // Set rather than summed, so a zeroed constant column still gets 1 on the diagonal.
        s(i, i) = 1.0;
        for (int j = i + 1; j <= m; ++j) {
            double soma = 0.0;
            for (int k = 1; k <= n; ++k)
                soma += x(k, i) * x(k, j);
            s(i, j) = soma;
        }
    }
    Espelha(s, m);
}

// Rows run from last to second, and each reflection zeroes row i left of its sub-diagonal.
// Dividing by the row's absolute sum guards against overflow, and a zero row skips the reflection.
// d[i] briefly holds h, whose non-zero value tells the second pass that a reflection was applied.
void TridiagonalizaMatriz(MatrizBase1& a, int m, VetorBase1& d, VetorBase1& e) {
    for (int i = m; i >= 2; --i) {
        const int l = i - 1;
        double h = 0.0;
        if (l > 1) {
            double escala = 0.0;
            for (int k = 1; k <= l; ++k)
                escala += std::fabs(a(i, k));
            if (escala == 0.0) {
                e[i] = a(i, l);
            } else {
                for (int k = 1; k <= l; ++k) {
                    a(i, k) /= escala;
                    h += a(i, k) * a(i, k);
                }
                double f = a(i, l);
                // g takes the sign opposite to f, so f − g adds magnitudes instead of cancelling.
                double g = f > 0.0 ? -std::sqrt(h) : std::sqrt(h);
                e[i] = escala * g;
                h -= f * g;
                a(i, l) = f - g;
                // f now accumulates u'p, the product of the reflection with A u / H.
                f = 0.0;
                for (int j = 1; j <= l; ++j) {
                    a(j, i) = a(i, j) / h;
                    g = 0.0;
                    for (int k = 1; k <= j; ++k)
                        g += a(j, k) * a(i, k);
                    for (int k = j + 1; k <= l; ++k)
                        g += a(k, j) * a(i, k);
                    e[j] = g / h;
                    f += e[j] * a(i, j);
                }
                // Forming q = p − hh·u keeps the rank-two update symmetric, so only the lower
                // triangle is updated.
                const double hh = f / (h + h);
                for (int j = 1; j <= l; ++j) {
                    f = a(i, j);
                    e[j] = g = e[j] - hh * f;
                    for (int k = 1; k <= j; ++k)
                        a(j, k) -= (f * e[k] + g * a(i, k));
                }
            }
        } else {
            e[i] = a(i, l);
        }
        d[i] = h;
    }
    // Row 1 has no sub-diagonal, and a zero d[1] means no reflection is accumulated for it.
    if (m >= 1) {
        d[1] = 0.0;
        e[1] = 0.0;
    }
    // Builds Q from the stored reflections, then replaces d with the reduced diagonal.
    for (int i = 1; i <= m; ++i) {
        const int l = i - 1;
        if (d[i] != 0.0 && l > 0) {
            for (int j = 1; j <= l; ++j) {
                double g = 0.0;
                for (int k = 1; k <= l; ++k)
                    g += a(i, k) * a(k, j);
                for (int k = 1; k <= l; ++k)
                    a(k, j) -= g * a(k, i);
            }
        }
        d[i] = a(i, i);
        a(i, i) = 1.0;
        for (int j = 1; j <= l; ++j)
            a(j, i) = a(i, j) = 0.0;
    }
}

// Shifts e down so that e[i] couples d[i] with d[i + 1].
bool CalculaAutovalores(VetorBase1& d, VetorBase1& e, int m, MatrizBase1& z) {
    for (int i = 2; i <= m; ++i)
        e[i - 1] = e[i];
    if (m >= 1) e[m] = 0.0;
    for (int l = 1; l <= m; ++l) {
        int iteracoes = 0;
        for (;;) {
            int p = l;
            for (; p <= m - 1; ++p) {
                const double dd = std::fabs(d[p]) + std::fabs(d[p + 1]);
                // The coupling counts as zero when adding it leaves the neighbouring magnitudes
                // unchanged; p == l means d[l] has converged.
                if (std::fabs(e[p]) + dd == dd) break;
            }
            if (p == l) break;
            if (iteracoes == MAX_ITERACOES_QL) return false;
            ++iteracoes;
            // The shift is taken from the leading 2 × 2 block.
            double g = (d[l + 1] - d[l]) / (2.0 * e[l]);
            double r = std::sqrt(g * g + 1.0);
            g = d[p] - d[l] + e[l] / (g + ComSinal(r, g));
            double sn = 1.0, cn = 1.0, q = 0.0;
            // Rotations are chased from p − 1 up to l, and each is also applied to z's columns i
            // and i + 1 to accumulate the eigenvectors.
            for (int i = p - 1; i >= l; --i) {
                double f = sn * e[i];
                const double b = cn * e[i];
                // Dividing by the larger of f and g keeps the ratio at most 1 in magnitude.
                if (std::fabs(f) >= std::fabs(g)) {
                    cn = g / f;
                    r = std::sqrt(cn * cn + 1.0);
                    e[i + 1] = f * r;
                    sn = 1.0 / r;
                    cn *= sn;
                } else {
                    sn = f / g;
                    r = std::sqrt(sn * sn + 1.0);
                    e[i + 1] = g * r;
                    cn = 1.0 / r;
                    sn *= cn;
                }
                g = d[i + 1] - q;
                r = (d[i] - g) * sn + 2.0 * cn * b;
                q = sn * r;
                d[i + 1] = g + q;
                g = cn * r - b;
                for (int k = 1; k <= m; ++k) {
                    f = z(k, i + 1);
                    z(k, i + 1) = sn * z(k, i) + cn * f;
                    z(k, i) = cn * z(k, i) - sn * f;
                }
            }
            d[l] -= q;
            e[l] = g;
            e[p] = 0.0;
        }
    }
    return true;
}

bool CalculaComponentesPrincipais(const Matriz& dados, Matriz& dispersao, Matriz& autovetores,
                                  VetorColuna& autovalores, char modo) {
    const int n = dados.Nrows();
    const int m = dados.Ncols();
    // The outputs are sized and zeroed before the row check, so a refused table leaves zeros.
    dispersao.ReSize(m, m);
    autovetores.ReSize(m, m);
    autovalores.ReSize(m);
    dispersao = 0.0;
    autovetores = 0.0;
    autovalores = 0.0;

    const bool bSomas = modo == 'S' || modo == 's';
    const bool bCovariancia = modo == 'V' || modo == 'v';
    // The means need n ≥ 1, and covariance's n − 1 divisor needs n ≥ 2.
    if (n < 1 || (bCovariancia && n < 2)) return false;

    MatrizBase1 x(n, m);
    for (int k = 1; k <= n; ++k)
        for (int j = 1; j <= m; ++j)
            x(k, j) = dados(k, j);
    MatrizBase1 a(m, m);
    if (bSomas)
        CalculaSomasProdutos(x, n, m, a);
    else if (bCovariancia)
        CalculaMatrizCovariancia(x, n, m, a);
    else
        CalculaMatrizCorrelacao(x, n, m, a);
    // Copied before the reduction overwrites a.
    for (int i = 1; i <= m; ++i)
        for (int j = 1; j <= m; ++j)
            dispersao(i, j) = a(i, j);

    VetorBase1 d(static_cast<std::size_t>(m + 1), 0.0), e(static_cast<std::size_t>(m + 1), 0.0);
    TridiagonalizaMatriz(a, m, d, e);
    // a enters as the reduction's Q; on failure, the partial results are still copied out.
    const bool bConvergiu = CalculaAutovalores(d, e, m, a);
    for (int i = 1; i <= m; ++i) {
        autovalores(i) = d[i];
        for (int j = 1; j <= m; ++j)
            autovetores(i, j) = a(i, j);
    }
    return bConvergiu;
}
