// The header and records keep their file layout: sizes are checked at compile time in
// registros.h; here, the defaults of a new model and a few offsets read through bytes.
#include "model/registros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Copies four bytes starting `off` bytes into the object, so the offset needs no alignment and the
// value is read in host byte order. The caller must keep off + 4 within sizeof(T).
template <typename T> int32_t IntEm(const T& r, std::size_t off) {
    int32_t v;
    std::memcpy(&v, reinterpret_cast<const char*>(&r) + off, 4);
    return v;
}

TEST(CabecalhoNovo, DefaultsOfTheNewColumn) {
    // The offsets read below reach past 275,000 bytes, so the header is created on the heap rather
    // than the stack.
    auto cab = std::make_unique<CabecalhoModelo>();
    // Of the four values passed, the first and the last are checked below at offsets 1068 and
    // 1080.
    IniciaCabecalhoNovo(*cab, 1134, 567, 1701, 851);
    EXPECT_STREQ(cab->szVersao, "Quelto 1.90");
    EXPECT_STREQ(cab->szCodigo, "09664");
    EXPECT_STREQ(cab->szCabecalho1, "Quelto Windows 1.92");
    EXPECT_STREQ(cab->szCabecalho2, "Regress\xE3o Linear e Redes Neurais");
    EXPECT_EQ(IntEm(*cab, 1068), 1134);
    EXPECT_EQ(IntEm(*cab, 1080), 851);
    EXPECT_EQ(cab->bCabecalho + cab->bRodape + cab->bImprimirData + cab->bNumerarPaginas, 4);
    EXPECT_EQ(IntEm(*cab, 27880 + 20), 1985);
    EXPECT_EQ(IntEm(*cab, 28080), 2552);
    // Forty consecutive four-byte values from offset 44136 must each be 1.
    for (int v = 0; v < 40; ++v)
        EXPECT_EQ(IntEm(*cab, 44136 + 4 * v), 1);
    EXPECT_EQ(IntEm(*cab, 274744), METODO_GERAL);
    const auto* b = reinterpret_cast<const unsigned char*>(cab.get());
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(b[274756 + k], k <= 3 ? 1 : 0) << k;
    EXPECT_EQ(b[274766], 1);
    EXPECT_EQ(IntEm(*cab, 275104), 2);
    EXPECT_EQ(IntEm(*cab, 275120), 1);
    EXPECT_DOUBLE_EQ(cab->dTolerancia, 0.001);
    EXPECT_DOUBLE_EQ(cab->dTaxaAprendizagem, 0.01);
    EXPECT_EQ(cab->nCalculado, 0);
    EXPECT_EQ(cab->bRedeTreinada, 0);
}

TEST(CabecalhoNovo, WidthsFollowTheVariableCount) {
    auto cab = std::make_unique<CabecalhoModelo>();
    IniciaCabecalhoNovo(*cab, 0, 0, 0, 0);
    cab->nVariaveis = 3;
    // With nVariaveis set to 3, the data widths run through index 2 and the evaluated widths
    // through index 4. The next entry of each must stay 0.
    AplicaLargurasPadrao(*cab);
    EXPECT_EQ(cab->nLarguraDados[2], 1134);
    EXPECT_EQ(cab->nLarguraDados[3], 0);
    EXPECT_EQ(cab->nLarguraAvaliandos[4], 1134);
    EXPECT_EQ(cab->nLarguraAvaliandos[5], 0);
}

TEST(CabecalhoModelo, DurbinWatsonOfEquationFiveWithThreeVariables) {
    auto cab = std::make_unique<CabecalhoModelo>();
    // Zeroing the whole header leaves the double written below as the only value set.
    std::memset(cab.get(), 0, sizeof *cab);
    cab->nVariaveis = 3;
    const double dw = 1.875;
    // Stores the raw statistic at byte 113144. EstatisticaDurbinWatson must read equation 5 from
    // there when nVariaveis is 3.
    std::memcpy(reinterpret_cast<char*>(cab.get()) + 113144, &dw, 8);
    EXPECT_DOUBLE_EQ(EstatisticaDurbinWatson(*cab, 5), 1.875);
    cab->nVariaveis = 41;
    // Forty-one variables makes the function give NaN instead of a value.
    EXPECT_TRUE(std::isnan(EstatisticaDurbinWatson(*cab, 5)));
}

TEST(CabecalhoModelo, LastOutputWeightEndsTheHeader) {
    // 19 * 161 + 161 = 3220 doubles, or 25760 bytes, so dPesosSaida must end exactly at
    // TAMANHO_CABECALHO.
    EXPECT_EQ(offsetof(CabecalhoModelo, dPesosSaida) + sizeof(double) * (19 * 161 + 161),
              TAMANHO_CABECALHO);
}

} // namespace
