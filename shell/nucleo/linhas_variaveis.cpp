/*
 * Builds the model view's row for each variable from the model header, taking the chosen
 * equation's entry of each per-equation array. It also converts the column widths to and from the
 * profile's text.
 */
#include "shell/nucleo/linhas_variaveis.h"

#include "model/arquivo_modelo.h"
#include "model/cp1252.h"
#include "model/numeros.h"
#include "results/formato.h"

#include <charconv>
#include <sstream>

const char* const COLUNAS_VISTA[NUMERO_COLUNAS_VISTA] = {
    "Habilitar", "Icone", "Teste", "Variáveis", "Equação", "Relação", "t Calculado", "Significância"};
const int LARGURAS_VISTA[NUMERO_COLUNAS_VISTA] = {70, 44, 0, 170, 90, 80, 90, 100};

std::string TextoTransformacaoVista(int codigo, double expoente) {
    return codigo < 0 || codigo > 7 ? "x" : TextoTransformacao(codigo, expoente);
}

LinhaVariavel MontaLinha(const CabecalhoModelo& cab, int v) {
    LinhaVariavel l;
    const int k = NumeroVariaveis(cab);
    // An index out of range gives a default row with empty texts.
    if (v < 0 || v >= k)
        return l;
    const int e = EquacaoEscolhida(cab);
    l.bHabilitada = cab.bHabilitada[v] != 0;
    l.bDependente = v == cab.nDependente;
    l.nome = LeTextoFixo(cab.szNomes[v]);
    l.nIcone = l.bDependente ? IMG_DEPENDENTE
                             : (cab.nTipo[v] == TIPO_DICOTOMICA ? IMG_DICOTOMICA : IMG_VARIAVEL);
    const double efeito = cab.dEfeitoPercentual[v][e];
    // The test agrees when the declared relation's sign matches the effect's sign; a zero effect
    // always disagrees.
    if (l.bDependente || !l.bHabilitada)
        l.nTeste = IMG_NEUTRO;
    else
        l.nTeste = (cab.nRelacao[v] == RELACAO_POSITIVA && efeito > 0) ||
                           (cab.nRelacao[v] == RELACAO_NEGATIVA && efeito < 0)
                       ? IMG_CONCORDA
                       : IMG_DISCORDA;
    // Texts appear only once the model is calculated and only for enabled variables; the last
    // variable gets the equation text but no numbers.
    if (cab.nCalculado != 0 && l.bHabilitada) {
        l.equacao = TextoTransformacaoVista(cab.nTransformacao[v][e], cab.dExpoente[v][e]);
        if (v != k - 1) {
            l.relacao = FormataNumero(efeito, 2);
            l.t = FormataNumero(cab.dT[v][e], 2);
            // The stored significance is shown as its complement to 100.
            l.significancia = FormataNumero(100.0 - cab.dSignificancia[v][e], 2);
        }
    }
    return l;
}

std::string TextoLarguras(const int (&larguras)[NUMERO_COLUNAS_VISTA]) {
    std::string s;
    for (int i = 0; i < NUMERO_COLUNAS_VISTA; ++i) {
        if (i)
            s += ',';
        s += std::to_string(larguras[i]);
    }
    return s;
}

bool LeLarguras(const std::string& texto, int (&larguras)[NUMERO_COLUNAS_VISTA]) {
    int lidas[NUMERO_COLUNAS_VISTA];
    const char* p = texto.data();
    const char* fim = p + texto.size();
    for (int i = 0; i < NUMERO_COLUNAS_VISTA; ++i) {
        const auto [q, ec] = std::from_chars(p, fim, lidas[i]);
        // Each width must be a number from 0 to 2000; a negative one parses but fails the range
        // check.
        if (ec != std::errc() || lidas[i] < 0 || lidas[i] > 2000)
            return false;
        p = q;
        if (i + 1 < NUMERO_COLUNAS_VISTA) {
            if (p == fim || *p != ',')
                return false;
            ++p;
        }
    }
    if (p != fim)
        return false;
    // larguras is written only after the whole text has parsed, so a bad text leaves the caller's
    // widths unchanged; "70,44" fails for lack of six more widths.
    for (int i = 0; i < NUMERO_COLUNAS_VISTA; ++i)
        larguras[i] = lidas[i];
    return true;
}
