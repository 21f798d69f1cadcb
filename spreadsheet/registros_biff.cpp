/*
 * Gives each record kind its data layout. Serializa lays the fields out at fixed offsets through
 * Campos, and the sizes it uses come from TamanhoDados, which variable-length records override so
 * that sizes worked out before writing match what Grava produces. Interpreta checks a minimum
 * length and takes back only some fields; the rest keep their defaults, so a loaded record written
 * again carries those defaults.
 */
#include "spreadsheet/registros_biff.h"

#include "spreadsheet/codec_le.h"

namespace {
// Field writer over a record's data bytes.
struct Campos {
    std::vector<uint8_t>& v;
    size_t i = 0;
    // Zero-fills n bytes, so fields never written are 0. Writes past n are not checked, so each
    // Serializa must pass the full size of its layout.
    explicit Campos(std::vector<uint8_t>& dados, size_t n) : v(dados) { v.assign(n, 0); }
    void u8(uint8_t x) { v[i++] = x; }
    void u16(uint16_t x) { i += GravaU16(v.data() + i, x); }
    void u32(uint32_t x) { i += GravaU32(v.data() + i, x); }
};
bool Tem(const std::vector<uint8_t>& v, size_t n) { return v.size() >= n; }
} // namespace

void CRegistroBOF::Serializa() {
    Campos c(vDados, 16);
    // 16 bytes: four 16-bit fields, then two 32-bit ones.
    c.u16(nVersao), c.u16(nTipo), c.u16(nBuild), c.u16(nAno), c.u32(nHistorico);
    c.u32(nVersaoMinima);
}
bool CRegistroBOF::Interpreta() {
    // Only version and type are taken back.
    if (!Tem(vDados, 4)) return false;
    nVersao = LeU16(vDados.data());
    nTipo = LeU16(vDados.data() + 2);
    return true;
}

void CRegistroWINDOW1::Serializa() {
    Campos c(vDados, 18);
    // Nine 16-bit fields in this order make the 18 bytes.
    for (uint16_t x : {nX, nY, nLargura, nAltura, nOpcoes, nAtiva, nPrimeiraAba, nSelecionadas,
                       nRazaoAbas})
        c.u16(x);
}
bool CRegistroWINDOW1::Interpreta() {
    if (!Tem(vDados, 18)) return false;
    // All 18 bytes are required, yet only the active index at offset 10 is read.
    nAtiva = LeU16(vDados.data() + 10);
    return true;
}

CRegistroFONT::CRegistroFONT() : CRegistroBiff(0x0031, 0) {
    // The sizes are set after the default name, so a fresh record reports its true length.
    nome.DefineTextoUnicode(u"Arial");
    nTamanhoDados = TamanhoDados();
    nTamanhoRegistro = 4 + nTamanhoDados;
}
uint32_t CRegistroFONT::TamanhoDados() {
    return nTamanhoDados = static_cast<uint32_t>(14 + nome.Tamanho());
}
void CRegistroFONT::Serializa() {
    Campos c(vDados, TamanhoDados());
    c.u16(nAltura), c.u16(nOpcoes), c.u16(nCor), c.u16(nPeso), c.u16(nEscape);
    // The zero byte fills offset 13, so the name starts at 14.
    c.u8(nSublinhado), c.u8(nFamilia), c.u8(nCharset), c.u8(0);
    nome.Grava(vDados.data() + 14);
}
bool CRegistroFONT::Interpreta() {
    if (!Tem(vDados, 14)) return false;
    nAltura = LeU16(vDados.data());
    nPeso = LeU16(vDados.data() + 6);
    // A font whose name does not parse is refused whole.
    return nome.Le(vDados.data() + 14, vDados.size() - 14) > 0;
}

void CRegistroXF::Serializa() {
    Campos c(vDados, 20);
    c.u16(nFonte), c.u16(nFormato), c.u16(nProtecao);
    c.u8(nAlinhamento), c.u8(nRotacao), c.u8(nRecuo), c.u8(nUsados);
    // 6 + 4 + 8 + 2 = 20 bytes.
    c.u32(nBordas), c.u32(nCoresBordas), c.u16(nCoresFundo);
}
bool CRegistroXF::Interpreta() {
    if (!Tem(vDados, 20)) return false;
    nFonte = LeU16(vDados.data());
    nFormato = LeU16(vDados.data() + 2);
    return true;
}

