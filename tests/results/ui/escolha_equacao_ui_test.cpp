// The choice of the equation and the linearisation search in the running program, opened
// by the statistics tool bar's "Modelos" button (command 32853) of the model window.
//
// mtcars with two candidate equations, mpg ~ wt + hp (1) and log(mpg) ~ wt + hp (2), and
// three properties to appraise: list 1090 against R 4's
//   predict(lm(mpg ~ wt + hp), nd, interval = "confidence", level = 0.8)
// and, for the log equation, exp(ŷ - s²) with the bounds exp(ŷ - s² ± se.fit · t), where
// se.fit comes from predict(lm(log(mpg) ~ wt + hp), nd, se.fit = TRUE) and t = qt(0.9, 29)
// = 1.3114336 (the 80 % column of stdt.dat for 32 observations and 3 variables).
// cars: "speed" searched with 1,00 / 0,10 keeps p = 1.8, and the file then holds R's
// lm(dist ~ I(speed^1.8)): 5.70537 + 0.250533 speed^1.8, R² 0.666716.
#include "model/numeros.h"
#include "model/ui/dica_atualizacao.h"
#include "resources/textos.h"
#include "results/ui/registro_resultados.h"
#include "results/formato.h"
#include "results/ui/escolha_equacao.h"
#include "results/ui/resultados_linear.h"
#include "tests/results/oraculo_r.h"
#include "tests/results/ui/dialogo_teste.h"
#include "tests/shell/programa_teste.h"

#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <cmath>

namespace {

const wxString TITULO_219 = wxString::FromUTF8("Opções - Equações de regressão");
const wxString TITULO_202 = wxString::FromUTF8("Linearizar variáveis");

// Equation es of the model m becomes equation e of cab.
void CopiaEquacao(CabecalhoModelo& cab, int e, const CabecalhoModelo& m, int es) {
    for (int v = 0; v < m.nVariaveis; ++v) {
        cab.nTransformacao[v][e] = m.nTransformacao[v][es];
        cab.dExpoente[v][e] = m.dExpoente[v][es];
        cab.dCoeficiente[v][e] = m.dCoeficiente[v][es];
        cab.dDurbinWatson[v][e] = m.dDurbinWatson[v][es];
    }
    cab.dDesvioPadrao[e] = m.dDesvioPadrao[es];
    cab.dDesvioPadraoEstimativa[e] = m.dDesvioPadraoEstimativa[es];
    cab.dCorrelacao[e] = m.dCorrelacao[es];
    cab.dCorrelacaoBruta[e] = m.dCorrelacaoBruta[es];
}

std::unique_ptr<RegistroAvaliando> Avaliando(double wt, double hp) {
    auto a = std::make_unique<RegistroAvaliando>();
    std::memset(a.get(), 0, sizeof *a);
    a->dValores[0] = wt;
    a->dValores[1] = hp;
    return a;
}

// A view of the document that records the update hints it receives.
class VistaDicas : public wxView {
public:
    std::vector<int> dicas;
    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView*, wxObject* hint) override {
        dicas.push_back(CDicaAtualizacao::DeObjeto(hint));
    }
    bool OnClose(bool) override { return true; }
};

void EscolheLinha(wxChoice* combo, int linha) {
    combo->SetSelection(linha);
    wxCommandEvent e(wxEVT_CHOICE, combo->GetId());
    e.SetEventObject(combo);
    e.SetInt(linha);
    combo->ProcessWindowEvent(e);
}

std::vector<std::vector<std::string>> Linhas(wxListCtrl* lista) {
    std::vector<std::vector<std::string>> l;
    for (int i = 0; i < lista->GetItemCount(); ++i) {
        l.emplace_back();
        for (int c = 0; c < lista->GetColumnCount(); ++c)
            l.back().push_back(lista->GetItemText(i, c).utf8_string());
    }
    return l;
}

// A row of list 1090 from the oracle's value and bounds.
std::vector<std::string> LinhaEsperada(int i, double valor, double maximo, double minimo) {
    const double pMax = std::fabs(maximo - valor) / valor * 100;
    const double pMin = std::fabs(minimo - valor) / valor * 100;
    return {std::to_string(i),        FormataNumero(valor, 2),       FormataNumero(maximo, 2),
            FormataNumero(minimo, 2), FormataNumero(pMax + pMin, 2), FormataNumero(pMax, 2),
            FormataNumero(pMin, 2)};
}

