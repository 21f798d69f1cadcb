// One node of the storage tree that the compound file keeps over its directory: a
// storage or stream entry with its children ordered by entry number.
#pragma once

#include <memory>
#include <vector>

struct NoDiretorio {
    NoDiretorio* pPai = nullptr;
    int nEntrada = 0;
    std::vector<std::unique_ptr<NoDiretorio>> filhos;
};
