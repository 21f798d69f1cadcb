#include "tools/tabela_texto.h"

#include "model/arquivo_seguro.h"
#include "model/cp1252.h"
#include "model/notificador.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Returned by reference for out-of-range cells, so it must outlive every caller.
const std::string kVazio;

// n separators give n + 1 fields, and an empty line gives one empty field; for example, "a\t\tb"
// gives "a", "", "b".
std::vector<std::string> SeparaCampos(std::string_view linha, char separador) {
    std::vector<std::string> campos;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t p = linha.find(separador, inicio);
        if (p == std::string_view::npos) {
            campos.push_back(Cp1252ParaUtf8(linha.substr(inicio)));
            return campos;
        }
        campos.push_back(Cp1252ParaUtf8(linha.substr(inicio, p - inicio)));
        inicio = p + 1;
    }
}

// The lines as a text-mode reader with a 1,024-byte buffer sees them: CR LF and LF end a
// line, and a line longer than the buffer comes in several pieces.
std::vector<std::string_view> LinhasLidas(std::string_view bytes) {
    std::vector<std::string_view> linhas;
    std::size_t p = 0;
    while (p < bytes.size()) {
        std::size_t fim = bytes.find('\n', p);
        const bool bFimLinha = fim != std::string_view::npos;
        if (!bFimLinha) fim = bytes.size();
        std::string_view conteudo = bytes.substr(p, fim - p);
        // Only a CR directly before the LF is removed; a lone CR stays in the content.
        if (bFimLinha && !conteudo.empty() && conteudo.back() == '\r') conteudo.remove_suffix(1);
        // A last line without an LF still counts, while a trailing LF ends the loop without an
        // extra empty line.
        p = bFimLinha ? fim + 1 : fim;
        // Pieces of at most MAX_PEDACO_LINHA characters, the line end counting as one.
        const std::size_t total = conteudo.size() + (bFimLinha ? 1 : 0);
        for (std::size_t ini = 0; ini < total; ini += MAX_PEDACO_LINHA) {
            const std::size_t n = std::min(MAX_PEDACO_LINHA, total - ini);
            const std::size_t nTexto =
                std::min(n, conteudo.size() - std::min(ini, conteudo.size()));
            linhas.push_back(conteudo.substr(std::min(ini, conteudo.size()), nTexto));
        }
    }
    return linhas;
}

// A cell as it can be written: Windows-1252 bytes without separator or line end.
std::string CelulaGravavel(const std::string& utf8, char separador) {
    std::string bytes;
    // The whole text is tried first; only on failure is it converted character by character.
    if (auto cp = Utf8ParaCp1252(utf8)) {
        bytes = std::move(*cp);
    } else {
        // Character by character, '?' for what has no byte.
        for (std::size_t i = 0; i < utf8.size();) {
            const unsigned char c = static_cast<unsigned char>(utf8[i]);
            // The length comes from the lead byte: below 0x80 one byte, from 0xC0 two, from 0xE0
            // three, from 0xF0 four; a stray continuation byte is taken alone.
            std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            n = std::min(n, utf8.size() - i);
            auto um = Utf8ParaCp1252(std::string_view(utf8).substr(i, n));
            bytes += um ? *um : std::string("?");
            i += n;
        }
    }
    for (char& c : bytes)
        if (c == separador || c == '\r' || c == '\n') c = ' ';
    return bytes;
}

// Deleter for the unique_ptr, so the file is closed on every return path.
struct FechaArquivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

const std::string& TabelaTexto::Celula(int linha, int coluna) const {
    // Reads out of range return the shared empty string.
    if (linha < 0 || linha >= Linhas() || coluna < 0 || coluna >= m_nColunas) return kVazio;
    return m_celulas[static_cast<std::size_t>(linha)][static_cast<std::size_t>(coluna)];
}

