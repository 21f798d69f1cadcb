// The calculation's windows driven as a user would: the options dialog, the analysis
// dialog, the progress window and the flat button they all use.
#include "libs/calcular/ui/dialogo_analise.h"
#include "libs/calcular/ui/dialogo_opcoes.h"
#include "libs/calcular/ui/progresso_calculo.h"
#include "shell/controles/botao_plano.h"
#include "tests/comum/controles_teste.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/rotulos_cortados.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

// Finds the child window with this id and casts it to T. If the window is missing or has another
// type, it records a non-fatal failure naming the id and returns null.
template <typename T> T* Controle(wxWindow* dlg, int id) {
    auto* w = dynamic_cast<T*>(dlg->FindWindow(id));
    EXPECT_NE(w, nullptr) << id;
    return w;
}

// Delivers a wxEVT_BUTTON command through the button's own handler chain, as a click would, so the
// window does not need to be shown. If the id is not found, ASSERT_NE ends this helper early and
// records a fatal failure.
void Clica(wxWindow* dlg, int id) {
    wxWindow* b = dlg->FindWindow(id);
    ASSERT_NE(b, nullptr) << id;
    wxCommandEvent ev(wxEVT_BUTTON, id);
    ev.SetEventObject(b);
    b->ProcessWindowEvent(ev);
}

// Builds a command event of the given type carrying valor, and processes it on the control so the
// dialog's handlers for that id run. It changes nothing in the control itself, so callers first
// set the selection or value the handler will read.
template <typename T> void Envia(T* c, wxEventType tipo, int valor) {
    wxCommandEvent ev(tipo, c->GetId());
    ev.SetEventObject(c);
    ev.SetInt(valor);
    c->ProcessWindowEvent(ev);
}

} // namespace

// The RGB shift moves all three components by the same amount, cut short where one would leave
// 0..255. For example, 236 + 30 would pass 255, so all three move by 19: 255, 252, 235. Shifting
// by -50 from 20 gives -20 for all three: 0, 80, 180.
TEST(BotaoPlano, DeslocaCorKeepsEveryComponentInRange) {
    EXPECT_EQ(CBotaoPlano::DeslocaCorRGB(wxColour(236, 233, 216), 30), wxColour(255, 252, 235));
    EXPECT_EQ(CBotaoPlano::DeslocaCorRGB(wxColour(212, 208, 200), 30), wxColour(242, 238, 230));
    EXPECT_EQ(CBotaoPlano::DeslocaCorRGB(wxColour(20, 100, 200), -50), wxColour(0, 80, 180));
    wxFrame* f = new wxFrame(nullptr, wxID_ANY, "t");
    auto* b = new CBotaoPlano(f, wxID_ANY, "x");
    const wxColour antes = b->Cor(COR_FUNDO_DENTRO);
    // For these arguments the instance method returns 3 and 5 and leaves the inside background
    // colour as it was. The call with COR_FUNDO_DENTRO returns 0 and applies the same shift as
    // DeslocaCorRGB.
    EXPECT_EQ(b->DeslocaCor(6, 30), 3);
    EXPECT_EQ(b->DeslocaCor(0, 300), 5);
    EXPECT_EQ(b->Cor(COR_FUNDO_DENTRO), antes);
    EXPECT_EQ(b->DeslocaCor(COR_FUNDO_DENTRO, 30), 0);
    EXPECT_EQ(b->Cor(COR_FUNDO_DENTRO), CBotaoPlano::DeslocaCorRGB(antes, 30));
    EXPECT_EQ(b->DefineIcone(wxBitmap()), 1);
    EXPECT_EQ(b->CopiaFundo(nullptr), 5); // not transparent
    f->Destroy();
}

// The grey copy uses the weights 0.299, 0.587 and 0.114: 59.8 + 58.7 + 5.7 = 124.2, truncated to
// 124. The darker copy takes three quarters of each component, truncated: 200 gives 150, 100 gives
// 75, 50 gives 37. A black pixel stays 0 in both copies.
TEST(BotaoPlano, GreyAndDarkerCopiesKeepBlack) {
    wxImage img(2, 1);
    img.SetRGB(0, 0, 200, 100, 50);
    img.SetRGB(1, 0, 0, 0, 0);
    const wxImage cinza = CBotaoPlano::CopiaCinza(img);
    const int g = static_cast<int>(0.299 * 200 + 0.587 * 100 + 0.114 * 50);
    EXPECT_EQ(cinza.GetRed(0, 0), g);
    EXPECT_EQ(cinza.GetBlue(0, 0), g);
    EXPECT_EQ(cinza.GetRed(1, 0), 0);
    const wxImage escura = CBotaoPlano::CopiaEscura(img);
    EXPECT_EQ(escura.GetRed(0, 0), 150);
    EXPECT_EQ(escura.GetGreen(0, 0), 75);
    EXPECT_EQ(escura.GetBlue(0, 0), 37);
}

