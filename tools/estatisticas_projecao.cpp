/*
 * Prepares sample statistics from a calculated model's header and observations, then projects a
 * property's value with confidence and prediction intervals. PreparaEstatisticas must succeed
 * first. It stores a compact copy of the header, the raw means and bounds of the enabled
 * independents, and the centred inverse, and the projection methods check m_bPreparada. Projeta
 * runs CalculaEstimativas, a regression giving three central estimates in transformed units. It
 * then runs CalculaIntervalos, which builds half-widths from t, the standard deviation and the
 * inverse's factor, and back-transforms all 15 positions. ProjetaPontos repeats Projeta across the
 * area variable's sample range.
 */
#include "tools/estatisticas_projecao.h"

#include "model/matriz.h"
#include "model/notificador.h"
#include "model/transformacoes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The characteristic a transformation cannot take: 0 under 1/x, 1/x² and 1/√x, 0 or less
// under ln, less than 0 under a root, and any value whose transformed value is not a
// number (a negative base under a fractional exponent).
bool Recusado(double x, int codigo, double expoente) {
    // Each case can only reject. Any value not rejected falls through to the finiteness test, so a
    // value that passes its case can still be refused.
    switch (codigo) {
    case TRANSF_INVERSO:
        if (x == 0.0) return true;
        break;
    case TRANSF_LN:
        if (x <= 0.0) return true;
        break;
    case TRANSF_INVERSO_QUADRADO:
        // x * x == 0 also catches a nonzero x so small that its square underflows to zero.
        if (x * x == 0.0) return true;
        break;
    case TRANSF_RAIZ:
        if (x < 0.0) return true;
        break;
    case TRANSF_INVERSO_RAIZ:
        if (x <= 0.0) return true;
        break;
    default:
        break;
    }
    return !std::isfinite(TransformaValor(x, codigo, expoente));
}

int NumeroIncluidos(const CabecalhoModelo& cab, const ListaDados& dados) {
    // Only the first nDados records count, with nDados clamped to 0..MAX_DADOS and to the list's
    // size; null and disabled records among them are skipped.
    const int n =
        std::min<int>(std::clamp(cab.nDados, 0, MAX_DADOS), static_cast<int>(dados.size()));
    int c = 0;
    for (int r = 0; r < n; ++r)
        if (dados[static_cast<std::size_t>(r)] &&
            dados[static_cast<std::size_t>(r)]->bDesabilitado == 0)
            ++c;
    return c;
}

} // namespace

PontoProjecao PontoAdotado(const ResultadosProjecao& r, int nEstimativaAdotada) {
    // Example: adotada 1 (median) gives k = 6, which reads positions 6..10. Out-of-range values
    // clamp to the mode (k = 1) or the mean (k = 11).
    const int k = 5 * std::clamp(nEstimativaAdotada, 0, 2) + 1;
    PontoProjecao p;
    p.dEstimativa = r(k);
    p.dMinimoIC = r(k + 1);
    p.dMaximoIC = r(k + 2);
    p.dMinimoIP = r(k + 3);
    p.dMaximoIP = r(k + 4);
    return p;
}

CEstatisticasProjecao::CEstatisticasProjecao()
    : m_pCabecalhoCompacto(std::make_unique<CabecalhoModelo>()) {
    // The compact header starts all-zero, so the accessors read zeros before the first
    // preparation.
    std::memset(m_pCabecalhoCompacto.get(), 0, sizeof(CabecalhoModelo));
}

CEstatisticasProjecao::~CEstatisticasProjecao() = default;

