// The results report through the recording writer: the lines, the formats of the headings
// and the header values that must not be used as indexes.
#include "model/ambiente.h"
#include "model/arquivo_modelo.h"
#include "model/registros.h"
#include "report_editor/escrita_relatorio.h"
#include "report_editor/relatorio_resultados.h"
#include "tests/shell/arvores_dados.h"
#include "tools/relatorio_avaliando.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// trees: Girth as x^0,5, Height disabled, Volume (dependent) as x^2; statistics filled by hand.
struct Modelo {
    // A path in the temp directory named with the process id; the constructor writes the model
    // there and the destructor removes it.
    std::filesystem::path arquivo;
    std::unique_ptr<CabecalhoModelo> cab = std::make_unique<CabecalhoModelo>();
    Modelo() {
        arquivo = std::filesystem::temp_directory_path() / ("relres_" + std::to_string(::getpid()) + ".qlt");
        IniciaCabecalhoNovo(*cab, 1700, 1440, 1700, 1440);
        AplicaLargurasPadrao(*cab);
        ListaDados dados = DadosArvores();
        auto& c = *cab;
        // Three variables, the third (index 2) being the dependent. All data count as enabled: 31,
        // as the report lines below show.
        c.nVariaveis = 3;
        c.nDependente = 2;
        c.nDados = c.nDadosHabilitados = static_cast<int>(dados.size());
        const char* nomes[] = {"Girth", "Height", "Volume"};
        for (int v = 0; v < 3; ++v) {
            std::snprintf(c.szNomes[v], sizeof c.szNomes[v], "%s", nomes[v]);
            // Only Height, index 1, is disabled, and the report must leave it out everywhere.
            c.bHabilitada[v] = v != 1;
            c.nTipo[v] = TIPO_QUANTITATIVA;
        }
        // This byte is shown by the report as "Á", so the header's text is converted to UTF-8 when
        // written.
        std::snprintf(c.szReferencia, sizeof c.szReferencia, "\xC1rvores v.2"); // code page 1252
        std::snprintf(c.szData, sizeof c.szData, "05/03/2024");
        c.nCalculado = 1;
        c.nEquacoes = 1;
        c.nEquacaoEscolhida = 0;
        // Girth and Volume take transformation code 0 with exponents 0.5 and 2.0, printed as
        // x^0,50 and undone as ^0,50 in the equation line; Height gets code 1.
        c.nTransformacao[0][0] = 0; c.dExpoente[0][0] = 0.5;
        c.nTransformacao[1][0] = 1;
        c.nTransformacao[2][0] = 0; c.dExpoente[2][0] = 2.0;
        c.dCorrelacao[0] = 0.5;
        c.dCorrelacaoBruta[0] = 0.25;
        c.dFisher[0] = 12.345;
        c.dSignificanciaModelo[0] = 0.01;
        c.dT[0][0] = 17.816;
        c.dSignificancia[0][0] = 99.99;
        c.dCoeficiente[0][0] = 4.5;
        c.dCoeficiente[2][0] = -57.25;
        c.nResiduos1[0] = 68; c.nResiduos164[0] = 90; c.nResiduos196[0] = 5;
        c.nOutliers[0] = 2;
        // A Durbin-Watson value of -1 for every variable keeps that section out of the report, as
        // the loop on "Durbin" checks.
        for (int v = 0; v < 3; ++v)
            c.dDurbinWatson[v][0] = -1.0;
        ListaAvaliandos avaliandos;
        // GravaModelo returns 1 on success. The results report reads this saved file for the
        // correlations, as the test with no saved model shows.
        EXPECT_EQ(GravaModelo(arquivo, c, &dados, &avaliandos), 1);
    }
    ~Modelo() { std::filesystem::remove(arquivo); }
};

class RelatorioResultados : public ::testing::Test {
protected:
    void SetUp() override { DefineSeparadores({',', '.'}); }
};

bool Contem(const std::vector<std::string>& linhas, const std::string& s) {
    return std::find(linhas.begin(), linhas.end(), s) != linhas.end();
}

} // namespace

