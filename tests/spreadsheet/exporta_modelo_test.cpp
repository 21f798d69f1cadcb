// The model export: what each of the four sheets holds, read back with our own reader and
// with independent readers (olefile, xlrd, LibreOffice) that the test command installs.
#include "spreadsheet/exporta_modelo.h"
#include "spreadsheet/pasta_trabalho.h"
#include "spreadsheet/texto_utf16.h"

#include "model/cp1252.h"
#include "modelo_teste.h"
#include "oraculo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// The process id in the name keeps concurrent runs of the test binary from writing over each
// other's files.
fs::path Arquivo(const std::string& nome) {
    return fs::temp_directory_path() / ("qlt_exp_" + std::to_string(::getpid()) + "_" + nome);
}
// The converted result is dereferenced without a check, so every literal passed here must have a
// CP1252 form.
std::string Cp(const char* utf8) { return *Utf8ParaCp1252(utf8); }

// A cell as the oracles print it: "N<value>" or "T<utf-8 text>".
using Celulas = std::map<std::string, std::map<std::pair<int, int>, std::string>>;

std::string Numero(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// What the workbook in memory says each sheet holds, in the oracles' terms.
Celulas Esperado(CPastaTrabalho& p) {
    // Only integer, real and text cells get an entry; any other cell type is left out of the
    // expected map, so a reader must report no cell there either. Integers go through Numero as
    // doubles because the oracles print every number in one form.
    Celulas r;
    for (int i = 0; i < p.NumeroPlanilhas(); ++i) {
        std::string nome = Cp1252ParaUtf8(*p.NomePlanilha(i));
        // Indexing creates the sheet's entry even when it has no cells, so an empty sheet is still
        // expected to exist.
        auto& folha = r[nome];
        const CPlanilha& s = *p.ObtemPlanilha(i);
        for (int l = 0; l < s.NumeroLinhas(); ++l)
            for (int c = 0; c < s.NumeroColunas(); ++c) {
                const CelulaPlanilha& cel = *s.Celula(l, c);
                if (cel.Tipo() == CelulaPlanilha::INTEIRO) folha[{l, c}] = "N" + Numero(cel.ObtemInteiro());
                else if (cel.Tipo() == CelulaPlanilha::REAL) folha[{l, c}] = "N" + Numero(cel.ObtemReal());
                else if (cel.Tipo() == CelulaPlanilha::TEXTO)
                    folha[{l, c}] = "T" + Cp1252ParaUtf8(*cel.ObtemTexto());
            }
    }
    return r;
}

// Oracle output is tab-separated: an "S" line opens a sheet and later "C" lines (row, column, type
// letter, optional value) fill it. The map sorts sheets by name, so the optional vector keeps the
// order in which they appeared.
Celulas LeSaida(const std::string& saida, std::vector<std::string>* ordem = nullptr) {
    Celulas r;
    std::istringstream in(saida);
    std::string linha, atual;
    while (std::getline(in, linha)) {
        std::vector<std::string> campos;
        std::istringstream l(linha);
        std::string campo;
        while (std::getline(l, campo, '\t')) campos.push_back(campo);
        if (campos.size() == 2 && campos[0] == "S") {
            atual = campos[1];
            // Registers the sheet even if no cell line follows.
            r[atual];
            if (ordem) ordem->push_back(atual);
        } else if (campos.size() >= 4 && campos[0] == "C") {
            // getline yields no field after a trailing tab, so an empty text cell arrives with
            // four fields and is stored as just "T".
            std::string valor = campos.size() > 4 ? campos[4] : "";
            // Re-parsing and reformatting numbers through Numero means "2" and "2.0" from an
            // oracle compare equal to the same value from memory.
            if (campos[3] == "N") valor = Numero(std::strtod(valor.c_str(), nullptr));
            r[atual][{std::stoi(campos[1]), std::stoi(campos[2])}] = campos[3] + valor;
        }
    }
    return r;
}

// A failed import gives a non-zero exit, which the tests turn into a skip rather than a failure.
bool ModuloPython(const char* modulo) {
    std::string s;
    return ExecutaOraculo({PYTHON_SISTEMA, "-c", std::string("import ") + modulo}, s) == 0;
}

// The in-memory workbook and the file are built from the same model by separate calls, so tests
// can compare what a reader sees in the file against the workbook. An ASSERT failing in this void
// helper only returns from the helper; the calling test goes on.
void Exporta(const ModeloTeste& m, const fs::path& arq, CPastaTrabalho& pasta) {
    ASSERT_TRUE(PreenchePastaModelo(pasta, *m.cab, m.dados, ObservadoTeste));
    ASSERT_TRUE(ExportaModeloPlanilha(arq, *m.cab, m.dados, ObservadoTeste));
}
} // namespace

