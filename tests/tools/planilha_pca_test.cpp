// The principal-component workbook read back by xlrd (cells, styles, merges, sizes) and by
// LibreOffice (the formulas), on the example model and on a small fixture.
#include "tools/planilha_pca.h"

#include "model/ambiente.h"
#include "model/cp1252.h"
#include "spreadsheet/motor_planilha.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/spreadsheet/formatos_xls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The process id in the name keeps two test processes running at once from writing the same file.
fs::path Arquivo(const std::string& nome) {
    return fs::temp_directory_path() / ("qlt_pca_" + std::to_string(::getpid()) + "_" + nome);
}

struct Exemplo {
    std::unique_ptr<CabecalhoModelo> cab = std::make_unique<CabecalhoModelo>();
    ListaDados dados;
    // The example model's header and records are loaded. Its appraisal records are read into a
    // local list and dropped. A failed read is recorded, but the test carries on.
    Exemplo() {
        const fs::path arquivo = QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt";
        ListaAvaliandos avaliandos;
        EXPECT_EQ(LeCabecalhoModelo(arquivo, cab.get()), 1);
        EXPECT_EQ(LeRegistrosModelo(arquivo, *cab, dados, avaliandos), 1);
    }
};

// Writes the workbook and reads it back; false (test skipped) without xlrd.
bool Exporta(const CabecalhoModelo& cab, const ListaDados& dados, const fs::path& arq,
             PastaXls& p) {
    // The PCA table is built from the same header and data that are exported. A reader result of 0
    // returns true. 77 returns false, so the caller skips. Any other result fails the test.
    EXPECT_TRUE(ExportaPlanilhaPCA(arq, cab, dados, MontaTabelaPCA(cab, dados)));
    const int r = LeFormatosXls(arq.string(), p);
    EXPECT_TRUE(r == 0 || r == 77) << r;
    return r == 0;
}

// A cell's style in one line: font | alignment | borders | fill | number format.
std::string Estilo(PastaXls& p, const FolhaXls& f, int l, int c) {
    // The height is stored in twentieths of a point, so Calibri 11 is a height of 220. N marks
    // bold, S underline and Q a wrapped cell. The two alignment numbers are horizontal, then
    // vertical.
    const CelulaXls* cel = f.Em(l, c);
    if (!cel) return "(vazia)";
    const FonteXls& t = p.FonteDe(*cel);
    const FormatoXls& x = p.FormatoDe(*cel);
    char s[256];
    std::snprintf(s, sizeof s, "%s %d%s%s %s|%d %d%s|%s|%s|%s", t.nome.c_str(), t.altura / 20,
                  t.negrito ? " N" : "", t.sublinhado ? " S" : "", t.cor.c_str(), x.horizontal,
                  x.vertical, x.quebra ? " Q" : "", x.bordas.c_str(), x.fundo.c_str(),
                  x.numero.c_str());
    return s;
}

std::string Texto(const FolhaXls& f, int l, int c) {
    const CelulaXls* cel = f.Em(l, c);
    // A placeholder instead of an empty string makes a missing or numeric cell fail a comparison
    // with text readably.
    return cel && cel->tipo == 'T' ? cel->valor : "(não texto)";
}
double Numero(const FolhaXls& f, int l, int c) {
    const CelulaXls* cel = f.Em(l, c);
    // NAN equals nothing, so any EXPECT_EQ against a missing or text cell fails.
    return cel && cel->tipo == 'N' ? cel->Numero() : NAN;
}
} // namespace

