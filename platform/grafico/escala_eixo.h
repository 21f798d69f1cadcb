// Axis scales: the range an axis shows, its tick values, the decimals of its labels, the
// label texts in the user's separators, and the mapping between values and pixels.
#pragma once

#include <string>
#include <vector>

struct EscalaEixo {
    double minimo = 0, maximo = 1;
    double passo = 0.2;
    int decimais = 1;
    std::vector<double> marcas; // tick values inside [minimo, maximo]
};

// The "nice" step (1, 2, 2.5 or 5 times a power of ten) that divides the span into at most
// nMaximoDivisoes parts.
double PassoEscala(double amplitude, int nMaximoDivisoes);

// Ticks of a fixed range (manual scaling): the range stays as given, except that with
// bMaximoNaMarca a maximum between two ticks is raised to the next one, so the top of the
// axis is labelled and holds the highest value.
EscalaEixo EscalaManual(double minimo, double maximo, int nMaximoDivisoes,
                        bool bMaximoNaMarca = false);

// Automatic scaling of data from dadosMin to dadosMax: the range widens to whole steps; an
// empty or one-valued range is opened around the value; a non-finite one gives 0..1.
EscalaEixo EscalaAutomatica(double dadosMin, double dadosMax, int nMaximoDivisoes);

// Decimals needed to tell apart labels that are a step apart (0..11).
int DecimaisDoPasso(double passo);

// A label: decimals as given, the user's decimal separator and thousands grouping.
std::string FormataRotuloEixo(double valor, int decimais);

// Value to pixel along one axis, pixel pMin showing vMin and pMax showing vMax (pMax may
// be above or below pMin: a vertical axis grows upwards).
class MapeamentoEixo {
public:
    MapeamentoEixo() = default;
    MapeamentoEixo(double vMin, double vMax, double pMin, double pMax);
    double Pixel(double valor) const;
    double Valor(double pixel) const;
    double vMin() const { return m_vMin; }
    double vMax() const { return m_vMax; }

private:
    double m_vMin = 0, m_vMax = 1, m_pMin = 0, m_pMax = 1;
};
