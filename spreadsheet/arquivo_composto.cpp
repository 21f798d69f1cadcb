/*
 * Reads and writes a compound file on top of CArquivoBlocos, where sector s is block s + 1. The
 * FAT, the mini FAT, the sector lists and the 128-byte directory entries are held in memory, and
 * the methods that change the tree or a stream end with Persiste, which writes them back. Sectors
 * are only appended at the end and released by compacting the file, so a release renumbers every
 * sector reference. Streams below LIMITE_MINI live in 64-byte mini sectors inside the root entry's
 * stream. NoDiretorio nodes mirror the storage tree, and path lookups move m_atual, saving and
 * restoring it through m_pilha.
 */
#include "spreadsheet/arquivo_composto.h"

#include "model/arquivo_seguro.h"
#include "spreadsheet/codec_le.h"
#include "spreadsheet/texto_utf16.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr uint32_t SETOR = 512;
constexpr uint32_t MINI = 64;
// A sector holds 128 four-byte entries. A DIFAT sector uses 127 of them for FAT sector numbers and
// the last for the next DIFAT sector.
constexpr uint32_t POR_SETOR = SETOR / 4; // table entries per sector
constexpr uint32_t POR_DIFAT = POR_SETOR - 1;

// Ceiling division: Teto(1300, 512) = 3.
uint64_t Teto(uint64_t a, uint64_t b) { return (a + b - 1) / b; }

std::vector<std::u16string_view> Partes(std::u16string_view c) {
    std::vector<std::u16string_view> partes;
    size_t i = 0;
    while (i <= c.size()) {
        size_t j = c.find(u'\\', i);
        if (j == std::u16string_view::npos) j = c.size();
        if (j > i) partes.push_back(c.substr(i, j - i));
        i = j + 1;
    }
    return partes;
}
} // namespace

CArquivoComposto::CArquivoComposto() = default;
CArquivoComposto::~CArquivoComposto() { Fecha(); }

void CArquivoComposto::Fecha() {
    m_blocos.Fecha();
    m_fat.clear();
    m_miniFat.clear();
    m_setoresFat.clear();
    m_setoresDifat.clear();
    m_dir.clear();
    m_raiz.reset();
    m_atual = nullptr;
    m_pilha.clear();
    m_nFatUsados = m_nMiniUsados = 0;
}

bool CArquivoComposto::Cria(const std::filesystem::path& caminho) {
    Fecha();
    // Inicia takes over the new descriptor, and a failed open passes -1, which makes Inicia fail.
    return Inicia(::open(caminho.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666), caminho);
}

bool CArquivoComposto::Inicia(int fd, const std::filesystem::path& caminho) {
    if (!m_blocos.AdotaDescritor(fd, caminho)) return false;
    m_cab.Inicia();
    uint8_t bloco[SETOR];
    m_cab.Grava(bloco);
    // Lays out the smallest file: the header in block 0, sector 0 as the only FAT sector and
    // sector 1 as the directory. The FAT marks sector 0 as a FAT sector and sector 1 as a
    // one-sector chain.
    m_blocos.AcrescentaBloco(bloco);
    m_fat.assign(POR_SETOR, SETOR_LIVRE);
    m_fat[0] = SETOR_FAT;
    m_fat[1] = FIM_CADEIA;
    m_nFatUsados = 2;
    m_setoresFat = {0};
    std::memset(bloco, 0xFF, SETOR);
    m_blocos.AcrescentaBloco(bloco); // sector 0: the FAT
    std::memset(bloco, 0, SETOR);
    m_blocos.AcrescentaBloco(bloco); // sector 1: the directory
    EntradaDiretorio raiz;
    raiz.DefineNome(u"Root Entry");
    raiz.nTipo = ENTRADA_RAIZ;
    m_dir = {raiz};
    m_raiz = std::make_unique<NoDiretorio>();
    m_atual = m_raiz.get();
    Persiste();
    // Block writes are not checked one by one. The sticky error flag is tested once, after
    // Persiste.
    if (m_blocos.HouveErro()) {
        Fecha();
        return false;
    }
    return true;
}

bool CArquivoComposto::CriaSeguro(const std::filesystem::path& destino,
                                  const std::function<bool()>& preenche) {
    Fecha();
    const auto escreve = [&](int fd, const std::filesystem::path& temporario) {
        // A descriptor of our own: the safe save closes its one before the rename.
        return Inicia(::fcntl(fd, F_DUPFD_CLOEXEC, 0), temporario) && preenche() &&
               !m_blocos.HouveErro();
    };
    const bool ok = GravaArquivoSeguroPorNome(destino, escreve);
    if (!ok) {
        // errno is kept across Fecha because closing may change it, and the caller reads the
        // failure from it.
        const int erro = errno;
        Fecha();
        errno = erro;
        return false;
    }
    // The descriptor now refers to the file under its destination name, so the recorded path
    // follows it.
    m_blocos.MudaCaminho(destino);
    return true;
}

