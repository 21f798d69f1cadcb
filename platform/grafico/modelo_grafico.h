// The chart model: series, points, titles, axes, legend, panel and 3-D settings, with no
// window behind it. CTChart keeps one and the renderer draws it; tests read it directly.
#pragma once

#include "platform/grafico/cor_grafico.h"

#include <string>
#include <vector>

// Series kind codes the views pass.
enum TipoSerie : int {
    SERIE_LINHA = 0,
    SERIE_BARRAS = 1,
    SERIE_PONTOS = 4,
    SERIE_LINHA_RAPIDA = 6,
    SERIE_PONTOS_3D = 19,
    SERIE_HISTOGRAMA = 29,
};

// Function kind of a calculated series: the least-squares line through its source.
constexpr int FUNCAO_TENDENCIA = 13;

// Pointer shapes of point series.
enum EstiloPonteiro : int {
    PONTEIRO_QUADRADO = 0,
    PONTEIRO_CIRCULO = 1,
    PONTEIRO_TRIANGULO = 2,
    PONTEIRO_TRIANGULO_INVERTIDO = 3,
    PONTEIRO_CRUZ = 4,
    PONTEIRO_XIS = 5,
    PONTEIRO_ESTRELA = 6,
    PONTEIRO_LOSANGO = 7,
};

struct PontoGrafico {
    double x = 0, y = 0, z = 0;
    std::string rotulo;
    CorGrafico cor = COR_DA_SERIE;
};

// The value labels drawn beside the points.
struct MarcasSerie {
    bool visivel = false;
    int tamanhoFonte = 8;
    int estilo = 2;  // 2: the point's label text (the value when it has none)
    int estilo2 = 1; // kept for the views; no visible effect
    bool seta = true;
};

struct PonteiroSerie {
    int estilo = PONTEIRO_CIRCULO;
    int largura = 3; // half-width in screen pixels
    int altura = 3;
    bool visivel = true;
};

struct LinhaSerie {
    int largura = 1;
    bool visivel = true;
};

// One series of points of one kind.
class SerieGrafico {
public:
    SerieGrafico(int tipo, std::string nome, CorGrafico cor);

    int Tipo() const { return m_nTipo; }
    const std::string& Nome() const { return m_szNome; }
    void DefineNome(std::string nome) { m_szNome = std::move(nome); }
    const std::string& Titulo() const { return m_szTitulo.empty() ? m_szNome : m_szTitulo; }
    void DefineTitulo(std::string titulo) { m_szTitulo = std::move(titulo); }

    int AdicionaPonto(double x, double y, std::string rotulo = {}, CorGrafico cor = COR_DA_SERIE);
    int AdicionaPonto3D(double x, double y, double z, std::string rotulo = {},
                        CorGrafico cor = COR_DA_SERIE);
    void LimpaPontos() { m_pontos.clear(); }
    // Room for n points, for a series about to receive them.
    void ReservaPontos(std::size_t n) { m_pontos.reserve(n); }
    // Fills the series with n sample values (a fixed, smooth-looking sequence).
    void PreencheAmostras(int n);
    int NumeroPontos() const { return static_cast<int>(m_pontos.size()); }
    const std::vector<PontoGrafico>& Pontos() const { return m_pontos; }
    std::vector<PontoGrafico>& Pontos() { return m_pontos; }

    CorGrafico Cor() const { return m_crCor; }
    void DefineCor(CorGrafico cor) { m_crCor = cor; }
    bool CorPorPonto() const { return m_bCorPorPonto; }
    void DefineCorPorPonto(bool b) { m_bCorPorPonto = b; }
    // The colour point i is drawn in: its own, or the series' for COR_DA_SERIE (a palette
    // colour per point when each point is coloured and it has none of its own).
    CorGrafico CorDoPonto(int i) const;

