// The clipboard read through GTK itself (the program is built without GTK's headers): the
// owner's bytes as they come. wx's GetData asserts when an owner that offered a format does
// not deliver it (an application that quit between the offer and the transfer), and its text
// object turns megabytes into a wide string and back.
//
// A read waits for the owner (GTK gives up after 30 s per format) in a nested main loop in
// which the program goes on answering the user, under a busy cursor. Nothing may close under
// the code that waits: a window's close, a command (menu, tool bar, accelerator, posted) or
// a button's click that comes meanwhile is held back, the read is abandoned, and the request
// is carried out once the code that asked for the read has returned to the main loop. The
// read is abandoned too as soon as `vale()` says that what it reads for is gone (an editor
// closed, another cell current), and at once when another read is already waiting.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class LeituraArea {
    Lida,      // the bytes came
    Vazia,     // nothing came (no such format or text, no owner, GTK gave up)
    Abandonada // the user went on meanwhile: nothing is to be done with the clipboard
};

// The clipboard's contents in one format (a target such as "text/rtf"). Vazia also when
// GTK's functions are missing.
LeituraArea LeAreaTransferencia(const char* formato, std::string& bytes,
                                const std::function<bool()>& vale = {});

// The clipboard's text in UTF-8; GTK falls back on the older text targets (Latin-1 "STRING")
// itself. nullopt when GTK's functions are missing.
std::optional<LeituraArea> LeTextoAreaTransferencia(std::string& texto,
                                                    const std::function<bool()>& vale = {});

// A read is waiting for the clipboard's owner.
bool LeituraAreaTransferenciaEmCurso();

// The formats (targets) the clipboard's owner offers.
struct FormatosAreaTransferencia {
    std::vector<std::string> nomes; // "text/rtf", "UTF8_STRING", ...
    bool bTexto = false;            // one of them is a text GTK reads
    bool Tem(const std::string& nome) const;
};

// What the program knows of the clipboard without asking its owner now: the owner's answer
// to a request of its formats sent at the first question and again whenever another program
// (or this one) takes the clipboard (GTK's "owner-change"). Nothing here waits, so menus,
// buttons and update handlers ask these, never the owner. nullopt while the answer has not
// come (an owner that never answers leaves it so until GTK gives up).
std::optional<FormatosAreaTransferencia> FormatosConhecidosAreaTransferencia();

// The clipboard may hold text: it offers a text format, or its formats are not known yet.
bool AreaTransferenciaPodeTerTexto();

// The clipboard's formats asked of its owner now, waited for as a read is (a paste that
// chooses among them goes by the owner's answer of now, not by an older one).
LeituraArea LeFormatosAreaTransferencia(FormatosAreaTransferencia& formatos,
                                        const std::function<bool()>& vale = {});
