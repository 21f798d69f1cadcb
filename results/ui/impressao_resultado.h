// The printout of a result page, shared by every result window: the page frame (margin
// guides in preview, the model's header and footer), the fonts of one print job, the
// line height and lines per page, the title and "Modelo : " lines that start each page,
// and charts at their printed size. A window supplies its pages through PaginasImpressao.
#pragma once

#include "shell/impressao/nucleo/area_impressao.h"

#include <wx/font.h>
#include <wx/print.h>

#include <string>
#include <vector>

class CGridModelo;
class CQueltoDoc;
class CTChart;
struct EstiloGrafico;

// The state of one print job (or preview) as the pages see it. Sizes are page pixels.
class ContextoImpressao {
public:
    ContextoImpressao(wxDC& dc, const DispositivoPagina& d, const CabecalhoModelo& cab,
                      bool bVisualizacao);

    wxDC& dc;
    DispositivoPagina dispositivo;
    const CabecalhoModelo& cabecalho;
    bool bVisualizacao;
    Retangulo area{}; // the printing area inside the model's margins
    int alturaLinha = 1;
    int larguraCaractere = 1; // average character width of the base font
    int linhasPagina = 0;     // |area height| / line height - 6, not below 0
    int ppiTela = 96;
    int totalPaginas = 0; // the job's page count, for the footers of grid pages
    std::vector<wxFont> fontes;

    // A font of the face by name (fontconfig finds its nearest), in tenths of a point.
    wxFont Fonte(const char* face, int decimosPonto, bool bNegrito = false,
                 bool bSublinhado = false) const;
    // The standard set: base 8.5 pt, 8.5 bold, 10, 10 bold, symbol 10, title 16 bold
    // underlined; the line height from the base font by fator.
    void FontesPadrao();
    // Line height := int(fator × (height + leading)) of that font; the character width
    // from the base font; lines per page from both.
    void Mede(const wxFont& linha, const wxFont& base, double fator);
    int Largura() const { return area.direita - area.esquerda; }
    int Y(double linhas) const { return area.superior + static_cast<int>(linhas * alturaLinha); }

    // The page's start: the title centred 4 lines below the top, then "Modelo : " and
    // the model's reference 9 lines below the top at the left edge.
    void IniciaPagina(const std::string& titulo, const wxFont& fonteTitulo,
                      const wxFont& fonteModelo);
    void Texto(const std::string& texto, int x, int y);
    void TextoDireita(const std::string& texto, int direita, int y);
    // A chart of 5,102 × 3,401 twips centred on the printing width, its top at y; its
    // panel gradient follows the style's grey-tone printing switch for the drawing.
    void Grafico(CTChart& grafico, int y, const EstiloGrafico& estilo);
    // The printed chart's height in page pixels.
    int AlturaGrafico() const;
    // Pages printed by a model grid (with its own page header and footer): its page count
    // on this device, and one of its pages (1-based).
    int PreparaGrade(CGridModelo& grade);
    void ImprimeGrade(CGridModelo& grade, int pagina);
    // Text word-wrapped across the printing width from y; returns its height.
    int TextoQuebrado(const std::string& texto, int y, bool bDesenha = true);
};

class PaginasImpressao {
public:
    virtual ~PaginasImpressao() = default;
    // Begin printing: fonts and measures on the context; the number of pages.
    virtual int Prepara(ContextoImpressao& c) = 0;
    // Page content (1-based) between the page header and footer.
    virtual void ImprimePagina(ContextoImpressao& c, int pagina) = 0;
    // A page that prints its own header and footer (a grid page).
    virtual bool MolduraPropria(int pagina) const { return false; }
    // After the job or preview: what was changed for printing is restored.
    virtual void Termina() {}
};

class CImpressaoResultado : public wxPrintout {
public:
    // paginas is shared by the preview's two printouts and must outlive them.
    CImpressaoResultado(CQueltoDoc& doc, PaginasImpressao& paginas, const wxString& titulo);
    ~CImpressaoResultado() override;

    void OnBeginPrinting() override;
    void OnEndPrinting() override;
    bool OnPrintPage(int pagina) override;
    bool HasPage(int pagina) override { return pagina >= 1 && pagina <= m_nPaginas; }
    void GetPageInfo(int* minimo, int* maximo, int* de, int* ate) override;
    void OnPreparePrinting() override;

private:
    CQueltoDoc& m_doc;
    PaginasImpressao& m_paginas;
    int m_nPaginas = 1;
    bool m_bTerminado = false;
};

// Print preview in its own frame, print with the dialog, or print at once (57608).
wxFrame* VisualizaImpressao(wxWindow* pai, CQueltoDoc& doc, PaginasImpressao& paginas,
                            const wxString& titulo);
void Imprime(wxWindow* pai, CQueltoDoc& doc, PaginasImpressao& paginas, const wxString& titulo,
             bool bDialogo);
