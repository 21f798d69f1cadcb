// What a projection shows: the adopted estimate and its bounds in the dependent's own
// unit and in the derived one (unit value ↔ total value through the area), the
// arbitration field of ±15 %, the network's values, and the captions of the interval
// bounds with their distance from the estimate.
#pragma once

#include "tools/estatisticas_projecao.h"

#include <array>
#include <string>

// Order of the five published values.
enum ValorPublicado { PUB_MEDIO = 0, PUB_MINIMO_IC, PUB_MAXIMO_IC, PUB_MINIMO_IP, PUB_MAXIMO_IP };

struct PublicacaoProjecao {
    std::array<double, 5> dProprio{};  // in the dependent's unit: the items and the grid cells
    bool bDerivado = false;            // the derived category is written
    std::array<double, 5> dDerivado{}; // own × area (own is unit) or own / area
    double dRLMinimo = 0;              // 0.85 × estimate
    double dRLMaximo = 0;              // 1.15 × estimate
};
// The publication of r with the adopted estimate; the derived values need an area
// variable (nVariavelArea >= 0) and an area other than 0.
PublicacaoProjecao CalculaPublicacao(const ResultadosProjecao& r, int nEstimativaAdotada,
                                     bool bValorUnitario, int nVariavelArea, double dArea);

struct ValoresRNA {
    double dUnitario = 0;
    bool bUnitario = true; // false: the item is emptied
    double dTotal = 0;
    bool bTotal = true;
    double dCelula = 0; // the row's "Valor RNA"
    double dMinimo = 0; // 0.85 w
    double dMaximo = 0; // 1.15 w
};
ValoresRNA CalculaValoresRNA(double w, bool bValorUnitario, double dArea);

// Captions and colours of the own category's four bound items. With an estimate of 0 every
// caption is plain and nothing is red.
struct RotulosIntervalos {
    std::string szMinimoIC = "Mínimo IC";
    std::string szMinimoIP = "Mínimo IP";
    std::string szMaximoIC = "Máximo IC";
    std::string szMaximoIP = "Máximo IP";
    bool bMinimoIPVermelho = false; // both "Mínimo IP" items (own and derived)
    bool bMaximoIPVermelho = false;
};
// m and the bounds as the displayed texts read back (LeTextoPreco: NaN for
// "Indeterminado"). A bound more than 15 % from the estimate turns red; exactly 15 %
// (within rounding) does not. An indeterminate bound keeps its plain caption, and an
// indeterminate prediction bound is red; an indeterminate estimate is treated as 0.
RotulosIntervalos AtualizaRotulosIntervalos(double m, double minimoIC, double minimoIP,
                                            double maximoIC, double maximoIP);
// "%4.2f" with the user's decimal separator.
std::string FormataPercentualRotulo(double percentual);
