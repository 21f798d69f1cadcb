/*
 * Keeps the common-variable library in memory with one selected index, m_nSelecao, which every
 * setter edits through Selecionada; -1 means nothing is selected, and the setters then do nothing.
 * Carrega must run first so that the list and the selection exist. Grava passes only the user
 * folder, so edits never touch the program folder's copy.
 */
#include "model/editor_definicoes.h"

#include "model/cp1252.h"

#include <algorithm>
#include <cstring>

EditorDefinicoes::EditorDefinicoes(std::filesystem::path pastaUsuario,
                                   std::filesystem::path pastaPrograma)
    : m_pastaUsuario(std::move(pastaUsuario)), m_pastaPrograma(std::move(pastaPrograma)) {}

void EditorDefinicoes::Carrega() {
    LeBibliotecaVariaveis(m_pastaUsuario, m_pastaPrograma, m_lista);
    m_nSelecao = m_lista.empty() ? -1 : 0;
}

void EditorDefinicoes::Seleciona(int i) {
    // Any index outside the list clears the selection instead of keeping the old one.
    m_nSelecao = i >= 0 && i < static_cast<int>(m_lista.size()) ? i : -1;
}

DefinicaoVariavel* EditorDefinicoes::Selecionada() {
    // Relies on m_nSelecao being -1 or a valid index, which Carrega, Seleciona, Adiciona and
    // RemoveSelecionada all keep.
    return m_nSelecao >= 0 ? m_lista[static_cast<std::size_t>(m_nSelecao)].get() : nullptr;
}

std::string EditorDefinicoes::Nome(int i) const {
    if (i < 0 || i >= static_cast<int>(m_lista.size()))
        return {};
    return LeTextoFixo(m_lista[static_cast<std::size_t>(i)]->szNome);
}

std::string EditorDefinicoes::Descricao(int i) const {
    if (i < 0 || i >= static_cast<int>(m_lista.size()))
        return {};
    return LeTextoFixo(m_lista[static_cast<std::size_t>(i)]->szDescricao);
}

void EditorDefinicoes::DefineTipo(int nTipo) {
    if (auto* d = Selecionada())
        d->nTipo = nTipo;
}

void EditorDefinicoes::DefineTipologia(int posicao) {
    // Positions 0..6 are stored one higher; for example, position 2 becomes nTipologia 3. Any
    // other position leaves the field unchanged.
    if (auto* d = Selecionada(); d && posicao >= 0 && posicao <= 6)
        d->nTipologia = posicao + 1;
}

void EditorDefinicoes::DefineCasasDecimais(int n) {
    if (auto* d = Selecionada())
        d->nCasasDecimais = n;
}

bool EditorDefinicoes::DefineDescricao(std::string_view utf8) {
    auto* d = Selecionada();
    if (!d)
        return false;
    // The entry is limited to 200 characters; the field holds 600 bytes.
    return GravaTextoFixo(d->szDescricao, 201, utf8) != ResultadoTexto::Invalido;
}

bool EditorDefinicoes::Adiciona(std::string_view nomeUtf8) {
    auto nome = Utf8ParaCp1252(nomeUtf8);
    // A name with no Windows-1252 form, or an empty one, adds nothing and keeps the current
    // selection.
    if (!nome || nome->empty())
        return false;
    m_lista.push_back(NovaDefinicao(nome->c_str()));
    m_nSelecao = static_cast<int>(m_lista.size()) - 1;
    return true;
}

void EditorDefinicoes::RemoveSelecionada() {
    if (m_nSelecao < 0)
        return;
    m_lista.erase(m_lista.begin() + m_nSelecao);
    // Removing index 4 of 5 leaves min(4, 3) = 3. Removing the only entry gives min(0, -1) = -1,
    // which means no selection.
    m_nSelecao = std::min(m_nSelecao, static_cast<int>(m_lista.size()) - 1);
}

bool EditorDefinicoes::Grava() const { return GravaBibliotecaVariaveis(m_pastaUsuario, m_lista); }
