// A model exported to the sibling 5.30 layout and opened again, through the document as
// the program does it: every field both sides carry comes back equal, the exported bytes
// sit where the 5.30 layout puts them (offsets written out here, not taken from the
// code), and what the layout cannot hold comes back as the conversion defines it. The
// 4.93 conversion and the upgrade of an older writer's model are checked the same way:
// nothing changes on the way but what the conversion or the upgrade sets.
#include "model/documento_modelo.h"
#include "model/senha.h"
#include "tests/comum/bytes_arquivo.h"
#include "tests/comum/interacao_roteirizada.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/tramvo_sintetico.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// With N = 3 and observation 1 excluded, the export must write 3 as the observation count and 2 as
// the enabled count (checked at offsets 33000 and 33004).
constexpr int K = 5;   // four independent variables and the dependent
constexpr int N = 3;   // the second observation excluded
constexpr int NEQ = 3; // calculated equations
constexpr int M = 2;   // properties to appraise (the 5.30 layout has none)
// Seven characters, so it fits the 13-byte field at offset 1048, where the export is expected to
// write it as plain text.
const char* const kSenha = "senha12";

// Every field that the model and the 5.30 layout both hold, set away from its default,
// and the fields the layout cannot hold set too, so that the test sees what becomes of
// them. Texts stay within the sibling widths; no variable has type 5 (written as 3).
ModeloSintetico ModeloCompleto() {
    // Starts from the synthetic defaults and changes almost every field, so a field the export
    // drops or the conversion resets shows up as a difference.
    ModeloSintetico mod(K, N, M);
    CabecalhoModelo& c = *mod.cab;
    std::strcpy(c.szReferencia, "Apartamentos na Zona Sul");
    std::strcpy(c.szAutor, "Engenheira Avaliadora");
    std::strcpy(c.szInformacoes, "Amostra de mar\xE7o de 2009");
    std::strcpy(c.szData, "21/03/2009");
    c.nTipologia = 2;
    std::strcpy(c.szCabecalho1, "Linha um");
    std::strcpy(c.szCabecalho2, "Linha dois");
    std::strcpy(c.szCabecalho3, "Linha tres");
    // Several names hold single bytes above 127, so the round trip also covers non-ASCII text.
    const char* nomes[K] = {"\xC1rea privativa", "Quartos", "Padr\xE3o", "Dist\xE2ncia",
                            "Valor unit\xE1rio"};
    const int32_t tipos[K] = {TIPO_DICOTOMICA, TIPO_DATA_EVENTO, TIPO_QUALITATIVA, TIPO_PROXY,
                              TIPO_PROXY};
    for (int v = 0; v < K; ++v) {
        std::strcpy(c.szNomes[v], nomes[v]);
        std::snprintf(c.szDescricoes[v], sizeof c.szDescricoes[v], "Descri\xE7\xE3o %d, em m\xB2",
                      v);
        c.nTipo[v] = tipos[v];
        // Relations alternate so that the second test can see them all come back positive.
        c.nRelacao[v] = v % 2 ? RELACAO_NEGATIVA : RELACAO_POSITIVA;
        // Gives 0, 1, 2, 3, 0: distinct decimal counts for most variables.
        c.nCasasDecimais[v] = v % 4;
        c.nLarguraDados[v] = 1200 + 10 * v;
        // Variable 2 is disabled, so the enabled flags are not all the same.
        c.bHabilitada[v] = v != 2;
    }
    c.nLarguraFixasDados[0] = 2700;
    c.nLarguraFixasDados[1] = 1900;
    c.nVariavelArea = 0;
    c.bValorUnitario = 1;

    c.nCalculado = METODO_SIMPLIFICADO;
    c.nEquacoes = NEQ;
    c.nEquacaoEscolhida = 1;
    c.nVariavelOrdenacaoDW = 3;
    for (int e = 0; e < NEQ; ++e) {
        c.nResiduos1[e] = 60 + e;
        c.nResiduos164[e] = 80 + e;
        c.nResiduos196[e] = 90 + e;
        c.nOutliers[e] = e;
        c.dCorrelacao[e] = 0.91 + e / 100.0;
        c.dCorrelacaoBruta[e] = 0.89 + e / 100.0;
        c.dDesvioPadrao[e] = 0.05 * (e + 1);
        c.dDesvioPadraoEstimativa[e] = 120.5 * (e + 1);
        c.dFisher[e] = 40.25 + e;
        c.dSignificanciaModelo[e] = 0.99 - e / 100.0;
        for (int v = 0; v < K; ++v) {
            // Gives values 0..3 that differ by both variable and equation, so a transposed table
            // would not compare equal.
            c.nTransformacao[v][e] = (v + e) % 4;
            c.dT[v][e] = 2.5 + v - e / 8.0;
            c.dCoeficiente[v][e] = -1.75 * v + e;
            c.dSignificancia[v][e] = 0.5 * v + e / 4.0;
            c.dEfeitoPercentual[v][e] = v - 2.0;
            // Only the last variable's row holds real values; it is the only row the 5.30 layout
            // carries (one 100-entry row at offset 84336).
            c.dDurbinWatson[v][e] = v == K - 1 ? 1.6 + e / 10.0 : -1.0;
        }
    }
    c.opcoes.nMetodo = METODO_SIMPLIFICADO;
    c.opcoes.nVariavelDW = 2;
    c.opcoes.bAnalisarVariaveis = 1;
    c.opcoes.bReconsiderarDados = 1;
    c.opcoes.bDurbinWatson = 1;
    c.opcoes.nSelecaoModelo = SELECAO_ESTIMATIVA;
    // All eight flags are written by the export, but only the first four are read back; the second
    // test expects the last four as zero.
    const uint8_t permitidas[NUM_TRANSFORMACOES] = {0, 1, 0, 1, 1, 0, 1, 1};
    std::memcpy(c.opcoes.bTransformacaoPermitida, permitidas, sizeof permitidas);
    // Written to the file (checked at offset 136388) but reset to 0 by the conversion.
    c.opcoes.bOpcoesTramvo[1] = 1;
    c.opcoes.nCalculoCoeficientes = COEF_MINIMOS_QUADRADOS;

    c.bProtegido = 1;
    c.nProtecao = PROTECAO_SOMENTE_LEITURA;
    // Protection is read-only with a password, so every open of the export in these tests scripts
    // kSenha.
    EXPECT_TRUE(GuardaSenha(c, kSenha));

    for (int r = 0; r < N; ++r) {
        RegistroDado& d = *mod.dados[r];
        d.dValores[2] = 0.125 * r; // a value the sibling stores as it is, zero included
        std::snprintf(d.szComplemento, sizeof d.szComplemento, "Apto %d", 101 + r);
        std::strcpy(d.szBairro, "Centro");
        std::strcpy(d.szInformante, "Corretor");
        d.bNegrito[1] = 1;
        d.bItalico[3] = 1;
        d.bSublinhado[0] = 1;
        d.fmtFixas[0].bNegrito = 1;
        d.fmtFixas[1].bSublinhado = 1;
        d.crTexto[1] = 0x0000FF;
        d.crFundo[2] = 0x00FF00;
    }
    std::strcpy(mod.dados[0]->szEndereco, "Rua Jo\xE3o Pessoa, 1200");
    // The excluded observation stays in the list, so the record count remains N and only the
    // enabled count drops.
    mod.Exclui(1);
    return mod;
}

