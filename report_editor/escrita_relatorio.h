// The writing operations of the program's statistical reports: a character format and a
// paragraph format, each applied with a mask of the fields it sets, and text inserted at
// the insertion point. The report view implements them on its text control; the recording
// form builds the same document in memory.
#pragma once

#include "report_editor/texto_rico.h"

#include <string>

enum MascaraCaractere : unsigned {
    MC_NEGRITO = 1, MC_SUBLINHADO = 2, MC_FACE = 4, MC_TAMANHO = 8, MC_COR = 16, MC_ELEVACAO = 32,
};
enum MascaraParagrafo : unsigned {
    MP_ALINHAMENTO = 1, MP_MARCADOR = 2, MP_TABULACOES = 4, MP_RECUO = 8, MP_DESLOCAMENTO = 16,
};

struct EscritaCaractere {
    unsigned mascara = 0;
    FormatoCaractere f;
};
struct EscritaParagrafo {
    unsigned mascara = 0;
    FormatoParagrafo f;
};

// The formats the reports use (each sets only the fields of its mask).
extern const EscritaCaractere FC_INICIAL, FC_TITULO, FC_NORMAL, FC_LINHA_NEGRITO, FC_SEM_NEGRITO;
extern const EscritaParagrafo FP_ESQUERDA, FP_MARCADORES_TABS, FP_LISTA_SIMPLES, FP_LISTA_MARCADORES,
    FP_SEM_MARCADORES_TABS, FP_TABS_TABELA, FP_TABS_CORRELACAO, FP_NOME_CORRELACAO,
    FP_VALOR_CORRELACAO, FP_MARCADORES_AVALIANDO;
// Only the offset of the following lines, in twips.
EscritaParagrafo FormatoPendente(int nDeslocamento);

void AplicaCaractere(FormatoCaractere& destino, const EscritaCaractere& e);
void AplicaParagrafo(FormatoParagrafo& destino, const EscritaParagrafo& e);

class EscritaRelatorio {
public:
    virtual ~EscritaRelatorio() = default;
    virtual void DefineCaractere(const EscritaCaractere& formato) = 0;
    // The paragraph of the insertion point.
    virtual void DefineParagrafo(const EscritaParagrafo& formato) = 0;
    // UTF-8; CR LF, a lone LF and a lone CR each end a paragraph. No undo step.
    virtual void InsereTexto(const std::string& texto) = 0;
    // Width in twips of the text in 10-point Arial on the screen.
    virtual int LarguraTexto(const std::string& texto) = 0;
    // The user's long date format; empty when the date does not exist.
    virtual std::string DataLonga(int dia, int mes, int ano) = 0;
};

// The report in memory, as the view would hold it.
class EscritaGravada : public EscritaRelatorio {
public:
    DocumentoRico doc;
    void DefineCaractere(const EscritaCaractere& formato) override;
    void DefineParagrafo(const EscritaParagrafo& formato) override;
    void InsereTexto(const std::string& texto) override;
    int LarguraTexto(const std::string& texto) override;
    std::string DataLonga(int dia, int mes, int ano) override;
    // Every paragraph's text.
    std::vector<std::string> Linhas() const;

private:
    FormatoCaractere m_caractere;
};

// The appraisal report's runs (headings bold and underlined, the rest plain, the two
// bulleted lists) written from the report's initial format.
struct TrechoRelatorio;
void EscreveTrechos(EscritaRelatorio& saida, const std::vector<TrechoRelatorio>& trechos);
