// A save dialog's name follows the type chosen in it: the model export's dialog offers a
// Tramvo file and a workbook, and the command picks the writer by the name's extension, so
// "apartamentos.tzw" saved as "Planilha do Excel" must come back as "apartamentos.xls".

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
} // namespace