// ---- allocation ----------------------------------------------------------------------

void CArquivoComposto::CresceFat() {
    // Called only from AlocaSetor when every entry is used, so the new FAT sector's number equals
    // the old table size. That number is the first entry of the range the sector describes: with
    // 128 entries it becomes sector 128 and the table grows to 256.
    int32_t s = static_cast<int32_t>(m_fat.size());
    m_fat.resize(m_fat.size() + POR_SETOR, SETOR_LIVRE);
    m_fat[s] = SETOR_FAT;
    m_nFatUsados = static_cast<size_t>(s) + 1;
    uint8_t bloco[SETOR];
    std::memset(bloco, 0xFF, SETOR);
    m_blocos.AcrescentaBloco(bloco);
    size_t i = m_setoresFat.size();
    m_setoresFat.push_back(s);
    m_cab.nSetoresFat = static_cast<uint32_t>(m_setoresFat.size());
    if (i < DIFAT_CABECALHO) {
        m_cab.difat[i] = s;
        return;
    }
    // This is the count of DIFAT sectors needed for i + 1 FAT sectors. The first FAT sector past
    // the header needs one, and another is needed after every 127 more.
    if (Teto(i - DIFAT_CABECALHO + 1, POR_DIFAT) > m_setoresDifat.size()) {
        // The new FAT sector left 127 free entries: the DIFAT sector takes the next one.
        int32_t d = static_cast<int32_t>(m_nFatUsados++);
        m_fat[d] = SETOR_DIFAT;
        m_blocos.AcrescentaBloco(bloco);
        if (m_setoresDifat.empty()) m_cab.nPrimeiroDifat = d;
        m_setoresDifat.push_back(d);
        m_cab.nSetoresDifat = static_cast<uint32_t>(m_setoresDifat.size());
    }
}

int32_t CArquivoComposto::AlocaSetor(const uint8_t* conteudo) {
    // New sectors are only appended, so the used sectors stay 0 to m_nFatUsados - 1 and the new
    // sector's block is the one being appended. The caller links it into a chain.
    if (m_nFatUsados >= m_fat.size()) CresceFat();
    int32_t s = static_cast<int32_t>(m_nFatUsados++);
    m_fat[s] = FIM_CADEIA;
    m_blocos.AcrescentaBloco(conteudo);
    return s;
}

int32_t CArquivoComposto::AlocaMini() {
    // A full mini FAT gets one more sector on the end of its chain, reached by walking the FAT for
    // at most m_fat.size() steps. That sector adds 128 mini entries.
    if (m_nMiniUsados >= m_miniFat.size()) {
        uint8_t bloco[SETOR];
        std::memset(bloco, 0xFF, SETOR);
        int32_t s = AlocaSetor(bloco);
        if (m_cab.nPrimeiroMiniFat < 0) {
            m_cab.nPrimeiroMiniFat = s;
        } else {
            int32_t ultimo = m_cab.nPrimeiroMiniFat;
            for (size_t passos = 0; m_fat[ultimo] >= 0 && passos < m_fat.size(); ++passos)
                ultimo = m_fat[ultimo];
            m_fat[ultimo] = s;
        }
        ++m_cab.nSetoresMiniFat;
        m_miniFat.resize(m_miniFat.size() + POR_SETOR, SETOR_LIVRE);
    }
    int32_t m = static_cast<int32_t>(m_nMiniUsados++);
    m_miniFat[m] = FIM_CADEIA;
    return m;
}

void CArquivoComposto::GravaCadeia(const uint8_t* dados, uint64_t tamanho, int32_t& inicio) {
    // Rewrites a chain in place: existing sectors are reused in order, extra ones are released,
    // and missing ones are appended and linked.
    if (tamanho == 0 && inicio == FIM_CADEIA) return;
    std::vector<int32_t> cadeia;
    SegueCadeia(inicio, cadeia);
    size_t precisa = Teto(tamanho, SETOR);
    // The chain is cut after the sectors still needed, or emptied, before the release. It is then
    // followed again because LiberaSetores renumbers sectors and remaps inicio when that is one of
    // the fields it updates.
    if (cadeia.size() > precisa) {
        std::vector<int32_t> sobra(cadeia.begin() + precisa, cadeia.end());
        if (precisa == 0) inicio = FIM_CADEIA;
        else m_fat[cadeia[precisa - 1]] = FIM_CADEIA;
        LiberaSetores(sobra);
        cadeia.clear();
        SegueCadeia(inicio, cadeia);
    }
    uint8_t bloco[SETOR];
    int32_t anterior = FIM_CADEIA;
    for (size_t i = 0; i < precisa; ++i) {
        // The last sector gets the remaining bytes plus zero padding: 1300 bytes fill two sectors
        // and 276 bytes of a third.
        size_t n = std::min<uint64_t>(SETOR, tamanho - SETOR * i);
        std::memcpy(bloco, dados + SETOR * i, n);
        std::memset(bloco + n, 0, SETOR - n);
        if (i < cadeia.size()) {
            m_blocos.GravaBloco(static_cast<uint32_t>(cadeia[i]) + 1, bloco);
            anterior = cadeia[i];
            continue;
        }
        int32_t s = AlocaSetor(bloco);
        if (anterior == FIM_CADEIA) inicio = s;
        else m_fat[anterior] = s;
        anterior = s;
    }
}