TEST_F(RelatorioResultados, LinhasDoModeloComVariavelDesabilitada) {
    Modelo m;
    EscritaGravada g;
    // An empty string means the report was written whole; otherwise the text is the message.
    EXPECT_EQ(GeraRelatorioResultados(g, *m.cab, m.arquivo), "");
    const auto l = g.Linhas();
    // The date loses its leading zeros, and the Fisher value is rounded to two decimals and
    // padded. The residual percentages keep two digits ("05%"). The dependent's coefficient slot,
    // -57,25, is the equation's constant, and the sum is raised to 1 / 2.0 = 0,50 to undo Volume's
    // exponent.
    for (const char* s : {"Modelo:", "Árvores v.2", "Data de Referência:", "5 de 3 de 2024",
                          "\tNúmero de variáveis:  3", "\tNúmero de variáveis consideradas:  2",
                          "\tNúmero de dados:   31", "\tNúmero de dados considerados:   31",
                          "\tCoeficiente de Correlação:\t0,5000000 / 0,2500000",
                          "\tCoeficiente Determinação:\t0,2500000", "\tFisher-Snedecor:\t12,35    ",
                          "\tSignificância modelo:\t0,99",
                          "  68% dos residuos situados entre -1 e + 1 σ",
                          "  90% dos resíduos situados entre -1,64 e + 1,64 σ",
                          "  05% dos resíduos situados entre -1,96 e + 1,96 σ",
                          "Outliers do Modelo: 2   ", "Variáveis\tEquação\tt-Observado\tSig.",
                          "\tGirth\tx^0,50\t   17,82\t 0,01",
                          "Volume = (\t-57,25 +4,5 * Girth^0,50)^0,50",
                          "Correlações entre variáveis\tIsoladas\tInfluência"})
        EXPECT_TRUE(Contem(l, s)) << s;
    // Durbin-Watson off; the disabled variable nowhere.
    for (const auto& s : l) {
        EXPECT_EQ(s.find("Durbin"), std::string::npos);
        EXPECT_EQ(s.find("Height"), std::string::npos) << s;
    }
    // Two enabled variables: one name line, one value line (R: cor(sqrt(Girth), Volume^2)
    // = 0.8832931; with nothing else to hold fixed the partial is the same), one empty line.
    const auto it = std::find(l.begin(), l.end(), "Correlações entre variáveis\tIsoladas\tInfluência");
    // The heading and at least four lines after it must be there before they are indexed.
    ASSERT_GE(l.end() - it, 5);
    EXPECT_EQ(it[1], "");
    EXPECT_EQ(it[2], "Girth");
    EXPECT_EQ(it[3], "Volume\t0,88\t0,88");
    EXPECT_EQ(it[4], "");
    EXPECT_EQ(l.end() - it, 6); // and the empty paragraph after the last break

    // Headings bold and underlined; the rows of the table keep the underline only.
    for (const auto& p : g.doc.paragrafos) {
        const std::string t = p.Texto();
        if (t == "Modelo:" || t == "Data de Referência:") {
            ASSERT_EQ(p.trechos.size(), 1u);
            EXPECT_TRUE(p.trechos[0].formato.bNegrito && p.trechos[0].formato.bSublinhado);
            EXPECT_EQ(p.trechos[0].formato.face, "Arial");
            EXPECT_EQ(p.trechos[0].formato.nMeiosPontos, 20);
        }
        if (t == "\tGirth\tx^0,50\t   17,82\t 0,01") {
            EXPECT_FALSE(p.trechos[0].formato.bNegrito);
            EXPECT_TRUE(p.trechos[0].formato.bSublinhado);
            EXPECT_TRUE(p.formato.bMarcador);
        }
        if (t == "Árvores v.2") {
            EXPECT_FALSE(p.trechos[0].formato.bNegrito || p.trechos[0].formato.bSublinhado);
        }
        if (t.rfind("Volume = (", 0) == 0) {
            // The offset is 100 twips per byte of "Volume = (\t": 11 × 100 = 1100.
            EXPECT_EQ(p.formato.nDeslocamento, 100 * static_cast<int>(std::string("Volume = (\t").size()));
        }
        if (t == "Volume\t0,88\t0,88") {
            EXPECT_EQ(p.formato.nRecuoInicial, 283);
            EXPECT_FALSE(p.formato.bMarcador);
        }
    }
}

