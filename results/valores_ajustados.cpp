/*
 * Computes the chosen equation's fitted values and the validation sample's estimates by regression
 * and network, then formats them into grid rows and chart series. The two Calcula functions read
 * the header and the records and fill structs whose vectors run in parallel, one entry per kept
 * observation in file order. The Preenche, Formata and Colunas functions only read those structs
 * and index every vector by the same row. The network variants take the work records and an
 * evaluator; an empty evaluator gives estimates of 0.
 */
#include "results/valores_ajustados.h"

#include "model/numeros.h"
#include "model/transformacoes.h"
#include "results/formato.h"
#include "results/variaveis.h"

#include <algorithm>
#include <cmath>
#include <limits>

ValoresAjustados CalculaValoresAjustados(const CabecalhoModelo& cab, const ListaDados& dados) {
    ValoresAjustados v;
    const int k = NumeroVariaveis(cab);
    if (k < 1)
        return v;
    const int e = EquacaoEscolhida(cab);
    // The dependent is the last model variable, K-1.
    const int dep = k - 1;
    // A zero standard deviation divides by 1, which leaves the residuals unscaled.
    const double s = cab.dDesvioPadrao[e] == 0.0 ? 1.0 : cab.dDesvioPadrao[e];
    const int nReg = NumeroRegistros(cab, dados.size());
    for (int r = 0; r < nReg; ++r) {
        const RegistroDado* d = dados[r].get();
        // Disabled records are left out, so numero keeps each kept record's 1-based position.
        if (!d || d->bDesabilitado)
            continue;
        const double yT = TransformaDado(&cab, &dados, dep, r);
        const double res = d->dResiduos[e];
        v.numero.push_back(r + 1);
        v.observado.push_back(d->dValores[dep]);
        // The stored residual is on the transformed scale. The estimate is the transformed
        // observation minus that residual, taken back to prices: a transformed 5.0 with residual
        // 0.2 gives the inverse of 4.8.
        v.estimado.push_back(
            InverteTransformacao(yT - res, cab.nTransformacao[dep][e], cab.dExpoente[dep][e]));
        v.residuoPadronizado.push_back(res * (1 / s));
    }
    return v;
}

void FormataLinhaValoresAjustados(const ValoresAjustados& v, int i, std::string* c,
                                  double* valores) {
    const auto k = static_cast<std::size_t>(i);
    // This residual is recomputed on the price scale, unlike residuoPadronizado: observed 200 and
    // estimated 190 give 10 and a relative 5 percent.
    const double res = v.observado[k] - v.estimado[k];
    const double f[6] = {double(v.numero[k]), v.observado[k], v.estimado[k], res,
                         res / v.observado[k] * 100, v.residuoPadronizado[k]};
    if (valores) std::copy(f, f + 6, valores);
    if (!c) return;
    c[0] = FormataC("%d", v.numero[k]);
    // Columns 1 to 4 take two decimals; the standardised residual takes "%5.2f".
    for (int j = 1; j < 5; ++j)
        c[j] = FiguraNumero(f[j], 2);
    c[5] = FiguraValor("%5.2f", f[5]);
}

std::vector<std::array<std::string, 6>> PreencheValoresAjustados(const ValoresAjustados& v) {
    return LinhasDeTexto<6>(v.numero.size(), [&](int i, std::string* c) {
        FormataLinhaValoresAjustados(v, i, c);
    });
}

int ClassesAderencia(int nIncluidos) {
    // 100 observations give 10 classes, 4 give 3 (the floor) and 2000 give 32 (the cap); a
    // negative count counts as 0.
    return std::min(32, static_cast<int>(std::max(3.0, std::sqrt(std::max(nIncluidos, 0)))));
}

DadosGrafico GraficoEstimadosObservados(const std::vector<double>& observado,
                                        const std::vector<double>& estimado,
                                        const std::vector<int>& rotulos) {
    DadosGrafico g;
    g.series.resize(3);
    g.tituloEixoY = "Valor Estimado";
    g.tituloEixoX = "Preço Observado";
    // An empty sample returns the titled chart with three empty series, so max_element is never
    // dereferenced at end. estimado and rotulos are read at every index of observado.
    if (observado.empty()) return g;
    const double maximo = std::max(*std::max_element(observado.begin(), observado.end()),
                                   *std::max_element(estimado.begin(), estimado.end()));
    const double minimo = std::min(*std::min_element(observado.begin(), observado.end()),
                                   *std::min_element(estimado.begin(), estimado.end()));
    for (std::size_t i = 0; i < observado.size(); ++i)
        g.series[1].pontos.push_back(
            {observado[i], estimado[i], FormataC("%i", rotulos[i]), CorPonto::EstiloPonto});
    // The diagonal y = x runs from the smaller minimum to the larger maximum, so every point falls
    // within its extent.
    g.series[2].pontos.push_back({minimo, minimo, {}, CorPonto::Preto});
    g.series[2].pontos.push_back({maximo, maximo, {}, CorPonto::Preto});
    return g;
}