std::vector<uint8_t> CArquivoComposto::LeMiniStream() {
    std::vector<uint8_t> mini;
    const EntradaDiretorio& raiz = m_dir[0];
    std::vector<int32_t> cadeia;
    if (raiz.nInicio >= 0 && SegueCadeia(raiz.nInicio, cadeia))
        LeCadeia(cadeia, std::min<uint64_t>(raiz.nTamanho, cadeia.size() * uint64_t{SETOR}), mini);
    mini.resize(m_nMiniUsados * MINI, 0);
    return mini;
}

void CArquivoComposto::GravaCadeiaMini(const uint8_t* dados, uint64_t tamanho, int32_t& inicio) {
    if (tamanho == 0 && inicio == FIM_CADEIA) return;
    std::vector<int32_t> cadeia;
    SegueCadeiaMini(inicio, cadeia);
    // Works like GravaCadeia, counted in 64-byte mini sectors: 150 bytes need 3.
    size_t precisa = Teto(tamanho, MINI);
    if (cadeia.size() > precisa) {
        std::vector<int32_t> sobra(cadeia.begin() + precisa, cadeia.end());
        if (precisa == 0) inicio = FIM_CADEIA;
        else m_miniFat[cadeia[precisa - 1]] = FIM_CADEIA;
        LiberaMini(sobra);
        cadeia.clear();
        SegueCadeiaMini(inicio, cadeia);
    }
    if (tamanho == 0) return;
    if (m_dir[0].nInicio < 0) {
        uint8_t zeros[SETOR] = {};
        m_dir[0].nInicio = AlocaSetor(zeros);
    }
    std::vector<uint8_t> mini = LeMiniStream();
    int32_t anterior = cadeia.empty() ? FIM_CADEIA : cadeia.back();
    while (cadeia.size() < precisa) {
        int32_t m = AlocaMini();
        if (anterior == FIM_CADEIA) inicio = m;
        else m_miniFat[anterior] = m;
        anterior = m;
        cadeia.push_back(m);
    }
    // The mini stream is edited in memory and written back whole through the root's chain. The
    // root's size then covers every used mini sector.
    mini.resize(m_nMiniUsados * MINI, 0);
    for (size_t i = 0; i < precisa; ++i) {
        size_t n = std::min<uint64_t>(MINI, tamanho - MINI * i);
        std::memcpy(mini.data() + MINI * static_cast<size_t>(cadeia[i]), dados + MINI * i, n);
    }
    m_dir[0].nTamanho = static_cast<uint32_t>(mini.size());
    GravaCadeia(mini.data(), mini.size(), m_dir[0].nInicio);
}

// ---- release ---------------------------------------------------------------------------

