// Screenshot tool for the chart layer (not a test): draws the typical charts of the
// result windows, the style dialog and the strip chart, and writes them as PNG files into
// the folder given as the first argument. Run under a display (xvfb-run).
#include "model/ambiente.h"
#include "platform/color_grafico.h"
#include "platform/ctchart.h"
#include "platform/desenho_grafico.h"
#include "platform/grafico_rolante.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {
// Output folder from the first argument, set in main before any image is written.
std::string g_pasta;

// Saving PNG depends on wxInitAllImageHandlers having run in main; the path is printed so the
// caller can collect the files.
void Grava(const wxBitmap& bmp, const char* nome) {
    const std::string caminho = g_pasta + "/" + nome;
    bmp.ConvertToImage().SaveFile(caminho, wxBITMAP_TYPE_PNG);
    std::printf("%s\n", caminho.c_str());
}

// The inner scope ends the memory DC before saving, so the bitmap is no longer selected into it
// when Grava converts it.
void GravaGrafico(const ModeloGrafico& m, const char* nome, wxSize tamanho = wxSize(720, 460)) {
    wxBitmap bmp(tamanho, 24);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        DesenhaGrafico(dc, wxRect(tamanho), m, 96.0 / 72.0);
    }
    Grava(bmp, nome);
}

// Waits for the window to be drawn and copies it from the screen.
void GravaJanela(wxWindow* w, const char* nome) {
    // Twenty yields with 20 ms pauses, about 400 ms, give the window time to paint.
    for (int i = 0; i < 20; ++i) {
        wxYield();
        wxMilliSleep(20);
    }
    const wxRect r = w->GetScreenRect();
    wxBitmap bmp(r.GetSize(), 24);
    wxMemoryDC dc(bmp);
    wxScreenDC tela;
    // Copies the window's screen rectangle, so the window must be visible on a display.
    dc.Blit(0, 0, r.width, r.height, &tela, r.x, r.y);
    // Deselects the bitmap, since dc lives until the function ends and Grava needs the bitmap
    // free.
    dc.SelectObject(wxNullBitmap);
    Grava(bmp, nome);
}

void Titulo(ModeloGrafico& m, const char* texto) {
    m.titulo.linhas = {texto};
    m.titulo.tamanhoFonte = 10;
    m.titulo.negrito = true;
}

// A residual plot with a fixed seed, so the image is the same each run; series 0..2 are lines and
// the points series p is 3.
void Residuos() {
    std::mt19937 gerador(14653);
    std::normal_distribution<double> normal;
    ModeloGrafico m;
    for (int i = 0; i < 3; ++i) m.Serie(m.AdicionaSerie(SERIE_LINHA_RAPIDA)).Linha().largura = 2;
    const int p = m.AdicionaSerie(SERIE_PONTOS);
    m.Serie(p).Ponteiro() = {PONTEIRO_CIRCULO, 3, 3, true};
    double xmin = 1e300, xmax = -1e300;
    for (int i = 0; i < 64; ++i) {
        // i*37%64 visits each of 0..63 once because 37 and 64 share no factor, spreading the
        // fitted values over the range out of order; the power 1.4 bunches them toward the low
        // end.
        const double ajustado = 180000 + 720000 * std::pow((i * 37 % 64) / 64.0, 1.4) + 15000 * normal(gerador);
        double r = normal(gerador);
        // Point 17 gets residual 2.6, beyond the +2 line.
        if (i == 17) r = 2.6;
        m.Serie(p).AdicionaPonto(ajustado, r, std::to_string(i + 1));
        xmin = std::min(xmin, ajustado), xmax = std::max(xmax, ajustado);
    }
    // Lines at 0, +2 and -2 from x 0 to 1e6, wider than the fixed axis 100000..1000000, so they
    // cross the whole plot.
    const double n[3] = {0, 2, -2};
    for (int i = 0; i < 3; ++i) {
        m.Serie(i).AdicionaPonto(0, n[i]);
        m.Serie(i).AdicionaPonto(1e6, n[i]);
    }
    m.eixoEsquerdo.automatico = m.eixoInferior.automatico = false;
    m.eixoEsquerdo.minimo = -3.5, m.eixoEsquerdo.maximo = 3.5;
    m.eixoInferior.minimo = 100000, m.eixoInferior.maximo = 1000000;
    m.eixoInferior.estiloRotulo = ROTULO_VALOR;
    m.eixoEsquerdo.titulo = "Resíduo padronizado";
    m.eixoInferior.titulo = "Valor ajustado (R$)";
    Titulo(m, "Resíduos x Valores Ajustados");
    // The style goes first so the red set on the ±2 lines afterwards is not replaced by it.
    AplicaEstiloGrafico(m, EstiloDoTipo(GRAF_RESIDUOS_CALCULADOS));
    m.Serie(1).DefineCor(RGBGrafico(200, 40, 40));
    m.Serie(2).DefineCor(RGBGrafico(200, 40, 40));
    m.Serie(p).Marcas().visivel = false;
    GravaGrafico(m, "grafico_residuos.png");
}

