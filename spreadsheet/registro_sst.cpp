// The shared-string table: where its CONTINUE records begin, its bytes, and its reading.
#include "spreadsheet/codec_le.h"
#include "spreadsheet/registros_biff.h"

#include <algorithm>

// Lays the table out (into destino when given) and records the split positions. A string
// that does not fit is split inside its characters; the CONTINUE record that begins there
// starts with the string's option byte. With fewer than 12 bytes left a string moves whole
// into a new record; its header is never split.
uint32_t CRegistroSST::Dispoe(uint8_t* destino, std::vector<uint32_t>* inicios) {
    // tam is the data offset reached, starting after the two 4-byte counts; limite is the data
    // offset where the current piece ends.
    vInicioContinuacao.clear();
    size_t tam = 8;
    size_t limite = MAX_DADOS;
    if (destino) {
        GravaU32(destino, cstTotal);
        GravaU32(destino + 4, cstUnique);
    }
    for (const TextoLongoBiff& t : vTextos) {
        if (inicios) inicios->push_back(static_cast<uint32_t>(tam)); // a move keeps tam
        const size_t n = t.BytesCaracteres();
        const bool u = t.GravaUnicode();
        // 3 is the string's header, a 2-byte character count and the option byte, as written
        // below.
        if (tam + n + 3 <= limite) {
            if (destino) t.Grava(destino + tam);
            tam += n + 3;
            continue;
        }
        // At tam 8,220 only 4 bytes remain, so a new piece starts at 8,220 and limite becomes
        // 16,444.
        if (limite - tam < 12) {
            vInicioContinuacao.push_back(static_cast<uint32_t>(tam));
            limite = tam + MAX_DADOS;
            if (tam + n + 3 <= limite) {
                if (destino) t.Grava(destino + tam);
                tam += n + 3;
                continue;
            }
        }
        if (destino) {
            GravaU16(destino + tam, static_cast<uint16_t>(t.NumeroCaracteres()));
            destino[tam + 2] = u ? 1 : 0;
        }
        tam += 3;
        size_t feitos = 0;
        // An 8-bit string of 10,000 characters at tam 8: the header ends at 11, the first part
        // takes 8,213 characters up to 8,224, a piece starts there, its option byte brings tam to
        // 8,225, and the last 1,787 characters end at 10,012. A Unicode part is cut to an even
        // length so no character is split.
        while (tam + (n - feitos) > limite) {
            size_t parte = limite - tam;
            if (u && parte % 2) --parte;
            if (destino) t.GravaCaracteres(destino + tam, feitos, feitos + parte);
            feitos += parte;
            tam += parte;
            vInicioContinuacao.push_back(static_cast<uint32_t>(tam));
            limite = tam + MAX_DADOS;
            if (destino) destino[tam] = u ? 1 : 0;
            tam += 1;
        }
        if (destino) t.GravaCaracteres(destino + tam, feitos, n);
        tam += n - feitos;
    }
    return static_cast<uint32_t>(tam);
}

// The dry run also refreshes vInicioContinuacao, which Grava then uses for the split positions.
uint32_t CRegistroSST::TamanhoDados() { return nTamanhoDados = Dispoe(nullptr); }

std::vector<uint32_t> CRegistroSST::InicioTextos() {
    std::vector<uint32_t> v;
    nTamanhoDados = Dispoe(nullptr, &v);
    return v;
}

// One bucket per TEXTOS_POR_BALDE strings, pointing at the first string of each. posicaoSST is
// where the SST header lies in the stream. The position adds that header and the 4-byte header of
// each CONTINUE record before the string, and the offset counts from the start of the string's own
// piece, header included. The first string, at data offset 8, gives posicaoSST + 12 and offset 12.
void CRegistroEXTSST::Preenche(CRegistroSST& sst, uint32_t posicaoSST) {
    const std::vector<uint32_t> inicios = sst.InicioTextos(); // also sets the split positions
    const std::vector<uint32_t>& quebras = sst.vInicioContinuacao;
    nTextosPorBalde = TEXTOS_POR_BALDE;
    vBaldes.clear();
    for (size_t k = 0; k < inicios.size(); k += TEXTOS_POR_BALDE) {
        const uint32_t d = inicios[k];
        // The CONTINUE records that begin at or before the string: their headers lie before it.
        const size_t j = std::upper_bound(quebras.begin(), quebras.end(), d) - quebras.begin();
        const uint32_t inicioRegistro = j == 0 ? 0 : quebras[j - 1];
        vBaldes.push_back({static_cast<uint32_t>(posicaoSST + 4 + d + 4 * j),
                           static_cast<uint16_t>(4 + d - inicioRegistro)});
    }
}

