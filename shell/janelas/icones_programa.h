// The program's pictures drawn by code: tool-bar buttons of the commands and the images
// of the model view's list.
#pragma once

#include <wx/bitmap.h>

class wxImageList;

// The button picture of a command (tamanho × tamanho pixels).
wxBitmap IconeComando(int id, int tamanho = 22);
// The model view's images, by ImagemVariavel (16 × 16).
wxImageList* ImagensVista();
