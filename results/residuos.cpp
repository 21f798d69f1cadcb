/*
 * Builds the chosen equation's residual figures for the included observations. CalculaResiduos
 * reads the observed values on both scales and the stored transformed residuals, then derives the
 * estimates, the untransformed residuals, the means and the sums of squares. The row and chart
 * functions only read that result, picking a scale by bEscalaRegressao. DesativaDadosMarcados
 * changes the header and the records and writes the model file, restoring them when the write
 * fails.
 */
#include "results/residuos.h"

#include "model/matriz.h"
#include "model/numeros.h"
#include "model/transformacoes.h"
#include "resources/textos.h"
#include "results/formato.h"
#include "results/variaveis.h"

#include <algorithm>
#include <cmath>
#include <limits>

ResultadoResiduos CalculaResiduos(const CabecalhoModelo& cab, const ListaDados& dados) {
    ResultadoResiduos r;
    const int n = ContaIncluidos(cab, dados);
    const int e = EquacaoEscolhida(cab);
    const int dep = NumeroVariaveis(cab) - 1;
    r.nIncluidos = n;
    // A stored deviation of exactly 0 becomes 1.0, so the standardised residuals divide by a
    // nonzero figure.
    r.desvioPadrao = cab.dDesvioPadrao[e] == 0.0 ? 1.0 : cab.dDesvioPadrao[e];
    r.desvioPadraoEstimativa =
        cab.dDesvioPadraoEstimativa[e] == 0.0 ? 1.0 : cab.dDesvioPadraoEstimativa[e];
    // With no included observation or no variable, nIncluidos is reset to 0, and it is the bound
    // of every row and point loop.
    if (n == 0 || dep < 0) {
        r.nIncluidos = 0;
        return r;
    }
    const int nReg = NumeroRegistros(cab, dados.size());
    // numero holds the 1-based file positions of the enabled records, in file order; row i of the
    // table pairs numero[i] with entry i of the vectors filled below.
    for (int i = 0; i < nReg; ++i)
        if (dados[i] && dados[i]->bDesabilitado == 0)
            r.numero.push_back(i + 1);
    try {
        VetorColuna yT(n), y(n), rT(n);
        yT = 0.0;
        y = 0.0;
        rT = 0.0;
        // The flag picks the scale: the false fill becomes observadoTransf and the true one
        // becomes observado. Any ExcecaoMatriz discards everything and returns a default result.
        PreencheVetorY(yT, cab, dados, false);
        PreencheVetorY(y, cab, dados, true);
        PreencheVetorResiduos(rT, cab, dados);
        for (int i = 1; i <= n; ++i) {
            r.observadoTransf.push_back(yT(i));
            r.observado.push_back(y(i));
            r.residuoTransf.push_back(rT(i));
        }
    } catch (const ExcecaoMatriz&) {
        return ResultadoResiduos{};
    }
    const int cod = cab.nTransformacao[dep][e];
    const double p = cab.dExpoente[dep][e];
    for (int i = 0; i < n; ++i) {
        // The regression-scale estimate is y' minus the stored residual, so y' = 5 and r' = 0.5
        // give 4.5. It is then brought back to the dependent's units, and the untransformed
        // residual is the observed value minus that estimate, not an inverse of r'.
        r.estimadoTransf.push_back(r.observadoTransf[i] - r.residuoTransf[i]);
        r.estimado.push_back(InverteTransformacao(r.estimadoTransf[i], cod, p));
        r.residuo.push_back(r.observado[i] - r.estimado[i]);
        r.media += r.observado[i];
        r.mediaTransf += r.observadoTransf[i];
    }
    r.media /= n;
    r.mediaTransf /= n;
    for (int i = 0; i < n; ++i) {
        r.sqTotal += (r.observado[i] - r.media) * (r.observado[i] - r.media);
        r.sqTotalTransf +=
            (r.observadoTransf[i] - r.mediaTransf) * (r.observadoTransf[i] - r.mediaTransf);
        r.sqResidual += r.residuo[i] * r.residuo[i];
        r.sqResidualTransf += r.residuoTransf[i] * r.residuoTransf[i];
    }
    // The explained sums are total minus residual, so on the estimate scale, where the residuals
    // are not those of the fit, the figure can come out negative.
    r.sqExplicada = r.sqTotal - r.sqResidual;
    r.sqExplicadaTransf = r.sqTotalTransf - r.sqResidualTransf;
    return r;
}

