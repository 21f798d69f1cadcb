// What the model fuzz targets share: the input written as a file of its own (each
// process its own name), and a document surroundings that answer without a user.
#pragma once

#include "model/documento_modelo.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzz {

inline std::filesystem::path Arquivo(const char* nome) {
    return std::filesystem::temp_directory_path() /
           ("qlt_fuzz_" + std::to_string(::getpid()) + "_" + nome);
}

inline bool GravaEntrada(const std::filesystem::path& p, const uint8_t* dados, size_t n) {
    FILE* f = std::fopen(p.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(dados, 1, n, f) == n;
    return std::fclose(f) == 0 && ok;
}

// A property of the readers that must hold on every input; a failure is a finding.
inline void Exige(bool condicao, const char* o_que) {
    if (!condicao) {
        std::fprintf(stderr, "propriedade violada: %s\n", o_que);
        std::abort();
    }
}

// Answers Yes to every question, cancels the password prompt (no key is derived) and
// never writes a new model.
class InteracaoFuzz : public InteracaoDocumento {
public:
    void Mensagem(std::string_view, IconeMensagem, std::string_view) override {}
    RespostaPergunta Pergunta(std::string_view, BotoesPergunta, IconeMensagem) override {
        return RespostaPergunta::Sim;
    }
    bool ExecutaAssistente(CabecalhoModelo&, const ListaDefinicoes&, SenhaSessao&) override {
        return false;
    }
    bool PedeSenha(const CabecalhoModelo&, SenhaSessao&) override { return false; }
    bool GravaNovoModelo() override { return false; }
    void AtualizaVisoes(int) override {}
    void PostaComando(int) override {}
};

} // namespace fuzz