// The last constructor argument makes a check-box button. A left press and release inside it at
// (2, 2) toggles the mark to 1 and sends one wxEVT_BUTTON with id 77, which propagates up to the
// frame's binding. Setting 5 afterwards reads back as 0.
TEST(BotaoPlano, CheckBoxButtonTogglesOnClickAndSendsItsCommand) {
    wxFrame* f = new wxFrame(nullptr, wxID_ANY, "t");
    auto* b = new CBotaoPlano(f, 77, "marca", wxDefaultPosition, wxDefaultSize, true);
    int comandos = 0;
    f->Bind(
        wxEVT_BUTTON, [&](wxCommandEvent&) { ++comandos; }, 77);
    wxMouseEvent desce(wxEVT_LEFT_DOWN), sobe(wxEVT_LEFT_UP);
    desce.SetPosition({2, 2});
    sobe.SetPosition({2, 2});
    b->ProcessWindowEvent(desce);
    b->ProcessWindowEvent(sobe);
    EXPECT_EQ(b->Marcado(), 1);
    EXPECT_EQ(comandos, 1);
    b->DefineMarcado(5);
    EXPECT_EQ(b->Marcado(), 0);
    f->Destroy();
}

TEST(OpcoesDialogo, DirigidoForcesRegressaoAndOkStoresTheChoices) {
    ModeloSintetico m(3, 5);
    CabecalhoModelo& c = *m.cab;
    c.nTransformacaoVariavel[1] = 9; // shows "Auto"
    c.opcoes.nSelecaoModelo = SELECAO_ESTIMATIVA;
    c.opcoes.nMetodo = METODO_GERAL;
    COpcoesCalculo dlg(nullptr, c);
    EXPECT_EQ(Controle<wxListBox>(&dlg, COpcoesCalculo::ID_ESCOLHAS)->GetString(1), "Auto");
    EXPECT_FALSE(Controle<wxCheckBox>(&dlg, COpcoesCalculo::ID_RECONSIDERAR)->IsEnabled());
    // CallAfter queues the script until ShowModal's loop runs, so every step acts on the dialog
    // while it is modal. The final OK click ends that loop.
    dlg.CallAfter([&] {
        // Choosing Dirigido disables Estimativa, and the selection is stored as Regressao. The 1/x
        // button then sets every variable, and choosing row 2 with ln overrides only that
        // variable, giving {1/x, 1/x, ln}.
        Envia(Controle<wxRadioButton>(&dlg, COpcoesCalculo::ID_DIRIGIDO), wxEVT_RADIOBUTTON, 1);
        EXPECT_FALSE(Controle<wxRadioButton>(&dlg, COpcoesCalculo::ID_ESTIMATIVA)->IsEnabled());
        Clica(&dlg, COpcoesCalculo::ID_BOTOES[TRANSF_INVERSO]); // every variable 1/x
        auto* escolhas = Controle<wxListBox>(&dlg, COpcoesCalculo::ID_ESCOLHAS);
        escolhas->SetSelection(2);
        Envia(escolhas, wxEVT_LISTBOX, 2);
        auto* codigos = Controle<wxListBox>(&dlg, COpcoesCalculo::ID_TRANSFORMACOES);
        codigos->SetSelection(TRANSF_LN);
        Envia(codigos, wxEVT_LISTBOX, TRANSF_LN);
        auto* durbin = Controle<wxCheckBox>(&dlg, COpcoesCalculo::ID_DURBIN);
        durbin->SetValue(true);
        Envia(durbin, wxEVT_CHECKBOX, 1);
        // The second entry of the Durbin-Watson choice is stored as nVariavelDW 1.
        Controle<wxChoice>(&dlg, COpcoesCalculo::ID_VARIAVEL_DW)->SetSelection(1);
        Clica(&dlg, wxID_OK);
    });
    ASSERT_EQ(dlg.ShowModal(), wxID_OK);
    EXPECT_EQ(c.opcoes.nMetodo, METODO_DIRIGIDO);
    EXPECT_EQ(c.opcoes.nSelecaoModelo, SELECAO_REGRESSAO);
    const int esperado[3] = {TRANSF_INVERSO, TRANSF_INVERSO, TRANSF_LN};
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(c.nTransformacao[p][0], esperado[p]) << p;
        EXPECT_EQ(c.nTransformacaoVariavel[p], esperado[p]) << p;
    }
    EXPECT_EQ(c.opcoes.bDurbinWatson, 1);
    EXPECT_EQ(c.opcoes.nVariavelDW, 1);
}

