// The program's whole-number fields typed key by key through the X server, in the running
// program on mtcars (wt, hp; ln(mpg) the dependent; 32 observations): the count of rows to
// add in the data window and of the Monte Carlo list, the validation percentage, the
// network's epochs and hidden neurons, and the number of K-means clusters. A keyboard
// filter once dropped the "." or "," of a typed "1.5" or "2,5", which then ran as 15 or
// 25 (and "2,5" clustered with K = 2): each field must hold what was typed, refuse it
// with "Este não é um número válido!" and run nothing, take a whole number, and step
// with Up and Down where it has a spin button. These tests own the keyboard, so they
// never run beside another test.
#include "model/ambiente.h"
#include "model/ui/quelto_doc.h"
#include "network/ui/registro_rede.h"
#include "network/treinamento_rna.h"
#include "network/ui/treinamento_rna_dlg.h"
#include "platform/ctchart.h"
#include "resources/textos.h"
#include "results/ui/residuos_property_grid.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_frame.h"
#include "shell/nucleo/comandos_modelo.h"
#include "tests/results/oraculo_r.h"
#include "tests/results/ui/dialogo_teste.h"
#include "tools/ui/exibir_variaveis.h"
#include "tools/ui/janela_projecao.h"
#include "tools/ui/paginas_projecao.h"

#include <wx/propgrid/propgrid.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

// Keys typed into the focused control, then what they caused.
void Digita(const char* texto) {
    wxUIActionSimulator simulador;
    simulador.Text(texto);
    ProcessaPendentes();
}
void Tecla(int tecla) {
    wxUIActionSimulator simulador;
    simulador.Char(tecla);
    ProcessaPendentes();
}

// The text of an edit, whatever control carries it.
wxTextEntry* Entrada(wxWindow* campo) {
    return dynamic_cast<wxTextEntry*>(campo);
}

bool TudoSelecionado(wxWindow* campo) {
    wxTextEntry* e = Entrada(campo);
    long ini = -1, fim = -1;
    if (e) e->GetSelection(&ini, &fim);
    return e && ini == 0 && fim == e->GetLastPosition();
}

enum class Campo { Adicionar, MonteCarlo, Validacao, Epocas, Neuronios, Agrupamentos };

struct Caso {
    Campo campo;
    const char* nome;
    const char* inteiro; // a whole number the field takes
    int efeito;          // what it then ran: rows, properties, validation rows, epochs, ...
    bool bGiro;          // Up and Down step the number
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

// 32 observations: 10 % draws 3 of them (floor(3.2)).
const Caso kCasos[] = {
    {Campo::Adicionar, "Incluir Dados (janela de dados)", "2", 2, true},
    {Campo::MonteCarlo, "Incluir Dados (Monte Carlo)", "3", 3, true},
    {Campo::Validacao, "Dados para Validação", "10", 3, true},
    {Campo::Epocas, "Número de Épocas", "3", 3, false},
    {Campo::Neuronios, "Neurônios na camada escondida", "6", 6, true},
    {Campo::Agrupamentos, "Num. agrupamentos", "3", 3, false},
};

class CamposInteiros : public ProgramaBase, public ::testing::WithParamInterface<Caso> {
protected:
    // What the accepted number ran, as the training loop saw the options.
    int nEpocasTreino = 0, nNeuroniosTreino = 0;

    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasFerramentas();
        RegistraJanelasRede();
        ModeloRegressao m = ModeloMtcarsLog();
        m.cab->nEpocas = 2;
        m.cab->dTolerancia = 1e-12;
        m.cab->dTaxaAprendizagem = 0.1;
        const auto arquivo = pasta / "mtcars.qlt";
        ASSERT_EQ(GravaModelo(arquivo, *m.cab, &m.dados, nullptr), 1);
        Inicia(arquivo);
        ASSERT_NE(JanelaModelo(), nullptr);
        auto fabrica = DialogosRNA().progresso;
        DialogosRNA().progresso = [this, fabrica](CQueltoDoc& doc, wxWindow* principal) {
            nEpocasTreino = doc.Cabecalho()->nEpocas;
            nNeuroniosTreino = doc.Cabecalho()->nNeuroniosOcultos;
            return fabrica(doc, principal);
        };
    }
    void TearDown() override {
        ProgramaBase::TearDown();
        DialogosRNA() = {};
    }

    CDadosFrame* JanelaDados() { return dynamic_cast<CDadosFrame*>(Doc()->m_pJanelaDados); }
    int LinhasValidacao() {
        const GradeRegistros& r = JanelaDados()->Dados()->Registros();
        int n = 0;
        for (int i = 0; i < r.Linhas(); ++i)
            n += r.Linha(i).marca == MarcaLinha::Validacao;
        return n;
    }
    CExibirVariaveis* Dispersao() {
        auto* tab = dynamic_cast<CExibirVariaveisTab*>(Doc()->m_pJanelaExibirVariaveis);
        return tab ? tab->Direta() : nullptr;
    }