class TramvoIdaVoltaTest : public ::testing::Test {
protected:
    // Each test gets its own folder; the model, its export and the older files are all written
    // inside it.
    PastaTemporaria pasta;
    AmbienteDocumento ambiente;

    TramvoIdaVoltaTest() {
        // Only the program folder is created here; the user folder is only named.
        fs::create_directories(pasta / "programa");
        ambiente.pastaPrograma = pasta / "programa";
        ambiente.pastaUsuario = pasta / "usuario";
        // The conversion takes margins from here: the second test expects a left margin of 1701 on
        // the converted model.
        ambiente.margens = {1701, 1134, 1417, 1418};
    }

    // The model saved, opened with its password and exported as the program does.
    fs::path Exporta(const ModeloSintetico& mod) {
        // Both paths are fixed, so the second test can reopen modelo.qlt to show the export left
        // it untouched.
        const fs::path qlt = pasta / "modelo.qlt";
        const fs::path tzw = pasta / "modelo.tzw";
        // Returns 1 on success here; the lists are passed by address.
        EXPECT_EQ(GravaModelo(qlt, *mod.cab, &mod.dados, &mod.avaliandos), 1);
        InteracaoRoteirizada ui;
        ui.senhasDigitadas = {kSenha};
        DocumentoModelo doc(ui, ambiente);
        EXPECT_TRUE(doc.Abre(qlt));
        EXPECT_TRUE(doc.ExportaTramvo530(tzw));
        // Any message shown during open or export fails the test, so the export must be silent for
        // this model.
        EXPECT_TRUE(ui.mensagens.empty());
        return tzw;
    }
};

std::string Texto(const char* p, std::size_t largura) {
    // strnlen stops at the width, so a field filled to its last byte without a terminator is still
    // read only within its bounds.
    return {p, strnlen(p, largura)};
}
// Takes the width from the array's own size, so a field is compared up to its declared length.
template <std::size_t L> std::string Texto(const char (&p)[L]) {
    return Texto(p, L);
}
template <typename T> std::string Bytes(const T* p, std::size_t n) {
    // Compares raw bytes, so doubles must match bit for bit: 0.0 and -0.0 differ, and any change
    // in rounding fails.
    return {reinterpret_cast<const char*>(p), n * sizeof(T)};
}
template <typename T> std::string Bytes(const T& v) {
    return Bytes(&v, 1);
}
// Row v of a [40][100] table, equations 0..NEQ-1.
template <typename T> std::string Linha(const T (&t)[MAX_VARIAVEIS][MAX_EQUACOES], int v) {
    // Only the first NEQ equations of row v, since the rest of the row is not set by
    // ModeloCompleto.
    return Bytes(t[v], NEQ);
}