uint32_t CRegistroEXTSST::TamanhoDados() {
    return nTamanhoDados = static_cast<uint32_t>(2 + 8 * vBaldes.size());
}

void CRegistroEXTSST::Serializa() {
    vDados.assign(TamanhoDados(), 0);
    size_t i = GravaU16(vDados.data(), nTextosPorBalde);
    for (const Balde& b : vBaldes) {
        i += GravaU32(vDados.data() + i, b.nPosicao);
        i += GravaU16(vDados.data() + i, b.nDeslocamento);
        // Each bucket is 8 bytes, ending in 2 zero bytes, which Interpreta reads past.
        i += GravaU16(vDados.data() + i, 0);
    }
}

bool CRegistroEXTSST::Interpreta() {
    if (vDados.size() < 2) return false;
    nTextosPorBalde = LeU16(vDados.data());
    vBaldes.clear();
    for (size_t i = 2; i + 8 <= vDados.size(); i += 8)
        vBaldes.push_back({LeU32(&vDados[i]), LeU16(&vDados[i + 4])});
    return true;
}

void CRegistroSST::Serializa() {
    vDados.assign(TamanhoDados(), 0);
    Dispoe(vDados.data());
}

// Reads the string at pos, moving pos past it and proxima past the splits it crossed. Flag 0x08
// adds a 2-byte count of 4-byte entries, and 0x04 a 4-byte byte count; both are skipped after the
// characters.
bool LeTextoLongoContinuado(const std::vector<uint8_t>& dados,
                            const std::vector<uint32_t>& quebras, size_t& pos, size_t& proxima,
                            TextoLongoBiff& saida) {
    const size_t fim = dados.size();
    if (pos + 3 > fim) return false;
    size_t c = LeU16(&dados[pos]);
    uint8_t flags = dados[pos + 2];
    pos += 3;
    size_t runs = 0, ext = 0;
    if (flags & 0x08) {
        if (pos + 2 > fim) return false;
        runs = LeU16(&dados[pos]);
        pos += 2;
    }
    if (flags & 0x04) {
        if (pos + 4 > fim) return false;
        ext = LeU32(&dados[pos]);
        pos += 4;
    }
    while (proxima < quebras.size() && quebras[proxima] < pos) ++proxima;
    bool u = flags & 1;
    std::u16string texto;
    while (texto.size() < c) {
        // At a split the character width is read anew, so one string may switch between 8-bit and
        // 16-bit characters.
        if (proxima < quebras.size() && quebras[proxima] == pos) {
            if (pos >= fim) return false;
            u = dados[pos] & 1; // a continued string restarts with its option byte
            ++pos;
            ++proxima;
            continue;
        }
        size_t limite = proxima < quebras.size() ? quebras[proxima] : fim;
        size_t largura = u ? 2 : 1;
        // A character crossing a split or the end of the data fails the string.
        if (pos + largura > limite) return false;
        texto.push_back(u ? static_cast<char16_t>(LeU16(&dados[pos])) : dados[pos]);
        pos += largura;
    }
    // Added in 64 bits so that a huge count cannot wrap around before the bounds check.
    uint64_t resto = 4 * uint64_t{runs} + ext;
    if (pos + resto > fim) return false;
    pos += static_cast<size_t>(resto);
    // The text stays 8-bit only when it was stored compressed and every character fits a byte; a
    // compressed string continued as 16-bit characters such as 0x3B1 becomes Unicode.
    bool bOitoBits = !(flags & 1) && std::all_of(texto.begin(), texto.end(),
                                                 [](char16_t ch) { return ch < 0x100; });
    if (bOitoBits) saida.DefineTexto(std::string(texto.begin(), texto.end()));
    else saida.DefineTextoUnicode(std::move(texto));
    return true;
}

bool CRegistroSST::Interpreta() {
    if (vDados.size() < 8) return false;
    cstTotal = LeU32(vDados.data());
    cstUnique = LeU32(vDados.data() + 4);
    vTextos.clear();
    size_t pos = 8;
    size_t proxima = 0; // the first split position not yet passed
    // Stops quietly when fewer than 3 bytes remain, so vTextos may hold fewer strings than
    // cstUnique.
    for (uint32_t k = 0; k < cstUnique && pos + 3 <= vDados.size(); ++k) {
        TextoLongoBiff t;
        if (!LeTextoLongoContinuado(vDados, vInicioContinuacao, pos, proxima, t)) return false;
        vTextos.push_back(std::move(t));
    }
    return true;
}
