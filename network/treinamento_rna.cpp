/*
 * Trains the header's network by back-propagation with momentum, one pattern at a time. TreinaRNA
 * checks the rows, clamps the header counts and scales the rows in place, storing their bounds in
 * the header. It then starts the weights, or only seeds the generator, before
 * ExecutaTreinamentoRNA draws every row once per epoch in random order. The header carries the
 * run's state: epoch count, both errors, bTreinando and bRedeTreinada. The previous weight changes
 * persist across all patterns of a run.
 */
#include "network/treinamento_rna.h"

#include "model/aleatorio.h"
#include "network/rede_neural.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The previous change of every weight, for the momentum term.
struct VariacoesAnteriores {
    double dSaida[MAX_SAIDAS_RNA][MAX_NEURONIOS_OCULTOS + 1] = {};
    double dOcultos[MAX_NEURONIOS_OCULTOS + 1][MAX_VARIAVEIS] = {};
};

// The derivative factor of an activation at its output value y, times the error term.
double Delta(int nFuncao, double y, double erro) {
    switch (nFuncao) {
    case ATIV_SIGMOIDE:
        // Derivatives are written in terms of the output: logistic is y(1 - y), tanh is 1 - y².
        // Example: logistic with y = 0.5 and error 0.2 gives 0.05.
        return erro * (1.0 - y) * y;
    case ATIV_TANGENTE:
        return erro * (1.0 - y * y);
    default:
        return erro;
    }
}

// One pattern: forward pass, deltas, weight updates with momentum. Returns the pattern's
// squared error, measured on the outputs before the update.
double PassoPadrao(CabecalhoModelo& cab, const GeometriaRede& geo, const RegistroTrabalho& linha,
                   VariacoesAnteriores& dv) {
    const double eta = cab.dTaxaAprendizagem;
    const double alfa = cab.dMomentum;
    const double* x = linha.dValores;
    // The rows are already scaled. The target, the dependent, sits right after the n inputs, and
    // every output is trained toward it.
    const double t = linha.dValores[geo.nEntradas];
    double a[MAX_NEURONIOS_OCULTOS];
    double y[MAX_SAIDAS_RNA];
    PassoDiretoRNA(cab, geo, x, a, y);

    const int nFuncaoSaida = geo.bSaidaLinear ? ATIV_LINEAR : geo.nFuncao;
    double deltaSaida[MAX_SAIDAS_RNA];
    double erro = 0.0;
    for (int o = 0; o < geo.nSaidas; ++o) {
        deltaSaida[o] = Delta(nFuncaoSaida, y[o], t - y[o]);
        erro += (t - y[o]) * (t - y[o]);
    }
    double deltaOculto[MAX_NEURONIOS_OCULTOS];
    // Hidden deltas use the output weights before those weights change below; updating first would
    // mix in the new weights.
    for (int h = 0; h < geo.nOcultos; ++h) {
        double e = 0.0;
        for (int o = 0; o < geo.nSaidas; ++o)
            e += deltaSaida[o] * cab.dPesosSaida[o][h + 1];
        deltaOculto[h] = Delta(geo.nFuncao, a[h], e);
    }
    for (int o = 0; o < geo.nSaidas; ++o) {
        double* v = cab.dPesosSaida[o];
        double* dAnt = dv.dSaida[o];
        for (int j = 0; j <= geo.nOcultos; ++j) {
            const double u = eta * deltaSaida[o] * (j == 0 ? 1.0 : a[j - 1]);
            // The momentum term reuses the previous gradient part u, not the previous total
            // change, and the bias input at j = 0 is 1.
            v[j] += u + alfa * dAnt[j];
            dAnt[j] = u;
        }
    }
    for (int h = 0; h < geo.nOcultos; ++h) {
        double* w = cab.dPesosOcultos[h];
        double* dAnt = dv.dOcultos[h];
        for (int k = 0; k < geo.nEntradas; ++k) {
            const double u = eta * deltaOculto[h] * x[k];
            w[k] += u + alfa * dAnt[k];
            dAnt[k] = u;
        }
    }
    return erro;
}

