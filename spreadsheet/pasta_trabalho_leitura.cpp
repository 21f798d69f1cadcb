// Loading a workbook: the reading side, fed untrusted files.
#include "spreadsheet/codec_le.h"
#include "spreadsheet/pasta_trabalho.h"
#include "spreadsheet/rk.h"

#include <algorithm>
#include <map>

namespace {
// Record codes the globals loop reads into RegistrosGlobais; a record with any other code is
// skipped whole with Pula.
constexpr uint16_t BOF = 0x0809, EOF_ = 0x000A, WINDOW1 = 0x003D, FONT = 0x0031, XF = 0x00E0,
                   STYLE = 0x0293, BOUNDSHEET = 0x0085, SST = 0x00FC;

constexpr uint16_t ROW = 0x0208, DBCELL = 0x00D7;

// Keeps the kind of the source text: a Unicode text goes in through DefineTextoUnicode, an 8-bit
// one through DefineTexto.
void DefineTexto(CelulaPlanilha& cel, const TextoLongoBiff& t) {
    if (t.Unicode()) cel.DefineTextoUnicode(t.TextoUnicode());
    else cel.DefineTexto(t.Texto());
}

// What cell k of a cell record puts into the table. The table holds numbers and texts only:
// blank cells stay empty, a boolean becomes the integer 0 or 1, an error value leaves the
// cell empty, and a formula gives its cached result. False for a text index past the SST.
bool DefineDoRegistro(CelulaPlanilha& cel, const CelulaBiff& c, size_t k, const CRegistroSST& sst) {
    switch (c.nCodigo) {
    case CelulaBiff::NUMBER: cel.DefineReal(c.Real()); break;
    case CelulaBiff::LABELSST:
        // nValor indexes vTextos, which holds only the strings the SST actually yielded; an index
        // past them makes the caller abandon the whole load.
        if (c.nValor >= sst.vTextos.size()) return false;
        DefineTexto(cel, sst.vTextos[c.nValor]);
        break;
    case CelulaBiff::RK:
    case CelulaBiff::MULRK: {
        uint32_t rk = c.ValorRK(k);
        // Low bits equal to 2 mark a plain integer in the upper 30 bits, kept as an exact integer;
        // shifting the signed value keeps negatives, e.g. 0xFFFFFFFA is -6 as int32 and gives -2.
        // Every other combination goes through DecodificaRK.
        if ((rk & 3) == 2) cel.DefineInteiro(static_cast<int32_t>(rk) >> 2);
        else cel.DefineReal(DecodificaRK(rk));
        break;
    }
    case CelulaBiff::BOOLERR:
        if (c.Erro()) cel.Esvazia();
        else cel.DefineInteiro(c.ValorLogicoOuErro() != 0);
        break;
    case CelulaBiff::FORMULA:
        switch (c.TipoResultado()) {
        case CelulaBiff::Resultado::NUMERO: cel.DefineReal(c.ResultadoNumero()); break;
        case CelulaBiff::Resultado::LOGICO: cel.DefineInteiro(c.ResultadoByte() != 0); break;
        case CelulaBiff::Resultado::TEXTO_VAZIO: cel.DefineTexto(""); break;
        case CelulaBiff::Resultado::TEXTO:
            if (c.pTexto) DefineTexto(cel, c.pTexto->texto);
            else cel.Esvazia(); // the STRING record is missing
            break;
        case CelulaBiff::Resultado::ERRO: cel.Esvazia(); break;
        }
        break;
    default: cel.Esvazia(); break; // BLANK, MULBLANK
    }
    return true;
}

// Cursor over the stream. Tem only promises a 4-byte header, so Codigo and Pula may be called only
// after it; Le hands the rest of the stream to the record, which also swallows the CONTINUE
// records after it, and leaves pos unchanged when it returns 0.
struct Leitor {
    const std::vector<uint8_t>& f;
    size_t pos = 0;
    bool Tem() const { return pos + 4 <= f.size(); }
    uint16_t Codigo() const { return LeU16(&f[pos]); }
    const uint8_t* Aqui() const { return f.data() + pos; }
    size_t Resta() const { return f.size() - pos; }
    // Skips one record; false when it does not fit.
    bool Pula() {
        size_t n = LeU16(&f[pos + 2]);
        // A length field reaching past the stream's end fails instead of moving the cursor.
        if (pos + 4 + n > f.size()) return false;
        pos += 4 + n;
        return true;
    }
    template <typename R> bool Le(R& r) {
        size_t n = r.Le(Aqui(), Resta());
        pos += n;
        return n > 0;
    }
};
} // namespace

