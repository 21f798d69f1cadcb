// The network's estimate for a row of a projection grid: the enabled independent
// variables' columns are read as typed numbers; every other cell is ignored.
#include "network/rede_neural.h"

#include "model/ambiente.h"

#include "apoio_rede.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

using namespace teste_rede;

namespace {

struct Grade : GradeTextos {
    std::map<std::pair<int, int>, std::string> celulas;
    std::string TextoCelula(int linha, int coluna) const override {
        const auto it = celulas.find({linha, coluna});
        return it == celulas.end() ? std::string() : it->second;
    }
};

// The network of AvaliaRNA's test (tanh: 102.48415681799248 for inputs 12 and 3.5) on a
// model of four variables whose second is disabled.
std::unique_ptr<CabecalhoModelo> Rede() {
    auto cab = Cabecalho(4, 2, ATIV_TANGENTE);
    cab->bHabilitada[1] = 0;
    cab->bRedeTreinada = 1;
    const double w[2][2] = {{0.1, -0.2}, {0.3, 0.4}};
    for (int h = 0; h < 2; ++h)
        for (int k = 0; k < 2; ++k)
            cab->dPesosOcultos[h][k] = w[h][k];
    cab->dPesosSaida[0][0] = 0.05;
    cab->dPesosSaida[0][1] = 0.2;
    cab->dPesosSaida[0][2] = -0.1;
    const double lo[] = {0.0, 1.0, 100.0}, hi[] = {50.0, 6.0, 400.0};
    for (int k = 0; k < 3; ++k) {
        cab->dMinimoEscala[k] = lo[k];
        cab->dMaximoEscala[k] = hi[k];
    }
    return cab;
}

} // namespace

TEST(AvaliaGradeRNA, ReadsTheEnabledInputColumnsOnly) {
    DefineSeparadores({',', '.'});
    auto cab = Rede();
    Grade g;
    g.celulas[{0, 7}] = "Área";      // headings row
    g.celulas[{2, 7}] = "12";        // data row 1 is grid row 2
    g.celulas[{2, 8}] = "9.999.999"; // the disabled variable
    g.celulas[{2, 9}] = "3,5";
    g.celulas[{2, 0}] = "Rua A";       // address
    g.celulas[{2, 10}] = "123.456,00"; // "Valor Médio"
    EXPECT_DOUBLE_EQ(AvaliaGradeRNA(*cab, g, 1), 102.48415681799248);
    cab->bRedeTreinada = 0;
    EXPECT_EQ(AvaliaGradeRNA(*cab, g, 1), 0.0);
}
