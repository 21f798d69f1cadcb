/*
 * Builds the frequency distribution of one enabled variable over the non-excluded work records. It
 * produces equal-width classes whose first and last centres are the minimum and maximum, their
 * absolute, relative and cumulative frequencies, the class table rows and the histogram points.
 * AjustaClassesFrequencia and DefineClassesFrequencia keep the header's per-variable class count
 * within 2..64, and CalculaDistFrequencia clamps it again when reading. Work-record values and
 * class counts are indexed by position among the enabled variables, while names and decimals are
 * indexed by model index. LinhasDadosFrequencia lists the same records for the data grid.
 */
#include "results/distribuicao_frequencia.h"

#include "model/numeros.h"
#include "results/formato.h"
#include "results/variaveis.h"

#include <algorithm>
#include <cmath>
#include <limits>

void AjustaClassesFrequencia(CabecalhoModelo& cab, int nIncluidos) {
    const int k = static_cast<int>(IndicesHabilitadas(cab).size());
    // For example, 50 included observations give floor(7.07) = 7 classes. Fewer than 4 give 2, and
    // 1,600 or more give 40.
    const int padrao =
        std::clamp(static_cast<int>(std::floor(std::sqrt(std::max(nIncluidos, 0)))), 2, 40);
    for (int v = 0; v < k; ++v)
        if (cab.nClassesFrequencia[v] < MIN_CLASSES_FREQUENCIA ||
            cab.nClassesFrequencia[v] > MAX_CLASSES_FREQUENCIA)
            cab.nClassesFrequencia[v] = padrao;
}

void DefineClassesFrequencia(CabecalhoModelo& cab, int v, int nClasses) {
    // Positions outside 0..MAX_VARIAVEIS − 1 are ignored.
    if (v >= 0 && v < MAX_VARIAVEIS)
        cab.nClassesFrequencia[v] =
            std::clamp(nClasses, MIN_CLASSES_FREQUENCIA, MAX_CLASSES_FREQUENCIA);
}

DistribuicaoFrequencia CalculaDistFrequencia(const CabecalhoModelo& cab,
                                             const ListaTrabalho& registros, int v) {
    DistribuicaoFrequencia d;
    // Both series exist even for an invalid v, so series 1 can be addressed in every case.
    d.histograma.series.resize(2);
    const auto idx = IndicesHabilitadas(cab);
    if (v < 0 || v >= static_cast<int>(idx.size()))
        return d;
    const int modelo = idx[v];
    d.histograma.titulo = "Dist. Freqüências - " + NomeVariavel(cab, modelo);

    std::vector<double> valores;
    const int nReg = NumeroRegistros(cab, registros.size());
    for (int r = 0; r < nReg; ++r)
        if (registros[r] && registros[r]->bExcluido == 0)
            valores.push_back(registros[r]->dValores[v]);
    const int n = static_cast<int>(valores.size());

    // The stored count is clamped again because the header may hold any value. Since k ≥ 2, the k
    // − 1 below is never 0.
    const int k = std::clamp(cab.nClassesFrequencia[v], MIN_CLASSES_FREQUENCIA,
                             MAX_CLASSES_FREQUENCIA);
    d.nClasses = k;
    d.limiteInferior.assign(k, 0.0);
    d.absoluta.assign(k, 0.0);
    d.relativa.assign(k, 0.0);
    d.acumulada.assign(k, 0.0);
    double minimo = 0.0, maximo = 0.0;
    if (n > 0) {
        minimo = *std::min_element(valores.begin(), valores.end());
        maximo = *std::max_element(valores.begin(), valores.end());
    }
    // The k classes span from the minimum − w/2 to the maximum + w/2. For example, values 10..20
    // with k = 5 give w = 2.5 and lower limits 8.75, 11.25, 13.75, 16.25 and 18.75.
    const double w = (maximo - minimo) / (k - 1);
    d.largura = w;
    d.limiteInferior[0] = minimo - w * 0.5;
    for (int i = 1; i < k; ++i)
        d.limiteInferior[i] = d.limiteInferior[i - 1] + w;
    for (double x : valores) {
        // With w = 0, because every value is equal or there are none, each value is counted in
        // class 0.
        if (w == 0.0) {
            d.absoluta[0] += 1;
            continue;
        }
        // Classes are half-open [lo, lo + w), and the first class that matches takes the value.
        for (int i = 0; i < k; ++i)
            if (d.limiteInferior[i] <= x && x < d.limiteInferior[i] + w) {
                d.absoluta[i] += 1;
                break;
            }
    }
    // With no values, 0/0 makes the relative and cumulative frequencies NaN.
    const double divisor = n > 0 ? n : std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i < k; ++i) {
        d.relativa[i] = d.absoluta[i] / divisor;
        d.acumulada[i] = d.relativa[i] + (i > 0 ? d.acumulada[i - 1] : 0.0);
    }

    // The interval labels show at least one decimal.
    const int casas = std::max(cab.nCasasDecimais[modelo], 1);
    double maiorParte = 0.0;
    for (int i = 0; i < k; ++i) {
        const double lo = d.limiteInferior[i];
        d.linhas.push_back({FormataC("%i", i + 1),
                            FormataNumero(lo, casas) + " - " + FormataNumero(lo + w, casas),
                            FormataNumero(d.absoluta[i], 0),
                            FormataNumeroPercentual(d.relativa[i] * 100, 0, true),
                            FormataNumeroPercentual(d.acumulada[i] * 100, 0, true)});
        // Bars sit at class centres, or at the lower limit when w is 0.
        d.histograma.series[0].pontos.push_back(
            {lo + (w == 0.0 ? 0.0 : w * 0.5), d.relativa[i], {}, CorPonto::Verde});
        // NaN frequencies are skipped when finding the tallest bar. If no bar is above 0, the y
        // axis falls back to 0..1.
        if (std::isfinite(d.relativa[i]))
            maiorParte = std::max(maiorParte, d.relativa[i]);
    }
    d.histograma.eixoY = maiorParte > 0.0 ? Faixa(0.0, maiorParte) : FaixaEixo{true, 0.0, 1.0};
    // The tallest bar ends at or below a labelled tick, never above the axis' last label.
    d.histograma.eixoY.maximoNaMarca = true;
    return d;
}

std::vector<std::vector<std::string>> LinhasDadosFrequencia(const CabecalhoModelo& cab,
                                                            const ListaTrabalho& registros) {
    const auto idx = IndicesHabilitadas(cab);
    std::vector<std::vector<std::string>> linhas;
    const int nReg = NumeroRegistros(cab, registros.size());
    for (int r = 0; r < nReg; ++r) {
        const RegistroTrabalho* t = registros[r].get();
        if (!t || t->bExcluido)
            continue;
        // Each row holds the observation number, then one value per enabled variable with that
        // variable's decimals.
        std::vector<std::string> l{FormataC("%d", t->nNumero)};
        for (std::size_t j = 0; j < idx.size(); ++j)
            l.push_back(FormataNumero(t->dValores[j], cab.nCasasDecimais[idx[j]]));
        linhas.push_back(std::move(l));
    }
    return linhas;
}
