/*
 * Builds and saves a workbook's BIFF8 byte stream and keeps its list of sheets. Three vectors run
 * in parallel and are kept the same length and order: the BOUNDSHEET records in
 * m_globais->planilhas, the per-sheet record sets in m_registros, and the CPlanilha objects in
 * m_planilhas; every insert or remove touches all three and then renumbers. Saving runs
 * PreparaCelulas to turn cells and formats into records, then CalculaPosicoes to fill in absolute
 * offsets, then MontaFluxo writes every record into one buffer, which Salva stores as the
 * "Workbook" stream.
 */
#include "spreadsheet/pasta_trabalho.h"

#include "spreadsheet/codec_le.h"
#include "spreadsheet/formula_biff.h"
#include "spreadsheet/rk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

// Adds the global records in the order MontaFluxo writes them, so the result is the offset where
// the first sheet's BOF starts.
uint64_t RegistrosGlobais::Tamanho() {
    uint64_t t = bof.TamanhoRegistro() + window1.TamanhoRegistro();
    for (auto& r : fontes) t += r.TamanhoRegistro();
    for (auto& r : formatos) t += r.TamanhoRegistro();
    for (auto& r : xfs) t += r.TamanhoRegistro();
    for (auto& r : estilos) t += r.TamanhoRegistro();
    if (paleta) t += paleta->TamanhoRegistro();
    for (auto& r : planilhas) t += r.TamanhoRegistro();
    return t + sst.TamanhoRegistro() + eof.TamanhoRegistro();
}

// The bytes in front of the first ROW record; MontaFluxo writes DIMENSIONS after the COLINFOs, but
// the sum is the same in any order, and CalculaPosicoes starts its block offsets from it.
uint64_t RegistrosPlanilha::TamanhoAntesDasLinhas() {
    uint64_t t = bof.TamanhoRegistro() + index.TamanhoRegistro() + dimensoes.TamanhoRegistro();
    if (alturaPadrao) t += alturaPadrao->TamanhoRegistro();
    for (auto& c : colunas) t += c.TamanhoRegistro();
    return t;
}

// Must match what MontaFluxo writes for the sheet byte for byte, or the final pointer check there
// fails.
uint64_t RegistrosPlanilha::Tamanho() {
    uint64_t t = TamanhoAntesDasLinhas();
    for (auto& b : blocos) {
        for (auto& r : b.linhas) t += r.TamanhoRegistro();
        for (auto& c : b.celulas) t += c.TamanhoRegistro();
        t += b.dbcell.TamanhoRegistro();
    }
    for (auto& m : mescladas) t += m.TamanhoRegistro();
    return t + window2.TamanhoRegistro() + eof.TamanhoRegistro();
}

namespace {
// The number a formula reads from a cell: an empty cell is 0, a text not a number; a
// formula's own value, up to a depth that stops circular references.
double ValorCelula(const CPlanilha& p, int l, int c, int profundidade) {
    // A cell outside the sheet's table reads as 0, like an empty one.
    const CelulaPlanilha* cel = p.Celula(l, c);
    if (!cel) return 0.0;
    switch (cel->Tipo()) {
    case CelulaPlanilha::VAZIA: return 0.0;
    case CelulaPlanilha::INTEIRO: return cel->ObtemInteiro();
    case CelulaPlanilha::REAL: return cel->ObtemReal();
    // The formula is compiled again on every read, and depth starts at 1 from PreparaCelulas, so a
    // cell that refers to itself recurses until depth 65 and gives NAN.
    case CelulaPlanilha::FORMULA: {
        std::optional<FormulaBiff> f = CompilaFormula(*cel->ObtemFormula());
        if (!f || profundidade > 64) return NAN;
        return f->Avalia(
            [&p, profundidade](int ll, int cc) { return ValorCelula(p, ll, cc, profundidade + 1); });
    }
    default: return NAN;
    }
}
} // namespace

CPastaTrabalho::~CPastaTrabalho() {
    if (EstaAberto()) Fecha();
}

// ---- sheets ----------------------------------------------------------------------------

