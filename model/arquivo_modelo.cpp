/*
 * Reads and writes model files laid out as a fixed-size header, then nDados observation records,
 * then nAvaliandos evaluand records, at offsets computed from the TAMANHO_* sizes. Every reader
 * checks the header's counts with ContagensValidas before using them as sizes, and reads with
 * pread through descriptors that Descritor or ModeloAberto close. A full rewrite runs inside
 * GravaArquivoSeguro in this order: header, observations, evaluands. GravaResiduos instead patches
 * fields in place. Large transfers are split across threads with EmPartes or pipelined through a
 * helper thread.
 */
#include "model/arquivo_modelo.h"

#include "model/arquivo_seguro.h"
#include "model/em_partes.h"
#include "model/memoria_grande.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <type_traits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Records are read and written this many at a time.
constexpr std::size_t REGISTROS_POR_BLOCO = 128;

// A file descriptor closed on every path.
class Descritor {
public:
    explicit Descritor(int fd) : m_fd(fd) {}
    // Only a non-negative descriptor is closed, so holding the -1 of a failed open has no effect.
    ~Descritor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Copying is deleted so that two owners can never close the same descriptor.
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;
    int fd() const { return m_fd; }
    bool ok() const { return m_fd >= 0; }

private:
    int m_fd;
};

int AbreLeitura(const std::filesystem::path& arquivo) {
    // O_CLOEXEC keeps the descriptor from passing into a program started with exec.
    return ::open(arquivo.c_str(), O_RDONLY | O_CLOEXEC);
}

// Reads exactly n bytes at offset; false on error or end of file.
bool LeExato(int fd, void* destino, std::size_t n, off_t offset) {
    auto* p = static_cast<char*>(destino);
    while (n > 0) {
        // pread does not move the file position, so the parallel parts of LeExatoEmPartes and
        // LeValoresModelo can share one descriptor.
        const ssize_t lidos = ::pread(fd, p, n, offset);
        // A read cut short by a signal is retried. A return of 0 (end of file) or any other error
        // gives false, because a short file cannot supply the n bytes.
        if (lidos < 0 && errno == EINTR)
            continue;
        if (lidos <= 0)
            return false;
        p += lidos;
        n -= static_cast<std::size_t>(lidos);
        offset += lidos;
    }
    return true;
}

// The same for a large read, split among up to four threads that each read their own
// part: the copy out of the page cache and the faulting-in of fresh memory run side by
// side. A thread that cannot be started leaves its part to the caller's thread.
bool LeExatoEmPartes(int fd, void* destino, std::size_t n, off_t offset) {
    // Work is counted in pages. A 40 MB read is 10240 pages, and 16 MB is 4096 pages, the minimum
    // handed to EmPartes along with at most 4 parts.
    constexpr std::size_t PARTE_MINIMA = std::size_t(16) << 20, PAGINA = 4096;
    auto* base = static_cast<char*>(destino);
    // The flag is atomic because parts on different threads may clear it. If any one part fails,
    // the whole read is false.
    std::atomic<bool> ok{true};
    // Split by whole pages.
    EmPartes((n + PAGINA - 1) / PAGINA, PARTE_MINIMA / PAGINA, 4,
             [&](std::size_t primeira, std::size_t fim) {
                 const std::size_t inicio = primeira * PAGINA;
                 // The last page is clamped to n. For n = 10000, pages 0..2 end at 12288, which is
                 // clamped to 10000, so that part reads 10000 - inicio bytes.
                 const std::size_t qtd = std::min(fim * PAGINA, n) - inicio;
                 if (!LeExato(fd, base + inicio, qtd, offset + static_cast<off_t>(inicio)))
                     ok = false;
             });
    return ok;
}

