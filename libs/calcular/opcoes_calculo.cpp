/*
 * Turns the options dialog's rules into edits of the working header. IniciaOpcoes builds one row
 * per enabled variable, in model order, and normalises the header through EscolheMetodo, just as
 * the method commands do. ConfirmaOpcoes writes the rows back by index, so row p is compact
 * position p.
 */
#include "libs/calcular/opcoes_calculo.h"

#include "libs/calcular/textos_calculo.h"
#include "model/cp1252.h"

#include <algorithm>

const char* const NOMES_TRANSFORMACAO[NUM_TRANSFORMACOES] = {"Auto", "x",  "1/x",  "ln(x)",
                                                             "x²",   "x½", "1/x²", "1/x½"};

EstadoOpcoes IniciaOpcoes(CabecalhoModelo& cab) {
    EstadoOpcoes estado;
    const int K = NumeroVariaveis(cab);
    for (int v = 0; v < K; ++v) {
        // Only a flag of exactly 1 enables a variable; disabled ones get no row.
        if (cab.bHabilitada[v] != 1) continue;
        estado.nomes.push_back(LeTextoFixo(cab.szNomes[v]));
        const int c = cab.nTransformacaoVariavel[v];
        // A stored code outside 0..7 shows as 0, "Auto".
        estado.escolhas.push_back(c >= 0 && c < NUM_TRANSFORMACOES ? c : 0);
    }
    OpcoesCalculo& op = cab.opcoes;
    // Any stored value other than simplified or directed opens as the general method.
    if (op.nMetodo != METODO_SIMPLIFICADO && op.nMetodo != METODO_DIRIGIDO)
        op.nMetodo = METODO_GERAL;
    // Goes through EscolheMetodo, so a directed method also disables the selection and forces
    // regression.
    EscolheMetodo(cab, estado, op.nMetodo);
    // Every record is enabled, so nothing is excluded: reconsidering is switched off and greyed
    // out.
    if (cab.nDados == cab.nDadosHabilitados) {
        estado.bReconsiderarHabilitado = false;
        op.bReconsiderarDados = 0;
    }
    op.bTransformacaoPermitida[TRANSF_X] = 1;
    const int ultima = static_cast<int>(estado.nomes.size()) - 1;
    // Clamps only downward, to the last row, or to -1 when there are no rows; a negative row is
    // kept.
    if (op.nVariavelDW > ultima) op.nVariavelDW = ultima;
    return estado;
}

void EscolheMetodo(CabecalhoModelo& cab, EstadoOpcoes& estado, int nMetodo) {
    cab.opcoes.nMetodo = nMetodo;
    estado.bSelecaoHabilitada = nMetodo != METODO_DIRIGIDO;
    if (nMetodo == METODO_DIRIGIDO) cab.opcoes.nSelecaoModelo = SELECAO_REGRESSAO;
}

void ConfirmaOpcoes(CabecalhoModelo& cab, const EstadoOpcoes& estado, bool bAnalisar,
                    bool bDurbinWatson, int nLinhaDW, bool bReconsiderar) {
    const int n = std::min<int>(static_cast<int>(estado.escolhas.size()), MAX_VARIAVEIS);
    for (int p = 0; p < n; ++p) {
        cab.nTransformacaoVariavel[p] = estado.escolhas[std::size_t(p)];
        cab.nTransformacao[p][0] = estado.escolhas[std::size_t(p)];
    }
    OpcoesCalculo& op = cab.opcoes;
    op.bAnalisarVariaveis = bAnalisar;
    op.bDurbinWatson = bDurbinWatson;
    op.nVariavelDW = bDurbinWatson ? nLinhaDW : -1;
    op.bReconsiderarDados = bReconsiderar;
}

bool AnalisaVariaveis(const CabecalhoModelo& cab, const ListaDados& dados, std::string& texto) {
    texto.clear();
    bool constante = false;
    const int K = NumeroVariaveis(cab);
    const std::size_t n = std::min<std::size_t>(dados.size(), std::size_t(std::max(cab.nDados, 0)));
    for (int v = 0; v < K; ++v) {
        if (cab.bHabilitada[v] != 1) continue;
        texto += TXT_ANALISANDO;
        texto += LeTextoFixo(cab.szNomes[v]);
        bool varia = false;
        // Compares every record, excluded or not, with the first until one differs; with one
        // record or none the loop never runs, so the variable counts as constant.
        for (std::size_t r = 1; r < n && !varia; ++r)
            varia = dados[r]->dValores[v] != dados[0]->dValores[v];
        if (varia) {
            texto += TXT_ANALISE_OK;
        } else {
            texto += TXT_ANALISE_CONSTANTE;
            constante = true;
        }
        texto += "\r\n";
    }
    return constante;
}
