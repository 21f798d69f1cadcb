// The interactive calculation of a saved model file, driven with scripted dialogs: what
// it writes when it succeeds, and that a cancelled, refused or failed calculation leaves
// the file byte for byte as it was.
#include "libs/calcular/calcula_modelo.h"
#include "libs/calcular/textos_calculo.h"
#include "model/ambiente.h"
#include "model/transformacoes.h"
#include "tests/libs/calcular/modelo_teste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// Each test gets its own temporary folder, the model file path inside it and a scripted interface
// whose answers and recorded windows, messages and labels the tests read back; the folder's path
// is the calculation's third argument, where SetUp's F table is found.
class Calculo : public ::testing::Test {
protected:
    PastaTemporaria pasta;
    std::filesystem::path arquivo = pasta / "modelo.qlt";
    InterfaceRoteirizada ui;

    // Writes five critical F values into the folder; tests that need other levels overwrite the
    // table, as EachCandidateGetsTheLevelOfItsOwnF does after SetUp.
    void SetUp() override { GravaTabelaF(pasta.Caminho(), {1.5, 2.5, 3.3, 4.5, 5.4}); }

    // Reads the trees fixture afresh on every call, so each test can change its model without
    // touching another's; the argument goes to ModeloColunas unchanged.
    std::unique_ptr<ModeloColunas> Trees(int m = 0) {
        return std::make_unique<ModeloColunas>(LeColunasCsv(QLT_FIXTURES_DIR "/trees.csv"), m);
    }
    bool Calcula() { return CalculaModelo(arquivo, ui, pasta.Caminho()); }
    // EXPECT rather than ASSERT, since gtest allows ASSERT only in functions returning void; a
    // failed read is reported and the caller still gets the header.
    std::unique_ptr<CabecalhoModelo> Cabecalho() {
        auto c = std::make_unique<CabecalhoModelo>();
        EXPECT_TRUE(LeCabecalhoModelo(arquivo, c.get()));
        return c;
    }
    // The appraisal records are read along with the data, then dropped.
    ListaDados Dados(CabecalhoModelo& c) {
        ListaDados d;
        ListaAvaliandos a;
        EXPECT_TRUE(LeRegistrosModelo(arquivo, c, d, a));
        return d;
    }
};

