// Conversion of a sibling 5.30 file and export of a model to that layout.
#include "model/tramvo_interno.h"

#include "model/cp1252.h"
#include "model/senha.h"

#include <algorithm>

namespace {

namespace L = Tramvo530;

// Byte offset of the i-th int32 in a packed array, e.g. I(3) = 12; D is the same for 8-byte
// doubles, e.g. D(3) = 24.
constexpr std::size_t I(int i) { return 4 * static_cast<std::size_t>(i); }
constexpr std::size_t D(int i) { return 8 * static_cast<std::size_t>(i); }
// Entry (v, e) of a [30][100] table of ints or doubles.
constexpr std::size_t IVE(int v, int e) { return I(100 * v + e); }
// Tables are laid out variable by variable with 100 equation slots each, so entry (2, 5) of a
// double table sits at D(205) = 1640 bytes from the table's start.
constexpr std::size_t DVE(int v, int e) { return D(100 * v + e); }

// Checks every header count that conversion later uses as a loop bound or array index; n must
// equal the number of records actually read. A calculated model also needs at least one equation,
// one variable and a non-negative dependent.
bool ContagensValidas530(const RegistroTramvo& c, std::size_t nRegistros) {
    const int k = c.Le<int32_t>(L::VARIAVEIS);
    const int n = c.Le<int32_t>(L::DADOS);
    const int dep = c.Le<int32_t>(L::DEPENDENTE);
    const int dw = c.Le<int32_t>(L::ORDENACAO_DW);
    const int dwOpcao = c.Le<int32_t>(L::VARIAVEL_DW);
    const int calculado = c.Le<int32_t>(L::CALCULADO);
    const int eqs = c.Le<int32_t>(L::EQUACOES);
    const int escolhida = c.Le<int32_t>(L::EQUACAO_ESCOLHIDA);
    if (k < 0 || k > MAX_VARIAVEIS_TRAMVO || n < 0 || n > MAX_DADOS ||
        static_cast<std::size_t>(n) != nRegistros)
        return false;
    // -1 is accepted for the dependent; any other value must index an existing variable.
    if (dep < -1 || dep >= k)
        return false;
    // With k = 0 the Durbin-Watson indices may still be 0, because the limit is max(k, 1) rather
    // than k.
    const int limiteDW = std::max(k, 1);
    if (dw < 0 || dw >= limiteDW || dwOpcao < 0 || dwOpcao >= limiteDW)
        return false;
    if (eqs < 0 || eqs > MAX_EQUACOES || calculado < 0 || calculado > METODO_DIRIGIDO)
        return false;
    // With no equations the chosen one must be 0; otherwise it must index one, e.g. eqs = 3 allows
    // 0..2.
    if (eqs == 0 ? escolhida != 0 : (escolhida < 0 || escolhida >= eqs))
        return false;
    return calculado == 0 || (eqs >= 1 && k >= 1 && dep >= 0);
}

// Copies the stored results for cab.nEquacoes equations and cab.nVariaveis variables, both already
// bounded by ContagensValidas530, from the file's tables into the model header.
void ConverteResultados(const RegistroTramvo& c, CabecalhoModelo& cab) {
    const int k = cab.nVariaveis;
    for (int e = 0; e < cab.nEquacoes; ++e) {
        cab.nResiduos1[e] = c.Le<int32_t>(L::RESIDUOS1 + I(e));
        cab.nResiduos164[e] = c.Le<int32_t>(L::RESIDUOS164 + I(e));
        cab.nResiduos196[e] = c.Le<int32_t>(L::RESIDUOS196 + I(e));
        cab.nOutliers[e] = c.Le<int32_t>(L::OUTLIERS + I(e));
        cab.dCorrelacao[e] = c.Le<double>(L::CORRELACAO + D(e));
        cab.dCorrelacaoBruta[e] = c.Le<double>(L::CORRELACAO_BRUTA + D(e));
        cab.dDesvioPadrao[e] = c.Le<double>(L::DESVIO_PADRAO + D(e));
        cab.dDesvioPadraoEstimativa[e] = c.Le<double>(L::DESVIO_PADRAO_ESTIMATIVA + D(e));
        cab.dFisher[e] = c.Le<double>(L::FISHER + D(e));
        cab.dSignificanciaModelo[e] = c.Le<double>(L::SIGNIFICANCIA_MODELO + D(e));
        for (int v = 0; v < k; ++v) {
            cab.nTransformacao[v][e] = c.Le<int32_t>(L::TRANSFORMACAO + IVE(v, e));
            cab.dT[v][e] = c.Le<double>(L::T + DVE(v, e));
            cab.dCoeficiente[v][e] = c.Le<double>(L::COEFICIENTE + DVE(v, e));
            cab.dSignificancia[v][e] = c.Le<double>(L::SIGNIFICANCIA + DVE(v, e));
            // The file keeps one Durbin-Watson value per equation; it goes into the last
            // variable's row and every other row gets -1.0. ExportaResultados reads the value back
            // from that same row.
            cab.dDurbinWatson[v][e] = v == k - 1 ? c.Le<double>(L::DURBIN_WATSON + D(e)) : -1.0;
        }
    }
}

// Mirror of ConverteResultados, writing nEquacoes equations as passed in by the caller rather than
// cab.nEquacoes, so the tables never exceed the count that the header declares.
void ExportaResultados(const CabecalhoModelo& cab, int nEquacoes, RegistroTramvo& c) {
    const int k = cab.nVariaveis;
    for (int e = 0; e < nEquacoes; ++e) {
        c.Grava<int32_t>(L::RESIDUOS1 + I(e), cab.nResiduos1[e]);
        c.Grava<int32_t>(L::RESIDUOS164 + I(e), cab.nResiduos164[e]);
        c.Grava<int32_t>(L::RESIDUOS196 + I(e), cab.nResiduos196[e]);
        c.Grava<int32_t>(L::OUTLIERS + I(e), cab.nOutliers[e]);
        c.Grava<double>(L::CORRELACAO + D(e), cab.dCorrelacao[e]);
        c.Grava<double>(L::CORRELACAO_BRUTA + D(e), cab.dCorrelacaoBruta[e]);
        // With no variables there is no row to read from, so -1.0 is written instead.
        c.Grava<double>(L::DURBIN_WATSON + D(e), k >= 1 ? cab.dDurbinWatson[k - 1][e] : -1.0);
        c.Grava<double>(L::DESVIO_PADRAO + D(e), cab.dDesvioPadrao[e]);
        c.Grava<double>(L::DESVIO_PADRAO_ESTIMATIVA + D(e), cab.dDesvioPadraoEstimativa[e]);
        c.Grava<double>(L::FISHER + D(e), cab.dFisher[e]);
        c.Grava<double>(L::SIGNIFICANCIA_MODELO + D(e), cab.dSignificanciaModelo[e]);
        for (int v = 0; v < k; ++v) {
            c.Grava<int32_t>(L::TRANSFORMACAO + IVE(v, e), cab.nTransformacao[v][e]);
            c.Grava<double>(L::T + DVE(v, e), cab.dT[v][e]);
            c.Grava<double>(L::COEFICIENTE + DVE(v, e), cab.dCoeficiente[v][e]);
            c.Grava<double>(L::SIGNIFICANCIA + DVE(v, e), cab.dSignificancia[v][e]);
        }
    }
}

// View of a fixed-width char field ending at its first NUL, or at the full width when none is
// found, so an unterminated field is never read past; e.g. width 8 holding "abc\0" gives 3
// characters.
std::string_view TextoCampo(const char* campo, std::size_t largura) {
    return {campo, strnlen(campo, largura)};
}
// Takes the width from the array type, so model fields can be passed directly.
template <std::size_t N> std::string_view TextoCampo(const char (&campo)[N]) {
    return TextoCampo(campo, N);
}

} // namespace

