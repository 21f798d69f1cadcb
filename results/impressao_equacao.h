// The printout of the equation window's pages without a device: how many table rows fit
// a page, the column bands of the table, which rows and band each page shows, and the
// lines of each variable's sensitivity page. Sizes are in any one unit (page pixels).
#pragma once

#include "results/sensibilidade.h"

#include <array>
#include <string>
#include <vector>

// The widths of the table's six columns in average characters.
inline constexpr std::array<int, 6> LARGURA_COLUNAS_EQUACAO = {32, 20, 16, 24, 14, 14};

// Lines of a result page: |area height| / line height - 6, not below 0.
int LinhasPorPagina(int alturaArea, int alturaLinha);

// One band: the value columns primeira..ultima (1..5) printed beside the name column.
struct BandaColunas {
    int primeira = 1;
    int ultima = 1;
};

struct PlanoImpressaoEquacao {
    int nVariaveis = 0;    // K: table rows; K - 1 sensitivity pages
    int nLinhasPagina = 1; // table rows per page, at least 1
    int nPaginasBanda = 1; // table pages per band
    std::vector<BandaColunas> bandas;
    int PaginasTabela() const { return nPaginasBanda * static_cast<int>(bandas.size()); }
    int TotalPaginas() const { return PaginasTabela() + (nVariaveis - 1); }
};

// What one page (0-based) shows: a table page (a band and the rows linha..fim-1) or the
// sensitivity page of independent variable `variavel`.
struct PaginaEquacao {
    bool bTabela = true;
    int banda = 0;
    int linha = 0;
    int fim = 0;
    int variavel = -1;
};

// alturaTexto: the function text as laid out across the printing width. A page keeps at
// least one table row and a band at least one value column, however small the area.
PlanoImpressaoEquacao PlanejaImpressaoEquacao(int nVariaveis, int alturaArea, int alturaLinha,
                                              int alturaTexto, int larguraArea,
                                              int larguraCaractere);
PaginaEquacao PaginaDoPlano(const PlanoImpressaoEquacao& plano, int pagina);

// The lines of variable v's sensitivity page: name, range, reference value and the
// estimates at both ends of the sweep.
std::array<std::string, 4> LinhasSensibilidade(const ResultadoSensibilidade& r, int v,
                                               const std::string& nome);
