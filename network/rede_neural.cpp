/*
 * Evaluates the network kept in the model header. LeGeometriaRede reads the shape from the enabled
 * variables and the header counts, and RedeUtilizavel adds checks of the stored bounds and
 * weights. AvaliaRNA and PropagaRNA scale raw inputs with those stored bounds before calling
 * PassoDiretoRNA. Rows and bounds are indexed by enabled position: inputs at 0 .. n-1 and the
 * dependent at n.
 */
#include "network/rede_neural.h"

#include <cmath>

namespace {

bool Finito(double x) {
    return std::isfinite(x);
}

// k is an enabled position, not a model index; position nEntradas holds the dependent's bounds.
LimitesEscala LimitesArmazenados(const CabecalhoModelo& cab, int k) {
    return {cab.dMinimoEscala[k], cab.dMaximoEscala[k]};
}

// Scales the raw inputs with the stored bounds and runs the forward pass; de-scales y0.
double EstimativaDeValores(const CabecalhoModelo& cab, const GeometriaRede& geo,
                           const double* valores) {
    double x[MAX_VARIAVEIS];
    for (int k = 0; k < geo.nEntradas; ++k)
        x[k] = EscalaValor(valores[k], LimitesArmazenados(cab, k));
    const double y = PassoDiretoRNA(cab, geo, x);
    return DesescalaValor(y, LimitesArmazenados(cab, geo.nEntradas));
}

} // namespace

int VariaveisHabilitadasRede(const CabecalhoModelo& cab, int* nVariavelEntrada) {
    const int nVariaveis = cab.nVariaveis;
    // The dependent is the last model variable and must be enabled. Example: 5 variables with 0, 2
    // and 4 enabled give inputs 0 and 2 and return 3.
    if (nVariaveis < 1 || nVariaveis > MAX_VARIAVEIS || !cab.bHabilitada[nVariaveis - 1]) return 0;
    int k = 0;
    for (int v = 0; v < nVariaveis - 1; ++v)
        if (cab.bHabilitada[v]) {
            if (nVariavelEntrada) nVariavelEntrada[k] = v;
            ++k;
        }
    return k + 1;
}

bool LeGeometriaRede(const CabecalhoModelo& cab, GeometriaRede& geo) {
    const int k = VariaveisHabilitadasRede(cab, geo.nVariavelEntrada);
    // K = 0 gives -1 inputs, which the check below refuses.
    geo.nEntradas = k - 1;
    geo.nOcultos = cab.nNeuroniosOcultos;
    geo.nSaidas = cab.nSaidas;
    geo.nFuncao = cab.nFuncaoAtivacao;
    geo.bSaidaLinear = cab.bSaidaLinear != 0;
    return geo.nEntradas >= 1 && geo.nOcultos >= 1 && geo.nOcultos <= MAX_NEURONIOS_OCULTOS &&
           geo.nSaidas >= 1 && geo.nSaidas <= MAX_SAIDAS_RNA && geo.nFuncao >= ATIV_LINEAR &&
           geo.nFuncao <= ATIV_TANGENTE;
}

bool RedeUtilizavel(const CabecalhoModelo& cab) {
    GeometriaRede geo;
    if (cab.bRedeTreinada != 1 || !LeGeometriaRede(cab, geo)) return false;
    // The bounds run to nEntradas inclusive, so the dependent's bounds, which de-scale the output,
    // are checked too. Only output row 0 is checked, the only row AvaliaRNA evaluates.
    for (int k = 0; k <= geo.nEntradas; ++k) {
        const double lo = cab.dMinimoEscala[k], hi = cab.dMaximoEscala[k];
        if (!Finito(lo) || !Finito(hi) || !(hi > lo)) return false;
    }
    for (int h = 0; h < geo.nOcultos; ++h)
        for (int k = 0; k < geo.nEntradas; ++k)
            if (!Finito(cab.dPesosOcultos[h][k])) return false;
    for (int j = 0; j <= geo.nOcultos; ++j)
        if (!Finito(cab.dPesosSaida[0][j])) return false;
    return true;
}

LimitesEscala CalculaLimitesEscala(double minimo, double maximo) {
    const double r = maximo - minimo;
    // Zero range, traced: 5 gives 0 .. 10, 0 gives -1 .. 1, and -3 gives -6 .. 0.
    if (r == 0.0) {
        const double m = minimo != 0.0 ? std::fabs(minimo) : 1.0;
        return {minimo - m, minimo + m};
    }
    // Here lo = min - r/3 and hi = max + r/3, so min scales to 0.2 and max to 0.8. Example: min 10
    // and max 40 give 0 .. 50.
    const double lo = (4.0 * minimo - maximo) / 3.0;
    return {lo, 5.0 * (minimo - 0.8 * lo)};
}

