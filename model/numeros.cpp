#include "model/numeros.h"

#include "model/ambiente.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The most integer characters (sign included) the mask of FormataNumero holds.
constexpr std::size_t kDigitosInteiros = 10;
constexpr double kLimiteLeitura = 999999999999.9999;
constexpr double kValorGrampeado = 1e13;

bool EhDigitoMascara(char c) {
    return c == '#' || c == '@';
}

// x in fixed notation with the given decimals, locale-free, and the point replaced by the
// user's decimal separator.
std::string TextoFixo(double x, int nDecimais) {
    char buf[512]; // DBL_MAX in fixed notation has 309 integer digits
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, nDecimais);
    std::string s(buf, r.ec == std::errc() ? r.ptr : buf);
    std::replace(s.begin(), s.end(), '.', Separadores().decimal);
    return s;
}

std::string Apara(std::string s) {
    const auto ini = s.find_first_not_of(' ');
    if (ini == std::string::npos) return {};
    const auto fim = s.find_last_not_of(' ');
    return s.substr(ini, fim - ini + 1);
}

// The first nMaximo characters of a UTF-8 text (continuation bytes do not count).
std::string_view Inicio(std::string_view texto, std::size_t nMaximo) {
    std::size_t nCaracteres = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80 && ++nCaracteres > nMaximo)
            return texto.substr(0, i);
    }
    return texto;
}

// Step 2 of the mask filling: a leading sign stays, the zeros and blanks after it go (never
// past the decimal separator), trailing blanks are ignored.
std::string NormalizaNumero(std::string_view numero) {
    std::size_t ini = 0, fim = numero.size();
    while (fim > ini && numero[fim - 1] == ' ')
        --fim;
    while (ini < fim && numero[ini] == ' ')
        ++ini;
    std::string num;
    if (ini < fim && (numero[ini] == '-' || numero[ini] == '+')) num += numero[ini++];
    while (ini < fim && (numero[ini] == '0' || numero[ini] == ' '))
        ++ini;
    num.append(numero.substr(ini, fim - ini));
    return num;
}

int64_t Limita(int64_t v) {
    return std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                               std::numeric_limits<int32_t>::max());
}

int ArredondaDezena(int v) {
    const int64_t a = std::abs(static_cast<int64_t>(v));
    int64_t q = (a + 5) / 10 * 10;
    if (q > std::numeric_limits<int32_t>::max())
        q -= 10; // the nearest multiple of ten that still fits
    return static_cast<int>(v < 0 ? -q : q);
}

} // namespace

std::string MascaraNumero(int d) {
    const auto sep = Separadores();
    d = std::clamp(d, 0, 11);
    std::string m = "#.###.###.##@";
    std::replace(m.begin(), m.end(), '.', sep.milhar);
    if (d > 0) {
        m += sep.decimal;
        m.append(static_cast<std::size_t>(d), '@');
    }
    return m;
}

std::string AplicaMascara(std::string_view numero, std::string_view mascara) {
    const auto sep = Separadores();
    const std::size_t n = mascara.size();
    std::string saida(mascara);
    std::vector<bool> preenchido(n, false);

    const std::string num = NormalizaNumero(numero);
    const std::size_t e = std::min(mascara.rfind(sep.decimal), n);
    std::vector<std::size_t> posInteiras, posDecimais;
    for (std::size_t i = 0; i < n; ++i)
        if (EhDigitoMascara(mascara[i])) (i < e ? posInteiras : posDecimais).push_back(i);
    const std::size_t D = posInteiras.size();
    const std::size_t b = std::min(num.find(sep.decimal), num.size());

    auto coloca = [&](std::size_t pos, char c) {
        saida[pos] = c;
        preenchido[pos] = true;
    };
    const bool bEstouro = b > D;
    if (bEstouro) {
        for (std::size_t j = 0; j < D; ++j)
            coloca(posInteiras[j], num[b - D + j]);
    } else {
        for (std::size_t j = 0; j < b; ++j)
            coloca(posInteiras[D - b + j], num[j]);
        const std::size_t nDecimais = num.size() > b ? num.size() - b - 1 : 0;
        for (std::size_t j = 0; j < std::min(nDecimais, posDecimais.size()); ++j)
            coloca(posDecimais[j], num[b + 1 + j]);
    }

    for (std::size_t i = 0; i < n; ++i) {
        const char c = saida[i];
        if (!preenchido[i] && EhDigitoMascara(c)) {
            saida[i] = c == '#' ? ' ' : '0';
        } else if (preenchido[i] && (c == '-' || c == '+') && i + 1 == e && i > 0) {
            // A sign just before the decimals: "-,5" reads "-0,5". Without decimals the
            // end of the mask plays the decimal separator's part.
            saida[i - 1] = c;
            saida[i] = '0';
        } else if (preenchido[i] && (c == '-' || c == '+') && i + 1 < n && !preenchido[i + 1] &&
                   saida[i + 1] == sep.milhar) {
            saida[i + 1] = c;
            saida[i] = ' ';
        } else if (!preenchido[i] && c == sep.milhar && i > 0 && saida[i - 1] == ' ') {
            saida[i] = ' ';
        }
    }
    if (bEstouro && n > 0) {
        saida.front() = '[';
        saida.back() = ']';
    }
    return saida;
}

std::string FormataNumero(double x, int d) {
    if (!std::isfinite(x)) return "Erro";
    if (x == 0) x = 0.0; // a computed -0 is plain zero
    const std::string texto = TextoFixo(x, 9);
    // Beyond the mask's ten integer characters the text goes unmasked; -1e9 itself has
    // eleven with its sign.
    const std::size_t nInteiros = std::min(texto.find(Separadores().decimal), texto.size());
    if (x > 1e9 || x < -1e9 || nInteiros > kDigitosInteiros) return texto;
    return Apara(AplicaMascara(texto, MascaraNumero(d)));
}

