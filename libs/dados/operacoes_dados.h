// The four operations of the data library on a model held in memory (header and
// records): delete and add variables, change observations selected by a value, and
// derive a new variable from others. Each leaves the model not calculated and its
// network not trained, and keeps the dependent variable last.
#pragma once

#include "model/arquivo_modelo.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum ComparacaoDado { COMP_MAIOR_IGUAL = 0, COMP_MENOR_IGUAL = 1, COMP_IGUAL = 2 };
enum AcaoDado { ACAO_EXCLUIR = 0, ACAO_DESCONSIDERAR = 1, ACAO_ALTERAR = 2 };
enum OperacaoVariavel {
    OPER_SOMA = 0,
    OPER_SUBTRACAO = 1,
    OPER_MULTIPLICACAO = 2,
    OPER_DIVISAO = 3,
    OPER_LOG = 4,
    OPER_POTENCIA = 5,
};
enum FonteOperando { FONTE_VARIAVEL_B = 0, FONTE_PARAMETRO_X = 1 };

// Texts of the data library's dialogs.
namespace TextosDados {
inline constexpr const char* SelecioneExcluir = "Selecione pelo menos uma variável a excluir !";
inline constexpr const char* MinimoVariaveis =
    "Número mínimo de variáveis não poderá ser menor do que 2 !";
inline constexpr const char* ConfirmaExcluir = "Deseja excluir as variáveis selecionadas !";
inline constexpr const char* DesejaCancelar = "Deseja Cancelar ?";
inline constexpr const char* LimiteEsgotado =
    "Não foi possível incluir novas variáveis. Limite esgotado!";
inline constexpr const char* SelecioneIncluir = "Selecione ou inclua pelo menos uma variável !";
inline constexpr const char* ConfirmaOperacao = "Deseja efetuar a Operação ?";
inline constexpr const char* NomeInvalido = "Nome para variável inválido !";
inline constexpr const char* NumeroInvalido = "Este não é um número válido!";
inline constexpr const char* OperacaoIlegal = "Operação matemática ilegal !";
inline constexpr const char* FalhaLeitura = "Não foi possível ler o modelo.";
inline constexpr const char* FalhaGravacao =
    "Não foi possível gravar o modelo. O arquivo não foi alterado.";
} // namespace TextosDados

// A variable to add: a typed name (TIPO_PROXY, 2 decimals, no description) or an entry
// of the common-variable library.
struct NovaVariavel {
    std::string nome; // UTF-8
    std::string descricao;
    int nTipo = TIPO_PROXY;
    int nCasasDecimais = 2;
};

// The message that refuses deleting these variables, or nullptr when it may go on.
const char* VerificaExclusaoVariaveis(const CabecalhoModelo& cab,
                                      const std::vector<int>& selecionadas);
// Deletes the selected independent variables (model indexes below K-1).
void ExcluiVariaveisModelo(CabecalhoModelo& cab, ListaDados& dados, ListaAvaliandos& avaliandos,
                           std::vector<int> selecionadas);
// How many more variables fit (40 - K).
int VagasVariaveis(const CabecalhoModelo& cab);
// Adds the variables before the dependent; the last one added takes the dependent's old
// place. False (nothing changed) when they do not fit.
bool IncluiVariaveisModelo(CabecalhoModelo& cab, ListaDados& dados, ListaAvaliandos& avaliandos,
                           const std::vector<NovaVariavel>& novas);
// Removes, disregards or changes the observations whose value of v compares with p.
// Returns the number of observations that matched.
int OperaDadosModelo(CabecalhoModelo& cab, ListaDados& dados, int v, ComparacaoDado comparacao,
                     double p, AcaoDado acao, double novoValor);
// Creates the variable a (op) b-or-x just before the dependent. False on an illegal
// mathematical operation (or a model with no room): the model is then left unchanged.
bool OperaVariaveisModelo(CabecalhoModelo& cab, ListaDados& dados, ListaAvaliandos& avaliandos,
                          int a, int b, OperacaoVariavel op, FonteOperando fonte, double x,
                          std::string_view nome);

// A number typed in the dialogs' edits: the start of the text as a number in the user's
// locale (0 when it does not start with one), and the text the edit then shows ("%-13.4f").
double LeNumeroEdicao(std::string_view texto);
std::string FormataNumeroEdicao(double valor);

enum class ResultadoReescrita { Ok, FalhaLeitura, FalhaGravacao, Recusada };
// Reads header and records of the file, applies the operation (which returns false to
// refuse), marks the model not calculated and its network not trained, and rewrites the
// whole file safely. Anything but Ok leaves the file as it was.
ResultadoReescrita ReescreveModelo(
    const std::filesystem::path& arquivo,
    const std::function<bool(CabecalhoModelo&, ListaDados&, ListaAvaliandos&)>& operacao);
