#include "model/tabelas_estatisticas.h"

#include "model/ambiente.h"
#include "model/registros.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <numbers>
#include <optional>

namespace {

constexpr const char* VEREDITO_ERRO = "Erro no Calculo de dw   ";

// One table file, open read-only for the life of one call.
class TabelaDoubles {
public:
    TabelaDoubles(const std::filesystem::path& pasta, const char* nome)
        : arquivo_(pasta / nome, std::ios::binary) {}
    bool Aberta() const { return arquivo_.is_open(); }
    // The little-endian double at index i, or nothing when the file ends before it.
    std::optional<double> Le(long long i) {
        if (i < 0 || !arquivo_.is_open()) return std::nullopt;
        arquivo_.clear();
        arquivo_.seekg(static_cast<std::streamoff>(8 * i));
        unsigned char b[8];
        if (!arquivo_.read(reinterpret_cast<char*>(b), 8)) return std::nullopt;
        std::uint64_t u = 0;
        for (int k = 7; k >= 0; --k)
            u = (u << 8) | b[k];
        double v;
        static_assert(sizeof v == sizeof u);
        std::memcpy(&v, &u, sizeof v);
        return v;
    }

private:
    std::ifstream arquivo_;
};

// The header's variable count K and chosen equation, when both can index its tables.
bool CabecalhoIndexavel(const CabecalhoModelo& cab) {
    return cab.nVariaveis >= 1 && cab.nVariaveis <= MAX_VARIAVEIS && cab.nEquacaoEscolhida >= 0 &&
           cab.nEquacaoEscolhida < MAX_EQUACOES;
}

// Enabled variables among the first `ate` (model order).
int ContaHabilitadas(const CabecalhoModelo& cab, int ate) {
    int k = 0;
    for (int v = 0; v < ate; ++v)
        if (cab.bHabilitada[v] != 0) ++k;
    return k;
}

int LinhaT(long long nu) {
    if (nu <= 30) return static_cast<int>(nu);
    if (nu <= 40) return 31;
    if (nu <= 60) return 32;
    if (nu <= 120) return 33;
    return 34;
}

int LinhaF(long long nu2) {
    if (nu2 < 30) return static_cast<int>(nu2);
    if (nu2 < 40) return 30;
    if (nu2 < 60) return 31;
    if (nu2 < 120) return 32;
    return nu2 == 120 ? 33 : 34;
}

int ColunaF(long long nu1) {
    if (nu1 <= 10) return static_cast<int>(nu1);
    if (nu1 == 11) return 10;
    static constexpr struct {
        long long ate;
        int coluna;
    } faixas[] = {{14, 11}, {19, 12}, {23, 13}, {29, 14}, {39, 15}, {59, 16}, {119, 17}, {120, 18}};
    for (const auto& f : faixas)
        if (nu1 <= f.ate) return f.coluna;
    return 19;
}

int LinhaDurbinWatson(int n) {
    if (n <= 40) return n < 15 ? 0 : n - 15;
    const int r = n / 5 + 17;
    return r > 37 ? 37 : r;
}

// P(|T| <= t) for integer nu >= 1 in closed form: with theta = atan(t / sqrt(nu)), the sum
// of the terms c_i cos^(2i) theta (even nu), or of the arc term and the odd-power terms (odd
// nu); each coefficient follows from the previous one by a ratio of consecutive integers.
double ConfiancaTExata(int nu, double t) {
    const double theta = std::atan(t / std::sqrt(static_cast<double>(nu)));
    const double s = std::sin(theta), c2 = std::cos(theta) * std::cos(theta);
    if (nu % 2 == 0) {
        double termo = 1.0, soma = 1.0;
        for (int i = 2; i <= nu - 2; i += 2) {
            termo *= c2 * (i - 1) / i;
            soma += termo;
        }
        return s * soma;
    }
    if (nu == 1) return 2.0 * theta / std::numbers::pi;
    const double c = std::cos(theta);
    double termo = c, soma = c;
    for (int i = 3; i <= nu - 2; i += 2) {
        termo *= c2 * (i - 1) / i;
        soma += termo;
    }
    return 2.0 / std::numbers::pi * (theta + s * soma);
}

} // namespace

double CalculaSignificanciaT(double nu, double t) {
    if (!(nu > 0.0) || std::isnan(t)) return 0.0;
    t = std::fabs(t);
    if (nu > 250.0) nu = 250.0;
    if (t > 6.0 && nu > 6.0) return 0.9999;
    const int graus = static_cast<int>(std::lround(nu));
    if (graus < 1) return 0.0;
    const double r = std::isinf(t) ? 1.0 : ConfiancaTExata(graus, t);
    return r > 0.9999 ? 0.9999 : r;
}

