// The reading side of the compound file: opening a file that may be damaged or hostile.
#include "spreadsheet/arquivo_composto.h"

#include "spreadsheet/codec_le.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr uint32_t SETOR = 512;
constexpr uint32_t MINI = 64;
constexpr uint32_t POR_SETOR = SETOR / 4;
constexpr uint32_t POR_DIFAT = POR_SETOR - 1;
} // namespace

bool CArquivoComposto::Falha(const char* motivo) {
    Fecha();
    m_motivo = motivo;
    return false;
}

bool CArquivoComposto::SegueCadeia(int32_t inicio, std::vector<int32_t>& cadeia) const {
    cadeia.clear();
    uint64_t setores = m_blocos.NumeroBlocos() ? m_blocos.NumeroBlocos() - 1 : 0;
    uint64_t limite = std::min<uint64_t>(setores, m_fat.size());
    int32_t s = inicio;
    while (s != FIM_CADEIA) {
        if (s < 0 || static_cast<uint64_t>(s) >= limite || cadeia.size() >= limite) return false;
        cadeia.push_back(s);
        s = m_fat[s];
    }
    return true;
}

bool CArquivoComposto::SegueCadeiaMini(int32_t inicio, std::vector<int32_t>& cadeia) const {
    cadeia.clear();
    uint64_t limite = std::min<uint64_t>(m_miniFat.size(), m_nMiniUsados);
    int32_t m = inicio;
    while (m != FIM_CADEIA) {
        if (m < 0 || static_cast<uint64_t>(m) >= limite || cadeia.size() >= limite) return false;
        cadeia.push_back(m);
        m = m_miniFat[m];
    }
    return true;
}

bool CArquivoComposto::LeCadeia(const std::vector<int32_t>& cadeia, uint64_t tamanho,
                                std::vector<uint8_t>& destino) const {
    if (tamanho > cadeia.size() * uint64_t{SETOR}) return false;
    destino.assign(tamanho, 0);
    uint8_t bloco[SETOR];
    for (size_t i = 0; uint64_t{SETOR} * i < tamanho; ++i) {
        if (!m_blocos.LeBloco(static_cast<uint32_t>(cadeia[i]) + 1, bloco)) return false;
        size_t n = std::min<uint64_t>(SETOR, tamanho - uint64_t{SETOR} * i);
        std::memcpy(destino.data() + SETOR * i, bloco, n);
    }
    return true;
}