double ErroValidacao(const CabecalhoModelo& cab, const GeometriaRede& geo,
                     const ListaTrabalho* validacao) {
    if (!validacao) return 0.0;
    const LimitesEscala l{cab.dMinimoEscala[geo.nEntradas], cab.dMaximoEscala[geo.nEntradas]};
    double soma = 0.0;
    for (std::size_t i = 0; i < validacao->size(); ++i) {
        if (!(*validacao)[i]) continue;
        // Validation rows stay unscaled. The target is scaled with the stored dependent bounds and
        // PropagaRNA scales the inputs, so both meet on the scaled axis.
        const double t = EscalaValor((*validacao)[i]->dValores[geo.nEntradas], l);
        const double y = PropagaRNA(cab, *validacao, i);
        soma += (t - y) * (t - y);
    }
    return 0.5 * soma;
}

bool RedeFinita(const CabecalhoModelo& cab, const GeometriaRede& geo) {
    // Unlike RedeUtilizavel, this checks every output row's weights along with both errors.
    if (!std::isfinite(cab.dErroTreinamento) || !std::isfinite(cab.dErroValidacao)) return false;
    for (int h = 0; h < geo.nOcultos; ++h)
        for (int k = 0; k < geo.nEntradas; ++k)
            if (!std::isfinite(cab.dPesosOcultos[h][k])) return false;
    for (int o = 0; o < geo.nSaidas; ++o)
        for (int j = 0; j <= geo.nOcultos; ++j)
            if (!std::isfinite(cab.dPesosSaida[o][j])) return false;
    return true;
}

} // namespace

void AjustaLimitesRede(CabecalhoModelo& cab) {
    cab.nNeuroniosOcultos = std::clamp(cab.nNeuroniosOcultos, 1, MAX_NEURONIOS_OCULTOS);
    cab.nSaidas = std::clamp(cab.nSaidas, 1, MAX_SAIDAS_RNA);
    // nSaidasIniciar may be 0, in which case IniciaPesosRNA sets no output weights.
    cab.nSaidasIniciar = std::clamp(cab.nSaidasIniciar, 0, MAX_SAIDAS_RNA);
    if (cab.nFuncaoAtivacao < ATIV_LINEAR || cab.nFuncaoAtivacao > ATIV_TANGENTE)
        cab.nFuncaoAtivacao = ATIV_LINEAR;
}

bool EscalaDadosRNA(CabecalhoModelo& cab, ListaTrabalho& linhas) {
    const int k = VariaveisHabilitadasRede(cab);
    if (k < 2 || linhas.empty()) return false;
    for (const auto& l : linhas)
        if (!l) return false;
    const auto primeira =
        std::find_if(linhas.begin(), linhas.end(), [](const auto& l) { return !l->bExcluido; });
    const RegistroTrabalho& inicio = primeira != linhas.end() ? **primeira : *linhas.front();
    for (int p = 0; p < k; ++p) {
        // The scan covers every row, excluded ones too, and maximo starts at 0. Example: values 10
        // .. 40 store bounds 0 .. 50 and become 0.2 .. 0.8.
        double minimo = inicio.dValores[p], maximo = 0.0;
        for (const auto& l : linhas) {
            const double x = l->dValores[p];
            if (x > maximo) maximo = x;
            if (x < minimo) minimo = x;
        }
        const LimitesEscala lim = CalculaLimitesEscala(minimo, maximo);
        // These stored bounds are what AvaliaRNA, PropagaRNA and ErroValidacao later scale new
        // values with.
        cab.dMinimoEscala[p] = lim.lo;
        cab.dMaximoEscala[p] = lim.hi;
        for (auto& l : linhas)
            l->dValores[p] = EscalaValor(l->dValores[p], lim);
    }
    return true;
}

void IniciaPesosRNA(CabecalhoModelo& cab) {
    const int k = VariaveisHabilitadasRede(cab);
    CAleatorio aleatorio(0, 11);
    aleatorio.IniciaSemente();
    for (int h = 0; h < cab.nNeuroniosOcultos; ++h)
        for (int p = 0; p < k; ++p)
            cab.dPesosOcultos[h][p] = (aleatorio.Sorteia() - 5) * 0.1;
    for (int o = 0; o < cab.nSaidasIniciar; ++o)
        for (int j = 0; j <= cab.nNeuroniosOcultos; ++j)
            cab.dPesosSaida[o][j] = (aleatorio.Sorteia() - 5) * 0.1;
}

