/*
 * Computes the sensitivity figures of the equation window's pages for the chosen equation and
 * formats them for display. Each page's calculator fills an Equacao with coefficients and
 * transforms, or with a network evaluator, and hands Calcula the included rows. Calcula averages
 * those rows, flags two-valued variables, estimates at the reference point through Estima, and
 * sweeps each independent over its observed range. The resulting ResultadoSensibilidade then feeds
 * the table-row builders and the sweep chart. The equation texts are built from the header alone,
 * with Termos shared by both pages.
 */
#include "results/sensibilidade.h"

#include "model/transformacoes.h"
#include "model/matriz.h"
#include "model/numeros.h"
#include "results/formato.h"
#include "results/variaveis.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// Fill value for every figure until it is computed; a result returned early keeps them all at
// this.
constexpr double NAN_D = std::numeric_limits<double>::quiet_NaN();

// What the two pages differ in: the coefficients, codes and exponents of each compact
// position, the forward transformation of a value and the inverse of an estimate.
struct Equacao {
    std::vector<double> b;                      // K entries, b[K-1] the intercept
    std::function<double(int, double)> direta;  // (position, value)
    // Maps an estimate on the transformed scale back to the dependent's own scale.
    std::function<double(double)> inversa;
    // When true, a zero estimate at the reference is replaced by 1e-06 before it divides the
    // percentage changes; the regression and network pages turn it off.
    bool bSubstituiZero = true;
    AvaliadorRede rede; // when set, the network's estimate on the raw values instead
};

// Y (transformed) at the reference values, with position v moved to x when v >= 0.
double Estima(const Equacao& eq, const std::vector<double>& refT, int v, double xT) {
    // With a network, b serves only for its size. Otherwise the result is the intercept plus b[j]
    // times each value. Example: b = {2, 3, 10}, refT = {1, 4}, v = 0, xT = 5 gives 10 + 2·5 + 3·4
    // = 32.
    const int k = static_cast<int>(eq.b.size());
    if (eq.rede) {
        // refT must hold at least K-1 values; the dependent's slot is never read.
        std::vector<double> x(refT.begin(), refT.begin() + (k - 1));
        if (v >= 0)
            x[static_cast<std::size_t>(v)] = xT;
        return eq.rede(x.data());
    }
    double y = eq.b[k - 1];
    for (int j = 0; j < k - 1; ++j)
        y += eq.b[j] * (j == v ? xT : refT[j]);
    return y;
}

