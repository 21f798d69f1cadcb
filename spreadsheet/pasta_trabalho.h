// A workbook of the program's own spreadsheet writer: sheets of cells kept in memory and
// saved as the BIFF8 stream "Workbook" of the compound file the workbook also is.
#pragma once

#include "spreadsheet/arquivo_composto.h"
#include "spreadsheet/celula_biff.h"
#include "spreadsheet/planilha.h"
#include "spreadsheet/registros_biff.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Rows 32k to 32k + 31 of a sheet: their ROW records, cell records and DBCELL.
struct BlocoLinhas {
    std::vector<CRegistroROW> linhas;
    std::vector<size_t> primeiraCelula; // per ROW record: its first cell record
    std::vector<CelulaBiff> celulas;
    CRegistroDBCELL dbcell;
};

// The records of the workbook globals substream.
struct RegistrosGlobais {
    CRegistroBOF bof;
    CRegistroWINDOW1 window1;
    std::vector<CRegistroFONT> fontes; // BIFF numbers the fifth one 5: index 4 is never written
    std::vector<CRegistroFORMAT> formatos;
    std::vector<CRegistroXF> xfs;      // 21 style XFs, then the cell XFs of formatted exports
    std::vector<CRegistroSTYLE> estilos;
    std::optional<CRegistroPALETTE> paleta;
    std::vector<CRegistroBOUNDSHEET> planilhas;
    CRegistroSST sst;
    CRegistroEXTSST extsst; // held, never written
    CRegistroEOF eof;
    uint64_t Tamanho();
};

// The records of one worksheet substream.
struct RegistrosPlanilha {
    CRegistroBOF bof;
    CRegistroINDEX index;
    std::optional<CRegistroDEFAULTROWHEIGHT> alturaPadrao;
    std::vector<CRegistroCOLINFO> colunas;
    CRegistroDIMENSIONS dimensoes;
    std::vector<BlocoLinhas> blocos;
    CRegistroWINDOW2 window2;
    std::vector<CRegistroMERGEDCELLS> mescladas;
    CRegistroEOF eof;
    RegistrosPlanilha() { bof.nTipo = CRegistroBOF::PLANILHA; }
    uint64_t Tamanho();
    // Bytes from the substream's start to its first row block.
    uint64_t TamanhoAntesDasLinhas();
};

class CPastaTrabalho : public CArquivoComposto {
public:
    CPastaTrabalho() = default;
    explicit CPastaTrabalho(const std::filesystem::path& caminho) { Carrega(caminho); }
    ~CPastaTrabalho() override;

    // A new workbook of n sheets "Sheet1".."Sheetn" (one at least).
    void CriaNova(int n);
    // Adds a sheet named "Sheet%d" (the first free number from the count + 1) at a
    // position (-1 appends); nullptr for a position past the last sheet.
    CPlanilha* AdicionaPlanilha(int posicao = -1);
    bool InserePlanilha(std::string_view nome, int posicao = -1);
    bool InserePlanilha(std::u16string_view nome, int posicao = -1);
    bool RemovePlanilha(int posicao);
    bool RemovePlanilha(std::string_view nome);
    bool RemovePlanilha(std::u16string_view nome);

    CPlanilha* ObtemPlanilha(std::string_view nome);
    CPlanilha* ObtemPlanilha(std::u16string_view nome);
    CPlanilha* ObtemPlanilha(int posicao);
    int NumeroPlanilhas() const { return static_cast<int>(m_planilhas.size()); }
    const std::string* NomePlanilha(int posicao) const;
    const std::u16string* NomePlanilhaUnicode(int posicao) const;
    // The same, copied into destino; false when the name is of the other kind.
    bool NomePlanilha(int posicao, std::string& destino) const;
    bool NomePlanilhaUnicode(int posicao, std::u16string& destino) const;
    bool RenomeiaPlanilha(std::string_view antigo, std::string_view novo);
    bool RenomeiaPlanilha(std::u16string_view antigo, std::u16string_view novo);
    bool RenomeiaPlanilha(int posicao, std::string_view novo);
    bool RenomeiaPlanilha(int posicao, std::u16string_view novo);

    // Saves to a new file at caminho: written under a temporary name and renamed only when
    // complete, so a failure leaves whatever stood at caminho untouched.
    bool SalvaComo(const std::filesystem::path& caminho);
    // Rewrites the stream "Workbook" of the open file; false when none is open or a write
    // failed.
    bool Salva();
    // Reads a workbook file; false when it is not a readable workbook.
    bool Carrega(const std::filesystem::path& caminho);

    // The stream as Salva writes it (builds the records and positions first).
    std::vector<uint8_t> MontaFluxo();
    RegistrosGlobais& Globais() { return *m_globais; }
    std::vector<RegistrosPlanilha>& RegistrosDasPlanilhas() { return m_registros; }

private:
    bool Insere(TextoCurtoBiff nome, int posicao);
    void Renumera();
    void PreparaCelulas();
    void PreparaFormatos(const CPlanilha& p, RegistrosPlanilha& r);
    void CalculaPosicoes();
    bool LeFluxoPasta(const std::vector<uint8_t>& fluxo);

    std::unique_ptr<RegistrosGlobais> m_globais = std::make_unique<RegistrosGlobais>();
    std::vector<RegistrosPlanilha> m_registros;
    std::vector<std::unique_ptr<CPlanilha>> m_planilhas;
};
