// Messages of the network's training and options, by string-table id.
#pragma once

#include "resources/textos.h"

inline constexpr int TXT_TAXA_APRENDIZAGEM_FAIXA = 275;
inline constexpr int TXT_TOLERANCIA_INFERIOR_1 = 340;
inline constexpr int TXT_EPOCAS_SUPERIOR_1 = 268;
inline constexpr int TXT_NEURONIOS_FAIXA = 299;

inline const char* TextoRede(int id) { return Texto(id); }

inline constexpr char TXT_TREINAMENTO_FALHOU[] = "Não foi possível concluir o treinamento!";
