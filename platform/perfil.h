// The user's profile (the registry key Orvel of the original platform): a wxFileConfig
// file in the XDG layout, ~/.config/Orvel/Quelto.ini, with sections and named values.
// Raw-byte values are kept as binary values (base64 in the file).
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class wxFileConfig;

// The profile file; tests point it at a temporary file before any read or write.
void DefineArquivoPerfil(const wxString& caminho);
wxString ArquivoPerfil();

// The profile file opened. A file that cannot be read or written is passed over without a
// word (wx would show its own message in English): reads give their defaults, writes are lost.
// Its messages stay silent while it is open and when it is closed (and flushed).
struct FechaPerfil {
    void operator()(wxFileConfig* perfil) const;
};
using PerfilAberto = std::unique_ptr<wxFileConfig, FechaPerfil>;
PerfilAberto AbreArquivoPerfil();

// A raw value of a section: true and the bytes when it exists.
bool LePerfilBinario(const wxString& secao, const wxString& nome, std::vector<std::uint8_t>& dados);
// Writes a raw value and flushes the file (written to a temporary file and renamed).
bool GravaPerfilBinario(const wxString& secao, const wxString& nome, const std::uint8_t* dados,
                        std::size_t tamanho);

// Integer and text values of a section; the default when the value is missing (or, for
// an integer, not a number).
long LePerfilInteiro(const wxString& secao, const wxString& nome, long padrao);
bool GravaPerfilInteiro(const wxString& secao, const wxString& nome, long valor);
wxString LePerfilTexto(const wxString& secao, const wxString& nome, const wxString& padrao);
bool GravaPerfilTexto(const wxString& secao, const wxString& nome, const wxString& valor);
