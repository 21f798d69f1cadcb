/*
 * Reads and writes the frame every BIFF8 record shares: a 4-byte header of code and data length,
 * then data. Data longer than MAX_DADOS is written as a first piece followed by CONTINUE pieces,
 * each with its own header. Le joins those pieces into vDados and remembers where each began, and
 * Grava reuses those positions, so a record read in is written out split at the same places.
 * Subclasses only turn fields into vDados and back through Serializa and Interpreta.
 */
#include "spreadsheet/registro_biff.h"

#include "spreadsheet/codec_le.h"

#include <algorithm>

CRegistroBiff::CRegistroBiff(uint16_t codigo, uint32_t tamanhoDados)
    : nCodigo(codigo), nTamanhoDados(tamanhoDados), nTamanhoRegistro(4 + tamanhoDados) {}

uint32_t CRegistroBiff::TamanhoComContinuacao(uint32_t d, size_t nPosicoes) {
    // For 20,000 data bytes without positions: 3 pieces, so 2 CONTINUE headers, giving 4 + 20,000
    // + 8 = 20,012. 8,224 bytes give 8,228, and 0 bytes give 4.
    size_t m = nPosicoes ? nPosicoes : (d > 0 ? (d + MAX_DADOS - 1) / MAX_DADOS - 1 : 0);
    return static_cast<uint32_t>(4 + d + 4 * m);
}

uint32_t CRegistroBiff::TamanhoDados() { return nTamanhoDados; }

uint32_t CRegistroBiff::TamanhoRegistro() {
    nTamanhoRegistro = TamanhoComContinuacao(TamanhoDados(), vInicioContinuacao.size());
    return nTamanhoRegistro;
}

size_t CRegistroBiff::Grava(uint8_t* destino) {
    // Serializa runs first, so the sizes written come from freshly laid out data.
    Serializa();
    const uint32_t d = static_cast<uint32_t>(vDados.size());
    nTamanhoDados = d;
    uint8_t* p = destino;
    p += GravaU16(p, nCodigo);
    auto pedaco = [&](uint32_t de, uint32_t ate) {
        p += GravaU16(p, static_cast<uint16_t>(ate - de));
        p += GravaBytes(p, vDados.data() + de, ate - de);
    };
    if (vInicioContinuacao.empty()) {
        uint32_t i = 0;
        // Each full piece is followed by the CONTINUE code, whose length the next pedaco writes;
        // exactly 8,224 bytes give no CONTINUE.
        while (d - i > MAX_DADOS) {
            pedaco(i, i + MAX_DADOS);
            i += MAX_DADOS;
            p += GravaU16(p, CODIGO_CONTINUE);
        }
        pedaco(i, d);
    } else {
        uint32_t anterior = 0;
        for (uint32_t pos : vInicioContinuacao) {
            pedaco(anterior, pos);
            p += GravaU16(p, CODIGO_CONTINUE);
            anterior = pos;
        }
        pedaco(anterior, d);
    }
    nTamanhoRegistro = static_cast<uint32_t>(p - destino);
    return nTamanhoRegistro;
}

size_t CRegistroBiff::Le(const uint8_t* p, size_t n) {
    if (n < 4) return 0;
    nCodigo = LeU16(p);
    size_t tam = LeU16(p + 2);
    if (4 + tam > n) return 0;
    vDados.assign(p + 4, p + 4 + tam);
    size_t lidos = 4 + tam;
    vInicioContinuacao.clear();
    // Every directly following CONTINUE record joins the data; a truncated one fails the whole
    // record.
    while (lidos + 4 <= n && LeU16(p + lidos) == CODIGO_CONTINUE) {
        size_t k = LeU16(p + lidos + 2);
        if (lidos + 4 + k > n) return 0;
        vInicioContinuacao.push_back(static_cast<uint32_t>(vDados.size()));
        vDados.insert(vDados.end(), p + lidos + 4, p + lidos + 4 + k);
        lidos += 4 + k;
    }
    nTamanhoDados = static_cast<uint32_t>(vDados.size());
    nTamanhoRegistro = static_cast<uint32_t>(lidos);
    return Interpreta() ? lidos : 0;
}
