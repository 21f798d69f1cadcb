/*
 * Routes every key of the calculator, whether a click or a keypress, to ProcessaTecla as one
 * character. That call forwards it to the engine and then rewrites the display from the engine's
 * text. Clicks reach OnBotao by their button id. Enter, Escape and Backspace are caught first by
 * the char hook and translated. Other printable characters arrive through OnCaractere, which is
 * bound on each button as well as on the dialog, since keys go to the focused button.
 */
#include "shell/dialogos/calculadora.h"

#include "platform/foco_gtk.h"

#include "shell/dialogos/imagens.h"
#include "shell/dialogos/texto_wx.h"

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/panel.h>
#include <wx/sizer.h>

namespace {

// Blue is both the dialog's background and the key captions' colour; light grey is the frame
// behind the keys.
const wxColour AZUL(0, 0, 255);
const wxColour AMARELO(255, 255, 0);
const wxColour CINZA_CLARO(192, 192, 192);

// The display: yellow digits, right-aligned, on black.
class VisorCalculadora : public wxWindow {
public:
    // The display must be drawn only by OnPaint, and the buffered DC there needs the paint
    // background style. The minimum height leaves 9 pixels above and below one line of the display
    // font.
    explicit VisorCalculadora(wxWindow* parent)
        : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        SetFont(wxFontInfo(16).Family(wxFONTFAMILY_SWISS).FaceName("Arial"));
        SetMinSize(wxSize(-1, GetCharHeight() + 18));
        Bind(wxEVT_PAINT, &VisorCalculadora::OnPaint, this);
    }
    void DefineTexto(const wxString& texto) {
        m_texto = texto;
        Refresh();
    }
    const wxString& Texto() const { return m_texto; }

private:
    void OnPaint(wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(this);
        const wxSize area = GetClientSize();
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        dc.SetFont(GetFont());
        dc.SetTextForeground(AMARELO);
        const wxSize t = dc.GetTextExtent(m_texto);
        // The text ends 10 pixels in from the right edge and is centred vertically. With a width
        // of 200 and a text 50 wide it starts at x 140. Text wider than the display starts left of
        // zero and is cut on the left.
        dc.DrawText(m_texto, area.x - t.x - 10, (area.y - t.y) / 2);
    }
    // Shown until the constructor's AtualizaVisor replaces it with the engine's text.
    wxString m_texto = "0";
};

// The keys in their rows; each button's id is its key code.
struct Tecla {
    char codigo;
    const char* rotulo;
};
// Five rows of four, matching the 5-by-4 grid sizer. The "<-" key has code 8, the lowest id
// OnBotao accepts, and "+/-" uses '_' as its code.
const Tecla TECLAS[5][4] = {
    {{'C', "C"}, {8, "<-"}, {'_', "+/-"}, {'/', "/"}},
    {{'7', "7"}, {'8', "8"}, {'9', "9"}, {'*', "*"}},
    {{'4', "4"}, {'5', "5"}, {'6', "6"}, {'-', "-"}},
    {{'1', "1"}, {'2', "2"}, {'3', "3"}, {'+', "+"}},
    {{'0', "0"}, {',', ","}, {'%', "%"}, {'=', "="}},
};

} // namespace

