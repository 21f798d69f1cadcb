// Helpers shared by the two sibling conversions.
#pragma once

#include "model/tramvo.h"

namespace tramvo {

// Copies a text of width larguraOrigem into a field, cut to the field's width and
// NUL-terminated; at most maximo bytes when given.
void CopiaTexto(char* destino, std::size_t larguraDestino, std::string_view origem,
                std::size_t maximo = SIZE_MAX);

// The header frame of every conversion: version, code, texts, date ("01/01/2006" when
// empty), page lines, margins and print switches, no password, network defaults.
struct Moldura {
    std::string_view referencia, autor, informacoes, data;
    const char* szCabecalho2 = "";
    uint8_t bRodape = 0;
    int32_t nFuncaoAtivacao = ATIV_TANGENTE;
    double dTaxaAprendizagem = 0.0, dTolerancia = 0.0;
};
void IniciaCabecalhoConvertido(CabecalhoModelo& cab, const Moldura& m,
                               const MargensPagina& margens);

// Reads the header of the given size from the start of a file.
bool LeCabecalho(const std::filesystem::path& arquivo, RegistroTramvo& cab);
// Reads n records of the given size after a header of tamanhoCabecalho bytes.
bool LeRegistros(const std::filesystem::path& arquivo, std::size_t tamanhoCabecalho, int n,
                 std::size_t tamanhoRegistro, std::vector<RegistroTramvo>& dados);

} // namespace tramvo
