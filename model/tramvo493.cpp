// Conversion of a sibling 4.93 file.
#include "model/tramvo_interno.h"

namespace {

namespace L = Tramvo493;

// The counts and indexes of the 4.93 header that the conversion uses, checked against
// the layout's 30-variable tables and this program's limits.
bool ContagensValidas493(const RegistroTramvo& c, std::size_t nRegistros) {
    // Each count is an int32 read at a fixed offset. A header of the wrong size would read 0
    // instead, but the caller checks the size first.
    const int k = c.Le<int32_t>(L::VARIAVEIS);
    const int n = c.Le<int32_t>(L::DADOS);
    const int dep = c.Le<int32_t>(L::DEPENDENTE);
    const int dw = c.Le<int32_t>(L::VARIAVEL_DW);
    // n must equal the number of records actually read, so the header's count and the loop over
    // t.dados agree.
    if (k < 0 || k > MAX_VARIAVEIS_TRAMVO || n < 0 || n > MAX_DADOS ||
        static_cast<std::size_t>(n) != nRegistros)
        return false;
    // dep may be -1 or any index below k.
    if (dep < -1 || dep >= k)
        return false;
    // std::max(k, 1) lets index 0 pass even when k is 0. For example, k 0 with dw 0 is accepted,
    // while k 3 with dw 3 is refused.
    if (dw < 0 || dw >= std::max(k, 1))
        return false;
    const bool bRegressao = c.Le<int32_t>(L::REGRESSAO) != 0;
    // A stored regression needs at least one variable and a dependent index of 0 or more.
    return !bRegressao || (k >= 1 && dep >= 0);
}

} // namespace

