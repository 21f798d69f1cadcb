/*
 * Derives the figures a projection publishes. CalculaPublicacao keeps the adopted point's five
 * values in the own unit, sets the ±15 % arbitration field and converts the values through the
 * area. CalculaValoresRNA does the same for a network value w. AtualizaRotulosIntervalos appends
 * each bound's percentage distance, formatted by FormataPercentualRotulo, to its caption and flags
 * prediction bounds beyond 15 %.
 */
#include "tools/publicacao_projecao.h"

#include "model/ambiente.h"

#include <cmath>
#include <cstdio>

namespace {

// Half-width of the arbitration field in percent, the same 15 as the 0.85 and 1.15 factors used
// below.
constexpr double LIMITE_ARBITRIO = 15.0;
// A distance of 15 % computed from rounded texts may land a hair above 15.
constexpr double TOLERANCIA_PERCENTUAL = 1e-9;

// For example, "Mínimo IC" with 12.5 gives "Mínimo IC (12,50%)" when the decimal separator is a
// comma.
std::string Rotulo(const char* base, double percentual) {
    return std::string(base) + " (" + FormataPercentualRotulo(percentual) + "%)";
}

} // namespace

PublicacaoProjecao CalculaPublicacao(const ResultadosProjecao& r, int nEstimativaAdotada,
                                     bool bValorUnitario, int nVariavelArea, double dArea) {
    const PontoProjecao p = PontoAdotado(r, nEstimativaAdotada);
    PublicacaoProjecao pub;
    pub.dProprio = {p.dEstimativa, p.dMinimoIC, p.dMaximoIC, p.dMinimoIP, p.dMaximoIP};
    pub.dRLMinimo = 0.85 * p.dEstimativa;
    pub.dRLMaximo = 1.15 * p.dEstimativa;
    // Without an area variable, or with area 0, the derived values stay zeros.
    pub.bDerivado = nVariavelArea >= 0 && dArea != 0.0;
    if (pub.bDerivado)
        for (std::size_t i = 0; i < 5; ++i)
            pub.dDerivado[i] = bValorUnitario ? pub.dProprio[i] * dArea : pub.dProprio[i] / dArea;
    return pub;
}

ValoresRNA CalculaValoresRNA(double w, bool bValorUnitario, double dArea) {
    ValoresRNA v;
    v.dCelula = w;
    v.dMinimo = 0.85 * w;
    v.dMaximo = 1.15 * w;
    if (bValorUnitario) {
        v.dUnitario = w;
        // Area 0 gives no total: the flag is false and the value 0, so the item is emptied.
        v.bTotal = dArea != 0.0;
        v.dTotal = v.bTotal ? w * dArea : 0.0;
    } else {
        v.dTotal = w;
        v.bUnitario = dArea != 0.0;
        v.dUnitario = v.bUnitario ? w / dArea : 0.0;
    }
    return v;
}

std::string FormataPercentualRotulo(double percentual) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%4.2f", percentual);
    std::string s = buffer;
    for (char& c : s)
        if (c == '.') c = Separadores().decimal;
    return s;
}

RotulosIntervalos AtualizaRotulosIntervalos(double m, double minimoIC, double minimoIP,
                                            double maximoIC, double maximoIP) {
    RotulosIntervalos r;
    // Every distance divides by m, so an estimate of 0, NaN or infinity leaves all four default
    // captions and no red.
    if (m == 0.0 || !std::isfinite(m)) return r;
    // A bound that is no price has no distance: its caption stays plain, and a prediction
    // bound without end lies beyond the arbitration field.
    const auto distancia = [](const char* base, double percentual, std::string& rotulo,
                              bool* pVermelho = nullptr) {
        if (!std::isfinite(percentual)) {
            if (pVermelho) *pVermelho = true;
            return;
        }
        rotulo = Rotulo(base, percentual);
        // For example, m 100 with a max IP of 116 gives 16 %, which is red; 115 gives exactly 15
        // %, which stays plain thanks to the tolerance.
        if (pVermelho) *pVermelho = std::fabs(percentual) > LIMITE_ARBITRIO + TOLERANCIA_PERCENTUAL;
    };
    // Lower bounds measure m − bound and upper bounds bound − m, so bounds on their expected side
    // give positive percentages.
    distancia("Mínimo IC", (m - minimoIC) / m * 100, r.szMinimoIC);
    distancia("Mínimo IP", (m - minimoIP) / m * 100, r.szMinimoIP, &r.bMinimoIPVermelho);
    distancia("Máximo IC", (maximoIC - m) / m * 100, r.szMaximoIC);
    distancia("Máximo IP", (maximoIP - m) / m * 100, r.szMaximoIP, &r.bMaximoIPVermelho);
    return r;
}
