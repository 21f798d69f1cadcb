// Build-time writer of the text tables shipped in the program folder.
//   gera_tabelas_ferramentas normal <saída>
//       the standard normal table P(0 <= Z <= z)
//   gera_tabelas_ferramentas cp1252 <entrada> <saída>
//       a UTF-8 table rewritten in Windows-1252 with CR LF line ends
#include "model/cp1252.h"
#include "tools/tabela_normal.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

bool Grava(const char* caminho, const std::string& bytes) {
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    f.close();
    return static_cast<bool>(f);
}

int ConverteTabela(const char* entrada, const char* saida) {
    std::ifstream f(entrada, std::ios::binary);
    if (!f) {
        std::cerr << "gera_tabelas_ferramentas: não foi possível abrir " << entrada << '\n';
        return 1;
    }
    std::string utf8{std::istreambuf_iterator<char>(f), {}};
    std::string linhas;
    for (char c : utf8) {
        if (c == '\r') continue;
        if (c == '\n') linhas += '\r';
        linhas += c;
    }
    auto cp = Utf8ParaCp1252(linhas);
    if (!cp) {
        std::cerr << "gera_tabelas_ferramentas: " << entrada
                  << " tem caracteres fora do Windows-1252\n";
        return 1;
    }
    return Grava(saida, *cp) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string modo = argc > 1 ? argv[1] : "";
    if (modo == "normal" && argc == 3) return Grava(argv[2], ConteudoTabelaNormal()) ? 0 : 1;
    if (modo == "cp1252" && argc == 4) return ConverteTabela(argv[2], argv[3]);
    std::cerr << "uso: gera_tabelas_ferramentas normal <saída> | cp1252 <entrada> <saída>\n";
    return 2;
}
