// One writer per model: while a document has its model open, another process finds the
// model's lock held (after saves too), the lock goes with the process however it ends,
// and a document that finds it held opens the model for reading only if the user agrees.
// Users who share a model through its group keep sharing it after each one's save.
#include "model/documento_modelo.h"
#include "model/trava_modelo.h"
#include "tests/comum/interacao_roteirizada.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/outro_processo.h"
#include "tests/comum/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What another process finds when it tries the model's lock.
SituacaoTrava SituacaoEmOutroProcesso(const fs::path& modelo) {
    return static_cast<SituacaoTrava>(EmOutroProcesso([&] {
        SituacaoTrava s;
        auto t = TravaModelo::Obtem(modelo, s);
        return static_cast<int>(s);
    }));
}

// Becomes an ordinary user (the superuser's child only) with the given group besides its
// own, under the usual mask.
bool TornaUsuario(uid_t uid, gid_t grupo = 65534) {
    const gid_t grupos[] = {grupo};
    ::umask(022);
    return ::setgroups(1, grupos) == 0 && ::setgid(65534) == 0 && ::setuid(uid) == 0;
}

// A process of another user that does something with the model (false: it failed) and then
// waits until it is killed.
class OutroUsuario {
public:
    template <class F> OutroUsuario(uid_t uid, gid_t grupo, F f) {
        int canal[2];
        if (::pipe(canal) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            const char pronto = TornaUsuario(uid, grupo) && f() ? '1' : '0';
            (void)!::write(canal[1], &pronto, 1);
            for (;;)
                ::pause();
        }
        ::close(canal[1]);
        char pronto = 0;
        m_bPronto = ::read(canal[0], &pronto, 1) == 1 && pronto == '1';
        ::close(canal[0]);
    }
    ~OutroUsuario() { Mata(); }
    bool Pronto() const { return m_bPronto; }
    void Mata() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

private:
    pid_t m_pid = -1;
    bool m_bPronto = false;
};

std::string Conteudo(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

class TravaTest : public ::testing::Test {
protected:
    PastaTemporaria pasta;
    InteracaoRoteirizada ui;
    AmbienteDocumento ambiente;
    fs::path modelo;

    TravaTest() {
        ambiente.pastaPrograma = pasta / "programa";
        modelo = pasta / "casas.qlt";
        const ModeloSintetico m(3, 4);
        EXPECT_EQ(GravaModelo(modelo, *m.cab, &m.dados, &m.avaliandos), 1);
    }
};

} // namespace

TEST_F(TravaTest, OpenModelIsHeldAgainstOtherProcessesThroughSavesUntilClosed) {
    DocumentoModelo doc(ui, ambiente);
    ASSERT_TRUE(doc.Abre(modelo));
    EXPECT_TRUE(ui.perguntas.empty());
    const fs::path trava = pasta / ".casas.qlt.lock";
    EXPECT_TRUE(fs::exists(trava));
    EXPECT_EQ(SituacaoEmOutroProcesso(modelo), SituacaoTrava::Ocupada);

    // Every name of the file meets the same lock.
    fs::create_directory(pasta / "atalhos");
    fs::create_symlink(modelo, pasta / "atalhos" / "outro.qlt");
    EXPECT_EQ(TravaModelo::ArquivoTrava(pasta / "atalhos" / "outro.qlt"), trava);
    EXPECT_EQ(TravaModelo::ArquivoTrava(pasta / "atalhos" / ".." / "casas.qlt"), trava);
    EXPECT_EQ(SituacaoEmOutroProcesso(pasta / "atalhos" / "outro.qlt"), SituacaoTrava::Ocupada);

    // A save replaces the model's file (temporary file renamed over it); the lock stays.
    struct stat antes {}, depois {};
    ::stat(modelo.c_str(), &antes);
    ASSERT_TRUE(doc.CarregaDados());
    doc.Dados()[0]->dValores[0] = 123.5;
    ASSERT_TRUE(doc.Grava(modelo));
    ::stat(modelo.c_str(), &depois);
    EXPECT_NE(depois.st_ino, antes.st_ino); // a new file in the old one's place
    EXPECT_EQ(SituacaoEmOutroProcesso(modelo), SituacaoTrava::Ocupada);
    ASSERT_TRUE(doc.CarregaDados()); // and the records written back whole
    ASSERT_TRUE(doc.GravaDados());
    EXPECT_EQ(SituacaoEmOutroProcesso(modelo), SituacaoTrava::Ocupada);

    doc.Fecha();
    EXPECT_FALSE(fs::exists(trava));
    EXPECT_EQ(SituacaoEmOutroProcesso(modelo), SituacaoTrava::Obtida);
    EXPECT_FALSE(fs::exists(trava)); // the other process closed it too
}

