// The export through the model's own transformation (TransformaDado): the observed values
// of the regression sheet are the dependent variable in the chosen equation's scale (here
// ln), the same figures as the hand transformation of the other export tests.
#include "spreadsheet/exporta_modelo.h"
#include "spreadsheet/pasta_trabalho.h"

#include "modelo_teste.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

TEST(ExportaModeloTransformado, ObservadoNaEscalaDaEquacaoEscolhida) {
    namespace fs = std::filesystem;
    ModeloTeste m = CriaModelo(3, 6, true);
    m.dados[2]->bDesabilitado = 1;
    fs::path arq = fs::temp_directory_path() / ("qlt_transf_" + std::to_string(::getpid()) + ".xls");
    ASSERT_TRUE(ExportaModeloPlanilha(arq, *m.cab, m.dados));
    CPastaTrabalho l;
    ASSERT_TRUE(l.Carrega(arq));
    const CPlanilha& r = *l.ObtemPlanilha(2);
    int linha = 2;
    for (int i = 0; i < 6; ++i) {
        if (m.dados[i]->bDesabilitado) continue;
        double obs = std::log(m.dados[i]->dValores[2]);
        EXPECT_DOUBLE_EQ(r.Celula(linha, 1)->ObtemReal(), obs);
        EXPECT_DOUBLE_EQ(r.Celula(linha, 3)->ObtemReal(), m.dados[i]->dResiduos[3]);
        ++linha;
    }
    EXPECT_EQ(r.NumeroLinhas(), 7);
    fs::remove(arq);
}