uint32_t CRegistroSTYLE::TamanhoDados() {
    // An internal style has 4 bytes: the XF, then two bytes; a named one has 2 bytes plus its
    // name.
    return nTamanhoDados = static_cast<uint32_t>(Interno() ? 4 : 2 + nome.Tamanho());
}
void CRegistroSTYLE::Serializa() {
    Campos c(vDados, TamanhoDados());
    c.u16(nXF);
    if (Interno()) c.u8(nEstiloInterno), c.u8(nNivel);
    else nome.Grava(vDados.data() + 2);
}
bool CRegistroSTYLE::Interpreta() {
    // 4 bytes are required even for a named style; nXF is set before the Interno() test.
    if (!Tem(vDados, 4)) return false;
    nXF = LeU16(vDados.data());
    if (Interno()) {
        nEstiloInterno = vDados[2];
        nNivel = vDados[3];
        return true;
    }
    return nome.Le(vDados.data() + 2, vDados.size() - 2) > 0;
}

CRegistroBOUNDSHEET::CRegistroBOUNDSHEET() : CRegistroBiff(0x0085, 0) {
    nome.DefineTexto("Sheet1");
    nTamanhoDados = TamanhoDados();
    nTamanhoRegistro = 4 + nTamanhoDados;
}
uint32_t CRegistroBOUNDSHEET::TamanhoDados() {
    return nTamanhoDados = static_cast<uint32_t>(6 + nome.Tamanho());
}
void CRegistroBOUNDSHEET::Serializa() {
    Campos c(vDados, TamanhoDados());
    // A 4-byte nPosicao, visibility and type bytes, then the name at 6.
    c.u32(nPosicao), c.u8(nVisibilidade), c.u8(nTipo);
    nome.Grava(vDados.data() + 6);
}
bool CRegistroBOUNDSHEET::Interpreta() {
    // 8 bytes are required although the fixed part is 6.
    if (!Tem(vDados, 8)) return false;
    nPosicao = LeU32(vDados.data());
    nVisibilidade = vDados[4];
    nTipo = vDados[5];
    return nome.Le(vDados.data() + 6, vDados.size() - 6) > 0;
}

uint32_t CRegistroINDEX::TamanhoDados() {
    // 16 fixed bytes plus 4 per DBCELL position: three positions give 28.
    return nTamanhoDados = static_cast<uint32_t>(16 + 4 * vPosicoesDBCELL.size());
}
void CRegistroINDEX::Serializa() {
    Campos c(vDados, TamanhoDados());
    c.u32(0), c.u32(nPrimeiraLinha), c.u32(nFimLinhas), c.u32(0);
    for (uint32_t p : vPosicoesDBCELL) c.u32(p);
}
bool CRegistroINDEX::Interpreta() {
    if (!Tem(vDados, 16)) return false;
    nPrimeiraLinha = LeU32(vDados.data() + 4);
    nFimLinhas = LeU32(vDados.data() + 8);
    vPosicoesDBCELL.clear();
    // Every remaining whole 4-byte word is a position; 1 to 3 trailing bytes are ignored.
    for (size_t i = 16; i + 4 <= vDados.size(); i += 4) vPosicoesDBCELL.push_back(LeU32(&vDados[i]));
    return true;
}

void CRegistroDIMENSIONS::Serializa() {
    Campos c(vDados, 14);
    // 14 bytes with a trailing zero word, while Interpreta needs only 12.
    c.u32(nPrimeiraLinha), c.u32(nFimLinhas), c.u16(nPrimeiraColuna), c.u16(nFimColunas);
    c.u16(0);
}
bool CRegistroDIMENSIONS::Interpreta() {
    if (!Tem(vDados, 12)) return false;
    nPrimeiraLinha = LeU32(vDados.data());
    nFimLinhas = LeU32(vDados.data() + 4);
    nPrimeiraColuna = LeU16(vDados.data() + 8);
    nFimColunas = LeU16(vDados.data() + 10);
    return true;
}

