/*
 * Moves one directory entry between its 128-byte on-disk slot and the fields of EntradaDiretorio,
 * each at a fixed little-endian offset through the codec functions. It also converts between the
 * 32-unit name buffer and a string. Le and Grava are inverses except for the high size word, which
 * Grava always writes as zero.
 */
#include "spreadsheet/entrada_diretorio.h"

#include "spreadsheet/codec_le.h"

#include <algorithm>

std::u16string EntradaDiretorio::Nome() const {
    // The length field counts bytes including the terminator, so halving it includes the
    // terminator's slot. For example, a 10-unit name has a length field of 22, which gives 11, and
    // the loop stops at the zero in position 10. The cap of 32 keeps a corrupt length inside the
    // buffer.
    size_t n = std::min<size_t>(nTamanhoNome / 2, 32);
    std::u16string s;
    for (size_t i = 0; i < n && nome[i]; ++i) s.push_back(nome[i]);
    return s;
}

bool EntradaDiretorio::DefineNome(std::u16string_view s) {
    // The limit of 31 leaves the 32nd unit for the terminator that the zero fill provides.
    if (s.size() > MAX_NOME) return false;
    std::fill(std::begin(nome), std::end(nome), u'\0');
    std::copy(s.begin(), s.end(), nome);
    // The stored byte length includes the terminator: 5 units give 12.
    nTamanhoNome = static_cast<uint16_t>(2 * s.size() + 2);
    return true;
}

void EntradaDiretorio::Le(const uint8_t* p) {
    // All 32 units are read as they are, including anything after the terminator; Nome decides
    // where the name ends.
    for (int i = 0; i < 32; ++i) nome[i] = static_cast<char16_t>(LeU16(p + 2 * i));
    nTamanhoNome = LeU16(p + 64);
    nTipo = p[66];
    nCor = p[67];
    nEsquerda = LeI32(p + 68);
    nDireita = LeI32(p + 72);
    nFilho = LeI32(p + 76);
    std::copy(p + 80, p + 96, classe);
    nEstado = LeU32(p + 96);
    nCriacao = LeU64(p + 100);
    nModificacao = LeU64(p + 108);
    nInicio = LeI32(p + 116);
    nTamanho = LeU32(p + 120);
    nTamanhoAlto = LeU32(p + 124);
}

void EntradaDiretorio::Grava(uint8_t* p) const {
    GravaU16Seq(p, nome, 32);
    GravaU16(p + 64, nTamanhoNome);
    p[66] = nTipo;
    p[67] = nCor;
    GravaI32(p + 68, nEsquerda);
    GravaI32(p + 72, nDireita);
    GravaI32(p + 76, nFilho);
    GravaBytes(p + 80, classe, 16);
    GravaU32(p + 96, nEstado);
    GravaU64(p + 100, nCriacao);
    GravaU64(p + 108, nModificacao);
    GravaI32(p + 116, nInicio);
    GravaU32(p + 120, nTamanho);
    // The high size word is written as zero whatever nTamanhoAlto holds, so sizes are carried only
    // in their low 32 bits.
    GravaU32(p + 124, 0);
}