void CPastaTrabalho::CriaNova(int n) {
    // Starts over with default-constructed global records (4 fonts, 21 XFs, 6 styles) and a single
    // sheet at position 0.
    m_globais = std::make_unique<RegistrosGlobais>();
    m_registros.clear();
    m_planilhas.clear();
    m_globais->fontes.resize(4);
    m_globais->xfs.resize(21);
    m_globais->estilos.resize(6);
    m_globais->planilhas.resize(1);
    m_registros.resize(1);
    m_planilhas.push_back(std::make_unique<CPlanilha>(*this, 0));
    // Any n of 1 or less leaves just the one sheet; the others are appended with generated names.
    for (int i = 1; i < n; ++i) AdicionaPlanilha(-1);
}

void CPastaTrabalho::Renumera() {
    for (size_t i = 0; i < m_planilhas.size(); ++i) m_planilhas[i]->DefinePosicao(static_cast<int>(i));
}

bool CPastaTrabalho::Insere(TextoCurtoBiff nome, int posicao) {
    int n = NumeroPlanilhas();
    // With 3 sheets, positions -1 and 3 both append at index 3, 0 to 2 insert before that sheet,
    // and anything else is refused.
    if (posicao < -1 || posicao >= n) {
        if (posicao != n) return false; // appending at the count is appending
        posicao = -1;
    }
    size_t i = posicao < 0 ? static_cast<size_t>(n) : static_cast<size_t>(posicao);
    CRegistroBOUNDSHEET bs;
    bs.nome = std::move(nome);
    RegistrosPlanilha r;
    // PreparaCelulas replaces every record set at save time and clears this flag again for all
    // sheets but the first.
    r.window2.nOpcoes &= ~CRegistroWINDOW2::SELECIONADA;
    m_globais->planilhas.insert(m_globais->planilhas.begin() + i, std::move(bs));
    m_registros.insert(m_registros.begin() + i, std::move(r));
    m_planilhas.insert(m_planilhas.begin() + i,
                       std::make_unique<CPlanilha>(*this, static_cast<int>(i)));
    Renumera();
    return true;
}

CPlanilha* CPastaTrabalho::AdicionaPlanilha(int posicao) {
    int n = NumeroPlanilhas();
    if (posicao < -1 || posicao > n) return nullptr;
    std::string nome;
    // Takes the first unused "SheetK" from K = count + 1 upwards: with sheets "Sheet1" and
    // "Sheet3", K = 3 is taken and "Sheet4" is used.
    for (int k = n + 1;; ++k) {
        nome = "Sheet" + std::to_string(k);
        if (!ObtemPlanilha(std::string_view(nome))) break;
    }
    TextoCurtoBiff t;
    t.DefineTexto(nome);
    if (!Insere(std::move(t), posicao)) return nullptr;
    // An append lands at index n, the old count.
    return m_planilhas[posicao < 0 || posicao == n ? n : posicao].get();
}

bool CPastaTrabalho::InserePlanilha(std::string_view nome, int posicao) {
    // The limit counts bytes of the UTF-8 name, and only names stored in the same narrow form are
    // checked for a clash.
    if (nome.size() > 255 || ObtemPlanilha(nome)) return false;
    TextoCurtoBiff t;
    t.DefineTexto(std::string(nome));
    return Insere(std::move(t), posicao);
}

bool CPastaTrabalho::InserePlanilha(std::u16string_view nome, int posicao) {
    if (nome.size() > 255 || ObtemPlanilha(nome)) return false;
    TextoCurtoBiff t;
    t.DefineTextoUnicode(std::u16string(nome));
    return Insere(std::move(t), posicao);
}

bool CPastaTrabalho::RemovePlanilha(int posicao) {
    if (posicao < 0 || posicao >= NumeroPlanilhas()) return false;
    m_globais->planilhas.erase(m_globais->planilhas.begin() + posicao);
    m_registros.erase(m_registros.begin() + posicao);
    m_planilhas.erase(m_planilhas.begin() + posicao);
    Renumera();
    return true;
}

bool CPastaTrabalho::RemovePlanilha(std::string_view nome) {
    CPlanilha* p = ObtemPlanilha(nome);
    return p && RemovePlanilha(p->Posicao());
}

bool CPastaTrabalho::RemovePlanilha(std::u16string_view nome) {
    CPlanilha* p = ObtemPlanilha(nome);
    return p && RemovePlanilha(p->Posicao());
}

