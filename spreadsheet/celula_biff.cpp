#include "spreadsheet/celula_biff.h"

#include "spreadsheet/codec_le.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

CelulaBiff CelulaBiff::Rk(uint16_t linha, uint16_t coluna, uint32_t rk) {
    CelulaBiff c;
    c.nCodigo = RK;
    c.nLinha = linha;
    c.nColuna = coluna;
    c.nValor = rk;
    return c;
}

CelulaBiff CelulaBiff::Numero(uint16_t linha, uint16_t coluna, double valor) {
    CelulaBiff c;
    c.nCodigo = NUMBER;
    c.nLinha = linha;
    c.nColuna = coluna;
    std::memcpy(&c.nValor, &valor, sizeof valor);
    return c;
}

CelulaBiff CelulaBiff::Texto(uint16_t linha, uint16_t coluna, uint32_t indiceSST) {
    CelulaBiff c;
    c.nCodigo = LABELSST;
    c.nLinha = linha;
    c.nColuna = coluna;
    c.nValor = indiceSST;
    return c;
}

CelulaBiff CelulaBiff::Formula(uint16_t linha, uint16_t coluna, double resultado,
                               const std::vector<uint8_t>& tokens) {
    CelulaBiff c;
    c.nCodigo = FORMULA;
    c.nLinha = linha;
    c.nColuna = coluna;
    c.vMais.assign(16 + tokens.size(), 0); // result, options, chn, size, tokens
    if (std::isfinite(resultado)) {
        GravaDouble(c.vMais.data(), resultado);
    } else {
        c.vMais[0] = 0x02; // an error value
        c.vMais[2] = 0x24; // #NUM!
        GravaU16(c.vMais.data() + 6, 0xFFFF);
    }
    GravaU16(c.vMais.data() + 14, static_cast<uint16_t>(tokens.size()));
    GravaBytes(c.vMais.data() + 16, tokens.data(), tokens.size());
    return c;
}

CelulaBiff CelulaBiff::MulRk(uint16_t linha, uint16_t primeiraColuna,
                             const std::vector<uint32_t>& rks) {
    CelulaBiff c;
    c.nCodigo = MULRK;
    c.nLinha = linha;
    c.nColuna = primeiraColuna;
    c.vMais.resize(6 * rks.size());
    for (size_t i = 0; i < rks.size(); ++i) {
        GravaU16(&c.vMais[6 * i], 0);
        GravaU32(&c.vMais[6 * i + 2], rks[i]);
    }
    return c;
}

size_t CelulaBiff::NumeroCelulas() const {
    if (nCodigo == MULRK) return vMais.size() / 6;
    if (nCodigo == MULBLANK) return vMais.size() / 2;
    return 1;
}

double CelulaBiff::Real() const {
    double d;
    std::memcpy(&d, &nValor, sizeof d);
    return d;
}

uint32_t CelulaBiff::ValorRK(size_t i) const {
    if (nCodigo == MULRK) return i < vMais.size() / 6 ? LeU32(&vMais[6 * i + 2]) : 0;
    return static_cast<uint32_t>(nValor);
}

CelulaBiff::Resultado CelulaBiff::TipoResultado() const {
    // A result whose last two bytes are 0xFFFF is not a double: byte 0 says what it is.
    if (vMais.size() < 8 || LeU16(&vMais[6]) != 0xFFFF) return Resultado::NUMERO;
    switch (vMais[0]) {
    case 0: return Resultado::TEXTO;
    case 1: return Resultado::LOGICO;
    case 2: return Resultado::ERRO;
    default: return Resultado::TEXTO_VAZIO;
    }
}

double CelulaBiff::ResultadoNumero() const { return vMais.size() < 8 ? 0.0 : LeDouble(vMais.data()); }

uint32_t CelulaBiff::TamanhoDados() const {
    switch (nCodigo) {
    case BLANK: return 6;
    case BOOLERR: return 8;
    case LABELSST: return 10;
    case NUMBER: return 14;
    case RK: return 10;
    case MULRK:
    case MULBLANK: return static_cast<uint32_t>(6 + vMais.size());
    case FORMULA: return static_cast<uint32_t>(6 + vMais.size());
    default: return 0;
    }
}

