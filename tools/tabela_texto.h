// The grid's text table files ("NBR14653.txt", "TabelaNormal.dat"): one line per grid
// row, fields split by a separator character, row 0 the column headings, field 0 of every
// further line its row heading. The file holds Windows-1252 bytes; the table in memory
// holds UTF-8.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class Notificador;

// A rectangular table of texts: every row has Colunas() cells.
class TabelaTexto {
public:
    int Linhas() const { return static_cast<int>(m_celulas.size()); }
    int Colunas() const { return m_nColunas; }
    // The cell's text; empty outside the table.
    const std::string& Celula(int linha, int coluna) const;
    // Writes a cell; nothing outside the table.
    void DefineCelula(int linha, int coluna, std::string texto);
    void DefineTamanho(int linhas, int colunas);
    void Limpa() { DefineTamanho(0, 0); }
    bool operator==(const TabelaTexto&) const = default;

private:
    std::vector<std::vector<std::string>> m_celulas;
    int m_nColunas = 0;
};

// The longest piece of a line that one read takes, the line end counting as one
// character: the rest of a longer line is read as a further line.
inline constexpr std::size_t MAX_PEDACO_LINHA = 1023;

// The table that the bytes of a file describe.
TabelaTexto InterpretaTabelaTexto(std::string_view bytes, char separador);
// The bytes of a file holding the table (CR LF line ends). A separator or line end inside a
// cell becomes a blank, and a character Windows-1252 cannot hold becomes '?', so the file
// always loads back into the same shape.
std::string ConteudoTabelaTexto(const TabelaTexto& tabela, char separador);

// Loads a file into the table. False, table unchanged, when the file cannot be opened;
// a read error says "Unable to load grid data", keeps what was read and gives false.
bool LeTabelaTexto(const std::filesystem::path& arquivo, char separador, TabelaTexto& tabela,
                   Notificador* notificador = nullptr);
// Writes the table over the file, safely (the old file stays on any failure); a failure
// says "Unable to save grid list" and gives false.
bool GravaTabelaTexto(const std::filesystem::path& arquivo, char separador,
                      const TabelaTexto& tabela, Notificador* notificador = nullptr);

// Where a table the user may edit is read: the user's copy when it exists, else the copy
// shipped in the program folder.
std::filesystem::path LocalizaTabela(std::string_view nome,
                                     const std::filesystem::path& pastaUsuario,
                                     const std::filesystem::path& pastaPrograma);