CPlanilha* CPastaTrabalho::ObtemPlanilha(std::string_view nome) {
    // NomePlanilha gives null for names stored as UTF-16, so this finds only narrow names; the
    // UTF-16 overload below finds only UTF-16 ones.
    for (int i = 0; i < NumeroPlanilhas(); ++i) {
        const std::string* n = NomePlanilha(i);
        if (n && *n == nome) return m_planilhas[i].get();
    }
    return nullptr;
}

CPlanilha* CPastaTrabalho::ObtemPlanilha(std::u16string_view nome) {
    for (int i = 0; i < NumeroPlanilhas(); ++i) {
        const std::u16string* n = NomePlanilhaUnicode(i);
        if (n && *n == nome) return m_planilhas[i].get();
    }
    return nullptr;
}

CPlanilha* CPastaTrabalho::ObtemPlanilha(int posicao) {
    if (posicao < 0 || posicao >= NumeroPlanilhas()) return nullptr;
    return m_planilhas[posicao].get();
}

const std::string* CPastaTrabalho::NomePlanilha(int posicao) const {
    if (posicao < 0 || posicao >= NumeroPlanilhas()) return nullptr;
    const TextoCurtoBiff& t = m_globais->planilhas[posicao].nome;
    // A name is held in one form only, so callers that need every name try both accessors.
    return t.Unicode() ? nullptr : &t.Texto();
}

const std::u16string* CPastaTrabalho::NomePlanilhaUnicode(int posicao) const {
    if (posicao < 0 || posicao >= NumeroPlanilhas()) return nullptr;
    const TextoCurtoBiff& t = m_globais->planilhas[posicao].nome;
    return t.Unicode() ? &t.TextoUnicode() : nullptr;
}

bool CPastaTrabalho::NomePlanilha(int posicao, std::string& destino) const {
    const std::string* n = NomePlanilha(posicao);
    if (n) destino = *n;
    return n != nullptr;
}

bool CPastaTrabalho::NomePlanilhaUnicode(int posicao, std::u16string& destino) const {
    const std::u16string* n = NomePlanilhaUnicode(posicao);
    if (n) destino = *n;
    return n != nullptr;
}

bool CPastaTrabalho::RenomeiaPlanilha(std::string_view antigo, std::string_view novo) {
    if (m_planilhas.empty() || novo.size() > 255) return false;
    CPlanilha* p = ObtemPlanilha(antigo);
    // Renaming a sheet to its current name also fails, because the lookup of the new name finds
    // the sheet itself.
    if (!p || ObtemPlanilha(novo)) return false;
    m_globais->planilhas[p->Posicao()].nome.DefineTexto(std::string(novo));
    return true;
}

bool CPastaTrabalho::RenomeiaPlanilha(std::u16string_view antigo, std::u16string_view novo) {
    if (m_planilhas.empty() || novo.size() > 255) return false;
    CPlanilha* p = ObtemPlanilha(antigo);
    if (!p || ObtemPlanilha(novo)) return false;
    m_globais->planilhas[p->Posicao()].nome.DefineTextoUnicode(std::u16string(novo));
    return true;
}

bool CPastaTrabalho::RenomeiaPlanilha(int posicao, std::string_view novo) {
    if (posicao < 0 || posicao >= NumeroPlanilhas() || novo.size() > 255 || ObtemPlanilha(novo))
        return false;
    m_globais->planilhas[posicao].nome.DefineTexto(std::string(novo));
    return true;
}

bool CPastaTrabalho::RenomeiaPlanilha(int posicao, std::u16string_view novo) {
    if (posicao < 0 || posicao >= NumeroPlanilhas() || novo.size() > 255 || ObtemPlanilha(novo))
        return false;
    m_globais->planilhas[posicao].nome.DefineTextoUnicode(std::u16string(novo));
    return true;
}

// ---- building the records --------------------------------------------------------------