TEST(ExportaModelo, ModeloNaoCalculadoTemQuatroPlanilhas) {
    ModeloTeste m = CriaModelo(3, 4, false);
    // Disabling variable 1 is what puts the "* " prefix on its column header checked below.
    m.cab->bHabilitada[1] = 0;
    CPastaTrabalho p;
    ASSERT_TRUE(PreenchePastaModelo(p, *m.cab, m.dados, ObservadoTeste));
    ASSERT_EQ(p.NumeroPlanilhas(), 4);
    EXPECT_EQ(*p.NomePlanilha(0), "Dados da amostra");
    EXPECT_EQ(*p.NomePlanilha(1), Cp("Variáveis"));
    // An uncalculated model leaves the last two sheets with default names and no rows.
    EXPECT_EQ(*p.NomePlanilha(2), "Sheet3");
    EXPECT_EQ(*p.NomePlanilha(3), "Sheet4");
    EXPECT_EQ(p.ObtemPlanilha(2)->NumeroLinhas(), 0);
    CPlanilha& a = *p.ObtemPlanilha(0);
    EXPECT_EQ(*a.Celula(1, 1)->ObtemTexto(), "Dado");
    EXPECT_EQ(*a.Celula(1, 2)->ObtemTexto(), Cp("Endereço"));
    EXPECT_EQ(*a.Celula(1, 8)->ObtemTexto(), "* Var2");
    // Observations start at row 2, below the header in row 1, and are numbered from 1.
    EXPECT_EQ(a.Celula(2, 1)->ObtemInteiro(), 1);
    // Row 5 holds dados[3]: rows 2 to 5 are the four observations.
    EXPECT_EQ(a.Celula(5, 8)->ObtemReal(), m.dados[3]->dValores[1]);
    // Two header rows plus four observations give 6.
    EXPECT_EQ(a.NumeroLinhas(), 6); // no note without an excluded observation
    CPlanilha& v = *p.ObtemPlanilha(1);
    EXPECT_EQ(*v.Celula(3, 1)->ObtemTexto(), "Var2");
    EXPECT_EQ(*v.Celula(1, 2)->ObtemTexto(), Cp("Descrição"));
}

TEST(ExportaModelo, ObservacaoExcluidaSaiDosResiduos) {
    ModeloTeste m = CriaModelo(2, 5, true);
    m.dados[1]->bDesabilitado = 1;
    CPastaTrabalho p;
    ASSERT_TRUE(PreenchePastaModelo(p, *m.cab, m.dados, ObservadoTeste));
    EXPECT_EQ(*p.NomePlanilha(2), Cp("Res. Regressão"));
    EXPECT_EQ(*p.NomePlanilha(3), Cp("Equação Regressão"));
    EXPECT_EQ(p.ObtemPlanilha(3)->NumeroLinhas(), 0);
    CPlanilha& a = *p.ObtemPlanilha(0);
    // dados[1] lands in row 3, marked "*" in column 0, yet its values are still written on the
    // data sheet.
    EXPECT_EQ(*a.Celula(3, 0)->ObtemTexto(), "*");
    EXPECT_EQ(a.Celula(3, 7)->ObtemReal(), m.dados[1]->dValores[0]);
    // The note sits in row 7, just past the last observation row 6 (2 + 5 observations).
    EXPECT_EQ(*a.Celula(7, 0)->ObtemTexto(), Cp("* Dados e/ou variáveis desabilitadas"));
    CPlanilha& r = *p.ObtemPlanilha(2);
    // Two header rows plus only the four included observations; the excluded one has no row here.
    EXPECT_EQ(r.NumeroLinhas(), 2 + 4);
    // Row 3 is observation 3 (the second included one): ln of its price, its residual.
    double obs = std::log(m.dados[2]->dValores[1]);
    double res = m.dados[2]->dResiduos[3];
    EXPECT_EQ(r.Celula(3, 1)->ObtemReal(), obs);
    // Column 2 is the observed value minus the residual.
    EXPECT_EQ(r.Celula(3, 2)->ObtemReal(), obs - res);
    EXPECT_EQ(r.Celula(3, 3)->ObtemReal(), res);
}

