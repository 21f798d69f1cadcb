/*
 * Measures how wide a set of texts needs to be by measuring only a few of them. It keeps at most
 * kMaximoMedidos distinct non-empty texts, chosen by UTF-8 character count. Once the list is full,
 * a new text enters only by replacing the shortest kept one. Largura then measures each kept text
 * once with the caller's callback.
 */
#include "platform/grade/nucleo/largura_textos.h"

#include <algorithm>

std::size_t CaracteresUtf8(std::string_view texto) {
    return static_cast<std::size_t>(std::count_if(texto.begin(), texto.end(), [](char c) {
        // A byte of the form 10xxxxxx continues a UTF-8 character, so counting every other byte
        // counts code points: "é" (two bytes) counts as 1.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void LarguraTextos::Acrescenta(std::string_view texto) {
    if (texto.empty()) return;
    const std::size_t n = CaracteresUtf8(texto);
    if (m_candidatos.size() < kMaximoMedidos) {
        // Duplicates are kept once, so the slots hold distinct texts.
        if (std::find(m_candidatos.begin(), m_candidatos.end(), texto) != m_candidatos.end())
            return;
        m_candidatos.emplace_back(texto);
        m_tamanhos.push_back(n);
        return;
    }
    // Full: a longer text takes the place of the shortest kept one.
    const auto menor = std::min_element(m_tamanhos.begin(), m_tamanhos.end());
    // Only a strictly longer text enters. If the shortest kept text has 5 characters, a new
    // 5-character text is dropped, so ties go to the text added first.
    if (n <= *menor) return;
    // The duplicate search runs only for texts long enough to enter.
    if (std::find(m_candidatos.begin(), m_candidatos.end(), texto) != m_candidatos.end()) return;
    // When several kept texts share the shortest length, min_element gives the first of them, and
    // that one is replaced.
    const auto i = static_cast<std::size_t>(menor - m_tamanhos.begin());
    m_candidatos[i].assign(texto);
    m_tamanhos[i] = n;
}

void LarguraTextos::AcrescentaPalavras(std::string_view titulo) {
    std::size_t inicio = 0;
    while (inicio < titulo.size()) {
        // find gives npos after the last blank, and min clamps it to the end. Consecutive blanks
        // yield empty words, which Acrescenta ignores: "a  b" adds "a" and "b".
        const std::size_t fim = std::min(titulo.find(' ', inicio), titulo.size());
        Acrescenta(titulo.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
}

int LarguraTextos::Largura(int minimo, int margem, const MedidaTexto& medida) const {
    int largura = minimo;
    // The width is the larger of minimo and the widest kept text plus margem.
    for (const std::string& t : m_candidatos)
        largura = std::max(largura, medida(t) + margem);
    return largura;
}

int LarguraParaTextos(const std::vector<std::string>& textos, int minimo, int margem,
                      const MedidaTexto& medida) {
    LarguraTextos l;
    for (const std::string& t : textos) l.Acrescenta(t);
    return l.Largura(minimo, margem, medida);
}
