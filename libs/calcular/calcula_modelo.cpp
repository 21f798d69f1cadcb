#include "libs/calcular/calcula_modelo.h"

#include "libs/calcular/calculo_regressao.h"
#include "libs/calcular/estatisticas_equacao.h"
#include "libs/calcular/interface_calculo.h"
#include "libs/calcular/textos_calculo.h"
#include "libs/calcular/trabalho_calculo.h"
#include "model/memoria_grande.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <new>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

ContextoCalculo::ContextoCalculo(std::filesystem::path a, InterfaceCalculo& i,
                                 std::filesystem::path pasta, OpcoesMotor m)
    : arquivo(std::move(a)), ui(i), szDiretorioPrograma(std::move(pasta)), motor(m), interrupcao(i),
      cabBiblioteca(std::make_unique<CabecalhoModelo>()) {}

namespace {

// Reads the header and the properties to appraise, and keeps the file open for the
// observations (read when the calculation needs them); false (the header silently, the
// rest with a message) when the file cannot be read.
bool LeModelo(ContextoCalculo& ctx) {
    if (!LeCabecalhoModelo(ctx.arquivo, ctx.cabBiblioteca.get())) return false;
    ctx.modeloAberto = std::make_unique<ModeloAberto>(ctx.arquivo);
    if (!LeAvaliandosModelo(*ctx.modeloAberto, *ctx.cabBiblioteca, ctx.avaliandos)) {
        ctx.ui.Mensagem(MSG_LEITURA_DADOS, IconeMensagem::Pare, TITULO_MENSAGEM);
        return false;
    }
    return true;
}

// Puts each calculated equation's residuals into the copies of the included observations'
// records as they are written; the excluded ones and the slots of other equations keep
// what the file held. Empty when there is nothing to put.
AjusteGravacao AjusteResiduos(const ContextoCalculo& ctx) {
    if (!ctx.preparados || !ctx.residuos) return {};
    const DadosPreparados& p = *ctx.preparados;
    const std::shared_ptr<const ColunasResiduos> residuos = ctx.residuos;
    if (residuos->Linhas() != p.n) return {};
    std::vector<int> equacoes;
    for (int e = 0; e < residuos->Colunas(); ++e)
        if (residuos->Calculada(e)) equacoes.push_back(e);
    if (equacoes.empty()) return {};
    // Each record's row among the included observations, -1 for an excluded one.
    auto linha = std::make_shared<std::vector<int>>(std::size_t(p.nDados), -1);
    for (int i = 0; i < p.n; ++i) {
        const auto d = std::size_t(p.incluidos[std::size_t(i)]);
        if (d < linha->size()) (*linha)[d] = i;
    }
    return [linha, residuos, equacoes = std::move(equacoes)](
               std::size_t primeiro, RegistroDado* copias, std::size_t qtd) {
        if (primeiro >= linha->size()) return;
        const int* l = linha->data() + primeiro;
        const std::size_t m = std::min(qtd, linha->size() - primeiro);
        for (std::size_t j = 0; j < m; ++j)
            if (l[j] >= 0)
                for (int e : equacoes)
                    copias[j].dResiduos[e] = residuos->Residuo(e, l[j]);
    };
}

// Writes the header and the records, residuals included, in one safe whole-file write.
bool GravaResultados(ContextoCalculo& ctx) {
    const bool gravou =
        ctx.dados.empty() && ctx.modeloAberto
            ? GravaModeloCopiandoDados(ctx.arquivo, *ctx.cabBiblioteca, *ctx.modeloAberto,
                                       &ctx.avaliandos, AjusteResiduos(ctx))
            : GravaModelo(ctx.arquivo, *ctx.cabBiblioteca, &ctx.dados, &ctx.avaliandos,
                          AjusteResiduos(ctx));
    if (gravou) return true;
    ctx.ui.Mensagem(MSG_GRAVACAO_MODELO, IconeMensagem::Pare, TITULO_MENSAGEM);
    return false;
}

// The candidates one after the other, in list order; false when one failed or the user
// stopped the calculation.
bool CalculaCandidatosEmOrdem(ContextoCalculo& ctx) {
    bool ok = true;
    for (int i = 0; i < ctx.nCandidatos && ok; ++i) {
        ok = CalculaRegressao(ctx, MODO_CANDIDATO, i) == METODO_DIRIGIDO;
        if (ok) ctx.ui.ProgressoPosicao(i);
        if (ctx.interrupcao.PedidaAgora()) return false;
    }
    return ok;
}

// The messages of a candidate calculated on a worker, shown later by the caller's thread.
class InterfaceCandidato : public InterfaceCalculo {
public:
    struct Aviso {
        std::string texto;
        IconeMensagem icone;
        std::string titulo;
    };
    std::vector<Aviso> avisos;

