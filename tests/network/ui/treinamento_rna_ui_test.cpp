// The network's training in the running program: the options dialog opened by the model
// window's command on a 5-variable mtcars model, and a seeded training on R's trees data
// watched, frozen and stopped through the progress dialog, the trained network saved.
#include "model/aleatorio.h"
#include "model/ambiente.h"
#include "model/numeros.h"
#include "platform/grafico_rolante.h"
#include "network/ui/registro_rede.h"
#include "network/ui/rna_msg.h"
#include "network/ui/treinamento_rna_dlg.h"
#include "shell/controles/botao_plano.h"
#include "tests/results/modelo_regressao.h"
#include "tests/shell/programa_teste.h"

#include <wx/checkbox.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <random>

namespace {

// The options dialog is found among modal dialogs by this title.
const char* const TITULO_OPCOES = "Opções de Treinamento - RNA";

// A random source with a fixed mt19937 seed, so the initial weights, and with them the trained
// network, repeat from run to run.
struct SementeFixa : FonteAleatoria {
    std::mt19937 motor{20261214};
    uint32_t Proximo() override { return static_cast<uint32_t>(motor()); }
};

class TreinamentoRNA : public ProgramaBase {
protected:
    // A member of the fixture, so TearDown must unset it before the fixture is destroyed.
    SementeFixa semente;

    // Installs the seeded source before any test opens a dialog that draws random weights.
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasRede();
        DefineFonteAleatoria(&semente);
    }
    void TearDown() override {
        ProgramaBase::TearDown();
        // Clears the dialog factories a test may have replaced, and the random source, which
        // points into this fixture.
        DialogosRNA() = {};
        DefineFonteAleatoria(nullptr);
    }

    // Builds a model over the given columns with all coefficients zero, lets ajusta edit the
    // header, writes it to rede.qlt and returns the path; EXPECT_EQ is used because gtest's ASSERT
    // macros need a void function.
    std::filesystem::path Grava(const char* csv, const std::vector<std::string>& colunas,
                                const std::function<void(CabecalhoModelo&)>& ajusta = {}) {
        const std::size_t k = colunas.size();
        AjusteR ajuste{std::vector<double>(k, 0.0), 1.0, 0.5, {}};
        ajuste.residuos.assign(40, 0.0);
        ModeloRegressao m(csv, colunas, std::vector<int>(k, 2), ajuste);
        if (ajusta) ajusta(*m.cab);
        const auto arquivo = pasta / "rede.qlt";
        EXPECT_EQ(GravaModelo(arquivo, *m.cab, &m.dados, nullptr), 1);
        return arquivo;
    }
    // ProcessWindowEvent runs the handler at once, so when it opens a modal dialog this returns
    // only after the dialog ends.
    void EnviaTreinamento() {
        wxCommandEvent e(wxEVT_MENU, IdWx(cmd::TREINAMENTO_RNA));
        e.SetEventObject(JanelaModelo());
        JanelaModelo()->ProcessWindowEvent(e);
    }
    // Runs the command with acao on the options dialog once it is showing; acao must end it.
    void ComOpcoes(const std::function<void(CTreinamentoRNADlg&)>& acao) {
        // bViu shows the queued code really ran; CallAfter runs it the next time events are
        // processed, which with the dialog open is inside its modal loop.
        bool bViu = false;
        wxTheApp->CallAfter([&] {
            auto* d =
                dynamic_cast<CTreinamentoRNADlg*>(DialogoModal(wxString::FromUTF8(TITULO_OPCOES)));
            ASSERT_NE(d, nullptr);
            bViu = true;
            acao(*d);
        });
        // Blocks until acao ends the dialog.
        EnviaTreinamento();
        EXPECT_TRUE(bViu);
    }
    // ChangeValue sets the text without a text-change event, so no handler reacts before Iniciar
    // is clicked.
    static void Digita(CTreinamentoRNADlg& d, int id, const char* texto) {
        d.Campo(id)->ChangeValue(wxString::FromUTF8(texto));
    }
};

// Four inputs and mpg as the dependent.
const std::vector<std::string> kCincoVariaveis = {"wt", "hp", "disp", "qsec", "mpg"};

