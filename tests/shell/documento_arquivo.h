// A model document over a file, for tests of the model dialogs: header in memory,
// records loaded from the file on demand, saving through the model-file module, and
// failures that a test can switch on.
#pragma once

#include "shell/nucleo/acesso_modelo.h"

#include <filesystem>
#include <memory>
#include <vector>

class DocumentoArquivo : public AcessoModelo {
public:
    explicit DocumentoArquivo(std::filesystem::path arquivo) : m_arquivo(std::move(arquivo)) {
        ReleCabecalho();
    }

    CabecalhoModelo& Cabecalho() override { return *m_cab; }
    ListaDados* CarregaDados() override {
        if (bFalhaCarga) return nullptr;
        if (!m_bCarregados) {
            if (!LeRegistrosModelo(m_arquivo, *m_cab, m_dados, m_avaliandos)) return nullptr;
            m_bCarregados = true;
        }
        return &m_dados;
    }
    void LiberaDados() override {
        LiberaRegistros(m_dados);
        LiberaRegistros(m_avaliandos);
        m_bCarregados = false;
    }
    bool Salva() override {
        ++nSalvamentos;
        if (bFalhaGravacao) return false;
        return GravaModelo(m_arquivo, *m_cab, m_bCarregados ? &m_dados : nullptr,
                           m_bCarregados ? &m_avaliandos : nullptr) == 1;
    }
    bool ReleCabecalho() override { return LeCabecalhoModelo(m_arquivo, m_cab.get()) == 1; }
    void MarcaModificado() override { bModificado = true; }
    void AtualizaVistas(int nDica) override { dicas.push_back(nDica); }

    bool Carregados() const { return m_bCarregados; }
    const ListaDados& Dados() const { return m_dados; }

    bool bFalhaCarga = false;
    bool bFalhaGravacao = false;
    bool bModificado = false;
    int nSalvamentos = 0;
    std::vector<int> dicas;

private:
    std::filesystem::path m_arquivo;
    std::unique_ptr<CabecalhoModelo> m_cab = std::make_unique<CabecalhoModelo>();
    ListaDados m_dados;
    ListaAvaliandos m_avaliandos;
    bool m_bCarregados = false;
};
