/*
 * Draws the program's icons in code. Each command id gets a rounded coloured tile with a short
 * white glyph, or otherwise a stock picture from wxArtProvider, or otherwise a grey tile with a
 * dot. ImagensVista builds the model view's list from 16×16 tiles in a fixed order, and the
 * position of each tile is its image index.
 */
#include "shell/janelas/icones_programa.h"

#include "shell/nucleo/comandos_modelo.h"
#include "shell/nucleo/linhas_variaveis.h"

#include <wx/artprov.h>

#include <cstring>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/imaglist.h>

namespace {

struct Desenho {
    wxColour cor;
    const char* texto;
};

// A rounded tile of one colour with a short white text.
wxBitmap Ladrilho(const wxColour& cor, const wxString& texto, int tamanho) {
    // The image starts fully transparent (tamanho² alpha bytes, 484 for 22), so only the rounded
    // tile is painted.
    wxImage img(tamanho, tamanho);
    img.InitAlpha();
    std::memset(img.GetAlpha(), 0, static_cast<std::size_t>(tamanho * tamanho));
    wxBitmap bmp(img);
    {
        wxMemoryDC mdc(bmp);
        // The graphics-context DC over the memory DC draws with antialiasing and keeps the alpha.
        wxGCDC dc(mdc);
        wxGraphicsContext* gc = dc.GetGraphicsContext();
        gc->SetBrush(wxBrush(cor));
        gc->SetPen(*wxTRANSPARENT_PEN);
        // The tile is inset one pixel with a corner radius of a fifth of the size: at 22 that is a
        // 20-pixel square with a radius of 4.4.
        gc->DrawRoundedRectangle(1, 1, tamanho - 2, tamanho - 2, tamanho / 5.0);
        // Texts longer than two characters use 9/22 of the tile and shorter ones 12/22, with a
        // minimum of 6. At 22 that gives 9 or 12; at 16 it gives 6 or 8.
        wxFont f(wxFontInfo(std::max(6, tamanho * (texto.length() > 2 ? 9 : 12) / 22)).Bold());
        gc->SetFont(f, *wxWHITE);
        double w = 0, h = 0;
        gc->GetTextExtent(texto, &w, &h);
        gc->DrawText(texto, (tamanho - w) / 2, (tamanho - h) / 2);
    }
    return bmp;
}

// Fills d and returns true for ids that have a tile. For any other id it returns false and leaves
// d as it was.
bool DesenhoDe(int id, Desenho& d) {
    const wxColour azul(41, 98, 155), verde(46, 139, 87), laranja(214, 120, 32),
        roxo(120, 81, 169), cinza(96, 108, 118), vermelho(192, 57, 43);
    switch (id) {
    case cmd::CALCULAR: d = {verde, "Σ"}; return true;
    case cmd::MODELOS: d = {verde, "≡"}; return true;
    case cmd::PROJETAR: d = {laranja, "$"}; return true;
    case cmd::EQUACAO: d = {azul, "ƒ"}; return true;
    case cmd::RESIDUOS: d = {azul, "ε"}; return true;
    case cmd::OUTLIERS: d = {vermelho, "!"}; return true;
    case cmd::CORRELACOES: d = {azul, "ρ"}; return true;
    case cmd::ADERENCIA: d = {azul, "≈"}; return true;
    case cmd::EDITAR_DADOS: d = {roxo, "▦"}; return true;
    case cmd::OPERAR_DADOS: d = {roxo, "±"}; return true;
    case cmd::CLASSIFICAR: d = {roxo, "↕"}; return true;
    case cmd::SALVAR_CONFIGURACOES: d = {cinza, "⚙"}; return true;
    case cmd::EXIBIR_VARIAVEIS: d = {laranja, "⋰"}; return true;
    case cmd::K_MEDIAS: d = {laranja, "K"}; return true;
    case cmd::INCLUIR_VARIAVEL: d = {roxo, "+x"}; return true;
    case cmd::EXCLUIR_VARIAVEL: d = {roxo, "−x"}; return true;
    case cmd::OPERAR_VARIAVEL: d = {roxo, "ƒx"}; return true;
    case cmd::CALCULADORA: d = {cinza, "#"}; return true;
    case cmd::AJUDA_CONTEXTO: d = {cinza, "?"}; return true;
    case cmd::SAIR: d = {vermelho, "⏻"}; return true;
    default: return false;
    }
}

// Ids not listed give wxNullBitmap, which IconeComando detects with IsOk.
wxBitmap Arte(int id, int tamanho) {
    const wxSize s(tamanho, tamanho);
    switch (id) {
    case cmd::NOVO: return wxArtProvider::GetBitmap(wxART_NEW, wxART_TOOLBAR, s);
    case cmd::ABRIR: return wxArtProvider::GetBitmap(wxART_FILE_OPEN, wxART_TOOLBAR, s);
    case cmd::SALVAR: return wxArtProvider::GetBitmap(wxART_FILE_SAVE, wxART_TOOLBAR, s);
    case 57636: return wxArtProvider::GetBitmap(wxART_FIND, wxART_TOOLBAR, s);
    case 57643: return wxArtProvider::GetBitmap(wxART_UNDO, wxART_TOOLBAR, s);
    case 57635: return wxArtProvider::GetBitmap(wxART_CUT, wxART_TOOLBAR, s);
    case cmd::COPIAR: return wxArtProvider::GetBitmap(wxART_COPY, wxART_TOOLBAR, s);
    case 57637: return wxArtProvider::GetBitmap(wxART_PASTE, wxART_TOOLBAR, s);
    case cmd::VISUALIZAR_IMPRESSAO: return wxArtProvider::GetBitmap(wxART_PRINT, wxART_TOOLBAR, s);
    case cmd::IMPRIMIR: return wxArtProvider::GetBitmap(wxART_PRINT, wxART_TOOLBAR, s);
    default: return wxNullBitmap;
    }
}

} // namespace

wxBitmap IconeComando(int id, int tamanho) {
    Desenho d;
    if (DesenhoDe(id, d))
        return Ladrilho(d.cor, wxString::FromUTF8(d.texto), tamanho);
    wxBitmap b = Arte(id, tamanho);
    // A stock picture the provider cannot supply also falls back to the grey dot tile.
    return b.IsOk() ? b : Ladrilho(wxColour(150, 150, 150), "·", tamanho);
}

wxImageList* ImagensVista() {
    auto* lista = new wxImageList(16, 16, true, NUMERO_IMAGENS);
    // The order of these entries is the image index. The fully transparent entry with empty text
    // gives a blank image that keeps its place.
    const struct {
        wxColour cor;
        const char* texto;
    } imagens[NUMERO_IMAGENS] = {
        {wxColour(214, 120, 32), "Y"},  {wxColour(41, 98, 155), "x"},
        {wxColour(120, 81, 169), "D"},  {wxColour(255, 255, 255, 0), ""},
        {wxColour(190, 196, 200), "·"}, {wxColour(46, 139, 87), "✓"},
        {wxColour(96, 108, 118), "✓"},  {wxColour(192, 57, 43), "✗"},
    };
    for (const auto& i : imagens)
        lista->Add(Ladrilho(i.cor, wxString::FromUTF8(i.texto), 16));
    return lista;
}
