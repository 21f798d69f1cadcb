// The model-file module: exact file sizes, reserved bytes carried through, safe
// rewrites, work records and the header operations.
#include "model/arquivo_modelo.h"
#include "model/arquivo_seguro.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/bytes_arquivo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

void GravaBytes(const fs::path& p, const std::string& s) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(s.data(), static_cast<std::streamsize>(s.size()));
}

TEST(GravaModelo, FileSizeFollowsTheCounts) {
    PastaTemporaria pasta;
    struct Caso {
        int n, m;
        bool comDados, comAvaliandos;
        std::uintmax_t tamanho;
    };
    const Caso casos[] = {
        {0, 0, true, true, 353072},
        {3, 2, true, true, 353072 + 3 * 2056 + 2 * 1264},
        {3, 2, false, false, 353072}, // null arrays: the header alone
        {3, 2, true, false, 353072 + 3 * 2056},
    };
    for (const auto& c : casos) {
        ModeloSintetico mod(4, c.n, c.m);
        const auto arq = pasta / "m.qlt";
        ASSERT_EQ(GravaModelo(arq, *mod.cab, c.comDados ? &mod.dados : nullptr,
                              c.comAvaliandos ? &mod.avaliandos : nullptr),
                  1);
        EXPECT_EQ(fs::file_size(arq), c.tamanho) << c.n << " " << c.m;
    }
}

TEST(GravaModelo, ReadModifyWriteKeepsEveryReservedByte) {
    PastaTemporaria pasta;
    ModeloSintetico mod(5, 4, 3);
    // Reserved areas hold bytes of some other writer.
    auto* b = reinterpret_cast<unsigned char*>(mod.cab.get());
    for (auto [ini, fim] : {std::pair{18, 20}, {432, 664}, {1110, 1112}, {1117, 1120},
                            {211344, 242704}, {274772, 275028}, {275079, 275088}})
        for (int i = ini; i < fim; ++i)
            b[i] = static_cast<unsigned char>(i * 7 + 1);
    for (auto& d : mod.dados)
        std::memset(d->reservado, 0x5A, sizeof d->reservado);
    for (auto& a : mod.avaliandos)
        std::memset(a->reservado, 0xC3, sizeof a->reservado);
    const auto arq = pasta / "m.qlt";
    ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, &mod.avaliandos), 1);
    const std::string antes = LeBytes(arq);

    auto cab = std::make_unique<CabecalhoModelo>();
    ListaDados dados;
    ListaAvaliandos aval;
    ASSERT_EQ(LeCabecalhoModelo(arq, cab.get()), 1);
    ASSERT_EQ(LeRegistrosModelo(arq, *cab, dados, aval), 1);
    cab->nTipologia = 5;
    dados[2]->dValores[1] = 42.0;
    ASSERT_EQ(GravaModelo(arq, *cab, &dados, &aval), 1);
    const std::string depois = LeBytes(arq);

    ASSERT_EQ(antes.size(), depois.size());
    std::vector<std::size_t> diferentes;
    for (std::size_t i = 0; i < antes.size(); ++i)
        if (antes[i] != depois[i])
            diferentes.push_back(i);
    const std::size_t valor = 353072 + 2 * 2056 + 8;
    for (std::size_t i : diferentes)
        EXPECT_TRUE((i >= 364 && i < 368) || (i >= valor && i < valor + 8)) << "byte " << i;
    EXPECT_FALSE(diferentes.empty());
}

