// Delete and BackSpace on a selected cell of the program's six editable grids, as real key
// presses through the X server (wxUIActionSimulator) in the running program, on the example
// model examples/apartamentos.qlt: the data window's tabs "Dados" and "Projeções" (their
// entry bar's box), the list pages of the projection and Monte Carlo windows, the normal
// table's window and the NBR 14653 grid (the cell's own editor). Either key starts a new,
// empty entry: what is typed there is stored when the entry ends, and an entry ended with
// nothing typed changes no figure and marks nothing (a text it empties). What reached the
// model file (the table file for the normal table) is read back.
// These tests own the keyboard and the pointer, so they never run beside another test.
#include "model/ambiente.h"
#include "model/arquivo_modelo.h"
#include "model/cp1252.h"
#include "model/numeros.h"
#include "model/ui/quelto_doc.h"
#include "shell/data/dados_bar.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_frame.h"
#include "shell/grade/grid_cell_lim_text.h"
#include "shell/grade/grid_modelo.h"
#include "tests/results/ui/dialogo_teste.h"
#include "tests/shell/programa_teste.h"
#include "tools/graduacao_nbr.h"
#include "tools/tabela_normal.h"
#include "tools/ui/janela_projecao.h"
#include "tools/ui/nbr_view.h"
#include "tools/ui/paginas_projecao.h"
#include "tools/ui/tabelas_view.h"

#include <wx/notebook.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <fstream>
#include <sstream>

namespace {

enum class Grade { Dados, Projecoes, Projecao, MonteCarlo, Tabela, NBR };

std::string Nome(const ::testing::TestParamInfo<Grade>& p) {
    const char* nomes[] = {"Dados", "Projecoes", "Projecao", "MonteCarlo", "Tabela", "NBR"};
    return nomes[static_cast<int>(p.param)];
}

struct Celula {
    int linha, coluna;
};

enum class Fim { Enter, Clique };

class TeclasApagar : public ProgramaBase, public ::testing::WithParamInterface<Grade> {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasFerramentas();
        // The normal table's window saves into the user's folder: a folder of the test's.
        if (const char* h = std::getenv("HOME")) m_home = h;
        std::filesystem::create_directories(pasta / "casa" / ".local" / "share");
        ::setenv("HOME", (pasta / "casa").c_str(), 1);
        m_modelo = pasta / "apartamentos.qlt";
        std::filesystem::copy_file(QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt", m_modelo);
        Inicia(m_modelo);
        ASSERT_NE(JanelaModelo(), nullptr);
        switch (GetParam()) {
        case Grade::Dados:
        case Grade::Projecoes:
            EnviaMenu(JanelaModelo(), cmd::EDITAR_DADOS);
            ASSERT_TRUE(Espera([this] { return Doc()->m_pJanelaDados != nullptr; }));
            if (GetParam() == Grade::Projecoes) DadosFrame()->Abas()->SetSelection(1);
            break;
        case Grade::Projecao:
            EnviaMenu(JanelaModelo(), cmd::PROJETAR);
            ASSERT_TRUE(Espera([this] { return Projecao() != nullptr; }));
            Projecao()->Abas()->SetSelection(2);
            break;
        case Grade::MonteCarlo: {
            // The count dialog closed without its button: one property is drawn.
            AoAbrir dialogo("Incluir Dados", [](wxDialog*) {});
            EnviaMenu(JanelaModelo(), cmd::MONTE_CARLO);
            ASSERT_TRUE(Espera([this] { return Projecao() != nullptr; }));
            Projecao()->Abas()->SetSelection(2);
            break;
        }
        case Grade::Tabela: {
            EnviaMenu(programa->Principal(), cmd::TABELA_NORMAL);
            ASSERT_TRUE(
                Espera([this] { return (m_pTabela = ProcuraTabela(programa->Principal())); }));
            break;
        }
        case Grade::NBR:
            EnviaMenu(JanelaModelo(), cmd::NBR);
            ASSERT_TRUE(Espera([this] { return Nbr() != nullptr; }));
            break;
        }
        ProcessaPendentes();
        programa->Principal()->Raise();
        ASSERT_NE(G().GetNumberRows(), 0);
    }
    void TearDown() override {
        ProgramaBase::TearDown();
        ::setenv("HOME", m_home.c_str(), 1);
    }