void TabelaTexto::DefineCelula(int linha, int coluna, std::string texto) {
    // Writes out of range are ignored.
    if (linha < 0 || linha >= Linhas() || coluna < 0 || coluna >= m_nColunas) return;
    m_celulas[static_cast<std::size_t>(linha)][static_cast<std::size_t>(coluna)] = std::move(texto);
}

void TabelaTexto::DefineTamanho(int linhas, int colunas) {
    // Negative sizes become 0; cells inside both the old and new sizes keep their text, and new
    // ones start empty.
    m_nColunas = std::max(0, colunas);
    m_celulas.resize(static_cast<std::size_t>(std::max(0, linhas)));
    for (auto& l : m_celulas)
        l.resize(static_cast<std::size_t>(m_nColunas));
}

TabelaTexto InterpretaTabelaTexto(std::string_view bytes, char separador) {
    TabelaTexto tabela;
    const auto linhas = LinhasLidas(bytes);
    if (linhas.empty()) return tabela;
    const auto titulos = SeparaCampos(linhas[0], separador);
    const int nColunas = static_cast<int>(titulos.size());
    // The first line fixes the column count: extra fields in later lines are dropped, and shorter
    // lines leave their remaining cells empty.
    tabela.DefineTamanho(static_cast<int>(linhas.size()), nColunas);
    for (int c = 0; c < nColunas; ++c)
        tabela.DefineCelula(0, c, titulos[static_cast<std::size_t>(c)]);
    for (std::size_t k = 1; k < linhas.size(); ++k) {
        auto campos = SeparaCampos(linhas[k], separador);
        const int n = std::min(nColunas, static_cast<int>(campos.size()));
        for (int c = 0; c < n; ++c)
            tabela.DefineCelula(static_cast<int>(k), c,
                                std::move(campos[static_cast<std::size_t>(c)]));
    }
    return tabela;
}

std::string ConteudoTabelaTexto(const TabelaTexto& tabela, char separador) {
    std::string s;
    for (int l = 0; l < tabela.Linhas(); ++l) {
        for (int c = 0; c < tabela.Colunas(); ++c) {
            s += CelulaGravavel(tabela.Celula(l, c), separador);
            // No separator follows the last column, and every row, the last included, ends in CR
            // LF.
            if (c + 1 < tabela.Colunas()) s += separador;
        }
        s += "\r\n";
    }
    return s;
}

bool LeTabelaTexto(const std::filesystem::path& arquivo, char separador, TabelaTexto& tabela,
                   Notificador* notificador) {
    std::unique_ptr<std::FILE, FechaArquivo> f(std::fopen(arquivo.c_str(), "rb"));
    if (!f) return false;
    std::string bytes;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0)
        bytes.append(buffer, n);
    // fread returns 0 both at end of file and on error, so the error flag is checked after the
    // loop.
    const bool bErro = std::ferror(f.get()) != 0;
    // The table is built from whatever was read, even when an error is then reported.
    tabela = InterpretaTabelaTexto(bytes, separador);
    if (bErro) {
        if (notificador) notificador->Mensagem("Unable to load grid data");
        return false;
    }
    return true;
}

bool GravaTabelaTexto(const std::filesystem::path& arquivo, char separador,
                      const TabelaTexto& tabela, Notificador* notificador) {
    if (GravaArquivoSeguro(arquivo, ConteudoTabelaTexto(tabela, separador))) return true;
    if (notificador) notificador->Mensagem("Unable to save grid list");
    return false;
}

std::filesystem::path LocalizaTabela(std::string_view nome,
                                     const std::filesystem::path& pastaUsuario,
                                     const std::filesystem::path& pastaPrograma) {
    std::error_code ec;
    // An empty user folder skips straight to the program folder; with error_code, a failed check
    // counts as absent instead of throwing.
    if (!pastaUsuario.empty()) {
        auto usuario = pastaUsuario / nome;
        if (std::filesystem::is_regular_file(usuario, ec)) return usuario;
    }
    // The program-folder path is returned without checking that the file exists.
    return pastaPrograma / nome;
}
