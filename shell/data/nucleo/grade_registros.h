// The working copy of a model's observations (or properties to be appraised) while the
// data window shows them: the rows of the grid with their marks, texts, full values and
// cell formats, every row operation of the editors, and the write-back into the records.
// No windows here: the grid asks this class for texts and formats and hands it edits.
#pragma once

#include "model/arquivo_modelo.h"
#include "platform/grade/nucleo/texto_grade.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Notificador;

// Projecao: the projection window's list, the appraisal rows with the dependent's column
// ("Valor Médio") and "Valor Mínimo", "Valor Máximo", "Valor RNA" after the variables.
enum class TipoGradeRegistros { Dados, Avaliandos, Projecao };
enum class MarcaLinha : uint8_t { Habilitada, Excluida, Validacao };
enum class EstiloCelula { Negrito, Italico, Sublinhado };
enum class ResultadoEdicao { SemMudanca, Alterada, Recusada };

// Columns of both grids: mark, number, five texts, then the variables.
inline constexpr int COLUNA_MARCA = 0;
inline constexpr int COLUNA_NUMERO = 1;
inline constexpr int PRIMEIRA_COLUNA_TEXTO = 2;
inline constexpr int PRIMEIRA_COLUNA_VALOR = 7;
// The background of a validation row's mark (Windows colour value, 0x00BBGGRR).
inline constexpr int32_t COR_VALIDACAO = 16028268;
// Largest magnitude a typed value may have: what LeNumero reads without clamping.
inline constexpr double LIMITE_VALOR_DIGITADO = 999999999999.9999;

// Texts of this editor that the string table does not number.
inline constexpr char MSG_ACESSO_NEGADO[] = "Acesso ao arquivo negado !";
inline constexpr char MSG_EXCLUIR_VARIOS[] = "Deseja excluir os %1 dados selecionados ?";
inline constexpr char MSG_AMOSTRA_INCOMPLETA[] =
    "Apenas %1 dados estavam disponíveis para a validação; todos foram selecionados.";

// An edit refused without a word while a paste collects its refusals.
struct RecusaEdicao {
    int linha = 0, coluna = 0; // grid coordinates
    std::string motivo;
    // The text, when the paste's own separators refused it: a thousands group by the dot
    // where the dot is the decimal mark ("6.575"), or a value holding the comma where the
    // comma is none ("1,167"); empty otherwise.
    std::string milhar;
};

// How a paste reads its values, settled once before it stores anything.
// DoUsuario: by the user's separators; PontoDecimal: the dot is the paste's decimal mark, so
// a value holding the thousands separator and no decimal separator ("6.575"), or holding the
// user's decimal separator ("1,167": there a thousands separator), is refused;
// VirgulaMilhar: the comma separates the paste's thousands, so a value holding it is refused;
// Cancelada: the user chose to paste nothing.
enum class LeituraColagem { DoUsuario, PontoDecimal, VirgulaMilhar, Cancelada };

// A pasted number that its column's decimals changed: the value read differs from the value
// the cell keeps ("6,789" kept as 6,78 in a column of 2 decimals; "6,780" is no such value).
struct CorteColagem {
    int linha = 0, coluna = 0; // grid coordinates
    std::string colado;        // the field as pasted, without the blanks around it
    std::string guardado;      // what the cell shows of the value kept
};

// What a paste left out: lines past the rows the grid could take, fields past the last
// column, the cells refused (in the order they were met), and the values cut to their
// columns' decimals (how many, and the first).
struct ResumoColagem {
    int nLinhasFora = 0;
    int nColunasFora = 0;
    int nLinhasExcluidas = 0; // new rows the paste left without a value: excluded
    std::vector<RecusaEdicao> recusas;
    LeituraColagem leitura = LeituraColagem::DoUsuario;
    int nCortados = 0;
    CorteColagem primeiroCorte;
};

// Texts of the paste that the string table does not number.
inline constexpr char MSG_COLAGEM_ADICIONAR[] =
    "Os dados colados têm %1 além da última linha da grade.\nDeseja adicionar as linhas "
    "necessárias ?";
