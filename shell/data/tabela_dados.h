// The virtual table of a data grid: every text and format comes from the rows of
// GradeRegistros when the grid draws the cell, so 60,000 observations cost no cells.
#pragma once

#include "platform/grade/tabela_grade.h"
#include "shell/data/nucleo/grade_registros.h"

class CTabelaDados : public CTabelaGrade {
public:
    explicit CTabelaDados(GradeRegistros& registros) : m_registros(registros) {}

    int GetNumberRows() override { return m_registros.Linhas() + 1; }
    int GetNumberCols() override { return m_registros.Colunas(); }
    std::string Texto(int linha, int coluna) const override {
        return m_registros.Texto(linha, coluna);
    }
    void DefineTexto(int linha, int coluna, const std::string& texto) override;
    FormatoGrade Formato(int linha, int coluna) const override;
    void DefineFormato(int, int, const FormatoGrade&) override {}
    void Reordena(int primeira, const std::vector<int>& ordem) override;

    ResultadoEdicao UltimaEdicao() const { return m_ultima; }

private:
    GradeRegistros& m_registros;
    ResultadoEdicao m_ultima = ResultadoEdicao::SemMudanca;
};
