// Colours of the chart layer: Windows-style RGB values (0x00BBGGRR), as the views and the
// style table give them, plus the marker that stands for "the series' own colour".
#pragma once

#include <cstdint>

using CorGrafico = std::uint32_t;

// A point added with this colour takes the colour of its series.
constexpr CorGrafico COR_DA_SERIE = 0x20000000;

constexpr CorGrafico RGBGrafico(int r, int g, int b) {
    return static_cast<CorGrafico>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int VermelhoDe(CorGrafico c) { return static_cast<int>(c & 0xFF); }
constexpr int VerdeDe(CorGrafico c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int AzulDe(CorGrafico c) { return static_cast<int>((c >> 16) & 0xFF); }

// The colour scaled toward black (fator < 1) or toward white (fator > 1).
CorGrafico TonalidadeCor(CorGrafico c, double fator);
// The default colour of the series at an index, from a palette meant for printed reports.
CorGrafico CorPaleta(int indice);
