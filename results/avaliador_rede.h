// The trained network's estimate, as the result computations take it: the untransformed
// values of the enabled independent variables in model order in, the estimate of the
// dependent in its own units out. The program binds it to AvaliaRNA with the document's
// header; without a trained network it answers 0.0.
#pragma once

#include <functional>

using AvaliadorRede = std::function<double(const double* valores)>;
