// The model window's commands: their ids (the menu and tool-bar ids of the program), the
// result-window slots they open, their enabling rules and the guards that run before
// them. Plain rules over the model header, so they are the same for a window and a test.
#pragma once

#include "model/registros.h"

#include <optional>
#include <string>

namespace cmd {
// Model window
inline constexpr int EDITAR_DADOS = 32831;
inline constexpr int OPERAR_DADOS = 32834;
inline constexpr int RECONSIDERAR_DADOS = 32835;
inline constexpr int DIST_FREQUENCIA = 32838;
inline constexpr int CALCULADORA = 32848;
inline constexpr int CALCULAR = 32849;
inline constexpr int CORRELACOES = 32850;
inline constexpr int DESPROTEGER = 32851;
inline constexpr int EQUACAO = 32852;
inline constexpr int MODELOS = 32853;
inline constexpr int ANALISE_VARIANCIA = 32854;
inline constexpr int K_MEDIAS = 32855;
inline constexpr int MONTE_CARLO = 32856;
inline constexpr int NBR = 32857;
inline constexpr int OUTLIERS = 32858;
inline constexpr int PCA = 32859;
inline constexpr int PROJETAR = 32860;
inline constexpr int RESIDUOS = 32862;
inline constexpr int RESIDUOS_VARIAVEIS = 32863;
inline constexpr int RESULTADOS = 32864;
inline constexpr int TREINAMENTO_RNA = 32867;
inline constexpr int VALIDACAO = 32868;
inline constexpr int PERSONALIZAR_GRAFICOS = 32874;
inline constexpr int ADERENCIA = 32876;
inline constexpr int GRAFICO_VARIAVEIS = 32877;
inline constexpr int EXPORTAR = 32882;
inline constexpr int PROPRIEDADES = 32884;
inline constexpr int HABILITAR_VARIAVEIS = 32918;
inline constexpr int ALTERAR_NOME = 32919;
// The standard normal table's window (no menu item sends it).
inline constexpr int TABELA_NORMAL = 32911;
inline constexpr int TIPOLOGIAS = 32920;
inline constexpr int EXCLUIR_VARIAVEL = 32921;
inline constexpr int EXIBIR_VARIAVEIS = 32922;
inline constexpr int INCLUIR_VARIAVEL = 32923;
inline constexpr int OPERAR_VARIAVEL = 32924;
inline constexpr int TERMO_DEPENDENTE = 32925;
inline constexpr int CONFIGURAR_PAGINA = 57605;
inline constexpr int BARRA_CAMPOS = 59502;
// The data window's and the result tables' sort
inline constexpr int CLASSIFICAR = 32830;
// Model view
inline constexpr int ALTERNAR_CORES = 32926;
inline constexpr int SALVAR_CONFIGURACOES = 32934;
inline constexpr int LINHAS_GRADE = 32940;
inline constexpr int EXIBIR_SELECAO = 32942;
inline constexpr int LINHA_VERTICAL = 32943;
// Application and main window
inline constexpr int NOVO = 57600;
inline constexpr int ABRIR = 57601;
inline constexpr int FECHAR = 57602;
inline constexpr int SALVAR = 57603;
inline constexpr int SALVAR_COMO = 57604;
inline constexpr int CONFIGURAR_IMPRESSORA = 57606;
inline constexpr int IMPRIMIR = 57607;
inline constexpr int VISUALIZAR_IMPRESSAO = 57609;
inline constexpr int ARQUIVO_RECENTE_1 = 57616;
inline constexpr int SAIR = 57665;
inline constexpr int COPIAR = 57634;
inline constexpr int SOBRE = 57664;
inline constexpr int AJUDA_TOPICOS = 57667;
inline constexpr int AJUDA_CONTEXTO = 57669;
inline constexpr int DICA_DO_DIA = 372;
inline constexpr int ORGANIZAR_BARRAS = 32847;
inline constexpr int IMPORTAR_BANCO = 32888;
inline constexpr int ESTILO_XP = 32949;
inline constexpr int BARRA_PADRAO = 59392;
inline constexpr int BARRA_STATUS = 59393;
inline constexpr int BARRA_EDICAO = 59500;
inline constexpr int BARRA_EXIBICAO = 59501;
inline constexpr int BARRA_ESTATISTICA = 59504;
inline constexpr int BARRA_FORMATACAO = 59503;
} // namespace cmd

// The document's result-window slots, in the order the model window closes them.
enum class SlotJanela {
    DistFrequencia,
    Equacao,
    Residuos,
    ResiduosVariaveis,
    Projecao,
    MonteCarlo,
    Correlacoes,
    ExibirVariaveis,
    Dados,
    Aderencia,
    GraficoVariaveis,
    Validacao,
    NBR,
    PCA,
};
inline constexpr int NUMERO_SLOTS = 14;

// The slot a window-opening command fills, nothing for any other command.
std::optional<SlotJanela> SlotDoComando(int id);

// The enabling rule of a model command over the header (true for a command without one).
bool RegraHabilitacao(int id, const CabecalhoModelo& cab);

// The model is locked: protected and not unlocked in this session, or open for reading
// only while another instance holds it.
bool ModeloBloqueado(const CabecalhoModelo& cab);
// Number of enabled variables among 0 .. nVariaveis-1.
int VariaveisHabilitadas(const CabecalhoModelo& cab);

// The guards; each returns its message when it fails.
std::optional<std::string> GuardaProtecao(const CabecalhoModelo& cab);
std::optional<std::string> GuardaVariaveis(const CabecalhoModelo& cab);
std::optional<std::string> GuardaDados(const CabecalhoModelo& cab);
// The limit of 40 variables of 32923 and 32924.
std::optional<std::string> GuardaLimiteVariaveis(const CabecalhoModelo& cab);

// Texts of the model window that are not in the string table.
namespace textos_comandos {
inline constexpr const char* DEPENDENTE_DESABILITADA = "A variável dependente não está habilitada !";
inline constexpr const char* VARIAVEIS_INSUFICIENTES = "Número de variáveis insuficiente ! ";
inline constexpr const char* DADOS_INSUFICIENTES = "Número de dados insuficiente !";
inline constexpr const char* ROTINA_CALCULO = "Não foi possível executar a rotina de cálculo !";
inline constexpr const char* EXPORTADO = "Modelo exportado com sucesso";
inline constexpr const char* NAO_EXPORTADO = "Não foi possível exportar o modelo";
inline constexpr const char* TREINAMENTO_FALHOU = "Não foi possível concluir o treinamento!";
inline constexpr const char* ABRIR_FALHOU = "Não foi possível abrir o arquivo selecionado!";
inline constexpr const char* TITULO_EXPORTAR = "Exportar dados - Salvar Como";
inline constexpr const char* FILTRO_EXPORTAR =
    "Tramvo Windows 5 (*.tzw)|*.tzw|Planilha do Excel (*.xls)|*.xls";
inline constexpr int TIPO_PLANILHA = 1; // the workbook's place in FILTRO_EXPORTAR
inline constexpr const char* PROPRIEDADES_MODELO = "Propriedades do Modelo";
} // namespace textos_comandos

// The framework's save question for a document title.
std::string PerguntaSalvar(const std::string& titulo);
