// The common-variable library "variaveis.cfg": a headerless array of 648-byte variable
// definitions that the new-model wizard and the add-variables dialog offer by typology.
// The shipped copy lives in the program folder; the user's edited copy in the user's
// data folder, which is read first and is the one written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

inline constexpr char ARQUIVO_DEFINICOES[] = "variaveis.cfg";

// One definition of the library.
struct DefinicaoVariavel {
    char szNome[31];
    char szDescricao[601];
    int32_t nTipo; // TipoVariavel; 1 for a new entry
    int32_t nReservado;
    int32_t nCasasDecimais;
    int32_t nTipologia; // Tipologia 1..7; 0 belongs to no typology
};
static_assert(sizeof(DefinicaoVariavel) == 648);
static_assert(offsetof(DefinicaoVariavel, szDescricao) == 31);
static_assert(offsetof(DefinicaoVariavel, nTipo) == 632);
static_assert(offsetof(DefinicaoVariavel, nReservado) == 636);
static_assert(offsetof(DefinicaoVariavel, nCasasDecimais) == 640);
static_assert(offsetof(DefinicaoVariavel, nTipologia) == 644);

using ListaDefinicoes = std::vector<std::unique_ptr<DefinicaoVariavel>>;

// Reads every whole record of the file (a trailing remainder is ignored); each text is
// cut to its width and NUL-terminated. A missing file gives false and an empty list; a
// short read gives false with the records read so far.
bool LeDefinicoesVariaveis(const std::filesystem::path& arquivo, ListaDefinicoes& lista);
// Writes every record in order into a temporary file that replaces the old one; the
// folder is created when missing. False on any failure (the old file stays).
bool GravaDefinicoesVariaveis(const std::filesystem::path& arquivo,
                              const ListaDefinicoes& lista);
// Orders by nTipologia, then by name byte by byte as unsigned characters.
int ComparaDefinicoes(const DefinicaoVariavel* a, const DefinicaoVariavel* b);
void OrdenaDefinicoes(ListaDefinicoes& lista);

// The library the user sees: the user's copy when it exists, else the shipped one;
// sorted. False when neither can be read (the list is then empty).
bool LeBibliotecaVariaveis(const std::filesystem::path& pastaUsuario,
                           const std::filesystem::path& pastaPrograma, ListaDefinicoes& lista);
// Writes the library to the user's copy.
bool GravaBibliotecaVariaveis(const std::filesystem::path& pastaUsuario,
                              const ListaDefinicoes& lista);

// A new entry: the name (Windows-1252 bytes, at most 25 kept), type 1, decimals 2, no
// typology.
std::unique_ptr<DefinicaoVariavel> NovaDefinicao(const char* nomeCp1252);

// The names of the typologies 1..7, by index 0..6 of the typology list.
inline constexpr const char* NOMES_TIPOLOGIA[7] = {
    "Apartamentos", "Casas", "Lojas", "Escritórios / Andar Corrido", "Lotes", "Glebas",
    "Outras tipologias"};

// The entries of typology index 0..6, in library order, with their library index.
std::vector<int> EntradasTipologia(const ListaDefinicoes& lista, int indiceTipologia);

// The typology of an entry as an index 0..6 of the typology list, -1 for none or a value
// outside 1..7.
int IndiceTipologia(const DefinicaoVariavel& d);