TEST_F(TravaTest, LockOfAKilledProcessIsTakenOver) {
    int canal[2];
    ASSERT_EQ(::pipe(canal), 0);
    const pid_t filho = ::fork();
    if (filho == 0) {
        InteracaoRoteirizada semUsuario;
        DocumentoModelo doc(semUsuario, ambiente);
        const char pronto = doc.Abre(modelo) ? '1' : '0';
        (void)!::write(canal[1], &pronto, 1);
        for (;;)
            ::pause();
    }
    ::close(canal[1]);
    char pronto = 0;
    ASSERT_EQ(::read(canal[0], &pronto, 1), 1);
    ::close(canal[0]);
    ASSERT_EQ(pronto, '1');
    SituacaoTrava s;
    EXPECT_FALSE(TravaModelo::Obtem(modelo, s));
    EXPECT_EQ(s, SituacaoTrava::Ocupada);

    ::kill(filho, SIGKILL);
    ::waitpid(filho, nullptr, 0);
    // The crashed process left its companion file; nobody holds it any more.
    EXPECT_TRUE(fs::exists(pasta / ".casas.qlt.lock"));
    DocumentoModelo doc(ui, ambiente);
    ASSERT_TRUE(doc.Abre(modelo));
    EXPECT_TRUE(ui.perguntas.empty());
    EXPECT_FALSE(doc.SomenteLeitura());
    EXPECT_EQ(SituacaoEmOutroProcesso(modelo), SituacaoTrava::Ocupada);
}

TEST_F(TravaTest, HeldModelOpensForReadingOnlyWhenTheUserSaysYes) {
    DocumentoModelo dono(ui, ambiente);
    ASSERT_TRUE(dono.Abre(modelo));

    InteracaoRoteirizada outro;
    outro.resposta = RespostaPergunta::Nao;
    {
        DocumentoModelo recusado(outro, ambiente);
        EXPECT_FALSE(recusado.Abre(modelo));
        EXPECT_EQ(outro.perguntas, std::vector<std::string>{textos_trava::PERGUNTA_SOMENTE_LEITURA});
    }
    // Refusing did not take the owner's companion file away.
    EXPECT_TRUE(fs::exists(pasta / ".casas.qlt.lock"));
    EXPECT_EQ(SituacaoEmOutroProcesso(modelo), SituacaoTrava::Ocupada);

    outro.perguntas.clear();
    outro.resposta = RespostaPergunta::Sim;
    DocumentoModelo leitor(outro, ambiente);
    ASSERT_TRUE(leitor.Abre(modelo));
    EXPECT_EQ(outro.perguntas.size(), 1u);
    EXPECT_TRUE(leitor.SomenteLeitura());
    EXPECT_TRUE(ModeloSomenteLeitura(*leitor.Cabecalho()));
    EXPECT_FALSE(ModeloSomenteLeitura(*dono.Cabecalho()));

    // Nothing of the reader writes the owner's file.
    const std::string antes = Conteudo(modelo);
    ASSERT_TRUE(leitor.CarregaDados());
    leitor.Dados()[0]->dValores[0] = -1.0;
    EXPECT_FALSE(leitor.GravaDados());
    EXPECT_FALSE(leitor.Grava(modelo));
    EXPECT_FALSE(leitor.Grava(pasta / "." / "casas.qlt"));
    EXPECT_EQ(outro.mensagens, std::vector<std::string>(3, textos_trava::SOMENTE_LEITURA));
    EXPECT_EQ(Conteudo(modelo), antes);

    // "Salvar como" to another name: that file becomes the reader's own, writable model.
    const fs::path copia = pasta / "copia.qlt";
    ASSERT_TRUE(leitor.Grava(copia));
    EXPECT_FALSE(leitor.SomenteLeitura());
    EXPECT_FALSE(ModeloSomenteLeitura(*leitor.Cabecalho()));
    EXPECT_EQ(leitor.Caminho(), copia);
    EXPECT_EQ(SituacaoEmOutroProcesso(copia), SituacaoTrava::Ocupada);
    EXPECT_EQ(Conteudo(modelo), antes);
    EXPECT_TRUE(fs::exists(pasta / ".casas.qlt.lock")); // still the owner's

    // Nor may any document save over a model that someone else holds.
    outro.mensagens.clear();
    EXPECT_FALSE(leitor.Grava(modelo));
    EXPECT_EQ(outro.mensagens, std::vector<std::string>{textos_trava::DESTINO_OCUPADO});
    EXPECT_EQ(Conteudo(modelo), antes);
    EXPECT_EQ(leitor.Caminho(), copia);
}