// Builds a model header and its observation list from a header record and its data records. It
// returns false and leaves saida untouched on a wrong header size, invalid counts, a protected
// file without a password, or a failed password conversion.
bool ConverteTramvo530(const ArquivoTramvo& t, const MargensPagina& margens,
                       ModeloConvertido& saida) {
    const RegistroTramvo& c = t.cabecalho;
    // The size check comes first, so every fixed offset read below lies inside the record.
    if (c.Tamanho() != L::TAMANHO_CABECALHO || !ContagensValidas530(c, t.dados.size()))
        return false;
    const bool bProtegido = c.Le<uint8_t>(L::PROTEGIDO) != 0;
    const std::string_view senha = c.Texto(L::SENHA, L::LARGURA_SENHA);
    // A protected file without a password could never be unlocked.
    if (bProtegido && senha.empty())
        return false;

    // The Moldura supplies the header texts plus fixed page, footer and network settings for
    // IniciaCabecalhoConvertido; the fields read from the file are set afterwards.
    auto cab = std::make_unique<CabecalhoModelo>();
    tramvo::Moldura m;
    m.referencia = c.Texto(L::REFERENCIA, L::LARGURA_REFERENCIA);
    m.autor = c.Texto(L::AUTOR, L::LARGURA_AUTOR);
    m.informacoes = c.Texto(L::INFORMACOES, L::INFORMACOES_CONVERTIDAS);
    m.data = c.Texto(L::DATA, L::LARGURA_DATA);
    m.szCabecalho2 = "Regress\xE3o Linear e Redes Neurais";
    m.bRodape = 1;
    m.nFuncaoAtivacao = ATIV_TANGENTE;
    m.dTaxaAprendizagem = 0.01;
    m.dTolerancia = 0.001;
    tramvo::IniciaCabecalhoConvertido(*cab, m, margens);

    // k and n have already passed ContagensValidas530, so they bound the loops below.
    const int k = c.Le<int32_t>(L::VARIAVEIS);
    const int n = c.Le<int32_t>(L::DADOS);
    cab->nVariaveis = k;
    cab->nDados = n;
    cab->nAvaliandos = 0;
    cab->nDependente = c.Le<int32_t>(L::DEPENDENTE);
    cab->nCalculado = c.Le<int32_t>(L::CALCULADO);
    cab->nEquacoes = c.Le<int32_t>(L::EQUACOES);
    cab->nEquacaoEscolhida = c.Le<int32_t>(L::EQUACAO_ESCOLHIDA);
    cab->nVariavelOrdenacaoDW = c.Le<int32_t>(L::ORDENACAO_DW);
    cab->opcoes.nMetodo = c.Le<int32_t>(L::METODO);
    cab->opcoes.nVariavelDW = c.Le<int32_t>(L::VARIAVEL_DW);
    cab->opcoes.bAnalisarVariaveis = c.Le<uint8_t>(L::CHAVES) != 0;
    cab->opcoes.bReconsiderarDados = c.Le<uint8_t>(L::CHAVES + 1) != 0;
    cab->opcoes.bDurbinWatson = c.Le<uint8_t>(L::CHAVES + 2) != 0;
    // The byte is reduced to 0 or 1 before it is stored in an int field.
    cab->opcoes.nSelecaoModelo = c.Le<uint8_t>(L::CHAVES + 3) != 0;
    // Only the permission flags for codes 0 through TRANSF_LN are read from the file.
    for (int i = 0; i <= TRANSF_LN; ++i)
        cab->opcoes.bTransformacaoPermitida[i] = c.Le<uint8_t>(L::PERMITIDAS + i) != 0;

    // The plain password is copied into szSenha here; ConverteSenhaLegada reads it from there at
    // the end.
    if (bProtegido) {
        cab->bProtegido = 1;
        cab->nProtecao = c.Le<int32_t>(L::PROTECAO);
        tramvo::CopiaTexto(cab->szSenha, sizeof cab->szSenha, senha);
    }
    // The result tables are read only for a calculated model.
    if (cab->nCalculado != 0)
        ConverteResultados(c, *cab);

    for (int v = 0; v < k; ++v) {
        tramvo::CopiaTexto(cab->szNomes[v], sizeof cab->szNomes[v],
                           c.Texto(L::NOMES + L::LARGURA_NOME * std::size_t(v), L::LARGURA_NOME));
        tramvo::CopiaTexto(
            cab->szDescricoes[v], sizeof cab->szDescricoes[v],
            c.Texto(L::DESCRICOES + L::LARGURA_DESCRICAO * std::size_t(v), L::LARGURA_DESCRICAO));
        cab->bHabilitada[v] = c.Le<int32_t>(L::HABILITADA + I(v)) != 0;
        cab->nTipo[v] = c.Le<int32_t>(L::TIPO + I(v));
        cab->nCasasDecimais[v] = c.Le<int32_t>(L::CASAS_DECIMAIS + I(v));
        cab->nLarguraDados[v] = c.Le<int32_t>(L::LARGURA_DADOS + I(v));
        // The evaluation grid starts out with the same column widths as the data grid.
        cab->nLarguraAvaliandos[v] = cab->nLarguraDados[v];
    }
    // The three columns after the last variable take that variable's width, or 1134 when there are
    // no variables; e.g. with k = 3, indices 3, 4 and 5 get the width of variable 2. The
    // evaluation widths are extended only while the index stays below MAX_VARIAVEIS + 2.
    const int32_t larguraUltima = k >= 1 ? cab->nLarguraDados[k - 1] : 1134;
    for (int i = k; i <= k + 2; ++i) {
        cab->nLarguraDados[i] = larguraUltima;
        if (i < MAX_VARIAVEIS + 2)
            cab->nLarguraAvaliandos[i] = larguraUltima;
    }
    // Only the first two fixed-column widths come from the file; the rest are constants. The data
    // grid has six fixed columns and the evaluation grid has five.
    const int32_t f0 = c.Le<int32_t>(L::LARGURA_FIXAS), f1 = c.Le<int32_t>(L::LARGURA_FIXAS + 4);
    const int32_t fixasDados[6] = {f0, f1, 1134, 1134, 1134, 1985};
    const int32_t fixasAvaliandos[5] = {f0, f1, 1134, 1134, 1134};
    std::memcpy(cab->nLarguraFixasDados, fixasDados, sizeof fixasDados);
    std::memcpy(cab->nLarguraFixasAvaliandos, fixasAvaliandos, sizeof fixasAvaliandos);

    ListaDados dados;
    dados.reserve(static_cast<std::size_t>(n));
    int habilitados = 0;
    for (const RegistroTramvo& r : t.dados) {
        // Each record is zeroed first, so fields this layout lacks start at 0. All
        // MAX_VARIAVEIS_TRAMVO values and MAX_EQUACOES residuals are read, whatever k is.
        auto d = std::make_unique<RegistroDado>();
        std::memset(d.get(), 0, sizeof *d);
        for (int v = 0; v < MAX_VARIAVEIS_TRAMVO; ++v)
            d->dValores[v] = r.Le<double>(L::VALORES + D(v));
        for (int e = 0; e < MAX_EQUACOES; ++e)
            d->dResiduos[e] = r.Le<double>(L::RESIDUOS + D(e));
        tramvo::CopiaTexto(d->szEndereco, sizeof d->szEndereco,
                           r.Texto(L::ENDERECO, L::LARGURA_ENDERECO));
        tramvo::CopiaTexto(d->szComplemento, sizeof d->szComplemento,
                           r.Texto(L::COMPLEMENTO, L::LARGURA_COMPLEMENTO));
        d->bDesabilitado = r.Le<uint8_t>(L::DESABILITADO) != 0;
        // Counts the records that are not disabled; the total becomes nDadosHabilitados.
        habilitados += d->bDesabilitado == 0;
        dados.push_back(std::move(d));
    }
    cab->nDadosHabilitados = habilitados;

    // The plain password is turned into the stored form at once.
    std::string texto;
    // On failure the function returns before any assignment to saida, so a previous model held
    // there is kept.
    if (bProtegido && !ConverteSenhaLegada(*cab, &texto))
        return false;
    saida.cab = std::move(cab);
    saida.dados = std::move(dados);
    saida.bRecalcularDirigido = false;
    // ApagaTexto is called on the old saida.senha before it is replaced, and on the local copy
    // once it has been handed over.
    ApagaTexto(saida.senha);
    saida.senha = texto;
    ApagaTexto(texto);
    return true;
}