// The name is printed with a failing comparison, so one loop can check many fields and still say
// which one differs.
struct CampoCabecalho {
    std::string nome;
    std::function<std::string(const CabecalhoModelo&)> valor;
};

// The header fields that the export writes and the conversion reads back.
std::vector<CampoCabecalho> CamposLevados() {
    // Arrays are compared over K variables or NEQ equations only, and fixed widths cover just the
    // parts both layouts hold (two fixed widths, four transformation flags).
    std::vector<CampoCabecalho> campos = {
        {"szReferencia", [](const auto& c) { return Texto(c.szReferencia); }},
        {"szAutor", [](const auto& c) { return Texto(c.szAutor); }},
        {"szInformacoes", [](const auto& c) { return Texto(c.szInformacoes); }},
        {"szData", [](const auto& c) { return Texto(c.szData); }},
        {"bProtegido", [](const auto& c) { return Bytes(c.bProtegido); }},
        {"nProtecao", [](const auto& c) { return Bytes(c.nProtecao); }},
        {"nVariaveis", [](const auto& c) { return Bytes(c.nVariaveis); }},
        {"nDados", [](const auto& c) { return Bytes(c.nDados); }},
        {"nDadosHabilitados", [](const auto& c) { return Bytes(c.nDadosHabilitados); }},
        {"nDependente", [](const auto& c) { return Bytes(c.nDependente); }},
        {"bHabilitada", [](const auto& c) { return Bytes(c.bHabilitada, K); }},
        {"nTipo", [](const auto& c) { return Bytes(c.nTipo, K); }},
        {"nCasasDecimais", [](const auto& c) { return Bytes(c.nCasasDecimais, K); }},
        {"nLarguraDados", [](const auto& c) { return Bytes(c.nLarguraDados, K); }},
        {"nLarguraFixasDados[0..1]", [](const auto& c) { return Bytes(c.nLarguraFixasDados, 2); }},
        {"nCalculado", [](const auto& c) { return Bytes(c.nCalculado); }},
        {"nEquacoes", [](const auto& c) { return Bytes(c.nEquacoes); }},
        {"nEquacaoEscolhida", [](const auto& c) { return Bytes(c.nEquacaoEscolhida); }},
        {"nVariavelOrdenacaoDW", [](const auto& c) { return Bytes(c.nVariavelOrdenacaoDW); }},
        {"nResiduos1", [](const auto& c) { return Bytes(c.nResiduos1, NEQ); }},
        {"nResiduos164", [](const auto& c) { return Bytes(c.nResiduos164, NEQ); }},
        {"nResiduos196", [](const auto& c) { return Bytes(c.nResiduos196, NEQ); }},
        {"nOutliers", [](const auto& c) { return Bytes(c.nOutliers, NEQ); }},
        {"dCorrelacao", [](const auto& c) { return Bytes(c.dCorrelacao, NEQ); }},
        {"dCorrelacaoBruta", [](const auto& c) { return Bytes(c.dCorrelacaoBruta, NEQ); }},
        {"dDesvioPadrao", [](const auto& c) { return Bytes(c.dDesvioPadrao, NEQ); }},
        {"dDesvioPadraoEstimativa",
         [](const auto& c) { return Bytes(c.dDesvioPadraoEstimativa, NEQ); }},
        {"dFisher", [](const auto& c) { return Bytes(c.dFisher, NEQ); }},
        {"dSignificanciaModelo", [](const auto& c) { return Bytes(c.dSignificanciaModelo, NEQ); }},
        {"dDurbinWatson[K-1]", [](const auto& c) { return Linha(c.dDurbinWatson, K - 1); }},
        {"opcoes.nMetodo", [](const auto& c) { return Bytes(c.opcoes.nMetodo); }},
        {"opcoes.nVariavelDW", [](const auto& c) { return Bytes(c.opcoes.nVariavelDW); }},
        {"opcoes.bAnalisarVariaveis",
         [](const auto& c) { return Bytes(c.opcoes.bAnalisarVariaveis); }},
        {"opcoes.bReconsiderarDados",
         [](const auto& c) { return Bytes(c.opcoes.bReconsiderarDados); }},
        {"opcoes.bDurbinWatson", [](const auto& c) { return Bytes(c.opcoes.bDurbinWatson); }},
        {"opcoes.nSelecaoModelo", [](const auto& c) { return Bytes(c.opcoes.nSelecaoModelo); }},
        {"opcoes.bTransformacaoPermitida[0..3]",
         [](const auto& c) { return Bytes(c.opcoes.bTransformacaoPermitida, 4); }},
    };
    // Per-variable entries capture v by value, so each lambda keeps its own index after the loop
    // moves on.
    for (int v = 0; v < K; ++v) {
        const std::string i = "[" + std::to_string(v) + "]";
        campos.push_back({"szNomes" + i, [v](const auto& c) { return Texto(c.szNomes[v]); }});
        campos.push_back(
            {"szDescricoes" + i, [v](const auto& c) { return Texto(c.szDescricoes[v]); }});
        campos.push_back(
            {"nTransformacao" + i, [v](const auto& c) { return Linha(c.nTransformacao, v); }});
        campos.push_back({"dT" + i, [v](const auto& c) { return Linha(c.dT, v); }});
        campos.push_back(
            {"dCoeficiente" + i, [v](const auto& c) { return Linha(c.dCoeficiente, v); }});
        campos.push_back(
            {"dSignificancia" + i, [v](const auto& c) { return Linha(c.dSignificancia, v); }});
    }
    return campos;
}

