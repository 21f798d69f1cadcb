// Chart data as the result windows hand it to the chart control: series of points with
// labels and colours, axis ranges and titles. Colours are named by their role; the
// window turns a role into the chart style's colour.
#pragma once

#include <string>
#include <vector>

enum class CorPonto {
    Serie,       // the series' own colour
    EstiloPonto, // the chart style's point colour
    EstiloLinha, // the chart style's line colour
    Vermelho,    // RGB 255, 0, 0
    Verde,       // RGB 0, 255, 0
    Amarelo,     // RGB 255, 255, 0
    Azul,        // RGB 0, 0, 255
    Preto,       // RGB 0, 0, 0
};

struct PontoDados {
    double x = 0.0;
    double y = 0.0;
    std::string rotulo;
    CorPonto cor = CorPonto::Serie;
};

struct SerieDados {
    std::vector<PontoDados> pontos;
};

// An axis range; definida is false when the window leaves the axis as it was. With
// maximoNaMarca the chart raises the maximum to its next tick.
struct FaixaEixo {
    bool definida = false;
    double minimo = 0.0;
    double maximo = 0.0;
    bool maximoNaMarca = false;
};

struct DadosGrafico {
    std::string titulo;
    std::vector<SerieDados> series;
    FaixaEixo eixoX;
    FaixaEixo eixoY;
    std::string tituloEixoX;
    std::string tituloEixoY;
};

// The range lo..hi that shows every value from minimo to maximo with a 2 % margin on
// each side, whatever their signs; a range of zero width is widened by 1 on each side.
FaixaEixo FaixaComMargem(double minimo, double maximo);
// minimo..maximo as given, widened by 1 on each side when its width is zero.
FaixaEixo Faixa(double minimo, double maximo);
// The three reference lines y = -2, 0 and +2 from lo to hi of the residual charts.
void AdicionaLinhasReferencia(DadosGrafico& g, double lo, double hi);
