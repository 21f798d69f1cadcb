// The BIFF8 RK number: a 32-bit form of a double (bit 0: divide by 100; bit 1: an integer
// in bits 2..31, else the upper 32 bits of an IEEE double).
#pragma once

#include <cstdint>

uint32_t CodificaRKInteiro(int32_t v);
// True when CodificaRKInteiro represents v exactly.
bool InteiroCabeEmRK(int32_t v);
// Values whose hundredfold leaves the 32-bit range (and infinities, not-a-number) are
// encoded without the hundredfold and never pass CabeEmRK.
uint32_t CodificaRK(double x);
double DecodificaRK(uint32_t rk);
bool CabeEmRK(double x);