TEST(PlanilhaPCA, ExampleSheetsStylesAndFiguresAgainstR) {
    DefineSeparadores({',', '.'});
    Exemplo ex;
    const CabecalhoModelo& cab = *ex.cab;
    const fs::path arq = Arquivo("exemplo.xls");
    PastaXls p;
    if (!Exporta(cab, ex.dados, arq, p)) GTEST_SKIP() << "python3-xlrd is not installed";
    // The sheets must come out in exactly this order.
    ASSERT_EQ(p.ordem, (std::vector<std::string>{"Modelo", "Resultados", "Dados", "PCA"}));

    // "Modelo": sizes, merges, texts and the figures of the chosen equation.
    const FolhaXls& mo = p.folhas["Modelo"];
    // Heights are in twentieths of a point: the default 300 is 15 pt, and the first row's 360 is
    // 18 pt.
    EXPECT_EQ(mo.alturaPadrao, "300");
    EXPECT_EQ(mo.alturas.at(0), std::make_pair(360, 1));
    const std::map<int, int> larguras = {{0, 25}, {1, 14}, {3, 10}, {4, 10}, {5, 5}, {6, 4}, {7, 5}};
    // Widths are in 1/256 of a character, so column 0's 25 characters are 6400. Column 2 keeps the
    // default width.
    for (auto [c, w] : larguras) EXPECT_EQ(mo.larguras.at(c).first, w * 256) << c;
    EXPECT_EQ(mo.larguras.count(2), 0u);
    EXPECT_EQ(mo.larguras.at(0).second, mo.larguras.at(7).second);
    // Each merge reads as (first row, row past the last, first column, column past the last). For
    // example, {0, 1, 0, 7} joins columns 0 to 6 of row 0.
    EXPECT_EQ(mo.mescladas,
              (std::vector<std::tuple<int, int, int, int>>{
                  {0, 1, 0, 7}, {9, 13, 0, 7}, {14, 15, 1, 3}, {15, 16, 1, 3}, {16, 17, 1, 3},
                  {17, 18, 1, 3}, {19, 20, 1, 3}, {19, 20, 3, 5}, {20, 21, 1, 3}, {20, 21, 3, 5},
                  {21, 22, 1, 3}, {21, 22, 3, 5}, {22, 23, 1, 3}, {22, 23, 3, 5}, {24, 25, 1, 5}}));
    EXPECT_EQ(Texto(mo, 1, 1), "Modelo do Quelto");
    EXPECT_EQ(Texto(mo, 3, 2), LeTextoFixo(cab.szAutor));
    EXPECT_EQ(Texto(mo, 4, 2), LeTextoFixo(cab.szReferencia));
    EXPECT_EQ(Texto(mo, 6, 1), "Área de concentração:");
    EXPECT_EQ(Texto(mo, 6, 2), "Avaliação de Bens");
    EXPECT_EQ(Texto(mo, 7, 2), "Apartamentos");
    EXPECT_EQ(Texto(mo, 10, 1), LeTextoFixo(cab.szInformacoes));
    // The 42 observations and 7 variables of the example, each shown twice.
    EXPECT_EQ(Numero(mo, 15, 2), 42);
    EXPECT_EQ(Numero(mo, 16, 2), 42);
    EXPECT_EQ(Numero(mo, 17, 2), 7);
    EXPECT_EQ(Numero(mo, 18, 2), 7);
    // The trailing space is part of the expected text.
    EXPECT_EQ(Texto(mo, 20, 2), "Regressão ");
    EXPECT_EQ(Numero(mo, 21, 2), cab.dCorrelacao[0]);
    EXPECT_EQ(Numero(mo, 21, 4), cab.dCorrelacaoBruta[0]);
    EXPECT_EQ(Numero(mo, 23, 4), cab.dDesvioPadraoEstimativa[0]);
    EXPECT_EQ(Texto(mo, 25, 2), "[ 71, 90, 92]");

    // R: X <- the file's values; y <- 1/X[,7]
    //    f <- lm(y ~ I(1/X[,1]) + log(X[,2]) + X[,3] + X[,4] + X[,5] + X[,6]); a <- anova(f)
    //    T <- cbind(1/X[,1], log(X[,2]), X[,3:6], y); colMeans(T); apply(T, 2, min|max)
    const double ssr = 6.2690399193524349e-08, sse = 3.4818027389417013e-09,
                 sst = 6.6172201932466047e-08, F = 105.03007284287216;
    const double media[7] = {0.01094465261259563, 0.79777692233786046, 1.5238095238095237,
                             2.0714285714285716, 5.0992857142857142, 18.928571428571427,
                             0.00019830819145342786};
    // The zeros come from ln(1) and from columns whose smallest raw value is 0.
    const double minimo[7] = {0.0072865053920139894, 0, 0, 1, 0.45, 2, 0.00012369884279732563};
    const double maximo[7] = {0.01643925694558606, 1.3862943611198906, 3, 3, 9.08, 33,
                              0.00028004301460704366};
    const double coef[7] = {-0.0079922263006921394, -2.5604105010292221e-05,
                            -1.4856100891446642e-05, -2.8553698334452967e-05,
                            8.9923263668201113e-06, 1.5195062330017503e-06,
                            0.00031337498693702603}; // the dependent's row: the intercept
    // The tolerance is relative to b, so against a zero expected value only an exact 0 passes.
    auto perto = [](double a, double b, double rel) { return std::fabs(a - b) <= rel * std::fabs(b); };
    EXPECT_TRUE(perto(Numero(mo, 22, 2), ssr / sst, 1e-9)) << Numero(mo, 22, 2); // R²

    const FolhaXls& re = p.folhas["Resultados"];
    EXPECT_EQ(re.alturaPadrao, "300");
    EXPECT_EQ(re.larguras.at(6).first, 9 * 256);
    const char* titulos[] = {"Variável", "Média", "Mínimo", "Máximo", "Coeficiente", "t", "Sig(%)",
                             "transf"};
    // Row 3 carries the eight headings, in columns 2 to 9.
    for (int c = 0; c < 8; ++c) EXPECT_EQ(Texto(re, 3, 2 + c), titulos[c]);
    // The labels are in model order. The dependent's 1/y is labelled like the others, as "1/x".
    const char* formas[7] = {"1/x", "ln(x)", "x", "x", "x", "x", "1/x"};
    for (int v = 0; v < 7; ++v) {
        const int l = 4 + v;
        EXPECT_EQ(Texto(re, l, 2), Cp1252ParaUtf8(cab.szNomes[v]));
        EXPECT_TRUE(perto(Numero(re, l, 3), media[v], 1e-12)) << v;
        EXPECT_TRUE(perto(Numero(re, l, 4), minimo[v], 1e-12)) << v;
        EXPECT_TRUE(perto(Numero(re, l, 5), maximo[v], 1e-12)) << v;
        EXPECT_TRUE(perto(Numero(re, l, 6), coef[v], 1e-9)) << v;
        // Only the six independents have t and significance. Column 8 shows 100 minus the stored
        // significance, and the dependent's row holds 0 in both.
        EXPECT_EQ(Numero(re, l, 7), v < 6 ? cab.dT[v][0] : 0.0);
        EXPECT_EQ(Numero(re, l, 8), v < 6 ? 100 - cab.dSignificancia[v][0] : 0.0);
        EXPECT_EQ(Texto(re, l, 9), formas[v]);
    }
    EXPECT_EQ(Texto(re, 12, 2), "Análise da Variância");
    EXPECT_EQ(re.mescladas, (std::vector<std::tuple<int, int, int, int>>{{11, 12, 1, 6}}));
    EXPECT_EQ(Texto(re, 13, 6), "F calculado");
    EXPECT_EQ(Texto(re, 14, 2), "Explicada");
    EXPECT_TRUE(perto(Numero(re, 14, 3), ssr, 1e-9));
    // The degrees of freedom are 6 independents, 35 = 42 − 7 residual and 41 = 42 − 1 total. The
    // mean squares divide by the first two.
    EXPECT_EQ(Numero(re, 14, 4), 6);
    EXPECT_TRUE(perto(Numero(re, 14, 5), ssr / 6, 1e-9));
    EXPECT_TRUE(perto(Numero(re, 14, 6), F, 1e-9));
    EXPECT_EQ(Texto(re, 15, 2), "Não explicada");
    EXPECT_TRUE(perto(Numero(re, 15, 3), sse, 1e-9));
    EXPECT_EQ(Numero(re, 15, 4), 35);
    EXPECT_TRUE(perto(Numero(re, 15, 5), sse / 35, 1e-9));
    // The unexplained row has no F, and the total row has no mean square.
    EXPECT_EQ(Texto(re, 15, 6), "");
    EXPECT_TRUE(perto(Numero(re, 16, 3), sst, 1e-9));
    EXPECT_EQ(Numero(re, 16, 4), 41);
    EXPECT_EQ(Texto(re, 16, 5), "");

    // "Dados": every observation with its raw values, the columns fitted to their contents.
    const FolhaXls& da = p.folhas["Dados"];
    for (int v = 0; v < 7; ++v) {
        EXPECT_EQ(Texto(da, 2, v + 2), Cp1252ParaUtf8(cab.szNomes[v]));
        // Every column from 1 to 7 is widened past one character.
        EXPECT_GT(da.larguras.at(v + 1).first, 256) << v;
    }
    // Observation r sits on row r + 5 and is numbered in column 1. Its raw values must match the
    // file's exactly.
    for (int r = 0; r < 42; ++r) {
        EXPECT_EQ(Numero(da, r + 5, 1), r + 1);
        for (int v = 0; v < 7; ++v) EXPECT_EQ(Numero(da, r + 5, v + 2), ex.dados[r]->dValores[v]);
    }

    // "PCA": components, shares summing to 1 and the squares (cached by the writer).
    const FolhaXls& pc = p.folhas["PCA"];
    EXPECT_EQ(Texto(pc, 2, 2), "PCA");
    double soma = 0;
    // In row k + 2: k in column 2, its share in column 3, the seven elements in columns 5 to 11,
    // the label in 12, the name in 13 and the squares in 14 to 20.
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(Numero(pc, k + 2, 2), k);
        EXPECT_EQ(Texto(pc, 2, k + 4), "PCA (" + std::to_string(k) + ")");
        EXPECT_EQ(Texto(pc, k + 2, 12), formas[k - 1]);
        EXPECT_EQ(Texto(pc, k + 2, 13), Cp1252ParaUtf8(cab.szNomes[k - 1]));
        soma += Numero(pc, k + 2, 3);
        for (int j = 1; j <= 7; ++j) {
            const double x = Numero(pc, k + 2, j + 4);
            EXPECT_DOUBLE_EQ(Numero(pc, k + 2, 13 + j), x * x) << k << "," << j;
        }
    }
    EXPECT_NEAR(soma, 1.0, 1e-12);

    // One cell of each style.
    const struct {
        const FolhaXls& f;
        int l, c;
        const char* estilo;
    } estilos[] = {
        {mo, 3, 1, "Calibri 11 000000|0 2|0:000000,0:000000,0:000000,0:000000|0:auto|General"},
        {mo, 1, 1, "Calibri 14 N 000000|2 2|0:000000,0:000000,0:000000,0:000000|0:auto|General"},
        {mo, 10, 1, "Calibri 11 000000|5 0 Q|0:000000,0:000000,0:000000,0:000000|0:auto|General"},
        {mo, 9, 1, "Calibri 11 S 000000|0 2|0:000000,0:000000,0:000000,0:000000|0:auto|General"},
        {mo, 3, 2, "Calibri 11 000000|0 1|0:000000,0:000000,0:000000,0:000000|0:auto|General"},
        {pc, 2, 2, "Calibri 11 000000|0 0 Q|1:4F81BD,1:4F81BD,1:4F81BD,1:4F81BD|0:auto|General"},
        {re, 4, 2, "Calibri 11 N 3F3F3F|0 2|1:3F3F3F,1:3F3F3F,1:3F3F3F,1:3F3F3F|1:F2F2F2|General"},
        {mo, 20, 2, "Calibri 11 N FFFFFF|2 2|1:auto,1:auto,1:auto,1:auto|1:A5A5A5|General"},
        {mo, 25, 1, "Calibri 11 3F3F76|0 2|0:000000,1:7F7F7F,1:7F7F7F,1:7F7F7F|1:FFCC99|General"},
        {mo, 15, 2, "Calibri 11 000000|2 2|1:auto,1:auto,1:auto,1:auto|0:auto|General"},
        {mo, 25, 2, "Calibri 11 000000|2 2|1:auto,1:auto,1:auto,1:auto|1:B7B7B7|General"},
        {re, 14, 2, "Calibri 11 000000|0 2|1:auto,1:auto,1:auto,1:auto|1:DADADA|General"},
        {re, 12, 2, "Calibri 11 9C6500|2 2|1:auto,1:auto,1:auto,1:auto|1:FFEB9C|General"},
        {mo, 15, 1, "Calibri 11 FFFFFF|2 1 Q|1:auto,1:auto,1:auto,1:auto|1:4F81BD|General"},
        {re, 4, 3, "Calibri 11 3F3F3F|0 2|1:3F3F3F,1:3F3F3F,1:3F3F3F,1:3F3F3F|1:F2F2F2|###,###,###0.00"},
        {pc, 3, 14, "Calibri 11 000000|3 0 Q|1:4F81BD,1:4F81BD,1:4F81BD,1:4F81BD|0:auto|###,###,###0.00%"},
    };
    for (const auto& e : estilos) EXPECT_EQ(Estilo(p, e.f, e.l, e.c), e.estilo) << e.l << "," << e.c;
    fs::remove(arq);
}