// The sensitivity figures of the included rows (each K values, the dependent last).
ResultadoSensibilidade Calcula(const Equacao& eq, const std::vector<std::vector<double>>& linhas) {
    ResultadoSensibilidade r;
    const int k = static_cast<int>(eq.b.size());
    const int n = static_cast<int>(linhas.size());
    r.nVariaveis = k;
    r.nIncluidos = n;
    // The dependent is never flagged as two-valued.
    r.doisValores.assign(k, '*');
    r.doisValores[k - 1] = ' ';
    r.referencia.assign(k, NAN_D);
    r.referenciaTransformada.assign(k, NAN_D);
    r.variacao.assign(k, NAN_D);
    r.maximo.assign(k, NAN_D);
    r.minimo.assign(k, NAN_D);
    r.valorVarredura.assign(k, {});
    r.estimativaVarredura.assign(k, {});
    r.estimativaReferencia = NAN_D;
    for (auto& a : r.valorVarredura)
        a.fill(NAN_D);
    for (auto& a : r.estimativaVarredura)
        a.fill(NAN_D);
    if (n == 0 || k < 1)
        return r; // nothing to average: every figure stays "Erro"

    // Takes the mean of every column, the dependent included. Max and min are seeded from the
    // first row, so the scan below needs no sentinel; the dependent's stay at that first row's
    // value because the scan skips it.
    for (int j = 0; j < k; ++j) {
        double soma = 0.0;
        for (const auto& l : linhas)
            soma += l[j];
        r.referencia[j] = soma * (1.0 / n);
        r.maximo[j] = r.minimo[j] = linhas[0][j];
    }
    for (const auto& l : linhas)
        for (int j = 0; j < k - 1; ++j) {
            r.maximo[j] = std::max(r.maximo[j], l[j]);
            r.minimo[j] = std::min(r.minimo[j], l[j]);
        }
    // A column stays '*' only when every row equals its max or its min, e.g. {0, 1, 1, 0}; a
    // constant column also qualifies because there max equals min.
    for (const auto& l : linhas)
        for (int j = 0; j < k - 1; ++j)
            if (l[j] != r.maximo[j] && l[j] != r.minimo[j])
                r.doisValores[j] = ' ';
    // A two-valued variable is referenced at its minimum, since the mean of two distinct values
    // lies between them, a value no row takes. The dependent's transformed slot stays NaN.
    for (int j = 0; j < k - 1; ++j) {
        if (r.doisValores[j] == '*')
            r.referencia[j] = r.minimo[j];
        r.referenciaTransformada[j] = eq.direta(j, r.referencia[j]);
    }

    r.estimativaReferencia = eq.inversa(Estima(eq, r.referenciaTransformada, -1, 0.0));
    // Keeps the percentage change below from dividing by zero; the network and regression pages
    // keep a true 0.
    if (eq.bSubstituiZero && r.estimativaReferencia == 0.0)
        r.estimativaReferencia = 1e-06;

    for (int v = 0; v < k - 1; ++v)
        for (int s = 0; s < PONTOS_VARREDURA; ++s) {
            // Gives eleven evenly spaced points from min to max: with min 2 and max 12, s = 3
            // gives 2 + 10·0.3 = 5 and s = 10 gives 12. The 0.1 step ties the sweep to
            // PONTOS_VARREDURA being 11.
            const double x = r.minimo[v] + (r.maximo[v] - r.minimo[v]) * (s * 0.1);
            r.valorVarredura[v][s] = x;
            r.estimativaVarredura[v][s] =
                eq.inversa(Estima(eq, r.referenciaTransformada, v, eq.direta(v, x)));
        }

    for (int v = 0; v < k - 1; ++v) {
        // Moves a two-valued variable to its maximum and any other one a tenth of its range above
        // its reference. Example: reference 5 over the range 2..12 gives x = 6; an estimate of 55
        // against 50 gives (55 - 50) / 50 · 100 = 10 percent.
        const double x = r.doisValores[v] == '*'
                             ? r.maximo[v]
                             : r.referencia[v] + (r.maximo[v] - r.minimo[v]) / 10;
        const double est = eq.inversa(Estima(eq, r.referenciaTransformada, v, eq.direta(v, x)));
        r.variacao[v] = (est - r.estimativaReferencia) / r.estimativaReferencia * 100;
    }
    // Stored only after the loops; the dependent's mean is never used above, and the table shows
    // the estimate in the dependent's reference column.
    r.referencia[k - 1] = r.estimativaReferencia;
    return r;
}

// The first k values of the work records that are not disabled.
std::vector<std::vector<double>> LinhasIncluidas(const CabecalhoModelo& compacto,
                                                 const ListaTrabalho& registros, int k) {
    std::vector<std::vector<double>> linhas;
    // Skips a null record or one with bExcluido set. Each kept row copies its first k values, so
    // dValores must hold at least k.
    const int n = NumeroRegistros(compacto, registros.size());
    for (int r = 0; r < n; ++r)
        if (registros[r] && registros[r]->bExcluido == 0)
            linhas.emplace_back(registros[r]->dValores, registros[r]->dValores + k);
    return linhas;
}

// Intercept and terms of the equation text, the same on both pages.
std::string Termos(const CabecalhoModelo& cab, const std::vector<int>& idx, int e) {
    const int k = static_cast<int>(idx.size());
    // idx lists header positions with the dependent last, and the dependent's coefficient holds
    // the intercept, written first. '%-+1.10G' always shows the sign so the terms read as a sum,
    // e.g. 2.5 becomes '+2.5'. An unknown transformation code leaves a bare coefficient.
    std::string s = "\r\n\t" + FormataValor("%-+1.10G", cab.dCoeficiente[idx[k - 1]][e]);
    for (int j = 0; j < k - 1; ++j) {
        const int v = idx[j];
        const std::string nome = NomeVariavel(cab, v);
        s += "\r\n\t" + FormataValor("%-+1.10G", cab.dCoeficiente[v][e]);
        switch (cab.nTransformacao[v][e]) {
        case TRANSF_POTENCIA: s += " * " + nome + FormataValor("^%3.2f", cab.dExpoente[v][e]); break;
        case TRANSF_X: s += " * " + nome; break;
        case TRANSF_INVERSO: s += " / " + nome; break;
        case TRANSF_LN: s += " * ln (" + nome + ")"; break;
        case TRANSF_QUADRADO: s += " * " + nome + "²"; break;
        case TRANSF_RAIZ: s += " * " + nome + "½"; break;
        case TRANSF_INVERSO_QUADRADO: s += " / " + nome + "²"; break;
        case TRANSF_INVERSO_RAIZ: s += " / " + nome + "½"; break;
        default: break;
        }
    }
    return s;
}