// The sheets in memory are cleared only inside LeFluxoPasta, so when opening the file or reading
// "Workbook" fails, the previous sheets stay in memory.
bool CPastaTrabalho::Carrega(const std::filesystem::path& caminho) {
    if (EstaAberto()) Fecha();
    if (!Abre(caminho, false)) return false;
    std::vector<uint8_t> fluxo;
    if (LeFluxo(u"Workbook", fluxo) != CArquivoComposto::OK) return false;
    return LeFluxoPasta(fluxo);
}

bool CPastaTrabalho::LeFluxoPasta(const std::vector<uint8_t>& fluxo) {
    // All state is rebuilt from nothing; a false return further on leaves whatever had been read
    // up to the failing record.
    m_globais = std::make_unique<RegistrosGlobais>();
    m_registros.clear();
    m_planilhas.clear();
    RegistrosGlobais& g = *m_globais;
    Leitor l{fluxo};
    // The stream must open with a BOF whose type is the globals substream.
    if (!l.Tem() || l.Codigo() != BOF || !l.Le(g.bof) || g.bof.nTipo != CRegistroBOF::GLOBAIS)
        return false;
    bool bFim = false;
    // Globals are read until their EOF; running out of bytes first fails the load.
    while (!bFim) {
        if (!l.Tem()) return false;
        bool ok = true;
        switch (l.Codigo()) {
        case EOF_: ok = l.Le(g.eof); bFim = true; break;
        case WINDOW1: ok = l.Le(g.window1); break;
        case FONT: ok = l.Le(g.fontes.emplace_back()); break;
        case XF: ok = l.Le(g.xfs.emplace_back()); break;
        case STYLE: ok = l.Le(g.estilos.emplace_back()); break;
        case BOUNDSHEET: ok = l.Le(g.planilhas.emplace_back()); break;
        case SST: ok = l.Le(g.sst); break;
        default: ok = l.Pula(); break;
        }
        if (!ok) return false;
        // Checked after every record, so a stream of endless BOUNDSHEET records stops as soon as
        // the count passes 65535.
        if (g.planilhas.size() > 65535) return false;
    }
    // One record set and one CPlanilha per BOUNDSHEET, positions 0..n-1. The sheet substreams are
    // matched to them by order of appearance, not by any offset stored in BOUNDSHEET.
    m_registros.resize(g.planilhas.size());
    for (size_t i = 0; i < g.planilhas.size(); ++i)
        m_planilhas.push_back(std::make_unique<CPlanilha>(*this, static_cast<int>(i)));

    // A loaded table may hold no more cells than the stream could describe.
    const uint64_t maxCelulas = std::max<uint64_t>(uint64_t{1} << 20, 64 * uint64_t{fluxo.size()});
    // Stops at the first record that is not a BOF, or once every sheet has a substream, and still
    // returns true; sheets left without a substream stay empty.
    for (size_t i = 0; i < m_planilhas.size() && l.Tem() && l.Codigo() == BOF; ++i) {
        RegistrosPlanilha& r = m_registros[i];
        CPlanilha& p = *m_planilhas[i];
        if (!l.Le(r.bof)) return false;
        // Tests the column before the cast to int, then the size the table would have after
        // growing to hold the cell, so a single far-off cell such as row 65535, column 255 is
        // refused when its rectangle exceeds maxCelulas.
        auto celula = [&](int linha, size_t coluna) -> CelulaPlanilha* {
            if (coluna >= CPlanilha::MAX_COLUNAS) return nullptr;
            uint64_t linhas = std::max<uint64_t>(p.NumeroLinhas(), linha + 1u);
            uint64_t colunas = std::max<uint64_t>(p.NumeroColunas(), coluna + 1u);
            if (linhas * colunas > maxCelulas) return nullptr;
            return p.ObtemCelula(linha, static_cast<int>(coluna));
        };
        // The row block being read, up to its DBCELL (other writers may leave DBCELL out:
        // their rows then make one block).
        BlocoLinhas* bloco = nullptr;
        // Opens a block lazily: at the first ROW or cell record of the sheet, or the first one
        // after a DBCELL.
        auto blocoAtual = [&]() -> BlocoLinhas& {
            if (!bloco) bloco = &r.blocos.emplace_back();
            return *bloco;
        };
        // Fills primeiraCelula with one entry per ROW. The backward walk lets the lowest index win
        // for each row. For cell rows [3, 3, 4], the map is {3:0, 4:2}, and a ROW for row 5 with
        // no cells gets 3, the cell count.
        auto fechaBloco = [&] {
            if (!bloco) return;
            std::map<uint16_t, size_t> primeira; // row -> its first cell record
            for (size_t k = bloco->celulas.size(); k-- > 0;) primeira[bloco->celulas[k].nLinha] = k;
            for (const CRegistroROW& row : bloco->linhas) {
                auto it = primeira.find(row.nLinha);
                bloco->primeiraCelula.push_back(it == primeira.end() ? bloco->celulas.size()
                                                                     : it->second);
            }
            bloco = nullptr;
        };
        bool bFimPlanilha = false;
        while (!bFimPlanilha) {
            if (!l.Tem()) return false;
            uint16_t codigo = l.Codigo();
            bool ok = true;
            switch (codigo) {
            case EOF_:
                ok = l.Le(r.eof);
                // The block still open at EOF is closed, which also covers streams without DBCELL
                // records.
                fechaBloco();
                bFimPlanilha = true;
                break;
            case 0x020B: ok = l.Le(r.index); break;
            case 0x0200: ok = l.Le(r.dimensoes); break;
            case 0x023E: ok = l.Le(r.window2); break;
            case ROW: ok = l.Le(blocoAtual().linhas.emplace_back()); break;
            case DBCELL:
                // A DBCELL with no ROW or cell before it still creates an empty block, which it
                // then closes.
                ok = l.Le(blocoAtual().dbcell);
                fechaBloco();
                break;
            case CelulaBiff::BLANK:
            case CelulaBiff::BOOLERR:
            case CelulaBiff::MULBLANK:
            case CelulaBiff::FORMULA:
            case CelulaBiff::RK:
            case CelulaBiff::MULRK:
            case CelulaBiff::NUMBER:
            case CelulaBiff::LABELSST: {
                // Each cell record is both kept in the block and unpacked into the table. A
                // multi-cell record covers NumeroCelulas consecutive columns from nColuna.
                CelulaBiff& c = blocoAtual().celulas.emplace_back();
                ok = l.Le(c);
                if (!ok) break;
                for (size_t k = 0; k < c.NumeroCelulas(); ++k) {
                    CelulaPlanilha* cel = celula(c.nLinha, c.nColuna + k);
                    // A cell outside the sheet's limits or the cell budget, or a text index past
                    // the SST, abandons the whole load.
                    if (!cel || !DefineDoRegistro(*cel, c, k, g.sst)) return false;
                }
                break;
            }
            case BOF: return false; // a substream inside a substream
            default: ok = l.Pula(); break;
            }
            if (!ok) return false;
        }
    }
    return true;
}
