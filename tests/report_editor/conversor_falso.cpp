// A converter plug-in for the tests, built as MSWD6_32.WPC. Its "foreign format" is the
// rich text itself: reading hands the file out in blocks of up to 4,096 bytes with the
// percent done; writing stores what it is given. QLT_CONVERSOR_REGISTRO names a file where
// it appends one line per call ("init APP", "entrada N", "saida N P"); a file that holds
// "FALHA", or QLT_CONVERSOR_FALHA in the environment, makes the conversion fail.
#include "platform/conversor_plugin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Registra(const std::string& linha) {
    if (const char* r = std::getenv("QLT_CONVERSOR_REGISTRO"))
        if (FILE* f = std::fopen(r, "a")) {
            std::fprintf(f, "%s\n", linha.c_str());
            std::fclose(f);
        }
}

bool LeTudo(const char* arquivo, std::string& s) {
    FILE* f = std::fopen(arquivo, "rb");
    if (!f)
        return false;
    char b[1024];
    for (std::size_t n; (n = std::fread(b, 1, sizeof b, f)) > 0;)
        s.append(b, n);
    std::fclose(f);
    return true;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void InitConverter32(void*, const char* aplicacao) {
    Registra(std::string("init ") + aplicacao);
}

// Compound files and files that start with "{\rtf1 falso".
__attribute__((visibility("default"))) int IsFormatCorrect32(const char* arquivo, char* classe) {
    std::string s;
    if (!LeTudo(arquivo, s) || !classe)
        return 0;
    static const char composto[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    return s.compare(0, 8, composto) == 0 || s.compare(0, 12, "{\\rtf1 falso") == 0;
}

__attribute__((visibility("default"))) int ForeignToRtf32(const char* arquivo, void*, char* buffer,
                                                          char*, char*, SaidaConversor saida) {
    std::string s;
    if (!LeTudo(arquivo, s))
        return -1;
    for (std::size_t i = 0; i < s.size(); i += TAMANHO_BLOCO_CONVERSOR) {
        const std::size_t n = std::min<std::size_t>(TAMANHO_BLOCO_CONVERSOR, s.size() - i);
        std::memcpy(buffer, s.data() + i, n);
        const int p = static_cast<int>((i + n) * 100 / s.size());
        Registra("saida " + std::to_string(n) + " " + std::to_string(p));
        if (saida(static_cast<int>(n), p) != 0)
            return -2;
    }
    return s.find("FALHA") != std::string::npos ? 5 : 0;
}

__attribute__((visibility("default"))) int RtfToForeign32(const char* arquivo, void*, char* buffer,
                                                          char*, EntradaConversor entrada) {
    std::string s;
    for (int n; (n = entrada(0, 50)) > 0;) {
        Registra("entrada " + std::to_string(n));
        s.append(buffer, static_cast<std::size_t>(n));
    }
    Registra("entrada 0");
    if (std::getenv("QLT_CONVERSOR_FALHA"))
        return 7;
    FILE* f = std::fopen(arquivo, "wb");
    if (!f)
        return -1;
    const bool ok = std::fwrite(s.data(), 1, s.size(), f) == s.size();
    return std::fclose(f) == 0 && ok ? 0 : -1;
}
}