std::vector<int> Compactas(const CabecalhoModelo& compacto) {
    // In a compacted header the enabled variables already sit at positions 0..K-1, so the indices
    // are simply that run.
    std::vector<int> idx(IndicesHabilitadas(compacto).size());
    for (std::size_t j = 0; j < idx.size(); ++j)
        idx[j] = static_cast<int>(j);
    return idx;
}

// Builds one row per variable for either page; bFuncao chooses the estimating function's icons and
// highlight over the regression's plain rows. K is capped by r.nVariaveis, so a default result
// gives no rows.
std::vector<LinhaEquacao> Linhas(const CabecalhoModelo& cab, const std::vector<int>& idx,
                                 const ResultadoSensibilidade& r, bool bFuncao) {
    const int e = EquacaoEscolhida(cab);
    const int k = std::min<int>(static_cast<int>(idx.size()), r.nVariaveis);
    std::vector<LinhaEquacao> linhas(k);
    for (int i = 0; i < k; ++i) {
        const int v = idx[i];
        const bool ultima = i == k - 1;
        auto& l = linhas[i];
        std::string nome = NomeVariavel(cab, v);
        const bool dois = r.doisValores[i] == '*';
        if (!bFuncao && dois) {
            // the first 25 characters, counted in UTF-8
            std::size_t pos = 0, c = 0;
            // pos steps over a lead byte and then its continuation bytes (10xxxxxx), so the cut
            // never splits a character; c counts whole characters.
            while (pos < nome.size() && c < 25) {
                ++pos;
                while (pos < nome.size() && (static_cast<unsigned char>(nome[pos]) & 0xC0) == 0x80)
                    ++pos;
                ++c;
            }
            nome = nome.substr(0, pos) + " *";
        }
        l.colunas[0] = nome;
        l.colunas[1] = FormataValor("%8.4f", r.referencia[i]);
        l.colunas[2] = ultima ? "T-Indep" : FormataValor("%8.2f", cab.dT[v][e]);
        l.colunas[3] = FormataValor("%+10.6G", cab.dCoeficiente[v][e]);
        l.colunas[4] = TextoTransformacao(cab.nTransformacao[v][e], cab.dExpoente[v][e]);
        l.colunas[5] = ultima ? " " : FormataValor("%8.2f", r.variacao[i]);
        if (bFuncao) {
            l.icone = ultima ? 0 : (dois ? 2 : 1);
            // Highlights a negative change under a positive relation, or the reverse; a zero or
            // NaN change never highlights.
            l.bDestaque = !ultima && ((r.variacao[i] < 0 && cab.nRelacao[v] == RELACAO_POSITIVA) ||
                                      (r.variacao[i] > 0 && cab.nRelacao[v] == RELACAO_NEGATIVA));
        } else {
            // The regression page shows no icon and never highlights.
            l.icone = -1;
        }
    }
    return linhas;
}

} // namespace

ResultadoSensibilidade CalculaSensibilidade(const CabecalhoModelo& compacto,
                                            const ListaTrabalho& registros) {
    const int k = static_cast<int>(IndicesHabilitadas(compacto).size());
    // Returns the default result with nVariaveis 0, which the row builders and the chart treat as
    // empty.
    if (k < 1)
        return {};
    const int e = EquacaoEscolhida(compacto);
    Equacao eq;
    for (int j = 0; j < k; ++j)
        eq.b.push_back(compacto.dCoeficiente[j][e]);
    // Captures the header by reference, which holds because it is only called inside Calcula
    // below. The inverse copies just the dependent's code and exponent.
    eq.direta = [&](int j, double x) {
        return TransformaValor(x, compacto.nTransformacao[j][e], compacto.dExpoente[j][e]);
    };
    const int codDep = compacto.nTransformacao[k - 1][e];
    const double pDep = compacto.dExpoente[k - 1][e];
    eq.inversa = [=](double y) { return InverteTransformacao(y, codDep, pDep); };
    return Calcula(eq, LinhasIncluidas(compacto, registros, k));
}

std::vector<LinhaEquacao> LinhasFuncaoEstimativa(const CabecalhoModelo& compacto,
                                                 const ResultadoSensibilidade& r) {
    return Linhas(compacto, Compactas(compacto), r, true);
}

