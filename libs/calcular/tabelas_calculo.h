// The library's own copies of the table tests it stores results with: the two-tailed
// Student-t confidence and the F confidence level from "sndc.dat".
#pragma once

#include <filesystem>

struct CabecalhoModelo;

namespace calcular {

// P(|T| <= |t|) for Student's t with nu degrees of freedom (nu capped at 250), by the
// exact closed form for integer nu; 0.9999 at most, and straight away when |t| > 6 and
// nu > 6. 0.0 for nu below 1.
double CalculaSignificanciaT(double nu, double t);

// Confidence level that equation e's F reaches in "sndc.dat" of the given folder:
// 0, 0.8, 0.9, 0.95, 0.98 or 0.99 (single-precision constants); -1 when the table cannot
// be read or the degrees of freedom are not positive.
double CalculaConfiancaF(const CabecalhoModelo& cab, int e, const std::filesystem::path& pasta);

// The five critical values of the cell of cab's degrees of freedom in "sndc.dat", read
// once: every equation of one calculation has the same degrees of freedom.
struct CriticosF {
    int nLidos = -1; // values read in order (0..5); -1: degrees of freedom not positive
    double valores[5] = {};
};
CriticosF LeCriticosF(const CabecalhoModelo& cab, const std::filesystem::path& pasta);
// CalculaConfiancaF's level of F from the critical values read.
double NivelConfiancaF(double F, const CriticosF& c);

// Table row of nu2 and column of nu1 in "sndc.dat" (both from 1).
int LinhaTabelaF(int nu2);
int ColunaTabelaF(int nu1);

} // namespace calcular