bool CEstatisticasProjecao::PreparaEstatisticas(const CabecalhoModelo& cab, const ListaDados& dados,
                                                Notificador* notificador) {
    const int kTotal = NumeroVariaveis(cab);
    // The last variable, the dependent, must be enabled (exactly 1), or nothing is prepared.
    if (kTotal < 1 || cab.bHabilitada[kTotal - 1] != 1) return false;
    const int n = NumeroIncluidos(cab, dados);
    // These early returns leave every member, m_bPreparada included, as the previous preparation
    // left it.
    if (n < 1) return false;
    const int nx = ContaIndependentesHabilitadas(cab);
    // k is the enabled independents plus the dependent, the K later used with the Student-t value.
    const int k = nx + 1;
    const int e = EquacaoEscolhida(cab);

    std::vector<double> medias(static_cast<std::size_t>(nx)), maximos(medias), minimos(medias);
    bool bInvertida = false;
    try {
        // The transformed matrix goes to the inverse even when there are no independents (nx 0).
        Matriz transformada(n, nx);
        if (nx > 0) {
            Matriz bruta(n, nx);
            PreencheMatrizXOriginal(bruta, cab, dados);
            PreencheMatrizXEquacao(transformada, cab, dados, -1, e);
            for (int p = 0; p < nx; ++p) {
                const auto i = static_cast<std::size_t>(p);
                // Column p + 1 of the matrix holds enabled independent p. Raw means divide by n,
                // the count of included observations.
                medias[i] = bruta.Column(p + 1).Sum() / n;
                maximos[i] = bruta.Column(p + 1).Maximum();
                minimos[i] = bruta.Column(p + 1).Minimum();
            }
        }
        // The transformed means are the centred inverse's: the deviations of the
        // intervals are taken from them.
        bInvertida = m_inversa.Calcula(transformada.Store(), n, nx);
    } catch (ExcecaoMatriz&) {
        // A matrix exception is handled the same way as a singular matrix.
        bInvertida = false;
    }

    // The header, counts and raw statistics are stored before the singularity check, so a failed
    // inversion still replaces them.
    CompactaCabecalho(m_pCabecalhoCompacto.get(), cab);
    m_nVariaveis = k;
    m_nDados = n;
    m_nEquacao = e;
    m_dMedias = std::move(medias);
    m_dMaximos = std::move(maximos);
    m_dMinimos = std::move(minimos);
    if (!bInvertida) {
        m_inversa = InversaCentrada();
        m_bPreparada = false;
        if (notificador) notificador->Mensagem(MENSAGEM_MATRIZ_SINGULAR);
        return false;
    }
    m_bPreparada = true;
    return true;
}

int CEstatisticasProjecao::CodigoDependente() const {
    if (m_nVariaveis < 1) return TRANSF_X;
    // This reads the compact header saved at preparation, so later edits to the model do not
    // change projections until PreparaEstatisticas runs again.
    return m_pCabecalhoCompacto->nTransformacao[m_nVariaveis - 1][m_nEquacao];
}

double CEstatisticasProjecao::InverteDependente(double y) const {
    if (m_nVariaveis < 1) return y;
    return InverteTransformacao(y, CodigoDependente(),
                                m_pCabecalhoCompacto->dExpoente[m_nVariaveis - 1][m_nEquacao]);
}

bool CEstatisticasProjecao::CalculaEstimativas(std::span<const double> x, ResultadosProjecao& r,
                                               double* yChapeu) const {
    const int nx = m_nVariaveis - 1;
    // x must hold at least K − 1 values, one per enabled independent in enabled order; any extra
    // values are ignored.
    if (!m_bPreparada || static_cast<int>(x.size()) < nx) return false;
    const CabecalhoModelo& cab = *m_pCabecalhoCompacto;
    const int e = m_nEquacao;
    // The constant term sits at row nx of dCoeficiente, after the nx independent coefficients.
    double y = cab.dCoeficiente[nx][e];
    for (int p = 0; p < nx; ++p) {
        const double xp = x[static_cast<std::size_t>(p)];
        const int codigo = cab.nTransformacao[p][e];
        if (Recusado(xp, codigo, cab.dExpoente[p][e])) return false;
        y += cab.dCoeficiente[p][e] * TransformaValor(xp, codigo, cab.dExpoente[p][e]);
    }
    const double s = cab.dDesvioPadrao[e];
    // Under a logarithmic dependent with standard deviation s, the estimates are mode y − s²,
    // median y and mean y + s²/2. Example: y 10 and s 0.2 give 9.96, 10 and 10.02.
    if (DependenteLogaritmica()) {
        r(1) = y - s * s;
        r(6) = y;
        r(11) = y + s * s / 2;
    } else {
        r(1) = r(6) = r(11) = y;
    }
    // yChapeu receives the regression value y (the median position) back in the dependent's units.
    if (yChapeu) *yChapeu = InverteDependente(y);
    return true;
}

