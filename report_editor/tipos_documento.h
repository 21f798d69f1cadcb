// The table of report document types shared by the report editor and the file dialogs:
// listing flags, converter libraries, filter lists, extensions and the detection of a
// file's type from its first bytes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

enum DocTypeId {
    TIPO_MODELO = 0, TIPO_TRAMVO = 1, TIPO_WORD2 = 2, TIPO_WORD6_WORD = 3, TIPO_WORD6 = 4,
    TIPO_WRITE = 5, TIPO_RTF = 6, TIPO_TEXTO = 7, TIPO_TEXTO_OEM = 8, TIPO_TODOS = 9,
    TIPO_EXECUTAVEL = 10, TIPO_EMBUTIDO = 11, NUM_TIPOS = 12
};

struct DocTypeEntry {
    int nTipo;
    int nIdTexto;
    int bAbrir;
    int bSalvar;
    int bOculto;
    std::filesystem::path conversor; // empty: none
    // Piece 0 name, 1 filter name, 2 pattern, 3 short name; an absent piece is empty.
    std::string GetString(int peca) const;
};

// The table of this run. The converter paths come from the program folder given here
// (done once at start-up; tests call it again with their own folder, which also starts
// a new run of CheckConverterFiles).
void DefineTabelaTipos(const std::filesystem::path& pastaPrograma, bool bDuploByte = false);
const std::vector<DocTypeEntry>& DocTypeTable();

void CheckConverterFiles();
// The icon of a report window by its document type: 164 Write, 163 text (7 and 8), 162
// any other.
int IconeDoTipo(int tipo);
std::string GetDocTypeExtension(int tipo);
// Filter list "name|pattern|name|pattern" in wx's form (the NUL-separated list of the
// original joined by '|').
std::string BuildFileFilter(bool bAbrir);
int FilterIndexToDocType(int indice, bool bAbrir); // 1-based index
int DocTypeToFilterIndex(int tipo, bool bAbrir);   // 0-based position

// Asks the converter library whether the file is in its format. No converter plug-in is
// loaded on this platform yet: false, unless a stand-in was set (tests).
using TesteConversor = bool (*)(const std::filesystem::path& conversor,
                                const std::filesystem::path& arquivo);
void DefineTesteConversor(TesteConversor teste);
bool TestConverterFormat(const std::filesystem::path& conversor, const std::filesystem::path& arquivo);
// The type of a file, or -1 (erro holds errno) when it cannot be opened.
int DetectDocType(const std::filesystem::path& arquivo, int& erro);
