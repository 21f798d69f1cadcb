// A stand-in for libqltCalcular.so. Dirigido marks the model at the path as calculated
// with one equation of correlation 0.75, unless its reference text starts with "FALHA"
// (then it returns false and touches nothing). Calcula records the path it was given in
// a file beside it.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool GravaEm(std::FILE* f, long offset, const void* p, std::size_t n) {
    return std::fseek(f, offset, SEEK_SET) == 0 && std::fwrite(p, 1, n, f) == n;
}

} // namespace

extern "C" __attribute__((visibility("default"))) bool Dirigido(const char* caminho) {
    std::FILE* f = std::fopen(caminho, "r+b");
    if (!f)
        return false;
    char referencia[6] = {};
    bool ok = std::fseek(f, 20, SEEK_SET) == 0 && std::fread(referencia, 1, 5, f) == 5 &&
              std::strcmp(referencia, "FALHA") != 0;
    if (ok) {
        const int32_t calculado = 3, equacoes = 1, escolhida = 0;
        const double correlacao = 0.75;
        ok = GravaEm(f, 28104, &calculado, 4) && GravaEm(f, 44108, &equacoes, 4) &&
             GravaEm(f, 44112, &escolhida, 4) && GravaEm(f, 109904, &correlacao, 8);
    }
    std::fclose(f);
    return ok;
}

extern "C" __attribute__((visibility("default"))) bool Calcula(const char* caminho) {
    std::FILE* f = std::fopen((std::string(caminho) + ".chamado").c_str(), "wb");
    if (!f)
        return false;
    std::fputs(caminho, f);
    std::fclose(f);
    return true;
}