inline constexpr char MSG_COLAGEM_MILHAR[] = "Nos dados colados, o ponto em %1 separa os milhares?";
inline constexpr char MSG_COLAGEM_VIRGULA[] =
    "Nos dados colados, a vírgula em %1 separa os milhares?";
inline constexpr char MSG_CAMPO_VAZIO[] = "O campo colado está vazio.";

// How many fields of the pasted lines (the first nLinhas) fall past the nLivres columns
// from the start column to the last: empty fields there are no column.
int ColunasForaColagem(const LinhasColagem& linhas, std::size_t nLinhas, int nLivres);

// One row of the grid: the record it came from and what the grid shows of it.
struct LinhaRegistro {
    int nNumero = 0; // 1-based record number shown in column 1
    MarcaLinha marca = MarcaLinha::Habilitada;
    std::array<std::string, 5> textos; // UTF-8
    std::vector<double> valores;
    uint64_t mascaraEditada = 0; // value cells typed since the grid was filled
    // Projecao: value cells that hold no number and show nothing (a new row's, a cleared
    // one, the results of a row that could not be projected). They store 0.
    uint64_t mascaraVazia = 0;
    // Value cells of a row added in this window (or of the empty row of a model without
    // observations) that no edit has given a value yet: they hold the new row's 0.
    uint64_t mascaraNova = 0;
    // Formats of columns 2.. (five texts, then the variables); null while all are default.
    std::unique_ptr<std::vector<FormatoCelula>> formatos;
};

class GradeRegistros {
public:
    GradeRegistros(TipoGradeRegistros tipo, CabecalhoModelo& cab, Notificador& notificador);

    // Fills the rows from the records. With null (the records could not be loaded) the
    // grid stays read-only with numbered empty rows and never writes anything back.
    void Preenche(const ListaDados* dados);
    void Preenche(const ListaAvaliandos* avaliandos);
    // Projecao: rows made by the program (a Monte Carlo list), each the K values of the
    // model's variables in model order, the dependent's in "Valor Médio". A generated list
    // is never stored, its rows are added even while the model is locked, and its address
    // columns are headed "Logradouro", "Complemento", ...
    void PreencheGerada(const std::vector<std::vector<double>>& linhas);
    bool Gerada() const { return m_bGerada; }

    TipoGradeRegistros Tipo() const { return m_tipo; }
    int Linhas() const { return static_cast<int>(m_linhas.size()); } // data rows, no header
    int Colunas() const { return PRIMEIRA_COLUNA_VALOR + m_nVariaveis; }
    int Variaveis() const { return m_nVariaveis; }
    const LinhaRegistro& Linha(int i) const { return m_linhas[static_cast<std::size_t>(i)]; }
    int MaximoLinhas() const;

    // Grid coordinates: row 0 is the heading, rows 1..Linhas() the records.
    std::string Texto(int linha, int coluna) const;
    FormatoCelula Formato(int linha, int coluna) const;
    int LimiteColuna(int coluna) const;
    // Width of a column in twips, as the header stores it.
    int LarguraColuna(int coluna) const;
    // The label of the data bar: "%.4d/%s".
    std::string Rotulo(int linha, int coluna) const;
    bool EhColunaValor(int coluna) const {
        return coluna >= PRIMEIRA_COLUNA_VALOR && coluna < Colunas();
    }
    bool Editavel(int linha, int coluna) const;
    // Projecao: the first of the four result columns (model variable K − 1), as a value index.
    int PrimeiroResultado() const { return m_nVariaveis - 4; }
    // A computed value (a projection's result) of row linha (1-based): shown and stored,
    // neither an edit nor a change of the model.
    void DefineResultado(int linha, int v, double valor);
    // Projecao: the four result cells of row linha emptied (no estimate for the row).
    void LimpaResultados(int linha);
    // Whether value v of row linha shows nothing (projection list only).
    bool Vazio(int linha, int v) const;
    // Projecao: some enabled independent variable of row linha has an empty cell, so the
    // row cannot be projected.
    bool FaltaValor(int linha) const;

