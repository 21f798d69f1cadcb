// Forward and backward transformations of values by TipoTransformacao, and the fill of
// the regression matrices (1-based newmat, one row per qualifying observation in file
// order, one column per enabled independent variable in model order, no column of ones).
// The caller sizes every matrix and vector; the fills write elements only.
#pragma once

#include "model/arquivo_modelo.h"

namespace NEWMAT {
class Matrix;
class ColumnVector;
} // namespace NEWMAT

// The one formula of every forward transformation: x^p, x, 1/x, ln x, x², √x, 1/x², 1/√x;
// x for a code outside 0..7. No domain guard.
double TransformaValor(double x, int codigo, double p);
// Inverse of an estimate y; keeps the sign for codes 4..7; 0.0 for an unknown code.
double InverteTransformacao(double y, int codigo, double p);
// x transformed by variable v's code and exponent in equation e; x when the model is not
// calculated; 0.0 without a header.
double TransformaVariavel(const CabecalhoModelo* cab, double x, int v, int e);
// Value v of observation r transformed for the chosen equation; raw when the model is not
// calculated or v is disregarded; 0.0 without header or records.
double TransformaDado(const CabecalhoModelo* cab, const ListaDados* dados, int v, int r);
// As TransformaDado for equation e, with domain guards giving minus infinity.
double TransformaDadoEquacao(const CabecalhoModelo* cab, const ListaDados* dados, int v, int r,
                             int e);

// Number of enabled independent variables (the columns of X).
int ContaIndependentesHabilitadas(const CabecalhoModelo& cab);

void PreencheMatrizX(NEWMAT::Matrix& m, const CabecalhoModelo& cab, const ListaDados& dados,
                     int vBruta);
void PreencheMatrizXEquacao(NEWMAT::Matrix& m, const CabecalhoModelo& cab,
                            const ListaDados& dados, int vBruta, int e);
void PreencheMatrizXOriginal(NEWMAT::Matrix& m, const CabecalhoModelo& cab,
                             const ListaDados& dados);
void PreencheMatrizXValidacao(NEWMAT::Matrix& m, const CabecalhoModelo& cab,
                              const ListaDados& dados, int vBruta, int e);
void PreencheMatrizXValidacaoOriginal(NEWMAT::Matrix& m, const CabecalhoModelo& cab,
                                      const ListaDados& dados);
void PreencheMatrizAvaliandos(NEWMAT::Matrix& m, const CabecalhoModelo& cab,
                              const ListaAvaliandos& avaliandos, int e);
// Returns N (all observations, not the rows filled).
int PreencheVetorY(NEWMAT::ColumnVector& y, const CabecalhoModelo& cab, const ListaDados& dados,
                   bool bBruto);
int PreencheVetorYValidacao(NEWMAT::ColumnVector& y, const CabecalhoModelo& cab,
                            const ListaDados& dados, bool bBruto, int e);
void PreencheVetorResiduos(NEWMAT::ColumnVector& r, const CabecalhoModelo& cab,
                           const ListaDados& dados);

// The sums of squares of the chosen equation over the n included observations, on the
// transformed scale: explained (fitted about the mean), residual (stored residuals) and
// total. False (sums untouched) when n is not positive or the fill fails.
bool SomasQuadradosEquacao(const CabecalhoModelo& cab, const ListaDados& dados, int n,
                           double& explicada, double& residual, double& total);
