// Writes examples/apartamentos.qlt: a small model of apartment sales in a mid-sized
// Brazilian city, with the unit price as the dependent variable. The observations follow
// a plausible price rule with a fixed pseudo-random spread, so the file is the same on
// every run. The model is then calculated (general search over x, 1/x and ln x, least
// squares) so that a newcomer opens it with its equation and statistics.
#include "libs/calcular/calcula_modelo.h"
#include "libs/calcular/interface_calculo.h"
#include "model/arquivo_modelo.h"
#include "model/cp1252.h"
#include "model/transformacoes.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <sys/stat.h>

namespace {

// One row of the variable table, whose fields are copied into the header by main's loop.
struct Variavel {
    const char* nome;
    const char* descricao;
    int tipo, casas, relacao;
};

// The order is the file's column order. Index 0 is the area (nVariavelArea) and index K-1 is the
// dependent. The six before it are also the order of the values in each property row of props.
constexpr Variavel kVariaveis[] = {
    {"Área privativa", "Área privativa do apartamento, em m²", TIPO_QUANTITATIVA, 2, 1},
    {"Quartos", "Número de dormitórios", TIPO_QUANTITATIVA, 0, 0},
    {"Vagas", "Vagas de garagem", TIPO_QUANTITATIVA, 0, 0},
    {"Padrão", "Padrão construtivo: 1 baixo, 2 normal, 3 alto", TIPO_QUALITATIVA, 0, 0},
    {"Distância", "Distância ao centro, em km", TIPO_QUANTITATIVA, 2, 1},
    {"Idade", "Idade aparente do prédio, em anos", TIPO_QUANTITATIVA, 0, 1},
    {"Valor unitário", "Preço de venda por m² de área privativa, em R$", TIPO_QUANTITATIVA, 2, 0},
};
// Must equal the entry count of kVariaveis, since main reads kVariaveis[v] for every v below K.
constexpr int K = 7;
// Indexed by r % 8. The bairros below are indexed by (r*5) % 6, and since 5 and 6 share no factor,
// rows 0 to 5 pick each bairro once (r=1 gives 5, r=2 gives 4).
constexpr const char* kRuas[] = {"Rua das Acácias", "Av. Brasil", "Rua Sete de Setembro",
                                 "Rua XV de Novembro", "Av. Independência", "Rua Marechal Deodoro",
                                 "Rua dos Andradas", "Av. Getúlio Vargas"};
constexpr const char* kBairros[] = {"Centro", "Jardim América", "Vila Nova", "Bela Vista",
                                    "Santa Mônica", "Boa Vista"};

// The calculation's options chosen here, no windows; messages go to the terminal.
class CalculoSemJanelas : public InterfaceCalculo {
public:
    // Allows only x, 1/x and ln x, with regression selection and least squares. It clears the
    // first transformation code and nTransformacaoVariavel of every slot up to MAX_VARIAVEIS,
    // whatever the written header held.
    bool EscolheOpcoes(CabecalhoModelo& t) override {
        t.opcoes.nMetodo = METODO_GERAL;
        std::memset(t.opcoes.bTransformacaoPermitida, 0, sizeof t.opcoes.bTransformacaoPermitida);
        for (int c : {TRANSF_X, TRANSF_INVERSO, TRANSF_LN})
            t.opcoes.bTransformacaoPermitida[c] = 1;
        t.opcoes.nSelecaoModelo = SELECAO_REGRESSAO;
        t.opcoes.nCalculoCoeficientes = COEF_MINIMOS_QUADRADOS;
        t.opcoes.bDurbinWatson = 0;
        t.opcoes.bAnalisarVariaveis = 0;
        for (int p = 0; p < MAX_VARIAVEIS; ++p)
            t.nTransformacao[p][0] = t.nTransformacaoVariavel[p] = 0;
        return true;
    }
    bool AnalisaVariaveis(const CabecalhoModelo&, const ListaDados&) override { return true; }
    void AbreProgresso(std::string_view, int) override {}
    void ProgressoTexto(std::string_view) override {}
    void ProgressoPosicao(int) override {}
    void FechaProgresso() override {}
    // Uses %.*s because a string_view need not end in a null.
    void Mensagem(std::string_view texto, IconeMensagem, std::string_view) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(texto.size()), texto.data());
    }
};

} // namespace

