// The one door to newmat. Its headers put `using namespace std;` at global scope and
// define macros (Try, Catch, Throw, ...), so only core source files include this header,
// never a header that windows include.
#pragma once

#include <newmat/newmat.h>

using Matriz = NEWMAT::Matrix;
using VetorColuna = NEWMAT::ColumnVector;
using VetorLinha = NEWMAT::RowVector;
using MatrizSimetrica = NEWMAT::SymmetricMatrix;
using MatrizDiagonal = NEWMAT::DiagonalMatrix;
using ExcecaoMatriz = NEWMAT::BaseException;
