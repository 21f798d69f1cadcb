/*
 * Computes the regularised incomplete beta and gamma functions and, by inverting them, the
 * quantiles of the normal, Student-t, chi-square and F distributions. The incomplete beta uses a
 * Lentz continued fraction on the side of its switch point where it converges. The incomplete
 * gamma uses a series or a continued fraction. Raiz, a bracketed Newton solver, inverts these and
 * erfc. Each quantile reduces to an equation whose target is at most one half, so small tail
 * targets keep their precision.
 */
#include "resources/distribuicoes.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

namespace distribuicoes {
namespace {

// Shared stopping threshold. It is below the spacing of doubles next to 1, so the fraction loops
// stop only when delta rounds to exactly 1.0.
constexpr double EPS = 1e-16;
// Any Lentz denominator smaller than this in magnitude is replaced by it, so no step divides by
// zero.
constexpr double MINUSCULO = 1e-300;

// Continued fraction of I_x(a, b) (modified Lentz), valid for x < (a + 1) / (a + b + 2).
double FracaoBeta(double a, double b, double x) {
    // Lentz start: c = 1, and d holds the reciprocal of the first denominator, which is also the
    // first convergent h.
    double c = 1.0;
    double d = 1.0 - (a + b) * x / (a + 1.0);
    if (std::fabs(d) < MINUSCULO) d = MINUSCULO;
    d = 1.0 / d;
    double h = d;
    for (int m = 1; m <= 100000; ++m) {
        const double m2 = 2.0 * m;
        // Even-step coefficient m(b - m)x / ((a + 2m - 1)(a + 2m)). The odd-step coefficient
        // further down completes each pair of terms.
        double aa = m * (b - m) * x / ((a + m2 - 1.0) * (a + m2));
        d = 1.0 + aa * d;
        d = std::fabs(d) < MINUSCULO ? MINUSCULO : d;
        c = 1.0 + aa / c;
        c = std::fabs(c) < MINUSCULO ? MINUSCULO : c;
        d = 1.0 / d;
        h *= d * c;
        aa = -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1.0));
        d = 1.0 + aa * d;
        d = std::fabs(d) < MINUSCULO ? MINUSCULO : d;
        c = 1.0 + aa / c;
        c = std::fabs(c) < MINUSCULO ? MINUSCULO : c;
        d = 1.0 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) < EPS) return h;
    }
    // Reached only if 100000 pairs of terms leave delta away from 1.
    throw std::runtime_error("fração contínua da beta incompleta não convergiu");
}

double LogBeta(double a, double b) {
    // Uses lgamma so large arguments do not overflow. For example, gamma(200) exceeds the double
    // range, but its logarithm does not.
    return std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
}

// Lower and upper regularised incomplete gamma: series below a + 1, continued fraction above.
void GamaIncompletas(double a, double x, double& p, double& q) {
    // P = 0 and Q = 1 here, which also keeps log(x) from being taken at x <= 0.
    if (x <= 0.0) {
        p = 0.0;
        q = 1.0;
        return;
    }
    // e^-x x^a / Gamma(a), formed in logarithms.
    const double prefixo = std::exp(-x + a * std::log(x) - std::lgamma(a));
    // With a = 2, x = 2 takes the series (2 < 3) and x = 4 takes the continued fraction.
    if (x < a + 1.0) {
        // Sums 1/a + x/(a(a+1)) + x^2/(a(a+1)(a+2)) + ... until a term is negligible against the
        // sum.
        double ap = a, termo = 1.0 / a, soma = termo;
        for (int n = 0; n < 100000 && std::fabs(termo) > std::fabs(soma) * EPS; ++n) {
            ap += 1.0;
            termo *= x / ap;
            soma += termo;
        }
        p = soma * prefixo;
        q = 1.0 - p;
        return;
    }
    // c starts huge, at 1/MINUSCULO, as modified Lentz requires for a zero leading term.
    double b = x + 1.0 - a, c = 1.0 / MINUSCULO, d = 1.0 / b, h = d;
    for (int i = 1; i <= 100000; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        d = std::fabs(d) < MINUSCULO ? MINUSCULO : d;
        c = b + an / c;
        c = std::fabs(c) < MINUSCULO ? MINUSCULO : c;
        d = 1.0 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) < EPS) break;
    }
    q = prefixo * h;
    p = 1.0 - q;
}

// Root of an increasing function f on (lo, hi) with f(lo) <= 0 <= f(hi): Newton steps with
// the given derivative, replaced by bisection whenever a step leaves the bracket.
double Raiz(const std::function<double(double)>& f, const std::function<double(double)>& df,
            double lo, double hi, double x) {
    for (int i = 0; i < 400; ++i) {
        const double fx = f(x);
        if (fx == 0.0) return x;
        // f is increasing, so its sign at x tells which end of the bracket x replaces.
        if (fx < 0.0)
            lo = x;
        else
            hi = x;
        const double deriv = df(x);
        // An unusable derivative yields lo - 1, which fails the bracket test below and forces
        // bisection.
        double novo = deriv > 0.0 && std::isfinite(deriv) ? x - fx / deriv : lo - 1.0;
        if (!(novo > lo && novo < hi)) novo = 0.5 * (lo + hi);
        // Stops when the step or the bracket width is within about two ulps of the current value.
        if (std::fabs(novo - x) <= 4e-16 * std::fabs(novo) || hi - lo <= 4e-16 * std::fabs(x))
            return novo;
        x = novo;
    }
    return x;
}

