// Identification of a model file by its first 18 bytes.
#include "model/identificacao.h"
#include "tests/comum/modelo_sintetico.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Builds an 18-byte header: the version text goes in the first 12 bytes and the code in the next
// 6, each cut to fit, with the rest left as zero bytes. For example, Inicio("Quelto 1.90",
// "09664") gives 11 version characters, one zero, then "09664" and one more zero.
std::string Inicio(const char* versao, const char* codigo) {
    std::string s(18, '\0');
    std::memcpy(s.data(), versao, std::min<std::size_t>(12, std::strlen(versao)));
    std::memcpy(s.data() + 12, codigo, std::min<std::size_t>(6, std::strlen(codigo)));
    return s;
}

// Each case gives a header, the type expected for it, whether an upgrade is asked for, and the
// error text number. Every accepted header has 0 as its number, and the only refused header with a
// number other than 279 is the damaged one.
TEST(IdentificaModelo, TableOfFirstBytes) {
    using T = TipoArquivoModelo;
    struct Caso {
        std::string inicio;
        T tipo;
        bool atualizar;
        int texto;
    };
    const Caso casos[] = {
        {Inicio("Quelto 1.90", "09664"), T::Quelto, false, 0},
        {Inicio("Quelto 1.92", "09664"), T::Quelto, false, 0},
        {Inicio("Quelto 1.95", "09664"), T::Quelto, false, 0},
        {Inicio("Quelto 1.70", "09664"), T::Quelto, true, 0}, // older writer: upgraded
        {Inicio("Quelto 1.50", "09664"), T::Quelto, true, 0},
        {Inicio("Quelto 2.00", "09664"), T::Invalido, false, 279},
        {Inicio("Quelto 1.90", "09663"), T::Invalido, false, 279},
        {Inicio("Quelto 1.:0", "09664"), T::Invalido, false, 279}, // minor digit above '9'
        {Inicio("Tramvo 4.93", ""), T::Tramvo493, false, 0},
        {Inicio("Tramvo 5.30", "09663"), T::Tramvo530, false, 0},
        {Inicio("Tramvo 5.30", "09664"), T::Invalido, false, 279},
        {Inicio("Tramvo 5.50", "09663"), T::Quelto, false, 0}, // already this layout
        {Inicio("Tramvo 5.90", "09663"), T::Quelto, false, 0},
        {Inicio("Tramvo 3.00", "09663"), T::Invalido, false, 279},
        {std::string("HEADERTS-Tramvo\0\0\0", 18), T::Danificado, false, 343},
        {std::string("HEADERTS-TramvoX\0\0", 18), T::Invalido, false, 279},
        {Inicio("Planilha", ""), T::Invalido, false, 279},
        {std::string("Quelto 1.9"), T::Invalido, false, 279}, // too short to be a model
        {std::string(), T::Invalido, false, 279},
    };
    // The header is printed through c_str(), so the trace stops at its first zero byte and shows
    // only the readable prefix.
    for (const auto& c : casos) {
        const auto id = IdentificaModelo(c.inicio);
        EXPECT_EQ(id.tipo, c.tipo) << c.inicio.c_str();
        EXPECT_EQ(id.bAtualizar, c.atualizar) << c.inicio.c_str();
        EXPECT_EQ(id.nTextoErro, c.texto) << c.inicio.c_str();
    }
}

TEST(IdentificaArquivoModelo, ReadsTheFileAndShortOnesAreOfTheWrongFormat) {
    PastaTemporaria pasta;
    ModeloSintetico mod(2, 0);
    // GravaModelo returns 1 when it writes the file, and the assertion stops the test there if it
    // did not.
    ASSERT_EQ(GravaModelo(pasta / "a.qlt", *mod.cab, nullptr, nullptr), 1);
    EXPECT_EQ(IdentificaArquivoModelo(pasta / "a.qlt").tipo, TipoArquivoModelo::Quelto);
    // Files that end early are of the wrong format; only a file that cannot be read at
    // all is refused without a message.
    std::ofstream(pasta / "curto.qlt") << "Quelto";
    // An ofstream that is built and destroyed on the same line leaves an empty file behind.
    std::ofstream(pasta / "vazio.qlt");
    for (const char* nome : {"curto.qlt", "vazio.qlt"}) {
        const auto id = IdentificaArquivoModelo(pasta / nome);
        EXPECT_EQ(id.tipo, TipoArquivoModelo::Invalido) << nome;
        EXPECT_EQ(id.nTextoErro, 279) << nome;
    }
    // A missing path and a folder both give Ilegivel, unlike the short files above, which give
    // Invalido with 279.
    EXPECT_EQ(IdentificaArquivoModelo(pasta / "nao.qlt").tipo, TipoArquivoModelo::Ilegivel);
    EXPECT_EQ(IdentificaArquivoModelo(pasta.Caminho()).tipo, TipoArquivoModelo::Ilegivel);
}

} // namespace
