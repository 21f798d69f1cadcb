// A details list squeezed below one line's height, with the focus, gets the user's keys: wx's
// generic list would assert on each ("pageSize"); the program's filter drops them, and a list
// of normal height keeps its keys. Real key events: this test never runs beside another.
#include "platform/teclas_lista.h"
#include "tests/comum/ambiente_wx.h"
#include "tests/comum/controles_teste.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace {

void Espera(int ms) {
    for (int i = 0; i < ms / 20; ++i) {
        ProcessaPendentes();
        wxMilliSleep(20);
    }
}

} // namespace

TEST(TeclasLista, KeysInAListLowerThanALineAreDroppedWithoutAssertion) {
    FiltroTeclasLista filtro;
    auto* quadro = new wxFrame(nullptr, wxID_ANY, "Lista", wxPoint(0, 0), wxSize(400, 300));
    auto* painel = new wxPanel(quadro);
    auto* baixa = new wxListCtrl(painel, wxID_ANY, wxPoint(0, 0), wxSize(300, 10), wxLC_REPORT | wxLC_SINGLE_SEL);
    auto* normal = new wxListCtrl(painel, wxID_ANY, wxPoint(0, 50), wxSize(300, 200), wxLC_REPORT | wxLC_SINGLE_SEL);
    for (wxListCtrl* l : {baixa, normal}) {
        l->InsertColumn(0, "Variável");
        for (int i = 0; i < 3; ++i)
            l->InsertItem(i, wxString::Format("linha %d", i));
    }
    quadro->Show();
    quadro->Raise();
    Espera(400);
    ASSERT_EQ(baixa->GetCountPerPage(), 0);
    wxUIActionSimulator().MouseMove(quadro->ClientToScreen(wxPoint(200, 150)));
    baixa->SetFocus();
    Espera(200);
    wxUIActionSimulator teclado;
    baixa->SetFocus();
    Espera(200);
    const int teclas[] = {WXK_DOWN, WXK_UP, WXK_END, WXK_PAGEDOWN, WXK_SPACE, WXK_RETURN, '7', WXK_DELETE};
    for (int tecla : teclas) {
        baixa->SetFocus();
        teclado.Char(tecla);
        Espera(60);
    }
    // The list of normal height moves with the keys.
    normal->SetFocus();
    normal->SetItemState(0, wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED,
                         wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED);
    Espera(200);
    normal->SetFocus();
    teclado.Char(WXK_DOWN);
    Espera(200);
    EXPECT_EQ(normal->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 1);
    quadro->Destroy();
    Espera(100);
}
