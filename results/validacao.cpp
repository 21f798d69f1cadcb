/*
 * Turns a Validacao, one entry per marked observation, into the validation grid's headings and
 * cells and its two charts, and maps a heading click to a sort key. Headings, rows and sort key
 * share one column layout: four fixed columns, then model variable g at column 4 + g, then the
 * four estimate columns. Headings and rows must come from the same header for their widths to
 * agree.
 */
#include "results/validacao.h"

#include "model/cp1252.h"
#include "model/numeros.h"
#include "results/formato.h"

#include <algorithm>

std::vector<std::string> CabecalhosValidacao(const CabecalhoModelo& cab) {
    std::vector<std::string> t = {"", "Dado", "Endereço", "Complemento"};
    for (int g = 0; g < NumeroVariaveis(cab); ++g)
        t.push_back((cab.bHabilitada[g] ? "" : "* ") + LeTextoFixo(cab.szNomes[g]));
    for (const char* s : {"Vr. RNA", "Vr. Linear", "RNA - Res. Relativo", "RL - Res. Relativo"})
        t.emplace_back(s);
    return t;
}

std::vector<std::vector<CelulaValidacao>> LinhasValidacao(const CabecalhoModelo& cab,
                                                          const ListaDados& dados,
                                                          const Validacao& v) {
    std::vector<std::vector<CelulaValidacao>> linhas;
    const int K = NumeroVariaveis(cab);
    for (const int numero : v.numero) {
        const RegistroDado* d =
            numero >= 1 && numero <= static_cast<int>(dados.size()) ? dados[numero - 1].get()
                                                                    : nullptr;
        if (!d) continue;
        std::vector<CelulaValidacao> l;
        l.push_back({" "});
        l.push_back({FormataC("%4d", numero)});
        l.push_back({LeTextoFixo(d->szEndereco), d->fmtFixas[0]});
        l.push_back({LeTextoFixo(d->szComplemento), d->fmtFixas[1]});
        for (int g = 0; g < K; ++g) {
            FormatoCelula f{};
            f.crTexto = d->crTexto[g];
            f.crFundo = d->crFundo[g];
            f.bNegrito = d->bNegrito[g];
            f.bItalico = d->bItalico[g];
            f.bSublinhado = d->bSublinhado[g];
            // The third field right-aligns the value.
            l.push_back({FormataNumero(d->dValores[g], cab.nCasasDecimais[g]), f, true});
        }
        linhas.push_back(std::move(l));
    }
    return linhas;
}


std::array<DadosGrafico, 2> PreencheGraficosValidacao(const CabecalhoModelo& cab,
                                                      const Validacao& v) {
    std::array<DadosGrafico, 2> g;
    std::vector<int> posicoes(v.numero.size());
    // Points are labelled by their place in the sample, not by file number: marked observations 5,
    // 9 and 12 show 1, 2 and 3.
    for (std::size_t h = 0; h < posicoes.size(); ++h)
        posicoes[h] = static_cast<int>(h + 1);
    const std::vector<double> nenhum;
    g[0] = cab.bRedeTreinada ? GraficoEstimadosObservados(v.observado, v.estimativaRNA, posicoes)
                             : GraficoEstimadosObservados(nenhum, nenhum, {});
    g[0].titulo = "Redes Neurais Artificiais";
    g[1] = GraficoEstimadosObservados(v.observado, v.estimativaRL, posicoes);
    g[1].titulo = "Regressão Linear";
    return g;
}

int ChaveClassificacaoValidacao(int coluna, int nVariaveis) {
    if (coluna >= 1 && coluna <= 3) return coluna;
    // With 5 variables, column 4 gives 7 and column 8 gives 11; column 9, the first estimate
    // column, gives -1.
    if (coluna >= 4 && coluna < 4 + nVariaveis) return coluna + 3;
    return -1;
}