// A write that changes the records on their way out (the calculation's residuals): every
// observation passes through the change exactly once, in file order, whether the list is
// short (one block after the other) or long (blocks changed on a helper thread while
// others are written), and whether the records lie in one block read from a file or were
// made one by one; the file holds the changed copies and the records in memory stay as
// they were. A write that fails half-way leaves the old file and no temporary.
TEST(GravaModelo, AChangeOnTheWayOutReachesTheFileAndNotTheRecords) {
    PastaTemporaria pasta;
    for (int n : {700, 5000}) {
        SCOPED_TRACE(n);
        ModeloSintetico mod(4, n, 2);
        const auto origem = pasta / "origem.qlt";
        ASSERT_EQ(GravaModelo(origem, *mod.cab, &mod.dados, &mod.avaliandos), 1);
        auto lido = std::make_unique<CabecalhoModelo>();
        ListaDados deBloco;
        ListaAvaliandos aval;
        ASSERT_EQ(LeCabecalhoModelo(origem, lido.get()), 1);
        ASSERT_EQ(LeRegistrosModelo(origem, *lido, deBloco, aval), 1);
        // One record of the block replaced by one of its own: the block is cut in two runs.
        deBloco[300] = std::make_unique<RegistroDado>(*deBloco[300]);

        // The records from a list whose records lie in one run, from a list cut in two
        // runs, and straight from the model file held open.
        for (int fonte = 0; fonte < 3; ++fonte) {
            SCOPED_TRACE(fonte);
            ListaDados* dados = fonte == 1 ? &deBloco : &mod.dados;
            std::vector<int> vistos;
            const AjusteGravacao ajuste = [&](std::size_t primeiro, RegistroDado* copias,
                                              std::size_t qtd) {
                for (std::size_t j = 0; j < qtd; ++j) {
                    vistos.push_back(static_cast<int>(primeiro + j));
                    copias[j].dResiduos[7] = -1.0 - double(primeiro + j);
                }
            };
            const auto arq = pasta / "m.qlt";
            const auto grava = [&] {
                if (fonte < 2) return GravaModelo(arq, *mod.cab, dados, &mod.avaliandos, ajuste);
                ModeloAberto aberto(origem);
                const int r = GravaModeloCopiandoDados(arq, *mod.cab, aberto, &mod.avaliandos, ajuste);
                EXPECT_FALSE(aberto.Aberto()); // closed before the new file took its name
                return r;
            };
            ASSERT_EQ(grava(), 1);
            ASSERT_EQ(vistos.size(), std::size_t(n));
            for (int r = 0; r < n; ++r)
                ASSERT_EQ(vistos[std::size_t(r)], r);

            const std::string bytes = LeBytes(arq);
            ASSERT_EQ(bytes.size(), fs::file_size(origem));
            std::string esperado = LeBytes(origem);
            for (std::size_t r = 0; r < std::size_t(n); ++r) {
                RegistroDado d = *(*dados)[r];
                EXPECT_EQ(d.dResiduos[7], r + 7 / 1000.0); // the record in memory: unchanged
                d.dResiduos[7] = -1.0 - double(r);
                esperado.replace(TAMANHO_CABECALHO + r * TAMANHO_DADO, TAMANHO_DADO,
                                 reinterpret_cast<const char*>(&d), TAMANHO_DADO);
            }
            EXPECT_TRUE(bytes == esperado);

            // Files past 1 MB cannot be written: the write fails as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit antes{};
            ::getrlimit(RLIMIT_FSIZE, &antes);
            rlimit limite = antes;
            limite.rlim_cur = 1 << 20;
            ::setrlimit(RLIMIT_FSIZE, &limite);
            const int gravou = grava();
            ::setrlimit(RLIMIT_FSIZE, &antes);
            EXPECT_EQ(gravou, 0);
            EXPECT_TRUE(LeBytes(arq) == esperado);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(pasta.Caminho()), fs::directory_iterator()),
                  2);
    }
}

TEST(GravaModelo, FailureLeavesTheOldFileAndNoTemporary) {
    PastaTemporaria pasta;
    ModeloSintetico mod(3, 5);
    const auto arq = pasta / "m.qlt";
    ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, nullptr), 1);
    ::chmod(arq.c_str(), 0640);
    const std::string antes = LeBytes(arq);

    mod.dados.pop_back(); // fewer records than the header counts
    EXPECT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, nullptr), 0);
    EXPECT_FALSE(GravaArquivoSeguro(arq, [](int) { return false; }));
    mod.cab->nDados = 60001;
    EXPECT_EQ(GravaModelo(arq, *mod.cab, nullptr, nullptr), 0);

    EXPECT_EQ(LeBytes(arq), antes);
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.Caminho()), fs::directory_iterator()), 1);
    EXPECT_EQ(fs::status(arq).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(GravaModelo, ALinkKeepsPointingAtTheFileItReplaces) {
    PastaTemporaria pasta;
    ModeloSintetico mod(3, 1);
    const auto arq = pasta / "novo.qlt";
    ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, nullptr), 1);
    const auto link = pasta / "link.qlt";
    fs::create_symlink(arq, link);
    ASSERT_EQ(GravaModelo(link, *mod.cab, nullptr, nullptr), 1);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::file_size(arq), 353072u);
}

