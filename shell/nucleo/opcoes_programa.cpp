/*
 * Stores the program's options in a PerfilUsuario and reads them back: integers go through
 * LeInteiro and GravaInteiro, and rectangles and styles go as raw bytes. LeOpcoes fills
 * OpcoesPrograma and the graphic styles, using defaults for anything missing or malformed and
 * clipping the window rectangle to the screen. GravaOpcoes writes the same values back under the
 * same sections and names. Rectangles round-trip through BytesRetangulo and RetanguloDeBytes,
 * which must keep the same 16-byte little-endian order.
 */
#include "shell/nucleo/opcoes_programa.h"

#include <algorithm>

namespace {

// Appends v low byte first. The unsigned cast keeps negative values exact, so -1 becomes four 0xFF
// bytes and 258 becomes 02 01 00 00.
void GravaLE(std::vector<std::uint8_t>& b, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

// Reverses GravaLE; the caller must supply at least four readable bytes at p.
std::int32_t LeLE(const std::uint8_t* p) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

// The stored rectangle cut to the screen; empty when less than 10 pixels remain.
RetanguloPerfil NaTela(const RetanguloPerfil& r, int largura, int altura) {
    // Intersects with (0,0)-(largura,altura): on a 1024x768 screen, {-50, 20, 300, 500} becomes
    // {0, 20, 300, 500}, while a rectangle reaching only 5 pixels onto the screen comes out empty.
    RetanguloPerfil i{std::max(r.esquerda, 0), std::max(r.topo, 0), std::min(r.direita, largura),
                      std::min(r.base, altura)};
    if (i.Largura() < 10 || i.Altura() < 10)
        return {};
    return i;
}

} // namespace

// Section 0 gives 0, section 1 gives 1, and every other index, out-of-range ones included, gives
// 2.
int QuebraPadrao(int secao) { return secao == 0 ? 0 : secao == 1 ? 1 : 2; }

std::vector<std::uint8_t> BytesRetangulo(const RetanguloPerfil& r) {
    std::vector<std::uint8_t> b;
    b.reserve(16);
    GravaLE(b, r.esquerda);
    GravaLE(b, r.topo);
    GravaLE(b, r.direita);
    GravaLE(b, r.base);
    return b;
}

bool RetanguloDeBytes(const std::vector<std::uint8_t>& bytes, RetanguloPerfil& r) {
    if (bytes.size() != 16)
        return false;
    r = {LeLE(&bytes[0]), LeLE(&bytes[4]), LeLE(&bytes[8]), LeLE(&bytes[12])};
    return true;
}

bool PosicaoValida(const RetanguloPerfil& r, int larguraTela, int alturaTela) {
    auto naTela = [&](int x, int y) { return x >= 0 && y >= 0 && x < larguraTela && y < alturaTela; };
    return !r.Vazio() && naTela(r.esquerda, r.topo) && naTela(r.direita, r.base);
}

void LeOpcoes(PerfilUsuario& perfil, OpcoesPrograma& o, EstilosGraficos& estilos,
              int larguraTela, int alturaTela, bool bMetrico) {
    o.bPrimeiraVez = perfil.LeInteiro("FirstTime", "Value", 1);
    o.bSelecaoPalavra = perfil.LeInteiro("Options", "WordSel", 1);
    o.nUnidade = perfil.LeInteiro("Options", "Units", bMetrico ? 1 : 0);
    o.bMaximizada = perfil.LeInteiro("Options", "Maximized", 0);

    std::vector<std::uint8_t> bytes;
    RetanguloPerfil r;
    // Starting empty means a missing or mis-sized FrameRect leaves no stale rectangle. PageMargin,
    // unlike FrameRect, is taken without clipping.
    o.rectJanela = {};
    if (perfil.LeBinario("Options", "FrameRect", bytes) && RetanguloDeBytes(bytes, r))
        o.rectJanela = NaTela(r, larguraTela, alturaTela);
    o.rectMargens = {1700, 1440, 1700, 1440};
    if (perfil.LeBinario("Options", "PageMargin", bytes) && RetanguloDeBytes(bytes, r))
        o.rectMargens = r;
    if (!perfil.LeBinario("Options", "Graficos", bytes) ||
        !LeEstilos(bytes.data(), bytes.size(), estilos))
        DefinePadroes(estilos);

    for (int s = 0; s < 4; ++s) {
        OpcoesEditor& e = o.editor[static_cast<std::size_t>(s)];
        // These are cleared first because LeBinario's result is ignored here: a missing layout
        // must leave an empty vector, not bytes from an earlier read.
        e.layout.clear();
        e.layoutAux.clear();
        perfil.LeBinario(SECOES_EDITOR[s], "Layout2", e.layout);
        perfil.LeBinario(SECOES_EDITOR[s], "LayoutAux2", e.layoutAux);
        e.nQuebra = perfil.LeInteiro(SECOES_EDITOR[s], "Wrap", QuebraPadrao(s));
    }
    o.bLidas = true;
}

void GravaOpcoes(PerfilUsuario& perfil, const OpcoesPrograma& o, const EstilosGraficos& estilos) {
    perfil.GravaInteiro("Options", "WordSel", o.bSelecaoPalavra);
    perfil.GravaInteiro("Options", "Units", o.nUnidade);
    perfil.GravaInteiro("Options", "Maximized", o.bMaximizada);
    perfil.GravaBinario("Options", "FrameRect", BytesRetangulo(o.rectJanela));
    perfil.GravaBinario("Options", "PageMargin", BytesRetangulo(o.rectMargens));
    perfil.GravaBinario("Options", "Graficos", SerializaEstilos(estilos));
    for (int s = 0; s < 4; ++s) {
        const OpcoesEditor& e = o.editor[static_cast<std::size_t>(s)];
        // Empty layouts are not written, so a layout stored earlier stays in the profile.
        // "FirstTime" is read by LeOpcoes but never written here.
        if (!e.layout.empty())
            perfil.GravaBinario(SECOES_EDITOR[s], "Layout2", e.layout);
        if (!e.layoutAux.empty())
            perfil.GravaBinario(SECOES_EDITOR[s], "LayoutAux2", e.layoutAux);
        perfil.GravaInteiro(SECOES_EDITOR[s], "Wrap", e.nQuebra);
    }
}
