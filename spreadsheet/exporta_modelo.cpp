/*
 * Lays a regression model out in a four-sheet workbook. It validates the header's counts against
 * the records, renames the default sheets, and fills the sample sheet (fixed text fields and one
 * column per variable) and the variable list. For a calculated model it also fills observed,
 * calculated and residual values for the enabled records. Cell coordinates passed to ObtemCelula
 * are 0-based, so row 1 and column 1 are the second row and column. ExportaModeloPlanilha only
 * chains the filling with SalvaComo.
 */
#include "spreadsheet/exporta_modelo.h"

#include "model/cp1252.h"
#include "spreadsheet/pasta_trabalho.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {
// A program literal (UTF-8) as the 8-bit Windows-1252 text the workbook stores.
std::string Literal(const char* utf8) { return Utf8ParaCp1252(utf8).value_or(utf8); }

// Reads a fixed-size char field up to its first NUL, or all N bytes when none is present, so an
// unterminated field is never overrun.
template <std::size_t N> std::string_view Campo(const char (&c)[N]) {
    return std::string_view(c, strnlen(c, N));
}

void Texto(CPlanilha& p, int l, int c, std::string_view s) { p.ObtemCelula(l, c)->DefineTexto(s); }

// A value that is not a number (a zero divisor upstream) leaves its cell empty.
void Numero(CPlanilha& p, int l, int c, double v) {
    if (std::isfinite(v)) p.ObtemCelula(l, c)->DefineReal(v);
}
} // namespace

bool PreenchePastaModelo(CPastaTrabalho& pasta, const CabecalhoModelo& cab,
                         const ListaDados& dados, const FuncaoObservado& observado) {
    const int K = cab.nVariaveis;
    const int N = cab.nDados;
    // The size check keeps dados[r] in range for every r below N, and the null check below lets
    // every later loop dereference the records freely.
    if (K < 0 || K > MAX_VARIAVEIS || N < 0 || N > MAX_DADOS ||
        static_cast<size_t>(N) > dados.size())
        return false;
    for (int r = 0; r < N; ++r)
        if (!dados[r]) return false;
    const bool bCalculado = cab.nCalculado != 0;
    const int e = cab.nEquacaoEscolhida;
    const int dep = cab.nDependente;
    // The equation and dependent indices are checked only for a calculated model, because only the
    // regression sheet uses them.
    if (bCalculado && (e < 0 || e >= MAX_EQUACOES || dep < 0 || dep >= K)) return false;

    pasta.CriaNova(4);
    const std::string amostra = Literal("Dados da amostra");
    const std::string variaveis = Literal("Variáveis");
    const std::string regressao = Literal("Res. Regressão");
    pasta.RenomeiaPlanilha(std::string_view("Sheet1"), amostra);
    pasta.RenomeiaPlanilha(std::string_view("Sheet2"), variaveis);
    if (bCalculado) {
        pasta.RenomeiaPlanilha(std::string_view("Sheet3"), regressao);
        // Without a calculated model, Sheet3 and Sheet4 keep their default names and stay empty.
        pasta.RenomeiaPlanilha(std::string_view("Sheet4"), Literal("Equação Regressão"));
    }

    CPlanilha* p = pasta.ObtemPlanilha(std::string_view(amostra));
    if (!p) return false;
    Texto(*p, 1, 1, "Dado");
    const char* fixas[] = {"Endereço", "Complemento", "Bairro", "Informante", "Telefone"};
    for (int i = 0; i < 5; ++i) Texto(*p, 1, 2 + i, Literal(fixas[i]));
    for (int v = 0; v < K; ++v) {
        std::string nome(Campo(cab.szNomes[v]));
        // A disabled variable's header is prefixed with "* ", which matches the footnote written
        // below the data.
        Texto(*p, 1, 7 + v, cab.bHabilitada[v] ? nome : "* " + nome);
    }
    int excluidos = 0;
    for (int r = 0; r < N; ++r) {
        const RegistroDado& d = *dados[r];
        // Data start on the third row, and record r shows its 1-based number in column 1.
        const int l = 2 + r;
        if (d.bDesabilitado) {
            Texto(*p, l, 0, "*");
            ++excluidos;
        }
        p->ObtemCelula(l, 1)->DefineInteiro(r + 1);
        Texto(*p, l, 2, Campo(d.szEndereco));
        Texto(*p, l, 3, Campo(d.szComplemento));
        Texto(*p, l, 4, Campo(d.szBairro));
        Texto(*p, l, 5, Campo(d.szInformante));
        Texto(*p, l, 6, Campo(d.szTelefone));
        for (int v = 0; v < K; ++v) Numero(*p, l, 7 + v, d.dValores[v]);
    }
    // The footnote goes on row N+2, just below the last data row N+1, and appears only when a
    // record is disabled.
    if (excluidos > 0) Texto(*p, N + 2, 0, Literal("* Dados e/ou variáveis desabilitadas"));

    p = pasta.ObtemPlanilha(std::string_view(variaveis));
    if (!p) return false;
    Texto(*p, 1, 1, variaveis);
    Texto(*p, 1, 2, Literal("Descrição"));
    for (int v = 0; v < K; ++v) {
        Texto(*p, 2 + v, 1, Campo(cab.szNomes[v]));
        Texto(*p, 2 + v, 2, Campo(cab.szDescricoes[v]));
    }

    if (bCalculado) {
        p = pasta.ObtemPlanilha(std::string_view(regressao));
        if (!p) return false;
        Texto(*p, 1, 1, "Observado");
        Texto(*p, 1, 2, "Calculado");
        Texto(*p, 1, 3, Literal("Resíduo"));
        int l = 2;
        // Disabled records are skipped without leaving a gap: l advances only for written rows, so
        // three records with the middle one disabled fill rows 2 and 3.
        for (int r = 0; r < N; ++r) {
            const RegistroDado& d = *dados[r];
            if (d.bDesabilitado) continue;
            double obs = observado(cab, dados, dep, r);
            double res = d.dResiduos[e];
            Numero(*p, l, 1, obs);
            // The calculated value is rebuilt as observed minus residual. For example, an observed
            // value of 10 and a residual of 0.5 give 9.5.
            Numero(*p, l, 2, obs - res);
            Numero(*p, l, 3, res);
            ++l;
        }
    }
    return true;
}

bool ExportaModeloPlanilha(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                           const ListaDados& dados, const FuncaoObservado& observado) {
    CPastaTrabalho pasta;
    if (!PreenchePastaModelo(pasta, cab, dados, observado)) return false;
    return pasta.SalvaComo(arquivo);
}
