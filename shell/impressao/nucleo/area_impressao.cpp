/*
 * Page geometry in twips (1440 per inch), worked out without a device context. It builds an A4
 * device description and computes the area inside a model's margins, relative to the printable
 * origin. It converts the dialog's margins to and from twips, checks and shrinks margins so one
 * centimetre stays usable, and parses a typed measurement. All scaling goes through
 * MultiplicaDivide.
 */
#include "shell/impressao/nucleo/area_impressao.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace {
constexpr int kTwips = 1440;
constexpr int kMinimoUtil = 567; // one centimetre
} // namespace

DispositivoPagina DispositivoA4(int dpi) {
    DispositivoPagina d;
    d.dpiX = d.dpiY = dpi;
    // 210 mm is 2100/254 inches, so at 600 dpi the width is about 4961 pixels.
    d.larguraFisica = MultiplicaDivide(2100, dpi, 254);
    d.alturaFisica = MultiplicaDivide(2970, dpi, 254);
    return d;
}

Retangulo CalculaAreaImpressao(const CabecalhoModelo& cab, const DispositivoPagina& d,
                               bool bTwips) {
    // A zero or negative resolution is taken as 1, so the divisions below never divide by zero.
    const int dpiX = d.dpiX > 0 ? d.dpiX : 1, dpiY = d.dpiY > 0 ? d.dpiY : 1;
    const int largura = MultiplicaDivide(d.larguraFisica, kTwips, dpiX);
    const int altura = MultiplicaDivide(d.alturaFisica, kTwips, dpiY);
    const int dx = MultiplicaDivide(d.deslocamentoX, kTwips, dpiX);
    const int dy = MultiplicaDivide(d.deslocamentoY, kTwips, dpiY);
    // Margins are measured from the sheet's edge, so the unprintable offset is subtracted. For
    // example, a left margin of 1440 twips with an offset of 360 twips gives left 1080.
    Retangulo r{cab.nMargemEsquerda - dx, cab.nMargemSuperior - dy,
                largura - cab.nMargemDireita - dx, altura - cab.nMargemInferior - dy};
    if (bTwips) return r;
    return {MultiplicaDivide(r.esquerda, dpiX, kTwips), MultiplicaDivide(r.superior, dpiY, kTwips),
            MultiplicaDivide(r.direita, dpiX, kTwips), MultiplicaDivide(r.inferior, dpiY, kTwips)};
}

Retangulo MargensParaDialogo(const Retangulo& twips, int fator) {
    Retangulo r;
    // 1440 twips with FATOR_CENTIMETROS becomes 2540 hundredths of a millimetre, which is 2.54 cm.
    EscalaRetangulo(r, twips, fator, kTwips);
    ArredondaRetangulo(r);
    return r;
}

Retangulo MargensDoDialogo(const Retangulo& unidades, int fator) {
    Retangulo arredondado = unidades;
    // Rounding here happens in dialog units, before converting back; MargensParaDialogo rounds
    // after converting.
    ArredondaRetangulo(arredondado);
    Retangulo r;
    EscalaRetangulo(r, arredondado, kTwips, fator);
    return r;
}

bool MargensValidas(const Retangulo& m, int larguraTwips, int alturaTwips) {
    // The sums are taken as long long so that two large margins cannot overflow int. On A4 width
    // 11906, left and right of 5669 each give 11338 + 567 = 11905, which passes.
    return static_cast<long long>(m.esquerda) + m.direita + kMinimoUtil <= larguraTwips &&
           static_cast<long long>(m.superior) + m.inferior + kMinimoUtil <= alturaTwips;
}

Retangulo MargensNaFolha(const Retangulo& m, int larguraTwips, int alturaTwips) {
    const auto par = [](int& a, int& b, int folha) {
        // livre is what the pair may take; a sheet narrower than a centimetre leaves 0.
        const long long livre = std::max(folha - kMinimoUtil, 0);
        // A pair that fits is returned unchanged, negative values included.
        if (static_cast<long long>(a) + b <= livre)
            return;
        // At this point the original sum exceeds livre, which is at least 0, so one margin is
        // positive and soma below is never zero.
        a = std::max(a, 0);
        b = std::max(b, 0);
        const long long soma = static_cast<long long>(a) + b;
        // On A4 height (livre 16271), top and bottom of 10000 each become 8135 and 8136. b takes
        // the remainder, so the pair sums to livre exactly.
        a = static_cast<int>(a * livre / soma);
        b = static_cast<int>(livre - a);
    };
    Retangulo r = m;
    par(r.esquerda, r.direita, larguraTwips);
    par(r.superior, r.inferior, alturaTwips);
    return r;
}

bool LeMedidaDialogo(std::string_view texto, char cDecimal, std::string_view abreviatura,
                     double& valor) {
    auto apara = [](std::string_view& s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    };
    apara(texto);
    // The abbreviation is matched without regard to case, at the end only, and the blanks before
    // it are then trimmed. For example, "2,5 CM" with ',' and "cm" leaves "2,5".
    if (!abreviatura.empty() && texto.size() >= abreviatura.size()) {
        const std::string_view fim = texto.substr(texto.size() - abreviatura.size());
        if (std::equal(fim.begin(), fim.end(), abreviatura.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            texto.remove_suffix(abreviatura.size());
            apara(texto);
        }
    }
    std::string numero;
    bool bDigito = false, bDecimal = false;
    // Only digits, one decimal separator (rewritten as the '.' that from_chars expects) and a sign
    // in first place are accepted. A second separator or a sign anywhere else rejects the text.
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c >= '0' && c <= '9') {
            bDigito = true;
            numero += c;
        } else if (c == cDecimal && !bDecimal) {
            bDecimal = true;
            numero += '.';
        } else if ((c == '-' || c == '+') && i == 0) {
            numero += c;
        } else {
            return false;
        }
    }
    if (!bDigito) return false;
    // bDigito guarantees numero is not empty. from_chars takes no leading '+', so it is skipped,
    // while '-' stays. Texts like "+" or "," have already failed above.
    const char* p = numero.data() + (numero[0] == '+' ? 1 : 0);
    return std::from_chars(p, numero.data() + numero.size(), valor, std::chars_format::fixed).ec ==
           std::errc();
}
