// The Monte Carlo window in the running program, on twelve sales of which two are excluded
// (one far below, one far above the others): área, a disabled "Frente", garagem (0/1, three
// ones among the ten included) and preço. Figures from R, run once on the included rows:
//   range(area) 62.5 168; range(preco) 215000 590000
//   qbinom(c(0.001, 0.999), 1000, 0.3) / 1000  ->  0.256 0.345
//   f <- lm(preco ~ area + garagem): coef(f), summary(f)$sigma, sqrt(summary(f)$r.squared)
#include "model/aleatorio.h"
#include "model/ambiente.h"
#include "model/numeros.h"
#include "model/ui/quelto_doc.h"
#include "resources/textos.h"
#include "results/ui/registro_resultados.h"
#include "shell/data/dados_editar_view.h"
#include "shell/grade/grid_modelo.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/results/ui/dialogo_teste.h"
#include "tests/tools/ui/escolha_painel.h"
#include "tests/tools/ui/rotulos_painel.h"
#include "tools/monte_carlo.h"
#include "tools/ui/janela_projecao.h"
#include "tools/ui/paginas_projecao.h"

#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <cmath>
#include <random>

namespace {

const double kArea[] = {62.5, 75, 88.25, 95, 110, 124.75, 140, 168, 71, 133, 30, 400};
const double kGaragem[] = {0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1};
const double kPreco[] = {215000, 262000, 318000, 301000, 372000, 455000,
                         468000, 590000, 240500, 430250, 90000, 2000000};
constexpr int kDados = 12;
const int kExcluidos[] = {10, 11};
// R's range over the included rows, per model variable (the disabled one is always 0).
const double kMinimo[] = {62.5, 0, 0, 215000};
const double kMaximo[] = {168, 0, 1, 590000};
const double kDecimais[] = {2, 1, 0, 2};
// R's lm on the included rows.
constexpr double kB0 = -1456.1035678306719, kBArea = 3447.7343097303901,
                 kBGaragem = -4715.1133196282053, kSigma = 19268.801132357607,
                 kR = 0.98983980577910391;

// A reproducible source in place of the clock-seeded engine.
class FonteSemente : public FonteAleatoria {
public:
    explicit FonteSemente(uint32_t s) : m_g(s) {}
    uint32_t Proximo() override { return static_cast<uint32_t>(m_g()); }

private:
    std::mt19937 m_g;
};

struct FonteEmUso {
    FonteSemente fonte;
    explicit FonteEmUso(uint32_t s) : fonte(s) { DefineFonteAleatoria(&fonte); }
    ~FonteEmUso() { DefineFonteAleatoria(nullptr); }
};

class JanelaMonteCarlo : public ProgramaBase {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasFerramentas();
        RegistraJanelasResultados();
    }

    std::filesystem::path Grava(bool bCalculado = true) {
        ModeloSintetico m(4, kDados, 2);
        CabecalhoModelo& c = *m.cab;
        const char* nomes[] = {"\xC1rea", "Frente", "Garagem", "Pre\xE7o"};
        for (int v = 0; v < 4; ++v) {
            std::snprintf(c.szNomes[v], sizeof c.szNomes[v], "%s", nomes[v]);
            c.bHabilitada[v] = v != 1;
            c.nCasasDecimais[v] = static_cast<int>(kDecimais[v]);
            c.nTransformacao[v][0] = TRANSF_X;
            c.dExpoente[v][0] = 1.0;
        }
        c.nCalculado = bCalculado ? 3 : 0;
        c.nEquacoes = m_nEquacoes;
        c.nEquacaoEscolhida = 0;
        c.nVariavelArea = 0;
        // A second equation, when asked for, is the first one under another correlation.
        for (int e = 0; e < m_nEquacoes; ++e) {
            for (int v = 0; v < 4; ++v) {
                c.nTransformacao[v][e] = TRANSF_X;
                c.dExpoente[v][e] = 1.0;
            }
            c.dCoeficiente[0][e] = kBArea;
            c.dCoeficiente[2][e] = kBGaragem;
            c.dCoeficiente[3][e] = kB0;
            c.dDesvioPadrao[e] = c.dDesvioPadraoEstimativa[e] = kSigma;
            c.dCorrelacao[e] = c.dCorrelacaoBruta[e] = e == 0 ? kR : 0.5;
        }
        for (int r = 0; r < kDados; ++r) {
            m.dados[r]->dValores[0] = kArea[r];
            m.dados[r]->dValores[1] = 10 + r;
            m.dados[r]->dValores[2] = kGaragem[r];
            m.dados[r]->dValores[3] = kPreco[r];
        }
        for (int r : kExcluidos)
            m.Exclui(r);
        c.nAvaliandoAtual = 0;
        const auto arquivo = pasta / "vendas.qlt";
        EXPECT_EQ(GravaModelo(arquivo, c, &m.dados, &m.avaliandos), 1);
        return arquivo;
    }