void CRegistroROW::Serializa() {
    Campos c(vDados, 16);
    // 16 bytes: two zero words at 8 and 10, options at 12. Interpreta takes back row and column
    // range only, so height and options keep their defaults.
    c.u16(nLinha), c.u16(nPrimeiraColuna), c.u16(nFimColunas), c.u16(nAltura), c.u16(0);
    c.u16(0), c.u32(nOpcoes);
}
bool CRegistroROW::Interpreta() {
    if (!Tem(vDados, 16)) return false;
    nLinha = LeU16(vDados.data());
    nPrimeiraColuna = LeU16(vDados.data() + 2);
    nFimColunas = LeU16(vDados.data() + 4);
    return true;
}

uint32_t CRegistroDBCELL::TamanhoDados() {
    // 4 bytes plus 2 per offset.
    return nTamanhoDados = static_cast<uint32_t>(4 + 2 * vDeslocamentos.size());
}
void CRegistroDBCELL::Serializa() {
    Campos c(vDados, TamanhoDados());
    c.u32(nDistancia);
    for (uint16_t d : vDeslocamentos) c.u16(d);
}
bool CRegistroDBCELL::Interpreta() {
    if (!Tem(vDados, 4)) return false;
    nDistancia = LeU32(vDados.data());
    vDeslocamentos.clear();
    for (size_t i = 4; i + 2 <= vDados.size(); i += 2) vDeslocamentos.push_back(LeU16(&vDados[i]));
    return true;
}

void CRegistroWINDOW2::Serializa() {
    Campos c(vDados, 18);
    // 6 + 4 + 4 + 4 = 18 bytes; Interpreta requires 10 and reads only the options.
    c.u16(nOpcoes), c.u16(nLinhaTopo), c.u16(nColunaEsquerda), c.u32(nCorGrade);
    c.u16(nZoomQuebra), c.u16(nZoomNormal), c.u32(0);
}
bool CRegistroWINDOW2::Interpreta() {
    if (!Tem(vDados, 10)) return false;
    nOpcoes = LeU16(vDados.data());
    return true;
}

uint32_t CRegistroFORMAT::TamanhoDados() {
    // 2 bytes of index, then the text.
    return nTamanhoDados = static_cast<uint32_t>(2 + formato.Tamanho());
}
void CRegistroFORMAT::Serializa() {
    Campos c(vDados, TamanhoDados());
    c.u16(nIndice);
    formato.Grava(vDados.data() + 2);
}

