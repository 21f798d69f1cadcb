#include "libs/calcular/calculo_regressao.h"

#include "libs/calcular/estatisticas_equacao.h"
#include "libs/calcular/interface_calculo.h"
#include "libs/calcular/motor_rapido.h"
#include "libs/calcular/textos_calculo.h"
#include "libs/calcular/trabalho_calculo.h"
#include "model/numeros.h"
#include "model/transformacoes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

// The wait cursor for the rest of a scope.
class CursorEspera {
public:
    explicit CursorEspera(InterfaceCalculo& ui) : m_ui(ui) { m_ui.CursorEspera(true); }
    ~CursorEspera() { m_ui.CursorEspera(false); }

private:
    InterfaceCalculo& m_ui;
};

void Erro(ContextoCalculo& ctx, const std::string& texto) {
    ctx.ui.Mensagem(texto, IconeMensagem::Pare, TITULO_MENSAGEM);
}

std::string Substitui(std::string s, int a, int b) {
    s.replace(s.find("%1"), 2, std::to_string(a));
    s.replace(s.find("%2"), 2, std::to_string(b));
    return s;
}

int CodigoValido(int c) {
    return c >= 0 && c < NUM_TRANSFORMACOES ? c : 0;
}

// The reconsider and analysis steps of the interactive mode, on the records in memory.
bool ReconsideraEAnalisa(ContextoCalculo& ctx, CabecalhoModelo& trabalho, bool reconsiderar,
                         bool analisar) {
    CabecalhoModelo& bib = *ctx.cabBiblioteca;
    // Both steps work on the records themselves: read them whole.
    if (ctx.dados.empty() && ctx.modeloAberto) {
        if (!LeRegistrosModelo(ctx.arquivo, bib, ctx.dados, ctx.avaliandos)) {
            Erro(ctx, MSG_LEITURA_DADOS);
            return false;
        }
        trabalho.nDadosHabilitados = bib.nDadosHabilitados;
    }
    if (reconsiderar) {
        CursorEspera cursor(ctx.ui);
        bib.nDadosHabilitados = trabalho.nDadosHabilitados = bib.nDados;
        bib.nCalculado = trabalho.nCalculado = 0;
        for (auto& d : ctx.dados)
            d->bDesabilitado = 0;
    }
    if (analisar && !ctx.ui.AnalisaVariaveis(bib, ctx.dados)) return false;
    const int K = NumeroVariaveis(bib);
    for (auto& a : ctx.avaliandos)
        if (K >= 1) a->dValores[K - 1] = a->dValores[K] = a->dValores[K + 1] = 0.0;
    ctx.bRegistrosAlterados = true;
    return true;
}

