/*
 * Runs an outside converter on a worker thread and passes rich text to or from it through one
 * shared buffer. Open claims the process-wide slot and starts Converte. The converter then calls
 * the static Saida (reading) or Entrada (writing), which find the object through the slot. Each
 * hand-over waits on m_eventoPrograma on one side and m_eventoConversor on the other, so only one
 * side touches the buffer at a time. Conclui drains or closes the stream and joins the worker.
 */
#include "report_editor/conversor_formato.h"

#include "model/arquivo_seguro.h"
#include "resources/textos.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

void EventoManual::Set() {
    {
        std::lock_guard<std::mutex> trava(m_mutex);
        m_bSinalizado = true;
    }
    m_cv.notify_all();
}

void EventoManual::Reset() {
    std::lock_guard<std::mutex> trava(m_mutex);
    m_bSinalizado = false;
}

void EventoManual::Wait() {
    std::unique_lock<std::mutex> trava(m_mutex);
    // The predicate returns at once when the event is already set and outlasts spurious wake-ups.
    m_cv.wait(trava, [this] { return m_bSinalizado; });
}

namespace {

// The conversion that runs, for the converter's callbacks.
std::mutex g_mutexVaga;
CFormatConverter* g_pVaga = nullptr;

CFormatConverter* Vaga() {
    std::lock_guard<std::mutex> trava(g_mutexVaga);
    return g_pVaga;
}

} // namespace

CFormatConverter::CFormatConverter(std::unique_ptr<BibliotecaConversor> biblioteca, Status status,
                                   void* janelaPrincipal)
    : CProgressFile(-1, std::move(status)), m_pBiblioteca(std::move(biblioteca)) {
    if (m_pBiblioteca && m_pBiblioteca->InitConverter32)
        m_pBiblioteca->InitConverter32(janelaPrincipal, "QUELTO");
}

CFormatConverter::~CFormatConverter() { Conclui(); }

bool CFormatConverter::Conclui() {
    // With no worker, as after an empty read or a second call, only the last result is returned.
    if (!m_trabalhador.joinable())
        return !m_bErro;
    if (m_bLeitura) {
        // Blocks nobody read are let go until the converter ends.
        while (!m_bConcluido) {
            m_nContagem = 0;
            m_eventoPrograma.Set();
            m_eventoConversor.Wait();
            m_eventoConversor.Reset();
        }
    } else if (!m_bConcluido) {
        m_eventoConversor.Wait();
        if (!m_bConcluido) {
            // An empty block ends the converter's input.
            m_nContagem = 0;
            m_eventoConversor.Reset();
            m_eventoPrograma.Set();
            m_eventoConversor.Wait();
        }
        m_eventoConversor.Reset();
    }
    m_trabalhador.join();
    return !m_bErro;
}

bool CFormatConverter::IsFormatCorrect(const std::filesystem::path& arquivo) const {
    if (!m_pBiblioteca || !m_pBiblioteca->IsFormatCorrect32)
        return false;
    char classe[256] = {};
    return m_pBiblioteca->IsFormatCorrect32(arquivo.c_str(), classe) == 1;
}

bool CFormatConverter::Open(const std::filesystem::path& arquivo, bool bLeitura, int& erro) {
    erro = 0;
    if (m_trabalhador.joinable()) {
        erro = EBUSY;
        return false;
    }
    // The file is opened only to check it, to create or truncate it for writing, and to measure
    // it; the converter gets only its name.
    const int fd = ::open(arquivo.c_str(),
                          (bLeitura ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC) | O_CLOEXEC, 0666);
    if (fd < 0) {
        erro = errno;
        return false;
    }
    const off_t tamanho = ::lseek(fd, 0, SEEK_END);
    ::close(fd);
    m_bLeitura = bLeitura;
    // An empty file to read starts no worker; m_bConcluido stays set, so Read then returns 0 at
    // once.
    if (bLeitura && tamanho == 0)
        return true;
    if (!m_pBiblioteca || !(bLeitura ? !!m_pBiblioteca->ForeignToRtf32 : !!m_pBiblioteca->RtfToForeign32)) {
        erro = EIO; // a converter that cannot run: reported as a failed conversion
        return false;
    }
    {
        // The slot is claimed under its mutex after every other check, so a failed Open does not
        // hold it.
        std::lock_guard<std::mutex> trava(g_mutexVaga);
        if (g_pVaga) {
            erro = EBUSY;
            return false;
        }
        g_pVaga = this;
    }
    m_arquivo = arquivo.string();
    m_eventoConversor.Reset();
    m_eventoPrograma.Reset();
    m_bConcluido = false;
    m_bErro = false;
    m_buffer.assign(TAMANHO_BLOCO_CONVERSOR, '\0');
    m_nContagem = 0;
    m_nInicio = 0;
    m_trabalhador = std::thread(&CFormatConverter::Converte, this);
    return true;
}

void CFormatConverter::Converte() {
    m_nPercentual = 0;
    char classe[256] = {};
    char subconjunto[256] = {};
    int r;
    if (m_bLeitura) {
        r = m_pBiblioteca->ForeignToRtf32(m_arquivo.c_str(), nullptr, m_buffer.data(), classe,
                                          subconjunto, &CFormatConverter::Saida);
        // Waits until the program has taken the last block handed over before reporting the end.
        m_eventoPrograma.Wait();
        m_eventoPrograma.Reset();
    } else {
        r = m_pBiblioteca->RtfToForeign32(m_arquivo.c_str(), nullptr, m_buffer.data(), classe,
                                          &CFormatConverter::Entrada);
    }
    {
        // The slot is freed before the finished flag and the event are set, so it is already free
        // when the program sees the end.
        std::lock_guard<std::mutex> trava(g_mutexVaga);
        g_pVaga = nullptr;
    }
    if (r != 0)
        m_bErro = true;
    m_nPercentual = 100;
    m_bConcluido = true;
    m_eventoConversor.Set();
}

