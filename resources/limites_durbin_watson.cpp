#include "resources/limites_durbin_watson.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace distribuicoes {

double DistribuicaoRazaoQuadratica(const std::vector<double>& lambdas, double c) {
    // P(Q < 0) for Q = sum (l_i - c) z_i^2. The Gil-Pelaez inversion integral summed at the
    // midpoints (k + 1/2) * passo: the error is the probability that |Q| exceeds
    // 2 pi / passo (negligible by the choice below) plus the truncated tail.
    std::vector<double> mu;
    double maior = 0.0;
    for (double l : lambdas) {
        const double m = l - c;
        if (m != 0.0)
            mu.push_back(2.0 * m); // the characteristic function is prod (1 - 2 i mu t)^-1/2
        maior = std::max(maior, std::fabs(m));
    }
    if (mu.empty()) return 0.5;
    const double m = static_cast<double>(mu.size());
    const double passo = 2.0 * std::numbers::pi / (maior * (4.0 * m + 100.0));
    double soma = 0.0;
    for (long k = 0; k < 50'000'000; ++k) {
        const double t = (k + 0.5) * passo;
        double theta = 0.0, logRho = 0.0, inclinacao = 0.0;
        for (double u : mu) {
            const double ut = u * t;
            const double q = ut * ut;
            theta += std::atan(ut);
            logRho += std::log1p(q);
            inclinacao += q / (1.0 + q);
        }
        theta *= 0.5;
        logRho *= 0.25;
        inclinacao *= 0.5;
        soma += std::sin(theta) / ((k + 0.5) * std::exp(logRho));
        // The remaining terms add up to at most 1 / (rho(t) * d ln rho / d ln t).
        if (inclinacao > 0.0 && std::exp(-logRho) / inclinacao < 1e-14)
            return 0.5 - soma / std::numbers::pi;
    }
    throw std::runtime_error("integral de Imhof não convergiu");
}

double QuantilRazaoQuadratica(const std::vector<double>& lambdas, double alfa) {
    // Illinois regula falsi on the increasing distribution function over [min l, max l].
    double a = *std::min_element(lambdas.begin(), lambdas.end());
    double b = *std::max_element(lambdas.begin(), lambdas.end());
    double fa = -alfa, fb = 1.0 - alfa;
    int lado = 0;
    double c = 0.5 * (a + b);
    for (int i = 0; i < 200 && b - a > 1e-13; ++i) {
        c = (a * fb - b * fa) / (fb - fa);
        const double fc = DistribuicaoRazaoQuadratica(lambdas, c) - alfa;
        if (std::fabs(fc) < 1e-15) break;
        if (fc > 0.0) {
            b = c;
            fb = fc;
            if (lado == -1) fa *= 0.5;
            lado = -1;
        } else {
            a = c;
            fa = fc;
            if (lado == 1) fb *= 0.5;
            lado = 1;
        }
    }
    return c;
}

LimitesDurbinWatson CalculaLimitesDurbinWatson(int n, int p, double alfa) {
    // Eigenvalues 2 (1 - cos(pi j / n)), j = 1..n-1, of the matrix of the statistic; the
    // bounds take the smallest and the largest n - p - 1 of them.
    const int m = n - p - 1;
    if (m < 1) throw std::invalid_argument("poucas observações para os limites de Durbin-Watson");
    std::vector<double> inferiores, superiores;
    for (int j = 1; j <= m; ++j) {
        inferiores.push_back(2.0 * (1.0 - std::cos(std::numbers::pi * j / n)));
        superiores.push_back(2.0 * (1.0 - std::cos(std::numbers::pi * (j + p) / n)));
    }
    return {QuantilRazaoQuadratica(inferiores, alfa), QuantilRazaoQuadratica(superiores, alfa)};
}

} // namespace distribuicoes
