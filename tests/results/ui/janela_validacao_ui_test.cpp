// The validation window in the running program on a calculated cars model (dist ~ speed)
// with observations 3, 10 and 20 marked for validation, 10 also excluded. "Vr. Linear" is
// R's predict(lm(dist ~ speed, cars), cars[c(3, 10, 20), ]).
#include "model/ambiente.h"
#include "model/numeros.h"
#include "platform/ctchart.h"
#include "results/ui/pagina_validacao.h"
#include "results/ui/registro_resultados.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_frame.h"
#include "shell/grade/grid_modelo.h"
#include "tests/results/oraculo_r.h"
#include "tests/results/ui/menu_teste.h"
#include "tests/shell/programa_teste.h"

#include <wx/grid.h>

namespace {

// Fixture: it writes the cars model with three rows marked for validation, starts the program on
// that file and opens the validation window through its menu command. SetUp stops if the window is
// missing.
class JanelaValidacao : public ProgramaBase {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasResultados();
        ModeloRegressao m = ModeloCars();
        // Zero-based indices 2, 9 and 19 are observations 3, 10 and 20 in the grid's numbering
        // column.
        for (int i : {2, 9, 19})
            m.dados[i]->bValidacao = 1;
        m.dados[9]->bDesabilitado = 1;
        // Kept equal to the number of rows marked above.
        m.cab->nDadosValidacao = 3;
        const auto arquivo = pasta / "cars.qlt";
        ASSERT_EQ(GravaModelo(arquivo, *m.cab, &m.dados, nullptr), 1);
        Inicia(arquivo);
        // Checked before sending, so a disabled command fails here rather than as a null window
        // later.
        ASSERT_TRUE(Habilitado(JanelaModelo(), cmd::VALIDACAO));
        EnviaMenu(JanelaModelo(), cmd::VALIDACAO);
        // The window is opened by queued events, so they run before Janela() looks it up.
        ProcessaPendentes();
        ASSERT_NE(Janela(), nullptr);
    }
    CJanelaResultado* Janela() {
        // Null when there is no document, or when the slot holds a window of another type.
        return Doc() ? dynamic_cast<CJanelaResultado*>(Doc()->m_pJanelaValidacao) : nullptr;
    }
    // Assumes Janela() is not null; at(0) throws if the window has no pages.
    CValidarView* Pagina() { return dynamic_cast<CValidarView*>(Janela()->Paginas().at(0)); }
    void ClicaCabecalho(int coluna) {
        CGridModelo* g = Pagina()->Grade();
        // A left click on row 0, the heading row, is processed by the grid's own handlers as a
        // real click would be.
        wxGridEvent e(g->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, g, 0, coluna);
        g->ProcessWindowEvent(e);
    }
};

TEST_F(JanelaValidacao, LinearEstimatesAreRsPredictionsOfTheMarkedRows) {
    CGridModelo& g = *Pagina()->Grade();
    // One heading row plus the three validation rows.
    ASSERT_EQ(g.GetNumberRows(), 4);
    ASSERT_EQ(g.GetNumberCols(), 2 + 8);
    EXPECT_EQ(g.TextoCelula(0, 7), "Vr. Linear");
    const int numeros[] = {3, 10, 20};
    const double previsto[] = {9.9477664233577, 25.677401459854, 37.4746277372263};
    const double dist[] = {4, 17, 26};
    // Column 9 is (observed − predicted) / observed × 100; for observation 3 that is (4 − 9.948) /
    // 4 × 100 ≈ −148.69.
    for (int h = 0; h < 3; ++h) {
        EXPECT_EQ(std::atoi(g.TextoCelula(h + 1, 1).c_str()), numeros[h]);
        EXPECT_EQ(g.TextoCelula(h + 1, 7), FormataNumero(previsto[h], 2)) << h;
        EXPECT_EQ(g.TextoCelula(h + 1, 9),
                  FormataNumeroPercentual((dist[h] - previsto[h]) / dist[h] * 100, 2, true));
        EXPECT_EQ(g.TextoCelula(h + 1, 6), ""); // no trained network
    }
    // The network chart stays empty with no trained network, while the linear chart has one point
    // per validation row.
    EXPECT_TRUE(Pagina()->Grafico(0)->Serie(1).Pontos().empty());
    EXPECT_EQ(Pagina()->Grafico(1)->Serie(1).Pontos().size(), 3u);
    // Numbering: always enabled, never checked; both charts' points.
    ASSERT_TRUE(Habilitado(Janela(), NUMERAR_PONTOS));
    EnviaMenu(Janela(), NUMERAR_PONTOS);
    EXPECT_TRUE(Pagina()->Grafico(1)->Serie(1).Marcas().visivel);
    EXPECT_FALSE(Habilitado(Janela(), cmd::IMPRIMIR));
    EXPECT_FALSE(Habilitado(Janela(), cmd::MODELOS));
}

TEST_F(JanelaValidacao, HeadingClicksStoreTheObservationEditorsKeys) {
    CabecalhoModelo& cab = *Doc()->Cabecalho();
    // Cleared so that the first click's stored key is visible.
    cab.nChaveClassificacao = 0;
    ClicaCabecalho(4); // speed, variable 0
    EXPECT_EQ(cab.nChaveClassificacao, 7);
    ClicaCabecalho(5); // dist
    EXPECT_EQ(cab.nChaveClassificacao, 8);
    ClicaCabecalho(7); // "Vr. Linear": sorted, not stored
    EXPECT_EQ(cab.nChaveClassificacao, 8);
    ClicaCabecalho(2); // "Endereço"
    EXPECT_EQ(cab.nChaveClassificacao, 2);
    // speed descending: the data window opens with the fastest car (50, speed 25) first.
    ClicaCabecalho(4);
    // The second click on the same heading turns the order to descending.
    ClicaCabecalho(4);
    EXPECT_EQ(cab.nChaveClassificacao, 7);
    EXPECT_EQ(cab.bClassificacaoCrescente, 0);
    // Answers the save question that opening the data editor asks.
    avisos.respostas.push_back(RespostaPergunta::Sim); // the model is saved first
    EnviaMenu(JanelaModelo(), cmd::EDITAR_DADOS);
    ProcessaPendentes();
    auto* dados = dynamic_cast<CDadosFrame*>(Doc()->m_pJanelaDados);
    ASSERT_NE(dados, nullptr);
    EXPECT_EQ(std::atoi(dados->Dados()->Grade().TextoCelula(1, 1).c_str()), 50);
}

TEST_F(JanelaValidacao, StaysOpenWhileTheNetworkIsTrained) {
    CabecalhoModelo& cab = *Doc()->Cabecalho();
    // With nCalculado cleared, the update keeps the window while bRedeTreinada is set and closes
    // it once the flag is cleared.
    cab.nCalculado = 0;
    cab.bRedeTreinada = 1;
    Doc()->Atualiza(0);
    ProcessaPendentes();
    ASSERT_NE(Doc()->m_pJanelaValidacao, nullptr);
    cab.bRedeTreinada = 0;
    Doc()->Atualiza(0);
    ProcessaPendentes();
    EXPECT_EQ(Doc()->m_pJanelaValidacao, nullptr);
}

} // namespace