// Three variables over x, 1/x and ln give 3^3 = 27 combinations, the same odometer the search
// tests drive with scripted scores.
TEST_F(Calculo, GeralKeepsEveryDistinctCombinationRankedAndWritesTheirStatistics) {
    auto m = Trees();
    ASSERT_TRUE(m->Grava(arquivo));
    // Kept to prove later that only the residual band of each record changed.
    const std::string antes = LeBytes(arquivo);
    // The callback answers the options dialog: it sets the search on the header and accepts by
    // returning true.
    ui.opcoes = [](CabecalhoModelo& t) {
        DefineBusca(t, METODO_GERAL, {TRANSF_INVERSO, TRANSF_LN});
        return true;
    };
    ASSERT_TRUE(Calcula());
    EXPECT_TRUE(ui.mensagens.empty());
    EXPECT_EQ(ui.nAbertas, 0);
    EXPECT_EQ(ui.nCursor, 0);
    // The candidates' progress: "Gerando Resultados Estatísticos !", 0..nCandidatos.
    ASSERT_EQ(ui.rotulos.size(), 2u);
    // Two labels in order: the search's, then the candidates' statistics.
    EXPECT_EQ(ui.rotulos[0], "");
    EXPECT_EQ(ui.maximos[0], 40);
    EXPECT_EQ(ui.rotulos[1], MSG_GERANDO_RESULTADOS);

    auto c = Cabecalho();
    // Twenty-seven equations means no score fell within the duplicate tolerance of another.
    EXPECT_EQ(c->nEquacoes, 27); // all 27 scores distinct
    EXPECT_EQ(ui.maximos[1], 27);
    EXPECT_EQ(c->nCalculado, METODO_GERAL);
    EXPECT_EQ(c->nEquacaoEscolhida, 0);
    // Strictly descending, so equation 0 is the best and the choice defaults to it.
    for (int e = 1; e < c->nEquacoes; ++e)
        EXPECT_GT(c->dCorrelacao[e - 1], c->dCorrelacao[e]) << e;
    // The best of the 27 on the transformed scale is ln, ln, ln (R = 0.98878).
    EXPECT_NEAR(c->dCorrelacao[0], 0.98877620547534639, 1e-12);

    // Each observation's residual of equation e is y' - (a + sum b x'); the slots of
    // equations that were not calculated keep what the file held; nothing else moved.
    ListaDados d = Dados(*c);
    // Every slot up to MAX_EQUACOES is visited: calculated ones must hold the residual, the rest
    // the 1000 + e the file was written with.
    for (int e = 0; e < MAX_EQUACOES; ++e)
        for (std::size_t r = 0; r < d.size(); ++r) {
            if (e >= c->nEquacoes) {
                ASSERT_EQ(d[r]->dResiduos[e], 1000.0 + e);
                continue;
            }
            // The slot at the dependent's index holds the constant term; the independents' slots
            // at 0 and 1 hold their slopes on the transformed scale.
            double yh = c->dCoeficiente[2][e];
            for (int v = 0; v < 2; ++v)
                yh += c->dCoeficiente[v][e] *
                      TransformaValor(d[r]->dValores[v], c->nTransformacao[v][e], 1);
            const double y = TransformaValor(d[r]->dValores[2], c->nTransformacao[2][e], 1);
            // The tolerance grows with |y|, e.g. 1e-9 * 4 for y' = 3.
            ASSERT_NEAR(d[r]->dResiduos[e], y - yh, 1e-9 * (1 + std::fabs(y))) << e << " " << r;
        }
    // Same size, and in each record only bytes 320 to 1120 may differ; the rest must match the
    // saved copy.
    const std::string depois = LeBytes(arquivo);
    ASSERT_EQ(depois.size(), antes.size());
    for (std::size_t r = 0; r < d.size(); ++r) {
        const std::size_t ini = TAMANHO_CABECALHO + r * TAMANHO_DADO;
        EXPECT_EQ(depois.compare(ini, 320, antes, ini, 320), 0);
        EXPECT_EQ(
            depois.compare(ini + 1120, TAMANHO_DADO - 1120, antes, ini + 1120, TAMANHO_DADO - 1120),
            0);
    }
}

// The search's progress window shows the best score so far with the user's separators;
// the last is the best of all, R's sqrt(summary(lm(log(Volume) ~ log(Girth) +
// log(Height), trees))$r.squared) = 0.988776205475346.
TEST_F(Calculo, ProgressShowsTheRunningBestWithTheUsersSeparators) {
    const struct {
        SeparadoresNumero sep;
        const char* melhor;
    } casos[] = {{{',', '.'}, "0,988776205"}, {{'.', ','}, "0.988776205"}};
    for (const auto& caso : casos) {
        DefineSeparadores(caso.sep);
        // The interface outlives the loop, so its texts are cleared for each case.
        ui.textos.clear();
        ASSERT_TRUE(Trees()->Grava(arquivo));
        ui.opcoes = [](CabecalhoModelo& t) {
            DefineBusca(t, METODO_GERAL, {TRANSF_INVERSO, TRANSF_LN});
            return true;
        };
        ASSERT_TRUE(Calcula());
        // The candidates' window that follows clears the text.
        ASSERT_GE(ui.textos.size(), 2u);
        EXPECT_EQ(ui.textos.back(), "");
        // The text before the final clearing is the running best when the search ended, which is
        // the best of all.
        EXPECT_EQ(ui.textos[ui.textos.size() - 2], caso.melhor);
    }
    // Restores the comma-decimal pair so the setting made in the loop does not reach later tests.
    DefineSeparadores({',', '.'});
}

