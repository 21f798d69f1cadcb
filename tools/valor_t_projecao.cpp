// Kept apart so that the statistics link without the table files.
#include "model/tabelas_estatisticas.h"
#include "tools/estatisticas_projecao.h"

double ValorTProjecao(const CEstatisticasProjecao& est, int nNivelConfianca) {
    return LeValorTStudent(nNivelConfianca, est.Dados(), est.Variaveis());
}