TEST_F(TreinamentoRNA, OptionsOpenCorrectedAndRefuseOutOfRangeValues) {
    Inicia(Grava("mtcars.csv", kCincoVariaveis, [](CabecalhoModelo& c) {
        // Zero neurons in the header; the dialog shows 9 instead, with spin bounds 8 and 160, so 1
        // and 161 below are each one past a bound.
        c.nNeuroniosOcultos = 0;
        c.nEpocas = 500;
        c.dTaxaAprendizagem = 0.1;
        c.dTolerancia = 0.001;
    }));
    ASSERT_NE(JanelaModelo(), nullptr);
    // One refusal: the field, the text typed there and the only warning expected, or nullptr for
    // none.
    struct Caso {
        int campo;
        const char* texto;
        const char* mensagem; // nullptr: accepted
    };
    const std::string m299 =
        "Número de neuronios deve estar entre 2 a 4 vezes o número de variáveis de entrada!";
    const std::string m275 = "O valor deve estar compreendido entre 0.0000001 e 100!";
    const Caso casos[] = {
        {CTreinamentoRNADlg::ID_NEURONIOS, "1", m299.c_str()},
        {CTreinamentoRNADlg::ID_NEURONIOS, "161", m299.c_str()},
        {CTreinamentoRNADlg::ID_TAXA, "100,5", m275.c_str()},
        {CTreinamentoRNADlg::ID_TAXA, "0", m275.c_str()},
        {CTreinamentoRNADlg::ID_TOLERANCIA, "1", "O valor deve ser inferior a 1!"},
        {CTreinamentoRNADlg::ID_EPOCAS, "0", "O número de épocas deve ser superior a 1!"},
        // A dot typed as the decimal mark would read 5, not 0,5.
        {CTreinamentoRNADlg::ID_TAXA, "0.5", "Este não é um número válido!"},
        {CTreinamentoRNADlg::ID_MOMENTUM, "abc", "Este não é um número válido!"},
        // A digits-only field still takes a pasted text: a count is read whole or refused
        // (1.5 once trained one epoch).
        {CTreinamentoRNADlg::ID_EPOCAS, "1.5", "Este não é um número válido!"},
        {CTreinamentoRNADlg::ID_EPOCAS, "15abc", "Este não é um número válido!"},
        {CTreinamentoRNADlg::ID_EPOCAS, "", "Este não é um número válido!"},
        {CTreinamentoRNADlg::ID_NEURONIOS, "10.0", "Este não é um número válido!"},
    };
    ComOpcoes([&](CTreinamentoRNADlg& d) {
        // An untrained network must start from random weights, so the box is ticked and disabled
        // while the neuron count stays editable.
        EXPECT_EQ(d.Campo(CTreinamentoRNADlg::ID_NEURONIOS)->GetValue(), "9");
        EXPECT_EQ(d.Giro()->GetMin(), 8);
        EXPECT_EQ(d.Giro()->GetMax(), 160);
        // The rate shows with nine decimals and a comma.
        EXPECT_EQ(d.Campo(CTreinamentoRNADlg::ID_TAXA)->GetValue(), "0,100000000");
        EXPECT_TRUE(d.IniciarPesos()->GetValue());
        EXPECT_FALSE(d.IniciarPesos()->IsEnabled());
        EXPECT_TRUE(d.Campo(CTreinamentoRNADlg::ID_NEURONIOS)->IsEnabled());
        for (const Caso& c : casos) {
            // The prior text is put back after the click, so each case meets otherwise valid
            // fields and the warning can come only from its own.
            const wxString antes = d.Campo(c.campo)->GetValue();
            Digita(d, c.campo, c.texto);
            // Warnings from earlier clicks are dropped so the comparison sees only this click's.
            avisos.mensagens.clear();
            Clica(d.BotaoIniciar());
            // Exactly one warning per refused click, and the dialog stays open.
            EXPECT_EQ(avisos.mensagens, std::vector<std::string>{c.mensagem}) << c.texto;
            EXPECT_TRUE(d.IsModal()) << c.texto;
            // For the two count fields a refusal moves focus to the field and selects its whole
            // text, from 0 to the last position.
            if (c.campo == CTreinamentoRNADlg::ID_EPOCAS ||
                c.campo == CTreinamentoRNADlg::ID_NEURONIOS) {
                EXPECT_EQ(wxWindow::FindFocus(), d.Campo(c.campo)) << c.texto;
                long ini = -1, fim = -1;
                d.Campo(c.campo)->GetSelection(&ini, &fim);
                EXPECT_EQ(ini, 0) << c.texto;
                EXPECT_EQ(fim, d.Campo(c.campo)->GetLastPosition()) << c.texto;
            }
            d.Campo(c.campo)->ChangeValue(antes);
        }
        // A rate of 100 passes its check: the next refusal is the tolerance's.
        Digita(d, CTreinamentoRNADlg::ID_TAXA, "100");
        // With a valid rate of 100 stored, tolerance 1 is refused; the rate is not in the header
        // afterwards, as checked below.
        Digita(d, CTreinamentoRNADlg::ID_TOLERANCIA, "1");
        avisos.mensagens.clear();
        Clica(d.BotaoIniciar());
        EXPECT_EQ(avisos.mensagens, std::vector<std::string>{"O valor deve ser inferior a 1!"});
        // Fechar ends the modal loop, letting ComOpcoes return.
        Clica(d.BotaoFechar());
    });
    // "Fechar" leaves the model as it was, even the rate the last check stored.
    EXPECT_FALSE(Doc()->IsModified());
    // The header keeps 0 neurons, not the 9 shown, and the rate 0.1, not the 100 accepted above.
    EXPECT_EQ(Doc()->Cabecalho()->nNeuroniosOcultos, 0);
    EXPECT_EQ(Doc()->Cabecalho()->nEpocas, 500);
    EXPECT_DOUBLE_EQ(Doc()->Cabecalho()->dTaxaAprendizagem, 0.1);
}