TEST(ExportaModelo, ValoresInfinitosFicamVaziosEModeloIncoerenteFalha) {
    ModeloTeste m = CriaModelo(2, 2, true);
    // ln 0 is -infinity; both it and the NaN below must come out as empty cells, not as numbers.
    m.dados[0]->dValores[1] = 0.0; // ln 0
    m.dados[1]->dValores[0] = std::numeric_limits<double>::quiet_NaN();
    CPastaTrabalho p;
    ASSERT_TRUE(PreenchePastaModelo(p, *m.cab, m.dados, ObservadoTeste));
    // Row 3, column 7 of the data sheet is dados[1]'s first value, the NaN.
    EXPECT_EQ(p.ObtemPlanilha(0)->Celula(3, 7)->Tipo(), CelulaPlanilha::VAZIA);
    EXPECT_EQ(p.ObtemPlanilha(2)->Celula(2, 1)->Tipo(), CelulaPlanilha::VAZIA);
    // The residual of the same observation is still written.
    EXPECT_EQ(p.ObtemPlanilha(2)->Celula(2, 3)->Tipo(), CelulaPlanilha::REAL);
    // The same workbook is reused; an observation count above the number of records, and a
    // dependent index out of range, each make filling fail.
    m.cab->nDados = 3; // more observations than records
    EXPECT_FALSE(PreenchePastaModelo(p, *m.cab, m.dados, ObservadoTeste));
    m.cab->nDados = 2;
    m.cab->nDependente = 7;
    EXPECT_FALSE(PreenchePastaModelo(p, *m.cab, m.dados, ObservadoTeste));
}

TEST(ExportaModelo, ModeloSemObservacoes) {
    ModeloTeste m = CriaModelo(3, 0, true);
    CPastaTrabalho p;
    ASSERT_TRUE(PreenchePastaModelo(p, *m.cab, m.dados, ObservadoTeste));
    // Only the two header rows remain on the data and regression sheets.
    EXPECT_EQ(p.ObtemPlanilha(0)->NumeroLinhas(), 2);
    EXPECT_EQ(p.ObtemPlanilha(2)->NumeroLinhas(), 2);
}

TEST(ExportaModelo, TextosDoModeloComAcentosEEuro) {
    ModeloTeste m = CriaModelo(1, 1, false);
    // The address is stored as raw single-byte text; reading the file back checks the writer's
    // conversion to the UTF-16 string expected below, found at row 2 (first observation), column 2
    // (the address column).
    std::strcpy(m.dados[0]->szEndereco, "Av. S\xE3o Jo\xE3o \x96 \x80 1");
    fs::path arq = Arquivo("textos.xls");
    CPastaTrabalho p;
    Exporta(m, arq, p);
    CPastaTrabalho l;
    ASSERT_TRUE(l.Carrega(arq));
    const CelulaPlanilha* c = l.ObtemPlanilha(0)->Celula(2, 2);
    ASSERT_TRUE(c && c->ObtemTextoUnicode());
    EXPECT_EQ(*c->ObtemTextoUnicode(), u"Av. S\u00E3o Jo\u00E3o \u2013 \u20AC 1");
    fs::remove(arq);
}

TEST(ExportaModelo, OlefileListaSoOFluxoWorkbook) {
    if (!ModuloPython("olefile")) GTEST_SKIP() << "python3-olefile is not installed";
    for (int n : {3, 400}) { // a mini-stream workbook and a big one
        ModeloTeste m = CriaModelo(4, n, true);
        fs::path arq = Arquivo("ole.xls");
        CPastaTrabalho p;
        Exporta(m, arq, p);
        std::string saida;
        ASSERT_EQ(ExecutaOraculo({PYTHON_SISTEMA, ScriptOraculo(), "ole", arq.string()}, saida), 0)
            << saida;
        // Exactly one line of output, so any extra stream or storage in the file fails the test.
        EXPECT_EQ(saida, "E\tWorkbook\n");
        fs::remove(arq);
    }
}

