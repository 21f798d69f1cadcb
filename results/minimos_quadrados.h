// Least squares with an intercept on centred columns, for the linearisation search:
// b = (Xc'Xc)^-1 Xc'yc, a = ȳ - x̄'b.
#pragma once

#include <vector>

struct AjusteLinear {
    bool bOk = false;           // false when Xc'Xc could not be inverted
    std::vector<double> b;      // one per column
    double a = 0.0;             // intercept
    std::vector<double> ajustado; // ŷ
    std::vector<double> diagonalInversa; // c_jj of (Xc'Xc)^-1
    double sqResidual = 0.0;    // SSE
    double sqTotal = 0.0;       // SST
};

// colunas: m columns of n values each; y: n values.
AjusteLinear AjustaMinimosQuadrados(const std::vector<std::vector<double>>& colunas,
                                    const std::vector<double>& y);