TEST(ModeloAberto, ValuesAndFlagsOfChosenColumnsAndAShortFileRefused) {
    PastaTemporaria pasta;
    const int n = 9000; // more than one part of the read
    ModeloSintetico mod(6, n, 1);
    for (int r : {0, 4321, n - 1})
        mod.Exclui(r);
    const auto arq = pasta / "m.qlt";
    ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, &mod.avaliandos), 1);
    ModeloAberto aberto(arq);
    ASSERT_TRUE(aberto.Aberto());
    const int colunas[] = {4, 0, 5};
    std::vector<double> valores(std::size_t(n) * 3, -7.0);
    std::vector<std::uint8_t> excluido(std::size_t(n), 9);
    ASSERT_EQ(LeValoresModelo(aberto, *mod.cab, colunas, 3, valores.data(), excluido.data()), 1);
    for (int r = 0; r < n; ++r) {
        for (int p = 0; p < 3; ++p)
            ASSERT_EQ(valores[std::size_t(r) * 3 + std::size_t(p)],
                      ModeloSintetico::Valor(r, colunas[p]));
        ASSERT_EQ(excluido[std::size_t(r)], r == 0 || r == 4321 || r == n - 1 ? 1 : 0) << r;
    }
    ListaAvaliandos aval;
    ASSERT_EQ(LeAvaliandosModelo(aberto, *mod.cab, aval), 1);
    ASSERT_EQ(aval.size(), 1u);
    EXPECT_EQ(std::memcmp(aval[0].get(), mod.avaliandos[0].get(), TAMANHO_AVALIANDO), 0);

    // A file cut short after it was opened: every read fails and nothing is written.
    const std::string antes = LeBytes(arq);
    fs::resize_file(arq, TAMANHO_CABECALHO + TAMANHO_DADO * 100);
    EXPECT_EQ(LeValoresModelo(aberto, *mod.cab, colunas, 3, valores.data(), excluido.data()), 0);
    EXPECT_EQ(LeAvaliandosModelo(aberto, *mod.cab, aval), 0);
    const auto outro = pasta / "outro.qlt";
    EXPECT_EQ(GravaModeloCopiandoDados(outro, *mod.cab, aberto, &mod.avaliandos, {}), 0);
    EXPECT_FALSE(fs::exists(outro));
}

TEST(LeCabecalhoModelo, RefusesCountsThatCannotDescribeTheFile) {
    PastaTemporaria pasta;
    const auto arq = pasta / "m.qlt";
    auto cab = std::make_unique<CabecalhoModelo>();
    ErroArquivo erro;
    EXPECT_EQ(LeCabecalhoModelo(pasta / "nada.qlt", cab.get(), &erro), 0);
    EXPECT_EQ(erro, ErroArquivo::Abertura);
    EXPECT_EQ(LeCabecalhoModelo(arq, nullptr), 0);

    ModeloSintetico mod(3, 4, 1);
    ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, &mod.avaliandos), 1);
    EXPECT_EQ(LeCabecalhoModelo(arq, cab.get(), &erro), 1);
    EXPECT_EQ(erro, ErroArquivo::Nenhum);

    const std::string inteiro = LeBytes(arq);
    GravaBytes(arq, inteiro.substr(0, inteiro.size() - 1)); // last record cut short
    EXPECT_EQ(LeCabecalhoModelo(arq, cab.get(), &erro), 0);
    EXPECT_EQ(erro, ErroArquivo::Formato);
    GravaBytes(arq, inteiro.substr(0, 1000)); // not even a header
    EXPECT_EQ(LeCabecalhoModelo(arq, cab.get(), &erro), 0);
    EXPECT_EQ(erro, ErroArquivo::Leitura);

    struct Caso {
        std::size_t offset;
        int32_t valor;
    };
    for (const Caso c : {Caso{44116, 41}, {44116, -1}, {44120, 60001}, {44120, -3},
                         {44128, 1001}, {44108, 101}, {44108, -1}}) {
        std::string s = inteiro;
        std::memcpy(s.data() + c.offset, &c.valor, 4);
        GravaBytes(arq, s);
        EXPECT_EQ(LeCabecalhoModelo(arq, cab.get(), &erro), 0) << c.offset << "=" << c.valor;
        EXPECT_EQ(erro, ErroArquivo::Formato);
    }
}

