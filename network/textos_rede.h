// Messages of the network's training and options, by string-table id, with the text
// used while the table does not hold the id.
#pragma once

#include "resources/textos.h"

inline constexpr int TXT_TAXA_APRENDIZAGEM_FAIXA = 275;
inline constexpr int TXT_TOLERANCIA_INFERIOR_1 = 340;
inline constexpr int TXT_EPOCAS_SUPERIOR_1 = 268;
inline constexpr int TXT_NEURONIOS_FAIXA = 299;

inline const char* TextoRede(int id) {
    const char* t = Texto(id);
    if (t && *t) return t;
    switch (id) {
    case TXT_TAXA_APRENDIZAGEM_FAIXA:
        return "O valor deve estar compreendido entre 0.0000001 e 100!";
    case TXT_TOLERANCIA_INFERIOR_1:
        return "O valor deve ser inferior a 1!";
    case TXT_EPOCAS_SUPERIOR_1:
        return "O número de épocas deve ser superior a 1!";
    case TXT_NEURONIOS_FAIXA:
        return "Número de neuronios deve estar entre 2 a 4 vezes o número de variáveis de "
               "entrada!";
    default:
        return "";
    }
}

inline constexpr char TXT_TREINAMENTO_FALHOU[] = "Não foi possível concluir o treinamento!";