void CArquivoComposto::LiberaSetores(std::vector<int32_t> setores) {
    std::sort(setores.begin(), setores.end());
    setores.erase(std::unique(setores.begin(), setores.end()), setores.end());
    if (setores.empty()) return;
    // Deleting the blocks moves every later block down, so the remaining sectors are renumbered.
    // With sectors 0 to 5 and 2 and 4 released, novo maps 0, 1, 3 and 5 to 0, 1, 2 and 3.
    std::vector<char> removido(m_fat.size(), 0);
    std::vector<uint32_t> blocos;
    for (int32_t s : setores) {
        removido[s] = 1;
        blocos.push_back(static_cast<uint32_t>(s) + 1);
    }
    m_blocos.ApagaBlocos(blocos);
    std::vector<int32_t> novo(m_fat.size(), SETOR_LIVRE);
    int32_t n = 0;
    for (size_t s = 0; s < m_fat.size(); ++s)
        if (!removido[s]) novo[s] = n++;
    // A link to a released sector follows that sector's own FAT entry until it reaches a kept
    // sector or a negative mark. A chain running through it is thereby spliced, and marks pass
    // through unchanged. The step bound stops on a looping chain.
    auto remapeia = [&](int32_t v) {
        for (size_t passos = 0; v >= 0 && static_cast<size_t>(v) < m_fat.size() && removido[v] &&
                                passos < m_fat.size();
             ++passos)
            v = m_fat[v];
        return v >= 0 && static_cast<size_t>(v) < m_fat.size() ? novo[v] : v;
    };
    std::vector<int32_t> fat;
    fat.reserve(m_fat.size());
    for (size_t s = 0; s < m_fat.size(); ++s)
        if (!removido[s]) fat.push_back(remapeia(m_fat[s]));
    fat.resize(m_fat.size(), SETOR_LIVRE);
    for (int32_t& s : m_setoresFat) s = remapeia(s);
    for (int32_t& s : m_setoresDifat) s = remapeia(s);
    for (int32_t& s : m_cab.difat) s = remapeia(s);
    m_cab.nPrimeiroDiretorio = remapeia(m_cab.nPrimeiroDiretorio);
    m_cab.nPrimeiroMiniFat = remapeia(m_cab.nPrimeiroMiniFat);
    m_cab.nPrimeiroDifat = remapeia(m_cab.nPrimeiroDifat);
    for (size_t i = 0; i < m_dir.size(); ++i) {
        EntradaDiretorio& e = m_dir[i];
        // Entry 0 and streams of at least LIMITE_MINI bytes start in the FAT. Smaller streams and
        // storages hold mini sector numbers or none, so they are left alone.
        if (i == 0 || (e.nTipo != ENTRADA_VAZIA && e.nTamanho >= LIMITE_MINI))
            e.nInicio = remapeia(e.nInicio);
    }
    m_fat.swap(fat);
    m_nFatUsados -= setores.size();

    // A FAT that ends in a whole free sector gives that sector back.
    if (m_setoresFat.size() > 1 && m_fat.size() - m_nFatUsados >= POR_SETOR) {
        int32_t ultimo = m_setoresFat.back();
        m_setoresFat.pop_back();
        if (m_setoresFat.size() < DIFAT_CABECALHO) m_cab.difat[m_setoresFat.size()] = SETOR_LIVRE;
        m_cab.nSetoresFat = static_cast<uint32_t>(m_setoresFat.size());
        m_fat.resize(m_fat.size() - POR_SETOR);
        std::vector<int32_t> liberar = {ultimo};
        size_t difatNecessarios = m_setoresFat.size() > DIFAT_CABECALHO
                                      ? Teto(m_setoresFat.size() - DIFAT_CABECALHO, POR_DIFAT)
                                      : 0;
        while (m_setoresDifat.size() > difatNecessarios) {
            liberar.push_back(m_setoresDifat.back());
            m_setoresDifat.pop_back();
        }
        m_cab.nSetoresDifat = static_cast<uint32_t>(m_setoresDifat.size());
        if (m_setoresDifat.empty()) m_cab.nPrimeiroDifat = FIM_CADEIA;
        for (int32_t s : liberar) m_fat[s] = FIM_CADEIA;
        LiberaSetores(liberar);
    }
}

void CArquivoComposto::LiberaMini(std::vector<int32_t> mini) {
    std::sort(mini.begin(), mini.end());
    mini.erase(std::unique(mini.begin(), mini.end()), mini.end());
    if (mini.empty()) return;
    // Rebuilds the mini stream without the released mini sectors, keeping the rest in order. The
    // mini FAT and the small streams' starts are renumbered the same way LiberaSetores does it.
    // Entry 0 is skipped because its start is a regular sector.
    std::vector<uint8_t> fluxo = LeMiniStream();
    std::vector<char> removido(m_miniFat.size(), 0);
    for (int32_t m : mini) removido[m] = 1;
    std::vector<int32_t> novo(m_miniFat.size(), SETOR_LIVRE);
    std::vector<uint8_t> restante;
    int32_t n = 0;
    for (size_t m = 0; m < m_nMiniUsados; ++m) {
        if (removido[m]) continue;
        novo[m] = n++;
        restante.insert(restante.end(), fluxo.begin() + MINI * m, fluxo.begin() + MINI * (m + 1));
    }
    auto remapeia = [&](int32_t v) {
        for (size_t passos = 0; v >= 0 && static_cast<size_t>(v) < m_miniFat.size() &&
                                removido[v] && passos < m_miniFat.size();
             ++passos)
            v = m_miniFat[v];
        return v >= 0 && static_cast<size_t>(v) < m_miniFat.size() ? novo[v] : v;
    };
    std::vector<int32_t> tabela;
    for (size_t m = 0; m < m_miniFat.size(); ++m)
        if (!removido[m]) tabela.push_back(remapeia(m_miniFat[m]));
    tabela.resize(m_miniFat.size(), SETOR_LIVRE);
    for (size_t i = 1; i < m_dir.size(); ++i) {
        EntradaDiretorio& e = m_dir[i];
        if (e.nTipo != ENTRADA_VAZIA && e.nTamanho < LIMITE_MINI) e.nInicio = remapeia(e.nInicio);
    }
    m_miniFat.swap(tabela);
    m_nMiniUsados -= mini.size();
    m_dir[0].nTamanho = static_cast<uint32_t>(restante.size());
    GravaCadeia(restante.data(), restante.size(), m_dir[0].nInicio);

    // When a whole mini FAT sector's worth of entries is unused, the last sector of the mini FAT
    // chain is cut off and released.
    if (m_miniFat.size() - m_nMiniUsados >= POR_SETOR) {
        std::vector<int32_t> cadeia;
        SegueCadeia(m_cab.nPrimeiroMiniFat, cadeia);
        if (!cadeia.empty()) {
            if (cadeia.size() == 1) m_cab.nPrimeiroMiniFat = FIM_CADEIA;
            else m_fat[cadeia[cadeia.size() - 2]] = FIM_CADEIA;
            --m_cab.nSetoresMiniFat;
            m_miniFat.resize(m_miniFat.size() - POR_SETOR);
            LiberaSetores({cadeia.back()});
        }
    }
}

