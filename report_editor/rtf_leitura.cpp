// Our RTF reader: the words our writer uses and the common ones around them; unknown
// words and {\*...} groups are skipped. Past a limit the whole text is refused.
#include "report_editor/texto_rico.h"

#include "model/cp1252.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {

// Where a group's characters and words go: body text, the font table, the color table, nowhere, or
// the bullet destination.
enum class Destino { Texto, Fontes, Cores, Pular, Marcador };

// Each group has its own state, copied from the enclosing group at '{' and dropped at '}', so
// formatting set inside a group ends with it.
struct Estado {
    FormatoCaractere caractere;
    Destino destino = Destino::Texto;
    int nFonte = 0;  // \f inside the font table: the entry being named
    int nPular = 1;  // \ucN
};

class Leitor {
public:
    Leitor(std::string_view rtf, const LimitesRtf& limites) : m_s(rtf), m_lim(limites) {}

    bool Le(DocumentoRico& doc, std::string& motivo) {
        // The size limit is checked before anything is parsed.
        if (m_s.size() > m_lim.nBytes)
            return Falha(motivo, "O documento excede o tamanho máximo.");
        if (m_s.substr(0, 5) != "{\\rtf")
            return Falha(motivo, "O arquivo não está no formato RTF.");
        m_doc.paragrafos.clear();
        bool fechado = false;
        // Reading ends when the outermost group closes; anything after it is ignored. The stack is
        // never empty inside the loop, so Atual() always has a state.
        while (m_i < m_s.size() && !fechado) {
            const char c = m_s[m_i];
            if (c == '{') {
                ++m_i;
                // The depth limit is checked before the push, so the stack never exceeds it.
                if (static_cast<int>(m_pilha.size()) >= m_lim.nProfundidade)
                    return Falha(motivo, "O documento tem grupos aninhados demais.");
                m_pilha.push_back(m_pilha.empty() ? Estado{} : m_pilha.back());
                // "{\*" makes the group skipped unless its first control word is \pn, which
                // m_asterisco lets Palavra tell.
                if (m_s.substr(m_i, 2) == "\\*") {
                    m_i += 2;
                    m_pilha.back().destino = Destino::Pular;
                    m_asterisco = true;
                }
            } else if (c == '}') {
                ++m_i;
                FechaGrupo();
                if (m_pilha.empty())
                    fechado = true;
            } else if (c == '\\') {
                ++m_i;
                Controle();
            } else if (c == '\r' || c == '\n') {
                ++m_i;
            } else {
                ++m_i;
                Caractere(static_cast<unsigned char>(c));
            }
            // Checked after every step; paragraphs count too, so an endless run of \par also
            // reaches the limit.
            if (m_nCaracteres > m_lim.nCaracteres)
                return Falha(motivo, "O documento excede o número máximo de caracteres.");
        }
        if (!fechado)
            return Falha(motivo, "O documento RTF está incompleto.");
        GuardaParagrafo(); // the last paragraph has no \par
        doc = std::move(m_doc);
        return true;
    }

private:
    static bool Falha(std::string& motivo, const char* m) {
        motivo = m;
        return false;
    }

    Estado& Atual() { return m_pilha.back(); }

    void FechaGrupo() {
        // Copied before the pop, since its destination decides what closing the group finishes.
        const Estado saindo = m_pilha.back();
        m_pilha.pop_back();
        // A font entry whose group closes without a semicolon is still stored.
        if (saindo.destino == Destino::Fontes && !m_nomeFonte.empty())
            GuardaFonte(saindo.nFonte);
        // Leaving the \*\pn group for an outer one sets the paragraph's bullet to whether
        // \pnlvlblt was seen inside it.
        if (saindo.destino == Destino::Marcador && !m_pilha.empty() &&
            m_pilha.back().destino != Destino::Marcador)
            m_paragrafo.bMarcador = m_bMarcadorVisto;
    }

    void GuardaFonte(int n) {
        std::string nome = m_nomeFonte;
        // "Arial;" and "Arial ;" both become "Arial"; the name is converted from Windows-1252 and
        // kept under n for \f in the text.
        while (!nome.empty() && (nome.back() == ';' || nome.back() == ' '))
            nome.pop_back();
        m_fontes[n] = Cp1252ParaUtf8(nome);
        m_nomeFonte.clear();
    }