TEST_F(TreinamentoRNA, ATrainedNetworkLocksTheNeuronsUntilRandomWeightsAreTicked) {
    Inicia(Grava("mtcars.csv", kCincoVariaveis, [](CabecalhoModelo& c) {
        c.bRedeTreinada = 1;
        c.nNeuroniosOcultos = 12;
    }));
    ComOpcoes([&](CTreinamentoRNADlg& d) {
        wxTextCtrl* neuronios = d.Campo(CTreinamentoRNADlg::ID_NEURONIOS);
        // A trained network opens with random weights unticked, and the neuron count and its spin
        // locked at the trained 12.
        EXPECT_EQ(neuronios->GetValue(), "12");
        EXPECT_FALSE(d.IniciarPesos()->GetValue());
        EXPECT_FALSE(neuronios->IsEnabled());
        EXPECT_FALSE(d.Giro()->IsEnabled());
        // Ticking random weights unlocks both.
        Marca(d.IniciarPesos(), true);
        EXPECT_TRUE(neuronios->IsEnabled());
        EXPECT_TRUE(d.Giro()->IsEnabled());
        // The edit and its spin follow each other.
        neuronios->SetValue("20");
        // SetValue, unlike ChangeValue, sends the text event, and the spin follows to 20.
        EXPECT_EQ(d.Giro()->GetValue(), 20);
        // A spin event built by hand at position 21 and processed by the spin control ends with 21
        // written into the edit.
        wxSpinEvent giro(wxEVT_SPIN, CTreinamentoRNADlg::ID_GIRO);
        giro.SetPosition(21);
        giro.SetEventObject(d.Giro());
        d.Giro()->ProcessWindowEvent(giro);
        EXPECT_EQ(neuronios->GetValue(), "21");
        Clica(d.BotaoFechar());
    });
}

// The progress dialog as the training loop sees it, with the test's hand on the user's
// controls after each call.
struct ProgressoRoteiro : ProgressoTreinamento {
    // The dialog from the saved factory; acao runs after it has updated, so the test sees and acts
    // on what the user would see at each call.
    std::unique_ptr<ProgressoTreinamento> real;
    std::function<void(CabecalhoModelo&, bool)> acao;
    void AtualizaTreinamento(CabecalhoModelo& cab, bool bFimEpoca) override {
        real->AtualizaTreinamento(cab, bFimEpoca);
        acao(cab, bFimEpoca);
    }
};

