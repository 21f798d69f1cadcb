#include "spreadsheet/planilha.h"

#include "spreadsheet/pasta_trabalho.h"

CelulaPlanilha* CPlanilha::ObtemCelula(int linha, int coluna) {
    if (linha < 0 || coluna < 0 || linha >= MAX_LINHAS || coluna >= MAX_COLUNAS) return nullptr;
    if (coluna >= m_nColunas) {
        m_nColunas = coluna + 1;
        for (auto& l : m_tabela) l.resize(m_nColunas);
    }
    if (linha >= m_nLinhas) {
        m_nLinhas = linha + 1;
        m_tabela.resize(m_nLinhas, std::vector<CelulaPlanilha>(m_nColunas));
    }
    return &m_tabela[linha][coluna];
}

const CelulaPlanilha* CPlanilha::Celula(int linha, int coluna) const {
    if (linha < 0 || coluna < 0 || linha >= m_nLinhas || coluna >= m_nColunas) return nullptr;
    return &m_tabela[linha][coluna];
}

bool CPlanilha::EsvaziaCelula(int linha, int coluna) {
    if (!Celula(linha, coluna)) return false;
    m_tabela[linha][coluna].Esvazia();
    return true;
}

const std::string* CPlanilha::Nome() const { return m_pasta.NomePlanilha(m_nPosicao); }
const std::u16string* CPlanilha::NomeUnicode() const {
    return m_pasta.NomePlanilhaUnicode(m_nPosicao);
}
bool CPlanilha::Renomeia(std::string_view novo) { return m_pasta.RenomeiaPlanilha(m_nPosicao, novo); }
bool CPlanilha::Renomeia(std::u16string_view novo) {
    return m_pasta.RenomeiaPlanilha(m_nPosicao, novo);
}

FormatoColuna* CPlanilha::Coluna(int coluna) {
    auto it = m_colunas.find(coluna);
    return it == m_colunas.end() ? nullptr : &it->second;
}

bool CPlanilha::Mescla(const AreaMesclada& a) {
    if (a.nPrimeiraLinha < 0 || a.nPrimeiraColuna < 0 || a.nUltimaLinha < a.nPrimeiraLinha ||
        a.nUltimaColuna < a.nPrimeiraColuna || a.nUltimaLinha >= MAX_LINHAS ||
        a.nUltimaColuna >= MAX_COLUNAS)
        return false;
    m_mescladas.push_back(a);
    return true;
}