bool GravaExato(int fd, const void* origem, std::size_t n, off_t offset) {
    const auto* p = static_cast<const char*>(origem);
    while (n > 0) {
        const ssize_t gravados = ::pwrite(fd, p, n, offset);
        if (gravados < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes counts as a failure, so the loop cannot spin forever on a device that
        // accepts nothing.
        if (gravados <= 0)
            return false;
        p += gravados;
        n -= static_cast<std::size_t>(gravados);
        offset += gravados;
    }
    return true;
}

// Writes qtd observations, each copy passed through ajuste on its way out, by blocks of a
// few hundred: a helper thread copies and changes the next blocks while this thread
// writes the last one (the copy into the file's pages is the larger half of the work).
// Without the helper, or for a short list, one after the other. fonte(i, destino, k)
// copies observations i .. i + k - 1 into destino (false: they could not be had);
// grava(p, bytes) writes at the file's next position.
template <typename Fonte, typename Grava>
bool GravaDadosAjustados(Fonte&& fonte, std::size_t qtd, const AjusteGravacao& ajuste,
                         Grava& grava) {
    // Blocks of 1 MB, eight ahead at most: few hand-overs, each of which costs a wake-up
    // (long on a busy machine).
    constexpr std::size_t POR_BLOCO = 512, BUFFERS = 8;
    // With nothing to write, no buffer is allocated and no thread is started.
    if (qtd == 0)
        return true;
    // Example: qtd = 1300 gives 3 blocks of 512, 512 and 276 records. Since that is fewer than 4,
    // it is written in sequence.
    const std::size_t nBlocos = (qtd + POR_BLOCO - 1) / POR_BLOCO;
    // The buffers in one block (on huge pages where the kernel offers them: a few faults
    // instead of a few thousand); every record is copied in before it is read.
    const std::size_t nBuffers = std::min(BUFFERS, nBlocos), porBuffer = std::min(POR_BLOCO, qtd);
    std::unique_ptr<void, void (*)(void*)> bloco(
        AlocaPaginasGrandes(nBuffers * porBuffer * TAMANHO_DADO), &std::free);
    if (!bloco)
        return false;
    auto buffer = [&](std::size_t b) {
        // The buffers form a ring: block b uses buffer b mod nBuffers. Block b may therefore be
        // prepared only after block b - nBuffers has been written.
        return static_cast<RegistroDado*>(bloco.get()) + (b % nBuffers) * porBuffer;
    };
    // Only the last block is short: for 1300 records, block 2 holds 1300 - 1024 = 276.
    auto qtdDo = [&](std::size_t b) { return std::min(POR_BLOCO, qtd - b * POR_BLOCO); };
    auto prepara = [&](std::size_t b) {
        RegistroDado* destino = buffer(b);
        const std::size_t i = b * POR_BLOCO, k = qtdDo(b);
        if (!fonte(i, destino, k))
            return false;
        // ajuste receives the global index i of the first observation, not its position in the
        // buffer.
        ajuste(i, destino, k);
        return true;
    };
    auto grava1 = [&](std::size_t b) { return grava(buffer(b), qtdDo(b) * TAMANHO_DADO); };
    auto emSequencia = [&](std::size_t desde) {
        for (std::size_t b = desde; b < nBlocos; ++b) {
            if (!prepara(b) || !grava1(b))
                return false;
        }
        return true;
    };
    // Below 4 blocks the hand-overs between threads would cost more than they save.
    if (nBlocos < 4)
        return emSequencia(0);

    std::mutex mutex;
    std::condition_variable cv;
    // prontos counts the blocks prepared from the start and gravados counts the blocks written.
    // Both are read and changed only under the mutex.
    std::size_t prontos = 0, gravados = 0;
    bool parar = false, falhou = false;
    std::thread ajudante;
    try {
        ajudante = std::thread([&] {
            try {
                for (std::size_t b = 0; b < nBlocos; ++b) {
                    {
                        std::unique_lock<std::mutex> l(mutex);
                        // The helper waits for a free buffer. With 8 buffers, block 8 waits until
                        // block 0 is written, since both use buffer 0.
                        cv.wait(l, [&] { return parar || b < gravados + nBuffers; });
                        if (parar)
                            return;
                    }
                    // Preparation runs outside the lock, so the writer can write the previous
                    // block meanwhile.
                    const bool pronto = prepara(b);
                    std::lock_guard<std::mutex> l(mutex);
                    if (!pronto) {
                        falhou = true;
                        cv.notify_all();
                        return;
                    }
                    // prontos moves only after the buffer is filled. The writer sees it under the
                    // same mutex, so it never reads a half-copied block.
                    prontos = b + 1;
                    cv.notify_all();
                }
            } catch (...) {
                // An exception left in the thread would terminate the process, so it is turned
                // into a failure the writer sees.
                std::lock_guard<std::mutex> l(mutex);
                falhou = true;
                cv.notify_all();
            }
        });
    } catch (const std::system_error&) {
        // Creating the thread failed before any block was prepared, so the sequential path starts
        // from block 0.
        return emSequencia(0);
    }
    bool ok = true;
    for (std::size_t b = 0; b < nBlocos && ok; ++b) {
        {
            std::unique_lock<std::mutex> l(mutex);
            cv.wait(l, [&] { return falhou || prontos > b; });
            // After a failure, the blocks already prepared are still written, and the loop stops
            // at the first block that never became ready.
            if (prontos <= b) {
                ok = false;
                break;
            }
        }
        ok = grava1(b);
        std::lock_guard<std::mutex> l(mutex);
        // gravados advances even after a failed write, and the loop then ends on ok being false.
        gravados = b + 1;
        cv.notify_all();
    }
    {
        std::lock_guard<std::mutex> l(mutex);
        // parar wakes a helper that is waiting for a buffer that will no longer be freed after a
        // failed write, so the join below cannot hang.
        parar = true;
        cv.notify_all();
    }
    // The join must come before returning, because the thread's lambda refers to this function's
    // locals and buffer.
    ajudante.join();
    return ok;
}

// Calls f(index, record) for each of the N observation records of the file, reading
// them in blocks; stops with false at the first short read or when f returns false.
template <typename F> bool PercorreDados(int fd, int n, F&& f) {
    // The buffer holds up to 128 records, and at least one even for n = 0. n = 300 is read as 128,
    // 128, then 44.
    std::vector<RegistroDado> bloco(std::min<std::size_t>(REGISTROS_POR_BLOCO, std::max(n, 1)));
    // The observations begin right after the header.
    off_t offset = static_cast<off_t>(TAMANHO_CABECALHO);
    for (int r = 0; r < n;) {
        const int qtd = std::min<int>(static_cast<int>(bloco.size()), n - r);
        const std::size_t bytes = static_cast<std::size_t>(qtd) * TAMANHO_DADO;
        if (!LeExato(fd, bloco.data(), bytes, offset))
            return false;
        offset += static_cast<off_t>(bytes);
        for (int i = 0; i < qtd; ++i, ++r)
            if (!f(r, bloco[static_cast<std::size_t>(i)]))
                return false;
    }
    return true;
}

int ContaHabilitados(const ListaDados& dados, int n) {
    int c = 0;
    // Only the first n entries are read, and each of them must be non-null.
    for (int r = 0; r < n; ++r)
        c += dados[static_cast<std::size_t>(r)]->bDesabilitado == 0;
    return c;
}

// Packs the enabled variables' values into a work record.
void PreencheTrabalho(RegistroTrabalho& t, const CabecalhoModelo& cab, const RegistroDado& d,
                      int r) {
    // Zeroing first leaves 0 in every value slot past the packed ones, and in the other fields,
    // whatever t held before.
    std::memset(&t, 0, sizeof t);
    const int k = NumeroVariaveis(cab);
    int j = 0;
    // Only variables whose flag is exactly 1 are packed, in order. Flags 1, 0, 1 give dValores
    // {v0, v2}, the same packing CompactaCabecalho applies to the header.
    for (int v = 0; v < k; ++v)
        if (cab.bHabilitada[v] == 1)
            t.dValores[j++] = d.dValores[v];
    std::memcpy(t.dResiduos, d.dResiduos, sizeof t.dResiduos);
    t.bExcluido = d.bDesabilitado;
    // nNumero is 1-based: record 0 becomes number 1. nValidacao starts at 0, and
    // LeDadosTreinamento sets it only on validation copies.
    t.nNumero = r + 1;
    t.nValidacao = 0;
}

template <typename T, std::size_t N> void Troca(T (&a)[N], int i, int j) { std::swap(a[i], a[j]); }

} // namespace

