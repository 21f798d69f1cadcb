// The sibling program's model files (formats 4.93 and 5.30): reading, conversion into a
// model of this program and export back to 5.30. The sibling layouts are sparse: a
// record is a zeroed buffer of the layout's size read and written at fixed offsets.
#pragma once

#include "model/arquivo_modelo.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

static_assert(std::endian::native == std::endian::little, "the files are little-endian");

// One fixed-size record of a sibling file.
class RegistroTramvo {
public:
    explicit RegistroTramvo(std::size_t tamanho) : m_bytes(tamanho, 0) {}

    template <typename T> T Le(std::size_t offset) const {
        T valor{};
        if (Cabe(offset, sizeof(T)))
            std::memcpy(&valor, m_bytes.data() + offset, sizeof(T));
        return valor;
    }
    template <typename T> void Grava(std::size_t offset, T valor) {
        if (Cabe(offset, sizeof(T)))
            std::memcpy(m_bytes.data() + offset, &valor, sizeof(T));
    }
    // The text of a field: up to its first NUL, never past its width.
    std::string_view Texto(std::size_t offset, std::size_t largura) const;
    // Writes at most largura - 1 bytes of texto and zeroes the rest of the field.
    void GravaTexto(std::size_t offset, std::size_t largura, std::string_view texto);

    std::size_t Tamanho() const { return m_bytes.size(); }
    uint8_t* Bytes() { return m_bytes.data(); }
    const uint8_t* Bytes() const { return m_bytes.data(); }

private:
    bool Cabe(std::size_t offset, std::size_t n) const {
        return offset <= m_bytes.size() && n <= m_bytes.size() - offset;
    }
    std::vector<uint8_t> m_bytes;
};

// Offsets of the 4.93 layout.
namespace Tramvo493 {
inline constexpr std::size_t TAMANHO_CABECALHO = 2120;
inline constexpr std::size_t VERSAO = 0, REFERENCIA = 12, AUTOR = 63, INFORMACOES = 94,
                             DATA = 125, NOMES = 296, REGRESSAO = 1076, TRANSFORMACOES = 1080,
                             VARIAVEIS = 1200, DADOS = 1204, HABILITADOS = 1208,
                             DEPENDENTE = 1212, HABILITADA = 1216, VARIAVEL_DW = 1352,
                             DURBIN_WATSON = 1848;
inline constexpr std::size_t LARGURA_REFERENCIA = 51, LARGURA_AUTOR = 31,
                             LARGURA_INFORMACOES = 31, LARGURA_DATA = 11, LARGURA_NOME = 26;
inline constexpr std::size_t TAMANHO_DADO = 328;
inline constexpr std::size_t VALORES = 0, ENDERECO = 248, COMPLEMENTO = 299,
                             DESABILITADO = 320;
inline constexpr std::size_t LARGURA_ENDERECO = 51, LARGURA_COMPLEMENTO = 21;
} // namespace Tramvo493