TEST_F(Calculo, RecordsLeftInTheFileOrReadWholeWriteTheSameBytes) {
    // Without the analysis step the records stay in the file (only the values are read, and
    // the write copies them from it); with it they are read whole. Both files hold the
    // same records: text and excluded observations' slots as they were, residuals put.
    auto m = Trees();
    // An excluded observation checks that its residual slots are kept in both ways of writing.
    m->Exclui(4);
    // Distinct addresses show that the text of each record survives both paths.
    for (std::size_t r = 0; r < m->dados.size(); ++r)
        std::snprintf(m->dados[r]->szEndereco, sizeof m->dados[r]->szEndereco, "Rua %zu", r);
    std::string registros[2];
    for (int analisa = 0; analisa < 2; ++analisa) {
        ASSERT_TRUE(m->Grava(arquivo));
        ui.opcoes = [&](CabecalhoModelo& t) {
            DefineBusca(t, METODO_GERAL, {TRANSF_INVERSO, TRANSF_LN});
            t.opcoes.bAnalisarVariaveis = static_cast<uint8_t>(analisa);
            return true;
        };
        ASSERT_TRUE(Calcula());
        EXPECT_EQ(ui.nAnalises, analisa);
        // The header is left out; only the records must match between the two runs.
        registros[analisa] = LeBytes(arquivo).substr(TAMANHO_CABECALHO);
    }
    // EXPECT_TRUE on ==, so a failure reports false instead of printing the binary records.
    EXPECT_TRUE(registros[0] == registros[1]);
    auto c = Cabecalho();
    ListaDados d = Dados(*c);
    ASSERT_EQ(c->nEquacoes, 27);
    // Record 30 is the last of the 31 trees.
    EXPECT_EQ(std::string(d[30]->szEndereco), "Rua 30");
    for (int e = 0; e < MAX_EQUACOES; ++e)
        ASSERT_EQ(d[4]->dResiduos[e], 1000.0 + e); // excluded: every slot kept
    for (int e = 27; e < MAX_EQUACOES; ++e)
        ASSERT_EQ(d[0]->dResiduos[e], 1000.0 + e); // slots of no equation kept
    EXPECT_NE(d[0]->dResiduos[0], 1000.0);
}

// Fifteen matches the simplified odometer's evaluations in the search tests: two variables varied
// in turn, each over three codes.
TEST_F(Calculo, SimplificadoVisitsFifteenCombinations) {
    auto m = Trees();
    ASSERT_TRUE(m->Grava(arquivo));
    ui.opcoes = [](CabecalhoModelo& t) {
        DefineBusca(t, METODO_SIMPLIFICADO, {TRANSF_INVERSO, TRANSF_LN});
        return true;
    };
    ASSERT_TRUE(Calcula());
    EXPECT_EQ(Cabecalho()->nEquacoes, 15);
    EXPECT_EQ(Cabecalho()->nCalculado, METODO_SIMPLIFICADO);
}

TEST_F(Calculo, EstimativaRanksByTheDirectScaleCorrelation) {
    auto m = Trees();
    ASSERT_TRUE(m->Grava(arquivo));
    ui.opcoes = [](CabecalhoModelo& t) {
        // Estimativa selection ranks by the direct-scale correlation, so dCorrelacaoBruta must be
        // strictly descending.
        DefineBusca(t, METODO_GERAL, {TRANSF_INVERSO, TRANSF_LN}, SELECAO_ESTIMATIVA);
        return true;
    };
    ASSERT_TRUE(Calcula());
    auto c = Cabecalho();
    ASSERT_GT(c->nEquacoes, 1);
    for (int e = 1; e < c->nEquacoes; ++e)
        EXPECT_GT(c->dCorrelacaoBruta[e - 1], c->dCorrelacaoBruta[e]) << e;
}

TEST_F(Calculo, EachCandidateGetsTheLevelOfItsOwnF) {
    auto m = Trees();
    ASSERT_TRUE(m->Grava(arquivo));
    // Critical values spread over the candidates' F (from about 10 to 613).
    GravaTabelaF(pasta.Caminho(), {50, 150, 300, 450, 600});
    ui.opcoes = [](CabecalhoModelo& t) {
        DefineBusca(t, METODO_GERAL, {TRANSF_INVERSO, TRANSF_LN});
        return true;
    };
    ASSERT_TRUE(Calcula());
    auto c = Cabecalho();
    // The level is that of the highest critical value the equation's F reaches, or 0 below the
    // first: F = 200 passes 50 and 150 and gets 0.90.
    const double criticos[5] = {50, 150, 300, 450, 600};
    const float niveis[5] = {0.80f, 0.90f, 0.95f, 0.98f, 0.99f};
    std::set<double> vistos;
    for (int e = 0; e < c->nEquacoes; ++e) {
        double esperado = 0;
        for (int i = 0; i < 5; ++i)
            if (c->dFisher[e] >= criticos[i]) esperado = niveis[i];
        EXPECT_EQ(c->dSignificanciaModelo[e], esperado) << e << " F " << c->dFisher[e];
        vistos.insert(esperado);
    }
    // At least three distinct levels prove the table is applied per candidate, not once for all.
    EXPECT_GE(vistos.size(), 3u);
}