int main(int argc, char** argv) {
    // Both arguments are optional: the output path, then the tables folder.
    const char* saida = argc > 1 ? argv[1] : "apartamentos.qlt";
    // The folder with the calculation's tables (the program's folder).
    const char* tabelas = argc > 2 ? argv[2] : QLT_BIN_DIR;
    auto cab = std::make_unique<CabecalhoModelo>();
    IniciaCabecalhoNovo(*cab, 1134, 1134, 1134, 1134);
    GravaTextoFixo(cab->szReferencia, "Apartamentos - exemplo");
    GravaTextoFixo(cab->szAutor, "Quelto");
    GravaTextoFixo(cab->szInformacoes,
                   "Amostra de vendas de apartamentos usada como exemplo do programa.");
    GravaTextoFixo(cab->szData, "01/12/2026");
    cab->nVariaveis = K;
    cab->nDependente = K - 1;
    cab->nVariavelArea = 0;
    cab->bValorUnitario = 1;
    // Runs after nVariaveis is set.
    AplicaLargurasPadrao(*cab);
    for (int v = 0; v < K; ++v) {
        GravaTextoFixo(cab->szNomes[v], kVariaveis[v].nome);
        GravaTextoFixo(cab->szDescricoes[v], kVariaveis[v].descricao);
        cab->nTipo[v] = kVariaveis[v].tipo;
        cab->nCasasDecimais[v] = kVariaveis[v].casas;
        cab->nRelacao[v] = kVariaveis[v].relacao;
        cab->bHabilitada[v] = 1;
    }

    // Each row draws in a fixed order, so moving or adding a draw changes every later value.
    std::mt19937 ger(20261201u);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::normal_distribution<double> ruido(0.0, 0.06);
    const int n = 42;
    ListaDados dados;
    for (int r = 0; r < n; ++r) {
        auto d = std::make_unique<RegistroDado>();
        std::memset(d.get(), 0, sizeof *d);
        // u lies in [0,1), so quartos is 1 to 4. The area is 28 + 22·quartos + up to 25, rounded
        // to cents; quartos 2 with u 0.5 gives 84.5.
        const int quartos = 1 + static_cast<int>(u(ger) * 4);
        const double area = std::round((28.0 + 22.0 * quartos + 25.0 * u(ger)) * 100) / 100;
        // Half the rooms, plus one 40% of the time, capped at 3. One room with no extra gives 0
        // spaces; four rooms with the extra gives 3.
        const int vagas = std::min(3, quartos / 2 + (u(ger) < 0.4 ? 1 : 0));
        const int padrao = 1 + static_cast<int>(u(ger) * 3);
        const double dist = std::round((0.4 + 9.0 * u(ger)) * 100) / 100;
        const int idade = static_cast<int>(u(ger) * 35);
        // A multiplicative price rule. Area 84.5, one space, padrão 2, distance and age 0, and
        // zero noise give about 11500·0.587·1.06 ≈ 7,158.
        const double unitario = 11500.0 * std::pow(area, -0.12) * (1 + 0.06 * vagas) *
                                std::pow(1.18, padrao - 2) * std::exp(-0.045 * dist) *
                                (1 - 0.006 * idade) * std::exp(ruido(ger));
        // These are in kVariaveis order, and only the dependent is rounded here.
        const double valores[K] = {area, double(quartos), double(vagas), double(padrao),
                                   dist, double(idade), std::round(unitario * 100) / 100};
        std::memcpy(d->dValores, valores, sizeof valores);
        char endereco[60];
        // House numbers run from 100 at r=0 to 1,617 at r=41, and snprintf truncates at the
        // buffer's 60 bytes.
        std::snprintf(endereco, sizeof endereco, "%s, %d", kRuas[r % 8], 100 + 37 * r);
        GravaTextoFixo(d->szEndereco, endereco);
        // With r below 42, 7r stays under 800, so the units are 101 to 388.
        GravaTextoFixo(d->szComplemento, ("Apto " + std::to_string(101 + (r * 7) % 800)).c_str());
        GravaTextoFixo(d->szBairro, kBairros[(r * 5) % 6]);
        // Rows 0, 3, 6 and so on get the autonomous broker.
        GravaTextoFixo(d->szInformante, r % 3 ? "Imobiliária Central" : "Corretor autônomo");
        dados.push_back(std::move(d));
    }
    cab->nDados = n;
    cab->nDadosHabilitados = n;

    ListaAvaliandos avaliandos;
    // Each row gives the six independent values with no price, since the price is what gets
    // appraised.
    const double props[][K - 1] = {{72.5, 2, 1, 2, 3.2, 10}, {115.0, 3, 2, 3, 1.8, 4}};
    for (const auto& p : props) {
        auto a = std::make_unique<RegistroAvaliando>();
        std::memset(a.get(), 0, sizeof *a);
        std::memcpy(a->dValores, p, sizeof p);
        GravaTextoFixo(a->szEndereco, "Rua das Palmeiras, 250");
        GravaTextoFixo(a->szBairro, "Jardim América");
        GravaTextoFixo(a->szMunicipio, "Campinas");
        GravaTextoFixo(a->szUF, "SP");
        avaliandos.push_back(std::move(a));
    }
    cab->nAvaliandos = static_cast<int>(avaliandos.size());
    // The file is written first; CalculaModelo then reads it back by path and writes the results
    // into it. Either failure exits with 1.
    if (!GravaModelo(saida, *cab, &dados, &avaliandos)) {
        std::fprintf(stderr, "Não foi possível gravar %s\n", saida);
        return 1;
    }
    CalculoSemJanelas calculo;
    if (!CalculaModelo(saida, calculo, tabelas)) {
        std::fprintf(stderr, "Não foi possível calcular %s\n", saida);
        return 1;
    }
    ::chmod(saida, 0644);
    return 0;
}
