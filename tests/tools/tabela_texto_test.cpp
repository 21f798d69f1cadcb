// The grid's text table files: the shapes the format gives to odd lines, the round trip,
// the failures, and the two tables shipped in the program folder.
#include "model/notificador.h"
#include "tests/comum/modelo_sintetico.h"
#include "tools/tabela_normal.h"
#include "tools/tabela_texto.h"
#include "tests/comum/bytes_arquivo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class NotificadorRegistro : public Notificador {
public:
    std::vector<std::string> mensagens;
    void Mensagem(std::string_view texto, IconeMensagem, std::string_view) override {
        mensagens.emplace_back(texto);
    }
    RespostaPergunta Pergunta(std::string_view, BotoesPergunta, IconeMensagem) override {
        return RespostaPergunta::Nao;
    }
};

void GravaBytes(const fs::path& p, const std::string& s) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(s.data(), static_cast<std::streamsize>(s.size()));
}

TabelaTexto Tabela(std::initializer_list<std::initializer_list<const char*>> linhas) {
    TabelaTexto t;
    int nColunas = 0;
    for (const auto& l : linhas)
        nColunas = std::max(nColunas, static_cast<int>(l.size()));
    t.DefineTamanho(static_cast<int>(linhas.size()), nColunas);
    int i = 0;
    for (const auto& l : linhas) {
        int j = 0;
        for (const char* c : l)
            t.DefineCelula(i, j++, c);
        ++i;
    }
    return t;
}

TEST(TabelaTexto, ShapesTheFormatGivesToLines) {
    struct Caso {
        const char* nome;
        std::string bytes;
        TabelaTexto esperada;
    };
    const Caso casos[] = {
        {"two lines", "a\tb\r\n1\t2\r\n", Tabela({{"a", "b"}, {"1", "2"}})},
        {"lone LF and no final line end", "a\tb\n1\t2", Tabela({{"a", "b"}, {"1", "2"}})},
        {"empty middle heading", "x\t\ty\r\n", Tabela({{"x", "", "y"}})},
        {"extra fields dropped, missing ones empty", "a\tb\r\n1\t2\t3\t4\r\n5\r\n",
         Tabela({{"a", "b"}, {"1", "2"}, {"5", ""}})},
        {"empty line is an empty row; separator before line end an empty cell",
         "a\tb\r\n\r\n1\t\r\n", Tabela({{"a", "b"}, {"", ""}, {"1", ""}})},
        {"Windows-1252 bytes read as UTF-8", "Descri\xE7\xE3o\tGrau\r\n",
         Tabela({{"Descrição", "Grau"}})},
        {"empty file", "", TabelaTexto{}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(InterpretaTabelaTexto(c.bytes, '\t'), c.esperada) << c.nome;
}

TEST(TabelaTexto, LongLinesAreReadInPiecesOf1023Characters) {
    // 1,500 characters: a row of the first 1,023, then a row of the other 477.
    const std::string longa(1500, 'x');
    auto t = InterpretaTabelaTexto("a\tb\r\n" + longa + "\r\n", '\t');
    ASSERT_EQ(t.Linhas(), 3);
    EXPECT_EQ(t.Celula(1, 0), std::string(1023, 'x'));
    EXPECT_EQ(t.Celula(2, 0), std::string(477, 'x'));
    // 1,023 characters and the line end make 1,024: the line end comes as an empty row.
    t = InterpretaTabelaTexto("a\r\n" + std::string(1023, 'y') + "\r\n", '\t');
    ASSERT_EQ(t.Linhas(), 3);
    EXPECT_EQ(t.Celula(2, 0), "");
    // 1,022 characters fit in one piece.
    EXPECT_EQ(InterpretaTabelaTexto("a\r\n" + std::string(1022, 'y') + "\r\n", '\t').Linhas(), 2);
    // A first line longer than a piece: its rest is the first data row.
    t = InterpretaTabelaTexto(std::string(1030, 'h') + "\r\n", '\t');
    ASSERT_EQ(t.Linhas(), 2);
    EXPECT_EQ(t.Celula(1, 0), "hhhhhhh");
}

TEST(TabelaTexto, SaveAndLoadBackGiveTheSameTable) {
    PastaTemporaria pasta;
    auto t = Tabela({{"", "Grau III", "Grau II"}, {"1", "Extrapolação", ""}, {"", "", "3"}});
    ASSERT_TRUE(GravaTabelaTexto(pasta / "t.txt", '\t', t));
    EXPECT_EQ(LeBytes(pasta / "t.txt"),
              "\tGrau III\tGrau II\r\n1\tExtrapola\xE7\xE3o\t\r\n\t\t3\r\n");
    TabelaTexto lida;
    ASSERT_TRUE(LeTabelaTexto(pasta / "t.txt", '\t', lida));
    EXPECT_EQ(lida, t);

    // A cell holding the separator, a line end or a character Windows-1252 lacks is
    // written so that the file still loads into the same shape.
    t.DefineCelula(2, 1, "a\tb\nc ☃");
    ASSERT_TRUE(GravaTabelaTexto(pasta / "t.txt", '\t', t));
    ASSERT_TRUE(LeTabelaTexto(pasta / "t.txt", '\t', lida));
    EXPECT_EQ(lida.Linhas(), 3);
    EXPECT_EQ(lida.Celula(2, 1), "a b c ?");
}

TEST(TabelaTexto, FailuresLeaveTheTableOrTheFileAlone) {
    PastaTemporaria pasta;
    NotificadorRegistro aviso;
    auto t = Tabela({{"a"}});
    // A file that cannot be opened: false, no message, table unchanged.
    EXPECT_FALSE(LeTabelaTexto(pasta / "nenhum.dat", '\t', t, &aviso));
    EXPECT_EQ(t, Tabela({{"a"}}));
    EXPECT_TRUE(aviso.mensagens.empty());
    // A read error (a folder opens but cannot be read): the grid's message.
    fs::create_directory(pasta / "pasta.dat");
    EXPECT_FALSE(LeTabelaTexto(pasta / "pasta.dat", '\t', t, &aviso));
    ASSERT_EQ(aviso.mensagens.size(), 1u);
    EXPECT_EQ(aviso.mensagens[0], "Unable to load grid data");
    // A save that cannot replace its target (here a folder with a file in it) keeps what
    // was there and says so; so does a save into a folder that does not exist.
    fs::create_directory(pasta / "alvo.dat");
    GravaBytes(pasta / "alvo.dat" / "dentro", "antigo");
    EXPECT_FALSE(GravaTabelaTexto(pasta / "alvo.dat", '\t', Tabela({{"novo"}}), &aviso));
    EXPECT_EQ(aviso.mensagens.back(), "Unable to save grid list");
    EXPECT_EQ(LeBytes(pasta / "alvo.dat" / "dentro"), "antigo");
    aviso.mensagens.clear();
    EXPECT_FALSE(GravaTabelaTexto(pasta / "falta" / "t.dat", '\t', Tabela({{"novo"}}), &aviso));
    EXPECT_EQ(aviso.mensagens.size(), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.Caminho()), {}), 2) << "no temporary left";
}

