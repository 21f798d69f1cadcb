// The printed page's frame without a device context: the printing area inside the
// model's margins, and the margin conversions of the page-setup dialog.
#pragma once

#include "model/numeros.h"
#include "model/registros.h"

#include <string_view>

// What a page device is: resolution, the whole sheet and the unprintable offsets at its
// top left corner, all in device pixels.
struct DispositivoPagina {
    int dpiX = 600, dpiY = 600;
    int larguraFisica = 0, alturaFisica = 0;
    int deslocamentoX = 0, deslocamentoY = 0;
};

// A4 at the given resolution, without unprintable offsets.
DispositivoPagina DispositivoA4(int dpi);

// The area inside the model's margins measured from the origin of the printable area:
// in twips, or in device pixels.
Retangulo CalculaAreaImpressao(const CabecalhoModelo& cab, const DispositivoPagina& d, bool bTwips);

// Measurement units of the page-setup dialog: hundredths of a millimetre or thousandths
// of an inch per inch.
inline constexpr int FATOR_CENTIMETROS = 2540;
inline constexpr int FATOR_POLEGADAS = 1000;

// Twips to the dialog's units, rounded to the nearest multiple of 10 (left, top, right,
// bottom), and back.
Retangulo MargensParaDialogo(const Retangulo& twips, int fator);
Retangulo MargensDoDialogo(const Retangulo& unidades, int fator);

// The sheet of the page setup: A4, in twips.
inline constexpr int LARGURA_A4_TWIPS = 11906;
inline constexpr int ALTURA_A4_TWIPS = 16838;

inline constexpr const char* MENSAGEM_MARGENS_SEM_AREA =
    "As margens não deixam área para impressão na página.";

// Margins (twips) that leave a printable area on a sheet of that size (twips): each
// opposite pair leaves at least one centimetre between them.
bool MargensValidas(const Retangulo& twips, int larguraTwips, int alturaTwips);
// The margins as they fit that sheet: a pair that leaves less than that centimetre is shrunk
// in proportion until it leaves it (none below zero); a pair that fits is kept.
Retangulo MargensNaFolha(const Retangulo& twips, int larguraTwips, int alturaTwips);

// A margin typed in the dialog: a number with the given decimal separator, blanks around
// it and, optionally, the unit's abbreviation after it. False for anything else (an empty
// field, letters, two numbers).
bool LeMedidaDialogo(std::string_view texto, char cDecimal, std::string_view abreviatura,
                     double& valor);