TEST_F(Calculo, MethodDirigidoInTheDialogWritesOneEquationWithoutProgress) {
    auto m = Trees();
    ASSERT_TRUE(m->Grava(arquivo));
    ui.opcoes = [](CabecalhoModelo& t) {
        // The directed method takes its codes from equation 0's column and the per-variable codes;
        // no search runs, hence no progress labels.
        DefineBusca(t, METODO_DIRIGIDO, {});
        for (int p = 0; p < 3; ++p)
            t.nTransformacao[p][0] = t.nTransformacaoVariavel[p] = TRANSF_LN;
        return true;
    };
    ASSERT_TRUE(Calcula());
    EXPECT_TRUE(ui.rotulos.empty());
    auto c = Cabecalho();
    EXPECT_EQ(c->nEquacoes, 1);
    EXPECT_EQ(c->nCalculado, METODO_DIRIGIDO);
    // ln, ln, ln gives the same R the general search found best.
    EXPECT_NEAR(c->dCorrelacao[0], 0.98877620547534639, 1e-12);
    for (int v = 0; v < 3; ++v)
        EXPECT_EQ(c->nTransformacaoVariavel[v], TRANSF_LN);
}

TEST_F(Calculo, FileUntouchedWhenTheCalculationDoesNotSucceed) {
    struct Caso {
        const char* nome;
        std::function<void(ModeloColunas&)> modelo;
        std::function<bool(CabecalhoModelo&)> opcoes;
        // The scripted answer of the variable-analysis step; false cancels it.
        bool bAnaliseOk;
        const char* mensagem; // nullptr: nothing shown
    };
    auto geral = [](CabecalhoModelo& t) {
        DefineBusca(t, METODO_GERAL, {TRANSF_LN});
        return true;
    };
    auto analisa = [](CabecalhoModelo& t) {
        DefineBusca(t, METODO_GERAL, {TRANSF_LN});
        t.opcoes.bAnalisarVariaveis = 1;
        t.opcoes.bReconsiderarDados = 1;
        return true;
    };
    const Caso casos[] = {
        {"options cancelled", [](ModeloColunas&) {}, [](CabecalhoModelo&) { return false; }, true,
         nullptr},
        {"analysis cancelled", [](ModeloColunas& m) { m.Exclui(3); }, analisa, false, nullptr},
        {"two equal independents",
         [](ModeloColunas& m) {
             for (auto& d : m.dados)
                 d->dValores[1] = d->dValores[0];
         },
         geral, true, MSG_CALCULO_INDETERMINADO},
        {"no included observation",
         [](ModeloColunas& m) {
             for (int r = 0; r < 31; ++r)
                 m.Exclui(r);
         },
         geral, true, MSG_SEM_DADOS},
        {"n equal to the number of coefficients",
         [](ModeloColunas& m) {
             // Excluding observations 3 to 30 leaves three, as many as the coefficients of two
             // independents and the constant.
             for (int r = 3; r < 31; ++r)
                 m.Exclui(r);
         },
         geral, true,
         "O número de dados habilitados (3) deve ser maior que o número de "
         "coeficientes da equação (3) !"},
        {"constant dependent",
         [](ModeloColunas& m) {
             for (auto& d : m.dados)
                 d->dValores[2] = 12.5;
         },
         geral, true, MSG_DEPENDENTE_CONSTANTE},
        {"dependent disabled", [](ModeloColunas& m) { m.cab->bHabilitada[2] = 0; }, geral, true,
         MSG_POUCAS_VARIAVEIS},
        {"no independent enabled",
         [](ModeloColunas& m) { m.cab->bHabilitada[0] = m.cab->bHabilitada[1] = 0; }, geral, true,
         MSG_POUCAS_VARIAVEIS},
    };
    for (const auto& c : casos) {
        InterfaceRoteirizada u;
        u.opcoes = c.opcoes;
        u.bAnaliseOk = c.bAnaliseOk;
        auto m = Trees(2);
        c.modelo(*m);
        ASSERT_TRUE(m->Grava(arquivo));
        const std::string antes = LeBytes(arquivo);
        // Every case fails and the file must come back byte for byte as written.
        EXPECT_FALSE(CalculaModelo(arquivo, u, pasta.Caminho())) << c.nome;
        EXPECT_EQ(LeBytes(arquivo), antes) << c.nome;
        if (c.mensagem) {
            ASSERT_EQ(u.mensagens.size(), 1u) << c.nome;
            EXPECT_EQ(u.mensagens[0], c.mensagem) << c.nome;
        } else {
            EXPECT_TRUE(u.mensagens.empty()) << c.nome;
        }
        EXPECT_EQ(u.nAbertas, 0) << c.nome;
        EXPECT_EQ(u.nCursor, 0) << c.nome;
        // Only data-driven refusals are replayed: the directed path opens no options or analysis
        // dialog, so the two cancellations have no counterpart there.
        if (c.mensagem) { // the directed recalculation refuses the same data
            EXPECT_FALSE(CalculaDirigido(arquivo, u, pasta.Caminho())) << c.nome;
            EXPECT_EQ(LeBytes(arquivo), antes) << c.nome;
            EXPECT_EQ(u.mensagens.back(), c.mensagem) << c.nome;
        }
    }
}

