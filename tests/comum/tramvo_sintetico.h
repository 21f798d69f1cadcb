// Small sibling files (4.93 and 5.30) built byte by byte for tests.
#pragma once

#include "model/tramvo.h"

#include <fstream>

// A 4.93 file with k variables and n observations; value of variable v in observation r
// is 10 r + v + 1.
inline ArquivoTramvo Tramvo493Sintetico(int k, int n, bool bRegressao) {
    namespace L = Tramvo493;
    // The header buffer has the 4.93 layout's size, and every field goes at its offset from the
    // Tramvo493 constants.
    ArquivoTramvo t(L::TAMANHO_CABECALHO);
    auto& c = t.cabecalho;
    c.GravaTexto(L::VERSAO, 12, "Tramvo 4.93");
    c.GravaTexto(L::REFERENCIA, L::LARGURA_REFERENCIA, "Apartamentos Centro");
    c.GravaTexto(L::AUTOR, L::LARGURA_AUTOR, "Fulano");
    c.GravaTexto(L::INFORMACOES, L::LARGURA_INFORMACOES, "Amostra de 2005");
    // All n observations count as enabled, and the dependent is the last variable.
    c.Grava<int32_t>(L::VARIAVEIS, k);
    c.Grava<int32_t>(L::DADOS, n);
    c.Grava<int32_t>(L::HABILITADOS, n);
    c.Grava<int32_t>(L::DEPENDENTE, k - 1);
    c.Grava<int32_t>(L::REGRESSAO, bRegressao ? 1 : 0);
    c.Grava<int32_t>(L::VARIAVEL_DW, 0);
    // The Durbin-Watson value is 1.85 only for a model marked as regressed, and -1.0 otherwise.
    c.Grava<double>(L::DURBIN_WATSON, bRegressao ? 1.85 : -1.0);
    for (int v = 0; v < k; ++v) {
        // Names fill fixed 26-byte slots: variable v starts at NOMES + 26 v and is named "VarA",
        // "VarB" and so on.
        c.GravaTexto(L::NOMES + 26 * v, 26, std::string("Var") + char('A' + v));
        c.Grava<int32_t>(L::HABILITADA + 4 * v, 1);
        // Transformation codes cycle 0, 1, 2, 3 across the variables.
        c.Grava<int32_t>(L::TRANSFORMACOES + 4 * v, v % 4);
    }
    for (int r = 0; r < n; ++r) {
        RegistroTramvo d(L::TAMANHO_DADO);
        for (int v = 0; v < k; ++v)
            d.Grava<double>(L::VALORES + 8 * v, 10.0 * r + v + 1);
        d.GravaTexto(L::ENDERECO, 51, "Rua " + std::to_string(r + 1));
        d.GravaTexto(L::COMPLEMENTO, 21, "Apto " + std::to_string(r + 1));
        t.dados.push_back(std::move(d));
    }
    return t;
}