bool ContagensValidas(const CabecalhoModelo& cab) {
    // Every function here that takes counts from a header checks this before using them as sizes
    // or offsets.
    return cab.nVariaveis >= 0 && cab.nVariaveis <= MAX_VARIAVEIS && cab.nDados >= 0 &&
           cab.nDados <= MAX_DADOS && cab.nAvaliandos >= 0 && cab.nAvaliandos <= MAX_AVALIANDOS &&
           cab.nEquacoes >= 0 && cab.nEquacoes <= MAX_EQUACOES;
}

std::uintmax_t TamanhoArquivoModelo(const CabecalhoModelo& cab) {
    // A negative count is treated as 0, and the sum is computed in uintmax_t so a large nDados
    // cannot overflow int.
    const auto n = static_cast<std::uintmax_t>(std::max(cab.nDados, 0));
    const auto m = static_cast<std::uintmax_t>(std::max(cab.nAvaliandos, 0));
    return TAMANHO_CABECALHO + TAMANHO_DADO * n + TAMANHO_AVALIANDO * m;
}

int NumeroVariaveis(const CabecalhoModelo& cab) {
    // The clamp keeps any loop over variables within the MAX_VARIAVEIS entries of the header's
    // arrays.
    return std::clamp(cab.nVariaveis, 0, MAX_VARIAVEIS);
}

int IndiceDependente(const CabecalhoModelo& cab) {
    const int k = NumeroVariaveis(cab);
    // Gives -1 when nDependente is not one of the first k variables.
    return cab.nDependente >= 0 && cab.nDependente < k ? cab.nDependente : -1;
}

int EquacaoEscolhida(const CabecalhoModelo& cab) {
    const int n = std::clamp(cab.nEquacoes, 0, MAX_EQUACOES);
    if (n == 0)
        return 0;
    // 0 means both "no equations" and "the first one". Otherwise the choice is clamped: 3
    // equations with nEquacaoEscolhida = 5 give 2.
    return std::clamp(cab.nEquacaoEscolhida, 0, n - 1);
}