    // Opens what the field needs before its dialog (or the field itself) shows.
    void Prepara(Campo c) {
        if (c == Campo::Adicionar || c == Campo::Validacao) {
            EnviaMenu(JanelaModelo(), cmd::EDITAR_DADOS);
            ProcessaPendentes();
            ASSERT_NE(JanelaDados(), nullptr);
        }
        if (c == Campo::Agrupamentos) {
            EnviaMenu(JanelaModelo(), cmd::EXIBIR_VARIAVEIS);
            ProcessaPendentes();
            ASSERT_NE(Dispersao(), nullptr);
        }
    }
    // The command that shows the field's dialog (it returns when the dialog has ended).
    void AbreDialogo(Campo c) {
        switch (c) {
        case Campo::Adicionar:
            EnviaMenu(JanelaDados(), 32829);
            break;
        case Campo::Validacao:
            EnviaMenu(JanelaDados(), 32916);
            break;
        case Campo::MonteCarlo:
            EnviaMenu(JanelaModelo(), cmd::MONTE_CARLO);
            break;
        default:
            EnviaMenu(JanelaModelo(), cmd::TREINAMENTO_RNA);
            break;
        }
        ProcessaPendentes();
    }
    static const char* Titulo(Campo c) {
        switch (c) {
        case Campo::Validacao:
            return "Dados para Validação";
        case Campo::Epocas:
        case Campo::Neuronios:
            return "Opções de Treinamento - RNA";
        default:
            return "Incluir Dados";
        }
    }
    static wxWindow* CampoDe(wxDialog* d, Campo c) {
        const int id = c == Campo::Epocas      ? CTreinamentoRNADlg::ID_EPOCAS
                       : c == Campo::Neuronios ? CTreinamentoRNADlg::ID_NEURONIOS
                                               : 1068;
        wxWindow* campo = d->FindWindow(id);
        return Entrada(campo) ? campo : nullptr;
    }
    // What the field's accepted number ran.
    int Efeito(Campo c) {
        switch (c) {
        case Campo::Adicionar:
            return JanelaDados()->Dados()->Registros().Linhas() - 32;
        case Campo::MonteCarlo: {
            auto* f = dynamic_cast<CProjetarFrame*>(Doc()->m_pJanelaMonteCarlo);
            return f ? f->Lista()->Editor().Registros().Linhas() : 0;
        }
        case Campo::Validacao:
            return LinhasValidacao();
        case Campo::Epocas:
            return nEpocasTreino;
        case Campo::Neuronios:
            return nNeuroniosTreino;
        case Campo::Agrupamentos: {
            const int series = Dispersao()->Grafico()->NumeroSeries();
            return series > 2 ? series - 3 : 0; // the clusters and their centres
        }
        }
        return -1;
    }
    // "Adicionar", "Aplicar" or "Iniciar": Enter presses the dialog's default button.
    static void Confirma() {
        Tecla(WXK_RETURN);
        ProcessaPendentes();
    }

    // The edit that takes the keys, as the user reaches it.
    struct Alvo {
        std::function<void()> foca;         // focus in the edit, its text selected
        std::function<wxWindow*()> campo;   // the edit
        std::function<wxString()> texto;    // what the field keeps
        std::function<void()> confirma;     // the command that reads it
        std::function<bool()> aberto;       // its dialog still open
        wxSpinButton* giro = nullptr;
    };

