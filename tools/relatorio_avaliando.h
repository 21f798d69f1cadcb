// The appraisal report of one property as runs of text for the report editor: headings
// bold and underlined, the rest plain, and the two bulleted lists with their tab stops.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct TrechoRelatorio {
    enum Tipo { Titulo, Normal, InicioLista, FimLista };
    Tipo tipo = Normal;
    std::string texto; // empty for the list switches
};
// Tab stops of the bulleted lists, in twips.
inline constexpr int TABULACOES_RELATORIO[2] = {283, 3968};

using ItemRelatorio = std::pair<std::string, std::string>; // caption, value as displayed

struct DadosRelatorioAvaliando {
    std::string szReferencia;
    std::string szData; // "dd/mm/yyyy"
    std::string endereco, complemento, bairro, municipio, uf;
    std::vector<ItemRelatorio> variaveis; // enabled independents, model order
    std::string estimativa;               // "Moda", "Mediana" or "Média"
    ItemRelatorio nivel;                  // "Nível de Confiança" and its value
    // "Valor Unitário" and "Valor Total": their "Médio", "Mínimo IC", "Máximo IC" items.
    std::string rotuloUnitario = "Valor Unitário", rotuloTotal = "Valor Total";
    std::vector<ItemRelatorio> unitario, total;
};

// "dd/mm/yyyy" as "segunda-feira, 16 de dezembro de 2024"; the text as given when it is
// not a valid date.
std::string DataPorExtenso(const std::string& data);

std::vector<TrechoRelatorio> MontaRelatorioAvaliando(const DadosRelatorioAvaliando& d);
