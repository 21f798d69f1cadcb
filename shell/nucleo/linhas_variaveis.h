// The rows of the model view: for each variable its check state, its images and the
// texts of the chosen equation (transformation, percentage effect, t and significance).
#pragma once

#include "model/registros.h"

#include <string>

// Images of the model view's list.
enum ImagemVariavel {
    IMG_DEPENDENTE = 0,
    IMG_VARIAVEL = 1,
    IMG_DICOTOMICA = 2,
    IMG_NEUTRO = 4,
    IMG_CONCORDA = 5,
    IMG_HABILITAR = 6,
    IMG_DISCORDA = 7,
    NUMERO_IMAGENS = 8,
};

inline constexpr int NUMERO_COLUNAS_VISTA = 8;
extern const char* const COLUNAS_VISTA[NUMERO_COLUNAS_VISTA];
// Default widths (0 = hidden): columns 0, 1 and 3 to 7 shown, "Teste" hidden.
extern const int LARGURAS_VISTA[NUMERO_COLUNAS_VISTA];

struct LinhaVariavel {
    bool bHabilitada = false;
    bool bDependente = false;
    int nIcone = IMG_VARIAVEL;
    int nTeste = IMG_NEUTRO;
    std::string nome, equacao, relacao, t, significancia;
};

// The transformation's text of the list: TextoTransformacao's for codes 0..7, "x" for
// any other code.
std::string TextoTransformacaoVista(int codigo, double expoente);
LinhaVariavel MontaLinha(const CabecalhoModelo& cab, int v);

// The column layout as the profile keeps it ("w0,w1,...,w7") and back; false when the
// text is not a layout of eight widths.
std::string TextoLarguras(const int (&larguras)[NUMERO_COLUNAS_VISTA]);
bool LeLarguras(const std::string& texto, int (&larguras)[NUMERO_COLUNAS_VISTA]);
