#include "libs/calcular/calcula_modelo.h"

#include "libs/calcular/calculo_regressao.h"
#include "libs/calcular/interface_calculo.h"
#include "libs/calcular/textos_calculo.h"

ContextoCalculo::ContextoCalculo(std::filesystem::path a, InterfaceCalculo& i,
                                 std::filesystem::path pasta, OpcoesMotor m)
    : arquivo(std::move(a)), ui(i), szDiretorioPrograma(std::move(pasta)), motor(m),
      cabBiblioteca(std::make_unique<CabecalhoModelo>()) {}

namespace {

// Reads the header and every record; false (the header silently, the records with a
// message) when the file cannot be read.
bool LeModelo(ContextoCalculo& ctx) {
    if (!LeCabecalhoModelo(ctx.arquivo, ctx.cabBiblioteca.get())) return false;
    if (!LeRegistrosModelo(ctx.arquivo, *ctx.cabBiblioteca, ctx.dados, ctx.avaliandos)) {
        ctx.ui.Mensagem(MSG_LEITURA_DADOS, IconeMensagem::Pare, TITULO_MENSAGEM);
        return false;
    }
    return true;
}

// Writes the header and the records, residuals included, in one safe whole-file write.
bool GravaResultados(ContextoCalculo& ctx) {
    if (GravaModelo(ctx.arquivo, *ctx.cabBiblioteca, &ctx.dados, &ctx.avaliandos)) return true;
    ctx.ui.Mensagem(MSG_GRAVACAO_MODELO, IconeMensagem::Pare, TITULO_MENSAGEM);
    return false;
}

} // namespace

bool CalculaModelo(const std::filesystem::path& arquivo, InterfaceCalculo& ui,
                   const std::filesystem::path& diretorioPrograma, const OpcoesMotor& motor) {
    ContextoCalculo ctx(arquivo, ui, diretorioPrograma, motor);
    if (!LeModelo(ctx)) return false;
    ctx.nCandidatos = 0;
    const int m = CalculaRegressao(ctx, MODO_INTERATIVO, 0);
    if (m == 0) return false;
    if (m == METODO_DIRIGIDO) return GravaResultados(ctx);
    if (ctx.nCandidatos == 0) {
        // Every score was not a number: say so rather than end without a word.
        ui.Mensagem(MSG_CALCULO_INDETERMINADO, IconeMensagem::Pare, TITULO_MENSAGEM);
        return false;
    }

    ui.CursorEspera(true);
    ui.AbreProgresso(MSG_GERANDO_RESULTADOS, ctx.nCandidatos);
    ui.ProgressoTexto({});
    bool ok = true;
    for (int i = 0; i < ctx.nCandidatos && ok; ++i) {
        ok = CalculaRegressao(ctx, MODO_CANDIDATO, i) == METODO_DIRIGIDO;
        if (ok) ui.ProgressoPosicao(i);
    }
    ui.FechaProgresso();
    ui.CursorEspera(false);
    if (!ok) return false;

    CabecalhoModelo& bib = *ctx.cabBiblioteca;
    bib.nEquacoes = ctx.nCandidatos;
    bib.nCalculado = m;
    bib.nEquacaoEscolhida = 0;
    bib.opcoes = ctx.opcoesEscolhidas;
    return GravaResultados(ctx);
}

bool CalculaDirigido(const std::filesystem::path& arquivo, InterfaceCalculo& ui,
                     const std::filesystem::path& diretorioPrograma) {
    ContextoCalculo ctx(arquivo, ui, diretorioPrograma);
    if (!LeModelo(ctx)) return false;
    CabecalhoModelo& bib = *ctx.cabBiblioteca;
    ctx.opcoesEscolhidas = bib.opcoes;
    ctx.nCandidatos = 0;
    const int K = NumeroVariaveis(bib);
    int p = 0, dw = -1;
    for (int v = 0; v < K; ++v) {
        if (bib.bHabilitada[v] != 1) continue;
        if (v == bib.nVariavelOrdenacaoDW) dw = p;
        ctx.aCandidatos[0].nCodigos[p++] = bib.nTransformacao[v][0];
    }
    ctx.nChaveDW = bib.opcoes.bDurbinWatson ? 1 : -1;
    if (ctx.nChaveDW == 1) {
        // An ordering variable that is not an enabled variable switches the statistic off.
        ctx.nVariavelDWCompacta = dw;
        if (dw < 0) ctx.nChaveDW = -1;
    }
    const int r = CalculaRegressao(ctx, MODO_CANDIDATO, 0);
    if (r == 0) return false;
    bib.nCalculado = r;
    bib.nEquacaoEscolhida = 0;
    bib.nEquacoes = 1;
    bib.opcoes = ctx.opcoesEscolhidas;
    return GravaResultados(ctx);
}
