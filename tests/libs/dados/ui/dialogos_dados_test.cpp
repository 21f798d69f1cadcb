// The data library's dialogs under a display: their checks and questions, their file
// effects, and the library's entry points loaded the way the program loads them.
#include "libs/dados/ui/dialogos_dados.h"
#include "model/ambiente.h"
#include "tests/comum/ambiente_wx.h"
#include "tests/comum/controles_teste.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/bytes_arquivo.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <iterator>

namespace {

// Each test gets its own folder and a model with 4 variables, 5 observations and 1 appraisal
// record. fala records messages and questions and hands out the answers queued in respostas; with
// none queued, a question is answered No.
struct Fixture : ::testing::Test {
    PastaTemporaria pasta;
    std::filesystem::path arq = pasta / "m.qlt";
    NotificadorRoteiro fala;
    void SetUp() override {
        // Separators are set before any dialog reads a number, so the tests type comma decimals.
        DefineSeparadores({',', '.'});
        ModeloSintetico mod(4, 5, 1);
        // The computed and trained flags are set so tests can see an operation clear them.
        mod.cab->nCalculado = 1;
        mod.cab->bRedeTreinada = 1;
        ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, &mod.avaliandos), 1);
    }
    // Reads the header back from the file, so checks see what was written, not the dialog's
    // memory.
    std::unique_ptr<CabecalhoModelo> Cabecalho() {
        auto c = std::make_unique<CabecalhoModelo>();
        EXPECT_EQ(LeCabecalhoModelo(arq, c.get()), 1);
        return c;
    }
    // Sends a button event straight to the dialog's handler, as a click on the button with that id
    // would.
    template <typename D> void Clica(D& dlg, int id) {
        wxCommandEvent ev(wxEVT_BUTTON, id);
        ev.SetEventObject(&dlg);
        dlg.GetEventHandler()->ProcessEvent(ev);
    }
};

using ExcluirVariaveis = Fixture;
using OperarDado = Fixture;
using OperarVariaveis = Fixture;

