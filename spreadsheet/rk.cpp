/*
 * Packs a double or a 30-bit integer into the 32-bit RK form and back. CodificaRK always takes the
 * double path, which keeps only the top 30 bits of the value, so CabeEmRK decides by decoding the
 * result and comparing it with x.
 */
#include "spreadsheet/rk.h"

#include <cmath>
#include <cstring>

namespace {
uint32_t Superior(double y) {
    uint64_t bits;
    std::memcpy(&bits, &y, sizeof y);
    return static_cast<uint32_t>(bits >> 32);
}
// |x * 100| inside the 32-bit integers, so both whole parts can be compared as such.
bool CentuploEmInt32(double x) { return std::isfinite(x) && std::fabs(x * 100.0) < 2147483648.0; }
} // namespace

uint32_t CodificaRKInteiro(int32_t v) { return (static_cast<uint32_t>(v) << 2) | 2u; }

bool InteiroCabeEmRK(int32_t v) { return v >= -536870912 && v <= 536870911; }

uint32_t CodificaRK(double x) {
    bool bCem = false;
    if (CentuploEmInt32(x)) {
        int32_t inteiroCentuplo = static_cast<int32_t>(x * 100.0);
        int32_t centuploInteiro = 100 * static_cast<int32_t>(x);
        // A fractional part shows up as a difference. For 1.5 the values are 150 and 100, so 150.0
        // is stored with bit 0 set; 3.0 gives 300 both ways and is stored as it is.
        bCem = inteiroCentuplo != centuploInteiro;
    }
    double y = bCem ? x * 100.0 : x;
    return (Superior(y) & ~3u) | (bCem ? 1u : 0u);
}

double DecodificaRK(uint32_t rk) {
    double v;
    // Bit 1 marks the integer form; otherwise the lower 32 bits of the double come back as zero.
    if (rk & 2) {
        v = static_cast<double>(static_cast<int32_t>(rk) >> 2);
    } else {
        uint64_t bits = static_cast<uint64_t>(rk & ~3u) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return (rk & 1) ? v / 100.0 : v;
}

bool CabeEmRK(double x) { return CentuploEmInt32(x) && DecodificaRK(CodificaRK(x)) == x; }
