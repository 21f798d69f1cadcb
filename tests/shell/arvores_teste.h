// The trees data (R's datasets::trees) as a model file, Volume dependent, and the answers
// to the calculation library's options dialog (by default the directed method with every
// variable as x), as the road tests calculate it.
#pragma once

#include "model/arquivo_modelo.h"
#include "tests/shell/arvores_dados.h"
#include "tests/shell/programa_teste.h"

#include <wx/timer.h>

#include <cstring>
#include <fstream>
#include <sstream>

// The trees data as a model: Girth, Height and Volume (dependent).
inline void GravaArvores(const std::filesystem::path& arquivo) {
    auto cab = std::make_unique<CabecalhoModelo>();
    IniciaCabecalhoNovo(*cab, 1700, 1440, 1700, 1440);
    AplicaLargurasPadrao(*cab);
    ListaDados dados = DadosArvores();
    cab->nVariaveis = 3;
    cab->nDependente = 2;
    cab->nDados = cab->nDadosHabilitados = static_cast<int>(dados.size());
    const char* nomes[] = {"Girth", "Height", "Volume"};
    for (int v = 0; v < 3; ++v) {
        std::snprintf(cab->szNomes[v], sizeof cab->szNomes[v], "%s", nomes[v]);
        cab->bHabilitada[v] = 1;
        cab->nTipo[v] = TIPO_QUANTITATIVA;
    }
    ListaAvaliandos avaliandos;
    ASSERT_EQ(GravaModelo(arquivo, *cab, &dados, &avaliandos), 1);
}

// Answers the library's options dialog (by default the directed method with every variable
// as x; else "Calcular" on the model's stored options) and its variable analysis.
class RespostaOpcoes {
public:
    bool respondeu = false;
    explicit RespostaOpcoes(bool bDirigido = true) {
        m_timer.Bind(wxEVT_TIMER, [this, bDirigido](wxTimerEvent&) {
            if (wxDialog* d = DialogoModal(wxString::FromUTF8("Opções de cálculo")); d && !respondeu) {
                respondeu = true;
                if (bDirigido) {
                    Envia(d, 1032, wxEVT_RADIOBUTTON); // Dirigido
                    Envia(d, 1002, wxEVT_BUTTON);      // every variable x
                }
                d->CallAfter([d] { Envia(d, wxID_OK, wxEVT_BUTTON); });
            } else if (wxDialog* a = DialogoModal(wxString::FromUTF8("Analisar variáveis"))) {
                Envia(a, wxID_OK, wxEVT_BUTTON);
            }
        });
        m_timer.Start(50);
    }

private:
    wxTimer m_timer;
};
