// The equation printout's page plan: table rows per page, column bands and the page order
// (table pages band by band, then one sensitivity page per independent variable). The
// expected plans are worked by hand from the column widths 32, 20, 16, 24, 14, 14
// characters (name column first).
#include "model/ambiente.h"
#include "results/impressao_equacao.h"

#include <gtest/gtest.h>

namespace {

TEST(ImpressaoEquacao, LinesPerPageLeaveSixLinesAndNeverGoNegative) {
    EXPECT_EQ(LinhasPorPagina(1000, 10), 94);
    EXPECT_EQ(LinhasPorPagina(-1000, 10), 94); // y upwards: the area's height is negative
    EXPECT_EQ(LinhasPorPagina(59, 10), 0);     // shorter than six line heights
    EXPECT_EQ(LinhasPorPagina(100, 0), 0);
}

struct CasoPlano {
    const char* nome;
    int k, area, linha, texto, largura, caractere;
    std::vector<std::pair<int, int>> bandas;
    int linhasPagina, paginasBanda, total;
};

TEST(ImpressaoEquacao, PlansBandsRowsAndPages) {
    const CasoPlano casos[] = {
        // 2000 - 320 leaves room for all five value columns (200+160+240+140+140 = 880).
        {"largo", 3, 1000, 10, 0, 2000, 10, {{1, 5}}, 94, 1, 3},
        // 380 after the name: 200+160 fit (20 left), 240 alone (140 more would leave 0),
        // then 140+140. Rows: 10 - 2 (text) - 6 = 2 per page, ceil(5/2) = 3 pages per band.
        {"estreito", 5, 100, 10, 20, 700, 10, {{1, 2}, {3, 3}, {4, 5}}, 2, 3, 9 + 4},
        // No room for a table line nor beside the name column: one row per page and one
        // value column per band all the same.
        {"minimo", 2, 50, 10, 0, 100, 10, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, 1, 2, 10 + 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto p =
            PlanejaImpressaoEquacao(c.k, c.area, c.linha, c.texto, c.largura, c.caractere);
        std::vector<std::pair<int, int>> bandas;
        for (const auto& b : p.bandas)
            bandas.emplace_back(b.primeira, b.ultima);
        EXPECT_EQ(bandas, c.bandas);
        EXPECT_EQ(p.nLinhasPagina, c.linhasPagina);
        EXPECT_EQ(p.nPaginasBanda, c.paginasBanda);
        EXPECT_EQ(p.TotalPaginas(), c.total);
    }
}

TEST(ImpressaoEquacao, PagesRunBandByBandThenOneVariableEach) {
    const auto p = PlanejaImpressaoEquacao(5, 100, 10, 20, 700, 10); // the "estreito" plan
    const auto tabela = PaginaDoPlano(p, 4);
    EXPECT_TRUE(tabela.bTabela);
    EXPECT_EQ(tabela.banda, 1);
    EXPECT_EQ(tabela.linha, 2);
    EXPECT_EQ(tabela.fim, 4);
    const auto ultimaLinha = PaginaDoPlano(p, 8);
    EXPECT_EQ(ultimaLinha.banda, 2);
    EXPECT_EQ(ultimaLinha.linha, 4);
    EXPECT_EQ(ultimaLinha.fim, 5); // not beyond K
    EXPECT_FALSE(PaginaDoPlano(p, 9).bTabela);
    EXPECT_EQ(PaginaDoPlano(p, 9).variavel, 0);
    EXPECT_EQ(PaginaDoPlano(p, 12).variavel, 3);
}

TEST(ImpressaoEquacao, SensitivityLinesOfAVariable) {
    DefineSeparadores({',', '.'});
    ResultadoSensibilidade r;
    r.nVariaveis = 2;
    r.minimo = {1.5, 0};
    r.maximo = {4, 0};
    r.referencia = {2.25, 0};
    r.estimativaVarredura.resize(1);
    r.estimativaVarredura[0].fill(0);
    r.estimativaVarredura[0][0] = 10;
    r.estimativaVarredura[0][PONTOS_VARREDURA - 1] = 0.5;
    const std::array<std::string, 4> esperado = {"Variável: área", "Amplitude: de 1,5 a 4",
                                                 "Valor Médio: 2,25",
                                                 "Valores Calculados: de 10 a 0,5"};
    EXPECT_EQ(LinhasSensibilidade(r, 0, "área"), esperado);
}

} // namespace
