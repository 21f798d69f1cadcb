/*
 * Plans the equation printout from sizes alone: rows per page, the bands of value columns that fit
 * beside the name column, and the pages per band. Table pages come first, band by band with each
 * band's row pages together, followed by one sensitivity page per independent variable;
 * PaginaDoPlano maps a page number back onto that order.
 */
#include "results/impressao_equacao.h"

#include "results/formato.h"

#include <algorithm>
#include <cstdlib>

int LinhasPorPagina(int alturaArea, int alturaLinha) {
    if (alturaLinha <= 0) return 0;
    return std::max(0, std::abs(alturaArea) / alturaLinha - 6);
}

PlanoImpressaoEquacao PlanejaImpressaoEquacao(int nVariaveis, int alturaArea, int alturaLinha,
                                              int alturaTexto, int larguraArea,
                                              int larguraCaractere) {
    PlanoImpressaoEquacao p;
    p.nVariaveis = std::max(1, nVariaveis);
    int linhas = LinhasPorPagina(alturaArea, alturaLinha);
    // The function text shares the page with the table, so its lines come off the rows.
    if (alturaLinha > 0) linhas -= std::abs(alturaTexto) / alturaLinha;
    p.nLinhasPagina = std::max(1, linhas);
    // Ceiling division: 10 variables at 4 rows a page give 3 pages per band.
    p.nPaginasBanda = (p.nVariaveis + p.nLinhasPagina - 1) / p.nLinhasPagina;

    const int ultima = static_cast<int>(LARGURA_COLUNAS_EQUACAO.size()) - 1;
    const int livre = std::abs(larguraArea) - LARGURA_COLUNAS_EQUACAO[0] * larguraCaractere;
    for (int c = 1; c <= ultima;) {
        BandaColunas b{c, c};
        int soma = LARGURA_COLUNAS_EQUACAO[c] * larguraCaractere;
        // The band's first column is taken even when it does not fit, so the loop always advances.
        while (b.ultima < ultima &&
               livre - soma - LARGURA_COLUNAS_EQUACAO[b.ultima + 1] * larguraCaractere > 0)
            soma += LARGURA_COLUNAS_EQUACAO[++b.ultima] * larguraCaractere;
        p.bandas.push_back(b);
        c = b.ultima + 1;
    }
    return p;
}

PaginaEquacao PaginaDoPlano(const PlanoImpressaoEquacao& plano, int pagina) {
    PaginaEquacao pg;
    if (pagina >= plano.PaginasTabela()) {
        pg.bTabela = false;
        // Pages past the table count the independent variables from 0.
        pg.variavel = pagina - plano.PaginasTabela();
        return pg;
    }
    pg.banda = pagina / plano.nPaginasBanda;
    pg.linha = (pagina % plano.nPaginasBanda) * plano.nLinhasPagina;
    pg.fim = std::min(plano.nVariaveis, pg.linha + plano.nLinhasPagina);
    return pg;
}

std::array<std::string, 4> LinhasSensibilidade(const ResultadoSensibilidade& r, int v,
                                               const std::string& nome) {
    const auto& est = r.estimativaVarredura[v];
    return {"Variável: " + nome,
            "Amplitude: de " + FormataValor("%-G", r.minimo[v]) + " a " +
                FormataValor("%-G", r.maximo[v]),
            "Valor Médio: " + FormataValor("%-G", r.referencia[v]),
            "Valores Calculados: de " + FormataValor("%-G", est[0]) + " a " +
                FormataValor("%-G", est[PONTOS_VARREDURA - 1])};
}
