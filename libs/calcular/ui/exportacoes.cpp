// The two exports of libqltCalcular.so. The program loads the library for one call and
// passes the saved model file's path; the library uses the program's wxWidgets.
#include "libs/calcular/calcula_modelo.h"
#include "libs/calcular/ui/interface_wx.h"
#include "model/ambiente.h"
#include "model/notificador.h"

#include <filesystem>

namespace {

template <typename F> unsigned char Executa(const char* arquivo, F&& f) {
    if (!arquivo) return 0;
    try {
        InterfaceCalculoWx ui;
        // "sndc.dat" lies in the folder of the program that loaded this library.
        return f(std::filesystem::path(arquivo), ui, PastaDoExecutavel()) ? 1 : 0;
    } catch (...) {
        // Nothing may escape into the program (memory exhaustion, a window that fails).
        return 0;
    }
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) unsigned char Dirigido(const char* arquivo) {
    return Executa(
        arquivo, [](const auto& a, auto& ui, const auto& p) { return CalculaDirigido(a, ui, p); });
}

__attribute__((visibility("default"))) unsigned char Calcula(const char* arquivo) {
    return Executa(arquivo,
                   [](const auto& a, auto& ui, const auto& p) { return CalculaModelo(a, ui, p); });
}

} // extern "C"