// ---- persisting --------------------------------------------------------------------

void CArquivoComposto::GravaDiretorio() {
    // Four 128-byte entries fit in a sector, and the buffer is rounded up to whole sectors with
    // zeros where no entry is. Six entries give 1024 bytes.
    std::vector<uint8_t> buffer(SETOR * Teto(m_dir.size(), 4), 0);
    for (size_t i = 0; i < m_dir.size(); ++i) m_dir[i].Grava(buffer.data() + 128 * i);
    GravaCadeia(buffer.data(), buffer.size(), m_cab.nPrimeiroDiretorio);
}

void CArquivoComposto::Persiste() {
    // The directory is written first because writing it can allocate or release sectors, which
    // changes the header and tables written after it.
    GravaDiretorio();
    uint8_t bloco[SETOR];
    m_cab.Grava(bloco);
    m_blocos.GravaBloco(0, bloco);
    for (size_t i = 0; i < m_setoresFat.size(); ++i) {
        // FAT sector i receives entries 128 * i to 128 * i + 127 of the in-memory FAT.
        for (size_t k = 0; k < POR_SETOR; ++k) GravaI32(bloco + 4 * k, m_fat[POR_SETOR * i + k]);
        m_blocos.GravaBloco(static_cast<uint32_t>(m_setoresFat[i]) + 1, bloco);
    }
    for (size_t j = 0; j < m_setoresDifat.size(); ++j) {
        // DIFAT sector j lists the FAT sectors from DIFAT_CABECALHO + 127 * j on, with free marks
        // where there are none. Its last entry is the next DIFAT sector, or end of chain.
        for (size_t k = 0; k < POR_DIFAT; ++k) {
            size_t i = DIFAT_CABECALHO + POR_DIFAT * j + k;
            GravaI32(bloco + 4 * k, i < m_setoresFat.size() ? m_setoresFat[i] : SETOR_LIVRE);
        }
        GravaI32(bloco + 4 * POR_DIFAT,
                 j + 1 < m_setoresDifat.size() ? m_setoresDifat[j + 1] : FIM_CADEIA);
        m_blocos.GravaBloco(static_cast<uint32_t>(m_setoresDifat[j]) + 1, bloco);
    }
    std::vector<int32_t> cadeia;
    SegueCadeia(m_cab.nPrimeiroMiniFat, cadeia);
    // Each mini FAT sector along its FAT chain receives 128 entries of the in-memory mini FAT.
    for (size_t j = 0; j < cadeia.size(); ++j) {
        for (size_t k = 0; k < POR_SETOR; ++k) {
            size_t i = POR_SETOR * j + k;
            GravaI32(bloco + 4 * k, i < m_miniFat.size() ? m_miniFat[i] : SETOR_LIVRE);
        }
        m_blocos.GravaBloco(static_cast<uint32_t>(cadeia[j]) + 1, bloco);
    }
}

// ---- the tree --------------------------------------------------------------------------

NoDiretorio* CArquivoComposto::FilhoChamado(NoDiretorio* no, std::u16string_view nome) const {
    for (auto& f : no->filhos)
        if (m_dir[f->nEntrada].Nome() == nome) return f.get();
    return nullptr;
}

int CArquivoComposto::MudaDiretorio(std::u16string_view caminho) {
    if (!EstaAberto()) return ERRO_FECHADO;
    // A leading backslash starts from the root, otherwise from the current storage. "." is skipped
    // and ".." stops at the root. m_atual changes only after every part resolves, so a failure
    // leaves it in place.
    NoDiretorio* no = caminho.starts_with(u'\\') ? m_raiz.get() : m_atual;
    for (std::u16string_view parte : Partes(caminho)) {
        if (parte == u".") continue;
        if (parte == u"..") {
            if (no->pPai) no = no->pPai;
            continue;
        }
        NoDiretorio* f = FilhoChamado(no, parte);
        if (!f || m_dir[f->nEntrada].nTipo == ENTRADA_FLUXO) return ERRO_SEM_ARMAZEM;
        no = f;
    }
    m_atual = no;
    return OK;
}