    // "1.5" and "2,5" typed over the selected text, each confirmed; Up and Down; then the
    // whole number confirmed. False when the X server delivered no key.
    bool Percorre(const Caso& caso, const Alvo& a, int& efeitoRecusado) {
        const auto Sobrescreve = [&](const char* texto) {
            a.foca();
            ProcessaPendentes();
            Digita(texto);
        };
        for (const char* texto : {"1.5", "2,5"}) {
            SCOPED_TRACE(texto);
            Sobrescreve(texto);
            if (!a.campo() || Entrada(a.campo())->GetValue().empty()) return false;
            EXPECT_EQ(Entrada(a.campo())->GetValue(), texto);
            avisos.mensagens.clear();
            a.confirma();
            EXPECT_EQ(avisos.mensagens, std::vector<std::string>{Texto(304)});
            if (!a.aberto()) {
                ADD_FAILURE() << "the dialog took " << texto;
                return true;
            }
            ProcessaPendentes();
            EXPECT_NE(a.campo(), nullptr);
            if (a.campo()) {
                EXPECT_EQ(wxWindow::FindFocus(), a.campo());
                EXPECT_TRUE(TudoSelecionado(a.campo()));
                EXPECT_EQ(Entrada(a.campo())->GetValue(), texto);
            }
            EXPECT_EQ(a.texto(), texto);
        }
        efeitoRecusado = Efeito(caso.campo);
        if (caso.bGiro) {
            EXPECT_NE(a.giro, nullptr);
            if (!a.giro) return true;
            Sobrescreve("7");
            Tecla(WXK_UP);
            EXPECT_EQ(a.texto(), "8");
            EXPECT_EQ(a.giro->GetValue(), 8);
            Tecla(WXK_DOWN);
            Tecla(WXK_DOWN);
            EXPECT_EQ(a.texto(), "6");
            EXPECT_EQ(a.giro->GetValue(), 6);
            EXPECT_EQ(wxWindow::FindFocus(), a.campo());
        }
        Sobrescreve(caso.inteiro);
        avisos.mensagens.clear();
        a.confirma();
        EXPECT_EQ(avisos.mensagens, std::vector<std::string>{});
        return true;
    }
};

// Each field keeps "1.5" and "2,5" as typed and refuses them with string 304, running
// nothing: a dialog stays open, and the field keeps the focus with its text selected. Up
// and Down step the number where the field has a spin button; a whole number runs.
TEST_P(CamposInteiros, TypedDecimalsAreRefusedWholeNumbersRunAndArrowsStep) {
    const Caso& caso = GetParam();
    Prepara(caso.campo);
    if (HasFatalFailure()) return;
    bool bTeclas = true;
    int efeitoRecusado = -1;
    if (caso.campo == Campo::Agrupamentos) {
        CExibirVariaveis* d = Dispersao();
        wxPropertyGrid* grade = d->Painel()->GetGrid();
        wxPGProperty* item = d->ItemFiltro("agrupamentos");
        ASSERT_NE(item, nullptr);
        Alvo a;
        a.foca = [&] {
            grade->EnsureVisible(item);
            grade->SelectProperty(item, true);
            ProcessaPendentes();
            if (auto* t = dynamic_cast<wxTextCtrl*>(grade->GetEditorControl())) t->SelectAll();
        };
        a.campo = [&] { return grade->GetEditorControl(); };
        a.texto = [&] { return item->GetValueAsString(); };
        a.confirma = [&] {
            // The pane's tool clicked while the text is still in the item's editor.
            EnviaMenu(d->Painel(), K_MEDIAS_DISPERSAO);
            ProcessaPendentes();
        };
        a.aberto = [] { return true; };
        bTeclas = Percorre(caso, a, efeitoRecusado);
    } else {
        bool bAbriu = false;
        const wxString titulo = wxString::FromUTF8(Titulo(caso.campo));
        wxTheApp->CallAfter([&] {
            wxDialog* d = DialogoModal(titulo);
            ASSERT_NE(d, nullptr);
            bAbriu = true;
            // A failed assertion below must not leave the dialog waiting for an answer.
            struct Fecha {
                wxDialog* d;
                ~Fecha() {
                    if (d->IsModal()) d->EndModal(wxID_CANCEL);
                }
            } fecha{d};
            wxWindow* campo = CampoDe(d, caso.campo);
            ASSERT_NE(campo, nullptr);
            Alvo a;
            a.foca = [campo] {
                campo->SetFocus();
                Entrada(campo)->SelectAll();
            };
            a.campo = [campo] { return campo; };
            a.texto = [campo] { return Entrada(campo)->GetValue(); };
            a.confirma = [] { Confirma(); };
            a.aberto = [d] { return d->IsModal(); };
            a.giro = dynamic_cast<wxSpinButton*>(d->FindWindow(1134));
            bTeclas = Percorre(caso, a, efeitoRecusado);
            EXPECT_FALSE(d->IsModal());
        });
        AbreDialogo(caso.campo);
        ASSERT_TRUE(bAbriu);
    }
    if (!bTeclas) GTEST_SKIP() << "o servidor X não entregou as teclas simuladas";
    EXPECT_EQ(efeitoRecusado, 0) << "something ran while the text was refused";
    EXPECT_EQ(Efeito(caso.campo), caso.efeito);
}

std::string NomeCaso(const ::testing::TestParamInfo<Caso>& i) {
    const char* nomes[] = {"Adicionar", "MonteCarlo", "Validacao",
                           "Epocas",    "Neuronios",  "Agrupamentos"};
    return nomes[static_cast<int>(i.param.campo)];
}

INSTANTIATE_TEST_SUITE_P(Campos, CamposInteiros, ::testing::ValuesIn(kCasos), NomeCaso);

} // namespace
