// "Modelo › Propriedades" in the running program on the example model: the sheet shows
// its three pages filled from the model, a type changed there reaches the file and the
// model view, and Cancel leaves the file as it was, byte for byte.
#include "model/arquivo_modelo.h"
#include "model/cp1252.h"
#include "model/senha.h"
#include "model/ui/assistente_modelo.h"
#include "model/ui/pagina_novo_modelo.h"
#include "model/ui/pagina_tipo_variaveis.h"
#include "model/ui/senha_modelo.h"
#include "shell/janelas/quelto_view.h"
#include "shell/janelas/report_ctrl_modelo.h"
#include "shell/controles/controle_data.h"
#include "tests/shell/programa_teste.h"
#include "tests/comum/bytes_arquivo.h"

#include <wx/checkbox.h>
#include <wx/datectrl.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::unique_ptr<CabecalhoModelo> LeCabecalho(const std::filesystem::path& arquivo) {
    auto cab = std::make_unique<CabecalhoModelo>();
    EXPECT_EQ(LeCabecalhoModelo(arquivo, cab.get()), 1);
    return cab;
}

// Controls of the page that are hidden behind their parent's edge or narrower than their
// text: what a user would see cut.
std::vector<std::string> ControlesCortados(wxWindow* janela) {
    std::vector<std::string> cortados;
    for (wxWindow* c : janela->GetChildren()) {
        if (!c->IsShown())
            continue;
        const wxRect r = c->GetRect();
        const wxSize area = janela->GetClientSize();
        const bool fora = r.x < 0 || r.y < 0 || r.GetRight() >= area.x || r.GetBottom() >= area.y;
        const bool estreito = (dynamic_cast<wxStaticText*>(c) || dynamic_cast<wxCheckBox*>(c) ||
                               dynamic_cast<wxRadioButton*>(c)) &&
                              c->GetSize().x < c->GetBestSize().x;
        if (fora || estreito || r.width <= 0 || r.height <= 0)
            cortados.push_back(c->GetLabel().utf8_string() + " (" +
                               wxString(c->GetClassInfo()->GetClassName()).utf8_string() + ")");
        const auto dentro = ControlesCortados(c);
        cortados.insert(cortados.end(), dentro.begin(), dentro.end());
    }
    return cortados;
}

// The page is the wizard's current one, laid out in it with every control whole.
void ConfereVisivel(CWizard& w, wxWizardPage* pagina) {
    ASSERT_EQ(w.GetCurrentPage(), pagina);
    EXPECT_TRUE(pagina->IsShown());
    const wxSize tamanho = pagina->GetSize();
    EXPECT_GE(tamanho.x, 400);
    EXPECT_GE(tamanho.y, 250);
    EXPECT_EQ(ControlesCortados(pagina), std::vector<std::string>{});
}

wxButton* Botao(CWizard& w, int id) { return dynamic_cast<wxButton*>(w.FindWindow(id)); }

int IconeDaLinha(const CReportCtrlModelo* lista, long linha) {
    return lista->Row(linha).imagens[1];
}

struct PropriedadesTeste : ProgramaBase {
    std::filesystem::path exemplo = pasta / "apartamentos.qlt";
    void SetUp() override {
        std::filesystem::copy_file(QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt", exemplo);
        Inicia(exemplo);
    }
    void TearDown() override {
        DefineRoteiroAssistente(nullptr);
        ProgramaBase::TearDown();
    }
    // Runs "Modelo › Propriedades" with the script in place of the user; true when the
    // script ran.
    bool Propriedades(std::function<void(CWizard&)> roteiro) {
        bool rodou = false;
        DefineRoteiroAssistente([&](CWizard& w) {
            rodou = true;
            roteiro(w);
            if (w.IsModal()) // a script that failed half-way still closes the sheet
                w.EndModal(wxID_CANCEL);
        });
        wxQueueEvent(JanelaModelo(), new wxCommandEvent(wxEVT_MENU, cmd::PROPRIEDADES));
        Espera([&] { return rodou && !DialogoModal(wxString::FromUTF8("Propriedades do Modelo")); },
               10000);
        ProcessaPendentes();
        return rodou;
    }
};

// The first independent variable that is not dichotomous: the one whose type is changed.
int VariavelParaAlterar(const CabecalhoModelo& cab) {
    for (int v = 0; v < cab.nVariaveis; ++v)
        if (v != cab.nDependente && cab.nTipo[v] != TIPO_DICOTOMICA)
            return v;
    return -1;
}

} // namespace

