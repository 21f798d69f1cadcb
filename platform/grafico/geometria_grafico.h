// Where everything of a chart goes inside a rectangle: title, legend, plotting rectangle,
// axis scales with their labels, the pseudo-3-D depth and the projection of 3-D points.
// Text sizes come from a measurer, so the layout is computed (and tested) without a window.
#pragma once

#include "platform/grafico/escala_eixo.h"
#include "platform/grafico/modelo_grafico.h"

#include <string>
#include <vector>

struct RetanguloGrafico {
    double x = 0, y = 0, largura = 0, altura = 0;
    double Direita() const { return x + largura; }
    double Inferior() const { return y + altura; }
};

struct TamanhoTexto {
    double largura = 0, altura = 0;
};

// Measures a text in a font of a size in points and a weight.
class MedidorTexto {
public:
    virtual ~MedidorTexto() = default;
    virtual TamanhoTexto Mede(const std::string& texto, double pontos, bool negrito) const = 0;
};

struct RotuloEixo {
    double pixel = 0; // position along the axis
    std::string texto;
};

// Orthographic view of the unit cube [-0.5, 0.5]^3 (x right, y up, z back), turned about
// the vertical by the rotation (90 looks straight at the x-y plane) and tilted down by
// the elevation, scaled to fit a rectangle.
class Projecao3D {
public:
    Projecao3D() = default;
    Projecao3D(double rotacaoGraus, double elevacaoGraus, const RetanguloGrafico& destino);
    struct Ponto {
        double x, y, profundidade; // screen pixels; larger depth is farther away
    };
    Ponto Projeta(double u, double v, double w) const;

private:
    double m_cosA = 1, m_sinA = 0, m_cosE = 1, m_sinE = 0;
    double m_escala = 1, m_cx = 0, m_cy = 0;
    Ponto Bruto(double u, double v, double w) const;
};

struct GeometriaGrafico {
    RetanguloGrafico area;
    double pixelsPorPonto = 1;
    double margem = 0;
    // Title lines: the top of the first and the height of each.
    double topoTitulo = 0, alturaLinhaTitulo = 0;
    // The front plane of the plotting area; with the depth effect the back wall is moved
    // by (profundidadeX, -profundidadeY).
    RetanguloGrafico plotagem;
    double profundidadeX = 0, profundidadeY = 0;
    EscalaEixo escalaX, escalaY, escalaZ;
    MapeamentoEixo mapaX, mapaY;
    std::vector<RotuloEixo> rotulosX, rotulosY;
    bool rotulosXTexto = false; // the bottom labels are the points' texts
    // Legend box and its entries (series indices).
    bool temLegenda = false;
    RetanguloGrafico legenda;
    std::vector<int> entradasLegenda;
    double alturaEntradaLegenda = 0;
    // 3-D points chart.
    bool pontos3D = false;
    Projecao3D projecao;
};

// Fonts the layout and the renderer share, in points.
constexpr double FONTE_ROTULOS = 8;
constexpr double FONTE_TITULO_EIXO = 8.5;
constexpr double FONTE_LEGENDA = 8;

GeometriaGrafico CalculaGeometria(const ModeloGrafico& modelo, const RetanguloGrafico& area,
                                  const MedidorTexto& medidor, double pixelsPorPonto);

// The data range of the series on one axis (0 x, 1 y, 2 z), including bar widths and the
// zero line of bars; false when no series has a finite value.
bool IntervaloDados(const ModeloGrafico& modelo, int eixo, double& minimo, double& maximo);

// Half of the bar width of a bar series, in x units: 35% of the smallest gap between
// neighbouring x values (0.35 for one point).
double MeiaLarguraBarra(const SerieGrafico& serie);

// Room beyond the plotting rectangle in which the pointers of the point series are still
// drawn, so that a point at an axis limit shows whole: the largest pointer's half size
// and its outline, in units of px pixels (at least 2 px).
double FolgaPonteiros(const ModeloGrafico& modelo, double px);
