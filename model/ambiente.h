// Process-wide settings read once at start-up: the program folder (where the table
// files live) and the user's number separators. The application (or a companion
// library at its entry) fills them; tests set them directly.
#pragma once

#include <filesystem>

void DefineDiretorioPrograma(const std::filesystem::path& pasta);
const std::filesystem::path& DiretorioPrograma();

struct SeparadoresNumero {
    char decimal = ',';
    char milhar = '.';
};
void DefineSeparadores(SeparadoresNumero s);
SeparadoresNumero Separadores();
