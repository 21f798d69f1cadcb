// Measurement units of the report editor (ruler, paragraph, tabs, margins): the table,
// lengths typed and shown in the current unit, and the per-type editor options.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct MeasurementUnit {
    int nTwipsPorUnidade;
    int nPassoPequeno, nPassoMedio, nPassoGrande;
    int nPassoMinimo; // the ruler snaps to it
    int nIdAbreviacao;
    int bEspaco;      // a blank between number and abbreviation
    std::string abreviacao;
};

inline constexpr int NUM_UNIDADES = 7;
inline constexpr int UNIDADE_CENTIMETRO = 1;

// Built before anything else; LoadUnitNames fills the abbreviations from the string table.
std::array<MeasurementUnit, NUM_UNIDADES>& MeasurementUnitTable();
void LoadUnitNames();

// nUnidade: the current unit (0..3). The decimal separator is the user's (Separadores()).
bool ParseMeasure(std::string_view texto, int nUnidade, int& twips);
std::string FormatMeasure(int twips, int nDecimais, int nUnidade);
// A decimal number in the user's locale (optional sign, digits, one separator) from texto[i];
// i ends after it. False when there is no digit.
bool LeNumeroDecimal(std::string_view texto, std::size_t& i, double& valor);

// Font sizes of the format bar, in twips: the text of a size (whole or half points, the
// user's separator; empty for a negative size), the size of a text (TAMANHO_NENHUM when
// blank, TAMANHO_INVALIDO when not a number alone, 0 for a negative number), and the
// message of a size the bar refuses (291 not a number, 289 outside 1..1638 points; 0 none).
inline constexpr int TAMANHO_NENHUM = -1, TAMANHO_INVALIDO = -2;
std::string TextoTamanhoFonte(int twips);
int LeTamanhoFonte(std::string_view texto);
int ErroTamanhoFonte(int twips);

struct OpcoesPrograma;
struct OpcoesEditor;
// The options record of a document type: 3 and 4 "Word6", 5 "Write", 6 "RTF", 7 and 8
// "Text", any other type a fifth record that is never stored.
OpcoesEditor& LookupTypeOptions(OpcoesPrograma& opcoes, int tipo);
// The primary or the auxiliary tool-bar layout of a type's record.
std::vector<std::uint8_t>& LookupTypeDockLayout(OpcoesPrograma& opcoes, int tipo, bool bPrimario);
