/*
 * Holds the grid's text helpers. The compare functions return -1, 0 or 1 for texts, their parsed
 * numbers or absolute values. The row orders are stable sorts of indices. DivideColagem splits
 * pasted text into field views stored in LinhasColagem, and MontaCopia joins cells back into
 * tabbed text. The display helpers fit a cell's text to a pixel width through the measure
 * callback: '#' marks for numbers, wrapping at blanks, and a trailing ellipsis.
 */
#include "platform/grade/nucleo/texto_grade.h"

#include "model/numeros.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// v starts at 0 and LeNumero's result is not checked, so the number is whatever v holds after the
// call.
double Numero(const std::string& s) {
    double v = 0;
    LeNumero(s, v);
    return v;
}

// Only < is used, so a NaN compares as equal (0) to anything.
int Sinal(double a, double b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Only space, tab, CR and LF are trimmed. The result views the same characters as s.
std::string_view Apara(std::string_view s) {
    const auto branco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && branco(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && branco(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

int ComparaTexto(const std::string& a, const std::string& b) {
    // compare may return any magnitude, so the result is folded to -1, 0 or 1.
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int ComparaNumerico(const std::string& a, const std::string& b) {
    return Sinal(Numero(a), Numero(b));
}

int ComparaModulo(const std::string& a, const std::string& b) {
    return Sinal(std::fabs(Numero(a)), std::fabs(Numero(b)));
}

std::vector<int> OrdemClassificacao(const std::vector<std::string>& chaves,
                                    const FuncaoComparacao& compara, bool bCrescente) {
    std::vector<int> ordem(chaves.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    // An empty std::function falls back to byte-wise comparison.
    const FuncaoComparacao& f = compara ? compara : FuncaoComparacao(ComparaTexto);
    std::stable_sort(ordem.begin(), ordem.end(), [&](int x, int y) {
        const int c = f(chaves[static_cast<std::size_t>(x)], chaves[static_cast<std::size_t>(y)]);
        // Descending tests c > 0 rather than negating the ascending test, so equal keys still
        // compare false both ways. They keep their input order: keys {"b", "a", "b"} descending
        // give {0, 2, 1}.
        return bCrescente ? c < 0 : c > 0;
    });
    return ordem;
}

int ComparaValor(double a, double b) {
    return Sinal(a, b);
}

int ComparaValorModulo(double a, double b) {
    return Sinal(std::fabs(a), std::fabs(b));
}

std::vector<int> OrdemClassificacaoValores(const std::vector<double>& chaves,
                                           const FuncaoComparacaoValor& compara, bool bCrescente) {
    // The copy leaves the caller's keys untouched. NaN and infinities become 0.0 and sort among
    // the zeros.
    std::vector<double> v(chaves);
    for (double& x : v)
        if (!std::isfinite(x)) x = 0.0;
    std::vector<int> ordem(v.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    const FuncaoComparacaoValor& f = compara ? compara : FuncaoComparacaoValor(ComparaValor);
    std::stable_sort(ordem.begin(), ordem.end(), [&](int x, int y) {
        const int c = f(v[static_cast<std::size_t>(x)], v[static_cast<std::size_t>(y)]);
        return bCrescente ? c < 0 : c > 0;
    });
    return ordem;
}

namespace {

// The longest text a cell takes: a quoted field longer than this is no cell's text.
constexpr std::size_t kMaiorCampoEntreAspas = 50;

// A field that starts with '"' at p, when its first quote that is not doubled is followed
// at once by a tab, a line end or the end of the text: its text (outer quotes gone, "" as
// ", a tab or line break as one space) in campo and the position after its closing quote
// in fim. False for any other field, which reads as one without quotes.
bool LeCampoEntreAspas(std::string_view texto, std::size_t p, std::string& campo,
                       std::size_t& fim) {
    if (p >= texto.size() || texto[p] != '"') return false;
    campo.clear();
    // Counts characters of the converted text, so "" and a break each count once.
    std::size_t nCaracteres = 0;
    for (std::size_t i = p + 1; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '"') {
            if (i + 1 < texto.size() && texto[i + 1] == '"') {
                campo += '"';
                ++i;
            } else {
                const std::string_view resto = texto.substr(i + 1);
                // After the closing quote, the field may be followed by the text's end, a tab,
                // "\n", "\r\n", or a lone "\r" that ends the text. Anything else, as in "ab"c,
                // makes the whole field unquoted.
                if (!resto.empty() && resto[0] != '\t' && resto[0] != '\n' &&
                    resto.substr(0, 2) != "\r\n" && resto != "\r")
                    return false;
                fim = i + 1;
                return true;
            }
        } else if (c == '\t' || c == '\n') {
            campo += ' ';
        } else if (c == '\r') {
            // "\r\n" is one break and becomes one blank.
            if (i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
            campo += ' ';
        } else {
            campo += c;
        }
        // The count rises only at a byte that starts a character. At the 51st character the field
        // stops reading as quoted, so a stray opening quote cannot swallow the rest of the paste.
        if ((static_cast<unsigned char>(campo.back()) & 0xC0) != 0x80 &&
            ++nCaracteres > kMaiorCampoEntreAspas)
            return false;
    }
    // Reaching the end without a closing quote means the field is not quoted.
    return false;
}

} // namespace

LinhasColagem DivideColagem(std::string_view texto) {
    LinhasColagem linhas;
    // One line per line end at most, and one field per tab or line end at most: nothing
    // grows a step at a time.
    const auto nQuebras = static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\n'));
    linhas.m_fimLinha.reserve(nQuebras + 1);
    linhas.m_campos.reserve(nQuebras + 1 +
                            static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\t')));
    // Reused as the scratch buffer for every quoted field.
    std::string entreAspas;
    std::size_t p = 0;
    while (p < texto.size()) {
        const std::size_t inicioLinha = linhas.m_campos.size();
        bool bVazia = true;
        std::size_t fimLinha = std::min(texto.find('\n', p), texto.size());
        for (;;) {
            std::size_t fim = 0;
            bool bTab = false; // a tab ends the field: the line goes on
            std::string_view campo;
            if (LeCampoEntreAspas(texto, p, entreAspas, fim)) {
                // The trimmed text is copied into the deque. Adding at a deque's end keeps its
                // earlier elements in place, so views already taken stay valid.
                campo = linhas.m_entreAspas.emplace_back(Apara(entreAspas));
                // A "\r" after the closing quote is skipped so that "\r\n" ends the line.
                if (fim < texto.size() && texto[fim] == '\r') ++fim;
                bTab = fim < texto.size() && texto[fim] == '\t';
                // With no tab, fim is at the "\n" or the text's end, so p moves past the line.
                p = fim + 1;
                // The quoted text may have held line breaks.
                if (bTab && fimLinha < p) fimLinha = std::min(texto.find('\n', p), texto.size());
            } else {
                // An unquoted field runs to the next tab on this line. A "\r" before the line end
                // is removed by Apara.
                const std::string_view resto = texto.substr(p, fimLinha - p);
                const std::size_t t = resto.find('\t');
                campo = Apara(resto.substr(0, t));
                bTab = t != std::string_view::npos;
                // Without a tab, p skips the line's "\n". On the last line it moves past the end,
                // so a final line end adds no empty line.
                p = bTab ? p + t + 1 : fimLinha + 1;
            }
            linhas.m_campos.push_back(campo);
            bVazia = bVazia && campo.empty();
            if (!bTab) break;
        }
        // A line of blanks (tabs among them) is an empty line.
        if (bVazia) linhas.m_campos.resize(inicioLinha);
        // Ends are cumulative. An empty line repeats the previous end and so has no fields.
        linhas.m_fimLinha.push_back(linhas.m_campos.size());
    }
    return linhas;
}

std::vector<std::vector<std::string>> LinhasColagem::Textos() const {
    std::vector<std::vector<std::string>> textos;
    // A Linha is two pointers and is cheap to take by value.
    for (const Linha linha : *this)
        textos.emplace_back(linha.begin(), linha.end());
    return textos;
}

std::string MontaCopia(const std::vector<std::vector<std::string>>& linhas) {
    std::string s;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        // Lines are separated, not ended, by "\r\n"; no lines give "".
        if (i > 0) s += "\r\n";
        for (std::size_t j = 0; j < linhas[i].size(); ++j) {
            if (j > 0) s += '\t';
            s += linhas[i][j];
        }
    }
    return s;
}

// An empty text has no digit and is not a number. "-1.234,5%" and "[12]" pass, while "1e5" fails
// on the 'e'.
bool EhTextoNumero(std::string_view texto) {
    bool bDigito = false;
    for (const char c : texto) {
        if (c >= '0' && c <= '9')
            bDigito = true;
        else if (std::string_view(" +-.,%[]").find(c) == std::string_view::npos)
            return false;
    }
    return bDigito;
}

std::string TextoVisivel(const std::string& texto, int largura, const MedidaTexto& medida) {
    // Only number texts wider than largura are replaced.
    if (!EhTextoNumero(texto) || medida(texto) <= largura) return texto;
    // The '#' width is at least 1 so the division cannot be by zero. With largura 25 and '#' 7
    // pixels wide, the result is 3 marks. A width under one mark still gives one mark.
    const int marca = std::max(medida("#"), 1);
    return std::string(static_cast<std::size_t>(std::max(largura / marca, 1)), '#');
}

std::vector<std::string> QuebraTexto(const std::string& texto, int largura,
                                     const MedidaTexto& medida) {
    std::vector<std::string> palavras;
    // Runs of blanks produce no empty words, so lines rejoin words with a single blank.
    for (std::size_t i = 0; i < texto.size();) {
        const std::size_t fim = std::min(texto.find(' ', i), texto.size());
        if (fim > i) palavras.push_back(texto.substr(i, fim - i));
        i = fim + 1;
    }
    std::vector<std::string> linhas;
    std::string atual;
    const auto fecha = [&] {
        if (!atual.empty()) linhas.push_back(std::move(atual));
        atual.clear();
    };
    for (const std::string& p : palavras) {
        // Greedy filling: each word joins the current line while the joined text still fits.
        const std::string junto = atual.empty() ? p : atual + ' ' + p;
        if (medida(junto) <= largura) {
            atual = junto;
            continue;
        }
        fecha();
        if (medida(p) <= largura) {
            atual = p;
            continue;
        }
        // A word wider than the line: as many whole characters (UTF-8) as fit per line.
        for (std::size_t i = 0; i < p.size();) {
            // j skips continuation bytes, so a UTF-8 character is never split.
            std::size_t j = i + 1;
            while (j < p.size() && (static_cast<unsigned char>(p[j]) & 0xC0) == 0x80)
                ++j;
            const std::string com = atual + p.substr(i, j - i);
            // An empty line always takes one character, even one wider than largura, so the loop
            // moves on. The word's last piece stays open and the next word may join it.
            if (!atual.empty() && medida(com) > largura) fecha();
            atual += p.substr(i, j - i);
            i = j;
        }
    }
    fecha();
    // An empty or all-blank text gives one empty line.
    if (linhas.empty()) linhas.emplace_back();
    return linhas;
}

std::string ReticenciasFinal(const std::string& linha, int largura, const MedidaTexto& medida) {
    // U+2026, one character of three UTF-8 bytes.
    static const std::string kReticencias = "\u2026";
    if (medida(linha) <= largura) return linha;
    std::string corte = linha;
    while (!corte.empty()) {
        // Back one whole character (UTF-8), then the blanks before it.
        std::size_t fim = corte.size() - 1;
        // Stops at index 0, so the last character left is erased whole and corte becomes empty.
        while (fim > 0 && (static_cast<unsigned char>(corte[fim]) & 0xC0) == 0x80)
            --fim;
        corte.erase(fim);
        while (!corte.empty() && corte.back() == ' ')
            corte.pop_back();
        // The loop stops at the first length that fits. When none fits, corte ends empty and only
        // the ellipsis is returned.
        if (medida(corte + kReticencias) <= largura) break;
    }
    return corte + kReticencias;
}

std::vector<std::string> LinhasCelula(const std::string& texto, int largura, int nMaxLinhas,
                                      bool bQuebra, bool bReticencias, const MedidaTexto& medida) {
    std::vector<std::string> linhas =
        bQuebra ? QuebraTexto(texto, largura, medida) : std::vector<std::string>{texto};
    if (!bReticencias) return linhas;
    // nMaxLinhas below 1 counts as 1.
    const std::size_t nMax = static_cast<std::size_t>(std::max(nMaxLinhas, 1));
    if (linhas.size() > nMax) {
        // The last allowed line and every line after it are joined with blanks. Lines {"ab", "cd",
        // "ef"} with nMax 2 become {"ab", ReticenciasFinal("cd ef")}.
        std::string resto = linhas[nMax - 1];
        for (std::size_t i = nMax; i < linhas.size(); ++i)
            resto += ' ' + linhas[i];
        linhas.resize(nMax);
        // The rest never fits the line (else it would have been wrapped onto it): cut it.
        linhas.back() = ReticenciasFinal(resto, largura, medida);
    }
    // The cut last line either fits or is just the ellipsis, so passing it through again returns
    // it unchanged.
    for (std::string& l : linhas)
        l = ReticenciasFinal(l, largura, medida);
    return linhas;
}
