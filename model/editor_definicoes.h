// What the dialog "Tipo de Variáveis" does to the common-variable library, without the
// window: the sorted library, the entry shown, edits applied at once, adding and
// removing entries, and writing the whole library when the dialog closes with "Fechar".
#pragma once

#include "model/definicoes_variaveis.h"

#include <string>
#include <string_view>

class EditorDefinicoes {
public:
    EditorDefinicoes(std::filesystem::path pastaUsuario, std::filesystem::path pastaPrograma);

    // Reads and sorts the library; the first entry is selected (-1 when empty).
    void Carrega();
    const ListaDefinicoes& Lista() const { return m_lista; }
    int Selecao() const { return m_nSelecao; }
    void Seleciona(int i);
    DefinicaoVariavel* Selecionada();

    // Texts of an entry as UTF-8.
    std::string Nome(int i) const;
    std::string Descricao(int i) const;

    // The type radios: 1 Dicotômica, 2 Data, 3 Qualitativa, 5 Quantitativa.
    void DefineTipo(int nTipo);
    // Position in the typology list (0..6).
    void DefineTipologia(int posicao);
    void DefineCasasDecimais(int n);
    // False when the text has no Windows-1252 form; cut to 200 characters' bytes.
    bool DefineDescricao(std::string_view utf8);
    // Appends an entry (type 1, decimals 2, no typology), not re-sorted, and selects it.
    bool Adiciona(std::string_view nomeUtf8);
    // Removes the selected entry; selects the entry now at that position, or the last.
    void RemoveSelecionada();
    // Writes the whole library to the user's copy.
    bool Grava() const;

private:
    std::filesystem::path m_pastaUsuario, m_pastaPrograma;
    ListaDefinicoes m_lista;
    int m_nSelecao = -1;
};
