// The format bar's commands and the colours last picked on its colour buttons, kept by the
// main window for every window that takes them (reports, the data window).
#pragma once

#include <wx/colour.h>
#include <wx/event.h>

namespace cmdfmt {
inline constexpr int NEGRITO = 32806;
inline constexpr int COR = 32807;
inline constexpr int ITALICO = 32808;
inline constexpr int SUBLINHADO = 32809;
inline constexpr int COR_FUNDO = 32801;
inline constexpr int ALINHAR_ESQUERDA = 32891;
inline constexpr int CENTRALIZAR = 32890;
inline constexpr int ALINHAR_DIREITA = 32892;
inline constexpr int MARCADORES = 32878;
} // namespace cmdfmt

// Sent to the active window when a colour is picked on the bar: GetInt() is the command
// (cmdfmt::COR or cmdfmt::COR_FUNDO), GetExtraLong() the colour as RGB.
wxDECLARE_EVENT(EVT_COR_FORMATO, wxCommandEvent);

// The last colours picked (at first the window's text and background colours).
wxColour CorTextoEscolhida();
wxColour CorFundoEscolhida();
// A pick on a colour button: the colour is kept as the last one of that button and the
// main window's active child gets EVT_COR_FORMATO.
void EscolheCor(int comando, const wxColour& cor);
