/*
 * Defines the report formats as masked sets of fields, together with an in-memory writer that
 * builds a DocumentoRico from them. EscritaGravada keeps the current character format in
 * m_caractere and writes paragraph formats straight onto the last paragraph. A format call
 * therefore affects both the paragraph being written and any text inserted after it.
 * EscreveTrechos drives any EscritaRelatorio through a list of report runs. The writer relies on
 * doc.paragrafos holding at least one paragraph, since it uses back().
 */
#include "report_editor/escrita_relatorio.h"

#include "tools/relatorio_avaliando.h"

#include <cstdio>

namespace {
EscritaCaractere Caractere(unsigned mascara, bool bNegrito, bool bSublinhado) {
    EscritaCaractere e{mascara, {}};
    e.f.bNegrito = bNegrito;
    e.f.bSublinhado = bSublinhado;
    return e;
}
EscritaParagrafo Paragrafo_(unsigned mascara, bool bMarcador, std::vector<int> tabs = {},
                            int nRecuo = 0, int nDeslocamento = 0) {
    EscritaParagrafo e{mascara, {}};
    e.f.bMarcador = bMarcador;
    e.f.tabulacoes = std::move(tabs);
    e.f.nRecuoInicial = nRecuo;
    e.f.nDeslocamento = nDeslocamento;
    return e;
}
} // namespace

// The only format whose mask covers all six character fields, so writing it replaces whatever
// format was current.
const EscritaCaractere FC_INICIAL{MC_TAMANHO | MC_COR | MC_FACE | MC_ELEVACAO | MC_NEGRITO | MC_SUBLINHADO,
                                  {"Arial", 20, true, false, true, false, 0, 0}};
const EscritaCaractere FC_TITULO = Caractere(MC_NEGRITO | MC_SUBLINHADO, true, true);
const EscritaCaractere FC_NORMAL = Caractere(MC_NEGRITO | MC_SUBLINHADO, false, false);
const EscritaCaractere FC_LINHA_NEGRITO = Caractere(MC_NEGRITO | MC_SUBLINHADO, true, false);
const EscritaCaractere FC_SEM_NEGRITO = Caractere(MC_NEGRITO, false, false);

const EscritaParagrafo FP_ESQUERDA = Paragrafo_(MP_ALINHAMENTO, false);
const EscritaParagrafo FP_MARCADORES_TABS = Paragrafo_(MP_MARCADOR | MP_TABULACOES, true, {283, 2834});
const EscritaParagrafo FP_LISTA_SIMPLES = Paragrafo_(MP_MARCADOR, false);
const EscritaParagrafo FP_LISTA_MARCADORES = Paragrafo_(MP_MARCADOR, true);
// The tab bit with an empty list clears the tab stops, and the bullet is switched off.
const EscritaParagrafo FP_SEM_MARCADORES_TABS = Paragrafo_(MP_MARCADOR | MP_TABULACOES, false);
const EscritaParagrafo FP_TABS_TABELA = Paragrafo_(MP_TABULACOES, false, {283, 3401, 4535, 6236});
const EscritaParagrafo FP_TABS_CORRELACAO =
    Paragrafo_(MP_TABULACOES | MP_DESLOCAMENTO, false, {3401, 5102});
const EscritaParagrafo FP_NOME_CORRELACAO =
    Paragrafo_(MP_RECUO | MP_DESLOCAMENTO | MP_MARCADOR, true, {}, 0, 283);
const EscritaParagrafo FP_VALOR_CORRELACAO =
    Paragrafo_(MP_RECUO | MP_DESLOCAMENTO | MP_MARCADOR, false, {}, 283, 283);

const EscritaParagrafo FP_MARCADORES_AVALIANDO =
    Paragrafo_(MP_MARCADOR | MP_TABULACOES, true, {TABULACOES_RELATORIO[0], TABULACOES_RELATORIO[1]});

EscritaParagrafo FormatoPendente(int nDeslocamento) {
    return Paragrafo_(MP_DESLOCAMENTO, false, {}, 0, nDeslocamento);
}

