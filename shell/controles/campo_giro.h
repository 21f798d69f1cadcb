// A whole-number edit with a spin button beside it, as an edit with its up-down control:
// the edit takes every key typed (what it holds is read whole when the dialog confirms, so
// "1.5" is refused there instead of becoming 15 on the way in), Up and Down in the edit step
// the number within the spin's range as the spin's arrows do, the spin follows a whole
// number typed in the edit, and a step of the spin writes its number into the edit.
#pragma once

class wxSpinButton;
class wxTextCtrl;

void LigaCampoGiro(wxTextCtrl* campo, wxSpinButton* giro);
