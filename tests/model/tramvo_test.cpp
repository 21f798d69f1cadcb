// The sibling formats: the documented values of a converted 4.93 and 5.30 file, the
// checks that refuse a file before its counts are used, and the 5.30 export read back by
// our own importer.
#include "model/senha.h"
#include "model/tramvo.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/tramvo_sintetico.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Page margins handed to every conversion; the first 4.93 test shows 1701 landing in
// nMargemEsquerda and 1418 in nMargemInferior.
const MargensPagina kMargens{1701, 1134, 1417, 1418};

TEST(ConverteTramvo493, WithARegressionGivesTheDocumentedHeader) {
    // The third argument decides whether the synthetic file carries a regression: with true the
    // header gets one equation and METODO_DIRIGIDO, and with false (second test) it gets no
    // equations and METODO_GERAL.
    ArquivoTramvo t = Tramvo493Sintetico(4, 3, true);
    // Sets record 2's raw disabled byte. nDadosHabilitados must then be counted from the records,
    // giving 3 - 1 = 2, and the flag must reach both bDesabilitado and bDesabilitadoCopia.
    t.dados[2].Grava<uint8_t>(Tramvo493::DESABILITADO, 1);
    ModeloConvertido m;
    ASSERT_TRUE(ConverteTramvo493(t, kMargens, m));
    const CabecalhoModelo& c = *m.cab;
    EXPECT_STREQ(c.szVersao, "Quelto 1.92");
    EXPECT_STREQ(c.szCodigo, "09664");
    EXPECT_STREQ(c.szReferencia, "Apartamentos Centro");
    EXPECT_STREQ(c.szAutor, "Fulano");
    EXPECT_STREQ(c.szInformacoes, "Amostra de 2005");
    EXPECT_STREQ(c.szData, "01/01/2006"); // empty date
    EXPECT_STREQ(c.szCabecalho1, "Quelto Windows 1.92");
    EXPECT_STREQ(c.szCabecalho2, "Quelto");
    EXPECT_EQ(c.nMargemEsquerda, 1701);
    EXPECT_EQ(c.nMargemInferior, 1418);
    EXPECT_EQ(c.bCabecalho, 1);
    EXPECT_EQ(c.bRodape, 0);
    EXPECT_EQ(c.bImprimirData, 1);
    EXPECT_EQ(c.bNumerarPaginas, 1);
    EXPECT_EQ(c.nFuncaoAtivacao, 3);
    EXPECT_DOUBLE_EQ(c.dTaxaAprendizagem, 0.001);
    EXPECT_DOUBLE_EQ(c.dTolerancia, 1e-8);
    EXPECT_EQ(c.bIniciarPesos, 1);
    // The regression is recomputed by Dirigido; until then the model is not calculated.
    EXPECT_TRUE(m.bRecalcularDirigido);
    // The file has an equation, yet the converted header reports it uncalculated, with one
    // equation and the Dirigido method kept for the recomputation.
    EXPECT_EQ(c.nCalculado, 0);
    EXPECT_EQ(c.nEquacoes, 1);
    EXPECT_EQ(c.opcoes.nMetodo, METODO_DIRIGIDO);
    // Equation 0's transformation for variable v equals v % 4, which is 0, 1, 2, 3 across the four
    // variables, so a swapped variable index would show here.
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(c.nTransformacao[v][0], v % 4);
        EXPECT_EQ(c.nTipo[v], TIPO_PROXY);
        EXPECT_EQ(c.nCasasDecimais[v], 2);
        EXPECT_EQ(c.nLarguraDados[v], 1134);
        EXPECT_EQ(c.bHabilitada[v], 1);
    }
    EXPECT_STREQ(c.szNomes[2], "VarC");
    // Indices 6 and 5 lie past the 4 variables, so width columns beyond K must still receive
    // values, 1134 for data and 1985 for the fixed column at 5.
    EXPECT_EQ(c.nLarguraDados[6], 1134);
    EXPECT_EQ(c.nLarguraFixasDados[5], 1985);
    EXPECT_EQ(c.opcoes.bDurbinWatson, 1);
    // The Durbin-Watson value sits under the dependent variable's row (nDependente 3), equation 0.
    EXPECT_DOUBLE_EQ(c.dDurbinWatson[3][0], 1.85);
    EXPECT_EQ(c.nVariaveis, 4);
    EXPECT_EQ(c.nDados, 3);
    EXPECT_EQ(c.nDadosHabilitados, 2); // counted from the records
    EXPECT_EQ(c.nDependente, 3);
    EXPECT_EQ(c.nAvaliandos, 0);
    ASSERT_EQ(m.dados.size(), 3u);
    EXPECT_DOUBLE_EQ(m.dados[1]->dValores[2], 13.0);
    EXPECT_STREQ(m.dados[1]->szEndereco, "Rua 2");
    EXPECT_STREQ(m.dados[1]->szComplemento, "Apto 2");
    EXPECT_EQ(m.dados[2]->bDesabilitado, 1);
    EXPECT_EQ(m.dados[2]->bDesabilitadoCopia, 1);
    // Residuals come through as 0.0, consistent with nCalculado 0 above.
    EXPECT_EQ(m.dados[0]->dResiduos[0], 0.0);
}

