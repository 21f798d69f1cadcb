// libFuzzer target of the RTF reader: any bytes are read with small limits; what is read
// is written again and read back, which must succeed. Built only with -DQLT_FUZZ=ON.
#include "report_editor/texto_rico.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const std::string_view rtf(reinterpret_cast<const char*>(dados), tamanho);
    LimitesRtf limites;
    limites.nBytes = 1 << 16;
    limites.nProfundidade = 64;
    limites.nCaracteres = 1 << 16;
    DocumentoRico doc;
    if (LeRtf(rtf, doc, nullptr, limites)) {
        DocumentoRico de_novo;
        if (!LeRtf(EscreveRtf(doc), de_novo))
            std::abort();
        EscreveTextoUtf8(doc);
        EscreveTextoOem(doc);
    }
    return 0;
}
