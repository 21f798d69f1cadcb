/*
 * Splits items into pages greedily. Each item's size is added to a running sum, and a new page
 * starts when the next item would pass the room.
 */
#include "platform/grade/nucleo/paginacao_grade.h"

std::vector<int> QuebrasPagina(const std::vector<int>& tamanhos, int disponivel) {
    std::vector<int> inicios{0};
    long long soma = 0;
    for (int i = 0; i < static_cast<int>(tamanhos.size()); ++i) {
        // Negative sizes count as 0. The long long sum cannot overflow from adding ints.
        const int t =
            tamanhos[static_cast<std::size_t>(i)] > 0 ? tamanhos[static_cast<std::size_t>(i)] : 0;
        // soma > 0 keeps an item on an empty page. Sizes {30, 80, 40} in room 50 give starts {0,
        // 1, 2}.
        if (soma > 0 && soma + t > disponivel) {
            inicios.push_back(i);
            soma = 0;
        }
        soma += t;
    }
    return inicios;
}