TEST(ConverteTramvo493, WithoutARegressionOpensUncalculated) {
    ArquivoTramvo t = Tramvo493Sintetico(3, 2, false);
    // Fills the 11-byte date field, so szData takes this text instead of the default that the
    // first test gets for an empty date.
    t.cabecalho.GravaTexto(Tramvo493::DATA, 11, "02/05/2003");
    ModeloConvertido m;
    ASSERT_TRUE(ConverteTramvo493(t, kMargens, m));
    EXPECT_FALSE(m.bRecalcularDirigido);
    EXPECT_EQ(m.cab->nCalculado, 0);
    EXPECT_EQ(m.cab->nEquacoes, 0);
    EXPECT_EQ(m.cab->opcoes.nMetodo, METODO_GERAL);
    EXPECT_EQ(m.cab->opcoes.bDurbinWatson, 0);
    // Without a regression, a variable's Durbin-Watson entry reads -1.0, not 0; the 5.30 test
    // shows the same for a non-dependent variable.
    EXPECT_DOUBLE_EQ(m.cab->dDurbinWatson[2][0], -1.0);
    EXPECT_STREQ(m.cab->szData, "02/05/2003");
}

// Each case overwrites one int32 in an otherwise valid 4-variable, 3-record file with a
// regression, so a refusal can only come from that field. For example, -1 for the dependent fails
// here only because the file has a regression, and 4 fails because valid indices are 0 to 3.
TEST(ConverteTramvo493, CountsAndIndexesOutsideTheLayoutAreRefused) {
    namespace L = Tramvo493;
    struct Caso {
        const char* nome;
        std::size_t offset;
        int32_t valor;
    };
    const Caso casos[] = {
        {"31 variables", L::VARIAVEIS, 31},
        {"negative K", L::VARIAVEIS, -1},
        {"N not matching the records", L::DADOS, 5},
        {"dependent past K", L::DEPENDENTE, 4},
        {"dependent below -1", L::DEPENDENTE, -2},
        {"no dependent with a regression", L::DEPENDENTE, -1},
        {"Durbin-Watson variable past K", L::VARIAVEL_DW, 4},
        {"negative Durbin-Watson variable", L::VARIAVEL_DW, -1},
    };
    for (const auto& c : casos) {
        // A fresh file per case keeps one corrupted field from carrying into the next case.
        ArquivoTramvo t = Tramvo493Sintetico(4, 3, true);
        t.cabecalho.Grava<int32_t>(c.offset, c.valor);
        ModeloConvertido m;
        EXPECT_FALSE(ConverteTramvo493(t, kMargens, m)) << c.nome;
    }
}