// Offsets of the 5.30 layout.
namespace Tramvo530 {
inline constexpr std::size_t TAMANHO_CABECALHO = 144576;
inline constexpr std::size_t VERSAO = 0, CODIGO = 12, REFERENCIA = 20, AUTOR = 71,
                             INFORMACOES = 102, DATA = 303, TIPOLOGIA = 316, CABECALHO1 = 616,
                             CABECALHO2 = 717, CABECALHO3 = 818, MARGENS = 1020,
                             RESERVADO_MARGEM = 1036, IMPRESSAO = 1044, SENHA = 1048,
                             PROTEGIDO = 1061, PROTECAO = 1064, NOMES = 1072,
                             DESCRICOES = 2002, RELACAO = 20368, TIPO = 20488,
                             CASAS_DECIMAIS = 20728, LARGURA_DADOS = 20848,
                             LARGURA_FIXAS = 20968, VARIAVEL_AREA = 20976,
                             VALOR_UNITARIO = 20980, CALCULADO = 20984, TRANSFORMACAO = 20988,
                             EQUACOES = 32988, EQUACAO_ESCOLHIDA = 32992, VARIAVEIS = 32996,
                             DADOS = 33000, HABILITADOS = 33004, DEPENDENTE = 33008,
                             HABILITADA = 33012, RESIDUOS1 = 33132, RESIDUOS164 = 33532,
                             RESIDUOS196 = 33932, OUTLIERS = 34332, ORDENACAO_DW = 34732,
                             T = 34736, COEFICIENTE = 58736, CORRELACAO = 82736,
                             CORRELACAO_BRUTA = 83536, DURBIN_WATSON = 84336,
                             DESVIO_PADRAO = 85136, DESVIO_PADRAO_ESTIMATIVA = 85936,
                             SIGNIFICANCIA = 86736, FISHER = 110736,
                             SIGNIFICANCIA_MODELO = 111536, METODO = 136368,
                             VARIAVEL_DW = 136372, CHAVES = 136376, PERMITIDAS = 136380,
                             OPCOES_TRAMVO = 136388;
inline constexpr std::size_t LARGURA_REFERENCIA = 51, LARGURA_AUTOR = 31,
                             LARGURA_INFORMACOES = 201, LARGURA_DATA = 11,
                             LARGURA_CABECALHO = 51, LARGURA_CABECALHO3 = 26,
                             LARGURA_SENHA = 13, LARGURA_NOME = 31, LARGURA_DESCRICAO = 601;
// Bytes of the information text carried each way, and of a name written by the export.
inline constexpr std::size_t INFORMACOES_CONVERTIDAS = 31, NOME_EXPORTADO = 26;
inline constexpr std::size_t TAMANHO_DADO = 1880;
inline constexpr std::size_t VALORES = 0, RESIDUOS = 240, ENDERECO = 1040, COMPLEMENTO = 1091,
                             DESABILITADO = 1230, ESTILO_FIXA1 = 1488, ESTILO_FIXA2 = 1500,
                             COR_TEXTO = 1504, COR_FUNDO = 1624, NEGRITO = 1744,
                             ITALICO = 1774, SUBLINHADO = 1804;
inline constexpr std::size_t LARGURA_ENDERECO = 51, LARGURA_COMPLEMENTO = 21;
} // namespace Tramvo530

// Limits of a sibling model.
inline constexpr int MAX_VARIAVEIS_TRAMVO = 30;
inline constexpr int MAX_DADOS_TRAMVO = 1000;
inline constexpr int MAX_EQUACOES_EXPORTADAS = 99;

// The program's current default page margins, in twips.
struct MargensPagina {
    int nEsquerda = 0, nDireita = 0, nSuperior = 0, nInferior = 0;
};

// A sibling file read into memory.
struct ArquivoTramvo {
    RegistroTramvo cabecalho;
    std::vector<RegistroTramvo> dados;
    explicit ArquivoTramvo(std::size_t tamanhoCabecalho) : cabecalho(tamanhoCabecalho) {}
};

// A sibling model converted into a model of this program.
struct ModeloConvertido {
    std::unique_ptr<CabecalhoModelo> cab;
    ListaDados dados;
    // The sibling file held a regression to recompute with Dirigido (4.93 only).
    bool bRecalcularDirigido = false;
    // The password of a protected 5.30 file, as UTF-8 (wiped by the caller).
    std::string senha;
};

// Reading: false on open failure, a short read or counts outside the layout's limits.
bool LeCabecalhoTramvo493(const std::filesystem::path& arquivo, RegistroTramvo& cab);
bool LeCabecalhoTramvo530(const std::filesystem::path& arquivo, RegistroTramvo& cab);
bool LeDadosTramvo493(const std::filesystem::path& arquivo, const RegistroTramvo& cab,
                      std::vector<RegistroTramvo>& dados);
bool LeDadosTramvo530(const std::filesystem::path& arquivo, const RegistroTramvo& cab,
                      std::vector<RegistroTramvo>& dados);
// Writes the header and the records into a temporary file that replaces the old one.
bool GravaModeloTramvo530(const std::filesystem::path& arquivo, const ArquivoTramvo& t);

// Conversions of a sibling file read into memory. False when a count, index or the chosen
// equation lies outside what the layout and this program allow.
bool ConverteTramvo493(const ArquivoTramvo& t, const MargensPagina& margens,
                       ModeloConvertido& saida);
bool ConverteTramvo530(const ArquivoTramvo& t, const MargensPagina& margens,
                       ModeloConvertido& saida);

// The model as a 5.30 file. senha is the plain password written when the model is
// protected (UTF-8). False when the model exceeds the sibling's limits (30 variables,
// 1,000 observations), the records are not all there, or the dependent variable or the
// calculated flag is out of range (a damaged model).
bool MontaTramvo530(const CabecalhoModelo& cab, const ListaDados& dados, std::string_view senha,
                    ArquivoTramvo& saida);