TEST_F(Calculo, UnreadableHeaderGivesFalseAtOnceWithoutAWindow) {
    // An empty file and a bare header text: neither can be read as a header, so no dialog opens
    // and the file stays as written.
    for (const char* conteudo : {"", "Quelto 1.90"}) {
        std::ofstream(arquivo, std::ios::binary) << conteudo;
        InterfaceRoteirizada u;
        int chamadas = 0;
        u.opcoes = [&](CabecalhoModelo&) { return ++chamadas, true; };
        EXPECT_FALSE(CalculaModelo(arquivo, u, pasta.Caminho()));
        EXPECT_FALSE(CalculaDirigido(arquivo, u, pasta.Caminho()));
        EXPECT_EQ(chamadas, 0);
        EXPECT_TRUE(u.mensagens.empty());
        EXPECT_EQ(LeBytes(arquivo), conteudo);
    }
    // A missing file fails the same way.
    EXPECT_FALSE(CalculaModelo(pasta / "nao_existe.qlt", ui, pasta.Caminho()));
}

TEST_F(Calculo, ReconsiderEnablesEveryObservationAndClearsTheAppraisalEstimates) {
    auto m = Trees(2);
    // Two exclusions that reconsidering must undo: all 31 come back enabled.
    m->Exclui(4);
    m->Exclui(9);
    ASSERT_TRUE(m->Grava(arquivo));
    ui.opcoes = [](CabecalhoModelo& t) {
        DefineBusca(t, METODO_GERAL, {});
        t.opcoes.bReconsiderarDados = 1;
        t.opcoes.bAnalisarVariaveis = 1;
        return true;
    };
    ASSERT_TRUE(Calcula());
    EXPECT_EQ(ui.nAnalises, 1);
    auto c = Cabecalho();
    EXPECT_EQ(c->nDadosHabilitados, 31);
    ListaDados d;
    ListaAvaliandos a;
    ASSERT_TRUE(LeRegistrosModelo(arquivo, *c, d, a));
    for (auto& r : d)
        EXPECT_EQ(r->bDesabilitado, 0);
    for (auto& r : a) {
        // In each appraisal record slots 0 and 5 keep their values while slots 2 to 4 are zeroed.
        EXPECT_EQ(r->dValores[0], 7.0);
        EXPECT_EQ(r->dValores[2], 0.0);  // "Valor Médio"
        EXPECT_EQ(r->dValores[3], 0.0);  // "Valor Mínimo"
        EXPECT_EQ(r->dValores[4], 0.0);  // "Valor Máximo"
        EXPECT_EQ(r->dValores[5], 12.0); // the network's value stays
    }
}