struct CampoDado {
    std::string nome;
    std::function<std::string(const RegistroDado&)> valor;
};

// The observation fields that the export writes and the conversion reads back.
const std::vector<CampoDado>& CamposDadoLevados() {
    // Built once and shared by every call; its lambdas capture nothing.
    static const std::vector<CampoDado> campos = {
        {"dValores", [](const auto& d) { return Bytes(d.dValores, K); }},
        {"dResiduos", [](const auto& d) { return Bytes(d.dResiduos, NEQ); }},
        {"szEndereco", [](const auto& d) { return Texto(d.szEndereco); }},
        {"szComplemento", [](const auto& d) { return Texto(d.szComplemento); }},
        {"bDesabilitado", [](const auto& d) { return Bytes(d.bDesabilitado); }},
    };
    return campos;
}

// The converted model file read back whole.
struct ModeloLido {
    // Zero-initialised, so fields the reader does not fill compare as zero.
    CabecalhoModelo cab{};
    ListaDados dados;
    ListaAvaliandos avaliandos;
};

TEST_F(TramvoIdaVoltaTest, EveryFieldBothLayoutsCarryComesBackEqual) {
    const ModeloSintetico mod = ModeloCompleto();
    const fs::path tzw = Exporta(mod);

    InteracaoRoteirizada ui;
    ui.senhasDigitadas = {kSenha};
    DocumentoModelo doc(ui, ambiente);
    // Opening the 5.30 file converts it in place: the model readers below are used on the same
    // path.
    ASSERT_TRUE(doc.Abre(tzw));
    EXPECT_TRUE(ui.perguntas.empty()); // a 5.30 file converts without a question
    EXPECT_EQ(ui.nPromptsSenha, 1);    // and keeps its protection

    ModeloLido lido;
    ASSERT_EQ(LeCabecalhoModelo(tzw, &lido.cab), 1);
    ASSERT_EQ(LeRegistrosModelo(tzw, lido.cab, lido.dados, lido.avaliandos), 1);
    // Compares the converted header field by field with the header before export.
    for (const auto& campo : CamposLevados())
        EXPECT_EQ(campo.valor(lido.cab), campo.valor(*mod.cab)) << campo.nome;
    // The stored password must still check against kSenha after the conversion.
    EXPECT_TRUE(ConfereSenha(lido.cab, kSenha));
    ASSERT_EQ(lido.dados.size(), std::size_t(N));
    for (int r = 0; r < N; ++r)
        for (const auto& campo : CamposDadoLevados())
            EXPECT_EQ(campo.valor(*lido.dados[r]), campo.valor(*mod.dados[r]))
                << campo.nome << " of observation " << r;
}

