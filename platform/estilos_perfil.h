// Reading and writing the chart-style table as the profile value "Graficos" of section
// "Options", at start-up and at exit.
#pragma once

#include "platform/grafico/estilos_grafico.h"

// Fills the table from the profile; a missing value or one of another size gives the
// defaults. True when the stored value was taken.
bool LeEstilosGraficos(EstilosGraficos& tabela);
// Writes the table's 1,344 bytes back.
bool GravaEstilosGraficos(const EstilosGraficos& tabela);