// Copies only the fields whose bit is set in the mask and leaves the rest of destino as it was, so
// formats combine when several are applied in turn.
void AplicaCaractere(FormatoCaractere& d, const EscritaCaractere& e) {
    if (e.mascara & MC_NEGRITO) d.bNegrito = e.f.bNegrito;
    if (e.mascara & MC_SUBLINHADO) d.bSublinhado = e.f.bSublinhado;
    if (e.mascara & MC_FACE) d.face = e.f.face;
    if (e.mascara & MC_TAMANHO) d.nMeiosPontos = e.f.nMeiosPontos;
    if (e.mascara & MC_COR) d.cor = e.f.cor;
    if (e.mascara & MC_ELEVACAO) d.nElevacao = e.f.nElevacao;
}

void AplicaParagrafo(FormatoParagrafo& d, const EscritaParagrafo& e) {
    if (e.mascara & MP_ALINHAMENTO) d.alinhamento = e.f.alinhamento;
    if (e.mascara & MP_MARCADOR) d.bMarcador = e.f.bMarcador;
    if (e.mascara & MP_TABULACOES) d.tabulacoes = e.f.tabulacoes;
    if (e.mascara & MP_RECUO) d.nRecuoInicial = e.f.nRecuoInicial;
    if (e.mascara & MP_DESLOCAMENTO) d.nDeslocamento = e.f.nDeslocamento;
}

void EscritaGravada::DefineCaractere(const EscritaCaractere& formato) {
    AplicaCaractere(m_caractere, formato);
}

void EscritaGravada::DefineParagrafo(const EscritaParagrafo& formato) {
    AplicaParagrafo(doc.paragrafos.back().formato, formato);
}

void EscritaGravada::InsereTexto(const std::string& texto) {
    auto acrescenta = [this](std::string pedaco) {
        if (pedaco.empty())
            return;
        auto& trechos = doc.paragrafos.back().trechos;
        // Text in the same format as the last run extends that run, so consecutive inserts with an
        // unchanged format leave a single run.
        if (!trechos.empty() && trechos.back().formato == m_caractere)
            trechos.back().texto += pedaco;
        else
            trechos.push_back({m_caractere, std::move(pedaco)});
    };
    std::string pedaco;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c != '\r' && c != '\n') {
            pedaco += c;
            continue;
        }
        // A CR directly followed by LF is consumed as one break, so "a\r\nb" gives two paragraphs
        // while "a\n\nb" gives three, the middle one empty.
        if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n')
            ++i;
        acrescenta(std::move(pedaco));
        pedaco.clear();
        // The new paragraph copies the format of the one being left, so bullets and tabs set by
        // DefineParagrafo carry on over the inserted lines.
        Paragrafo novo;
        novo.formato = doc.paragrafos.back().formato;
        doc.paragrafos.push_back(std::move(novo));
    }
    acrescenta(std::move(pedaco));
}

int EscritaGravada::LarguraTexto(const std::string& texto) {
    // A fixed 100 per byte with no font measured, so a UTF-8 character of several bytes counts
    // once for each byte.
    return 100 * static_cast<int>(texto.size());
}

std::string EscritaGravada::DataLonga(int dia, int mes, int ano) {
    char s[40];
    // Numbers only: 1, 2, 3 gives "1 de 2 de 3".
    std::snprintf(s, sizeof s, "%d de %d de %d", dia, mes, ano);
    return s;
}

std::vector<std::string> EscritaGravada::Linhas() const {
    std::vector<std::string> linhas;
    // One line per paragraph, including an empty last paragraph left by a trailing break.
    for (const auto& p : doc.paragrafos)
        linhas.push_back(p.Texto());
    return linhas;
}

void EscreveTrechos(EscritaRelatorio& saida, const std::vector<TrechoRelatorio>& trechos) {
    // The initial formats come first so that the runs start from a known character and paragraph
    // format, whatever the writer held before.
    saida.DefineCaractere(FC_INICIAL);
    saida.DefineParagrafo(FP_ESQUERDA);
    for (const TrechoRelatorio& t : trechos) {
        switch (t.tipo) {
        case TrechoRelatorio::Titulo:
        case TrechoRelatorio::Normal:
            saida.DefineCaractere(t.tipo == TrechoRelatorio::Titulo ? FC_TITULO : FC_NORMAL);
            saida.InsereTexto(t.texto);
            break;
        case TrechoRelatorio::InicioLista:
            // A list format is set on the current paragraph; with EscritaGravada the following
            // paragraphs copy it until FimLista replaces it.
            saida.DefineParagrafo(FP_MARCADORES_AVALIANDO);
            break;
        case TrechoRelatorio::FimLista:
            saida.DefineParagrafo(FP_SEM_MARCADORES_TABS);
            break;
        }
    }
}
