// Writes the seed corpora of the model fuzz targets: a few small valid files of each
// kind, built by the tests' helpers. Usage: gera_sementes FOLDER [example model]
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/tramvo_sintetico.h"

#include <cstdio>

namespace fs = std::filesystem;

namespace {

bool Grava(const fs::path& p, const ModeloSintetico& m) {
    return GravaModelo(p, *m.cab, &m.dados, &m.avaliandos) == 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s PASTA [modelo de exemplo]\n", argv[0]);
        return 2;
    }
    const fs::path raiz = argv[1];
    for (const char* sub : {"modelo", "tramvo493", "tramvo530"})
        fs::create_directories(raiz / sub);
    bool ok = true;

    ok &= Grava(raiz / "modelo" / "vazio.qlt", ModeloSintetico(0, 0));
    ok &= Grava(raiz / "modelo" / "simples.qlt", ModeloSintetico(3, 4, 1));
    {
        // Calculated with two equations, the second chosen, one observation excluded.
        ModeloSintetico m(3, 6);
        m.Exclui(2);
        m.cab->nCalculado = METODO_DIRIGIDO;
        m.cab->nEquacoes = 2;
        m.cab->nEquacaoEscolhida = 1;
        for (int e = 0; e < 2; ++e) {
            m.cab->dCorrelacao[e] = 0.9;
            for (int v = 0; v < 3; ++v) {
                m.cab->nTransformacao[v][e] = (v + e) % 4;
                m.cab->dCoeficiente[v][e] = 0.5 + v;
            }
        }
        ok &= Grava(raiz / "modelo" / "calculado.qlt", m);
    }
    {
        // An older writer (minor version below 8): upgraded on open. No seed carries a
        // password: every check of one derives a key for a tenth of a second.
        ModeloSintetico m(2, 2);
        m.cab->szVersao[9] = '7';
        ok &= Grava(raiz / "modelo" / "legado.qlt", m);
    }
    if (argc > 2) {
        std::error_code ec;
        fs::copy_file(argv[2], raiz / "modelo" / "exemplo.qlt",
                      fs::copy_options::overwrite_existing, ec);
        ok &= !ec;
    }

    GravaTramvo(raiz / "tramvo493" / "regressao.tzw", Tramvo493Sintetico(3, 4, true));
    GravaTramvo(raiz / "tramvo493" / "sem_regressao.tzw", Tramvo493Sintetico(2, 1, false));
    GravaTramvo(raiz / "tramvo530" / "calculado.tzw", Tramvo530Sintetico(3, 4, 2));
    GravaTramvo(raiz / "tramvo530" / "sem_calculo.tzw", Tramvo530Sintetico(2, 2, 0));
    return ok ? 0 : 1;
}
