/*
 * Holds the one table of report document types for the process and answers the file dialogs and
 * the editor from it. The table is built lazily with an empty folder, or from the program folder
 * by DefineTabelaTipos, and CheckConverterFiles trims it once per build by turning off entries
 * whose converter file is missing. Filter lists, filter indices and extensions are all computed
 * over the entries that pass Listado. DetectDocType reads a file's leading bytes and falls back to
 * its extension only when the file is empty.
 */
#include "report_editor/tipos_documento.h"

#include "resources/textos.h"
#include "spreadsheet/arquivo_composto.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

namespace {

// Entries sit at the index of their nTipo, and code below indexes it by DocTypeId, so
// TabelaInicial must keep the enum's order.
std::vector<DocTypeEntry> g_tabela;
// True once CheckConverterFiles has trimmed the current table; DefineTabelaTipos clears it so a
// new folder is checked again.
bool g_bVerificado = false;
bool g_bDuploByte = false;
TesteConversor g_teste = nullptr;

std::vector<DocTypeEntry> TabelaInicial(const std::filesystem::path& pasta) {
    const std::filesystem::path word6 = pasta / "MSWD6_32.WPC";
    const std::filesystem::path write = pasta / "WRITE32.WPC";
    return {
        {TIPO_MODELO, 329, 1, 0, 0, {}},
        {TIPO_TRAMVO, 328, 1, 0, 0, {}},
        {TIPO_WORD2, 351, 0, 0, 0, {}},
        {TIPO_WORD6_WORD, 352, 0, 0, 1, word6},
        {TIPO_WORD6, 352, 0, 1, 0, word6},
        {TIPO_WRITE, 359, 0, 0, 0, write},
        {TIPO_RTF, 317, 0, 1, 0, {}},
        {TIPO_TEXTO, 331, 0, 1, 0, {}},
        {TIPO_TEXTO_OEM, 305, 0, 1, 0, {}},
        {TIPO_TODOS, 235, 0, 0, 0, {}},
        {TIPO_EXECUTAVEL, 273, 0, 0, 0, {}},
        {TIPO_EMBUTIDO, 0, 0, 0, 0, {}},
    };
}

// An entry shows in a dialog when it can be opened (or saved, per bAbrir) and is not hidden.
bool Listado(const DocTypeEntry& e, bool bAbrir) {
    return (bAbrir ? e.bAbrir : e.bSalvar) && !e.bOculto;
}

// Seeks back to the start on every call, so successive signature checks each read from byte 0; n
// must not exceed the 16-byte buffer, and a file shorter than n fails.
bool ComecaCom(int fd, const void* bytes, std::size_t n) {
    unsigned char buf[16];
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return false;
    std::size_t lidos = 0;
    while (lidos < n) {
        const ssize_t r = ::read(fd, buf + lidos, n - lidos);
        if (r <= 0)
            return false;
        lidos += static_cast<std::size_t>(r);
    }
    return std::memcmp(buf, bytes, n) == 0;
}

} // namespace

// Splits the text resource at '\n' and returns piece peca, e.g. "A\nB\nC" gives "B" for piece 1
// and "" for piece 3; a zero text id gives "" for every piece.
std::string DocTypeEntry::GetString(int peca) const {
    std::string s = nIdTexto ? Texto(nIdTexto) : "";
    for (int i = 0; i < peca; ++i) {
        const auto n = s.find('\n');
        if (n == std::string::npos)
            return {};
        s.erase(0, n + 1);
    }
    return s.substr(0, s.find('\n'));
}

void DefineTabelaTipos(const std::filesystem::path& pastaPrograma, bool bDuploByte) {
    g_tabela = TabelaInicial(pastaPrograma);
    g_bVerificado = false;
    g_bDuploByte = bDuploByte;
}

const std::vector<DocTypeEntry>& DocTypeTable() {
    if (g_tabela.empty())
        g_tabela = TabelaInicial({});
    return g_tabela;
}

// Flags are zeroed rather than entries removed, so the table's indexing by type stays valid.
void CheckConverterFiles() {
    DocTypeTable();
    if (g_bVerificado)
        return;
    std::error_code ec;
    for (DocTypeEntry& e : g_tabela)
        if (!e.conversor.empty() && !std::filesystem::exists(e.conversor, ec))
            e.bAbrir = e.bSalvar = 0;
    if (g_bDuploByte)
        g_tabela[TIPO_TEXTO_OEM].bAbrir = g_tabela[TIPO_TEXTO_OEM].bSalvar = 0;
    g_bVerificado = true;
}

