#include "platform/grade/nucleo/texto_grade.h"

#include "model/numeros.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

double Numero(const std::string& s) {
    double v = 0;
    LeNumero(s, v);
    return v;
}

int Sinal(double a, double b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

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
    const FuncaoComparacao& f = compara ? compara : FuncaoComparacao(ComparaTexto);
    std::stable_sort(ordem.begin(), ordem.end(), [&](int x, int y) {
        const int c = f(chaves[static_cast<std::size_t>(x)], chaves[static_cast<std::size_t>(y)]);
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

std::vector<std::vector<std::string>> DivideColagem(std::string_view texto) {
    std::vector<std::vector<std::string>> linhas;
    std::size_t p = 0;
    while (p < texto.size()) {
        std::size_t fim = texto.find('\n', p);
        if (fim == std::string_view::npos) fim = texto.size();
        const std::string_view linha = texto.substr(p, fim - p);
        std::vector<std::string> campos;
        if (!Apara(linha).empty()) {
            std::size_t i = 0;
            for (;;) {
                const std::size_t t = linha.find('\t', i);
                campos.emplace_back(
                    Apara(linha.substr(i, t == std::string_view::npos ? t : t - i)));
                if (t == std::string_view::npos) break;
                i = t + 1;
            }
        }
        linhas.push_back(std::move(campos));
        p = fim + 1;
    }
    return linhas;
}

std::string MontaCopia(const std::vector<std::vector<std::string>>& linhas) {
    std::string s;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        if (i > 0) s += "\r\n";
        for (std::size_t j = 0; j < linhas[i].size(); ++j) {
            if (j > 0) s += '\t';
            s += linhas[i][j];
        }
    }
    return s;
}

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
    if (!EhTextoNumero(texto) || medida(texto) <= largura) return texto;
    const int marca = std::max(medida("#"), 1);
    return std::string(static_cast<std::size_t>(std::max(largura / marca, 1)), '#');
}

std::vector<std::string> QuebraTexto(const std::string& texto, int largura,
                                     const MedidaTexto& medida) {
    std::vector<std::string> palavras;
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
            std::size_t j = i + 1;
            while (j < p.size() && (static_cast<unsigned char>(p[j]) & 0xC0) == 0x80)
                ++j;
            const std::string com = atual + p.substr(i, j - i);
            if (!atual.empty() && medida(com) > largura) fecha();
            atual += p.substr(i, j - i);
            i = j;
        }
    }
    fecha();
    if (linhas.empty()) linhas.emplace_back();
    return linhas;
}

std::string ReticenciasFinal(const std::string& linha, int largura, const MedidaTexto& medida) {
    static const std::string kReticencias = "\u2026";
    if (medida(linha) <= largura) return linha;
    std::string corte = linha;
    while (!corte.empty()) {
        // Back one whole character (UTF-8), then the blanks before it.
        std::size_t fim = corte.size() - 1;
        while (fim > 0 && (static_cast<unsigned char>(corte[fim]) & 0xC0) == 0x80)
            --fim;
        corte.erase(fim);
        while (!corte.empty() && corte.back() == ' ')
            corte.pop_back();
        if (medida(corte + kReticencias) <= largura) break;
    }
    return corte + kReticencias;
}

std::vector<std::string> LinhasCelula(const std::string& texto, int largura, int nMaxLinhas,
                                      bool bQuebra, bool bReticencias, const MedidaTexto& medida) {
    std::vector<std::string> linhas =
        bQuebra ? QuebraTexto(texto, largura, medida) : std::vector<std::string>{texto};
    if (!bReticencias) return linhas;
    const std::size_t nMax = static_cast<std::size_t>(std::max(nMaxLinhas, 1));
    if (linhas.size() > nMax) {
        std::string resto = linhas[nMax - 1];
        for (std::size_t i = nMax; i < linhas.size(); ++i)
            resto += ' ' + linhas[i];
        linhas.resize(nMax);
        // The rest never fits the line (else it would have been wrapped onto it): cut it.
        linhas.back() = ReticenciasFinal(resto, largura, medida);
    }
    for (std::string& l : linhas)
        l = ReticenciasFinal(l, largura, medida);
    return linhas;
}
