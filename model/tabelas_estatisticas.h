// Confidence statements from the statistics of a calculated model: Student-t
// significance, Student-t critical values, the F confidence level and the Durbin-Watson
// decision. The last three read "stdt.dat", "sndc.dat" and "durbwat.dat" from
// DiretorioPrograma() (or the folder given), opened for each call.
#pragma once

#include <filesystem>
#include <string>

struct CabecalhoModelo;

enum ResultadoDurbinWatson {
    DW_AUTOCORRELACAO = 1,
    DW_INCONCLUSIVO = 2,
    DW_SEM_AUTOCORRELACAO = 3,
};

// Two-tailed confidence P(|T| <= |t|) with nu degrees of freedom, at most 0.9999.
double CalculaSignificanciaT(double nu, double t);
// Critical value for nu = n - k in confidence column j (0 "99%" .. 9 "10%"); 0.0 when the
// table cannot be read.
double LeValorTStudent(int j, int n, int k);
double LeValorTStudent(int j, int n, int k, const std::filesystem::path& pasta);
// Confidence level reached by the chosen equation's F: 0, 0.8, 0.9, 0.95, 0.98 or 0.99
// (single-precision constants); -1 when the table cannot be read.
double CalculaConfiancaF(const CabecalhoModelo& cab);
double CalculaConfiancaF(const CabecalhoModelo& cab, const std::filesystem::path& pasta);
// The Durbin-Watson verdict of the chosen equation, with its text and level text.
int TestaDurbinWatson(const CabecalhoModelo& cab, std::string& veredito, std::string& nivel);
int TestaDurbinWatson(const CabecalhoModelo& cab, std::string& veredito, std::string& nivel,
                      const std::filesystem::path& pasta);