std::unique_ptr<CabecalhoModelo> CabecalhoDoArquivo(const std::filesystem::path& arquivo) {
    auto cab = std::make_unique<CabecalhoModelo>();
    EXPECT_EQ(LeCabecalhoModelo(arquivo, cab.get()), 1);
    return cab;
}

struct Escolha : ProgramaBase {
    std::filesystem::path arquivo;
    VistaDicas* vista = nullptr;

    void Abre(const ModeloRegressao& m, const ListaAvaliandos* aval) {
        std::filesystem::create_directory(pasta / "m");
        arquivo = pasta / "m" / "modelo.qlt";
        ASSERT_TRUE(GravaModelo(arquivo, *m.cab, &m.dados, aval));
        RegistraJanelasResultados(); // as the program's start does
        Inicia(arquivo);
        ASSERT_NE(JanelaModelo(), nullptr);
        vista = new VistaDicas;
        vista->SetDocument(Documento());
    }
    void TearDown() override {
        delete vista; // before the document closes: it leaves the document's views
        ProgramaBase::TearDown();
    }
    CQueltoDoc* Documento() { return JanelaModelo()->Documento(); }
    bool Dica3() const { return std::count(vista->dicas.begin(), vista->dicas.end(), 3) > 0; }
    // "Modelos" on the statistics tool bar, acao run on dialog 219.
    bool Modelos(std::function<void(wxDialog*)> acao) {
        AoAbrir quando(TITULO_219, std::move(acao));
        EXPECT_TRUE(ClicaFerramenta(programa->Principal(), cmd::MODELOS));
        Espera([&] { return quando.abriu; }, 300);
        return quando.abriu;
    }
};

// R² of lm(log(mpg) ~ wt + hp), and 1 - SSE/SST of exp(fitted) against mpg.
constexpr double R2_LOG = 0.86905280252158579;
constexpr double R2_LOG_DIRETO = 0.87282226546904695;

// mtcars: equation 1 linear, equation 2 in ln(mpg); three properties to appraise.
struct EscolhaMtcars : Escolha {
    void SetUp() override {
        auto m = ModeloMtcars();
        auto ln = ModeloMtcarsLog();
        ln.cab->dCorrelacao[0] = std::sqrt(R2_LOG);
        ln.cab->dCorrelacaoBruta[0] = std::sqrt(R2_LOG_DIRETO);
        CopiaEquacao(*m.cab, 1, *ln.cab, 0);
        m.cab->nEquacoes = 2;
        m.cab->nAvaliandos = 3;
        ListaAvaliandos aval;
        aval.push_back(Avaliando(2.62, 110));
        aval.push_back(Avaliando(3.0, 150));
        aval.push_back(Avaliando(4.5, 230));
        Abre(m, &aval);
    }
};