TEST_F(TravaTest, FolderWhereNoLockCanBeMadeOpensAsBeforeWithoutAWord) {
    // A folder the user cannot write: the companion file cannot be created. As the
    // superuser (who may write anywhere) the child becomes an ordinary user first.
    ::chmod(modelo.c_str(), 0666);
    ::chmod(pasta.Caminho().c_str(), 0555);
    const int r = EmOutroProcesso([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return 10;
        SituacaoTrava s;
        if (TravaModelo::Obtem(modelo, s) || s != SituacaoTrava::Indisponivel)
            return 11;
        InteracaoRoteirizada semPergunta;
        DocumentoModelo doc(semPergunta, ambiente);
        if (!doc.Abre(modelo) || doc.SomenteLeitura() || !semPergunta.perguntas.empty() ||
            !semPergunta.mensagens.empty())
            return 12;
        return 0;
    });
    EXPECT_EQ(r, 0);
    EXPECT_FALSE(fs::exists(pasta / ".casas.qlt.lock"));
}

TEST_F(TravaTest, AnotherUsersCompanionFileMeansTheModelIsHeld) {
    // The owner's companion file is its own (mode 0644 under the usual umask): a second user
    // who may read and write the model cannot open it. As the superuser the child becomes an
    // ordinary user; otherwise the companion file is made one its owner cannot write.
    DocumentoModelo dono(ui, ambiente);
    ASSERT_TRUE(dono.Abre(modelo));
    ::chmod(modelo.c_str(), 0666);
    ::chmod(pasta.Caminho().c_str(), 0777);
    if (::geteuid() != 0)
        ::chmod((pasta / ".casas.qlt.lock").c_str(), 0444);
    const int r = EmOutroProcesso([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return 10;
        SituacaoTrava s;
        if (TravaModelo::Obtem(modelo, s) || s != SituacaoTrava::Ocupada)
            return 11;
        InteracaoRoteirizada outro;
        outro.resposta = RespostaPergunta::Sim;
        DocumentoModelo doc(outro, ambiente);
        if (!doc.Abre(modelo) || !doc.SomenteLeitura() ||
            outro.perguntas != std::vector<std::string>{textos_trava::PERGUNTA_SOMENTE_LEITURA})
            return 12;
        doc.Fecha();
        return 0;
    });
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(fs::exists(pasta / ".casas.qlt.lock")); // still the owner's
    EXPECT_EQ(SituacaoEmOutroProcesso(modelo), SituacaoTrava::Ocupada);
}

