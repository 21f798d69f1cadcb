// Registers the result windows this subsystem builds with the model window's table.
#pragma once

void RegistraJanelasResultados();
