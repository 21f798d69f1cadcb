// Whole-file writes that never lose the old file: the new contents go to a temporary
// file created exclusively in the same folder (named "." + file name + ".gravando." and
// six random letters or digits), are flushed and renamed over the old file. A new file
// gets the mode open(..., 0666) gives under the umask; a replaced file keeps its mode and
// its group (when the user belongs to that group; otherwise it takes the user's, as a new
// file does), and as the superuser writes it, its owner too.
// On any failure the temporary file is removed, the old file stays as it was and errno
// tells why. After a successful write, temporary files of the same file left by a write
// that was killed are removed (never one that a running write still holds).
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// escreve receives the temporary file's descriptor (open for reading and writing) and
// returns false on failure.
bool GravaArquivoSeguro(const std::filesystem::path& arquivo,
                        const std::function<bool(int fd)>& escreve);
// The same for a writer that opens the file by name: escreve also receives the temporary
// file's path (the descriptor stays open until escreve returns).
bool GravaArquivoSeguroPorNome(const std::filesystem::path& arquivo,
                               const std::function<bool(int fd, const std::filesystem::path&)>& escreve);
// Writes all n bytes at the descriptor's position, retrying short writes; false on error.
bool EscreveTudo(int fd, const void* dados, std::size_t n);
// The same for contents already in memory.
bool GravaArquivoSeguro(const std::filesystem::path& arquivo, std::string_view conteudo);

// True when a write of arquivo can take its place: its folder is writable and, when it
// exists, so is the file (an export does not replace a file the user protected).
bool PodeSubstituirArquivo(const std::filesystem::path& arquivo);

// True when nome is a temporary name GravaArquivoSeguro uses for a file named arquivo.
bool NomeTemporarioDe(std::string_view nome, std::string_view arquivo);

// The message shown when a file could not be written: the file and the reason (from the
// system's error number), in the program's language.
std::string MensagemFalhaGravacao(const std::filesystem::path& arquivo, int erro);
// The same under another first line ("Não foi possível exportar o modelo"); erro < 0 (the
// reason unknown, or already told) gives that line alone.
std::string MensagemFalhaGravacao(const std::string& falha, const std::filesystem::path& arquivo,
                                  int erro);
