// The pictures of the greeting windows and the calculator, drawn by code: the splash
// picture, the background tile, the light bulb of the tip of the day and the icons of
// the buttons. Numbers are the resource ids these pictures stand for.
#pragma once

#include <wx/bitmap.h>

enum class Figura {
    Cancelar = 157, // "Cancelar"/"Fechar" of the result dialogs
    Ajuda = 161,
    Documento = 162,      // the report windows: rich text,
    DocumentoTexto = 163, // text (types 7 and 8)
    DocumentoWrite = 164, // and Write
    Linearizar = 166,
    NovoModelo = 168,
    Fechar = 170,
    Confirmar = 1170, // a check mark: buttons that apply a choice or start a run
    AbrirModelo = 171,
    UltimoEditado = 172,
    ProjecaoValores = 173,
    ProximaDica = 174,
    Quelto = 0, // the program's own mark (about box, splash)
};

// An icon of tamanho × tamanho pixels with a transparent surround.
wxBitmap IconeFigura(Figura figura, int tamanho);
// The same picture in grey (a disabled button) or darker (a pressed or hovered one).
wxBitmap CopiaCinza(const wxBitmap& bitmap);
wxBitmap CopiaEscura(const wxBitmap& bitmap);

wxBitmap BitmapAbertura(); // 151: the splash window
wxBitmap BitmapFundo();    // 149: tile of the welcome dialog and the calculator
wxBitmap BitmapLampada();  // 134: the bulb of the tip of the day
