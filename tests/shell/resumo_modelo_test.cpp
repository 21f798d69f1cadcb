// The summary pane's figures and printed pages without a display: a hand-made header
// whose figures are worked out by hand at each check, the Durbin-Watson verdict with the
// published bounds (n = 15, one regressor: 5 % 1.077 / 1.361, 1 % 0.811 / 1.070), the
// pick of an equation through the save gate, and the regressors' table spilling over.
#include "shell/nucleo/resumo_modelo.h"

#include "model/ambiente.h"
#include "model/tabelas_estatisticas.h"
#include "results/formato.h"
#include "shell/nucleo/comandos_janela.h"
#include "tests/shell/janela_falsa.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Every MontaResumo, TestaDurbinWatson and PaginasResumo call below gets this folder; the calls
// show it is where the statistical tables for the Durbin-Watson bounds are read from.
const std::filesystem::path PASTA_PROGRAMA = QLT_BIN_DIR;

// K = 5 variables, the third disabled; 34 observations, 30 included; three equations,
// the second chosen.
std::unique_ptr<CabecalhoModelo> Calculado() {
    auto cab = std::make_unique<CabecalhoModelo>();
    // Zeroing the whole header means every figure not set below is 0. The tests rely on that: for
    // example, no network is trained, so the network rows stay empty.
    std::memset(cab.get(), 0, sizeof *cab);
    cab->nVariaveis = 5;
    for (int v : {0, 1, 3, 4})
        cab->bHabilitada[v] = 1;
    const char* nomes[] = {"Área", "Frente", "Idade", "Bairro", "Valor"};
    for (int v = 0; v < 5; ++v)
        std::strcpy(cab->szNomes[v], nomes[v]);
    // Overwrites the plain name set above. The pane's output is expected to read "Área" in UTF-8,
    // so this checks the conversion from the file's encoding.
    std::strcpy(cab->szNomes[0], "\xC1rea"); // Windows-1252 as in the file
    cab->nDados = 34;
    cab->nDadosHabilitados = 30;
    cab->nCalculado = 3;
    cab->nEquacoes = 3;
    cab->nEquacaoEscolhida = 1;
    // The squares of r are the determinations the pane shows. Equation 2 gives 0.9² = 0.81 and
    // 0.85² = 0.7225.
    const double r[] = {0.81, 0.9, 0.5}, rb[] = {0.8, 0.85, 0.4};
    for (int e = 0; e < 3; ++e) {
        cab->dCorrelacao[e] = r[e];
        cab->dCorrelacaoBruta[e] = rb[e];
    }
    // Only equation index 1, the chosen one, is filled. The pane is expected to read its figures
    // from that index alone, for example F 1234.5678 shown rounded as "1235".
    cab->dFisher[1] = 1234.5678;
    cab->dSignificanciaModelo[1] = 0.99;
    cab->dDesvioPadrao[1] = 0.000123456;
    // 5 residuals are expected as " 05%": zero-padded to two digits after a blank.
    cab->nResiduos1[1] = 68;
    cab->nResiduos164[1] = 90;
    cab->nResiduos196[1] = 5;
    // 3 outliers of the 30 included observations give the "(10,00%)" expected.
    cab->nOutliers[1] = 3;
    // -1 at index 4, the last variable, marks Durbin-Watson as not computed. The pane then leaves
    // its three rows empty.
    cab->dDurbinWatson[4][1] = -1.0;
    // Codes as page two prints them: 3 → "ln(x)", 0 with exponent 0.5 → "x^0,50", 2 → "1/x".
    // Variable 2 is disabled, so it gets none.
    cab->nTransformacao[0][1] = 3;
    cab->nTransformacao[1][1] = 0;
    cab->dExpoente[1][1] = 0.5;
    cab->nTransformacao[3][1] = 2;
    cab->nTransformacao[4][1] = 3;
    cab->dT[0][1] = 12.345;
    cab->dT[1][1] = -2.5;
    cab->dT[3][1] = 1.2;
    // Stored as confidence in percent. The pages print 100 - value: 99.99 → " 0,01", 97.5 → "
    // 2,50", 75 → "25,00".
    cab->dSignificancia[0][1] = 99.99;
    cab->dSignificancia[1][1] = 97.5;
    cab->dSignificancia[3][1] = 75;
    return cab;
}

class Resumo : public ::testing::Test {
protected:
    // Initialised before the constructor body runs, so the separators in force before the test are
    // saved first. The destructor puts them back, so later tests see the old separators.
    SeparadoresNumero antes = Separadores();
    // With these separators every expected figure below uses a comma for decimals, e.g.
    // "0,9000000".
    Resumo() { DefineSeparadores({',', '.'}); }
    ~Resumo() override { DefineSeparadores(antes); }
};