NoDiretorio* CArquivoComposto::ResolveArmazem(std::u16string_view caminho, std::u16string& nome) {
    // The last part becomes nome, and the rest is walked with MudaDiretorio, which moves m_atual,
    // so callers save and restore it. A single leading backslash means the root.
    size_t barra = caminho.rfind(u'\\');
    nome = std::u16string(barra == std::u16string_view::npos ? caminho : caminho.substr(barra + 1));
    if (barra == std::u16string_view::npos) return m_atual;
    std::u16string_view armazem = caminho.substr(0, barra);
    if (armazem.empty()) return m_raiz.get();
    if (MudaDiretorio(armazem) != OK) return nullptr;
    return m_atual;
}

NoDiretorio* CArquivoComposto::Procura(std::u16string_view caminho) {
    if (!EstaAberto()) return nullptr;
    m_pilha.push_back(m_atual);
    std::u16string nome;
    NoDiretorio* armazem = ResolveArmazem(caminho, nome);
    NoDiretorio* no = armazem ? FilhoChamado(armazem, nome) : nullptr;
    if (armazem && nome.empty()) no = armazem;
    m_atual = m_pilha.back();
    m_pilha.pop_back();
    return no;
}

void CArquivoComposto::Religa(NoDiretorio* armazem) {
    auto& c = armazem->filhos;
    size_t n = c.size();
    if (n == 0) {
        m_dir[armazem->nEntrada].nFilho = SEM_ENTRADA;
        return;
    }
    // The middle child goes on top and the others form two chains. For 5 children, c[2] has c[1]
    // on the left and c[3] on the right, c[1] has c[0] on the left, and c[3] has c[4] on the
    // right. Children are kept in directory order, which is name order, so this stays a search
    // tree.
    size_t m = n / 2;
    m_dir[armazem->nEntrada].nFilho = c[m]->nEntrada;
    for (size_t k = 0; k < n; ++k) {
        EntradaDiretorio& e = m_dir[c[k]->nEntrada];
        e.nEsquerda = (k >= 1 && k <= m) ? c[k - 1]->nEntrada : SEM_ENTRADA;
        e.nDireita = (k >= m && k + 1 < n) ? c[k + 1]->nEntrada : SEM_ENTRADA;
    }
}

// Shifts every entry index at or past a_partir, both in the left, right and child links and in the
// nodes. It runs before an insertion (+1) or after an erasure (-1).
void CArquivoComposto::Renumera(int a_partir, int delta) {
    for (EntradaDiretorio& e : m_dir) {
        for (int32_t* v : {&e.nEsquerda, &e.nDireita, &e.nFilho})
            if (*v != SEM_ENTRADA && *v >= a_partir) *v += delta;
    }
    std::vector<NoDiretorio*> pendentes = {m_raiz.get()};
    while (!pendentes.empty()) {
        NoDiretorio* no = pendentes.back();
        pendentes.pop_back();
        if (no->nEntrada >= a_partir) no->nEntrada += delta;
        for (auto& f : no->filhos) pendentes.push_back(f.get());
    }
}

int CArquivoComposto::AdicionaEntrada(std::u16string_view caminho, uint8_t tipo) {
    if (!EstaAberto()) return ERRO_FECHADO;
    m_pilha.push_back(m_atual);
    auto restaura = [&](int r) {
        m_atual = m_pilha.back();
        m_pilha.pop_back();
        return r;
    };
    if (caminho.starts_with(u'\\')) m_atual = m_raiz.get();
    size_t barra = caminho.rfind(u'\\');
    std::u16string nome(barra == std::u16string_view::npos ? caminho : caminho.substr(barra + 1));
    // Missing storages on the way are created by CriaDiretorio, which adds each missing level
    // itself and saves. barra == 0 means the root, already chosen above.
    if (barra != std::u16string_view::npos && barra > 0) {
        std::u16string armazem(caminho.substr(0, barra));
        if (MudaDiretorio(armazem) != OK) {
            int r = CriaDiretorio(armazem);
            if (r != OK) return restaura(r);
            MudaDiretorio(armazem);
        }
    }
    if (nome.size() > EntradaDiretorio::MAX_NOME) return restaura(ERRO_NOME_LONGO);
    if (FilhoChamado(m_atual, nome)) return restaura(ERRO_NOME_EXISTE);
    EntradaDiretorio e;
    e.DefineNome(nome);
    e.nTipo = tipo;
    // Entries after the root are kept sorted over the whole file by name length, then by value.
    // With ab and abc present, ac goes between them and b goes before both.
    size_t i = 1;
    for (; i < m_dir.size(); ++i) {
        std::u16string outro = m_dir[i].Nome();
        if (outro.size() > nome.size() || (outro.size() == nome.size() && !(outro < nome))) break;
    }
    // Renumbering before the insertion keeps every existing link pointing at the same entry.
    Renumera(static_cast<int>(i), 1);
    m_dir.insert(m_dir.begin() + static_cast<std::ptrdiff_t>(i), e);
    auto no = std::make_unique<NoDiretorio>();
    no->pPai = m_atual;
    no->nEntrada = static_cast<int>(i);
    auto& filhos = m_atual->filhos;
    // The node goes before the first sibling with a higher index, which keeps children in
    // directory order for Religa.
    auto pos = std::find_if(filhos.begin(), filhos.end(),
                            [&](const auto& f) { return f->nEntrada > static_cast<int>(i); });
    filhos.insert(pos, std::move(no));
    Religa(m_atual);
    // The current storage is restored before saving. ERRO_ESCRITA reports any write failure since
    // the file was opened, not only this call's.
    restaura(OK);
    Persiste();
    return m_blocos.HouveErro() ? ERRO_ESCRITA : OK;
}

