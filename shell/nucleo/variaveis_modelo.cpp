/*
 * Reads and edits a model header's variable names, descriptions, enabled flags and dependent
 * variable. AplicaTermoDependente and ConcluiReconsiderarVariaveis clear the calculated and
 * trained flags, since the results no longer fit the variables. DefineVariavelHabilitada changes
 * only the flag and leaves the results as they are.
 */
#include "shell/nucleo/variaveis_modelo.h"

#include "model/cp1252.h"

std::vector<std::string> NomesVariaveis(const CabecalhoModelo& cab) {
    std::vector<std::string> nomes;
    const int k = NumeroVariaveis(cab);
    for (int i = 0; i < k; ++i)
        nomes.push_back(LeTextoFixo(cab.szNomes[i]));
    return nomes;
}

std::string DescricaoVariavel(const CabecalhoModelo& cab, int i) {
    if (i < 0 || i >= NumeroVariaveis(cab)) return {};
    return LeTextoFixo(cab.szDescricoes[i]);
}

bool NomeVariavelValido(const std::string& nome) {
    const auto bytes = Utf8ParaCp1252(nome);
    // One Windows-1252 byte per character: the byte count is the character count.
    return bytes && bytes->size() <= std::size_t(MAX_CARACTERES_NOME);
}

ResultadoTermoDependente AplicaTermoDependente(AcessoModelo& doc, int s) {
    CabecalhoModelo& cab = doc.Cabecalho();
    // An invalid index, or the current dependent variable, changes nothing and loads no data.
    if (s < 0 || s >= NumeroVariaveis(cab) || s == cab.nDependente)
        return ResultadoTermoDependente::Inalterado;
    // The data are loaded first because MoveDependenteParaFim receives them along with the header.
    ListaDados* dados = doc.CarregaDados();
    if (!dados) return ResultadoTermoDependente::SemDados;
    cab.nDependente = s;
    MoveDependenteParaFim(cab, true, dados);
    cab.nCalculado = 0;
    cab.bRedeTreinada = 0;
    if (doc.Salva()) return ResultadoTermoDependente::Gravado;
    // The file still holds the model as it was: let memory say the same.
    doc.LiberaDados();
    doc.ReleCabecalho();
    return ResultadoTermoDependente::FalhaGravacao;
}

bool GravaNomesVariaveis(CabecalhoModelo& cab, const std::vector<std::string>& nomes) {
    const int k = NumeroVariaveis(cab);
    if (nomes.size() != std::size_t(k)) return false;
    // Every name is checked before any is written, so a single invalid name leaves all names
    // unchanged.
    for (const auto& nome : nomes)
        if (!NomeVariavelValido(nome)) return false;
    for (int i = 0; i < k; ++i)
        GravaTextoFixo(cab.szNomes[i], nomes[i]);
    return true;
}

bool DefineVariavelHabilitada(CabecalhoModelo& cab, int s, bool bHabilitada) {
    if (s < 0 || s >= NumeroVariaveis(cab)) return false;
    cab.bHabilitada[s] = bHabilitada ? 1 : 0;
    return true;
}

void ConcluiReconsiderarVariaveis(AcessoModelo& doc) {
    CabecalhoModelo& cab = doc.Cabecalho();
    // Unlike AplicaTermoDependente, this path never calls Salva.
    cab.nCalculado = 0;
    cab.bRedeTreinada = 0;
    doc.MarcaModificado();
    doc.AtualizaVistas(1);
}
