// The single-instance hand-over over local sockets: the folder is private, a running
// instance answers for its active document only, and dead sockets are skipped.
#include "shell/nucleo/instancia_unica.h"
#include "tests/comum/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <thread>

namespace {

// Runs the server's answering loop on a thread while the test asks.
struct ServidorRodando {
    ServidorInstancia servidor;
    std::atomic<bool> parar{false};
    std::thread fio;
    std::string ativo;
    std::vector<std::string> perguntas;

    ServidorRodando(const std::filesystem::path& pasta, std::string documentoAtivo)
        : servidor(pasta), ativo(std::move(documentoAtivo)) {
        EXPECT_TRUE(servidor.Inicia());
        fio = std::thread([this] {
            while (!parar) {
                servidor.Atende([this](const std::string& c) {
                    perguntas.push_back(c);
                    return c == CaminhoCanonico(ativo);
                });
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    ~ServidorRodando() {
        parar = true;
        fio.join();
    }
};

} // namespace

TEST(InstanciaUnica, ActiveDocumentIsTakenOverUnderAnySpelling) {
    PastaTemporaria tmp;
    const auto pasta = tmp / "inst";
    ::mkdir(pasta.c_str(), 0700);
    std::ofstream(tmp / "a.qlt") << "a";
    std::ofstream(tmp / "b.qlt") << "b";
    ServidorRodando s(pasta, (tmp / "a.qlt").string());
    EXPECT_TRUE(EntregaOutraInstancia(pasta, tmp.Caminho() / "." / "a.qlt"));
    EXPECT_FALSE(EntregaOutraInstancia(pasta, tmp / "b.qlt")); // open elsewhere, not active
    EXPECT_FALSE(EntregaOutraInstancia(pasta, ""));
    ASSERT_EQ(s.perguntas.size(), 2u);
    EXPECT_EQ(s.perguntas[0], CaminhoCanonico(tmp / "a.qlt"));
}

TEST(InstanciaUnica, NoRunningInstanceAndDeadSocketsAreSkipped) {
    PastaTemporaria tmp;
    const auto pasta = tmp / "inst";
    ::mkdir(pasta.c_str(), 0700);
    EXPECT_FALSE(EntregaOutraInstancia(pasta, tmp / "a.qlt"));
    // A socket left behind by a process that ended without removing it.
    const auto morto = pasta / "99999999.sock";
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un end{};
    end.sun_family = AF_UNIX;
    std::strcpy(end.sun_path, morto.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&end), sizeof end), 0);
    ::close(fd);
    ASSERT_TRUE(std::filesystem::exists(morto));
    EXPECT_FALSE(EntregaOutraInstancia(pasta, tmp / "a.qlt"));
    EXPECT_FALSE(std::filesystem::exists(morto));
}

TEST(InstanciaUnica, FolderOpenToOthersIsRefused) {
    PastaTemporaria tmp;
    const auto xdg = tmp / "run";
    ::mkdir(xdg.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", xdg.c_str(), 1);
    const auto pasta = PastaInstancias();
    ASSERT_TRUE(pasta);
    EXPECT_EQ(*pasta, xdg / "quelto");
    struct stat st {};
    ASSERT_EQ(::stat(pasta->c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ::chmod(pasta->c_str(), 0755);
    EXPECT_FALSE(PastaInstancias());
    ServidorInstancia s(*pasta);
    EXPECT_FALSE(s.Inicia());
    std::filesystem::remove(*pasta);
    std::filesystem::create_directory_symlink(tmp.Caminho(), *pasta);
    EXPECT_FALSE(PastaInstancias());
    ::unsetenv("XDG_RUNTIME_DIR");
}
