/*
 * Lists the enabled observations of the chosen equation whose stored residual is more than twice
 * the equation's standard deviation, filling a table preset to the stored outlier count.
 */
#include "results/outliers.h"

#include "model/cp1252.h"
#include "model/numeros.h"
#include "results/formato.h"
#include "results/variaveis.h"

#include <algorithm>
#include <cmath>

ListaOutliers CalculaOutliers(const CabecalhoModelo& cab, const ListaDados& dados) {
    ListaOutliers l;
    const int e = EquacaoEscolhida(cab);
    const int nDados = NumeroRegistros(cab, dados.size());
    const int armazenado = cab.nOutliers[e];
    l.total = FormataC("%d", armazenado);
    // The row count is the stored count clamped to 0..nDados. The scan stops once every row is
    // filled, so further outliers are dropped and rows left unfilled stay blank.
    l.linhas.assign(std::clamp(armazenado, 0, nDados), {" ", "", "", ""});
    const double s = cab.dDesvioPadrao[e];
    std::size_t proxima = 0;
    for (int i = 0; i < nDados && proxima < l.linhas.size(); ++i) {
        const RegistroDado* d = dados[i].get();
        if (!d || d->bDesabilitado)
            continue;
        const double r = d->dResiduos[e];
        // With s at 0, r / s is infinite or NaN, and a NaN ratio fails this test.
        if (std::fabs(r / s) > 2)
            l.linhas[proxima++] = {FormataC("%4d", i + 1), LeTextoFixo(d->szEndereco),
                                   FormataNumero(r, 8), FormataNumero(r / s, 2)};
    }
    return l;
}