    bool Bloqueado() const;
    bool SomenteLeitura() const { return m_bSomenteLeitura; }
    bool Modificado() const { return m_bModificado; }
    bool DadosAlterados() const { return m_bDadosAlterados; }
    void DefineModificado(bool b) { m_bModificado = b; }
    int Habilitados() const { return m_nHabilitados; }
    int Validacao() const { return m_nValidacao; }

    // A value text is refused (with a message) when it is not a number as the user's
    // separators write it (NumeroDigitadoValido), or reads beyond the typed-value limit;
    // while a paste runs, an empty one too (a sheet's blank is a value nobody knows), except
    // in the projection's list, where it empties the cell. True when acceptable.
    bool ValidaTexto(int linha, int coluna, const std::string& texto, bool bAvisa = true);
    // Why a value text is refused (the message the user sees); empty when it is accepted.
    std::string MotivoRecusa(int coluna, const std::string& texto) const;
    // How a paste reads its values, from the fields bound for value columns: linhas as
    // DivideColagem splits the text, colunas[j] the grid column of each line's field j (-1
    // or missing: none). Only where the user's thousands separator is the dot:
    // - a value refused by the user's separators that is a number with the dot as decimal
    //   mark ("0.538") makes the paste PontoDecimal;
    // - otherwise, when no value holds the decimal separator or two or more thousands
    //   separators ("1.250.000" can only be thousands) and a value has one dot before
    //   exactly three digits ("6.575", "-93.620": a column rounded to three decimals),
    //   the user is asked once, quoting the first such value: "Sim" (the default) reads by
    //   the user's separators, "Não" is PontoDecimal, "Cancelar" Cancelada;
    // - otherwise, when no value holds a dot or a comma that cannot separate thousands
    //   ("2,5", "0,500": the comma is decimal) and a value bound for a column shown with
    //   fewer than three decimals has one comma before exactly three digits ("297,000"),
    //   the user is asked once, quoting the first such value: "Não" (the default) reads by
    //   the user's separators, "Sim" is VirgulaMilhar, "Cancelar" Cancelada.
    LeituraColagem DecideLeituraColagem(const LinhasColagem& linhas,
                                        const std::vector<int>& colunas);
    // The value the question of DecideLeituraColagem quotes; empty when it asks nothing.
    std::string MilharDuvidoso(const LinhasColagem& linhas, const std::vector<int>& colunas) const;
    // A paste starts: until TerminaColagem, refused edits, and values cut to their column's
    // decimals, are recorded in resumo instead of being told one by one (the paste tells them
    // in one message), and values are read as leitura says.
    void IniciaColagem(LeituraColagem leitura, ResumoColagem& resumo);
    void TerminaColagem();
    // After a paste into the observations: each enabled row of linhas (grid rows, blank lines
    // included) where a value cell of colunas (the paste's grid columns) still holds a new
    // row's 0 is excluded from the calculation, and counted in resumo.
    void ExcluiLinhasSemValor(const std::vector<int>& linhas, const std::vector<int>& colunas,
                              ResumoColagem& resumo);
    // Stores an edit: a value is read and shown again at the variable's decimals; a text
    // keeps what its field can hold. An unchanged text changes nothing. Unless the edit is
    // refused, mostrado (when given) receives the text the cell shows afterwards.
    ResultadoEdicao DefineTexto(int linha, int coluna, const std::string& texto,
                                std::string* mostrado = nullptr);

    // The one message of a paste (empty when everything was pasted as it reads): the lines
    // and columns left out, the first refused cell with the reason and how many were refused,
    // and the values the columns' decimals cut, the first with the value kept, and how to
    // keep them whole.
    std::string TextoColagem(const ResumoColagem& resumo) const;
    // The question asked when a paste has nFaltam lines past the last row.
    static std::string PerguntaColagem(int nFaltam);

