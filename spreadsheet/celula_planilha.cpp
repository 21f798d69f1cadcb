#include "spreadsheet/celula_planilha.h"

CelulaPlanilha::CelulaPlanilha(const CelulaPlanilha& o)
    : nTipo(o.nTipo), nXF(o.nXF), nInteiro(o.nInteiro), dReal(o.dReal),
      szTexto(o.szTexto ? std::make_unique<std::string>(*o.szTexto) : nullptr),
      wszTexto(o.wszTexto ? std::make_unique<std::u16string>(*o.wszTexto) : nullptr) {}

CelulaPlanilha& CelulaPlanilha::operator=(const CelulaPlanilha& o) {
    if (this != &o) *this = CelulaPlanilha(o);
    return *this;
}

void CelulaPlanilha::DefineInteiro(int32_t v) {
    nTipo = INTEIRO;
    nInteiro = v;
}

void CelulaPlanilha::DefineReal(double v) {
    nTipo = REAL;
    dReal = v;
}

void CelulaPlanilha::DefineTexto(std::string_view s) {
    nTipo = TEXTO;
    szTexto = std::make_unique<std::string>(s);
    wszTexto.reset();
}

void CelulaPlanilha::DefineTextoUnicode(std::u16string_view s) {
    nTipo = TEXTO_UNICODE;
    wszTexto = std::make_unique<std::u16string>(s);
    szTexto.reset();
}

void CelulaPlanilha::DefineFormula(std::string_view s) {
    nTipo = FORMULA;
    szTexto = std::make_unique<std::string>(s);
    wszTexto.reset();
}

void CelulaPlanilha::Esvazia() {
    nTipo = VAZIA;
    szTexto.reset();
    wszTexto.reset();
}

bool CelulaPlanilha::ObtemInteiro(int32_t& v) const {
    if (nTipo != INTEIRO) return false;
    v = nInteiro;
    return true;
}

bool CelulaPlanilha::ObtemReal(double& v) const {
    if (nTipo != REAL) return false;
    v = dReal;
    return true;
}

const std::string* CelulaPlanilha::ObtemTexto() const {
    return nTipo == TEXTO ? szTexto.get() : nullptr;
}

const std::u16string* CelulaPlanilha::ObtemTextoUnicode() const {
    return nTipo == TEXTO_UNICODE ? wszTexto.get() : nullptr;
}

const std::string* CelulaPlanilha::ObtemFormula() const {
    return nTipo == FORMULA ? szTexto.get() : nullptr;
}

bool CelulaPlanilha::CopiaTexto(std::string& destino) const {
    if (!ObtemTexto()) return false;
    destino = *szTexto;
    return true;
}

bool CelulaPlanilha::CopiaTextoUnicode(std::u16string& destino) const {
    if (!ObtemTextoUnicode()) return false;
    destino = *wszTexto;
    return true;
}

int CelulaPlanilha::TamanhoTexto() const {
    if (nTipo == TEXTO) return szTexto ? static_cast<int>(szTexto->size()) : -1;
    return wszTexto ? static_cast<int>(wszTexto->size()) : -1;
}
