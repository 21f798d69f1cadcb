// The main window's first show on GTK without the burst of "Negative content width/height"
// messages.
//
// When the window manager reports frame extents, wxGTK defers a top-level window's first
// show until it knows them, and meanwhile gives the window a placeholder allocation of
// 2 x 1 pixels: GTK then lays the tool bar and the MDI notebook out in that space and
// complains. Realizing the window before Show avoids the placeholder but takes wx off its
// tested path (the window's placement and decoration sizes change), so instead these
// placeholder-size messages, and only they, are dropped until a second after the window
// has been shown.
#pragma once

class wxTopLevelWindow;

void PreparaPrimeiraExibicao(wxTopLevelWindow* janela);

// Whether a GTK message is one of those the placeholder allocation causes.
bool MensagemAlocacaoProvisoria(const char* mensagem);