TEST_F(Resumo, CalculatedModelShowsEveryFigureInItsFormat) {
    auto cab = Calculado();
    const ResumoModelo r = MontaResumo(*cab, PASTA_PROGRAMA);
    // n - k = 30 - 4; R2 adjusted = 1 - (1 - 0.81) * 29 / 26 = 0.7880769...
    // and 1 - (1 - 0.7225) * 29 / 26 = 0.6904808...
    const std::pair<int, const char*> esperados[] = {
        {TOTAL_DADOS, "34   / 30  "},
        {TOTAL_VARIAVEIS, "5  / 4 "},
        {GRAUS_LIBERDADE, "26  "},
        {CORRELACAO, "2 - 0,9000000 / 0,8500000"},
        {DETERMINACAO, "2 - 0,8100000 / 0,7225000"},
        {R2_AJUSTADO, "2 - 0,7880769 / 0,6904808"},
        {F_CALCULADO, "1235     "},
        {SIGNIFICANCIA_MODELO, "0,01"},
        {DESVIO_PADRAO, "0,00012346"},
        {RESIDUOS_1, " 68%"},
        {RESIDUOS_164, " 90%"},
        {RESIDUOS_196, " 05%"},
        {OUTLIERS, "3    (10,00%)"},
        {OPCOES_CALCULO, "Dirigido    "},
        // Durbin-Watson not computed (-1): its three rows are empty.
        {DURBIN_WATSON, ""},
        {D_CALCULADO, ""},
        {DW_ORDENACAO, ""},
        // No trained network.
        {ERRO_QUADRATICO, ""},
        {INTERACOES, ""},
    };
    // The legend streamed on failure names the row that differs.
    for (const auto& [item, texto] : esperados)
        EXPECT_EQ(r.valores[item], texto) << ITENS_RESUMO[item].legenda;
    EXPECT_EQ(r.correlacoes,
              (std::vector<std::string>{"1 - 0,8100000 / 0,8000000", "2 - 0,9000000 / 0,8500000",
                                        "3 - 0,5000000 / 0,4000000"}));
    // nEscolhida is the zero-based index copied from nEquacaoEscolhida. The texts show it
    // one-based ("2 - ...").
    EXPECT_EQ(r.nEscolhida, 1);
    EXPECT_EQ(r.cores[CORRELACAO], COR_AZUL);
    EXPECT_EQ(r.cores[F_CALCULADO], COR_PADRAO);
    // Methods 1 and 2 are checked here because the header above only exercises the one behind
    // "Dirigido".
    EXPECT_EQ(MetodoCalculo(1), "Geral         ");
    EXPECT_EQ(MetodoCalculo(2), "Simplificado");
}

TEST_F(Resumo, UncalculatedModelShowsOnlyDataAndTrainedNetwork) {
    auto cab = Calculado();
    // With nCalculado 0 the equations are ignored. The data rows, including degrees of freedom 30
    // - 4 = 26, still come out.
    cab->nCalculado = 0;
    cab->bRedeTreinada = 1;
    cab->dErroTreinamento = 0.0125;
    cab->dErroValidacao = 2e-7;
    cab->nEpocas = 1500;
    cab->dTolerancia = 0.001;
    cab->dTaxaAprendizagem = 0.5;
    const ResumoModelo r = MontaResumo(*cab, PASTA_PROGRAMA);
    EXPECT_TRUE(r.correlacoes.empty());
    EXPECT_EQ(r.nEscolhida, -1);
    EXPECT_EQ(r.valores[GRAUS_LIBERDADE], "26  ");
    EXPECT_EQ(r.valores[ERRO_QUADRATICO], "0,0125");
    // 2e-7 shows as "2e-07", so these network figures are formatted without the fixed decimal
    // count of the regression rows.
    EXPECT_EQ(r.valores[ERRO_VALIDACAO], "2e-07");
    EXPECT_EQ(r.valores[INTERACOES], "1500");
    EXPECT_EQ(r.valores[TOLERANCIA], "0,001");
    EXPECT_EQ(r.valores[TAXA_APRENDIZAGEM], "0,5");
    // Every row from the coefficients category to the end must be empty when nothing is
    // calculated.
    for (int i = CAT_COEFICIENTES; i < NUMERO_ITENS_RESUMO; ++i)
        EXPECT_EQ(r.valores[i], "") << ITENS_RESUMO[i].legenda;
}

