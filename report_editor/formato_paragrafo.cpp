/*
 * Reduces a selection's paragraph formats to the parts they share, writes those parts back,
 * converts between that model and the paragraph dialog's fields, and edits the sorted tab list.
 * Bullets are outside this model: ParagrafoParcial has no flag for bMarcador, so AplicaParcial
 * leaves it as it was.
 */
#include "report_editor/formato_paragrafo.h"

#include <algorithm>

ParagrafoParcial CombinaParagrafos(const std::vector<FormatoParagrafo>& paragrafos) {
    ParagrafoParcial p;
    if (paragrafos.empty())
        return p;
    // Every paragraph is compared with the first, which also supplies the values kept for the
    // shared parts; a part that differs anywhere stays unknown.
    p.f = paragrafos.front();
    p.bAlinhamento = p.bRecuoInicial = p.bDeslocamento = p.bRecuoDireito = p.bTabulacoes = true;
    for (const FormatoParagrafo& o : paragrafos) {
        p.bAlinhamento &= o.alinhamento == p.f.alinhamento;
        p.bRecuoInicial &= o.nRecuoInicial == p.f.nRecuoInicial;
        p.bDeslocamento &= o.nDeslocamento == p.f.nDeslocamento;
        p.bRecuoDireito &= o.nRecuoDireito == p.f.nRecuoDireito;
        p.bTabulacoes &= o.tabulacoes == p.f.tabulacoes;
    }
    return p;
}

void AplicaParcial(FormatoParagrafo& destino, const ParagrafoParcial& p) {
    if (p.bAlinhamento)
        destino.alinhamento = p.f.alinhamento;
    if (p.bRecuoInicial)
        destino.nRecuoInicial = p.f.nRecuoInicial;
    if (p.bDeslocamento)
        destino.nDeslocamento = p.f.nDeslocamento;
    if (p.bRecuoDireito)
        destino.nRecuoDireito = p.f.nRecuoDireito;
    if (p.bTabulacoes)
        destino.tabulacoes = p.f.tabulacoes;
}

CamposParagrafo CamposDoParagrafo(const ParagrafoParcial& p) {
    CamposParagrafo c;
    if (p.bAlinhamento)
        c.nAlinhamento = static_cast<int>(p.f.alinhamento);
    if (p.bRecuoDireito)
        c.nDireita = p.f.nRecuoDireito;
    if (p.bDeslocamento) {
        // The dialog's left is where the later lines start, and its first line is measured from
        // it: nRecuoInicial 0 with nDeslocamento 283 gives nEsquerda 283 and nPrimeira -283, and
        // ParagrafoDosCampos turns these back into 0 and 283. The left value is known only when
        // both parts are.
        c.nPrimeira = -p.f.nDeslocamento;
        if (p.bRecuoInicial)
            c.nEsquerda = p.f.nRecuoInicial + p.f.nDeslocamento;
    }
    return c;
}

ParagrafoParcial ParagrafoDosCampos(const CamposParagrafo& c) {
    ParagrafoParcial p;
    // An alignment outside 0..2, including the -1 of an empty field, leaves the alignment unknown.
    if (c.nAlinhamento >= 0 && c.nAlinhamento <= 2) {
        p.bAlinhamento = true;
        p.f.alinhamento = static_cast<Alinhamento>(c.nAlinhamento);
    }
    if (c.nDireita != MEDIDA_AUSENTE) {
        p.bRecuoDireito = true;
        p.f.nRecuoDireito = c.nDireita;
    }
    if (c.nPrimeira != MEDIDA_AUSENTE) {
        p.bDeslocamento = true;
        p.f.nDeslocamento = -c.nPrimeira;
        if (c.nEsquerda != MEDIDA_AUSENTE) {
            p.bRecuoInicial = true;
            p.f.nRecuoInicial = c.nEsquerda + c.nPrimeira;
        }
    }
    return p;
}

ResultadoTabulacao AdicionaTabulacao(std::vector<int>& tabs, int posicao) {
    const auto onde = std::lower_bound(tabs.begin(), tabs.end(), posicao);
    // The duplicate check comes before the capacity check, so a position already in the list
    // reports Existente even when the list is full.
    if (onde != tabs.end() && *onde == posicao)
        return ResultadoTabulacao::Existente;
    if (tabs.size() >= static_cast<std::size_t>(MAX_TABULACOES))
        return ResultadoTabulacao::Cheia;
    tabs.insert(onde, posicao);
    return ResultadoTabulacao::Inserida;
}

bool RemoveTabulacao(std::vector<int>& tabs, int posicao) {
    const auto onde = std::find(tabs.begin(), tabs.end(), posicao);
    if (onde == tabs.end())
        return false;
    tabs.erase(onde);
    return true;
}
