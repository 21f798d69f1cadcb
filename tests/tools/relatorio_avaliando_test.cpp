// The appraisal report's runs and its long date (weekdays from R: weekdays(as.Date(...))).
#include "tools/relatorio_avaliando.h"

#include <gtest/gtest.h>

TEST(RelatorioAvaliando, LongDateInPortuguese) {
    // Valid dates become the long form; 1900 is not a leap year (divisible by 100, not by 400),
    // 2000 is, and an empty string or a month of 13 comes back unchanged.
    const std::pair<const char*, const char*> casos[] = {
        {"16/12/2024", "segunda-feira, 16 de dezembro de 2024"},
        {"29/02/2000", "terça-feira, 29 de fevereiro de 2000"},
        {"01/01/1970", "quinta-feira, 1 de janeiro de 1970"},
        {"31/03/1969", "segunda-feira, 31 de março de 1969"},
        {"14/12/2026", "segunda-feira, 14 de dezembro de 2026"},
        // Not a date: kept as written.
        {"29/02/1900", "29/02/1900"},
        {"", ""},
        {"12/13/2024", "12/13/2024"},
    };
    // Streaming the input names the failing date in the report.
    for (const auto& [data, esperado] : casos)
        EXPECT_EQ(DataPorExtenso(data), esperado) << data;
}

TEST(RelatorioAvaliando, RunsInOrderWithHeadingsAndLists) {
    DadosRelatorioAvaliando d;
    d.szReferencia = "Apartamentos";
    d.szData = "16/12/2024";
    d.endereco = "Rua 1";
    d.uf = "SP";
    d.variaveis = {{"Área", "100,00"}, {"Garagem", "1"}};
    d.estimativa = "Mediana";
    d.nivel = {"Nível de Confiança", "95%"};
    // An empty value is still written as "Mínimo IC = ", as the fragments below check.
    d.unitario = {{"Médio", "3.465,58"}, {"Mínimo IC", ""}, {"Máximo IC (1,1%)", "3.503,56"}};
    d.total = {{"Médio", "346.557,65"}, {"Mínimo IC", "1"}, {"Máximo IC", "2"}};
    const auto t = MontaRelatorioAvaliando(d);
    std::string texto;
    // Each bool comparison adds 1 to its count for a matching run.
    int titulos = 0, listas = 0;
    for (const auto& r : t) {
        texto += r.texto;
        titulos += r.tipo == TrechoRelatorio::Titulo;
        listas += r.tipo == TrechoRelatorio::InicioLista;
    }
    EXPECT_EQ(titulos, 5);
    EXPECT_EQ(listas, 2);
    EXPECT_EQ(t.front().tipo, TrechoRelatorio::Titulo);
    // The text opens with a heading and ends by closing the second list.
    EXPECT_EQ(t.back().tipo, TrechoRelatorio::FimLista);
    // Each fragment must appear somewhere in the joined text; lines end in "\r\n", except the
    // "\r\n\n" after the confidence line.
    for (const char* s : {"Apartamentos\r\n\r\n", "segunda-feira, 16 de dezembro de 2024\r\n",
                          "Logradouro: Rua 1\r\nComplemento: \r\n", "\tUF: SP",
                          " Área = 100,00\r\n Garagem = 1\r\n",
                          "\r\nValores da Mediana para Nível de Confiança de 95%\r\n\n",
                          "Valor Unitário\r\n\tMédio = 3.465,58\r\n\tMínimo IC = \r\n",
                          "\tMáximo IC (1,1%) = 3.503,56\r\nValor Total\r\n\tMédio = 346.557,65"})
        EXPECT_NE(texto.find(s), std::string::npos) << s;
}