TEST_F(Resumo, DurbinWatsonVerdictIsColouredByItsCode) {
    // n = 15 with one regressor: the published bounds decide.
    struct Caso {
        double d;
        int codigo;
        std::uint32_t cor;
    } casos[] = {{1.5, DW_SEM_AUTOCORRELACAO, COR_AZUL},
                 {0.9, DW_INCONCLUSIVO, COR_VERMELHO},
                 {0.7, DW_AUTOCORRELACAO, COR_VERDE}};
    for (const Caso& c : casos) {
        auto cab = Calculado();
        // Two enabled variables give one regressor, and 15 observations give the n = 15 case. The
        // verdict depends on the bounds for that n and k.
        cab->nVariaveis = 2;
        cab->bHabilitada[0] = cab->bHabilitada[1] = 1;
        cab->nDados = cab->nDadosHabilitados = 15;
        // Index 1 is the last variable here, the same position that index 4 has in the
        // five-variable header.
        cab->dDurbinWatson[1][1] = c.d;
        cab->nVariavelOrdenacaoDW = 0;
        std::string veredito, nivel;
        // 1.5 lies above both upper bounds and 0.7 below both lower bounds. 0.9 lies below the 5 %
        // lower bound 1.077 but above the 1 % lower bound 0.811.
        ASSERT_EQ(TestaDurbinWatson(*cab, veredito, nivel, PASTA_PROGRAMA), c.codigo);
        const ResumoModelo r = MontaResumo(*cab, PASTA_PROGRAMA);
        // The verdict without its trailing blanks, one blank, the level.
        veredito.erase(veredito.find_last_not_of(' ') + 1);
        EXPECT_EQ(r.valores[DURBIN_WATSON], veredito + " " + nivel) << c.d;
        // The pane's text must not keep the blank padding that TestaDurbinWatson leaves on the
        // verdict.
        EXPECT_NE(r.valores[DURBIN_WATSON].back(), ' ');
        EXPECT_EQ(r.cores[DURBIN_WATSON], c.cor) << c.d;
        // The d value is left-justified in 9 columns with 2 decimals, as the other padded figures
        // are.
        EXPECT_EQ(r.valores[D_CALCULADO], FormataValor("%-9.2f", c.d));
        EXPECT_EQ(r.valores[DW_ORDENACAO], "Área");
    }
}

// ---------------------------------------------------------------- the pick in "Correlação"

struct Escolha : Resumo {
    JanelaFalsa janela;
    ComandosJanela comandos{janela};
    // The fake window starts calculated with 3 equations and the first chosen. Each test then
    // changes only the flags it needs.
    Escolha() {
        CabecalhoModelo& cab = janela.Cab();
        cab.nCalculado = 3;
        cab.nEquacoes = 3;
        cab.nEquacaoEscolhida = 0;
    }
};

TEST_F(Escolha, RefusedOrLockedPickKeepsTheChosenEquation) {
    // Modified and answered No or Cancel: nothing saved, nothing told.
    for (RespostaPergunta resposta : {RespostaPergunta::Nao, RespostaPergunta::Cancelar}) {
        janela.bModificado = true;
        janela.respostas = {resposta};
        janela.passos.clear();
        // No and Cancel are both treated as a refusal. Only the question step is recorded, and the
        // choice stays at 0.
        EXPECT_EQ(EscolheEquacaoResumo(janela, comandos, 2), ResultadoEscolha::Recusada);
        EXPECT_EQ(janela.Cab().nEquacaoEscolhida, 0);
        EXPECT_EQ(janela.passos, std::vector<std::string>{"pergunta"});
        EXPECT_TRUE(janela.dicas.empty());
    }
    // A locked model: the protection message, no question, no save.
    janela.Cab().bProtegido = 1;
    janela.Cab().nProtecao = PROTECAO_SOMENTE_LEITURA;
    janela.passos.clear();
    // Protection is checked before the modified-question: only the message step is recorded even
    // though bModificado is still true from the loop.
    EXPECT_EQ(EscolheEquacaoResumo(janela, comandos, 2), ResultadoEscolha::Bloqueada);
    EXPECT_EQ(janela.mensagens, std::vector<std::string>{"Modelo protegido por senha !"});
    EXPECT_EQ(janela.passos, std::vector<std::string>{"mensagem"});
    EXPECT_EQ(janela.Cab().nEquacaoEscolhida, 0);
}

