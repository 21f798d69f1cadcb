// The width a column, a list column or a pane needs so that its texts read whole in the
// font of this desktop: the one rule every window sizes its columns by. A window's own
// widths (made for an older, narrower font) are the least width; texts only widen.
#pragma once

#include "platform/grade/nucleo/texto_grade.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Gathers the texts that must read whole and gives the width they need. Only the longest
// texts (by characters) are kept and measured, so a column of 60,000 rows costs a handful
// of measurements: in one font, the widest text is among the longest few.
class LarguraTextos {
public:
    static constexpr std::size_t kMaximoMedidos = 16;

    // A text that must read whole on one line.
    void Acrescenta(std::string_view texto);
    // A heading that wraps between words: each of its words must read whole.
    void AcrescentaPalavras(std::string_view titulo);
    // The widest kept text as medida measures it plus margem, never below minimo (and
    // minimo alone when nothing was added).
    int Largura(int minimo, int margem, const MedidaTexto& medida) const;

    const std::vector<std::string>& Candidatos() const { return m_candidatos; }

private:
    std::vector<std::string> m_candidatos;
    std::vector<std::size_t> m_tamanhos; // characters of each candidate
};

// Characters (code points) of a UTF-8 text.
std::size_t CaracteresUtf8(std::string_view texto);

// The width for a set of texts in one call: LarguraTextos over all of them.
int LarguraParaTextos(const std::vector<std::string>& textos, int minimo, int margem,
                      const MedidaTexto& medida);