CRegistroPALETTE::CRegistroPALETTE() : CRegistroBiff(0x0092, 2 + 4 * CORES) {
    static constexpr uint32_t padrao[CORES] = {
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
        0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
        0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
        0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
        0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
        0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
        0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
    // The colours are copied from the table into vCores.
    for (int i = 0; i < CORES; ++i) vCores[i] = padrao[i];
}
void CRegistroPALETTE::Serializa() {
    Campos c(vDados, 2 + 4 * CORES);
    c.u16(CORES);
    for (uint32_t cor : vCores) // stored red, green, blue, 0
        c.u8(static_cast<uint8_t>(cor >> 16)), c.u8(static_cast<uint8_t>(cor >> 8)),
            c.u8(static_cast<uint8_t>(cor)), c.u8(0);
}

void CRegistroCOLINFO::Serializa() {
    Campos c(vDados, 12);
    // 12 bytes, the last word zero.
    c.u16(nPrimeira), c.u16(nUltima), c.u16(nLargura), c.u16(nXF), c.u16(nOpcoes), c.u16(0);
}

void CRegistroDEFAULTROWHEIGHT::Serializa() {
    Campos c(vDados, 4);
    // Options first, then the height.
    c.u16(nOpcoes), c.u16(nAltura);
}

uint32_t CRegistroMERGEDCELLS::TamanhoDados() {
    return nTamanhoDados = static_cast<uint32_t>(2 + 8 * vAreas.size());
}
void CRegistroMERGEDCELLS::Serializa() {
    Campos c(vDados, TamanhoDados());
    c.u16(static_cast<uint16_t>(vAreas.size()));
    for (const AreaCelulas& a : vAreas)
        c.u16(a.nPrimeiraLinha), c.u16(a.nUltimaLinha), c.u16(a.nPrimeiraColuna),
            c.u16(a.nUltimaColuna);
}

// Zero-fills n bytes and writes the 6-byte range shared by ARRAY, SHRFMLA and DATATABLE, with
// 8-bit columns; each caller writes its own fields from offset 6 on.
void CRegistroIntervalo::GravaIntervalo(size_t n) {
    Campos c(vDados, n);
    c.u16(nPrimeiraLinha), c.u16(nUltimaLinha), c.u8(nPrimeiraColuna), c.u8(nUltimaColuna);
}
// minimo covers the caller's whole fixed part, so its reads after offset 6 stay in bounds.
bool CRegistroIntervalo::LeIntervalo(size_t minimo) {
    if (!Tem(vDados, minimo)) return false;
    nPrimeiraLinha = LeU16(vDados.data());
    nUltimaLinha = LeU16(vDados.data() + 2);
    nPrimeiraColuna = vDados[4];
    nUltimaColuna = vDados[5];
    return true;
}

uint32_t CRegistroARRAY::TamanhoDados() {
    return nTamanhoDados = static_cast<uint32_t>(12 + vFormula.size());
}
void CRegistroARRAY::Serializa() {
    GravaIntervalo(TamanhoDados());
    GravaU16(vDados.data() + 6, nOpcoes);
    GravaU32(vDados.data() + 8, nReservado);
    GravaBytes(vDados.data() + 12, vFormula.data(), vFormula.size());
}
bool CRegistroARRAY::Interpreta() {
    if (!LeIntervalo(12)) return false;
    nOpcoes = LeU16(vDados.data() + 6);
    nReservado = LeU32(vDados.data() + 8);
    // Everything after the 12 fixed bytes is formula bytes, CONTINUE pieces already joined by the
    // base Le.
    vFormula.assign(vDados.begin() + 12, vDados.end());
    return true;
}

uint32_t CRegistroSHRFMLA::TamanhoDados() {
    return nTamanhoDados = static_cast<uint32_t>(8 + vFormula.size());
}
void CRegistroSHRFMLA::Serializa() {
    GravaIntervalo(TamanhoDados());
    GravaU16(vDados.data() + 6, nReservado);
    GravaBytes(vDados.data() + 8, vFormula.data(), vFormula.size());
}
bool CRegistroSHRFMLA::Interpreta() {
    if (!LeIntervalo(8)) return false;
    nReservado = LeU16(vDados.data() + 6);
    // As for ARRAY, but the formula starts at 8.
    vFormula.assign(vDados.begin() + 8, vDados.end());
    return true;
}

void CRegistroDATATABLE::Serializa() {
    // 16 bytes: range, options, then four words at 8 to 15.
    GravaIntervalo(16);
    GravaU16(vDados.data() + 6, nOpcoes);
    for (int i = 0; i < 4; ++i) GravaU16(vDados.data() + 8 + 2 * i, vEntradas[i]);
}
bool CRegistroDATATABLE::Interpreta() {
    if (!LeIntervalo(16)) return false;
    nOpcoes = LeU16(vDados.data() + 6);
    for (int i = 0; i < 4; ++i) vEntradas[i] = LeU16(vDados.data() + 8 + 2 * i);
    return true;
}

uint32_t CRegistroSTRING::TamanhoDados() {
    // The data is the long text alone.
    return nTamanhoDados = static_cast<uint32_t>(texto.Tamanho());
}
void CRegistroSTRING::Serializa() {
    vDados.assign(TamanhoDados(), 0);
    texto.Grava(vDados.data());
}
bool CRegistroSTRING::Interpreta() {
    // Uses the SST's reader, so a text continued over CONTINUE records is joined and may switch
    // character width at a split.
    size_t pos = 0, proxima = 0;
    return LeTextoLongoContinuado(vDados, vInicioContinuacao, pos, proxima, texto);
}