// Steps 4 to 6 of the preparation: the enabled values in compact order, the refusal of
// data no regression can be fitted to, the forced codes, the summaries and SST.
bool PreparaDados(ContextoCalculo& ctx, TrabalhoCalculo& w) {
    CabecalhoModelo& bib = *ctx.cabBiblioteca;
    if (ctx.preparados) {
        // Made by an earlier equation of this call, on the same records.
        static_cast<DadosPreparados&>(w) = *ctx.preparados;
        bib.nDadosHabilitados = w.cab->nDadosHabilitados = w.n;
        for (int p = 0; p < w.k; ++p)
            if (w.forcaX[p]) w.cab->nTransformacao[p][w.e] = TRANSF_X;
        // The last equation's buffer, sized by the reference evaluation when it needs one
        // (the fast engine's columns stand in for it).
        w.x.swap(ctx.reservaX);
        w.residuos.swap(ctx.reservaResiduos);
        w.residuos.resize(std::size_t(w.n));
        std::fill(std::begin(w.nAplicado), std::end(w.nAplicado), 0);
        return true;
    }
    const int K = NumeroVariaveis(bib);
    int colunas[MAX_VARIAVEIS];
    w.k = 0;
    for (int v = 0; v < K; ++v)
        if (bib.bHabilitada[v] == 1) colunas[w.k++] = v;
    if (w.k < 2 || IndiceDependente(bib) != K - 1 || bib.bHabilitada[K - 1] != 1) {
        Erro(ctx, MSG_POUCAS_VARIAVEIS);
        return false;
    }
    const int k = w.k;
    w.incluidos.clear();
    if (ctx.dados.empty() && ctx.modeloAberto) {
        // The records are still in the file: only the values and flags are read.
        w.nDados = bib.nDados;
        w.valores.resize(std::size_t(w.nDados) * k);
        w.excluido.resize(std::size_t(w.nDados));
        if (w.nDados > 0 &&
            !LeValoresModelo(*ctx.modeloAberto, bib, colunas, k, &w.valores[0], &w.excluido[0])) {
            Erro(ctx, MSG_LEITURA_DADOS);
            return false;
        }
        for (int r = 0; r < w.nDados; ++r)
            if (w.excluido[std::size_t(r)] == 0) w.incluidos.push_back(r);
    } else {
        w.nDados = static_cast<int>(ctx.dados.size());
        w.valores.resize(std::size_t(w.nDados) * k);
        w.excluido.resize(std::size_t(w.nDados));
        for (int r = 0; r < w.nDados; ++r) {
            const RegistroDado& d = *ctx.dados[std::size_t(r)];
            for (int p = 0; p < k; ++p)
                w.valores[std::size_t(r) * k + p] = d.dValores[colunas[p]];
            w.excluido[std::size_t(r)] = d.bDesabilitado;
            if (d.bDesabilitado == 0) w.incluidos.push_back(r);
        }
    }
    w.n = static_cast<int>(w.incluidos.size());
    bib.nDadosHabilitados = w.n;
    w.cab->nDadosHabilitados = w.n;
    const int n = w.n, dep = k - 1;
    if (n == 0) {
        Erro(ctx, MSG_SEM_DADOS);
        return false;
    }
    if (n <= k) {
        Erro(ctx, Substitui(MSG_DADOS_INSUFICIENTES, n, k));
        return false;
    }
    const double y0 = w.Valor(w.incluidos[0], dep);
    if (std::all_of(w.incluidos.begin(), w.incluidos.end(),
                    [&](int r) { return w.Valor(r, dep) == y0; })) {
        Erro(ctx, MSG_DEPENDENTE_CONSTANTE);
        return false;
    }

    const int e = w.e;
    double soma[MAX_VARIAVEIS] = {};
    for (int r : w.incluidos)
        for (int p = 0; p < k; ++p) {
            const double x = w.Valor(r, p);
            if (x <= 0.0) w.cab->nTransformacao[p][e] = TRANSF_X, w.forcaX[p] = true;
            soma[p] += x;
        }
    for (int p = 0; p < k; ++p)
        w.media[p] = soma[p] / n;
    w.yMedio = w.media[dep];
    for (int p = 0; p < dep; ++p) {
        w.minimo[p] = w.maximo[p] = w.Valor(w.incluidos[0], p);
        for (int r : w.incluidos) {
            w.minimo[p] = std::min(w.minimo[p], w.Valor(r, p));
            w.maximo[p] = std::max(w.maximo[p], w.Valor(r, p));
        }
        w.constante[p] = w.minimo[p] == w.maximo[p];
        w.dicotomica[p] = true;
        for (int r : w.incluidos) {
            const double x = w.Valor(r, p);
            if (x != w.minimo[p] && x != w.maximo[p]) {
                w.dicotomica[p] = false;
                break;
            }
        }
    }
    w.SST = 0.0;
    for (int r : w.incluidos) {
        const double d = w.Valor(r, dep) - w.yMedio;
        w.SST += d * d;
    }
    w.x.clear();
    w.residuos.assign(std::size_t(n), 0.0);
    std::fill(std::begin(w.nAplicado), std::end(w.nAplicado), 0);
    ctx.preparados = std::make_shared<const DadosPreparados>(w);
    return true;
}

