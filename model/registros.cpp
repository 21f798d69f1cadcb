/*
 * Fills and reads a model header: a bounds-checked Durbin-Watson lookup, the defaults of a new
 * model, and default column widths. AplicaLargurasPadrao reads nVariaveis, so it runs after the
 * variable count is set.
 */
#include "model/registros.h"

#include <cmath>
#include <cstring>
#include <limits>

double EstatisticaDurbinWatson(const CabecalhoModelo& cab, int e) {
    const int k = cab.nVariaveis;
    // A K or e out of range gives NaN instead of reading outside the 40 × 100 table; K=3, e=5
    // reads dDurbinWatson[2][5].
    if (k < 1 || k > MAX_VARIAVEIS || e < 0 || e >= MAX_EQUACOES)
        return std::numeric_limits<double>::quiet_NaN();
    return cab.dDurbinWatson[k - 1][e];
}

void IniciaCabecalhoNovo(CabecalhoModelo& cab, int nMargemEsquerda, int nMargemDireita,
                         int nMargemSuperior, int nMargemInferior) {
    // Zeroing first also clears every reserved array and the password block, so only the fields
    // set below differ from zero.
    std::memset(&cab, 0, sizeof cab);
    std::memcpy(cab.szVersao, VERSAO_190, sizeof VERSAO_190);
    std::memcpy(cab.szCodigo, CODIGO_FORMATO, sizeof CODIGO_FORMATO);
    cab.nTipologia = TIPOLOGIA_APARTAMENTOS;
    std::strcpy(cab.szCabecalho1, "Quelto Windows 1.92");
    std::strcpy(cab.szCabecalho2, "Regress\xE3o Linear e Redes Neurais"); // Windows-1252
    cab.nMargemEsquerda = nMargemEsquerda;
    cab.nMargemDireita = nMargemDireita;
    cab.nMargemSuperior = nMargemSuperior;
    cab.nMargemInferior = nMargemInferior;
    cab.bCabecalho = 1;
    cab.bRodape = 1;
    cab.bImprimirData = 1;
    cab.bNumerarPaginas = 1;
    static constexpr int32_t fixasDados[6] = {2552, 1985, 1134, 1134, 1134, 1985};
    static constexpr int32_t fixasAvaliandos[5] = {2552, 1985, 1134, 1134, 1134};
    std::memcpy(cab.nLarguraFixasDados, fixasDados, sizeof fixasDados);
    std::memcpy(cab.nLarguraFixasAvaliandos, fixasAvaliandos, sizeof fixasAvaliandos);
    cab.nVariavelArea = -1;
    cab.nDependente = -1;
    for (int32_t& h : cab.bHabilitada)
        h = 1;
    cab.opcoes.nMetodo = METODO_GERAL;
    // Only codes 0..3 (TRANSF_POTENCIA through TRANSF_LN) start allowed; codes 4..7 stay 0 from
    // the memset.
    for (int k = 0; k <= TRANSF_LN; ++k)
        cab.opcoes.bTransformacaoPermitida[k] = 1;
    cab.opcoes.nCalculoCoeficientes = COEF_MINIMOS_QUADRADOS;
    cab.nFuncaoAtivacao = ATIV_SIGMOIDE;
    cab.bIniciarPesos = 1;
    cab.dTolerancia = 0.001;
    cab.dTaxaAprendizagem = 0.01;
}

void AplicaLargurasPadrao(CabecalhoModelo& cab) {
    int k = cab.nVariaveis;
    if (k < 0)
        k = 0;
    if (k > MAX_VARIAVEIS)
        k = MAX_VARIAVEIS;
    for (int v = 0; v < k; ++v)
        cab.nLarguraDados[v] = 1134;
    // With k clamped to 0..40 this covers at most 42 entries; K=5 sets nLarguraDados[0..4] and
    // nLarguraAvaliandos[0..6].
    for (int i = 0; i < k + 2 && i < MAX_VARIAVEIS + 2; ++i)
        cab.nLarguraAvaliandos[i] = 1134;
}