std::string GetDocTypeExtension(int tipo) {
    CheckConverterFiles();
    if (tipo < 0 || tipo >= NUM_TIPOS)
        return {};
    const std::string padrao = g_tabela[static_cast<std::size_t>(tipo)].GetString(2);
    // Drops the pattern's first character, so a pattern like "*.rtf" yields ".rtf".
    return padrao.empty() ? std::string() : padrao.substr(1);
}

std::string BuildFileFilter(bool bAbrir) {
    CheckConverterFiles();
    std::string s;
    for (const DocTypeEntry& e : g_tabela) {
        if (!Listado(e, bAbrir))
            continue;
        if (!s.empty())
            s += '|';
        // Open dialogs use piece 1 as the name, save dialogs piece 0; both pair it with the
        // pattern.
        s += e.GetString(bAbrir ? 1 : 0) + '|' + e.GetString(2);
    }
    return s;
}

int FilterIndexToDocType(int indice, bool bAbrir) {
    CheckConverterFiles();
    int n = 0;
    for (const DocTypeEntry& e : g_tabela)
        if (Listado(e, bAbrir) && ++n == indice)
            return e.nTipo;
    return -1;
}

int DocTypeToFilterIndex(int tipo, bool bAbrir) {
    CheckConverterFiles();
    int n = 0;
    for (const DocTypeEntry& e : g_tabela) {
        if (!Listado(e, bAbrir))
            continue;
        if (e.nTipo == tipo)
            return n;
        ++n;
    }
    return -1;
}

void DefineTesteConversor(TesteConversor teste) { g_teste = teste; }

bool TestConverterFormat(const std::filesystem::path& conversor, const std::filesystem::path& arquivo) {
    return g_teste && !conversor.empty() && g_teste(conversor, arquivo);
}

int DetectDocType(const std::filesystem::path& arquivo, int& erro) {
    DocTypeTable();
    const int fd = ::open(arquivo.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        erro = errno;
        return -1;
    }
    erro = 0;
    const off_t tamanho = ::lseek(fd, 0, SEEK_END);
    // Text is the answer whenever no signature matches.
    int tipo = TIPO_TEXTO;
    static const unsigned char WORD2[] = {0xDB, 0xA5, 0x2D, 0x00};
    static const unsigned char WRITE1[] = {0x31, 0xBE}, WRITE2[] = {0x32, 0xBE};
    static const unsigned char COMPOSTO[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    // A zero size, or an lseek failure giving -1, skips the signatures and goes by extension.
    if (tamanho > 0) {
        if (ComecaCom(fd, "{\\rtf", 5)) {
            tipo = TIPO_RTF;
        } else if (ComecaCom(fd, WORD2, 4)) {
            tipo = TIPO_WORD2;
        } else if (ComecaCom(fd, "MZ", 2)) {
            tipo = TIPO_EXECUTAVEL;
        } else if (ComecaCom(fd, WRITE1, 2) || ComecaCom(fd, WRITE2, 2)) {
            ::close(fd);
            // Write and compound files are claimed only if the converter recognises them;
            // otherwise they are read as text.
            return TestConverterFormat(g_tabela[TIPO_WRITE].conversor, arquivo) ? TIPO_WRITE
                                                                                : TIPO_TEXTO;
        } else if (ComecaCom(fd, COMPOSTO, 8)) {
            ::close(fd);
            if (!TestConverterFormat(g_tabela[TIPO_WORD6].conversor, arquivo))
                return TIPO_TEXTO;
            CArquivoComposto composto;
            if (composto.Abre(arquivo)) {
                // A compound file with a summary-information stream is taken as the Word-produced
                // variant.
                for (const std::u16string& nome : composto.ListaEntradas())
                    if (nome == u"\x05SummaryInformation")
                        return TIPO_WORD6_WORD;
            }
            return TIPO_WORD6;
        }
        ::close(fd);
        return tipo;
    }
    ::close(fd);
    const std::string nome = arquivo.filename().string();
    if (nome.size() >= 4) {
        // Compares the last four characters of the name case-insensitively, so "REPORT.DOC" counts
        // as Word 6.
        const std::string fim = nome.substr(nome.size() - 4);
        if (::strcasecmp(fim.c_str(), ".doc") == 0)
            return TIPO_WORD6;
        if (::strcasecmp(fim.c_str(), ".rtf") == 0)
            return TIPO_RTF;
    }
    return TIPO_TEXTO;
}

int IconeDoTipo(int tipo) {
    if (tipo == TIPO_WRITE)
        return 164;
    if (tipo == TIPO_TEXTO || tipo == TIPO_TEXTO_OEM)
        return 163;
    return 162;
}