bool ConverteTramvo493(const ArquivoTramvo& t, const MargensPagina& margens,
                       ModeloConvertido& saida) {
    const RegistroTramvo& c = t.cabecalho;
    // The size test comes first, so ContagensValidas493 only reads offsets of a full 4.93 header.
    if (c.Tamanho() != L::TAMANHO_CABECALHO || !ContagensValidas493(c, t.dados.size()))
        return false;
    auto cab = std::make_unique<CabecalhoModelo>();
    tramvo::Moldura m;
    m.referencia = c.Texto(L::REFERENCIA, L::LARGURA_REFERENCIA);
    m.autor = c.Texto(L::AUTOR, L::LARGURA_AUTOR);
    m.informacoes = c.Texto(L::INFORMACOES, L::LARGURA_INFORMACOES);
    m.data = c.Texto(L::DATA, L::LARGURA_DATA);
    // Fields absent from the 4.93 layout get fixed values.
    m.szCabecalho2 = "Quelto";
    m.bRodape = 0;
    m.nFuncaoAtivacao = ATIV_TANGENTE;
    m.dTaxaAprendizagem = 0.001;
    m.dTolerancia = 1e-8;
    tramvo::IniciaCabecalhoConvertido(*cab, m, margens);

    const int k = c.Le<int32_t>(L::VARIAVEIS);
    const int n = c.Le<int32_t>(L::DADOS);
    const bool bRegressao = c.Le<int32_t>(L::REGRESSAO) != 0;
    // The stored regression is recomputed by Dirigido after the conversion; until it has
    // been, the model is not calculated, so a failed recomputation never leaves empty
    // results marked as calculated.
    cab->nCalculado = 0;
    if (bRegressao) {
        cab->nEquacoes = 1;
        cab->nEquacaoEscolhida = 0;
        // All 30 transformation slots go into equation 0, whatever k is.
        for (int v = 0; v < MAX_VARIAVEIS_TRAMVO; ++v)
            cab->nTransformacao[v][0] = c.Le<int32_t>(L::TRANSFORMACOES + 4 * std::size_t(v));
        cab->opcoes.nMetodo = METODO_DIRIGIDO;
    } else {
        cab->opcoes.nMetodo = METODO_GERAL;
    }
    cab->nVariaveis = k;
    cab->nDados = n;
    cab->nAvaliandos = 0;
    cab->nDependente = c.Le<int32_t>(L::DEPENDENTE);
    cab->nVariavelOrdenacaoDW = c.Le<int32_t>(L::VARIAVEL_DW);
    cab->opcoes.nVariavelDW = cab->nVariavelOrdenacaoDW;

    // Names, enabled flags, types and widths are set only for the k variables present.
    for (int v = 0; v < k; ++v) {
        tramvo::CopiaTexto(cab->szNomes[v], sizeof cab->szNomes[v],
                           c.Texto(L::NOMES + L::LARGURA_NOME * std::size_t(v), L::LARGURA_NOME));
        cab->bHabilitada[v] = c.Le<int32_t>(L::HABILITADA + 4 * std::size_t(v)) != 0;
        cab->nTipo[v] = TIPO_PROXY;
        cab->nCasasDecimais[v] = 2;
        cab->nLarguraDados[v] = 1134;
        cab->nLarguraAvaliandos[v] = 1134;
    }
    // These are the widths of the three columns after the variables. The evaluation widths are
    // written only below index MAX_VARIAVEIS + 2. With k 30, i runs over 30, 31 and 32.
    for (int i = k; i <= k + 2; ++i) {
        cab->nLarguraDados[i] = 1134;
        if (i < MAX_VARIAVEIS + 2)
            cab->nLarguraAvaliandos[i] = 1134;
    }
    static constexpr int32_t fixasDados[6] = {2552, 1985, 1134, 1134, 1134, 1985};
    static constexpr int32_t fixasAvaliandos[5] = {2552, 1985, 1134, 1134, 1134};
    std::memcpy(cab->nLarguraFixasDados, fixasDados, sizeof fixasDados);
    std::memcpy(cab->nLarguraFixasAvaliandos, fixasAvaliandos, sizeof fixasAvaliandos);

    // The guard keeps the index k - 1 valid. A value of -1.0 marks a statistic that was not
    // computed, whether there is no stored regression or the file held -1.
    if (k >= 1) {
        const double dw = c.Le<double>(L::DURBIN_WATSON);
        const bool bDW = bRegressao && dw != -1.0;
        cab->opcoes.bDurbinWatson = bDW ? 1 : 0;
        cab->dDurbinWatson[k - 1][0] = bDW ? dw : -1.0;
    }

    ListaDados dados;
    dados.reserve(static_cast<std::size_t>(n));
    int habilitados = 0;
    for (const RegistroTramvo& r : t.dados) {
        auto d = std::make_unique<RegistroDado>();
        // Zeroing the record leaves every field not read from the file at 0.
        std::memset(d.get(), 0, sizeof *d);
        for (int v = 0; v < MAX_VARIAVEIS_TRAMVO; ++v)
            d->dValores[v] = r.Le<double>(L::VALORES + 8 * std::size_t(v));
        tramvo::CopiaTexto(d->szEndereco, sizeof d->szEndereco,
                           r.Texto(L::ENDERECO, L::LARGURA_ENDERECO));
        tramvo::CopiaTexto(d->szComplemento, sizeof d->szComplemento,
                           r.Texto(L::COMPLEMENTO, L::LARGURA_COMPLEMENTO));
        // Any nonzero byte counts as disabled, and the copy flag starts equal to it.
        d->bDesabilitado = r.Le<uint8_t>(L::DESABILITADO) != 0;
        d->bDesabilitadoCopia = d->bDesabilitado;
        habilitados += d->bDesabilitado == 0;
        dados.push_back(std::move(d));
    }
    // The count must agree with the records.
    cab->nDadosHabilitados = habilitados;

    saida.cab = std::move(cab);
    saida.dados = std::move(dados);
    saida.bRecalcularDirigido = bRegressao;
    // A 4.93 file carries no password, so a senha left from an earlier use is cleared.
    saida.senha.clear();
    return true;
}