int LeCabecalhoModelo(const std::filesystem::path& arquivo, CabecalhoModelo* cab,
                      ErroArquivo* erro) {
    ErroArquivo falha = ErroArquivo::Nenhum;
    // The error code goes out only when the caller asked for it, and the return is 1 only for
    // Nenhum.
    auto resultado = [&](ErroArquivo e) {
        if (erro)
            *erro = e;
        return e == ErroArquivo::Nenhum ? 1 : 0;
    };
    if (!cab)
        return resultado(ErroArquivo::Leitura);
    Descritor f(AbreLeitura(arquivo));
    if (!f.ok())
        return resultado(ErroArquivo::Abertura);
    // *cab is filled before the counts are checked, so after a Formato result it still holds what
    // was read.
    if (!LeExato(f.fd(), cab, TAMANHO_CABECALHO, 0))
        return resultado(ErroArquivo::Leitura);
    struct stat st {};
    if (::fstat(f.fd(), &st) != 0)
        return resultado(ErroArquivo::Leitura);
    // The file must be at least as long as its counts require. A longer file is accepted, and a
    // shorter one or bad counts give Formato.
    if (!ContagensValidas(*cab) ||
        static_cast<std::uintmax_t>(st.st_size) < TamanhoArquivoModelo(*cab))
        falha = ErroArquivo::Formato;
    return resultado(falha);
}

int LeRegistrosModelo(const std::filesystem::path& arquivo, CabecalhoModelo& cab,
                      ListaDados& dados, ListaAvaliandos& avaliandos) {
    // The counts in cab are used as they stand, normally those read by LeCabecalhoModelo.
    if (!ContagensValidas(cab))
        return 0;
    Descritor f(AbreLeitura(arquivo));
    if (!f.ok())
        return 0;
    const int n = cab.nDados, m = cab.nAvaliandos;
    // A fresh list gets one block, filled straight from the file; a list that already
    // holds records keeps them and has them overwritten.
    void* bloco = dados.empty() ? AlocaBlocoRegistros(sizeof(RegistroDado), std::size_t(n)) : nullptr;
    if (bloco) {
        auto* registros = static_cast<RegistroDado*>(bloco);
        dados.resize(static_cast<std::size_t>(n));
        for (std::size_t r = 0; r < dados.size(); ++r)
            dados[r].reset(::new (registros + r) RegistroDado);
    }
    // If there is no block, the list is cut or extended to n. Entries that are still empty get
    // their own record, and the existing ones are overwritten in place.
    dados.resize(static_cast<std::size_t>(n));
    avaliandos.resize(static_cast<std::size_t>(m));
    for (auto& d : dados)
        if (!d)
            d = std::make_unique<RegistroDado>();
    for (auto& a : avaliandos)
        if (!a)
            a = std::make_unique<RegistroAvaliando>();
    // The contiguous block is read in parallel parts. Otherwise the records are read in blocks of
    // 128 and copied one by one into the list's records.
    const bool ok =
        bloco ? LeExatoEmPartes(f.fd(), bloco, TAMANHO_DADO * std::size_t(n), off_t(TAMANHO_CABECALHO))
              : PercorreDados(f.fd(), n, [&](int r, const RegistroDado& d) {
                    *dados[static_cast<std::size_t>(r)] = d;
                    return true;
                });
    if (!ok) {
        // Nothing of a block read short is left undefined.
        if (bloco)
            std::memset(bloco, 0, TAMANHO_DADO * std::size_t(n));
        return 0;
    }
    // The evaluands follow the last observation and are read one record at a time.
    off_t offset = static_cast<off_t>(TAMANHO_CABECALHO + TAMANHO_DADO * std::size_t(n));
    for (auto& a : avaliandos) {
        if (!LeExato(f.fd(), a.get(), TAMANHO_AVALIANDO, offset))
            return 0;
        offset += static_cast<off_t>(TAMANHO_AVALIANDO);
    }
    // The enabled count is recomputed from the records rather than taken from the file's header.
    cab.nDadosHabilitados = ContaHabilitados(dados, n);
    return 1;
}

int GravaModelo(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                const ListaDados* dados, const ListaAvaliandos* avaliandos) {
    // The same write with an empty AjusteGravacao, so the observations go out unchanged.
    return GravaModelo(arquivo, cab, dados, avaliandos, AjusteGravacao{});
}

