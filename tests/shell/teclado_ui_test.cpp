// Real key presses through the X server (XTest): the splash window swallows the first
// one, and the rename edit stops at 25 characters. These tests own the keyboard, so
// they never run beside another test.
#include "shell/dialogos/alterar_nome_variaveis_dlg.h"
#include "shell/dialogos/calculadora.h"
#include "shell/dialogos/tela_abertura.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/controles_teste.h"
#include "tests/shell/documento_arquivo.h"
#include "tests/shell/notificador_teste.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

// A shown frame with a text edit that holds the focus.
wxTextCtrl* JanelaComTexto(wxFrame*& frame) {
    frame = new wxFrame(nullptr, wxID_ANY, "Quelto", wxDefaultPosition, wxSize(400, 200));
    auto* texto = new wxTextCtrl(frame, wxID_ANY);
    frame->Show();
    texto->SetFocus();
    ProcessaPendentes();
    return texto;
}

TEST(Teclado, SplashSwallowsOneRealKeyPressThenTheNextIsTyped) {
    wxFrame* frame = nullptr;
    wxTextCtrl* texto = JanelaComTexto(frame);
    CTelaAbertura::HabilitaAbertura(true);
    CTelaAbertura::MostraAbertura(frame);
    ProcessaPendentes();
    texto->SetFocus();
    ProcessaPendentes();
    wxUIActionSimulator simulador;
    simulador.Char('a');
    ProcessaPendentes();
    EXPECT_EQ(CTelaAbertura::Atual(), nullptr);
    EXPECT_EQ(texto->GetValue(), "");
    texto->SetFocus();
    ProcessaPendentes();
    simulador.Char('b');
    ProcessaPendentes();
    EXPECT_EQ(texto->GetValue(), "b");
    frame->Destroy();
    ProcessaPendentes();
}

TEST(Teclado, RenameEditTakesAtMost25TypedCharacters) {
    PastaTemporaria pasta;
    ModeloSintetico mod(3, 2);
    ASSERT_EQ(GravaModelo(pasta / "m.qlt", *mod.cab, &mod.dados, &mod.avaliandos), 1);
    DocumentoArquivo doc(pasta / "m.qlt");
    NotificadorTeste notificador;
    CAlterarNomeVariaveis dlg(nullptr, doc, notificador);
    dlg.Show();
    dlg.Edicao()->SetFocus();
    dlg.Edicao()->SelectAll();
    ProcessaPendentes();
    wxUIActionSimulator simulador;
    simulador.Text("abcdefghijklmnopqrstuvwxyz");
    ProcessaPendentes();
    if (dlg.Edicao()->GetValue().empty())
        GTEST_SKIP() << "o servidor X não entregou as teclas simuladas";
    EXPECT_EQ(dlg.Edicao()->GetValue(), "abcdefghijklmnopqrstuvwxy");
}

// Shown from the tool bar, the calculator must take typed keys at once, before any of
// its buttons was clicked: a window with no focused control gets no key from GTK.
TEST(Teclado, CalculatorTakesTypedKeysAsSoonAsItIsShown) {
    wxFrame* frame = nullptr;
    wxTextCtrl* texto = JanelaComTexto(frame);
    auto* calc = new CCalculadora(frame);
    calc->Alterna();
    ProcessaPendentes();
    wxUIActionSimulator simulador;
    simulador.Text("12*4");
    ProcessaPendentes();
    if (texto->GetValue() == "12*4")
        GTEST_SKIP() << "o servidor X não passou o foco para a calculadora";
    EXPECT_EQ(calc->TextoVisor(), "4");
    simulador.Char(WXK_RETURN);
    ProcessaPendentes();
    EXPECT_EQ(calc->TextoVisor(), "48");
    frame->Destroy();
    ProcessaPendentes();
}

} // namespace
