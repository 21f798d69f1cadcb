#include "libs/calcular/estatisticas_equacao.h"

#include "libs/calcular/tabelas_calculo.h"
#include "libs/calcular/trabalho_calculo.h"
#include "model/transformacoes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// Diagonal element p of the inverse of the independents' centred cross-product matrix
// (the first m rows and columns of M2): the system with the unit vector of column p,
// solved by the same elimination as ResolveSistema.
double DiagonalInversa(const MatrizTrabalho& m2, int m, int p) {
    MatrizTrabalho a{};
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < m; ++j)
            a[i][j] = m2[i][j];
        a[i][m] = i == p ? 1.0 : 0.0;
    }
    const int k = m + 1; // columns, the right-hand side last
    for (int l = 0; l <= m - 2; ++l) {
        if (a[l][l] == 0.0) std::swap(a[l], a[l + 1]);
        for (int i = l + 1; i < m; ++i) {
            const double f = -a[i][l] / a[l][l];
            for (int j = 0; j < k; ++j)
                a[i][j] += f * a[l][j];
        }
    }
    double x[MAX_VARIAVEIS] = {};
    x[m - 1] = a[m - 1][m] / a[m - 1][m - 1];
    for (int r = m - 2; r >= 0; --r) {
        double soma = 0.0;
        for (int j = r + 1; j <= m - 1; ++j)
            soma += x[j] * a[r][j];
        x[r] = (a[r][m] - soma) / a[r][r];
    }
    return x[p];
}

// The key as an unsigned integer in the same order: ascending numbers, -0 equal to 0, and
// every key that is not a number equal to the others and after every number.
std::uint64_t ChaveOrdenada(double x) {
    if (std::isnan(x)) return ~std::uint64_t(0);
    if (x == 0.0) x = 0.0;
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return (u >> 63) ? ~u : u | (std::uint64_t(1) << 63);
}

} // namespace

void OrdenaPorChave(const std::vector<double>& chave, std::vector<int>& ordem, RascunhoOrdem& r) {
    // A stable radix sort on the keys' 64 bits in six digits of 11 bits, the lowest first;
    // one pass counts every digit, and a digit that all keys share is skipped.
    constexpr int BITS = 11, DIGITOS = 6, BALDES = 1 << BITS;
    const std::size_t n = chave.size();
    // Every element is written before it is read: no zeroing.
    r.u.resize(n);
    r.u2.resize(n);
    r.o2.resize(n);
    auto &u = r.u, &u2 = r.u2;
    auto& o2 = r.o2;
    ordem.resize(n);
    r.conta.assign(std::size_t(DIGITOS) * BALDES, 0);
    std::uint32_t* conta = r.conta.data();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t x = ChaveOrdenada(chave[i]);
        u[i] = x;
        ordem[i] = static_cast<int>(i);
        for (int d = 0; d < DIGITOS; ++d)
            ++conta[d * BALDES + ((x >> (BITS * d)) & (BALDES - 1))];
    }
    if (n == 0) return;
    for (int d = 0; d < DIGITOS; ++d) {
        const int desloca = BITS * d;
        std::uint32_t* c = conta + d * BALDES;
        if (c[(u[0] >> desloca) & (BALDES - 1)] == n) continue;
        std::uint32_t inicio = 0;
        for (int b = 0; b < BALDES; ++b) {
            const std::uint32_t qtd = c[b];
            c[b] = inicio;
            inicio += qtd;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t p = c[(u[i] >> desloca) & (BALDES - 1)]++;
            u2[p] = u[i];
            o2[p] = ordem[i];
        }
        u.swap(u2);
        ordem.swap(o2);
    }
}

