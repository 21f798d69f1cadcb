// The common-variable library: whole records only, bounded texts, the sort order, where
// the file is read from and written to.
#include "model/definicoes_variaveis.h"
#include "model/editor_definicoes.h"
#include "tests/comum/modelo_sintetico.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// Builds a record with type 5 and two decimals, so only the name and the typology vary. The name
// is copied unchecked, so it must fit szNome.
DefinicaoVariavel Definicao(const char* nome, int tipologia) {
    DefinicaoVariavel d{};
    std::strcpy(d.szNome, nome);
    d.nTipo = 5;
    d.nCasasDecimais = 2;
    d.nTipologia = tipologia;
    return d;
}

void GravaBruto(const fs::path& p, const std::string& s) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(s.data(), static_cast<std::streamsize>(s.size()));
}

// The record's in-memory bytes, written as they are. The sizes checked below put one record at 648
// bytes.
std::string Bytes(const DefinicaoVariavel& d) {
    return std::string(reinterpret_cast<const char*>(&d), sizeof d);
}

TEST(LeDefinicoesVariaveis, ATrailingRemainderIsIgnored) {
    PastaTemporaria pasta;
    const auto arq = pasta / "variaveis.cfg";
    GravaBruto(arq, Bytes(Definicao("Area", 1)) + Bytes(Definicao("Vagas", 2)) + "resto");
    // 1301 bytes are two 648-byte records plus the five bytes of "resto". The reader keeps the two
    // whole records and drops the tail.
    ASSERT_EQ(fs::file_size(arq), 1301u);
    ListaDefinicoes lista;
    ASSERT_TRUE(LeDefinicoesVariaveis(arq, lista));
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_STREQ(lista[1]->szNome, "Vagas");
    EXPECT_EQ(lista[1]->nTipologia, 2);
}

TEST(LeDefinicoesVariaveis, TextsAreBoundedByTheirWidths) {
    PastaTemporaria pasta;
    DefinicaoVariavel d = Definicao("", 1);
    // Both texts fill their fields to the last byte with no NUL.
    std::memset(d.szNome, 'N', sizeof d.szNome);
    std::memset(d.szDescricao, 'D', sizeof d.szDescricao);
    GravaBruto(pasta / "v.cfg", Bytes(d));
    ListaDefinicoes lista;
    ASSERT_TRUE(LeDefinicoesVariaveis(pasta / "v.cfg", lista));
    // The copies read back end at 30 and 600 bytes, so neither text runs on into the next field.
    EXPECT_EQ(std::strlen(lista[0]->szNome), 30u);
    EXPECT_EQ(std::strlen(lista[0]->szDescricao), 600u);
}

TEST(LeDefinicoesVariaveis, MissingFileIsAnEmptyLibrary) {
    PastaTemporaria pasta;
    ListaDefinicoes lista;
    lista.push_back(std::make_unique<DefinicaoVariavel>(Definicao("x", 1)));
    // A missing file reports failure and also empties the list, dropping what the list held
    // before.
    EXPECT_FALSE(LeDefinicoesVariaveis(pasta / "nada.cfg", lista));
    EXPECT_TRUE(lista.empty());
}

TEST(ComparaDefinicoes, TypologyFirstThenNameByUnsignedBytes) {
    ListaDefinicoes lista;
    for (auto [nome, tip] : {std::pair{"area", 1}, {"Zona", 1}, {"Frente", 0}, {"\xC1rea", 1},
                             {"Andar", 2}})
        lista.push_back(std::make_unique<DefinicaoVariavel>(Definicao(nome, tip)));
    // Typology 0 sorts before 1, and 1 before 2. Within typology 1 the bytes compare unsigned: 'Z'
    // (0x5A) < 'a' (0x61) < 0xC1, where signed chars would have put 0xC1 first.
    OrdenaDefinicoes(lista);
    std::vector<std::string> nomes;
    for (const auto& d : lista)
        nomes.emplace_back(d->szNome);
    // Upper case before lower case; an accented capital (0xC1) after both.
    EXPECT_EQ(nomes, (std::vector<std::string>{"Frente", "Zona", "area", "\xC1rea", "Andar"}));
    const auto a = Definicao("igual", 3), b = Definicao("igual", 3);
    EXPECT_EQ(ComparaDefinicoes(&a, &b), 0);
}

