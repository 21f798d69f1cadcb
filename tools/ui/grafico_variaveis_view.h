// The variable chart: the included observations as points in a 3-D chart of three
// variables the user steps through with the spins at the chart's corners, beside the list
// of every variable with its mean, minimum and maximum and the grid of the points.
#pragma once

#include "results/ui/janela_resultado.h"
#include "tools/grafico_variaveis.h"

class CGridModelo;
class CTabelaGradeTexto;
class CTChart;
class wxListCtrl;
class wxSpinButton;

class CGraficoVariaveis : public CPaginaResultado {
public:
    // Control ids.
    static constexpr int ID_LISTA = 1087;
    static constexpr int ID_GRADE = 1112;
    static constexpr int ID_SPIN_Y = 1134;
    static constexpr int ID_SPIN_X = 1135;
    static constexpr int ID_SPIN_Z = 1136;
    static constexpr int ID_GRAFICO = 1144;

    CGraficoVariaveis(wxWindow* pai, CQueltoDoc& doc);

    CGridModelo* Grade() const { return m_pGrade; }
    wxListCtrl* Lista() const { return m_pLista; }
    CTChart* Grafico() const { return m_pGrafico; }
    wxSpinButton* Spin(int id) const;
    const EixosVariaveis& Eixos() const { return m_eixos; }
    bool NumeraPontos() const { return m_bNumerarPontos; }

    // A spin's position change: its variable one up (delta > 0) or down, then the axes.
    void MoveVariavel(int idSpin, int delta);
    // Axis titles, grid headings and rows, and with bEstatisticas the variable list; then
    // the chart.
    void AtualizaEixos(bool bEstatisticas);

    const std::vector<int>& Repassados() const override;
    bool EscolheEquacao() const override { return false; }
    void Copia() override;
    bool ExecutaComando(int id) override;
    std::optional<EstadoComando> Estado(int id) const override;
    // Document updates leave the chart as it is.
    void AoAtualizar(int) override {}

private:
    void Prepara() override;
    void Recalcula() override {}
    void PreparaGrafico();
    void PreparaGrade();
    void PreencheGrafico(const std::vector<PontoVariaveis>& pontos);
    void Dispoe();
    void DispoeSpins();
    void Classifica(int chave, int ordem);
    bool FocoEm(const wxWindow* janela) const;

    CGridModelo* m_pGrade;
    CTabelaGradeTexto* m_pTabela = nullptr;
    wxListCtrl* m_pLista;
    CTChart* m_pGrafico;
    wxSpinButton* m_pSpinX;
    wxSpinButton* m_pSpinY;
    wxSpinButton* m_pSpinZ;
    EixosVariaveis m_eixos;
    bool m_bNumerarPontos = false;
    bool m_bCarregado = false;
};

// Registers the variable chart with the model window (command 32877).
void RegistraGraficoVariaveis();
