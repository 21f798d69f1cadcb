// CPropertyGridView: the summary pane, the right pane of every model window. A second
// view on the model document whose window is a property grid of the model's figures by
// category; a pick in the "Correlação" list chooses the equation, the button of
// "F Calculado" opens the analysis of variance, and it prints a two-page summary.
#pragma once

#include "shell/impressao/nucleo/area_impressao.h"
#include "shell/nucleo/resumo_modelo.h"

#include <wx/docview.h>
#include <wx/print.h>
#include <wx/weakref.h>

class CChildFrame;
class CQueltoDoc;
class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;
class wxWindowDestroyEvent;
class wxActivateEvent;

class CPropertyGridView : public wxView {
public:
    CPropertyGridView() = default;
    ~CPropertyGridView() override;

    // Builds the grid as a child of pai, joins the document and runs the initial update.
    wxPropertyGrid* Cria(wxWindow* pai, CQueltoDoc* doc, CChildFrame* janela);

    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView* sender, wxObject* hint) override;
    // The pane goes with its model window: closing it never closes the document.
    bool OnClose(bool) override { return true; }

    wxPropertyGrid* Grade() const { return m_pGrade; }
    wxPGProperty* Item(int item) const { return m_itens[static_cast<std::size_t>(item)]; }
    CQueltoDoc* Documento() const { return m_pDocumento; }
    // The pane's width that shows every caption and value whole.
    int LarguraNecessaria() const { return m_nLarguraNecessaria; }
    // A pick of the "Correlação" list, as the grid reports it after the user's choice.
    void Escolhe(int nova);
    // The button of "F Calculado".
    void AbreAnaliseVariancia();
    // Prints the summary (with the print dialog) or shows its preview.
    void Imprime(bool bVisualizar);

private:
    void Atualiza();
    void AoMudando(wxPropertyGridEvent& e);
    void AoDestruirGrade(wxWindowDestroyEvent& e);
    void AoAtivarPrincipal(wxActivateEvent& e);

    bool m_bBloqueado = true;
    int m_nLarguraNecessaria = 0;
    CQueltoDoc* m_pDocumento = nullptr;
    CChildFrame* m_pJanela = nullptr;
    wxPropertyGrid* m_pGrade = nullptr;
    wxWeakRef<wxWindow> m_pTopo; // the main window, whose activation repaints the pane
    std::array<wxPGProperty*, NUMERO_ITENS_RESUMO> m_itens{};
};

// The printed summary: page 1 with the figures, then the regressors' table on as many
// pages as it needs; lines laid out in tenths of a millimetre and drawn in page pixels.
class CImpressaoResumo : public wxPrintout {
public:
    CImpressaoResumo(CQueltoDoc& doc, const wxString& titulo);

    // Lays the pages out for the device; the number of pages.
    int Prepara(wxDC& dc, const DispositivoPagina& d);
    // Draws page 1..n in the device's pixels (header and footer by the model's switches).
    void DesenhaPagina(wxDC& dc, const DispositivoPagina& d, int pagina);
    int Entrelinha() const { return m_nEntrelinha; }

    void OnPreparePrinting() override;
    bool OnPrintPage(int pagina) override;
    bool HasPage(int pagina) override { return pagina >= 1 && pagina <= Paginas(); }
    void GetPageInfo(int* minimo, int* maximo, int* de, int* ate) override;

private:
    int Paginas() const { return static_cast<int>(m_paginas.size()); }

    CQueltoDoc& m_doc;
    DispositivoPagina m_dispositivo;
    int m_nEntrelinha = 0;
    std::vector<PaginaImpressa> m_paginas;
};