TEST_F(PropriedadesTeste, SheetShowsItsThreePagesFilledFromTheModelAndSavesAChangedType) {
    ASSERT_NE(JanelaModelo(), nullptr);
    const auto original = LeCabecalho(exemplo);
    const CabecalhoModelo& o = *original;
    const int alterada = VariavelParaAlterar(o);
    ASSERT_GE(alterada, 0);
    ASSERT_EQ(o.bProtegido, 0);

    ASSERT_TRUE(Propriedades([&](CWizard& w) {
        EXPECT_EQ(w.GetTitle(), wxString::FromUTF8("Propriedades do Modelo"));
        EXPECT_EQ(w.NumeroPaginas(), 3);
        EXPECT_EQ(w.PaginaNomes(), nullptr);

        // It starts on the variable types, with the first variable shown.
        CTipoVariaveis* tipos = w.PaginaTipos();
        ConfereVisivel(w, tipos);
        EXPECT_TRUE(Botao(w, wxID_BACKWARD)->IsEnabled());
        EXPECT_EQ(Botao(w, wxID_BACKWARD)->GetLabel(), "< &Voltar");
        EXPECT_EQ(Botao(w, wxID_FORWARD)->GetLabel(), wxString::FromUTF8("&Avançar >"));
        EXPECT_EQ(Botao(w, wxID_CANCEL)->GetLabel(), "Cancelar");
        ASSERT_EQ(static_cast<int>(tipos->Lista()->GetCount()), o.nVariaveis);
        for (int v = 0; v < o.nVariaveis; ++v)
            EXPECT_EQ(tipos->Lista()->GetString(v).utf8_string(), LeTextoFixo(o.szNomes[v]));
        EXPECT_EQ(tipos->Lista()->GetSelection(), 0);
        EXPECT_TRUE(tipos->Tipo(o.nTipo[0])->GetValue());
        EXPECT_EQ(tipos->Casas()->GetValue(), wxString::Format("%d", o.nCasasDecimais[0]));
        // The dependent cannot change here, on any variable.
        EXPECT_FALSE(tipos->Dependente()->IsEnabled());
        Seleciona(tipos->Lista(), o.nDependente);
        EXPECT_TRUE(tipos->Dependente()->GetValue());
        EXPECT_FALSE(tipos->Tipo(TIPO_QUANTITATIVA)->IsEnabled());

        Seleciona(tipos->Lista(), alterada);
        EXPECT_TRUE(tipos->Tipo(o.nTipo[alterada])->GetValue());
        Envia(tipos, CTipoVariaveis::ID_DICOTOMICA, wxEVT_RADIOBUTTON);

        // Back: the model data, without a Back of its own.
        Clica(Botao(w, wxID_BACKWARD));
        CNovoModelo* modelo = w.PaginaModelo();
        ConfereVisivel(w, modelo);
        EXPECT_FALSE(Botao(w, wxID_BACKWARD)->IsEnabled());
        EXPECT_EQ(modelo->Referencia()->GetValue().utf8_string(), LeTextoFixo(o.szReferencia));
        EXPECT_EQ(modelo->Autor()->GetValue().utf8_string(), LeTextoFixo(o.szAutor));
        EXPECT_EQ(modelo->Tipologia()->GetSelection(), o.nTipologia - 1);
        EXPECT_EQ(modelo->Data()->GetValue().Format("%d/%m/%Y").utf8_string(), LeTextoFixo(o.szData));

        // Forward twice: the password page, unprotected, finishes the sheet.
        Clica(Botao(w, wxID_FORWARD));
        ConfereVisivel(w, tipos);
        EXPECT_EQ(tipos->Lista()->GetSelection(), 0);
        Clica(Botao(w, wxID_FORWARD));
        CSenhaModelo* senha = w.PaginaSenha();
        ConfereVisivel(w, senha);
        EXPECT_FALSE(senha->Protegido()->GetValue());
        EXPECT_FALSE(senha->Senha()->IsEnabled());
        EXPECT_EQ(Botao(w, wxID_FORWARD)->GetLabel(), "&Concluir");
        Clica(Botao(w, wxID_FORWARD));
    }));

    // On disk: the new type, and every other byte of the file as it was.
    const auto relido = LeCabecalho(exemplo);
    EXPECT_EQ(relido->nTipo[alterada], TIPO_DICOTOMICA);
    auto esperado = std::make_unique<CabecalhoModelo>(o);
    esperado->nTipo[alterada] = TIPO_DICOTOMICA;
    EXPECT_EQ(std::memcmp(relido.get(), esperado.get(), sizeof(CabecalhoModelo)), 0);
    CQueltoDoc* doc = JanelaModelo()->Documento();
    EXPECT_EQ(doc->Cabecalho()->nTipo[alterada], TIPO_DICOTOMICA);
    EXPECT_FALSE(doc->IsModified());
    // The model view shows the dichotomous variable's icon.
    const CReportCtrlModelo* lista = JanelaModelo()->Vista()->Lista();
    EXPECT_EQ(IconeDaLinha(lista, alterada), 2);
    EXPECT_TRUE(avisos.mensagens.empty());
}