std::array<DadosGrafico, 2> PreencheGraficosAderencia(const ValoresAjustados& v, int nClasses) {
    std::array<DadosGrafico, 2> g;
    g[0] = GraficoEstimadosObservados(v.observado, v.estimado, v.numero);
    const std::size_t n = v.numero.size();

    auto& h = g[1];
    h.titulo = "Distribuição Freqüências";
    h.series.resize(2);
    h.eixoX = {true, -3.5, 3.5};
    double x = -3.1;
    // x is raised before each point, so the 61 points run from about -3.0 to 3.0 in steps of 0.1.
    // They trace the standard normal density, with 6.283184 as 2π.
    for (int i = 0; i < 61; ++i) {
        x += 0.1;
        h.series[1].pontos.push_back(
            {x, std::exp(-x * x / 2) * (1 / std::sqrt(6.283184)), {}, CorPonto::Azul});
    }
    // At least two classes keeps k - 1 from being zero in the width.
    const int k = std::max(nClasses, 2);
    if (n > 0) {
        const auto& z = v.residuoPadronizado;
        const double zMax = *std::max_element(z.begin(), z.end());
        const double zMin = *std::min_element(z.begin(), z.end());
        // Class centres run from zMin to zMax in k - 1 steps, and the end classes reach half a
        // width beyond them. For example, z from -2 to 2 with k = 5 gives w = 1, centres -2..2,
        // and a first class of [-2.5, -1.5).
        const double w = (zMax - zMin) / (k - 1);
        double lo = zMin - w / 2;
        // Each class's share over its width: a density, on the normal curve's scale. Equal
        // residuals leave no width and every bar at 0.
        for (int j = 0; j < k; ++j, lo += w) {
            double conta = 0;
            for (double zi : z)
                conta += w != 0.0 && lo <= zi && lo + w > zi;
            const double densidade = w == 0.0 ? 0.0 : conta / n / w;
            h.series[0].pontos.push_back({lo + w / 2, densidade, {}, CorPonto::Verde});
        }
    }
    return g;
}

std::vector<std::array<std::string, 5>>
PreencheValoresAjustadosRNA(const CabecalhoModelo& cab, const ListaTrabalho& registros,
                            const AvaliadorRede& avalia, std::vector<std::array<double, 5>>* valores) {
    std::vector<std::array<std::string, 5>> linhas;
    if (valores) valores->clear();
    // The work record's values are read by enabled position, with the dependent at k - 1.
    const int k = static_cast<int>(IndicesHabilitadas(cab).size());
    const int nReg = NumeroRegistros(cab, registros.size());
    if (k < 1)
        return linhas;
    for (int r = 0; r < nReg; ++r) {
        const RegistroTrabalho* t = registros[r].get();
        if (!t || t->bExcluido)
            continue;
        const double y = t->dValores[k - 1];
        const double est = avalia ? avalia(t->dValores) : 0.0;
        const std::array<double, 5> f = {double(t->nNumero), y, est, y - est,
                                         y == 0.0 ? 0.0 : (y - est) / y * 100};
        linhas.push_back({FormataC("%d", t->nNumero), FiguraNumero(f[1], 4), FiguraNumero(f[2], 4),
                          FiguraNumero(f[3], 4), FiguraNumero(f[4], 4)});
        if (valores) valores->push_back(f);
    }
    return linhas;
}