TextoEquacao MontaTextoFuncaoEstimativa(const CabecalhoModelo& compacto) {
    const auto idx = Compactas(compacto);
    if (idx.empty())
        return {"Função Estimativa:\n\n", {}};
    const int e = EquacaoEscolhida(compacto);
    const int dep = idx.back();
    const std::string nome = NomeVariavel(compacto, dep);
    const int cod = compacto.nTransformacao[dep][e];
    std::string s;
    // Writes the dependent solved out of its transformation; each opening pairs with the closing
    // in the second switch. Example: code 4 (Y² on the regression page) reads Y = (terms)½, and
    // code 0 with exponent 0.50 closes with ')^2.00'. An unknown code adds neither.
    switch (cod) {
    case 0: case 4: case 5: s = nome + " = (\t"; break;
    case 1: s = nome + " = \t"; break;
    case 2: case 6: case 7: s = nome + " = 1/(\t"; break;
    case 3: s = nome + " = e^(\t"; break;
    default: break;
    }
    s += Termos(compacto, idx, e);
    switch (cod) {
    case 0: s += ")^" + FormataValor("%3.2f", 1.0 / compacto.dExpoente[dep][e]); break;
    case 2: case 3: s += ")"; break;
    case 4: case 6: s += ")½"; break;
    case 5: case 7: s += ")²"; break;
    default: break;
    }
    return {"Função Estimativa:\n\n", s};
}

ResultadoSensibilidade CalculaSensibilidadeRNA(const CabecalhoModelo& compacto,
                                               const ListaTrabalho& registros,
                                               const AvaliadorRede& avalia) {
    const int k = static_cast<int>(IndicesHabilitadas(compacto).size());
    if (k < 1)
        return {};
    Equacao eq;
    // Fills b with zeros only to give its size K, since the network replaces the linear sum. The
    // identity transforms keep the raw values the network takes.
    eq.b.assign(static_cast<std::size_t>(k), 0.0);
    eq.direta = [](int, double x) { return x; };
    eq.inversa = [](double y) { return y; };
    eq.bSubstituiZero = false;
    eq.rede = avalia;
    return Calcula(eq, LinhasIncluidas(compacto, registros, k));
}

std::vector<LinhaEquacao> LinhasSensibilidadeRNA(const CabecalhoModelo& compacto,
                                                 const ResultadoSensibilidade& r) {
    const int k = std::min<int>(static_cast<int>(IndicesHabilitadas(compacto).size()),
                                r.nVariaveis);
    std::vector<LinhaEquacao> linhas(static_cast<std::size_t>(std::max(k, 0)));
    for (int i = 0; i < k; ++i) {
        const bool ultima = i == k - 1;
        auto& l = linhas[static_cast<std::size_t>(i)];
        l.colunas[0] = NomeVariavel(compacto, i) + (r.doisValores[i] == '*' ? " *" : "");
        l.colunas[1] = FormataValor("%8.4f", r.referencia[i]);
        l.colunas[2] = ultima ? " " : FormataValor("%8.2f", r.variacao[i]);
        l.icone = -1;
        l.bDestaque = !ultima && ((r.variacao[i] < 0 && compacto.nRelacao[i] == RELACAO_POSITIVA) ||
                                  (r.variacao[i] > 0 && compacto.nRelacao[i] == RELACAO_NEGATIVA));
    }
    return linhas;
}

std::vector<std::vector<std::string>> TabelaPesosRNA(const CabecalhoModelo& compacto) {
    const int k = static_cast<int>(IndicesHabilitadas(compacto).size());
    // Clamps the neuron count into the weight arrays' bounds.
    const int h = std::clamp(compacto.nNeuroniosOcultos, 0, MAX_NEURONIOS_OCULTOS);
    std::vector<std::vector<std::string>> t;
    if (k < 1)
        return t;
    for (int n = 0; n < h; ++n) {
        std::vector<std::string> linha{std::to_string(n + 1)};
        for (int p = 0; p < k - 1; ++p)
            linha.push_back(FormataNumero(compacto.dPesosOcultos[n][p], 10));
        // Index 0 of the output weights is the output bias, shown on the Bias row, so neuron n's
        // weight sits at n + 1. Each row has 1 + (K-1) + 1 = K + 1 entries; the Bias row leaves
        // its weight columns empty.
        linha.push_back(FormataNumero(compacto.dPesosSaida[0][n + 1], 10));
        t.push_back(std::move(linha));
    }
    std::vector<std::string> bias(static_cast<std::size_t>(k + 1));
    bias[0] = "Bias";
    bias[static_cast<std::size_t>(k)] = FormataNumero(compacto.dPesosSaida[0][0], 10);
    t.push_back(std::move(bias));
    return t;
}