double Ativacao(int nFuncao, double s) {
    switch (nFuncao) {
    case ATIV_SIGMOIDE:
        return 1.0 / (1.0 + std::exp(-s));
    case ATIV_TANGENTE:
        return std::tanh(s);
    default:
        // Any id other than logistic or tanh, linear included, is the identity.
        return s;
    }
}

double PassoDiretoRNA(const CabecalhoModelo& cab, const GeometriaRede& geo, const double* x,
                      double* ativacoes, double* saidas) {
    double a[MAX_NEURONIOS_OCULTOS];
    // Hidden neurons have no bias term. The output neurons keep theirs at weight index 0, followed
    // by one weight per hidden neuron.
    for (int h = 0; h < geo.nOcultos; ++h) {
        const double* w = cab.dPesosOcultos[h];
        double s = 0.0;
        for (int k = 0; k < geo.nEntradas; ++k)
            s += x[k] * w[k];
        a[h] = Ativacao(geo.nFuncao, s);
        if (ativacoes) ativacoes[h] = a[h];
    }
    // Without an outputs buffer only output 0 is computed, since only y0 is returned.
    const int nSaidas = saidas ? geo.nSaidas : 1;
    const int nFuncaoSaida = geo.bSaidaLinear ? ATIV_LINEAR : geo.nFuncao;
    double y0 = 0.0;
    for (int o = 0; o < nSaidas; ++o) {
        const double* v = cab.dPesosSaida[o];
        double t = v[0];
        for (int j = 1; j <= geo.nOcultos; ++j)
            t += v[j] * a[j - 1];
        const double y = Ativacao(nFuncaoSaida, t);
        if (saidas) saidas[o] = y;
        if (o == 0) y0 = y;
    }
    return y0;
}

double AvaliaRNA(const CabecalhoModelo& cab, std::span<const double> valores) {
    GeometriaRede geo;
    if (!RedeUtilizavel(cab) || !LeGeometriaRede(cab, geo) ||
        valores.size() < static_cast<std::size_t>(geo.nEntradas))
        return 0.0;
    return EstimativaDeValores(cab, geo, valores.data());
}

bool LimitesObservacoes(const CabecalhoModelo& cab, const ListaDados& dados, int v,
                        LimitesEscala& l) {
    if (v < 0 || v >= MAX_VARIAVEIS || !cab.bHabilitada[v]) return false;
    bool bPrimeiro = true;
    double minimo = 0.0, maximo = 0.0;
    for (const auto& d : dados) {
        if (!d || d->bDesabilitado) continue;
        const double x = d->dValores[v];
        if (bPrimeiro) {
            minimo = x;
            bPrimeiro = false;
        }
        // maximo starts at 0, so records of -5 and -3 give bounds computed from -5 and 0.
        if (x > maximo) maximo = x;
        if (x < minimo) minimo = x;
    }
    if (bPrimeiro) return false;
    l = CalculaLimitesEscala(minimo, maximo);
    return true;
}

bool NormalizaObservacoes(const CabecalhoModelo* cab, ListaDados* dados) {
    if (!cab || !dados) return false;
    const int nVariaveis = cab->nVariaveis;
    // An out-of-range variable count scales nothing yet still returns true.
    if (nVariaveis < 1 || nVariaveis > MAX_VARIAVEIS) return true;
    for (int v = 0; v < nVariaveis; ++v) {
        LimitesEscala l;
        if (!LimitesObservacoes(*cab, *dados, v, l)) continue;
        for (auto& d : *dados)
            if (d && !d->bDesabilitado) d->dValores[v] = EscalaValor(d->dValores[v], l);
    }
    return true;
}

double PropagaRNA(const CabecalhoModelo& cab, const ListaTrabalho& linhas, std::size_t i) {
    GeometriaRede geo;
    if (i >= linhas.size() || !linhas[i] || !LeGeometriaRede(cab, geo)) return 0.0;
    double x[MAX_VARIAVEIS];
    for (int k = 0; k < geo.nEntradas; ++k)
        x[k] = EscalaValor(linhas[i]->dValores[k], LimitesArmazenados(cab, k));
    return PassoDiretoRNA(cab, geo, x);
}