std::array<DadosGrafico, 2> PreencheGraficosAderenciaRNA(const CabecalhoModelo& cab,
                                                         const ListaTrabalho& registros,
                                                         const AvaliadorRede& avalia) {
    std::vector<double> observado, estimado;
    std::vector<int> posicao;
    const int k = static_cast<int>(IndicesHabilitadas(cab).size());
    const int nReg = NumeroRegistros(cab, registros.size());
    // Testing k in the loop condition leaves both charts titled but empty when no variable is
    // enabled.
    for (int r = 0; k >= 1 && r < nReg; ++r) {
        const RegistroTrabalho* t = registros[r].get();
        if (!t || t->bExcluido)
            continue;
        observado.push_back(t->dValores[k - 1]);
        estimado.push_back(avalia ? avalia(t->dValores) : 0.0);
        posicao.push_back(r + 1);
    }
    std::array<DadosGrafico, 2> g;
    g[0] = GraficoEstimadosObservados(observado, estimado, posicao);
    // Unlike the adherence chart, this one carries no axis titles.
    g[0].tituloEixoX.clear();
    g[0].tituloEixoY.clear();
    g[1].series.resize(2);
    for (std::size_t i = 0; i < posicao.size(); ++i) {
        const std::string rotulo = FormataC("%i", posicao[i]);
        g[1].series[0].pontos.push_back({double(posicao[i]), observado[i], rotulo,
                                         CorPonto::EstiloPonto});
        g[1].series[1].pontos.push_back({double(posicao[i]), estimado[i], rotulo,
                                         CorPonto::EstiloPonto});
    }
    for (auto& d : g)
        d.titulo = "Valores Estimados x Preços Observados";
    return g;
}

Validacao CalculaValidacao(const CabecalhoModelo& cab, const ListaDados& dados,
                           const AvaliadorRede& avalia) {
    Validacao v;
    const auto idx = IndicesHabilitadas(cab);
    const int k = static_cast<int>(idx.size());
    if (k < 1)
        return v;
    const int e = EquacaoEscolhida(cab);
    const int dep = idx.back();
    const int nReg = NumeroRegistros(cab, dados.size());
    std::vector<double> brutos(k);
    for (int r = 0; r < nReg; ++r) {
        const RegistroDado* d = dados[r].get();
        // Only the validation mark selects a record; the disabled flag is not read.
        if (!d || d->bValidacao == 0)
            continue;
        // The coefficient stored at the dependent's row enters unmultiplied. Each enabled
        // independent then adds its coefficient times its value under equation e's transformation.
        double y = cab.dCoeficiente[dep][e];
        for (int j = 0; j < k - 1; ++j) {
            // brutos keeps the untransformed independent values for the network; its last entry is
            // never written and stays 0.
            brutos[j] = d->dValores[idx[j]];
            y += cab.dCoeficiente[idx[j]][e] * TransformaDadoEquacao(&cab, &dados, idx[j], r, e);
        }
        const double obs = d->dValores[dep];
        const double rl = InverteTransformacao(y, cab.nTransformacao[dep][e], cab.dExpoente[dep][e]);
        // Without a trained network or an evaluator, the network's estimate is 0.
        const double rna = cab.bRedeTreinada && avalia ? avalia(brutos.data()) : 0.0;
        v.numero.push_back(r + 1);
        v.observado.push_back(obs);
        v.estimativaRL.push_back(rl);
        v.estimativaRNA.push_back(rna);
        // Relative residuals are percentages of the observation: observed 100 and estimate 90 give
        // 10.
        v.residuoRelativoRL.push_back((obs - rl) / obs * 100);
        v.residuoRelativoRNA.push_back((obs - rna) / obs * 100);
    }
    return v;
}

std::vector<std::array<std::string, 4>>
ColunasValidacao(const CabecalhoModelo& cab, const Validacao& v,
                 std::vector<std::array<double, 4>>* valores) {
    std::vector<std::array<std::string, 4>> linhas;
    if (valores) valores->clear();
    const bool rede = cab.bRedeTreinada != 0;
    // Without a trained network, the network's two figures are NaN and their cells empty, whatever
    // the stored estimates hold.
    const double nenhum = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t h = 0; h < v.numero.size(); ++h) {
        const std::array<double, 4> f = {rede ? v.estimativaRNA[h] : nenhum, v.estimativaRL[h],
                                         rede ? v.residuoRelativoRNA[h] : nenhum,
                                         v.residuoRelativoRL[h]};
        linhas.push_back({rede ? FiguraNumero(f[0], 2) : "", FiguraNumero(f[1], 2),
                          rede ? FiguraNumero(f[2], 2, true) : "", FiguraNumero(f[3], 2, true)});
        if (valores) valores->push_back(f);
    }
    return linhas;
}
