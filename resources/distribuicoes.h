// Distribution functions and quantiles used to build the program's statistical tables:
// the regularised incomplete beta and gamma functions and the quantiles of the normal,
// Student-t, chi-square and Snedecor F distributions. Plain double precision; the build
// runs the table generator with them, the program itself never does.
#pragma once

#include <limits>

namespace distribuicoes {

inline constexpr double INFINITO = std::numeric_limits<double>::infinity();

// I_x(a, b), a > 0, b > 0, 0 <= x <= 1.
double BetaIncompleta(double a, double b, double x);
// x with I_x(a, b) = p, 0 <= p <= 1.
double BetaIncompletaInversa(double a, double b, double p);
// P(a, x), the lower regularised incomplete gamma function, a > 0, x >= 0.
double GamaIncompleta(double a, double x);

// Lower-tail quantiles: the value q with P(X <= q) = p, 0 < p < 1.
double QuantilNormal(double p);
// nu may be INFINITO (the normal limit).
double QuantilT(double p, double nu);
double QuantilQuiQuadrado(double p, double nu);
// nu1 and nu2 may be INFINITO (the limits chi-square/nu and nu/chi-square).
double QuantilF(double p, double nu1, double nu2);

} // namespace distribuicoes
