/*
 * Reads the sibling program's fixed-size records from disk, gives access to their text fields,
 * fills the part of a converted header that both layouts share, and writes a 5.30 file. Reading
 * starts with the header: LeCabecalhoTramvo493 and LeCabecalhoTramvo530 accept only a
 * RegistroTramvo already sized for their layout. LeDadosTramvo493 and LeDadosTramvo530 then take
 * the record count from that header's DADOS field and read that many records placed straight after
 * it. Text fields are bounded by their first NUL and their width, and writing a field zeroes it
 * and always leaves a final NUL.
 */
#include "model/tramvo_interno.h"

#include "model/arquivo_seguro.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <unistd.h>

std::string_view RegistroTramvo::Texto(std::size_t offset, std::size_t largura) const {
    // Cabe tests offset <= size and then n <= size - offset, so a huge offset cannot overflow the
    // sum. A field outside the buffer yields an empty view instead of a read past its end.
    if (!Cabe(offset, largura))
        return {};
    const char* p = reinterpret_cast<const char*>(m_bytes.data() + offset);
    // strnlen stops at the first NUL or at the width. For example, "ABC\0…" in a 51-byte field
    // gives 3 bytes, and a field with no NUL gives all 51.
    return {p, strnlen(p, largura)};
}

void RegistroTramvo::GravaTexto(std::size_t offset, std::size_t largura, std::string_view texto) {
    // With largura 0, largura - 1 below would wrap around to the largest size_t, so the write is
    // skipped.
    if (!Cabe(offset, largura) || largura == 0)
        return;
    // The whole field is zeroed first, so bytes after the text are NUL. Because at most largura -
    // 1 bytes are copied, the last byte stays 0. A 60-byte text in a 51-byte field keeps 50 bytes
    // plus the NUL.
    std::memset(m_bytes.data() + offset, 0, largura);
    const std::size_t n = std::min(texto.size(), largura - 1);
    std::memcpy(m_bytes.data() + offset, texto.data(), n);
}

namespace tramvo {

// Every caller shown passes sizeof of a char array as larguraDestino, so larguraDestino - 1 is
// valid and the last byte of destino stays NUL.
void CopiaTexto(char* destino, std::size_t larguraDestino, std::string_view origem,
                std::size_t maximo) {
    std::memset(destino, 0, larguraDestino);
    const std::size_t n = std::min({origem.size(), larguraDestino - 1, maximo});
    std::memcpy(destino, origem.data(), n);
}

void IniciaCabecalhoConvertido(CabecalhoModelo& cab, const Moldura& m,
                               const MargensPagina& margens) {
    // Zeroing the whole header first leaves every count, result and flag not set below at 0.
    std::memset(&cab, 0, sizeof cab);
    std::memcpy(cab.szVersao, VERSAO_192, sizeof VERSAO_192);
    std::memcpy(cab.szCodigo, CODIGO_FORMATO, sizeof CODIGO_FORMATO);
    CopiaTexto(cab.szReferencia, sizeof cab.szReferencia, m.referencia);
    CopiaTexto(cab.szAutor, sizeof cab.szAutor, m.autor);
    CopiaTexto(cab.szInformacoes, sizeof cab.szInformacoes, m.informacoes);
    // An empty sibling date is replaced by a fixed date, so szData is never blank.
    CopiaTexto(cab.szData, sizeof cab.szData, m.data.empty() ? "01/01/2006" : m.data);
    std::strcpy(cab.szCabecalho1, "Quelto Windows 1.92");
    CopiaTexto(cab.szCabecalho2, sizeof cab.szCabecalho2, m.szCabecalho2);
    cab.nMargemEsquerda = margens.nEsquerda;
    cab.nMargemDireita = margens.nDireita;
    cab.nMargemSuperior = margens.nSuperior;
    cab.nMargemInferior = margens.nInferior;
    cab.bCabecalho = 1;
    cab.bRodape = m.bRodape;
    cab.bImprimirData = 1;
    cab.bNumerarPaginas = 1;
    // Nobody chose an area variable in the sibling file.
    cab.nVariavelArea = -1;
    // All slots are enabled here, including those beyond the sibling's variable count. The
    // conversion then overwrites the first k slots from the file.
    for (int32_t& h : cab.bHabilitada)
        h = 1;
    // The bound is inclusive: transformations 0 through TRANSF_LN are allowed.
    for (int k = 0; k <= TRANSF_LN; ++k)
        cab.opcoes.bTransformacaoPermitida[k] = 1;
    cab.nFuncaoAtivacao = m.nFuncaoAtivacao;
    cab.dTaxaAprendizagem = m.dTaxaAprendizagem;
    cab.dTolerancia = m.dTolerancia;
    cab.bIniciarPesos = 1;
    cab.bRedeTreinada = 0;
}

// Exactly cab.Tamanho() bytes are read, so the record's size chooses the layout. A shorter file
// returns false, possibly with cab partly overwritten.
bool LeCabecalho(const std::filesystem::path& arquivo, RegistroTramvo& cab) {
    std::ifstream f(arquivo, std::ios::binary);
    if (!f)
        return false;
    f.read(reinterpret_cast<char*>(cab.Bytes()), static_cast<std::streamsize>(cab.Tamanho()));
    return static_cast<std::size_t>(f.gcount()) == cab.Tamanho();
}

bool LeRegistros(const std::filesystem::path& arquivo, std::size_t tamanhoCabecalho, int n,
                 std::size_t tamanhoRegistro, std::vector<RegistroTramvo>& dados) {
    dados.clear();
    // The count comes from a file header. It is checked before reserve, so a negative or huge
    // value never drives an allocation.
    if (n < 0 || n > MAX_DADOS)
        return false;
    std::ifstream f(arquivo, std::ios::binary);
    // The records begin directly after the header, at byte tamanhoCabecalho.
    if (!f || !f.seekg(static_cast<std::streamoff>(tamanhoCabecalho)))
        return false;
    dados.reserve(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) {
        // Each record is a fresh zeroed buffer of the layout's size.
        RegistroTramvo reg(tamanhoRegistro);
        f.read(reinterpret_cast<char*>(reg.Bytes()), static_cast<std::streamsize>(tamanhoRegistro));
        // On a short read, the records read before it stay in dados, but the call returns false.
        if (static_cast<std::size_t>(f.gcount()) != tamanhoRegistro)
            return false;
        dados.push_back(std::move(reg));
    }
    return true;
}

} // namespace tramvo

