/*
 * Examines one enabled variable v of the chosen equation over the included observations.
 * CalculaResiduosVariavel transforms each record's values and records v's value and the stored
 * model residual. It then swaps v into the dependent's column and either solves the model's
 * equation for v or fits v by least squares on the other columns through AjustaVariavel. v's
 * residuals are then standardised by their s. The row and chart functions only read that result,
 * and the selection helpers drive the spin button and the check box.
 */
#include "results/residuos_variavel.h"

#include "model/sistema_linear.h"

#include "model/cp1252.h"
#include "model/numeros.h"
#include "model/transformacoes.h"
#include "results/formato.h"
#include "results/variaveis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double NAO_NUMERO = std::numeric_limits<double>::quiet_NaN();
// What the calculation library puts in place of an exactly-zero standard deviation.
constexpr double GUARDA_ZERO = 0.0001;

double Guarda(double x) {
    return x == 0.0 ? GUARDA_ZERO : x;
}

// Least squares of column k-1 on columns 0..k-2 of the n rows of x (k values each, row
// after row) through the centred cross-product sums, formed from the deviations from the
// means by blocks. The coefficients, intercept last, all NaN when the system is singular.
std::vector<double> AjustaVariavel(const std::vector<double>& x, int n, int k) {
    // Sums and sums of squares are taken per column, row after row. The sums give the means and
    // the intercept, and the squares go to ResolveSistema.
    std::vector<double> soma(k, 0.0), quadrados(k, 0.0);
    for (int h = 0; h < n; ++h) {
        const double* l = &x[static_cast<std::size_t>(h) * k];
        for (int j = 0; j < k; ++j) {
            soma[j] += l[j];
            quadrados[j] += l[j] * l[j];
        }
    }
    std::vector<double> media(k), d(k);
    for (int j = 0; j < k; ++j)
        media[j] = soma[j] / n;
    std::vector<std::vector<double>> g(k, std::vector<double>(k, 0.0)), bloco = g;
    // The centred products are summed per block of BLOCO_SOMA_CENTRADA rows into bloco, and each
    // block's total is then added to g.
    for (int h0 = 0; h0 < n; h0 += BLOCO_SOMA_CENTRADA) {
        const int h1 = std::min(n, h0 + BLOCO_SOMA_CENTRADA);
        for (auto& linha : bloco)
            std::fill(linha.begin(), linha.end(), 0.0);
        for (int h = h0; h < h1; ++h) {
            const double* l = &x[static_cast<std::size_t>(h) * k];
            for (int j = 0; j < k; ++j)
                d[j] = l[j] - media[j];
            for (int j = 0; j < k; ++j)
                for (int q = 0; q < k; ++q)
                    bloco[j][q] += d[j] * d[q];
        }
        for (int j = 0; j < k; ++j)
            for (int q = 0; q < k; ++q)
                g[j][q] += bloco[j][q];
    }
    // A column counts as constant when every row equals row 0; with n = 1, every column does.
    std::unique_ptr<bool[]> constante(new bool[k]);
    for (int j = 0; j < k; ++j) {
        constante[j] = true;
        for (int h = 1; h < n && constante[j]; ++h)
            constante[j] = x[static_cast<std::size_t>(h) * k + j] == x[j];
    }
    std::vector<double> b(k - 1, 0.0);
    // On failure all k entries, the intercept slot included, are NaN, so callers can still read
    // index k - 1.
    if (!ResolveSistema(g, k, b.data(), quadrados.data(), constante.get()))
        return std::vector<double>(k, NAO_NUMERO);
    // Intercept = (Σy - Σ b_j Σx_j) / n, that is ȳ - Σ b_j x̄_j. Example: n = 4, Σy = 20 and one
    // slope of 2 with Σx = 8 give (20 - 16) / 4 = 1.
    double a = soma[k - 1];
    for (int j = 0; j < k - 1; ++j)
        a -= b[j] * soma[j];
    b.push_back(a / n);
    return b;
}

// One of the two charts; eixoX makes the bottom axis from the smallest and largest x.
DadosGrafico Grafico(std::string titulo, const std::vector<double>& x, const std::vector<double>& y,
                     const std::vector<int>& rotulos, FaixaEixo (*eixoX)(double, double)) {
    DadosGrafico g;
    g.titulo = std::move(titulo);
    SerieDados pontos;
    pontos.pontos.reserve(x.size());
    double lo = std::numeric_limits<double>::infinity(), hi = -lo, m = 2.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (std::isfinite(x[i])) {
            lo = std::min(lo, x[i]);
            hi = std::max(hi, x[i]);
        }
        if (std::isfinite(y[i])) m = std::max(m, std::fabs(y[i]));
        pontos.pontos.push_back(
            {x[i], y[i], std::to_string(rotulos[i]),
             std::fabs(y[i]) < 2.0 ? CorPonto::EstiloPonto : CorPonto::Vermelho});
    }
    // This holds only when some x is finite; otherwise three empty series keep the points as
    // series 3. The vertical range is at least ±2.5.
    if (lo <= hi) {
        g.eixoX = eixoX(lo, hi);
        g.eixoY = Faixa(-(m + 0.5), m + 0.5);
        AdicionaLinhasReferencia(g, g.eixoX.minimo, g.eixoX.maximo);
    } else {
        g.series.resize(3);
    }
    g.series.push_back(std::move(pontos));
    return g;
}

} // namespace