// Four variables, the second disabled; six observations, the third excluded.
TEST(PlanilhaPCA, FixtureWithExclusionsAndAModelNotCalculated) {
    DefineSeparadores({',', '.'});
    // The synthetic values are overwritten with the table below.
    ModeloSintetico m(4, 6);
    const double valores[6][4] = {{12, 5, 3.1, 410}, {15, 7, 4.7, 380}, {9, 1, 2.0, 520},
                                  {22, 3, 5.5, 300}, {18, 8, 2.9, 350}, {30, 2, 6.8, 260}};
    for (int r = 0; r < 6; ++r)
        for (int v = 0; v < 4; ++v) m.dados[r]->dValores[v] = valores[r][v];
    m.Exclui(2);
    CabecalhoModelo& c = *m.cab;
    c.bHabilitada[1] = 0;
    // The model is marked as calculated with a single equation. X1 is untransformed, X3 is raised
    // to 0.5 and the dependent X4 to −1. Typology 0 leaves its cell out.
    c.nCalculado = 1;
    c.nEquacoes = 1;
    c.nTransformacao[0][0] = TRANSF_X;
    c.nTransformacao[2][0] = TRANSF_POTENCIA;
    c.dExpoente[2][0] = 0.5;
    c.nTransformacao[3][0] = TRANSF_POTENCIA;
    c.dExpoente[3][0] = -1;
    c.nTipologia = 0;

    const fs::path arq = Arquivo("fixture.xls");
    PastaXls p;
    if (!Exporta(c, m.dados, arq, p)) GTEST_SKIP() << "python3-xlrd is not installed";
    const FolhaXls& da = p.folhas["Dados"];
    // The data sheet names all four variables, the disabled one included.
    for (int v = 0; v < 4; ++v) EXPECT_EQ(Texto(da, 2, v + 2), "X" + std::to_string(v + 1));
    // Observation n stays on row n + 4 whatever is excluded. The excluded observation 3 leaves row
    // 7 blank.
    for (auto [linha, obs] : {std::pair{5, 1}, {6, 2}, {8, 4}, {10, 6}}) {
        EXPECT_EQ(Numero(da, linha, 1), obs);
        EXPECT_EQ(Numero(da, linha, 3), valores[obs - 1][1]); // the disabled variable too
    }
    for (int col = 1; col <= 5; ++col) EXPECT_EQ(da.Em(7, col), nullptr) << col;
    EXPECT_EQ(p.folhas["Modelo"].Em(7, 2), nullptr); // no typology

    // Only the three enabled variables take rows 4 to 6. The exponents are printed with the
    // decimal comma.
    const FolhaXls& re = p.folhas["Resultados"];
    EXPECT_EQ(Texto(re, 5, 2), "X3");
    EXPECT_EQ(Texto(re, 5, 9), "x^0,50");
    EXPECT_EQ(Texto(re, 6, 9), "y^-1,00");
    EXPECT_EQ(re.Em(7, 2), nullptr);
    // With m = 7 the same rule puts the title on row 12, as in the example test.
    EXPECT_EQ(Texto(re, 8, 2), "Análise da Variância"); // m + 5 with m = 3

    const FolhaXls& pc = p.folhas["PCA"];
    // Three enabled variables give three components, so the title row ends after column 7.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(Texto(pc, 2, k + 4), "PCA (" + std::to_string(k) + ")");
    EXPECT_EQ(pc.Em(2, 8), nullptr);
    // The label column is 4 + m + 1, which is 8 here and 12 with seven variables. The name column
    // follows it.
    EXPECT_EQ(Texto(pc, 5, 8), "x^-1,00"); // "x" for every variable here
    EXPECT_EQ(Texto(pc, 5, 9), "X4");
    // The squares fill columns 10 to 12, and column 13 stays empty.
    for (int col = 10; col <= 12; ++col) EXPECT_EQ(pc.Em(3, col)->tipo, 'N') << col;
    EXPECT_EQ(pc.Em(3, 13), nullptr);

    // Not calculated: the counts only, no merges past row 17, no results.
    c.nCalculado = 0;
    PastaXls q;
    ASSERT_TRUE(Exporta(c, m.dados, arq, q));
    const FolhaXls& mo = q.folhas["Modelo"];
    // Not calculated: only five merges remain. Row 17 shows the count of 4 variables, and nothing
    // follows it.
    EXPECT_EQ(mo.mescladas.size(), 5u);
    EXPECT_EQ(Numero(mo, 17, 2), 4);
    EXPECT_EQ(mo.Em(18, 1), nullptr);
    // The results sheet keeps its seven column widths but gets no cells.
    EXPECT_TRUE(q.folhas["Resultados"].celulas.empty());
    EXPECT_EQ(q.folhas["Resultados"].larguras.size(), 7u);

    // Calculated, every observation excluded: no figures from rows, the rest written.
    c.nCalculado = 1;
    // Excluding every row removes the observation rows and the means. The variable names are still
    // written.
    for (int r = 0; r < 6; ++r) m.Exclui(r);
    PastaXls z;
    ASSERT_TRUE(Exporta(c, m.dados, arq, z));
    EXPECT_EQ(z.folhas["Resultados"].Em(4, 3), nullptr);
    EXPECT_EQ(Texto(z.folhas["Resultados"], 4, 2), "X1");
    EXPECT_EQ(z.folhas["Dados"].Em(5, 1), nullptr);
    fs::remove(arq);
}