TEST_F(ExcluirVariaveis, ListsTheIndependentsChecksAndDeletes) {
    CExcluirVariaveis dlg(nullptr, arq, fala);
    ASSERT_TRUE(dlg.CabecalhoLido());
    // X1 to X3 are listed, so list index 1 is X2.
    ASSERT_EQ(dlg.Lista()->GetCount(), 3u); // the dependent is never listed
    const std::string antes = LeBytes(arq);
    Clica(dlg, wxID_OK);
    ASSERT_EQ(fala.mensagens.size(), 1u);
    EXPECT_EQ(fala.mensagens[0], "Selecione pelo menos uma variável a excluir !");
    for (int i = 0; i < 3; ++i)
        dlg.Lista()->SetSelection(i);
    Clica(dlg, wxID_OK);
    // Selecting all three would leave one variable.
    EXPECT_EQ(fala.mensagens.back(), "Número mínimo de variáveis não poderá ser menor do que 2 !");
    // wxNOT_FOUND clears the selection before only row 1 is chosen.
    dlg.Lista()->SetSelection(wxNOT_FOUND);
    dlg.Lista()->SetSelection(1);
    Clica(dlg, wxID_OK); // answered No
    EXPECT_EQ(fala.perguntas.back(), "Deseja excluir as variáveis selecionadas !");
    // Answering No writes nothing.
    EXPECT_EQ(LeBytes(arq), antes);
    fala.respostas = {RespostaPergunta::Sim};
    Clica(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    auto c = Cabecalho();
    EXPECT_EQ(c->nVariaveis, 3);
    // Deleting X2 leaves X1, X3 and X4, so X3 is at index 1.
    EXPECT_STREQ(c->szNomes[1], "X3");
    EXPECT_EQ(c->nCalculado + c->bRedeTreinada, 0);
}

TEST_F(ExcluirVariaveis, CancelAsksAndLeavesTheFileByteIdentical) {
    const std::string antes = LeBytes(arq);
    CExcluirVariaveis dlg(nullptr, arq, fala);
    Clica(dlg, wxID_CANCEL); // No: stays
    EXPECT_EQ(fala.perguntas.back(), "Deseja Cancelar ?");
    // A No answer leaves the dialog without a return code.
    EXPECT_TRUE(dlg.IsShown() || dlg.GetReturnCode() == 0);
    fala.respostas = {RespostaPergunta::Sim};
    Clica(dlg, wxID_CANCEL);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(LeBytes(arq), antes);
}

// The keys of the flat buttons: Esc is the cancel button (130 asks, 148 just closes), Enter
// the default one, also from a list box with a selected row, where the toolkit turns Enter
// into the list's double click; Alt+E presses "&Excluir".
TEST_F(ExcluirVariaveis, EscAsksAsCancelDoesAndAltEPressesExcluir) {
    CExcluirVariaveis dlg(nullptr, arq, fala);
    PressionaTecla(&dlg, WXK_ESCAPE); // answered No
    // Esc asks the same question the Cancel button asks, and with No the dialog stays.
    EXPECT_EQ(fala.perguntas, std::vector<std::string>{"Deseja Cancelar ?"});
    PressionaTecla(&dlg, 'E', wxMOD_ALT);
    EXPECT_EQ(fala.mensagens,
              std::vector<std::string>{"Selecione pelo menos uma variável a excluir !"});
    // Neither key ended the dialog.
    EXPECT_EQ(dlg.GetReturnCode(), 0);
}

TEST_F(OperarDado, EnterInTheListAppliesAndEscClosesWithoutAsking) {
    {
        COperarDado dlg(nullptr, arq, fala);
        // A double click on the list acts as OK and asks before applying.
        wxCommandEvent duplo(wxEVT_LISTBOX_DCLICK, dlg.Lista()->GetId());
        duplo.SetEventObject(dlg.Lista());
        dlg.Lista()->ProcessWindowEvent(duplo); // answered No
        EXPECT_EQ(fala.perguntas, std::vector<std::string>{"Deseja efetuar a Operação ?"});
        EXPECT_EQ(dlg.GetReturnCode(), 0);
    }
    COperarDado dlg(nullptr, arq, fala);
    EXPECT_EQ(ExecutaModal(dlg,
                           [&] {
                               PressionaTecla(&dlg, WXK_ESCAPE);
                               // The fallback ends the dialog with OK only if it is still modal,
                               // so a wxID_CANCEL result shows that Esc closed it.
                               dlg.CallAfter([&] {
                                   if (dlg.IsModal()) dlg.EndModal(wxID_OK);
                               });
                           }),
              wxID_CANCEL);
    // The only question is the one from the first dialog, so Esc asked nothing.
    EXPECT_EQ(fala.perguntas.size(), 1u);
}

TEST_F(OperarDado, DisregardsByAParameterTypedWithTheDecimalComma) {
    COperarDado dlg(nullptr, arq, fala);
    // All four variables are listed, the dependent too.
    EXPECT_EQ(dlg.Lista()->GetCount(), 4u);
    EXPECT_EQ(dlg.Comparacao()->GetString(2), " =");
    // The new-value box stays off until the action is Alterar, as EscolheAcao at the end shows.
    EXPECT_FALSE(dlg.NovoValor()->IsEnabled());
    dlg.Lista()->SetSelection(1);
    dlg.Comparacao()->SetSelection(COMP_MAIOR_IGUAL);
    dlg.Parametro()->ChangeValue("201,5");
    fala.respostas = {RespostaPergunta::Sim};
    Clica(dlg, wxID_OK);
    EXPECT_EQ(fala.perguntas.back(), "Deseja efetuar a Operação ?");
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    auto c = Cabecalho();
    EXPECT_EQ(c->nDadosHabilitados, 2); // 202, 302 and 402 are at least 201,5
    // Disregarding observations also clears the computed flag set by the fixture.
    EXPECT_EQ(c->nCalculado, 0);

    dlg.EscolheAcao(ACAO_ALTERAR);
    EXPECT_TRUE(dlg.NovoValor()->IsEnabled());
}

// "2.5" in a parameter used to be read as 2 (the start of the text) and applied.
TEST_F(OperarDado, AParameterThatIsNotANumberIsRefusedAndTheLastNumberComesBack) {
    COperarDado dlg(nullptr, arq, fala);
    dlg.Lista()->SetSelection(1);
    const std::string antes = LeBytes(arq);
    // "2.5" and "1,234.5" use the dot as a decimal point, which this locale takes as grouping, and
    // "abc" holds no number. Each shows the message, puts back the last accepted text "0,00" and
    // asks nothing.
    for (const char* texto : {"2.5", "abc", "1,234.5"}) {
        fala.mensagens.clear();
        dlg.Parametro()->ChangeValue(texto);
        Clica(dlg, wxID_OK);
        EXPECT_EQ(fala.mensagens, std::vector<std::string>{"Este não é um número válido!"})
            << texto;
        EXPECT_EQ(dlg.Parametro()->GetValue(), "0,00") << texto;
    }
    EXPECT_TRUE(fala.perguntas.empty());
    EXPECT_EQ(LeBytes(arq), antes);
    // A number, grouped as the user's locale writes it, is read whole.
    fala.mensagens.clear();
    dlg.Parametro()->ChangeValue("1.234,5");
    EXPECT_TRUE(ConfereEdicaoNumerica(dlg.Parametro(), fala));
    // The accepted number is rewritten in the edit format: four decimals, padded to 13 characters.
    EXPECT_EQ(dlg.Parametro()->GetValue(), "1234,5000    ");
    EXPECT_DOUBLE_EQ(ValorEdicao(dlg.Parametro()), 1234.5);
    dlg.Parametro()->ChangeValue("x");
    EXPECT_FALSE(ConfereEdicaoNumerica(dlg.Parametro(), fala));
    // A refused text restores the last accepted one, now 1234,5.
    EXPECT_EQ(dlg.Parametro()->GetValue(), "1234,5000    ");
    EXPECT_TRUE(fala.perguntas.empty());
}

TEST_F(OperarVariaveis, NameIsRequiredAndLogOfZeroIsRefused) {
    {
        COperarVariaveis dlg(nullptr, arq, fala);
        // B defaults to the second variable, and X is off while B is the source.
        EXPECT_EQ(dlg.ListaB()->GetSelection(), 1);
        EXPECT_FALSE(dlg.Parametro()->IsEnabled());
        Clica(dlg, wxID_OK);
        // The name is checked first, before the operation.
        EXPECT_EQ(fala.mensagens.back(), "Nome para variável inválido !");
        dlg.Operacao()->SetSelection(OPER_LOG);
        dlg.AtualizaOperandos();
        // Log uses only A, so both the B list and the source choice are disabled.
        EXPECT_FALSE(dlg.ListaB()->IsEnabled());
        EXPECT_FALSE(dlg.Fonte()->IsEnabled());
    }
    // A zero in an observation makes "Log" illegal: nothing is written.
    {
        auto c = Cabecalho();
        ListaDados d;
        ListaAvaliandos a;
        ASSERT_EQ(LeRegistrosModelo(arq, *c, d, a), 1);
        // Record 2's A is set to 0 and the file rewritten, so the dialog below reads a model where
        // log is illegal.
        d[2]->dValores[0] = 0;
        ASSERT_EQ(GravaModelo(arq, *c, &d, &a), 1);
    }
    const std::string antes = LeBytes(arq);
    COperarVariaveis dlg(nullptr, arq, fala);
    dlg.Operacao()->SetSelection(OPER_LOG);
    dlg.Nome()->ChangeValue("ln A");
    fala.respostas = {RespostaPergunta::Sim};
    Clica(dlg, wxID_OK);
    EXPECT_EQ(fala.mensagens.back(), "Operação matemática ilegal !");
    // The refusal ends the dialog with Cancel and leaves the file's bytes as they were.
    EXPECT_EQ(dlg.GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(LeBytes(arq), antes);
}

TEST_F(OperarVariaveis, PlusParameterXAddsTheVariableBeforeTheDependent) {
    COperarVariaveis dlg(nullptr, arq, fala);
    dlg.Fonte()->SetSelection(FONTE_PARAMETRO_X);
    dlg.AtualizaOperandos();
    // Choosing X as the source enables the parameter box.
    EXPECT_TRUE(dlg.Parametro()->IsEnabled());
    dlg.Parametro()->ChangeValue("10");
    dlg.Nome()->ChangeValue(wxString::FromUTF8("Área + 10"));
    fala.respostas = {RespostaPergunta::Sim};
    Clica(dlg, wxID_OK);
    ASSERT_EQ(dlg.GetReturnCode(), wxID_OK);
    auto c = Cabecalho();
    EXPECT_EQ(c->nVariaveis, 5);
    // The UTF-8 name is stored in the header's single-byte encoding, and the new variable sits at
    // index 3 before X4.
    EXPECT_STREQ(c->szNomes[3], "\xC1rea + 10");
    EXPECT_STREQ(c->szNomes[4], "X4");
}

// Builds three library definitions, all described "Da biblioteca": "Casa: frente" with nTipologia
// 2 and two entries with nTipologia 1.
ListaDefinicoes Biblioteca() {
    ListaDefinicoes lista;
    auto entrada = [&](const char* nome, int tipologia, int tipo, int casas) {
        auto d = NovaDefinicao(nome);
        d->nTipologia = tipologia;
        d->nTipo = tipo;
        d->nCasasDecimais = casas;
        std::strcpy(d->szDescricao, "Da biblioteca");
        lista.push_back(std::move(d));
    };
    entrada("Casa: frente", 2, TIPO_QUANTITATIVA, 1);
    entrada("Andar", 1, TIPO_QUANTITATIVA, 0);
    entrada("Padr\xE3o", 1, TIPO_QUALITATIVA, 99); // decimals out of range in the file
    return lista;
}

using IncluirVariaveis = Fixture;

TEST_F(IncluirVariaveis, QueuesTypedNamesAndLibraryEntriesAndAddsThemBeforeTheDependent) {
    CIncluirVariaveis dlg(nullptr, arq, fala, Biblioteca());
    // Typology 0 lists the two entries with nTipologia 1; typology 1 lists the single entry with
    // nTipologia 2.
    EXPECT_EQ(dlg.Tipologia(), 0); // the model's typology, Apartamentos
    ASSERT_EQ(dlg.Comuns()->GetCount(), 2u);
    EXPECT_EQ(dlg.Comuns()->GetString(1), wxString::FromUTF8("Padrão"));
    EXPECT_FALSE(dlg.Remover()->IsEnabled());
    dlg.MostraTipologia(1);
    ASSERT_EQ(dlg.Comuns()->GetCount(), 1u);
    dlg.MostraTipologia(0);

    Clica(dlg, wxID_OK);
    EXPECT_EQ(fala.mensagens.back(), "Selecione ou inclua pelo menos uma variável !");
    dlg.Nome()->ChangeValue("P");
    // DefineUltimoFoco tells Inclui which control to take from: the name box or the library list.
    dlg.DefineUltimoFoco(dlg.Nome());
    dlg.Inclui();
    // The name box is emptied after queueing.
    EXPECT_TRUE(dlg.Nome()->GetValue().empty());
    dlg.Comuns()->SetSelection(1);
    dlg.DefineUltimoFoco(dlg.Comuns());
    dlg.Inclui();
    // Adding the same entry twice queues it twice.
    dlg.Inclui(); // no duplicate check
    EXPECT_EQ(dlg.Contador(), 3);
    dlg.Fila()->SetSelection(2);
    // Row 2 is the second copy of the library entry, so one Padrão remains alongside P.
    dlg.Remove();
    EXPECT_EQ(dlg.Contador(), 2);
    fala.respostas = {};
    // OK succeeds with no answer queued.
    Clica(dlg, wxID_OK);
    ASSERT_EQ(dlg.GetReturnCode(), wxID_OK);
    auto c = Cabecalho();
    ASSERT_EQ(c->nVariaveis, 6);
    // Queued as P then Padrão, they land as Padrão at index 3 and P at 4, with X4 moving to 5.
    EXPECT_STREQ(c->szNomes[3], "Padr\xE3o");
    EXPECT_STREQ(c->szNomes[4], "P");
    EXPECT_STREQ(c->szNomes[5], "X4");
    EXPECT_STREQ(c->szDescricoes[3], "Da biblioteca");
    EXPECT_EQ(c->nTipo[3], TIPO_QUALITATIVA);
    // The out-of-range 99 decimals from the library arrive as 9.
    EXPECT_EQ(c->nCasasDecimais[3], 9);
    EXPECT_EQ(c->nTipo[4], TIPO_PROXY);
    EXPECT_EQ(c->nRelacao[4], RELACAO_NEGATIVA);
}

TEST_F(IncluirVariaveis, FortyVariablesAreTheLimit) {
    {
        ModeloSintetico mod(38, 2);
        ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, nullptr), 1);
    }
    CIncluirVariaveis dlg(nullptr, arq, fala, Biblioteca());
    dlg.DefineUltimoFoco(dlg.Nome());
    for (const char* n : {"a", "b", "c"}) {
        dlg.Nome()->ChangeValue(n);
        dlg.Inclui();
    }
    // The third name is refused because 38 + 2 already reaches 40.
    EXPECT_EQ(dlg.Contador(), 2);
    EXPECT_EQ(fala.mensagens.back(), "Não foi possível incluir novas variáveis. Limite esgotado!");
    Clica(dlg, wxID_OK);
    EXPECT_EQ(Cabecalho()->nVariaveis, 40);
}