ResultadoSensibilidade CalculaSensibilidadeRegressao(const CabecalhoModelo& cab,
                                                     const ListaDados& dados) {
    const auto idx = IndicesHabilitadas(cab);
    const int k = static_cast<int>(idx.size());
    if (k < 1)
        return {};
    const int e = EquacaoEscolhida(cab);
    Equacao eq;
    // Coefficients go through idx because this header is not compacted. The rows come already
    // transformed from the matrices, hence the identity transforms.
    for (int v : idx)
        eq.b.push_back(cab.dCoeficiente[v][e]);
    eq.direta = [](int, double x) { return x; };
    eq.inversa = [](double y) { return y; };
    eq.bSubstituiZero = false;

    const int n = ContaIncluidos(cab, dados);
    std::vector<std::vector<double>> linhas(n, std::vector<double>(k, 0.0));
    if (n > 0) {
        try {
            // Uses at least one column so a model holding only the dependent still builds a
            // matrix; Matriz and VetorColuna index from 1.
            Matriz x(n, std::max(k - 1, 1));
            x = 0.0;
            PreencheMatrizX(x, cab, dados, -1);
            VetorColuna y(n);
            y = 0.0;
            PreencheVetorY(y, cab, dados, false);
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < k - 1; ++j)
                    linhas[i][j] = x(i + 1, j + 1);
                linhas[i][k - 1] = y(i + 1);
            }
        } catch (const ExcecaoMatriz&) {
            // Clearing the rows makes Calcula return its all-NaN result.
            linhas.clear();
        }
    }
    return Calcula(eq, linhas);
}

std::vector<LinhaEquacao> LinhasEquacaoRegressao(const CabecalhoModelo& cab,
                                                 const ResultadoSensibilidade& r) {
    return Linhas(cab, IndicesHabilitadas(cab), r, false);
}

TextoEquacao MontaTextoEquacaoRegressao(const CabecalhoModelo& cab) {
    const auto idx = IndicesHabilitadas(cab);
    if (idx.empty())
        return {"Equação Regressão:\n\n", {}};
    const int e = EquacaoEscolhida(cab);
    const int dep = idx.back();
    const std::string nome = NomeVariavel(cab, dep);
    std::string s;
    switch (cab.nTransformacao[dep][e]) {
    case 0: s = nome + " ^" + FormataValor("%3.2f", cab.dExpoente[dep][e]) + " = \t"; break;
    case 1: s = nome + " = \t"; break;
    case 2: s = "1/" + nome + " = \t"; break;
    case 3: s = "ln (" + nome + ") = \t"; break;
    case 4: s = nome + "² = \t"; break;
    case 5: s = nome + "½ = \t"; break;
    case 6: s = "1/" + nome + "² = \t"; break;
    case 7: s = "1/" + nome + "½ = \t"; break;
    default: break;
    }
    return {"Equação Regressão:\n\n", s + Termos(cab, idx, e)};
}

std::string TextoEquacaoImpressao(const TextoEquacao& t) {
    // Only the body is printed; the heading is dropped.
    std::string s;
    for (char c : t.corpo)
        if (c != '\r' && c != '\n' && c != '\t')
            s += c;
    return s;
}

DadosGrafico GraficoEstimativa(const ResultadoSensibilidade& r, int v, const std::string& nome) {
    DadosGrafico g;
    // Both series always exist, so callers can index 0 and 1 even when v is the dependent or out
    // of range and the chart stays empty.
    g.series.resize(2);
    g.titulo = "Estimativa p/" + nome;
    if (v < 0 || v >= r.nVariaveis - 1)
        return g;
    if (r.doisValores[v] == '*') {
        // The sweep's first and last points are the minimum and the maximum, the only two values
        // such a variable takes.
        g.series[0].pontos.push_back(
            {r.valorVarredura[v][0], r.estimativaVarredura[v][0], {}, CorPonto::Amarelo});
        g.series[0].pontos.push_back({r.valorVarredura[v][PONTOS_VARREDURA - 1],
                                      r.estimativaVarredura[v][PONTOS_VARREDURA - 1], {},
                                      CorPonto::Amarelo});
    }
    for (int s = 0; s < PONTOS_VARREDURA; ++s)
        g.series[1].pontos.push_back({r.valorVarredura[v][s], r.estimativaVarredura[v][s], {}, CorPonto::Serie});
    return g;
}