TEST(TabelaTexto, TheUsersCopyComesBeforeTheShippedOne) {
    PastaTemporaria usuario, programa;
    EXPECT_EQ(LocalizaTabela("TabelaNormal.dat", usuario.Caminho(), programa.Caminho()),
              programa / "TabelaNormal.dat");
    GravaBytes(usuario / "TabelaNormal.dat", "z\r\n");
    EXPECT_EQ(LocalizaTabela("TabelaNormal.dat", usuario.Caminho(), programa.Caminho()),
              usuario / "TabelaNormal.dat");
    EXPECT_EQ(LocalizaTabela("TabelaNormal.dat", {}, programa.Caminho()),
              programa / "TabelaNormal.dat");
}

TEST(TabelaNormal, ShippedFileHoldsTheStandardNormalTable) {
    TabelaTexto t;
    ASSERT_TRUE(LeTabelaTexto(fs::path(QLT_BIN_DIR) / "TabelaNormal.dat", '\t', t));
    ASSERT_EQ(t.Linhas(), 41);
    ASSERT_EQ(t.Colunas(), 11);
    EXPECT_EQ(t.Celula(0, 1), "0,00");
    EXPECT_EQ(t.Celula(0, 10), "0,09");
    EXPECT_EQ(t.Celula(1, 0), "0,0");
    EXPECT_EQ(t.Celula(40, 0), "3,9");
    // Published values of P(0 <= Z <= z) (R: round(pnorm(z) - 0.5, 4)).
    struct Caso {
        int linha, coluna;
        const char* valor;
    };
    const Caso casos[] = {{1, 1, "0,0000"},  {11, 1, "0,3413"}, {20, 7, "0,4750"},
                          {21, 1, "0,4772"}, {26, 9, "0,4951"}, {40, 10, "0,5000"},
                          {17, 5, "0,4495"}, {13, 9, "0,3997"}};
    for (const auto& c : casos)
        EXPECT_EQ(t.Celula(c.linha, c.coluna), c.valor) << c.linha << "," << c.coluna;
    EXPECT_EQ(t, MontaTabelaNormal());
}

} // namespace
