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

#include "platform/foco_gtk.h"

#include <functional>

class wxTopLevelWindow;
class wxWindow;

void PreparaPrimeiraExibicao(wxTopLevelWindow* janela);

// Whether a GTK message is one of those the placeholder allocation causes.
bool MensagemAlocacaoProvisoria(const char* mensagem);

// Runs acao once the window is on the screen as the window manager placed it: shown and,
// when it was asked to start maximized, maximized (the manager confirms both only after
// the window is mapped). A dialog with this window as its parent shown before then can be
// stacked under it when the manager maps the window; shown after, it comes up on top with
// the focus. Without a manager that confirms, acao runs after msLimite.
void ExecutaAposExibicao(wxTopLevelWindow* janela, bool bMaximizada, std::function<void()> acao,
                         int msLimite = 3000);

// The window asks the manager to bring it forward with the focus once it is shown: under
// openbox a new dialog of an application whose main window has the focus is otherwise
// mapped under that window.
void VemAFrenteAoAparecer(wxTopLevelWindow* janela);
