// libFuzzer target of the reading side: the bytes become a file that the compound-file
// reader opens and the workbook loader parses. Built only with -DQLT_FUZZ=ON (clang).
#include "spreadsheet/pasta_trabalho.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

// The scratch file in the system's temporary folder, removed when the run ends.
struct ArquivoRascunho {
    std::string caminho;
    ArquivoRascunho()
        : caminho((std::filesystem::temp_directory_path() /
                   ("qlt_fuzz_" + std::to_string(::getpid()) + ".xls"))
                      .string()) {}
    ~ArquivoRascunho() {
        std::error_code erro;
        std::filesystem::remove(caminho, erro);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static const ArquivoRascunho rascunho;
    const std::string& caminho = rascunho.caminho;
    FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(dados, 1, tamanho, f);
    std::fclose(f);
    {
        CArquivoComposto arq;
        if (arq.Abre(caminho)) {
            std::vector<uint8_t> fluxo;
            for (const auto& nome : arq.ListaEntradas()) arq.LeFluxo(nome, fluxo);
            uint32_t t;
            arq.TamanhoFluxo(u"\\", t);
        }
    }
    CPastaTrabalho pasta;
    pasta.Carrega(caminho);
    std::error_code erro;
    std::filesystem::remove(caminho, erro);
    return 0;
}
