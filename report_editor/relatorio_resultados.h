// The results report of a calculated model: its statistics, coefficient table, equation
// and correlations written through the report-writing operations.
#pragma once

#include <filesystem>
#include <string>

struct CabecalhoModelo;
class EscritaRelatorio;

// False when the header cannot be reported (chosen equation or number of variables out of
// range): nothing should be written then.
bool CabecalhoRelatavel(const CabecalhoModelo& cab);

// Writes the report of the saved model `modelo` whose header is cab. Returns the message
// to show (the report then ends at the correlation headings), or an empty text.
std::string GeraRelatorioResultados(EscritaRelatorio& saida, const CabecalhoModelo& cab,
                                    const std::filesystem::path& modelo);
