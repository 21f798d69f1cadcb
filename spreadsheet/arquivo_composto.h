// A compound file (structured storage, version 3): a FAT of 512-byte sectors, a mini FAT
// of 64-byte mini sectors kept in the root's stream, a directory of 128-byte entries and
// a tree of storages and streams over it. The file is complete and valid on disk after
// every operation that changes it; it never holds a free sector.
//
// Opening reads untrusted bytes: every sector number, chain and directory link is checked
// against the file before it is used, and a damaged file is refused with a reason.
#pragma once

#include "spreadsheet/arquivo_blocos.h"
#include "spreadsheet/cabecalho_composto.h"
#include "spreadsheet/entrada_diretorio.h"
#include "spreadsheet/no_diretorio.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CArquivoComposto {
public:
    // Integer results of the storage and stream operations.
    enum : int {
        OK = 1,
        ERRO_SEM_ARMAZEM = -2,   // a storage of the path does not exist
        ERRO_NAO_VAZIO = -3,     // the storage has children
        ERRO_NAO_ENCONTRADA = -4,
        ERRO_NOME_LONGO = -5,    // more than 31 code units
        ERRO_NOME_EXISTE = -6,
        ERRO_ESCRITA = -7,       // a block could not be written (disk full, read-only file)
        ERRO_DANIFICADO = -8,    // the stream's chain does not fit the file
        ERRO_FECHADO = -9,       // no file is open
    };

    CArquivoComposto();
    virtual ~CArquivoComposto();
    CArquivoComposto(const CArquivoComposto&) = delete;
    CArquivoComposto& operator=(const CArquivoComposto&) = delete;

    // Creates (or truncates) the file and makes it a compound file holding only the root.
    bool Cria(const std::filesystem::path& caminho);
    // As Cria, through the program's safe save: the new file is written under a temporary
    // name, filled by preenche, and takes destino's place (with an old file's mode and
    // group) only when complete; it then stays open under destino's name. False, with
    // errno telling why, when preenche or a write failed: destino is as it was.
    bool CriaSeguro(const std::filesystem::path& destino, const std::function<bool()>& preenche);
    bool Abre(const std::filesystem::path& caminho, bool bEscrita = false);
    void Fecha();
    bool EstaAberto() const { return m_blocos.EstaAberto(); }
    // Why the last Abre failed (Portuguese, for the user).
    const std::string& MotivoFalha() const { return m_motivo; }
    // True once any block write failed since the file was created or opened.
    bool HouveErroEscrita() const { return m_blocos.HouveErro(); }

    // Paths: UTF-16, "\" separates storages, a leading "\" starts at the root. The
    // std::string forms take UTF-8.
    int CriaFluxo(std::u16string_view caminho);
    int CriaDiretorio(std::u16string_view caminho);
    int GravaFluxo(std::u16string_view caminho, const uint8_t* dados, uint32_t tamanho);
    int MudaDiretorio(std::u16string_view caminho);
    int RemoveDiretorio(std::u16string_view caminho);
    int RemoveFluxo(std::u16string_view caminho);
    int TamanhoFluxo(std::u16string_view caminho, uint32_t& tamanho);
    int LeFluxo(std::u16string_view caminho, std::vector<uint8_t>& destino);
    std::u16string DiretorioAtual() const;
    std::vector<std::u16string> ListaEntradas(std::u16string_view caminho = {});

    int CriaFluxo(std::string_view c);
    int CriaDiretorio(std::string_view c);
    int GravaFluxo(std::string_view c, const uint8_t* dados, uint32_t tamanho);
    int MudaDiretorio(std::string_view c);
    int RemoveDiretorio(std::string_view c);
    int RemoveFluxo(std::string_view c);
    int TamanhoFluxo(std::string_view c, uint32_t& tamanho);
    int LeFluxo(std::string_view c, std::vector<uint8_t>& destino);

    // What tests inspect.
    const CabecalhoComposto& Cabecalho() const { return m_cab; }
    const std::vector<int32_t>& Fat() const { return m_fat; }
    const std::vector<int32_t>& MiniFat() const { return m_miniFat; }
    const std::vector<EntradaDiretorio>& Diretorio() const { return m_dir; }

private:
    // Makes the empty file open at fd (taken over) a compound file holding only the root.
    bool Inicia(int fd, const std::filesystem::path& caminho);
    int AdicionaEntrada(std::u16string_view caminho, uint8_t tipo);
    int RemoveEntrada(std::u16string_view caminho, bool bArmazem);
    // The node of a path's storage part (made current), the name in nome; nullptr if missing.
    NoDiretorio* ResolveArmazem(std::u16string_view caminho, std::u16string& nome);
    NoDiretorio* Procura(std::u16string_view caminho);
    NoDiretorio* FilhoChamado(NoDiretorio* no, std::u16string_view nome) const;
    void Religa(NoDiretorio* armazem);
    void Renumera(int a_partir, int delta);

    int32_t AlocaSetor(const uint8_t* conteudo);
    void CresceFat();
    int32_t AlocaMini();
    // Writes bytes into the chain that starts at inicio (a field that release remaps).
    void GravaCadeia(const uint8_t* dados, uint64_t tamanho, int32_t& inicio);
    void GravaCadeiaMini(const uint8_t* dados, uint64_t tamanho, int32_t& inicio);
    void LiberaSetores(std::vector<int32_t> setores);
    void LiberaMini(std::vector<int32_t> mini);
    std::vector<uint8_t> LeMiniStream();
    void Persiste();
    void GravaDiretorio();

    // Chains of an opened file, checked: false when a link leaves the file or loops.
    bool SegueCadeia(int32_t inicio, std::vector<int32_t>& cadeia) const;
    bool SegueCadeiaMini(int32_t inicio, std::vector<int32_t>& cadeia) const;
    bool LeCadeia(const std::vector<int32_t>& cadeia, uint64_t tamanho,
                  std::vector<uint8_t>& destino) const;
    bool Falha(const char* motivo);
    bool MontaArvore();
    int LeEntrada(const EntradaDiretorio& e, std::vector<uint8_t>& destino);

    CArquivoBlocos m_blocos;
    CabecalhoComposto m_cab;
    std::vector<int32_t> m_fat;
    size_t m_nFatUsados = 0;
    std::vector<int32_t> m_setoresFat;
    std::vector<int32_t> m_setoresDifat;
    std::vector<int32_t> m_miniFat;
    size_t m_nMiniUsados = 0;
    std::vector<EntradaDiretorio> m_dir;
    std::unique_ptr<NoDiretorio> m_raiz;
    NoDiretorio* m_atual = nullptr;
    std::vector<NoDiretorio*> m_pilha;
    std::string m_motivo;
};
