// The one length limit of the program's edit boxes (dialog fields, a cell's editor, the data
// bar): an insertion that would pass it (typed, pasted, dropped, the middle button's) goes
// in cut to the room left. wx's own SetMaxLength drops the whole insertion, after GTK has
// deleted the selection it was to replace, and the box was left empty.
#pragma once

class wxTextCtrl;

// Limits the box to nLimite characters (0: no limit). Set it before the box takes a text
// longer than the limit: that text would be cut too.
void LimitaTexto(wxTextCtrl& caixa, unsigned long nLimite);
