/*
 * Builds the appraisal report as typed text runs. DataPorExtenso spells out a "dd/mm/yyyy" date
 * with its weekday, using Dias' day count from 1970-01-01. MontaRelatorioAvaliando emits heading
 * and plain runs in a fixed order, wrapping the variables and the two value groups in list start
 * and end markers.
 */
#include "tools/relatorio_avaliando.h"

#include <cstdio>

namespace {

// Indexed by weekday with 0 = Sunday, matching the offset of 4 in DataPorExtenso.
const char* const kDias[] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                             "quinta-feira", "sexta-feira",   "sábado"};
const char* const kMeses[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                              "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};

// The Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool Bissexto(int a) {
    return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long Dias(int a, int m, int d) {
    // Years are counted from March, so the leap day falls at a year's end; January and February
    // belong to the previous year.
    a -= m <= 2;
    // This rounds down for negative years as well, so a year before 0 falls into the era below.
    const long era = (a >= 0 ? a : a - 399) / 400;
    const long ano = a - era * 400;
    // The day of a year that begins on 1 March: 1 March gives 0, and 1 January gives (153 × 10 +
    // 2) / 5 = 306.
    const long diaAno = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long diaEra = ano * 365 + ano / 4 - ano / 100 + diaAno;
    // Traced for 1970-01-01: era 4, year 369 and day 306 give 584388 + 135080 = 719468, so
    // subtracting 719468 yields 0.
    return era * 146097 + diaEra - 719468;
}

} // namespace

std::string DataPorExtenso(const std::string& data) {
    int d = 0, m = 0, a = 0;
    char resto = 0;
    // Exactly three fields must be read; anything after the year fills resto and makes the count
    // 4, so "16/12/2024x" is returned unchanged.
    if (std::sscanf(data.c_str(), "%d/%d/%d%c", &d, &m, &a, &resto) != 3) return data;
    // February's length depends on the year that was read.
    const int diasMes[] = {31, Bissexto(a) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // An impossible date such as 30/02/2024 is returned as given.
    if (a < 1 || m < 1 || m > 12 || d < 1 || d > diasMes[m - 1]) return data;
    const long n = Dias(a, m, d);
    // n is negative before 1970, and adding 7 keeps the remainder non-negative; n 0 gives 4,
    // "quinta-feira".
    const int semana = static_cast<int>(((n % 7) + 7 + 4) % 7); // 1970-01-01 was a Thursday
    return std::string(kDias[semana]) + ", " + std::to_string(d) + " de " + kMeses[m - 1] +
           " de " + std::to_string(a);
}

std::vector<TrechoRelatorio> MontaRelatorioAvaliando(const DadosRelatorioAvaliando& d) {
    std::vector<TrechoRelatorio> t;
    auto titulo = [&](std::string s) { t.push_back({TrechoRelatorio::Titulo, std::move(s)}); };
    auto normal = [&](std::string s) { t.push_back({TrechoRelatorio::Normal, std::move(s)}); };
    // The line breaks are part of the run texts, so the spacing between sections comes from these
    // strings.
    titulo("\r\n\r\nModelo:\r\n\r\n");
    normal(d.szReferencia + "\r\n\r\n");
    titulo("Data de Referência:\r\n\n");
    normal(DataPorExtenso(d.szData) + "\r\n");
    titulo("\r\nInformações Complementares:");
    normal("\r\n\nLogradouro: " + d.endereco + "\r\nComplemento: " + d.complemento +
           "\r\n\nBairro: " + d.bairro + "\r\n\nMunicípio: " + d.municipio + "\tUF: " + d.uf);
    normal("\r\n\n");
    titulo("\r\nDados do Imóvel Avaliando:\r\n\n");
    // The list switches carry no text; the runs between them form the bulleted list.
    t.push_back({TrechoRelatorio::InicioLista, {}});
    for (const auto& [rotulo, valor] : d.variaveis)
        normal(" " + rotulo + " = " + valor + "\r\n");
    t.push_back({TrechoRelatorio::FimLista, {}});
    titulo("\r\nValores da " + d.estimativa + " para " + d.nivel.first + " de " + d.nivel.second +
           "\r\n\n");
    t.push_back({TrechoRelatorio::InicioLista, {}});
    // The unit group comes first, then the total group, each introduced by its caption, with its
    // items indented by a tab.
    for (const auto* grupo : {&d.unitario, &d.total}) {
        normal((grupo == &d.unitario ? d.rotuloUnitario : d.rotuloTotal) + "\r\n");
        for (const auto& [rotulo, valor] : *grupo)
            normal("\t" + rotulo + " = " + valor + "\r\n");
    }
    t.push_back({TrechoRelatorio::FimLista, {}});
    return t;
}
