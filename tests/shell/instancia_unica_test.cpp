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
#include <sys/wait.h>
#include <csignal>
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

namespace {

int ConectaCliente(const std::filesystem::path& sock, bool bEspera) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | (bEspera ? 0 : SOCK_NONBLOCK), 0);
    sockaddr_un end{};
    end.sun_family = AF_UNIX;
    std::strcpy(end.sun_path, sock.c_str());
    if (::connect(fd, reinterpret_cast<sockaddr*>(&end), sizeof end) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

// An instance busy in a long calculation never accepts: once its queue is full, a
// blocking connect would wait for ever. The new instance must give up and start alone.
TEST(InstanciaUnica, BusyInstanceWithAFullQueueDoesNotHoldUpANewLaunch) {
    PastaTemporaria tmp;
    const auto pasta = tmp / "inst";
    ::mkdir(pasta.c_str(), 0700);
    std::ofstream(tmp / "a.qlt") << "a";
    ServidorInstancia ocupado(pasta);
    ASSERT_TRUE(ocupado.Inicia());
    std::vector<int> fila; // earlier launches (or a same-user process) left waiting
    for (int fd; fila.size() < 64 && (fd = ConectaCliente(ocupado.Arquivo(), false)) >= 0;)
        fila.push_back(fd);
    ASSERT_LT(fila.size(), 64u) << "the queue never filled";

    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0)
        ::_exit(EntregaOutraInstancia(pasta, tmp / "a.qlt") ? 1 : 0);
    int estado = 0;
    pid_t r = 0;
    for (int i = 0; i < 300 && (r = ::waitpid(filho, &estado, WNOHANG)) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (r == 0) {
        ::kill(filho, SIGKILL);
        ::waitpid(filho, &estado, 0);
        ADD_FAILURE() << "the new launch still waits on the busy instance after 3 s";
    } else {
        ASSERT_TRUE(WIFEXITED(estado));
        EXPECT_EQ(WEXITSTATUS(estado), 0); // nobody took the file: it starts on its own
    }
    for (int fd : fila)
        ::close(fd);
}

// The window's timer answers peers without waiting on them: a request arriving in pieces
// is answered once complete, and a peer that stays silent is dropped after its limit.
TEST(InstanciaUnica, SlowPeersAreServedWithoutWaitingAndSilentOnesDropped) {
    PastaTemporaria tmp;
    const auto pasta = tmp / "inst";
    ::mkdir(pasta.c_str(), 0700);
    ServidorInstancia servidor(pasta);
    ASSERT_TRUE(servidor.Inicia());
    std::vector<std::string> perguntas;
    auto atende = [&] {
        return servidor.Atende([&](const std::string& c) {
            perguntas.push_back(c);
            return c == "/m/a.qlt";
        });
    };
    const int lento = ConectaCliente(servidor.Arquivo(), true);
    const int mudo = ConectaCliente(servidor.Arquivo(), true);
    ASSERT_GE(lento, 0);
    ASSERT_GE(mudo, 0);
    const std::string caminho = "/m/a.qlt";
    const auto tamanho = static_cast<std::uint32_t>(caminho.size());
    ASSERT_EQ(::send(lento, &tamanho, 2, MSG_NOSIGNAL), 2);
    EXPECT_EQ(atende(), 0);
    ASSERT_EQ(::send(lento, reinterpret_cast<const char*>(&tamanho) + 2, 2, MSG_NOSIGNAL), 2);
    ASSERT_EQ(::send(lento, caminho.data(), caminho.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(caminho.size()));
    EXPECT_EQ(atende(), 1);
    char resposta = 0;
    EXPECT_EQ(::recv(lento, &resposta, 1, 0), 1);
    EXPECT_EQ(resposta, '1');
    EXPECT_EQ(perguntas, std::vector<std::string>{caminho});

    std::this_thread::sleep_for(std::chrono::milliseconds(ServidorInstancia::msLimite + 100));
    EXPECT_EQ(atende(), 0);
    resposta = 0;
    EXPECT_EQ(::recv(mudo, &resposta, 1, MSG_DONTWAIT), 1); // answered "no" and closed
    EXPECT_EQ(resposta, '0');
    ::close(lento);
    ::close(mudo);
}
