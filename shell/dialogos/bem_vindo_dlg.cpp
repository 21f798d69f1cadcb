/*
 * Builds the welcome dialog from a table of actions and keeps the action buttons so that each
 * repaint of the tiled background is handed to them. Pressing an action maps its button id to a
 * list of command ids through ComandosDoBotao. Those commands are queued, in order, as menu events
 * to the target handler, and then the dialog closes. The commands are queued, not processed, so
 * they run only after the dialog has returned or hidden. Escape and the close box end a modal run
 * with wxID_CANCEL and post nothing.
 */
#include "shell/dialogos/bem_vindo_dlg.h"

#include "shell/controles/botao_plano.h"
#include "shell/dialogos/abre_endereco.h"
#include "shell/dialogos/escape_cancela.h"
#include "shell/dialogos/imagens.h"
#include "shell/dialogos/texto_wx.h"

#include <wx/hyperlink.h>
#include <wx/generic/hyperlink.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

// One action button: its window id (which ComandosDoBotao maps to commands), its caption, its icon
// figure and its tooltip.
struct Acao {
    int id;
    const char* rotulo;
    Figura icone;
    const char* dica;
};

// The order here is the order the 3-by-2 grid fills, row by row: New and Open first, then Database
// and Projection, then Last edited and Help.
const Acao ACOES[] = {
    {CBemVindo::ID_NOVO, "Criar Novo Modelo", Figura::NovoModelo, "Novo Modelo"},
    {CBemVindo::ID_ABRIR, "Abrir Modelo", Figura::AbrirModelo, "Abrir Modelo"},
    {CBemVindo::ID_BANCO_DADOS, "Importar Banco de Dados", Figura::AbrirModelo,
     "Importar Banco de Dados"},
    {CBemVindo::ID_PROJECAO, "Abrir Projeção Valores", Figura::ProjecaoValores,
     "Abrir Projeção Valores"},
    {CBemVindo::ID_ULTIMO, "Abrir Último Editado", Figura::UltimoEditado, "Abrir Último Editado"},
    {CBemVindo::ID_AJUDA, "Ajuda On Line", Figura::Ajuda, "Ajuda do Quelto"},
};

constexpr int MARGEM = 16;

// A borderless link whose text stays white when normal, hovered and visited, so it reads on the
// red band behind it.
wxGenericHyperlinkCtrl* LinkBranco(wxWindow* parent, wxWindowID id, const char* texto,
                                   const char* endereco) {
    auto* link =
        new wxGenericHyperlinkCtrl(parent, id, TextoWx(texto), TextoWx(endereco), wxDefaultPosition,
                                   wxDefaultSize, wxHL_ALIGN_LEFT | wxBORDER_NONE);
    link->SetNormalColour(*wxWHITE);
    link->SetHoverColour(*wxWHITE);
    link->SetVisitedColour(*wxWHITE);
    link->SetBackgroundColour(wxColour(255, 0, 0));
    // The handler does not skip the event, so the click is opened through AbreEndereco and the
    // control's own default handling does not run.
    link->Bind(wxEVT_HYPERLINK, [](wxHyperlinkEvent& e) { AbreEndereco(e.GetURL()); });
    return link;
}

} // namespace

// Projection posts the last-edited command first and the projection command second; queued in that
// order, the projection runs after the recent file command. Any id not listed gets an empty list,
// so nothing is posted.
std::vector<int> CBemVindo::ComandosDoBotao(int idBotao) {
    switch (idBotao) {
    case ID_NOVO:
        return {CMD_NOVO};
    case ID_ABRIR:
        return {CMD_ABRIR};
    case ID_BANCO_DADOS:
        return {CMD_BANCO_DADOS};
    case ID_PROJECAO:
        return {CMD_RECENTE_1, CMD_PROJETAR};
    case ID_ULTIMO:
        return {CMD_RECENTE_1};
    case ID_AJUDA:
        return {CMD_AJUDA};
    default:
        return {};
    }
}