    static CTabelasView* ProcuraTabela(wxWindow* w) {
        if (auto* v = dynamic_cast<CTabelasView*>(w)) return v;
        for (wxWindow* c : w->GetChildren())
            if (CTabelasView* v = ProcuraTabela(c)) return v;
        return nullptr;
    }
    CDadosFrame* DadosFrame() { return dynamic_cast<CDadosFrame*>(Doc()->m_pJanelaDados); }
    CProjetarFrame* Projecao() {
        return dynamic_cast<CProjetarFrame*>(GetParam() == Grade::MonteCarlo
                                                 ? Doc()->m_pJanelaMonteCarlo
                                                 : Doc()->m_pJanelaProjecao);
    }
    CNBRView* Nbr() {
        auto* j = dynamic_cast<CJanelaResultado*>(Doc()->m_pJanelaNBR);
        return j && !j->Paginas().empty() ? dynamic_cast<CNBRView*>(j->Paginas().front()) : nullptr;
    }
    // The data grid's view (the data window's tabs and the lists); null for the other two.
    CDadosEditarView* Editor() {
        switch (GetParam()) {
        case Grade::Dados:
            return DadosFrame()->Dados();
        case Grade::Projecoes:
            return DadosFrame()->Avaliandos();
        case Grade::Projecao:
        case Grade::MonteCarlo:
            return &Projecao()->Lista()->Editor();
        default:
            return nullptr;
        }
    }
    CDadosBar* Barra() {
        return GetParam() == Grade::Dados || GetParam() == Grade::Projecoes ? DadosFrame()->Barra()
                                                                            : nullptr;
    }
    CGridModelo& G() {
        if (GetParam() == Grade::Tabela) return *m_pTabela->Grade();
        if (GetParam() == Grade::NBR) return *Nbr()->Grade();
        return Editor()->Grade();
    }

    // A figure's cell (observation 6's or the first property's "Distância", a cell of the
    // normal table, item 1's points) and an address cell of the data grids.
    Celula Valor() {
        switch (GetParam()) {
        case Grade::Dados:
            return {6, 11};
        case Grade::Tabela:
            return {5, 3};
        case Grade::NBR:
            return {2, 6};
        default:
            return {1, 11};
        }
    }
    static Celula Texto(Celula valor) { return {valor.linha, PRIMEIRA_COLUNA_TEXTO}; }
    // The cell clicked to leave an entry: the next column's, or the one before the last.
    Celula Vizinha(Celula c) {
        return {c.linha, c.coluna + 1 < G().GetNumberCols() ? c.coluna + 1 : c.coluna - 1};
    }
    bool Figura(Celula c) {
        return GetParam() > Grade::MonteCarlo || c.coluna >= PRIMEIRA_COLUNA_VALOR;
    }
    // What a cell shows for a text typed into it: a data grid's figure at its decimals.
    std::string Mostrado(Celula c, const std::string& texto) {
        double v = 0;
        if (!Editor() || !Figura(c) || !LeNumero(texto, v)) return texto;
        return FormataNumero(v,
                             Doc()->Cabecalho()->nCasasDecimais[c.coluna - PRIMEIRA_COLUNA_VALOR]);
    }

    // The entry that a key on the cell opens: the bar's box, or the cell's own editor.
    bool EntradaAberta() {
        return Barra() ? Barra()->Texto()->HasFocus() : G().IsCellEditControlEnabled();
    }
    std::string TextoEntrada() {
        wxTextCtrl* t = Barra() ? Barra()->Texto()
                                : dynamic_cast<wxTextCtrl*>(G().EditorLimitado().GetControl());
        return t ? t->GetValue().utf8_string() : "?";
    }
    bool Fechada(Celula c) {
        return !G().IsCellEditControlEnabled() && !(Barra() && Barra()->Texto()->HasFocus()) &&
               (G().GetGridCursorRow() != c.linha || G().GetGridCursorCol() != c.coluna);
    }

