/*
 * Builds the tile list row by row; any non-positive size gives an empty list.
 */
#include "shell/nucleo/ladrilhos.h"

#include <algorithm>

std::vector<Ladrilho> LadrilhosFundo(int nLarguraArea, int nAlturaArea, int nLarguraBitmap,
                                     int nAlturaBitmap) {
    std::vector<Ladrilho> ladrilhos;
    if (nLarguraArea <= 0 || nAlturaArea <= 0 || nLarguraBitmap <= 0 || nAlturaBitmap <= 0)
        return ladrilhos;
    // Example: an area 250 wide with a bitmap 100 wide gives x = 0, 100, 200 with widths 100, 100,
    // 50.
    for (int y = 0; y < nAlturaArea; y += nAlturaBitmap)
        for (int x = 0; x < nLarguraArea; x += nLarguraBitmap)
            ladrilhos.push_back({x, y, std::min(nLarguraBitmap, nLarguraArea - x),
                                 std::min(nAlturaBitmap, nAlturaArea - y)});
    return ladrilhos;
}
