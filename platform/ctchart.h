// The chart control every chart view places on its form: a window around a chart model,
// with the operations the views drive, the repaint switch, event 3 on a double-click,
// drawing into print rectangles and copying its picture to the clipboard.
#pragma once

#include "platform/grafico/estilos_grafico.h"
#include "platform/grafico/modelo_grafico.h"

#include <wx/bitmap.h>
#include <wx/event.h>
#include <wx/window.h>

#include <string>

// Event 3 of the chart (no arguments): raised by a double-click with the left button.
wxDECLARE_EVENT(EVT_TCHART_EVENTO3, wxCommandEvent);

class CTChart : public wxWindow {
public:
    CTChart(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize, long style = 0);

    ~CTChart() override;

    ModeloGrafico& Modelo() { return Alterado(m_modelo); }
    const ModeloGrafico& Modelo() const { return m_modelo; }

    // Repaint switch: off before a chart is rebuilt; switching it on recalculates the
    // calculated series and redraws once.
    void DefineRepintura(bool ligada);
    bool Repintura() const { return m_bRepintura; }
    // Redraws now when repainting is on.
    void Atualiza();
    // A strip of this height at the bottom of the window is left to controls placed over
    // the chart (spin buttons in its corners): the axis labels are drawn above it. The
    // printed and copied pictures use the whole area.
    void ReservaFaixaInferior(int pixels);
    // Controls (either may be null) at the chart's bottom left and bottom right corners, at
    // their best sizes, and the strip as tall as the taller reserved for them. They are the
    // chart's children or its siblings; none leaves the chart's top left corner.
    void PoeNosCantosInferiores(wxWindow* esquerda, wxWindow* direita);
    // Where the chart is drawn on the screen: the client area above that strip.
    wxRect AreaDesenho() const;

    // Series.
    int AdicionaSerie(int tipo) { return Alterado(m_modelo).AdicionaSerie(tipo); }
    SerieGrafico& Serie(int i) { return Alterado(m_modelo).Serie(i); }
    int NumeroSeries() const { return m_modelo.NumeroSeries(); }
    void RemoveSerie(int i);
    void RemoveTodasSeries();
    // Calculated series: function kind and source, and the recalculation the views ask for.
    void DefineFuncao(int serie, int funcao, int fonte);
    void RecalculaSerie(int serie);

    // Title.
    void LimpaTitulo() { Alterado(m_modelo).titulo.linhas.clear(); }
    void AdicionaLinhaTitulo(const std::string& texto) {
        Alterado(m_modelo).titulo.linhas.push_back(texto);
    }
    TituloGrafico& Titulo() { return Alterado(m_modelo).titulo; }

    // Axes.
    EixoGrafico& EixoEsquerdo() { return Alterado(m_modelo).eixoEsquerdo; }
    EixoGrafico& EixoInferior() { return Alterado(m_modelo).eixoInferior; }
    EixoGrafico& EixoProfundidade() { return Alterado(m_modelo).eixoProfundidade; }
    static void DefineMinMax(EixoGrafico& eixo, double minimo, double maximo);

    // View.
    void Define3D(bool b) { Alterado(m_modelo).tresD = b; }
    void DefineAspecto3D(int rotacao, int elevacao);
    void DefineLegenda(bool b) { Alterado(m_modelo).legendaVisivel = b; }
    PainelGrafico& Painel() { return Alterado(m_modelo).painel; }
    // The drawing surface's yes/no query: every surface here shows three-colour gradients.
    bool SuportaGradienteCompleto() const { return true; }
    void AplicaEstilo(const EstiloGrafico& estilo, OpcoesEstilo opcoes = {});

    // Output: into a rectangle of a preview or printer context; the style's grey-tone rule
    // switches the gradient for the drawing and restores it after.
    void DesenhaEm(wxDC& dc, const wxRect& area) const;
    // pixelsPorPonto: the page's units per typographic point (0: the device's own).
    void Imprime(wxDC& dc, const wxRect& area, const EstiloGrafico& estilo,
                 double pixelsPorPonto = 0);
    wxBitmap Imagem(const wxSize& tamanho) const;
    std::string ImagemSVG(const wxSize& tamanho) const;
    // Copies the picture: a bitmap, plus SVG for programs that take it.
    bool CopiaImagem();

private:
    ModeloGrafico m_modelo;
    bool m_bRepintura = true;
    int m_nFaixaInferior = 0;

    // The picture last painted on screen, kept on the display's side (a surface like the
    // window's) while the model and the size stay as they are: a window that opens paints
    // its charts several times. Its pointers are stamped at whole pixels (a chart of 60,000
    // points drawn as vectors costs a tenth of a second and more). Every way to the model
    // that can change it drops the picture.
    template <class T> T& Alterado(T& t) {
        m_bImagemValida = false;
        return t;
    }
    bool PintaImagem(wxDC& dc);
    void* m_pImagem = nullptr; // cairo_surface_t
    wxSize m_tamanhoImagem;
    bool m_bImagemValida = false;

    void OnPaint(wxPaintEvent&);
    void OnDuploClique(wxMouseEvent&);
    void OnTamanho(wxSizeEvent&);
};
