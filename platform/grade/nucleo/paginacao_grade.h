// Where the printed pages of a grid break: the first row (or column) of every page.
#pragma once

#include <vector>

// tamanhos: heights of the rows (or widths of the columns) to print, in order; disponivel:
// the room a page has for them. Items are added to a page until the next one would pass
// the room; every page takes at least one item, so printing always moves on, even past an
// item larger than the page. The index of each page's first item; one page (starting at
// 0) when there is nothing to print.
std::vector<int> QuebrasPagina(const std::vector<int>& tamanhos, int disponivel);