TEST_F(TravaTest, EveryHardLinkedNameOfTheModelFindsItHeld) {
    fs::create_directory(pasta / "outra");
    const fs::path ligado = pasta / "outra" / "ligado.qlt";
    fs::create_hard_link(modelo, ligado);

    DocumentoModelo dono(ui, ambiente);
    ASSERT_TRUE(dono.Abre(modelo));
    EXPECT_EQ(SituacaoEmOutroProcesso(ligado), SituacaoTrava::Ocupada);

    InteracaoRoteirizada outro;
    outro.resposta = RespostaPergunta::Nao;
    {
        DocumentoModelo segundo(outro, ambiente);
        EXPECT_FALSE(segundo.Abre(ligado));
        EXPECT_EQ(outro.perguntas, std::vector<std::string>{textos_trava::PERGUNTA_SOMENTE_LEITURA});
    }
    // The refused open left no companion file of its own name behind.
    EXPECT_FALSE(fs::exists(pasta / "outra" / ".ligado.qlt.lock"));

    dono.Fecha();
    EXPECT_EQ(SituacaoEmOutroProcesso(ligado), SituacaoTrava::Obtida);
    // Opened by the other name first, the first name finds it held.
    DocumentoModelo porLigacao(ui, ambiente);
    ASSERT_TRUE(porLigacao.Abre(ligado));
    EXPECT_EQ(SituacaoEmOutroProcesso(modelo), SituacaoTrava::Ocupada);
}

namespace {

constexpr gid_t GRUPO_MODELO = 54321;

// Changing user needs the superuser.
#define EXIGE_SUPERUSUARIO()                                                                     \
    if (::geteuid() != 0)                                                                        \
    GTEST_SKIP() << "the test runs processes of other users, which only the superuser may start"

} // namespace

TEST_F(TravaTest, LockOfAnotherUsersKilledProgramIsTakenOverByWhoeverMayWriteTheModel) {
    EXIGE_SUPERUSUARIO();
    // The model's own permissions and group: shared with everyone (the group of the
    // superuser, to which the first user does not belong), or with one group.
    struct Caso {
        mode_t modo;
        gid_t grupo;
        gid_t grupoSegundo; // the second user's group besides its own
        mode_t modoTrava;
    };
    const Caso casos[] = {{0666, 0, 65534, 0666}, {0664, GRUPO_MODELO, GRUPO_MODELO, 0664}};
    const fs::path trava = pasta / ".casas.qlt.lock";
    ::chmod(pasta.Caminho().c_str(), 0777);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        ASSERT_EQ(::chown(modelo.c_str(), 0, c.grupo), 0);
        ASSERT_EQ(::chmod(modelo.c_str(), c.modo), 0);
        {
            OutroUsuario primeiro(65534, GRUPO_MODELO, [&] {
                static InteracaoRoteirizada semUsuario;
                static DocumentoModelo doc(semUsuario, ambiente);
                return doc.Abre(modelo) && !doc.SomenteLeitura();
            });
            ASSERT_TRUE(primeiro.Pronto());
            struct stat st {};
            ASSERT_EQ(::stat(trava.c_str(), &st), 0);
            EXPECT_EQ(st.st_uid, 65534u);
            EXPECT_EQ(st.st_gid, c.grupo == 0 ? 65534u : c.grupo);
            EXPECT_EQ(st.st_mode & 07777, c.modoTrava);
            primeiro.Mata();
        }
        // The killed program's companion file is still there. A user outside the model's
        // group, who may only read the model, cannot take it; the second user takes it over
        // without a question.
        ASSERT_TRUE(fs::exists(trava));
        if (c.grupo != 0) {
            EXPECT_EQ(EmOutroProcesso([&] {
                          SituacaoTrava s;
                          return !TornaUsuario(65532) ? 10 : TravaModelo::Obtem(modelo, s) ? 11 : 0;
                      }),
                      0);
        }
        const int r = EmOutroProcesso([&] {
            if (!TornaUsuario(65533, c.grupoSegundo))
                return 10;
            InteracaoRoteirizada segundo;
            segundo.resposta = RespostaPergunta::Nao;
            DocumentoModelo doc(segundo, ambiente);
            if (!doc.Abre(modelo))
                return 11;
            if (doc.SomenteLeitura() || !segundo.perguntas.empty())
                return 12;
            return 0;
        });
        EXPECT_EQ(r, 0);
        EXPECT_FALSE(fs::exists(trava)); // closed by the second user
    }
}

