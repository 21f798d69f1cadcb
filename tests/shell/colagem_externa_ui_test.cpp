// Pastes from another program: the CLIPBOARD is owned by xclip, another process, as a
// spreadsheet's or an old X program's copy is, and the paste is Ctrl+V through the X server
// (the program runs alone on its display).
#include "model/cp1252.h"
#include "resources/textos.h"
#include "shell/data/dados_adicionar_dlg.h"
#include "shell/grade/grid_modelo.h"
#include "tests/shell/janela_dados_fixture.h"

#include <wx/notebook.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

bool TemXclip() {
    return std::system("command -v xclip >/dev/null 2>&1") == 0;
}

// xclip owning the CLIPBOARD with the given bytes, offered under one target only, for as
// long as the object lives.
class DonoXclip {
public:
    DonoXclip(const fs::path& arquivo, const std::string& bytes, const char* alvo) {
        {
            std::ofstream f(arquivo, std::ios::binary);
            f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        m_pid = fork();
        if (m_pid == 0) {
            const int nulo = open("/dev/null", O_RDWR);
            dup2(nulo, 0);
            dup2(nulo, 1);
            dup2(nulo, 2);
            execlp("xclip", "xclip", "-quiet", "-selection", "clipboard", "-t", alvo, "-i",
                   arquivo.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // It owns the clipboard once another program reads its targets.
        for (int i = 0; i < 100 && !m_bPronto; ++i) {
            m_bPronto =
                std::system("xclip -selection clipboard -o -t TARGETS >/dev/null 2>&1") == 0;
            if (!m_bPronto) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~DonoXclip() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    bool Pronto() const { return m_bPronto; }

private:
    pid_t m_pid = -1;
    bool m_bPronto = false;
};

// The data window of a model of three variables shown with two decimals, n observations.
class ColagemExterna : public JanelaDadosTest {
protected:
    CDadosFrame* AbreJanela(int n) {
        ModeloSintetico m = Modelo(3, n);
        for (int v = 0; v < 3; ++v)
            m.cab->nCasasDecimais[v] = 2;
        Abre(std::move(m));
        CDadosFrame* f = Janela();
        if (f) f->Raise();
        return f;
    }
    void CtrlV(CGridModelo& g, int linha, int coluna) {
        g.SetFocus();
        g.SetGridCursor(linha, coluna);
        ProcessaPendentes();
        wxUIActionSimulator().Char('v', wxMOD_CONTROL);
        ProcessaPendentes();
    }
    // Closes the window and the model, unsaved changes dropped.
    void Fecha(CDadosFrame* f) {
        f->FechaSemPergunta();
        ProcessaPendentes();
        doc->Modify(false);
        delete visao;
        doc = nullptr;
        visao = nullptr;
        ProcessaPendentes();
    }
};

// The text comes whole, in UTF-8, whichever text target the other program offers (GTK asks
// for the older ones itself); a clipboard with no text pastes nothing and asks nothing.
TEST_F(ColagemExterna, CtrlVPastesTheTextAnotherProgramOffers) {
    if (!TemXclip()) GTEST_SKIP() << "xclip is missing (bash scripts/deps.sh installs it)";
    struct Caso {
        const char* nome;
        std::string bytes;
        const char* alvo;
        bool bTexto;
    };
    const Caso casos[] = {
        {"UTF-8", "S\xc3\xa3o Jo\xc3\xa3o\tA\xc3\xa7\x61\xc3\xad\t12,5\r\nR\xc3\xa9gis\t\t7\r\n",
         "UTF8_STRING", true},
        {"Latin-1 only", "S\xe3o Jo\xe3o\tA\xe7\x61\xed\t12,5\r\nR\xe9gis\t\t7\r\n", "STRING",
         true},
        {"no text", "\x89PNG\r\n", "image/png", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CDadosFrame* f = AbreJanela(2);
        ASSERT_NE(f, nullptr);
        CGridModelo& g = f->Dados()->Grade();
        const std::string antes = g.TextoCelula(1, 5);
        DonoXclip dono(pasta / "area.bin", c.bytes, c.alvo);
        ASSERT_TRUE(dono.Pronto());
        // "Colar" is offered exactly when Ctrl+V pastes, once the program has the new
        // owner's answer.
        for (int i = 0; i < 500 && CGridModelo::AreaTransferenciaTemTexto() != c.bTexto; ++i) {
            ProcessaPendentes();
            wxMilliSleep(10);
        }
        EXPECT_EQ(CGridModelo::AreaTransferenciaTemTexto(), c.bTexto);
        CtrlV(g, 1, 5);
        EXPECT_TRUE(ui.perguntas.empty());
        if (c.bTexto) {
            EXPECT_EQ(g.TextoCelula(1, 5), "S\xc3\xa3o Jo\xc3\xa3o");
            EXPECT_EQ(g.TextoCelula(1, 6), "A\xc3\xa7\x61\xc3\xad");
            EXPECT_EQ(g.TextoCelula(2, 5), "R\xc3\xa9gis");
            EXPECT_EQ(f->Dados()->Registros().Linha(0).valores[0], 12.5);
            EXPECT_EQ(f->Dados()->Registros().Linha(1).valores[0], 7.0);
            EXPECT_TRUE(doc->IsModified());
        } else {
            EXPECT_EQ(g.TextoCelula(1, 5), antes);
            EXPECT_FALSE(doc->IsModified());
        }
        Fecha(f);
    }
}

// Sheets as appraisers copy them, pasted with Ctrl+V from another program's clipboard and
// read back from the saved file: a blank (empty, of blanks, a trailing tab) keeps the cell's
// value; a new row the paste leaves with a value at its 0 (a blank line, a short line, a
// refused header, whether the paste or Adicionar added the row, or it is the empty row of a
// model without observations) is saved excluded; quoted cells keep their tabs and line
// breaks in one cell. Each sheet once stored zeros or moved fields to other columns.
TEST_F(ColagemExterna, ASheetsBlanksAndQuotedCellsReachTheFileAsTheSheetMeansThem) {
    if (!TemXclip()) GTEST_SKIP() << "xclip is missing (bash scripts/deps.sh installs it)";
    struct Registro {
        Registro(std::array<double, 3> valores, int bDesabilitado, std::string e = {},
                 std::string c = {}, std::string t = {})
            : v(valores), desabilitado(bDesabilitado), endereco(std::move(e)),
              complemento(std::move(c)), telefone(std::move(t)) {}
        std::array<double, 3> v;
        int desabilitado;
        std::string endereco, complemento, telefone;
    };
    struct Caso {
        const char* nome;
        int nDados, nAdicionar; // observations in the file; rows added with Adicionar
        int linha, coluna;      // where the paste starts
        std::string folha;
        std::vector<Registro> esperado;
        std::vector<std::string> avisos; // parts of the message; none: no message
    };
    // clang-format off
    const std::string vazio = MSG_CAMPO_VAZIO;
    const std::string excluidas = "linhas novas ficaram exclu\xc3\xad""das do c\xc3\xa1lculo";
    const std::string excluida = "1 linha nova ficou exclu\xc3\xad""da do c\xc3\xa1lculo";
    const Caso casos[] = {
        {"blank", 2, 0, 1, 7, "5\t\t7\r\n",
         {{{5, 2, 7}, 0, "Rua 1"}, {{101, 102, 103}, 0, "Rua 2"}},
         {"linha 1, coluna X2 foi recusado", vazio}},
        {"spaces", 2, 0, 1, 7, "5\t   \t7",
         {{{5, 2, 7}, 0, "Rua 1"}, {{101, 102, 103}, 0, "Rua 2"}},
         {"coluna X2", vazio}},
        {"trailing tab before the last variable", 2, 0, 1, 7, "5\t6\t\r\n8\t9\t\r\n",
         {{{5, 6, 3}, 0, "Rua 1"}, {{8, 9, 103}, 0, "Rua 2"}},
         {"2 valores colados foram recusados", "coluna X3", vazio}},
        {"trailing tab after the last variable", 2, 0, 1, 8, "6\t7\t\r\n",
         {{{1, 6, 7}, 0, "Rua 1"}, {{101, 102, 103}, 0, "Rua 2"}},
         {}},
        {"blank line in added rows", 2, 0, 2, 7, "5\t6\t7\r\n\r\n8\t9\t10\r\n",
         {{{1, 2, 3}, 0, "Rua 1"}, {{5, 6, 7}, 0, "Rua 2"}, {{0, 0, 0}, 1}, {{8, 9, 10}, 0}},
         {excluida}},
        {"short line in added rows", 2, 0, 2, 7, "5\t6\t7\r\n8\t9\r\n1\t2\t3",
         {{{1, 2, 3}, 0, "Rua 1"}, {{5, 6, 7}, 0, "Rua 2"}, {{8, 9, 0}, 1}, {{1, 2, 3}, 0}},
         {excluida}},
        {"rows added by Adicionar, then pasted into", 2, 2, 3, 7, "8\t9\t10\r\n11\t\t13",
         {{{1, 2, 3}, 0, "Rua 1"}, {{101, 102, 103}, 0, "Rua 2"}, {{8, 9, 10}, 0},
          {{11, 0, 13}, 1}},
         {"linha 4, coluna X2", vazio, excluida}},
        {"header line", 2, 1, 3, 7, "Pre\xc3\xa7o\t\xc3\x81rea\tQuartos\r\n5\t6,5\t7\r\n",
         {{{1, 2, 3}, 0, "Rua 1"}, {{101, 102, 103}, 0, "Rua 2"}, {{0, 0, 0}, 1},
          {{5, 6.5, 7}, 0}},
         {"3 valores colados foram recusados", excluida}},
        {"model without observations", 0, 0, 1, 7, "5\t\t7\r\n8\t9\t10",
         {{{5, 0, 7}, 1}, {{8, 9, 10}, 0}},
         {vazio, excluida}},
        {"two new rows left out", 2, 0, 2, 7, "5\t6\t7\r\n\r\n8\r\n",
         {{{1, 2, 3}, 0, "Rua 1"}, {{5, 6, 7}, 0, "Rua 2"}, {{0, 0, 0}, 1}, {{8, 0, 0}, 1}},
         {"2 " + excluidas}},
        {"quoted tab and line break", 2, 0, 1, 2,
         "\"Rua A, 10\tfundos\"\tApto 1\tCentro\tAna\t\"3333\r\n4444\"\t5\t6\t7\r\n"
         "Rua B\t\t\t\t\t8\t9\t10\r\n",
         {{{5, 6, 7}, 0, "Rua A, 10 fundos", "Apto 1", "3333 4444"}, {{8, 9, 10}, 0, "Rua B"}},
         {}},
        {"address starting with a quote", 2, 0, 1, 2, "\"Sol\" Nascente\tx\t\t\t\t5\r\n",
         {{{5, 2, 3}, 0, "\"Sol\" Nascente", "x"}, {{101, 102, 103}, 0, "Rua 2"}},
         {}},
        {"unclosed quote, a field ending in a quote a line later", 2, 0, 1, 2,
         "\"Ed. Sol\tApto 2\tCentro\tAna\t123\t5\t6\t7\r\n"
         "Rua das Flores, 100, apartamento 5\tTela 5\"\tB\tC\t9\t8\t9\t10\r\n",
         {{{5, 6, 7}, 0, "\"Ed. Sol", "Apto 2", "123"},
          {{8, 9, 10}, 0, "Rua das Flores, 100, apartamento 5", "Tela 5\"", "9"}},
         {}},
        {"doubled quotes and a quoted number", 2, 0, 1, 2,
         "\"Ed. \"\"Sol\"\"\"\t\t\t\t\t\"1.234,5\"\t\"\"\t3",
         {{{1234.5, 2, 3}, 0, "Ed. \"Sol\""}, {{101, 102, 103}, 0, "Rua 2"}},
         {"coluna X2", vazio}},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CDadosFrame* f = AbreJanela(c.nDados);
        ASSERT_NE(f, nullptr);
        CGridModelo& g = f->Dados()->Grade();
        if (c.nAdicionar > 0) {
            CDadosEditarView::ExecutaDialogo() = [&](wxDialog& d) {
                static_cast<CDadosAdicionar&>(d).m_nQuantidade = c.nAdicionar;
                return static_cast<int>(wxID_OK);
            };
            f->Dados()->AdicionaDados();
            CDadosEditarView::ExecutaDialogo() = nullptr;
        }
        ui.mensagens.clear();
        ui.respostas = {RespostaPergunta::Sim}; // rows past the last: add them
        DonoXclip dono(pasta / "area.bin", c.folha, "UTF8_STRING");
        ASSERT_TRUE(dono.Pronto());
        CtrlV(g, c.linha, c.coluna);
        std::string aviso;
        for (const std::string& t : ui.mensagens)
            aviso += t;
        if (c.avisos.empty()) {
            EXPECT_EQ(aviso, "");
        }
        for (const std::string& a : c.avisos)
            EXPECT_NE(aviso.find(a), std::string::npos) << a << "\n in: " << aviso;
        ASSERT_TRUE(f->Dados()->Salva());
        ListaDados dados;
        auto cab = Relido(dados);
        ASSERT_EQ(dados.size(), c.esperado.size());
        int nHabilitados = 0;
        for (std::size_t r = 0; r < dados.size(); ++r) {
            const RegistroDado& d = *dados[r];
            const Registro& e = c.esperado[r];
            for (int v = 0; v < 3; ++v)
                EXPECT_DOUBLE_EQ(d.dValores[v], e.v[static_cast<std::size_t>(v)]) << r << ' ' << v;
            EXPECT_EQ(d.bDesabilitado, e.desabilitado) << r;
            EXPECT_EQ(LeTextoFixo(d.szEndereco), e.endereco) << r;
            EXPECT_EQ(LeTextoFixo(d.szComplemento), e.complemento) << r;
            EXPECT_EQ(LeTextoFixo(d.szTelefone), e.telefone) << r;
            nHabilitados += !e.desabilitado;
        }
        EXPECT_EQ(cab->nDadosHabilitados, nHabilitados);
        // The grid shows the excluded rows as excluded.
        for (std::size_t r = 0; r < dados.size(); ++r)
            EXPECT_EQ(g.TextoCelula(static_cast<int>(r) + 1, 0),
                      c.esperado[r].desabilitado ? "*" : " ")
                << r;
        Fecha(f);
    }
}

// A sheet's areas with three decimals and prices with cents, pasted with Ctrl+V into
// variables of 2 and 0 decimals, in each tab of the data window: the cells and the file keep
// the values cut to the variables' decimals, as before, and the paste now says so in its one
// message, beside a refused value, naming the first value cut and how to keep them whole. A
// value whose cut changes nothing (6,780, 150,0) is not counted.
TEST_F(ColagemExterna, ValuesCutToTheVariablesDecimalsAreToldAndTheFileKeepsTheCut) {
    if (!TemXclip()) GTEST_SKIP() << "xclip is missing (bash scripts/deps.sh installs it)";
    const std::string mensagem =
        std::string(
            "O valor colado na linha 2, coluna X1 foi recusado e a c\xc3\xa9lula manteve o seu "
            "valor:\n") +
        Texto(304) +
        "\n\n3 valores colados t\xc3\xaam mais casas decimais do que as suas vari\xc3\xa1veis "
        "e foram cortados; o primeiro na linha 1, coluna X1: 6,789 foi guardado como 6,78.\n"
        "Para guardar os valores como foram colados, aumente as casas decimais das "
        "vari\xc3\xa1veis em \"Propriedades do Modelo\" e cole de novo.";
    for (const bool bAvaliandos : {false, true}) {
        SCOPED_TRACE(bAvaliandos ? "Projeções" : "Dados");
        ModeloSintetico m = Modelo(3, 3, 3);
        m.cab->nCasasDecimais[0] = 2;
        m.cab->nCasasDecimais[1] = 0;
        Abre(std::move(m));
        CDadosFrame* f = Janela();
        ASSERT_NE(f, nullptr);
        f->Raise();
        if (bAvaliandos) f->Abas()->SetSelection(1);
        CDadosEditarView* v = bAvaliandos ? f->Avaliandos() : f->Dados();
        ui.mensagens.clear();
        DonoXclip dono(pasta / "area.bin", "6,789\t150,7\r\n6,78O\t150,0\r\n6,780\t150,49\r\n",
                       "UTF8_STRING");
        ASSERT_TRUE(dono.Pronto());
        CtrlV(v->Grade(), 1, 7);
        EXPECT_EQ(ui.mensagens, std::vector<std::string>{mensagem});
        EXPECT_EQ(v->Grade().TextoCelula(1, 7), "6,78");
        EXPECT_EQ(v->Grade().TextoCelula(1, 8), "150");
        ASSERT_TRUE(v->Salva());
        ListaDados dados;
        ListaAvaliandos aval;
        auto cab = std::make_unique<CabecalhoModelo>();
        ASSERT_EQ(LeCabecalhoModelo(arquivo, cab.get()), 1);
        ASSERT_EQ(LeRegistrosModelo(arquivo, *cab, dados, aval), 1);
        const double esperados[3][2] = {
            {6.78, 150}, {ModeloSintetico::Valor(1, 0), 150}, {6.78, 150}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c) {
                const double lido = bAvaliandos ? aval[static_cast<std::size_t>(r)]->dValores[c]
                                                : dados[static_cast<std::size_t>(r)]->dValores[c];
                EXPECT_DOUBLE_EQ(lido,
                                 esperados[r][c] + (bAvaliandos && r == 1 && c == 0 ? 0.5 : 0))
                    << r << ' ' << c;
            }
        Fecha(f);
    }
}

} // namespace
