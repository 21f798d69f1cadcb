// The two entries of the calculation library, without windows: the interactive
// calculation and the directed recalculation of a saved model file. The library's
// exports call these with its windows; tests call them with scripted answers.
#pragma once

#include "libs/calcular/motor_rapido.h"

#include <filesystem>

class InterfaceCalculo;

// The options, the search and the statistics of every kept candidate; true when the
// results were written. A cancelled or failed calculation leaves the file untouched.
bool CalculaModelo(const std::filesystem::path& arquivo, InterfaceCalculo& ui,
                   const std::filesystem::path& diretorioPrograma,
                   const OpcoesMotor& motor = OpcoesMotorPadrao());

// Recomputes equation 0 with the stored codes and options, as the only equation.
bool CalculaDirigido(const std::filesystem::path& arquivo, InterfaceCalculo& ui,
                     const std::filesystem::path& diretorioPrograma);