// Enter is "Iniciar" (here refused, so the dialog stays) and Esc is "Fechar".
TEST_F(TreinamentoRNA, EnterPressesIniciarAndEscFechar) {
    Inicia(Grava("mtcars.csv", kCincoVariaveis));
    ASSERT_NE(JanelaModelo(), nullptr);
    bool bAbertoAposEnter = false, bFechouComEsc = false;
    ComOpcoes([&](CTreinamentoRNADlg& d) {
        // 0 epochs makes Iniciar refuse, so Enter can be seen pressing it while the dialog stays
        // open.
        Digita(d, CTreinamentoRNADlg::ID_EPOCAS, "0");
        d.Campo(CTreinamentoRNADlg::ID_EPOCAS)->SetFocus(); // as after typing there
        DigitaTecla(&d, WXK_RETURN);
        EXPECT_EQ(avisos.mensagens,
                  std::vector<std::string>{"O número de épocas deve ser superior a 1!"});
        bAbertoAposEnter = d.IsModal();
        // Esc should close without another warning; the size check below confirms only Enter's
        // warning was raised.
        PressionaTecla(&d, WXK_ESCAPE);
        bFechouComEsc = !d.IsModal();
        // Closes by the button if Esc did not, so the modal loop ends and ComOpcoes returns.
        if (d.IsModal()) Clica(d.BotaoFechar());
    });
    EXPECT_TRUE(bAbertoAposEnter);
    EXPECT_TRUE(bFechouComEsc);
    EXPECT_EQ(avisos.mensagens.size(), 1u);
    // Neither key changed the model.
    EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(TreinamentoRNA, SeededTrainingShowsFreezesStopsAndSavesTheNetwork) {
    // trees data with 0 neurons, so the count is set when training starts, 5 as checked below;
    // tolerance 1e-12 and 100000 epochs keep it running until Finalizar stops it.
    const auto arquivo = Grava("trees.csv", {"Girth", "Height", "Volume"}, [](CabecalhoModelo& c) {
        c.nNeuroniosOcultos = 0;
        c.nFuncaoAtivacao = ATIV_SIGMOIDE;
        c.dTaxaAprendizagem = 0.1;
        c.dTolerancia = 1e-12;
        c.nEpocas = 100000;
    });
    Inicia(arquivo);
    // The factory in place before the replacement, kept so the replacement can wrap what it
    // returns.
    auto fabrica = DialogosRNA().progresso;
    CRNAMsg* dlg = nullptr;
    // Stays -1 until Enter presses Finalizar; from then each further progress call increments it.
    int chamadasDepois = -1; // calls after "Finalizar"
    std::vector<std::string> congelados;
    // Each time training opens a progress dialog: build it through the saved factory, take the
    // CRNAMsg found among top-level windows, and wrap the result.
    DialogosRNA().progresso = [&](CQueltoDoc& doc, wxWindow* principal) {
        auto r = std::make_unique<ProgressoRoteiro>();
        r->real = fabrica(doc, principal);
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* m = dynamic_cast<CRNAMsg*>(w)) dlg = m;
        r->acao = [&](CabecalhoModelo& cab, bool bFim) {
            // After Finalizar calls are only counted; the test expects none.
            if (chamadasDepois >= 0) {
                ++chamadasDepois;
                return;
            }
            auto texto = [&](int id) { return dlg->Campo(id)->GetValue().utf8_string(); };
            // Mid-epoch calls are passed over; all checks below happen at the end of an epoch,
            // numbered by cab.nEpocas.
            if (!bFim) return;
            // The ends of the first two epochs only update the texts; counter 2 plots.
            if (cab.nEpocas <= 1) {
                // The counter text equals the epoch number.
                EXPECT_EQ(texto(CRNAMsg::ID_CONTADOR), std::to_string(cab.nEpocas));
                EXPECT_TRUE(dlg->Grafico(0)->Traco().Segmentos().empty());
            }
            if (cab.nEpocas == 2) { EXPECT_FALSE(dlg->Grafico(0)->Traco().Segmentos().empty()); }
            // No validation rows: nothing is plotted below.
            EXPECT_TRUE(dlg->Grafico(1)->Traco().Segmentos().empty());
            // Freeze at epoch 5 and note the shown texts; they must be the same at epoch 20, where
            // the box is unticked again.
            if (cab.nEpocas == 5) {
                EXPECT_EQ(texto(CRNAMsg::ID_CONTADOR), "5");
                EXPECT_EQ(texto(CRNAMsg::ID_TREINAMENTO), FormataNumero(cab.dErroTreinamento, 11));
                Marca(dlg->Congelar(), true);
                congelados = {texto(CRNAMsg::ID_CONTADOR), texto(CRNAMsg::ID_TREINAMENTO)};
            }
            if (cab.nEpocas == 20) {
                EXPECT_EQ(congelados, (std::vector<std::string>{texto(CRNAMsg::ID_CONTADOR),
                                                                texto(CRNAMsg::ID_TREINAMENTO)}));
                Marca(dlg->Congelar(), false);
            }
            if (cab.nEpocas == 10) { // only "Finalizar" stops the run
                // Neither closing the window nor Esc ends the run: the dialog stays shown and
                // bTreinando is still 1.
                dlg->Close();
                PressionaTecla(dlg, WXK_ESCAPE);
                EXPECT_TRUE(dlg->IsShown());
                EXPECT_EQ(cab.bTreinando, 1);
            }
            // After unfreezing, the next epoch's counter is current again.
            if (cab.nEpocas == 21) { EXPECT_EQ(texto(CRNAMsg::ID_CONTADOR), "21"); }
            if (cab.nEpocas == 30) { // Enter presses "Finalizar"
                EXPECT_TRUE(dlg->IsShown());
                DigitaTecla(dlg, WXK_RETURN);
                EXPECT_FALSE(dlg->IsShown());
                // Enter hid the dialog at once; counting starts for any progress call that might
                // follow.
                chamadasDepois = 0;
            }
        };
        return std::unique_ptr<ProgressoTreinamento>(std::move(r));
    };
    // Iniciar starts the training within its click, which returns after the loop ends.
    ComOpcoes([](CTreinamentoRNADlg& d) { Clica(d.BotaoIniciar()); });
    // 0 means Finalizar stopped the loop before the next progress call.
    EXPECT_EQ(chamadasDepois, 0);                    // the loop stopped at once
    // The main window is enabled again as soon as training returns, before ProcessaPendentes.
    EXPECT_TRUE(programa->Principal()->IsEnabled()); // input again, before idle time
    EXPECT_TRUE(avisos.mensagens.empty());
    ProcessaPendentes();
    // Once pending events have run, no progress dialog remains among the top-level windows.
    for (wxWindow* w : wxTopLevelWindows)
        EXPECT_EQ(dynamic_cast<CRNAMsg*>(w), nullptr); // the progress dialog is gone
    // The trained network was written to the file, so the document is not left modified.
    EXPECT_FALSE(Doc()->IsModified());

    // Reads the header back from the file on disk.
    auto lido = std::make_unique<CabecalhoModelo>();
    ASSERT_TRUE(LeCabecalhoModelo(arquivo, lido.get()));
    EXPECT_EQ(lido->bRedeTreinada, 1);
    EXPECT_EQ(lido->nNeuroniosOcultos, 5); // 2 × 3 − 1
    EXPECT_EQ(lido->nEpocas, 31);          // stopped during epoch 31, not run to 100000
    // The first neuron's three weights are non-zero and equal to those in memory, so the file
    // holds the network the run produced.
    for (int p = 0; p < 3; ++p) {
        EXPECT_NE(lido->dPesosOcultos[0][p], 0.0);
        EXPECT_EQ(lido->dPesosOcultos[0][p], Doc()->Cabecalho()->dPesosOcultos[0][p]);
    }
    // The stored training error is a finite number.
    EXPECT_TRUE(std::isfinite(lido->dErroTreinamento));
}

} // namespace