void FormataLinhaResiduos(const ResultadoResiduos& r, bool bEscalaRegressao, int i,
                          std::string* c, double* valores) {
    const double y = bEscalaRegressao ? r.observadoTransf[i] : r.observado[i];
    const double yc = bEscalaRegressao ? r.estimadoTransf[i] : r.estimado[i];
    const double res = bEscalaRegressao ? r.residuoTransf[i] : r.residuo[i];
    const double media = bEscalaRegressao ? r.mediaTransf : r.media;
    const double sqt = bEscalaRegressao ? r.sqTotalTransf : r.sqTotal;
    const double sqe = bEscalaRegressao ? r.sqResidualTransf : r.sqResidual;
    const double sqr = bEscalaRegressao ? r.sqExplicadaTransf : r.sqExplicada;
    const double desvio = (y - media) * (y - media);
    // Cells 2 to 5 and 8 to 10 follow the chosen scale. Cell 6 always uses the untransformed
    // residual over s, and cell 7 the transformed one over s'. For the relative residual, res 10
    // on y 200 gives 5, and y = 0 gives an infinite or NaN cell.
    const double v[11] = {std::numeric_limits<double>::quiet_NaN(),
                          double(r.numero[i]),
                          y,
                          yc,
                          res,
                          100 * res / y,
                          r.residuo[i] / r.desvioPadraoEstimativa,
                          r.residuoTransf[i] / r.desvioPadrao,
                          100 * desvio / sqt,
                          100 * res * res / sqe,
                          100 * (desvio - res * res) / sqr};
    if (valores) std::copy(v, v + 11, valores);
    if (!c) return;
    c[0] = " ";
    c[1] = std::to_string(r.numero[i]);
    // The third argument is true just for the percentage cells, 5 and 8 to 10.
    for (int k = 2; k < 11; ++k)
        c[k] = FiguraNumero(v[k], 2, k == 5 || k >= 8);
}

std::vector<std::array<std::string, 11>> PreencheResiduos(const ResultadoResiduos& r,
                                                          bool bEscalaRegressao) {
    return LinhasDeTexto<11>(static_cast<std::size_t>(std::max(r.nIncluidos, 0)),
                             [&](int i, std::string* c) {
                                 FormataLinhaResiduos(r, bEscalaRegressao, i, c);
                             });
}

DadosGrafico PreencheGraficoResiduos(const ResultadoResiduos& r, bool bEscalaRegressao) {
    DadosGrafico g;
    g.titulo = bEscalaRegressao ? "Resíduos Regressão" : "Residuos Estimativa";
    const auto& x = bEscalaRegressao ? r.estimadoTransf : r.estimado;
    const auto& res = bEscalaRegressao ? r.residuoTransf : r.residuo;
    const double s = bEscalaRegressao ? r.desvioPadrao : r.desvioPadraoEstimativa;
    SerieDados pontos;
    pontos.pontos.reserve(static_cast<std::size_t>(std::max(r.nIncluidos, 0)));
    // z starts at 2, so the vertical axis always reaches at least ±2.5 and takes in the reference
    // lines at ±2; a largest |ordinate| of 3.1 gives a span of -3.6..3.6.
    double lo = std::numeric_limits<double>::infinity(), hi = -lo, z = 2.0;
    for (int i = 0; i < r.nIncluidos; ++i) {
        const double ordenada = res[i] / s;
        if (std::isfinite(x[i])) {
            lo = std::min(lo, x[i]);
            hi = std::max(hi, x[i]);
        }
        if (std::isfinite(ordenada))
            z = std::max(z, std::fabs(ordenada));
        pontos.pontos.push_back({x[i], ordenada, std::to_string(r.numero[i]),
                                 std::fabs(ordenada) >= 2.0 ? CorPonto::Vermelho
                                                            : CorPonto::EstiloPonto});
    }
    // This holds only when some estimate is finite; otherwise three empty series keep the points
    // as series 3.
    if (lo <= hi) {
        g.eixoX = FaixaComMargem(lo, hi);
        g.eixoY = Faixa(-z - 0.5, z + 0.5);
        AdicionaLinhasReferencia(g, g.eixoX.minimo, g.eixoX.maximo);
    } else {
        g.series.resize(3);
    }
    g.series.push_back(std::move(pontos));
    return g;
}

bool DesativaDadosMarcados(const std::filesystem::path& arquivo, CabecalhoModelo& cab,
                           ListaDados& dados, const ListaAvaliandos* avaliandos,
                           const std::vector<int>& numeros, Notificador& notificador) {
    if (numeros.empty())
        return false;
    if (notificador.Pergunta("Deseja desativar os dados selecionados?", BotoesPergunta::SimNao) !=
        RespostaPergunta::Sim)
        return false;
    // The counts are saved first so that a failed write can put them back. Numbers out of range,
    // or naming a null or already disabled record, are skipped, so a repeated number counts once.
    const int nReg = NumeroRegistros(cab, dados.size());
    const int nHabilitados = cab.nDadosHabilitados;
    const int nCalculado = cab.nCalculado;
    std::vector<int> desativados;
    for (int numero : numeros) {
        const int i = numero - 1;
        if (i < 0 || i >= nReg || !dados[i] || dados[i]->bDesabilitado)
            continue;
        dados[i]->bDesabilitado = 1;
        --cab.nDadosHabilitados;
        desativados.push_back(i);
    }
    // The model is marked not calculated and written even when every number was skipped, and true
    // is still returned in that case.
    cab.nCalculado = 0;
    if (!GravaModelo(arquivo, cab, &dados, avaliandos)) {
        // Only the flags this call set are cleared, so records disabled earlier stay disabled.
        for (int i : desativados)
            dados[i]->bDesabilitado = 0;
        cab.nDadosHabilitados = nHabilitados;
        cab.nCalculado = nCalculado;
        notificador.Mensagem(Texto(234), IconeMensagem::Pare);
        return false;
    }
    return true;
}