TEST_F(EscolhaMtcars, AppraisalValuesOfBothEquationsAreRsAndCancelKeepsTheFile) {
    const std::string antes = LeBytes(arquivo);
    std::vector<std::vector<std::string>> linear, logaritmica;
    std::string combo1, transf;
    int escolhidaAntesDeCancelar = -1;
    ASSERT_TRUE(Modelos([&](wxDialog* d) {
        auto* combo = Controle<wxChoice>(d, COpcoesEquacoes::ID_EQUACOES);
        auto* avaliandos = Controle<wxListCtrl>(d, COpcoesEquacoes::ID_AVALIANDOS);
        ASSERT_EQ(combo->GetCount(), 2u);
        EXPECT_EQ(combo->GetSelection(), 0);
        linear = Linhas(avaliandos);
        EscolheLinha(combo, 1);
        combo1 = combo->GetString(1).utf8_string();
        logaritmica = Linhas(avaliandos);
        transf =
            Controle<wxListCtrl>(d, COpcoesEquacoes::ID_VARIAVEIS)->GetItemText(2, 1).utf8_string();
        // "&Linearizar" makes the log equation the chosen one; its dialog cancelled.
        d->CallAfter([] { Envia(DialogoModal(TITULO_202), wxID_CANCEL, wxEVT_BUTTON); });
        Envia(d, COpcoesEquacoes::ID_LINEARIZAR, wxEVT_BUTTON);
        escolhidaAntesDeCancelar = Documento()->Cabecalho()->nEquacaoEscolhida;
        Envia(d, wxID_CANCEL, wxEVT_BUTTON);
    }));
    EXPECT_EQ(escolhidaAntesDeCancelar, 1);
    // R: predict(lm(mpg ~ wt + hp), interval = "confidence", level = 0.8): fit, upr, lwr
    const double r[3][3] = {{23.572329403309226, 24.287988962892587, 22.856669843725864},
                            {20.827835841909007, 21.464101584932180, 20.191570098885833},
                            {12.469253969729101, 13.510528009292022, 11.427979930166179}};
    // exp(ŷ - s²), exp(ŷ - s² + se.fit t), exp(ŷ - s² - se.fit t) of the log model
    const double rl[3][3] = {{22.680381573645260, 23.388480479444773, 21.993720745485511},
                             {19.757960561460308, 20.305447242414569, 19.225235518712974},
                             {12.926398182909919, 13.517736696147040, 12.360927996974748}};
    ASSERT_EQ(linear.size(), 3u);
    ASSERT_EQ(logaritmica.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(linear[i], LinhaEsperada(i + 1, r[i][0], r[i][1], r[i][2])) << i;
        EXPECT_EQ(logaritmica[i], LinhaEsperada(i + 1, rl[i][0], rl[i][1], rl[i][2])) << i;
    }
    EXPECT_EQ(transf, "ln(x)");
    EXPECT_EQ(combo1, FormataC("2 - %8.7f  /  %8.7f", std::sqrt(R2_LOG), std::sqrt(R2_LOG_DIRETO)));

    // Cancel restores the index found at opening: nothing chosen, saved or refreshed.
    EXPECT_EQ(Documento()->Cabecalho()->nEquacaoEscolhida, 0);
    EXPECT_EQ(LeBytes(arquivo), antes);
    EXPECT_FALSE(Dica3());
    EXPECT_TRUE(avisos.mensagens.empty());
}

TEST_F(EscolhaMtcars, ApplyingTheSameEquationSavesNothingAndANewOneSavesAndRefreshes) {
    const std::string antes = LeBytes(arquivo);
    ASSERT_TRUE(Modelos([](wxDialog* d) { Envia(d, wxID_OK, wxEVT_BUTTON); }));
    EXPECT_EQ(LeBytes(arquivo), antes);
    EXPECT_FALSE(Dica3());

    // Sorted by the direct-scale correlation first, then the second row applied.
    std::string ordem, primeira;
    ASSERT_TRUE(Modelos([&](wxDialog* d) {
        auto* combo = Controle<wxChoice>(d, COpcoesEquacoes::ID_EQUACOES);
        Envia(d, COpcoesEquacoes::ID_ORDEM, wxEVT_BUTTON);
        ordem = Controle<wxButton>(d, COpcoesEquacoes::ID_ORDEM)->GetLabel().utf8_string();
        primeira = combo->GetString(0).utf8_string();
        EscolheLinha(combo, 0); // the log equation, best on the direct scale
        Envia(d, wxID_OK, wxEVT_BUTTON);
    }));
    EXPECT_EQ(ordem, "<<");
    EXPECT_EQ(primeira,
              FormataC("2 -  %8.7G  /  %8.7G", std::sqrt(R2_LOG), std::sqrt(R2_LOG_DIRETO)));
    EXPECT_EQ(Documento()->Cabecalho()->nEquacaoEscolhida, 1);
    EXPECT_EQ(CabecalhoDoArquivo(arquivo)->nEquacaoEscolhida, 1);
    EXPECT_TRUE(Dica3());
    EXPECT_FALSE(Documento()->IsModified());
}

