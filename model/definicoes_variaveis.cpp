/*
 * Reads and writes the variable library as raw 648-byte records, each owned by a unique_ptr.
 * LeBibliotecaVariaveis sorts the list by typology and then by name, so EntradasTipologia then
 * returns each typology's entries in name order. Reading prefers the user's copy over the shipped
 * one, and writing goes only to the user's copy.
 */
#include "model/definicoes_variaveis.h"

#include "model/arquivo_seguro.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// Forcing the last byte of each text to NUL keeps any later string read inside its field, whatever
// the file held.
void TerminaTextos(DefinicaoVariavel& d) {
    d.szNome[sizeof d.szNome - 1] = '\0';
    d.szDescricao[sizeof d.szDescricao - 1] = '\0';
}

} // namespace

bool LeDefinicoesVariaveis(const std::filesystem::path& arquivo, ListaDefinicoes& lista) {
    lista.clear();
    std::ifstream f(arquivo, std::ios::binary);
    if (!f)
        return false;
    std::error_code ec;
    const auto tamanho = std::filesystem::file_size(arquivo, ec);
    if (ec)
        return false;
    // Only whole records count: a 1300-byte file gives 2 records, and its last 4 bytes are never
    // read.
    const std::size_t n = static_cast<std::size_t>(tamanho / sizeof(DefinicaoVariavel));
    lista.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        auto d = std::make_unique<DefinicaoVariavel>();
        f.read(reinterpret_cast<char*>(d.get()), sizeof *d);
        if (static_cast<std::size_t>(f.gcount()) != sizeof *d)
            return false;
        TerminaTextos(*d);
        lista.push_back(std::move(d));
    }
    return true;
}

bool GravaDefinicoesVariaveis(const std::filesystem::path& arquivo,
                              const ListaDefinicoes& lista) {
    std::string conteudo;
    conteudo.reserve(lista.size() * sizeof(DefinicaoVariavel));
    for (const auto& d : lista)
        if (d)
            conteudo.append(reinterpret_cast<const char*>(d.get()), sizeof *d);
    std::error_code ec;
    // A failure to create the folder is not reported here; the write that follows decides the
    // result.
    if (arquivo.has_parent_path())
        std::filesystem::create_directories(arquivo.parent_path(), ec);
    return GravaArquivoSeguro(arquivo, conteudo);
}

int ComparaDefinicoes(const DefinicaoVariavel* a, const DefinicaoVariavel* b) {
    if (a->nTipologia != b->nTipologia)
        return a->nTipologia < b->nTipologia ? -1 : 1;
    const auto* x = reinterpret_cast<const unsigned char*>(a->szNome);
    const auto* y = reinterpret_cast<const unsigned char*>(b->szNome);
    // Names compare up to the first NUL both share, as unsigned bytes. Accented Windows-1252
    // letters (0xC0 and up) therefore sort after every ASCII letter.
    for (std::size_t i = 0; i < sizeof a->szNome; ++i) {
        if (x[i] != y[i])
            return x[i] < y[i] ? -1 : 1;
        if (x[i] == 0)
            break;
    }
    return 0;
}

void OrdenaDefinicoes(ListaDefinicoes& lista) {
    // The stable sort keeps entries with equal typology and name in file order.
    std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
        return ComparaDefinicoes(a.get(), b.get()) < 0;
    });
}

bool LeBibliotecaVariaveis(const std::filesystem::path& pastaUsuario,
                           const std::filesystem::path& pastaPrograma, ListaDefinicoes& lista) {
    bool ok = false;
    std::error_code ec;
    // An existing user copy is read even if the read fails. The shipped copy is used only when no
    // user copy exists.
    if (!pastaUsuario.empty() && std::filesystem::exists(pastaUsuario / ARQUIVO_DEFINICOES, ec))
        ok = LeDefinicoesVariaveis(pastaUsuario / ARQUIVO_DEFINICOES, lista);
    else if (!pastaPrograma.empty())
        ok = LeDefinicoesVariaveis(pastaPrograma / ARQUIVO_DEFINICOES, lista);
    else
        lista.clear();
    OrdenaDefinicoes(lista);
    return ok;
}

bool GravaBibliotecaVariaveis(const std::filesystem::path& pastaUsuario,
                              const ListaDefinicoes& lista) {
    if (pastaUsuario.empty())
        return false;
    return GravaDefinicoesVariaveis(pastaUsuario / ARQUIVO_DEFINICOES, lista);
}

std::unique_ptr<DefinicaoVariavel> NovaDefinicao(const char* nomeCp1252) {
    auto d = std::make_unique<DefinicaoVariavel>();
    // Zeroing the whole record leaves no stray bytes to reach the file. Copying at most 25 bytes
    // into the 31-byte name leaves it NUL-terminated.
    std::memset(d.get(), 0, sizeof *d);
    if (nomeCp1252)
        std::strncpy(d->szNome, nomeCp1252, 25);
    d->nTipo = 1;
    d->nCasasDecimais = 2;
    d->nTipologia = 0;
    return d;
}

int IndiceTipologia(const DefinicaoVariavel& d) {
    // Example: typology 3 gives index 2, "Lojas".
    return d.nTipologia >= 1 && d.nTipologia <= 7 ? d.nTipologia - 1 : -1;
}

std::vector<int> EntradasTipologia(const ListaDefinicoes& lista, int indiceTipologia) {
    std::vector<int> indices;
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (lista[i] && IndiceTipologia(*lista[i]) == indiceTipologia)
            indices.push_back(static_cast<int>(i));
    return indices;
}