// The combination's sums, centred matrix, coefficients and score.
Avaliacao AvaliaCombinacao(TrabalhoCalculo& w, const int* cur, bool estimativa) {
    const int k = w.k, n = w.n, dep = k - 1, e = w.e;
    if (w.x.size() != std::size_t(n) * k) w.x.resize(std::size_t(n) * k);
    std::fill(std::begin(w.colunas), std::end(w.colunas), nullptr);
    for (int p = 0; p < dep; ++p)
        if (w.nAplicado[p] != cur[p]) {
            for (int i = 0; i < n; ++i)
                w.X(i, p) = TransformaValor(w.Valor(w.incluidos[i], p), cur[p], 1.0);
            w.nAplicado[p] = cur[p];
        }
    for (int i = 0; i < n; ++i)
        w.X(i, dep) = TransformaValor(w.Valor(w.incluidos[i], dep), cur[dep], 1.0);

    // The sums and raw sums of squares; then the centred sums from the deviations from the
    // means (S - V V / n would cancel as many digits as a column's mean is large beside its
    // spread), in observation order by blocks, as the fast engine forms them.
    double quadrados[MAX_VARIAVEIS], media[MAX_VARIAVEIS];
    std::fill(w.V, w.V + k, 0.0);
    std::fill(quadrados, quadrados + k, 0.0);
    for (int r = 0; r < n; ++r) {
        const double* xr = &w.x[std::size_t(r) * k];
        for (int i = 0; i < k; ++i) {
            w.V[i] += xr[i];
            quadrados[i] += xr[i] * xr[i];
        }
    }
    for (int i = 0; i < k; ++i)
        media[i] = w.V[i] / n;
    SomasCentradas(w.x.data(), std::size_t(k), n, k, media, w.M, w.M2); // M2: copied from M next

    Avaliacao a = ResolveCombinacao(w, quadrados);
    if (a.bSingular || !estimativa) return a;

    double somaBV = 0.0;
    for (int i = 0; i < dep; ++i)
        somaBV += w.b[i] * w.V[i];
    const double intercepto = (w.V[dep] - somaBV) / n;
    double sse = 0.0;
    for (int r = 0; r < n; ++r) {
        double s = 0.0;
        for (int i = 0; i < dep; ++i)
            s += w.b[i] * w.X(r, i);
        const double yh = InverteTransformacao(s + intercepto, cur[dep], 1.0);
        const double d = w.Valor(w.incluidos[r], dep) - yh;
        sse += d * d;
    }
    const double q = (w.SST - sse) / w.SST;
    a.dPontuacao = q < 0 ? -std::sqrt(std::fabs(q)) : std::sqrt(q);
    w.cab->dCorrelacaoBruta[e] = w.cab->dCorrelacao[e] = a.dPontuacao;
    return a;
}

// The search loop's link to the evaluation, the candidate list and the progress window.
class ObservadorCalculo : public ObservadorBusca {
public:
    ObservadorCalculo(ContextoCalculo& ctx, TrabalhoCalculo& w, bool estimativa, bool busca,
                      bool progresso)
        : m_ctx(ctx), m_w(w), m_estimativa(estimativa), m_busca(busca), m_progresso(progresso) {}

    Avaliacao Avalia(const int* cur) override {
        // A candidate of a fast search: its columns and sums are there already.
        if (m_ctx.avaliador && !m_estimativa)
            if (const auto a = m_ctx.avaliador->AvaliaTrabalho(cur, m_w)) return *a;
        return AvaliaCombinacao(m_w, cur, m_estimativa);
    }
    void NovoMelhor(double d) override {
        if (!m_progresso) return;
        m_ctx.ui.ProgressoTexto(FormataNumero(d, 9));
    }
    void Avaliada(const int* cur, double d) override {
        if (m_busca) InsereCandidato(m_ctx, d, cur, m_w.k);
    }
    void Contada(ContadorBusca c, ContadorBusca total) override {
        if (!m_progresso) return;
        const int pos = Posicao(c, total);
        if (pos != m_posicao) m_ctx.ui.ProgressoPosicao(m_posicao = pos);
    }
    // The bar takes every position it would take counting them one by one: the one of the
    // first counter at or above each of its steps.
    void Saltadas(ContadorBusca de, ContadorBusca ate, ContadorBusca total) override {
        if (!m_progresso) return;
        Contada(de, total);
        while (total > 0 && m_posicao < 40) {
            // The first counter whose position is above the bar's.
            const ContadorBusca c = ((m_posicao + 1) * total + 39) / 40;
            if (c >= ate) break;
            Contada(c, total);
        }
        Contada(ate, total);
    }
    bool Interrompe() override { return m_progresso && m_ctx.interrupcao.Pedida(); }

private:
    // 40 x c / total rounded down, within 0..40.
    static int Posicao(ContadorBusca c, ContadorBusca total) {
        if (total <= 0) return 40;
        const ContadorBusca p = 40 * c / total;
        return p < 0 ? 0 : p > 40 ? 40 : static_cast<int>(p);
    }

    ContextoCalculo& m_ctx;
    TrabalhoCalculo& m_w;
    bool m_estimativa, m_busca, m_progresso;
    int m_posicao = -1;
};

} // namespace

