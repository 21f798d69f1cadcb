// The adherence window: "Regressão Linear", the chosen equation's fitted values against
// the observed prices with the histogram of the standardised residuals under the normal
// curve, and, for a model whose network is trained when the window opens, "Redes Neurais
// Artificiais".
#pragma once

#include "results/ui/pagina_grade_residuos.h"
#include "results/valores_ajustados.h"

class wxSpinButton;

wxWindow* AbreJanelaAderencia(CQueltoDoc& doc, wxWindow* principal);

// What both pages share: the grid on the left, the adherence chart (1144) and the second
// chart (1145) on the right, the relayed commands, "&Numerar pontos" on the adherence
// points only, no "&Classificar ..." and one printed page "Testes de Aderência".
class CPaginaAderencia : public CPaginaGradeResiduos {
public:
    CPaginaAderencia(wxWindow* pai, CQueltoDoc& doc);

    wxSpinButton* Spin() const { return m_pSpin; }
    const std::vector<int>& Repassados() const override;
    // The choice of the equation while the model has observations.
    bool EscolhaHabilitada(const CabecalhoModelo& cab) const override { return cab.nDados > 0; }
    bool ExecutaComando(int id) override;
    std::optional<EstadoComando> Estado(int id) const override;

protected:
    int TipoGrafico(int i) const override;
    int SeriePontos(int) const override { return 1; }
    int Prepara(ContextoImpressao& c) override;
    void ImprimePagina(ContextoImpressao& c, int pagina) override;
    void Dispoe();
    using CPaginaGradeResiduos::Prepara;

    wxSpinButton* m_pSpin;
};

// "Regressão Linear".
class CValoresAjustados : public CPaginaAderencia {
public:
    CValoresAjustados(wxWindow* pai, CQueltoDoc& doc);

    const ValoresAjustados& Valores() const { return m_v; }
    int Classes() const { return m_nClasses; }
    // -1 while the spin button is hidden.
    int ClassesMaximo() const { return m_nClassesMaximo; }
    // The spin button's notification: delta <= 0 one class fewer (not below 3), > 0 one
    // more (not above the count at opening).
    void MudaClasses(int delta);

private:
    void Prepara() override;
    void Recalcula() override;
    void Redesenha() override;

    ValoresAjustados m_v;
    int m_nClasses = 3;
    int m_nClassesMaximo = -1;
    bool m_bCarregado = false;
};

// "Redes Neurais Artificiais": the trained network's estimates from the work records read
// at opening.
class CValoresAjustadosRNA : public CPaginaAderencia {
public:
    CValoresAjustadosRNA(wxWindow* pai, CQueltoDoc& doc);

private:
    void Prepara() override;
    void Recalcula() override;
    void Redesenha() override;

    ListaTrabalho m_registros;
};
