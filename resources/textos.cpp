#include "resources/textos.h"

#include <string>

namespace {
struct EntradaTexto {
    int id;
    const char* texto;
};
// Sorted by id.
constexpr EntradaTexto kTextos[] = {
    {234, "Acesso ao arquivo negado! Verifique se o arquivo está protegido contra gravação."},
    {246, "Deseja converter o modelo do Tramvo para o Quelto?"},
    {269, "Não foi possível carregar a biblioteca %1!"},
    {279, "Formato de arquivo inválido!"},
    {343, "A estrutura deste arquivo foi danificada pelo programa: TS-Tramvo!"},
};
} // namespace

const char* Texto(int id) {
    for (const auto& e : kTextos)
        if (e.id == id)
            return e.texto;
    return "";
}

std::string TextoFormatado(int id, std::string_view arg1, std::string_view arg2) {
    std::string s = Texto(id);
    auto troca = [&s](std::string_view marca, std::string_view valor) {
        for (std::size_t p = s.find(marca); p != std::string::npos;
             p = s.find(marca, p + valor.size()))
            s.replace(p, marca.size(), valor);
    };
    troca("%1", arg1);
    if (!arg2.empty())
        troca("%2", arg2);
    return s;
}
