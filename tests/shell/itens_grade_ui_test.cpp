// The option panes' grid items on a grid in a frame: the colour's text both ways, the
// slider beside the number (and none on a narrow row), one change event per click of the
// check box and its value text beside the box.
#include "shell/controles/itens_grade.h"
#include "tests/comum/ambiente_wx.h"
#include "tests/comum/controles_teste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <wx/dcmemory.h>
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

// Where the ink of a picture lies at or right of column x0: whatever is not white.
wxRect Tinta(const wxImage& img, int x0) {
    int esquerda = img.GetWidth(), direita = -1, topo = img.GetHeight(), base = -1;
    for (int y = 0; y < img.GetHeight(); ++y)
        for (int x = x0; x < img.GetWidth(); ++x)
            if (img.GetRed(x, y) + img.GetGreen(x, y) + img.GetBlue(x, y) < 3 * 235) {
                esquerda = std::min(esquerda, x);
                direita = std::max(direita, x);
                topo = std::min(topo, y);
                base = std::max(base, y);
            }
    return direita < 0 ? wxRect() : wxRect(wxPoint(esquerda, topo), wxPoint(direita, base));
}

// The check item's value cell as the grid's renderer paints it: the box at the cell's left
// and the value text 17 pixels from it, vertically centred, checked or not; an item
// without a value text shows the box alone. The oracle is the text drawn by itself there.
TEST_F(Itens, CheckItemDrawsItsValueText17PixelsFromTheCellsLeft) {
    auto* marca = new CItemMarcacao("Habilita ou Desabilita", "Dado habilitado", true);
    auto* nua = new CItemMarcacao("Dado");
    grade->Append(marca);
    grade->Append(nua);
    const wxRect celula(0, 0, 220, grade->GetRowHeight());
    const auto pinta = [&](const std::function<void(wxDC&)>& desenho) {
        wxBitmap bmp(celula.GetSize());
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(grade->GetFont());
        dc.SetTextForeground(*wxBLACK);
        desenho(dc);
        dc.SelectObject(wxNullBitmap);
        return bmp.ConvertToImage();
    };
    const auto celulaDe = [&](wxPGProperty* p) {
        return pinta([&](wxDC& dc) { p->GetCellRenderer(1)->Render(dc, celula, grade, p, 1, -1, 0); });
    };
    const wxImage texto = pinta([&](wxDC& dc) {
        dc.DrawText(wxString::FromUTF8("Dado habilitado"), CItemMarcacao::MARGEM_TEXTO,
                    (celula.height - dc.GetCharHeight()) / 2);
    });
    const wxRect esperado = Tinta(texto, 0);
    ASSERT_FALSE(esperado.IsEmpty());
    ASSERT_GE(esperado.x, 17);
    for (bool bMarcado : {true, false}) {
        SCOPED_TRACE(bMarcado);
        marca->DefineMarcacao(bMarcado);
        const wxImage img = celulaDe(marca);
        // The box lies left of the text, the text where it is drawn by itself.
        EXPECT_FALSE(Tinta(img, 0).IsEmpty());
        EXPECT_LT(Tinta(img, 0).x, 17);
        EXPECT_EQ(Tinta(img, 17), esperado);
    }
    EXPECT_TRUE(Tinta(celulaDe(nua), 17).IsEmpty());
    EXPECT_FALSE(Tinta(celulaDe(nua), 0).IsEmpty());
}

} // namespace