TEST(LeRegistrosModelo, ShortFileFailsAndEnabledCountIsRecounted) {
    PastaTemporaria pasta;
    const auto arq = pasta / "m.qlt";
    ModeloSintetico mod(3, 6, 2);
    mod.Exclui(1);
    mod.Exclui(4);
    mod.cab->nDadosHabilitados = 6; // stale
    ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, &mod.avaliandos), 1);
    ListaDados dados;
    ListaAvaliandos aval;
    ASSERT_EQ(LeRegistrosModelo(arq, *mod.cab, dados, aval), 1);
    EXPECT_EQ(mod.cab->nDadosHabilitados, 4);
    EXPECT_EQ(dados[5]->dValores[2], ModeloSintetico::Valor(5, 2));
    EXPECT_EQ(aval[1]->dValores[0], ModeloSintetico::Valor(1, 0) + 0.5);

    const std::string s = LeBytes(arq);
    GravaBytes(arq, s.substr(0, 353072 + 3 * 2056 + 100));
    EXPECT_EQ(LeRegistrosModelo(arq, *mod.cab, dados, aval), 0);
}

// The largest files are read in parts side by side: every record lands in its place, and
// a file cut short in its last part still fails, with no record left half read.
TEST(LeRegistrosModelo, ALargeFileReadInPartsHoldsEveryRecordOrFails) {
    PastaTemporaria pasta;
    const auto arq = pasta / "grande.qlt";
    const int n = 32000; // 66 MB of observations: four parts
    ModeloSintetico mod(3, n);
    ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, nullptr), 1);
    ListaDados dados;
    ListaAvaliandos aval;
    ASSERT_EQ(LeRegistrosModelo(arq, *mod.cab, dados, aval), 1);
    ASSERT_EQ(dados.size(), std::size_t(n));
    for (int r = 0; r < n; ++r)
        ASSERT_EQ(std::memcmp(dados[std::size_t(r)].get(), mod.dados[std::size_t(r)].get(),
                              TAMANHO_DADO),
                  0)
            << r;

    ASSERT_EQ(::truncate(arq.c_str(), off_t(fs::file_size(arq) - 1000)), 0);
    ListaDados curtos;
    EXPECT_EQ(LeRegistrosModelo(arq, *mod.cab, curtos, aval), 0);
    RegistroDado zero{};
    std::memset(&zero, 0, sizeof zero);
    for (int r : {0, n / 2, n - 1})
        EXPECT_EQ(std::memcmp(curtos[std::size_t(r)].get(), &zero, TAMANHO_DADO), 0) << r;
}

// One observation read alone is byte for byte what the whole read gives; an index out of
// range or a record cut short reads nothing.
TEST(LeRegistroDado, ReadsOneObservationAsTheWholeReadDoes) {
    PastaTemporaria pasta;
    const auto arq = pasta / "m.qlt";
    ModeloSintetico mod(3, 6, 2);
    mod.Exclui(4);
    ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, &mod.avaliandos), 1);
    ListaDados dados;
    ListaAvaliandos aval;
    ASSERT_EQ(LeRegistrosModelo(arq, *mod.cab, dados, aval), 1);
    auto um = std::make_unique<RegistroDado>();
    for (int r : {0, 4, 5}) {
        std::memset(um.get(), 0x5A, sizeof *um);
        ASSERT_EQ(LeRegistroDado(arq, *mod.cab, r, *um), 1) << r;
        EXPECT_EQ(std::memcmp(um.get(), dados[static_cast<std::size_t>(r)].get(), sizeof *um), 0)
            << r;
    }
    EXPECT_EQ(LeRegistroDado(arq, *mod.cab, -1, *um), 0);
    EXPECT_EQ(LeRegistroDado(arq, *mod.cab, 6, *um), 0);
    GravaBytes(arq, LeBytes(arq).substr(0, 353072 + 2 * 2056 + 100));
    EXPECT_EQ(LeRegistroDado(arq, *mod.cab, 1, *um), 1);
    EXPECT_EQ(LeRegistroDado(arq, *mod.cab, 2, *um), 0);
}