    int m_nEquacoes = 1;

    CProjetarFrame* Janela() { return dynamic_cast<CProjetarFrame*>(Doc()->m_pJanelaMonteCarlo); }
    GradeRegistros& Lista() { return Janela()->Lista()->Editor().Registros(); }
    std::string Celula(int linha, int v) { return Lista().Texto(linha, PRIMEIRA_COLUNA_VALOR + v); }

    // Opens the window through its command; resposta answers the count dialog.
    void Abre(const std::function<void(wxDialog*)>& resposta) {
        Inicia(Grava());
        ASSERT_NE(JanelaModelo(), nullptr);
        ASSERT_TRUE(Habilitado(JanelaModelo(), cmd::MONTE_CARLO));
        AoAbrir dialogo("Incluir Dados", resposta);
        EnviaMenu(JanelaModelo(), cmd::MONTE_CARLO);
        ProcessaPendentes();
        ASSERT_TRUE(dialogo.abriu);
        ASSERT_NE(Janela(), nullptr);
    }
    // The count typed and "Adicionar" clicked.
    void AbreCom(int n) {
        Abre([n](wxDialog* d) {
            // No way to cancel but Esc.
            EXPECT_FALSE(d->FindWindow(wxID_CANCEL)->IsShown());
            Controle<wxTextCtrl>(d, 1068)->ChangeValue(wxString::Format("%d", n));
            Envia(d, wxID_OK, wxEVT_BUTTON);
        });
    }

    // The included observations' work records, as the window reads them from the file.
    ListaTrabalho Trabalho() {
        auto copia = std::make_unique<CabecalhoModelo>(*Doc()->Cabecalho());
        ListaTrabalho t;
        EXPECT_EQ(LeRegistrosTrabalho(pasta / "vendas.qlt", *copia, t), 1);
        return t;
    }
};

TEST_F(JanelaMonteCarlo, NeedsACalculatedModel) {
    Inicia(Grava(false));
    ASSERT_NE(JanelaModelo(), nullptr);
    EXPECT_FALSE(Habilitado(JanelaModelo(), cmd::MONTE_CARLO));
}

TEST_F(JanelaMonteCarlo, RowsAreTheSourcesDrawsWithinTheIncludedRange) {
    {
        FonteEmUso fonte(2026);
        AbreCom(200);
    }
    FonteEmUso mesma(2026);
    const auto esperado = SimulaMonteCarlo(*Doc()->Cabecalho(), Trabalho(), 200);
    ASSERT_EQ(esperado.size(), 200u);
    ASSERT_EQ(Lista().Linhas(), 200);
    for (int i = 0; i < 200; ++i)
        for (int v = 0; v < 4; ++v) {
            const std::string onde = "linha " + std::to_string(i + 1) + " variavel " + std::to_string(v);
            const std::string texto = Celula(i + 1, v);
            EXPECT_EQ(texto, FormataNumero(esperado[static_cast<std::size_t>(i)][static_cast<std::size_t>(v)],
                                           static_cast<int>(kDecimais[v])))
                << onde;
            double x = -1;
            ASSERT_TRUE(LeNumero(texto, x)) << onde;
            EXPECT_GE(x, kMinimo[v]) << onde;
            EXPECT_LE(x, kMaximo[v]) << onde;
        }
    // Three tabs, the first and the last both "Estimativas"; the address columns hidden.
    wxNotebook* abas = Janela()->Abas();
    ASSERT_EQ(abas->GetPageCount(), 3u);
    EXPECT_EQ(abas->GetPageText(0), wxString::FromUTF8("Estimativas"));
    EXPECT_EQ(abas->GetPageText(1), wxString::FromUTF8("Pontos Máx/Mín - RL"));
    EXPECT_EQ(abas->GetPageText(2), wxString::FromUTF8("Estimativas"));
    EXPECT_EQ(Lista().Texto(0, PRIMEIRA_COLUNA_TEXTO), "Logradouro");
    const CGridModelo& grade = Janela()->Lista()->Editor().Grade();
    for (int c = PRIMEIRA_COLUNA_TEXTO; c < PRIMEIRA_COLUNA_VALOR; ++c) {
        EXPECT_EQ(grade.GetColSize(c), 0) << c;
        EXPECT_EQ(Lista().Texto(1, c), "") << c;
    }
    EXPECT_GT(grade.GetColSize(PRIMEIRA_COLUNA_VALOR), 0);
    // Generating changes nothing of the model.
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Janela()->Formulario()->Legenda(), "Dados do imóvel avaliando - 1/200");
}

