#include "results/ui/grade_resultado.h"

#include "shell/grade/grid_modelo.h"

#include <algorithm>

CTabelaGradeTexto* MontaGradeResultado(CGridModelo& g, const std::vector<std::string>& titulos,
                                       int colunasFixas) {
    auto* t = new CTabelaGradeTexto(1, static_cast<int>(titulos.size()));
    g.DefineTabela(t, 1, colunasFixas);
    g.EnableEditing(false);
    g.SetSelectionMode(wxGrid::wxGridSelectRows);
    g.DefineImpressaoWysiwyg(true);
    g.DefineClassificacaoCabecalho(true);
    g.m_bGravaClassificacao = false;
    for (std::size_t c = 0; c < titulos.size(); ++c) {
        const int col = static_cast<int>(c);
        t->DefineTexto(0, col, titulos[c]);
        FormatoGrade f;
        f.bNegrito = true;
        f.alinhamento = AlinhamentoGrade::Centro;
        t->DefineFormato(0, col, f);
    }
    return t;
}

void PreencheGradeResultado(CGridModelo& g, CTabelaGradeTexto& t,
                            const std::vector<std::vector<std::string>>& linhas,
                            const std::function<AlinhamentoGrade(int coluna)>& alinhamento) {
    g.BeginBatch();
    const int n = static_cast<int>(linhas.size());
    const int atuais = t.GetNumberRows() - 1;
    if (atuais > n)
        t.DeleteRows(static_cast<size_t>(n + 1), static_cast<size_t>(atuais - n));
    else if (atuais < n)
        t.AppendRows(static_cast<size_t>(n - atuais));
    const int fixas = t.ColunasFixas();
    for (int r = 0; r < n; ++r) {
        const auto& l = linhas[static_cast<std::size_t>(r)];
        for (std::size_t c = 0; c < l.size(); ++c) {
            const int col = static_cast<int>(c);
            t.DefineTexto(r + 1, col, l[c]);
            FormatoGrade f;
            f.bNegrito = col < fixas;
            f.alinhamento = alinhamento(col);
            f.bSomenteLeitura = true;
            t.DefineFormato(r + 1, col, f);
        }
    }
    g.SincronizaTamanho();
    g.EndBatch();
    g.ForceRefresh();
}

void AjustaColunasResultado(CGridModelo& g, CTabelaGradeTexto&) {
    g.AlargaAosTextos(0, true);
}

int ClassificaGradeResultado(CGridModelo& g, int coluna, bool bCrescente) {
    g.ClassificaColuna(coluna, bCrescente);
    g.ForceRefresh();
    if (g.GetNumberRows() <= 1) return 0;
    const int linha = std::max(1, g.GetGridCursorRow());
    g.SetGridCursor(linha, std::max(0, g.GetGridCursorCol() - 1));
    g.SelectRow(linha);
    return linha;
}