void CPastaTrabalho::PreparaCelulas() {
    // Rebuilds the shared string table and every sheet's record set from scratch, so it can be
    // called at each save. Equal texts share one SST entry: the texts "a", "b", "a" get indices 0,
    // 1, 0, with cstTotal 3 and cstUnique 2. Narrow and UTF-16 texts use separate maps, so the
    // same text in both forms makes two entries.
    CRegistroSST& sst = m_globais->sst;
    sst.vTextos.clear();
    sst.cstTotal = sst.cstUnique = 0;
    std::unordered_map<std::string, uint32_t> indice8;
    std::unordered_map<std::u16string, uint32_t> indice16;
    m_registros.assign(m_planilhas.size(), RegistrosPlanilha{});
    for (size_t i = 0; i < m_planilhas.size(); ++i) {
        RegistrosPlanilha& r = m_registros[i];
        // Only sheet 0 may keep the selected flag of a fresh WINDOW2.
        if (i > 0) r.window2.nOpcoes &= ~CRegistroWINDOW2::SELECIONADA;
        const CPlanilha& p = *m_planilhas[i];
        const int R = p.NumeroLinhas(), K = p.NumeroColunas();
        const TabelaCelulas& t = p.Tabela();
        int primeiraLinha = -1, primeiraColuna = K;
        // The break stops at each row's first non-empty cell, so primeiraColuna ends as the
        // smallest such column over all rows.
        for (int l = 0; l < R; ++l)
            for (int c = 0; c < K; ++c)
                if (t[l][c].Tipo() != CelulaPlanilha::VAZIA) {
                    if (primeiraLinha < 0) primeiraLinha = l;
                    primeiraColuna = std::min(primeiraColuna, c);
                    break;
                }
        // A sheet with no cells reports its first row and column as 0.
        if (primeiraLinha < 0) primeiraLinha = primeiraColuna = 0;
        // Rows with a height of their own get a ROW record even without cells.
        const std::map<int, int>& alturas = p.AlturasLinhas();
        const int nAlturaPadrao = p.AlturaPadrao();
        // With 5 table rows and a height set on row 9, fimLinhas is 10: INDEX covers 10 rows while
        // DIMENSIONS still says 5.
        const int fimLinhas = alturas.empty() ? R : std::max(R, alturas.rbegin()->first + 1);
        r.index.nPrimeiraLinha = r.dimensoes.nPrimeiraLinha = static_cast<uint32_t>(primeiraLinha);
        r.index.nFimLinhas = static_cast<uint32_t>(fimLinhas);
        r.dimensoes.nFimLinhas = static_cast<uint32_t>(R);
        r.dimensoes.nPrimeiraColuna = static_cast<uint16_t>(primeiraColuna);
        r.dimensoes.nFimColunas = static_cast<uint16_t>(K);
        // Rows go in blocks of 32, each closed by a DBCELL; 70 rows make 3 blocks, and INDEX gets
        // one slot per block, filled in by CalculaPosicoes.
        r.blocos.resize((fimLinhas + 31) / 32);
        r.index.vPosicoesDBCELL.assign(r.blocos.size(), 0);
        PreparaFormatos(p, r);
        static const std::vector<CelulaPlanilha> semCelulas;
        for (int l = 0; l < fimLinhas; ++l) {
            BlocoLinhas& b = r.blocos[l / 32];
            const auto& linha = l < R ? t[l] : semCelulas;
            const int nCelulas = static_cast<int>(linha.size());
            bool bRowFeito = false;
            const uint16_t L = static_cast<uint16_t>(l);
            // Opens the row's ROW record at most once, records where its cells begin in the block,
            // and adds a DBCELL offset slot that CalculaPosicoes fills.
            auto abreLinha = [&] {
                CRegistroROW row;
                row.nLinha = L;
                row.nFimColunas = static_cast<uint16_t>(K);
                auto a = alturas.find(l);
                // A row's own height wins over the sheet default; with neither, the ROW record
                // keeps its default height and options.
                if (a != alturas.end()) {
                    row.nAltura = static_cast<uint16_t>(a->second);
                    row.nOpcoes = 0x0140; // height set by hand
                } else if (nAlturaPadrao >= 0) {
                    row.nAltura = static_cast<uint16_t>(nAlturaPadrao);
                    row.nOpcoes = 0x0100;
                }
                b.linhas.push_back(row);
                b.primeiraCelula.push_back(b.celulas.size());
                b.dbcell.vDeslocamentos.push_back(0);
                // Grows the block's cell vector 1000 records at a time instead of one by one.
                if (b.celulas.capacity() == b.celulas.size())
                    b.celulas.reserve(b.celulas.size() + 1000);
                bRowFeito = true;
            };
            // A row with its own height gets a ROW record even when it has no cells; any other row
            // gets one only at its first non-empty cell.
            if (alturas.count(l)) abreLinha();
            for (int c = 0; c < nCelulas;) {
                const CelulaPlanilha& cel = linha[c];
                const int tipo = cel.Tipo();
                if (tipo == CelulaPlanilha::VAZIA) {
                    ++c;
                    continue;
                }
                if (!bRowFeito) abreLinha();
                const uint16_t C = static_cast<uint16_t>(c);
                const size_t primeira = b.celulas.size();
                if (tipo == CelulaPlanilha::INTEIRO) {
                    int32_t v = cel.ObtemInteiro();
                    // An integer that does not fit an RK is written alone as a NUMBER record.
                    if (!InteiroCabeEmRK(v)) {
                        b.celulas.push_back(CelulaBiff::Numero(L, C, v));
                        ++c;
                    } else {
                        int fim = c + 1;
                        while (fim < K && linha[fim].Tipo() == CelulaPlanilha::INTEIRO &&
                               InteiroCabeEmRK(linha[fim].ObtemInteiro()))
                            ++fim;
                        // Two or more neighbouring integers that fit an RK share one MULRK: 5, 7,
                        // 9 in columns 0 to 2 become a single record, and c jumps to 3.
                        if (fim - c >= 2) {
                            std::vector<uint32_t> rks;
                            for (int k = c; k < fim; ++k)
                                rks.push_back(CodificaRKInteiro(linha[k].ObtemInteiro()));
                            b.celulas.push_back(CelulaBiff::MulRk(L, C, rks));
                            c = fim;
                        } else {
                            b.celulas.push_back(CelulaBiff::Rk(L, C, CodificaRKInteiro(v)));
                            ++c;
                        }
                    }
                } else if (tipo == CelulaPlanilha::REAL) {
                    double v = cel.ObtemReal();
                    bool bRk = CabeEmRK(v);
                    int fim = c + 1;
                    // The run takes neighbouring reals whose RK fit is the same as the first
                    // one's, but it is used only for a MULRK.
                    while (fim < K && linha[fim].Tipo() == CelulaPlanilha::REAL &&
                           CabeEmRK(linha[fim].ObtemReal()) == bRk)
                        ++fim;
                    // A real that does not fit an RK is written alone as a NUMBER, and c moves on
                    // by one, so a run of such reals gives one NUMBER each.
                    if (bRk && fim - c >= 2) {
                        std::vector<uint32_t> rks;
                        for (int k = c; k < fim; ++k) rks.push_back(CodificaRK(linha[k].ObtemReal()));
                        b.celulas.push_back(CelulaBiff::MulRk(L, C, rks));
                        c = fim;
                    } else {
                        b.celulas.push_back(bRk ? CelulaBiff::Rk(L, C, CodificaRK(v))
                                                : CelulaBiff::Numero(L, C, v));
                        ++c;
                    }
                } else if (tipo == CelulaPlanilha::FORMULA) {
                    std::optional<FormulaBiff> f = CompilaFormula(*cel.ObtemFormula());
                    if (f) {
                        // The cached result is computed now from the other cells; a formula that
                        // does not compile writes no record at all.
                        double v = f->Avalia([&p](int ll, int cc) { return ValorCelula(p, ll, cc, 1); });
                        b.celulas.push_back(CelulaBiff::Formula(L, C, v, f->vTokens));
                    }
                    ++c;
                } else {
                    uint32_t indice;
                    if (tipo == CelulaPlanilha::TEXTO) {
                        const std::string& s = *cel.ObtemTexto();
                        // try_emplace keeps the first index given to a text, and the next free
                        // index is the current cstUnique.
                        auto [it, novo] = indice8.try_emplace(s, sst.cstUnique);
                        if (novo) {
                            sst.vTextos.emplace_back().DefineTexto(s);
                            ++sst.cstUnique;
                        }
                        indice = it->second;
                    } else {
                        const std::u16string& s = *cel.ObtemTextoUnicode();
                        auto [it, novo] = indice16.try_emplace(s, sst.cstUnique);
                        if (novo) {
                            sst.vTextos.emplace_back().DefineTextoUnicode(s);
                            ++sst.cstUnique;
                        }
                        indice = it->second;
                    }
                    ++sst.cstTotal;
                    b.celulas.push_back(CelulaBiff::Texto(L, C, indice));
                    ++c;
                }
                // The XF of each cell written (a MULRK holds one per cell).
                for (size_t k = primeira; k < b.celulas.size(); ++k) {
                    CelulaBiff& cb = b.celulas[k];
                    if (cb.nCodigo == CelulaBiff::MULRK) {
                        // A MULRK keeps 6 bytes per cell in vMais, starting with that cell's
                        // 16-bit XF, so each XF is written at offset 6 * j from the source cell at
                        // column nColuna + j.
                        for (size_t j = 0; j < cb.NumeroCelulas(); ++j)
                            GravaU16(&cb.vMais[6 * j], linha[cb.nColuna + j].XF());
                    } else {
                        cb.nXF = linha[cb.nColuna].XF();
                    }
                }
            }
        }
    }
}