namespace {

// GravaModelo's write; with origem, the observations are copied from that open model file
// instead of dados (and origem is closed once they are).
int GravaModeloDe(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                  const ListaDados* dados, const ListaAvaliandos* avaliandos,
                  const AjusteGravacao& ajuste, ModeloAberto* origem) {
    if (!ContagensValidas(cab))
        return 0;
    const auto n = static_cast<std::size_t>(cab.nDados);
    const auto m = static_cast<std::size_t>(cab.nAvaliandos);
    // A null list means that part is not written and is accepted. A given list must have at least
    // qtd entries, all non-null.
    auto completa = [](const auto* lista, std::size_t qtd) {
        if (!lista)
            return true;
        if (lista->size() < qtd)
            return false;
        for (std::size_t i = 0; i < qtd; ++i)
            if (!(*lista)[i])
                return false;
        return true;
    };
    if (!completa(dados, n) || !completa(avaliandos, m))
        return 0;

    // All writing happens inside GravaArquivoSeguro's callback on the descriptor it passes, and
    // the callback's false or true becomes 0 or 1.
    return GravaArquivoSeguro(arquivo, [&](int fd) {
        // The header goes at offset 0. Everything after it is written at the running offset kept
        // by grava.
        if (!GravaExato(fd, &cab, TAMANHO_CABECALHO, 0))
            return false;
        off_t offset = static_cast<off_t>(TAMANHO_CABECALHO);
        // The disk starts on each few megabytes as soon as they are written, so that the
        // flush at the end waits only for the last ones (a hint: fsync reports errors).
        constexpr std::size_t TRECHO_DISCO = std::size_t(8) << 20;
        off_t enviado = 0;
        // Writes in slices of up to 8 MB and, once 8 MB have built up since the last hint, starts
        // writeback of that range. For 20 MB this means slices of 8, 8 and 4, with hints at 8 and
        // 16 MB. The result of sync_file_range is ignored.
        auto grava = [&](const void* p, std::size_t bytes) {
            const auto* c = static_cast<const char*>(p);
            while (bytes > 0) {
                const std::size_t k = std::min(bytes, TRECHO_DISCO);
                if (!GravaExato(fd, c, k, offset))
                    return false;
                offset += static_cast<off_t>(k);
                c += k;
                bytes -= k;
                if (std::size_t(offset - enviado) >= TRECHO_DISCO) {
                    ::sync_file_range(fd, enviado, offset - enviado, SYNC_FILE_RANGE_WRITE);
                    enviado = offset;
                }
            }
            return true;
        };
        auto gravaLista = [&](const auto& lista, std::size_t qtd) {
            using Registro = typename std::decay_t<decltype(lista)>::value_type::element_type;
            constexpr std::size_t tamanho = sizeof(Registro);
            // The staging buffer for runs that are not contiguous, up to 128 records.
            std::vector<Registro> bloco(std::min(REGISTROS_POR_BLOCO, std::max<std::size_t>(qtd, 1)));
            for (std::size_t i = 0; i < qtd;) {
                // Records that lie one after the other in memory go out in one write.
                std::size_t seguidos = 1;
                const auto* primeiro = reinterpret_cast<const char*>(lista[i].get());
                while (i + seguidos < qtd &&
                       reinterpret_cast<const char*>(lista[i + seguidos].get()) ==
                           primeiro + seguidos * tamanho)
                    ++seguidos;
                if (seguidos >= REGISTROS_POR_BLOCO) {
                    if (!grava(primeiro, seguidos * tamanho))
                        return false;
                    i += seguidos;
                    continue;
                }
                // A shorter run is not kept apart: the next k records are copied into the buffer
                // whether or not they are contiguous.
                const std::size_t k = std::min(bloco.size(), qtd - i);
                for (std::size_t j = 0; j < k; ++j)
                    std::memcpy(static_cast<void*>(&bloco[j]), lista[i + j].get(), tamanho);
                if (!grava(bloco.data(), k * tamanho))
                    return false;
                i += k;
            }
            return true;
        };
        const auto daLista = [&](std::size_t i, RegistroDado* destino, std::size_t k) {
            for (std::size_t j = 0; j < k; ++j)
                std::memcpy(static_cast<void*>(destino + j), (*dados)[i + j].get(), TAMANHO_DADO);
            return true;
        };
        if (origem) {
            // Read by blocks of a few hundred records from the open file.
            const auto doArquivo = [&](std::size_t i, RegistroDado* destino, std::size_t k) {
                return LeExato(origem->Descritor(), destino, k * TAMANHO_DADO,
                               off_t(TAMANHO_CABECALHO + i * TAMANHO_DADO));
            };
            // With a source file, the observations always go through GravaDadosAjustados, and a
            // missing ajuste becomes a no-op.
            const bool copiados = GravaDadosAjustados(
                doArquivo, n, ajuste ? ajuste : [](std::size_t, RegistroDado*, std::size_t) {},
                grava);
            // origem is closed as soon as the observations are copied, whether or not the copy
            // succeeded, and before the evaluands are written.
            origem->Fecha();
            if (!copiados)
                return false;
        } else if (dados && (ajuste ? !GravaDadosAjustados(daLista, n, ajuste, grava)
                                    : !gravaLista(*dados, n))) {
            return false;
        }
        // The evaluands always come last, right after the observations.
        if (avaliandos && !gravaLista(*avaliandos, m))
            return false;
        return true;
    }) ? 1 : 0;
}

} // namespace