    // The cell made current and alone selected, the grid holding the focus.
    void Seleciona(Celula c) {
        G().SetFocus();
        G().MakeCellVisible(Vizinha(c).linha, Vizinha(c).coluna);
        G().MakeCellVisible(c.linha, c.coluna);
        G().SetGridCursor(c.linha, c.coluna);
        G().ClearSelection();
        ASSERT_TRUE(Espera([this] {
            const wxWindow* f = wxWindow::FindFocus();
            return f && (f == &G() || f->GetParent() == &G());
        }));
        ASSERT_EQ(G().GetGridCursorRow(), c.linha);
        ASSERT_EQ(G().GetGridCursorCol(), c.coluna);
    }
    // A click on the cell (past the fixed rows and columns) as the user's hand gives it.
    void Clica(Celula c) {
        wxWindow* janela = G().GetGridWindow();
        const wxRect r = G().BlockToDeviceRect({c.linha, c.coluna}, {c.linha, c.coluna});
        ASSERT_FALSE(r.IsEmpty());
        wxUIActionSimulator s;
        s.MouseMove(janela->ClientToScreen(r.GetPosition() + wxSize(r.width / 2, r.height / 2)));
        s.MouseClick();
    }
    // Ends the entry open on c: Enter, or a click on the next cell.
    void Termina(Celula c, Fim fim) {
        if (fim == Fim::Enter) {
            wxUIActionSimulator().Char(WXK_RETURN);
            ASSERT_TRUE(Espera([&] { return Fechada(c); })) << "Enter";
        } else {
            const Celula v = Vizinha(c);
            Clica(v);
            ASSERT_TRUE(Espera([&] {
                return Fechada(c) && G().GetGridCursorRow() == v.linha &&
                       G().GetGridCursorCol() == v.coluna;
            })) << "clique";
        }
        ProcessaPendentes();
    }
    // Typed key by key into the selected cell and ended by Enter, as the user enters a value.
    void Digita(Celula c, const std::string& texto) {
        Seleciona(c);
        wxUIActionSimulator().Text(texto.c_str());
        ASSERT_TRUE(Espera([&] { return EntradaAberta() && TextoEntrada() == texto; }))
            << TextoEntrada();
        Termina(c, Fim::Enter);
        ASSERT_EQ(G().TextoCelula(c.linha, c.coluna), Mostrado(c, texto));
    }

