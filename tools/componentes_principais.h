// Principal-component analysis of a data table: a dispersion matrix of its columns
// (sums of squares and products, covariances or correlations), reduced to tridiagonal
// form by Householder reflections and solved by QL with implicit shifts. The work is
// done on private 1-based arrays; eigenvalues come out unsorted, eigenvectors with the
// signs the iteration gives.
#pragma once

#include <vector>

namespace NEWMAT {
class Matrix;
class ColumnVector;
} // namespace NEWMAT

// A 1-based matrix of doubles (row 0 and column 0 are never used).
class MatrizBase1 {
public:
    MatrizBase1() = default;
    MatrizBase1(int linhas, int colunas)
        : m_nLinhas(linhas), m_nColunas(colunas),
          m_v(static_cast<std::size_t>(linhas + 1) * static_cast<std::size_t>(colunas + 1)) {}
    double& operator()(int i, int j) { return m_v[Indice(i, j)]; }
    double operator()(int i, int j) const { return m_v[Indice(i, j)]; }
    int Linhas() const { return m_nLinhas; }
    int Colunas() const { return m_nColunas; }

private:
    std::size_t Indice(int i, int j) const {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(m_nColunas + 1) +
               static_cast<std::size_t>(j);
    }
    int m_nLinhas = 0;
    int m_nColunas = 0;
    std::vector<double> m_v;
};
// A 1-based vector: m + 1 doubles, index 0 unused.
using VetorBase1 = std::vector<double>;

// Dispersion modes: 'S'/'s' sums of squares and products, 'V'/'v' covariance, any other
// letter correlation.
inline constexpr char MODO_SOMAS = 'S';
inline constexpr char MODO_COVARIANCIA = 'V';
inline constexpr char MODO_CORRELACAO = 'C';

// Fills the m × m dispersion matrix from the n × m table; the last two centre or
// standardise the table in place.
void CalculaSomasProdutos(MatrizBase1& dados, int n, int m, MatrizBase1& saida);
void CalculaMatrizCovariancia(MatrizBase1& dados, int n, int m, MatrizBase1& saida);
void CalculaMatrizCorrelacao(MatrizBase1& dados, int n, int m, MatrizBase1& saida);
// Householder reduction of the symmetric a: d the diagonal, e the sub-diagonal (e[1] = 0),
// a the accumulated orthogonal matrix.
void TridiagonalizaMatriz(MatrizBase1& a, int m, VetorBase1& d, VetorBase1& e);
// QL with implicit shifts on the tridiagonal (d, e); z enters as the reduction's matrix and
// leaves with the eigenvectors in its columns. False when an eigenvalue did not converge
// in 30 iterations (what was computed stays).
bool CalculaAutovalores(VetorBase1& d, VetorBase1& e, int m, MatrizBase1& z);

// The whole analysis of dados (n × m, unchanged). dispersao receives the dispersion
// matrix before the reduction, autovetores eigenvector j in column j, autovalores the
// eigenvalues. False when the iteration did not converge, or when the table has too few
// rows for the mode (none, or one in covariance mode: the outputs are then zero).
bool CalculaComponentesPrincipais(const NEWMAT::Matrix& dados, NEWMAT::Matrix& dispersao,
                                  NEWMAT::Matrix& autovetores, NEWMAT::ColumnVector& autovalores,
                                  char modo);