TEST_F(RelatorioResultados, ValoresDoCabecalhoForaDaFaixa) {
    Modelo m;
    struct Caso {
        const char* nome;
        void (*muda)(CabecalhoModelo&);
        bool bEscreve;
    };
    // The first four leave the header unfit for a report. The last three are still reported, with
    // the bad value printed as stored, left blank, or given no name.
    const Caso casos[] = {
        {"equação negativa", [](CabecalhoModelo& c) { c.nEquacaoEscolhida = -1; }, false},
        {"equação 100", [](CabecalhoModelo& c) { c.nEquacaoEscolhida = MAX_EQUACOES; }, false},
        {"K 41", [](CabecalhoModelo& c) { c.nVariaveis = MAX_VARIAVEIS + 1; }, false},
        {"K 0", [](CabecalhoModelo& c) { c.nVariaveis = 0; }, false},
        {"ordenação DW 7", [](CabecalhoModelo& c) {
             // Index 7 is beyond the three variables, so the name written into slot 7 must not
             // appear even though it is set.
             c.dDurbinWatson[2][0] = 1.5; c.nVariavelOrdenacaoDW = 7; std::strcpy(c.szNomes[7], "Fora"); }, true},
        {"código 9", [](CabecalhoModelo& c) { c.nTransformacao[0][0] = 9; }, true},
        {"data inválida", [](CabecalhoModelo& c) { std::strcpy(c.szData, "31/02/2024"); }, true},
    };
    for (const auto& caso : casos) {
        // Each case changes its own copy of the header, so the cases do not affect each other.
        auto cab = std::make_unique<CabecalhoModelo>(*m.cab);
        caso.muda(*cab);
        EXPECT_EQ(CabecalhoRelatavel(*cab), caso.bEscreve) << caso.nome;
        if (!caso.bEscreve)
            continue;
        EscritaGravada g;
        GeraRelatorioResultados(g, *cab, m.arquivo);
        const auto l = g.Linhas();
        if (std::string(caso.nome) == "ordenação DW 7") {
            EXPECT_TRUE(Contem(l, "Durbin-Watson:"));
            EXPECT_TRUE(Contem(l, "1,50    - ")) << caso.nome; // no name for index 7
        }
        if (std::string(caso.nome) == "código 9") {
            // The unknown code 9 leaves the transformation column empty, while the t and
            // significance columns keep their values.
            EXPECT_TRUE(Contem(l, "\tGirth\t\t   17,82\t 0,01"));
        }
        if (std::string(caso.nome) == "data inválida") {
            // A date that cannot exist is printed as stored rather than as "d de m de y".
            EXPECT_TRUE(Contem(l, "31/02/2024"));
        }
    }
}

TEST_F(RelatorioResultados, SemModeloGravadoTerminaNasCorrelacoes) {
    Modelo m;
    EscritaGravada g;
    // No file exists under this name, so the correlations cannot be read.
    EXPECT_EQ(GeraRelatorioResultados(g, *m.cab, m.arquivo.string() + ".nao"),
              "Não foi possível calcular as correlações!");
    // The report stops after the correlation heading, leaving only the two empty lines that follow
    // it.
    EXPECT_EQ(g.Linhas().back(), "");
    EXPECT_EQ(g.Linhas()[g.Linhas().size() - 3], "Correlações entre variáveis\tIsoladas\tInfluência");
}

