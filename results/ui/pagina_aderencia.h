// The adherence window: "Regressão Linear", the chosen equation's fitted values against
// the observed prices with the histogram of the standardised residuals under the normal
// curve, and, for a model whose network is trained when the window opens, "Redes Neurais
// Artificiais".
#pragma once

#include "results/ui/pagina_grade_residuos.h"
#include "results/valores_ajustados.h"

class wxSpinButton;

wxWindow* AbreJanelaAderencia(CQueltoDoc& doc, wxWindow* principal);

class CValoresAjustados : public CPaginaGradeResiduos {
public:
    CValoresAjustados(wxWindow* pai, CQueltoDoc& doc);

    const ValoresAjustados& Valores() const { return m_v; }
    int Classes() const { return m_nClasses; }
    // -1 while the spin button is hidden.
    int ClassesMaximo() const { return m_nClassesMaximo; }
    wxSpinButton* Spin() const { return m_pSpin; }
    // The spin button's notification: delta <= 0 one class fewer (not below 3), > 0 one
    // more (not above the count at opening).
    void MudaClasses(int delta);

    const std::vector<int>& Repassados() const override;
    bool ExecutaComando(int id) override;
    std::optional<EstadoComando> Estado(int id) const override;

private:
    void Prepara() override;
    void Recalcula() override;
    void Redesenha() override;
    int TipoGrafico(int i) const override;
    int SeriePontos(int grafico) const override { return 1; }
    int Prepara(ContextoImpressao& c) override;
    void ImprimePagina(ContextoImpressao& c, int pagina) override;
    void Dispoe();

    ValoresAjustados m_v;
    wxSpinButton* m_pSpin;
    int m_nClasses = 3;
    int m_nClassesMaximo = -1;
    bool m_bCarregado = false;
};