TEST_F(Escolha, AcceptedPickSavesAndTellsTheViews) {
    // Modified and answered Yes: the model is saved once by the gate, then with the pick.
    janela.bModificado = true;
    janela.respostas = {RespostaPergunta::Sim};
    EXPECT_EQ(EscolheEquacaoResumo(janela, comandos, 2), ResultadoEscolha::Escolhida);
    EXPECT_EQ(janela.Cab().nEquacaoEscolhida, 2);
    // Two saves are expected: one from the gate after Yes, one that stores the pick.
    EXPECT_EQ(janela.passos, (std::vector<std::string>{"pergunta", "salva", "salva"}));
    // The hint sent to the views is 3 for this pick.
    EXPECT_EQ(janela.dicas, std::vector<int>{3});
    // Unmodified: no question. A failed save keeps the old equation.
    janela.passos.clear();
    janela.bFalhaSalvar = true;
    // Not modified, so no question is asked; the failed save leaves equation 2 in place.
    EXPECT_EQ(EscolheEquacaoResumo(janela, comandos, 1), ResultadoEscolha::Recusada);
    EXPECT_EQ(janela.Cab().nEquacaoEscolhida, 2);
    EXPECT_EQ(janela.passos, std::vector<std::string>{"salva"});
    // Outside the list: refused without a step.
    janela.passos.clear();
    // Index 3 is past the last of the 3 equations (0 to 2), so nothing is recorded.
    EXPECT_EQ(EscolheEquacaoResumo(janela, comandos, 3), ResultadoEscolha::Recusada);
    EXPECT_TRUE(janela.passos.empty());
}

// ---------------------------------------------------------------- printed pages

const ElementoImpresso* Acha(const PaginaImpressa& p, const std::string& inicio) {
    for (const ElementoImpresso& e : p)
        if (!e.texto.empty() && e.texto.rfind(inicio, 0) == 0) return &e;
    return nullptr;
}

TEST_F(Resumo, PageOneListsCaptionsAndValuesOnTheirLines) {
    auto cab = Calculado();
    std::strcpy(cab->szReferencia, "Apartamentos \xE1rea central");
    const ResumoModelo r = MontaResumo(*cab, PASTA_PROGRAMA);
    // The page is 60 lines tall and 1700 wide; the centred title's x of 850 is half of 1700.
    const auto paginas = PaginasResumo(*cab, r, 60, 1700);
    ASSERT_EQ(paginas.size(), 2u);
    const std::tuple<const char*, int, FonteResumo> linhas[] = {
        {"Resultados Estatísticos", 4, FonteResumo::Titulo},
        {"Modelo", 7, FonteResumo::Secao},
        {"Apartamentos área central", 8, FonteResumo::Normal},
        {"Dados e Variáveis", 10, FonteResumo::Secao},
        {"Total Dados / Considerados = 34   / 30  ", 11, FonteResumo::Normal},
        {"Total Variáveis / Consideradas = 5  / 4 ", 12, FonteResumo::Normal},
        {"Coeficientes da Regressão / Estimativa", 14, FonteResumo::Secao},
        {"Correlação = 2 - 0,9000000 / 0,8500000", 15, FonteResumo::Normal},
        {"R2 Ajustado = 2 - 0,7880769", 17, FonteResumo::Normal},
        {"Testes de Hipóteses", 19, FonteResumo::Secao},
        {"F Calculado = 1235", 20, FonteResumo::Normal},
        {"Significância do Modelo = 0,01", 21, FonteResumo::Normal},
        {"Durbin Watson = ", 23, FonteResumo::Normal},
        {"-1,96 e +1,96 desvios padrões =  05%", 28, FonteResumo::Normal},
        {"Diversos", 30, FonteResumo::Secao},
        {"Opções de Cálculo = Dirigido", 33, FonteResumo::Normal},
    };
    for (const auto& [texto, linha, fonte] : linhas) {
        const ElementoImpresso* e = Acha(paginas[0], texto);
        ASSERT_NE(e, nullptr) << texto;
        EXPECT_EQ(e->linha, linha) << texto;
        EXPECT_EQ(e->fonte, fonte) << texto;
    }
    const ElementoImpresso* titulo = Acha(paginas[0], "Resultados");
    EXPECT_EQ(titulo->x, 850);
    EXPECT_EQ(titulo->alinhamento, Alinhamento::Centro);
}