TEST_F(EscolhaMtcars, LockedModelIsRefusedBeforeTheSaveQuestion) {
    const std::string antes = LeBytes(arquivo);
    CabecalhoModelo& cab = *Documento()->Cabecalho();
    cab.bProtegido = 1;
    cab.bDesbloqueado = 0;
    Documento()->Modify(true);
    AoAbrir quando(TITULO_219, [](wxDialog*) {});
    ASSERT_TRUE(ClicaFerramenta(programa->Principal(), cmd::MODELOS));
    ProcessaPendentes();
    EXPECT_EQ(avisos.mensagens, std::vector<std::string>{Texto(312)});
    EXPECT_TRUE(avisos.perguntas.empty());

    // The same function as the result views call it.
    avisos.mensagens.clear();
    EXPECT_FALSE(DialogoEscolhaEquacao()(*Documento(), JanelaModelo()));
    EXPECT_EQ(avisos.mensagens, std::vector<std::string>{Texto(312)});
    Espera([] { return false; }, 200);
    EXPECT_FALSE(quando.abriu);
    EXPECT_EQ(LeBytes(arquivo), antes);
    Documento()->Modify(false);
}

// Both lists open with every heading whole: "Significância" was cut at its 80 pixels.
TEST_F(EscolhaMtcars, ListHeadingsAreWholeAtOpening) {
    std::vector<std::string> cortados;
    ASSERT_TRUE(Modelos([&](wxDialog* d) {
        for (int id : {COpcoesEquacoes::ID_VARIAVEIS, COpcoesEquacoes::ID_AVALIANDOS}) {
            auto* lista = Controle<wxListCtrl>(d, id);
            wxClientDC dc(lista);
            dc.SetFont(lista->GetFont());
            for (int c = 0; c < lista->GetColumnCount(); ++c) {
                wxListItem coluna;
                coluna.SetMask(wxLIST_MASK_TEXT);
                lista->GetColumn(c, coluna);
                if (lista->GetColumnWidth(c) < dc.GetTextExtent(coluna.GetText()).x + 8)
                    cortados.push_back(coluna.GetText().utf8_string());
            }
        }
        Envia(d, wxID_CANCEL, wxEVT_BUTTON);
    }));
    EXPECT_EQ(cortados, std::vector<std::string>{});
}

// cars, with a second candidate so that the choice opens.
struct EscolhaCars : Escolha {
    void SetUp() override {
        auto m = ModeloCars();
        CopiaEquacao(*m.cab, 1, *m.cab, 0);
        m.cab->dCorrelacao[1] = 0.5;
        m.cab->nEquacoes = 2;
        Abre(m, nullptr);
    }
};