    // Row operations (row arguments in grid coordinates). Each is refused with string
    // 312 while the model is locked. They return false when nothing changed.
    bool IncluiDado();
    // Adds n rows at once; past the largest number of rows it adds what fits and says so.
    // The number of rows added.
    int IncluiDados(int n);
    // Observations: deletes the rows given; appraisal: only linhaAtual. The new current row
    // comes back in linhaAtual.
    bool ExcluiLinhas(std::vector<int> linhas, int& linhaAtual);
    bool AlternaHabilitacao(int linha, bool bHabilitada);
    bool AlternaValidacao(int linha, bool bMarcada);
    // Draws the validation sample: percentual % of the enabled count, without replacement
    // from the enabled unmarked rows. The number of rows drawn.
    int SelecionaAmostra(int percentual);
    bool ReconsideraValidacao();
    bool AplicaCor(int linha, int coluna, int32_t cor, bool bFundo);
    bool AlternaEstilo(int linha, int coluna, EstiloCelula estilo);

    // Sorts the rows by a grid column (its text, numerically for variable columns). The
    // key the model stores when the sort was chosen in the dialog.
    void Classifica(int coluna, bool bCrescente);
    // The rows in a new order: ordem[i] is the old index of new row i.
    void Reordena(const std::vector<int>& ordem);
    // The sort stored in the model at opening: a key this grid lacks leaves number order.
    void ReclassificaInicial();
    // Stores a sort chosen by the user into the model header.
    void GravaClassificacao(int chave, bool bCrescente);

    // Writes the rows into the records (hint 4). larguras: every column's width in twips.
    // False when nothing was modified or the grid is read-only.
    bool GravaGrade(ListaDados& dados, const std::vector<int>& larguras);
    bool GravaGrade(ListaAvaliandos& avaliandos, const std::vector<int>& larguras);

private:
    bool RecusaBloqueado();
    void Recusa(int linha, int coluna, const std::string& motivo, std::string milhar = {});
    // "na linha N, coluna X" of a paste's message: the row's record number, the column's name.
    std::string LocalColagem(int linha, int coluna) const;
    // DecideLeituraColagem without the question: its value in duvida (empty: none).
    LeituraColagem AnalisaColagem(const LinhasColagem& linhas, const std::vector<int>& colunas,
                                  std::string& duvida) const;
    // A value the user's separators read as a thousands group alone ("6.575").
    static bool SoMilhar(const std::string& texto);
    // MotivoRecusa and ValidaTexto, giving the value read from an accepted text.
    std::string MotivoRecusa(int coluna, const std::string& texto, double& lido) const;
    bool ValidaTexto(int linha, int coluna, const std::string& texto, bool bAvisa, double& lido);
    // A value text the current paste's reading refuses though the user's separators read it.
    bool RecusadoNaColagem(const std::string& texto) const;
    void AcrescentaLinhaInicial();
    LinhaRegistro LinhaVazia(int numero) const;
    // A row the user adds: every value cell still to be given.
    LinhaRegistro LinhaNova(int numero) const;
    FormatoCelula& FormatoEditavel(LinhaRegistro& l, int coluna);
    void MarcaAlteracao(bool bDados);
    void GravaLarguras(const std::vector<int>& larguras);
    // The projection list's network column ("Valor RNA", value v) while no network is
    // trained: hidden, whatever width is stored, and saving the list keeps that width.
    bool RedeOculta(int v) const {
        return m_tipo == TipoGradeRegistros::Projecao && v == PrimeiroResultado() + 3 &&
               !m_cab.bRedeTreinada;
    }
    int Decimais(int v) const;

    TipoGradeRegistros m_tipo;
    CabecalhoModelo& m_cab;
    Notificador& m_notificador;
    int m_nVariaveis = 0;
    std::vector<LinhaRegistro> m_linhas;
    bool m_bSomenteLeitura = false;
    bool m_bGerada = false;
    bool m_bModificado = false;
    bool m_bDadosAlterados = false;
    int m_nHabilitados = 0;
    int m_nValidacao = 0;
    // Where refusals and cuts go while a paste runs; null otherwise.
    ResumoColagem* m_pColagem = nullptr;
    LeituraColagem m_leituraColagem = LeituraColagem::DoUsuario;
    bool m_bAvisando = false;
};