// A 5.30 file with k variables, n observations and nEq calculated equations (0: none).
inline ArquivoTramvo Tramvo530Sintetico(int k, int n, int nEq) {
    namespace L = Tramvo530;
    // The same construction as above, with the 5.30 layout's offsets and widths.
    ArquivoTramvo t(L::TAMANHO_CABECALHO);
    auto& c = t.cabecalho;
    c.GravaTexto(L::VERSAO, 12, "Tramvo 5.30");
    c.GravaTexto(L::CODIGO, 6, "09663");
    c.GravaTexto(L::REFERENCIA, L::LARGURA_REFERENCIA, "Casas Norte");
    c.GravaTexto(L::AUTOR, L::LARGURA_AUTOR, "Beltrana");
    c.GravaTexto(L::INFORMACOES, L::LARGURA_INFORMACOES, "Informacoes complementares");
    c.GravaTexto(L::DATA, L::LARGURA_DATA, "15/03/2004");
    c.Grava<int32_t>(L::VARIAVEIS, k);
    c.Grava<int32_t>(L::DADOS, n);
    c.Grava<int32_t>(L::HABILITADOS, n);
    c.Grava<int32_t>(L::DEPENDENTE, k - 1);
    c.Grava<int32_t>(L::CALCULADO, nEq > 0 ? 1 : 0);
    c.Grava<int32_t>(L::EQUACOES, nEq);
    // The chosen equation is 1 only when there is more than one equation, and 0 otherwise.
    c.Grava<int32_t>(L::EQUACAO_ESCOLHIDA, nEq > 1 ? 1 : 0);
    c.Grava<int32_t>(L::METODO, 1);
    c.Grava<int32_t>(L::LARGURA_FIXAS, 2000);
    c.Grava<int32_t>(L::LARGURA_FIXAS + 4, 1500);
    for (int i = 0; i < 4; ++i)
        c.Grava<uint8_t>(L::PERMITIDAS + i, 1);
    for (int v = 0; v < k; ++v) {
        c.GravaTexto(L::NOMES + 31 * v, 31, std::string("Variavel ") + char('A' + v));
        c.GravaTexto(L::DESCRICOES + 601 * v, 601, "Descricao " + std::to_string(v));
        c.Grava<int32_t>(L::HABILITADA + 4 * v, 1);
        // Type cycles 1..5, decimal places 0..2, and the column width is 1000 + v.
        c.Grava<int32_t>(L::TIPO + 4 * v, 1 + v % 5);
        c.Grava<int32_t>(L::CASAS_DECIMAIS + 4 * v, v % 3);
        c.Grava<int32_t>(L::LARGURA_DADOS + 4 * v, 1000 + v);
    }
    // Per-equation scalars step 8 bytes (doubles) or 4 bytes (ints) per equation. Per-variable
    // blocks are 400 bytes of int32 or 800 bytes of doubles, so each holds 100 equation slots. For
    // example, the coefficient of v = 2 in e = 3 sits at COEFICIENTE + 1624 and holds 2.3.
    for (int e = 0; e < nEq; ++e) {
        c.Grava<double>(L::CORRELACAO + 8 * e, 0.9 - e / 1000.0);
        c.Grava<double>(L::DURBIN_WATSON + 8 * e, 2.0 + e / 100.0);
        c.Grava<double>(L::FISHER + 8 * e, 50.0 + e);
        c.Grava<int32_t>(L::OUTLIERS + 4 * e, e % 3);
        for (int v = 0; v < k; ++v) {
            c.Grava<int32_t>(L::TRANSFORMACAO + 400 * v + 4 * e, (v + e) % 8);
            c.Grava<double>(L::COEFICIENTE + 800 * v + 8 * e, v + e / 10.0);
            c.Grava<double>(L::T + 800 * v + 8 * e, 3.0 + v);
        }
    }
    for (int r = 0; r < n; ++r) {
        RegistroTramvo d(L::TAMANHO_DADO);
        for (int v = 0; v < k; ++v)
            d.Grava<double>(L::VALORES + 8 * v, 100.0 * r + v + 0.5);
        for (int e = 0; e < nEq; ++e)
            d.Grava<double>(L::RESIDUOS + 8 * e, r - e / 10.0);
        d.GravaTexto(L::ENDERECO, 51, "Avenida " + std::to_string(r + 1));
        d.GravaTexto(L::COMPLEMENTO, 21, "Casa");
        // Only the second observation (r == 1) has its disabled byte set.
        d.Grava<uint8_t>(L::DESABILITADO, r == 1);
        t.dados.push_back(std::move(d));
    }
    return t;
}

// Writes the header bytes and then each record in turn, with nothing between them, replacing any
// existing file; a failed write is not reported.
inline void GravaTramvo(const std::filesystem::path& p, const ArquivoTramvo& t) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(t.cabecalho.Bytes()),
            static_cast<std::streamsize>(t.cabecalho.Tamanho()));
    for (const auto& d : t.dados)
        f.write(reinterpret_cast<const char*>(d.Bytes()), static_cast<std::streamsize>(d.Tamanho()));
}