int CFormatConverter::Saida(int nBytes, int nPercentual) {
    CFormatConverter* c = Vaga();
    if (!c || c->m_buffer.empty())
        return -9;
    c->m_nPercentual = nPercentual;
    // A call with no bytes only reports progress and does not wake the program.
    if (nBytes == 0)
        return 0;
    // Waits until the program asks for a block; the event stays set after the previous hand-over,
    // so from the second block on this passes at once.
    c->m_eventoPrograma.Wait();
    c->m_eventoPrograma.Reset();
    // The clamp keeps the count within the buffer: 5000 gives 4096, and -3 gives 0.
    c->m_nContagem = std::clamp(nBytes, 0, TAMANHO_BLOCO_CONVERSOR);
    c->m_eventoConversor.Set();
    // Returns to the converter only after the program has taken every byte, so the buffer is free
    // to refill.
    c->m_eventoPrograma.Wait();
    return 0;
}

int CFormatConverter::Entrada(int, int nPercentual) {
    CFormatConverter* c = Vaga();
    if (!c || c->m_buffer.empty())
        return -8;
    c->m_nPercentual = nPercentual;
    c->m_eventoConversor.Set();
    c->m_eventoPrograma.Wait();
    c->m_eventoPrograma.Reset();
    // The count the program set is the length of the converter's next input; 0, as Conclui sends,
    // ends it.
    return c->m_nContagem;
}

void CFormatConverter::MostraProgresso() {
    const int p = m_nPercentual;
    if (p != m_nPercentualMostrado) {
        m_nPercentualMostrado = p;
        MostraPercentual(p);
    }
}

long CFormatConverter::Read(char* destino, std::size_t n) {
    if (m_bConcluido)
        return 0;
    std::size_t copiados = 0;
    while (copiados < n) {
        if (m_nContagem == 0) {
            m_eventoPrograma.Set(); // the next block
            m_eventoConversor.Wait();
            m_eventoConversor.Reset();
            if (m_bErro) {
                errno = EIO;
                return -1;
            }
            if (m_bConcluido)
                break;
            m_nInicio = 0;
        }
        // Copies what is left of the current block: with 4096 bytes ready and n 1000, m_nInicio
        // moves to 1000, and 3096 bytes wait for the next call.
        const std::size_t k = std::min(n - copiados, static_cast<std::size_t>(m_nContagem));
        std::memcpy(destino + copiados, m_buffer.data() + m_nInicio, k);
        m_nInicio += k;
        m_nContagem -= static_cast<int>(k);
        copiados += k;
        MostraProgresso();
    }
    MostraProgresso();
    return static_cast<long>(copiados);
}

bool CFormatConverter::Write(std::string_view bytes) {
    if (!m_trabalhador.joinable() || m_bLeitura) {
        errno = EIO;
        return false;
    }
    while (!bytes.empty()) {
        // Each block waits until Entrada asks for it; a finished or failed converter ends the loop
        // with EIO.
        m_eventoConversor.Wait();
        m_eventoConversor.Reset();
        if (m_bErro || m_bConcluido) {
            errno = EIO;
            return false;
        }
        // Text is cut into buffer-sized blocks: 10000 bytes go as 4096, 4096 and 1808.
        const std::size_t k = std::min(bytes.size(), static_cast<std::size_t>(TAMANHO_BLOCO_CONVERSOR));
        std::memcpy(m_buffer.data(), bytes.data(), k);
        m_nContagem = static_cast<int>(k);
        bytes.remove_prefix(k);
        m_eventoPrograma.Set();
    }
    Mostra(Texto(324));
    return true;
}

bool CFormatConverter::Seek(long long deslocamento, int origem, std::uint64_t& posicao) {
    posicao = 0;
    // A zero offset from any origin, or any offset from the current position, succeeds with
    // position 0.
    if (deslocamento != 0 && (origem == SEEK_SET || origem == SEEK_END)) {
        errno = ENOTSUP;
        return false;
    }
    return true;
}

bool CFormatConverter::Duplicate() {
    errno = ENOTSUP;
    return false;
}

bool CFormatConverter::SetLength(std::uint64_t) { return Duplicate(); }
bool CFormatConverter::LockRange(std::uint64_t, std::uint64_t) { return Duplicate(); }
bool CFormatConverter::UnlockRange(std::uint64_t, std::uint64_t) { return Duplicate(); }

bool GravaConvertido(const std::filesystem::path& destino, std::unique_ptr<BibliotecaConversor> biblioteca,
                     std::string_view rtf, CProgressFile::Status status, void* janelaPrincipal) {
    return GravaArquivoSeguroPorNome(destino, [&](int, const std::filesystem::path& temporario) {
        CFormatConverter conversor(std::move(biblioteca), std::move(status), janelaPrincipal);
        int erro = 0;
        // The converter writes the temporary file by its name, and the descriptor passed to the
        // lambda is not used.
        if (!conversor.Open(temporario, false, erro)) {
            errno = erro;
            return false;
        }
        const bool escrito = conversor.Write(rtf);
        // Conclui runs before escrito is checked, so the worker is joined even when Write failed.
        if (!conversor.Conclui() || !escrito) {
            errno = EIO;
            return false;
        }
        return true;
    });
}
