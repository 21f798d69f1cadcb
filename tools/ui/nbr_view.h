// The NBR 14653-2 fundamentals table of a model ("NBR 14653 - Fundamentação e Precisão"):
// the criteria table shipped beside the program, in which the three items the model decides
// are graded from it, the user grades the other three, and the sum and the grade follow.
// Nothing in it goes back to the model.
#pragma once

#include "platform/grade/grade.h"
#include "results/ui/janela_resultado.h"

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

class CGridModelo;
class TabelaTexto;

class CNBRView : public CPaginaResultado, private OuvinteGrade {
public:
    CNBRView(wxWindow* pai, CQueltoDoc& doc, std::filesystem::path pastaPrograma);

    CGridModelo* Grade() const { return m_pGrade; }
    // The table the grid shows; a change shows at the grid's next repaint.
    TabelaTexto& Tabela() const;
    // Grades the table for the model and repaints the grid.
    void Gradua();

    // The format commands (bold, italic, underline, text and background colour) on the
    // selected cells, and printing.
    bool ExecutaComando(int id) override;
    std::optional<EstadoComando> Estado(int id) const override;
    void Copia() override;
    bool EscolheEquacao() const override { return false; }
    // A colour (Windows value) for the text or the background of the selected cells.
    void AplicaCor(uint32_t cor, bool bFundo);
    void Imprime(bool bVisualizar, bool bDialogo);

    // The editing rule: which cells take an edit, and the limit of characters an edit takes.
    static bool CelulaEditavelNBR(int linha, int coluna);
    static int LimiteEdicao(int linha, int coluna);

protected:
    void Prepara() override;
    void Recalcula() override;

private:
    bool AoIniciarEdicao(int linha, int coluna) override;
    void AoAlterarCelula(int linha, int coluna) override;
    // The cells of the selected range, or the focus cell; none without a focus cell.
    std::vector<std::pair<int, int>> CelulasSelecionadas() const;
    void AlternaEstilo(int id);

    std::filesystem::path m_pastaPrograma;
    CGridModelo* m_pGrade = nullptr;
};

// Registers the NBR window with the model window (command 32857).
void RegistraJanelaNBR();
