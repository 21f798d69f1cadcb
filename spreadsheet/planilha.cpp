/*
 * Holds one sheet's cells as a rectangular table that grows on demand: every row always has
 * m_nColunas cells. Names and renames are not stored here but forwarded to the workbook by
 * m_nPosicao, so that position must follow every insertion or removal of sheets. Formatting data
 * (columns, row heights, merges) is only kept here for the writer.
 */
#include "spreadsheet/planilha.h"

#include "spreadsheet/pasta_trabalho.h"

#include <charconv>
#include <ostream>

CelulaPlanilha* CPlanilha::ObtemCelula(int linha, int coluna) {
    if (linha < 0 || coluna < 0 || linha >= MAX_LINHAS || coluna >= MAX_COLUNAS) return nullptr;
    // Widening comes first and resizes every existing row, so rows added below are created at the
    // new width and the table stays rectangular.
    if (coluna >= m_nColunas) {
        m_nColunas = coluna + 1;
        for (auto& l : m_tabela) l.resize(m_nColunas);
    }
    if (linha >= m_nLinhas) {
        m_nLinhas = linha + 1;
        // On an empty sheet, ObtemCelula(2, 3) first sets 4 columns on no rows, then adds 3 rows
        // of 4 cells each.
        m_tabela.resize(m_nLinhas, std::vector<CelulaPlanilha>(m_nColunas));
    }
    return &m_tabela[linha][coluna];
}

const CelulaPlanilha* CPlanilha::Celula(int linha, int coluna) const {
    // Never grows the table: a cell beyond it is simply absent.
    if (linha < 0 || coluna < 0 || linha >= m_nLinhas || coluna >= m_nColunas) return nullptr;
    return &m_tabela[linha][coluna];
}

bool CPlanilha::EsvaziaCelula(int linha, int coluna) {
    if (!Celula(linha, coluna)) return false;
    m_tabela[linha][coluna].Esvazia();
    return true;
}

void CPlanilha::GravaTexto(std::ostream& saida, char separador, char aspas) const {
    char numero[32];
    for (const auto& linha : m_tabela) {
        for (size_t c = 0; c < linha.size(); ++c) {
            if (c > 0) saida << separador;
            const CelulaPlanilha& cel = linha[c];
            switch (cel.Tipo()) {
            // Numbers never take the locale's digit grouping or decimal comma; doubles as
            // "%.15g" writes them.
            case CelulaPlanilha::INTEIRO: {
                // to_chars ignores the locale; 32 bytes hold any int or 15-digit double.
                auto r = std::to_chars(numero, numero + sizeof numero, cel.ObtemInteiro());
                saida.write(numero, r.ptr - numero);
                break;
            }
            case CelulaPlanilha::REAL: {
                // Precision 15 in general format: 0.1 gives "0.1", 1e20 gives "1e+20".
                auto r = std::to_chars(numero, numero + sizeof numero, cel.ObtemReal(),
                                       std::chars_format::general, 15);
                saida.write(numero, r.ptr - numero);
                break;
            }
            case CelulaPlanilha::TEXTO:
                // '\0' means no quoting: separators, quotes and newlines inside a text are written
                // as they are.
                if (!aspas) {
                    saida << *cel.ObtemTexto();
                    break;
                }
                saida << aspas;
                for (char ch : *cel.ObtemTexto()) {
                    // With '"' as the quote, a"b is written as "a""b".
                    if (ch == aspas) saida << aspas;
                    saida << ch;
                }
                saida << aspas;
                break;
            // Cells of any other type write nothing but still get their separator, so columns keep
            // their place.
            default: break;
            }
        }
        saida << '\n';
    }
}

// The name is looked up by position in the workbook, so it reflects a stale m_nPosicao if
// DefinePosicao was not kept up to date.
const std::string* CPlanilha::Nome() const { return m_pasta.NomePlanilha(m_nPosicao); }
const std::u16string* CPlanilha::NomeUnicode() const {
    return m_pasta.NomePlanilhaUnicode(m_nPosicao);
}
bool CPlanilha::Nome(std::string& destino) const { return m_pasta.NomePlanilha(m_nPosicao, destino); }
bool CPlanilha::NomeUnicode(std::u16string& destino) const {
    return m_pasta.NomePlanilhaUnicode(m_nPosicao, destino);
}
bool CPlanilha::Renomeia(std::string_view novo) { return m_pasta.RenomeiaPlanilha(m_nPosicao, novo); }
bool CPlanilha::Renomeia(std::u16string_view novo) {
    return m_pasta.RenomeiaPlanilha(m_nPosicao, novo);
}

FormatoColuna* CPlanilha::Coluna(int coluna) {
    // The pointer goes into the map and stays valid while other columns are added, since std::map
    // never moves its nodes.
    auto it = m_colunas.find(coluna);
    return it == m_colunas.end() ? nullptr : &it->second;
}

bool CPlanilha::Mescla(const AreaMesclada& a) {
    // Only the bounds and the order of the corners are checked; areas that overlap or repeat
    // earlier ones are accepted.
    if (a.nPrimeiraLinha < 0 || a.nPrimeiraColuna < 0 || a.nUltimaLinha < a.nPrimeiraLinha ||
        a.nUltimaColuna < a.nPrimeiraColuna || a.nUltimaLinha >= MAX_LINHAS ||
        a.nUltimaColuna >= MAX_COLUNAS)
        return false;
    m_mescladas.push_back(a);
    return true;
}
