/*
 * Shows one tip at a time from a tip reader built from the file, the user profile and the
 * notifier. The framed panel paints the band, bulb, rule and heading itself. Its sizer only
 * reserves room so that the tip text lands beside the band and under the rule. MostraDica refills
 * and rewraps the text and enables "Próxima Dica" only while the reader can advance. Closing reads
 * the check box before ending the modal run and then stores that choice through the reader.
 */
#include "shell/dialogos/dica_do_dia_dlg.h"

#include "resources/textos.h"
#include "shell/controles/botao_plano.h"
#include "shell/dialogos/enter_padrao.h"
#include "shell/dialogos/escape_cancela.h"
#include "shell/dialogos/imagens.h"
#include "shell/dialogos/texto_wx.h"

#include <wx/checkbox.h>
#include <wx/dcbuffer.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

constexpr int LARGURA_FAIXA = 72;
constexpr int MARGEM = 12;

// The framed area: a band on the left with the bulb, the heading "Você sabia que...",
// a rule under the bulb and the tip's text beside the band.
class PainelDica : public wxPanel {
public:
    explicit PainelDica(wxWindow* parent) : wxPanel(parent, 1140), m_lampada(BitmapLampada()) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
        Bind(wxEVT_PAINT, &PainelDica::OnPaint, this);
    }
    // The height from the panel's top to the start of the text. With the 56-pixel bulb this is 12
    // + 56 + 6 + 10 = 84, ten pixels below the rule painted at 74.
    int AlturaCabecalho() const { return MARGEM + m_lampada.GetHeight() + 6 + 10; }
    // "Você sabia que...": about 22 pixels high at the usual desktop font, and growing
    // with it.
    wxFont FonteTitulo() const {
        // The point size times 1.6 in integer arithmetic; for example, 9 points gives 14.
        return wxFont(wxFontInfo(GetFont().GetPointSize() * 16 / 10).Bold().Family(wxFONTFAMILY_SWISS));
    }

private:
    void OnPaint(wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(this);
        const wxSize area = GetClientSize();
        const wxColour janela = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
        const wxColour sombra = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
        dc.SetBackground(wxBrush(janela));
        dc.Clear();
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(sombra));
        dc.DrawRectangle(0, 0, LARGURA_FAIXA, area.y);
        // Centres the bulb in the 72-pixel band.
        const int xLampada = (LARGURA_FAIXA - m_lampada.GetWidth()) / 2;
        dc.DrawBitmap(m_lampada, xLampada, MARGEM, true);
        const int yLinha = MARGEM + m_lampada.GetHeight() + 6;
        // The rule runs across the whole panel width, band included, one pixel high.
        dc.DrawRectangle(0, yLinha, area.x, 1);
        dc.SetFont(FonteTitulo());
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
        dc.DrawText(TextoWx(Texto(367)), LARGURA_FAIXA + 10, MARGEM + 8);
    }

    wxBitmap m_lampada;
};

} // namespace

CDicaDoDiaDlg::CDicaDoDiaDlg(wxWindow* parent, const std::filesystem::path& arquivo,
                             PerfilUsuario& perfil, Notificador& notificador)
    : wxDialog(parent, 225, TextoWx("Dica do Dia")), m_leitor(arquivo, perfil, notificador) {
    auto* painel = new PainelDica(this);
    m_pTexto = new wxStaticText(painel, 1150, wxEmptyString);
    m_pTexto->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    m_pTexto->SetFont(m_pTexto->GetFont().Scaled(1.1f));
    auto* textoSizer = new wxBoxSizer(wxVERTICAL);
    textoSizer->AddSpacer(painel->AlturaCabecalho());
    textoSizer->Add(m_pTexto, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, MARGEM);
    auto* painelSizer = new wxBoxSizer(wxHORIZONTAL);
    // 70 here plus the text's own left margin of 12 puts the text at x 82, which is the x the
    // heading is painted at.
    painelSizer->AddSpacer(LARGURA_FAIXA + 10 - MARGEM);
    painelSizer->Add(textoSizer, 1, wxEXPAND);
    painel->SetSizer(painelSizer);
    // In dialog units, so that the text area grows with the desktop font.
    wxSize minimo = ConvertDialogToPixels(wxSize(280, 105));
    // Never smaller than 500 by 230, whatever the dialog units give.
    minimo.IncTo(wxSize(500, 230));
    painel->SetMinSize(minimo);

    // Filled from the profile only after the sizers are fitted (the SetValue below).
    m_pExibir = new wxCheckBox(this, ID_EXIBIR, TextoWx("&Exibir esta Tela Novamente"));
    // Icon, grey copy while the pointer is away, face lightened by 30 under it.
    m_pProxima = CriaBotaoUsual(this, ID_PROXIMA, TextoWx("&Próxima Dica"),
                                IconeFigura(Figura::ProximaDica, 16));
    m_pFechar = CriaBotaoUsual(this, wxID_OK, TextoWx("&Fechar"), IconeFigura(Figura::Fechar, 16));
    // Marks "Fechar" as the flat button that EnterPressionaPadrao presses on Enter.
    m_pFechar->DefinePadrao(true);

    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    botoes->Add(m_pExibir, 0, wxALIGN_CENTER_VERTICAL);
    botoes->AddSpacer(MARGEM);
    botoes->AddStretchSpacer();
    botoes->Add(m_pProxima, 0, wxRIGHT, 8);
    botoes->Add(m_pFechar);

    auto* raiz = new wxBoxSizer(wxVERTICAL);
    raiz->Add(painel, 1, wxEXPAND | wxALL, MARGEM);
    raiz->Add(botoes, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, MARGEM);
    SetSizerAndFit(raiz);

    m_pProxima->Bind(wxEVT_BUTTON, &CDicaDoDiaDlg::OnProxima, this);
    m_pFechar->Bind(wxEVT_BUTTON, &CDicaDoDiaDlg::OnFechar, this);
    m_pExibir->SetValue(m_leitor.ExibirNaAbertura());
    MostraDica();
    EscapeCancela(this);
    EnterPressionaPadrao(this);
    CentreOnParent();
}

void CDicaDoDiaDlg::MostraDica() {
    m_pTexto->SetLabelText(TextoWx(m_leitor.Dica()));
    // The wrap width is the panel's minimum width less the text's start and its right margin. For
    // a width of 500 that is 500 − 94 = 406. The panel then relays its sizer so that the wrapped
    // height is used.
    m_pTexto->Wrap(m_pTexto->GetParent()->GetMinSize().x - LARGURA_FAIXA - 10 - MARGEM);
    m_pProxima->Enable(m_leitor.PodeAvancar());
    m_pTexto->GetParent()->Layout();
}

void CDicaDoDiaDlg::OnProxima(wxCommandEvent&) {
    // The reader moves to the next tip; MostraDica then shows it and may disable the button at the
    // end.
    m_leitor.LeProximaDica();
    MostraDica();
}

void CDicaDoDiaDlg::OnFechar(wxCommandEvent&) {
    // Read before EndModal so the stored flag is the one on screen when "Fechar" was pressed.
    const bool bExibir = m_pExibir->GetValue();
    EndModal(wxID_OK);
    m_leitor.GravaExibirNaAbertura(bExibir);
}