TEST_F(Resumo, PageTwoListsEnabledRegressorsThenTheDependentWithoutT) {
    auto cab = Calculado();
    const auto paginas = PaginasResumo(*cab, MontaResumo(*cab, PASTA_PROGRAMA), 60, 1700);
    ASSERT_EQ(paginas.size(), 2u);
    const PaginaImpressa& p = paginas[1];
    // Rows 9, 10, 11: Área, Frente, Bairro (Idade is disabled); Valor at 12; rule at 13.
    std::vector<std::vector<std::string>> linhas(14);
    std::vector<std::pair<int, int>> reguas;
    for (const ElementoImpresso& e : p) {
        // An element without text is a rule: its line and thickness are collected.
        if (e.texto.empty()) {
            reguas.emplace_back(e.linha, e.espessura);
            EXPECT_EQ(e.x, 0);
            EXPECT_EQ(e.xFim, 1250);
        } else if (e.linha >= 9) {
            linhas[static_cast<std::size_t>(e.linha)].push_back(e.texto);
        }
    }
    using L = std::vector<std::string>;
    EXPECT_EQ(linhas[9], (L{"Área", "ln(x)", "   12,35", " 0,01"}));
    EXPECT_EQ(linhas[10], (L{"Frente", "x^0,50", "   -2,50", " 2,50"}));
    EXPECT_EQ(linhas[11], (L{"Bairro", "1/x", "    1,20", "25,00"}));
    // The dependent variable gets its transformation but neither t nor significance.
    EXPECT_EQ(linhas[12], (L{"Valor", "ln(x)"}));
    EXPECT_EQ(reguas, (std::vector<std::pair<int, int>>{{7, 4}, {8, 4}, {13, 1}}));
    const ElementoImpresso* t = Acha(p, "t Calculado");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x, 925);
    EXPECT_EQ(t->alinhamento, Alinhamento::Direita);
    EXPECT_EQ(t->fonte, FonteResumo::Negrito);

    // Not calculated: the title only.
    cab->nCalculado = 0;
    const auto semCalculo = PaginasResumo(*cab, MontaResumo(*cab, PASTA_PROGRAMA), 60, 1700);
    ASSERT_EQ(semCalculo.size(), 2u);
    // Page two is still produced, with only its title.
    ASSERT_EQ(semCalculo[1].size(), 1u);
    EXPECT_EQ(semCalculo[1][0].texto, "Significância dos Regressores");
}

TEST_F(Resumo, RegressorsSpillOntoFurtherPagesWithTheRuleOnTheLast) {
    // 40 variables, all enabled: 39 regressors and the dependent, 40 rows.
    auto cab = Calculado();
    cab->nVariaveis = 40;
    for (int v = 0; v < 40; ++v) {
        cab->bHabilitada[v] = 1;
        std::snprintf(cab->szNomes[v], sizeof cab->szNomes[v], "V%d", v + 1);
    }
    struct Caso {
        int nLinhas;
        std::vector<int> linhasPorPagina; // rows of the table on each page after the first
    } casos[] = {
        {50, {40}},    // 9 + 40 rows + the rule on line 49: fits exactly
        {49, {39, 1}}, // the rule would not fit: one row moves on
        {30, {21, 19}},
        {5, {2, 1, 1}}, // an area too small for the table still moves on (4 rows)
    };
    for (const Caso& c : casos) {
        // This changes cab for good, so the case must stay last. 4 variables, all still enabled,
        // give 4 rows.
        if (c.nLinhas == 5) cab->nVariaveis = 4;
        const auto paginas =
            PaginasResumo(*cab, MontaResumo(*cab, PASTA_PROGRAMA), c.nLinhas, 1700);
        ASSERT_EQ(paginas.size(), c.linhasPorPagina.size() + 1) << c.nLinhas;
        for (std::size_t i = 1; i < paginas.size(); ++i) {
            int maior = 0, nomes = 0, regua = -1;
            for (const ElementoImpresso& e : paginas[i]) {
                // Names are the only texts at x 0 on the table's lines, so they count the rows.
                if (!e.texto.empty() && e.linha >= 9 && e.x == 0) ++nomes;
                if (e.texto.empty() && e.espessura == 1) regua = e.linha;
                maior = std::max(maior, e.linha);
            }
            EXPECT_EQ(nomes, c.linhasPorPagina[i - 1]) << c.nLinhas << " page " << i;
            EXPECT_NE(Acha(paginas[i], "t Calculado"), nullptr);
            const bool bUltima = i + 1 == paginas.size();
            EXPECT_EQ(regua >= 0, bUltima) << c.nLinhas;
            if (c.nLinhas > 10) {
                EXPECT_LT(maior, c.nLinhas) << c.nLinhas << " page " << i;
            }
        }
    }
}

} // namespace
