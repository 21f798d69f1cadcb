// The residuals per variable window in the running program on a calculated cars model
// (dist ~ speed). R's figures (tests/results/oraculo.R, "rv.cars"): the model's equation
// solved for speed, (dist - b0) / b1, and its residuals over their s; lm(speed ~ dist)
// fitted values and residuals / sigma.
#include "model/ambiente.h"
#include "model/numeros.h"
#include "platform/ctchart.h"
#include "results/ui/pagina_residuos_variavel.h"
#include "results/ui/registro_resultados.h"
#include "results/ui/residuos_property_grid.h"
#include "shell/grade/grid_modelo.h"
#include "tests/comum/pdf_teste.h"
#include "tests/results/oraculo_r.h"
#include "tests/results/ui/menu_teste.h"
#include "tests/shell/programa_teste.h"

#include <wx/tglbtn.h>

namespace {

class JanelaResiduosVariavel : public ProgramaBase {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasResultados();
        ModeloRegressao m = ModeloCars();
        std::snprintf(m.cab->szReferencia, sizeof m.cab->szReferencia, "%s", "Variaveis R");
        std::snprintf(m.cab->szCabecalho1, sizeof m.cab->szCabecalho1, "%s", "Laudo de teste");
        m.cab->bCabecalho = m.cab->bRodape = 1;
        const auto arquivo = pasta / "cars.qlt";
        ASSERT_EQ(GravaModelo(arquivo, *m.cab, &m.dados, nullptr), 1);
        Inicia(arquivo);
        ASSERT_TRUE(Habilitado(JanelaModelo(), cmd::RESIDUOS_VARIAVEIS));
        EnviaMenu(JanelaModelo(), cmd::RESIDUOS_VARIAVEIS);
        ProcessaPendentes();
        ASSERT_NE(Janela(), nullptr);
    }
    CJanelaResultado* Janela() {
        return Doc() ? dynamic_cast<CJanelaResultado*>(Doc()->m_pJanelaResiduosVariaveis)
                     : nullptr;
    }
    CResiduosVarView* Pagina() {
        return dynamic_cast<CResiduosVarView*>(Janela()->Paginas().at(0));
    }
};

struct LinhaR {
    int posicao;
    double estimativa, z;
};

void ConfereLinhas(CResiduosVarView& p, const std::vector<LinhaR>& linhas) {
    for (const LinhaR& l : linhas) {
        EXPECT_EQ(p.Grade()->TextoCelula(l.posicao + 1, 0), std::to_string(l.posicao + 1));
        EXPECT_EQ(p.Grade()->TextoCelula(l.posicao + 1, 2), FormataNumero(l.estimativa, 2))
            << l.posicao;
        EXPECT_EQ(p.Grade()->TextoCelula(l.posicao + 1, 5), FormataNumero(l.z, 2)) << l.posicao;
    }
}

TEST_F(JanelaResiduosVariavel, BothWaysMatchRAndTheSpinReachesTheDependent) {
    CResiduosVarView& p = *Pagina();
    // Opens on speed, solved from the model.
    EXPECT_EQ(p.Selecao().nVariavel, 0);
    EXPECT_TRUE(p.Caixa()->IsShown());
    EXPECT_TRUE(p.Caixa()->GetValue());
    ASSERT_EQ(p.Grade()->GetNumberRows(), 51);
    EXPECT_EQ(p.Grade()->TextoCelula(0, 1), "Preço Observado");
    ConfereLinhas(p, {{0, 4.9789063370085644, -0.25029670282330085},
                      {22, 24.8140772914578491, -2.76505298596769666},
                      {48, 34.9859598322010683, -2.80900165765817622}});
    EXPECT_EQ(p.Grafico(0)->Titulo().linhas.at(0), "Resíduos do modelo para speed");
    // The pane shows the first row's observation (cars: speed 4), read from the file alone:
    // the model's records are not loaded for it.
    const CabecalhoModelo& cab = *Doc()->Cabecalho();
    EXPECT_EQ(p.Painel()->TextoItem("dado"), "   1");
    EXPECT_EQ(p.Painel()->TextoItem("var0"), FormataNumero(4, cab.nCasasDecimais[0]));
    EXPECT_FALSE(Doc()->DadosCarregados());
    EXPECT_EQ(p.Painel()->Marcacao(), nullptr);

    // Regressed on dist: lm(speed ~ dist).
    p.DefineResiduoModelo(false);
    ConfereLinhas(p, {{0, 8.6150407910758489, -1.4624214950746954},
                      {22, 21.5293116133326876, -2.3859002866768568},
                      {48, 28.1520145991054456, -1.3156970160127783}});
    EXPECT_EQ(p.Grafico(0)->Titulo().linhas.at(0), "Resíduos da variável speed");

    // Up to the dependent, where only the regression is offered; no further.
    p.MoveVariavel(1);
    EXPECT_EQ(p.Selecao().nVariavel, 1);
    EXPECT_FALSE(p.Caixa()->IsShown());
    EXPECT_EQ(p.Grafico(0)->Titulo().linhas.at(0), "Resíduos da variável dist");
    p.MoveVariavel(1);
    EXPECT_EQ(p.Selecao().nVariavel, 1);
    // Down again: speed in the model's way.
    p.MoveVariavel(-1);
    EXPECT_TRUE(p.Caixa()->IsShown());
    EXPECT_TRUE(p.Caixa()->GetValue());
    ConfereLinhas(p, {{0, 4.9789063370085644, -0.25029670282330085}});
}

TEST_F(JanelaResiduosVariavel, CommandsAndPrintout) {
    CJanelaResultado* j = Janela();
    for (int id : {CLASSIFICAR, NUMERAR_PONTOS, cmd::ADERENCIA, cmd::CALCULAR, cmd::IMPRIMIR})
        EXPECT_TRUE(Habilitado(j, id)) << id;
    EnviaMenu(j, NUMERAR_PONTOS);
    EXPECT_TRUE(Pagina()->Grafico(0)->Serie(3).Marcas().visivel);
    EXPECT_TRUE(Pagina()->Grafico(1)->Serie(3).Marcas().visivel);
    // Sorted by the residual (key 1), largest absolute value first.
    Pagina()->Classifica(1, 1);
    EXPECT_EQ(Pagina()->Grade()->TextoCelula(1, 0), "49");

    const std::string pdf = (pasta / "variaveis.pdf").string();
    CImpressaoResultado impressao(*Doc(), *Pagina()->Impressao(), "variaveis");
    const int n = ImprimeEmPdf(impressao, pdf);
    const auto paginas = PaginasPdf(pdf);
    ASSERT_EQ(static_cast<int>(paginas.size()), n);
    ASSERT_GE(n, 2);
    for (int i = 0; i < n; ++i)
        EXPECT_NE(paginas[static_cast<std::size_t>(i)].find("Laudo de teste"), std::string::npos);
    EXPECT_NE(paginas.back().find("Análise dos Resíduos"), std::string::npos);
    EXPECT_NE(paginas.back().find("Modelo : Variaveis R"), std::string::npos);

    Doc()->Cabecalho()->nCalculado = 0;
    Doc()->Atualiza(0);
    ProcessaPendentes();
    EXPECT_EQ(Doc()->m_pJanelaResiduosVariaveis, nullptr);
}

} // namespace