TEST(ConverteTramvo530, CopiesTextsCountsResultsAndRecords) {
    // The third argument is the equation count (nEquacoes 2 below; 0 in the last refusal case).
    ArquivoTramvo t = Tramvo530Sintetico(4, 3, 2);
    ModeloConvertido m;
    ASSERT_TRUE(ConverteTramvo530(t, kMargens, m));
    const CabecalhoModelo& c = *m.cab;
    EXPECT_STREQ(c.szVersao, "Quelto 1.92");
    EXPECT_STREQ(c.szReferencia, "Casas Norte");
    EXPECT_STREQ(c.szData, "15/03/2004");
    EXPECT_STREQ(c.szInformacoes, "Informacoes complementares");
    EXPECT_STREQ(c.szCabecalho2, "Regress\xE3o Linear e Redes Neurais");
    EXPECT_EQ(c.bRodape, 1);
    EXPECT_EQ(c.nFuncaoAtivacao, 3);
    EXPECT_DOUBLE_EQ(c.dTaxaAprendizagem, 0.01);
    EXPECT_DOUBLE_EQ(c.dTolerancia, 0.001);
    EXPECT_FALSE(m.bRecalcularDirigido);
    EXPECT_EQ(c.nCalculado, 1);
    EXPECT_EQ(c.nEquacoes, 2);
    EXPECT_EQ(c.nEquacaoEscolhida, 1);
    EXPECT_DOUBLE_EQ(c.dCorrelacao[1], 0.899);
    EXPECT_DOUBLE_EQ(c.dFisher[1], 51.0);
    EXPECT_EQ(c.nOutliers[1], 1);
    // Per-equation arrays are indexed [variable][equation], so [2][1] is variable 2 under equation
    // 1.
    EXPECT_EQ(c.nTransformacao[2][1], 3);
    EXPECT_DOUBLE_EQ(c.dCoeficiente[2][1], 2.1);
    EXPECT_DOUBLE_EQ(c.dT[3][0], 6.0);
    EXPECT_DOUBLE_EQ(c.dDurbinWatson[3][1], 2.01);
    // Variable 0 has no Durbin-Watson value for equation 1 and reads -1.0, like the 4.93 case
    // without a regression.
    EXPECT_DOUBLE_EQ(c.dDurbinWatson[0][1], -1.0);
    EXPECT_STREQ(c.szNomes[1], "Variavel B");
    EXPECT_STREQ(c.szDescricoes[3], "Descricao 3");
    EXPECT_EQ(c.nTipo[3], 4);
    EXPECT_EQ(c.nCasasDecimais[2], 2);
    EXPECT_EQ(c.nLarguraDados[2], 1002);
    // Data and appraisal widths come out equal for the same variable.
    EXPECT_EQ(c.nLarguraAvaliandos[2], 1002);
    EXPECT_EQ(c.nLarguraDados[5], 1003); // the last variable's width
    const int32_t fixas[6] = {2000, 1500, 1134, 1134, 1134, 1985};
    // All six fixed-column widths are compared in one block; the last three entries fall back to
    // 1134, 1134 and 1985, the same fallbacks seen in the 4.93 conversion.
    EXPECT_EQ(std::memcmp(c.nLarguraFixasDados, fixas, sizeof fixas), 0);
    EXPECT_EQ(c.nLarguraFixasAvaliandos[1], 1500);
    // Record 1 is disabled (checked below), so 3 records give 2 enabled.
    EXPECT_EQ(c.nDadosHabilitados, 2);
    ASSERT_EQ(m.dados.size(), 3u);
    EXPECT_DOUBLE_EQ(m.dados[2]->dValores[1], 201.5);
    EXPECT_DOUBLE_EQ(m.dados[2]->dResiduos[1], 1.9);
    EXPECT_EQ(m.dados[1]->bDesabilitado, 1);
    EXPECT_STREQ(m.dados[0]->szComplemento, "Casa");
}

TEST(ConverteTramvo530, APlainPasswordBecomesTheStoredForm) {
    ArquivoTramvo t = Tramvo530Sintetico(3, 1, 0);
    // The 5.30 layout holds the password as plain text in a 13-byte field; the protected flag and
    // level are set beside it.
    t.cabecalho.GravaTexto(Tramvo530::SENHA, 13, "senha7");
    t.cabecalho.Grava<uint8_t>(Tramvo530::PROTEGIDO, 1);
    t.cabecalho.Grava<int32_t>(Tramvo530::PROTECAO, PROTECAO_ACESSO_COMPLETO);
    ModeloConvertido m;
    ASSERT_TRUE(ConverteTramvo530(t, kMargens, m));
    EXPECT_EQ(m.cab->bProtegido, 1);
    EXPECT_EQ(m.cab->nProtecao, PROTECAO_ACESSO_COMPLETO);
    // The plain text must not stay in szSenha: the header keeps only the stored form (nFormaSenha
    // 1), ConfereSenha accepts the original, and m.senha hands the plain text back to the caller.
    EXPECT_EQ(m.cab->szSenha[0], '\0');
    EXPECT_EQ(m.cab->senha.nFormaSenha, 1);
    EXPECT_TRUE(ConfereSenha(*m.cab, "senha7"));
    EXPECT_EQ(m.senha, "senha7");

    // Protected without a password: it could never be unlocked.
    t.cabecalho.GravaTexto(Tramvo530::SENHA, 13, "");
    // The same file, now protected with an empty password field, is refused even though the
    // previous conversion into m succeeded.
    EXPECT_FALSE(ConverteTramvo530(t, kMargens, m));
}

