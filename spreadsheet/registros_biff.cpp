#include "spreadsheet/registros_biff.h"

#include "spreadsheet/codec_le.h"

namespace {
// Field writer over a record's data bytes.
struct Campos {
    std::vector<uint8_t>& v;
    size_t i = 0;
    explicit Campos(std::vector<uint8_t>& dados, size_t n) : v(dados) { v.assign(n, 0); }
    void u8(uint8_t x) { v[i++] = x; }
    void u16(uint16_t x) { i += GravaU16(v.data() + i, x); }
    void u32(uint32_t x) { i += GravaU32(v.data() + i, x); }
};
bool Tem(const std::vector<uint8_t>& v, size_t n) { return v.size() >= n; }
} // namespace

void CRegistroBOF::Serializa() {
    Campos c(vDados, 16);
    c.u16(nVersao), c.u16(nTipo), c.u16(nBuild), c.u16(nAno), c.u32(nHistorico);
    c.u32(nVersaoMinima);
}
bool CRegistroBOF::Interpreta() {
    if (!Tem(vDados, 4)) return false;
    nVersao = LeU16(vDados.data());
    nTipo = LeU16(vDados.data() + 2);
    return true;
}

void CRegistroWINDOW1::Serializa() {
    Campos c(vDados, 18);
    for (uint16_t x : {nX, nY, nLargura, nAltura, nOpcoes, nAtiva, nPrimeiraAba, nSelecionadas,
                       nRazaoAbas})
        c.u16(x);
}
bool CRegistroWINDOW1::Interpreta() {
    if (!Tem(vDados, 18)) return false;
    nAtiva = LeU16(vDados.data() + 10);
    return true;
}

CRegistroFONT::CRegistroFONT() : CRegistroBiff(0x0031, 0) {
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
    c.u8(nSublinhado), c.u8(nFamilia), c.u8(nCharset), c.u8(0);
    nome.Grava(vDados.data() + 14);
}
bool CRegistroFONT::Interpreta() {
    if (!Tem(vDados, 14)) return false;
    nAltura = LeU16(vDados.data());
    nPeso = LeU16(vDados.data() + 6);
    return nome.Le(vDados.data() + 14, vDados.size() - 14) > 0;
}

void CRegistroXF::Serializa() {
    Campos c(vDados, 20);
    c.u16(nFonte), c.u16(nFormato), c.u16(nProtecao);
    c.u8(nAlinhamento), c.u8(nRotacao), c.u8(nRecuo), c.u8(nUsados);
    c.u32(nBordas), c.u32(nCoresBordas), c.u16(nCoresFundo);
}
bool CRegistroXF::Interpreta() {
    if (!Tem(vDados, 20)) return false;
    nFonte = LeU16(vDados.data());
    nFormato = LeU16(vDados.data() + 2);
    return true;
}

uint32_t CRegistroSTYLE::TamanhoDados() {
    return nTamanhoDados = static_cast<uint32_t>(Interno() ? 4 : 2 + nome.Tamanho());
}
void CRegistroSTYLE::Serializa() {
    Campos c(vDados, TamanhoDados());
    c.u16(nXF);
    if (Interno()) c.u8(nEstiloInterno), c.u8(nNivel);
    else nome.Grava(vDados.data() + 2);
}
bool CRegistroSTYLE::Interpreta() {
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
    c.u32(nPosicao), c.u8(nVisibilidade), c.u8(nTipo);
    nome.Grava(vDados.data() + 6);
}
bool CRegistroBOUNDSHEET::Interpreta() {
    if (!Tem(vDados, 8)) return false;
    nPosicao = LeU32(vDados.data());
    nVisibilidade = vDados[4];
    nTipo = vDados[5];
    return nome.Le(vDados.data() + 6, vDados.size() - 6) > 0;
}

uint32_t CRegistroINDEX::TamanhoDados() {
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
    for (size_t i = 16; i + 4 <= vDados.size(); i += 4) vPosicoesDBCELL.push_back(LeU32(&vDados[i]));
    return true;
}

void CRegistroDIMENSIONS::Serializa() {
    Campos c(vDados, 14);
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
    c.u16(nOpcoes), c.u16(nLinhaTopo), c.u16(nColunaEsquerda), c.u32(nCorGrade);
    c.u16(nZoomQuebra), c.u16(nZoomNormal), c.u32(0);
}
bool CRegistroWINDOW2::Interpreta() {
    if (!Tem(vDados, 10)) return false;
    nOpcoes = LeU16(vDados.data());
    return true;
}