int GravaModelo(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                const ListaDados* dados, const ListaAvaliandos* avaliandos,
                const AjusteGravacao& ajuste) {
    return GravaModeloDe(arquivo, cab, dados, avaliandos, ajuste, nullptr);
}

int GravaModeloCopiandoDados(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                             ModeloAberto& origem, const ListaAvaliandos* avaliandos,
                             const AjusteGravacao& ajuste) {
    // The source must be open and hold at least nDados records as the new header counts them. The
    // evaluands come from avaliandos, not from the source.
    if (!origem.Aberto() || !ContagensValidas(cab))
        return 0;
    struct stat st {};
    if (::fstat(origem.Descritor(), &st) != 0 ||
        std::uintmax_t(st.st_size) < TAMANHO_CABECALHO + TAMANHO_DADO * std::uintmax_t(cab.nDados))
        return 0;
    return GravaModeloDe(arquivo, cab, nullptr, avaliandos, ajuste, &origem);
}

ModeloAberto::ModeloAberto(const std::filesystem::path& arquivo) : m_fd(AbreLeitura(arquivo)) {}

ModeloAberto::~ModeloAberto() {
    Fecha();
}

// Setting -1 makes a second call a no-op, so the destructor after an explicit Fecha closes
// nothing.
void ModeloAberto::Fecha() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

int LeValoresModelo(const ModeloAberto& f, const CabecalhoModelo& cab, const int* colunas, int k,
                    double* valores, std::uint8_t* excluido) {
    // Every column index must lie in 0..MAX_VARIAVEIS-1. The caller provides room for nDados * k
    // values and nDados flags.
    if (!f.Aberto() || !ContagensValidas(cab) || k < 0 || k > MAX_VARIAVEIS)
        return 0;
    for (int p = 0; p < k; ++p)
        if (colunas[p] < 0 || colunas[p] >= MAX_VARIAVEIS)
            return 0;
    const auto n = static_cast<std::size_t>(cab.nDados);
    // Each part reads its records a block at a time into a buffer of its own and keeps only
    // the fields asked for.
    constexpr std::size_t POR_LEITURA = 512;
    std::atomic<bool> ok{true};
    // The records are split into parts of at least 8192 records, at most 4. Each part reads 512
    // records at a time into a buffer of its own, allocated with nothrow so that a lack of memory
    // gives 0.
    EmPartes(n, 8192, 4, [&](std::size_t inicio, std::size_t fim) {
        std::unique_ptr<RegistroDado[]> bloco(new (std::nothrow) RegistroDado[POR_LEITURA]);
        if (!bloco) {
            ok = false;
            return;
        }
        // A part also stops as soon as another part has failed.
        for (std::size_t r = inicio; r < fim && ok;) {
            const std::size_t qtd = std::min(POR_LEITURA, fim - r);
            if (!LeExato(f.Descritor(), bloco.get(), qtd * TAMANHO_DADO,
                         off_t(TAMANHO_CABECALHO + r * TAMANHO_DADO))) {
                ok = false;
                return;
            }
            for (std::size_t j = 0; j < qtd; ++j, ++r) {
                const RegistroDado& d = bloco[j];
                for (int p = 0; p < k; ++p)
                    valores[r * std::size_t(k) + std::size_t(p)] = d.dValores[colunas[p]];
                excluido[r] = d.bDesabilitado;
            }
        }
    });
    return ok ? 1 : 0;
}

int LeAvaliandosModelo(const ModeloAberto& f, const CabecalhoModelo& cab,
                       ListaAvaliandos& avaliandos) {
    if (!f.Aberto() || !ContagensValidas(cab))
        return 0;
    // The list takes nAvaliandos entries. Existing records are reused, and the missing ones are
    // created before they are read.
    avaliandos.resize(static_cast<std::size_t>(cab.nAvaliandos));
    off_t offset = static_cast<off_t>(TAMANHO_CABECALHO + TAMANHO_DADO * std::size_t(cab.nDados));
    for (auto& a : avaliandos) {
        if (!a)
            a = std::make_unique<RegistroAvaliando>();
        if (!LeExato(f.Descritor(), a.get(), TAMANHO_AVALIANDO, offset))
            return 0;
        offset += static_cast<off_t>(TAMANHO_AVALIANDO);
    }
    return 1;
}

