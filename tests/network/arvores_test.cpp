// A network trained on a real data set: R's `trees` (Girth, Height and Volume of 31 black
// cherry trees, datasets package). Every fourth tree (7 of them) is held out as the
// validation sample; the network learns Volume from Girth and Height on the other 24.
#include "network/rede_neural.h"
#include "network/treinamento_arquivo.h"
#include "network/treinamento_rna.h"
#include "tests/comum/ambiente_wx.h"
#include "tests/comum/pasta_temporaria.h"

#include "apoio_rede.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

using namespace teste_rede;

namespace {

std::vector<std::vector<double>> LeArvores() {
    std::ifstream f(QLT_FIXTURES_DIR "/trees.csv");
    std::vector<std::vector<double>> linhas;
    std::string linha;
    std::getline(f, linha); // headings
    while (std::getline(f, linha)) {
        std::istringstream s(linha);
        std::vector<double> v;
        std::string campo;
        while (std::getline(s, campo, ','))
            v.push_back(std::stod(campo));
        linhas.push_back(v);
    }
    return linhas;
}

} // namespace

TEST(TreinaRNA, TreesVolumeBeatsTheMeanOnTheValidationSample) {
    const auto arvores = LeArvores();
    ASSERT_EQ(arvores.size(), 31u);
    std::vector<std::vector<double>> treino, validacao;
    for (std::size_t i = 0; i < arvores.size(); ++i)
        (i % 4 == 3 ? validacao : treino).push_back(arvores[i]);

    FonteFixa fonte(20240611u);
    FonteEmUso emUso(&fonte);
    auto cab = Cabecalho(3, 4, ATIV_SIGMOIDE);
    cab->dTaxaAprendizagem = 0.2;
    cab->dMomentum = 0.5;
    cab->dTolerancia = 0.013;
    cab->nEpocas = 20000;
    ListaTrabalho linhas = Linhas(treino);
    ListaTrabalho linhasValidacao = Linhas(validacao);
    ASSERT_TRUE(TreinaRNA(nullptr, cab.get(), &linhas, &linhasValidacao));
    double sse = 0.0, sseMedia = 0.0;
    for (const auto& v : validacao) {
        const double y = AvaliaRNA(*cab, std::vector<double>{v[0], v[1]});
        sse += (v[2] - y) * (v[2] - y);
        sseMedia += (v[2] - 30.666666666666667) * (v[2] - 30.666666666666667);
    }
    // The tolerance stops the run at epoch 4,068 of the 20,001 allowed.
    EXPECT_LT(cab->dErroTreinamento, cab->dTolerancia);
    EXPECT_EQ(cab->nEpocas, 4067);
    // The mean of the 24 training volumes, 30.6667, leaves 1379.21 on the validation trees
    // (R); lm(Volume ~ Girth + Height) on the same 24 trees leaves 118.14 (R).
    EXPECT_NEAR(sseMedia, 1379.207778, 1e-6);
    EXPECT_LT(sse, sseMedia);
    EXPECT_NEAR(sse, 78.50583475, 1e-6);
    // The validation error of the last epoch is the same figure on the scaled axis.
    const double largura = cab->dMaximoEscala[2] - cab->dMinimoEscala[2];
    EXPECT_DOUBLE_EQ(largura, 5.0 / 3.0 * (77.0 - 10.2));
    EXPECT_NEAR(cab->dErroValidacao, 0.5 * sse / (largura * largura), 1e-12);
}

// The same training read from a saved model: the held-out trees are excluded and marked
// for validation, so the file gives the network exactly the rows of the test above.
TEST(TreinaRNAArquivo, TreesFromASavedModelGiveTheSameNetwork) {
    const auto arvores = LeArvores();
    PastaTemporaria pasta;
    const auto arq = pasta / "arvores.qlt";
    auto cab = Cabecalho(3, 4, ATIV_SIGMOIDE);
    cab->dTaxaAprendizagem = 0.2;
    cab->dMomentum = 0.5;
    cab->dTolerancia = 0.013;
    cab->nEpocas = 20000;
    cab->nDados = 31;
    ListaDados dados;
    for (std::size_t i = 0; i < arvores.size(); ++i) {
        auto d = std::make_unique<RegistroDado>();
        std::memset(d.get(), 0, sizeof *d);
        for (int v = 0; v < 3; ++v)
            d->dValores[v] = arvores[i][v];
        if (i % 4 == 3)
            d->bDesabilitado = d->bValidacao = 1;
        dados.push_back(std::move(d));
    }
    ASSERT_EQ(GravaModelo(arq, *cab, &dados, nullptr), 1);

    FonteFixa fonte(20240611u);
    FonteEmUso emUso(&fonte);
    ASSERT_TRUE(TreinaRNAArquivo(arq, *cab, nullptr, nullptr));
    EXPECT_EQ(cab->nEpocas, 4067);
    EXPECT_EQ(cab->bRedeTreinada, 1);
    double sse = 0.0;
    for (std::size_t i = 3; i < arvores.size(); i += 4) {
        const double y = AvaliaRNA(*cab, std::vector<double>{arvores[i][0], arvores[i][1]});
        sse += (arvores[i][2] - y) * (arvores[i][2] - y);
    }
    EXPECT_NEAR(sse, 78.50583475, 1e-6);

    NotificadorRoteiro fala;
    EXPECT_FALSE(TreinaRNAArquivo(pasta / "nao_existe.qlt", *cab, nullptr, &fala));
    ASSERT_EQ(fala.mensagens.size(), 1u);
    EXPECT_EQ(fala.mensagens[0], "Não foi possível concluir o treinamento!");
}