// y with I_y(a, b) = alvo, solved directly (alvo small) for precision in the tail.
double InversaDireta(double a, double b, double alvo) {
    if (alvo <= 0.0) return 0.0;
    if (alvo >= 1.0) return 1.0;
    const double lb = LogBeta(a, b);
    auto f = [&](double x) { return BetaIncompleta(a, b, x) - alvo; };
    // The derivative of I_x(a, b) is x^(a-1)(1-x)^(b-1) / B(a, b).
    auto df = [&](double x) {
        return std::exp((a - 1.0) * std::log(x) + (b - 1.0) * std::log1p(-x) - lb);
    };
    return Raiz(f, df, 0.0, 1.0, 0.5);
}

// x >= 0 with P(a, x) = alvo (inferior) or Q(a, x) = alvo (!inferior).
double GamaInversa(double a, double alvo, bool inferior) {
    // Doubles hi until it brackets the root. For a = 1.5 it tries 2.5, then 5, then 10, and so on.
    double hi = a + 1.0;
    double p, q;
    for (;;) {
        GamaIncompletas(a, hi, p, q);
        if (inferior ? p >= alvo : q <= alvo) break;
        hi *= 2.0;
    }
    const double lg = std::lgamma(a);
    auto f = [&](double x) {
        double pp, qq;
        GamaIncompletas(a, x, pp, qq);
        return inferior ? pp - alvo : alvo - qq;
    };
    // The gamma density, which is the derivative of P(a, x).
    auto df = [&](double x) { return std::exp((a - 1.0) * std::log(x) - x - lg); };
    return Raiz(f, df, 0.0, hi, 0.5 * hi);
}

} // namespace

double BetaIncompleta(double a, double b, double x) {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    // x^a (1-x)^b / B(a, b), in logarithms.
    const double fator = std::exp(a * std::log(x) + b * std::log1p(-x) - LogBeta(a, b));
    // For a = 2, b = 3 the switch is 3/7 ≈ 0.4286. At x = 0.3 the fraction runs directly; at x =
    // 0.6 it uses I_x(a, b) = 1 - I_(1-x)(b, a).
    if (x < (a + 1.0) / (a + b + 2.0)) return fator * FracaoBeta(a, b, x) / a;
    return 1.0 - fator * FracaoBeta(b, a, 1.0 - x) / b;
}

double BetaIncompletaInversa(double a, double b, double p) {
    // The upper half uses the same symmetry, so the solved target never exceeds one half.
    if (p <= 0.5) return InversaDireta(a, b, p);
    return 1.0 - InversaDireta(b, a, 1.0 - p);
}

double GamaIncompleta(double a, double x) {
    double p, q;
    GamaIncompletas(a, x, p, q);
    return p;
}

double QuantilNormal(double p) {
    if (p < 0.5) return -QuantilNormal(1.0 - p);
    const double alvo = 1.0 - p; // upper tail
    // The upper tail is 0.5 erfc(z/√2), and the root lies in [0, 40].
    auto f = [&](double z) { return alvo - 0.5 * std::erfc(z / std::sqrt(2.0)); };
    auto df = [](double z) { return std::exp(-0.5 * z * z) / std::sqrt(2.0 * std::numbers::pi); };
    return Raiz(f, df, 0.0, 40.0, 1.0);
}

double QuantilT(double p, double nu) {
    if (std::isinf(nu)) return QuantilNormal(p);
    if (p < 0.5) return -QuantilT(1.0 - p, nu);
    // P(T > t) = I_x(nu/2, 1/2) / 2 with x = nu / (nu + t^2); 1 - x = t^2 / (nu + t^2).
    const double alfa = 2.0 * (1.0 - p);
    // For p = 0.975, alfa = 0.05, so the solver finds x with I_x(nu/2, 1/2) = 0.05.
    if (alfa <= 0.5) {
        const double x = InversaDireta(0.5 * nu, 0.5, alfa);
        const double y = 1.0 - x;
        return std::sqrt(nu * y / x);
    }
    // For p = 0.6, alfa = 0.8, so the solver finds y = 1 - x from I_y(1/2, nu/2) = 0.2 instead.
    const double y = InversaDireta(0.5, 0.5 * nu, 1.0 - alfa);
    return std::sqrt(nu * y / (1.0 - y));
}

double QuantilQuiQuadrado(double p, double nu) {
    // A chi-square variable with nu degrees of freedom is twice a gamma variable with shape nu/2.
    if (p <= 0.5) return 2.0 * GamaInversa(0.5 * nu, p, true);
    return 2.0 * GamaInversa(0.5 * nu, 1.0 - p, false);
}

double QuantilF(double p, double nu1, double nu2) {
    if (std::isinf(nu1) && std::isinf(nu2)) return 1.0;
    if (std::isinf(nu2)) return QuantilQuiQuadrado(p, nu1) / nu1;
    if (std::isinf(nu1)) return nu2 / QuantilQuiQuadrado(1.0 - p, nu2);
    // P(F <= f) = I_x(nu1/2, nu2/2) with x = nu1 f / (nu1 f + nu2); y = 1 - x.
    double y;
    // For p >= 0.5, it solves for y from I_y(nu2/2, nu1/2) = 1 - p; otherwise it solves for x
    // directly and takes y = 1 - x.
    if (p >= 0.5)
        y = InversaDireta(0.5 * nu2, 0.5 * nu1, 1.0 - p);
    else
        y = 1.0 - InversaDireta(0.5 * nu1, 0.5 * nu2, p);
    return nu2 * (1.0 - y) / (nu1 * y);
}

} // namespace distribuicoes
