// The model summary pane without windows: every row's caption, value text, colour and
// whether the user may act on it, the "Correlação" list, the choice of the equation from
// that list, and the lines of the printed summary laid out on pages.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct CabecalhoModelo;
class InterfaceJanelaModelo;
class ComandosJanela;

// The rows of the pane in order: six categories and their items.
enum ItemResumo : int {
    CAT_DADOS,
    TOTAL_DADOS,
    TOTAL_VARIAVEIS,
    GRAUS_LIBERDADE,
    CAT_REDES,
    ERRO_QUADRATICO,
    ERRO_VALIDACAO,
    INTERACOES,
    TOLERANCIA,
    TAXA_APRENDIZAGEM,
    CAT_COEFICIENTES,
    CORRELACAO,
    DETERMINACAO,
    R2_AJUSTADO,
    CAT_TESTES,
    F_CALCULADO,
    SIGNIFICANCIA_MODELO,
    DURBIN_WATSON,
    D_CALCULADO,
    DW_ORDENACAO,
    CAT_NORMALIDADE,
    RESIDUOS_1,
    RESIDUOS_164,
    RESIDUOS_196,
    CAT_DIVERSOS,
    DESVIO_PADRAO,
    OUTLIERS,
    OPCOES_CALCULO,
    NUMERO_ITENS_RESUMO
};

struct DefinicaoItemResumo {
    const char* legenda;
    int pai;         // the row it hangs from; -1 for a category
    bool bRecolhido; // starts collapsed
};
extern const std::array<DefinicaoItemResumo, NUMERO_ITENS_RESUMO> ITENS_RESUMO;

inline bool Categoria(int item) {
    return ITENS_RESUMO[static_cast<std::size_t>(item)].pai < 0;
}
// Results are shown, not typed: only the list of "Correlação" and the button of
// "F Calculado" answer the user.
inline bool ItemAtivo(int item) {
    return item == CORRELACAO || item == F_CALCULADO;
}

// Colours of value texts, 0xRRGGBB; COR_PADRAO is the grid's own text colour.
inline constexpr std::uint32_t COR_PADRAO = 0xFFFFFFFFu;
inline constexpr std::uint32_t COR_AZUL = 0x0000FF, COR_VERDE = 0x00FF00, COR_VERMELHO = 0xFF0000;

struct ResumoModelo {
    std::array<std::string, NUMERO_ITENS_RESUMO> valores;
    std::array<std::uint32_t, NUMERO_ITENS_RESUMO> cores;
    std::vector<std::string> correlacoes; // one line per equation; empty when not calculated
    int nEscolhida = -1;                  // the list's current entry
};

// The pane's figures of the model; pasta is the folder of the Durbin-Watson table.
ResumoModelo MontaResumo(const CabecalhoModelo& cab, const std::filesystem::path& pasta);

// The method of the last calculation as stored, blanks included; empty for 0.
std::string MetodoCalculo(int nCalculado);

enum class ResultadoEscolha { Escolhida, Recusada, Bloqueada };
// A pick of equation "nova" in the list: a locked model refuses it (message 312); the
// save gate may refuse it; otherwise the equation becomes the chosen one, the model is
// saved to its own path and every view is told (hint 3).
ResultadoEscolha EscolheEquacaoResumo(InterfaceJanelaModelo& janela, ComandosJanela& comandos,
                                      int nova);

// The printed summary. Coordinates in tenths of a millimetre from the printing area's
// left edge; lines counted from its top, line m's texts having their tops on m times the
// line spacing.
enum class FonteResumo { Normal, Negrito, Medida, Secao, Titulo };
enum class Alinhamento { Esquerda, Direita, Centro };
struct ElementoImpresso {
    int linha = 0;
    int x = 0;
    std::string texto; // empty for a rule
    FonteResumo fonte = FonteResumo::Normal;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    int xFim = 0, espessura = 0; // a rule from x to xFim, espessura thick
};
using PaginaImpressa = std::vector<ElementoImpresso>;

// Right edges of the regressors table: equation, t, significance (the table's width).
inline constexpr int COLUNA_EQUACAO = 540, COLUNA_T = 925, COLUNA_SIGNIFICANCIA = 1250;

// Page 1 (the figures) and the regressors' pages: the table continues on further pages
// when its rows pass the last of nLinhas lines of the area; at least one page.
std::vector<PaginaImpressa> PaginasResumo(const CabecalhoModelo& cab, const ResumoModelo& r,
                                          int nLinhas, int largura);
