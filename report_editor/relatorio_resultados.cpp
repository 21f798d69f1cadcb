/*
 * Writes a calculated model's results report through EscritaRelatorio, section after section: name
 * and date, counts, fit statistics, Durbin-Watson when its statistic is not negative, residual
 * normality, outliers, the coefficient table, the direct equation and the correlation pairs. Each
 * section sets its paragraph and character formats before its text, and Titulo returns to the
 * normal character format after each heading. Nothing is written for a header CabecalhoRelatavel
 * refuses; a failed correlation calculation stops the report after the correlation headings and
 * returns its message.
 */
#include "report_editor/relatorio_resultados.h"

#include "model/arquivo_modelo.h"
#include "model/cp1252.h"
#include "model/registros.h"
#include "model/tabelas_estatisticas.h"
#include "report_editor/escrita_relatorio.h"
#include "results/correlacoes.h"
#include "results/formato.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Codes 0 to 7 are the transformations TextoTransformacao is given; any other code leaves the
// table's transformation column empty.
bool CodigoValido(int codigo) { return codigo >= 0 && codigo <= 7; }

// The stored date "dd/mm/yyyy" in the long format; as stored when it is no date.
std::string Data(EscritaRelatorio& saida, const CabecalhoModelo& cab) {
    const std::string texto = LeTextoFixo(cab.szData);
    int d = 0, m = 0, a = 0;
    // Example: "29/02/1900" parses, but 1900 is divisible by 100 and not by 400, so it is no leap
    // year and the stored text is returned unchanged.
    if (std::sscanf(texto.c_str(), "%d/%d/%d", &d, &m, &a) == 3 && m >= 1 && m <= 12 && d >= 1 &&
        a >= 1 && a <= 9999) {
        static const int dias[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool bissexto = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
        if (d <= dias[m - 1] && !(m == 2 && d == 29 && !bissexto)) {
            // An empty long date also falls back to the stored text.
            std::string longa = saida.DataLonga(d, m, a);
            if (!longa.empty())
                return longa;
        }
    }
    return texto;
}

// A correlation with two decimals; one that rounds to zero is "0,00", without a sign.
std::string Correlacao(double r) {
    std::string texto = FormataValor("%4.2f", r);
    // No digit 1 to 9 means the value rounded to zero: -0.004 gives a text like "-0,00" and its
    // minus is removed.
    if (texto.find_first_of("123456789") == std::string::npos)
        if (const auto menos = texto.find('-'); menos != std::string::npos) texto.erase(menos, 1);
    return texto;
}

void Titulo(EscritaRelatorio& s, const std::string& texto) {
    s.DefineCaractere(FC_TITULO);
    s.InsereTexto(texto);
    s.DefineCaractere(FC_NORMAL);
}

// The equation in the direct form, its left part measured for the hanging indent.
void Equacao(EscritaRelatorio& s, const CabecalhoModelo& cab, int e, int K) {
    // y is the transformation of the last variable, the one left of the equals sign; it picks the
    // opening written after " = " and the closing appended at the end.
    const int y = cab.nTransformacao[K - 1][e];
    const char* esquerda = y == 1 ? " = \t" : (y == 2 || y == 6 || y == 7) ? " = 1/(\t"
                                          : y == 3                       ? " = e^(\t"
                                                                         : " = (\t";
    std::string linha = NomeVariavel(cab, K - 1) + esquerda;
    // The hanging indent is the width of the left part up to the tab, so wrapped lines line up
    // under the first coefficient.
    s.DefineParagrafo(FormatoPendente(s.LarguraTexto(linha)));
    // The first coefficient written is the one stored in the last variable's slot, with no
    // variable after it.
    linha += FormataValor("%-+1.10G", cab.dCoeficiente[K - 1][e]);
    for (int k = 0; k < K - 1; ++k) {
        if (!cab.bHabilitada[k])
            continue;
        const int c = cab.nTransformacao[k][e];
        linha += " " + FormataValor("%-+1.10G", cab.dCoeficiente[k][e]);
        // Codes 2, 6 and 7 divide by the variable, 3 multiplies by its logarithm, any other code
        // multiplies; the switch below then adds the exponent, square or root mark.
        linha += (c == 2 || c == 6 || c == 7) ? " / " : c == 3 ? " * ln (" : " * ";
        linha += NomeVariavel(cab, k);
        switch (c) {
        case 0: linha += "^" + FormataValor("%3.2f", cab.dExpoente[k][e]); break;
        case 3: linha += ")"; break;
        case 4: case 6: linha += "²"; break;
        case 5: case 7: linha += "½"; break;
        default: break;
        }
    }
    switch (y) {
    // Code 0 closes with the inverse exponent: a stored exponent of 2 is written as a power of
    // 0.50 in FormataValor's format.
    case 0: linha += ")^" + FormataValor("%3.2f", 1.0 / cab.dExpoente[K - 1][e]); break;
    case 2: case 3: linha += ")"; break;
    case 4: case 6: linha += ")½"; break;
    case 5: case 7: linha += ")²"; break;
    default: break;
    }
    s.InsereTexto(linha + "\r\n");
}

} // namespace

