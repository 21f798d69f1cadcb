// A window that opens inside another (an MDI child in the main window) is built, shown,
// brought forward, given its menu bar, laid out and focused over several passes of the
// event loop, each of which made GTK paint the whole main window again. Held here, the
// main window paints once, when those passes are over.
#pragma once

class wxWindow;

// Freezes janela now; it thaws once the event loop has gone idle a few times in a row
// (what the opening left for idle time is done by then).
void CongelaAteAcomodar(wxWindow* janela);

// Turns off the toolkit's animated transitions for the program: GTK's theme fades a window's
// tabs, buttons and boxes into their new state over several frames after it opened, each of
// them a paint of the main window from the bars down.
void DesligaAnimacoes();
