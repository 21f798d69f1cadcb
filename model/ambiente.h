// Process-wide settings read once at start-up: the program folder (where the table
// files live) and the user's number separators. The application (or a companion
// library at its entry) fills them; tests set them directly.
#pragma once

#include <filesystem>

void DefineDiretorioPrograma(const std::filesystem::path& pasta);
// The folder of the running process's executable, the program folder also for a companion
// library loaded from elsewhere; empty when unknown.
std::filesystem::path PastaDoExecutavel();
const std::filesystem::path& DiretorioPrograma();

struct SeparadoresNumero {
    char decimal = ',';
    char milhar = '.';
};
void DefineSeparadores(SeparadoresNumero s);
SeparadoresNumero Separadores();
// The separators of the user's numeric locale (LC_NUMERIC, LC_ALL, LANG), read without
// changing the process's locale; the Brazilian ones (',' and '.') for the C locale. A
// separator that is not a single byte becomes a blank.
SeparadoresNumero SeparadoresDoSistema();