bool CabecalhoRelatavel(const CabecalhoModelo& cab) {
    // These ranges keep e and K - 1 valid indices into the header's per-equation and per-variable
    // arrays.
    return cab.nEquacaoEscolhida >= 0 && cab.nEquacaoEscolhida < MAX_EQUACOES &&
           cab.nVariaveis >= 2 && cab.nVariaveis <= MAX_VARIAVEIS;
}

std::string GeraRelatorioResultados(EscritaRelatorio& s, const CabecalhoModelo& cab,
                                    const std::filesystem::path& modelo) {
    if (!CabecalhoRelatavel(cab))
        return {};
    const int e = cab.nEquacaoEscolhida, K = cab.nVariaveis;
    // F counts the enabled variables, the last one included; the correlation pairs run over these
    // F.
    int F = 0;
    for (int k = 0; k < K; ++k)
        F += cab.bHabilitada[k] ? 1 : 0;

    s.DefineCaractere(FC_INICIAL);
    s.DefineParagrafo(FP_ESQUERDA);
    Titulo(s, "\r\n\r\n\r\n\r\nModelo:\r\n\r\n");
    s.InsereTexto(LeTextoFixo(cab.szReferencia) + "\r\n\n\n");
    Titulo(s, "Data de Referência:\r\n\n");
    s.InsereTexto(Data(s, cab) + "\r\n");

    Titulo(s, "\r\n\r\nInformações Complementares:\r\n\r\n");
    s.DefineParagrafo(FP_MARCADORES_TABS);
    s.InsereTexto(FormataC("\tNúmero de variáveis: %2d\r\n", K));
    s.InsereTexto(FormataC("\tNúmero de variáveis consideradas: %2d\r\n", F));
    s.InsereTexto(FormataC("\tNúmero de dados: %4d\r\n", cab.nDados));
    s.InsereTexto(FormataC("\tNúmero de dados considerados: %4d\r\n", cab.nDadosHabilitados));
    s.DefineParagrafo(FP_LISTA_SIMPLES);

    Titulo(s, "\r\n\r\nResultados Estatísticos:\r\n\r\n");
    s.DefineParagrafo(FP_MARCADORES_TABS);
    // The first value comes from dCorrelacao, the second from dCorrelacaoBruta; the determination
    // coefficient below is the square of the first.
    s.InsereTexto("\tCoeficiente de Correlação:\t" + FormataValor("%8.7f", cab.dCorrelacao[e]) +
                  " / " + FormataValor("%8.7f", cab.dCorrelacaoBruta[e]) + "\r\n");
    s.InsereTexto("\tCoeficiente Determinação:\t" +
                  FormataValor("%8.7f", cab.dCorrelacao[e] * cab.dCorrelacao[e]) + "\r\n");
    s.InsereTexto("\tFisher-Snedecor:\t" + FormataValor("%-9.2f", cab.dFisher[e]) + "\r\n");
    // Printed as the complement of the stored value; the table's Sig column likewise prints 100
    // less its stored value.
    s.InsereTexto("\tSignificância modelo:\t" +
                  FormataValor("%3.2f", 1.0 - cab.dSignificanciaModelo[e]) + "\r\n");
    s.DefineParagrafo(FP_SEM_MARCADORES_TABS);

    const double dw = EstatisticaDurbinWatson(cab, e);
    // A negative statistic leaves the whole Durbin-Watson section out.
    if (dw >= 0) {
        std::string veredito, nivel;
        TestaDurbinWatson(cab, veredito, nivel);
        const int o = cab.nVariavelOrdenacaoDW;
        Titulo(s, "\r\n\r\nDurbin-Watson:\r\n");
        // The ordering variable's name is printed only for an index within 0..K-1; otherwise the
        // text is empty.
        s.InsereTexto("\r\n" + FormataValor("%#-7.2f", dw) + " - " +
                      (o >= 0 && o < K ? NomeVariavel(cab, o) : std::string()) + "\r\n" +
                      veredito + " " + nivel + "\r\n\r\n");
    }

    Titulo(s, "\r\n\r\nNormalidade dos resíduos:\r\n\r\n");
    s.DefineParagrafo(FP_LISTA_MARCADORES);
    s.InsereTexto(FormataC(" %3.2d%% dos residuos situados entre -1 e + 1 σ", cab.nResiduos1[e]));
    s.InsereTexto(
        FormataC("\r\n %3.2d%% dos resíduos situados entre -1,64 e + 1,64 σ", cab.nResiduos164[e]));
    s.InsereTexto(
        FormataC("\r\n %3.2d%% dos resíduos situados entre -1,96 e + 1,96 σ\r\n", cab.nResiduos196[e]));
    s.DefineParagrafo(FP_LISTA_SIMPLES);

    s.DefineCaractere(FC_LINHA_NEGRITO);
    s.InsereTexto(FormataC("\r\n\r\nOutliers do Modelo: %-4.1d\r\n", cab.nOutliers[e]));

    s.DefineParagrafo(FP_TABS_TABELA);
    Titulo(s, "\r\n\r\nVariáveis");
    s.InsereTexto("\t");
    Titulo(s, "Equação");
    s.InsereTexto("\t");
    Titulo(s, "t-Observado");
    s.InsereTexto("\t");
    s.DefineCaractere(FC_TITULO);
    s.InsereTexto("Sig.\r\n\r\n");
    s.DefineParagrafo(FP_LISTA_MARCADORES);
    s.DefineCaractere(FC_SEM_NEGRITO);
    // The last variable is left out of the table, as from the equation's right part; disabled
    // variables too.
    for (int k = 0; k < K - 1; ++k) {
        if (!cab.bHabilitada[k])
            continue;
        const int c = cab.nTransformacao[k][e];
        s.InsereTexto("\t" + NomeVariavel(cab, k) + "\t" +
                      (CodigoValido(c) ? TextoTransformacao(c, cab.dExpoente[k][e]) : std::string()) +
                      "\t" + FormataValor("%8.2f", cab.dT[k][e]) + "\t" +
                      FormataValor("%5.2f", 100.0 - cab.dSignificancia[k][e]) + "\r\n");
    }
    s.DefineParagrafo(FP_SEM_MARCADORES_TABS);

    Titulo(s, "\r\n\r\nEquação de Regressão - Direta:\r\n\r\n");
    Equacao(s, cab, e, K);

    s.DefineParagrafo(FP_TABS_CORRELACAO);
    Titulo(s, "\r\n\r\nCorrelações entre variáveis");
    s.InsereTexto("\t");
    Titulo(s, "Isoladas");
    s.InsereTexto("\t");
    Titulo(s, "Influência\r\n\r\n");

    std::vector<double> isoladas(TAMANHO_CORRELACOES), parciais(TAMANHO_CORRELACOES);
    if (!CalculaCorrelacoes(modelo, isoladas.data(), parciais.data()))
        return "Não foi possível calcular as correlações!";
    auto compacto = std::make_unique<CabecalhoModelo>();
    // Names come from a compacted copy of the header and are read at positions 0 to F - 1, the
    // pairs' own indices.
    CompactaCabecalho(compacto.get(), cab);
    // Each pair appears once, upper triangle only: with F = 3 the pairs are (0,1), (0,2) and
    // (1,2), read from a row-major table with MAX_VARIAVEIS values per row.
    for (int i = 0; i < F - 1; ++i) {
        s.DefineParagrafo(FP_NOME_CORRELACAO);
        s.InsereTexto(NomeVariavel(*compacto, i) + "\r\n");
        for (int j = i + 1; j < F; ++j) {
            s.DefineParagrafo(FP_VALOR_CORRELACAO);
            s.InsereTexto(NomeVariavel(*compacto, j) + "\t" +
                          Correlacao(isoladas[MAX_VARIAVEIS * i + j]) + "\t" +
                          Correlacao(parciais[MAX_VARIAVEIS * i + j]) + "\r\n");
        }
        s.InsereTexto("\r\n");
    }
    return {};
}
