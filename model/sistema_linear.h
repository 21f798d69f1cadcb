// The elimination every regression of the program uses: the k x k system of centred
// cross-product sums (rows and columns 0..k-2 the independent variables, column k-1 the
// right-hand side) solved by forward elimination with one exchange with the next row on an
// exactly-zero pivot and no other pivoting, then back substitution. The matrix is any
// indexable rows-of-doubles type whose rows can be swapped.
#pragma once

#include <array>
#include <utility>

// Fills b[0..k-2]; false (b untouched) when the last pivot is exactly zero.
template <typename Matriz> bool ResolveSistema(Matriz& m, int k, double* b) {
    for (int l = 0; l <= k - 3; ++l) {
        if (m[l][l] == 0.0)
            std::swap(m[l], m[l + 1]);
        for (int i = l + 1; i < k; ++i) {
            const double f = -m[i][l] / m[l][l];
            for (int j = 0; j < k; ++j)
                m[i][j] += f * m[l][j];
        }
    }
    if (m[k - 2][k - 2] == 0.0)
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
