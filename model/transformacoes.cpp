/*
 * Maps raw values through the model's transformation codes and fills regression matrices and
 * vectors from the observations. Rows come from PercorreLinhas, which takes the records passing a
 * filter (not disabled, or marked for validation) and numbers them 1, 2, … in file order. Columns
 * come from PercorreColunas, which takes enabled variables other than the last, treated as the
 * dependent. PreencheMatriz joins the two and calls a per-fill lambda that chooses the raw or
 * transformed value; fills stop at the matrix's own dimensions.
 */
#include "model/transformacoes.h"

#include "model/matriz.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Returned by TransformaDadoEquacao when the transformation is undefined at x.
constexpr double MENOS_INFINITO = -std::numeric_limits<double>::infinity();

// These range checks guard the [v][e] lookups into nTransformacao and dExpoente.
bool VariavelValida(int v) { return v >= 0 && v < MAX_VARIAVEIS; }
bool EquacaoValida(int e) { return e >= 0 && e < MAX_EQUACOES; }

// Null for a missing list or an out-of-range index; a null element is returned as null too.
const RegistroDado* Dado(const ListaDados* dados, int r) {
    if (!dados || r < 0 || static_cast<std::size_t>(r) >= dados->size())
        return nullptr;
    return (*dados)[static_cast<std::size_t>(r)].get();
}

// The observations that make the rows of a matrix, in file order.
int NumeroDados(const CabecalhoModelo& cab, const ListaDados& dados) {
    // cab.nDados is clamped to 0..MAX_DADOS and then to the list's size, e.g. nDados = 10 with 7
    // records gives 7.
    const int n = std::max(0, std::min(cab.nDados, MAX_DADOS));
    return std::min<int>(n, static_cast<int>(dados.size()));
}

bool Incluido(const RegistroDado& d) { return d.bDesabilitado == 0; }
bool Validacao(const RegistroDado& d) { return d.bValidacao != 0; }

// Calls f(row, record) for each qualifying observation, rows numbered from 1, and stops
// where the matrix has no more rows.
template <typename Filtro, typename F>
void PercorreLinhas(const CabecalhoModelo& cab, const ListaDados& dados, int nLinhas,
                    Filtro&& filtro, F&& f) {
    const int n = NumeroDados(cab, dados);
    int linha = 0;
    // The row number advances only on records that pass the filter, so row i is the i-th such
    // record. E.g. with record 0 disabled, records 1 and 2 fill rows 1 and 2; r is passed on for
    // lookups by record index.
    for (int r = 0; r < n && linha < nLinhas; ++r) {
        const RegistroDado* d = dados[static_cast<std::size_t>(r)].get();
        if (d && filtro(*d))
            f(++linha, r, *d);
    }
}

// Calls f(column, v) for each enabled independent variable, columns numbered from 1.
template <typename F> void PercorreColunas(const CabecalhoModelo& cab, int nColunas, F&& f) {
    const int k = NumeroVariaveis(cab);
    int coluna = 0;
    // v < k - 1 leaves out the last variable, and only bHabilitada equal to exactly 1 counts as
    // enabled.
    for (int v = 0; v < k - 1 && coluna < nColunas; ++v)
        if (cab.bHabilitada[v] == 1)
            f(++coluna, v);
}

template <typename Filtro, typename Valor>
void PreencheMatriz(Matriz& m, const CabecalhoModelo& cab, const ListaDados& dados,
                    Filtro&& filtro, Valor&& valor) {
    const int nColunas = m.Ncols();
    PercorreLinhas(cab, dados, m.Nrows(), filtro, [&](int i, int r, const RegistroDado& d) {
        PercorreColunas(cab, nColunas, [&](int j, int v) { m(i, j) = valor(r, d, v); });
    });
}

// The dependent is taken by position as the last variable, not from cab.nDependente; it is -1 when
// there are no variables, and the Y fills then write nothing.
int Dependente(const CabecalhoModelo& cab) { return NumeroVariaveis(cab) - 1; }

} // namespace

double TransformaValor(double x, int codigo, double p) {
    switch (codigo) {
    case TRANSF_POTENCIA:
        return std::pow(x, p);
    case TRANSF_INVERSO:
        return 1.0 / x;
    case TRANSF_LN:
        return std::log(x);
    case TRANSF_QUADRADO:
        return x * x;
    case TRANSF_RAIZ:
        return std::sqrt(x);
    case TRANSF_INVERSO_QUADRADO:
        return 1.0 / (x * x);
    case TRANSF_INVERSO_RAIZ:
        return 1.0 / std::sqrt(x);
    default:
        return x;
    }
}