// Same scheme as the 4.93 cases, plus the equation fields: 101 equations and -1 are refused, and
// with 2 equations the chosen one must lie in 0..1. CALCULADO must hold a known method, and both
// Durbin-Watson indices must stay below K = 4.
TEST(ConverteTramvo530, CountsAndIndexesOutsideTheLayoutAreRefused) {
    namespace L = Tramvo530;
    struct Caso {
        const char* nome;
        std::size_t offset;
        int32_t valor;
    };
    const Caso casos[] = {
        {"31 variables", L::VARIAVEIS, 31},
        {"N not matching the records", L::DADOS, 2},
        {"dependent past K", L::DEPENDENTE, 4},
        {"101 equations", L::EQUACOES, 101},
        {"negative equation count", L::EQUACOES, -1},
        {"chosen equation past the count", L::EQUACAO_ESCOLHIDA, 2},
        {"negative chosen equation", L::EQUACAO_ESCOLHIDA, -1},
        {"unknown method in the calculated flag", L::CALCULADO, 9},
        {"ordering variable past K", L::ORDENACAO_DW, 4},
        {"Durbin-Watson option past K", L::VARIAVEL_DW, 7},
    };
    for (const auto& c : casos) {
        ArquivoTramvo t = Tramvo530Sintetico(4, 3, 2);
        t.cabecalho.Grava<int32_t>(c.offset, c.valor);
        ModeloConvertido m;
        EXPECT_FALSE(ConverteTramvo530(t, kMargens, m)) << c.nome;
    }
    ArquivoTramvo t = Tramvo530Sintetico(4, 3, 0);
    // A file with zero equations cannot claim to be calculated.
    t.cabecalho.Grava<int32_t>(L::CALCULADO, 1); // calculated without equations
    ModeloConvertido m;
    EXPECT_FALSE(ConverteTramvo530(t, kMargens, m));
}

// A calculated model with texts, types, transformations and results.
ModeloSintetico ModeloParaExportar(int k, int n, int nEq) {
    // Values differ per variable and equation so a swapped index shows up after the round trip.
    // nTipo cycles 1..5, so six variables include type 5, which the sibling lacks. szInformacoes
    // is longer than 31 bytes, so truncation shows.
    ModeloSintetico mod(k, n);
    auto& c = *mod.cab;
    std::strcpy(c.szReferencia, "Lojas Sul");
    std::strcpy(c.szAutor, "Ciclana");
    std::strcpy(c.szInformacoes, "Texto de informacoes maior que trinta e um bytes");
    std::strcpy(c.szData, "07/08/2009");
    c.nCalculado = METODO_GERAL;
    c.nEquacoes = nEq;
    // The last equation is chosen; with 100 equations that is 99, which the export has to move.
    c.nEquacaoEscolhida = nEq - 1;
    for (int v = 0; v < k; ++v) {
        c.nTipo[v] = 1 + v % 5;
        c.nCasasDecimais[v] = v % 4;
        std::snprintf(c.szDescricoes[v], 601, "Desc %d", v);
    }
    for (int e = 0; e < nEq; ++e) {
        // Each equation gets its own correlation: e = 98 gives 0.95 - 0.098 = 0.852, the value
        // read back from the exported header below.
        c.dCorrelacao[e] = 0.95 - e / 1000.0;
        c.dFisher[e] = 10.0 + e;
        c.dDurbinWatson[k - 1][e] = 1.5 + e / 100.0;
        c.nResiduos196[e] = 90 + e % 10;
        for (int v = 0; v < k; ++v) {
            // (v * 3 + e) % 8 spreads the variables over all eight codes 0 to 7.
            c.nTransformacao[v][e] = (v * 3 + e) % 8;
            c.dCoeficiente[v][e] = v * 1.5 - e;
            c.dSignificancia[v][e] = e / 10.0;
        }
    }
    // Excluding record 1 leaves 3 of 4 records enabled, which the read-back counts in
    // nDadosHabilitados.
    mod.Exclui(1);
    // Formatting bits that must appear at the matching byte offsets of the exported record
    // (NEGRITO + 2, ESTILO_FIXA2 + 1).
    mod.dados[0]->bNegrito[2] = 1;
    mod.dados[0]->fmtFixas[1].bItalico = 1;
    return mod;
}

