// The intervals' Student-t value comes from the program's "stdt.dat": the confidence
// column and n − K degrees of freedom (R: qt(0.90, 5) and qt(0.995, 5) for n = 8, K = 3).
#include "model/ambiente.h"
#include "tests/comum/modelo_sintetico.h"
#include "tools/estatisticas_projecao.h"

#include <gtest/gtest.h>

namespace {

TEST(ValorTProjecao, ReadsTheColumnAndTheDegreesOfFreedom) {
    DefineDiretorioPrograma(QLT_BIN_DIR);
    ModeloSintetico mod(3, 8);
    for (int v = 0; v < 3; ++v) {
        mod.cab->bHabilitada[v] = 1;
        mod.cab->nTransformacao[v][0] = TRANSF_X;
    }
    mod.cab->nCalculado = 1;
    mod.cab->nEquacoes = 1;
    for (int r = 0; r < 8; ++r)
        mod.dados[r]->dValores[1] = r % 3;
    CEstatisticasProjecao est;
    ASSERT_TRUE(est.PreparaEstatisticas(*mod.cab, mod.dados));
    EXPECT_NEAR(ValorTProjecao(est, NIVEL_CONFIANCA_PADRAO), 1.4758840488244804, 1e-4);
    EXPECT_NEAR(ValorTProjecao(est, 0), 4.0321429835552287, 1e-4);
}

} // namespace
