// Registers the result windows this subsystem builds with the model window's table.
#pragma once

void RegistraJanelasResultados();

// The analysis of variance and outliers dialogs, the correlations and the frequency
// distribution windows (called by RegistraJanelasResultados).
void RegistraJanelasAnalise();