TEST(MontaTramvo530, ExportReadBackKeepsNamesValuesTransformationsAndResults) {
    ModeloSintetico mod = ModeloParaExportar(6, 4, 3);
    // The record buffer is sized to the 5.30 header before MontaTramvo530 fills it.
    ArquivoTramvo t(Tramvo530::TAMANHO_CABECALHO);
    // The empty string is the plain password; an unprotected model needs none.
    ASSERT_TRUE(MontaTramvo530(*mod.cab, mod.dados, "", t));
    EXPECT_EQ(t.cabecalho.Texto(0, 12), "Tramvo 5.30");
    EXPECT_EQ(t.cabecalho.Le<uint8_t>(Tramvo530::IMPRESSAO + 1), 0);
    EXPECT_EQ(t.dados[0].Le<uint8_t>(Tramvo530::NEGRITO + 2), 1);
    EXPECT_EQ(t.dados[0].Le<uint8_t>(Tramvo530::ESTILO_FIXA2 + 1), 1);

    ModeloConvertido m;
    ASSERT_TRUE(ConverteTramvo530(t, kMargens, m));
    const CabecalhoModelo& a = *mod.cab;
    const CabecalhoModelo& b = *m.cab;
    EXPECT_STREQ(b.szReferencia, "Lojas Sul");
    EXPECT_STREQ(b.szAutor, "Ciclana");
    EXPECT_STREQ(b.szData, "07/08/2009");
    // The sibling keeps at most 31 bytes of the information text.
    EXPECT_EQ(std::string(b.szInformacoes), std::string(a.szInformacoes).substr(0, 31));
    EXPECT_EQ(b.nEquacoes, 3);
    EXPECT_EQ(b.nEquacaoEscolhida, 2);
    EXPECT_EQ(b.nCalculado, METODO_GERAL);
    EXPECT_EQ(b.nDadosHabilitados, 3);
    for (int v = 0; v < 6; ++v) {
        EXPECT_STREQ(b.szNomes[v], a.szNomes[v]);
        EXPECT_STREQ(b.szDescricoes[v], a.szDescricoes[v]);
        EXPECT_EQ(b.nCasasDecimais[v], a.nCasasDecimais[v]);
        // The sibling has no quantitative type: 5 comes back as 3.
        EXPECT_EQ(b.nTipo[v], a.nTipo[v] == 5 ? 3 : a.nTipo[v]) << v;
        for (int e = 0; e < 3; ++e) {
            EXPECT_EQ(b.nTransformacao[v][e], a.nTransformacao[v][e]);
            EXPECT_DOUBLE_EQ(b.dCoeficiente[v][e], a.dCoeficiente[v][e]);
            EXPECT_DOUBLE_EQ(b.dSignificancia[v][e], a.dSignificancia[v][e]);
        }
    }
    for (int e = 0; e < 3; ++e) {
        EXPECT_DOUBLE_EQ(b.dCorrelacao[e], a.dCorrelacao[e]);
        EXPECT_DOUBLE_EQ(b.dFisher[e], a.dFisher[e]);
        EXPECT_DOUBLE_EQ(b.dDurbinWatson[5][e], a.dDurbinWatson[5][e]);
        EXPECT_EQ(b.nResiduos196[e], a.nResiduos196[e]);
    }
    for (int r = 0; r < 4; ++r) {
        for (int v = 0; v < 6; ++v)
            EXPECT_DOUBLE_EQ(m.dados[r]->dValores[v], mod.dados[r]->dValores[v]);
        for (int e = 0; e < 3; ++e)
            EXPECT_DOUBLE_EQ(m.dados[r]->dResiduos[e], mod.dados[r]->dResiduos[e]);
        EXPECT_STREQ(m.dados[r]->szEndereco, mod.dados[r]->szEndereco);
        EXPECT_EQ(m.dados[r]->bDesabilitado, mod.dados[r]->bDesabilitado);
    }
}

