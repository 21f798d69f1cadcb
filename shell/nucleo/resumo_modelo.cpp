/*
 * Turns a model header into the summary pane's texts and colours, lets the user switch the chosen
 * equation, and lays the summary out as printed pages. MontaResumo fills a ResumoModelo indexed by
 * the ItemResumo rows, whose captions come from ITENS_RESUMO. PaginasResumo reads both the header
 * and that ResumoModelo, so the ResumoModelo should be built from the same header.
 * EscolheEquacaoResumo changes and saves the header's chosen equation, and puts the old choice
 * back if the save fails.
 */
#include "shell/nucleo/resumo_modelo.h"

#include "model/arquivo_modelo.h"
#include "model/cp1252.h"
#include "model/documento_modelo.h"
#include "model/tabelas_estatisticas.h"
#include "results/formato.h"
#include "shell/nucleo/comandos_janela.h"
#include "shell/nucleo/comandos_modelo.h"

#include <algorithm>

// Entries match the ItemResumo order one to one, so a new row goes in at the same place in both.
// The two rows after DURBIN_WATSON hang from it rather than from a category. Only CAT_DADOS and
// DURBIN_WATSON start collapsed.
const std::array<DefinicaoItemResumo, NUMERO_ITENS_RESUMO> ITENS_RESUMO = {{
    {"Dados e Variáveis", -1, true},
    {"Total Dados / Considerados", CAT_DADOS, false},
    {"Total Variáveis / Consideradas", CAT_DADOS, false},
    {"Graus de liberdade", CAT_DADOS, false},
    {"Redes Neurais Artificiais", -1, false},
    {"Erro Quadrático ", CAT_REDES, false},
    {"Erro Quadrático Validação", CAT_REDES, false},
    {"Interações", CAT_REDES, false},
    {"Tolerância", CAT_REDES, false},
    {"Taxa de Aprendizagem", CAT_REDES, false},
    {"Coeficientes", -1, false},
    {"Correlação", CAT_COEFICIENTES, false},
    {"Determinação", CAT_COEFICIENTES, false},
    {"R2 Ajustado", CAT_COEFICIENTES, false},
    {"Testes de Hipóteses", -1, false},
    {"F Calculado", CAT_TESTES, false},
    {"Significância do Modelo", CAT_TESTES, false},
    {"Durbin Watson", CAT_TESTES, true},
    {"d Calculado", DURBIN_WATSON, false},
    {"Durbin Watson", DURBIN_WATSON, false},
    {"Normalidade dos Resíduos", -1, false},
    {"-1 e +1 desvios padrões", CAT_NORMALIDADE, false},
    {"-1,64 e +1,64 desvios padrões", CAT_NORMALIDADE, false},
    {"-1,96 e +1,96 desvios padrões", CAT_NORMALIDADE, false},
    {"Diversos", -1, false},
    {"Desvio Padrão", CAT_DIVERSOS, false},
    {"Outliers do Modelo", CAT_DIVERSOS, false},
    {"Opções de Cálculo", CAT_DIVERSOS, false},
}};

