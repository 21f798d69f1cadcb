// Prepares a top-level window for its first show on GTK without the burst of
// "Negative content width/height" warnings.
//
// When the window manager reports frame extents, wxGTK defers a window's first show until
// it knows them, and meanwhile realizes the window on a placeholder 2 x 1 allocation: the
// tool bar and the notebook inside are then laid out in two pixels. A window realized
// before Show takes the ordinary path and gets its real size at once.
#pragma once

class wxTopLevelWindow;

void PreparaPrimeiraExibicao(wxTopLevelWindow* janela);
