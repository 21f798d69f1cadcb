// Training of a saved model's network: reads the work rows from the model file, trains
// and tells the user when the training could not be completed.
#pragma once

#include "model/registros.h"

#include <filesystem>

class Notificador;
class ProgressoTreinamento;

// Reads the included observations (and those marked for validation) of the model file,
// sized by the records actually read, trains the header's network on them and frees
// them. On false says "Não foi possível concluir o treinamento!" through the notifier.
// The caller saves the model on true.
bool TreinaRNAArquivo(const std::filesystem::path& arquivo, CabecalhoModelo& cab,
                      ProgressoTreinamento* progresso, Notificador* notificador);