TEST(GravaResiduos, TouchesOnlyTheHeaderAndTheResidualBlocks) {
    PastaTemporaria pasta;
    const auto arq = pasta / "m.qlt";
    ModeloSintetico mod(3, 4, 1);
    ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, &mod.avaliandos), 1);
    const std::string antes = LeBytes(arq);
    ListaTrabalho trab;
    ASSERT_EQ(LeRegistrosTrabalho(arq, *mod.cab, trab), 1);
    for (auto& t : trab)
        for (double& r : t->dResiduos)
            r = -1.5;
    mod.cab->nCalculado = METODO_GERAL;
    ASSERT_EQ(GravaResiduos(arq, *mod.cab, trab), 1);
    const std::string depois = LeBytes(arq);
    ASSERT_EQ(antes.size(), depois.size());
    for (std::size_t i = 353072; i < antes.size(); ++i) {
        const bool residuo = i < 353072 + 4 * 2056 && (i - 353072) % 2056 >= 320 &&
                             (i - 353072) % 2056 < 1120;
        if (!residuo) {
            ASSERT_EQ(antes[i], depois[i]) << i;
        }
    }
    double r;
    std::memcpy(&r, depois.data() + 353072 + 3 * 2056 + 320 + 8 * 99, 8);
    EXPECT_EQ(r, -1.5);
    EXPECT_EQ(GravaResiduos(pasta / "outro.qlt", *mod.cab, trab), 0);
    EXPECT_FALSE(fs::exists(pasta / "outro.qlt"));
}

TEST(RegistrosTrabalho, PackEnabledVariablesWithTheDependentLast) {
    PastaTemporaria pasta;
    const auto arq = pasta / "m.qlt";
    ModeloSintetico mod(40, 3);
    mod.Exclui(2);
    ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, nullptr), 1);
    ListaTrabalho trab;
    ASSERT_EQ(LeRegistrosTrabalho(arq, *mod.cab, trab), 1);
    ASSERT_EQ(trab.size(), 3u);
    for (int v = 0; v < 40; ++v)
        EXPECT_EQ(trab[1]->dValores[v], ModeloSintetico::Valor(1, v));
    EXPECT_EQ(trab[1]->nNumero, 2);
    EXPECT_EQ(trab[2]->bExcluido, 1);
    EXPECT_EQ(trab[2]->dResiduos[7], 2.007);

    mod.cab->bHabilitada[3] = 0;
    ASSERT_EQ(RecarregaRegistrosTrabalho(arq, *mod.cab, trab), 1);
    EXPECT_EQ(trab[0]->dValores[3], ModeloSintetico::Valor(0, 4));
    EXPECT_EQ(trab[0]->dValores[38], ModeloSintetico::Valor(0, 39));
}

TEST(LeDadosTreinamento, ValidationRecordsAndExcludedOnes) {
    PastaTemporaria pasta;
    const auto arq = pasta / "m.qlt";
    ModeloSintetico mod(3, 5);
    mod.Exclui(1);
    mod.dados[1]->bValidacao = 1; // excluded and for validation: validation only
    mod.dados[3]->bValidacao = 2; // included and for validation: both
    ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, nullptr), 1);
    ListaTrabalho treino, valid;
    EXPECT_EQ(LeDadosTreinamento(arq, *mod.cab, nullptr, &valid), 0);
    ASSERT_EQ(LeDadosTreinamento(arq, *mod.cab, &treino, &valid), 1);
    ASSERT_EQ(treino.size(), 4u);
    ASSERT_EQ(valid.size(), 2u);
    EXPECT_EQ(treino[1]->nNumero, 3);
    EXPECT_EQ(treino[2]->nValidacao, 0);
    EXPECT_EQ(valid[0]->nNumero, 2);
    EXPECT_EQ(valid[1]->nValidacao, 2);
    LiberaRegistros(treino);
    EXPECT_TRUE(treino.empty());
}