TEST_F(Calculo, NonPositiveValueFixesItsVariableAtX) {
    auto m = Trees();
    // A zero in the dependent and a negative in Girth rule out 1/x and ln for those variables, so
    // both are fixed at x.
    m->dados[5]->dValores[2] = 0.0; // the dependent
    m->dados[7]->dValores[0] = -1.0;
    ASSERT_TRUE(m->Grava(arquivo));
    ui.opcoes = [](CabecalhoModelo& t) {
        DefineBusca(t, METODO_GERAL, {TRANSF_INVERSO, TRANSF_LN});
        t.nTransformacao[0][0] = TRANSF_LN; // overridden
        return true;
    };
    ASSERT_TRUE(Calcula());
    auto c = Cabecalho();
    // Only Height varies, over its three codes, giving three equations.
    EXPECT_EQ(c->nEquacoes, 3); // only position 1 is free
    for (int e = 0; e < c->nEquacoes; ++e) {
        EXPECT_EQ(c->nTransformacao[0][e], TRANSF_X);
        EXPECT_EQ(c->nTransformacao[2][e], TRANSF_X);
    }
}

TEST_F(Calculo, DisabledVariableGetsZerosAndTheNextOneItsOwnResults) {
    // trees with a disabled copy of Height between Girth and Height.
    auto colunas = LeColunasCsv(QLT_FIXTURES_DIR "/trees.csv");
    // Duplicating Height shifts the real Height to index 2 and the dependent to 3.
    colunas.insert(colunas.begin() + 1, colunas[1]);
    ModeloColunas m(colunas);
    m.cab->bHabilitada[1] = 0;
    // Code 0 for the disabled copy; the others are ln.
    m.Codigos({TRANSF_LN, 0, TRANSF_LN, TRANSF_LN});
    m.cab->opcoes.nCalculoCoeficientes = COEF_MINIMOS_QUADRADOS;
    ASSERT_TRUE(m.Grava(arquivo));
    ASSERT_TRUE(CalculaDirigido(arquivo, ui, pasta.Caminho()));
    auto c = Cabecalho();
    EXPECT_EQ(c->nTransformacao[1][0], 0);
    // The disabled variable's slots are zeroed while the constant term moves to the dependent's
    // index, 3.
    EXPECT_EQ(c->dCoeficiente[1][0], 0.0);
    EXPECT_EQ(c->dT[1][0], 0.0);
    EXPECT_EQ(c->dSignificancia[1][0], 0.0);
    EXPECT_EQ(c->dEfeitoPercentual[1][0], 0.0);
    EXPECT_EQ(c->nTransformacao[2][0], TRANSF_LN);
    EXPECT_NEAR(c->dCoeficiente[2][0], 1.1171233331333752, 1e-9);
    EXPECT_NEAR(c->dT[2][0], 5.4643875719631625, 1e-8);
    EXPECT_NEAR(c->dCoeficiente[3][0], -6.6316171258698091, 1e-8);
    // -1 marks Durbin-Watson as not computed; it is off in this model.
    EXPECT_EQ(c->dDurbinWatson[3][0], -1.0); // switched off
}

TEST_F(Calculo, DurbinWatsonOrdersOnlyIncludedObservations) {
    // Ordered by Girth; an excluded observation must not take part in the differences.
    auto m = Trees();
    m->Codigos({TRANSF_LN, TRANSF_LN, TRANSF_LN});
    m->cab->opcoes.bDurbinWatson = 1;
    m->cab->nVariavelOrdenacaoDW = 0;
    m->cab->opcoes.nCalculoCoeficientes = COEF_MINIMOS_QUADRADOS;
    // Excluding the last observation leaves 30 residuals in file order, so the differences run
    // over records 0 to 29 only.
    m->Exclui(30);
    ASSERT_TRUE(m->Grava(arquivo));
    ASSERT_TRUE(CalculaDirigido(arquivo, ui, pasta.Caminho()));
    auto c = Cabecalho();
    ListaDados d = Dados(*c);
    // trees is sorted by Girth, so the order is file order; residuals as stored.
    double num = 0, den = 0;
    for (int r = 0; r < 30; ++r) {
        const double e = d[std::size_t(r)]->dResiduos[0];
        den += e * e;
        if (r > 0) {
            const double dif = e - d[std::size_t(r) - 1]->dResiduos[0];
            num += dif * dif;
        }
    }
    // Durbin-Watson: the sum of squared successive differences over the sum of squared residuals.
    EXPECT_NEAR(c->dDurbinWatson[2][0], num / den, 1e-12);
    EXPECT_EQ(d[30]->dResiduos[0], 1000.0); // excluded: slot kept
    EXPECT_EQ(c->nVariavelOrdenacaoDW, 0);
}