void Histograma() {
    std::mt19937 gerador(8);
    std::normal_distribution<double> normal;
    const int classes = 9, n = 120;
    const double inicio = -3, largura = 6.0 / classes;
    int contagem[classes] = {};
    for (int i = 0; i < n; ++i) {
        // Nine classes of width 6/9 from -3: z=0.1 gives 3.1/0.667 = 4.65 and class 4, centred at
        // 0; values outside [-3, 3) are dropped.
        const int k = static_cast<int>(std::floor((normal(gerador) - inicio) / largura));
        if (k >= 0 && k < classes) ++contagem[k];
    }
    ModeloGrafico m;
    const int h = m.AdicionaSerie(SERIE_HISTOGRAMA);
    const int c = m.AdicionaSerie(SERIE_LINHA_RAPIDA);
    m.Serie(c).Linha().largura = 2;
    for (int k = 0; k < classes; ++k)
        m.Serie(h).AdicionaPonto(inicio + largura * (k + 0.5), contagem[k] / (n * largura), "",
                                 RGBGrafico(0, 255, 0));
    // 121 points of the standard normal density from -3 to 3 in steps of 0.05.
    for (int i = 0; i <= 120; ++i) {
        const double x = -3 + i * 0.05;
        m.Serie(c).AdicionaPonto(x, std::exp(-x * x / 2) / std::sqrt(2 * M_PI));
    }
    m.Serie(h).DefineTitulo("Resíduos padronizados");
    m.Serie(c).DefineTitulo("Normal padrão");
    Titulo(m, "Dist. Freqüências - Resíduos padronizados");
    m.eixoInferior.titulo = "Resíduo padronizado";
    m.eixoEsquerdo.titulo = "Densidade";
    AplicaEstiloGrafico(m, EstiloDoTipo(GRAF_DISTFREQ_RESIDUOS));
    m.legendaVisivel = true;
    GravaGrafico(m, "grafico_histograma.png");
}

// Six bars at x 1..6 on a fixed -1..1 axis; tresD is set after the style is applied, so the style
// does not replace it.
void Barras() {
    ModeloGrafico m;
    const int b = m.AdicionaSerie(SERIE_BARRAS);
    m.Serie(b).DefineEstiloBarra(3);
    const char* nomes[] = {"Área", "Padrão", "Idade", "Vagas", "Localização", "Frente"};
    const double r[] = {0.83, 0.61, -0.47, 0.38, 0.72, 0.21};
    const CorGrafico cores[] = {RGBGrafico(31, 119, 180), RGBGrafico(44, 160, 44), RGBGrafico(214, 39, 40),
                                RGBGrafico(255, 127, 14), RGBGrafico(148, 103, 189), RGBGrafico(23, 190, 207)};
    for (int i = 0; i < 6; ++i) m.Serie(b).AdicionaPonto(i + 1, r[i], nomes[i], cores[i]);
    m.Serie(b).Marcas().visivel = true;
    m.eixoEsquerdo.automatico = false;
    m.eixoEsquerdo.minimo = -1, m.eixoEsquerdo.maximo = 1;
    m.eixoEsquerdo.titulo = "Correlação com o preço";
    Titulo(m, "Correlações Isoladas");
    AplicaEstiloGrafico(m, EstiloDoTipo(GRAF_CORRELACOES_ISOLADAS));
    m.tresD = true;
    GravaGrafico(m, "grafico_barras.png");
}

// Seventy random points: area 60..300 on x, age 0..40 in depth, and a price built from both plus
// noise and scaled by area/1000.
void Pontos3D() {
    std::mt19937 gerador(3);
    std::uniform_real_distribution<double> u(0, 1);
    ModeloGrafico m;
    const int s = m.AdicionaSerie(SERIE_PONTOS_3D);
    for (int i = 0; i < 70; ++i) {
        const double area = 60 + 240 * u(gerador), idade = 40 * u(gerador);
        const double preco = (2500 + 14 * area - 60 * idade + 900 * (u(gerador) - 0.5)) * area / 1000;
        m.Serie(s).AdicionaPonto3D(area, preco, idade);
    }
    m.Serie(s).Ponteiro() = {PONTEIRO_CIRCULO, 3, 3, true};
    m.eixoInferior.titulo = "Área (m²)";
    m.eixoEsquerdo.titulo = "Preço (R$ mil)";
    m.eixoProfundidade.titulo = "Idade (anos)";
    m.aspecto = {75, 30, 12};
    Titulo(m, "Variáveis - Área x Preço x Idade");
    // The style is applied with its tresD option off.
    AplicaEstiloGrafico(m, EstiloDoTipo(GRAF_VARIAVEIS_NORMALIZADA), {.tresD = false});
    GravaGrafico(m, "grafico_pontos3d.png", wxSize(720, 520));
}

