/*
 * Parses a file dialog's filter into one lower-case extension list per type, then uses those lists
 * to reconcile a typed name with the chosen type. ExtensoesFiltro runs first, and its result feeds
 * NomeDoTipo, ArquivoDoDialogo and RecusaExtensao. Names are lower-cased before comparison, so
 * letter case never matters. An empty name or one ending in '/' is taken as a folder and passes
 * all three unchanged.
 */
#include "model/nome_tipo_arquivo.h"

#include <algorithm>
#include <cctype>

namespace {
std::string Minusculas(std::string s) {
    // The cast through unsigned char is needed because std::tolower of a negative char is
    // undefined.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Apara(const std::string& s) {
    const auto i = s.find_first_not_of(" \t");
    if (i == std::string::npos) return {};
    return s.substr(i, s.find_last_not_of(" \t") - i + 1);
}

bool Contem(const std::vector<std::string>& lista, const std::string& ext) {
    return std::find(lista.begin(), lista.end(), ext) != lista.end();
}
} // namespace

std::vector<std::vector<std::string>> ExtensoesFiltro(const std::string& filtro) {
    std::vector<std::string> partes;
    // Splits on every '|' and keeps empty pieces, so a closing "||" leaves two empty parts at the
    // end.
    for (size_t inicio = 0;;) {
        const size_t barra = filtro.find('|', inicio);
        partes.push_back(filtro.substr(inicio, barra == std::string::npos ? barra : barra - inicio));
        if (barra == std::string::npos) break;
        inicio = barra + 1;
    }
    std::vector<std::vector<std::string>> tipos;
    for (size_t i = 1; i < partes.size(); i += 2) {
        if (Apara(partes[i - 1]).empty() && Apara(partes[i]).empty()) break; // the closing "||"
        std::vector<std::string> exts;
        const std::string& padroes = partes[i];
        for (size_t inicio = 0;;) {
            const size_t pv = padroes.find(';', inicio);
            const std::string p = Apara(padroes.substr(inicio, pv == std::string::npos ? pv : pv - inicio));
            // Only "*.ext" with no wildcard after the dot counts, so "*" and "*.*" add nothing.
            if (p.size() > 2 && p[0] == '*' && p[1] == '.' && p.find_first_of("*?", 2) == std::string::npos)
                exts.push_back(Minusculas(p.substr(2)));
            if (pv == std::string::npos) break;
            inicio = pv + 1;
        }
        // A type with no extension still gets its list, so list indices stay equal to the dialog's
        // type indices.
        tipos.push_back(std::move(exts));
    }
    return tipos;
}

namespace {
// Where the extension of nome's last component starts (after its dot), npos when it has
// none; a leading dot (".oculto") starts a name, not an extension.
size_t InicioExtensao(const std::string& nome) {
    // Only '/' separates components, so a dot in a folder ("dir.v/arquivo") is not an extension.
    const size_t barra = nome.find_last_of('/');
    const size_t inicioNome = barra == std::string::npos ? 0 : barra + 1;
    const size_t ponto = nome.find_last_of('.');
    return ponto != std::string::npos && ponto > inicioNome ? ponto + 1 : std::string::npos;
}

bool Pasta(const std::string& nome) { return nome.empty() || nome.back() == '/'; }
} // namespace

std::string NomeDoTipo(const std::string& nome, const std::vector<std::vector<std::string>>& tipos,
                       int indice) {
    // An out-of-range index, or a type such as "*.*" with no extension, leaves the name alone.
    if (indice < 0 || indice >= static_cast<int>(tipos.size()) || tipos[indice].empty())
        return nome;
    const std::vector<std::string>& escolhido = tipos[indice];
    if (Pasta(nome)) return nome; // a folder, not a file name
    const size_t inicio = InicioExtensao(nome);
    // "dados" with type [tzw, tzx] becomes "dados.tzw".
    if (inicio == std::string::npos) return nome + "." + escolhido.front();
    const std::string ext = Minusculas(nome.substr(inicio));
    if (Contem(escolhido, ext)) return nome;
    const bool deOutroTipo = std::any_of(tipos.begin(), tipos.end(),
                                         [&](const auto& t) { return Contem(t, ext); });
    // An extension no type lists is kept as typed: "dados.txt" stays.
    if (!deOutroTipo) return nome;
    // The prefix keeps the dot: "dados.XLS" becomes "dados.tzw" when another type lists xls.
    return nome.substr(0, inicio) + escolhido.front();
}

ArquivoEscolhido ArquivoDoDialogo(const std::string& nome,
                                  const std::vector<std::vector<std::string>>& tipos, int indice) {
    const bool bTipoValido = indice >= 0 && indice < static_cast<int>(tipos.size());
    if (Pasta(nome)) return {nome, indice};
    const size_t inicio = InicioExtensao(nome);
    if (inicio == std::string::npos) {
        if (bTipoValido && !tipos[indice].empty())
            return {nome + "." + tipos[indice].front(), indice};
        return {nome, indice};
    }
    const std::string ext = Minusculas(nome.substr(inicio));
    // The chosen type wins when several list the extension; otherwise the first in filter order.
    if (bTipoValido && Contem(tipos[indice], ext)) return {nome, indice};
    for (size_t i = 0; i < tipos.size(); ++i)
        if (Contem(tipos[i], ext)) return {nome, static_cast<int>(i)};
    // An unknown extension keeps the chosen type, and the name gets nothing appended.
    return {nome, indice};
}

std::string RecusaExtensao(const std::string& nome,
                           const std::vector<std::vector<std::string>>& tipos) {
    if (Pasta(nome)) return {};
    const size_t inicio = InicioExtensao(nome);
    if (inicio == std::string::npos) return {};
    const std::string ext = Minusculas(nome.substr(inicio));
    // The union of all types' extensions, duplicates dropped, in filter order.
    std::vector<std::string> todas;
    for (const auto& t : tipos)
        for (const std::string& e : t)
            if (std::find(todas.begin(), todas.end(), e) == todas.end()) todas.push_back(e);
    if (Contem(todas, ext)) return {};
    std::string lista;
    for (size_t i = 0; i < todas.size(); ++i) {
        // [tzw, xls, csv] reads ".tzw, .xls ou .csv".
        if (i > 0) lista += i + 1 == todas.size() ? " ou " : ", ";
        lista += "." + todas[i];
    }
    const size_t barra = nome.find_last_of('/');
    const std::string arquivo = barra == std::string::npos ? nome : nome.substr(barra + 1);
    return "Não é possível exportar para " + arquivo + ".\nEste diálogo grava somente arquivos " +
           lista + ".";
}
