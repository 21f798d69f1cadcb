// A save dialog's name follows the type chosen in it, and the name accepted says what is
// written: the model export's dialog offers a Tramvo file and a workbook under the suggested
// "apartamentos.tzw", so choosing "Planilha do Excel" must make it "apartamentos.xls", and
// "planilha.xls" typed under the suggested Tramvo type must still write a workbook.

#include "model/nome_tipo_arquivo.h"

#include <gtest/gtest.h>

namespace {
const char* const FILTRO_EXPORTACAO =
    "Tramvo Windows 5 (*.tzw)|*.tzw|Planilha do Excel (*.xls) | *.xls||";

TEST(ExtensoesFiltro, ListaAsExtensoesDeCadaTipo) {
    using L = std::vector<std::vector<std::string>>;
    EXPECT_EQ(ExtensoesFiltro(FILTRO_EXPORTACAO), (L{{"tzw"}, {"xls"}}));
    EXPECT_EQ(ExtensoesFiltro("Rich Text (*.rtf)|*.rtf|Texto (*.txt;*.TEXT)|*.txt;*.TEXT|Todos (*.*)|*.*"),
              (L{{"rtf"}, {"txt", "text"}, {}}));
    EXPECT_EQ(ExtensoesFiltro("Modelos do Quelto (*.qlt)|*.qlt"), (L{{"qlt"}}));
    EXPECT_TRUE(ExtensoesFiltro("").empty());
}

TEST(NomeDoTipo, SegueOTipoEscolhido) {
    const auto tipos = ExtensoesFiltro(
        "Tramvo Windows 5 (*.tzw)|*.tzw|Planilha do Excel (*.xls) | *.xls|Todos (*.*)|*.*||");
    const struct {
        const char* nome;
        int tipo;
        const char* esperado;
    } casos[] = {
        {"apartamentos.tzw", 1, "apartamentos.xls"},          // the fault seen
        {"/home/u/apartamentos.xls", 0, "/home/u/apartamentos.tzw"},
        {"apartamentos.TZW", 1, "apartamentos.xls"},          // case is not a type
        {"apartamentos.XLS", 1, "apartamentos.XLS"},          // already the type's
        {"apartamentos", 1, "apartamentos.xls"},              // no extension
        {"/home/u.v/apartamentos", 0, "/home/u.v/apartamentos.tzw"}, // a dot in a folder
        {"casas.2024", 1, "casas.2024"},                      // an extension the dialog does not know
        {"v1.5.tzw", 1, "v1.5.xls"},
        {".oculto", 1, ".oculto.xls"},
        {"apartamentos.tzw", 2, "apartamentos.tzw"},          // "*.*" has no extension
        {"apartamentos.tzw", 7, "apartamentos.tzw"},          // no such type
        {"apartamentos.tzw", -1, "apartamentos.tzw"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(NomeDoTipo(c.nome, tipos, c.tipo), c.esperado) << c.nome << " tipo " << c.tipo;
}

// What the answer of a save dialog asks to write: an extension the dialog offers decides,
// whatever type is chosen below the name; otherwise the chosen type does.
TEST(ArquivoDoDialogo, ExtensaoDoDialogoDecideSenaoOTipoEscolhido) {
    const auto exportacao = ExtensoesFiltro(FILTRO_EXPORTACAO);
    const auto relatorio = ExtensoesFiltro(
        "Rich Text Format (RTF)|*.rtf|Text Document|*.txt|Documento Texto no formato MS-DOS|*.txt");
    const struct {
        const std::vector<std::vector<std::string>>* tipos;
        const char* nome;
        int tipoEscolhido;
        const char* arquivo;
        int tipo;
    } casos[] = {
        {&exportacao, "/home/u/planilha.xls", 0, "/home/u/planilha.xls", 1}, // the fault seen
        {&exportacao, "planilha.XLS", 0, "planilha.XLS", 1},
        {&exportacao, "modelo.tzw", 1, "modelo.tzw", 0},
        {&exportacao, "v1.5.xls", 0, "v1.5.xls", 1},
        {&exportacao, "planilha.xls", 1, "planilha.xls", 1},
        {&exportacao, "planilha", 1, "planilha.xls", 1},                 // no extension
        {&exportacao, "modelo", 0, "modelo.tzw", 0},
        {&exportacao, "/home/u.v/planilha", 1, "/home/u.v/planilha.xls", 1}, // a dot in a folder
        {&exportacao, ".oculto", 1, ".oculto.xls", 1},
        {&exportacao, "casas.2024", 1, "casas.2024", 1},              // an extension not offered
        {&exportacao, "casas.2024", 0, "casas.2024", 0},
        {&relatorio, "notas.txt", 2, "notas.txt", 2},  // the chosen type among those listing it
        {&relatorio, "notas.txt", 0, "notas.txt", 1},
        {&relatorio, "notas.rtf", 2, "notas.rtf", 0},
        {&relatorio, "notas", 2, "notas.txt", 2},
    };
    for (const auto& c : casos) {
        const ArquivoEscolhido a = ArquivoDoDialogo(c.nome, *c.tipos, c.tipoEscolhido);
        EXPECT_EQ(a.nome, c.arquivo) << c.nome << " tipo " << c.tipoEscolhido;
        EXPECT_EQ(a.tipo, c.tipo) << c.nome << " tipo " << c.tipoEscolhido;
    }
}
} // namespace

// The export dialogs write only the types they offer: a name with another extension is
// refused with a message that names the extensions written (and the dialog comes back); an
// offered extension decides the type whatever its letter case, and a bare name gets the
// chosen type's extension.
TEST(RecusaExtensao, AsExportacoesGravamSoOsTiposQueOferecem) {
    const auto modelo = ExtensoesFiltro("Tramvo Windows 5 (*.tzw)|*.tzw|Planilha do Excel (*.xls)|*.xls");
    const auto pca = ExtensoesFiltro("Planilha do Excel (*.xls)|*.xls");
    const std::string recusaModelo = "\nEste diálogo grava somente arquivos .tzw ou .xls.";
    const std::string recusaPCA = "\nEste diálogo grava somente arquivos .xls.";
    const struct {
        const std::vector<std::vector<std::string>>& tipos;
        const char* nome;
        int tipoEscolhido;
        const char* recusa; // empty: accepted
        const char* arquivo;
        int tipo;
    } casos[] = {
        {pca, "/t/PCA.XLS", 0, "", "/t/PCA.XLS", 0},
        {pca, "/t/pca", 0, "", "/t/pca.xls", 0},
        {pca, "/t/pca.Xls", 0, "", "/t/pca.Xls", 0},
        {pca, "/t/pca.csv", 0, "Não é possível exportar para pca.csv.", "", 0},
        {pca, "/t/pca.xls.bak", 0, "Não é possível exportar para pca.xls.bak.", "", 0},
        {pca, "/t/pca.", 0, "Não é possível exportar para pca..", "", 0},
        {pca, "/t/.pca", 0, "", "/t/.pca.xls", 0},
        {modelo, "/t/dados2.csv", 1, "Não é possível exportar para dados2.csv.", "", 0},
        {modelo, "/t/dados.2024", 0, "Não é possível exportar para dados.2024.", "", 0},
        {modelo, "/t/dados", 1, "", "/t/dados.xls", 1},
        {modelo, "/t/dados", 0, "", "/t/dados.tzw", 0},
        {modelo, "/t/dados.XLS", 0, "", "/t/dados.XLS", 1},
        {modelo, "/t/v1.2/dados.TZW", 1, "", "/t/v1.2/dados.TZW", 0},
    };
    for (const auto& c : casos) {
        const std::string recusa = RecusaExtensao(c.nome, c.tipos);
        if (*c.recusa == '\0') {
            EXPECT_EQ(recusa, "") << c.nome;
            const ArquivoEscolhido a = ArquivoDoDialogo(c.nome, c.tipos, c.tipoEscolhido);
            EXPECT_EQ(a.nome, c.arquivo) << c.nome;
            EXPECT_EQ(a.tipo, c.tipo) << c.nome;
        } else {
            EXPECT_EQ(recusa, c.recusa + (&c.tipos == &pca ? recusaPCA : recusaModelo)) << c.nome;
        }
    }
}
