// The style dialog, driven directly: it shows the current kind's record, and every edit is
// written into the table at once and survives "Cancelar".
#include <wx/bitmap.h>
#include <wx/image.h>

#include "platform/color_grafico.h"
#include "platform/ctchart.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/treectrl.h>

namespace {
// Looks a child control up by id anywhere below the dialog; the result is null when no such window
// exists or it is not of type T, which the callers assert against.
template <class T> T* Controle(wxWindow* d, int id) { return dynamic_cast<T*>(d->FindWindow(id)); }

// Sets the picker and then sends its colour-changed event by hand, so the dialog's handler sees
// the new colour as if the user had picked it.
void MudaCor(wxDialog* d, int id, const wxColour& c) {
    auto* p = Controle<wxColourPickerCtrl>(d, id);
    // ASSERT_NE in a void helper ends only this helper, not the calling test.
    ASSERT_NE(p, nullptr);
    p->SetColour(c);
    wxColourPickerEvent e(p, id, c);
    p->ProcessWindowEvent(e);
}

// Same as MudaCor for a checkbox: SetInt carries the checked state that a checkbox handler reads
// from the event.
void Marca(wxDialog* d, int id, bool v) {
    auto* c = Controle<wxCheckBox>(d, id);
    ASSERT_NE(c, nullptr);
    c->SetValue(v);
    wxCommandEvent e(wxEVT_CHECKBOX, id);
    e.SetEventObject(c);
    e.SetInt(v);
    c->ProcessWindowEvent(e);
}
} // namespace

TEST(CColorGrafico, OpensOnTheFirstKindWithTheSampleChart) {
    EstilosGraficos tabela;
    DefinePadroes(tabela);
    // Colours are stored with red in the low byte: 0x00123456 shows in the picker as red 0x56,
    // green 0x34, blue 0x12, as the last check expects.
    tabela[0].crLinhas = 0x00123456;
    CColorGrafico d(nullptr, tabela);
    EXPECT_EQ(d.GetTitle().utf8_string(), "Personalizar Gráficos");
    EXPECT_EQ(d.Tipo(), 0);
    CTChart* g = d.Grafico();
    ASSERT_EQ(g->NumeroSeries(), 1);
    EXPECT_EQ(g->Serie(0).Tipo(), SERIE_LINHA_RAPIDA);
    EXPECT_EQ(g->Serie(0).NumeroPontos(), 10);
    EXPECT_EQ(g->Serie(0).Linha().largura, 2);
    EXPECT_EQ(g->Serie(0).Cor(), 0x00123456u);
    ASSERT_EQ(g->Titulo().linhas.size(), 1u);
    EXPECT_EQ(g->Titulo().linhas[0], "Título do Gráfico");
    EXPECT_EQ(g->Titulo().tamanhoFonte, 8);
    EXPECT_TRUE(g->Painel().gradienteVisivel);
    auto* arvore = Controle<wxTreeCtrl>(&d, CColorGrafico::ID_ARVORE);
    ASSERT_NE(arvore, nullptr);
    EXPECT_EQ(arvore->GetCount(), 14u);
    EXPECT_EQ(Controle<wxColourPickerCtrl>(&d, CColorGrafico::ID_LINHAS)->GetColour(), wxColour(0x56, 0x34, 0x12));
}

TEST(CColorGrafico, EditsGoIntoTheCurrentKindsRecordAtOnce) {
    EstilosGraficos tabela;
    DefinePadroes(tabela);
    CColorGrafico d(nullptr, tabela);
    // Switches the current kind, so every edit below lands in tabela[GRAF_RESIDUOS_CALCULADOS].
    d.CarregaEstilo(GRAF_RESIDUOS_CALCULADOS);
    MudaCor(&d, CColorGrafico::ID_COR_FINAL, wxColour(10, 20, 30));
    MudaCor(&d, CColorGrafico::ID_TITULO, wxColour(200, 0, 0));
    MudaCor(&d, CColorGrafico::ID_PONTOS, wxColour(0, 128, 0));
    Marca(&d, CColorGrafico::ID_3D, true);
    Marca(&d, CColorGrafico::ID_CINZA, false);
    Marca(&d, CColorGrafico::ID_GRADIENTE, false);
    const EstiloGrafico& e = tabela[GRAF_RESIDUOS_CALCULADOS];
    // wxColour(10, 20, 30) packs as 0x1E140A: red 10 = 0x0A low, green 20 = 0x14, blue 30 = 0x1E
    // high.
    EXPECT_EQ(e.crGradienteFinal, 0x1E140A);
    EXPECT_EQ(e.crTitulo, 0x0000C8);
    EXPECT_EQ(e.crPontos, 0x008000);
    EXPECT_EQ(e.b3D, 1);
    EXPECT_EQ(e.bImpressaoCinza, 0);
    EXPECT_EQ(e.bGradiente, 0);
    // The sample follows.
    EXPECT_TRUE(d.Grafico()->Modelo().tresD);
    EXPECT_FALSE(d.Grafico()->Painel().gradienteVisivel);
    EXPECT_EQ(d.Grafico()->Painel().gradienteFinal, RGBGrafico(10, 20, 30));
    EXPECT_EQ(d.Grafico()->Titulo().cor, RGBGrafico(200, 0, 0));
    EXPECT_EQ(d.Grafico()->Serie(0).Cor(), RGBGrafico(0, 128, 0));
    // Other kinds untouched.
    EXPECT_EQ(tabela[GRAF_RESIDUOS_OBSERVADOS].b3D, 0);
    EXPECT_EQ(tabela[0].crGradienteFinal, 0x669933);
}

TEST(CColorGrafico, CancelKeepsTheEditsAndAnotherKindShowsItsOwnRecord) {
    EstilosGraficos tabela;
    DefinePadroes(tabela);
    // Set before the dialog exists, so the checkbox and sample can only get these values by
    // reading the record when kind 13 is loaded.
    tabela[GRAF_DISTFREQ_VARIAVEIS].b3D = 1;
    tabela[GRAF_DISTFREQ_VARIAVEIS].bLegenda = 1;
    {
        // The block destroys the dialog without any OK, so the last check shows edits already sit
        // in the table.
        CColorGrafico d(nullptr, tabela);
        // Made while kind 0 is still current, so it goes into tabela[0].
        MudaCor(&d, CColorGrafico::ID_COR_INICIAL, wxColour(1, 2, 3));
        // Selecting a tree item loads its kind.
        auto* arvore = Controle<wxTreeCtrl>(&d, CColorGrafico::ID_ARVORE);
        wxTreeItemIdValue c;
        wxTreeItemId item = arvore->GetFirstChild(arvore->GetRootItem(), c);
        // First child plus 13 siblings is the fourteenth item.
        for (int i = 0; i < 13; ++i) item = arvore->GetNextSibling(item); // last: kind 13
        arvore->SelectItem(item);
        EXPECT_EQ(d.Tipo(), GRAF_DISTFREQ_VARIAVEIS);
        EXPECT_TRUE(Controle<wxCheckBox>(&d, CColorGrafico::ID_3D)->GetValue());
        EXPECT_TRUE(d.Grafico()->Modelo().legendaVisivel);
    }
    // wxColour(1, 2, 3) packs as 0x030201.
    EXPECT_EQ(tabela[0].crGradienteInicial, 0x030201);
}
