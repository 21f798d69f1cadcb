/*
 * Finds a target in UTF-32 text and compares two texts, with optional case folding through
 * classes.minuscula and an optional whole-word test through classes.letraOuDigito. Both texts are
 * folded in full before they are searched or compared.
 */
#include "report_editor/procura_texto.h"

#include <string>

namespace {

std::u32string Compara(std::u32string_view s, const OpcoesProcura& opcoes,
                       const ClassesCaracteres& classes) {
    std::u32string r(s);
    if (!opcoes.bMaiusculas)
        for (char32_t& c : r)
            c = classes.minuscula(c);
    return r;
}

} // namespace

std::size_t ProcuraTexto(std::u32string_view texto, std::u32string_view alvo, std::size_t inicio,
                         const OpcoesProcura& opcoes, const ClassesCaracteres& classes) {
    if (alvo.empty() || inicio > texto.size())
        return std::u32string_view::npos;
    const std::u32string t = Compara(texto, opcoes, classes);
    const std::u32string a = Compara(alvo, opcoes, classes);
    // After a match that fails the whole-word test, the search resumes one character later, so an
    // overlapping later occurrence is still found. The word test looks at the folded characters on
    // each side.
    for (std::size_t pos = t.find(a, inicio); pos != std::u32string::npos; pos = t.find(a, pos + 1)) {
        if (!opcoes.bPalavraInteira)
            return pos;
        const std::size_t fim = pos + a.size();
        const bool antes = pos == 0 || !classes.letraOuDigito(t[pos - 1]);
        const bool depois = fim >= t.size() || !classes.letraOuDigito(t[fim]);
        if (antes && depois)
            return pos;
    }
    return std::u32string_view::npos;
}

bool MesmoTextoProcura(std::u32string_view a, std::u32string_view b, const OpcoesProcura& opcoes,
                       const ClassesCaracteres& classes) {
    return a.size() == b.size() && Compara(a, opcoes, classes) == Compara(b, opcoes, classes);
}
