// Whole-file writes that never lose the old file: the new contents go to a temporary
// file created exclusively in the same folder, are flushed, take the old file's mode and
// are renamed over it. On any failure the temporary file is removed and the old file
// stays as it was.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

// escreve receives the temporary file's descriptor and returns false on failure.
bool GravaArquivoSeguro(const std::filesystem::path& arquivo,
                        const std::function<bool(int fd)>& escreve);
// Writes all n bytes at the descriptor's position, retrying short writes; false on error.
bool EscreveTudo(int fd, const void* dados, std::size_t n);
// The same for contents already in memory.
bool GravaArquivoSeguro(const std::filesystem::path& arquivo, std::string_view conteudo);
