// Finding a text in a report as Localizar and Substituir do. The comparison without case and
// the edges of a whole word follow the letters of every script, judged by character classes
// the caller gives (the process's own classes know only ASCII in the "C" locale).
#pragma once

#include <cstddef>
#include <string_view>

struct ClassesCaracteres {
    bool (*letraOuDigito)(char32_t);
    // One character's lower case: always one character, so a match keeps the text's length.
    char32_t (*minuscula)(char32_t);
};

struct OpcoesProcura {
    bool bMaiusculas = false;     // "Maiúsculas/minúsculas"
    bool bPalavraInteira = false; // "Palavra inteira"
};

// The first position at or after inicio where alvo stands in texto (as a whole word when
// asked: no letter or digit just before or just after it); npos when there is none or alvo
// is empty.
std::size_t ProcuraTexto(std::u32string_view texto, std::u32string_view alvo, std::size_t inicio,
                         const OpcoesProcura& opcoes, const ClassesCaracteres& classes);

// The two texts are equal under the search's comparison.
bool MesmoTextoProcura(std::u32string_view a, std::u32string_view b, const OpcoesProcura& opcoes,
                       const ClassesCaracteres& classes);
