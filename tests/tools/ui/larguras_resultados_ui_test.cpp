// The result columns of the projection list, of the Monte Carlo list and the variable
// columns of the data window's "Projeções" tab in the running program, on models whose
// variables were added by the data library (Incluir Variável, Operar Variáveis), on one
// of 40 variables, and on models saved before the widths followed the dependent: "Valor
// Médio", "Valor Mínimo" and "Valor Máximo" show, "Valor RNA" only once a network is
// trained.
#include "libs/dados/operacoes_dados.h"
#include "model/ambiente.h"
#include "model/cp1252.h"
#include "model/ui/quelto_doc.h"
#include "network/treinamento_arquivo.h"
#include "results/ui/registro_resultados.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_frame.h"
#include "shell/grade/grid_modelo.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/results/ui/dialogo_teste.h"
#include "tools/ui/janela_projecao.h"
#include "tools/ui/paginas_projecao.h"

#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <cmath>
#include <random>

namespace {

// How the model got its variables.
enum class Origem {
    Incluida,       // A, B, Y and q variables added by Incluir Variável
    Operada,        // A, B, Y and C = A + B by Operar Variáveis
    Quarenta,       // 38 variables and two added: the limit
    AntesDaCorrecao // q added while the widths stayed where a new model of 3 has them
};

struct Caso {
    const char* nome;
    Origem origem;
    int q;
    bool bRede;
};

const Caso kCasos[] = {
    {"IncluirUma", Origem::Incluida, 1, false},
    {"IncluirUmaComRede", Origem::Incluida, 1, true},
    {"IncluirDuas", Origem::Incluida, 2, false},
    {"Operar", Origem::Operada, 1, false},
    {"Quarenta", Origem::Quarenta, 2, false},
    {"QuarentaComRede", Origem::Quarenta, 2, true},
    {"AntigoUma", Origem::AntesDaCorrecao, 1, false},
    {"AntigoDuasComRede", Origem::AntesDaCorrecao, 2, true},
    {"AntigoQuatro", Origem::AntesDaCorrecao, 4, false},
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}
std::string NomeCaso(const ::testing::TestParamInfo<Caso>& info) {
    return info.param.nome;
}

constexpr int kDados = 60;

class LargurasResultados : public ProgramaBase, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasFerramentas();
        RegistraJanelasResultados();
    }

    // The model of the case, calculated (one linear equation), written to the file and, when
    // the case asks, with its network trained on the file's observations.
    std::filesystem::path Grava(const Caso& c) {
        const int kInicial = c.origem == Origem::Quarenta ? 38 : 3;
        ModeloSintetico m(kInicial, kDados, 2);
        CabecalhoModelo& cab = *m.cab;
        if (kInicial == 3)
            for (int v = 0; v < 3; ++v)
                GravaTextoFixo(cab.szNomes[v], std::string(1, "ABY"[v]));
        std::vector<int32_t> larguras(std::begin(cab.nLarguraAvaliandos),
                                      std::end(cab.nLarguraAvaliandos));
        if (c.origem == Origem::Operada) {
            EXPECT_TRUE(OperaVariaveisModelo(cab, m.dados, m.avaliandos, 0, 1, OPER_SOMA,
                                             FONTE_VARIAVEL_B, 0, "C"));
        } else {
            std::vector<NovaVariavel> novas;
            for (int i = 0; i < c.q; ++i)
                novas.push_back({std::string(1, static_cast<char>('C' + i)), ""});
            EXPECT_TRUE(IncluiVariaveisModelo(cab, m.dados, m.avaliandos, novas));
        }
        // The widths as the data library wrote them before they followed the dependent.
        if (c.origem == Origem::AntesDaCorrecao)
            std::copy(larguras.begin(), larguras.end(), cab.nLarguraAvaliandos);
        // The sample as the user pastes it: values that no variable repeats.
        const int k = cab.nVariaveis;
        std::mt19937 gerador(7);
        std::uniform_real_distribution<double> sorteio(1.0, 100.0);
        for (auto& d : m.dados)
            for (int v = 0; v < k; ++v)
                d->dValores[v] = std::round(sorteio(gerador) * 100) / 100;
        for (auto& a : m.avaliandos)
            for (int v = 0; v < k - 1; ++v)
                a->dValores[v] = 50.5;
        cab.nCalculado = 3;
        cab.nEquacoes = 1;
        cab.nEquacaoEscolhida = 0;
        for (int v = 0; v < k; ++v) {
            cab.bHabilitada[v] = 1;
            cab.nTransformacao[v][0] = TRANSF_X;
            cab.dExpoente[v][0] = 1.0;
            cab.dCoeficiente[v][0] = v == k - 1 ? 1000.0 : 2.0;
        }
        cab.dDesvioPadrao[0] = cab.dDesvioPadraoEstimativa[0] = 10.0;
        cab.dCorrelacao[0] = cab.dCorrelacaoBruta[0] = 0.9;
        const auto arquivo = pasta / "modelo.qlt";
        EXPECT_EQ(GravaModelo(arquivo, cab, &m.dados, &m.avaliandos), 1);
        if (c.bRede) {
            cab.nNeuroniosOcultos = 2;
            cab.nEpocas = 2;
            EXPECT_TRUE(TreinaRNAArquivo(arquivo, cab, nullptr, nullptr));
            EXPECT_EQ(cab.bRedeTreinada, 1);
            EXPECT_EQ(GravaModelo(arquivo, cab, &m.dados, &m.avaliandos), 1);
        }
        return arquivo;
    }

    // Each result column of a list by its heading: shown or hidden as the case expects.
    static void ConfereResultados(CGridModelo& g, const GradeRegistros& r, bool bRede,
                                  const std::string& onde) {
        const int primeira = PRIMEIRA_COLUNA_VALOR + r.PrimeiroResultado();
        const char* titulos[] = {"Valor Médio", "Valor Mínimo", "Valor Máximo", "Valor RNA"};
        ASSERT_EQ(g.GetNumberCols(), primeira + 4) << onde;
        for (int i = 0; i < 4; ++i) {
            const int col = primeira + i;
            EXPECT_EQ(r.Texto(0, col), titulos[i]) << onde;
            if (i < 3 || bRede)
                EXPECT_GT(g.GetColSize(col), 20) << onde << ": " << titulos[i];
            else
                EXPECT_EQ(g.GetColSize(col), 0) << onde << ": " << titulos[i];
        }
        for (int col = PRIMEIRA_COLUNA_VALOR; col < primeira; ++col)
            EXPECT_GT(g.GetColSize(col), 20) << onde << ": " << r.Texto(0, col);
    }
};