namespace {

// Steps 9 of the statistics: the order of the included observations and the statistic.
double DurbinWatson(ContextoCalculo& ctx, TrabalhoCalculo& w) {
    const int k = w.k, dep = k - 1, var = ctx.nVariavelDWCompacta;
    if (ctx.nChaveDW == -1 || var < 0 || var >= k) return -1.0;
    const int* cur = w.busca.cur;
    // An independent's key is the same for every candidate of a calculation: its order
    // is sorted once and kept.
    RascunhoOrdem& r = ctx.rascunhoDW;
    std::vector<int>& ordem = var == dep ? r.ordem : ctx.ordemDW;
    if (var == dep || ctx.nVariavelOrdemDW != var || ordem.size() != std::size_t(w.n)) {
        std::size_t passo = 1;
        const double* yt = w.ValoresTransformados(dep, passo);
        std::vector<double>& chave = r.chave;
        chave.resize(std::size_t(w.n));
        const DadosPreparados& dp = w; // read only: the shared values are not copied
        for (int i = 0; i < w.n; ++i)
            chave[std::size_t(i)] =
                var == dep ? yt[std::size_t(i) * passo] - w.residuos[std::size_t(i)] // y' - e
                           : dp.Valor(dp.incluidos[std::size_t(i)], var);
        // Equal keys keep the observations' order.
        OrdenaPorChave(chave, ordem, r);
        if (var != dep) ctx.nVariavelOrdemDW = var;
    }
    ctx.nChaveDW = var == dep ? cur[dep] : 0;
    std::vector<double>& ordenados = r.ordenados;
    ordenados.resize(std::size_t(w.n));
    for (std::size_t i = 0; i < ordem.size(); ++i)
        ordenados[i] = w.residuos[std::size_t(ordem[i])];
    return EstatisticaDW(ordenados);
}

} // namespace

double EstatisticaDW(const std::vector<double>& r) {
    double num = 0.0, den = 0.0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (i >= 1) num += (r[i] - r[i - 1]) * (r[i] - r[i - 1]);
        den += r[i] * r[i];
    }
    if (den == 0.0) den = 0.0001;
    return num / den;
}

void CopiaColunasEquacao(CabecalhoModelo& d, int v, const CabecalhoModelo& o, int p, int e) {
    d.nTransformacao[v][e] = o.nTransformacao[p][e];
    d.dT[v][e] = o.dT[p][e];
    d.dCoeficiente[v][e] = o.dCoeficiente[p][e];
    d.dSignificancia[v][e] = o.dSignificancia[p][e];
    d.dDurbinWatson[v][e] = o.dDurbinWatson[p][e];
    d.dEfeitoPercentual[v][e] = o.dEfeitoPercentual[p][e];
}

void ExpandeResultados(ContextoCalculo& ctx, const CabecalhoModelo& t, int e) {
    CabecalhoModelo& bib = *ctx.cabBiblioteca;
    const int K = NumeroVariaveis(bib);
    int p = 0;
    for (int v = 0; v < K; ++v) {
        if (bib.bHabilitada[v] == 1) {
            CopiaColunasEquacao(bib, v, t, p, e);
            bib.nTransformacaoVariavel[v] = ctx.nTransformacaoCompacta[p];
            if (p == ctx.nVariavelDWCompacta) bib.nVariavelOrdenacaoDW = v;
            ++p;
        } else {
            bib.nTransformacao[v][e] = 0;
            bib.dT[v][e] = bib.dCoeficiente[v][e] = bib.dSignificancia[v][e] = 0.0;
            bib.dDurbinWatson[v][e] = bib.dEfeitoPercentual[v][e] = 0.0;
            bib.nTransformacaoVariavel[v] = 0;
        }
    }
}