    bool EscolheOpcoes(CabecalhoModelo&) override { return false; }
    bool AnalisaVariaveis(const CabecalhoModelo&, const ListaDados&) override { return false; }
    void AbreProgresso(std::string_view, int) override {}
    void ProgressoTexto(std::string_view) override {}
    void ProgressoPosicao(int) override {}
    void FechaProgresso() override {}
    void Mensagem(std::string_view t, IconeMensagem i, std::string_view ti) override {
        avisos.push_back({std::string(t), i, std::string(ti)});
    }
};

// A worker's list of the model's records: the same records, not owned.
class DadosEmprestados {
public:
    DadosEmprestados(ListaDados& destino, const ListaDados& origem) : m_destino(destino) {
        m_destino.reserve(origem.size());
        for (const auto& d : origem)
            m_destino.emplace_back(d.get());
    }
    ~DadosEmprestados() {
        for (auto& d : m_destino)
            (void)d.release();
    }

private:
    ListaDados& m_destino;
};

// What the statistics of candidate e leave in the library's header: equation e's columns
// and figures, and the fields every candidate sets to the same values.
void CopiaEquacao(CabecalhoModelo& d, const CabecalhoModelo& o, int e) {
    for (int v = 0; v < MAX_VARIAVEIS; ++v) {
        CopiaColunasEquacao(d, v, o, v, e);
        d.dExpoente[v][e] = o.dExpoente[v][e];
        d.nTransformacaoVariavel[v] = o.nTransformacaoVariavel[v];
    }
    d.nResiduos1[e] = o.nResiduos1[e];
    d.nResiduos164[e] = o.nResiduos164[e];
    d.nResiduos196[e] = o.nResiduos196[e];
    d.nOutliers[e] = o.nOutliers[e];
    d.dCorrelacao[e] = o.dCorrelacao[e];
    d.dCorrelacaoBruta[e] = o.dCorrelacaoBruta[e];
    d.dDesvioPadrao[e] = o.dDesvioPadrao[e];
    d.dDesvioPadraoEstimativa[e] = o.dDesvioPadraoEstimativa[e];
    d.dFisher[e] = o.dFisher[e];
    d.dSignificanciaModelo[e] = o.dSignificanciaModelo[e];
    d.nCalculado = o.nCalculado;
    d.nDadosHabilitados = o.nDadosHabilitados;
    d.nVariavelOrdenacaoDW = o.nVariavelOrdenacaoDW;
}

// The candidates on a pool of workers, each with its own copy of the header and the
// shared records (each candidate writes only its own equation and residual column). The
// caller's thread reports them in list order and stops at the first that fails, as the
// loop in order does.
bool CalculaCandidatosEmParalelo(ContextoCalculo& ctx, int nTrabalhadores) {
    const int N = ctx.nCandidatos;
    const auto inicial = std::make_unique<CabecalhoModelo>(*ctx.cabBiblioteca);
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<int> estado(std::size_t(N), 0); // 0 waiting, 1 done, 2 failed
    std::vector<std::vector<InterfaceCandidato::Aviso>> avisos{std::size_t(N)};
    std::atomic<int> proximo{0};
    std::atomic<bool> parar{false};
    std::exception_ptr erro;

    auto trabalho = [&] {
        try {
            InterfaceCandidato ui;
            ContextoCalculo local(ctx.arquivo, ui, ctx.szDiretorioPrograma, ctx.motor);
            *local.cabBiblioteca = *inicial;
            local.aCandidatos = ctx.aCandidatos;
            local.nCandidatos = N;
            local.opcoesEscolhidas = ctx.opcoesEscolhidas;
            std::copy(std::begin(ctx.nTransformacaoCompacta), std::end(ctx.nTransformacaoCompacta),
                      local.nTransformacaoCompacta);
            local.nChaveDW = ctx.nChaveDW;
            local.nVariavelDWCompacta = ctx.nVariavelDWCompacta;
            local.preparados = ctx.preparados;
            local.avaliador = ctx.avaliador;
            local.residuos = ctx.residuos;
            DadosEmprestados emprestados(local.dados, ctx.dados);
            for (int i; !parar && (i = proximo.fetch_add(1)) < N;) {
                ui.avisos.clear();
                const bool ok = CalculaRegressao(local, MODO_CANDIDATO, i) == METODO_DIRIGIDO;
                std::lock_guard<std::mutex> l(mutex);
                if (ok)
                    CopiaEquacao(*ctx.cabBiblioteca, *local.cabBiblioteca, i);
                else
                    avisos[std::size_t(i)] = ui.avisos;
                estado[std::size_t(i)] = ok ? 1 : 2;
                cv.notify_all();
            }
        } catch (...) {
            std::lock_guard<std::mutex> l(mutex);
            erro = std::current_exception();
            parar = true;
            cv.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < std::min(nTrabalhadores, N); ++t)
        threads.emplace_back(trabalho);

    int falha = -1;
    for (int i = 0; i < N && falha < 0; ++i) {
        std::unique_lock<std::mutex> l(mutex);
        bool cancelado = false;
        while (!cv.wait_for(l, std::chrono::milliseconds(10),
                            [&] { return estado[std::size_t(i)] != 0 || erro; })) {
            l.unlock();
            cancelado = ctx.interrupcao.PedidaAgora();
            l.lock();
            if (cancelado) break;
        }
        if (cancelado) break;
        if (erro) break;
        if (estado[std::size_t(i)] == 2) {
            falha = i;
            break;
        }
        l.unlock();
        ctx.ui.ProgressoPosicao(i);
        if (ctx.interrupcao.PedidaAgora()) break;
    }
    parar = true;
    for (auto& t : threads)
        t.join();
    if (erro) std::rethrow_exception(erro);
    if (ctx.interrupcao.Ocorreu()) return false;
    if (falha < 0) return true;
    for (const auto& a : avisos[std::size_t(falha)])
        ctx.ui.Mensagem(a.texto, a.icone, a.titulo);
    return false;
}

} // namespace

ColunasResiduos::ColunasResiduos(int n, int nColunas)
    : m_n(std::max(n, 0)), m_nColunas(std::clamp(nColunas, 0, MAX_CANDIDATOS)),
      m_guardadas(std::size_t(m_nColunas)), m_receitas(std::size_t(m_nColunas)),
      m_calculada(std::size_t(m_nColunas), 0), m_donos(std::size_t(m_nColunas)) {}

double* ColunasResiduos::Escreve(int e) {
    auto& c = m_guardadas[std::size_t(e)];
    if (!c) c.reset(new double[std::size_t(m_n)]);
    m_receitas[std::size_t(e)] = {};
    m_calculada[std::size_t(e)] = 1;
    return c.get();
}

void ColunasResiduos::Recalculavel(int e, int k, const double* const* colunas, const double* b,
                                   double a, std::shared_ptr<const void> dono) {
    Receita& r = m_receitas[std::size_t(e)];
    r.k = k;
    std::copy(colunas, colunas + k, r.colunas);
    std::copy(b, b + k - 1, r.b);
    r.a = a;
    m_donos[std::size_t(e)] = std::move(dono);
    m_guardadas[std::size_t(e)].reset();
    m_calculada[std::size_t(e)] = 1;
}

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