    // Saves as the window's Salvar does and gives what the cell holds in the file read back:
    // the model's record for the data grids, the table file's field for the normal table;
    // the grid itself for the Monte Carlo list (never stored) and the NBR grid (nothing of
    // it is stored).
    std::string Gravado(Celula c) {
        switch (GetParam()) {
        case Grade::Tabela: {
            EXPECT_TRUE(m_pTabela->Salva());
            std::ifstream f(
                std::filesystem::path(wxStandardPaths::Get().GetUserDataDir().fn_str().data()) /
                ARQUIVO_TABELA_NORMAL);
            std::string linha;
            for (int r = 0; r <= c.linha; ++r)
                std::getline(f, linha);
            std::stringstream campos(linha);
            std::string campo;
            for (int k = 0; k <= c.coluna; ++k)
                std::getline(campos, campo, '\t');
            return campo;
        }
        case Grade::NBR:
            return G().TextoCelula(c.linha, c.coluna);
        case Grade::MonteCarlo:
            EXPECT_TRUE(Editor()->Salva());
            return G().TextoCelula(c.linha, c.coluna);
        default:
            break;
        }
        EXPECT_TRUE(Editor()->Salva());
        auto cab = std::make_unique<CabecalhoModelo>();
        ListaDados dados;
        ListaAvaliandos aval;
        EXPECT_EQ(LeCabecalhoModelo(m_modelo, cab.get()), 1);
        EXPECT_EQ(LeRegistrosModelo(m_modelo, *cab, dados, aval), 1);
        const auto i =
            static_cast<std::size_t>(Editor()->Registros().Linha(c.linha - 1).nNumero - 1);
        const bool bDados = GetParam() == Grade::Dados;
        if (bDados ? i >= dados.size() : i >= aval.size()) return "?";
        if (c.coluna == PRIMEIRA_COLUNA_TEXTO)
            return bDados ? LeTextoFixo(dados[i]->szEndereco) : LeTextoFixo(aval[i]->szEndereco);
        const int v = c.coluna - PRIMEIRA_COLUNA_VALOR;
        return FormataNumero(bDados ? dados[i]->dValores[v] : aval[i]->dValores[v],
                             cab->nCasasDecimais[v]);
    }
    // Nothing of the window waits to be saved, nor does the model.
    bool Marcado() {
        return Doc()->IsModified() || (Editor() && Editor()->Registros().Modificado());
    }
    // The cell holds a stored text and nothing is marked: what a case starts from.
    std::string Prepara(Celula c, const std::string& texto) {
        Digita(c, texto);
        const std::string gravado = Gravado(c);
        // The drawn list's edits mark the model, which its Salvar does not write.
        if (GetParam() == Grade::MonteCarlo) Doc()->Modify(false);
        EXPECT_EQ(gravado, Mostrado(c, texto));
        EXPECT_FALSE(Marcado());
        return gravado;
    }

    // The NBR grid's points of items 1 to 6 added.
    std::string SomaNbr() {
        int soma = 0;
        for (int linha = LINHA_PRIMEIRO_ITEM_NBR; linha < LINHA_PRIMEIRO_ITEM_NBR + 6; ++linha)
            soma += std::stoi(G().TextoCelula(linha, COLUNA_PONTOS_NBR));
        return std::to_string(soma);
    }

    std::string m_home;
    std::filesystem::path m_modelo;
    CTabelasView* m_pTabela = nullptr;
};

// Each key, then a digit typed and the entry ended, or the entry ended with nothing typed,
// by Enter or by a click on another cell. Before, wx's editor opened on the text less its
// first character (Delete) or its last (BackSpace), and ending the entry stored that:
// "12,34" became 0,34 or 12,30 (and item 1's "3" of the NBR grid became 0).
TEST_P(TeclasApagar, EachKeyStartsAnEmptyEntryAndOnlyATypedValueIsStored) {
    struct Caso {
        int tecla;
        const char* digitado;
        Fim fim;
        bool bTexto;
    };
    const Caso casos[] = {
        {WXK_DELETE, "2", Fim::Enter, false},
        {WXK_DELETE, "", Fim::Enter, false},
        {WXK_DELETE, "", Fim::Clique, false},
        {WXK_BACK, "2", Fim::Clique, false},
        {WXK_BACK, "", Fim::Enter, false},
        {WXK_BACK, "", Fim::Clique, false},
        // An address left empty is emptied, as a box the user empties.
        {WXK_DELETE, "", Fim::Enter, true},
        {WXK_BACK, "", Fim::Clique, true},
    };
    const bool bTextos = GetParam() <= Grade::Projecao; // the drawn list hides its addresses
    const bool bNbr = GetParam() == Grade::NBR;
    int i = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(::testing::Message() << "caso " << i++);
        if (caso.bTexto && !bTextos) continue;
        const Celula c = caso.bTexto ? Texto(Valor()) : Valor();
        const std::string antes = Prepara(c, caso.bTexto ? "Rua Um" : bNbr ? "3" : "12,34");
        Seleciona(c);
        wxUIActionSimulator().Char(caso.tecla);
        ASSERT_TRUE(Espera([&] { return EntradaAberta() && TextoEntrada().empty(); }))
            << "'" << TextoEntrada() << "'";
        EXPECT_EQ(G().TextoCelula(c.linha, c.coluna), antes);
        if (*caso.digitado) {
            wxUIActionSimulator().Text(caso.digitado);
            ASSERT_TRUE(Espera([&] { return TextoEntrada() == caso.digitado; })) << TextoEntrada();
        }
        Termina(c, caso.fim);
        if (*caso.digitado) {
            EXPECT_EQ(Gravado(c), Mostrado(c, caso.digitado));
        } else if (caso.bTexto) {
            EXPECT_EQ(Gravado(c), "");
        } else {
            EXPECT_FALSE(Marcado());
            EXPECT_EQ(G().TextoCelula(c.linha, c.coluna), antes);
            EXPECT_EQ(Gravado(c), antes);
        }
        // The grading follows the points the column holds.
        if (bNbr) {
            EXPECT_EQ(G().TextoCelula(LINHA_SOMA_NBR, COLUNA_PONTOS_NBR), SomaNbr());
        }
    }
    EXPECT_TRUE(avisos.mensagens.empty()) << avisos.mensagens.front();
}