namespace {

// Drops trailing spaces only: "Geral         " becomes "Geral". When every character is a space,
// find_last_not_of gives npos, npos + 1 wraps to 0, and the whole string is erased.
std::string SemBrancosFinais(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// With r = 0.9, n = 11 and k = 3 this gives 1 - 0.19 * 10 / 8 = 0.7625. When n equals k the
// formula would divide by zero, so that case reports 0.
double R2Ajustado(double r, int n, int k) {
    return n == k ? 0.0 : 1.0 - (1.0 - r * r) * (n - 1) / (n - k);
}

void DurbinWatson(const CabecalhoModelo& cab, int j, const std::filesystem::path& pasta,
                  ResumoModelo& r) {
    const double d = EstatisticaDurbinWatson(cab, j);
    if (d == -1.0) return;
    std::string veredito, nivel;
    const int codigo = TestaDurbinWatson(cab, veredito, nivel, pasta);
    // Trimming twice keeps a single space between verdict and level, and none at the end when
    // there is no level.
    r.valores[DURBIN_WATSON] = SemBrancosFinais(SemBrancosFinais(veredito) + " " + nivel);
    r.cores[DURBIN_WATSON] = codigo == DW_AUTOCORRELACAO       ? COR_VERDE
                             : codigo == DW_SEM_AUTOCORRELACAO ? COR_AZUL
                                                               : COR_VERMELHO;
    r.valores[D_CALCULADO] = FormataValor("%-9.2f", d);
    const int ordem = cab.nVariavelOrdenacaoDW;
    if (ordem >= 0 && ordem < NumeroVariaveis(cab))
        r.valores[DW_ORDENACAO] = NomeVariavel(cab, ordem);
}

} // namespace

std::string MetodoCalculo(int nCalculado) {
    switch (nCalculado) {
    case 1:
        return "Geral         ";
    case 2:
        return "Simplificado";
    case 3:
        return "Dirigido    ";
    default:
        return {};
    }
}

ResumoModelo MontaResumo(const CabecalhoModelo& cab, const std::filesystem::path& pasta) {
    ResumoModelo r;
    r.cores.fill(COR_PADRAO);
    r.cores[CORRELACAO] = COR_AZUL;
    const int K = NumeroVariaveis(cab), k = VariaveisHabilitadas(cab), n = cab.nDadosHabilitados;
    r.valores[TOTAL_VARIAVEIS] = FormataC("%-2d / %-2d", K, k);
    r.valores[TOTAL_DADOS] = FormataC("%-4d / %-4d", cab.nDados, n);
    // Degrees of freedom are enabled data minus enabled variables: 30 data and 4 variables give
    // "26  ", left-justified in four places.
    r.valores[GRAUS_LIBERDADE] = FormataC("%-4d", n - k);

    // Equation figures exist only after a calculation. The network rows below are filled
    // independently, from bRedeTreinada.
    if (cab.nCalculado != 0 && cab.nEquacoes > 0) {
        const int j = EquacaoEscolhida(cab);
        // The list never holds more than MAX_EQUACOES lines, and the chosen equation's line is
        // then read from it by index j.
        const int nEquacoes = std::min(cab.nEquacoes, MAX_EQUACOES);
        for (int e = 0; e < nEquacoes; ++e)
            r.correlacoes.push_back(
                FormataC("%i - %8.7f / %8.7f", e + 1, cab.dCorrelacao[e], cab.dCorrelacaoBruta[e]));
        r.nEscolhida = j;
        const double rc = cab.dCorrelacao[j], rb = cab.dCorrelacaoBruta[j];
        r.valores[CORRELACAO] = r.correlacoes[static_cast<std::size_t>(j)];
        r.valores[DETERMINACAO] = FormataC("%i - %8.7f / %8.7f", j + 1, rc * rc, rb * rb);
        r.valores[R2_AJUSTADO] =
            FormataC("%i - %8.7f / %8.7f", j + 1, R2Ajustado(rc, n, k), R2Ajustado(rb, n, k));
        r.valores[F_CALCULADO] = FormataValor("%-9.4G", cab.dFisher[j]);
        r.valores[SIGNIFICANCIA_MODELO] = FormataValor("%3.2f", 1.0 - cab.dSignificanciaModelo[j]);
        r.valores[DESVIO_PADRAO] = FormataValor("%-9.5G", cab.dDesvioPadrao[j]);
        DurbinWatson(cab, j, pasta, r);
        // Precision 2 on an integer pads with zeros, so 5 gives " 05%".
        r.valores[RESIDUOS_1] = FormataC("%3.2d%%", cab.nResiduos1[j]);
        r.valores[RESIDUOS_164] = FormataC("%3.2d%%", cab.nResiduos164[j]);
        r.valores[RESIDUOS_196] = FormataC("%3.2d%%", cab.nResiduos196[j]);
        // Outliers are shown as a count and as a share of enabled data: 3 of 40 gives 7.50
        // percent. With no enabled data the share is 0 rather than a division by zero.
        r.valores[OUTLIERS] = FormataC("%-4.1d ", cab.nOutliers[j]) +
                              FormataValor("(%5.2f%%)", n > 0 ? cab.nOutliers[j] * 100.0 / n : 0.0);
        r.valores[OPCOES_CALCULO] = MetodoCalculo(cab.nCalculado);
    }
    if (cab.bRedeTreinada) {
        r.valores[ERRO_QUADRATICO] = FormataValor("%g", cab.dErroTreinamento);
        r.valores[ERRO_VALIDACAO] = FormataValor("%g", cab.dErroValidacao);
        r.valores[INTERACOES] = FormataC("%i", cab.nEpocas);
        r.valores[TOLERANCIA] = FormataValor("%g", cab.dTolerancia);
        r.valores[TAXA_APRENDIZAGEM] = FormataValor("%g", cab.dTaxaAprendizagem);
    }
    return r;
}

ResultadoEscolha EscolheEquacaoResumo(InterfaceJanelaModelo& janela, ComandosJanela& comandos,
                                      int nova) {
    CabecalhoModelo* cab = janela.Cabecalho();
    // The index must fall within the capped list the pane shows, so a pick past MAX_EQUACOES is
    // refused just like a negative one.
    if (!cab || nova < 0 || nova >= std::min(cab->nEquacoes, MAX_EQUACOES))
        return ResultadoEscolha::Recusada;
    // A locked model shows its message and stays untouched. This check runs before the save gate,
    // so a locked model never reaches it.
    if (const auto msg = GuardaProtecao(*cab)) {
        janela.Mensagem(*msg);
        return ResultadoEscolha::Bloqueada;
    }
    if (!comandos.PortaoGravacao()) return ResultadoEscolha::Recusada;
    const int anterior = cab->nEquacaoEscolhida;
    // The choice is set before Salva because the save writes the header. If the save fails, the
    // old choice is restored so that memory still matches the file.
    cab->nEquacaoEscolhida = nova;
    if (!janela.Salva()) {
        cab->nEquacaoEscolhida = anterior;
        return ResultadoEscolha::Recusada;
    }
    janela.Atualiza(DICA_RECALCULO);
    return ResultadoEscolha::Escolhida;
}

namespace {

ElementoImpresso Texto(int linha, std::string texto, FonteResumo fonte = FonteResumo::Normal,
                       int x = 0, Alinhamento a = Alinhamento::Esquerda) {
    ElementoImpresso e;
    e.linha = linha;
    e.x = x;
    e.texto = std::move(texto);
    e.fonte = fonte;
    e.alinhamento = a;
    return e;
}

// A rule spans the whole table, from x 0 to the significance column's right edge; its empty text
// is what marks it as a rule.
ElementoImpresso Regua(int linha, int espessura) {
    ElementoImpresso e;
    e.linha = linha;
    e.xFim = COLUNA_SIGNIFICANCIA;
    e.espessura = espessura;
    return e;
}

PaginaImpressa PaginaFiguras(const CabecalhoModelo& cab, const ResumoModelo& r, int largura) {
    PaginaImpressa p;
    p.push_back(
        Texto(4, "Resultados Estatísticos", FonteResumo::Titulo, largura / 2, Alinhamento::Centro));
    p.push_back(Texto(7, "Modelo", FonteResumo::Secao));
    p.push_back(Texto(8, LeTextoFixo(cab.szReferencia)));
    auto item = [&](int linha, int i) {
        p.push_back(Texto(linha, std::string(ITENS_RESUMO[static_cast<std::size_t>(i)].legenda) +
                                     " = " + r.valores[static_cast<std::size_t>(i)]));
    };
    p.push_back(Texto(10, ITENS_RESUMO[CAT_DADOS].legenda, FonteResumo::Secao));
    item(11, TOTAL_DADOS);
    item(12, TOTAL_VARIAVEIS);
    p.push_back(Texto(14, "Coeficientes da Regressão / Estimativa", FonteResumo::Secao));
    item(15, CORRELACAO);
    item(16, DETERMINACAO);
    item(17, R2_AJUSTADO);
    p.push_back(Texto(19, ITENS_RESUMO[CAT_TESTES].legenda, FonteResumo::Secao));
    item(20, F_CALCULADO);
    item(21, SIGNIFICANCIA_MODELO);
    item(23, DW_ORDENACAO);
    p.push_back(Texto(25, ITENS_RESUMO[CAT_NORMALIDADE].legenda, FonteResumo::Secao));
    // This loop and the one below rely on RESIDUOS_1 to RESIDUOS_196 and DESVIO_PADRAO to
    // OPCOES_CALCULO being consecutive in ItemResumo.
    for (int i = 0; i < 3; ++i)
        item(26 + i, RESIDUOS_1 + i);
    p.push_back(Texto(30, ITENS_RESUMO[CAT_DIVERSOS].legenda, FonteResumo::Secao));
    for (int i = 0; i < 3; ++i)
        item(31 + i, DESVIO_PADRAO + i);
    return p;
}

PaginaImpressa CabecaRegressores(bool bTabela, int largura) {
    PaginaImpressa p;
    p.push_back(Texto(4, "Significância dos Regressores", FonteResumo::Titulo, largura / 2,
                      Alinhamento::Centro));
    if (!bTabela) return p;
    p.push_back(Regua(7, 4));
    p.push_back(Texto(7, "Variáveis", FonteResumo::Negrito));
    p.push_back(Texto(7, "Equação", FonteResumo::Negrito, COLUNA_EQUACAO, Alinhamento::Direita));
    p.push_back(Texto(7, "t Calculado", FonteResumo::Negrito, COLUNA_T, Alinhamento::Direita));
    p.push_back(Texto(7, "Significância", FonteResumo::Negrito, COLUNA_SIGNIFICANCIA,
                      Alinhamento::Direita));
    p.push_back(Regua(8, 4));
    return p;
}

constexpr int PRIMEIRA_LINHA_TABELA = 9;

} // namespace

std::vector<PaginaImpressa> PaginasResumo(const CabecalhoModelo& cab, const ResumoModelo& r,
                                          int nLinhas, int largura) {
    std::vector<PaginaImpressa> paginas{PaginaFiguras(cab, r, largura)};
    if (cab.nCalculado == 0 || cab.nEquacoes <= 0) {
        paginas.push_back(CabecaRegressores(false, largura));
        return paginas;
    }
    const int K = NumeroVariaveis(cab), j = EquacaoEscolhida(cab);
    auto transformacao = [&](int v) {
        return TextoTransformacao(cab.nTransformacao[v][j], cab.dExpoente[v][j]);
    };
    // Each row of the table: its three or four texts.
    std::vector<PaginaImpressa> linhas;
    // Every enabled variable except the last gets four cells, with significance shown as 100 minus
    // the stored value. The last variable, K - 1, is always listed, enabled or not, with its name
    // and transformation only.
    for (int v = 0; v < K - 1; ++v) {
        if (!cab.bHabilitada[v]) continue;
        linhas.push_back(
            {Texto(0, NomeVariavel(cab, v)),
             Texto(0, transformacao(v), FonteResumo::Normal, COLUNA_EQUACAO, Alinhamento::Direita),
             Texto(0, FormataValor("%8.2f", cab.dT[v][j]), FonteResumo::Normal, COLUNA_T,
                   Alinhamento::Direita),
             Texto(0, FormataValor("%5.2f", 100.0 - cab.dSignificancia[v][j]), FonteResumo::Normal,
                   COLUNA_SIGNIFICANCIA, Alinhamento::Direita)});
    }
    if (K > 0)
        linhas.push_back(
            {Texto(0, NomeVariavel(cab, K - 1)), Texto(0, transformacao(K - 1), FonteResumo::Normal,
                                                       COLUNA_EQUACAO, Alinhamento::Direita)});

    // Rows that fit under the headings; the last page also needs the closing rule's line.
    const int capacidade = std::max(2, nLinhas - PRIMEIRA_LINHA_TABELA);
    // The capacity is at least 2, so a page that is not the last always takes resta - 1 >= 1 rows
    // and the loop keeps advancing.
    std::size_t proxima = 0;
    const std::size_t total = linhas.size();
    do {
        const std::size_t resta = total - proxima;
        const std::size_t cabe = static_cast<std::size_t>(capacidade);
        const bool bUltima = resta < cabe;
        const std::size_t nesta = bUltima ? resta : std::min(cabe, resta - 1);
        PaginaImpressa p = CabecaRegressores(true, largura);
        int linha = PRIMEIRA_LINHA_TABELA;
        for (std::size_t i = 0; i < nesta; ++i, ++linha)
            for (ElementoImpresso e : linhas[proxima + i]) {
                e.linha = linha;
                p.push_back(std::move(e));
            }
        proxima += nesta;
        if (bUltima) p.push_back(Regua(linha, 1));
        paginas.push_back(std::move(p));
    } while (proxima < total);
    return paginas;
}