TEST_F(TramvoIdaVoltaTest, WhatThe530LayoutCannotHoldComesBackAsTheConversionSetsIt) {
    // Starts from the full model and adds the three values the 5.30 layout cannot hold.
    ModeloSintetico mod = ModeloCompleto();
    mod.cab->nTipo[0] = TIPO_QUANTITATIVA;
    // 27 characters, one more than the conversion keeps.
    std::strcpy(mod.cab->szNomes[1], "Vinte e sete letras no nome");
    // 25 characters, so the 21-byte complement field keeps only the first 20.
    std::strcpy(mod.dados[0]->szComplemento, "Bloco B, apartamento 1204");
    const fs::path tzw = Exporta(mod);
    InteracaoRoteirizada ui;
    ui.senhasDigitadas = {kSenha};
    DocumentoModelo doc(ui, ambiente);
    ASSERT_TRUE(doc.Abre(tzw));
    ModeloLido lido;
    ASSERT_EQ(LeCabecalhoModelo(tzw, &lido.cab), 1);
    ASSERT_EQ(LeRegistrosModelo(tzw, lido.cab, lido.dados, lido.avaliandos), 1);
    const CabecalhoModelo& c = lido.cab;

    // The sibling has no quantitative type; names and complements are cut to its widths.
    EXPECT_EQ(c.nTipo[0], TIPO_QUALITATIVA);
    // The last character is dropped: 27 becomes 26.
    EXPECT_STREQ(c.szNomes[1], "Vinte e sete letras no nom");
    EXPECT_STREQ(lido.dados[0]->szComplemento, "Bloco B, apartamento");
    // Written by the export, not read by the conversion.
    for (int v = 0; v < K; ++v)
        EXPECT_EQ(c.nRelacao[v], RELACAO_POSITIVA) << v;
    // ModeloCompleto set tipology 2, area variable 0 and unit value 1; these come back as 0, -1
    // and 0.
    EXPECT_EQ(c.nTipologia, 0);
    EXPECT_EQ(c.nVariavelArea, -1);
    EXPECT_EQ(c.bValorUnitario, 0);
    // A fixed text chosen by the conversion, not the exported header line.
    EXPECT_STREQ(c.szCabecalho1, "Quelto Windows 1.92");
    EXPECT_EQ(c.nMargemEsquerda, 1701);
    // The first four flags keep the model's values 0, 1, 0, 1; the other four come back zero.
    const uint8_t permitidas[NUM_TRANSFORMACOES] = {0, 1, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(Bytes(c.opcoes.bTransformacaoPermitida, NUM_TRANSFORMACOES),
              Bytes(permitidas, NUM_TRANSFORMACOES));
    EXPECT_EQ(c.opcoes.bOpcoesTramvo[1], 0);
    // Not in the 5.30 layout at all.
    EXPECT_EQ(c.opcoes.nCalculoCoeficientes, COEF_MAXIMA_VEROSSIMILHANCA);
    EXPECT_EQ(c.dEfeitoPercentual[0][0], 0.0);
    EXPECT_EQ(c.nAvaliandos, 0);
    EXPECT_TRUE(lido.avaliandos.empty());
    // District, informant and styles are never carried, so every record comes back empty or zero
    // for them.
    for (const auto& d : lido.dados) {
        EXPECT_STREQ(d->szBairro, "");
        EXPECT_STREQ(d->szInformante, "");
        EXPECT_EQ(d->bNegrito[1], 0);
        EXPECT_EQ(d->fmtFixas[0].bNegrito, 0);
    }
    // The model exported is left as it was.
    CabecalhoModelo original{};
    // Reads the exported source directly; it still lists M appraisals and the quantitative type
    // set before the export.
    ASSERT_EQ(LeCabecalhoModelo(pasta / "modelo.qlt", &original), 1);
    EXPECT_EQ(original.nAvaliandos, M);
    EXPECT_EQ(original.nTipo[0], TIPO_QUANTITATIVA);
}

// --- The exported bytes against the 5.30 layout ----------------------------------------

int32_t Int(const std::string& b, std::size_t o) {
    // Copying avoids an unaligned read; the caller keeps o + 4 within the buffer.
    int32_t v;
    std::memcpy(&v, b.data() + o, 4);
    return v;
}
double Dbl(const std::string& b, std::size_t o) {
    // Same as Int for 8 bytes; o + 8 must lie within the buffer.
    double v;
    std::memcpy(&v, b.data() + o, 8);
    return v;
}
std::string Txt(const std::string& b, std::size_t o, std::size_t largura) {
    return Texto(b.data() + o, largura);
}

TEST_F(TramvoIdaVoltaTest, ExportedBytesFollowThe530Layout) {
    const ModeloSintetico mod = ModeloCompleto();
    const CabecalhoModelo& m = *mod.cab;
    const std::string b = LeBytes(Exporta(mod));
    // The header is H bytes and each record R bytes, so with N = 3 the file must be 144576 + 3 ×
    // 1880 = 150216 bytes.
    constexpr std::size_t H = 144576, R = 1880;
    ASSERT_EQ(b.size(), H + N * R);

    // Header: offset, width of every field of the layout; any other byte is zero.
    struct Faixa {
        std::size_t offset, largura;
    };
    // Arrays run 30 entries per variable and 100 per equation: names 30 × 31 = 930, descriptions
    // 30 × 601 = 18030, transformations 30 × 100 × 4 = 12000, and the 48000 at 34736 holds two 30
    // × 100 double tables (t and coefficients).
    const Faixa campos[] = {
        {0, 12},        {12, 6},        {20, 51},      {71, 31},       {102, 201},
        {303, 11},      {316, 4},       {616, 51},     {717, 51},      {818, 26},
        {1020, 16},     {1036, 4},      {1044, 4},     {1048, 13},     {1061, 1},
        {1064, 4},      {1072, 930},    {2002, 18030}, {20368, 120},   {20488, 120},
        {20728, 120},   {20848, 120},   {20968, 8},    {20976, 4},     {20980, 1},
        {20984, 4},     {20988, 12000}, {32988, 144},  {33132, 1600},  {34732, 4},
        {34736, 48000}, {82736, 1600},  {84336, 2400}, {86736, 24000}, {110736, 1600},
        {136368, 8},    {136376, 14},
    };
    // Marks every byte any listed range covers; every other header byte must be zero.
    std::vector<bool> doLayout(H, false);
    for (const Faixa& f : campos)
        for (std::size_t i = f.offset; i < f.offset + f.largura; ++i)
            doLayout[i] = true;
    std::size_t foraDoLayout = 0;
    // The counter only advances for nonzero bytes, and only the first five are reported, so a
    // broken export gives a short failure list.
    for (std::size_t i = 0; i < H; ++i)
        if (!doLayout[i] && b[i] != 0 && foraDoLayout++ < 5)
            ADD_FAILURE() << "byte " << i << " outside the layout is not zero";

    // The compared strings include their terminators, so a longer text in either field also fails.
    EXPECT_EQ(b.substr(0, 12), std::string("Tramvo 5.30\0", 12));
    EXPECT_EQ(b.substr(12, 6), std::string("09663\0", 6));
    EXPECT_EQ(Txt(b, 20, 51), Texto(m.szReferencia));
    EXPECT_EQ(Txt(b, 71, 31), Texto(m.szAutor));
    EXPECT_EQ(Txt(b, 102, 201), Texto(m.szInformacoes));
    EXPECT_EQ(Txt(b, 303, 11), "21/03/2009");
    // The tipology set in ModeloCompleto is exported, though the conversion does not read it back.
    EXPECT_EQ(Int(b, 316), 2);
    EXPECT_EQ(Txt(b, 616, 51), "Linha um");
    EXPECT_EQ(Txt(b, 717, 51), "Linha dois");
    EXPECT_EQ(Txt(b, 818, 26), "Linha tres");
    EXPECT_EQ(Int(b, 1020), m.nMargemEsquerda);
    EXPECT_EQ(Int(b, 1032), m.nMargemInferior);
    EXPECT_EQ(b.substr(1044, 4), std::string("\1\0\1\1", 4));
    EXPECT_EQ(Txt(b, 1048, 13), kSenha);
    EXPECT_EQ(b[1061], 1);
    EXPECT_EQ(Int(b, 1064), PROTECAO_SOMENTE_LEITURA);
    for (int v = 0; v < K; ++v) {
        EXPECT_EQ(Txt(b, 1072 + 31 * v, 31), Texto(m.szNomes[v])) << v;
        EXPECT_EQ(Txt(b, 2002 + 601 * v, 601), Texto(m.szDescricoes[v])) << v;
        EXPECT_EQ(Int(b, 20368 + 4 * v), m.nRelacao[v]) << v;
        EXPECT_EQ(Int(b, 20488 + 4 * v), m.nTipo[v]) << v;
        EXPECT_EQ(Int(b, 20728 + 4 * v), m.nCasasDecimais[v]) << v;
        EXPECT_EQ(Int(b, 20848 + 4 * v), m.nLarguraDados[v]) << v;
        EXPECT_EQ(Int(b, 33012 + 4 * v), m.bHabilitada[v]) << v;
        for (int e = 0; e < NEQ; ++e) {
            // Each variable row holds 100 four-byte entries, hence the stride of 400.
            EXPECT_EQ(Int(b, 20988 + 400 * v + 4 * e), m.nTransformacao[v][e]);
            // Each double row holds 100 entries, so the stride is 800; the coefficients table
            // starts 24000 bytes after the t table.
            EXPECT_EQ(Dbl(b, 34736 + 800 * v + 8 * e), m.dT[v][e]);
            EXPECT_EQ(Dbl(b, 58736 + 800 * v + 8 * e), m.dCoeficiente[v][e]);
            EXPECT_EQ(Dbl(b, 86736 + 800 * v + 8 * e), m.dSignificancia[v][e]);
        }
    }
    // The literals repeat what ModeloCompleto sets: two fixed widths, area variable 0, unit value
    // 1 and the simplified method.
    EXPECT_EQ(Int(b, 20968), 2700);
    EXPECT_EQ(Int(b, 20972), 1900);
    EXPECT_EQ(Int(b, 20976), 0);
    EXPECT_EQ(b[20980], 1);
    EXPECT_EQ(Int(b, 20984), METODO_SIMPLIFICADO);
    // These six integers open the 144-byte block at 32988; the per-variable enabled flags follow
    // at 33012, 30 × 4 bytes.
    EXPECT_EQ(Int(b, 32988), NEQ);
    EXPECT_EQ(Int(b, 32992), 1);
    EXPECT_EQ(Int(b, 32996), K);
    EXPECT_EQ(Int(b, 33000), N);
    EXPECT_EQ(Int(b, 33004), N - 1);
    EXPECT_EQ(Int(b, 33008), K - 1);
    for (int e = 0; e < NEQ; ++e) {
        // Residual counts and outliers are four 100-entry int arrays, 400 bytes apart.
        EXPECT_EQ(Int(b, 33132 + 4 * e), m.nResiduos1[e]);
        EXPECT_EQ(Int(b, 33532 + 4 * e), m.nResiduos164[e]);
        EXPECT_EQ(Int(b, 33932 + 4 * e), m.nResiduos196[e]);
        EXPECT_EQ(Int(b, 34332 + 4 * e), m.nOutliers[e]);
        // Five 100-entry double arrays, 800 bytes apart; Durbin–Watson takes only the last
        // variable's row.
        EXPECT_EQ(Dbl(b, 82736 + 8 * e), m.dCorrelacao[e]);
        EXPECT_EQ(Dbl(b, 83536 + 8 * e), m.dCorrelacaoBruta[e]);
        EXPECT_EQ(Dbl(b, 84336 + 8 * e), m.dDurbinWatson[K - 1][e]);
        EXPECT_EQ(Dbl(b, 85136 + 8 * e), m.dDesvioPadrao[e]);
        EXPECT_EQ(Dbl(b, 85936 + 8 * e), m.dDesvioPadraoEstimativa[e]);
        EXPECT_EQ(Dbl(b, 110736 + 8 * e), m.dFisher[e]);
        EXPECT_EQ(Dbl(b, 111536 + 8 * e), m.dSignificanciaModelo[e]);
    }
    EXPECT_EQ(Int(b, 34732), 3);
    // The options block opens with the method and the Durbin–Watson variable, then flag bytes.
    EXPECT_EQ(Int(b, 136368), METODO_SIMPLIFICADO);
    EXPECT_EQ(Int(b, 136372), 2);
    EXPECT_EQ(b.substr(136376, 4), std::string("\1\1\1\1", 4));
    // All eight transformation flags as set in ModeloCompleto.
    EXPECT_EQ(b.substr(136380, 8), std::string("\0\1\0\1\1\0\1\1", 8));
    EXPECT_EQ(b.substr(136388, 2), std::string("\0\1", 2));

    // Records: values, residuals of the written equations, texts, flag, styles; colours 0.
    for (int r = 0; r < N; ++r) {
        const RegistroDado& d = *mod.dados[r];
        // Records follow the header back to back, each R bytes long.
        const std::size_t o = H + R * r;
        // 30 values × 8 bytes fill 0..239; the 100 residuals take 240..1039, so the address starts
        // at 1040.
        for (int v = 0; v < 30; ++v)
            EXPECT_EQ(Dbl(b, o + 8 * v), d.dValores[v]) << r << ' ' << v;
        for (int e = 0; e < 100; ++e)
            EXPECT_EQ(Dbl(b, o + 240 + 8 * e), e < NEQ ? d.dResiduos[e] : 0.0) << r << ' ' << e;
        EXPECT_EQ(Txt(b, o + 1040, 51), Texto(d.szEndereco));
        EXPECT_EQ(Txt(b, o + 1091, 21), Texto(d.szComplemento));
        EXPECT_EQ(b[o + 1230], d.bDesabilitado);
        // Three style bytes per fixed column: column 0 has the first byte set, column 1 the third,
        // matching fmtFixas[0].bNegrito and fmtFixas[1].bSublinhado.
        EXPECT_EQ(b.substr(o + 1488, 3), std::string("\1\0\0", 3));
        EXPECT_EQ(b.substr(o + 1500, 3), std::string("\0\0\1", 3));
        // Colours set in ModeloCompleto are not exported; this whole span is zero.
        EXPECT_EQ(b.substr(o + 1504, 240), std::string(240, '\0'));
        // Three 30-byte style rows start at 1744, 1774 and 1804; the indices match bNegrito[1],
        // bItalico[3] and bSublinhado[0].
        EXPECT_EQ(b[o + 1744 + 1], 1);
        EXPECT_EQ(b[o + 1774 + 3], 1);
        EXPECT_EQ(b[o + 1804 + 0], 1);
    }
}

// --- The 4.93 conversion ------------------------------------------------------------------

TEST_F(TramvoIdaVoltaTest, Tramvo493FieldsComeOverUnchanged) {
    namespace L = Tramvo493;
    // These arguments come back as 4 variables and 3 observations, and the dependent variable is
    // the last one, index 3.
    ArquivoTramvo t = Tramvo493Sintetico(4, 3, false);
    auto& c = t.cabecalho;
    // 25 characters: the most the 26-byte name field holds with its terminator.
    c.GravaTexto(L::NOMES + 26 * 1, 26, "Vinte e cinco letras aqui");
    c.GravaTexto(L::DATA, 11, "09/10/2001");
    c.Grava<int32_t>(L::HABILITADA + 4 * 2, 0);
    // One field in the old layout fills both nVariavelOrdenacaoDW and opcoes.nVariavelDW.
    c.Grava<int32_t>(L::VARIAVEL_DW, 2);
    // Matches observation 1 being disabled below, so the count and the flags agree.
    c.Grava<int32_t>(L::HABILITADOS, 2);
    t.dados[1].Grava<uint8_t>(L::DESABILITADO, 1);
    // 20 characters: the full width of the 21-byte complement field.
    t.dados[2].GravaTexto(L::COMPLEMENTO, 21, "Vinte letras exatas!");
    const fs::path arq = pasta / "antigo.tzw";
    GravaTramvo(arq, t);

    InteracaoRoteirizada ui;
    DocumentoModelo doc(ui, ambiente);
    ASSERT_TRUE(doc.Abre(arq));
    // Unlike the 5.30 file, a 4.93 file asks one question before it converts; it has no password
    // prompt.
    EXPECT_EQ(ui.perguntas.size(), 1u);
    ModeloLido lido;
    ASSERT_EQ(LeCabecalhoModelo(arq, &lido.cab), 1);
    ASSERT_EQ(LeRegistrosModelo(arq, lido.cab, lido.dados, lido.avaliandos), 1);
    const CabecalhoModelo& q = lido.cab;
    EXPECT_EQ(Texto(q.szReferencia), c.Texto(L::REFERENCIA, 51));
    EXPECT_EQ(Texto(q.szAutor), c.Texto(L::AUTOR, 31));
    EXPECT_EQ(Texto(q.szInformacoes), c.Texto(L::INFORMACOES, 31));
    EXPECT_STREQ(q.szData, "09/10/2001");
    EXPECT_EQ(q.nVariaveis, 4);
    EXPECT_EQ(q.nDados, 3);
    EXPECT_EQ(q.nDadosHabilitados, 2);
    EXPECT_EQ(q.nDependente, 3);
    EXPECT_EQ(q.nVariavelOrdenacaoDW, 2);
    EXPECT_EQ(q.opcoes.nVariavelDW, 2);
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(Texto(q.szNomes[v]), c.Texto(L::NOMES + 26 * v, 26)) << v;
        EXPECT_EQ(q.bHabilitada[v], v != 2) << v;
    }
    ASSERT_EQ(lido.dados.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        const RegistroDado& d = *lido.dados[r];
        for (int v = 0; v < 30; ++v)
            EXPECT_EQ(d.dValores[v], t.dados[r].Le<double>(8 * v)) << r << ' ' << v;
        EXPECT_EQ(Texto(d.szEndereco), t.dados[r].Texto(L::ENDERECO, 51));
        EXPECT_EQ(Texto(d.szComplemento), t.dados[r].Texto(L::COMPLEMENTO, 21));
        EXPECT_EQ(d.bDesabilitado, r == 1);
        // The copy flag must follow the disabled flag.
        EXPECT_EQ(d.bDesabilitadoCopia, r == 1);
    }
}