TEST_F(JanelaMonteCarlo, ShareOfOnesFollowsTheSample) {
    FonteEmUso fonte(14653);
    AbreCom(1000);
    ASSERT_EQ(Lista().Linhas(), 1000);
    int uns = 0;
    for (int i = 1; i <= 1000; ++i) {
        const std::string t = Celula(i, 2);
        ASSERT_TRUE(t == "0" || t == "1") << i << ": " << t;
        uns += t == "1";
    }
    EXPECT_GE(uns / 1000.0, 0.256);
    EXPECT_LE(uns / 1000.0, 0.345);
}

TEST_F(JanelaMonteCarlo, EscapeGivesOneRow) {
    Abre([](wxDialog* d) {
        Controle<wxTextCtrl>(d, 1068)->ChangeValue("300");
        PressionaTecla(d, WXK_ESCAPE);
        EXPECT_FALSE(d->IsModal());
    });
    EXPECT_EQ(Lista().Linhas(), 1);
    double x = 0;
    ASSERT_TRUE(LeNumero(Celula(1, 0), x));
    EXPECT_GE(x, kMinimo[0]);
    EXPECT_LE(x, kMaximo[0]);
}

TEST_F(JanelaMonteCarlo, ProjetarValoresFillsTheEstimates) {
    // The count typed and Enter, which presses "Adicionar".
    Abre([](wxDialog* d) {
        auto* numero = Controle<wxTextCtrl>(d, 1068);
        numero->ChangeValue("5");
        numero->SetFocus();
        PressionaTecla(d, WXK_RETURN);
        EXPECT_FALSE(d->IsModal());
    });
    ASSERT_EQ(Lista().Linhas(), 5);
    Janela()->Abas()->SetSelection(2);
    ProcessaPendentes();
    const int medio = 3, minimo = 4, maximo = 5, rna = 6;
    std::vector<std::string> sorteados;
    for (int i = 1; i <= 5; ++i)
        sorteados.push_back(Celula(i, medio));
    ASSERT_TRUE(Habilitado(Janela(), cmdproj::PROJETAR_VALORES));
    // The estimates pane shows its labels whole from the start (its splitter used to stay
    // where the grid put it when first sized, in the middle of the labels).
    EXPECT_EQ(RotulosCortados(Janela()->Intervalo()->Grade()->GetGrid()), std::vector<std::string>{});
    EnviaMenu(Janela(), cmdproj::PROJETAR_VALORES);
    ProcessaPendentes();
    EXPECT_EQ(RotulosCortados(Janela()->Intervalo()->Grade()->GetGrid()), std::vector<std::string>{});
    for (int i = 1; i <= 5; ++i) {
        double a = 0, g = 0, m = 0, lo = 0, hi = 0;
        LeNumero(Celula(i, 0), a);
        LeNumero(Celula(i, 2), g);
        ASSERT_TRUE(LeNumero(Celula(i, medio), m));
        LeNumero(Celula(i, minimo), lo);
        LeNumero(Celula(i, maximo), hi);
        // R: predict(f, data.frame(area = a, garagem = g)), cut at two decimals.
        const double r = kB0 + kBArea * a + kBGaragem * g;
        EXPECT_LE(m, r + 1e-6) << i;
        EXPECT_GT(m, r - 0.01) << i;
        EXPECT_LT(lo, m) << i;
        EXPECT_GT(hi, m) << i;
        // No trained network: "Valor RNA" is 0 at two decimals.
        EXPECT_EQ(Celula(i, rna), "0,00") << i;
    }
    EXPECT_NE(Celula(1, medio), sorteados[0]);
    // Projecting is not an edit.
    EXPECT_FALSE(Lista().Modificado());
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(JanelaMonteCarlo, SavingTheListWritesNothingAndClosingAsksNothing) {
    AbreCom(3);
    const std::string antes = LeBytes(pasta / "vendas.qlt");
    Janela()->Abas()->SetSelection(2);
    ProcessaPendentes();
    ASSERT_EQ(Lista().DefineTexto(1, PRIMEIRA_COLUNA_VALOR, "100"), ResultadoEdicao::Alterada);
    Doc()->Modify(true);
    ASSERT_TRUE(Habilitado(Janela(), cmd::SALVAR));
    EnviaMenu(Janela(), cmd::SALVAR);
    ProcessaPendentes();
    EXPECT_FALSE(Lista().Modificado());
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(LeBytes(pasta / "vendas.qlt"), antes);
    // The list's own "Salvar" (its pop-up menu) neither.
    ASSERT_EQ(Lista().DefineTexto(2, PRIMEIRA_COLUNA_VALOR, "101"), ResultadoEdicao::Alterada);
    EXPECT_TRUE(Janela()->Lista()->Editor().Salva());
    EXPECT_FALSE(Lista().Modificado());
    EXPECT_EQ(LeBytes(pasta / "vendas.qlt"), antes);
    // Walking through the list leaves the model's current property where it was.
    Janela()->Abas()->SetSelection(0);
    ProcessaPendentes();
    EnviaMenu(Janela(), cmdproj::AVANCAR);
    ProcessaPendentes();
    EXPECT_EQ(Janela()->Formulario()->Avaliando(), 1);
    EXPECT_EQ(Doc()->Cabecalho()->nAvaliandoAtual, 0);
    Janela()->Abas()->SetSelection(2);
    ProcessaPendentes();
    // A new row of the list, then closing: no question, and the model's rows untouched.
    EnviaMenu(Janela(), cmdproj::ADICIONAR);
    ProcessaPendentes();
    EXPECT_EQ(Lista().Linhas(), 4);
    avisos.perguntas.clear();
    Janela()->Close();
    ProcessaPendentes();
    EXPECT_TRUE(avisos.perguntas.empty());
    EXPECT_EQ(Doc()->m_pJanelaMonteCarlo, nullptr);
    EXPECT_EQ(Doc()->Cabecalho()->nAvaliandos, 2);
}

// The equation's choice in this window's pane over unsaved changes: "Não" leaves the file,
// the equation, the modified mark and the generated rows as they were; "Sim" saves.
TEST_F(JanelaMonteCarlo, AnEquationPickedOverUnsavedChangesIsSavedOnlyOnYes) {
    m_nEquacoes = 2;
    AbreCom(3);
    const auto arquivo = pasta / "vendas.qlt";
    const std::string antes = LeBytes(arquivo);
    const std::string medio = Celula(1, 3);
    CabecalhoModelo& cab = *Doc()->Cabecalho();
    std::snprintf(cab.szReferencia, sizeof cab.szReferencia, "%s", "Vendas revistas");
    Doc()->Modify(true);
    CFrameIntervalo* painel = Janela()->Intervalo();
    wxPGProperty* lista = painel->Item("Coeficientes", "Correlação");
    ASSERT_EQ(lista->GetChoices().GetCount(), 2u);
    avisos.respostas = {RespostaPergunta::Nao};
    EscolheNaLista(painel->Grade(), lista, 1);
    EXPECT_EQ(avisos.perguntas, std::vector<std::string>{"Deseja salvar as alterações em vendas.qlt?"});
    EXPECT_EQ(LeBytes(arquivo), antes);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(cab.nEquacaoEscolhida, 0);
    EXPECT_EQ(lista->GetValue().GetLong(), 0);
    EXPECT_EQ(painel->Texto("Coeficientes", "Correlação").substr(0, 4), "1 - ");
    EXPECT_EQ(Lista().Linhas(), 3);
    EXPECT_EQ(Celula(1, 3), medio);

    avisos.respostas = {RespostaPergunta::Sim};
    EscolheNaLista(painel->Grade(), lista, 1);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(cab.nEquacaoEscolhida, 1);
    auto lido = std::make_unique<CabecalhoModelo>();
    ASSERT_EQ(LeCabecalhoModelo(arquivo, lido.get()), 1);
    EXPECT_EQ(lido->nEquacaoEscolhida, 1);
    EXPECT_STREQ(lido->szReferencia, "Vendas revistas");
    EXPECT_EQ(Lista().Linhas(), 3);
}

} // namespace