void CEstatisticasProjecao::CalculaIntervalos(std::span<const double> x, double t,
                                              ResultadosProjecao& r) const {
    if (!m_bPreparada)
        return;
    const int k = m_nVariaveis;
    const CabecalhoModelo& cab = *m_pCabecalhoCompacto;
    const int e = m_nEquacao;
    std::vector<double> transformados(static_cast<std::size_t>(k - 1), 0.0);
    // Any position beyond x's size stays 0 in the transformed vector.
    for (int p = 0; p + 1 < k && p < static_cast<int>(x.size()); ++p)
        transformados[static_cast<std::size_t>(p)] =
            TransformaVariavel(&cab, x[static_cast<std::size_t>(p)], p, e);
    // f is the inverse's factor for this point. The confidence half-width is t·s·√f and the
    // prediction half-width is t·s·√(1+f). Example: t 2, s 0.1 and f 0.25 give hC 0.1 and hP about
    // 0.224.
    const double f = m_inversa.Fator(transformados.data());
    const double s = cab.dDesvioPadrao[e];
    double hC = t * s * std::sqrt(f);
    double hP = t * s * std::sqrt(1.0 + f);
    // A decreasing back-transformation swaps the bounds: the sign keeps the lower one lower.
    const int c = CodigoDependente();
    const bool bDecrescente = c == TRANSF_INVERSO || c == TRANSF_INVERSO_QUADRADO ||
                              c == TRANSF_INVERSO_RAIZ ||
                              (c == TRANSF_POTENCIA && cab.dExpoente[k - 1][e] < 0.0);
    // Under 1/y, for instance, y − h maps back to the larger value. The negated half-widths put
    // the smaller bound at base + 1 and base + 3 after back-transformation.
    if (bDecrescente) {
        hC = -hC;
        hP = -hP;
    }
    for (int base : {1, 6, 11}) {
        const double y = r(base);
        r(base + 1) = y - hC;
        r(base + 2) = y + hC;
        r(base + 3) = y - hP;
        r(base + 4) = y + hP;
    }
    // Back-transformation comes last, once every bound has been built in transformed units.
    for (int i = 1; i <= 15; ++i)
        r(i) = InverteDependente(r(i));
}

int CEstatisticasProjecao::PosicaoRecusada(std::span<const double> x) const {
    if (!m_bPreparada) return -1;
    const CabecalhoModelo& cab = *m_pCabecalhoCompacto;
    // Only as many positions are checked as both x and the prepared model have.
    const int nx = std::min<int>(m_nVariaveis - 1, static_cast<int>(x.size()));
    for (int p = 0; p < nx; ++p)
        if (Recusado(x[static_cast<std::size_t>(p)], cab.nTransformacao[p][m_nEquacao],
                     cab.dExpoente[p][m_nEquacao]))
            return p;
    return -1;
}

std::optional<ResultadosProjecao> CEstatisticasProjecao::Projeta(std::span<const double> x,
                                                                 double t) const {
    ResultadosProjecao r;
    if (!CalculaEstimativas(x, r)) return std::nullopt;
    CalculaIntervalos(x, t, r);
    return r;
}

int CEstatisticasProjecao::ProjetaPontos(std::span<const double> x, int a, double t,
                                         int nEstimativaAdotada, PontosProjecao& pontos) const {
    const int nx = m_nVariaveis - 1;
    // a must be an enabled independent position, and x must cover all of them; otherwise no point
    // is computed.
    if (a < 0 || a >= nx || static_cast<int>(x.size()) < nx) return 0;
    std::vector<double> valores(x.begin(), x.begin() + nx);
    const double minimo = m_dMinimos[static_cast<std::size_t>(a)];
    const double maximo = m_dMaximos[static_cast<std::size_t>(a)];
    for (int j = 0; j < NUM_PONTOS_PROJECAO; ++j) {
        // Each step adds a tenth of the range: j 0 is the minimum and j 10 the maximum. Example: a
        // minimum of 50 and a maximum of 150 give 50, 60, …, 150.
        const double area = minimo + (maximo - minimo) * (j * 0.1);
        valores[static_cast<std::size_t>(a)] = area;
        const auto r = Projeta(valores, t);
        // The returned j is how many leading points were filled; later entries of pontos keep
        // their previous contents.
        if (!r) return j;
        pontos[static_cast<std::size_t>(j)] = PontoAdotado(*r, nEstimativaAdotada);
        pontos[static_cast<std::size_t>(j)].dArea = area;
    }
    return NUM_PONTOS_PROJECAO;
}
