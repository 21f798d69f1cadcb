// The Durbin-Watson bounding distributions: the lower and upper bounds dL and dU of the
// statistic for n observations and p regressors besides the intercept, from the
// eigenvalues of the Durbin-Watson matrix, with the distribution of a ratio of quadratic
// forms in normal variables inverted numerically (Imhof's integral summed by the
// trapezoidal rule with Davies' step and truncation bounds).
#pragma once

#include <vector>

namespace distribuicoes {

// P(sum l_i z_i^2 / sum z_i^2 <= c) for independent standard normal z_i.
double DistribuicaoRazaoQuadratica(const std::vector<double>& lambdas, double c);
// c with DistribuicaoRazaoQuadratica(lambdas, c) = alfa, 0 < alfa < 1.
double QuantilRazaoQuadratica(const std::vector<double>& lambdas, double alfa);

struct LimitesDurbinWatson {
    double dL;
    double dU;
};
// Bounds at the lower-tail level alfa, n > p + 1.
LimitesDurbinWatson CalculaLimitesDurbinWatson(int n, int p, double alfa);

} // namespace distribuicoes