    if (ctx.preparados)
        ctx.residuos = std::make_shared<ColunasResiduos>(ctx.preparados->n, ctx.nCandidatos);
    ui.CursorEspera(true);
    ui.AbreProgresso(MSG_GERANDO_RESULTADOS, ctx.nCandidatos);
    ui.ProgressoTexto({});
    // Chosen automatically, a worker for every 200,000 values the candidates go through, up
    // to one per core. Idle cores are not asked for: a candidate is milliseconds of work
    // taken whole, no worker spins or waits for another, so on a busy machine more workers
    // only get the calculation its share of the cores (one worker there took eight times
    // as long as eight).
    const double valores = double(ctx.nCandidatos) * (ctx.preparados ? ctx.preparados->n : 0) *
                           (ctx.preparados ? ctx.preparados->k : 0);
    const int nTrabalhadores =
        ctx.motor.nTrabalhadores > 0
            ? ctx.motor.nTrabalhadores
            : static_cast<int>(std::clamp(std::floor(valores / 2e5), 1.0, double(NucleosDisponiveis())));
    const bool ok = ctx.motor.bRapido && nTrabalhadores > 1 && ctx.nCandidatos > 1
                        ? CalculaCandidatosEmParalelo(ctx, nTrabalhadores)
                        : CalculaCandidatosEmOrdem(ctx);
    ui.FechaProgresso();
    ui.CursorEspera(false);
    // Stopped by the user: nothing was written, and the file stays as it was.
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
