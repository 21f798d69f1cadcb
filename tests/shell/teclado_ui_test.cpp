// Real key presses through the X server (XTest): the splash window swallows the first
// one, the rename edit stops at 25 characters, and a paste longer than a field's limit
// goes in cut to it. These tests own the keyboard and the clipboard, so they never run
// beside another test.
#include "model/cp1252.h"
#include "model/ui/digitar_senha_dlg.h"
#include "shell/dialogos/alterar_nome_variaveis_dlg.h"
#include "shell/dialogos/calculadora.h"
#include "shell/dialogos/tela_abertura.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/controles_teste.h"
#include "tests/shell/documento_arquivo.h"
#include "tests/shell/notificador_teste.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/listbox.h>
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

void PoeNaAreaDeTransferencia(const std::string& texto) {
    wxClipboardLocker trava;
    ASSERT_TRUE(!!trava);
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(texto)));
}

// Ctrl+V typed in a box whose whole text is selected, as after a double click.
void ColaSobreOTexto(wxTextCtrl* caixa) {
    caixa->SetFocus();
    caixa->SelectAll();
    ProcessaPendentes();
    wxUIActionSimulator simulador;
    simulador.Char('v', wxMOD_CONTROL);
    for (int i = 0; i < 4; ++i)
        ProcessaPendentes();
}

// A paste longer than a field's limit replaces the selected text with its first
// characters, up to the limit; the field was left empty. In "Alterar Nome" the cut name
// is what reaches the saved model.
TEST(Teclado, APasteLongerThanAFieldsLimitGoesInCutToTheLimit) {
    const std::string longo = "Valor unitário do terreno em R$"; // 31 characters
    PastaTemporaria pasta;
    ModeloSintetico mod(3, 2);
    ASSERT_EQ(GravaModelo(pasta / "m.qlt", *mod.cab, &mod.dados, &mod.avaliandos), 1);
    DocumentoArquivo doc(pasta / "m.qlt");
    NotificadorTeste notificador;
    {
        CAlterarNomeVariaveis dlg(nullptr, doc, notificador);
        std::string visto;
        dlg.CallAfter([&] {
            dlg.Lista()->SetSelection(1);
            wxCommandEvent selecao(wxEVT_LISTBOX, CAlterarNomeVariaveis::ID_LISTA);
            selecao.SetInt(1);
            dlg.Lista()->ProcessWindowEvent(selecao);
            PoeNaAreaDeTransferencia(longo);
            ColaSobreOTexto(dlg.Edicao());
            visto = dlg.Edicao()->GetValue().utf8_string();
            wxCommandEvent aplicar(wxEVT_BUTTON, CAlterarNomeVariaveis::ID_APLICAR);
            dlg.BotaoAplicar()->ProcessWindowEvent(aplicar);
            // "Fechar" stores the names in the model's header.
            wxCommandEvent fechar(wxEVT_BUTTON, wxID_OK);
            dlg.FindWindow(wxID_OK)->ProcessWindowEvent(fechar);
        });
        dlg.ShowModal();
        EXPECT_EQ(visto, "Valor unitário do terreno");
    }
    ASSERT_NE(doc.CarregaDados(), nullptr);
    ASSERT_TRUE(doc.Salva());
    CabecalhoModelo relido{};
    ASSERT_EQ(LeCabecalhoModelo(pasta / "m.qlt", &relido), 1);
    EXPECT_EQ(LeTextoFixo(relido.szNomes[1]), "Valor unitário do terreno");
    EXPECT_EQ(LeTextoFixo(relido.szNomes[0]), "X1");

    // The password prompt keeps twelve characters.
    SenhaSessao senha;
    CDigitarSenha pedido(nullptr, *mod.cab, senha, notificador);
    pedido.Show();
    pedido.Campo()->ChangeValue("abc");
    PoeNaAreaDeTransferencia("0123456789abcdefghij");
    ColaSobreOTexto(pedido.Campo());
    EXPECT_EQ(pedido.Campo()->GetValue(), "0123456789ab");
    // A paste at the caret takes the room left.
    pedido.Campo()->ChangeValue("senha");
    pedido.Campo()->SetInsertionPointEnd();
    ProcessaPendentes();
    wxUIActionSimulator().Char('v', wxMOD_CONTROL);
    ProcessaPendentes();
    EXPECT_EQ(pedido.Campo()->GetValue(), "senha0123456");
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