TEST(EscritaGravadaQuebras, CrLfLfECrSozinhos) {
    EscritaGravada g;
    // CR LF counts as one break, and a lone LF or CR each ends a line too, so four lines come out
    // with no empty one between a and b.
    g.InsereTexto("a\r\nb\nc\rd");
    EXPECT_EQ(g.Linhas(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

// The appraisal report's runs: headings bold and underlined in 10-point Arial, the
// characteristics and the values as bulleted lines with stops at 283 and 3968 twips, and
// the paragraphs after each list plain again.
TEST(EscritaGravadaAvaliando, TitulosListasETabulacoes) {
    DadosRelatorioAvaliando d;
    d.szReferencia = "Apartamentos";
    d.szData = "16/12/2024";
    d.variaveis = {{"Área", "100,00"}};
    d.estimativa = "Moda";
    d.nivel = {"Nível de Confiança", "80%"};
    // "Mínimo IC" has an empty value, which still gives its line with nothing after "= ".
    d.unitario = {{"Médio", "1"}, {"Mínimo IC", ""}, {"Máximo IC", "3"}};
    // The total section reuses the unit values, so those lines appear twice and acha finds the
    // first.
    d.total = d.unitario;
    EscritaGravada g;
    EscreveTrechos(g, MontaRelatorioAvaliando(d));
    const auto& ps = g.doc.paragrafos;
    auto acha = [&](const std::string& texto) {
        return std::find_if(ps.begin(), ps.end(), [&](const Paragrafo& p) { return p.Texto() == texto; });
    };
    const std::vector<int> tabs{283, 3968};
    struct Caso {
        const char* texto;
        bool bTitulo, bMarcador;
    };
    for (const Caso& c : {Caso{"Modelo:", true, false}, Caso{"Apartamentos", false, false},
                          Caso{"Dados do Imóvel Avaliando:", true, false},
                          Caso{" Área = 100,00", false, true},
                          Caso{"Valores da Moda para Nível de Confiança de 80%", true, false},
                          Caso{"Valor Unitário", false, true}, Caso{"\tMínimo IC = ", false, true},
                          Caso{"\tMáximo IC = 3", false, true}}) {
        const auto p = acha(c.texto);
        ASSERT_NE(p, ps.end()) << c.texto;
        ASSERT_FALSE(p->trechos.empty()) << c.texto;
        const FormatoCaractere& f = p->trechos.front().formato;
        EXPECT_EQ(f.bNegrito, c.bTitulo) << c.texto;
        EXPECT_EQ(f.bSublinhado, c.bTitulo) << c.texto;
        EXPECT_EQ(f.face, "Arial");
        EXPECT_EQ(f.nMeiosPontos, 20);
        EXPECT_EQ(p->formato.bMarcador, c.bMarcador) << c.texto;
        EXPECT_EQ(p->formato.tabulacoes, c.bMarcador ? tabs : std::vector<int>{}) << c.texto;
    }
    // The empty paragraph after the last value carries no bullet.
    EXPECT_FALSE(ps.back().formato.bMarcador);
    EXPECT_TRUE(ps.back().formato.tabulacoes.empty());
}

// A correlation that rounds to zero prints as "0,00", never "-0,00". Volume is remade so
// that Volume² barely falls as √Girth grows: w = 100 + 10·(-1)^i with its part along √Girth
// taken out, less 0.01·(√Girth - mean); R: cor(sqrt(Girth), w) = -0.0004184879985.
TEST_F(RelatorioResultados, TinyNegativeCorrelationPrintsAsZero) {
    Modelo m;
    ListaDados dados = DadosArvores();
    const std::size_t n = dados.size();
    std::vector<double> u(n), s(n);
    double media = 0;
    // u holds √Girth for each tree, and media its mean, summed as u[i] / n.
    for (std::size_t i = 0; i < n; ++i)
        media += (u[i] = std::sqrt(dados[i]->dValores[0])) / static_cast<double>(n);
    double su = 0, uu = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // After centring, su / uu is the coefficient of s along u.
        u[i] -= media;
        s[i] = (i % 2 == 0) ? -10.0 : 10.0; // R's (-1)^i counts from 1
        su += s[i] * u[i];
        uu += u[i] * u[i];
    }
    for (std::size_t i = 0; i < n; ++i)
        dados[i]->dValores[2] = std::sqrt(100 + s[i] - su / uu * u[i] - 0.01 * u[i]);
    ListaAvaliandos avaliandos;
    // The file saved by the constructor is rewritten with these data under the same header.
    ASSERT_EQ(GravaModelo(m.arquivo, *m.cab, &dados, &avaliandos), 1);
    EscritaGravada g;
    EXPECT_EQ(GeraRelatorioResultados(g, *m.cab, m.arquivo), "");
    // -0.0004 rounds to two decimals as zero, printed without a sign for both the isolated and the
    // partial value.
    EXPECT_TRUE(Contem(g.Linhas(), "Volume\t0,00\t0,00"));
}