void CPastaTrabalho::PreparaFormatos(const CPlanilha& p, RegistrosPlanilha& r) {
    // A negative default height means none was set, and then no default-height record is written.
    if (p.AlturaPadrao() >= 0) {
        r.alturaPadrao.emplace();
        r.alturaPadrao->nAltura = static_cast<uint16_t>(p.AlturaPadrao());
    }
    // Neighbouring columns of the same format share one COLINFO.
    const auto& colunas = p.Colunas();
    for (auto it = colunas.begin(); it != colunas.end();) {
        auto fim = std::next(it);
        int ultima = it->first;
        // Columns 2, 3 and 4 with equal settings and column 5 with others give two COLINFOs, 2 to
        // 4 and 5 to 5.
        while (fim != colunas.end() && fim->first == ultima + 1 && fim->second == it->second) {
            ultima = fim->first;
            ++fim;
        }
        CRegistroCOLINFO c;
        c.nPrimeira = static_cast<uint16_t>(it->first);
        c.nUltima = static_cast<uint16_t>(ultima);
        if (it->second.nLargura >= 0) {
            // The width is capped at 255 * 256 = 65280 so it fits in 16 bits; a negative width
            // leaves the record's default width and options.
            c.nLargura = static_cast<uint16_t>(std::min(it->second.nLargura, 255 * 256));
            c.nOpcoes = 0x0002; // width set by hand
        }
        // A column without a style of its own gets XF 0.
        c.nXF = static_cast<uint16_t>(it->second.nXF >= 0 ? it->second.nXF : 0);
        r.colunas.push_back(c);
        it = fim;
    }
    const auto& areas = p.Mescladas();
    for (size_t i = 0; i < areas.size(); ++i) {
        // A new MERGEDCELLS record starts at every multiple of MAX_AREAS, so area number MAX_AREAS
        // opens the second record.
        if (i % CRegistroMERGEDCELLS::MAX_AREAS == 0) r.mescladas.emplace_back();
        const AreaMesclada& a = areas[i];
        r.mescladas.back().vAreas.push_back(
            {static_cast<uint16_t>(a.nPrimeiraLinha), static_cast<uint16_t>(a.nUltimaLinha),
             static_cast<uint16_t>(a.nPrimeiraColuna), static_cast<uint16_t>(a.nUltimaColuna)});
    }
}

