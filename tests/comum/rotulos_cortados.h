// Finds the labels a window cuts: every visible check box, radio button, button, flat button
// and static text narrower than its best size, and every group box narrower than its heading.
#pragma once

#include "shell/controles/botao_plano.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

inline void ProcuraRotulosCortados(wxWindow* janela, std::vector<std::string>& cortados) {
    for (wxWindow* filho : janela->GetChildren()) {
        if (!filho->IsShown() || filho->IsTopLevel())
            continue;
        int precisa = 0;
        if (auto* caixa = dynamic_cast<wxStaticBox*>(filho)) {
            wxClientDC dc(caixa);
            dc.SetFont(caixa->GetFont());
            precisa = dc.GetTextExtent(caixa->GetLabelText()).x;
        } else if (auto* plano = dynamic_cast<CBotaoPlano*>(filho)) {
            precisa = plano->TamanhoConteudo().x;
        } else if (dynamic_cast<wxCheckBox*>(filho) || dynamic_cast<wxRadioButton*>(filho) ||
                   dynamic_cast<wxButton*>(filho) || dynamic_cast<wxStaticText*>(filho)) {
            precisa = filho->GetBestSize().x;
        }
        if (filho->GetSize().x < precisa)
            cortados.push_back(std::string(filho->GetLabel().utf8_str()) + " (" +
                               std::to_string(filho->GetSize().x) + " < " +
                               std::to_string(precisa) + ")");
        ProcuraRotulosCortados(filho, cortados);
    }
}

inline std::vector<std::string> RotulosCortados(wxWindow* janela) {
    janela->Layout();
    std::vector<std::string> cortados;
    ProcuraRotulosCortados(janela, cortados);
    return cortados;
}
