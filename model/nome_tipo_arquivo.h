#pragma once
// The name in a save dialog made to agree with the file type the user picks in it, and the
// type of file a save dialog's answer asks for.

#include <string>
#include <vector>

// The extensions (lower case, without the dot) of each type of a file dialog's filter
// "Descrição|*.a;*.b|Descrição|*.c": one list per type, in the filter's order; "*" and
// "*.*" give no extension.
std::vector<std::vector<std::string>> ExtensoesFiltro(const std::string& filtro);

// nome (a file name or a path) with the first extension of type indice when its extension is
// another type's of the same dialog or when it has none; otherwise nome as it is (its
// extension already belongs to the chosen type, or is one the dialog does not know, or the
// type has no extension).
std::string NomeDoTipo(const std::string& nome, const std::vector<std::vector<std::string>>& tipos,
                       int indice);

// What a save dialog's answer asks to write: the type whose extension the name has (the
// chosen type first when several list it), whatever type is chosen in the dialog; a name
// with none of the dialog's extensions gets the chosen type, and that type's first extension
// when it has no extension at all.
struct ArquivoEscolhido {
    std::string nome;
    int tipo;
};
ArquivoEscolhido ArquivoDoDialogo(const std::string& nome,
                                  const std::vector<std::vector<std::string>>& tipos, int indice);

// For a dialog that writes only the types it offers (the exports): empty when nome has no
// extension or one of the dialog's (letter case ignored); otherwise the message that
// refuses it and names the extensions written: "Não é possível exportar para dados2.csv.\n
// Este diálogo grava somente arquivos .tzw ou .xls."
std::string RecusaExtensao(const std::string& nome,
                           const std::vector<std::vector<std::string>>& tipos);