TEST(CompactaCabecalho, AllEnabledGivesAnEqualCopy) {
    ModeloSintetico mod(6, 0);
    mod.cab->nEquacoes = 3;
    mod.cab->dCoeficiente[4][2] = 9.5;
    auto copia = std::make_unique<CabecalhoModelo>();
    CompactaCabecalho(copia.get(), *mod.cab);
    EXPECT_EQ(std::memcmp(copia.get(), mod.cab.get(), sizeof(CabecalhoModelo)), 0);
    CompactaCabecalho(nullptr, *mod.cab); // nothing happens
}

TEST(CompactaCabecalho, PacksEnabledVariablesOnly) {
    ModeloSintetico mod(5, 0);
    mod.cab->nEquacoes = 2;
    mod.cab->bHabilitada[1] = 0;
    for (int v = 0; v < 5; ++v) {
        mod.cab->nRelacao[v] = v;
        mod.cab->nTipo[v] = 10 + v;
        for (int e = 0; e < 3; ++e) {
            mod.cab->dCoeficiente[v][e] = 10 * v + e;
            mod.cab->nTransformacao[v][e] = v;
        }
    }
    auto c = std::make_unique<CabecalhoModelo>();
    CompactaCabecalho(c.get(), *mod.cab);
    EXPECT_STREQ(c->szNomes[1], "X3");
    EXPECT_STREQ(c->szNomes[3], "X5");
    EXPECT_STREQ(c->szNomes[4], "X5"); // behind the packed entries: old value
    EXPECT_EQ(c->nRelacao[1], 2);
    EXPECT_EQ(c->nTipo[1], 11); // types are not packed
    EXPECT_EQ(c->dCoeficiente[3][1], 41);
    EXPECT_EQ(c->dCoeficiente[3][2], 32); // equations at or above nEquacoes stay
    EXPECT_EQ(c->nTransformacao[2][0], 3);
    EXPECT_EQ(c->bHabilitada[1], 0);
}

TEST(MoveDependenteParaFim, DependentAlreadyLastChangesNothing) {
    ModeloSintetico mod(4, 2);
    mod.cab->nCalculado = 1;
    auto antes = std::make_unique<CabecalhoModelo>(*mod.cab);
    MoveDependenteParaFim(*mod.cab, true, &mod.dados);
    EXPECT_EQ(std::memcmp(antes.get(), mod.cab.get(), sizeof(CabecalhoModelo)), 0);
    mod.cab->nDependente = -1;
    MoveDependenteParaFim(*mod.cab, true, &mod.dados);
    EXPECT_EQ(mod.cab->nCalculado, 1);
}

TEST(MoveDependenteParaFim, MovesDefinitionsValuesAndFormats) {
    ModeloSintetico mod(4, 2);
    auto& c = *mod.cab;
    c.nDependente = 1;
    c.nCalculado = 2;
    c.nTipo[1] = TIPO_QUANTITATIVA;
    c.nDistribuicao[1] = DISTRIB_DISCRETA;
    c.nTransformacaoVariavel[1] = 5;
    c.nVariavelArea = 3;
    mod.dados[0]->crFundo[1] = 0x00FF00;
    mod.dados[0]->bNegrito[3] = 1;
    MoveDependenteParaFim(c, true, &mod.dados);
    EXPECT_EQ(c.nDependente, 3);
    EXPECT_EQ(c.nCalculado, 0);
    EXPECT_STREQ(c.szNomes[3], "X2");
    EXPECT_STREQ(c.szNomes[1], "X4");
    EXPECT_EQ(c.nTipo[3], TIPO_QUANTITATIVA);
    EXPECT_EQ(c.nDistribuicao[3], DISTRIB_DISCRETA);
    EXPECT_EQ(c.nTransformacaoVariavel[3], 5);
    EXPECT_EQ(c.nVariavelArea, 1); // follows its variable
    EXPECT_EQ(c.bHabilitada[1], 0);
    EXPECT_EQ(c.bHabilitada[3], 1);
    EXPECT_EQ(mod.dados[1]->dValores[3], ModeloSintetico::Valor(1, 1));
    EXPECT_EQ(mod.dados[1]->dValores[1], ModeloSintetico::Valor(1, 3));
    EXPECT_EQ(mod.dados[0]->crFundo[3], 0x00FF00);
    EXPECT_EQ(mod.dados[0]->bNegrito[1], 1);
}