void CalculaEstatisticas(ContextoCalculo& ctx, TrabalhoCalculo& w) {
    CabecalhoModelo& cab = *w.cab;
    const int k = w.k, n = w.n, e = w.e, dep = k - 1;
    const int* cur = w.busca.cur;
    const double* b = w.b;

    for (int p = 0; p < k; ++p)
        cab.nTransformacao[p][e] = cur[p];

    double ssr = 0.0;
    for (int p = 0; p < dep; ++p)
        ssr += b[p] * w.M2[p][dep];
    const double sse = w.M2[dep][dep] - ssr;
    double d = sse * (k - 1) / (n - k);
    if (d == 0.0) d = 0.0001;
    cab.dFisher[e] = ssr / d;

    double somaBV = 0.0;
    for (int p = 0; p < dep; ++p)
        somaBV += b[p] * w.V[p];
    const double a = (w.V[dep] - somaBV) / n;
    cab.dCoeficiente[dep][e] = a;

    const double* xs[MAX_VARIAVEIS];
    std::size_t passo = 1;
    for (int p = 0; p < k; ++p)
        xs[p] = w.ValoresTransformados(p, passo);
    double q = 0.0, sseDireto = 0.0;
    const DadosPreparados& dp = w; // read only: the shared values are not copied
    for (int i = 0; i < n; ++i) {
        const std::size_t j = std::size_t(i) * passo;
        const double yh = AjustadoTransformado(xs, j, b, dep, a);
        const double r = xs[dep][j] - yh;
        w.residuos[std::size_t(i)] = r;
        q += r * r;
        const double dd =
            dp.Valor(dp.incluidos[std::size_t(i)], dep) - InverteTransformacao(yh, cur[dep], 1.0);
        sseDireto += dd * dd;
    }

    const double qd = (w.SST - sseDireto) / w.SST;
    cab.dCorrelacaoBruta[e] = qd < 0 ? -std::sqrt(std::fabs(qd)) : std::sqrt(qd);
    const double gl = ctx.opcoesEscolhidas.nCalculoCoeficientes == COEF_MAXIMA_VEROSSIMILHANCA
                          ? double(n)
                          : double(n - k);
    cab.dDesvioPadraoEstimativa[e] = std::sqrt(sseDireto / gl);

    const double s2 = q / gl;
    cab.dDesvioPadrao[e] = s2 == 0.0 ? 0.0001 : std::sqrt(s2);

    for (int p = 0; p < dep; ++p) {
        double c = DiagonalInversa(w.M2, dep, p);
        if (c == 0.0) c = 0.0001;
        const double t = b[p] / std::sqrt(std::fabs(c) * s2);
        cab.dT[p][e] = t;
        cab.dSignificancia[p][e] = 100.0 * calcular::CalculaSignificanciaT(n - k, t);
    }

    // The residual write-back: into the records just before the file is written.
    if (!ctx.residuos || ctx.residuos->Linhas() != n || e >= ctx.residuos->Colunas())
        ctx.residuos = std::make_shared<ColunasResiduos>(n, e + 1);
    // With the fast engine's columns the write computes them again from the coefficients
    // (a hundred fresh columns of residuals cost more than that on these machines).
    if (ctx.avaliador && std::all_of(w.colunas, w.colunas + k, [](const double* c) { return c; }))
        ctx.residuos->Recalculavel(e, k, w.colunas, b, a, ctx.avaliador);
    else
        std::copy(w.residuos.begin(), w.residuos.end(), ctx.residuos->Escreve(e));

    for (int p = 0; p < dep; ++p)
        cab.dDurbinWatson[p][e] = 0.0;
    cab.dDurbinWatson[dep][e] = DurbinWatson(ctx, w);

    double T[MAX_VARIAVEIS];
    for (int p = 0; p < dep; ++p)
        T[p] = TransformaValor(w.dicotomica[p] ? w.minimo[p] : w.media[p], cur[p], 1.0);
    auto estimativa = [&] {
        double s = 0.0;
        for (int p = 0; p < dep; ++p)
            s += b[p] * T[p];
        double y = InverteTransformacao(a + s, cur[dep], 1.0);
        return y == 0.0 ? 0.0001 : y;
    };
    const double y0 = estimativa();
    for (int p = 0; p < dep; ++p) {
        const double guardado = T[p];
        const double x1 =
            w.dicotomica[p] ? w.maximo[p] : w.media[p] + 0.1 * (w.maximo[p] - w.minimo[p]);
        T[p] = TransformaValor(x1, cur[p], 1.0);
        const double y1 = estimativa();
        cab.dEfeitoPercentual[p][e] = (y1 - y0) * (1.0 / y0) * 100.0;
        T[p] = guardado;
    }
    cab.dT[dep][e] = cab.dSignificancia[dep][e] = cab.dEfeitoPercentual[dep][e] = 0.0;

    cab.nCalculado = METODO_DIRIGIDO;
    *ctx.cabBiblioteca = cab;
    ExpandeResultados(ctx, cab, e);

    CabecalhoModelo& bib = *ctx.cabBiblioteca;
    int c1 = 0, c164 = 0, c196 = 0;
    bib.nOutliers[e] = 0;
    for (int i = 0; i < n; ++i) {
        const double z = std::fabs(w.residuos[std::size_t(i)] / bib.dDesvioPadrao[e]);
        c1 += z <= 1.0;
        c164 += z <= 1.64;
        c196 += z <= 1.96;
        if (z > 2.0) ++bib.nOutliers[e];
    }
    bib.nResiduos1[e] = c1 * 100 / n;
    bib.nResiduos164[e] = c164 * 100 / n;
    bib.nResiduos196[e] = c196 * 100 / n;
    if (!ctx.criticosF) ctx.criticosF = calcular::LeCriticosF(bib, ctx.szDiretorioPrograma);
    bib.dSignificanciaModelo[e] = calcular::NivelConfiancaF(bib.dFisher[e], *ctx.criticosF);
}