void CPastaTrabalho::CalculaPosicoes() {
    // Each BOUNDSHEET gets its sheet's absolute offset: with 1000 bytes of global records and a
    // first sheet of 500 bytes, the sheets start at 1000 and 1500.
    uint64_t pos = m_globais->Tamanho();
    for (size_t i = 0; i < m_registros.size(); ++i) {
        m_globais->planilhas[i].nPosicao = static_cast<uint32_t>(pos);
        pos += m_registros[i].Tamanho();
    }
    for (size_t i = 0; i < m_registros.size(); ++i) {
        RegistrosPlanilha& r = m_registros[i];
        // Offsets past 4 GiB are truncated by the 32-bit casts in this method, but MontaFluxo then
        // refuses the whole stream.
        uint64_t p = m_globais->planilhas[i].nPosicao + r.TamanhoAntesDasLinhas();
        for (size_t k = 0; k < r.blocos.size(); ++k) {
            BlocoLinhas& b = r.blocos[k];
            uint32_t linhas = 0, celulas = 0;
            for (auto& row : b.linhas) linhas += row.TamanhoRegistro();
            for (auto& c : b.celulas) celulas += c.TamanhoRegistro();
            p += linhas + celulas;
            // p now stands where this block's DBCELL begins; nDistancia is how far back the
            // block's first ROW record lies.
            r.index.vPosicoesDBCELL[k] = static_cast<uint32_t>(p);
            b.dbcell.nDistancia = linhas + celulas;
            for (size_t m = 0; m < b.linhas.size(); ++m) {
                if (m == 0) {
                    // ROW records sit together and each is 20 bytes in BIFF8, so this is the
                    // distance from the second ROW record to the first cell: 3 rows give 60 - 20 =
                    // 40.
                    b.dbcell.vDeslocamentos[0] = static_cast<uint16_t>(linhas - 20);
                    continue;
                }
                uint32_t soma = 0;
                // Each later offset is the size of the previous row's cells, 24 for cells of 14
                // and 10 bytes; a row that holds only a height adds 0.
                for (size_t j = b.primeiraCelula[m - 1]; j < b.primeiraCelula[m]; ++j)
                    soma += b.celulas[j].TamanhoRegistro();
                b.dbcell.vDeslocamentos[m] = static_cast<uint16_t>(soma);
            }
            p += b.dbcell.TamanhoRegistro();
        }
    }
}

