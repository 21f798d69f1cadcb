#include "model/numeros.h"

#include "model/ambiente.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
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

// The first nMaximo characters of a UTF-8 text (continuation bytes do not count).
std::string_view Inicio(std::string_view texto, std::size_t nMaximo) {
    std::size_t nCaracteres = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80 && ++nCaracteres > nMaximo)
            return texto.substr(0, i);
    }
    return texto;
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

namespace {

// AplicaMascara on caller's buffers: saida holds the mask on entry and the filled mask on
// return; preenchido, posInteiras and posDecimais hold at least mascara.size() entries.
// The result grids format every cell of 60,000 rows: no allocation here.
void PreencheMascara(std::string_view numero, std::string_view mascara, char* saida,
                     bool* preenchido, std::size_t* posInteiras, std::size_t* posDecimais,
                     char* num) {
    const auto sep = Separadores();
    const std::size_t n = mascara.size();
    std::copy(mascara.begin(), mascara.end(), saida);
    std::fill(preenchido, preenchido + n, false);

    // Step 2 of the mask filling: a leading sign stays, the zeros and blanks after it go
    // (never past the decimal separator), trailing blanks are ignored.
    std::size_t tamNum = 0;
    {
        std::size_t ini = 0, fim = numero.size();
        while (fim > ini && numero[fim - 1] == ' ')
            --fim;
        while (ini < fim && numero[ini] == ' ')
            ++ini;
        if (ini < fim && (numero[ini] == '-' || numero[ini] == '+')) num[tamNum++] = numero[ini++];
        while (ini < fim && (numero[ini] == '0' || numero[ini] == ' '))
            ++ini;
        for (; ini < fim; ++ini)
            num[tamNum++] = numero[ini];
    }
    const std::string_view numv(num, tamNum);

    const std::size_t e = std::min(mascara.rfind(sep.decimal), n);
    std::size_t D = 0, nPosDecimais = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (EhDigitoMascara(mascara[i])) {
            if (i < e)
                posInteiras[D++] = i;
            else
                posDecimais[nPosDecimais++] = i;
        }
    const std::size_t b = std::min(numv.find(sep.decimal), numv.size());

    auto coloca = [&](std::size_t pos, char c) {
        saida[pos] = c;
        preenchido[pos] = true;
    };
    const bool bEstouro = b > D;
    if (bEstouro) {
        for (std::size_t j = 0; j < D; ++j)
            coloca(posInteiras[j], numv[b - D + j]);
    } else {
        for (std::size_t j = 0; j < b; ++j)
            coloca(posInteiras[D - b + j], numv[j]);
        const std::size_t nDecimais = numv.size() > b ? numv.size() - b - 1 : 0;
        for (std::size_t j = 0; j < std::min(nDecimais, nPosDecimais); ++j)
            coloca(posDecimais[j], numv[b + 1 + j]);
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
        saida[0] = '[';
        saida[n - 1] = ']';
    }
}

// x (finite, |x| <= 1e9) in fixed notation with nine decimals, as std::to_chars writes it
// (the exact value rounded, half to even), in saida (32 characters at least); its length.
// Integers only: |x| = m·2^e exactly, so x·10^9 = m·5^9·2^(e+9), rounded at the shift.
std::size_t TextoNoveDecimais(double x, char* saida) {
    using Inteiro = unsigned __int128;
    int e = 0;
    const double f = std::frexp(std::fabs(x), &e); // |x| = f·2^e, f in [0.5, 1) or 0
    const auto m = static_cast<uint64_t>(std::ldexp(f, 53));
    const Inteiro n = Inteiro{m} * 1953125u; // 5^9; below 2^75
    const int s = 53 - e - 9; // x·10^9 = n / 2^s; |x| <= 1e9 < 2^30 makes s at least 14
    Inteiro q = 0;            // under 2^-84 the shift would pass 127: 0
    if (s < 128) {
        q = n >> s;
        const Inteiro resto = n - (q << s), metade = Inteiro{1} << (s - 1);
        if (resto > metade || (resto == metade && (q & 1) != 0)) ++q;
    }
    const auto v = static_cast<uint64_t>(q);
    char digitos[20];
    std::size_t nDigitos = 0;
    for (uint64_t inteira = v / 1000000000u; inteira > 0 || nDigitos == 0; inteira /= 10)
        digitos[nDigitos++] = static_cast<char>('0' + inteira % 10);
    std::size_t tam = 0;
    if (std::signbit(x)) saida[tam++] = '-';
    while (nDigitos > 0)
        saida[tam++] = digitos[--nDigitos];
    saida[tam++] = '.';
    uint64_t fracao = v % 1000000000u;
    for (int i = 8; i >= 0; --i, fracao /= 10)
        saida[tam + static_cast<std::size_t>(i)] = static_cast<char>('0' + fracao % 10);
    return tam + 9;
}

// Masks up to this size are filled on the stack.
constexpr std::size_t kMascaraCurta = 64;

} // namespace

std::string AplicaMascara(std::string_view numero, std::string_view mascara) {
    const std::size_t n = mascara.size();
    std::string saida(mascara);
    std::string num(numero.size(), '\0');
    if (n <= kMascaraCurta) {
        bool preenchido[kMascaraCurta];
        std::size_t posInteiras[kMascaraCurta], posDecimais[kMascaraCurta];
        PreencheMascara(numero, mascara, saida.data(), preenchido, posInteiras, posDecimais,
                        num.data());
    } else {
        std::unique_ptr<bool[]> preenchido(new bool[n]);
        std::vector<std::size_t> posInteiras(n), posDecimais(n);
        PreencheMascara(numero, mascara, saida.data(), preenchido.get(), posInteiras.data(),
                        posDecimais.data(), num.data());
    }
    return saida;
}