double InverteTransformacao(double y, int codigo, double p) {
    switch (codigo) {
    case TRANSF_POTENCIA:
        // E.g. p = 2 and y = 100 gives 10^(2/2) = 10. With p = 1, y is returned unchanged.
        return p == 1.0 ? y : std::pow(10.0, std::log10(y) / p);
    case TRANSF_X:
        return y;
    case TRANSF_INVERSO:
        return 1.0 / y;
    case TRANSF_LN:
        return std::exp(y);
    case TRANSF_QUADRADO:
        // Keeps the sign: y = -9 gives -3.
        return y >= 0 ? std::sqrt(y) : -std::sqrt(-y);
    case TRANSF_RAIZ:
        return y >= 0 ? y * y : -(y * y);
    case TRANSF_INVERSO_QUADRADO:
        // y = -4 gives -sqrt(0.25) = -0.5.
        return y >= 0 ? std::sqrt(1.0 / y) : -std::sqrt(std::fabs(1.0 / y));
    case TRANSF_INVERSO_RAIZ:
        // y = -2 gives -(0.5 × 0.5) = -0.25.
        return y >= 0 ? (1.0 / y) * (1.0 / y) : -((1.0 / y) * (1.0 / y));
    default:
        // An unknown code yields 0.0 here, whereas TransformaValor returns x for one.
        return 0.0;
    }
}

double TransformaVariavel(const CabecalhoModelo* cab, double x, int v, int e) {
    if (!cab)
        return 0.0;
    // An uncalculated model, or an index outside the tables, leaves x unchanged.
    if (cab->nCalculado == 0 || !VariavelValida(v) || !EquacaoValida(e))
        return x;
    return TransformaValor(x, cab->nTransformacao[v][e], cab->dExpoente[v][e]);
}

double TransformaDado(const CabecalhoModelo* cab, const ListaDados* dados, int v, int r) {
    const RegistroDado* d = Dado(dados, r);
    if (!cab || !d || !VariavelValida(v))
        return 0.0;
    const double x = d->dValores[v];
    // A disabled variable stays raw; otherwise the value is transformed for the chosen equation.
    if (cab->nCalculado == 0 || cab->bHabilitada[v] == 0)
        return x;
    return TransformaVariavel(cab, x, v, EquacaoEscolhida(*cab));
}

double TransformaDadoEquacao(const CabecalhoModelo* cab, const ListaDados* dados, int v, int r,
                             int e) {
    const RegistroDado* d = Dado(dados, r);
    if (!cab || !d || !VariavelValida(v))
        return 0.0;
    const double x = d->dValores[v];
    if (cab->nCalculado == 0 || cab->bHabilitada[v] == 0 || !EquacaoValida(e))
        return x;
    // Inverse codes at zero, and ln or 1/√x at non-positive x, give minus infinity instead of the
    // value TransformaValor would compute.
    switch (cab->nTransformacao[v][e]) {
    case TRANSF_INVERSO:
    case TRANSF_INVERSO_QUADRADO:
        if (x == 0.0)
            return MENOS_INFINITO;
        break;
    case TRANSF_LN:
    case TRANSF_INVERSO_RAIZ:
        if (x <= 0.0)
            return MENOS_INFINITO;
        break;
    default:
        break;
    }
    return TransformaVariavel(cab, x, v, e);
}

int ContaIndependentesHabilitadas(const CabecalhoModelo& cab) {
    int c = 0;
    // Uses the same walk as the X fills, capped at MAX_VARIAVEIS, so the count equals the columns
    // a wide enough matrix receives.
    PercorreColunas(cab, MAX_VARIAVEIS, [&c](int, int) { ++c; });
    return c;
}

void PreencheMatrizX(Matriz& m, const CabecalhoModelo& cab, const ListaDados& dados, int vBruta) {
    PreencheMatriz(m, cab, dados, Incluido, [&](int r, const RegistroDado& d, int v) {
        // The vBruta column keeps its raw value; a vBruta matching no variable, such as -1,
        // transforms every column.
        return v == vBruta ? d.dValores[v] : TransformaDado(&cab, &dados, v, r);
    });
}

void PreencheMatrizXEquacao(Matriz& m, const CabecalhoModelo& cab, const ListaDados& dados,
                            int vBruta, int e) {
    PreencheMatriz(m, cab, dados, Incluido, [&](int, const RegistroDado& d, int v) {
        // Transforms for equation e directly, without the disabled-variable check or the domain
        // guards.
        return v == vBruta ? d.dValores[v] : TransformaVariavel(&cab, d.dValores[v], v, e);
    });
}

