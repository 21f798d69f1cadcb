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
class wxPrinter;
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

// True when the margins (twips) leave a printable area on the sheet (twips); else says so with
// the page setup's own message. A print or preview starts only after this.
bool MargensImprimiveis(wxWindow* janela, const Retangulo& margens,
                        int larguraPapel = LARGURA_A4_TWIPS, int alturaPapel = ALTURA_A4_TWIPS);

// Prints the printout with the printer (with the print dialog unless bDialogo is false, and
// the program's print data, kept when printed). A print that fails (not one the user cancels
// in the dialog) tells the user that nothing was printed.
bool ImprimeNaImpressora(wxWindow* janela, wxPrintout& impressao, bool bDialogo);
// The printer's run; tests set it to stand in for the toolkit's print dialog.
std::function<bool(wxPrinter&, wxWindow*, wxPrintout*, bool)>& ExecutaImpressora();

// Prints what the printout made by fabrica draws (ImprimeNaImpressora), or shows its preview
// ("Visualizar impressão - " and the title) beside the window's frame and returns the
// preview's frame. cab: the model whose margins the printout keeps (checked first); null when
// the printout has margins of its own.
wxFrame* ImprimeOuVisualiza(wxWindow* janela, const CabecalhoModelo* cab, const wxString& titulo,
                            const std::function<wxPrintout*()>& fabrica, bool bVisualizar,
                            bool bDialogo = true);
