// The frame of every printed page of a model: the margin guides of print preview, the
// two-line page header with the date and its rule, and the footer with its rule and the
// page number. They draw in the page's device pixels (the caller's logical units are
// device pixels at its base scale) and leave the context as they found it.
#pragma once

class wxFrame;

#include "shell/impressao/nucleo/area_impressao.h"

#include <functional>

class wxDC;
class wxPrintData;
class wxPrintout;
class wxString;
class wxWindow;

// The program's printer: the print data every print job and preview starts from, chosen
// with the printer setup.
wxPrintData& ImpressoraPrograma();

// The page device of a print job or preview: the printer's resolution, the sheet and the
// unprintable offsets.
DispositivoPagina DispositivoDe(const wxPrintout& impressao);
// Makes one logical unit of the printout's context one page pixel, on the printer and in
// preview alike.
void AjustaEscalaBase(wxPrintout& impressao);

void DesenhaMargens(const CabecalhoModelo& cab, wxDC& dc, const DispositivoPagina& d);
void ImprimeCabecalho(const CabecalhoModelo& cab, wxDC& dc, const DispositivoPagina& d);
void ImprimeRodape(const CabecalhoModelo& cab, wxDC& dc, const DispositivoPagina& d, int pagina,
                   int maxPagina);
// Line height of a font of that size on the device: character height plus leading.
int AlturaLinhaImpressao(wxDC& dc, const DispositivoPagina& d, int pontos, bool bNegrito);

// Prints what the printout made by fabrica draws (with the print dialog unless bDialogo is
// false, and the program's print data, kept when printed), or shows its preview ("Visualizar
// impressão - " and the title) beside the window's frame and returns the preview's frame.
wxFrame* ImprimeOuVisualiza(wxWindow* janela, const wxString& titulo,
                            const std::function<wxPrintout*()>& fabrica, bool bVisualizar,
                            bool bDialogo = true);
