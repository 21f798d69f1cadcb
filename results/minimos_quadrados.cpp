/*
 * Fits y on the columns by least squares with an intercept. The columns and y are centred on their
 * means. The centred cross-product matrix is inverted and multiplied by the right-hand side to
 * give b. The intercept, the fitted values and both sums of squares then follow from the means in
 * one pass over the rows.
 */
#include "results/minimos_quadrados.h"

#include "model/matriz.h"

AjusteLinear AjustaMinimosQuadrados(const std::vector<std::vector<double>>& colunas,
                                    const std::vector<double>& y) {
    AjusteLinear aj;
    const int n = static_cast<int>(y.size());
    const int m = static_cast<int>(colunas.size());
    if (n == 0)
        return aj;
    double my = 0.0;
    for (double v : y)
        my += v;
    my /= n;
    std::vector<double> mx(m, 0.0);
    for (int j = 0; j < m; ++j) {
        for (double v : colunas[j])
            mx[j] += v;
        mx[j] /= n;
    }
    aj.b.assign(m, 0.0);
    aj.diagonalInversa.assign(m, 0.0);
    if (m > 0) {
        try {
            MatrizSimetrica g(m);
            VetorColuna c(m);
            for (int i = 0; i < m; ++i) {
                double sy = 0.0;
                for (int r = 0; r < n; ++r)
                    sy += (colunas[i][r] - mx[i]) * (y[r] - my);
                c(i + 1) = sy;
                for (int j = i; j < m; ++j) {
                    double s = 0.0;
                    for (int r = 0; r < n; ++r)
                        s += (colunas[i][r] - mx[i]) * (colunas[j][r] - mx[j]);
                    // Only the cells with j >= i are written, and the matrix types index from 1,
                    // hence i + 1 and j + 1.
                    g(i + 1, j + 1) = s;
                }
            }
            const Matriz inv = g.i();
            const VetorColuna b = inv * c;
            for (int j = 0; j < m; ++j) {
                aj.b[j] = b(j + 1);
                aj.diagonalInversa[j] = inv(j + 1, j + 1);
            }
        } catch (const ExcecaoMatriz&) {
            // A singular matrix leaves b and the diagonal at zeros, a at 0, ajustado empty and bOk
            // false.
            return aj;
        }
    }
    // Example: x = {1, 2, 3} and y = {2, 4, 6} give mx = 2, my = 4, g = 2, c = 4, so b = 2 and a =
    // 4 - 2·2 = 0.
    aj.a = my;
    for (int j = 0; j < m; ++j)
        aj.a -= mx[j] * aj.b[j];
    aj.ajustado.resize(n);
    for (int r = 0; r < n; ++r) {
        double f = aj.a;
        for (int j = 0; j < m; ++j)
            f += aj.b[j] * colunas[j][r];
        aj.ajustado[r] = f;
        aj.sqResidual += (y[r] - f) * (y[r] - f);
        aj.sqTotal += (y[r] - my) * (y[r] - my);
    }
    aj.bOk = true;
    return aj;
}