// --- The upgrade of an older writer's model ---------------------------------------------

TEST_F(TramvoIdaVoltaTest, UpgradeChangesOnlyTheVersionAndTheFourClearedTexts) {
    ModeloSintetico mod = ModeloCompleto();
    // Unprotected, since this test scripts no password.
    mod.cab->bProtegido = 0;
    // Copies the terminator too (12 bytes), marking the model as written by an older writer.
    std::memcpy(mod.cab->szVersao, "Quelto 1.70", 12);
    for (auto& d : mod.dados) {
        // Fills record texts with nonzero bytes, so clearing them can be seen.
        std::strcpy(d->szTelefone, "5555");
        std::strcpy(d->szReservado, "x");
    }
    // No byte past the N records is in the set below, so this appraisal text must stay as written.
    std::strcpy(mod.avaliandos[1]->szBairro, "Centro");
    const fs::path arq = pasta / "antigo.qlt";
    ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, &mod.avaliandos), 1);
    const std::string antes = LeBytes(arq);

    {
        InteracaoRoteirizada ui;
        DocumentoModelo doc(ui, ambiente);
        ASSERT_TRUE(doc.Abre(arq));
    }
    const std::string depois = LeBytes(arq);
    ASSERT_EQ(depois.size(), antes.size());
    std::set<std::size_t> mudam;
    // The version text (12 bytes) and the 6-byte field after it.
    for (std::size_t i = 0; i < 18; ++i)
        mudam.insert(i); // "Quelto 1.92" and "09664"
    for (int r = 0; r < N; ++r)
        for (std::size_t o : {1222u, 1253u, 1304u, 1335u})
            mudam.insert(TAMANHO_CABECALHO + TAMANHO_DADO * r + o);
    EXPECT_EQ(depois.substr(0, 12), std::string("Quelto 1.92\0", 12));
    // Every other byte, appraisals included, must equal what was written.
    for (std::size_t i = 0; i < antes.size(); ++i) {
        if (!mudam.count(i)) {
            ASSERT_EQ(depois[i], antes[i]) << "byte " << i << " changed by the upgrade";
        }
    }
    for (std::size_t i : mudam) {
        if (i >= 18) {
            EXPECT_EQ(depois[i], '\0') << i;
        }
    }

    // A model of this writer ("Quelto 1.90") is not upgraded: its file stays as it was.
    std::memcpy(mod.cab->szVersao, "Quelto 1.90", 12);
    ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, &mod.avaliandos), 1);
    const std::string novo = LeBytes(arq);
    InteracaoRoteirizada ui;
    DocumentoModelo outro(ui, ambiente);
    ASSERT_TRUE(outro.Abre(arq));
    // The file must be byte for byte what GravaModelo wrote.
    EXPECT_TRUE(LeBytes(arq) == novo);
}

} // namespace
