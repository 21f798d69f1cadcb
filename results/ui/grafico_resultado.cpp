/*
 * Fills and styles the result charts. PreencheGrafico copies points, title and axis ranges from a
 * DadosGrafico with repainting off, and maps each point's colour role through the chart type's
 * style. The trend helpers rebuild a chart as a trend line (series 0) plus a points series (series
 * 1). The estimated-versus-observed chart adds a third line series before its style is applied,
 * and MostraGraficoEstimados needs those three series before it fills.
 */
#include "results/ui/grafico_resultado.h"

#include "platform/ctchart.h"

#include <algorithm>

namespace {

// The style roles read their colours from the given style, and the fixed roles give pure colours.
// Serie and any unmatched value give COR_DA_SERIE, so the point takes its series colour.
CorGrafico CorDoPapel(CorPonto cor, const EstiloGrafico& e) {
    switch (cor) {
    case CorPonto::Serie:
        return COR_DA_SERIE;
    case CorPonto::EstiloPonto:
        return CorDoEstilo(e.crPontos);
    case CorPonto::EstiloLinha:
        return CorDoEstilo(e.crLinhas);
    case CorPonto::Vermelho:
        return RGBGrafico(255, 0, 0);
    case CorPonto::Verde:
        return RGBGrafico(0, 255, 0);
    case CorPonto::Amarelo:
        return RGBGrafico(255, 255, 0);
    case CorPonto::Azul:
        return RGBGrafico(0, 0, 255);
    case CorPonto::Preto:
        return RGBGrafico(0, 0, 0);
    }
    return COR_DA_SERIE;
}

// A defined range fixes the minimum and maximum; otherwise the axis scales itself. The title is
// bold only when it is not empty.
void DefineEixo(EixoGrafico& eixo, const FaixaEixo& faixa, const std::string& titulo) {
    if (faixa.definida)
        CTChart::DefineMinMax(eixo, faixa.minimo, faixa.maximo);
    else
        eixo.automatico = true;
    eixo.maximoNaMarca = faixa.maximoNaMarca;
    eixo.titulo = titulo;
    eixo.tituloNegrito = !titulo.empty();
}

} // namespace

void AplicaEstiloGrafico(CTChart& grafico, int tipoGrafico) {
    OpcoesEstilo opcoes;
    opcoes.coresSeries = false; // each view sets its own series colours
    opcoes.suporteCores = grafico.SuportaGradienteCompleto();
    grafico.AplicaEstilo(EstiloDoTipo(tipoGrafico), opcoes);
}

// Only the first min(chart series, data series) are filled. Extra data series are ignored, and
// extra chart series keep their old points. The title font is reset to 10 on every call.
void PreencheGrafico(CTChart& grafico, const DadosGrafico& dados, int tipoGrafico) {
    const EstiloGrafico& estilo = EstiloDoTipo(tipoGrafico);
    grafico.DefineRepintura(false);
    const int n = std::min<int>(grafico.NumeroSeries(), static_cast<int>(dados.series.size()));
    for (int s = 0; s < n; ++s) {
        SerieGrafico& serie = grafico.Serie(s);
        serie.LimpaPontos();
        serie.ReservaPontos(dados.series[static_cast<std::size_t>(s)].pontos.size());
        for (const PontoDados& p : dados.series[static_cast<std::size_t>(s)].pontos)
            serie.AdicionaPonto(p.x, p.y, p.rotulo, CorDoPapel(p.cor, estilo));
    }
    grafico.LimpaTitulo();
    if (!dados.titulo.empty()) grafico.AdicionaLinhaTitulo(dados.titulo);
    grafico.Titulo().negrito = true;
    grafico.Titulo().tamanhoFonte = 10;
    DefineEixo(grafico.EixoInferior(), dados.eixoX, dados.tituloEixoX);
    DefineEixo(grafico.EixoEsquerdo(), dados.eixoY, dados.tituloEixoY);
    grafico.DefineRepintura(true);
}

// Removes every series first. Series 0 is a 2-wide line in the style's line colour, and series 1
// shows points as 3-pixel circles with hidden marks.
void PreparaSeriesTendencia(CTChart& a, int tipoGrafico) {
    const EstiloGrafico& estilo = EstiloDoTipo(tipoGrafico);
    a.RemoveTodasSeries();
    a.AdicionaSerie(SERIE_LINHA_RAPIDA);
    a.DefineFuncao(0, FUNCAO_TENDENCIA, 1);
    a.Serie(0).Linha().largura = 2;
    a.Serie(0).DefineCor(CorDoEstilo(estilo.crLinhas));
    SerieGrafico& p = a.Serie(a.AdicionaSerie(SERIE_PONTOS));
    p.Marcas().visivel = false;
    p.Marcas().tamanhoFonte = 8;
    p.Ponteiro().estilo = PONTEIRO_CIRCULO;
    p.Ponteiro().largura = p.Ponteiro().altura = 3;
}

void PreparaGraficoEstimados(CTChart& a) {
    a.DefineRepintura(false);
    PreparaSeriesTendencia(a, GRAF_ESTIMADOS_OBSERVADOS);
    // Series 2 is a 1-wide line. The style is applied after all three exist. With coresSeries off,
    // the colours set above are kept.
    a.Serie(a.AdicionaSerie(SERIE_LINHA_RAPIDA)).Linha().largura = 1;
    AplicaEstiloGrafico(a, GRAF_ESTIMADOS_OBSERVADOS);
    a.DefineLegenda(false);
    a.DefineRepintura(true);
}

// A chart with fewer than three series is left untouched. Series 0 is recalculated after the fill
// so its trend follows the new points. The title font then drops from 10 to 8.
void MostraGraficoEstimados(CTChart& a, const DadosGrafico& dados, bool bMarcas) {
    if (a.NumeroSeries() < 3) return;
    PreencheGrafico(a, dados, GRAF_ESTIMADOS_OBSERVADOS);
    a.RecalculaSerie(0);
    a.Titulo().tamanhoFonte = 8;
    a.Serie(1).Marcas().visivel = bMarcas;
    a.Atualiza();
}