TEST_F(PropriedadesTeste, CancelLeavesTheFileAndTheModelAsTheyWere) {
    ASSERT_NE(JanelaModelo(), nullptr);
    const std::string antes = LeBytes(exemplo);
    const auto original = LeCabecalho(exemplo);
    const int alterada = VariavelParaAlterar(*original);
    ASSERT_GE(alterada, 0);

    ASSERT_TRUE(Propriedades([&](CWizard& w) {
        CTipoVariaveis* tipos = w.PaginaTipos();
        Seleciona(tipos->Lista(), alterada);
        Envia(tipos, CTipoVariaveis::ID_DICOTOMICA, wxEVT_RADIOBUTTON);
        Clica(Botao(w, wxID_BACKWARD));
        w.PaginaModelo()->Autor()->ChangeValue("Outro autor");
        Clica(Botao(w, wxID_FORWARD));
        Clica(Botao(w, wxID_CANCEL));
    }));

    EXPECT_EQ(LeBytes(exemplo), antes);
    CQueltoDoc* doc = JanelaModelo()->Documento();
    EXPECT_EQ(doc->Cabecalho()->nTipo[alterada], original->nTipo[alterada]);
    EXPECT_EQ(LeTextoFixo(doc->Cabecalho()->szAutor), LeTextoFixo(original->szAutor));
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(PropriedadesTeste, PasswordSetOnTheLastPageIsCheckedAndStoredOnlyInItsProtectedForm) {
    ASSERT_NE(JanelaModelo(), nullptr);
    ASSERT_TRUE(Propriedades([&](CWizard& w) {
        Clica(Botao(w, wxID_FORWARD));
        CSenhaModelo* senha = w.PaginaSenha();
        ConfereVisivel(w, senha);
        Marca(senha->Protegido(), true);
        EXPECT_TRUE(senha->Leitura()->GetValue());
        Envia(senha, CSenhaModelo::ID_COMPLETO, wxEVT_RADIOBUTTON);
        // Five characters, then a repetition that differs in case: both keep the page.
        const struct {
            const char* senha;
            const char* repeticao;
            const char* mensagem;
        } recusadas[] = {{"12345", "12345", "Senha inválida !"},
                         {"segredo1", "Segredo1", "Senha redigitada não confere !"}};
        for (const auto& r : recusadas) {
            avisos.mensagens.clear();
            senha->Senha()->ChangeValue(wxString::FromUTF8(r.senha));
            senha->Repeticao()->ChangeValue(wxString::FromUTF8(r.repeticao));
            Clica(Botao(w, wxID_FORWARD));
            EXPECT_EQ(avisos.mensagens, std::vector<std::string>{r.mensagem}) << r.senha;
            EXPECT_EQ(w.GetCurrentPage(), senha);
        }
        senha->Senha()->ChangeValue("segre1");
        senha->Repeticao()->ChangeValue("segre1");
        Clica(Botao(w, wxID_FORWARD));
    }));

    const std::string bytes = LeBytes(exemplo);
    EXPECT_EQ(bytes.find("segre1"), std::string::npos);
    const auto relido = LeCabecalho(exemplo);
    EXPECT_EQ(relido->bProtegido, 1);
    EXPECT_EQ(relido->nProtecao, PROTECAO_ACESSO_COMPLETO);
    EXPECT_TRUE(ConfereSenha(*relido, "segre1"));
    EXPECT_FALSE(ConfereSenha(*relido, "segre2"));
    // This session knows the password: the model stays unlocked.
    CQueltoDoc* doc = JanelaModelo()->Documento();
    EXPECT_EQ(doc->Modelo().Senha().Texto(), "segre1");
    EXPECT_EQ(doc->Cabecalho()->bDesbloqueado, 1);

    // Unprotected again: the page shows the session's password, and the file opens freely.
    ASSERT_TRUE(Propriedades([&](CWizard& w) {
        Clica(Botao(w, wxID_FORWARD));
        CSenhaModelo* senha = w.PaginaSenha();
        EXPECT_TRUE(senha->Protegido()->GetValue());
        EXPECT_TRUE(senha->Completo()->GetValue());
        EXPECT_EQ(senha->Senha()->GetValue(), "segre1");
        Marca(senha->Protegido(), false);
        EXPECT_FALSE(senha->Senha()->IsEnabled());
        Clica(Botao(w, wxID_FORWARD));
    }));
    EXPECT_EQ(LeCabecalho(exemplo)->bProtegido, 0);
}
