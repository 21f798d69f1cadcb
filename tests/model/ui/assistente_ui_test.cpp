// The new-model wizard as the user walks it: the typology chosen on the first page is the
// one whose common variables the "Variáveis do Modelo" page offers when it first opens.
#include "model/definicoes_variaveis.h"
#include "model/registros.h"
#include "model/senha.h"
#include "model/ui/assistente_modelo.h"
#include "model/ui/pagina_nome_variaveis.h"
#include "model/ui/pagina_novo_modelo.h"
#include "tests/comum/ambiente_wx.h"
#include "tests/comum/controles_teste.h"

#include <gtest/gtest.h>

#include <wx/listbox.h>
#include <wx/wizard.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Presses the wizard's "Avançar >" as a click does (the page's leaving checks run first).
void Avanca(CWizard& w) {
    wxWindow* botao = w.FindWindow(wxID_FORWARD);
    ASSERT_NE(botao, nullptr);
    wxCommandEvent e(wxEVT_BUTTON, wxID_FORWARD);
    e.SetEventObject(botao);
    botao->ProcessWindowEvent(e);
}

std::vector<std::string> Itens(wxListBox* lista) {
    std::vector<std::string> r;
    for (unsigned i = 0; i < lista->GetCount(); ++i)
        r.push_back(lista->GetString(i).utf8_string());
    return r;
}

} // namespace

TEST(CWizard, VariablesPageOpensOnTheTypologyChosenOnTheFirstPage) {
    auto cab = std::make_unique<CabecalhoModelo>();
    std::memset(cab.get(), 0, sizeof *cab);
    cab->nTipologia = 1; // "Apartamentos" when the wizard starts
    ListaDefinicoes biblioteca;
    const struct {
        const char* nome;
        int tipologia;
    } definicoes[] = {{"Quartos", 1}, {"Frente", 2}, {"Vagas", 1}, {"Piscina", 2}, {"Vitrine", 3}};
    for (const auto& d : definicoes) {
        biblioteca.push_back(NovaDefinicao(d.nome));
        biblioteca.back()->nTipologia = d.tipologia;
    }
    SenhaSessao senha;
    NotificadorRoteiro avisos;
    std::vector<std::string> primeira, depois;
    int mostrada = -1;
    DefineRoteiroAssistente([&](CWizard& w) {
        w.PaginaModelo()->Tipologia()->SetSelection(1); // "Casas"
        Avanca(w);
        ProcessaPendentes();
        EXPECT_EQ(w.GetCurrentPage(), w.PaginaNomes());
        mostrada = w.PaginaNomes()->TipologiaMostrada();
        primeira = Itens(w.PaginaNomes()->Comuns());
        // Another typology spun on the page stays when the user comes back to it.
        w.PaginaNomes()->MostraTipologia(2);
        w.ShowPage(w.PaginaModelo(), false);
        w.ShowPage(w.PaginaNomes(), true);
        ProcessaPendentes();
        depois = Itens(w.PaginaNomes()->Comuns());
        w.EndModal(wxID_CANCEL);
    });
    {
        CWizard w(nullptr, "Novo Modelo", *cab, senha, &biblioteca, avisos);
        w.Executa();
    }
    DefineRoteiroAssistente(nullptr);
    EXPECT_EQ(mostrada, 1);
    EXPECT_EQ(primeira, (std::vector<std::string>{"Frente", "Piscina"}));
    EXPECT_EQ(depois, (std::vector<std::string>{"Vitrine"}));
}