// Destroy defers the deletion of a top-level window, so the yields let the dialog go before the
// next capture.
void Dialogo() {
    auto* d = new CColorGrafico(nullptr);
    d->CarregaEstilo(GRAF_RESIDUOS_CALCULADOS);
    d->Show();
    d->Raise();
    GravaJanela(d, "dialogo_estilos.png");
    d->Destroy();
    for (int i = 0; i < 10; ++i) wxYield();
}

void Rolante() {
    auto* f = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("Treinamento da rede"), wxPoint(100, 100));
    auto* painel = new wxPanel(f);
    auto* s = new wxBoxSizer(wxVERTICAL);
    CGraficoRolante* g[2];
    const char* nomes[2] = {"Erro de treinamento", "Erro de validação"};
    for (int i = 0; i < 2; ++i) {
        s->Add(new wxStaticText(painel, wxID_ANY, wxString::FromUTF8(nomes[i])), 0, wxLEFT | wxTOP, 8);
        g[i] = new CGraficoRolante;
        g[i]->Cria(0, wxRect(0, 0, 460, 150), painel, 2000 + i);
        g[i]->SetMinSize(wxSize(460, 150));
        g[i]->DefineEscala(0, 0.25, 3);
        g[i]->DefineTextoX(wxString::FromUTF8("Ciclos"));
        g[i]->DefineTextoY(wxString::FromUTF8("Erro"));
        if (i == 1) g[i]->DefineCorLinha(wxColour(255, 220, 0));
        s->Add(g[i], 0, wxALL, 8);
    }
    painel->SetSizer(s);
    s->SetSizeHints(f);
    f->Show();
    std::mt19937 gerador(5);
    std::normal_distribution<double> normal;
    // 140 points of an error decaying from 0.22 at k=0 toward 0.03; the validation curve lies
    // above it and from k=101 rises by a further 0.0004 per step.
    for (int k = 0; k < 140; ++k) {
        const double erro = 0.03 + 0.19 * std::exp(-k / 25.0);
        g[0]->AcrescentaPonto(erro + 0.006 * normal(gerador));
        g[1]->AcrescentaPonto(erro * 1.15 + 0.012 + 0.01 * normal(gerador) + (k > 100 ? (k - 100) * 0.0004 : 0));
    }
    // The frame's client area, composed from its children's own drawing (a frame shown
    // without a window manager is not reliably on the screen yet).
    for (int i = 0; i < 10; ++i) wxYield();
    const wxSize tamanho = painel->GetSize();
    wxBitmap bmp(tamanho, 24);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(wxBrush(painel->GetBackgroundColour()));
        dc.Clear();
        dc.SetFont(painel->GetFont());
        // Each static text is drawn at its position with the panel's font; each strip chart draws
        // itself into its own bitmap, placed inside a grey frame of the chart's full size, offset
        // by its client origin and centred by the size difference.
        for (wxWindow* filho : painel->GetChildren()) {
            const wxPoint pos = filho->GetPosition();
            if (auto* texto = dynamic_cast<wxStaticText*>(filho)) {
                dc.SetTextForeground(texto->GetForegroundColour());
                dc.DrawText(texto->GetLabel(), pos);
            } else if (auto* rol = dynamic_cast<CGraficoRolante*>(filho)) {
                const wxSize c = rol->GetClientSize();
                wxBitmap parte(c, 24);
                {
                    wxMemoryDC dp(parte);
                    rol->Desenha(dp);
                }
                dc.SetPen(wxPen(wxColour(130, 130, 130)));
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
                dc.DrawRectangle(pos.x, pos.y, rol->GetSize().x, rol->GetSize().y);
                dc.DrawBitmap(parte, pos + rol->GetClientAreaOrigin() +
                                         wxPoint((rol->GetSize().x - c.x) / 2, (rol->GetSize().y - c.y) / 2));
            }
        }
    }
    Grava(bmp, "grafico_rolante.png");
    // Destroy defers deletion until wx processes events again.
    f->Destroy();
}
} // namespace

// Exits 2 without a folder argument and 1 when wx cannot start.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s <pasta>\n", argv[0]);
        return 2;
    }
    g_pasta = argv[1];
    wxApp::SetInstance(new wxApp);
    // Only the program name goes to wx, so the folder argument is not parsed as a wx option.
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv)) return 1;
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
    // Comma as the decimal mark in the axis labels.
    DefineSeparadores({',', '.'});
    // The first four draw only into memory bitmaps; Dialogo and Rolante open windows and so need a
    // display.
    Residuos();
    Histograma();
    Barras();
    Pontos3D();
    Dialogo();
    Rolante();
    // Ends wx after the last capture.
    wxEntryCleanup();
    return 0;
}