// Short variable names leave the lists narrow: the group headings ("Seleção do modelo"
// was shown as "eleção do mode") must still widen their boxes.
TEST(OpcoesDialogo, NoHeadingOrLabelIsCut) {
    ModeloSintetico m(3, 5);
    COpcoesCalculo dlg(nullptr, *m.cab);
    // The helper returns the labels whose text does not fit in their windows, so any cut heading
    // shows up in the failure message.
    EXPECT_EQ(RotulosCortados(&dlg), std::vector<std::string>{});
}

TEST(OpcoesDialogo, FecharCancels) {
    ModeloSintetico m(3, 5);
    COpcoesCalculo dlg(nullptr, *m.cab);
    // The Fechar button carries wxID_CANCEL.
    dlg.CallAfter([&] { Clica(&dlg, wxID_CANCEL); });
    EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
}

TEST(OpcoesDialogo, EscCloses) {
    ModeloSintetico m(3, 5);
    COpcoesCalculo dlg(nullptr, *m.cab);
    dlg.CallAfter([&] {
        PressionaTecla(&dlg, WXK_ESCAPE);
        // This is a fallback: if Escape left the dialog open, it ends with wxID_OK, so the test
        // fails instead of hanging in the modal loop.
        dlg.CallAfter([&] {
            if (dlg.IsModal()) dlg.EndModal(wxID_OK);
        });
    });
    EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
}

// Alt with the letter a flat button's caption marks presses that button, as on a native
// button; another letter, the letter alone or with Ctrl too leave the dialog open.
TEST(OpcoesDialogo, AltAndTheMarkedLetterPressTheFlatButton) {
    // This is a sentinel result that only the fallback returns, so it marks a key that left the
    // dialog open.
    constexpr int ABERTO = 42;
    const struct {
        int tecla, modificadores, esperado;
    } casos[] = {{'C', wxMOD_ALT, wxID_OK},     {'F', wxMOD_ALT, wxID_CANCEL},
                 {'f', wxMOD_ALT, wxID_CANCEL}, {'Z', wxMOD_ALT, ABERTO},
                 {'F', wxMOD_NONE, ABERTO},     {'F', wxMOD_ALT | wxMOD_CONTROL, ABERTO}};
    // Each case builds a new model and dialog, because ShowModal ended the previous one. A
    // lower-case 'f' must act like 'F'.
    for (const auto& c : casos) {
        ModeloSintetico m(3, 5);
        COpcoesCalculo dlg(nullptr, *m.cab);
        dlg.CallAfter([&] {
            PressionaTecla(&dlg, c.tecla, c.modificadores);
            dlg.CallAfter([&] {
                if (dlg.IsModal()) dlg.EndModal(ABERTO);
            });
        });
        EXPECT_EQ(dlg.ShowModal(), c.esperado) << static_cast<char>(c.tecla) << c.modificadores;
    }
}

TEST(AnaliseDialogo, ConstantVariableLeavesOnlyCancel) {
    ModeloSintetico m(3, 4);
    // Writing 2.0 into column 1 of every row makes that variable constant, and the dialog reports
    // it as X2.
    for (auto& d : m.dados)
        d->dValores[1] = 2.0;
    CAnalisarVariaveis dlg(nullptr, *m.cab, m.dados);
    dlg.CallAfter([&] {
        // This first OK runs the analysis. Once a constant is found, OK and Não calcular are
        // hidden, so Cancel is the only way out.
        Clica(&dlg, wxID_OK);
        EXPECT_FALSE(dlg.FindWindow(wxID_OK)->IsShown());
        EXPECT_FALSE(dlg.FindWindow(CAnalisarVariaveis::ID_NAO_CALCULAR)->IsShown());
        const wxString t = Controle<wxTextCtrl>(&dlg, CAnalisarVariaveis::ID_TEXTO)->GetValue();
        EXPECT_NE(t.Find(wxString::FromUTF8("X2.  Apresenta valores constantes !")), wxNOT_FOUND);
        Clica(&dlg, wxID_CANCEL);
    });
    EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
}