size_t CelulaBiff::Grava(uint8_t* p) const {
    const uint32_t d = TamanhoDados();
    if (d == 0) return 0;
    GravaU16(p, nCodigo);
    GravaU16(p + 2, static_cast<uint16_t>(d));
    uint8_t* q = p + 4;
    GravaU16(q, nLinha);
    GravaU16(q + 2, nColuna);
    switch (nCodigo) {
    case MULRK:
    case MULBLANK:
        GravaBytes(q + 4, vMais.data(), vMais.size());
        GravaU16(q + 4 + vMais.size(), static_cast<uint16_t>(nColuna + NumeroCelulas() - 1));
        break;
    case FORMULA:
        GravaU16(q + 4, nXF);
        GravaBytes(q + 6, vMais.data(), vMais.size());
        break;
    default:
        GravaU16(q + 4, nXF);
        if (nCodigo == NUMBER) GravaU64(q + 6, nValor);
        else if (nCodigo == RK || nCodigo == LABELSST) GravaU32(q + 6, static_cast<uint32_t>(nValor));
        else if (nCodigo == BOOLERR) GravaU16(q + 6, static_cast<uint16_t>(nValor));
        break;
    }
    return 4 + d;
}

size_t CelulaBiff::Le(const uint8_t* p, size_t n) {
    if (n < 4) return 0;
    uint16_t codigo = LeU16(p);
    size_t d = LeU16(p + 2);
    if (4 + d > n) return 0;
    const uint8_t* q = p + 4;
    *this = CelulaBiff{};
    nCodigo = codigo;
    size_t minimo = 0;
    switch (codigo) {
    case BLANK: minimo = 6; break;
    case BOOLERR: minimo = 8; break;
    case LABELSST:
    case RK: minimo = 10; break;
    case NUMBER: minimo = 14; break;
    case MULRK: minimo = 12; break;
    case MULBLANK: minimo = 8; break;
    case FORMULA: minimo = 20; break;
    default: nCodigo = NENHUM; return 0;
    }
    if (d < minimo) {
        nCodigo = NENHUM;
        return 0;
    }
    nLinha = LeU16(q);
    nColuna = LeU16(q + 2);
    switch (codigo) {
    case MULRK:
        vMais.assign(q + 4, q + 4 + ((d - 6) / 6) * 6);
        break;
    case MULBLANK:
        vMais.assign(q + 4, q + 4 + ((d - 6) / 2) * 2);
        break;
    case FORMULA:
        nXF = LeU16(q + 4);
        vMais.assign(q + 6, q + d);
        return LeSeguintesFormula(p, n, 4 + d);
    default:
        nXF = LeU16(q + 4);
        if (codigo == NUMBER) nValor = LeU64(q + 6);
        else if (codigo == RK || codigo == LABELSST) nValor = LeU32(q + 6);
        else if (codigo == BOOLERR) nValor = LeU16(q + 6);
        break;
    }
    return 4 + d;
}

namespace {
// Reads the record at p + lidos into a new R when it has one of the codes; adds the bytes it
// took to lidos. False when the record is there but damaged.
template <typename R, typename D>
bool LeSeHouver(const uint8_t* p, size_t n, size_t& lidos, std::initializer_list<uint16_t> codigos,
                D& destino) {
    if (lidos + 4 > n) return true;
    uint16_t c = LeU16(p + lidos);
    if (std::find(codigos.begin(), codigos.end(), c) == codigos.end()) return true;
    auto r = std::make_shared<R>();
    size_t k = r->Le(p + lidos, n - lidos);
    if (k == 0) return false;
    lidos += k;
    destino = std::move(r);
    return true;
}
} // namespace

size_t CelulaBiff::LeSeguintesFormula(const uint8_t* p, size_t n, size_t lidos) {
    bool ok =
        LeSeHouver<CRegistroARRAY>(p, n, lidos, {CRegistroARRAY::CODIGO}, pIntervalo) &&
        (pIntervalo || LeSeHouver<CRegistroSHRFMLA>(
                           p, n, lidos, {CRegistroSHRFMLA::CODIGO, CRegistroSHRFMLA5::CODIGO},
                           pIntervalo)) &&
        (pIntervalo ||
         LeSeHouver<CRegistroDATATABLE>(
             p, n, lidos, {CRegistroDATATABLE::CODIGO, CRegistroDATATABLE::CODIGO_BIFF8},
             pIntervalo)) &&
        LeSeHouver<CRegistroSTRING>(p, n, lidos, {CRegistroSTRING::CODIGO}, pTexto);
    if (!ok) {
        *this = CelulaBiff{};
        return 0;
    }
    return lidos;
}
