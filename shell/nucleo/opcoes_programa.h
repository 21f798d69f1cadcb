// The program's options in the user's profile (vendor "Orvel"): read once at start-up and
// written once at exit. Raw values are taken only when they have exactly their size;
// anything else gives the default.
#pragma once

#include "platform/grafico/estilos_grafico.h"
#include "shell/nucleo/perfil_usuario.h"

#include <array>
#include <cstdint>
#include <vector>

// A rectangle as the profile keeps it: four little-endian 32-bit integers.
struct RetanguloPerfil {
    std::int32_t esquerda = 0, topo = 0, direita = 0, base = 0;
    int Largura() const { return direita - esquerda; }
    int Altura() const { return base - topo; }
    bool Vazio() const { return Largura() <= 0 || Altura() <= 0; }
    bool operator==(const RetanguloPerfil&) const = default;
};

// The report editor's options of one document type: two dock layouts and the wrap mode.
struct OpcoesEditor {
    std::vector<std::uint8_t> layout;
    std::vector<std::uint8_t> layoutAux;
    int nQuebra = 1;
};

// The editor sections, in the order of OpcoesPrograma::editor.
inline constexpr const char* SECOES_EDITOR[4] = {"Text", "RTF", "Word6", "Write"};

struct OpcoesPrograma {
    int bPrimeiraVez = 1;
    int bSelecaoPalavra = 1;
    int nUnidade = 1;
    int bMaximizada = 0;
    RetanguloPerfil rectJanela;
    RetanguloPerfil rectMargens{1700, 1440, 1700, 1440};
    std::array<OpcoesEditor, 4> editor;
    bool bLidas = false; // the profile was read (exit writes only then)
};

// The default wrap mode of each editor section: text without wrapping, rich text to the
// window, Word 6 and Write to the ruler.
int QuebraPadrao(int secao);

// Reads every option; the screen's size limits the stored window rectangle (an overlap
// narrower or lower than 10 pixels gives the empty rectangle). bMetrico: the user's
// locale measures in metric units (then "Units" defaults to centimetres).
void LeOpcoes(PerfilUsuario& perfil, OpcoesPrograma& opcoes, EstilosGraficos& estilos,
              int larguraTela, int alturaTela, bool bMetrico);
void GravaOpcoes(PerfilUsuario& perfil, const OpcoesPrograma& opcoes,
                 const EstilosGraficos& estilos);

// The profile's bytes of a rectangle and back; a value of another size is not read.
std::vector<std::uint8_t> BytesRetangulo(const RetanguloPerfil& r);
bool RetanguloDeBytes(const std::vector<std::uint8_t>& bytes, RetanguloPerfil& r);

// The position the main window is created at: the stored rectangle when it has a
// positive size and both corners lie on the screen (the right and bottom edges count as
// outside); otherwise nothing, and the system chooses.
bool PosicaoValida(const RetanguloPerfil& r, int larguraTela, int alturaTela);