int GravaResiduos(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                  const ListaTrabalho& trabalho) {
    if (!ContagensValidas(cab))
        return 0;
    const auto n = static_cast<std::size_t>(cab.nDados);
    if (trabalho.size() < n)
        return 0;
    for (std::size_t r = 0; r < n; ++r)
        if (!trabalho[r])
            return 0;
    // The file is opened without O_CREAT or O_TRUNC, so it must already exist, and only the header
    // and the residual fields are overwritten.
    Descritor f(::open(arquivo.c_str(), O_WRONLY | O_CLOEXEC));
    if (!f.ok())
        return 0;
    if (!GravaExato(f.fd(), &cab, TAMANHO_CABECALHO, 0))
        return 0;
    for (std::size_t r = 0; r < n; ++r) {
        // Record r's residuals lie at the header size, plus r whole records, plus the field's
        // offset within a record. The values beside them are left untouched.
        const off_t offset = static_cast<off_t>(TAMANHO_CABECALHO + TAMANHO_DADO * r +
                                                offsetof(RegistroDado, dResiduos));
        if (!GravaExato(f.fd(), trabalho[r]->dResiduos, sizeof(RegistroDado::dResiduos), offset))
            return 0;
    }
    // The result depends on fsync, so an error during writeback that the writes did not report
    // still gives 0.
    return ::fsync(f.fd()) == 0 ? 1 : 0;
}

int LeRegistroDado(const std::filesystem::path& arquivo, const CabecalhoModelo& cab, int r,
                   RegistroDado& dado) {
    // r must be one of 0..nDados-1 as cab counts them. Only that one record is read.
    if (!ContagensValidas(cab) || r < 0 || r >= cab.nDados)
        return 0;
    Descritor f(AbreLeitura(arquivo));
    if (!f.ok())
        return 0;
    const off_t offset = static_cast<off_t>(TAMANHO_CABECALHO + TAMANHO_DADO * std::size_t(r));
    return LeExato(f.fd(), &dado, TAMANHO_DADO, offset) ? 1 : 0;
}

int LeRegistrosTrabalho(const std::filesystem::path& arquivo, CabecalhoModelo& cab,
                        ListaTrabalho& trabalho) {
    // Clearing makes every work record a fresh one, whereas RecarregaRegistrosTrabalho reuses the
    // ones already in the list.
    trabalho.clear();
    return RecarregaRegistrosTrabalho(arquivo, cab, trabalho);
}

int RecarregaRegistrosTrabalho(const std::filesystem::path& arquivo, CabecalhoModelo& cab,
                               ListaTrabalho& trabalho) {
    if (!ContagensValidas(cab))
        return 0;
    Descritor f(AbreLeitura(arquivo));
    if (!f.ok())
        return 0;
    const int n = cab.nDados;
    // The list is cut or extended to n. Existing records are refilled by PreencheTrabalho, which
    // zeroes them first.
    trabalho.resize(static_cast<std::size_t>(n));
    int habilitados = 0;
    const bool ok = PercorreDados(f.fd(), n, [&](int r, const RegistroDado& d) {
        auto& t = trabalho[static_cast<std::size_t>(r)];
        if (!t)
            t = std::make_unique<RegistroTrabalho>();
        PreencheTrabalho(*t, cab, d, r);
        habilitados += d.bDesabilitado == 0;
        return true;
    });
    if (!ok)
        return 0;
    // The enabled count is stored only when every record was read.
    cab.nDadosHabilitados = habilitados;
    return 1;
}

int PercorreRegistrosTrabalho(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                              const std::function<void(int r, const RegistroTrabalho& t)>& f) {
    if (!ContagensValidas(cab))
        return 0;
    Descritor arq(AbreLeitura(arquivo));
    if (!arq.ok())
        return 0;
    // One record is reused for every call, so f must copy whatever it keeps beyond its own call.
    RegistroTrabalho t;
    const bool ok = PercorreDados(arq.fd(), cab.nDados, [&](int r, const RegistroDado& d) {
        PreencheTrabalho(t, cab, d, r);
        f(r, t);
        return true;
    });
    return ok ? 1 : 0;
}

int LeDadosTreinamento(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                       ListaTrabalho* treino, ListaTrabalho* validacao) {
    // The lists are appended to, not cleared. validacao may be null, and treino may not.
    if (!treino || !ContagensValidas(cab))
        return 0;
    Descritor f(AbreLeitura(arquivo));
    if (!f.ok())
        return 0;
    const bool ok = PercorreDados(f.fd(), cab.nDados, [&](int r, const RegistroDado& d) {
        if (d.bDesabilitado == 0) {
            auto t = std::make_unique<RegistroTrabalho>();
            PreencheTrabalho(*t, cab, d, r);
            treino->push_back(std::move(t));
        }
        // A record goes to treino when enabled and to validacao when its validation flag is
        // nonzero, so one record can appear in both.
        if (validacao && d.bValidacao != 0) {
            auto t = std::make_unique<RegistroTrabalho>();
            PreencheTrabalho(*t, cab, d, r);
            t->nValidacao = d.bValidacao;
            validacao->push_back(std::move(t));
        }
        return true;
    });
    return ok ? 1 : 0;
}

