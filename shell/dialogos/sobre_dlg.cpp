/*
 * Builds the about box. A 64-pixel icon sits beside the name, a two-line description, the version
 * and three hyperlinks; below them come a separator, the legal notice in a smaller grey font and
 * an OK button. Each link hands its target to AbreEndereco instead of wx's default handling.
 * Escape closes the dialog and Enter presses the default button through the shared helpers
 * installed at the end of the constructor.
 */
#include "shell/dialogos/sobre_dlg.h"

#include "shell/controles/botao_plano.h"
#include "shell/dialogos/abre_endereco.h"
#include "shell/dialogos/enter_padrao.h"
#include "shell/dialogos/escape_cancela.h"
#include "shell/dialogos/imagens.h"
#include "shell/dialogos/texto_wx.h"

#include <wx/artprov.h>
#include <wx/hyperlink.h>
#include <wx/generic/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

const char* const CSobreDlg::AVISO_LEGAL =
    "Aviso: este programa de computador é protegido pela legislação de direitos autorais "
    "e por tratados internacionais. A reprodução ou distribuição não autorizada deste "
    "programa, ou de qualquer parte dele, sujeita o infrator às sanções civis e "
    "criminais previstas em lei.";

namespace {

// Spacing in pixels around the top block, the separator, the notice and the button, so all four
// edges line up.
constexpr int MARGEM = 18;

// Label and target both arrive as UTF-8 and are converted with TextoWx.
wxGenericHyperlinkCtrl* Link(wxWindow* parent, wxWindowID id, const char* texto,
                             const char* endereco) {
    auto* link =
        new wxGenericHyperlinkCtrl(parent, id, TextoWx(texto), TextoWx(endereco), wxDefaultPosition,
                                   wxDefaultSize, wxHL_ALIGN_LEFT | wxBORDER_NONE);
    // The handler does not call Skip, so the event counts as handled and the control's own default
    // launch of the URL does not also run; only AbreEndereco opens it.
    link->Bind(wxEVT_HYPERLINK, [](wxHyperlinkEvent& e) { AbreEndereco(e.GetURL()); });
    return link;
}

} // namespace

CSobreDlg::CSobreDlg(wxWindow* parent) : wxDialog(parent, 177, TextoWx("Sobre Quelto Windows")) {
    auto* topo = new wxBoxSizer(wxHORIZONTAL);
    topo->Add(new wxStaticBitmap(this, wxID_ANY, IconeFigura(Figura::Quelto, 64)), 0, wxRIGHT,
              MARGEM);

    auto* textos = new wxBoxSizer(wxVERTICAL);
    auto* nome = new wxStaticText(this, 1140, "Quelto");
    // The name uses a 20-point bold sans-serif font; the other texts keep the dialog's default
    // font.
    nome->SetFont(wxFontInfo(20).Bold().Family(wxFONTFAMILY_SWISS));
    auto* descricao = new wxStaticText(this, 1142,
                                       TextoWx("Redes Neurais e Regressão Linear\n"
                                               "Modelos de avaliação de imóveis pela NBR 14653"));
    auto* versao = new wxStaticText(this, wxID_ANY, TextoWx("Versão 1.92 para Linux"));
    versao->SetForegroundColour(wxColour(100, 110, 125));
    textos->Add(nome);
    textos->Add(descricao, 0, wxTOP, 4);
    textos->Add(versao, 0, wxTOP, 8);
    textos->AddSpacer(14);
    textos->Add(Link(this, 1083, "www.orvel.example.com.br", EnderecosOrvel::SITE));
    textos->Add(Link(this, 1092, "quelto@orvel.example.com.br", EnderecosOrvel::EMAIL), 0, wxTOP,
                4);
    textos->Add(Link(this, 1093, "Suporte e atualizações", EnderecosOrvel::SUPORTE), 0, wxTOP, 4);
    topo->Add(textos, 1, wxEXPAND);

    auto* aviso = new wxStaticText(this, wxID_ANY, TextoWx(AVISO_LEGAL));
    aviso->SetForegroundColour(wxColour(100, 110, 125));
    aviso->SetFont(aviso->GetFont().Smaller());
    // Wrapping at 400 pixels breaks the notice into lines, so the width chosen by SetSizerAndFit
    // below follows the top block and not one long line of text.
    aviso->Wrap(400);

    auto* ok = CriaBotaoUsual(this, wxID_OK, "OK",
                              wxArtProvider::GetBitmap(wxART_TICK_MARK, wxART_BUTTON));
    // The OK button is made the default one before the sizer is set and the Enter helper is
    // installed.
    ok->DefinePadrao(true);

    auto* raiz = new wxBoxSizer(wxVERTICAL);
    raiz->Add(topo, 0, wxEXPAND | wxALL, MARGEM);
    raiz->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, MARGEM);
    raiz->Add(aviso, 0, wxALL, MARGEM);
    raiz->Add(ok, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, MARGEM);
    // SetSizerAndFit sizes the dialog to the sizer's minimum once every child exists;
    // CentreOnParent comes last so that centring uses the fitted size.
    SetSizerAndFit(raiz);
    EscapeCancela(this);
    EnterPressionaPadrao(this);
    CentreOnParent();
}
