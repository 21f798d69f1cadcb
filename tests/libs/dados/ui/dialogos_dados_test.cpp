// The data library's dialogs under a display: their checks and questions, their file
// effects, and the library's entry points loaded the way the program loads them.
#include "libs/dados/ui/dialogos_dados.h"
#include "model/ambiente.h"
#include "tests/comum/ambiente_wx.h"
#include "tests/comum/modelo_sintetico.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <dlfcn.h>
#include <fstream>
#include <iterator>

namespace {

std::string LeBytes(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

struct Fixture : ::testing::Test {
    PastaTemporaria pasta;
    std::filesystem::path arq = pasta / "m.qlt";
    NotificadorRoteiro fala;
    void SetUp() override {
        DefineSeparadores({',', '.'});
        ModeloSintetico mod(4, 5, 1);
        mod.cab->nCalculado = 1;
        mod.cab->bRedeTreinada = 1;
        ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, &mod.avaliandos), 1);
    }
    std::unique_ptr<CabecalhoModelo> Cabecalho() {
        auto c = std::make_unique<CabecalhoModelo>();
        EXPECT_EQ(LeCabecalhoModelo(arq, c.get()), 1);
        return c;
    }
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
    ASSERT_EQ(dlg.Lista()->GetCount(), 3u); // the dependent is never listed
    const std::string antes = LeBytes(arq);
    Clica(dlg, wxID_OK);
    ASSERT_EQ(fala.mensagens.size(), 1u);
    EXPECT_EQ(fala.mensagens[0], "Selecione pelo menos uma variável a excluir !");
    for (int i = 0; i < 3; ++i)
        dlg.Lista()->SetSelection(i);
    Clica(dlg, wxID_OK);
    EXPECT_EQ(fala.mensagens.back(), "Número mínimo de variáveis não poderá ser menor do que 2 !");
    dlg.Lista()->SetSelection(wxNOT_FOUND);
    dlg.Lista()->SetSelection(1);
    Clica(dlg, wxID_OK); // answered No
    EXPECT_EQ(fala.perguntas.back(), "Deseja excluir as variáveis selecionadas !");
    EXPECT_EQ(LeBytes(arq), antes);
    fala.respostas = {RespostaPergunta::Sim};
    Clica(dlg, wxID_OK);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    auto c = Cabecalho();
    EXPECT_EQ(c->nVariaveis, 3);
    EXPECT_STREQ(c->szNomes[1], "X3");
    EXPECT_EQ(c->nCalculado + c->bRedeTreinada, 0);
}

TEST_F(ExcluirVariaveis, CancelAsksAndLeavesTheFileByteIdentical) {
    const std::string antes = LeBytes(arq);
    CExcluirVariaveis dlg(nullptr, arq, fala);
    Clica(dlg, wxID_CANCEL); // No: stays
    EXPECT_EQ(fala.perguntas.back(), "Deseja Cancelar ?");
    EXPECT_TRUE(dlg.IsShown() || dlg.GetReturnCode() == 0);
    fala.respostas = {RespostaPergunta::Sim};
    Clica(dlg, wxID_CANCEL);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(LeBytes(arq), antes);
}

TEST_F(OperarDado, DisregardsByAParameterTypedWithTheDecimalComma) {
    COperarDado dlg(nullptr, arq, fala);
    EXPECT_EQ(dlg.Lista()->GetCount(), 4u);
    EXPECT_EQ(dlg.Comparacao()->GetString(2), " =");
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
    EXPECT_EQ(c->nCalculado, 0);

    dlg.EscolheAcao(ACAO_ALTERAR);
    EXPECT_TRUE(dlg.NovoValor()->IsEnabled());
}

TEST_F(OperarVariaveis, NameIsRequiredAndLogOfZeroIsRefused) {
    {
        COperarVariaveis dlg(nullptr, arq, fala);
        EXPECT_EQ(dlg.ListaB()->GetSelection(), 1);
        EXPECT_FALSE(dlg.Parametro()->IsEnabled());
        Clica(dlg, wxID_OK);
        EXPECT_EQ(fala.mensagens.back(), "Nome para variável inválido !");
        dlg.Operacao()->SetSelection(OPER_LOG);
        dlg.AtualizaOperandos();
        EXPECT_FALSE(dlg.ListaB()->IsEnabled());
        EXPECT_FALSE(dlg.Fonte()->IsEnabled());
    }
    // A zero in an observation makes "Log" illegal: nothing is written.
    {
        auto c = Cabecalho();
        ListaDados d;
        ListaAvaliandos a;
        ASSERT_EQ(LeRegistrosModelo(arq, *c, d, a), 1);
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
    EXPECT_EQ(dlg.GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(LeBytes(arq), antes);
}

TEST_F(OperarVariaveis, PlusParameterXAddsTheVariableBeforeTheDependent) {
    COperarVariaveis dlg(nullptr, arq, fala);
    dlg.Fonte()->SetSelection(FONTE_PARAMETRO_X);
    dlg.AtualizaOperandos();
    EXPECT_TRUE(dlg.Parametro()->IsEnabled());
    dlg.Parametro()->ChangeValue("10");
    dlg.Nome()->ChangeValue(wxString::FromUTF8("Área + 10"));
    fala.respostas = {RespostaPergunta::Sim};
    Clica(dlg, wxID_OK);
    ASSERT_EQ(dlg.GetReturnCode(), wxID_OK);
    auto c = Cabecalho();
    EXPECT_EQ(c->nVariaveis, 5);
    EXPECT_STREQ(c->szNomes[3], "\xC1rea + 10");
    EXPECT_STREQ(c->szNomes[4], "X4");
}

// The library the program loads: its entry points exist, a call shows the dialog and
// its answer comes back; loading it again and again works.
TEST_F(OperarDado, LibraryEntryPointRunsTheDialogModally) {
    const std::string biblioteca = std::string(QLT_BIN_DIR) + "/libqltDados.so";
    const std::string antes = LeBytes(arq);
    for (int vez = 0; vez < 3; ++vez) {
        void* h = ::dlopen(biblioteca.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(h, nullptr) << ::dlerror();
        for (const char* nome : {"ExcluiVariavel", "OperaDado", "OperaVariavel"})
            EXPECT_NE(::dlsym(h, nome), nullptr) << nome;
        EXPECT_EQ(::dlsym(h, "ExcluiVariaveisModelo"), nullptr); // internals stay inside
        using Entrada = int32_t (*)(const char*);
        auto opera = reinterpret_cast<Entrada>(::dlsym(h, "OperaDado"));
        // Close the dialog with its close button once it is up.
        wxTheApp->CallAfter([] {
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal())
                    d->EndModal(wxID_CANCEL);
        });
        EXPECT_EQ(opera(arq.c_str()), 0);
        ::dlclose(h);
    }
    EXPECT_EQ(LeBytes(arq), antes);
}

} // namespace