    // A control word or symbol after the backslash.
    void Controle() {
        if (m_i >= m_s.size())
            return;
        const char c = m_s[m_i];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_i;
            switch (c) {
            case '\\': case '{': case '}': Caractere(static_cast<unsigned char>(c)); break;
            case '\'': {
                int v = 0;
                // At most two hex digits are read; a character that is not one is clamped into
                // 0..15.
                for (int k = 0; k < 2 && m_i < m_s.size(); ++k, ++m_i) {
                    const int d = std::isdigit(static_cast<unsigned char>(m_s[m_i]))
                                      ? m_s[m_i] - '0'
                                      : std::tolower(static_cast<unsigned char>(m_s[m_i])) - 'a' + 10;
                    v = v * 16 + std::clamp(d, 0, 15);
                }
                if (m_nPularAnsi > 0)
                    --m_nPularAnsi;
                else
                    Caractere(static_cast<unsigned char>(v));
                break;
            }
            case '~': Codigo(0xA0); break;
            case '_': Codigo(0x2011); break;
            // A backslash before a line break is a paragraph break.
            case '\r': case '\n': FechaParagrafo(); break;
            default: break; // \- \* \: and others
            }
            return;
        }
        std::size_t ini = m_i;
        // The word is at most 32 letters; letters past that are read afterwards as text.
        while (m_i < m_s.size() && std::isalpha(static_cast<unsigned char>(m_s[m_i])) && m_i - ini < 32)
            ++m_i;
        const std::string_view palavra = m_s.substr(ini, m_i - ini);
        bool temNumero = false;
        long long n = 0;
        bool negativo = false;
        if (m_i < m_s.size() && m_s[m_i] == '-') {
            negativo = true;
            ++m_i;
        }
        std::size_t dig = 0;
        while (m_i < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[m_i]))) {
            // Only the first ten digits count, so n cannot overflow a long long before the clamp
            // to the int range.
            if (dig++ < 10)
                n = n * 10 + (m_s[m_i] - '0');
            temNumero = true;
            ++m_i;
        }
        if (negativo)
            n = -n;
        n = std::clamp<long long>(n, -2147483647LL, 2147483647LL);
        // One space after the word is its delimiter and belongs to it.
        if (m_i < m_s.size() && m_s[m_i] == ' ')
            ++m_i;
        // The asterisk flag holds only for the first word after "{\*".
        const bool asterisco = m_asterisco;
        m_asterisco = false;
        Palavra(palavra, static_cast<int>(n), temNumero, asterisco);
    }

    void Palavra(std::string_view p, int n, bool temNumero, bool asterisco) {
        Estado& e = Atual();
        FormatoCaractere& c = e.caractere;
        // Toggles: \b and \b1 turn bold on, \b0 turns it off.
        const bool liga = !temNumero || n != 0;
        // \*\pn opens the bullet destination instead of being skipped; the bullet flag stays false
        // until \pnlvlblt appears in it.
        if (asterisco && p == "pn") {
            e.destino = Destino::Marcador;
            m_bMarcadorVisto = false;
            return;
        }
        if (e.destino == Destino::Marcador) {
            if (p == "pnlvlblt")
                m_bMarcadorVisto = true;
            else if (p == "pntxtb" || p == "pntxta")
                e.destino = Destino::Pular;
            return;
        }
        if (e.destino == Destino::Pular)
            return;
        // In the font table only \f matters: it stores the name pending from the previous entry
        // and starts the numbered one.
        if (e.destino == Destino::Fontes) {
            if (p == "f") {
                if (!m_nomeFonte.empty())
                    GuardaFonte(e.nFonte);
                e.nFonte = n;
            }
            return;
        }
        if (e.destino == Destino::Cores) {
            // Each component replaces its byte of 0xRRGGBB: \red255\green128\blue0; gives
            // 0xFF8000.
            if (p == "red") m_cor = (m_cor & 0x00FFFF) | ((n & 255) << 16);
            else if (p == "green") m_cor = (m_cor & 0xFF00FF) | ((n & 255) << 8);
            else if (p == "blue") m_cor = (m_cor & 0xFFFF00) | (n & 255);
            else return;
            m_bCorDada = true;
            return;
        }
        static const char* const DESTINOS_PULADOS[] = {
            "info", "stylesheet", "pict", "header", "footer", "headerl", "headerr", "headerf",
            "footerl", "footerr", "footerf", "object", "pntext", "listtable", "listoverridetable",
            "rsidtbl", "fldinst", "themedata", "colorschememapping", "latentstyles",
            "datastore", "xmlnstbl", "generator", "filetbl", "revtbl", "footnote", "annotation"};
        for (const char* d : DESTINOS_PULADOS)
            if (p == d) {
                e.destino = Destino::Pular;
                return;
            }
        if (p == "fonttbl") { e.destino = Destino::Fontes; m_nomeFonte.clear(); }
        else if (p == "colortbl") { e.destino = Destino::Cores; m_cor = 0; m_bCorDada = false; m_cores.clear(); }
        else if (p == "par") FechaParagrafo();
        else if (p == "line") Codigo(' ');
        else if (p == "tab") Codigo('\t');
        else if (p == "emdash") Codigo(0x2014);
        else if (p == "endash") Codigo(0x2013);
        else if (p == "bullet") Codigo(0x2022);
        else if (p == "lquote") Codigo(0x2018);
        else if (p == "rquote") Codigo(0x2019);
        else if (p == "ldblquote") Codigo(0x201C);
        else if (p == "rdblquote") Codigo(0x201D);
        else if (p == "uc") e.nPular = std::clamp(n, 0, 10);
        else if (p == "u") {
            char32_t v = static_cast<std::uint16_t>(static_cast<std::int16_t>(n));
            if (v >= 0xD800 && v < 0xDC00) {
                m_alto = v;
            } else {
                if (v >= 0xDC00 && v < 0xE000 && m_alto)
                    v = 0x10000 + ((m_alto - 0xD800) << 10) + (v - 0xDC00);
                m_alto = 0;
                Codigo(v);
            }
            // The next nPular fallback characters, bytes or \'hh, are dropped; this is set after a
            // high surrogate too.
            m_nPularAnsi = e.nPular;
        }
        else if (p == "plain") { const std::string f = m_fontes.count(0) ? m_fontes[0] : "Arial"; c = FormatoCaractere{}; c.face = f; }
        else if (p == "f") c.face = m_fontes.count(n) ? m_fontes[n] : c.face;
        else if (p == "fs") c.nMeiosPontos = std::clamp(n, 1, 3276);
        else if (p == "b") c.bNegrito = liga;
        else if (p == "i") c.bItalico = liga;
        else if (p == "ul") c.bSublinhado = liga;
        else if (p == "ulnone") c.bSublinhado = false;
        else if (p == "strike") c.bTachado = liga;
        else if (p == "cf") c.cor = n >= 0 && n < static_cast<int>(m_cores.size()) ? m_cores[n] : -1;
        else if (p == "up") c.nElevacao = temNumero ? std::clamp(n, 0, 3276) : 6;
        else if (p == "dn") c.nElevacao = -(temNumero ? std::clamp(n, 0, 3276) : 6);
        else if (p == "pard") { m_paragrafo = FormatoParagrafo{}; m_li = m_fi = 0; }
        else if (p == "ql" || p == "qj") m_paragrafo.alinhamento = Alinhamento::Esquerda;
        else if (p == "qr") m_paragrafo.alinhamento = Alinhamento::Direita;
        else if (p == "qc") m_paragrafo.alinhamento = Alinhamento::Centro;
        else if (p == "li") m_li = Limita(n);
        else if (p == "fi") m_fi = Limita(n);
        else if (p == "ri") m_paragrafo.nRecuoDireito = Limita(n);
        else if (p == "tx") {
            // Only positive, new stops are kept, up to MAX_TABULACOES, inserted in order so the
            // list stays sorted.
            auto& t = m_paragrafo.tabulacoes;
            const int v = Limita(n);
            if (v > 0 && static_cast<int>(t.size()) < MAX_TABULACOES &&
                std::find(t.begin(), t.end(), v) == t.end()) {
                t.insert(std::upper_bound(t.begin(), t.end(), v), v);
            }
        }
        else if (p == "paperw") m_doc.nLarguraPapel = std::clamp(n, 1440, 31680 * 2);
        else if (p == "paperh") m_doc.nAlturaPapel = std::clamp(n, 1440, 31680 * 2);
        else if (p == "margl") m_doc.margens.esquerda = Limita(n);
        else if (p == "margr") m_doc.margens.direita = Limita(n);
        else if (p == "margt") m_doc.margens.topo = Limita(n);
        else if (p == "margb") m_doc.margens.base = Limita(n);
    }

    static int Limita(int n) { return std::clamp(n, -31680, 31680); }

    void Caractere(unsigned char b) {
        Estado& e = Atual();
        // In the font table, text is the face name, up to 64 bytes, and ';' ends the entry.
        if (e.destino == Destino::Fontes) {
            if (b == ';') {
                GuardaFonte(e.nFonte);
            } else if (m_nomeFonte.size() < 64) {
                m_nomeFonte += static_cast<char>(b);
            }
            return;
        }
        if (e.destino == Destino::Cores) {
            // A semicolon ends a color entry; one with no component is -1, the automatic color,
            // which keeps \cf indices aligned with the writer's leading empty entry. Past 4096
            // entries the table stops growing.
            if (b == ';') {
                if (m_cores.size() < 4096)
                    m_cores.push_back(m_bCorDada ? m_cor : -1);
                m_cor = 0;
                m_bCorDada = false;
            }
            return;
        }
        if (m_nPularAnsi > 0) { // the stand-in after \uN
            --m_nPularAnsi;
            return;
        }
        if (b < 0x80) {
            Codigo(b);
        } else {
            // A byte from 0x80 is a Windows-1252 character, converted to UTF-8 and decoded to one
            // code point.
            const std::string u = Cp1252ParaUtf8(std::string(1, static_cast<char>(b)));
            std::size_t i = 0;
            Codigo(LeCodigoUtf8(u, i));
        }
    }

    void Codigo(char32_t v) {
        // Only body text is kept; characters in any other destination are dropped here.
        if (Atual().destino != Destino::Texto)
            return;
        // Control characters other than tab are dropped.
        if (v < 0x20 && v != '\t')
            return;
        ++m_nCaracteres;
        auto& trechos = m_trechos;
        // A new run starts only when the format differs from the last run's, so consecutive
        // characters in one format share a run.
        if (trechos.empty() || !(trechos.back().formato == Atual().caractere))
            trechos.push_back(Trecho{Atual().caractere, {}});
        AcrescentaUtf8(trechos.back().texto, v);
    }

    void FechaParagrafo() {
        // \par inside a skipped or table destination ends no paragraph.
        if (Atual().destino == Destino::Texto)
            GuardaParagrafo();
    }

    void GuardaParagrafo() {
        Paragrafo p;
        p.formato = m_paragrafo;
        // fi is the first line's offset from li: \li1080\fi-360 gives offset 360 and start indent
        // 720, the inverse of the writer's conversion.
        p.formato.nDeslocamento = -m_fi;
        p.formato.nRecuoInicial = m_li + m_fi;
        p.trechos = std::move(m_trechos);
        // The moved-from vector is cleared so the next paragraph starts with no runs.
        m_trechos.clear();
        m_doc.paragrafos.push_back(std::move(p));
        // Each paragraph counts as one character toward the limit.
        ++m_nCaracteres;
    }

    std::string_view m_s;
    LimitesRtf m_lim;
    std::size_t m_i = 0;
    std::vector<Estado> m_pilha;
    DocumentoRico m_doc;
    FormatoParagrafo m_paragrafo;
    // The raw \li and \fi of the current paragraph.
    int m_li = 0, m_fi = 0;
    std::vector<Trecho> m_trechos;
    std::map<int, std::string> m_fontes;
    std::string m_nomeFonte;
    std::vector<std::int32_t> m_cores;
    std::int32_t m_cor = 0;
    bool m_bCorDada = false;
    bool m_asterisco = false;
    bool m_bMarcadorVisto = false;
    int m_nPularAnsi = 0;
    char32_t m_alto = 0;
    std::size_t m_nCaracteres = 0;
};

} // namespace

bool LeRtf(std::string_view rtf, DocumentoRico& doc, std::string* motivo,
           const LimitesRtf& limites) {
    std::string m;
    Leitor leitor(rtf, limites);
    DocumentoRico lido;
    if (!leitor.Le(lido, m)) {
        // On failure doc is left empty, the partial reading is discarded, and the reason goes to
        // motivo only when it is given.
        doc = DocumentoRico{};
        if (motivo)
            *motivo = m;
        return false;
    }
    doc = std::move(lido);
    return true;
}