std::string FormataNumeroPercentual(double x, int d, bool bPercentual) {
    std::string s = FormataNumero(x, d);
    // "Erro" stands alone: a value that is not a number has no percent sign
    if (bPercentual && std::isfinite(x)) s += '%';
    return s;
}

bool LeNumero(std::string_view texto, double& valor) {
    const char cDecimal = Separadores().decimal;
    std::string s;
    for (const char c : Inicio(texto, 50)) {
        if ((c >= '0' && c <= '9') || c == '-' || c == '+')
            s += c;
        else if (c == cDecimal)
            s += '.';
    }
    // As the C library reads a number: one optional sign, then the longest number that
    // starts there; nothing readable gives 0.
    const char* p = s.data();
    const char* const fim = p + s.size();
    bool bNegativo = false;
    if (p < fim && (*p == '-' || *p == '+')) {
        bNegativo = *p == '-';
        ++p;
    }
    double v = 0;
    if (p < fim && *p != '-' && *p != '+') {
        if (std::from_chars(p, fim, v, std::chars_format::fixed).ec != std::errc()) v = 0;
    }
    v = bNegativo ? -v : v;
    v += 0.0; // no -0 from "-0"
    if (v > kLimiteLeitura) {
        valor = kValorGrampeado;
        return false;
    }
    valor = v;
    return true;
}

bool NumeroDigitadoValido(std::string_view texto) {
    const SeparadoresNumero sep = Separadores();
    const auto branco = [](char c) { return c == ' ' || c == '\t'; };
    while (!texto.empty() && branco(texto.front()))
        texto.remove_prefix(1);
    while (!texto.empty() && branco(texto.back()))
        texto.remove_suffix(1);
    if (texto.empty()) return true;
    if (texto.front() == '-' || texto.front() == '+') texto.remove_prefix(1);
    int nDigitosGrupo = 0;    // digits since the start or the last thousands separator
    int nGrupos = 0;          // thousands separators met
    bool bZeroInicial = false; // the whole part starts with 0
    bool bDecimal = false;
    bool bDigito = false;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c >= '0' && c <= '9') {
            if (!bDecimal && nGrupos == 0 && nDigitosGrupo == 0) bZeroInicial = c == '0';
            if (!bDecimal) ++nDigitosGrupo;
            bDigito = true;
        } else if (c == sep.decimal && !bDecimal) {
            if (nGrupos > 0 && nDigitosGrupo != 3) return false;
            bDecimal = true;
        } else if (c == sep.milhar && !bDecimal) {
            // The first group holds 1 to 3 digits and no leading 0; every later one, 3.
            if (nGrupos == 0 ? (nDigitosGrupo < 1 || nDigitosGrupo > 3 || bZeroInicial)
                             : nDigitosGrupo != 3)
                return false;
            ++nGrupos;
            nDigitosGrupo = 0;
        } else {
            return false;
        }
    }
    if (!bDecimal && nGrupos > 0 && nDigitosGrupo != 3) return false;
    return bDigito;
}

bool LeNumeroDigitado(std::string_view texto, double& valor) {
    if (!NumeroDigitadoValido(texto)) return false;
    const char cDecimal = Separadores().decimal;
    std::string s;
    for (const char c : texto) {
        if ((c >= '0' && c <= '9') || c == '-')
            s += c;
        else if (c == cDecimal)
            s += '.';
    }
    double v = 0;
    if (s.find_first_of("0123456789") != std::string::npos &&
        std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed).ec !=
            std::errc())
        return false;
    valor = v + 0.0;
    return true;
}

bool LeNumeroTexto(std::string& texto, double& valor, std::size_t nTamanhoBuffer) {
    const bool bOk = LeNumero(Inicio(texto, 49), valor);
    std::string s = TextoFixo(valor, 4);
    if (s.size() < 4) s.insert(0, 4 - s.size(), ' ');
    s.resize(std::min(s.size(), nTamanhoBuffer > 0 ? nTamanhoBuffer - 1 : 0));
    texto = std::move(s);
    return bOk;
}

void ArredondaRetangulo(Retangulo& r) {
    r.esquerda = ArredondaDezena(r.esquerda);
    r.superior = ArredondaDezena(r.superior);
    r.direita = ArredondaDezena(r.direita);
    r.inferior = ArredondaDezena(r.inferior);
}

int MultiplicaDivide(int a, int b, int c) {
    if (c == 0) return -1;
    const int64_t p = static_cast<int64_t>(a) * b;
    const bool bNegativo = (p < 0) != (c < 0);
    const uint64_t ap = p < 0 ? 0 - static_cast<uint64_t>(p) : static_cast<uint64_t>(p);
    const uint64_t ac =
        c < 0 ? 0 - static_cast<uint64_t>(static_cast<int64_t>(c)) : static_cast<uint64_t>(c);
    const uint64_t q = (ap + ac / 2) / ac; // halves away from zero
    const int64_t r = bNegativo ? -static_cast<int64_t>(q) : static_cast<int64_t>(q);
    if (r != Limita(r)) return -1;
    return static_cast<int>(r);
}

void EscalaRetangulo(Retangulo& destino, const Retangulo& origem, int numerador, int denominador) {
    destino.esquerda = MultiplicaDivide(origem.esquerda, numerador, denominador);
    destino.superior = MultiplicaDivide(origem.superior, numerador, denominador);
    destino.direita = MultiplicaDivide(origem.direita, numerador, denominador);
    destino.inferior = MultiplicaDivide(origem.inferior, numerador, denominador);
}
