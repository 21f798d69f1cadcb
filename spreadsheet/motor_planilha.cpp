/*
 * Drives a workbook through an open, build and close sequence. CriaPasta resets all state; sheets,
 * styles, column widths, row heights, merges and cells are then added by 1-based sheet-relative
 * calls. Fecha then sizes the auto-fit columns, turns the styles into palette, FONT, FORMAT and XF
 * records, and saves. Style i maps to XF m_nPrimeiroXF + i, which holds because MontaFormatos
 * appends exactly one XF per style in m_estilos order after the XFs present at creation. Text goes
 * in as Windows-1252 when it converts and as UTF-16 otherwise.
 */
#include "spreadsheet/motor_planilha.h"

#include "model/cp1252.h"
#include "spreadsheet/formula_biff.h"
#include "spreadsheet/texto_utf16.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

namespace {
bool Digitos(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(),
                                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A positive number of at most six digits.
bool Numero(std::string_view s, int& v) {
    // At most six digits keeps stoi within int range, with a maximum of 999999.
    if (!Digitos(s) || s.size() > 6) return false;
    v = std::stoi(std::string(s));
    return v >= 1;
}

// Splits "a:b" (or "a", taken as "a:a").
std::pair<std::string_view, std::string_view> Partes(std::string_view s) {
    size_t p = s.find(':');
    if (p == std::string_view::npos) return {s, s};
    return {s.substr(0, p), s.substr(p + 1)};
}

// One end of a column range, 0-based: letters ("A", "IV") or the R1C1 form "C3".
bool Coluna(std::string_view s, int& c) {
    int n;
    // "C3" is read as column 3, giving 2. This is checked before letters, so a two-character text
    // starting with C followed by digits is never read as letters.
    if (s.size() >= 2 && (s[0] == 'C' || s[0] == 'c') && Numero(s.substr(1), n)) {
        c = n - 1;
        return c < CPlanilha::MAX_COLUNAS;
    }
    if (s.empty() || s.size() > 2) return false;
    c = 0;
    for (char ch : s) {
        if (!std::isalpha(static_cast<unsigned char>(ch))) return false;
        // Letters are base 26 with A as 1: "AB" gives 1·26+2 = 28, which becomes 27 after the
        // decrement below, and "IV" gives 256 - 1 = 255.
        c = c * 26 + (std::toupper(static_cast<unsigned char>(ch)) - 'A' + 1);
    }
    --c;
    return c < CPlanilha::MAX_COLUNAS;
}

bool Colunas(std::string_view s, int& primeira, int& ultima) {
    auto [a, b] = Partes(s);
    return Coluna(a, primeira) && Coluna(b, ultima) && primeira <= ultima;
}

bool Linha(std::string_view s, int& l) {
    // A leading R is optional, so "5" and "R5" both give row 4.
    if (!s.empty() && (s[0] == 'R' || s[0] == 'r')) s.remove_prefix(1);
    int n;
    if (!Numero(s, n)) return false;
    l = n - 1;
    return l < CPlanilha::MAX_LINHAS;
}

bool Linhas(std::string_view s, int& primeira, int& ultima) {
    auto [a, b] = Partes(s);
    return Linha(a, primeira) && Linha(b, ultima) && primeira <= ultima;
}

// "R1C1", 0-based.
bool Referencia(std::string_view s, int& l, int& c) {
    if (s.size() < 4 || (s[0] != 'R' && s[0] != 'r')) return false;
    // The search starts after the R so the row digits lie between the two letters. "R10C2" gives
    // row 9 and column 1, and any non-digit between them makes Numero fail.
    size_t k = s.find_first_of("Cc", 1);
    int nl, nc;
    if (k == std::string_view::npos || !Numero(s.substr(1, k - 1), nl) ||
        !Numero(s.substr(k + 1), nc))
        return false;
    l = nl - 1;
    c = nc - 1;
    return l < CPlanilha::MAX_LINHAS && c < CPlanilha::MAX_COLUNAS;
}

// Points become twentieths of a point, rounded: 12.75 points gives 255.
uint16_t Twips(double pontos) { return static_cast<uint16_t>(std::lround(pontos * 20.0)); }

// The characters a cell shows in the general format.
int CaracteresCelula(const CelulaPlanilha& c) {
    char b[64];
    switch (c.Tipo()) {
    // Numbers are measured as printed: 1234.5 under %.10g is 6 characters. Formula and empty cells
    // count as 0.
    case CelulaPlanilha::INTEIRO: return std::snprintf(b, sizeof b, "%d", c.ObtemInteiro());
    case CelulaPlanilha::REAL: return std::snprintf(b, sizeof b, "%.10g", c.ObtemReal());
    case CelulaPlanilha::TEXTO:
    case CelulaPlanilha::TEXTO_UNICODE: return c.TamanhoTexto();
    default: return 0;
    }
}

// Palette index 8..63 of every colour used: a colour of the default palette keeps its
// place; the others take the places from the end that no used colour holds.
class MontadorPaleta {
public:
    // Only the 24 RGB bits are kept, so values differing only in the top byte count as one colour.
    void Usa(int32_t cor) {
        if (cor != COR_AUTOMATICA) m_cores.insert(static_cast<uint32_t>(cor) & 0xFFFFFF);
    }
    void Monta() {
        std::set<int> ocupados;
        std::vector<uint32_t> novas;
        // A colour already in the default palette keeps that slot. Its slot is marked occupied
        // before new colours are placed so none of them overwrites it.
        for (uint32_t cor : m_cores) {
            int i = Procura(cor);
            if (i >= 0) {
                m_indices[cor] = i;
                ocupados.insert(i);
            } else {
                novas.push_back(cor);
            }
        }
        // New colours fill free slots downward from the last one, in ascending RGB order, since
        // m_cores is a set.
        int livre = CRegistroPALETTE::CORES - 1;
        for (uint32_t cor : novas) {
            while (livre >= 0 && ocupados.count(livre)) --livre;
            if (livre < 0) break; // more than 56 colours: the rest stay automatic
            m_paleta.vCores[livre] = cor;
            m_indices[cor] = livre;
            ocupados.insert(livre);
            m_bAlterada = true;
        }
    }
    // The index for a colour; automatico for the automatic colour.
    uint16_t Indice(int32_t cor, uint16_t automatico) const {
        if (cor == COR_AUTOMATICA) return automatico;
        auto it = m_indices.find(static_cast<uint32_t>(cor) & 0xFFFFFF);
        // An unknown colour falls back to the automatic index, as does any colour left out when
        // the palette ran out of slots.
        return it == m_indices.end() ? automatico
                                     : static_cast<uint16_t>(CRegistroPALETTE::PRIMEIRO + it->second);
    }
    bool Alterada() const { return m_bAlterada; }
    const CRegistroPALETTE& Paleta() const { return m_paleta; }

private:
    int Procura(uint32_t cor) const {
        for (int i = 0; i < CRegistroPALETTE::CORES; ++i)
            if (m_paleta.vCores[i] == cor) return i;
        return -1;
    }
    std::set<uint32_t> m_cores;
    std::map<uint32_t, int> m_indices;
    CRegistroPALETTE m_paleta;
    bool m_bAlterada = false;
};

constexpr uint16_t COR_AUTOMATICA_BORDA = 0x40, COR_AUTOMATICA_FONTE = 0x7FFF,
                   COR_FUNDO_JANELA = 0x41;
} // namespace

bool CMotorPlanilha::CriaPasta(const std::filesystem::path& caminho) {
    if (caminho.empty()) return false;
    // The workbook starts with one sheet, which the first AdicionaPlanilha renames instead of
    // inserting.
    m_pasta.CriaNova(1);
    m_caminho = caminho;
    m_bAberta = true;
    m_nPlanilhas = 0;
    m_opcoesPlanilhas.clear();
    m_estilos.clear();
    m_nEstiloAtual = -1;
    m_ajustadas.clear();
    // Style XFs are numbered after the XFs the new workbook already holds, and MontaFormatos later
    // appends them in that same order.
    m_nPrimeiroXF = static_cast<uint16_t>(m_pasta.Globais().xfs.size());
    return true;
}

// The value is only stored; this shown code does not read it back.
bool CMotorPlanilha::DefineOpcaoPasta(int valor) {
    if (!m_bAberta) return false;
    m_nOpcaoPasta = valor;
    return true;
}

bool CMotorPlanilha::DefineOpcaoPlanilha(int folha, int valor) {
    if (!Folha(folha)) return false;
    m_opcoesPlanilhas[folha] = valor;
    return true;
}

int CMotorPlanilha::AdicionaPlanilha(std::string_view nome) {
    // The first sheet added renames the workbook's single existing sheet, and later ones insert.
    // The per-sheet option and auto-fit lists grow alongside, so index f stays valid in both.
    if (!m_bAberta || nome.empty() || nome.size() > 1000) return -1;
    std::optional<std::string> cp = Utf8ParaCp1252(nome);
    bool ok;
    // The new workbook's "Sheet1" becomes the first sheet added.
    if (cp)
        ok = m_nPlanilhas == 0 ? m_pasta.RenomeiaPlanilha(0, *cp) : m_pasta.InserePlanilha(*cp);
    else {
        std::u16string u = Utf8ParaUtf16(nome);
        ok = m_nPlanilhas == 0 ? m_pasta.RenomeiaPlanilha(0, u) : m_pasta.InserePlanilha(u);
    }
    if (!ok) return -1;
    m_opcoesPlanilhas.push_back(0);
    m_ajustadas.emplace_back();
    return m_nPlanilhas++;
}

int CMotorPlanilha::CriaEstilo() {
    // The total of existing XFs plus styles is capped at 4000.
    if (!m_bAberta || m_nPrimeiroXF + m_estilos.size() >= 4000) return -1;
    m_estilos.emplace_back();
    return static_cast<int>(m_estilos.size()) - 1;
}

EstiloPlanilha* CMotorPlanilha::Estilo(int estilo) {
    if (estilo < 0 || estilo >= static_cast<int>(m_estilos.size())) return nullptr;
    return &m_estilos[estilo];
}

bool CMotorPlanilha::UsaEstilo(int estilo) {
    if (!Estilo(estilo)) return false;
    m_nEstiloAtual = estilo;
    return true;
}

int CMotorPlanilha::XFEstilo(int estilo) const { return m_nPrimeiroXF + estilo; }

// Sheet indices here are the 0-based values returned by AdicionaPlanilha.
CPlanilha* CMotorPlanilha::Folha(int folha) {
    if (!m_bAberta || folha < 0 || folha >= m_nPlanilhas) return nullptr;
    return m_pasta.ObtemPlanilha(folha);
}

bool CMotorPlanilha::DefineTamanhoPadrao(int folha, double pontos) {
    CPlanilha* p = Folha(folha);
    if (!p || !(pontos > 0.0 && pontos < 409.0)) return false;
    p->DefineAlturaPadrao(Twips(pontos));
    return true;
}

bool CMotorPlanilha::DefineLarguraColunas(int folha, std::string_view colunas, double caracteres) {
    CPlanilha* p = Folha(folha);
    int a, b;
    if (!p || !Colunas(colunas, a, b) || !(caracteres >= 0.0 && caracteres <= 255.0)) return false;
    for (int c = a; c <= b; ++c) {
        FormatoColuna f = p->Coluna(c) ? *p->Coluna(c) : FormatoColuna{};
        // Width is stored in 1/256 of a character: 8.43 characters gives lround(2158.08) = 2158.
        f.nLargura = static_cast<int>(std::lround(caracteres * 256.0));
        p->DefineColuna(c, f);
    }
    return true;
}

bool CMotorPlanilha::DefineEstiloColunas(int folha, std::string_view colunas, int estilo) {
    CPlanilha* p = Folha(folha);
    int a, b;
    if (!p || !Estilo(estilo) || !Colunas(colunas, a, b)) return false;
    for (int c = a; c <= b; ++c) {
        FormatoColuna f = p->Coluna(c) ? *p->Coluna(c) : FormatoColuna{};
        f.nXF = XFEstilo(estilo);
        p->DefineColuna(c, f);
    }
    return true;
}

bool CMotorPlanilha::DefineOpcaoColunas(int folha, std::string_view colunas, int opcao) {
    int a, b;
    if (!Folha(folha) || !Colunas(colunas, a, b) || opcao != COLUNA_AJUSTADA) return false;
    // Columns are only recorded here; AjustaLarguras measures them in Fecha. A repeated column is
    // simply measured again.
    for (int c = a; c <= b; ++c) m_ajustadas[folha].push_back(c);
    return true;
}

bool CMotorPlanilha::DefineAlturaLinhas(int folha, std::string_view linhas, double pontos) {
    CPlanilha* p = Folha(folha);
    int a, b;
    if (!p || !Linhas(linhas, a, b) || !(pontos >= 0.0 && pontos < 409.0)) return false;
    for (int l = a; l <= b; ++l) p->DefineAlturaLinha(l, Twips(pontos));
    return true;
}

bool CMotorPlanilha::MesclaCelulas(int folha, std::string_view area) {
    CPlanilha* p = Folha(folha);
    // An area without a colon is merged with itself, for example "R2C3" alone.
    auto [a, b] = Partes(area);
    AreaMesclada m;
    if (!p || !Referencia(a, m.nPrimeiraLinha, m.nPrimeiraColuna) ||
        !Referencia(b, m.nUltimaLinha, m.nUltimaColuna))
        return false;
    return p->Mescla(m);
}

CelulaPlanilha* CMotorPlanilha::Celula(int folha, int linha, int coluna) {
    CPlanilha* p = Folha(folha);
    if (!p) return nullptr;
    CelulaPlanilha* c = p->ObtemCelula(linha - 1, coluna - 1);
    // Every write restamps the cell with the current style's XF, or 0 when no style was chosen,
    // overwriting any earlier style on that cell.
    if (c) c->DefineXF(m_nEstiloAtual >= 0 ? static_cast<uint16_t>(XFEstilo(m_nEstiloAtual)) : 0);
    return c;
}

bool CMotorPlanilha::EscreveTexto(int folha, int linha, int coluna, std::string_view texto) {
    CelulaPlanilha* c = Celula(folha, linha, coluna);
    if (!c) return false;
    if (std::optional<std::string> cp = Utf8ParaCp1252(texto)) c->DefineTexto(*cp);
    else c->DefineTextoUnicode(Utf8ParaUtf16(texto));
    return true;
}

bool CMotorPlanilha::EscreveInteiro(int folha, int linha, int coluna, int32_t valor) {
    CelulaPlanilha* c = Celula(folha, linha, coluna);
    if (!c) return false;
    c->DefineInteiro(valor);
    return true;
}

bool CMotorPlanilha::EscreveReal(int folha, int linha, int coluna, double valor) {
    // A non-finite value leaves the cell untouched, yet the call still reports success when the
    // sheet exists.
    if (!std::isfinite(valor)) return Folha(folha) != nullptr;
    CelulaPlanilha* c = Celula(folha, linha, coluna);
    if (!c) return false;
    c->DefineReal(valor);
    return true;
}

bool CMotorPlanilha::EscreveFormula(int folha, int linha, int coluna, std::string_view formula) {
    // The formula is compiled first so that an invalid text creates no cell.
    if (!CompilaFormula(formula)) return false;
    CelulaPlanilha* c = Celula(folha, linha, coluna);
    if (!c) return false;
    c->DefineFormula(formula);
    return true;
}

void CMotorPlanilha::AjustaLarguras() {
    for (int f = 0; f < m_nPlanilhas; ++f) {
        CPlanilha* p = m_pasta.ObtemPlanilha(f);
        // The sheet is reached through the workbook directly, not Folha, because Fecha clears
        // m_bAberta before calling this.
        for (int c : m_ajustadas[f]) {
            int maior = 0;
            for (int l = 0; l < p->NumeroLinhas(); ++l)
                if (const CelulaPlanilha* cel = p->Celula(l, c))
                    maior = std::max(maior, CaracteresCelula(*cel));
            if (maior == 0) continue;
            // Widths count the default font's digits; a styled text is wider, and a cell
            // has margins: a fifth more and two characters keep the longest on one line.
            FormatoColuna fc = p->Coluna(c) ? *p->Coluna(c) : FormatoColuna{};
            // For example, a longest entry of 10 characters gives (60+4)/5 + 2 = 14, stored as
            // 14·256 = 3584. The character count is capped at 255.
            fc.nLargura = std::min((maior * 6 + 4) / 5 + 2, 255) * 256;
            p->DefineColuna(c, fc);
        }
    }
}

void CMotorPlanilha::MontaFormatos() {
    // Without styles, the palette, fonts, formats and XFs of the workbook are left as created.
    if (m_estilos.empty()) return;
    RegistrosGlobais& g = m_pasta.Globais();
    MontadorPaleta paleta;
    for (const EstiloPlanilha& e : m_estilos) {
        paleta.Usa(e.nCorFonte);
        for (const auto& b : e.bordas)
            if (b.nLinha != EstiloPlanilha::SEM_LINHA) paleta.Usa(b.nCor);
        if (e.nPadrao != EstiloPlanilha::SEM_PADRAO) paleta.Usa(e.nCorFundo);
    }
    paleta.Monta();
    // The palette record is replaced only when a new colour had to be placed.
    if (paleta.Alterada()) g.paleta = paleta.Paleta();

    using ChaveFonte = std::tuple<std::string, uint16_t, bool, bool, uint16_t, int>;
    std::map<ChaveFonte, uint16_t> fontes;
    std::map<std::string, uint16_t> formatos;
    for (const EstiloPlanilha& e : m_estilos) {
        const uint16_t corFonte = paleta.Indice(e.nCorFonte, COR_AUTOMATICA_FONTE);
        ChaveFonte chave{e.sFonte, Twips(e.dTamanho), e.bNegrito, e.bSublinhado, corFonte,
                         e.nFamilia};
        // Styles with the same name, size, weight, underline, colour and family share one FONT
        // record. Its index is set only when the record is first created.
        auto [fonte, nova] = fontes.try_emplace(chave, 0);
        if (nova) {
            CRegistroFONT r;
            r.nAltura = Twips(e.dTamanho);
            r.nPeso = e.bNegrito ? 700 : 400;
            r.nOpcoes = e.bNegrito ? 0x0001 : 0; // readers take bit 0 for bold too
            r.nSublinhado = e.bSublinhado ? 1 : 0;
            r.nCor = corFonte;
            r.nFamilia = static_cast<uint8_t>(e.nFamilia);
            if (std::optional<std::string> cp = Utf8ParaCp1252(e.sFonte)) r.nome.DefineTexto(*cp);
            else r.nome.DefineTextoUnicode(Utf8ParaUtf16(e.sFonte));
            g.fontes.push_back(r);
            // Font index 4 is never written, so the fifth record is number 5.
            const size_t n = g.fontes.size();
            // After the push, a count of 4 gives index 3, while a count of 5 gives index 5.
            fonte->second = static_cast<uint16_t>(n > 4 ? n : n - 1);
        }
        uint16_t formato = 0;
        if (!e.sFormato.empty()) {
            // Each distinct format string gets the next number from 164 in first-use order, and a
            // repeated string reuses its number and record.
            auto [it, novo] = formatos.try_emplace(e.sFormato,
                                                   static_cast<uint16_t>(164 + formatos.size()));
            if (novo) {
                CRegistroFORMAT r;
                r.nIndice = it->second;
                if (std::optional<std::string> cp = Utf8ParaCp1252(e.sFormato)) r.formato.DefineTexto(*cp);
                else r.formato.DefineTextoUnicode(Utf8ParaUtf16(e.sFormato));
                g.formatos.push_back(r);
            }
            formato = it->second;
        }

        CRegistroXF xf;
        xf.nFonte = fonte->second;
        xf.nFormato = formato;
        xf.nProtecao = 0x0001; // locked; a cell XF whose parent is style XF 0
        xf.nAlinhamento = static_cast<uint8_t>((e.nHorizontal & 7) | (e.bQuebraTexto ? 0x08 : 0) |
                                               ((e.nVertical & 7) << 4));
        xf.nUsados = 0xFC; // number, font, alignment, borders, fill and protection are its own
        auto linha = [&](int lado) { return static_cast<uint32_t>(e.bordas[lado].nLinha & 0x0F); };
        auto cor = [&](int lado) -> uint32_t {
            if (e.bordas[lado].nLinha == EstiloPlanilha::SEM_LINHA) return 0;
            return paleta.Indice(e.bordas[lado].nCor, COR_AUTOMATICA_BORDA) & 0x7F;
        };
        // Line styles take four bits per side: left, right, top and bottom from bit 0 up. The left
        // and right colours take seven bits each from bit 16 and bit 23; a side with no line has
        // colour 0.
        xf.nBordas = linha(EstiloPlanilha::ESQUERDA) | linha(EstiloPlanilha::DIREITA) << 4 |
                     linha(EstiloPlanilha::TOPO) << 8 | linha(EstiloPlanilha::BASE) << 12 |
                     cor(EstiloPlanilha::ESQUERDA) << 16 | cor(EstiloPlanilha::DIREITA) << 23;
        // The top and bottom colours take seven bits each from bit 0 and bit 7, and a fill
        // pattern, when present, takes six bits from bit 26.
        xf.nCoresBordas = cor(EstiloPlanilha::TOPO) | cor(EstiloPlanilha::BASE) << 7;
        if (e.nPadrao != EstiloPlanilha::SEM_PADRAO) {
            xf.nCoresBordas |= static_cast<uint32_t>(e.nPadrao & 0x3F) << 26;
            xf.nCoresFundo = static_cast<uint16_t>(
                (paleta.Indice(e.nCorFundo, COR_AUTOMATICA_BORDA) & 0x7F) | COR_AUTOMATICA_BORDA << 7);
        } else {
            xf.nCoresFundo = static_cast<uint16_t>(COR_AUTOMATICA_BORDA | COR_FUNDO_JANELA << 7);
        }
        g.xfs.push_back(xf);
    }
}

// The flag is cleared before saving, so a second Fecha returns false even if this save fails.
// Widths are fitted before formats are built, and both finish before SalvaComo writes.
bool CMotorPlanilha::Fecha() {
    if (!m_bAberta) return false;
    m_bAberta = false;
    AjustaLarguras();
    MontaFormatos();
    return m_pasta.SalvaComo(m_caminho);
}
