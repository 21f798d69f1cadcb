#include "model/ambiente.h"

namespace {
std::filesystem::path g_diretorioPrograma;
SeparadoresNumero g_separadores;
} // namespace

void DefineDiretorioPrograma(const std::filesystem::path& pasta) { g_diretorioPrograma = pasta; }
const std::filesystem::path& DiretorioPrograma() { return g_diretorioPrograma; }
void DefineSeparadores(SeparadoresNumero s) { g_separadores = s; }
SeparadoresNumero Separadores() { return g_separadores; }