bool LeCabecalhoTramvo493(const std::filesystem::path& arquivo, RegistroTramvo& cab) {
    // The && checks the size before anything is read into a wrongly sized record.
    return cab.Tamanho() == Tramvo493::TAMANHO_CABECALHO && tramvo::LeCabecalho(arquivo, cab);
}

bool LeCabecalhoTramvo530(const std::filesystem::path& arquivo, RegistroTramvo& cab) {
    return cab.Tamanho() == Tramvo530::TAMANHO_CABECALHO && tramvo::LeCabecalho(arquivo, cab);
}

bool LeDadosTramvo493(const std::filesystem::path& arquivo, const RegistroTramvo& cab,
                      std::vector<RegistroTramvo>& dados) {
    return tramvo::LeRegistros(arquivo, Tramvo493::TAMANHO_CABECALHO,
                               cab.Le<int32_t>(Tramvo493::DADOS), Tramvo493::TAMANHO_DADO,
                               dados);
}

bool LeDadosTramvo530(const std::filesystem::path& arquivo, const RegistroTramvo& cab,
                      std::vector<RegistroTramvo>& dados) {
    return tramvo::LeRegistros(arquivo, Tramvo530::TAMANHO_CABECALHO,
                               cab.Le<int32_t>(Tramvo530::DADOS), Tramvo530::TAMANHO_DADO,
                               dados);
}

bool GravaModeloTramvo530(const std::filesystem::path& arquivo, const ArquivoTramvo& t) {
    // The header size is checked before GravaArquivoSeguro is called.
    if (t.cabecalho.Tamanho() != Tramvo530::TAMANHO_CABECALHO)
        return false;
    return GravaArquivoSeguro(arquivo, [&t](int fd) {
        auto grava = [fd](const RegistroTramvo& r) {
            return EscreveTudo(fd, r.Bytes(), r.Tamanho());
        };
        if (!grava(t.cabecalho))
            return false;
        for (const auto& d : t.dados)
            if (d.Tamanho() != Tramvo530::TAMANHO_DADO || !grava(d))
                return false;
        return true;
    });
}