// The library the program loads: its entry points exist, a call shows the dialog and
// its answer comes back; loading it again and again works. QLT_VEZES sets the number of
// rounds (a leak check under valgrind uses 1 and 50 and compares).
TEST_F(OperarDado, LibraryEntryPointRunsTheDialogModally) {
    const std::string biblioteca = std::string(QLT_BIN_DIR) + "/libqltDados.so";
    const std::string antes = LeBytes(arq);
    const char* vezes = std::getenv("QLT_VEZES");
    // A non-numeric QLT_VEZES makes atoi return 0, so no round runs.
    const int nVezes = vezes ? std::atoi(vezes) : 3;
    for (int vez = 0; vez < nVezes; ++vez) {
        // Each round loads the library afresh and unloads it at the end.
        void* h = ::dlopen(biblioteca.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(h, nullptr) << ::dlerror();
        for (const char* nome : {"ExcluiVariavel", "IncluiVariavel", "OperaDado", "OperaVariavel"})
            EXPECT_NE(::dlsym(h, nome), nullptr) << nome;
        // Internal functions are not exported from the library.
        EXPECT_EQ(::dlsym(h, "ExcluiVariaveisModelo"), nullptr); // internals stay inside
        using Entrada = int32_t (*)(const char*);
        auto opera = reinterpret_cast<Entrada>(::dlsym(h, "OperaDado"));
        // Close the dialog with its close button once it is up.
        wxTheApp->CallAfter([] {
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal())
                    d->EndModal(wxID_CANCEL);
        });
        // The CallAfter queued just before runs inside the modal loop and ends it with Cancel, so
        // OperaDado returns 0 and the file stays byte for byte.
        EXPECT_EQ(opera(arq.c_str()), 0);
        ::dlclose(h);
    }
    EXPECT_EQ(LeBytes(arq), antes);
}

} // namespace
