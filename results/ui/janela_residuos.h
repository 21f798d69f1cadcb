// The residuals window of a calculated model: "Resíduos Regressão", "Distância de Cook"
// and, for a model whose network is trained, "Resíduos RNA".
#pragma once

class CQueltoDoc;
class wxWindow;

wxWindow* AbreJanelaResiduos(CQueltoDoc& doc, wxWindow* principal);