TEST(PlanilhaPCA, LibreOfficeComputesEachSquareFromTheReferencedCell) {
    const char* soffice = "/usr/bin/soffice";
    // The converter is looked for only at this path. Without it the test is skipped.
    if (::access(soffice, X_OK) != 0) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    DefineSeparadores({',', '.'});
    Exemplo ex;
    // The profile directory lies under the temp path, so the converter runs with a profile of its
    // own.
    const fs::path arq = Arquivo("lo.xls"), dir = Arquivo("lo_csv"), perfil = Arquivo("lo_perfil");
    ASSERT_TRUE(ExportaPlanilhaPCA(arq, *ex.cab, ex.dados, MontaTabelaPCA(*ex.cab, ex.dados)));
    // Values, then formulas; US number format.
    for (const char* formulas : {"false", "true"}) {
        fs::create_directories(dir);
        std::string saida;
        ASSERT_EQ(ExecutaOraculo({soffice, "-env:UserInstallation=file://" + perfil.string(),
                                  "--headless", "--norestore", "--convert-to",
                                  std::string("csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,"
                                              "true,false,") + formulas + ",false,-1",
                                  "--outdir", dir.string(), arq.string()},
                                 saida),
                  0)
            << saida;
        // The PCA sheet is written to its own file, named from the workbook's stem and the sheet
        // name.
        std::ifstream in(dir / (arq.stem().string() + "-PCA.csv"));
        ASSERT_TRUE(in) << saida;
        std::vector<std::vector<std::string>> linhas;
        std::string l;
        while (std::getline(in, l)) {
            std::vector<std::string> campos;
            std::istringstream s(l);
            std::string campo;
            while (std::getline(s, campo, ',')) campos.push_back(campo);
            linhas.push_back(campos);
        }
        ASSERT_GE(linhas.size(), 9u);
        for (int r = 2; r < 9; ++r)
            for (int i = 0; i < 7; ++i) {
                ASSERT_GT(linhas[r].size(), static_cast<size_t>(13 + i)) << r;
                const std::string& celula = linhas[r][13 + i];
                if (std::string(formulas) == "true") {
                    // Absolute references: the element to its left in the same row.
                    EXPECT_EQ(celula, "=$" + std::string(1, static_cast<char>('E' + i)) + "$" +
                                          std::to_string(r + 1) + "^2");
                } else {
                    // Shown as a percentage: "68.22...%" is 0.6822...
                    const double x = std::stod(linhas[r][4 + i]);
                    ASSERT_EQ(celula.back(), '%') << celula;
                    // The shown value is a percentage, so it is divided by 100 before it is
                    // compared with the square.
                    EXPECT_NEAR(std::stod(celula) / 100, x * x, 1e-12) << r << "," << i;
                }
            }
        // Removing the directory after each pass means the second pass reads only its own output.
        fs::remove_all(dir);
    }
    fs::remove_all(perfil);
    fs::remove(arq);
}
