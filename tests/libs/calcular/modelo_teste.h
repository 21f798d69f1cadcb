// Test helpers of the calculation: model files built from columns of numbers, a fixture
// F table, and an interface that answers the dialogs by script and records what the
// calculation showed.
#pragma once

#include "libs/calcular/interface_calculo.h"
#include "model/arquivo_modelo.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/bytes_arquivo.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// Columns of a CSV file with a header line (numbers only).
inline std::vector<std::vector<double>> LeColunasCsv(const std::filesystem::path& arquivo) {
    std::ifstream f(arquivo);
    std::string linha;
    std::getline(f, linha);
    std::vector<std::vector<double>> colunas;
    while (std::getline(f, linha)) {
        std::stringstream s(linha);
        std::string campo;
        for (std::size_t c = 0; std::getline(s, campo, ','); ++c) {
            if (colunas.size() <= c) colunas.emplace_back();
            colunas[c].push_back(std::stod(campo));
        }
    }
    return colunas;
}

// A model whose variables are the given columns, the last one dependent.
struct ModeloColunas {
    std::unique_ptr<CabecalhoModelo> cab = std::make_unique<CabecalhoModelo>();
    ListaDados dados;
    ListaAvaliandos avaliandos;

    explicit ModeloColunas(const std::vector<std::vector<double>>& colunas, int m = 0) {
        const int k = static_cast<int>(colunas.size());
        const int n = static_cast<int>(colunas[0].size());
        IniciaCabecalhoNovo(*cab, 1134, 1134, 1134, 1134);
        cab->nVariaveis = k;
        cab->nDependente = k - 1;
        cab->nDados = n;
        cab->nDadosHabilitados = n;
        cab->nAvaliandos = m;
        AplicaLargurasPadrao(*cab);
        for (int v = 0; v < k; ++v)
            std::snprintf(cab->szNomes[v], sizeof cab->szNomes[v], "V%d", v + 1);
        for (int r = 0; r < n; ++r) {
            auto d = std::make_unique<RegistroDado>();
            std::memset(d.get(), 0, sizeof *d);
            for (int v = 0; v < k; ++v)
                d->dValores[v] = colunas[std::size_t(v)][std::size_t(r)];
            for (int e = 0; e < MAX_EQUACOES; ++e)
                d->dResiduos[e] = 1000.0 + e;
            dados.push_back(std::move(d));
        }
        for (int i = 0; i < m; ++i) {
            auto a = std::make_unique<RegistroAvaliando>();
            std::memset(a.get(), 0, sizeof *a);
            for (int v = 0; v < k + 3; ++v)
                a->dValores[v] = 7.0 + v;
            avaliandos.push_back(std::move(a));
        }
    }
    void Exclui(int r) {
        if (!dados[std::size_t(r)]->bDesabilitado) {
            dados[std::size_t(r)]->bDesabilitado = 1;
            --cab->nDadosHabilitados;
        }
    }
    // Equation 0 stored with these codes, for the directed recalculation.
    void Codigos(std::initializer_list<int> codigos) {
        int v = 0;
        for (int c : codigos)
            cab->nTransformacao[v++][0] = c;
    }
    bool Grava(const std::filesystem::path& arquivo) const {
        return GravaModelo(arquivo, *cab, &dados, &avaliandos) == 1;
    }
};

// A "sndc.dat" whose every cell holds the same five critical values.
inline void GravaTabelaF(const std::filesystem::path& pasta, const double (&criticos)[5]) {
    std::vector<double> t(1 + 34 * 19 * 5, 0.0);
    for (int a = 0; a < 34; ++a)
        for (int b = 0; b < 19; ++b)
            for (int i = 0; i < 5; ++i)
                t[std::size_t(1 + a * 95 + b * 5 + i)] = criticos[i];
    std::ofstream f(pasta / "sndc.dat", std::ios::binary);
    f.write(reinterpret_cast<const char*>(t.data()), std::streamsize(t.size() * sizeof(double)));
}

// Answers the dialogs by script and records the messages and the progress shown.
class InterfaceRoteirizada : public InterfaceCalculo {
public:
    // Edits the working header as the user would; false cancels.
    std::function<bool(CabecalhoModelo&)> opcoes = [](CabecalhoModelo&) { return true; };
    bool bAnaliseOk = true;
    int nAnalises = 0;
    std::vector<std::string> mensagens;
    std::vector<std::string> rotulos;
    std::vector<int> maximos;
    std::vector<int> posicoes;
    std::vector<std::string> textos;
    int nAbertas = 0;
    int nCursor = 0;
    // Answers the calculation's question whether the user stopped it.
    std::function<bool()> cancela;
    int nPerguntas = 0;

    bool EscolheOpcoes(CabecalhoModelo& t) override { return opcoes(t); }
    bool AnalisaVariaveis(const CabecalhoModelo&, const ListaDados&) override {
        ++nAnalises;
        return bAnaliseOk;
    }
    void AbreProgresso(std::string_view r, int m) override {
        ++nAbertas;
        rotulos.emplace_back(r);
        maximos.push_back(m);
        posicoes.clear();
    }
    void ProgressoTexto(std::string_view t) override { textos.emplace_back(t); }
    void ProgressoPosicao(int p) override { posicoes.push_back(p); }
    void FechaProgresso() override { --nAbertas; }
    void CursorEspera(bool b) override { nCursor += b ? 1 : -1; }
    bool Cancelado() override {
        ++nPerguntas;
        return cancela && cancela();
    }
    void Mensagem(std::string_view t, IconeMensagem, std::string_view) override {
        mensagens.emplace_back(t);
    }
};

// Sets the options of a search as the dialog's OK would: method, allowed codes beyond x,
// every variable "Auto".
inline void DefineBusca(CabecalhoModelo& t, int metodo, std::initializer_list<int> permitidos,
                        int selecao = SELECAO_REGRESSAO) {
    t.opcoes.nMetodo = metodo;
    std::memset(t.opcoes.bTransformacaoPermitida, 0, sizeof t.opcoes.bTransformacaoPermitida);
    t.opcoes.bTransformacaoPermitida[TRANSF_X] = 1;
    for (int c : permitidos)
        t.opcoes.bTransformacaoPermitida[c] = 1;
    t.opcoes.nSelecaoModelo = static_cast<int8_t>(selecao);
    for (int p = 0; p < MAX_VARIAVEIS; ++p)
        t.nTransformacao[p][0] = t.nTransformacaoVariavel[p] = 0;
}