TEST_P(LargurasResultados, ResultColumnsShowAndTheNetworkColumnWaitsForANetwork) {
    const Caso& c = GetParam();
    Inicia(Grava(c));
    ASSERT_NE(JanelaModelo(), nullptr);
    const int k = Doc()->Cabecalho()->nVariaveis;
    ASSERT_EQ(k, c.origem == Origem::Quarenta ? 40 : 3 + c.q);

    // Ferramentas › Projetar: the list of the "Estimativas" tab.
    ASSERT_TRUE(Habilitado(JanelaModelo(), cmd::PROJETAR));
    EnviaMenu(JanelaModelo(), cmd::PROJETAR);
    ProcessaPendentes();
    auto* projecao = dynamic_cast<CProjetarFrame*>(Doc()->m_pJanelaProjecao);
    ASSERT_NE(projecao, nullptr);
    CDadosEditarView& lista = projecao->Lista()->Editor();
    ConfereResultados(lista.Grade(), lista.Registros(), c.bRede, "projeção");
    // Projected, the figures widen their columns; the network's stays as it was.
    EnviaMenu(projecao, cmdproj::PROJETAR_VALORES);
    ProcessaPendentes();
    ConfereResultados(lista.Grade(), lista.Registros(), c.bRede, "projeção projetada");
    EXPECT_FALSE(lista.Registros().Texto(1, PRIMEIRA_COLUNA_VALOR + k + 1).empty());
    projecao->Close(true);
    ProcessaPendentes();

    // Ferramentas › Monte Carlo, five rows.
    AoAbrir dialogo("Incluir Dados", [](wxDialog* d) {
        Controle<wxTextCtrl>(d, 1068)->ChangeValue("5");
        Envia(d, wxID_OK, wxEVT_BUTTON);
    });
    ASSERT_TRUE(Habilitado(JanelaModelo(), cmd::MONTE_CARLO));
    EnviaMenu(JanelaModelo(), cmd::MONTE_CARLO);
    ProcessaPendentes();
    ASSERT_TRUE(dialogo.abriu);
    auto* monte = dynamic_cast<CProjetarFrame*>(Doc()->m_pJanelaMonteCarlo);
    ASSERT_NE(monte, nullptr);
    CDadosEditarView& gerada = monte->Lista()->Editor();
    ASSERT_EQ(gerada.Registros().Linhas(), 5);
    ConfereResultados(gerada.Grade(), gerada.Registros(), c.bRede, "Monte Carlo");
    monte->Close(true);
    ProcessaPendentes();

    // Dados › Editar, tab "Projeções": every independent variable's column shows.
    EnviaMenu(JanelaModelo(), cmd::EDITAR_DADOS);
    ASSERT_TRUE(Espera([&] { return Doc()->m_pJanelaDados != nullptr; }, 5000));
    auto* dados = dynamic_cast<CDadosFrame*>(Doc()->m_pJanelaDados);
    ASSERT_NE(dados, nullptr);
    dados->Abas()->SetSelection(1);
    ProcessaPendentes();
    CGridModelo& aba = dados->Avaliandos()->Grade();
    ASSERT_EQ(aba.GetNumberCols(), PRIMEIRA_COLUNA_VALOR + k - 1);
    for (int col = PRIMEIRA_COLUNA_VALOR; col < aba.GetNumberCols(); ++col)
        EXPECT_GT(aba.GetColSize(col), 20) << dados->Avaliandos()->Registros().Texto(0, col);
}

INSTANTIATE_TEST_SUITE_P(Modelos, LargurasResultados, ::testing::ValuesIn(kCasos), NomeCaso);

} // namespace
