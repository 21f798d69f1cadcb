#include "report_editor/ui/barra_formato.h"

#include "report_editor/medidas.h"
#include "report_editor/ui/editor_programa.h"
#include "report_editor/ui/wordpad_view.h"
#include "resources/textos.h"

#include "shell/controles/ids_comando.h"

#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/fontenum.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>

#include <algorithm>

namespace {

// wx keeps whole points: half points round up, as the report's conversions do.
int PontosInteiros(int twips) { return (twips / 10 + 1) / 2; }

// Where a box's format goes when the box is left: the report control and its selection (or
// its insertion point) as they stood when the box took the focus, and the box's text then.
// A click that takes the focus from the box has moved the caret before the box's text is
// applied.
struct AlvoCaixa {
    wxWeakRef<wxRichTextCtrl> controle;
    wxRichTextRange faixa;
    bool bSelecao = false;
    long ponto = 0;
    wxString texto;
};

AlvoCaixa& Alvo(const wxComboBox* caixa) {
    static AlvoCaixa fonte, tamanho;
    return caixa->GetId() == ID_CAIXA_FONTE ? fonte : tamanho;
}

void GuardaAlvo(wxComboBox* caixa) {
    AlvoCaixa& alvo = Alvo(caixa);
    alvo = AlvoCaixa();
    alvo.texto = caixa->GetValue();
    CWordPadView* v = VistaRelatorioAtiva();
    wxRichTextCtrl* c = v ? v->Controle() : nullptr;
    if (!c)
        return;
    alvo.controle = c;
    alvo.bSelecao = c->HasSelection();
    alvo.faixa = c->GetSelectionRange();
    alvo.ponto = c->GetInsertionPoint();
}

// Set while a box's text is being applied: a message it shows takes the focus from the box,
// and that focus loss must not apply the same text again.
bool g_bAplicando = false;

struct Aplicando {
    bool antes = g_bAplicando;
    Aplicando() { g_bAplicando = true; }
    ~Aplicando() { g_bAplicando = antes; }
};

// The face typed or picked in the font box (the first listed face that begins with the text),
// written back into the box; false when the box is empty.
bool LeCaixaFonte(wxComboBox* caixa, wxRichTextAttr& a) {
    wxString texto = caixa->GetValue().Strip(wxString::both);
    if (texto.empty())
        return false;
    for (const wxString& f : caixa->GetStrings())
        if (f.Lower().StartsWith(texto.Lower())) {
            texto = f;
            break;
        }
    caixa->SetValue(texto.Left(31));
    a.SetFontFaceName(texto.Left(31));
    return true;
}

// The size in the size box, written back as the box shows sizes; false when the box is empty
// or its text is refused (*recusado, after the message).
bool LeCaixaTamanho(wxComboBox* caixa, wxRichTextAttr& a, bool* recusado) {
    const int twips = LeTamanhoFonte(caixa->GetValue().utf8_string());
    if (const int erro = ErroTamanhoFonte(twips)) {
        Aplicando guarda;
        AvisaEditor(caixa, Texto(erro), IconeMensagem::Informacao);
        *recusado = true;
        return false;
    }
    if (twips <= 0)
        return false;
    a.SetFontPointSize(PontosInteiros(twips));
    caixa->SetValue(wxString::FromUTF8(TextoTamanhoFonte(twips)));
    return true;
}

// The box's text applied to the selection that stood when the box took the focus; to the
// insertion point only while the caret is still there (a click elsewhere took its format).
void AplicaNoAlvo(const AlvoCaixa& alvo, const wxRichTextAttr& a) {
    wxRichTextCtrl* c = alvo.controle.get();
    if (!c || c->IsBeingDeleted())
        return;
    if (alvo.bSelecao) {
        if (alvo.faixa.GetEnd() <= c->GetLastPosition() + 1)
            c->SetStyleEx(alvo.faixa, a,
                          wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    } else if (!c->HasSelection() && c->GetInsertionPoint() == alvo.ponto) {
        wxRichTextAttr d = c->GetDefaultStyleEx();
        d.Apply(a);
        c->SetDefaultStyle(d);
    }
}

// The box lost the focus: its text, when the user changed it, goes to the selection of the
// moment it took the focus, once the focus change is over (a refusal shows a message).
void AoSairCaixa(wxComboBox* caixa) {
    if (g_bAplicando)
        return;
    AlvoCaixa& alvo = Alvo(caixa);
    const wxString texto = caixa->GetValue();
    if (!alvo.controle || texto == alvo.texto)
        return;
    alvo.texto = texto;
    caixa->CallAfter([caixa, destino = alvo] {
        wxRichTextAttr a;
        bool recusado = false;
        const bool ok = caixa->GetId() == ID_CAIXA_FONTE ? LeCaixaFonte(caixa, a)
                                                         : LeCaixaTamanho(caixa, a, &recusado);
        if (ok)
            AplicaNoAlvo(destino, a);
    });
}

wxToolBar* g_barra = nullptr;

// The picture of a colour button: a letter over a bar of the colour (text), or a swatch.
wxBitmap FiguraCor(int comando, const wxColour& cor) {
    wxBitmap bmp(22, 22);
    wxMemoryDC dc(bmp);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxGREY_PEN);
    dc.SetBrush(wxBrush(cor));
    if (comando == cmdfmt::COR) {
        dc.SetFont(wxFontInfo(10).Bold());
        dc.SetTextForeground(*wxBLACK);
        const wxSize t = dc.GetTextExtent("A");
        dc.DrawText("A", (22 - t.x) / 2, 0);
        dc.DrawRectangle(2, 16, 18, 5);
    } else {
        dc.DrawRectangle(2, 2, 18, 18);
    }
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

wxBitmap FiguraEstilo(const char* letra, wxFontInfo fonte) {
    wxBitmap bmp(22, 22);
    wxMemoryDC dc(bmp);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(wxFont(fonte.Family(wxFONTFAMILY_ROMAN)));
    dc.SetTextForeground(*wxBLACK);
    const wxSize t = dc.GetTextExtent(letra);
    dc.DrawText(letra, (22 - t.x) / 2, (22 - t.y) / 2);
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

// The picture of a paragraph button: lines aligned left, centred or right, or a bulleted
// list (comando cmdfmt::MARCADORES).
wxBitmap FiguraParagrafo(int comando) {
    wxBitmap bmp(22, 22);
    wxMemoryDC dc(bmp);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    const int larguras[5] = {16, 10, 16, 10, 16};
    for (int i = 0; i < 5; ++i) {
        const int y = 3 + 4 * i;
        int x0 = 3, x1 = 3 + larguras[i];
        if (comando == cmdfmt::CENTRALIZAR) {
            x0 = 11 - larguras[i] / 2;
            x1 = x0 + larguras[i];
        } else if (comando == cmdfmt::ALINHAR_DIREITA) {
            x1 = 19;
            x0 = x1 - larguras[i];
        } else if (comando == cmdfmt::MARCADORES) {
            if (i % 2)
                continue;
            dc.DrawRectangle(3, y - 1, 3, 3);
            x0 = 9;
            x1 = 19;
        }
        dc.DrawLine(x0, y, x1, y);
    }
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

// Without a window that answers them the buttons are off and unpressed.
void AtualizaSemVista(wxUpdateUIEvent& e) {
    e.Check(false);
    e.Enable(false);
}

// The arrow of a colour button: a choice of colours; the pick becomes the button's colour.
void AoSetaCor(wxCommandEvent& e) {
    const int comando = IdComando(e.GetId());
    if (comando != cmdfmt::COR && comando != cmdfmt::COR_FUNDO) {
        e.Skip();
        return;
    }
    static const struct {
        const char* nome;
        unsigned char r, g, b;
    } cores[] = {{"Preto", 0, 0, 0},          {"Marrom", 128, 0, 0},     {"Verde", 0, 128, 0},
                 {"Oliva", 128, 128, 0},     {"Azul-marinho", 0, 0, 128}, {"Roxo", 128, 0, 128},
                 {"Azul-petróleo", 0, 128, 128}, {"Cinza", 128, 128, 128}, {"Prata", 192, 192, 192},
                 {"Vermelho", 255, 0, 0},    {"Verde-limão", 0, 255, 0}, {"Amarelo", 255, 255, 0},
                 {"Azul", 0, 0, 255},        {"Fúcsia", 255, 0, 255},   {"Água", 0, 255, 255},
                 {"Branco", 255, 255, 255}};
    wxMenu menu;
    int n = 1;
    for (const auto& c : cores) {
        auto* item = new wxMenuItem(&menu, n++, wxString::FromUTF8(c.nome));
        wxBitmap b(14, 14);
        {
            wxMemoryDC dc(b);
            dc.SetBrush(wxBrush(wxColour(c.r, c.g, c.b)));
            dc.SetPen(*wxGREY_PEN);
            dc.DrawRectangle(0, 0, 14, 14);
        }
        item->SetBitmap(b);
        menu.Append(item);
    }
    const int escolha = g_barra->GetPopupMenuSelectionFromUser(menu);
    if (escolha >= 1 && escolha < n) {
        const auto& c = cores[escolha - 1];
        EscolheCor(comando, wxColour(c.r, c.g, c.b));
        g_barra->SetToolNormalBitmap(IdWx(comando), FiguraCor(comando, wxColour(c.r, c.g, c.b)));
    }
}

// The character format at the insertion point (or the selection's start).
bool FormatoAtual(wxRichTextAttr& a) {
    CWordPadView* v = VistaRelatorioAtiva();
    if (!v || !v->Controle())
        return false;
    wxRichTextCtrl* c = v->Controle();
    const long pos = c->HasSelection() ? c->GetSelectionRange().GetStart()
                                       : std::max(0L, c->GetInsertionPoint() - 1);
    if (!c->GetStyle(pos, a))
        return false;
    if (!c->HasSelection() && !c->GetDefaultStyleEx().IsDefault())
        a.Apply(c->GetDefaultStyleEx());
    return true;
}

void Sincroniza(wxComboBox* fonte, wxComboBox* tamanho) {
    wxWindow* foco = wxWindow::FindFocus();
    if (foco == fonte || foco == tamanho)
        return;
    wxRichTextAttr a;
    if (!FormatoAtual(a))
        return;
    const wxString face = a.HasFontFaceName() ? a.GetFontFaceName() : wxString();
    if (fonte->GetValue() != face)
        fonte->SetValue(face);
    if (!a.HasFontPointSize()) {
        tamanho->SetValue(wxString());
        return;
    }
    // The text keeps whole points: a half-point size typed here stays shown while it is the
    // size the text took.
    const int mostrado = LeTamanhoFonte(tamanho->GetValue().utf8_string());
    if (mostrado <= 0 || PontosInteiros(mostrado) != a.GetFontSize())
        tamanho->SetValue(wxString::FromUTF8(TextoTamanhoFonte(a.GetFontSize() * 20)));
}

} // namespace

void AplicaFormatoCaractere(wxRichTextCtrl* c, const wxRichTextAttr& a) {
    if (!c)
        return;
    if (c->HasSelection()) {
        c->SetStyleEx(c->GetSelectionRange(), a,
                      wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    } else {
        wxRichTextAttr d = c->GetDefaultStyleEx();
        d.Apply(a);
        c->SetDefaultStyle(d);
    }
    c->SetFocus();
}

CWordPadView* VistaRelatorioAtiva() {
    wxDocManager* g = wxDocManager::GetDocumentManager();
    return g ? dynamic_cast<CWordPadView*>(g->GetCurrentView()) : nullptr;
}

bool AplicaCaixaFonte(wxComboBox* caixa) {
    Aplicando guarda;
    wxRichTextAttr a;
    if (LeCaixaFonte(caixa, a))
        if (CWordPadView* v = VistaRelatorioAtiva())
            AplicaFormatoCaractere(v->Controle(), a);
    Alvo(caixa).texto = caixa->GetValue();
    return true;
}

bool AplicaCaixaTamanho(wxComboBox* caixa) {
    Aplicando guarda;
    wxRichTextAttr a;
    bool recusado = false;
    if (LeCaixaTamanho(caixa, a, &recusado))
        if (CWordPadView* v = VistaRelatorioAtiva())
            AplicaFormatoCaractere(v->Controle(), a);
    // Leaving the box afterwards applies nothing more: this text has had its answer.
    Alvo(caixa).texto = caixa->GetValue();
    return !recusado;
}

void AcrescentaBarraFormato(wxToolBar* barra) {
    wxArrayString faces = wxFontEnumerator::GetFacenames();
    faces.Sort();
    auto* fonte = new wxComboBox(barra, ID_CAIXA_FONTE, wxString(), wxDefaultPosition,
                                 wxSize(barra->GetCharWidth() * 24, -1), faces,
                                 wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    fonte->SetName("fonte");
    wxArrayString tamanhos;
    for (int t : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        tamanhos.Add(wxString::Format("%d", t));
    auto* tamanho = new wxComboBox(barra, ID_CAIXA_TAMANHO, wxString(), wxDefaultPosition,
                                   wxSize(barra->GetCharWidth() * 13, -1), tamanhos,
                                   wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    tamanho->SetName("tamanho");
    barra->AddControl(fonte, "Fonte");
    barra->AddControl(tamanho, "Tamanho");
    barra->AddSeparator();
    barra->AddCheckTool(IdWx(cmdfmt::NEGRITO), "Negrito", FiguraEstilo("N", wxFontInfo(11).Bold()),
                        wxNullBitmap, "Negrito");
    barra->AddCheckTool(IdWx(cmdfmt::ITALICO), wxString::FromUTF8("Itálico"),
                        FiguraEstilo("I", wxFontInfo(11).Italic()), wxNullBitmap, wxString::FromUTF8("Itálico"));
    barra->AddCheckTool(IdWx(cmdfmt::SUBLINHADO), "Sublinhado",
                        FiguraEstilo("S", wxFontInfo(11).Underlined()), wxNullBitmap, "Sublinhado");
    barra->AddSeparator();
    barra->AddTool(IdWx(cmdfmt::COR), "Cor", FiguraCor(cmdfmt::COR, CorTextoEscolhida()), "Cor",
                   wxITEM_DROPDOWN);
    barra->AddTool(IdWx(cmdfmt::COR_FUNDO), "Cor de fundo",
                   FiguraCor(cmdfmt::COR_FUNDO, CorFundoEscolhida()), "Cor de fundo",
                   wxITEM_DROPDOWN);
    barra->AddSeparator();
    const struct {
        int comando;
        const char* nome;
    } paragrafo[] = {{cmdfmt::ALINHAR_ESQUERDA, "Alinhar à esquerda"},
                     {cmdfmt::CENTRALIZAR, "Centralizar"},
                     {cmdfmt::ALINHAR_DIREITA, "Alinhar à direita"},
                     {cmdfmt::MARCADORES, "Marcadores"}};
    for (const auto& b : paragrafo)
        barra->AddCheckTool(IdWx(b.comando), wxString::FromUTF8(b.nome), FiguraParagrafo(b.comando),
                            wxNullBitmap, wxString::FromUTF8(b.nome));
    g_barra = barra;
    barra->Unbind(wxEVT_TOOL_DROPDOWN, &AoSetaCor);
    barra->Bind(wxEVT_TOOL_DROPDOWN, &AoSetaCor);
    if (wxWindow* janela = barra->GetParent())
        for (int id : {cmdfmt::NEGRITO, cmdfmt::ITALICO, cmdfmt::SUBLINHADO, cmdfmt::COR,
                       cmdfmt::COR_FUNDO, cmdfmt::ALINHAR_ESQUERDA, cmdfmt::CENTRALIZAR,
                       cmdfmt::ALINHAR_DIREITA, cmdfmt::MARCADORES}) {
            janela->Unbind(wxEVT_UPDATE_UI, &AtualizaSemVista, id);
            janela->Bind(wxEVT_UPDATE_UI, &AtualizaSemVista, id);
        }

    fonte->Bind(wxEVT_TEXT_ENTER, [fonte](wxCommandEvent&) { AplicaCaixaFonte(fonte); });
    fonte->Bind(wxEVT_COMBOBOX, [fonte](wxCommandEvent&) { AplicaCaixaFonte(fonte); });
    tamanho->Bind(wxEVT_TEXT_ENTER, [tamanho](wxCommandEvent&) { AplicaCaixaTamanho(tamanho); });
    tamanho->Bind(wxEVT_COMBOBOX, [tamanho](wxCommandEvent&) { AplicaCaixaTamanho(tamanho); });
    for (wxComboBox* c : {fonte, tamanho}) {
        c->Bind(wxEVT_SET_FOCUS, [c](wxFocusEvent& e) {
            e.Skip();
            if (!g_bAplicando)
                GuardaAlvo(c);
        });
        c->Bind(wxEVT_KILL_FOCUS, [c](wxFocusEvent& e) {
            e.Skip();
            AoSairCaixa(c);
        });
        c->Bind(wxEVT_UPDATE_UI, [fonte, tamanho](wxUpdateUIEvent& e) {
            const bool ativa = VistaRelatorioAtiva() != nullptr;
            e.Enable(ativa);
            if (ativa && e.GetId() == ID_CAIXA_FONTE)
                Sincroniza(fonte, tamanho);
        });
        c->Bind(wxEVT_CHAR_HOOK, [c, fonte, tamanho](wxKeyEvent& e) {
            if (e.GetKeyCode() == WXK_ESCAPE) {
                Alvo(c).controle = nullptr; // Esc leaves the text unapplied
                if (CWordPadView* v = VistaRelatorioAtiva())
                    v->Controle()->SetFocus();
                Sincroniza(fonte, tamanho);
                return;
            }
            e.Skip();
        });
    }
}