std::vector<uint8_t> CPastaTrabalho::MontaFluxo() {
    // The order matters: offsets can be computed only once every record exists with its final
    // size.
    PreparaCelulas();
    CalculaPosicoes();
    uint64_t total = m_globais->Tamanho();
    for (auto& r : m_registros) total += r.Tamanho();
    // Offsets in the file are 32-bit, so a larger stream gives an empty result, which callers
    // treat as failure.
    if (total > UINT32_MAX) return {};
    std::vector<uint8_t> fluxo(total, 0);
    uint8_t* p = fluxo.data();
    RegistrosGlobais& g = *m_globais;
    p += g.bof.Grava(p);
    p += g.window1.Grava(p);
    for (auto& r : g.fontes) p += r.Grava(p);
    for (auto& r : g.formatos) p += r.Grava(p);
    for (auto& r : g.xfs) p += r.Grava(p);
    for (auto& r : g.estilos) p += r.Grava(p);
    if (g.paleta) p += g.paleta->Grava(p);
    for (auto& r : g.planilhas) p += r.Grava(p);
    p += g.sst.Grava(p);
    p += g.eof.Grava(p);
    for (auto& r : m_registros) {
        p += r.bof.Grava(p);
        p += r.index.Grava(p);
        if (r.alturaPadrao) p += r.alturaPadrao->Grava(p);
        for (auto& c : r.colunas) p += c.Grava(p);
        p += r.dimensoes.Grava(p);
        for (auto& b : r.blocos) {
            for (auto& row : b.linhas) p += row.Grava(p);
            for (auto& c : b.celulas) p += c.Grava(p);
            p += b.dbcell.Grava(p);
        }
        p += r.window2.Grava(p);
        for (auto& m : r.mescladas) p += m.Grava(p);
        p += r.eof.Grava(p);
    }
    // Each Grava must write exactly what its TamanhoRegistro promised; any difference makes the
    // result empty.
    if (p != fluxo.data() + fluxo.size()) return {};
    return fluxo;
}

// ---- saving ------------------------------------------------------------------------------

bool CPastaTrabalho::Salva() {
    if (!EstaAberto()) return false;
    std::vector<uint8_t> fluxo = MontaFluxo();
    // The record sets are rebuilt at every save: free their cells now.
    for (auto& r : m_registros) r.blocos.clear();
    // The cell records are freed whether or not the stream was built.
    if (fluxo.empty()) return false;
    return GravaFluxo(u"Workbook", fluxo.data(), static_cast<uint32_t>(fluxo.size())) ==
           CArquivoComposto::OK;
}

bool CPastaTrabalho::SalvaComo(const std::filesystem::path& caminho) {
    if (EstaAberto()) Fecha();
    // The callback given to CriaSeguro creates the "Workbook" stream and then saves into it, and
    // is true only when both succeed.
    return CriaSeguro(caminho, [this] { return CriaFluxo(u"Workbook") == CArquivoComposto::OK && Salva(); });
}