ResultadoResiduosVariavel CalculaResiduosVariavel(const CabecalhoModelo& compacto,
                                                  const ListaTrabalho& registros, int v,
                                                  bool bResiduoModelo) {
    return CalculaResiduosVariavel(compacto, static_cast<int>(registros.size()),
                                   PercorreLista(registros), v, bResiduoModelo);
}

ResultadoResiduosVariavel CalculaResiduosVariavel(const CabecalhoModelo& compacto, int nRegistros,
                                                  const PercorreTrabalho& percorre, int v,
                                                  bool bResiduoModelo) {
    ResultadoResiduosVariavel r;
    const int k = static_cast<int>(IndicesHabilitadas(compacto).size());
    const int nReg = NumeroRegistros(compacto, static_cast<std::size_t>(std::max(nRegistros, 0)));
    const int e = EquacaoEscolhida(compacto);
    // Fewer than two enabled variables, or v outside 0..k-1, leave bCalculado false and every
    // vector empty.
    if (k < 2 || v < 0 || v >= k) return r;
    const int dep = k - 1;
    // The dependent cannot be solved from the model, so it is always regressed.
    bResiduoModelo = bResiduoModelo && v != dep;
    r.bCalculado = true;
    r.nVariavel = v;
    r.bResiduoModelo = bResiduoModelo;
    r.nVariaveis = k;
    r.nDados = nReg;
    r.nomeVariavel = NomeVariavel(compacto, v);
    r.ajustado.assign(nReg, 0.0);
    r.residuoPadronizado.assign(nReg, 0.0);
    r.numeroDado.assign(nReg, 0);

    // The included observations' transformed values, the examined variable moved to
    // the dependent's place.
    // Only these figures of each included record are kept (the records themselves may be
    // read one at a time from the file), with its stored residual of the equation.
    std::vector<double> x, residuoArquivo;
    // Indices outside 0..nReg-1 and excluded records are ignored. x grows by k transformed values
    // per included record, row after row, in the order percorre hands them over.
    percorre([&](int i, const RegistroTrabalho& t) {
        if (i < 0 || i >= nReg || t.bExcluido) return;
        r.posicao.push_back(i);
        r.numero.push_back(t.nNumero);
        residuoArquivo.push_back(t.dResiduos[e]);
        for (int j = 0; j < k; ++j)
            x.push_back(TransformaValor(t.dValores[j], compacto.nTransformacao[j][e],
                                        compacto.dExpoente[j][e]));
    });
    const int n = static_cast<int>(r.posicao.size());
    const double se = Guarda(compacto.dDesvioPadrao[e]);
    for (int h = 0; h < n; ++h) {
        double* l = &x[static_cast<std::size_t>(h) * k];
        if (bResiduoModelo) {
            // The equation is solved for v as (y' - a - Σ_{j≠v} b_j x_j) / b_v, with coefficient
            // slot dep taken as the intercept a. Example: y' = 10, a = 2, other terms summing to 3
            // and b_v = 5 give 1. A b_v of 0 gives an infinite or NaN estimate.
            double soma = l[dep] - compacto.dCoeficiente[dep][e];
            for (int j = 0; j < dep; ++j)
                if (j != v) soma -= compacto.dCoeficiente[j][e] * l[j];
            r.ajustado[r.posicao[h]] = soma / compacto.dCoeficiente[v][e];
        }
        r.valorVariavel.push_back(l[v]);
        r.residuoModelo.push_back(residuoArquivo[static_cast<std::size_t>(h)] / se);
        // After the swap, column dep holds v's transformed value and v's column holds y'.
        // Everything below therefore reads v from column dep and fits it on the rest.
        std::swap(l[v], l[dep]);
    }
    if (!bResiduoModelo && n > 0) {
        r.coeficientes = AjustaVariavel(x, n, k);
        for (int h = 0; h < n; ++h) {
            const double* l = &x[static_cast<std::size_t>(h) * k];
            // coeficientes has k entries with the intercept last, at dep. The estimate starts from
            // the intercept and adds the k - 1 slopes, and it is NaN throughout when the system
            // was singular.
            double f = r.coeficientes[dep];
            for (int j = 0; j < dep; ++j)
                f += r.coeficientes[j] * l[j];
            r.ajustado[r.posicao[h]] = f;
        }
    }

    std::vector<double> residuo(n);
    double sse = 0.0;
    // SSE gives s with n - k degrees of freedom: n = 12, k = 4 and SSE = 32 give s = √4 = 2. s is
    // NaN when n <= k, and an s of 0 becomes GUARDA_ZERO.
    for (int h = 0; h < n; ++h) {
        residuo[h] = x[static_cast<std::size_t>(h) * k + dep] - r.ajustado[r.posicao[h]];
        sse += residuo[h] * residuo[h];
    }
    // no residual degree of freedom: the standardised residuals are "Erro"
    r.desvioPadrao = n > k ? Guarda(std::sqrt(sse / (n - k))) : NAO_NUMERO;

    const int codigo = compacto.nTransformacao[v][e];
    const double p = compacto.dExpoente[v][e];
    for (int h = 0; h < n; ++h) {
        const int i = r.posicao[h];
        r.residuoPadronizado[i] = residuo[h] / r.desvioPadrao;
        r.numeroDado[i] = r.numero[h];
        const double y = x[static_cast<std::size_t>(h) * k + dep];
        // The untransformed residual is v's value minus the inverse of its transformed estimate,
        // not the inverse of the transformed residual.
        const double valor = InverteTransformacao(y, codigo, p);
        r.valor.push_back(valor);
        r.residuo.push_back(valor - InverteTransformacao(y - residuo[h], codigo, p));
    }
    return r;
}