double LeValorTStudent(int j, int n, int k) {
    return LeValorTStudent(j, n, k, DiretorioPrograma());
}

double LeValorTStudent(int j, int n, int k, const std::filesystem::path& pasta) {
    if (j < 0 || j > 9) j = 2;
    const long long nu = static_cast<long long>(n) - k;
    if (nu <= 0) return 0.0; // no residual degrees of freedom: no critical value
    TabelaDoubles tabela(pasta, "stdt.dat");
    const auto v = tabela.Le(10LL * LinhaT(nu) + j + 1);
    return v ? *v : 0.0;
}

double CalculaConfiancaF(const CabecalhoModelo& cab) {
    return CalculaConfiancaF(cab, DiretorioPrograma());
}

double CalculaConfiancaF(const CabecalhoModelo& cab, const std::filesystem::path& pasta) {
    if (!CabecalhoIndexavel(cab)) return -1.0;
    const int k = ContaHabilitadas(cab, cab.nVariaveis);
    const long long nu1 = k - 1LL;
    const long long nu2 = static_cast<long long>(cab.nDadosHabilitados) - k;
    TabelaDoubles tabela(pasta, "sndc.dat");
    if (!tabela.Aberta()) return -1.0;
    if (nu1 <= 0 || nu2 <= 0)
        return 0.0; // F is not defined without degrees of freedom: no level is reached
    static constexpr float niveis[5] = {0.80f, 0.90f, 0.95f, 0.98f, 0.99f};
    const double f = cab.dFisher[cab.nEquacaoEscolhida];
    const long long base = 1 + 95LL * (LinhaF(nu2) - 1) + 5LL * (ColunaF(nu1) - 1);
    double resultado = 0.0;
    for (int m = 0; m < 5; ++m) {
        const auto v = tabela.Le(base + m);
        if (!v) return -1.0;
        if (f >= *v) resultado = niveis[m];
        if (!(f > *v)) break;
    }
    return resultado;
}

int TestaDurbinWatson(const CabecalhoModelo& cab, std::string& veredito, std::string& nivel) {
    return TestaDurbinWatson(cab, veredito, nivel, DiretorioPrograma());
}

int TestaDurbinWatson(const CabecalhoModelo& cab, std::string& veredito, std::string& nivel,
                      const std::filesystem::path& pasta) {
    veredito = VEREDITO_ERRO;
    nivel.clear();
    if (!CabecalhoIndexavel(cab)) return DW_INCONCLUSIVO;
    // -1 marks a statistic that was not computed; a true statistic lies in 0..4.
    const double dw = EstatisticaDurbinWatson(cab, cab.nEquacaoEscolhida);
    if (!std::isfinite(dw) || dw < 0.0) return DW_INCONCLUSIVO;
    int p = ContaHabilitadas(cab, cab.nVariaveis - 1);
    if (p < 1) return DW_INCONCLUSIVO; // no independent variable: no bounds apply
    if (p > 5) p = 5;
    TabelaDoubles tabela(pasta, "durbwat.dat");
    if (!tabela.Aberta()) return DW_INCONCLUSIVO;
    const long long base = 30LL * LinhaDurbinWatson(cab.nDadosHabilitados) + 6LL * (p - 1);
    int contagem = 0, l = 1;
    for (; l <= 3; ++l) {
        const auto dL = tabela.Le(base + l);
        const auto dU = tabela.Le(base + l + 3);
        if (!dL || !dU) return DW_INCONCLUSIVO;
        contagem = (dw > *dL) + (dw > *dU) + (dw > 4.0 - *dU) + (dw > 4.0 - *dL);
        if (contagem == 2) break;
    }
    static constexpr const char* niveis[3] = {"90%", "95%", "98%"};
    nivel = niveis[l > 3 ? 2 : l - 1];
    switch (contagem) {
    case 0:
        veredito = "Auto-regressão positiva ";
        return DW_AUTOCORRELACAO;
    case 2:
        veredito = "Não auto-regressão      ";
        return DW_SEM_AUTOCORRELACAO;
    case 4:
        veredito = "Auto-regressão negativa ";
        return DW_AUTOCORRELACAO;
    default:
        veredito = "Região nao conclusiva   ";
        return DW_INCONCLUSIVO;
    }
}
