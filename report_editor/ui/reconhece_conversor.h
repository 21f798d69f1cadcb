// The document-type detection's question to a converter plug-in.
#pragma once

#include <filesystem>

// Whether the converter plug-in at conversor recognises the file (asked for compound and
// Write files).
bool ReconheceComConversor(const std::filesystem::path& conversor, const std::filesystem::path& arquivo);
