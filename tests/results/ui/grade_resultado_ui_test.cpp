// A result grid of the largest size filled row by row by several threads at once: every cell
// holds what its row's function wrote, the headings stay, and a refill to fewer rows drops
// the rest.
#include "results/ui/grade_resultado.h"
#include "shell/grade/grid_modelo.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <string>

namespace {

TEST(GradeResultado, RowsWrittenSideBySideLandInTheirOwnCells) {
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "grade");
    auto* g = new CGridModelo(quadro, wxID_ANY);
    CTabelaGradeTexto* t = MontaGradeResultado(*g, {"Dado", "A", "B"}, 1);
    const auto direita = [](int) { return AlinhamentoGrade::Direita; };
    const auto escreve = [](int i, std::string* c) {
        c[0] = std::to_string(i + 1);
        c[1] = "a" + std::to_string(i);
        c[2] = std::string(static_cast<std::size_t>(i % 40), 'b'); // some beyond the short-string size
    };
    for (const int n : {60000, 20000}) {
        SCOPED_TRACE(n);
        PreencheGradeResultadoPorLinha(*g, *t, n, escreve, direita);
        ASSERT_EQ(g->GetNumberRows(), n + 1);
        EXPECT_EQ(t->Texto(0, 1), "A");
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(t->Texto(i + 1, 0), std::to_string(i + 1));
            ASSERT_EQ(t->Texto(i + 1, 1), "a" + std::to_string(i));
            ASSERT_EQ(t->Texto(i + 1, 2).size(), static_cast<std::size_t>(i % 40));
        }
    }
    quadro->Destroy();
}

} // namespace
