// The inverse of the centred cross-product matrix of a sample's transformed regressors, and
// from it the variance factor of an estimate at a point: f = 1/n + d'(Xc'Xc)⁻¹d, d the
// point's deviations from the regressors' means. The projection's intervals, the choice
// dialog's values and the Cook's distance page's leverages all take it from here.
//
// The sums are formed from the deviations from the means, in blocks, as the regression
// forms its own: a year's mean is large beside its spread, and the uncentred X'X with its
// column of ones loses the digits that set the interval's width. The sums, their inverse and
// the factor are taken in extended precision (long double), the sums scaled to a unit
// diagonal before they are inverted: a date beside its square and cube gives diagonals
// twenty orders of magnitude apart and a nearly singular scaled matrix, whose inverse in
// double moved the factor by 5e-8 (a cent on a price of a million).
#pragma once

#include <cstddef>
#include <vector>

class InversaCentrada {
public:
    // x: n rows of m transformed values each, row r at x[r * m ...]. False when n < 1, or
    // when the centred sums cannot be inverted or their inverse holds a value that is not
    // finite, or when a column has no spread (a zero diagonal); then nothing is kept.
    bool Calcula(const double* x, int n, int m);

    // Each column's mean: its sum in row order over n.
    const std::vector<double>& Medias() const { return m_medias; }
    // Element (i, j) of (Xc'Xc)⁻¹.
    double Inversa(int i, int j) const {
        return static_cast<double>(m_inversa[std::size_t(i) * m_m + j]);
    }
    // 1/n + d'(Xc'Xc)⁻¹d with d = valores − Medias() (m values); for an observation of the
    // sample, its leverage h.
    double Fator(const double* valores) const;

private:
    int m_n = 0, m_m = 0;
    std::vector<double> m_medias;
    std::vector<long double> m_inversa;
};