// Writes a model out as a header record plus one data record per observation. It returns false
// without touching saida when the counts are out of range, when one of the first n records is
// null, when the dependent or calculated flag is inconsistent, or when the password cannot be
// encoded.
bool MontaTramvo530(const CabecalhoModelo& cab, const ListaDados& dados, std::string_view senha,
                    ArquivoTramvo& saida) {
    const int k = cab.nVariaveis;
    const int n = cab.nDados;
    // The list may hold more than n entries; only the first n are exported, and each of them must
    // be non-null.
    if (k < 0 || k > MAX_VARIAVEIS_TRAMVO || n < 0 || n > MAX_DADOS_TRAMVO ||
        dados.size() < static_cast<std::size_t>(n))
        return false;
    for (int r = 0; r < n; ++r)
        if (!dados[static_cast<std::size_t>(r)])
            return false;
    // A damaged dependent or calculated flag would give a file the importer refuses.
    const int nEquacoes =
        cab.nCalculado != 0 ? std::clamp(cab.nEquacoes, 0, MAX_EQUACOES_EXPORTADAS) : 0;
    const int nCalculado = nEquacoes > 0 ? cab.nCalculado : 0;
    if (cab.nDependente < -1 || cab.nDependente >= k || cab.nCalculado < 0 ||
        cab.nCalculado > METODO_DIRIGIDO || (nCalculado != 0 && cab.nDependente < 0))
        return false;
    std::optional<std::string> senhaBytes;
    if (cab.bProtegido) {
        // The password is converted from UTF-8 to cp1252 and must be non-empty and shorter than
        // the field. An empty one would make ConverteTramvo530 reject the file.
        senhaBytes = Utf8ParaCp1252(senha);
        if (!senhaBytes || senhaBytes->empty() || senhaBytes->size() >= L::LARGURA_SENHA)
            return false;
    }

    // Same size that ConverteTramvo530 requires, so every offset written below is inside the
    // record.
    RegistroTramvo c(L::TAMANHO_CABECALHO);
    c.GravaTexto(L::VERSAO, 12, "Tramvo 5.30");
    c.GravaTexto(L::CODIGO, 6, "09663");
    c.GravaTexto(L::REFERENCIA, L::LARGURA_REFERENCIA, TextoCampo(cab.szReferencia));
    c.GravaTexto(L::AUTOR, L::LARGURA_AUTOR, TextoCampo(cab.szAutor));
    c.GravaTexto(L::INFORMACOES, L::INFORMACOES_CONVERTIDAS + 1,
                 TextoCampo(cab.szInformacoes));
    c.GravaTexto(L::DATA, L::LARGURA_DATA, TextoCampo(cab.szData));
    c.Grava<int32_t>(L::TIPOLOGIA, cab.nTipologia);
    c.GravaTexto(L::CABECALHO1, L::LARGURA_CABECALHO, TextoCampo(cab.szCabecalho1));
    c.GravaTexto(L::CABECALHO2, L::LARGURA_CABECALHO, TextoCampo(cab.szCabecalho2));
    c.GravaTexto(L::CABECALHO3, L::LARGURA_CABECALHO3, TextoCampo(cab.szCabecalho3));
    c.Grava<int32_t>(L::MARGENS, cab.nMargemEsquerda);
    c.Grava<int32_t>(L::MARGENS + 4, cab.nMargemDireita);
    c.Grava<int32_t>(L::MARGENS + 8, cab.nMargemSuperior);
    c.Grava<int32_t>(L::MARGENS + 12, cab.nMargemInferior);
    c.Grava<int32_t>(L::RESERVADO_MARGEM, 0);
    // Fixed print switches; none of them comes from the model.
    const uint8_t impressao[4] = {1, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
        c.Grava<uint8_t>(L::IMPRESSAO + i, impressao[i]);
    if (cab.bProtegido) {
        // The sibling format holds the password as plain text.
        c.GravaTexto(L::SENHA, L::LARGURA_SENHA, *senhaBytes);
        c.Grava<uint8_t>(L::PROTEGIDO, 1);
        c.Grava<int32_t>(L::PROTECAO, cab.nProtecao);
        // ApagaTexto is called on the encoded copy once it is in the record.
        ApagaTexto(*senhaBytes);
    }
    for (int v = 0; v < k; ++v) {
        c.GravaTexto(L::NOMES + L::LARGURA_NOME * std::size_t(v), L::NOME_EXPORTADO + 1,
                     TextoCampo(cab.szNomes[v]));
        c.GravaTexto(L::DESCRICOES + L::LARGURA_DESCRICAO * std::size_t(v), L::LARGURA_DESCRICAO,
                     TextoCampo(cab.szDescricoes[v]));
        c.Grava<int32_t>(L::RELACAO + I(v), cab.nRelacao[v]);
        // Quantitative variables are written with the qualitative type code; all other types pass
        // through unchanged.
        c.Grava<int32_t>(L::TIPO + I(v),
                         cab.nTipo[v] == TIPO_QUANTITATIVA ? TIPO_QUALITATIVA : cab.nTipo[v]);
        c.Grava<int32_t>(L::CASAS_DECIMAIS + I(v), cab.nCasasDecimais[v]);
        c.Grava<int32_t>(L::LARGURA_DADOS + I(v), cab.nLarguraDados[v]);
        c.Grava<int32_t>(L::HABILITADA + I(v), cab.bHabilitada[v]);
    }
    c.Grava<int32_t>(L::LARGURA_FIXAS, cab.nLarguraFixasDados[0]);
    c.Grava<int32_t>(L::LARGURA_FIXAS + 4, cab.nLarguraFixasDados[1]);
    c.Grava<int32_t>(L::VARIAVEL_AREA, cab.nVariavelArea);
    c.Grava<uint8_t>(L::VALOR_UNITARIO, cab.bValorUnitario);

    // At most 99 equations fit the sibling's tables; the counts say what was written.
    c.Grava<int32_t>(L::CALCULADO, nCalculado);
    c.Grava<int32_t>(L::EQUACOES, nEquacoes);
    // The chosen equation is clamped into the exported range, e.g. choice 5 with 3 equations
    // exported becomes 2.
    c.Grava<int32_t>(L::EQUACAO_ESCOLHIDA,
                     nEquacoes > 0 ? std::clamp(cab.nEquacaoEscolhida, 0, nEquacoes - 1) : 0);
    ExportaResultados(cab, nEquacoes, c);
    c.Grava<int32_t>(L::VARIAVEIS, k);
    c.Grava<int32_t>(L::DADOS, n);
    // The enabled count is recomputed from the first n records rather than taken from
    // nDadosHabilitados.
    int habilitados = 0;
    for (int r = 0; r < n; ++r)
        habilitados += dados[static_cast<std::size_t>(r)]->bDesabilitado == 0;
    c.Grava<int32_t>(L::HABILITADOS, habilitados);
    c.Grava<int32_t>(L::DEPENDENTE, cab.nDependente);
    // limiteDW is k - 1, or 0 when k = 0, so both indices pass ContagensValidas530's bound of
    // max(k, 1).
    const int limiteDW = std::max(k, 1) - 1;
    c.Grava<int32_t>(L::ORDENACAO_DW, std::clamp(cab.nVariavelOrdenacaoDW, 0, limiteDW));
    c.Grava<int32_t>(L::METODO, cab.opcoes.nMetodo);
    c.Grava<int32_t>(L::VARIAVEL_DW, std::clamp(cab.opcoes.nVariavelDW, 0, limiteDW));
    c.Grava<uint8_t>(L::CHAVES, cab.opcoes.bAnalisarVariaveis);
    c.Grava<uint8_t>(L::CHAVES + 1, cab.opcoes.bReconsiderarDados);
    c.Grava<uint8_t>(L::CHAVES + 2, cab.opcoes.bDurbinWatson);
    c.Grava<uint8_t>(L::CHAVES + 3, static_cast<uint8_t>(cab.opcoes.nSelecaoModelo));
    for (int i = 0; i < NUM_TRANSFORMACOES; ++i)
        c.Grava<uint8_t>(L::PERMITIDAS + i, cab.opcoes.bTransformacaoPermitida[i]);
    c.Grava<uint8_t>(L::OPCOES_TRAMVO, cab.opcoes.bOpcoesTramvo[0]);
    c.Grava<uint8_t>(L::OPCOES_TRAMVO + 1, cab.opcoes.bOpcoesTramvo[1]);

    std::vector<RegistroTramvo> registros;
    registros.reserve(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) {
        const RegistroDado& d = *dados[static_cast<std::size_t>(r)];
        RegistroTramvo s(L::TAMANHO_DADO);
        for (int v = 0; v < MAX_VARIAVEIS_TRAMVO; ++v)
            s.Grava<double>(L::VALORES + D(v), d.dValores[v]);
        // Residuals are written only for the equations the header declares.
        for (int e = 0; e < nEquacoes; ++e)
            s.Grava<double>(L::RESIDUOS + D(e), d.dResiduos[e]);
        s.GravaTexto(L::ENDERECO, L::LARGURA_ENDERECO, TextoCampo(d.szEndereco));
        s.GravaTexto(L::COMPLEMENTO, L::LARGURA_COMPLEMENTO, TextoCampo(d.szComplemento));
        s.Grava<uint8_t>(L::DESABILITADO, d.bDesabilitado);
        // The two fixed columns each store three style bytes (bold, italic, underline) at their
        // own base offset.
        for (int f = 0; f < 2; ++f) {
            const std::size_t base = f == 0 ? L::ESTILO_FIXA1 : L::ESTILO_FIXA2;
            s.Grava<uint8_t>(base, d.fmtFixas[f].bNegrito);
            s.Grava<uint8_t>(base + 1, d.fmtFixas[f].bItalico);
            s.Grava<uint8_t>(base + 2, d.fmtFixas[f].bSublinhado);
        }
        for (int v = 0; v < MAX_VARIAVEIS_TRAMVO; ++v) {
            s.Grava<uint8_t>(L::NEGRITO + v, d.bNegrito[v]);
            s.Grava<uint8_t>(L::ITALICO + v, d.bItalico[v]);
            s.Grava<uint8_t>(L::SUBLINHADO + v, d.bSublinhado[v]);
        }
        registros.push_back(std::move(s));
    }
    // saida is assigned only here, after every check has passed.
    saida.cabecalho = std::move(c);
    saida.dados = std::move(registros);
    return true;
}
