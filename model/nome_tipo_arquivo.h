#pragma once
// The name a save dialog returns, made to agree with the file type the user chose in it.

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
