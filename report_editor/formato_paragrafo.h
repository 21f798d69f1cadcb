// The paragraph format of a selection as the paragraph and tab-stop dialogs see it: each
// part is known only when every selected paragraph agrees on it. The dialogs' fields and
// the tab list, without windows.
#pragma once

#include "report_editor/texto_rico.h"

#include <climits>
#include <vector>

// A length that is not given (paragraphs that differ, or an empty field).
inline constexpr int MEDIDA_AUSENTE = INT_MAX;
// The longest indent or tab position the dialogs accept, in twips (22 inches).
inline constexpr int LIMITE_MEDIDA = 31680;

struct ParagrafoParcial {
    bool bAlinhamento = false, bRecuoInicial = false, bDeslocamento = false,
         bRecuoDireito = false, bTabulacoes = false;
    FormatoParagrafo f;
};

// What the paragraphs of a selection have in common (all parts known for one paragraph).
ParagrafoParcial CombinaParagrafos(const std::vector<FormatoParagrafo>& paragrafos);
// The known parts of p written over one paragraph's format.
void AplicaParcial(FormatoParagrafo& destino, const ParagrafoParcial& p);

// The paragraph dialog's fields: left indent of the lines after the first, right indent,
// first line relative to the left; -1 or MEDIDA_AUSENTE when not given.
struct CamposParagrafo {
    int nEsquerda = MEDIDA_AUSENTE, nDireita = MEDIDA_AUSENTE, nPrimeira = MEDIDA_AUSENTE;
    int nAlinhamento = -1; // 0 left, 1 right, 2 centre
    bool operator==(const CamposParagrafo&) const = default;
};
CamposParagrafo CamposDoParagrafo(const ParagrafoParcial& p);
ParagrafoParcial ParagrafoDosCampos(const CamposParagrafo& c);

// The tab list of the tab-stop dialog: ascending, distinct, at most MAX_TABULACOES.
enum class ResultadoTabulacao { Inserida, Existente, Cheia };
ResultadoTabulacao AdicionaTabulacao(std::vector<int>& tabs, int posicao);
// False when the position is not in the list.
bool RemoveTabulacao(std::vector<int>& tabs, int posicao);