void FormataLinhaResiduosVariavel(const ResultadoResiduosVariavel& r, int h, std::string* c,
                                  double* valores) {
    const double valor = r.valor[h], res = r.residuo[h];
    const double v[6] = {double(r.numero[h]), valor, valor - res, res,
                         100 * res / (valor == 0.0 ? 1.0 : valor),
                         r.residuoPadronizado[r.posicao[h]]};
    if (valores) std::copy(v, v + 6, valores);
    if (!c) return;
    c[0] = std::to_string(r.numero[h]);
    for (int j = 1; j < 6; ++j)
        c[j] = FiguraNumero(v[j], 2);
}

std::vector<std::array<std::string, 6>>
PreencheResiduosVariavel(const ResultadoResiduosVariavel& r) {
    return LinhasDeTexto<6>(r.valor.size(), [&](int h, std::string* c) {
        FormataLinhaResiduosVariavel(r, h, c);
    });
}

std::array<DadosGrafico, 2> PreencheGraficosResiduosVariavel(const ResultadoResiduosVariavel& r) {
    const std::string& nome = r.nomeVariavel;
    std::vector<double> x, z;
    std::vector<int> rotulos;
    // The labels are the 1-based observation positions, and both charts follow the same included
    // order.
    for (int i : r.posicao) {
        x.push_back(r.ajustado[i]);
        z.push_back(r.residuoPadronizado[i]);
        rotulos.push_back(i + 1);
    }
    const std::string titulo =
        (r.bResiduoModelo ? "Resíduos do modelo para " : "Resíduos da variável ") + nome;
    return {Grafico(titulo, x, z, rotulos, FaixaComMargem),
            Grafico("Residuos p/" + nome, r.valorVariavel, r.residuoModelo, rotulos, Faixa)};
}

SelecaoResiduosVariavel SelecaoInicialResiduos(int k) {
    // k - 2 is the last independent variable; a k below 2 gives 0.
    return {std::max(k - 2, 0), true, true};
}

SelecaoResiduosVariavel MoveVariavelResiduos(const SelecaoResiduosVariavel& s, int delta, int k) {
    int v = s.nVariavel;
    if (delta <= 0 && v > 0)
        --v;
    else if (delta > 0 && v < k - 1)
        ++v;
    // When there is no move, s is returned as it is, keeping the user's check-box state. A move
    // resets to the model's way, with the box hidden on the dependent.
    if (v == s.nVariavel) return s;
    const bool bDependente = v == k - 1;
    return {v, !bDependente, !bDependente};
}

DadoSelecionado MostraDadoSelecionado(const CabecalhoModelo& cab, const ListaDados& dados, int d) {
    DadoSelecionado s;
    const int nReg = NumeroRegistros(cab, dados.size());
    // d is 1-based; a position outside the loaded records, or a null record, leaves bValido false.
    if (d < 1 || d > nReg || !dados[d - 1]) return s;
    const RegistroDado& reg = *dados[d - 1];
    s.bValido = true;
    s.numero = FormataC("%4i", d);
    for (int u = 0; u < NumeroVariaveis(cab) - 1; ++u) {
        s.nomes.push_back(NomeVariavel(cab, u));
        s.valores.push_back(FormataNumero(reg.dValores[u], cab.nCasasDecimais[u]));
    }
    s.endereco = LeTextoFixo(reg.szEndereco);
    s.complemento = LeTextoFixo(reg.szComplemento);
    return s;
}
