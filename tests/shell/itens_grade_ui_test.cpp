// The option panes' grid items on a grid in a frame: the colour's text both ways, the
// slider beside the number (and none on a narrow row), one change event per click of the
// check box.
#include "shell/controles/itens_grade.h"
#include "tests/comum/ambiente_wx.h"
#include "tests/comum/controles_teste.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/propgrid/propgrid.h>
#include <wx/slider.h>

namespace {

struct Itens : ::testing::Test {
    wxFrame* janela = new wxFrame(nullptr, wxID_ANY, "itens", wxDefaultPosition, wxSize(500, 300));
    wxPropertyGrid* grade =
        new wxPropertyGrid(janela, wxID_ANY, wxDefaultPosition, wxSize(500, 300));
    std::vector<wxString> mudancas;
    Itens() {
        grade->Bind(wxEVT_PG_CHANGED,
                    [this](wxPropertyGridEvent& e) { mudancas.push_back(e.GetPropertyName()); });
        janela->Show();
        ProcessaPendentes();
    }
    ~Itens() override { janela->Destroy(); }
};

TEST_F(Itens, ColourShowsAndTakesSixHexDigits) {
    auto* cor = new CItemCor("Cor", wxColour(255, 8, 0));
    grade->Append(cor);
    EXPECT_EQ(cor->GetValueAsString(), "FF0800");
    EXPECT_TRUE(cor->SetValueFromString("00ff7f"));
    EXPECT_EQ(cor->Cor(), wxColour(0, 255, 127));
    EXPECT_EQ(cor->GetValueAsString(), "00FF7F");
    // Blanks of "%2X" are zeros: RGB(1, 2, 3).
    cor->SetValueFromString("10203");
    EXPECT_EQ(cor->Cor(), wxColour(1, 2, 3));
    EXPECT_EQ(cor->GetValueAsString(), "010203");
    // The row gets an edit box and a button.
    ASSERT_TRUE(grade->SelectProperty(cor, true));
    EXPECT_NE(grade->GetEditorControl(), nullptr);
    EXPECT_NE(grade->GetEditorControlSecondary(), nullptr);
}

TEST_F(Itens, SliderBesideTheNumberReportsWhileDraggingAndNeedsRoom) {
    auto* passo = new CItemIncremento("Passo", 0, 99);
    grade->Append(passo);
    grade->SetPropertyValue(passo, 7L);
    grade->SetSplitterPosition(150);
    ASSERT_TRUE(grade->SelectProperty(passo, true));
    auto* s = dynamic_cast<wxSlider*>(grade->GetEditorControl());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetMin(), 0);
    EXPECT_EQ(s->GetMax(), 99);
    EXPECT_EQ(s->GetValue(), 7);
    EXPECT_GT(s->GetPosition().x, 150 + grade->GetTextExtent("XXX").x);
    // Two steps of a drag: each one is reported and shown.
    for (int v : {20, 42}) {
        s->SetValue(v);
        wxCommandEvent e(wxEVT_SLIDER, s->GetId());
        e.SetEventObject(s);
        e.SetInt(v);
        s->ProcessWindowEvent(e);
        ProcessaPendentes();
        EXPECT_EQ(passo->GetValue().GetLong(), v);
    }
    EXPECT_EQ(mudancas.size(), 2u);

    // A row too narrow for the slider shows only the number.
    grade->ClearSelection();
    grade->SetSplitterPosition(grade->GetClientSize().x - grade->GetTextExtent("XX").x);
    ASSERT_TRUE(grade->SelectProperty(passo, true));
    EXPECT_EQ(grade->GetEditorControl(), nullptr);
    EXPECT_EQ(passo->GetValueAsString(), "42");
}

TEST_F(Itens, CheckBoxClickTogglesAndNotifiesOnce) {
    auto* marca = new CItemMarcacao("Dado");
    grade->Append(marca);
    EXPECT_EQ(marca->ObtemMarcacao(), 0);
    marca->DefineMarcacao(true);
    EXPECT_EQ(marca->ObtemMarcacao(), 1);
    EXPECT_TRUE(mudancas.empty());
    ASSERT_TRUE(grade->SelectProperty(marca, true));
    wxWindow* caixa = grade->GetEditorControl();
    ASSERT_NE(caixa, nullptr);
    // A click on the box at the left of the value cell.
    const wxSize t = caixa->GetSize();
    for (wxEventType tipo : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent m(tipo);
        m.SetPosition(wxPoint(6, t.y / 2));
        m.SetEventObject(caixa);
        caixa->ProcessWindowEvent(m);
    }
    ProcessaPendentes();
    EXPECT_EQ(marca->ObtemMarcacao(), 0);
    EXPECT_EQ(mudancas.size(), 1u);
}

} // namespace