int CalculaRegressao(ContextoCalculo& ctx, ModoCalculo modo, int nIndice) {
    const bool interativo = modo == MODO_INTERATIVO;
    if (!interativo && (nIndice < 0 || nIndice >= MAX_CANDIDATOS)) return 0;
    TrabalhoCalculo w;
    // The working buffers go back to the context for the next equation.
    struct Devolve {
        ContextoCalculo& ctx;
        TrabalhoCalculo& w;
        ~Devolve() {
            ctx.reservaX.swap(w.x);
            ctx.reservaResiduos.swap(w.residuos);
            if (w.cab) ctx.reservaCab = std::move(w.cab);
        }
    } devolve{ctx, w};
    w.e = ctx.nEquacaoAlvo = interativo ? 0 : nIndice;
    const int e = w.e;
    if (ctx.reservaCab) {
        w.cab = std::move(ctx.reservaCab);
        *w.cab = *ctx.cabBiblioteca;
    } else {
        w.cab = std::make_unique<CabecalhoModelo>(*ctx.cabBiblioteca);
    }
    const int K = NumeroVariaveis(*w.cab);
    for (int v = 0; v < K; ++v)
        w.cab->nTransformacao[v][e] = 0;

    int m = METODO_DIRIGIDO;
    if (interativo) {
        ctx.preparados.reset();
        ctx.avaliador.reset();
        ctx.nChaveDW = 1;
        if (!ctx.ui.EscolheOpcoes(*w.cab)) return 0;
        const OpcoesCalculo& op = w.cab->opcoes;
        m = op.nMetodo;
        ctx.nVariavelDWCompacta = op.nVariavelDW;
        ctx.nChaveDW = op.bDurbinWatson ? 1 : -1;
        ctx.opcoesEscolhidas = op;
        for (int p = 0; p < MAX_VARIAVEIS; ++p)
            ctx.nTransformacaoCompacta[p] = w.cab->nTransformacaoVariavel[p];
        if ((op.bReconsiderarDados || op.bAnalisarVariaveis) &&
            !ReconsideraEAnalisa(ctx, *w.cab, op.bReconsiderarDados, op.bAnalisarVariaveis))
            return 0;
    } else {
        for (int p = 0; p < K; ++p)
            w.cab->nTransformacao[p][e] = ctx.aCandidatos[std::size_t(e)].nCodigos[p];
    }
    std::optional<CursorEspera> cursor;
    if (interativo) cursor.emplace(ctx.ui);
    for (int p = 0; p < K; ++p)
        w.cab->nTransformacao[p][e] = CodigoValido(w.cab->nTransformacao[p][e]);

    if (!PreparaDados(ctx, w)) return 0;
    if (m != METODO_GERAL && m != METODO_SIMPLIFICADO && m != METODO_DIRIGIDO) return 0;

    const int k = w.k;
    int fixos[MAX_VARIAVEIS];
    for (int p = 0; p < k; ++p)
        fixos[p] = w.cab->nTransformacao[p][e];
    const bool estimativa = interativo && ctx.opcoesEscolhidas.nSelecaoModelo == SELECAO_ESTIMATIVA;
    IniciaBusca(w.busca, m, k, fixos, ctx.opcoesEscolhidas.bTransformacaoPermitida,
                estimativa ? -1.7e308 : 0.0);

    const bool busca = m == METODO_GERAL || m == METODO_SIMPLIFICADO;
    const bool progresso = interativo && busca;
    if (progresso) ctx.ui.AbreProgresso({}, 40);
    ObservadorCalculo obs(ctx, w, estimativa, busca, progresso);
    bool ok;
    auto rapido = std::make_shared<AvaliadorRapido>();
    const auto interrompe = [&] { return obs.Interrompe(); };
    if (busca && ctx.motor.bRapido &&
        rapido->Prepara(w, w.busca, estimativa, ctx.motor.nTrabalhadores, ctx.motor.nLimiteMemoria,
                        interrompe)) {
        ok = PercorreBuscaRapida(w.busca, obs, *rapido, ctx.motor.nTrabalhadores);
        ctx.avaliador = std::move(rapido); // for the candidates' statistics
    } else {
        ok = !ctx.interrupcao.Ocorreu() && PercorreBusca(w.busca, obs);
    }
    if (progresso) ctx.ui.FechaProgresso();
    if (!ok) {
        // Stopped by the user: ends as a cancelled options dialog does, without a word.
        ctx.nCandidatos = 0;
        if (!ctx.interrupcao.Ocorreu()) Erro(ctx, MSG_CALCULO_INDETERMINADO);
        return 0;
    }
    if (busca) return m;

    CalculaEstatisticas(ctx, w);
    if (interativo) {
        CabecalhoModelo& bib = *ctx.cabBiblioteca;
        bib.nEquacaoEscolhida = 0;
        bib.nEquacoes = 1;
        bib.opcoes = ctx.opcoesEscolhidas;
    }
    return METODO_DIRIGIDO;
}