TEST_F(EscolhaCars, LinearisationOfSpeedWritesRsFitAndAFailedWriteKeepsTheDialog) {
    const auto pastaModelo = arquivo.parent_path();
    std::string combo0, transf, correlacao, interacoes;
    int progresso = 0;
    std::vector<std::string> mensagens;
    bool bAbertoAposFalha = false, bCabecalhoIntacto = false;
    ASSERT_TRUE(Modelos([&](wxDialog* d) {
        d->CallAfter([&] {
            auto* l = dynamic_cast<CResultadosLinear*>(DialogoModal(TITULO_202));
            ASSERT_NE(l, nullptr);
            auto* lista = Controle<wxListCtrl>(l, CResultadosLinear::ID_VARIAVEIS);
            ASSERT_EQ(lista->GetItemCount(), 2);
            Envia(l, CResultadosLinear::ID_AJUSTAR, wxEVT_BUTTON); // nothing checked: 326
            mensagens = avisos.mensagens;
            lista->CheckItem(1, true);
            lista->CheckItem(0, true); // at most one row checked
            EXPECT_FALSE(lista->IsItemChecked(1));
            Envia(l, CResultadosLinear::ID_AJUSTAR, wxEVT_BUTTON);
            transf = lista->GetItemText(0, 1).utf8_string();
            correlacao = l->Item(0).utf8_string();
            interacoes =
                Controle<wxTextCtrl>(l, CResultadosLinear::ID_INTERACOES)->GetValue().utf8_string();
            progresso = Controle<wxGauge>(l, CResultadosLinear::ID_PROGRESSO)->GetValue();

            // The folder is gone: 234, the dialog stays, the document's header unchanged.
            std::filesystem::rename(pastaModelo, pasta / "fora");
            avisos.mensagens.clear();
            Envia(l, wxID_OK, wxEVT_BUTTON);
            bAbertoAposFalha =
                l->IsModal() && avisos.mensagens == std::vector<std::string>{Texto(234)};
            bCabecalhoIntacto = Documento()->Cabecalho()->nTransformacao[0][0] == TRANSF_X;
            std::filesystem::rename(pasta / "fora", pastaModelo);
            Envia(l, wxID_OK, wxEVT_BUTTON);
        });
        Envia(d, COpcoesEquacoes::ID_LINEARIZAR, wxEVT_BUTTON);
        combo0 = Controle<wxChoice>(d, COpcoesEquacoes::ID_EQUACOES)->GetString(0).utf8_string();
        Envia(d, wxID_CANCEL, wxEVT_BUTTON); // the linearisation stays, and is saved
    }));
    EXPECT_EQ(mensagens, std::vector<std::string>{Texto(326)});
    EXPECT_EQ(transf, FormataC("x^%3.2f", 1.8));
    EXPECT_EQ(correlacao, FormataC("%8.7G", std::sqrt(0.66671614296525672)));
    EXPECT_EQ(interacoes, "9"); // 1.1 ... 1.9, the last one worse
    EXPECT_EQ(progresso, 9);
    EXPECT_TRUE(bAbertoAposFalha);
    EXPECT_TRUE(bCabecalhoIntacto);
    EXPECT_EQ(combo0, FormataC("1 - %8.7f  /  %8.7f", std::sqrt(0.66671614296525672),
                               std::sqrt(0.66671614296525672)));

    const auto cab = CabecalhoDoArquivo(arquivo);
    EXPECT_EQ(cab->nEquacaoEscolhida, 0);
    EXPECT_EQ(cab->nTransformacao[0][0], TRANSF_POTENCIA);
    EXPECT_NEAR(cab->dExpoente[0][0], 1.8, 1e-12);
    EXPECT_NEAR(cab->dCoeficiente[1][0], 5.70536739357725864, 1e-8);
    EXPECT_NEAR(cab->dCoeficiente[0][0], 0.25053302822133072, 1e-11);
    EXPECT_NEAR(cab->dCorrelacao[0] * cab->dCorrelacao[0], 0.66671614296525672, 1e-12);
    EXPECT_NEAR(cab->dDesvioPadrao[0], 15.031021227210113, 1e-9);
    EXPECT_TRUE(Dica3());
    EXPECT_FALSE(Documento()->IsModified());
}

TEST_F(EscolhaCars, CancelledSearchLeavesTheHeaderAndTheRecordsAsInTheFile) {
    const std::string antes = LeBytes(arquivo);
    double residuoNaBusca = 0;
    ASSERT_TRUE(Modelos([&](wxDialog* d) {
        d->CallAfter([&] {
            auto* l = DialogoModal(TITULO_202);
            ASSERT_NE(l, nullptr);
            Controle<wxListCtrl>(l, CResultadosLinear::ID_VARIAVEIS)->CheckItem(0, true);
            Envia(l, CResultadosLinear::ID_AJUSTAR, wxEVT_BUTTON);
            residuoNaBusca = Documento()->Dados()[0]->dResiduos[0];
            Envia(l, wxID_CANCEL, wxEVT_BUTTON);
        });
        Envia(d, COpcoesEquacoes::ID_LINEARIZAR, wxEVT_BUTTON);
        Envia(d, wxID_CANCEL, wxEVT_BUTTON);
    }));
    // The search wrote the residuals of x^1.8 into the records; closing read them again.
    EXPECT_NEAR(residuoNaBusca, -6.7432638842420092, 1e-9);
    ASSERT_TRUE(Documento()->DadosCarregados());
    EXPECT_NEAR(Documento()->Dados()[0]->dResiduos[0], AjusteCars().residuos[0], 1e-12);
    EXPECT_EQ(Documento()->Cabecalho()->nTransformacao[0][0], TRANSF_X);
    EXPECT_EQ(LeBytes(arquivo), antes);
    EXPECT_FALSE(Dica3());
}

} // namespace
