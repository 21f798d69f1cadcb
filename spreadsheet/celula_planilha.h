// One cell of a sheet's table: empty, a 32-bit integer, a double, an 8-bit (Windows-1252)
// text, a UTF-16 text or a formula (its text, "=R3C5 ^ 2"). Texts are stored as given.
// Each cell names the XF record of its format (0 unless a formatted export sets one).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class CelulaPlanilha {
public:
    enum : int32_t { VAZIA = 0, INTEIRO = 1, REAL = 2, TEXTO = 3, TEXTO_UNICODE = 4, FORMULA = 5 };

    CelulaPlanilha() = default;
    CelulaPlanilha(const CelulaPlanilha& o);
    CelulaPlanilha& operator=(const CelulaPlanilha& o);
    CelulaPlanilha(CelulaPlanilha&&) noexcept = default;
    CelulaPlanilha& operator=(CelulaPlanilha&&) noexcept = default;

    void DefineInteiro(int32_t v);
    void DefineReal(double v);
    void DefineTexto(std::string_view s);
    void DefineTextoUnicode(std::u16string_view s);
    void DefineFormula(std::string_view s);
    void Esvazia();
    void DefineXF(uint16_t xf) { nXF = xf; }
    uint16_t XF() const { return nXF; }

    int32_t Tipo() const { return nTipo; }
    int32_t ObtemInteiro() const { return nTipo == INTEIRO ? nInteiro : 0; }
    bool ObtemInteiro(int32_t& v) const;
    double ObtemReal() const { return nTipo == REAL ? dReal : 0.0; }
    bool ObtemReal(double& v) const;
    // The text of a text cell of that kind, else nullptr.
    const std::string* ObtemTexto() const;
    const std::u16string* ObtemTextoUnicode() const;
    const std::string* ObtemFormula() const;
    bool CopiaTexto(std::string& destino) const;
    bool CopiaTextoUnicode(std::u16string& destino) const;
    // Characters of szTexto for a type-3 cell, of wszTexto for any other; -1 when absent.
    int TamanhoTexto() const;

private:
    int32_t nTipo = VAZIA;
    uint16_t nXF = 0;
    int32_t nInteiro = 0;
    double dReal = 0.0;
    std::unique_ptr<std::string> szTexto;
    std::unique_ptr<std::u16string> wszTexto;
};