std::string FormataNumero(double x, int d) {
    if (!std::isfinite(x)) return "Erro";
    if (x == 0) x = 0.0; // a computed -0 is plain zero
    const auto sep = Separadores();
    char texto[512]; // DBL_MAX in fixed notation has 309 integer digits
    std::size_t tam = 0;
    if (x >= -1e9 && x <= 1e9) {
        tam = TextoNoveDecimais(x, texto);
    } else {
        const auto r = std::to_chars(texto, texto + sizeof texto, x, std::chars_format::fixed, 9);
        tam = r.ec == std::errc() ? static_cast<std::size_t>(r.ptr - texto) : 0;
    }
    std::replace(texto, texto + tam, '.', sep.decimal);
    const std::string_view t(texto, tam);
    // Beyond the mask's ten integer characters the text goes unmasked; -1e9 itself has
    // eleven with its sign.
    const std::size_t nInteiros = std::min(t.find(sep.decimal), t.size());
    if (x > 1e9 || x < -1e9 || nInteiros > kDigitosInteiros) return std::string(t);
    // What the mask of MascaraNumero(d) makes of the text, written straight: the sign, the
    // whole part without its leading zeros (0 when nothing is left) grouped by thousands,
    // then d decimals cut from the nine (zeros past them). The result grids and a paste
    // format every cell of 60,000 rows: no allocation but the result.
    d = std::clamp(d, 0, 11);
    const bool bNegativo = !t.empty() && t.front() == '-';
    std::size_t i = bNegativo ? 1 : 0;
    while (i < nInteiros && t[i] == '0')
        ++i;
    const std::string_view inteiros = t.substr(i, nInteiros - i);
    char saida[32]; // sign, ten digits, three separators, the decimal one and eleven decimals
    std::size_t n = 0;
    if (bNegativo) saida[n++] = '-';
    if (inteiros.empty()) saida[n++] = '0';
    for (std::size_t k = 0; k < inteiros.size(); ++k) {
        if (k > 0 && (inteiros.size() - k) % 3 == 0) saida[n++] = sep.milhar;
        saida[n++] = inteiros[k];
    }
    if (d > 0) {
        saida[n++] = sep.decimal;
        const std::string_view decimais = t.substr(std::min(nInteiros + 1, t.size()));
        for (std::size_t k = 0; k < static_cast<std::size_t>(d); ++k)
            saida[n++] = k < decimais.size() ? decimais[k] : '0';
    }
    return std::string(saida, n);
}

std::string FormataNumeroPercentual(double x, int d, bool bPercentual) {
    std::string s = FormataNumero(x, d);
    // "Erro" stands alone: a value that is not a number has no percent sign
    if (bPercentual && std::isfinite(x)) s += '%';
    return s;
}

bool LeNumero(std::string_view texto, double& valor) {
    const char cDecimal = Separadores().decimal;
    // Of the first 50 characters, the digits, signs and decimal separator (a point here).
    char s[50];
    std::size_t n = 0;
    for (const char c : Inicio(texto, 50)) {
        if (n == sizeof s) break; // only a separator outside ASCII could get here
        if ((c >= '0' && c <= '9') || c == '-' || c == '+')
            s[n++] = c;
        else if (c == cDecimal)
            s[n++] = '.';
    }
    // As the C library reads a number: one optional sign, then the longest number that
    // starts there; nothing readable gives 0.
    const char* p = s;
    const char* const fim = p + n;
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

namespace {

// The text without the blanks and tabs at either end.
std::string_view SemBrancos(std::string_view texto) {
    const auto branco = [](char c) { return c == ' ' || c == '\t'; };
    while (!texto.empty() && branco(texto.front()))
        texto.remove_prefix(1);
    while (!texto.empty() && branco(texto.back()))
        texto.remove_suffix(1);
    return texto;
}

bool NumeroValidoCom(std::string_view texto, SeparadoresNumero sep) {
    texto = SemBrancos(texto);
    if (texto.empty()) return true;
    if (texto.front() == '-' || texto.front() == '+') texto.remove_prefix(1);
    int nDigitosGrupo = 0;     // digits since the start or the last thousands separator
    int nGrupos = 0;           // thousands separators met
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

} // namespace

bool NumeroDigitadoValido(std::string_view texto) {
    return NumeroValidoCom(texto, Separadores());
}

bool NumeroComPontoDecimal(std::string_view texto) {
    return NumeroValidoCom(texto, {'.', ','});
}

bool LeInteiroDigitado(std::string_view texto, int& valor) {
    texto = SemBrancos(texto);
    bool bNegativo = false;
    if (!texto.empty() && (texto.front() == '-' || texto.front() == '+')) {
        bNegativo = texto.front() == '-';
        texto.remove_prefix(1);
    }
    if (texto.empty()) return false;
    int64_t v = 0;
    for (const char c : texto) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        if (v > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
    }
    if (bNegativo) v = -v;
    if (v != Limita(v)) return false;
    valor = static_cast<int>(v);
    return true;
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