TEST(MontaTramvo530, AHundredEquationsExportNinetyNineWithConsistentCounts) {
    // The export keeps 99 equations and lowers the chosen one from 99 to 98 so it stays below the
    // count. Slot 98's correlation survives, while slot 99 is written as 0.0.
    ModeloSintetico mod = ModeloParaExportar(3, 2, 100);
    mod.cab->nEquacaoEscolhida = 99;
    ArquivoTramvo t(Tramvo530::TAMANHO_CABECALHO);
    ASSERT_TRUE(MontaTramvo530(*mod.cab, mod.dados, "", t));
    EXPECT_EQ(t.cabecalho.Le<int32_t>(Tramvo530::EQUACOES), 99);
    EXPECT_EQ(t.cabecalho.Le<int32_t>(Tramvo530::EQUACAO_ESCOLHIDA), 98);
    EXPECT_DOUBLE_EQ(t.cabecalho.Le<double>(Tramvo530::CORRELACAO + 8 * 98), 0.95 - 0.098);
    EXPECT_EQ(t.cabecalho.Le<double>(Tramvo530::CORRELACAO + 8 * 99), 0.0);
    ModeloConvertido m;
    // The clamped counts must pass the importer's own checks, such as chosen < count.
    EXPECT_TRUE(ConverteTramvo530(t, kMargens, m));

    // An uncalculated model writes no equations at all.
    mod.cab->nCalculado = 0;
    ASSERT_TRUE(MontaTramvo530(*mod.cab, mod.dados, "", t));
    EXPECT_EQ(t.cabecalho.Le<int32_t>(Tramvo530::EQUACOES), 0);
    EXPECT_EQ(t.cabecalho.Le<int32_t>(Tramvo530::CALCULADO), 0);
}

TEST(MontaTramvo530, RefusesModelsBeyondTheSiblingsLimits) {
    ArquivoTramvo t(Tramvo530::TAMANHO_CABECALHO);
    // Boundaries are exact: 30 variables and 1000 records are exported, while 31 and 1001 are
    // refused.
    ModeloSintetico muitasVariaveis(31, 1);
    EXPECT_FALSE(MontaTramvo530(*muitasVariaveis.cab, muitasVariaveis.dados, "", t));
    ModeloSintetico trintaVariaveis(30, 1);
    EXPECT_TRUE(MontaTramvo530(*trintaVariaveis.cab, trintaVariaveis.dados, "", t));
    ModeloSintetico muitosDados(3, 1001);
    EXPECT_FALSE(MontaTramvo530(*muitosDados.cab, muitosDados.dados, "", t));
    ModeloSintetico milDados(3, 1000);
    EXPECT_TRUE(MontaTramvo530(*milDados.cab, milDados.dados, "", t));
}

TEST(MontaTramvo530, AProtectedModelCarriesItsPasswordInClear) {
    ModeloSintetico mod(3, 1);
    mod.cab->bProtegido = 1;
    mod.cab->nProtecao = PROTECAO_SOMENTE_LEITURA;
    ASSERT_TRUE(GuardaSenha(*mod.cab, "minhasenha"));
    ArquivoTramvo t(Tramvo530::TAMANHO_CABECALHO);
    // Only the stored form is in the header, which cannot be turned back into plain text, so
    // without the plain password the export fails.
    EXPECT_FALSE(MontaTramvo530(*mod.cab, mod.dados, "", t)); // no password to write
    ASSERT_TRUE(MontaTramvo530(*mod.cab, mod.dados, "minhasenha", t));
    EXPECT_EQ(t.cabecalho.Texto(Tramvo530::SENHA, 13), "minhasenha");
    EXPECT_EQ(t.cabecalho.Le<uint8_t>(Tramvo530::PROTEGIDO), 1);
    EXPECT_EQ(t.cabecalho.Le<int32_t>(Tramvo530::PROTECAO), PROTECAO_SOMENTE_LEITURA);
}

TEST(LeTramvo, FilesShorterThanTheirCountsAreRefused) {
    PastaTemporaria pasta;
    ArquivoTramvo t = Tramvo530Sintetico(3, 4, 1);
    GravaTramvo(pasta / "a.tzw", t);
    // Cut short of what the header's record count needs while leaving the header whole, so the
    // header still reads but the records do not.
    std::filesystem::resize_file(pasta / "a.tzw", Tramvo530::TAMANHO_CABECALHO + 3 * 1880 + 10);
    RegistroTramvo cab(Tramvo530::TAMANHO_CABECALHO);
    ASSERT_TRUE(LeCabecalhoTramvo530(pasta / "a.tzw", cab));
    std::vector<RegistroTramvo> dados;
    EXPECT_FALSE(LeDadosTramvo530(pasta / "a.tzw", cab, dados));
    // 100 bytes cannot hold the header itself, and a file that does not exist fails in the 4.93
    // reader too.
    std::filesystem::resize_file(pasta / "a.tzw", 100);
    EXPECT_FALSE(LeCabecalhoTramvo530(pasta / "a.tzw", cab));
    EXPECT_FALSE(LeCabecalhoTramvo493(pasta / "nada.tzw", cab));
}

} // namespace
