// What the report document decides without windows: the bytes of a report in each type,
// the message of a failed open or save, the file name proposed for a title, and the
// page header that a report linked to a model prints.
#pragma once

#include "model/numeros.h"
#include "model/registros.h"
#include "report_editor/texto_rico.h"

#include <ctime>
#include <string>
#include <vector>

// The text the program hands to the type's file object (GetFile): 7 UTF-8 with LF, 8
// UTF-8 with CR LF (the file converts it to code page 850), anything else RTF (which a
// Word 6 converter plug-in, when the program folder has one, turns into its format).
std::string TextoDoTipo(const DocumentoRico& doc, int tipo);
// The bytes that end up in the file.
std::string BytesDoTipo(const DocumentoRico& doc, int tipo);

// The message id for a failed file operation by its system error (errno): not found or a
// bad path 61729, too many open files 341, read-only file system 361, access denied
// 61731 (loading) or 61732 (saving), disk full 61730, busy 327, any other error 61733 or
// 61734; no error, the default id.
int MensagemFalhaArquivo(int erro, bool bSalvando, int idPadrao);

// The title cut before its first character of " #%;/\" with the type's extension.
std::string NomeProposto(const std::string& titulo, int tipo);

// One piece of the printed page header, in device units of the page.
struct PecaCabecalho {
    enum Tipo { Texto, Regra } tipo;
    int x, y, x2;       // a text at (x, y); a rule from (x, y) to (x2, y)
    std::string texto;  // UTF-8
    int nAlinhamento;   // 0 left, 1 right, 2 centre (texts)
    bool bNegrito;      // texts
    int nEspessura;     // rules
};

// The header of one page: rect is the page inside the margins; topo the printer's
// unprintable offset; h the print line height; dpiY the vertical resolution.
std::vector<PecaCabecalho> CabecalhoRelatorio(const CabecalhoModelo& cab, const Retangulo& rect,
                                             int topo, int h, int dpiY, const std::tm& hoje,
                                             int pagina);
// "%d %b %Y" with the English month abbreviations in any locale.
std::string DataCabecalho(const std::tm& hoje);