TEST_F(Calculo, OrderingVariableThatIsNotEnabledSwitchesDurbinWatsonOff) {
    // -1, a disabled variable and indices past the columns all switch the statistic off.
    for (int variavel : {-1, 1, 7, 40}) {
        auto m = Trees();
        m->cab->bHabilitada[1] = 0;
        m->Codigos({TRANSF_LN, 0, TRANSF_LN});
        m->cab->opcoes.bDurbinWatson = 1;
        m->cab->nVariavelOrdenacaoDW = variavel;
        ASSERT_TRUE(m->Grava(arquivo));
        ASSERT_TRUE(CalculaDirigido(arquivo, ui, pasta.Caminho())) << variavel;
        EXPECT_EQ(Cabecalho()->dDurbinWatson[2][0], -1.0) << variavel;
    }
    // The dialog's combo without a selection stores -1.
    auto m = Trees();
    ASSERT_TRUE(m->Grava(arquivo));
    ui.opcoes = [](CabecalhoModelo& t) {
        DefineBusca(t, METODO_GERAL, {});
        t.opcoes.bDurbinWatson = 1;
        t.opcoes.nVariavelDW = -1;
        return true;
    };
    ASSERT_TRUE(Calcula());
    EXPECT_EQ(Cabecalho()->dDurbinWatson[2][0], -1.0);
}

TEST_F(Calculo, PerfectFitStoresTheGuardedStandardDeviation) {
    // y = 2 + 3 x exactly.
    std::vector<std::vector<double>> col(2);
    for (int i = 1; i <= 8; ++i) {
        // x runs 1..8 with mean 4.5, so its squared deviations sum to 42.
        col[0].push_back(i);
        col[1].push_back(2 + 3 * i);
    }
    ModeloColunas m(col);
    m.Codigos({1, 1});
    ASSERT_TRUE(m.Grava(arquivo));
    ASSERT_TRUE(CalculaDirigido(arquivo, ui, pasta.Caminho()));
    auto c = Cabecalho();
    EXPECT_DOUBLE_EQ(c->dCoeficiente[0][0], 3.0);
    EXPECT_DOUBLE_EQ(c->dCoeficiente[1][0], 2.0);
    // The residuals are zero, so the stored standard deviation is the floor 0.0001 and F divides
    // the regression sum by it.
    EXPECT_EQ(c->dDesvioPadrao[0], 0.0001);
    EXPECT_EQ(c->dFisher[0], 378.0 / 0.0001); // SSR = 9 * 42
    EXPECT_EQ(c->nResiduos1[0], 100);
    EXPECT_EQ(c->nOutliers[0], 0);
}

TEST_F(Calculo, DichotomousVariableMovesFromItsMinimumToItsMaximum) {
    // y = 10 + 4 d + 0.5 z + noise; d takes 0 and 1 only.
    std::vector<std::vector<double>> col(3);
    const double ruido[10] = {0.1, -0.2, 0.05, 0.3, -0.1, 0.0, -0.25, 0.15, 0.2, -0.05};
    for (int i = 0; i < 10; ++i) {
        // d alternates 0 and 1; z runs 1..10 with mean 5.5.
        const double d = i % 2, z = 1 + i;
        col[0].push_back(d);
        col[1].push_back(z);
        col[2].push_back(10 + 4 * d + 0.5 * z + ruido[i]);
    }
    ModeloColunas m(col);
    m.Codigos({1, 1, 1});
    ASSERT_TRUE(m.Grava(arquivo));
    ASSERT_TRUE(CalculaDirigido(arquivo, ui, pasta.Caminho()));
    auto c = Cabecalho();
    const double a = c->dCoeficiente[2][0], bd = c->dCoeficiente[0][0], bz = c->dCoeficiente[1][0];
    // The base prediction puts the dichotomous variable at its minimum and z at its mean.
    const double y0 = a + bd * 0 + bz * 5.5; // d at its minimum, z at its mean
    EXPECT_NEAR(c->dEfeitoPercentual[0][0], (a + bd * 1 + bz * 5.5 - y0) / y0 * 100, 1e-10);
    // z's effect is checked against a move of 0.9 from its mean.
    EXPECT_NEAR(c->dEfeitoPercentual[1][0], (a + bz * (5.5 + 0.9) - y0) / y0 * 100, 1e-10);
}

} // namespace