TEST(ExportaModelo, XlrdLeTudoIgualAoModelo) {
    if (!ModuloPython("xlrd")) GTEST_SKIP() << "python3-xlrd is not installed";
    for (bool bCalculado : {false, true}) {
        SCOPED_TRACE(bCalculado);
        ModeloTeste m = CriaModelo(5, 300, bCalculado);
        m.dados[10]->bDesabilitado = 1;
        m.cab->bHabilitada[2] = 0;
        // dados[4] is row 6 of the data sheet; its column 5 gets the expected text set by hand at
        // the override below.
        std::strcpy(m.dados[4]->szInformante, "Jos\xE9 \x93" "Z\x94");
        m.dados[7]->dValores[0] = 25000000.123; // beyond the RK range
        fs::path arq = Arquivo("xlrd.xls");
        CPastaTrabalho p;
        Exporta(m, arq, p);
        std::string saida;
        ASSERT_EQ(ExecutaOraculo({PYTHON_SISTEMA, ScriptOraculo(), "xlrd", arq.string()}, saida), 0)
            << saida;
        std::vector<std::string> ordem;
        Celulas lido = LeSaida(saida, &ordem);
        Celulas esperado = Esperado(p);
        std::vector<std::string> nomes = {"Dados da amostra", "Variáveis",
                                          bCalculado ? "Res. Regressão" : "Sheet3",
                                          bCalculado ? "Equação Regressão" : "Sheet4"};
        // The map comparison ignores sheet order, so the order is checked separately here.
        EXPECT_EQ(ordem, nomes);
        // The expected text for this cell is written out rather than derived from the workbook, so
        // the check does not rest on the same CP1252 conversion the writer uses.
        esperado["Dados da amostra"][{6, 5}] = "TJosé \u201CZ\u201D";
        EXPECT_EQ(lido, esperado);
        fs::remove(arq);
    }
}

// One LibreOffice conversion per run: it is slow to start.
TEST(ExportaModelo, LibreOfficeLeOsMesmosValores) {
    // LibreOffice is looked for only at this fixed path; elsewhere the test is skipped.
    const char* soffice = "/usr/bin/soffice";
    if (::access(soffice, X_OK) != 0) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    ModeloTeste m = CriaModelo(4, 50, true);
    m.dados[3]->bDesabilitado = 1;
    fs::path arq = Arquivo("lo.xls");
    CPastaTrabalho p;
    Exporta(m, arq, p);
    fs::path saidaDir = Arquivo("lo_csv");
    // A fresh profile directory under the temp path is passed to soffice and removed at the end.
    fs::path perfil = Arquivo("lo_perfil");
    fs::create_directories(saidaDir);
    std::string saida;
    int r = ExecutaOraculo({soffice, "-env:UserInstallation=file://" + perfil.string(), "--headless",
                            "--norestore", "--convert-to",
                            "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,false,"
                            "false,false,-1",
                            "--outdir", saidaDir.string(), arq.string()},
                           saida);
    ASSERT_EQ(r, 0) << saida;
    // The csv oracle reads the converted files in the output directory, naming each sheet after
    // its file.
    ASSERT_EQ(ExecutaOraculo({PYTHON_SISTEMA, ScriptOraculo(), "csv", saidaDir.string()}, saida), 0);
    Celulas lido = LeSaida(saida);
    Celulas esperado = Esperado(p);
    std::string base = arq.stem().string();
    int comparadas = 0;
    for (auto& [nome, celulas] : esperado) {
        // CSV cannot tell an empty text from an empty cell.
        std::erase_if(celulas, [](const auto& c) { return c.second == "T"; });
        if (celulas.empty()) continue;
        // Each sheet is looked for in a file named after the workbook's stem, a dash and the sheet
        // name.
        auto it = lido.find(base + "-" + nome + ".csv");
        ASSERT_NE(it, lido.end()) << nome;
        // Equal counts, with every expected position checked below, mean no extra cells were read.
        ASSERT_EQ(it->second.size(), celulas.size()) << nome;
        for (auto& [pos, valor] : celulas) {
            std::string v = it->second[pos].substr(1);
            if (valor[0] == 'N') {
                double a = std::strtod(valor.c_str() + 1, nullptr), b = std::strtod(v.c_str(), nullptr);
                // The tolerance is relative for large values and absolute for small ones: for a =
                // 25000000 it is 2.5e-5, for |a| below 1 it is 1e-12.
                EXPECT_NEAR(a, b, 1e-12 * std::max(1.0, std::fabs(a))) << nome << " " << pos.first;
            } else {
                EXPECT_EQ(valor.substr(1), v) << nome << " " << pos.first;
            }
            ++comparadas;
        }
    }
    // More than 300 comparisons guards against a pass where every sheet was skipped.
    EXPECT_GT(comparadas, 300);
    fs::remove_all(saidaDir);
    fs::remove_all(perfil);
    fs::remove(arq);
}
