/*
 * Adapts the grid's table calls to GradeRegistros: edits are forwarded and their result kept for
 * UltimaEdicao, cell formats are translated into the grid's format, and row reorders are passed
 * on.
 */
#include "shell/data/tabela_dados.h"

void CTabelaDados::DefineTexto(int linha, int coluna, const std::string& texto) {
    m_ultima = m_registros.DefineTexto(linha, coluna, texto);
}

FormatoGrade CTabelaDados::Formato(int linha, int coluna) const {
    FormatoGrade f;
    if (linha == 0) return f;
    const FormatoCelula c = m_registros.Formato(linha, coluna);
    // A colour of 0 is not copied, so the FormatoGrade keeps its own colour there.
    if (c.crTexto != 0) f.crTexto = static_cast<uint32_t>(c.crTexto);
    if (c.crFundo != 0) f.crFundo = static_cast<uint32_t>(c.crFundo);
    f.bNegrito = c.bNegrito;
    f.bItalico = c.bItalico;
    f.bSublinhado = c.bSublinhado;
    if (m_registros.EhColunaValor(coluna) || coluna == COLUNA_NUMERO)
        f.alinhamento = AlinhamentoGrade::Direita;
    f.bSomenteLeitura = !m_registros.Editavel(linha, coluna);
    return f;
}

void CTabelaDados::Reordena(int primeira, const std::vector<int>& ordem) {
    // Row 0 is the heading, so only an order starting at the first record row reaches the records.
    if (primeira == 1) m_registros.Reordena(ordem);
}
