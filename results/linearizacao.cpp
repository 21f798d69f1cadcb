/*
 * Searches for a power exponent for one enabled variable of the chosen equation. MontaDados
 * gathers the included records with every variable transformed except that one, kept raw; each
 * trial exponent rewrites its column through AplicaExpoente, refits by least squares and scores
 * the determination, on the transformed scale or, under SELECAO_ESTIMATIVA, on the direct scale
 * through EscalaDireta. The walk starts at the exponent matching the current transformation and
 * stops at the first worse step. The kept exponent's statistics are built in a separate header and
 * reach the working copy and the records' residuals only when all are finite.
 */
#include "results/linearizacao.h"

#include "model/numeros.h"
#include "model/tabelas_estatisticas.h"
#include "model/transformacoes.h"
#include "resources/textos.h"
#include "results/formato.h"
#include "results/minimos_quadrados.h"
#include "results/variaveis.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace {

constexpr double GUARDA_ZERO = 0.0001;

// Only an exact zero is replaced, keeping the standard deviation, the t denominators and the F and
// Durbin-Watson divisors away from division by zero.
double Guarda(double x) { return x == 0.0 ? GUARDA_ZERO : x; }

// The included observations' data for the search, as step 2 of the search builds it.
struct DadosBusca {
    // Row i of every vector below belongs to record registros[i], which is how the kept residuals
    // find their records.
    std::vector<int> registros;            // positions of the included records
    std::vector<std::vector<double>> x;    // enabled independents, v raw
    std::vector<double> y;                 // dependent, raw when v is the dependent
    std::vector<double> yDireto;           // dependent, raw
    std::vector<double> base;              // v, raw
    int coluna = -1;                       // v's column, -1 when v is the dependent
};

DadosBusca MontaDados(const CabecalhoModelo& cab, const ListaDados& dados,
                      const std::vector<int>& idx, int vModelo, int e) {
    DadosBusca d;
    const int k = static_cast<int>(idx.size());
    // The last enabled index is the dependent; x gets one column per other enabled variable.
    const int dep = idx.back();
    d.x.resize(k - 1);
    const int nReg = NumeroRegistros(cab, dados.size());
    for (int r = 0; r < nReg; ++r) {
        const RegistroDado* reg = dados[r].get();
        if (!reg || reg->bDesabilitado)
            continue;
        d.registros.push_back(r);
        for (int j = 0; j < k - 1; ++j) {
            const double bruto = reg->dValores[idx[j]];
            // v stays raw here because AplicaExpoente overwrites its column on every trial.
            d.x[j].push_back(idx[j] == vModelo ? bruto
                                               : TransformaVariavel(&cab, bruto, idx[j], e));
        }
        const double y = reg->dValores[dep];
        d.y.push_back(vModelo == dep ? y : TransformaVariavel(&cab, y, dep, e));
        d.yDireto.push_back(y);
        d.base.push_back(reg->dValores[vModelo]);
    }
    // coluna stays -1 when v is the dependent, so AplicaExpoente writes y instead.
    for (int j = 0; j < k - 1; ++j)
        if (idx[j] == vModelo)
            d.coluna = j;
    return d;
}

// The data with v's values replaced by base^p.
void AplicaExpoente(DadosBusca& d, double p) {
    auto& destino = d.coluna >= 0 ? d.x[d.coluna] : d.y;
    for (std::size_t i = 0; i < d.base.size(); ++i)
        destino[i] = std::pow(d.base[i], p);
}

// Sums of squares of the fit brought back to the direct scale.
struct Direta {
    double sst = 0.0, sse = 0.0;
};
// Precondition n > 0, which BuscaPotencias checks before any call; fitted values go back through
// the dependent's transformation and exponent so the sums compare with the raw dependent.
Direta EscalaDireta(const DadosBusca& d, const AjusteLinear& aj, int codigo, double p) {
    Direta r;
    const std::size_t n = d.yDireto.size();
    const double media = std::accumulate(d.yDireto.begin(), d.yDireto.end(), 0.0) / n;
    for (std::size_t i = 0; i < n; ++i) {
        const double est = InverteTransformacao(aj.ajustado[i], codigo, p);
        r.sse += (d.yDireto[i] - est) * (d.yDireto[i] - est);
        r.sst += (d.yDireto[i] - media) * (d.yDireto[i] - media);
    }
    return r;
}

double ProximoExpoente(double p, double passo) {
    p += passo;
    // x^0 is a constant column, so an exponent landing on zero, allowing for rounding, moves one
    // more step: -0.5 with step 0.5 becomes 0.5.
    if (std::fabs(p) < 1e-10)
        p += passo;
    return p;
}

} // namespace