TEST_F(TravaTest, CompanionFileThisUserCannotWriteIsHeldOnlyWhileItsProgramLives) {
    EXIGE_SUPERUSUARIO();
    // As an earlier version left it: the first user's own file, readable by the others.
    ::chmod(modelo.c_str(), 0666);
    ::chmod(pasta.Caminho().c_str(), 0777);
    const fs::path trava = pasta / ".casas.qlt.lock";
    const fs::path outro = pasta / "outro.qlt";
    fs::copy_file(modelo, outro);
    ::chmod(outro.c_str(), 0666);
    const std::string antes = Conteudo(modelo);

    // What the second user meets: 0 when all is as expected.
    const auto Segundo = [&](SituacaoTrava esperada, const std::string& pergunta) {
        return EmOutroProcesso([&] {
            if (!TornaUsuario(65533))
                return 10;
            SituacaoTrava s;
            if (TravaModelo::Obtem(modelo, s) || s != esperada)
                return 11;
            InteracaoRoteirizada recusa;
            recusa.resposta = RespostaPergunta::Nao;
            {
                DocumentoModelo doc(recusa, ambiente);
                if (doc.Abre(modelo) || recusa.perguntas != std::vector<std::string>{pergunta})
                    return 12;
            }
            InteracaoRoteirizada aceita;
            DocumentoModelo doc(aceita, ambiente);
            if (!doc.Abre(modelo) || !doc.SomenteLeitura() || aceita.perguntas.size() != 1)
                return 13;
            if (s == SituacaoTrava::Abandonada) {
                // Saving over it is refused with the reason; so is saving another model
                // under its name.
                if (doc.Grava(modelo) || aceita.mensagens.size() != 1 ||
                    aceita.mensagens[0] != TextoSomenteLeitura(*doc.Cabecalho()) ||
                    aceita.mensagens[0].find(trava.string()) == std::string::npos)
                    return 14;
                DocumentoModelo proprio(aceita, ambiente);
                if (!proprio.Abre(outro) || proprio.Grava(modelo) || aceita.mensagens.size() != 2 ||
                    aceita.mensagens[1] !=
                        textos_trava::ComArquivo(textos_trava::DESTINO_TRAVA_ABANDONADA, trava))
                    return 15;
            }
            doc.Fecha();
            return 0;
        });
    };

    OutroUsuario primeiro(65534, 65534, [&] {
        const int fd = ::open(trava.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        struct flock f {};
        f.l_type = F_WRLCK;
        f.l_whence = SEEK_SET;
        return fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &f) == 0;
    });
    ASSERT_TRUE(primeiro.Pronto());
    // Alive, it holds the model.
    EXPECT_EQ(Segundo(SituacaoTrava::Ocupada, textos_trava::PERGUNTA_SOMENTE_LEITURA), 0);

    // Killed, it left a mark the second user can neither open for writing nor remove: the
    // question names it, and it stays.
    primeiro.Mata();
    const std::string pergunta =
        textos_trava::ComArquivo(textos_trava::PERGUNTA_TRAVA_ABANDONADA, trava);
    EXPECT_NE(pergunta.find(trava.string()), std::string::npos);
    EXPECT_EQ(Segundo(SituacaoTrava::Abandonada, pergunta), 0);
    EXPECT_TRUE(fs::exists(trava));

    // One the second user cannot even read says the same.
    ::chmod(trava.c_str(), 0600);
    EXPECT_EQ(Segundo(SituacaoTrava::Abandonada, pergunta), 0);
    EXPECT_TRUE(fs::exists(trava));
    EXPECT_EQ(Conteudo(modelo), antes);

    // Its owner takes it over as before and gives it the model's permissions.
    const int r = EmOutroProcesso([&] {
        if (!TornaUsuario(65534))
            return 10;
        InteracaoRoteirizada dono;
        DocumentoModelo doc(dono, ambiente);
        if (!doc.Abre(modelo) || doc.SomenteLeitura() || !dono.perguntas.empty())
            return 11;
        struct stat st {};
        if (::stat(trava.c_str(), &st) != 0 || (st.st_mode & 07777) != 0666)
            return 12;
        return 0;
    });
    EXPECT_EQ(r, 0);
    EXPECT_FALSE(fs::exists(trava));
}

