#include "shell/impressao/nucleo/area_impressao.h"

namespace {
constexpr int kTwips = 1440;
constexpr int kMinimoUtil = 567; // one centimetre
} // namespace

DispositivoPagina DispositivoA4(int dpi) {
    DispositivoPagina d;
    d.dpiX = d.dpiY = dpi;
    d.larguraFisica = MultiplicaDivide(2100, dpi, 254);
    d.alturaFisica = MultiplicaDivide(2970, dpi, 254);
    return d;
}

Retangulo CalculaAreaImpressao(const CabecalhoModelo& cab, const DispositivoPagina& d,
                               bool bTwips) {
    const int dpiX = d.dpiX > 0 ? d.dpiX : 1, dpiY = d.dpiY > 0 ? d.dpiY : 1;
    const int largura = MultiplicaDivide(d.larguraFisica, kTwips, dpiX);
    const int altura = MultiplicaDivide(d.alturaFisica, kTwips, dpiY);
    const int dx = MultiplicaDivide(d.deslocamentoX, kTwips, dpiX);
    const int dy = MultiplicaDivide(d.deslocamentoY, kTwips, dpiY);
    Retangulo r{cab.nMargemEsquerda - dx, cab.nMargemSuperior - dy,
                largura - cab.nMargemDireita - dx, altura - cab.nMargemInferior - dy};
    if (bTwips) return r;
    return {MultiplicaDivide(r.esquerda, dpiX, kTwips), MultiplicaDivide(r.superior, dpiY, kTwips),
            MultiplicaDivide(r.direita, dpiX, kTwips), MultiplicaDivide(r.inferior, dpiY, kTwips)};
}

Retangulo MargensParaDialogo(const Retangulo& twips, int fator) {
    Retangulo r;
    EscalaRetangulo(r, twips, fator, kTwips);
    ArredondaRetangulo(r);
    return r;
}

Retangulo MargensDoDialogo(const Retangulo& unidades, int fator) {
    Retangulo arredondado = unidades;
    ArredondaRetangulo(arredondado);
    Retangulo r;
    EscalaRetangulo(r, arredondado, kTwips, fator);
    return r;
}

bool MargensValidas(const Retangulo& m, int larguraTwips, int alturaTwips) {
    return static_cast<long long>(m.esquerda) + m.direita + kMinimoUtil <= larguraTwips &&
           static_cast<long long>(m.superior) + m.inferior + kMinimoUtil <= alturaTwips;
}
