// The two workbook exports (the model's and the principal components') replace a file as
// every save of the program does: a member of the file's group leaves it to the group,
// and what an export killed midway leaves behind goes at the next save of that file.
#include "model/arquivo_seguro.h"
#include "spreadsheet/exporta_modelo.h"
#include "spreadsheet/pasta_trabalho.h"
#include "tests/comum/bytes_arquivo.h"
#include "tests/comum/outro_processo.h"
#include "tests/comum/pasta_temporaria.h"
#include "tools/planilha_pca.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <memory>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <tuple>

namespace {

namespace fs = std::filesystem;

constexpr gid_t GRUPO = 54327;
constexpr uid_t COLEGA = 65531, MEMBRO = 65530;

// Becomes a member of the group (under a primary group of its own) with the usual mask.
bool TornaMembro(uid_t uid) {
    const gid_t grupos[] = {GRUPO};
    ::umask(022);
    return ::setgroups(1, grupos) == 0 && ::setgid(uid) == 0 && ::setuid(uid) == 0;
}

std::set<std::string> Nomes(const fs::path& pasta) {
    std::set<std::string> nomes;
    for (const auto& e : fs::directory_iterator(pasta))
        nomes.insert(e.path().filename().string());
    return nomes;
}

class ExportacoesGrupo : public ::testing::Test {
protected:
    struct Exportacao {
        const char* nome;
        mode_t modo;
        std::function<bool(const fs::path&)> exporta;
    };

    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "acting as two members of one group needs the superuser";
        const fs::path arquivo = QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt";
        ListaAvaliandos avaliandos;
        ASSERT_EQ(LeCabecalhoModelo(arquivo, m_cab.get()), 1);
        ASSERT_EQ(LeRegistrosModelo(arquivo, *m_cab, m_dados, avaliandos), 1);
        // The group's shared folder.
        ASSERT_EQ(::chown(m_pasta.Caminho().c_str(), 0, GRUPO), 0);
        ASSERT_EQ(::chmod(m_pasta.Caminho().c_str(), 0775), 0);
    }

    std::vector<Exportacao> Exportacoes() const {
        return {{"exp.xls", 0664,
                 [this](const fs::path& p) { return ExportaModeloPlanilha(p, *m_cab, m_dados); }},
                {"pca.xls", 0660, [this](const fs::path& p) {
                     return ExportaPlanilhaPCA(p, *m_cab, m_dados, MontaTabelaPCA(*m_cab, m_dados));
                 }}};
    }

    // The colleague's file of the group, with the given mode.
    void ArquivoDoColega(const fs::path& arq, mode_t modo) {
        ASSERT_TRUE(GravaArquivoSeguro(arq, "do colega"));
        ASSERT_EQ(::chown(arq.c_str(), COLEGA, GRUPO), 0);
        ASSERT_EQ(::chmod(arq.c_str(), modo), 0);
    }

    std::unique_ptr<CabecalhoModelo> m_cab = std::make_unique<CabecalhoModelo>();
    ListaDados m_dados;
    PastaTemporaria m_pasta;
};

// Earlier both exports gave the file the exporter's own group: the colleague who made it
// could no longer read a file of mode 0660.
TEST_F(ExportacoesGrupo, AnExportOverAColleaguesFileLeavesItToTheGroup) {
    for (const Exportacao& e : Exportacoes()) {
        SCOPED_TRACE(e.nome);
        const fs::path arq = m_pasta / e.nome;
        ArquivoDoColega(arq, e.modo);
        EXPECT_EQ(EmOutroProcesso([&] { return TornaMembro(MEMBRO) && e.exporta(arq) ? 0 : 1; }),
                  0);
        struct stat st {};
        ASSERT_EQ(::stat(arq.c_str(), &st), 0);
        EXPECT_EQ(std::tuple(st.st_uid, st.st_gid, st.st_mode & 07777),
                  std::tuple(MEMBRO, GRUPO, e.modo));
        CPastaTrabalho lida;
        EXPECT_TRUE(lida.Carrega(arq));
        // The colleague still reads it.
        EXPECT_EQ(EmOutroProcesso([&] {
                      if (!TornaMembro(COLEGA)) return 1;
                      const int fd = ::open(arq.c_str(), O_RDONLY);
                      return fd >= 0 ? 0 : 2;
                  }),
                  0);
    }
}

// An export killed while it writes (here: by the file-size limit) leaves the old file and
// one temporary file, of the name every save uses, which the next save of the file removes.
TEST_F(ExportacoesGrupo, ALeftoverOfAKilledExportGoesAtTheNextSave) {
    constexpr rlim_t LIMITE = 4096;
    for (const Exportacao& e : Exportacoes()) {
        SCOPED_TRACE(e.nome);
        const fs::path arq = m_pasta / e.nome;
        ArquivoDoColega(arq, e.modo);
        const auto antes = Nomes(m_pasta.Caminho());
        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            const rlimit semCore{0, 0}, tamanho{LIMITE, LIMITE};
            ::setrlimit(RLIMIT_CORE, &semCore);
            ::setrlimit(RLIMIT_FSIZE, &tamanho);
            ::signal(SIGXFSZ, SIG_DFL);
            ::_exit(TornaMembro(MEMBRO) && e.exporta(arq) ? 0 : 1);
        }
        int situacao = 0;
        ASSERT_EQ(::waitpid(filho, &situacao, 0), filho);
        ASSERT_TRUE(WIFSIGNALED(situacao));
        EXPECT_EQ(LeBytes(arq), "do colega");
        std::vector<std::string> deixados;
        for (const std::string& nome : Nomes(m_pasta.Caminho()))
            if (!antes.count(nome)) deixados.push_back(nome);
        ASSERT_EQ(deixados.size(), 1u);
        EXPECT_TRUE(NomeTemporarioDe(deixados[0], e.nome)) << deixados[0];

        EXPECT_EQ(EmOutroProcesso([&] { return TornaMembro(MEMBRO) && e.exporta(arq) ? 0 : 1; }),
                  0);
        EXPECT_GT(fs::file_size(arq), LIMITE);
        EXPECT_EQ(Nomes(m_pasta.Caminho()), antes);
    }
}

} // namespace