bool CArquivoComposto::Abre(const std::filesystem::path& caminho, bool bEscrita) {
    Fecha();
    m_motivo.clear();
    if (!m_blocos.Abre(caminho, bEscrita)) return Falha("O arquivo não pode ser aberto.");
    uint8_t bloco[SETOR];
    if (m_blocos.NumeroBlocos() < 2 || !m_blocos.LeBloco(0, bloco))
        return Falha("O arquivo é curto demais para um arquivo composto.");
    m_cab.Le(bloco);
    if (!m_cab.AssinaturaValida()) return Falha("O arquivo não é um arquivo composto.");
    if (m_cab.nOrdemBytes != 0xFFFE || m_cab.nDeslocamentoSetor != 9 ||
        m_cab.nDeslocamentoMini != 6 || m_cab.nLimiteMini != LIMITE_MINI)
        return Falha("O arquivo composto usa setores de tamanho não suportado.");
    const uint32_t setores = m_blocos.NumeroBlocos() - 1;
    auto valido = [&](int32_t s) { return s >= 0 && static_cast<uint32_t>(s) < setores; };
    if (m_cab.nSetoresFat == 0 || m_cab.nSetoresFat > setores || m_cab.nSetoresDifat > setores)
        return Falha("O arquivo composto tem uma tabela de setores danificada.");

    // The FAT sectors: 109 in the header, the rest along the DIFAT chain.
    for (uint32_t i = 0; i < std::min<uint32_t>(m_cab.nSetoresFat, DIFAT_CABECALHO); ++i) {
        if (!valido(m_cab.difat[i])) return Falha("O arquivo composto tem um DIFAT danificado.");
        m_setoresFat.push_back(m_cab.difat[i]);
    }
    std::vector<char> visto(setores, 0);
    int32_t d = m_cab.nPrimeiroDifat;
    for (uint32_t j = 0; j < m_cab.nSetoresDifat && m_setoresFat.size() < m_cab.nSetoresFat; ++j) {
        if (!valido(d) || visto[d] || !m_blocos.LeBloco(static_cast<uint32_t>(d) + 1, bloco))
            return Falha("O arquivo composto tem um DIFAT danificado.");
        visto[d] = 1;
        m_setoresDifat.push_back(d);
        for (uint32_t k = 0; k < POR_DIFAT && m_setoresFat.size() < m_cab.nSetoresFat; ++k) {
            int32_t s = LeI32(bloco + 4 * k);
            if (!valido(s)) return Falha("O arquivo composto tem um DIFAT danificado.");
            m_setoresFat.push_back(s);
        }
        d = LeI32(bloco + 4 * POR_DIFAT);
    }
    if (m_setoresFat.size() != m_cab.nSetoresFat)
        return Falha("O arquivo composto tem um DIFAT danificado.");
    m_fat.resize(m_setoresFat.size() * POR_SETOR);
    for (size_t i = 0; i < m_setoresFat.size(); ++i) {
        if (!m_blocos.LeBloco(static_cast<uint32_t>(m_setoresFat[i]) + 1, bloco))
            return Falha("O arquivo composto não pôde ser lido.");
        for (uint32_t k = 0; k < POR_SETOR; ++k) m_fat[POR_SETOR * i + k] = LeI32(bloco + 4 * k);
    }

    // The directory.
    std::vector<int32_t> cadeia;
    std::vector<uint8_t> bytes;
    if (!SegueCadeia(m_cab.nPrimeiroDiretorio, cadeia) || cadeia.empty() ||
        !LeCadeia(cadeia, cadeia.size() * uint64_t{SETOR}, bytes))
        return Falha("O diretório do arquivo composto está danificado.");
    m_dir.resize(bytes.size() / EntradaDiretorio::TAMANHO);
    for (size_t i = 0; i < m_dir.size(); ++i)
        m_dir[i].Le(bytes.data() + EntradaDiretorio::TAMANHO * i);
    if (m_dir[0].nTipo != ENTRADA_RAIZ)
        return Falha("O diretório do arquivo composto não tem a entrada raiz.");
    // Trailing unused places are not entries.
    while (m_dir.size() > 1 && m_dir.back().nTipo == ENTRADA_VAZIA) m_dir.pop_back();

    // The mini FAT and the mini stream.
    if (m_cab.nPrimeiroMiniFat != FIM_CADEIA && m_cab.nPrimeiroMiniFat != SETOR_LIVRE) {
        if (!SegueCadeia(m_cab.nPrimeiroMiniFat, cadeia) ||
            !LeCadeia(cadeia, cadeia.size() * uint64_t{SETOR}, bytes))
            return Falha("A mini FAT do arquivo composto está danificada.");
        m_miniFat.resize(bytes.size() / 4);
        for (size_t i = 0; i < m_miniFat.size(); ++i) m_miniFat[i] = LeI32(bytes.data() + 4 * i);
    }
    if (m_dir[0].nTamanho > 0) {
        if (!SegueCadeia(m_dir[0].nInicio, cadeia) ||
            m_dir[0].nTamanho > cadeia.size() * uint64_t{SETOR})
            return Falha("O mini fluxo do arquivo composto está danificado.");
    }
    m_nMiniUsados = (m_dir[0].nTamanho + MINI - 1) / MINI;
    if (!MontaArvore()) return Falha("A árvore do diretório do arquivo composto está danificada.");

    if (bEscrita) {
        // Writing appends sectors past the last one: the tables must cover the whole file.
        if (m_fat.size() < setores || m_miniFat.size() < m_nMiniUsados)
            return Falha("O arquivo composto não pode ser alterado.");
        m_nFatUsados = setores;
        for (size_t s = setores; s < m_fat.size(); ++s) m_fat[s] = SETOR_LIVRE;
    }
    return true;
}

bool CArquivoComposto::MontaArvore() {
    const size_t n = m_dir.size();
    std::vector<char> visto(n, 0);
    visto[0] = 1;
    m_raiz = std::make_unique<NoDiretorio>();
    m_atual = m_raiz.get();
    std::vector<NoDiretorio*> armazens = {m_raiz.get()};
    while (!armazens.empty()) {
        NoDiretorio* armazem = armazens.back();
        armazens.pop_back();
        std::vector<int32_t> membros;
        std::vector<int32_t> pendentes;
        if (m_dir[armazem->nEntrada].nFilho != SEM_ENTRADA)
            pendentes.push_back(m_dir[armazem->nEntrada].nFilho);
        while (!pendentes.empty()) {
            int32_t i = pendentes.back();
            pendentes.pop_back();
            if (i < 0 || static_cast<size_t>(i) >= n || visto[i]) return false;
            const EntradaDiretorio& e = m_dir[i];
            if (e.nTipo != ENTRADA_ARMAZEM && e.nTipo != ENTRADA_FLUXO) return false;
            if (e.nTamanhoNome > 64 || e.nTamanhoNome % 2) return false;
            visto[i] = 1;
            membros.push_back(i);
            if (e.nEsquerda != SEM_ENTRADA) pendentes.push_back(e.nEsquerda);
            if (e.nDireita != SEM_ENTRADA) pendentes.push_back(e.nDireita);
        }
        std::sort(membros.begin(), membros.end());
        for (int32_t i : membros) {
            auto no = std::make_unique<NoDiretorio>();
            no->pPai = armazem;
            no->nEntrada = i;
            if (m_dir[i].nTipo == ENTRADA_ARMAZEM) armazens.push_back(no.get());
            armazem->filhos.push_back(std::move(no));
        }
    }
    return true;
}
