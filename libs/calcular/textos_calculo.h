// The calculation library's own message texts (UTF-8).
#pragma once

// Title text kept with the library's messages.
inline constexpr char TITULO_MENSAGEM[] = "Quelto Windows";
inline constexpr char MSG_CALCULO_INDETERMINADO[] = "Cálculo indeterminado !";
inline constexpr char MSG_GERANDO_RESULTADOS[] = "Gerando Resultados Estatísticos !";
inline constexpr char MSG_LEITURA_DADOS[] =
    "Não foi possível ler os dados do modelo: o arquivo está incompleto ou danificado !";
inline constexpr char MSG_GRAVACAO_MODELO[] =
    "Não foi possível gravar os resultados no arquivo do modelo ! O arquivo não foi alterado.";
// States the required layout: the dependent enabled as the last variable, and at least one enabled
// independent.
inline constexpr char MSG_POUCAS_VARIAVEIS[] =
    "O cálculo exige a variável dependente habilitada como última variável e ao menos uma "
    "variável independente habilitada !";
inline constexpr char MSG_SEM_DADOS[] = "Não há dados habilitados para o cálculo !";
// %1 and %2 are placeholders for, in that order, the number of enabled data and the number of the
// equation's coefficients.
inline constexpr char MSG_DADOS_INSUFICIENTES[] =
    "O número de dados habilitados (%1) deve ser maior que o número de coeficientes da "
    "equação (%2) !";
inline constexpr char MSG_DEPENDENTE_CONSTANTE[] =
    "A variável dependente apresenta o mesmo valor em todos os dados habilitados: o cálculo "
    "é indeterminado !";

// Texts of the variable analysis.
inline constexpr char TXT_ANALISANDO[] = "Analisando a variável ";
// The analysis texts follow the variable's name, hence the leading period; AnalisaVariaveis adds
// the line break.
inline constexpr char TXT_ANALISE_OK[] = ".  OK !";
inline constexpr char TXT_ANALISE_CONSTANTE[] = ".  Apresenta valores constantes !";
