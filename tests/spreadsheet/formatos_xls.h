// A formatted workbook as xlrd reads it (oraculo_xls.py formatos): fonts, cell formats,
// and per sheet the default row height, column widths, row heights, merges and cells.
#pragma once

#include "oraculo.h"

#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

struct FonteXls {
    std::string nome;
    int altura = 0, negrito = 0, sublinhado = 0;
    std::string cor;
    int familia = 0;
};
struct FormatoXls {
    int fonte = 0;
    std::string numero;
    int horizontal = 0, vertical = 0, quebra = 0;
    std::string bordas; // "estilo:cor" left, right, top, bottom
    std::string fundo;  // "padrão:cor"
};
struct CelulaXls {
    char tipo = 0; // N number, T text, E error
    std::string valor;
    int xf = 0;
    double Numero() const { return std::strtod(valor.c_str(), nullptr); }
};
struct FolhaXls {
    std::string alturaPadrao;
    std::map<int, std::pair<int, int>> larguras; // column: width, XF
    std::map<int, std::pair<int, int>> alturas;  // row: height, set by hand
    std::vector<std::tuple<int, int, int, int>> mescladas; // rows [a, b), columns [c, d)
    std::map<std::pair<int, int>, CelulaXls> celulas;     // 0-based
    const CelulaXls* Em(int linha, int coluna) const { // 1-based, as the exports count
        auto it = celulas.find({linha - 1, coluna - 1});
        return it == celulas.end() ? nullptr : &it->second;
    }
};
struct PastaXls {
    std::map<int, FonteXls> fontes;
    std::map<int, FormatoXls> formatos;
    std::vector<std::string> ordem;
    std::map<std::string, FolhaXls> folhas;
    const FormatoXls& FormatoDe(const CelulaXls& c) { return formatos[c.xf]; }
    const FonteXls& FonteDe(const CelulaXls& c) { return fontes[formatos[c.xf].fonte]; }
};

// The exit code of the reader (77: xlrd not installed).
inline int LeFormatosXls(const std::string& arquivo, PastaXls& p) {
    std::string saida;
    int r = ExecutaOraculo({PYTHON_SISTEMA, ScriptOraculo(), "formatos", arquivo}, saida);
    if (r != 0) return r;
    std::istringstream in(saida);
    std::string linha;
    FolhaXls* f = nullptr;
    while (std::getline(in, linha)) {
        std::vector<std::string> c;
        std::istringstream l(linha);
        std::string campo;
        while (std::getline(l, campo, '\t')) c.push_back(campo);
        if (linha.size() > 1 && linha.back() == '\t') c.push_back("");
        if (c.empty()) continue;
        auto I = [&](size_t i) { return std::stoi(c.at(i)); };
        const std::string& t = c[0];
        if (t == "F") p.fontes[I(1)] = {c.at(2), I(3), I(4), I(5), c.at(6), I(7)};
        else if (t == "X") p.formatos[I(1)] = {I(2), c.at(3), I(4), I(5), I(6), c.at(7), c.at(8)};
        else if (t == "S") {
            p.ordem.push_back(c.at(1));
            f = &p.folhas[c.at(1)];
        } else if (f && t == "D") f->alturaPadrao = c.at(1);
        else if (f && t == "W") f->larguras[I(1)] = {I(2), I(3)};
        else if (f && t == "H") f->alturas[I(1)] = {I(2), I(3)};
        else if (f && t == "M") f->mescladas.emplace_back(I(1), I(2), I(3), I(4));
        else if (f && t == "C") f->celulas[{I(1), I(2)}] = {c.at(3)[0], c.size() > 4 ? c[4] : "", I(5)};
    }
    return 0;
}