INSTANTIATE_TEST_SUITE_P(SeisGrades, TeclasApagar,
                         ::testing::Values(Grade::Dados, Grade::Projecoes, Grade::Projecao,
                                           Grade::MonteCarlo, Grade::Tabela, Grade::NBR),
                         Nome);

using TeclasApagarNaEntrada = TeclasApagar;

// With a block selected the key empties no other cell: only the current cell's entry
// starts; inside an open entry both keys edit its text as in any box ("123", BackSpace,
// Left, Delete: "1"). On both roads: the data window's bar and the list's cell editor.
TEST_P(TeclasApagarNaEntrada, ABlockKeepsItsOtherCellsAndAnOpenEntryEditsItsText) {
    const Celula c = Valor();
    const Celula abaixo{c.linha + 1, c.coluna}, ao_lado{c.linha, c.coluna - 1};
    ASSERT_GT(G().GetNumberRows(), abaixo.linha);
    Prepara(c, "12,34");
    const std::string antesAbaixo = Gravado(abaixo), antesAoLado = Gravado(ao_lado);
    Seleciona(c);
    G().SelectBlock(c.linha, ao_lado.coluna, abaixo.linha, c.coluna);
    ProcessaPendentes();
    wxUIActionSimulator s;
    s.Char(WXK_DELETE);
    ASSERT_TRUE(Espera([&] { return EntradaAberta() && TextoEntrada().empty(); }));
    s.Text("2");
    ASSERT_TRUE(Espera([&] { return TextoEntrada() == "2"; })) << TextoEntrada();
    Termina(c, Fim::Enter);
    EXPECT_EQ(Gravado(c), Mostrado(c, "2"));
    EXPECT_EQ(Gravado(abaixo), antesAbaixo);
    EXPECT_EQ(Gravado(ao_lado), antesAoLado);

    Seleciona(c);
    s.Text("123");
    ASSERT_TRUE(Espera([&] { return TextoEntrada() == "123"; })) << TextoEntrada();
    s.Char(WXK_BACK);
    ASSERT_TRUE(Espera([&] { return TextoEntrada() == "12"; })) << TextoEntrada();
    s.Char(WXK_LEFT);
    s.Char(WXK_DELETE);
    ASSERT_TRUE(Espera([&] { return TextoEntrada() == "1"; })) << TextoEntrada();
    Termina(c, Fim::Enter);
    EXPECT_EQ(Gravado(c), Mostrado(c, "1"));
    EXPECT_TRUE(avisos.mensagens.empty()) << avisos.mensagens.front();
}

INSTANTIATE_TEST_SUITE_P(DuasEstradas, TeclasApagarNaEntrada,
                         ::testing::Values(Grade::Dados, Grade::Projecao), Nome);

} // namespace