TEST_F(TravaTest, ASaveByOneMemberOfTheModelsGroupLeavesTheModelToTheOthers) {
    EXIGE_SUPERUSUARIO();
    // Users with groups of their own; the first two also in the model's group.
    constexpr uid_t PRIMEIRO = 65531, SEGUNDO = 65530, DE_FORA = 65529;
    const std::vector<gid_t> grupoModelo = {GRUPO_MODELO};
    // The user opens the model, changes it and saves it; 0 when nothing went wrong.
    const auto Salva = [&](uid_t uid, const std::vector<gid_t>& grupos, const char* referencia) {
        return EmOutroProcesso([&] {
            ::umask(022);
            if (::setgroups(grupos.size(), grupos.data()) != 0 || ::setgid(uid) != 0 ||
                ::setuid(uid) != 0)
                return 10;
            InteracaoRoteirizada usuario;
            DocumentoModelo doc(usuario, ambiente);
            if (!doc.Abre(modelo) || doc.SomenteLeitura())
                return 11;
            CabecalhoModelo& cab = *doc.Cabecalho();
            cab.bHabilitada[0] = !cab.bHabilitada[0];
            std::snprintf(cab.szReferencia, sizeof cab.szReferencia, "%s", referencia);
            if (!doc.Grava(modelo))
                return 12;
            doc.Fecha();
            return usuario.mensagens.empty() && usuario.perguntas.empty() ? 0 : 13;
        });
    };
    const auto Lido = [&] {
        auto cab = std::make_unique<CabecalhoModelo>();
        EXPECT_EQ(LeCabecalhoModelo(modelo, cab.get()), 1);
        return std::string(cab->szReferencia);
    };
    const auto Dono = [&] {
        struct stat st {};
        EXPECT_EQ(::stat(modelo.c_str(), &st), 0);
        return std::tuple{st.st_uid, st.st_gid, st.st_mode & 07777};
    };

    // The group's folder and the first user's model, both writable by the group.
    ASSERT_EQ(::chown(pasta.Caminho().c_str(), 0, GRUPO_MODELO), 0);
    ASSERT_EQ(::chmod(pasta.Caminho().c_str(), 0775), 0);
    ASSERT_EQ(::chown(modelo.c_str(), PRIMEIRO, GRUPO_MODELO), 0);
    ASSERT_EQ(::chmod(modelo.c_str(), 0664), 0);
    EXPECT_EQ(Salva(SEGUNDO, grupoModelo, "do segundo"), 0);
    EXPECT_EQ(Dono(), std::tuple(SEGUNDO, GRUPO_MODELO, 0664u));
    EXPECT_EQ(Lido(), "do segundo");
    // Earlier the file took the second user's own group: the first was refused (234).
    EXPECT_EQ(Salva(PRIMEIRO, grupoModelo, "do primeiro"), 0);
    EXPECT_EQ(Dono(), std::tuple(PRIMEIRO, GRUPO_MODELO, 0664u));
    EXPECT_EQ(Lido(), "do primeiro");

    // A model that everyone may write, saved by a user outside its group: the user cannot
    // give the file that group, and the save goes on under the user's own.
    ASSERT_EQ(::chmod(pasta.Caminho().c_str(), 0777), 0);
    ASSERT_EQ(::chmod(modelo.c_str(), 0666), 0);
    EXPECT_EQ(Salva(DE_FORA, {}, "de fora"), 0);
    EXPECT_EQ(Dono(), std::tuple(DE_FORA, static_cast<gid_t>(DE_FORA), 0666u));
    EXPECT_EQ(Lido(), "de fora");
}
