// The safe whole-file writer: the mode, group and owner a new or replaced file gets, and
// the temporary files that a killed write leaves behind, removed at the next successful
// write of the same file and never anything else.
#include "model/arquivo_modelo.h"
#include "model/arquivo_seguro.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/bytes_arquivo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

mode_t Modo(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0);
    return st.st_mode & 07777;
}

std::set<std::string> Nomes(const fs::path& pasta) {
    std::set<std::string> nomes;
    for (const auto& e : fs::directory_iterator(pasta))
        nomes.insert(e.path().filename().string());
    return nomes;
}

// A write of arquivo killed in the middle, in a child process: the temporary file holds
// part of the contents when the process dies.
void GravacaoMorta(const fs::path& arquivo) {
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        GravaArquivoSeguro(arquivo, [](int fd) {
            EscreveTudo(fd, "metade", 6);
            ::raise(SIGKILL);
            return true;
        });
        ::_exit(0);
    }
    int situacao = 0;
    ASSERT_EQ(::waitpid(filho, &situacao, 0), filho);
    ASSERT_TRUE(WIFSIGNALED(situacao));
}

TEST(GravaArquivoSeguro, NewFilesFollowTheUmaskAndAReplacedFileKeepsItsMode) {
    PastaTemporaria pasta;
    ModeloSintetico mod(3, 1);
    struct Caso {
        mode_t umask;
        mode_t modo;
    };
    const mode_t anterior = ::umask(022);
    for (const Caso c : {Caso{022, 0644}, Caso{077, 0600}, Caso{002, 0664}}) {
        ::umask(c.umask);
        const auto arq = pasta / ("novo" + std::to_string(c.umask) + ".qlt");
        ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, nullptr), 1);
        EXPECT_EQ(Modo(arq), c.modo) << std::oct << c.umask;
    }
    ::umask(022);
    const auto existente = pasta / "existente.qlt";
    ASSERT_TRUE(GravaArquivoSeguro(existente, "antigo"));
    ASSERT_EQ(::chmod(existente.c_str(), 0640), 0);
    ASSERT_EQ(GravaModelo(existente, *mod.cab, &mod.dados, nullptr), 1);
    EXPECT_EQ(Modo(existente), 0640u);
    ::umask(anterior);
}

// A replaced file keeps its group when it is one of the writer's groups (any group, for the
// superuser, who also keeps the owner), whatever writes it: the model's writer and a
// report's. Earlier the new file took the writer's primary group, and as the superuser its
// owner, shutting the file's group out.
TEST(GravaArquivoSeguro, AReplacedFileKeepsItsGroupAndForTheSuperuserItsOwner) {
    const bool bSuperusuario = ::geteuid() == 0;
    uid_t dono = ::geteuid();
    gid_t grupo = 54321;
    if (bSuperusuario) {
        dono = 65534;
    } else {
        std::vector<gid_t> grupos(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
        grupos.resize(static_cast<std::size_t>(
            std::max(::getgroups(static_cast<int>(grupos.size()), grupos.data()), 0)));
        const auto outro = std::find_if(grupos.begin(), grupos.end(),
                                        [](gid_t g) { return g != ::getegid(); });
        if (outro == grupos.end())
            GTEST_SKIP() << "the user belongs to no group besides its own";
        grupo = *outro;
    }
    PastaTemporaria pasta;
    const ModeloSintetico mod(3, 1);
    struct Escritor {
        const char* nome;
        std::function<bool(const fs::path&)> grava;
    };
    const Escritor escritores[] = {
        {"modelo.qlt",
         [&](const fs::path& p) { return GravaModelo(p, *mod.cab, &mod.dados, nullptr) == 1; }},
        {"relatorio.rtf", [](const fs::path& p) { return GravaArquivoSeguro(p, "{\\rtf1 novo}"); }},
    };
    for (const Escritor& e : escritores) {
        SCOPED_TRACE(e.nome);
        const auto arq = pasta / e.nome;
        ASSERT_TRUE(GravaArquivoSeguro(arq, "antigo"));
        ASSERT_EQ(::chown(arq.c_str(), dono, grupo), 0);
        ASSERT_EQ(::chmod(arq.c_str(), 0640), 0);
        ASSERT_TRUE(e.grava(arq));
        EXPECT_NE(LeBytes(arq), "antigo");
        struct stat st {};
        ASSERT_EQ(::stat(arq.c_str(), &st), 0);
        EXPECT_EQ(st.st_gid, grupo);
        EXPECT_EQ(st.st_uid, dono);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
    }
}

TEST(GravaArquivoSeguro, LeftoversOfAKilledWriteGoAtTheNextSuccessfulWriteAndNothingElse) {
    PastaTemporaria pasta;
    const auto arq = pasta / "m.qlt";
    ASSERT_TRUE(GravaArquivoSeguro(arq, "primeira"));
    const auto antes = Nomes(pasta.Caminho());

    GravacaoMorta(arq);
    GravacaoMorta(arq);
    GravacaoMorta(pasta / "outro.qlt");
    const auto deixados = Nomes(pasta.Caminho());
    ASSERT_EQ(deixados.size(), antes.size() + 3);
    EXPECT_EQ(LeBytes(arq), "primeira");

    // Names that are not a temporary file of m.qlt, or not a file we wrote.
    for (const char* nome : {".m.qlt.backup", "m.qlt.gravando.abcdef", ".m.qlt.gravando.abcde",
                             ".m.qlt.gravando.abcdefg", ".m.qlt.gravando.ab-def", "alvo"})
        std::ofstream(pasta / nome) << "do usuario";
    fs::create_symlink(pasta / "alvo", pasta / ".m.qlt.gravando.Zz9Zz9");
    fs::create_directory(pasta / ".m.qlt.gravando.Pasta1");
    // A write of the same file still running (here: its lock held) keeps its file.
    std::ofstream(pasta / ".m.qlt.gravando.Em0Uso") << "em uso";
    const int emUso = ::open((pasta / ".m.qlt.gravando.Em0Uso").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(emUso, LOCK_EX), 0);
    auto esperados = Nomes(pasta.Caminho());

    // A failed write removes nothing.
    EXPECT_FALSE(GravaArquivoSeguro(arq, [](int) { return false; }));
    EXPECT_EQ(Nomes(pasta.Caminho()), esperados);

    ASSERT_TRUE(GravaArquivoSeguro(arq, "segunda"));
    EXPECT_EQ(LeBytes(arq), "segunda");
    ::close(emUso);
    // Only the two leftovers of m.qlt are gone.
    std::size_t removidos = 0;
    for (const auto& nome : deixados)
        if (!antes.count(nome) && NomeTemporarioDe(nome, "m.qlt"))
            removidos += esperados.erase(nome);
    EXPECT_EQ(removidos, 2u);
    EXPECT_EQ(Nomes(pasta.Caminho()), esperados);
    EXPECT_EQ(LeBytes(pasta / "alvo"), "do usuario");
}

} // namespace