CBemVindo::CBemVindo(wxWindow* parent, wxEvtHandler* alvo)
    : CFundoBitmapDlg(parent, 227, TextoWx("Bem Vindo ao Quelto Windows")), m_pAlvo(alvo) {
    DefineBitmap(BitmapFundo());

    // Heading: the program's mark, name and what it is for.
    auto* cabecalho = new wxBoxSizer(wxHORIZONTAL);
    cabecalho->Add(new wxStaticBitmap(this, wxID_ANY, IconeFigura(Figura::Quelto, 56)), 0,
                   wxALIGN_CENTER_VERTICAL | wxRIGHT, 14);
    auto* nomes = new wxBoxSizer(wxVERTICAL);
    auto* titulo = new wxStaticText(this, wxID_ANY, TextoWx("Bem-vindo ao Quelto"));
    titulo->SetFont(wxFontInfo(18).Bold().Family(wxFONTFAMILY_SWISS));
    titulo->SetForegroundColour(wxColour(24, 60, 110));
    auto* subtitulo = new wxStaticText(this, wxID_ANY,
                                       TextoWx("Redes Neurais e Regressão Linear — "
                                               "o que deseja fazer?"));
    subtitulo->SetForegroundColour(wxColour(80, 92, 110));
    nomes->Add(titulo);
    nomes->Add(subtitulo, 0, wxTOP, 4);
    cabecalho->Add(nomes, 0, wxALIGN_CENTER_VERTICAL);

    // The six actions, two columns of three: transparent over the background, the icon
    // darker while the pointer is away, a tooltip each.
    auto* grade = new wxGridSizer(3, 2, 10, 10);
    // Every button is also kept in m_acoes, which the font pass below and RecebeFundo rely on.
    for (const Acao& a : ACOES) {
        auto* botao =
            new CBotaoPlano(this, a.id, TextoWx(a.rotulo), wxDefaultPosition, wxSize(250, 52));
        botao->DefineIcone(IconeFigura(a.icone, 32), ICONE_ESCURO);
        botao->DefineDica(TextoWx(a.dica), true);
        botao->DefineTransparente(false);
        // Each action is bound to OnAcao on the button itself; "Fechar" is not, so it takes the
        // dialog's Cancel path instead.
        botao->Bind(wxEVT_BUTTON, &CBemVindo::OnAcao, this);
        grade->Add(botao, 0, wxEXPAND);
        m_acoes.push_back(botao);
    }

    // The red band at the bottom with the maker's links and "Fechar".
    auto* faixa = new wxPanel(this, 1080);
    faixa->SetBackgroundColour(wxColour(255, 0, 0));
    auto* faixaSizer = new wxBoxSizer(wxHORIZONTAL);
    faixaSizer->Add(LinkBranco(faixa, 1083, "www.orvel.example.com.br", EnderecosOrvel::SITE), 0,
                    wxALIGN_CENTER_VERTICAL | wxLEFT, MARGEM);
    faixaSizer->Add(LinkBranco(faixa, 1091, "Fale conosco", EnderecosOrvel::EMAIL), 0,
                    wxALIGN_CENTER_VERTICAL | wxLEFT, 20);
    faixaSizer->AddStretchSpacer();
    auto* fechar =
        CriaBotaoUsual(faixa, wxID_CANCEL, TextoWx("Fechar"), IconeFigura(Figura::Fechar, 16));
    faixaSizer->Add(fechar, 0, wxALL, 10);
    faixa->SetSizer(faixaSizer);

    // The actions' captions: the font of "Fechar", bold.
    wxFont negrito = fechar->GetFont();
    negrito.SetWeight(wxFONTWEIGHT_BOLD);
    // 250 x 52 at least, wider when the bold caption needs it (a larger desktop font).
    for (CBotaoPlano* botao : m_acoes) {
        botao->SetFont(negrito);
        // The constructor's 250 x 52 would otherwise fix the best size. Clearing it lets
        // GetBestSize measure the bold caption. For example, a best size of 230 x 48 grows to 250
        // x 52, and 280 x 50 becomes 280 x 52.
        botao->SetMinSize(wxDefaultSize);
        wxSize tamanho = botao->GetBestSize();
        tamanho.IncTo(wxSize(250, 52));
        botao->SetMinSize(tamanho);
    }

    auto* raiz = new wxBoxSizer(wxVERTICAL);
    raiz->Add(cabecalho, 0, wxALL, MARGEM + 4);
    raiz->Add(grade, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, MARGEM + 4);
    raiz->Add(faixa, 0, wxEXPAND);
    // Runs after the minimum sizes are final, so the dialog is fitted to the widened buttons.
    SetSizerAndFit(raiz);
    // With the escape id at wxID_CANCEL, Escape goes to the "Fechar" button's id. EscapeCancela
    // then ends a modal run as Cancel.
    SetEscapeId(wxID_CANCEL);
    EscapeCancela(this);
    CentreOnParent();
}

// Called by the base paint with the off-screen image after the tiles are laid and before it
// reaches the window, so each button copies the same pixels that will be shown.
void CBemVindo::RecebeFundo(wxDC& dc) {
    for (CBotaoPlano* botao : m_acoes)
        botao->CopiaFundo(&dc);
}

void CBemVindo::OnAcao(wxCommandEvent& evento) {
    // A null target still closes the dialog but posts nothing.
    if (m_pAlvo)
        for (int comando : ComandosDoBotao(evento.GetId()))
            wxQueueEvent(m_pAlvo, new wxCommandEvent(wxEVT_MENU, comando));
    // Shown modally, the caller sees wxID_OK for every action. Shown modeless, the dialog is only
    // hidden, so it can be shown again.
    if (IsModal())
        EndModal(wxID_OK);
    else
        Hide();
}