void PreencheMatrizXOriginal(Matriz& m, const CabecalhoModelo& cab, const ListaDados& dados) {
    PreencheMatriz(m, cab, dados, Incluido,
                   [](int, const RegistroDado& d, int v) { return d.dValores[v]; });
}

void PreencheMatrizXValidacao(Matriz& m, const CabecalhoModelo& cab, const ListaDados& dados,
                              int vBruta, int e) {
    PreencheMatriz(m, cab, dados, Validacao, [&](int r, const RegistroDado& d, int v) {
        // Validation rows use the guarded transform, so out-of-domain values come through as minus
        // infinity.
        return v == vBruta ? d.dValores[v] : TransformaDadoEquacao(&cab, &dados, v, r, e);
    });
}

void PreencheMatrizXValidacaoOriginal(Matriz& m, const CabecalhoModelo& cab,
                                      const ListaDados& dados) {
    PreencheMatriz(m, cab, dados, Validacao,
                   [](int, const RegistroDado& d, int v) { return d.dValores[v]; });
}

void PreencheMatrizAvaliandos(Matriz& m, const CabecalhoModelo& cab,
                              const ListaAvaliandos& avaliandos, int e) {
    // nAvaliandos is clamped to 0..MAX_AVALIANDOS, then to the list's size and the matrix's rows.
    // Row i always belongs to list entry i - 1, so a null entry leaves its row unwritten instead
    // of shifting later rows up.
    const int mAval = std::min<int>(std::clamp(cab.nAvaliandos, 0, MAX_AVALIANDOS),
                                    static_cast<int>(avaliandos.size()));
    const int nLinhas = std::min(mAval, m.Nrows());
    for (int i = 1; i <= nLinhas; ++i) {
        const RegistroAvaliando* a = avaliandos[static_cast<std::size_t>(i - 1)].get();
        if (!a)
            continue;
        PercorreColunas(cab, m.Ncols(), [&](int j, int v) {
            m(i, j) = TransformaVariavel(&cab, a->dValores[v], v, e);
        });
    }
}

int PreencheVetorY(VetorColuna& y, const CabecalhoModelo& cab, const ListaDados& dados,
                   bool bBruto) {
    const int dep = Dependente(cab);
    if (dep >= 0)
        PercorreLinhas(cab, dados, y.Nrows(), Incluido, [&](int i, int r, const RegistroDado& d) {
            y(i) = bBruto ? d.dValores[dep] : TransformaDado(&cab, &dados, dep, r);
        });
    // Returns cab.nDados as stored, not the number of rows filled.
    return cab.nDados;
}

int PreencheVetorYValidacao(VetorColuna& y, const CabecalhoModelo& cab, const ListaDados& dados,
                            bool bBruto, int e) {
    const int dep = Dependente(cab);
    if (dep >= 0)
        PercorreLinhas(cab, dados, y.Nrows(), Validacao,
                       [&](int i, int r, const RegistroDado& d) {
                           y(i) = bBruto ? d.dValores[dep]
                                         : TransformaDadoEquacao(&cab, &dados, dep, r, e);
                       });
    return cab.nDados;
}

void PreencheVetorResiduos(VetorColuna& res, const CabecalhoModelo& cab, const ListaDados& dados) {
    const int e = EquacaoEscolhida(cab);
    // Residuals are taken for the chosen equation, in the same row order as PreencheVetorY.
    PercorreLinhas(cab, dados, res.Nrows(), Incluido,
                   [&](int i, int, const RegistroDado& d) { res(i) = d.dResiduos[e]; });
}

bool SomasQuadradosEquacao(const CabecalhoModelo& cab, const ListaDados& dados, int n,
                           double& explicada, double& residual, double& total) {
    if (n <= 0)
        return false;
    try {
        // Both vectors are zeroed first. If fewer than n observations qualify, the remaining rows
        // enter the sums as zeros, and the mean still divides by n.
        VetorColuna y(n), r(n);
        y = 0.0;
        r = 0.0;
        PreencheVetorY(y, cab, dados, false);
        PreencheVetorResiduos(r, cab, dados);
        const double media = y.Sum() / n;
        double e = 0.0, res = 0.0, t = 0.0;
        for (int i = 1; i <= n; ++i) {
            // Fitted value = y − residual. E.g. y = (2, 4) and r = (-0.5, 0.5) give mean 3 and
            // fitted (2.5, 3.5), so total = 2, residual = 0.5 and explained = 0.5.
            const double ajustado = y(i) - r(i);
            t += (y(i) - media) * (y(i) - media);
            res += r(i) * r(i);
            e += (ajustado - media) * (ajustado - media);
        }
        explicada = e;
        residual = res;
        total = t;
        return true;
    } catch (const ExcecaoMatriz&) {
        return false;
    }
}