CCalculadora::CCalculadora(wxWindow* parent)
    : CFundoBitmapDlg(parent, 181, "Calculadora", wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU) {
    SetBackgroundColour(AZUL);
    DefineBitmap(BitmapFundo());
    VisivelComoGtk(this);
    auto* visor = new VisorCalculadora(this);
    // Kept as a plain window pointer; AtualizaVisor casts it back to the display class.
    m_pVisor = visor;

    auto* moldura = new wxPanel(this, 1080);
    moldura->SetBackgroundColour(CINZA_CLARO);
    auto* grade = new wxGridSizer(5, 4, 6, 6);
    for (const auto& linha : TECLAS)
        for (const Tecla& t : linha) {
            auto* botao =
                new wxButton(moldura, t.codigo, t.rotulo, wxDefaultPosition, wxSize(52, 40));
            botao->SetForegroundColour(AZUL);
            wxFont negrito = botao->GetFont();
            negrito.SetWeight(wxFONTWEIGHT_BOLD);
            botao->SetFont(negrito);
            // Keys typed while a button holds the focus go to that button, so each one forwards
            // characters to the same handler as the dialog.
            botao->Bind(wxEVT_CHAR, &CCalculadora::OnCaractere, this);
            grade->Add(botao, 0, wxEXPAND);
        }
    auto* molduraSizer = new wxBoxSizer(wxVERTICAL);
    molduraSizer->Add(grade, 1, wxEXPAND | wxALL, 8);
    moldura->SetSizer(molduraSizer);

    auto* raiz = new wxBoxSizer(wxVERTICAL);
    raiz->Add(visor, 0, wxEXPAND | wxALL, 10);
    raiz->Add(moldura, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(raiz);

    // Button clicks rise from the frame panel to the dialog and are handled here for all twenty
    // keys.
    Bind(wxEVT_BUTTON, &CCalculadora::OnBotao, this);
    Bind(wxEVT_CHAR_HOOK, &CCalculadora::OnTeclaGancho, this);
    Bind(wxEVT_CHAR, &CCalculadora::OnCaractere, this);
    Bind(wxEVT_CLOSE_WINDOW, &CCalculadora::OnFechar, this);
    // Fills the display from the engine's starting state.
    AtualizaVisor();
}

void CCalculadora::Alterna() {
    if (IsShown())
        Hide();
    else
        Mostra();
}

void CCalculadora::Mostra() {
    Show(true);
    Raise();
    // GTK hands typed keys only to a focused control: a window whose buttons have not been
    // clicked yet would ignore the keyboard. The "=" key holds the focus until then.
    wxWindow* foco = FindFocus();
    // Climbs from the focused window to see whether the focus is already inside this dialog; focus
    // elsewhere, or none, ends at null.
    while (foco && foco != this)
        foco = foco->GetParent();
    if (!foco)
        if (wxButton* igual = Botao('='))
            igual->SetFocus();
}

wxButton* CCalculadora::Botao(char tecla) const {
    // The cast through unsigned char keeps a character above 127 from becoming a negative id. Null
    // is returned when no button has that code.
    return dynamic_cast<wxButton*>(FindWindow(int(static_cast<unsigned char>(tecla))));
}

void CCalculadora::ProcessaTecla(char tecla) {
    m_motor.ProcessaTecla(tecla);
    AtualizaVisor();
}

void CCalculadora::AtualizaVisor() {
    static_cast<VisorCalculadora*>(m_pVisor)->DefineTexto(TextoWx(m_motor.Visor()));
}

void CCalculadora::OnBotao(wxCommandEvent& evento) {
    const int id = evento.GetId();
    // Ids from 8 to 127 are key codes. Any other button event is skipped so that other handlers
    // can take it.
    if (id >= 8 && id < 128)
        ProcessaTecla(char(id));
    else
        evento.Skip();
}

// Runs before the focused button sees the key. Enter therefore gives "=" rather than pressing the
// focused button, and Escape clears instead of closing.
void CCalculadora::OnTeclaGancho(wxKeyEvent& evento) {
    switch (evento.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        ProcessaTecla('=');
        break;
    case WXK_ESCAPE:
        ProcessaTecla('C');
        break;
    case WXK_BACK:
        ProcessaTecla(MotorCalculadora::TECLA_APAGA);
        break;
    default:
        evento.Skip();
        break;
    }
}

void CCalculadora::OnCaractere(wxKeyEvent& evento) {
    const wxChar c = evento.GetUnicodeKey();
    // The keypad's decimal key and a typed point both mean the decimal comma.
    if (c == '.' || evento.GetKeyCode() == WXK_NUMPAD_DECIMAL)
        ProcessaTecla(',');
    else if (c > 32 && c < 127)
        ProcessaTecla(char(c));
    else
        evento.Skip();
}

void CCalculadora::OnFechar(wxCloseEvent& evento) {
    // A close that cannot be vetoed is skipped to the default handling, which lets the window be
    // destroyed.
    if (evento.CanVeto()) {
        evento.Veto();
        Hide();
    } else {
        evento.Skip();
    }
}