TEST(LeBibliotecaVariaveis, TheUsersCopyComesBeforeTheShippedOne) {
    PastaTemporaria pasta;
    const auto usuario = pasta / "usuario";
    const auto programa = pasta / "programa";
    fs::create_directories(programa);
    GravaBruto(programa / "variaveis.cfg", Bytes(Definicao("Enviada", 1)));

    ListaDefinicoes lista;
    // With no file in the user's folder, the shipped copy in the program folder is read.
    ASSERT_TRUE(LeBibliotecaVariaveis(usuario, programa, lista));
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_STREQ(lista[0]->szNome, "Enviada");

    // Writing goes to the user's folder, created on the way; the shipped copy stays.
    lista.push_back(NovaDefinicao("Nova"));
    ASSERT_TRUE(GravaBibliotecaVariaveis(usuario, lista));
    EXPECT_EQ(fs::file_size(usuario / "variaveis.cfg"), 2 * 648u);
    EXPECT_EQ(fs::file_size(programa / "variaveis.cfg"), 648u);
    ASSERT_TRUE(LeBibliotecaVariaveis(usuario, programa, lista));
    ASSERT_EQ(lista.size(), 2u);
    // The new entry belongs to no typology and sorts first.
    EXPECT_STREQ(lista[0]->szNome, "Nova");
    EXPECT_EQ(lista[0]->nTipo, 1);
    EXPECT_EQ(lista[0]->nCasasDecimais, 2);
    // A new entry has typology 0, outside 1 to 7, so it gets no index and sorts ahead of every
    // typology.
    EXPECT_EQ(IndiceTipologia(*lista[0]), -1);

    // Removing every entry writes an empty file.
    lista.clear();
    // An empty list still writes the file, leaving it at zero bytes rather than removing it.
    ASSERT_TRUE(GravaBibliotecaVariaveis(usuario, lista));
    EXPECT_EQ(fs::file_size(usuario / "variaveis.cfg"), 0u);
}

TEST(IndiceTipologia, ValuesOutsideTheSevenTypologiesSelectNothing) {
    // Typologies 1 to 7 map to indices 0 to 6, and 0, 8 and negative values give -1.
    for (auto [tip, indice] : {std::pair{0, -1}, {1, 0}, {7, 6}, {8, -1}, {-3, -1}})
        EXPECT_EQ(IndiceTipologia(Definicao("x", tip)), indice) << tip;
}

} // namespace

namespace {

TEST(EditorDefinicoes, AddEditRemoveAndWriteTheLibrary) {
    PastaTemporaria pasta;
    EditorDefinicoes ed(pasta / "usuario", pasta / "programa");
    ed.Carrega();
    // Neither folder holds a library, so the list starts empty.
    EXPECT_EQ(ed.Selecao(), -1); // nothing shipped, nothing of the user's
    ASSERT_TRUE(ed.Adiciona("Área"));
    ASSERT_TRUE(ed.Adiciona("Padrão"));
    // Each addition selects the new entry, here the second one at index 1, and the setters that
    // follow act on that selection.
    EXPECT_EQ(ed.Selecao(), 1);
    ed.DefineTipo(5);
    // The typology is given as an index: the 2 passed here is stored as typology 3, as the reread
    // shows.
    ed.DefineTipologia(2);
    ed.DefineCasasDecimais(0);
    ASSERT_TRUE(ed.DefineDescricao("Padrão construtivo"));
    EXPECT_EQ(ed.Nome(1), "Padrão");
    EXPECT_EQ(ed.Descricao(1), "Padrão construtivo");
    ASSERT_TRUE(ed.Grava());

    EditorDefinicoes outro(pasta / "usuario", pasta / "programa");
    outro.Carrega();
    ASSERT_EQ(outro.Lista().size(), 2u);
    // Sorted on reading: typology 0 before typology 3.
    EXPECT_EQ(outro.Nome(0), "Área");
    EXPECT_EQ(outro.Lista()[1]->nTipo, 5);
    EXPECT_EQ(outro.Lista()[1]->nTipologia, 3);
    EXPECT_EQ(outro.Lista()[1]->nCasasDecimais, 0);

    // Removing selects the entry now at that place, or the last one.
    outro.Seleciona(0);
    // Removing index 0 moves "Padrão" up into that place and the selection stays at 0. Removing
    // the only entry left leaves the selection at -1.
    outro.RemoveSelecionada();
    EXPECT_EQ(outro.Selecao(), 0);
    EXPECT_EQ(outro.Nome(0), "Padrão");
    outro.RemoveSelecionada();
    EXPECT_EQ(outro.Selecao(), -1);
    ASSERT_TRUE(outro.Grava());
    EXPECT_EQ(fs::file_size(pasta / "usuario" / "variaveis.cfg"), 0u);
}

} // namespace