int CArquivoComposto::CriaFluxo(std::u16string_view c) { return AdicionaEntrada(c, ENTRADA_FLUXO); }
int CArquivoComposto::CriaDiretorio(std::u16string_view c) {
    return AdicionaEntrada(c, ENTRADA_ARMAZEM);
}

int CArquivoComposto::GravaFluxo(std::u16string_view caminho, const uint8_t* dados,
                                 uint32_t tamanho) {
    if (!EstaAberto()) return ERRO_FECHADO;
    NoDiretorio* no = Procura(caminho);
    if (!no || no == m_raiz.get()) return ERRO_NAO_ENCONTRADA;
    EntradaDiretorio& e = m_dir[no->nEntrada];
    bool bMiniAntes = e.nTamanho < LIMITE_MINI;
    bool bMini = tamanho < LIMITE_MINI;
    // A stream moving between mini and regular sectors first releases its old chain. It then takes
    // a size of the new kind, so a release during the write remaps its start in the right table.
    if (bMiniAntes != bMini) {
        if (bMiniAntes) GravaCadeiaMini(nullptr, 0, e.nInicio);
        else GravaCadeia(nullptr, 0, e.nInicio);
        e.nInicio = FIM_CADEIA;
        e.nTamanho = bMini ? 0 : LIMITE_MINI; // the kind the chain now belongs to
    }
    // The entry's own field is remapped by any release while it is written.
    if (bMini) GravaCadeiaMini(dados, tamanho, e.nInicio);
    else GravaCadeia(dados, tamanho, e.nInicio);
    EntradaDiretorio& escrita = m_dir[no->nEntrada];
    escrita.nTamanho = tamanho;
    if (tamanho == 0) escrita.nInicio = FIM_CADEIA;
    Persiste();
    return m_blocos.HouveErro() ? ERRO_ESCRITA : OK;
}

int CArquivoComposto::RemoveEntrada(std::u16string_view caminho, bool bArmazem) {
    if (!EstaAberto()) return ERRO_FECHADO;
    NoDiretorio* no = Procura(caminho);
    if (!no || no == m_raiz.get()) return bArmazem ? ERRO_SEM_ARMAZEM : ERRO_NAO_ENCONTRADA;
    bool bEhArmazem = m_dir[no->nEntrada].nTipo != ENTRADA_FLUXO;
    if (bEhArmazem != bArmazem) return bArmazem ? ERRO_SEM_ARMAZEM : ERRO_NAO_ENCONTRADA;
    if (bArmazem && !no->filhos.empty()) return ERRO_NAO_VAZIO;
    // A stream is emptied first, which releases its sectors, and a storage must already be empty.
    if (!bArmazem) {
        int r = GravaFluxo(caminho, nullptr, 0);
        if (r != OK) return r;
    }
    // If the current storage is the removed one, or lies inside it, it becomes the removed entry's
    // parent.
    for (NoDiretorio* p = m_atual; p; p = p->pPai)
        if (p == no) m_atual = no->pPai;
    int n = no->nEntrada;
    NoDiretorio* pai = no->pPai;
    auto& filhos = pai->filhos;
    filhos.erase(std::find_if(filhos.begin(), filhos.end(),
                              [&](const auto& f) { return f.get() == no; }));
    m_dir.erase(m_dir.begin() + n);
    // The entry is erased before renumbering, so indexes above n drop by one. Religa then relinks
    // the parent's remaining children.
    Renumera(n + 1, -1);
    Religa(pai);
    Persiste();
    return m_blocos.HouveErro() ? ERRO_ESCRITA : OK;
}

int CArquivoComposto::RemoveDiretorio(std::u16string_view c) { return RemoveEntrada(c, true); }
int CArquivoComposto::RemoveFluxo(std::u16string_view c) { return RemoveEntrada(c, false); }