    MarcasSerie& Marcas() { return m_marcas; }
    const MarcasSerie& Marcas() const { return m_marcas; }
    PonteiroSerie& Ponteiro() { return m_ponteiro; }
    const PonteiroSerie& Ponteiro() const { return m_ponteiro; }
    LinhaSerie& Linha() { return m_linha; }
    const LinhaSerie& Linha() const { return m_linha; }
    int EstiloBarra() const { return m_nEstiloBarra; }
    void DefineEstiloBarra(int estilo) { m_nEstiloBarra = estilo; }
    bool Visivel() const { return m_bVisivel; }
    void DefineVisivel(bool b) { m_bVisivel = b; }

    // Calculated series: function kind and the index of the source series (-1: none).
    void DefineFuncao(int funcao) { m_nFuncao = funcao; }
    int Funcao() const { return m_nFuncao; }
    void DefineFonte(int indice) { m_nFonte = indice; }
    int Fonte() const { return m_nFonte; }

private:
    int m_nTipo;
    std::string m_szNome;
    std::string m_szTitulo;
    std::vector<PontoGrafico> m_pontos;
    CorGrafico m_crCor;
    bool m_bCorPorPonto;
    MarcasSerie m_marcas;
    PonteiroSerie m_ponteiro;
    LinhaSerie m_linha;
    int m_nEstiloBarra = 0;
    bool m_bVisivel = true;
    int m_nFuncao = -1;
    int m_nFonte = -1;
};

struct TituloGrafico {
    bool visivel = true;
    std::vector<std::string> linhas;
    int tamanhoFonte = 10;
    bool negrito = true;
    CorGrafico cor = 0;
};

// Label styles of an axis: automatic (texts of the points when a bar series has them),
// point texts, or values.
enum EstiloRotuloEixo : int { ROTULO_AUTOMATICO = 0, ROTULO_TEXTO = 1, ROTULO_VALOR = 2 };

struct EixoGrafico {
    bool visivel = true;
    bool automatico = true;
    double minimo = 0, maximo = 0;
    // A manual maximum is raised to the next tick (the top of the axis is then labelled).
    bool maximoNaMarca = false;
    std::string titulo;
    bool tituloNegrito = false;
    int estiloRotulo = ROTULO_AUTOMATICO;
    bool grade = true;
};

struct PainelGrafico {
    CorGrafico fundo = RGBGrafico(255, 255, 255);
    bool gradienteVisivel = false;
    CorGrafico gradienteInicial = RGBGrafico(255, 255, 255);
    CorGrafico gradienteMeio = RGBGrafico(255, 255, 255);
    CorGrafico gradienteFinal = RGBGrafico(51, 153, 102);
    // 0 top to bottom, 1 bottom to top, 2 left to right, 3 right to left, 4 from the centre,
    // 5 top-left to bottom-right, 6 bottom-left to top-right.
    int direcao = 0;
};

// The 3-D view: rotation about the vertical axis and elevation, in degrees, and the depth
// of the pseudo-3-D effect in percent of the plot's width.
struct Aspecto3D {
    int rotacao = 75;
    int elevacao = 30;
    int profundidade = 12;
};

// The whole chart.
class ModeloGrafico {
public:
    int AdicionaSerie(int tipo);
    int NumeroSeries() const { return static_cast<int>(m_series.size()); }
    SerieGrafico& Serie(int i) { return m_series.at(static_cast<std::size_t>(i)); }
    const SerieGrafico& Serie(int i) const { return m_series.at(static_cast<std::size_t>(i)); }
    // Index of the series of that name, or -1.
    int IndiceSerie(const std::string& nome) const;
    void RemoveSerie(int i);
    void RemoveTodasSeries() { m_series.clear(); }

    // Recomputes every calculated series from its source.
    void RecalculaFuncoes();

    TituloGrafico titulo;
    EixoGrafico eixoEsquerdo, eixoInferior, eixoProfundidade;
    bool legendaVisivel = false;
    PainelGrafico painel;
    bool tresD = false;
    Aspecto3D aspecto;

private:
    std::vector<SerieGrafico> m_series;
};