TEST(IndicesDoCabecalho, OutOfRangeValuesAreClamped) {
    ModeloSintetico mod(3, 0);
    auto& c = *mod.cab;
    c.nEquacoes = 4;
    c.nEquacaoEscolhida = 7;
    EXPECT_EQ(EquacaoEscolhida(c), 3);
    c.nEquacaoEscolhida = -2;
    EXPECT_EQ(EquacaoEscolhida(c), 0);
    c.nDependente = 3;
    EXPECT_EQ(IndiceDependente(c), -1);
    c.nVariaveis = 99;
    EXPECT_EQ(NumeroVariaveis(c), 40);
}

} // namespace

namespace {

// Records read into a fresh list share one block, yet each stays a record of its own:
// removed, replaced, moved to another list and written back as the file's bytes; a list
// that already holds records is read into them.
TEST(LeRegistrosModelo, RecordsOfOneBlockLiveAndDieOneByOne) {
    PastaTemporaria pasta;
    const fs::path arquivo = pasta / "bloco.qlt";
    ModeloSintetico m(5, 300, 2);
    ASSERT_EQ(GravaModelo(arquivo, *m.cab, &m.dados, &m.avaliandos), 1);
    const std::string original = LeBytes(arquivo);

    CabecalhoModelo& cab = *m.cab;
    ListaDados dados;
    ListaAvaliandos avaliandos;
    ASSERT_EQ(LeRegistrosModelo(arquivo, cab, dados, avaliandos), 1);
    ASSERT_EQ(dados.size(), 300u);
    EXPECT_EQ(dados[299].get(), dados[0].get() + 299); // one block, file order
    ASSERT_EQ(GravaModelo(pasta / "copia.qlt", cab, &dados, &avaliandos), 1);
    EXPECT_EQ(LeBytes(pasta / "copia.qlt"), original);

    // Remove the first 100, replace one by a record made alone, keep the rest elsewhere.
    dados.erase(dados.begin(), dados.begin() + 100);
    dados[50] = std::make_unique<RegistroDado>(*m.dados[150]);
    dados[50]->dValores[0] = -1.0;
    ListaDados outra = std::move(dados);
    dados.clear();
    ASSERT_EQ(outra.size(), 200u);
    EXPECT_EQ(outra[0]->dValores[1], ModeloSintetico::Valor(100, 1));
    EXPECT_EQ(outra[199]->dValores[4], ModeloSintetico::Valor(299, 4));
    cab.nDados = 200;
    ASSERT_EQ(GravaModelo(arquivo, cab, &outra, &avaliandos), 1);

    // Read again into the list that holds them: the same records take the file's values.
    RegistroDado* const antes = outra[10].get();
    ASSERT_EQ(LeRegistrosModelo(arquivo, cab, outra, avaliandos), 1);
    EXPECT_EQ(outra[10].get(), antes);
    EXPECT_EQ(outra[50]->dValores[0], -1.0);
    EXPECT_EQ(outra[10]->dValores[2], ModeloSintetico::Valor(110, 2));
    LiberaRegistros(outra);

    // A file cut short fails, and leaves no undefined byte in the fresh list's block.
    GravaBytes(arquivo, original.substr(0, 353072 + 10 * 2056 + 100));
    cab.nDados = 300;
    ListaDados curta;
    EXPECT_EQ(LeRegistrosModelo(arquivo, cab, curta, avaliandos), 0);
    ASSERT_EQ(curta.size(), 300u);
    EXPECT_EQ(curta[299]->dValores[4], 0.0);
}

} // namespace
