/*
 * Assembles the principal-component table. It picks the enabled variables with the dependent last,
 * counts the included observations and fills an n × m matrix with the transformed independents and
 * then the dependent. It runs the analysis in correlation mode and copies the results into plain
 * 0-based vectors with their texts. SomaAutovalores, Participacao and Barras read those vectors
 * afterwards.
 */
#include "tools/tabela_pca.h"

#include "model/matriz.h"
#include "model/transformacoes.h"
#include "results/formato.h"
#include "tools/componentes_principais.h"

#include <algorithm>
#include <cmath>

namespace {

// Included observations among the first nDados records.
int ContaIncluidas(const CabecalhoModelo& cab, const ListaDados& dados) {
    // The records read are bounded by nDados clamped to 0..MAX_DADOS and by the records present;
    // null or disabled records are not counted.
    const int n = std::min<int>(std::clamp(cab.nDados, 0, MAX_DADOS), static_cast<int>(dados.size()));
    int c = 0;
    for (int r = 0; r < n; ++r)
        if (dados[r] && dados[r]->bDesabilitado == 0)
            ++c;
    return c;
}

// The enabled variables in model order: the enabled independents, then the dependent,
// as the regression matrices take them.
std::vector<int> IndicesHabilitados(const CabecalhoModelo& cab) {
    std::vector<int> v;
    const int k = NumeroVariaveis(cab);
    // With k < 1 the list stays empty, so m is 0.
    if (k < 1)
        return v;
    for (int i = 0; i < k - 1; ++i)
        if (cab.bHabilitada[i] == 1)
            v.push_back(i);
    // The last model variable is the dependent and is always added, whatever its flag.
    v.push_back(k - 1);
    return v;
}

} // namespace

double TabelaPCA::SomaAutovalores() const {
    double s = 0;
    for (double d : autovalores)
        s += d;
    return s;
}

double TabelaPCA::Participacao(int i) const {
    const double s = SomaAutovalores();
    // A zero sum or an index out of range gives 0 instead of a division.
    if (s == 0 || i < 0 || i >= static_cast<int>(autovalores.size()))
        return 0;
    return autovalores[i] / s;
}

std::vector<int> TabelaPCA::Barras(int s) const {
    std::vector<int> b;
    if (s < 0 || s >= m)
        return b;
    for (int i = 0; i < m; ++i) {
        const double r = correlacoes[s][i];
        // The ceiling rounds up, so 0.951 gives 96 and −0.951 gives −95; a non-finite correlation
        // gives 0.
        b.push_back(std::isfinite(r) ? static_cast<int>(std::ceil(100.0 * r)) : 0);
    }
    return b;
}

TabelaPCA MontaTabelaPCA(const CabecalhoModelo& cab, const ListaDados& dados) {
    TabelaPCA t;
    t.variaveis = IndicesHabilitados(cab);
    t.m = static_cast<int>(t.variaveis.size());
    t.n = ContaIncluidas(cab, dados);
    const int m = t.m;
    const int n = t.n;
    // With m 0 the table keeps its empty lists and no figures are computed.
    if (m == 0)
        return t;

    const int e = EquacaoEscolhida(cab);
    for (int v : t.variaveis) {
        t.nomes.push_back(NomeVariavel(cab, v));
        t.formas.push_back(TextoTransformacao(cab.nTransformacao[v][e], cab.dExpoente[v][e]));
    }

    Matriz x(n, m);
    // Zero-filling first leaves any cell that is not written below at 0.
    x = 0.0;
    if (n > 0) {
        if (m > 1) {
            Matriz independentes(n, m - 1);
            independentes = 0.0;
            PreencheMatrizX(independentes, cab, dados, -1);
            // The matrices are 1-based: the independents take columns 1..m − 1 and the dependent
            // takes column m.
            x.Columns(1, m - 1) = independentes;
        }
        VetorColuna y(n);
        y = 0.0;
        PreencheVetorY(y, cab, dados, false);
        x.Column(m) = y;
    }

    // Without rows the figures are zeros (and bConvergiu false).
    Matriz correlacoes, autovetores;
    VetorColuna autovalores;
    // The convergence result is kept; the figures are copied either way.
    t.bConvergiu =
        CalculaComponentesPrincipais(x, correlacoes, autovetores, autovalores, MODO_CORRELACAO);

    t.colunas.assign(m, std::vector<double>(n));
    t.correlacoes.assign(m, std::vector<double>(m));
    t.autovetores.assign(m, std::vector<double>(m));
    t.autovalores.assign(m, 0.0);
    t.textoCorrelacoes.assign(m, std::vector<std::string>(m));
    t.textoAutovetores.assign(m, std::vector<std::string>(m));
    for (int i = 0; i < m; ++i) {
        for (int r = 0; r < n; ++r)
            t.colunas[i][r] = x(r + 1, i + 1);
        for (int j = 0; j < m; ++j) {
            t.correlacoes[i][j] = correlacoes(i + 1, j + 1);
            t.autovetores[i][j] = autovetores(i + 1, j + 1);
            t.textoCorrelacoes[i][j] = FormataValor("%2.4f", t.correlacoes[i][j]);
            t.textoAutovetores[i][j] = FormataValor("%2.4f", t.autovetores[i][j]);
        }
        t.autovalores[i] = autovalores(i + 1);
        t.textoAutovalores.push_back(FormataValor("%2.4f", t.autovalores[i]));
        t.titulosComponentes.push_back(FormataC("PCA%i", i + 1));
    }
    // With a zero sum every participation text is empty rather than a division by zero.
    const bool bSoma = t.SomaAutovalores() != 0;
    for (int i = 0; i < m; ++i)
        t.textoParticipacoes.push_back(bSoma ? FormataValor("%2.4f%%", 100.0 * t.Participacao(i))
                                             : std::string());
    return t;
}