int CArquivoComposto::TamanhoFluxo(std::u16string_view caminho, uint32_t& tamanho) {
    if (!EstaAberto()) return ERRO_FECHADO;
    NoDiretorio* no = caminho == u"\\" ? m_raiz.get() : Procura(caminho);
    if (!no) return ERRO_NAO_ENCONTRADA;
    tamanho = m_dir[no->nEntrada].nTamanho;
    return OK;
}

int CArquivoComposto::LeEntrada(const EntradaDiretorio& e, std::vector<uint8_t>& destino) {
    std::vector<int32_t> cadeia;
    if (e.nTamanho == 0) {
        destino.clear();
        return OK;
    }
    // The root's stream and large streams are read along the FAT. Smaller ones are gathered 64
    // bytes at a time from the mini stream, which is read whole through entry 0. A short chain or
    // a piece outside the mini stream gives ERRO_DANIFICADO. A 150-byte stream takes three mini
    // sectors, and the last one gives 22 bytes.
    if (e.nTipo == ENTRADA_RAIZ || e.nTamanho >= LIMITE_MINI) {
        if (!SegueCadeia(e.nInicio, cadeia) || !LeCadeia(cadeia, e.nTamanho, destino))
            return ERRO_DANIFICADO;
        return OK;
    }
    if (!SegueCadeiaMini(e.nInicio, cadeia) || cadeia.size() < Teto(e.nTamanho, MINI))
        return ERRO_DANIFICADO;
    std::vector<uint8_t> mini;
    if (LeEntrada(m_dir[0], mini) != OK) return ERRO_DANIFICADO;
    destino.assign(e.nTamanho, 0);
    for (size_t i = 0; i < Teto(e.nTamanho, MINI); ++i) {
        uint64_t origem = uint64_t{MINI} * static_cast<uint32_t>(cadeia[i]);
        size_t n = std::min<uint64_t>(MINI, e.nTamanho - MINI * i);
        if (origem + n > mini.size()) return ERRO_DANIFICADO;
        std::memcpy(destino.data() + MINI * i, mini.data() + origem, n);
    }
    return OK;
}

int CArquivoComposto::LeFluxo(std::u16string_view caminho, std::vector<uint8_t>& destino) {
    if (!EstaAberto()) return ERRO_FECHADO;
    NoDiretorio* no = caminho == u"\\" ? m_raiz.get() : Procura(caminho);
    if (!no) return ERRO_NAO_ENCONTRADA;
    return LeEntrada(m_dir[no->nEntrada], destino);
}

std::u16string CArquivoComposto::DiretorioAtual() const {
    if (!m_atual || m_atual == m_raiz.get()) return u"\\";
    std::u16string caminho;
    // Names are prepended while climbing to the root, giving e.g. \a\b.
    for (const NoDiretorio* no = m_atual; no && no->pPai; no = no->pPai)
        caminho = u"\\" + m_dir[no->nEntrada].Nome() + caminho;
    return caminho;
}

std::vector<std::u16string> CArquivoComposto::ListaEntradas(std::u16string_view caminho) {
    std::vector<std::u16string> nomes;
    NoDiretorio* no = m_atual;
    // A non-empty path is resolved with the current storage saved and restored. A path that does
    // not resolve, or a closed file, gives an empty list, and names come in directory order.
    if (!caminho.empty()) {
        m_pilha.push_back(m_atual);
        no = MudaDiretorio(caminho) == OK ? m_atual : nullptr;
        m_atual = m_pilha.back();
        m_pilha.pop_back();
    }
    if (!no) return nomes;
    for (auto& f : no->filhos) nomes.push_back(m_dir[f->nEntrada].Nome());
    return nomes;
}

// 8-bit (UTF-8) forms.
int CArquivoComposto::CriaFluxo(std::string_view c) { return CriaFluxo(Utf8ParaUtf16(c)); }
// Each converts the path with Utf8ParaUtf16 and calls the UTF-16 form, so the same rules and error
// codes apply.
int CArquivoComposto::CriaDiretorio(std::string_view c) { return CriaDiretorio(Utf8ParaUtf16(c)); }
int CArquivoComposto::GravaFluxo(std::string_view c, const uint8_t* d, uint32_t n) {
    return GravaFluxo(Utf8ParaUtf16(c), d, n);
}
int CArquivoComposto::MudaDiretorio(std::string_view c) { return MudaDiretorio(Utf8ParaUtf16(c)); }
int CArquivoComposto::RemoveDiretorio(std::string_view c) {
    return RemoveDiretorio(Utf8ParaUtf16(c));
}
int CArquivoComposto::RemoveFluxo(std::string_view c) { return RemoveFluxo(Utf8ParaUtf16(c)); }
int CArquivoComposto::TamanhoFluxo(std::string_view c, uint32_t& t) {
    return TamanhoFluxo(Utf8ParaUtf16(c), t);
}
int CArquivoComposto::LeFluxo(std::string_view c, std::vector<uint8_t>& d) {
    return LeFluxo(Utf8ParaUtf16(c), d);
}
