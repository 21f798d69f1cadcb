#include "shell/controles/caixa_grupo.h"

#include <wx/dcclient.h>

#include <algorithm>

int CCaixaGrupo::LarguraRotulo() const {
    wxStaticBox* caixa = GetStaticBox();
    const wxString rotulo = caixa->GetLabelText();
    if (rotulo.empty())
        return 0;
    wxClientDC dc(caixa);
    dc.SetFont(caixa->GetFont());
    int topo = 0, borda = 0;
    caixa->GetBordersForSizer(&topo, &borda);
    // The frame draws the heading inset from its corner and pads it on both sides.
    return dc.GetTextExtent(rotulo).x + 2 * borda + caixa->FromDIP(16);
}

wxSize CCaixaGrupo::CalcMin() {
    wxSize minimo = wxStaticBoxSizer::CalcMin();
    minimo.x = std::max(minimo.x, LarguraRotulo());
    return minimo;
}
