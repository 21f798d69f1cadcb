// Command 32909 of the principal-component window: the analysis exported as a formatted
// workbook, then opened with the desktop's program for it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class CQueltoDoc;
class wxWindow;

// Offers to save the model (a model left modified stops the export), asks for the file
// ("nome_PCA" proposed; ".xls" in any letter case taken, added to a name typed without
// extension; another extension, or the model's own path, refused with a message and asked
// again), refuses a place it cannot write to, then writes the workbook beside the file and
// renames it over; a failed write says why.
void ExportaPCA(CQueltoDoc& doc, wxWindow* pai);

// What the export asks of the desktop; the program leaves both empty, tests set them.
struct ServicosExportaPCA {
    // The path chosen for the proposed name; nothing when cancelled. Empty: the save dialog.
    std::function<std::optional<std::filesystem::path>(wxWindow* pai, const std::string& nome)>
        escolheArquivo;
    // Opens the written file. Empty: the program the desktop associates with it.
    std::function<void(const std::filesystem::path&)> abreArquivo;
};
ServicosExportaPCA& ServicosPCA();
