// The records of R's datasets::trees (Girth, Height, Volume) as model data.
#pragma once

#include "model/arquivo_modelo.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

inline ListaDados DadosArvores() {
    std::ifstream csv(QLT_FIXTURES_DIR "/trees.csv");
    std::string linha;
    // The first getline drops the CSV's header line.
    std::getline(csv, linha);
    ListaDados dados;
    while (std::getline(csv, linha)) {
        auto d = std::make_unique<RegistroDado>();
        std::memset(d.get(), 0, sizeof *d);
        std::stringstream s(linha);
        std::string campo;
        // Only the first three comma-separated fields are read; a shorter line leaves the
        // remaining values at the zero the memset wrote.
        for (int v = 0; v < 3 && std::getline(s, campo, ','); ++v)
            d->dValores[v] = std::stod(campo);
        dados.push_back(std::move(d));
    }
    return dados;
}
