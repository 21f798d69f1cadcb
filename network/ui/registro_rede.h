// Registers the network's windows with the model window: the training options and
// progress dialogs of command 32867 and the page "Equação RNA" of the equation window.
#pragma once

void RegistraJanelasRede();
