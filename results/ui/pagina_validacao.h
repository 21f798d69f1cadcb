// The validation window: every observation marked for validation with its data, the
// chosen equation's and the trained network's estimates and their relative residuals, and
// estimated against observed prices for each. It stays open while the model has a
// calculated regression or a trained network; it prints nothing.
#pragma once

#include "platform/grafico/estilos_grafico.h"
#include "results/ui/pagina_grade_residuos.h"
#include "results/validacao.h"

wxWindow* AbreJanelaValidacao(CQueltoDoc& doc, wxWindow* principal);

class CValidarView : public CPaginaGradeResiduos {
public:
    CValidarView(wxWindow* pai, CQueltoDoc& doc);

    const Validacao& Resultado() const { return m_v; }

    const std::vector<int>& Repassados() const override;
    bool EscolheEquacao() const override { return false; }
    PaginasImpressao* Impressao() override { return nullptr; }
    std::optional<EstadoComando> Estado(int id) const override;

private:
    void Prepara() override;
    void Recalcula() override;
    void Redesenha() override;
    int TipoGrafico(int) const override { return GRAF_ESTIMADOS_OBSERVADOS; }
    int SeriePontos(int) const override { return 1; }

    Validacao m_v;
    bool m_bCarregado = false;
    bool m_bGraficos = false;
};