TEST(AnaliseDialogo, NoConstantVariableConcludesWithOk) {
    ModeloSintetico m(3, 4);
    CAnalisarVariaveis dlg(nullptr, *m.cab, m.dados);
    dlg.CallAfter([&] {
        // With no constant found, the first OK runs the analysis and relabels the button
        // "C&oncluir". The second OK closes the dialog with wxID_OK.
        Clica(&dlg, wxID_OK);
        EXPECT_EQ(dlg.FindWindow(wxID_OK)->GetLabel(), "C&oncluir");
        Clica(&dlg, wxID_OK);
    });
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
}

TEST(ProgressoJanela, ShowsTheBestScoreAndTheBar) {
    auto* p = new CProgressoCalculo();
    p->Abre();
    p->DefineFaixa(40);
    p->DefineTexto("0.988776205");
    p->DefinePosicao(27);
    EXPECT_EQ(p->Posicao(), 27);
    EXPECT_EQ(p->Texto(), "0.988776205");
    // A position past the range of 40 is held at 40.
    p->DefinePosicao(99);
    EXPECT_EQ(p->Posicao(), 40);
    delete p;
}

// "Cancelar" and Escape mark the request the calculation asks about; the window stays
// until the calculation deletes it, and every other window is disabled while it is open.
TEST(ProgressoJanela, CancelarAndEscapeAskTheCalculationToStop) {
    // A second top-level frame shows whether opening the progress window disables the other
    // windows and whether deleting it enables them again. The loop tries the button first, then
    // Escape.
    auto* outra = new wxFrame(nullptr, wxID_ANY, "outra");
    outra->Show();
    for (const bool tecla : {false, true}) {
        auto* p = new CProgressoCalculo();
        p->Abre();
        EXPECT_FALSE(outra->IsEnabled());
        EXPECT_FALSE(p->Cancelado());
        EXPECT_EQ(p->FindWindow(wxID_CANCEL)->GetLabel(), "Cancelar");
        if (tecla)
            PressionaTecla(p, WXK_ESCAPE);
        else
            Clica(p, wxID_CANCEL);
        EXPECT_TRUE(p->Cancelado()) << tecla;
        EXPECT_TRUE(p->IsShown()) << tecla;
        delete p;
        EXPECT_TRUE(outra->IsEnabled()) << tecla;
    }
    outra->Destroy();
}

// Enter as a user presses it on the dialog as it opens: it must calculate with the choices
// shown. The focus used to open on the "x" button, and Enter set every variable to x.
TEST(OpcoesDialogo, EnterOnOpeningCalculatesWithTheChoicesShown) {
    ModeloSintetico m(3, 5);
    CabecalhoModelo& c = *m.cab;
    // Variable 0 shows ln, and the other variables keep the model's codes. Enter must store these
    // unchanged.
    c.nTransformacaoVariavel[0] = TRANSF_LN;
    COpcoesCalculo dlg(nullptr, c);
    dlg.CallAfter([&] {
        wxWindow* foco = wxWindow::FindFocus(); // none without a window manager
        EXPECT_EQ(dynamic_cast<CBotaoPlano*>(foco), nullptr);
        // With no focused window, the key goes to the dialog itself.
        wxWindow* alvo = foco ? foco : static_cast<wxWindow*>(&dlg);
        // This follows wxWidgets' key path: the char hook goes to the target first, and only when
        // no handler takes it does the control receive the key-down.
        wxKeyEvent gancho(wxEVT_CHAR_HOOK);
        gancho.m_keyCode = WXK_RETURN;
        gancho.SetEventObject(alvo);
        if (!alvo->ProcessWindowEvent(gancho)) { // then the focused control gets the key
            wxKeyEvent tecla(wxEVT_KEY_DOWN);
            tecla.m_keyCode = WXK_RETURN;
            tecla.SetEventObject(alvo);
            alvo->ProcessWindowEvent(tecla);
        }
        // If Enter left the dialog open, it ends with wxID_CANCEL, which fails the expectation on
        // ShowModal below.
        dlg.CallAfter([&] {
            if (dlg.IsModal()) dlg.EndModal(wxID_CANCEL);
        });
    });
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
    const int esperado[3] = {TRANSF_LN, 0, 0};
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(c.nTransformacaoVariavel[p], esperado[p]) << p;
}
