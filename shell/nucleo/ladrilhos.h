// Where the copies of a background picture go when it is tiled over a client area: rows
// and columns of the picture's own size from the top-left corner, the last ones cut.
#pragma once

#include <vector>

struct Ladrilho {
    int x, y, largura, altura;
};

std::vector<Ladrilho> LadrilhosFundo(int nLarguraArea, int nAlturaArea, int nLarguraBitmap,
                                     int nAlturaBitmap);
