#include "spreadsheet/cabecalho_composto.h"

#include "spreadsheet/codec_le.h"

#include <algorithm>

namespace {
constexpr std::array<uint8_t, 8> ASSINATURA = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
}

void CabecalhoComposto::Inicia() {
    *this = CabecalhoComposto{};
    assinatura = ASSINATURA;
    nVersaoMenor = 0x003B;
    nVersaoMaior = 3;
    nOrdemBytes = 0xFFFE;
    nDeslocamentoSetor = 9;
    nDeslocamentoMini = 6;
    nSetoresFat = 1;
    nPrimeiroDiretorio = 1;
    nLimiteMini = LIMITE_MINI;
    nPrimeiroMiniFat = FIM_CADEIA;
    nPrimeiroDifat = FIM_CADEIA;
    difat.fill(SETOR_LIVRE);
    difat[0] = 0;
}

bool CabecalhoComposto::AssinaturaValida() const { return assinatura == ASSINATURA; }

void CabecalhoComposto::Le(const uint8_t* b) {
    std::copy(b, b + 8, assinatura.begin());
    std::copy(b + 8, b + 24, classe.begin());
    nVersaoMenor = LeU16(b + 24);
    nVersaoMaior = LeU16(b + 26);
    nOrdemBytes = LeU16(b + 28);
    nDeslocamentoSetor = LeU16(b + 30);
    nDeslocamentoMini = LeU16(b + 32);
    nSetoresDiretorio = LeU32(b + 40);
    nSetoresFat = LeU32(b + 44);
    nPrimeiroDiretorio = LeI32(b + 48);
    nAssinaturaTransacao = LeU32(b + 52);
    nLimiteMini = LeU32(b + 56);
    nPrimeiroMiniFat = LeI32(b + 60);
    nSetoresMiniFat = LeU32(b + 64);
    nPrimeiroDifat = LeI32(b + 68);
    nSetoresDifat = LeU32(b + 72);
    for (int i = 0; i < DIFAT_CABECALHO; ++i) difat[i] = LeI32(b + 76 + 4 * i);
}

void CabecalhoComposto::Grava(uint8_t* b) const {
    std::fill(b, b + 512, uint8_t{0});
    GravaBytes(b, assinatura.data(), 8);
    GravaBytes(b + 8, classe.data(), 16);
    GravaU16(b + 24, nVersaoMenor);
    GravaU16(b + 26, nVersaoMaior);
    GravaU16(b + 28, nOrdemBytes);
    GravaU16(b + 30, nDeslocamentoSetor);
    GravaU16(b + 32, nDeslocamentoMini);
    GravaU32(b + 40, nSetoresDiretorio);
    GravaU32(b + 44, nSetoresFat);
    GravaI32(b + 48, nPrimeiroDiretorio);
    GravaU32(b + 52, nAssinaturaTransacao);
    GravaU32(b + 56, nLimiteMini);
    GravaI32(b + 60, nPrimeiroMiniFat);
    GravaU32(b + 64, nSetoresMiniFat);
    GravaI32(b + 68, nPrimeiroDifat);
    GravaU32(b + 72, nSetoresDifat);
    for (int i = 0; i < DIFAT_CABECALHO; ++i) GravaI32(b + 76 + 4 * i, difat[i]);
}