int NumeroPassos(const std::string& incremento, const std::string& passo) {
    double I = 0.0, P = 0.0;
    LeNumero(incremento, I);
    LeNumero(passo, P);
    // Example: I = 1 and P = 0.3 give trunc(3.33) = 3 steps; a ratio below 1, negative or not
    // finite gives 0, and the count is capped at a million.
    if (P == 0.0)
        P = 1.0;
    const double razao = std::trunc(I / P);
    if (!std::isfinite(razao) || razao < 1)
        return 0;
    return static_cast<int>(std::min(razao, 1e6));
}

ResultadoLinearizacao BuscaPotencias(CabecalhoModelo& copia, ListaDados& dados, int variavel,
                                     const std::string& incremento, const std::string& passo,
                                     Notificador& notificador,
                                     const std::function<void(int)>& progresso) {
    ResultadoLinearizacao res;
    double I = 0.0, P = 0.0;
    LeNumero(incremento, I);
    LeNumero(passo, P);
    const auto idx = IndicesHabilitadas(copia);
    if (variavel < 0 || variavel >= static_cast<int>(idx.size())) {
        // variavel -1 (no checked row) or out of range: message 326 and an empty result.
        notificador.Mensagem(Texto(326));
        return res;
    }
    const int e = EquacaoEscolhida(copia);
    const int k = static_cast<int>(idx.size());
    const int dep = idx.back();
    const int v = idx[variavel];
    const bool bDependente = v == dep;

    const int codigo = copia.nTransformacao[v][e];
    double p0 = 1.0;
    bool bSobe = false;
    // The start exponent is the power matching the current transformation; the search first goes
    // up for x, x² and a power of non-negative exponent, and down for the rest. ln(x) starts at
    // 0.2, and an unlisted code starts at 1 going down.
    switch (codigo) {
    case TRANSF_POTENCIA: p0 = copia.dExpoente[v][e]; bSobe = !(p0 < 0); break;
    case TRANSF_X: p0 = 1.0; bSobe = true; break;
    case TRANSF_INVERSO: p0 = -1.0; break;
    case TRANSF_LN: p0 = 0.2; break;
    case TRANSF_QUADRADO: p0 = 2.0; bSobe = true; break;
    case TRANSF_RAIZ: p0 = 0.5; break;
    case TRANSF_INVERSO_QUADRADO: p0 = -2.0; break;
    case TRANSF_INVERSO_RAIZ: p0 = -0.5; break;
    default: break;
    }
    if (P == 0.0)
        P = 1.0;
    const int N = NumeroPassos(incremento, passo);
    // A non-finite stored exponent or no step ends the search with nothing changed.
    if (N < 1 || !std::isfinite(p0))
        return res;
    res.nPassos = N;

    DadosBusca d = MontaDados(copia, dados, idx, v, e);
    const int n = static_cast<int>(d.y.size());
    if (n == 0)
        return res;
    const bool bEstimativa = copia.opcoes.nSelecaoModelo == SELECAO_ESTIMATIVA;
    // The stored squared correlation is the bar every trial must reach; which correlation depends
    // on the selection criterion.
    double referencia = bEstimativa ? copia.dCorrelacaoBruta[e] * copia.dCorrelacaoBruta[e]
                                    : copia.dCorrelacao[e] * copia.dCorrelacao[e];

    const double expoenteAntes = copia.dExpoente[v][e];
    // Set before criterio runs so that, when v is the dependent, EscalaDireta inverts with the
    // power and the trial exponent.
    copia.nTransformacao[v][e] = TRANSF_POTENCIA;
    auto criterio = [&](double p) {
        AplicaExpoente(d, p);
        const AjusteLinear aj = AjustaMinimosQuadrados(d.x, d.y);
        if (!aj.bOk)
            return std::numeric_limits<double>::quiet_NaN();
        if (bEstimativa) {
            const Direta dir = EscalaDireta(d, aj, copia.nTransformacao[dep][e],
                                            bDependente ? p : copia.dExpoente[dep][e]);
            return (dir.sst - dir.sse) / dir.sst;
        }
        return (aj.sqTotal - aj.sqResidual) / aj.sqTotal;
    };

    double p = p0, degrau = bSobe ? P : -P;
    // A search that starts downward counts as already turned, so a failing first step ends it.
    bool bMelhorou = false, bInvertido = !bSobe;
    for (int s = 1; s <= N; ++s) {
        if (progresso)
            progresso(s);
        const double tentativa = ProximoExpoente(p, degrau);
        if (bDependente)
            copia.dExpoente[v][e] = tentativa;
        const double q = criterio(tentativa);
        res.passos.push_back({tentativa, q});
        // A tie is not worse, so the search goes on through equal scores.
        if (!std::isfinite(q) || q < referencia) {
            // a worse (or incomputable) fit: the first step up turns the search down
            if (s == 1 && !bInvertido) {
                bInvertido = true;
                degrau = -degrau;
                p = p0;
                // s = 0 becomes 1 at the loop's increment: the search restarts from p0 the other
                // way with all N steps, and the rejected try stays in passos. Example: from x with
                // P = 0.5, a worse 1.5 turns it to 0.5, then -0.5, skipping 0.
                s = 0;
                continue;
            }
            break;
        }
        referencia = q;
        p = tentativa;
        bMelhorou = true;
    }

    auto restaura = [&] {
        copia.nTransformacao[v][e] = codigo;
        copia.dExpoente[v][e] = expoenteAntes;
    };
    // With no improvement the variable's transformation and exponent go back as they were,
    // including the exponent written for a dependent.
    if (!bMelhorou) {
        restaura();
        return res;
    }

    // The statistics of the kept exponent, in a trial copy first: nothing non-finite is
    // applied.
    auto nova = std::make_unique<CabecalhoModelo>(copia);
    CabecalhoModelo& c = *nova;
    c.nTransformacao[v][e] = TRANSF_POTENCIA;
    c.dExpoente[v][e] = p;
    // The last criterio call may have left d at a rejected exponent, so the kept one is applied
    // again before the final fit.
    AplicaExpoente(d, p);
    const AjusteLinear aj = AjustaMinimosQuadrados(d.x, d.y);
    // n - k is the residual degrees of freedom; with none left no variance can be computed.
    if (!aj.bOk || n - k <= 0) {
        restaura();
        return res;
    }
    for (int j = 0; j < k - 1; ++j)
        c.dCoeficiente[idx[j]][e] = aj.b[j];
    c.dCoeficiente[dep][e] = aj.a;
    const double s2 = aj.sqResidual / (n - k);
    c.dDesvioPadrao[e] = Guarda(std::sqrt(s2));
    c.dCorrelacao[e] = std::sqrt((aj.sqTotal - aj.sqResidual) / aj.sqTotal);
    for (int j = 0; j < k - 1; ++j) {
        // t = b_j / sqrt(s² c_jj), with c_jj the inverse matrix's diagonal entry.
        const double t = aj.b[j] / std::sqrt(s2 * Guarda(aj.diagonalInversa[j]));
        c.dT[idx[j]][e] = t;
        c.dSignificancia[idx[j]][e] = 100 * CalculaSignificanciaT(n - k, t);
    }
    // F = SSR / (SSE (k - 1) / (n - k)), the regression mean square over the residual mean square.
    const double D = Guarda(aj.sqResidual * (k - 1) / (n - k));
    c.dFisher[e] = (aj.sqTotal - aj.sqResidual) / D;
    c.nEquacaoEscolhida = e;
    c.dSignificanciaModelo[e] = CalculaConfiancaF(c);
    const Direta dir = EscalaDireta(d, aj, c.nTransformacao[dep][e], c.dExpoente[dep][e]);
    const double qd = (dir.sst - dir.sse) / dir.sst;
    // A negative direct-scale determination keeps its sign: qd = -0.04 stores -0.2.
    c.dCorrelacaoBruta[e] = qd < 0 ? -std::sqrt(std::fabs(qd)) : std::sqrt(qd);
    c.dDesvioPadraoEstimativa[e] = std::sqrt(dir.sse / (n - k));

    std::vector<double> residuos(n);
    int c1 = 0, c164 = 0, c196 = 0, outliers = 0;
    for (int i = 0; i < n; ++i) {
        residuos[i] = d.y[i] - aj.ajustado[i];
        // Residuals are on the transformed scale, standardised by the new regression standard
        // deviation.
        const double z = std::fabs(residuos[i] / c.dDesvioPadrao[e]);
        c1 += z <= 1;
        c164 += z <= 1.64;
        c196 += z <= 1.96;
        outliers += z > 2;
    }
    c.nResiduos1[e] = c1 * 100 / n;
    c.nResiduos164[e] = c164 * 100 / n;
    c.nResiduos196[e] = c196 * 100 / n;
    c.nOutliers[e] = outliers;

    const int kModelo = NumeroVariaveis(c);
    // -1 marks the statistic as off, and it then stays -1.
    if (c.dDurbinWatson[kModelo - 1][e] != -1.0) {
        const int vdw = c.nVariavelOrdenacaoDW;
        const auto pos = std::find(idx.begin(), idx.end(), vdw);
        if (pos != idx.end()) {
            // Ordering by the dependent (j == k - 1) uses the fitted values; an ordering variable
            // not among the enabled ones leaves the stored statistic unchanged.
            const int j = static_cast<int>(pos - idx.begin());
            std::vector<std::pair<double, double>> pares(n);
            for (int i = 0; i < n; ++i)
                pares[i] = {j == k - 1 ? aj.ajustado[i] : d.x[j][i], residuos[i]};
            std::stable_sort(pares.begin(), pares.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            double num = 0.0, den = 0.0;
            for (int i = 0; i < n; ++i) {
                den += pares[i].second * pares[i].second;
                if (i > 0)
                    num += (pares[i].second - pares[i - 1].second) *
                           (pares[i].second - pares[i - 1].second);
            }
            // d = Σ(e_i - e_(i-1))² / Σ e_i² over the residuals in sorted order.
            c.dDurbinWatson[kModelo - 1][e] = num / Guarda(den);
        }
    }

    const double figuras[] = {c.dDesvioPadrao[e], c.dCorrelacao[e], c.dFisher[e],
                              c.dCorrelacaoBruta[e], c.dDesvioPadraoEstimativa[e],
                              c.dCoeficiente[dep][e], c.dDurbinWatson[kModelo - 1][e]};
    // Every figure and residual is checked before anything reaches the working copy or the
    // records.
    bool bFinito = std::all_of(std::begin(figuras), std::end(figuras),
                               [](double x) { return std::isfinite(x); });
    for (int j = 0; j < k - 1; ++j)
        bFinito = bFinito && std::isfinite(c.dCoeficiente[idx[j]][e]) && std::isfinite(c.dT[idx[j]][e]);
    for (double r : residuos)
        bFinito = bFinito && std::isfinite(r);
    if (!bFinito) {
        restaura();
        return res;
    }

    // Only here does the working copy change; the records' residuals of e follow through
    // registros.
    copia = c;
    for (int i = 0; i < n; ++i)
        dados[d.registros[i]]->dResiduos[e] = residuos[i];
    res.bAlterada = true;
    res.expoente = p;
    return res;
}

std::array<std::string, 12> MostraResultados(const CabecalhoModelo& cab, int e) {
    std::array<std::string, 12> t;
    if (e < 0 || e >= MAX_EQUACOES)
        return t;
    const double r = cab.dCorrelacao[e], rb = cab.dCorrelacaoBruta[e];
    t[0] = FormataValor("%8.7G", r);
    t[1] = FormataValor("%8.7G", r * r);
    t[2] = FormataValor("%8.7G", rb);
    t[3] = FormataValor("%8.7G", rb * rb);
    t[4] = FormataValor("%-9.2f", cab.dFisher[e]);
    t[5] = FormataValor("%3.2f", 1 - cab.dSignificanciaModelo[e]);
    const int k = NumeroVariaveis(cab);
    const double dw = k > 0 ? cab.dDurbinWatson[k - 1][e] : -1.0;
    if (dw != -1.0) {
        // TestaDurbinWatson takes a header, so a copy with e chosen is made instead of changing
        // the const one.
        auto c = std::make_unique<CabecalhoModelo>(cab);
        c->nEquacaoEscolhida = e;
        std::string veredito, nivel;
        TestaDurbinWatson(*c, veredito, nivel);
        t[6] = veredito + " " + nivel;
        t[7] = FormataValor("%-9.2f", dw);
    }
    t[8] = FormataValor("%-9.5G", cab.dDesvioPadrao[e]);
    t[9] = FormataValor("%-9.5G", cab.dDesvioPadraoEstimativa[e]);
    const int n = cab.nDadosHabilitados;
    // With no enabled data the percentage is NaN, shown as "Erro".
    t[10] = FormataC("%-4.1d(", cab.nOutliers[e]) +
            FormataValor("%3.2f", n > 0 ? cab.nOutliers[e] * 100.0 / n : NAN) + "%)";
    // %3.3d pads each count to three digits: 68 gives "068".
    t[11] = FormataC("%3.3d - %3.3d - %3.3d", cab.nResiduos1[e], cab.nResiduos164[e],
                     cab.nResiduos196[e]);
    return t;
}

bool AplicaLinearizacao(const std::filesystem::path& arquivo, CabecalhoModelo& documento,
                        const CabecalhoModelo& copia, const ListaDados& dados,
                        const ListaAvaliandos* avaliandos) {
    auto antes = std::make_unique<CabecalhoModelo>(documento);
    // The document's header is replaced before writing because GravaModelo is given it; the saved
    // copy restores it when the write fails.
    documento = copia;
    if (GravaModelo(arquivo, documento, &dados, avaliandos))
        return true;
    documento = *antes;
    return false;
}
