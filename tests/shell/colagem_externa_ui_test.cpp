// Pastes from another program: the CLIPBOARD is owned by xclip, another process, as a
// spreadsheet's or an old X program's copy is, and the paste is Ctrl+V through the X server
// (the program runs alone on its display).
#include "shell/grade/grid_modelo.h"
#include "tests/shell/janela_dados_fixture.h"

#include <wx/uiaction.h>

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

using ColagemExterna = JanelaDadosTest;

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
        ModeloSintetico m = Modelo(3, 2);
        for (int v = 0; v < 3; ++v)
            m.cab->nCasasDecimais[v] = 2;
        Abre(std::move(m));
        CDadosFrame* f = Janela();
        ASSERT_NE(f, nullptr);
        f->Raise();
        CGridModelo& g = f->Dados()->Grade();
        const std::string antes = g.TextoCelula(1, 5);
        DonoXclip dono(pasta / "area.bin", c.bytes, c.alvo);
        ASSERT_TRUE(dono.Pronto());
        // "Colar" is offered exactly when Ctrl+V pastes.
        EXPECT_EQ(CGridModelo::AreaTransferenciaTemTexto(), c.bTexto);
        g.SetFocus();
        g.SetGridCursor(1, 5);
        ProcessaPendentes();
        wxUIActionSimulator().Char('v', wxMOD_CONTROL);
        ProcessaPendentes();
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
        f->FechaSemPergunta();
        ProcessaPendentes();
        doc->Modify(false);
        delete visao;
        doc = nullptr;
        visao = nullptr;
        ProcessaPendentes();
    }
}

} // namespace
