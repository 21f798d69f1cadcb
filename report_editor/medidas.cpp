/*
 * Keeps the table of measurement units in a function-local static and converts lengths between
 * twips and text in a chosen unit, using the user's decimal separator. It also handles the font
 * sizes of the format bar and maps document types to their editor options record. Only the first
 * four rows can be the current unit; the other rows serve only as extra abbreviations a typed
 * length may carry. Parsing and formatting use whatever abbreviations the table holds, so their
 * text changes once LoadUnitNames has run.
 */
#include "report_editor/medidas.h"

#include "model/ambiente.h"
#include "resources/textos.h"
#include "shell/nucleo/opcoes_programa.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

std::array<MeasurementUnit, NUM_UNIDADES>& MeasurementUnitTable() {
    static std::array<MeasurementUnit, NUM_UNIDADES> tabela = {{
        {1440, 180, 720, 1440, 90, 283, 0, "\""},
        {568, 142, 284, 568, 142, 243, 1, "cm"},
        {20, 120, 720, 720, 100, 310, 1, "pt"},
        {240, 240, 1440, 1440, 120, 307, 1, "pi"},
        {1440, 180, 720, 1440, 90, 284, 0, "in"},
        {1440, 180, 720, 1440, 90, 285, 0, "inch"},
        {1440, 180, 720, 1440, 90, 286, 0, "inches"},
    }};
    return tabela;
}

void LoadUnitNames() {
    for (MeasurementUnit& u : MeasurementUnitTable())
        if (*Texto(u.nIdAbreviacao))
            u.abreviacao = Texto(u.nIdAbreviacao);
}

namespace {
const MeasurementUnit& Unidade(int n) {
    // Any unit outside 0..3 falls back to row 0.
    return MeasurementUnitTable()[static_cast<std::size_t>(n >= 0 && n < 4 ? n : 0)];
}
} // namespace

bool LeNumeroDecimal(std::string_view texto, std::size_t& i, double& valor) {
    const char sep = Separadores().decimal;
    std::string numero;
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+'))
        numero += texto[i++];
    bool digitos = false, ponto = false;
    for (; i < texto.size(); ++i) {
        const char c = texto[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            numero += c;
            digitos = true;
        } else if (c == sep && !ponto) {
            numero += '.';
            ponto = true;
        } else {
            break;
        }
    }
    if (digitos)
        valor = std::strtod(numero.c_str(), nullptr);
    return digitos;
}

std::string TextoTamanhoFonte(int twips) {
    if (twips < 0)
        return {};
    // Twips are rounded to half points: 230 gives 23 half points, shown as "11.5" with the user's
    // separator, and 240 gives 24, shown as "12".
    const long h = (twips + 5) / 10;
    char s[32];
    if (h % 2 == 0)
        std::snprintf(s, sizeof s, "%ld", h / 2);
    else
        std::snprintf(s, sizeof s, "%.1f", h * 0.5);
    std::string t = s;
    for (char& c : t)
        if (c == '.')
            c = Separadores().decimal;
    return t;
}

int LeTamanhoFonte(std::string_view texto) {
    std::size_t i = 0;
    auto brancos = [&] {
        while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t'))
            ++i;
    };
    brancos();
    if (i == texto.size())
        return TAMANHO_NENHUM;
    double v = 0;
    if (!LeNumeroDecimal(texto, i, v))
        return TAMANHO_INVALIDO;
    brancos();
    if (i != texto.size())
        return TAMANHO_INVALIDO;
    // The size is truncated, not rounded, to twips: "12.5" becomes 250.
    return v < 0 ? 0 : static_cast<int>(v * 20);
}

int ErroTamanhoFonte(int twips) {
    if (twips == TAMANHO_INVALIDO)
        return 291;
    if (twips != TAMANHO_NENHUM && (twips < 20 || twips > 32760))
        return 289;
    return 0;
}

bool ParseMeasure(std::string_view texto, int nUnidade, int& twips) {
    std::size_t i = 0;
    // Only blanks are skipped before the number, so a leading tab makes the parse fail.
    while (i < texto.size() && texto[i] == ' ')
        ++i;
    double lido = 0;
    if (!LeNumeroDecimal(texto, i, lido))
        return false;
    const float v = static_cast<float>(lido);
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t'))
        ++i;
    const std::string resto(texto.substr(i));
    int porUnidade = Unidade(nUnidade).nTwipsPorUnidade;
    // A unit after the number is matched, ignoring case, against all seven abbreviations and
    // overrides nUnidade: with the "cm" row at 568 per unit, "2 cm" gives 1136 whatever the
    // current unit is. Any other text after the number fails the parse.
    if (!resto.empty()) {
        bool achou = false;
        for (const MeasurementUnit& u : MeasurementUnitTable())
            if (::strcasecmp(resto.c_str(), u.abreviacao.c_str()) == 0) {
                porUnidade = u.nTwipsPorUnidade;
                achou = true;
                break;
            }
        if (!achou)
            return false;
    }
    const double r = std::round(static_cast<double>(v) * porUnidade);
    if (!std::isfinite(r) || std::fabs(r) > 2147483647.0)
        return false;
    twips = static_cast<int>(r);
    return true;
}

std::string FormatMeasure(int twips, int nDecimais, int nUnidade) {
    const MeasurementUnit& u = Unidade(nUnidade);
    const long long b = u.nTwipsPorUnidade;
    // The decimals are found exactly in integers from the remainder: twips 720 in row 0 (1440 per
    // unit) with two decimals gives the digits "50", trailing zeros trim n to 1, and the text is
    // "0.5" plus the abbreviation.
    long long resto = std::llabs(static_cast<long long>(twips)) % b;
    std::string digitos;
    for (int k = 0; k < nDecimais; ++k) {
        resto *= 10;
        digitos += static_cast<char>('0' + resto / b);
        resto %= b;
    }
    // Round the last decimal up at half, carrying into the digits before it.
    if (nDecimais > 0 && resto * 2 >= b) {
        int k = nDecimais - 1;
        while (k >= 0 && digitos[static_cast<std::size_t>(k)] == '9')
            digitos[static_cast<std::size_t>(k--)] = '0';
        if (k >= 0)
            ++digitos[static_cast<std::size_t>(k)];
    }
    int n = nDecimais;
    while (n > 0 && digitos[static_cast<std::size_t>(n - 1)] == '0')
        --n;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", n, static_cast<double>(twips) / static_cast<double>(b));
    std::string s = buf;
    for (char& c : s)
        if (c == '.')
            c = Separadores().decimal;
    if (u.bEspaco)
        s += ' ';
    return s + u.abreviacao;
}

OpcoesEditor& LookupTypeOptions(OpcoesPrograma& opcoes, int tipo) {
    // Every type without its own record shares this one static record, so changes made through it
    // last for the rest of the run but are not kept in opcoes.
    static OpcoesEditor outro{{}, {}, 0};
    switch (tipo) {
    case 7: case 8: return opcoes.editor[0];
    case 6: return opcoes.editor[1];
    case 3: case 4: return opcoes.editor[2];
    case 5: return opcoes.editor[3];
    default: return outro;
    }
}

std::vector<std::uint8_t>& LookupTypeDockLayout(OpcoesPrograma& opcoes, int tipo, bool bPrimario) {
    OpcoesEditor& o = LookupTypeOptions(opcoes, tipo);
    return bPrimario ? o.layout : o.layoutAux;
}
