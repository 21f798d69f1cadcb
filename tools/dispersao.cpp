/*
 * Computes what the two-variable scatter views show: the axis headings, the list rows, the point
 * filter, and the decimals and transformation labels of the transformed view. It also produces the
 * normalised observations, either as a scaled copy or scaled on demand. DecimaisTransformada and
 * TransformacaoDispersao share one test: the model is calculated, the variable is enabled and the
 * chosen equation is in range. EscalaNormalizada reads each variable's bounds once when it is
 * built and applies them to each value it is asked for.
 */
#include "tools/dispersao.h"

#include "model/cp1252.h"
#include "model/numeros.h"
#include "model/transformacoes.h"
#include "network/rede_neural.h"
#include "results/formato.h"

#include <algorithm>

// With no filter variable chosen (0 or below), nothing is highlighted. FILTRO_NENHUM and any
// unknown operator also return false.
bool PassaFiltro(int nVariavelFiltro, int nOperador, double dValorFiltro, double v) {
    if (nVariavelFiltro <= 0) return false;
    switch (nOperador) {
    case FILTRO_IGUAL:
        return v == dValorFiltro;
    case FILTRO_MENOR:
        return v < dValorFiltro;
    case FILTRO_MAIOR:
        return v > dValorFiltro;
    default:
        return false;
    }
}

std::string TituloEixoDispersao(const CabecalhoModelo& cab, char eixo, int v) {
    std::string t(1, eixo);
    t += " = ";
    // Example: eixo 'y' with a disabled variable named Area gives "y = * Area".
    if (!cab.bHabilitada[v]) t += "* ";
    return t + NomeVariavel(cab, v);
}

namespace {

// The chosen equation must lie in 0..MAX_EQUACOES − 1 before it indexes the per-equation arrays
// nTransformacao and dExpoente.
bool Transformada(const CabecalhoModelo& cab, int v) {
    return cab.nCalculado != 0 && cab.bHabilitada[v] && cab.nEquacaoEscolhida >= 0 &&
           cab.nEquacaoEscolhida < MAX_EQUACOES;
}

} // namespace

int DecimaisTransformada(const CabecalhoModelo& cab, int v) {
    // An untransformed variable (TRANSF_X) keeps its own decimals even in a calculated model.
    if (Transformada(cab, v) && cab.nTransformacao[v][cab.nEquacaoEscolhida] != TRANSF_X) return 8;
    return cab.nCasasDecimais[v];
}

std::string TransformacaoDispersao(const CabecalhoModelo& cab, int v) {
    if (!Transformada(cab, v)) return "x";
    const std::string t = TextoTransformacao(cab.nTransformacao[v][cab.nEquacaoEscolhida],
                                             cab.dExpoente[v][cab.nEquacaoEscolhida]);
    // An empty transformation text falls back to "x", the same label an untransformed variable
    // gets.
    return t.empty() ? "x" : t;
}

std::vector<LinhaListaDispersao> LinhasListaDispersao(const CabecalhoModelo& cab,
                                                      const EstatisticasVariaveis& e,
                                                      const std::function<int(int v)>& casas,
                                                      bool bAsterisco) {
    std::vector<LinhaListaDispersao> linhas;
    // The number of rows follows the statistics' variable count, not cab.nVariaveis. The two agree
    // when e came from CalculaEstatisticasVariaveis with the same header.
    for (int v = 0; v < static_cast<int>(e.vars.size()); ++v) {
        LinhaListaDispersao l;
        l.nome = (bAsterisco && !cab.bHabilitada[v] ? "* " : "") + NomeVariavel(cab, v);
        l.transformacao = TransformacaoDispersao(cab, v);
        const int d = casas(v);
        // A figure with no value (no included observation) becomes an empty cell rather than a
        // number.
        auto texto = [d](std::optional<double> x) { return x ? FormataNumero(*x, d) : std::string(); };
        l.media = texto(e.Media(v));
        l.minimo = texto(e.Minimo(v));
        l.maximo = texto(e.Maximo(v));
        linhas.push_back(std::move(l));
    }
    return linhas;
}

ListaDados CopiaNormalizada(const CabecalhoModelo& cab, const ListaDados& dados) {
    ListaDados copia;
    copia.reserve(dados.size());
    for (const auto& r : dados)
        copia.push_back(r ? std::make_unique<RegistroDado>(*r) : nullptr);
    NormalizaObservacoes(&cab, &copia);
    return copia;
}

EscalaNormalizada::EscalaNormalizada(const CabecalhoModelo& cab, const ListaDados& dados) {
    const int nVariaveis = cab.nVariaveis;
    // An out-of-range variable count leaves every m_bEscala false, so Valor then returns raw
    // values.
    if (nVariaveis < 1 || nVariaveis > MAX_VARIAVEIS) return;
    for (int v = 0; v < nVariaveis; ++v)
        m_bEscala[v] = LimitesObservacoes(cab, dados, v, m_limites[v]);
}

double EscalaNormalizada::Valor(const RegistroDado& d, int v) const {
    if (v < 0 || v >= MAX_VARIAVEIS) return 0.0;
    // Disabled records and variables without bounds return the stored value unchanged.
    if (!m_bEscala[v] || d.bDesabilitado) return d.dValores[v];
    return EscalaValor(d.dValores[v], m_limites[v]);
}