void CompactaCabecalho(CabecalhoModelo* destino, const CabecalhoModelo& origem) {
    if (!destino)
        return;
    // The whole header is copied first, so fields that are not packed below, and the slots past
    // the last enabled variable, keep their original values.
    if (destino != &origem)
        std::memcpy(destino, &origem, sizeof origem);
    const int k = NumeroVariaveis(origem);
    const int nEq = std::clamp(origem.nEquacoes, 0, MAX_EQUACOES);
    int j = 0;
    // Packs the listed per-variable fields of the enabled variables to the front, in order. Flags
    // 1, 0, 1 move variable 2's fields to slot 1, so header slot j matches a work record's
    // dValores[j].
    for (int v = 0; v < k; ++v) {
        if (origem.bHabilitada[v] != 1)
            continue;
        std::memcpy(destino->szNomes[j], origem.szNomes[v], sizeof origem.szNomes[v]);
        destino->nRelacao[j] = origem.nRelacao[v];
        destino->nCasasDecimais[j] = origem.nCasasDecimais[v];
        destino->nClassesFrequencia[j] = origem.nClassesFrequencia[v];
        destino->nTransformacaoVariavel[j] = origem.nTransformacaoVariavel[v];
        // Only the first nEquacoes equation columns are moved, with the count clamped to
        // 0..MAX_EQUACOES.
        for (int e = 0; e < nEq; ++e) {
            destino->nTransformacao[j][e] = origem.nTransformacao[v][e];
            destino->dT[j][e] = origem.dT[v][e];
            destino->dCoeficiente[j][e] = origem.dCoeficiente[v][e];
            destino->dSignificancia[j][e] = origem.dSignificancia[v][e];
            destino->dExpoente[j][e] = origem.dExpoente[v][e];
        }
        ++j;
    }
}

void MoveDependenteParaFim(CabecalhoModelo& cab, bool bDesabilita, ListaDados* dados) {
    const int k = NumeroVariaveis(cab);
    const int d = cab.nDependente;
    const int u = k - 1;
    // Nothing changes when the dependent index is invalid or is already the last variable.
    if (d < 0 || d >= u)
        return;
    // Swaps the dependent d with the last variable u across the header's per-variable fields, with
    // the text fields over their fixed widths. With k = 5 and nDependente = 1, columns 1 and 4
    // trade places.
    std::swap_ranges(cab.szNomes[d], cab.szNomes[d] + 31, cab.szNomes[u]);
    std::swap_ranges(cab.szDescricoes[d], cab.szDescricoes[d] + 601, cab.szDescricoes[u]);
    std::swap_ranges(cab.szCodigoVariavel[d], cab.szCodigoVariavel[d] + 6,
                     cab.szCodigoVariavel[u]);
    std::swap_ranges(cab.szDataEvento[d], cab.szDataEvento[d] + 11, cab.szDataEvento[u]);
    Troca(cab.nCasasDecimais, d, u);
    Troca(cab.nTipo, d, u);
    Troca(cab.nRelacao, d, u);
    Troca(cab.nReservadoVariavel, d, u);
    Troca(cab.nLarguraDados, d, u);
    Troca(cab.nDistribuicao, d, u);
    Troca(cab.nTransformacaoVariavel, d, u);
    // An area variable at either position follows its column to the other position.
    if (cab.nVariavelArea == d)
        cab.nVariavelArea = u;
    else if (cab.nVariavelArea == u)
        cab.nVariavelArea = d;
    cab.nDependente = u;
    // nCalculado is reset to 0 because the columns have moved.
    cab.nCalculado = 0;
    // bHabilitada is not in the swap. With bDesabilita, it is slot d, now holding the former last
    // variable, that gets disabled.
    if (bDesabilita)
        cab.bHabilitada[d] = 0;
    if (!dados || cab.nDados <= 0)
        return;
    // Only the first min(size, nDados) records are changed, and null entries are skipped. The
    // residuals stay where they are.
    const std::size_t n = std::min<std::size_t>(dados->size(), std::size_t(cab.nDados));
    for (std::size_t r = 0; r < n; ++r) {
        RegistroDado* reg = (*dados)[r].get();
        if (!reg)
            continue;
        Troca(reg->dValores, d, u);
        Troca(reg->crTexto, d, u);
        Troca(reg->crFundo, d, u);
        Troca(reg->bNegrito, d, u);
        Troca(reg->bItalico, d, u);
        Troca(reg->bSublinhado, d, u);
    }
}
