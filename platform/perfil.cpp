/*
 * Reads and writes single profile values, opening the wxFileConfig file anew for each call and
 * closing it through FechaPerfil when the call returns, with wx's log messages suppressed
 * throughout. The path is the one given to DefineArquivoPerfil or, when none is set, the XDG
 * default.
 */
#include "platform/perfil.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

namespace {
wxString g_arquivo;

// An absolute wxConfig path, so the file's current group never matters: section Janela and name
// Largura give /Janela/Largura.
wxString Chave(const wxString& secao, const wxString& nome) { return "/" + secao + "/" + nome; }
} // namespace

void FechaPerfil::operator()(wxFileConfig* perfil) const {
    // Deleting the wxFileConfig writes pending changes, so its errors are silenced here too.
    wxLogNull silencio;
    delete perfil;
}

PerfilAberto AbreArquivoPerfil() {
    wxLogNull silencio;
    const wxString caminho = ArquivoPerfil();
    // Creates the folder and any missing parents; a failure here is silenced like every other.
    wxFileName::Mkdir(wxFileName(caminho).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return PerfilAberto(new wxFileConfig("Quelto", "Orvel", caminho, wxEmptyString,
                                         wxCONFIG_USE_LOCAL_FILE));
}

void DefineArquivoPerfil(const wxString& caminho) { g_arquivo = caminho; }

wxString ArquivoPerfil() {
    if (!g_arquivo.empty()) return g_arquivo;
    wxStandardPaths& caminhos = wxStandardPaths::Get();
    caminhos.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    return caminhos.GetUserConfigDir() + "/Orvel/Quelto.ini";
}

bool LePerfilBinario(const wxString& secao, const wxString& nome, std::vector<std::uint8_t>& dados) {
    wxLogNull silencio;
    auto perfil = AbreArquivoPerfil();
    wxMemoryBuffer buffer;
    // HasEntry is checked first, so a missing value returns false and leaves dados untouched.
    if (!perfil->HasEntry(Chave(secao, nome)) || !perfil->Read(Chave(secao, nome), &buffer)) return false;
    const auto* p = static_cast<const std::uint8_t*>(buffer.GetData());
    dados.assign(p, p + buffer.GetDataLen());
    return true;
}

bool GravaPerfilBinario(const wxString& secao, const wxString& nome, const std::uint8_t* dados,
                        std::size_t tamanho) {
    wxLogNull silencio;
    auto perfil = AbreArquivoPerfil();
    wxMemoryBuffer buffer;
    buffer.AppendData(dados, tamanho);
    // Flush is part of the result, so true means the value was written to the file.
    return perfil->Write(Chave(secao, nome), buffer) && perfil->Flush();
}

long LePerfilInteiro(const wxString& secao, const wxString& nome, long padrao) {
    wxLogNull silencio;
    auto perfil = AbreArquivoPerfil();
    wxString texto;
    long valor = 0;
    // The value is read as text and then parsed, so text that is not a whole number, such as
    // 12abc, gives padrao.
    if (!perfil->Read(Chave(secao, nome), &texto) || !texto.ToLong(&valor)) return padrao;
    return valor;
}

bool GravaPerfilInteiro(const wxString& secao, const wxString& nome, long valor) {
    wxLogNull silencio;
    auto perfil = AbreArquivoPerfil();
    return perfil->Write(Chave(secao, nome), valor) && perfil->Flush();
}

wxString LePerfilTexto(const wxString& secao, const wxString& nome, const wxString& padrao) {
    wxLogNull silencio;
    auto perfil = AbreArquivoPerfil();
    wxString texto;
    return perfil->Read(Chave(secao, nome), &texto) ? texto : padrao;
}

bool GravaPerfilTexto(const wxString& secao, const wxString& nome, const wxString& valor) {
    wxLogNull silencio;
    auto perfil = AbreArquivoPerfil();
    return perfil->Write(Chave(secao, nome), valor) && perfil->Flush();
}