bool ExecutaTreinamentoRNA(ProgressoTreinamento* progresso, CabecalhoModelo* cab,
                           ListaTrabalho* linhas, const ListaTrabalho* validacao) {
    if (!cab || !linhas || linhas->empty()) return false;
    AjustaLimitesRede(*cab);
    GeometriaRede geo;
    if (!LeGeometriaRede(*cab, geo)) return false;
    for (const auto& l : *linhas)
        if (!l) return false;

    if (cab->nEpocas < 1) cab->nEpocas = 1;
    // nEpocas enters as the limit and is reused as the epoch counter, starting at 0.
    const int nLimite = cab->nEpocas;
    cab->nEpocas = 0;
    cab->dErroTreinamento = 0.0;
    const std::size_t n = linhas->size();
    std::size_t restantes = n;
    auto variacoes = std::make_unique<VariacoesAnteriores>();

    cab->bRedeTreinada = 0;
    cab->bTreinando = 1;
    while (cab->bTreinando == 1) {
        std::size_t p = 0;
        // The rows not yet drawn sit at the front, and the drawn one is rotated to the end, so
        // each row is trained once per epoch. Example: [a,b,c] drawing 1 becomes [a,c,b], and the
        // next draw is between a and c.
        if (restantes > 1) {
            CAleatorio aleatorio(0, static_cast<int32_t>(restantes - 1));
            p = static_cast<std::size_t>(aleatorio.Sorteia());
        }
        cab->dErroTreinamento += PassoPadrao(*cab, geo, *(*linhas)[p], *variacoes);
        --restantes;
        if (restantes >= 1) {
            if (progresso) progresso->AtualizaTreinamento(*cab, false);
            std::rotate(linhas->begin() + static_cast<std::ptrdiff_t>(p),
                        linhas->begin() + static_cast<std::ptrdiff_t>(p) + 1, linhas->end());
            continue;
        }
        cab->dErroTreinamento *= 0.5;
        restantes = n;
        cab->dErroValidacao = ErroValidacao(*cab, geo, validacao);
        if (progresso) progresso->AtualizaTreinamento(*cab, true);
        // Training stops on a non-finite error, an error below the tolerance or the epoch limit.
        // With a limit of 3 the count goes 0, 1, 2, 3, so four epochs run.
        if (!std::isfinite(cab->dErroTreinamento) || cab->dErroTreinamento < cab->dTolerancia ||
            cab->nEpocas == nLimite) {
            cab->bTreinando = 0;
        } else {
            ++cab->nEpocas;
            if (cab->bTreinando == 1) cab->dErroTreinamento = 0.0;
        }
    }
    // bRedeTreinada becomes 1 only when the finished weights and errors are all finite.
    if (!RedeFinita(*cab, geo)) {
        cab->bRedeTreinada = 0;
        return false;
    }
    cab->bRedeTreinada = 1;
    return true;
}

bool TreinaRNA(ProgressoTreinamento* progresso, CabecalhoModelo* cab, ListaTrabalho* linhas,
               const ListaTrabalho* validacao) {
    if (!cab || !linhas || linhas->empty() || VariaveisHabilitadasRede(*cab) < 2 ||
        std::any_of(linhas->begin(), linhas->end(), [](const auto& l) { return !l; }))
        return false;
    AjustaLimitesRede(*cab);
    // This rewrites the caller's rows in place with scaled values.
    if (!EscalaDadosRNA(*cab, *linhas)) return false;
    // One seed per run: the pattern draws go on from the stream the weights started.
    if (cab->bIniciarPesos == 1)
        IniciaPesosRNA(*cab);
    else
        CAleatorio(0, 11).IniciaSemente();
    // The flag is cleared before training so a failure leaves no trained flag;
    // ExecutaTreinamentoRNA sets it again only on success.
    cab->bRedeTreinada = 0;
    return ExecutaTreinamentoRNA(progresso, cab, linhas, validacao);
}
