// The data window's rows without a window: filling from the records, edits and their
// checks, row operations, marks, samples, sorting and the write-back into the records.
#include "model/aleatorio.h"
#include "model/ambiente.h"
#include "model/cp1252.h"
#include "model/numeros.h"
#include "resources/textos.h"
#include "shell/data/nucleo/grade_registros.h"
#include "tests/comum/ambiente_wx.h"
#include "tests/comum/modelo_sintetico.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <random>

namespace {

// Always the lowest number: a draw with replacement would take the same row again and again.
class FonteZero : public FonteAleatoria {
public:
    uint32_t Proximo() override { return 0; }
};

class GradeRegistrosTest : public ::testing::Test {
protected:
    NotificadorRoteiro ui;
    GradeRegistrosTest() { DefineSeparadores({',', '.'}); }

    static std::vector<int> Larguras(const GradeRegistros& g) {
        std::vector<int> l;
        for (int c = 0; c < g.Colunas(); ++c)
            l.push_back(g.LarguraColuna(c));
        return l;
    }
    static std::vector<int> Numeros(const GradeRegistros& g) {
        std::vector<int> n;
        for (int r = 0; r < g.Linhas(); ++r)
            n.push_back(g.Linha(r).nNumero);
        return n;
    }
};

TEST_F(GradeRegistrosTest, NewModelOpensWithOneEmptyRowNumberedOne) {
    ModeloSintetico m(3, 0);
    GradeRegistros g(TipoGradeRegistros::Dados, *m.cab, ui);
    g.Preenche(&m.dados);
    ASSERT_EQ(g.Linhas(), 1);
    EXPECT_EQ(g.Texto(1, COLUNA_NUMERO), "   1");
    EXPECT_EQ(g.Texto(1, COLUNA_MARCA), " ");
    EXPECT_EQ(g.Texto(0, COLUNA_NUMERO), "Dado");
    EXPECT_EQ(g.Texto(0, PRIMEIRA_COLUNA_VALOR), "X1");
    EXPECT_FALSE(g.Modificado()); // shown, not yet a change
}

// An edit changes nothing when its text is the cell's, or when the value it stores (the
// text read, shown at the variable's decimals and read again) is the cell's; the text it
// gives back is the one the cell shows afterwards. Cells holding more decimals than they
// show, negative zeros ("-0,00"), and typed texts the grid writes and does not write.
TEST_F(GradeRegistrosTest, AnEditChangesNothingOnlyForTheCellsTextOrValueAndSaysWhatTheCellShows) {
    std::mt19937_64 gerador(14653);
    std::uniform_real_distribution<double> expoente(-6, 11.5);
    std::vector<double> valores = {0,    -0.0,  0.005,         0.125,         -0.5,
                                   -0.4, -1e-7, 999999999.995, 1e9,           -1e9,
                                   1e9 + 0.5,   4.5e6,         0.1 + 0.2,     123456789012.123};
    for (int i = 0; i < 2000; ++i)
        valores.push_back((i % 2 ? -1 : 1) * std::pow(10.0, expoente(gerador)));
    const auto lido = [](const std::string& t) {
        double x = 0;
        LeNumero(t, x);
        return x;
    };
    for (int d = 0; d <= 11; ++d) {
        ModeloSintetico m(2, 2);
        m.cab->nCasasDecimais[0] = static_cast<int32_t>(d);
        GradeRegistros g(TipoGradeRegistros::Dados, *m.cab, ui);
        for (std::size_t i = 0; i < valores.size(); ++i) {
            const double x = valores[i], y = valores[(i + 1) % valores.size()];
            const std::string proprio = FormataNumero(x, d);
            for (const std::string& texto :
                 {proprio, FormataNumero(y, d), FormataNumero(y, d + 1), std::string("-0"),
                  std::string("1234,5")}) {
                // The cell holds x itself, with every decimal it has.
                m.dados[0]->dValores[0] = x;
                g.Preenche(&m.dados);
                const std::string antes = g.Texto(1, PRIMEIRA_COLUNA_VALOR);
                const bool bNada =
                    texto == antes || lido(FormataNumero(lido(texto), d)) == x;
                std::string mostrado;
                const ResultadoEdicao r =
                    g.DefineTexto(1, PRIMEIRA_COLUNA_VALOR, texto, &mostrado);
                ASSERT_EQ(r, bNada ? ResultadoEdicao::SemMudanca : ResultadoEdicao::Alterada)
                    << x << " at " << d << ": " << antes << " -> " << texto;
                ASSERT_EQ(mostrado, g.Texto(1, PRIMEIRA_COLUNA_VALOR)) << x << " at " << d;
            }
        }
    }
}

TEST_F(GradeRegistrosTest, UneditedCellsKeepTheirFullValueAndTheModelStaysCalculated) {
    ModeloSintetico m(3, 4);
    m.cab->nCasasDecimais[0] = 2;
    m.dados[1]->dValores[0] = 1.23456789;
    m.cab->nCalculado = 1;
    m.cab->bRedeTreinada = 1;
    GradeRegistros g(TipoGradeRegistros::Dados, *m.cab, ui);
    g.Preenche(&m.dados);
    EXPECT_EQ(g.Texto(2, PRIMEIRA_COLUNA_VALOR), "1,23");
    // The focus passes through the cell: the same text comes back.
    EXPECT_EQ(g.DefineTexto(2, PRIMEIRA_COLUNA_VALOR, "1,23"), ResultadoEdicao::SemMudanca);
    ASSERT_TRUE(g.AplicaCor(2, PRIMEIRA_COLUNA_VALOR, 0x0000FF, false));
    ASSERT_TRUE(g.GravaGrade(m.dados, Larguras(g)));
    EXPECT_DOUBLE_EQ(m.dados[1]->dValores[0], 1.23456789);
    EXPECT_EQ(m.dados[1]->crTexto[0], 0x0000FF);
    EXPECT_EQ(m.cab->nCalculado, 1);
    EXPECT_EQ(m.cab->bRedeTreinada, 1);
    EXPECT_EQ(m.dados[1]->dResiduos[5], 1 + 5 / 1000.0); // the records were not rebuilt

    // A typed value is stored as shown, and the model is no longer calculated.
    EXPECT_EQ(g.DefineTexto(2, PRIMEIRA_COLUNA_VALOR, "7,456"), ResultadoEdicao::Alterada);
    EXPECT_EQ(g.Texto(2, PRIMEIRA_COLUNA_VALOR), "7,45");
    ASSERT_TRUE(g.GravaGrade(m.dados, Larguras(g)));
    EXPECT_DOUBLE_EQ(m.dados[1]->dValores[0], 7.45);
    EXPECT_DOUBLE_EQ(m.dados[2]->dValores[0], ModeloSintetico::Valor(2, 0));
    EXPECT_EQ(m.cab->nCalculado, 0);
    EXPECT_EQ(m.cab->bRedeTreinada, 0);
}

TEST_F(GradeRegistrosTest, ValueTextsThatWouldBeMisreadAreRefused) {
    ModeloSintetico m(2, 2);
    m.cab->nCasasDecimais[0] = 2;
    struct Caso {
        const char* texto;
        bool bAceito;
        double valor;
    } casos[] = {
        {"abc", false, 0},
        {"1e20", false, 0},
        {"12x", false, 0},
        {"12.345,67", true, 12345.67},
        {"", true, 0},
        {" -5 ", true, -5},
        {"1000000000000", false, 0},
        {"-1000000000000", false, 0},
        {"999999999999", true, 999999999999.0},
        {"-999.999.999.999", true, -999999999999.0},
        // A dot typed as the decimal mark would store a ten-fold value.
        {"2.5", false, 0},
        {"0.5", false, 0},
        {"1.234", true, 1234},
        {"1.234.567,8", true, 1234567.8},
    };
    for (const auto& c : casos) {
        GradeRegistros g(TipoGradeRegistros::Dados, *m.cab, ui);
        g.Preenche(&m.dados);
        ui.mensagens.clear();
        const auto r = g.DefineTexto(1, PRIMEIRA_COLUNA_VALOR, c.texto);
        if (c.bAceito) {
            EXPECT_EQ(r, ResultadoEdicao::Alterada) << c.texto;
            EXPECT_DOUBLE_EQ(g.Linha(0).valores[0], c.valor) << c.texto;
            EXPECT_TRUE(ui.mensagens.empty()) << c.texto;
        } else {
            EXPECT_EQ(r, ResultadoEdicao::Recusada) << c.texto;
            EXPECT_DOUBLE_EQ(g.Linha(0).valores[0], ModeloSintetico::Valor(0, 0)) << c.texto;
            EXPECT_EQ(ui.mensagens.size(), 1u) << c.texto;
            EXPECT_FALSE(g.DadosAlterados()) << c.texto;
        }
    }
}

TEST_F(GradeRegistrosTest, RowLimitsSayTheMaximum) {
    struct Caso {
        TipoGradeRegistros tipo;
        int n;
        const char* msg;
    } casos[] = {
        {TipoGradeRegistros::Dados, MAX_DADOS, "Número máximo de dados = 60000 !"},
        {TipoGradeRegistros::Avaliandos, MAX_AVALIANDOS, "Número máximo de dados = 1000 !"}};
    for (const auto& c : casos) {
        ModeloSintetico m(2, c.tipo == TipoGradeRegistros::Dados ? c.n : 1,
                          c.tipo == TipoGradeRegistros::Avaliandos ? c.n - 1 : 0);
        GradeRegistros g(c.tipo, *m.cab, ui);
        if (c.tipo == TipoGradeRegistros::Dados) {
            g.Preenche(&m.dados);
        } else {
            g.Preenche(&m.avaliandos);
        }
        ui.mensagens.clear();
        if (c.tipo == TipoGradeRegistros::Avaliandos) {
            EXPECT_TRUE(g.IncluiDado()); // the 1,000th
        }
        EXPECT_FALSE(g.IncluiDado());
        EXPECT_EQ(g.Linhas(), c.n);
        EXPECT_EQ(ui.mensagens, std::vector<std::string>{c.msg});
    }
    // Many rows at once: what fits is added, numbered on, and the limit is said once.
    ModeloSintetico m(2, 1, MAX_AVALIANDOS - 3);
    GradeRegistros g(TipoGradeRegistros::Avaliandos, *m.cab, ui);
    g.Preenche(&m.avaliandos);
    ui.mensagens.clear();
    EXPECT_EQ(g.IncluiDados(5), 3);
    EXPECT_EQ(g.Linhas(), MAX_AVALIANDOS);
    EXPECT_EQ(g.Texto(MAX_AVALIANDOS, COLUNA_NUMERO), "1000");
    EXPECT_TRUE(g.Modificado());
    EXPECT_EQ(ui.mensagens, std::vector<std::string>{"Número máximo de dados = 1000 !"});
}

TEST_F(GradeRegistrosTest, DeletingSelectedRowsNamesHowManyAndRenumbers) {
    ModeloSintetico m(2, 6);
    GradeRegistros g(TipoGradeRegistros::Dados, *m.cab, ui);
    g.Preenche(&m.dados);
    int atual = 3;
    ui.respostas = {RespostaPergunta::Nao, RespostaPergunta::Sim};
    EXPECT_FALSE(g.ExcluiLinhas({3, 4, 5}, atual));
    EXPECT_EQ(g.Linhas(), 6);
    EXPECT_TRUE(g.ExcluiLinhas({5, 3, 4}, atual));
    EXPECT_EQ(ui.perguntas.back(), "Deseja excluir os 3 dados selecionados ?");
    EXPECT_EQ(Numeros(g), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(g.Texto(3, PRIMEIRA_COLUNA_TEXTO), "Rua 6");
    EXPECT_EQ(atual, 3);

    ASSERT_TRUE(g.GravaGrade(m.dados, Larguras(g)));
    EXPECT_EQ(m.cab->nDados, 3);
    EXPECT_EQ(LeTextoFixo(m.dados[2]->szEndereco), "Rua 6");

    // One row: the question names it; fewer than two would remain: string 249.
    ui.respostas = {RespostaPergunta::Sim};
    atual = 2;
    EXPECT_TRUE(g.ExcluiLinhas({2}, atual));
    EXPECT_EQ(ui.perguntas.back(), "Deseja excluir o dado    2 ?");
    EXPECT_FALSE(g.ExcluiLinhas({1}, atual));
    EXPECT_EQ(ui.mensagens.back(), Texto(249));
}

TEST_F(GradeRegistrosTest, DeletingAPropertyKeepsTheOtherNumbersInOrder) {
    ModeloSintetico m(3, 1, 5);
    GradeRegistros g(TipoGradeRegistros::Avaliandos, *m.cab, ui);
    g.Preenche(&m.avaliandos);
    g.Classifica(COLUNA_NUMERO, false); // shown 5 4 3 2 1
    int atual = 3;                      // the row of property 3
    ui.respostas = {RespostaPergunta::Sim};
    ASSERT_TRUE(g.ExcluiLinhas({}, atual));
    EXPECT_EQ(ui.perguntas.back(), "Deseja excluir o dado    3 ?");
    EXPECT_EQ(Numeros(g), (std::vector<int>{4, 3, 2, 1}));
}

TEST_F(GradeRegistrosTest, SortingMovesRowsOnScreenOnlyUntilRowsAreDeleted) {
    ModeloSintetico m(2, 4);
    GradeRegistros g(TipoGradeRegistros::Dados, *m.cab, ui);
    g.Preenche(&m.dados);
    g.Classifica(PRIMEIRA_COLUNA_VALOR, false);
    EXPECT_EQ(Numeros(g), (std::vector<int>{4, 3, 2, 1}));
    g.GravaClassificacao(PRIMEIRA_COLUNA_VALOR, false);
    ASSERT_TRUE(g.GravaGrade(m.dados, Larguras(g)));
    EXPECT_DOUBLE_EQ(m.dados[0]->dValores[0], ModeloSintetico::Valor(0, 0)); // file order
    EXPECT_EQ(m.cab->nChaveClassificacao, PRIMEIRA_COLUNA_VALOR);

    int atual = 1; // number 4
    ui.respostas = {RespostaPergunta::Sim};
    ASSERT_TRUE(g.ExcluiLinhas({1}, atual));
    ASSERT_TRUE(g.GravaGrade(m.dados, Larguras(g)));
    EXPECT_DOUBLE_EQ(m.dados[0]->dValores[0], ModeloSintetico::Valor(2, 0)); // grid order
}

TEST_F(GradeRegistrosTest, StoredSortKeysFollowTheHeader) {
    ModeloSintetico m(2, 3, 3);
    struct Caso {
        int chave;
        bool bCrescente;
        uint8_t bClassificado;
    } casos[] = {{1, true, 0}, {1, false, 1}, {2, true, 1}};
    GradeRegistros g(TipoGradeRegistros::Dados, *m.cab, ui);
    for (const auto& c : casos) {
        g.GravaClassificacao(c.chave, c.bCrescente);
        EXPECT_EQ(m.cab->bClassificado, c.bClassificado);
        EXPECT_EQ(m.cab->bClassificacaoCrescente, c.bCrescente ? 1 : 0);
    }
    // The last variable of the observations is a key the appraisal grid lacks.
    m.cab->bClassificado = 1;
    m.cab->bClassificacaoCrescente = 0;
    m.cab->nChaveClassificacao = PRIMEIRA_COLUNA_VALOR + 1;
    GradeRegistros a(TipoGradeRegistros::Avaliandos, *m.cab, ui);
    a.Preenche(&m.avaliandos);
    a.ReclassificaInicial();
    EXPECT_EQ(Numeros(a), (std::vector<int>{1, 2, 3}));
    GradeRegistros d(TipoGradeRegistros::Dados, *m.cab, ui);
    d.Preenche(&m.dados);
    d.ReclassificaInicial();
    EXPECT_EQ(Numeros(d), (std::vector<int>{3, 2, 1}));
    // A key above the last variable column reopens by number.
    m.cab->nChaveClassificacao = 40;
    GradeRegistros e(TipoGradeRegistros::Dados, *m.cab, ui);
    e.Preenche(&m.dados);
    e.ReclassificaInicial();
    EXPECT_EQ(Numeros(e), (std::vector<int>{3, 2, 1}));
}

TEST_F(GradeRegistrosTest, MarksReadBackAsFlagsAndCounts) {
    ModeloSintetico m(2, 4);
    GradeRegistros g(TipoGradeRegistros::Dados, *m.cab, ui);
    g.Preenche(&m.dados);
    ASSERT_TRUE(g.AlternaValidacao(1, true));
    ASSERT_TRUE(g.AlternaHabilitacao(2, false));
    EXPECT_EQ(g.Formato(1, COLUNA_MARCA).crFundo, COR_VALIDACAO);
    EXPECT_EQ(g.Texto(2, COLUNA_MARCA), "*");
    ASSERT_TRUE(g.GravaGrade(m.dados, Larguras(g)));
    EXPECT_EQ(m.dados[0]->bDesabilitado, 1);
    EXPECT_EQ(m.dados[0]->bValidacao, 1);
    EXPECT_EQ(m.dados[1]->bDesabilitado, 1);
    EXPECT_EQ(m.dados[1]->bValidacao, 0);
    EXPECT_EQ(m.cab->nDadosHabilitados, 2);
    EXPECT_EQ(m.cab->nDadosValidacao, 1);
    EXPECT_TRUE(g.ReconsideraValidacao());
    EXPECT_EQ(g.Texto(1, COLUNA_MARCA), " ");
}

TEST_F(GradeRegistrosTest, SampleIsDrawnWithoutReplacementAndSaysWhenShort) {
    FonteZero zero;
    DefineFonteAleatoria(&zero);
    struct Caso {
        int n, excluidos, percentual, sorteados;
        bool bAviso;
    } casos[] = {
        {40, 0, 25, 10, false},
        {41, 0, 25, 10, false},
        {40, 0, 50, 20, false},
        // The header counts 40 enabled, but 35 rows were excluded since: only 5 are left.
        {40, 35, 50, 5, true},
    };
    for (const auto& c : casos) {
        ModeloSintetico m(2, c.n);
        GradeRegistros g(TipoGradeRegistros::Dados, *m.cab, ui);
        g.Preenche(&m.dados);
        for (int r = 1; r <= c.excluidos; ++r)
            g.AlternaHabilitacao(r, false);
        ui.mensagens.clear();
        EXPECT_EQ(g.SelecionaAmostra(c.percentual), c.sorteados);
        int marcadas = 0;
        for (int r = 0; r < g.Linhas(); ++r)
            marcadas += g.Linha(r).marca == MarcaLinha::Validacao;
        EXPECT_EQ(marcadas, c.sorteados);
        EXPECT_EQ(ui.mensagens.size(), c.bAviso ? 1u : 0u);
    }
    DefineFonteAleatoria(nullptr);
}

TEST_F(GradeRegistrosTest, LockedModelRefusesEveryChange) {
    ModeloSintetico m(2, 3);
    m.cab->bProtegido = 1;
    GradeRegistros g(TipoGradeRegistros::Dados, *m.cab, ui);
    g.Preenche(&m.dados);
    int atual = 1;
    EXPECT_FALSE(g.Editavel(1, PRIMEIRA_COLUNA_VALOR));
    EXPECT_FALSE(g.IncluiDado());
    EXPECT_FALSE(g.ExcluiLinhas({1}, atual));
    EXPECT_FALSE(g.AlternaHabilitacao(1, false));
    EXPECT_FALSE(g.AplicaCor(1, 2, 255, true));
    EXPECT_EQ(g.SelecionaAmostra(50), 0);
    EXPECT_EQ(ui.mensagens, std::vector<std::string>(5, Texto(312)));
    EXPECT_FALSE(g.Modificado());
}

TEST_F(GradeRegistrosTest, RecordsThatCouldNotBeLoadedAreNeverOverwritten) {
    ModeloSintetico m(2, 3);
    GradeRegistros g(TipoGradeRegistros::Dados, *m.cab, ui);
    g.Preenche(static_cast<const ListaDados*>(nullptr));
    EXPECT_EQ(g.Linhas(), 3);
    EXPECT_TRUE(g.SomenteLeitura());
    EXPECT_EQ(g.DefineTexto(1, 2, "x"), ResultadoEdicao::Recusada);
    EXPECT_FALSE(g.IncluiDado());
    g.DefineModificado(true);
    EXPECT_FALSE(g.GravaGrade(m.dados, Larguras(g)));
    EXPECT_EQ(LeTextoFixo(m.dados[0]->szEndereco), "Rua 1");
}

TEST_F(GradeRegistrosTest, TextsAreCutToTheirFields) {
    ModeloSintetico m(3, 1, 1);
    const std::string longo(60, 'a');
    GradeRegistros d(TipoGradeRegistros::Dados, *m.cab, ui);
    d.Preenche(&m.dados);
    const int limites[] = {50, 50, 30, 50, 30};
    for (int k = 0; k < 5; ++k) {
        ASSERT_EQ(d.DefineTexto(1, PRIMEIRA_COLUNA_TEXTO + k, longo), ResultadoEdicao::Alterada);
        EXPECT_EQ(d.Texto(1, PRIMEIRA_COLUNA_TEXTO + k).size(),
                  static_cast<std::size_t>(limites[k]));
    }
    GradeRegistros a(TipoGradeRegistros::Avaliandos, *m.cab, ui);
    a.Preenche(&m.avaliandos);
    ASSERT_EQ(a.DefineTexto(1, 6, "São Paulo"), ResultadoEdicao::Alterada);
    EXPECT_EQ(a.Texto(1, 6), "São Pau"); // seven characters
    EXPECT_EQ(a.LimiteColuna(6), 2);
}

TEST_F(GradeRegistrosTest, AppraisalWriteBackClearsEstimatesAndBackgrounds) {
    ModeloSintetico m(3, 1, 2);
    m.avaliandos[0]->dValores[2] = 123.0; // the estimate
    m.avaliandos[0]->crFundo[0] = 0xFF;
    m.cab->nCalculado = 1;
    GradeRegistros g(TipoGradeRegistros::Avaliandos, *m.cab, ui);
    g.Preenche(&m.avaliandos);
    EXPECT_EQ(g.Colunas(), PRIMEIRA_COLUNA_VALOR + 2);
    ASSERT_EQ(g.DefineTexto(1, 2, "Av. Brasil"), ResultadoEdicao::Alterada);
    ASSERT_TRUE(g.AplicaCor(2, 4, 0x00FF00, false));
    ASSERT_TRUE(g.GravaGrade(m.avaliandos, Larguras(g)));
    EXPECT_EQ(m.avaliandos[0]->dValores[2], 0.0);
    EXPECT_EQ(m.avaliandos[0]->crFundo[0], 0);
    EXPECT_EQ(m.avaliandos[1]->fmtFixas[2].crTexto, 0x00FF00);
    EXPECT_DOUBLE_EQ(m.avaliandos[1]->dValores[1], ModeloSintetico::Valor(1, 1) + 0.5);
    EXPECT_EQ(m.cab->nCalculado, 1);
}

// A Monte Carlo list: drawn values as their cells show them, rows added on a locked model,
// nothing ever written into the records.
TEST_F(GradeRegistrosTest, GeneratedListIsShownAsDrawnAndNeverStored) {
    ModeloSintetico m(3, 4, 2);
    m.cab->nCasasDecimais[0] = 2;
    m.cab->nCasasDecimais[2] = 1;
    m.cab->bProtegido = 1;
    GradeRegistros g(TipoGradeRegistros::Projecao, *m.cab, ui);
    g.PreencheGerada({{1.23456, 7, 250.06}, {2.5, 0, 300}});
    ASSERT_EQ(g.Linhas(), 2);
    EXPECT_EQ(g.Texto(0, PRIMEIRA_COLUNA_TEXTO), "Logradouro");
    EXPECT_EQ(g.Texto(0, PRIMEIRA_COLUNA_TEXTO + 1), "Complemento");
    EXPECT_EQ(Numeros(g), (std::vector<int>{1, 2}));
    // Cut as shown: the projection reads what the cell shows.
    EXPECT_EQ(g.Linha(0).valores[0], 1.23);
    EXPECT_EQ(g.Texto(1, PRIMEIRA_COLUNA_VALOR + 2), "250,0"); // the dependent in "Valor Médio"
    EXPECT_EQ(g.Linha(0).valores[2], 250.0);
    EXPECT_EQ(g.Linha(0).valores[3], 0.0);
    EXPECT_TRUE(g.IncluiDado());
    EXPECT_TRUE(ui.mensagens.empty());
    EXPECT_EQ(g.Linhas(), 3);
    ASSERT_TRUE(g.Modificado());
    EXPECT_FALSE(g.GravaGrade(m.avaliandos, Larguras(g)));
    EXPECT_EQ(m.cab->nAvaliandos, 2);
    EXPECT_DOUBLE_EQ(m.avaliandos[0]->dValores[0], ModeloSintetico::Valor(0, 0) + 0.5);
}

// The projection's list: a new row shows no number ("", not "0,00"), and a row with an empty
// characteristic cannot be projected (a disabled variable's cell does not count). An empty
// cell stores 0; a result written fills its cell, and emptied results show nothing again.
TEST_F(GradeRegistrosTest, ProjectionListKeepsEmptyCellsEmpty) {
    ModeloSintetico m(4, 4, 1);
    m.cab->bHabilitada[1] = 0;
    for (int v = 0; v < 4; ++v)
        m.cab->nCasasDecimais[v] = 2;
    GradeRegistros g(TipoGradeRegistros::Projecao, *m.cab, ui);
    g.Preenche(&m.avaliandos);
    const int res = PRIMEIRA_COLUNA_VALOR + g.PrimeiroResultado();
    ASSERT_EQ(g.Colunas(), res + 4);
    EXPECT_EQ(g.Texto(1, PRIMEIRA_COLUNA_VALOR), FormataNumero(ModeloSintetico::Valor(0, 0) + 0.5, 2));
    EXPECT_EQ(g.Texto(1, res + 1), "0,00"); // stored figures show as stored
    EXPECT_FALSE(g.FaltaValor(1));

    ASSERT_TRUE(g.IncluiDado());
    for (int c = PRIMEIRA_COLUNA_VALOR; c < g.Colunas(); ++c)
        EXPECT_EQ(g.Texto(2, c), "") << c;
    EXPECT_TRUE(g.FaltaValor(2));
    // "0" is a number: the cell is no longer empty.
    EXPECT_EQ(g.DefineTexto(2, PRIMEIRA_COLUNA_VALOR, "0"), ResultadoEdicao::Alterada);
    EXPECT_EQ(g.Texto(2, PRIMEIRA_COLUNA_VALOR), "0,00");
    EXPECT_EQ(g.DefineTexto(2, PRIMEIRA_COLUNA_VALOR + 2, "7"), ResultadoEdicao::Alterada);
    EXPECT_FALSE(g.FaltaValor(2)); // the disabled variable's empty cell does not count
    EXPECT_EQ(g.Texto(2, PRIMEIRA_COLUNA_VALOR + 1), "");

    // Cleared: empty again, once; stored as 0.
    EXPECT_EQ(g.DefineTexto(2, PRIMEIRA_COLUNA_VALOR + 2, "  "), ResultadoEdicao::Alterada);
    EXPECT_EQ(g.DefineTexto(2, PRIMEIRA_COLUNA_VALOR + 2, ""), ResultadoEdicao::SemMudanca);
    EXPECT_EQ(g.Texto(2, PRIMEIRA_COLUNA_VALOR + 2), "");
    EXPECT_TRUE(g.FaltaValor(2));
    EXPECT_EQ(g.DefineTexto(1, PRIMEIRA_COLUNA_VALOR, ""), ResultadoEdicao::Alterada);
    EXPECT_TRUE(g.FaltaValor(1));

    g.DefineResultado(1, g.PrimeiroResultado(), 1234.5);
    EXPECT_EQ(g.Texto(1, res), "1.234,50");
    g.LimpaResultados(1);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(g.Texto(1, res + k), "") << k;

    ASSERT_TRUE(g.GravaGrade(m.avaliandos, Larguras(g)));
    ASSERT_EQ(m.avaliandos.size(), 2u);
    EXPECT_EQ(m.avaliandos[0]->dValores[0], 0.0);
    EXPECT_EQ(m.avaliandos[0]->dValores[g.PrimeiroResultado()], 0.0);
    EXPECT_EQ(m.avaliandos[1]->dValores[2], 0.0);

    // A drawn list shows its drawn values; its bounds stay empty until it is projected.
    g.PreencheGerada({{1, 2, 3, 4}});
    EXPECT_EQ(g.Texto(1, res), "4,00");
    EXPECT_EQ(g.Texto(1, res + 1), "");
    EXPECT_FALSE(g.FaltaValor(1));
}

// The projection's results as the list shows them: an estimate or bound that is no price
// (under 1/y the upper bound of an interval that reaches 0 comes back negative) reads
// "Indeterminado", also in a list reopened from the file, which keeps the number; 0 is a
// row never projected, and the network's value is no bound.
TEST_F(GradeRegistrosTest, AResultThatIsNoPriceReadsIndeterminate) {
    ModeloSintetico m(3, 4, 2);
    m.cab->nCasasDecimais[2] = 2;
    const int k = 3;
    m.avaliandos[0]->dValores[k - 1] = 41174.25;   // "Valor Médio"
    m.avaliandos[0]->dValores[k] = 36000.5;        // "Valor Mínimo"
    m.avaliandos[0]->dValores[k + 1] = -167729.17; // "Valor Máximo"
    m.avaliandos[0]->dValores[k + 2] = -12.5;      // "Valor RNA"
    for (int v = k - 1; v <= k + 2; ++v)
        m.avaliandos[1]->dValores[v] = 0.0;
    GradeRegistros g(TipoGradeRegistros::Projecao, *m.cab, ui);
    g.Preenche(&m.avaliandos);
    const int medio = PRIMEIRA_COLUNA_VALOR + k - 1;
    EXPECT_EQ(g.Texto(1, medio), "41.174,25");
    EXPECT_EQ(g.Texto(1, medio + 1), "36.000,50");
    EXPECT_EQ(g.Texto(1, medio + 2), "Indeterminado");
    EXPECT_EQ(g.Texto(1, medio + 3), "-12,50");
    EXPECT_EQ(g.Texto(2, medio), "0,00");
    EXPECT_EQ(g.Texto(2, medio + 2), "0,00");
    g.DefineResultado(2, k - 1, -1.0);
    g.DefineResultado(2, k, std::numeric_limits<double>::infinity());
    g.DefineResultado(2, k + 1, std::nan(""));
    for (int c = medio; c < medio + 3; ++c)
        EXPECT_EQ(g.Texto(2, c), "Indeterminado") << c;
    g.DefineModificado(true);
    ASSERT_TRUE(g.GravaGrade(m.avaliandos, Larguras(g)));
    EXPECT_EQ(m.avaliandos[0]->dValores[k + 1], -167729.17);
    EXPECT_EQ(m.avaliandos[1]->dValores[k - 1], -1.0);
}

// A message box takes the focus from the box that held the refused text, which hands the
// same text in again: the user saw two or three stacked boxes for one refusal.
TEST_F(GradeRegistrosTest, ARefusalIsToldOnceEvenWhenTheMessageHandsTheTextBack) {
    class Reentrante : public Notificador {
    public:
        GradeRegistros* g = nullptr;
        int n = 0;
        void Mensagem(std::string_view, IconeMensagem, std::string_view) override {
            ++n;
            EXPECT_EQ(g->DefineTexto(1, PRIMEIRA_COLUNA_VALOR, "x"), ResultadoEdicao::Recusada);
        }
        RespostaPergunta Pergunta(std::string_view, BotoesPergunta, IconeMensagem) override {
            return RespostaPergunta::Nao;
        }
    } avisos;
    ModeloSintetico m(2, 2);
    GradeRegistros g(TipoGradeRegistros::Dados, *m.cab, avisos);
    avisos.g = &g;
    g.Preenche(&m.dados);
    EXPECT_EQ(g.DefineTexto(1, PRIMEIRA_COLUNA_VALOR, "x"), ResultadoEdicao::Recusada);
    EXPECT_EQ(avisos.n, 1);
    EXPECT_EQ(g.DefineTexto(1, PRIMEIRA_COLUNA_VALOR, "abc"), ResultadoEdicao::Recusada);
    EXPECT_EQ(avisos.n, 2);
}

TEST_F(GradeRegistrosTest, APasteCollectsItsRefusalsAndSaysThemOnce) {
    ModeloSintetico m(3, 3);
    m.cab->nCasasDecimais[1] = 2;
    GradeRegistros g(TipoGradeRegistros::Dados, *m.cab, ui);
    g.Preenche(&m.dados);
    ResumoColagem resumo;
    g.IniciaColagem({}, resumo);
    EXPECT_EQ(g.DefineTexto(2, PRIMEIRA_COLUNA_VALOR + 1, "2.5"), ResultadoEdicao::Recusada);
    EXPECT_EQ(g.DefineTexto(3, PRIMEIRA_COLUNA_VALOR, "abc"), ResultadoEdicao::Recusada);
    EXPECT_EQ(g.DefineTexto(3, PRIMEIRA_COLUNA_VALOR + 1, "2,5"), ResultadoEdicao::Alterada);
    g.TerminaColagem();
    EXPECT_TRUE(ui.mensagens.empty());
    EXPECT_DOUBLE_EQ(g.Linha(1).valores[1], ModeloSintetico::Valor(1, 1)); // old value kept
    ASSERT_EQ(resumo.recusas.size(), 2u);
    EXPECT_EQ(g.TextoColagem(resumo),
              std::string("2 valores colados foram recusados e as células mantiveram os seus valores; o "
              "primeiro na linha 2, coluna X2:\n") +
                  Texto(304));
    resumo.recusas.resize(1);
    resumo.nLinhasFora = 519;
    resumo.nColunasFora = 1;
    EXPECT_EQ(g.TextoColagem(resumo),
              std::string("519 linhas coladas não couberam na grade e não foram coladas.\n\n"
              "1 coluna colada passou da última variável e não foi colada.\n\n"
              "O valor colado na linha 2, coluna X2 foi recusado e a célula manteve o seu "
              "valor:\n") +
                  Texto(304));
    EXPECT_EQ(g.TextoColagem({}), "");
    EXPECT_EQ(GradeRegistros::PerguntaColagem(1),
              "Os dados colados têm 1 linha além da última linha da grade.\nDeseja adicionar "
              "as linhas necessárias ?");
}

// A pasted number with more decimals than its column is kept cut to the column's decimals,
// as the Part stores it, but no longer unseen: the paste's one message counts the numbers the
// cut changed (the number read differs from the number kept: "6,780" into 2 decimals is no
// such number, nor is a value beyond ±1e9, which the grid shows with nine decimals), names
// the first with the value pasted and the value kept, and says how to keep them whole. Each
// grid that pastes: the observations, the properties to appraise, the projection's list.
// Typing keeps the cut the user sees in the cell, with no word.
TEST_F(GradeRegistrosTest, APasteSaysWhichValuesTheColumnsDecimalsCut) {
    struct Caso {
        int v;              // variable X1 (2 decimals), X2 (0) or X3 (3)
        const char* texto;  // pasted
        double guardado;    // the value the record receives
        bool bCortado;
    } const casos[] = {
        {0, "6,789", 6.78, true},
        {0, "6,780", 6.78, false},
        {0, " 6,78 ", 6.78, false},
        {1, "150,7", 150, true},
        {1, "150,0", 150, false},
        {1, "1.250.000,5", 1250000, true},
        {2, "-0,0005", 0, true},
        {2, "2,5", 2.5, false},
        {0, "1234567890,12345", 1234567890.12345, false},
    };
    constexpr int nCasos = static_cast<int>(std::size(casos));
    const std::string dica = "Para guardar os valores como foram colados, aumente as casas "
                             "decimais das vari\xc3\xa1veis em \"Propriedades do Modelo\" e cole de "
                             "novo.";
    for (const TipoGradeRegistros tipo :
         {TipoGradeRegistros::Dados, TipoGradeRegistros::Avaliandos, TipoGradeRegistros::Projecao}) {
        SCOPED_TRACE(static_cast<int>(tipo));
        ModeloSintetico m(4, nCasos, nCasos);
        const int decimais[] = {2, 0, 3, 2};
        for (int v = 0; v < 4; ++v)
            m.cab->nCasasDecimais[v] = decimais[v];
        GradeRegistros g(tipo, *m.cab, ui);
        if (tipo == TipoGradeRegistros::Dados)
            g.Preenche(&m.dados);
        else
            g.Preenche(&m.avaliandos);
        ResumoColagem resumo;
        g.IniciaColagem({}, resumo);
        for (int i = 0; i < nCasos; ++i)
            g.DefineTexto(i + 1, PRIMEIRA_COLUNA_VALOR + casos[i].v, casos[i].texto);
        g.DefineTexto(2, PRIMEIRA_COLUNA_VALOR + 1, "abc"); // a refusal, in the same message
        g.TerminaColagem();
        EXPECT_TRUE(ui.mensagens.empty());
        EXPECT_EQ(resumo.nCortados, 4);
        EXPECT_EQ(g.TextoColagem(resumo),
                  std::string("O valor colado na linha 2, coluna X2 foi recusado e a c\xc3\xa9lula "
                              "manteve o seu valor:\n") +
                      Texto(304) +
                      "\n\n4 valores colados t\xc3\xaam mais casas decimais do que as suas "
                      "vari\xc3\xa1veis e foram cortados; o primeiro na linha 1, coluna X1: 6,789 "
                      "foi guardado como 6,78.\n" +
                      dica);
        for (int i = 0; i < nCasos; ++i)
            EXPECT_EQ(g.Linha(i).valores[static_cast<std::size_t>(casos[i].v)], casos[i].guardado)
                << casos[i].texto;
        if (tipo != TipoGradeRegistros::Projecao) {
            const std::vector<int> larguras = Larguras(g);
            if (tipo == TipoGradeRegistros::Dados) {
                ASSERT_TRUE(g.GravaGrade(m.dados, larguras));
                for (int i = 0; i < nCasos; ++i)
                    EXPECT_EQ(m.dados[static_cast<std::size_t>(i)]->dValores[casos[i].v],
                              casos[i].guardado)
                        << casos[i].texto;
            } else {
                ASSERT_TRUE(g.GravaGrade(m.avaliandos, larguras));
                for (int i = 0; i < nCasos; ++i)
                    EXPECT_EQ(m.avaliandos[static_cast<std::size_t>(i)]->dValores[casos[i].v],
                              casos[i].guardado)
                        << casos[i].texto;
            }
        }

        // One value cut alone; the line is the row's record number, wherever the row stands.
        g.Classifica(PRIMEIRA_COLUNA_VALOR + 3, false);
        ResumoColagem um;
        g.IniciaColagem({}, um);
        EXPECT_EQ(g.DefineTexto(1, PRIMEIRA_COLUNA_VALOR + 1, "7,25"), ResultadoEdicao::Alterada);
        EXPECT_EQ(g.DefineTexto(2, PRIMEIRA_COLUNA_VALOR, "3,5"), ResultadoEdicao::Alterada);
        g.TerminaColagem();
        EXPECT_EQ(g.TextoColagem(um),
                  "O valor colado na linha " + std::to_string(g.Linha(0).nNumero) +
                      ", coluna X2 tem mais casas decimais do que a vari\xc3\xa1vel e foi "
                      "cortado: 7,25 foi guardado como 7.\nPara guardar o valor como foi colado, "
                      "aumente as casas decimais da vari\xc3\xa1vel em \"Propriedades do Modelo\" "
                      "e cole de novo.");

        // Typed, the cell shows the cut and nothing is said.
        EXPECT_EQ(g.DefineTexto(3, PRIMEIRA_COLUNA_VALOR, "1,239"), ResultadoEdicao::Alterada);
        EXPECT_EQ(g.Texto(3, PRIMEIRA_COLUNA_VALOR), "1,23");
        EXPECT_TRUE(ui.mensagens.empty());
    }
}

// A sheet's blank is a value nobody knows: pasted, an empty field or one of blanks bound for
// a value cell is refused and the cell keeps its value (typed, an empty cell is still 0; in
// the projection's list it empties the cell, as there a cleared cell does). A new row that
// the paste leaves with a value cell of its block at 0 (blank, refused or missing from a
// short line, a blank line's row too) is left out of the calculation.
TEST_F(GradeRegistrosTest, APastedBlankKeepsTheCellAndLeavesNewRowsOutOfTheCalculation) {
    constexpr int c0 = PRIMEIRA_COLUNA_VALOR;
    ModeloSintetico m(3, 2);
    m.cab->nCasasDecimais[0] = 2;
    GradeRegistros g(TipoGradeRegistros::Dados, *m.cab, ui);
    g.Preenche(&m.dados);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(g.IncluiDado()); // rows 3..7, as Adicionar or Enter adds them
    ResumoColagem resumo;
    g.IniciaColagem({}, resumo);
    EXPECT_EQ(g.DefineTexto(1, c0, ""), ResultadoEdicao::Recusada);
    EXPECT_EQ(g.DefineTexto(1, c0 + 1, "   "), ResultadoEdicao::Recusada);
    EXPECT_EQ(g.DefineTexto(1, c0 + 2, "9"), ResultadoEdicao::Alterada);
    for (int v = 0; v < 3; ++v) // row 3 complete; "0" is a value, if no change
        EXPECT_EQ(g.DefineTexto(3, c0 + v, v == 1 ? "0" : "5"),
                  v == 1 ? ResultadoEdicao::SemMudanca : ResultadoEdicao::Alterada)
            << v;
    EXPECT_EQ(g.DefineTexto(4, c0, "8"), ResultadoEdicao::Alterada); // a short line
    EXPECT_EQ(g.DefineTexto(5, c0, "8"), ResultadoEdicao::Alterada);
    EXPECT_EQ(g.DefineTexto(5, c0 + 1, ""), ResultadoEdicao::Recusada);
    EXPECT_EQ(g.DefineTexto(5, c0 + 2, "8"), ResultadoEdicao::Alterada);
    EXPECT_EQ(g.DefineTexto(6, c0, "Pre\xc3\xa7o"), ResultadoEdicao::Recusada); // a header line
    EXPECT_EQ(g.DefineTexto(6, c0 + 1, "1"), ResultadoEdicao::Alterada);
    EXPECT_EQ(g.DefineTexto(6, c0 + 2, "1"), ResultadoEdicao::Alterada);
    // Row 7: a blank line.
    g.TerminaColagem();
    g.ExcluiLinhasSemValor({1, 3, 4, 5, 6, 7}, {c0, c0 + 1, c0 + 2}, resumo);
    EXPECT_EQ(resumo.nLinhasExcluidas, 4);
    EXPECT_EQ(g.Linha(0).valores[0], ModeloSintetico::Valor(0, 0)); // kept
    EXPECT_EQ(g.Linha(0).valores[1], ModeloSintetico::Valor(0, 1));
    const char* marcas[] = {" ", " ", " ", "*", "*", "*", "*"};
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(g.Texto(r, COLUNA_MARCA), marcas[r - 1]) << r;
    EXPECT_EQ(g.Formato(4, COLUNA_NUMERO).crTexto, 0x808080); // the grey number
    ASSERT_EQ(resumo.recusas.size(), 4u);
    EXPECT_EQ(
        g.TextoColagem(resumo),
        "4 valores colados foram recusados e as c\xc3\xa9lulas mantiveram os seus valores; o "
        "primeiro na linha 1, coluna X1:\nO campo colado est\xc3\xa1 vazio.\n\n4 linhas novas "
        "ficaram exclu\xc3\xad"
        "das do c\xc3\xa1lculo (marcadas com \"*\"), pois a colagem n\xc3\xa3o "
        "lhes deu valor em todas as vari\xc3\xa1veis coladas; preencha os valores que faltam e "
        "habilite-as.");
    ResumoColagem uma;
    uma.nLinhasExcluidas = 1;
    EXPECT_EQ(g.TextoColagem(uma),
              "1 linha nova ficou exclu\xc3\xad"
              "da do c\xc3\xa1lculo (marcada com \"*\"), pois a "
              "colagem n\xc3\xa3o lhe deu valor em todas as vari\xc3\xa1veis coladas; preencha os "
              "valores que faltam e habilite-a.");

    // Texts alone leave a new row's values to be typed; a row given its values is kept.
    ASSERT_TRUE(g.IncluiDado());
    ResumoColagem textos;
    g.IniciaColagem({}, textos);
    EXPECT_EQ(g.DefineTexto(8, PRIMEIRA_COLUNA_TEXTO, "Rua A"), ResultadoEdicao::Alterada);
    g.TerminaColagem();
    g.ExcluiLinhasSemValor({8}, {PRIMEIRA_COLUNA_TEXTO}, textos);
    EXPECT_EQ(textos.nLinhasExcluidas, 0);
    EXPECT_EQ(g.Texto(8, COLUNA_MARCA), " ");

    // Typed, an empty value is 0, as always.
    EXPECT_EQ(g.DefineTexto(2, c0, ""), ResultadoEdicao::Alterada);
    EXPECT_EQ(g.Linha(1).valores[0], 0.0);

    ASSERT_TRUE(g.GravaGrade(m.dados, Larguras(g)));
    ASSERT_EQ(m.dados.size(), 8u);
    EXPECT_EQ(m.dados[4]->bDesabilitado, 1);
    EXPECT_EQ(m.dados[2]->bDesabilitado, 0);
    EXPECT_EQ(m.cab->nDadosHabilitados, 4);
}

// One line pasted at the first value column of row linha, its block nColunas wide (a short
// line leaves the rest at their values): what the paste left out.
ResumoColagem ColaLinha(GradeRegistros& g, int linha, const std::vector<std::string>& campos,
                        int nColunas) {
    ResumoColagem resumo;
    std::vector<int> colunas;
    for (int j = 0; j < nColunas; ++j)
        colunas.push_back(PRIMEIRA_COLUNA_VALOR + j);
    g.IniciaColagem({}, resumo);
    for (std::size_t j = 0; j < campos.size(); ++j)
        g.DefineTexto(linha, colunas[j], campos[j]);
    g.TerminaColagem();
    g.ExcluiLinhasSemValor({linha}, colunas, resumo);
    return resumo;
}

TEST_F(GradeRegistrosTest, ThePastedBlankOfEachGrid) {
    // The empty row of a model without observations is a new row.
    ModeloSintetico vazio(3, 0);
    GradeRegistros d(TipoGradeRegistros::Dados, *vazio.cab, ui);
    d.Preenche(&vazio.dados);
    EXPECT_EQ(ColaLinha(d, 1, {"3"}, 2).nLinhasExcluidas, 1);
    EXPECT_EQ(d.Texto(1, COLUNA_MARCA), "*");

    // The properties to appraise refuse it and keep their rows as they are.
    ModeloSintetico m(4, 1, 1);
    GradeRegistros a(TipoGradeRegistros::Avaliandos, *m.cab, ui);
    a.Preenche(&m.avaliandos);
    const std::string aviso = a.TextoColagem(ColaLinha(a, 1, {" "}, 1));
    EXPECT_EQ(a.Linha(0).valores[0], ModeloSintetico::Valor(0, 0) + 0.5);
    EXPECT_EQ(aviso.substr(aviso.rfind('\n') + 1), MSG_CAMPO_VAZIO);

    // The projection's list empties the cell.
    GradeRegistros p(TipoGradeRegistros::Projecao, *m.cab, ui);
    p.Preenche(&m.avaliandos);
    EXPECT_TRUE(ColaLinha(p, 1, {""}, 1).recusas.empty());
    EXPECT_TRUE(p.Vazio(1, 0));
}

// An empty field after the last variable (a trailing tab) is no column past it.
TEST_F(GradeRegistrosTest, OnlyFieldsWithTextCountPastTheLastColumn) {
    const struct Caso {
        const char* texto;
        std::size_t nLinhas;
        int nLivres, nFora;
    } casos[] = {
        {"1\t2\t", 1, 2, 0},
        {"1\t2\t3", 1, 2, 1},
        {"1\t\t\t", 1, 1, 0},
        {"1\t\tx", 1, 1, 2},
        {"1\r\n\r\n1\t2\t3\t4", 3, 2, 2},
        {"1\r\n1\t2\t3\t4", 1, 2, 0}, // lines left out count no column
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ColunasForaColagem(DivideColagem(c.texto), c.nLinhas, c.nLivres), c.nFora)
            << c.texto;
}

// Rows as R writes them use the dot as decimal mark: "6.575" there is six and a half, not
// the 6.575 thousands the user's separators read. A paste holding a text that reads only
// with the dot refuses such values too, and any value holding a comma (there a thousands
// separator: "1,167" is not 1,167), and says why. A paste whose dots can only be guessed
// (whole numbers beside "6.575", "-93.620": a column rounded to three decimals in an English
// spreadsheet) asks once before anything is stored; so does one whose commas can only be
// guessed ("297,000" bound for a column of fewer decimals, no dot anywhere, no comma that
// must be decimal), defaulting to the user's reading. Other pastes read as always.
TEST_F(GradeRegistrosTest, APasteWhoseSeparatorsMayBeEnglishStoresNoValueAThousandFoldUnasked) {
    const std::string recusa = Texto(304);
    const std::string porque = "\n\nComo os dados colados usam o ponto como separador decimal, "
                               "valores como ";
    const auto pergunta = [](const char* valor) {
        return std::string("Nos dados colados, o ponto em ") + valor + " separa os milhares?";
    };
    const auto perguntaVirgula = [](const char* valor) {
        return std::string("Nos dados colados, a vírgula em ") + valor + " separa os milhares?";
    };
    const auto recusados = [&](int n, const char* coluna, const char* valor) {
        return std::to_string(n) +
               " valores colados foram recusados e as células mantiveram os seus valores; o "
               "primeiro na linha 1, coluna " +
               coluna + ":\n" + recusa + porque + valor + " também foram recusados.";
    };
    const auto recusadosVirgula = [&](int n, const char* coluna, const char* valor) {
        return std::to_string(n) +
               " valores colados foram recusados e as células mantiveram os seus valores; o "
               "primeiro na linha 1, coluna " +
               coluna + ":\n" + recusa +
               "\n\nComo os dados colados usam a vírgula para separar os milhares, valores "
               "como " +
               valor + " foram recusados.";
    };
    constexpr auto Sim = RespostaPergunta::Sim, Nao = RespostaPergunta::Nao,
                   Cancelar = RespostaPergunta::Cancelar;
    struct Caso {
        bool bPontoDoUsuario; // the user's own separators are '.' and ','
        int coluna;           // where the pasted lines start
        const char* texto;
        RespostaPergunta resposta; // to the question, when one is asked
        std::string pergunta;      // the question asked; empty: none
        std::vector<double> valores; // X1..X4 of row 1 afterwards (it held 1, 2, 3, 4)
        std::string mensagem;
        std::vector<int> decimais{3, 3, 3, 3}; // of X1..X4
    } casos[] = {
        // A text that reads only with the dot decides without a question.
        {false, PRIMEIRA_COLUNA_VALOR, "0.00632\t0.538\t6.575\t24.0", Sim, "",
         {1, 2, 3, 4}, recusados(4, "X1", "6.575")},
        {false, PRIMEIRA_COLUNA_VALOR, "6.575\t1.234\t 0.5", Sim, "", {1, 2, 3, 4},
         recusados(3, "X1", "6.575")},
        {false, PRIMEIRA_COLUNA_VALOR + 1, "-1.234\t2,5\t1,234.5", Sim, "", {1, 2, 3, 4},
         recusados(3, "X2", "-1.234 e 2,5")},
        {false, PRIMEIRA_COLUNA_VALOR, "6.575\t12\r\n6.5750", Sim, "", {1, 12, 3, 4},
         recusados(2, "X1", "6.575")},
        // There a comma parts thousands: the values holding one are refused with the others.
        {false, PRIMEIRA_COLUNA_VALOR, "38.478902\t1,167\t2,213\t297,000", Sim, "",
         {1, 2, 3, 4}, recusados(4, "X1", "1,167"), {6, 0, 0, 0}},
        {false, PRIMEIRA_COLUNA_VALOR, "12\t68,212\t6.575\r\n0.5", Sim, "", {12, 2, 3, 4},
         recusados(3, "X2", "6.575 e 68,212"), {0, 0, 3, 3}},
        // Whole numbers and three digits after one dot: asked, quoting the first such value.
        {false, PRIMEIRA_COLUNA_VALOR, "12\t-93.620\t42.054\t6.575", Sim, pergunta("-93.620"),
         {12, -93620, 42054, 6575}, ""},
        {false, PRIMEIRA_COLUNA_VALOR, "12\t-93.620\t42.054\t6.575", Nao, pergunta("-93.620"),
         {12, 2, 3, 4}, recusados(3, "X2", "-93.620")},
        {false, PRIMEIRA_COLUNA_VALOR, "12\t-93.620\t42.054\t6.575", Cancelar,
         pergunta("-93.620"), {1, 2, 3, 4}, ""},
        {false, PRIMEIRA_COLUNA_VALOR, "12\t24\r\n6.575\t7", Nao, pergunta("6.575"),
         {12, 24, 3, 4},
         "O valor colado na linha 2, coluna X1 foi recusado e a célula manteve o seu valor:\n" +
             recusa + porque + "6.575 também foram recusados."},
        // A dotted text in an address column is no value of the paste.
        {false, PRIMEIRA_COLUNA_VALOR - 1, "3222.1234\t6.575", Sim, pergunta("6.575"),
         {6575, 2, 3, 4}, ""},
        {false, PRIMEIRA_COLUNA_VALOR - 1, "6.575\t24", Nao, "", {24, 2, 3, 4}, ""},
        // Two dot groups, in any line, or a decimal separator say how the dot is meant.
        {false, PRIMEIRA_COLUNA_VALOR, "1.234\t24\t1.234.567", Nao, "", {1234, 24, 1234567, 4},
         ""},
        {false, PRIMEIRA_COLUNA_VALOR, "6.575\t7\r\n1.250.000", Nao, "", {6575, 7, 3, 4}, ""},
        {false, PRIMEIRA_COLUNA_VALOR, "6.575\t2,5", Nao, "", {6575, 2.5, 3, 4}, ""},
        {false, PRIMEIRA_COLUNA_VALOR, "1.234,5\t0.5\t7", Nao, "", {1, 2, 7, 4},
         recusados(2, "X1", "1.234,5")},
        {false, PRIMEIRA_COLUNA_VALOR, "12\t24\t-3", Nao, "", {12, 24, -3, 4}, ""},
        // One comma before three digits, bound for a column of fewer decimals, and no dot:
        // asked, "Não" the default, quoting the first value bound for such a column.
        {false, PRIMEIRA_COLUNA_VALOR, "297,000\t-68,212\t12", Sim, perguntaVirgula("297,000"),
         {1, 2, 12, 4}, recusadosVirgula(2, "X1", "297,000"), {0, 2, 0, 0}},
        {false, PRIMEIRA_COLUNA_VALOR, "297,000\t-68,212\t12", Nao, perguntaVirgula("297,000"),
         {297, -68.21, 12, 4},
         "O valor colado na linha 1, coluna X2 tem mais casas decimais do que a variável e foi "
         "cortado: -68,212 foi guardado como -68,21.\nPara guardar o valor como foi colado, "
         "aumente as casas decimais da variável em \"Propriedades do Modelo\" e cole de novo.",
         {0, 2, 0, 0}},
        {false, PRIMEIRA_COLUNA_VALOR, "297,000\t-68,212\t12", Cancelar,
         perguntaVirgula("297,000"), {1, 2, 3, 4}, "", {0, 2, 0, 0}},
        {false, PRIMEIRA_COLUNA_VALOR, "2,213\t7\r\n24\t1,104", Sim, perguntaVirgula("1,104"),
         {1, 7, 3, 4}, recusadosVirgula(2, "X1", "2,213"), {3, 1, 3, 3}},
        // A comma text in an address column is no value of the paste.
        {false, PRIMEIRA_COLUNA_VALOR - 1, "2,5\t297,000", Sim, perguntaVirgula("297,000"),
         {1, 2, 3, 4},
         "O valor colado na linha 1, coluna X1 foi recusado e a célula manteve o seu valor:\n" +
             recusa +
             "\n\nComo os dados colados usam a vírgula para separar os milhares, valores como "
             "297,000 foram recusados.",
         {0, 0, 0, 0}},
        // A comma that cannot part thousands, a dot anywhere, or only columns of three
        // decimals or more: nothing to ask.
        {false, PRIMEIRA_COLUNA_VALOR, "297,000\t7\r\n2,5", Sim, "", {297, 7, 3, 4}, "",
         {2, 2, 2, 2}},
        {false, PRIMEIRA_COLUNA_VALOR, "0,500\t297,000", Sim, "", {0.5, 297, 3, 4}, "",
         {2, 2, 2, 2}},
        {false, PRIMEIRA_COLUNA_VALOR, "297,000\t1.250,50", Sim, "", {297, 1250.5, 3, 4}, "",
         {2, 2, 2, 2}},
        {false, PRIMEIRA_COLUNA_VALOR, "297,000\t1.250", Sim, "", {297, 1250, 3, 4}, "",
         {2, 2, 2, 2}},
        {false, PRIMEIRA_COLUNA_VALOR, "297,000\t68,212", Sim, "", {297, 68.212, 3, 4}, ""},
        // The dot is the user's own decimal mark: nothing to guess.
        {true, PRIMEIRA_COLUNA_VALOR, "0.538\t6.575\t24.0", Nao, "", {0.538, 6.575, 24, 4}, ""},
        {true, PRIMEIRA_COLUNA_VALOR, "297,000\t1,104", Nao, "", {297000, 1104, 3, 4}, "",
         {0, 0, 0, 0}},
    };
    for (const Caso& c : casos) {
        if (c.bPontoDoUsuario) DefineSeparadores({'.', ','});
        ModeloSintetico m(5, 2);
        for (int v = 0; v < 5; ++v)
            m.cab->nCasasDecimais[v] = v < 4 ? c.decimais[static_cast<std::size_t>(v)] : 3;
        GradeRegistros g(TipoGradeRegistros::Dados, *m.cab, ui);
        g.Preenche(&m.dados);
        const auto linhas = DivideColagem(c.texto);
        std::vector<int> colunas;
        for (int j = 0; j < 4; ++j)
            colunas.push_back(c.coluna + j);
        ui.perguntas.clear();
        ui.botoes.clear();
        ui.respostas = {c.resposta};
        const std::size_t em = c.pergunta.find(" em ") + 4;
        EXPECT_EQ(g.MilharDuvidoso(linhas, colunas),
                  c.pergunta.empty() ? "" : c.pergunta.substr(em, c.pergunta.find(" separa") - em))
            << c.texto;
        const LeituraColagem leitura = g.DecideLeituraColagem(linhas, colunas);
        EXPECT_EQ(ui.perguntas, c.pergunta.empty() ? std::vector<std::string>{}
                                                   : std::vector<std::string>{c.pergunta})
            << c.texto;
        // "Sim" is the default of the question about the dot, "Não" of the one about the comma.
        if (!c.pergunta.empty()) {
            EXPECT_EQ(ui.botoes, std::vector<BotoesPergunta>{
                                     c.pergunta.find("vírgula") != std::string::npos
                                         ? BotoesPergunta::SimNaoCancelarPadraoNao
                                         : BotoesPergunta::SimNaoCancelar})
                << c.texto;
        }
        EXPECT_EQ(leitura == LeituraColagem::Cancelada, c.resposta == Cancelar && !c.pergunta.empty())
            << c.texto;
        ResumoColagem resumo;
        if (leitura != LeituraColagem::Cancelada) {
            g.IniciaColagem(leitura, resumo);
            for (std::size_t i = 0; i < linhas.size(); ++i)
                for (std::size_t j = 0; j < linhas[i].size(); ++j)
                    g.DefineTexto(1 + static_cast<int>(i), colunas[j], std::string(linhas[i][j]));
            g.TerminaColagem();
        }
        for (int v = 0; v < 4; ++v)
            EXPECT_DOUBLE_EQ(g.Linha(0).valores[static_cast<std::size_t>(v)], c.valores[v])
                << c.texto << " X" << v + 1;
        EXPECT_EQ(g.TextoColagem(resumo), c.mensagem) << c.texto;
        EXPECT_TRUE(ui.mensagens.empty()) << c.texto;
        // Once the paste is over, a value typed alone reads with the user's separators.
        EXPECT_EQ(g.DefineTexto(2, PRIMEIRA_COLUNA_VALOR, c.bPontoDoUsuario ? "1,234" : "1.234"),
                  ResultadoEdicao::Alterada);
        EXPECT_NE(g.DefineTexto(2, PRIMEIRA_COLUNA_VALOR + 1, c.bPontoDoUsuario ? "1.5" : "1,5"),
                  ResultadoEdicao::Recusada);
        DefineSeparadores({',', '.'});
    }
}

} // namespace

// The result columns of a projection list take the header's widths; the network's column,
// with no width kept in a new model, stays hidden until a network is trained and then
// shows (it was 0 wide in the Monte Carlo window of a trained model).
TEST_F(GradeRegistrosTest, NetworkColumnShowsOnceANetworkIsTrained) {
    ModeloSintetico m(3, 4, 2);
    const int k = m.cab->nVariaveis;
    for (int v = 0; v < MAX_VARIAVEIS + 2; ++v)
        m.cab->nLarguraAvaliandos[v] = v <= k + 1 ? 1134 : 0; // a new model's widths
    m.cab->nLarguraAvaliandos[k] = 1500;                       // "Valor Mínimo" widened
    const int rna = PRIMEIRA_COLUNA_VALOR + k + 2;
    for (const auto& [bRede, largura] : {std::pair{0, 0}, std::pair{1, 1134}}) {
        m.cab->bRedeTreinada = bRede;
        GradeRegistros g(TipoGradeRegistros::Projecao, *m.cab, ui);
        ASSERT_EQ(g.Colunas(), rna + 1);
        EXPECT_EQ(g.Texto(0, rna), "Valor RNA");
        EXPECT_EQ(g.LarguraColuna(rna), largura) << bRede;
        EXPECT_EQ(g.LarguraColuna(rna - 2), 1500);
    }
    // A width the user gave the column is kept.
    m.cab->nLarguraAvaliandos[k + 2] = 2000;
    GradeRegistros g(TipoGradeRegistros::Projecao, *m.cab, ui);
    EXPECT_EQ(g.LarguraColuna(rna), 2000);
}

// Models saved while adding variables left the result widths behind: the header still
// holds a new model's widths (1134 for the first K + 2 entries, 0 after) for the variables
// the model had before. Every value column of the projection list (and of the appraisal
// tab) reads a stored 0 as 1134; the network's column stays hidden until a network is
// trained, at 40 variables too, where the header keeps no width for it.
TEST_F(GradeRegistrosTest, StoredZeroWidthsShowAndTheNetworkColumnWaitsForANetwork) {
    struct Caso {
        const char* nome;
        int kAntes, k; // the variables when the widths were written, and now
    };
    for (const Caso c : {Caso{"one added", 3, 4},
                         {"two added", 3, 5},
                         {"four added", 3, 7},
                         {"forty", 38, 40},
                         {"forty as created", 40, 40}}) {
        ModeloSintetico m(c.k, 2, 1);
        for (int v = 0; v < MAX_VARIAVEIS + 2; ++v)
            m.cab->nLarguraAvaliandos[v] = v <= c.kAntes + 1 ? 1134 : 0;
        for (const int bRede : {0, 1}) {
            m.cab->bRedeTreinada = bRede;
            const std::string onde = std::string(c.nome) + (bRede ? " with a network" : "");
            GradeRegistros lista(TipoGradeRegistros::Projecao, *m.cab, ui);
            const int rna = PRIMEIRA_COLUNA_VALOR + c.k + 2;
            ASSERT_EQ(lista.Colunas(), rna + 1) << onde;
            for (int col = PRIMEIRA_COLUNA_VALOR; col < rna; ++col)
                EXPECT_EQ(lista.LarguraColuna(col), 1134) << onde << " " << lista.Texto(0, col);
            EXPECT_EQ(lista.Texto(0, rna), "Valor RNA");
            EXPECT_EQ(lista.LarguraColuna(rna), bRede ? 1134 : 0) << onde;
            GradeRegistros aba(TipoGradeRegistros::Avaliandos, *m.cab, ui);
            ASSERT_EQ(aba.Colunas(), PRIMEIRA_COLUNA_VALOR + c.k - 1) << onde;
            for (int col = PRIMEIRA_COLUNA_VALOR; col < aba.Colunas(); ++col)
                EXPECT_EQ(aba.LarguraColuna(col), 1134) << onde << " " << aba.Texto(0, col);
        }
    }
    // A width the user gave the network's column waits for the network too.
    ModeloSintetico m(3, 2, 1);
    m.cab->nLarguraAvaliandos[5] = 2000;
    GradeRegistros semRede(TipoGradeRegistros::Projecao, *m.cab, ui);
    EXPECT_EQ(semRede.LarguraColuna(PRIMEIRA_COLUNA_VALOR + 5), 0);
    // Storing the list while the column is hidden keeps that width; the others are stored.
    semRede.Preenche(&m.avaliandos);
    semRede.DefineModificado(true);
    std::vector<int> larguras = Larguras(semRede);
    larguras[PRIMEIRA_COLUNA_VALOR + 4] = 1700;
    ASSERT_TRUE(semRede.GravaGrade(m.avaliandos, larguras));
    EXPECT_EQ(m.cab->nLarguraAvaliandos[4], 1700);
    EXPECT_EQ(m.cab->nLarguraAvaliandos[5], 2000);
    m.cab->bRedeTreinada = 1;
    GradeRegistros comRede(TipoGradeRegistros::Projecao, *m.cab, ui);
    EXPECT_EQ(comRede.LarguraColuna(PRIMEIRA_COLUNA_VALOR + 5), 2000);
}
