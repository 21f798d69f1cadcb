/*
 * Turns a rich document into the text or bytes of each save type, maps a system error to a message
 * id, proposes a file name from a title, and lays out the printed page header as a list of placed
 * texts and rules. None of the functions keeps state, so the header pieces are worked out again
 * from the page rectangle and the resolution on every call.
 */
#include "report_editor/documento_relatorio.h"

#include "model/cp1252.h"
#include "report_editor/tipos_documento.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

std::string TextoDoTipo(const DocumentoRico& doc, int tipo) {
    switch (tipo) {
    case TIPO_TEXTO: return EscreveTextoUtf8(doc);
    case TIPO_TEXTO_OEM: return EscreveTextoCrLf(doc);
    default: return EscreveRtf(doc);
    }
}

std::string BytesDoTipo(const DocumentoRico& doc, int tipo) {
    // Only the OEM type differs between text and bytes: TextoDoTipo gives it as UTF-8 with CR LF,
    // while its bytes come from EscreveTextoOem.
    return tipo == TIPO_TEXTO_OEM ? EscreveTextoOem(doc) : TextoDoTipo(doc, tipo);
}

int MensagemFalhaArquivo(int erro, bool bSalvando, int idPadrao) {
    switch (erro) {
    case 0: return idPadrao;
    case ENOENT: case ENOTDIR: case EISDIR: case ENAMETOOLONG: return 61729;
    case EMFILE: case ENFILE: return 341;
    case EROFS: return 361;
    case EACCES: case EPERM: return bSalvando ? 61732 : 61731;
    case ENOSPC: case EDQUOT: return 61730;
    case EBUSY: case ETXTBSY: return 327;
    default: return bSalvando ? 61734 : 61733;
    }
}

std::string NomeProposto(const std::string& titulo, int tipo) {
    // When the title holds none of these characters, find_first_of returns npos and the whole
    // title is kept; an empty title gives the extension alone.
    return titulo.substr(0, titulo.find_first_of(" #%;/\\")) + GetDocTypeExtension(tipo);
}

std::string DataCabecalho(const std::tm& hoje) {
    static const char* MESES[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char buf[16];
    // Each field is clamped so the month index stays inside MESES, the day keeps at most two
    // digits and the year at most four.
    std::snprintf(buf, sizeof buf, "%02d %s %04d", std::clamp(hoje.tm_mday, 0, 99),
                  MESES[std::clamp(hoje.tm_mon, 0, 11)], std::clamp(hoje.tm_year + 1900, 0, 9999));
    return std::string(buf).substr(0, 12);
}

std::vector<PecaCabecalho> CabecalhoRelatorio(const CabecalhoModelo& cab, const Retangulo& rect,
                                             int topo, int h, int dpiY, const std::tm& hoje,
                                             int pagina) {
    std::vector<PecaCabecalho> p;
    if (!cab.bCabecalho)
        return p;
    // The spacing m is 5/1440 of dpiY and the thick rule 39/1440, each at least one unit: at 600
    // dpi m is 2 and largo 16, and at 72 dpi both fall to 1.
    const int m = std::max(1, 5 * dpiY / 1440);
    const int largo = std::max(1, 39 * dpiY / 1440);
    const int esq = rect.esquerda, dir = rect.direita;
    p.push_back({PecaCabecalho::Texto, esq, topo + h, 0, LeTextoFixo(cab.szCabecalho1), 0, true, 0});
    p.push_back({PecaCabecalho::Texto, esq, topo + 2 * h, 0, LeTextoFixo(cab.szCabecalho2), 0, false, 0});
    if (cab.bImprimirData)
        p.push_back({PecaCabecalho::Texto, dir, topo + h, 0, DataCabecalho(hoje), 1, false, 0});
    // The two rules under the header lines are 8*m apart.
    p.push_back({PecaCabecalho::Regra, esq, topo + 3 * h + m, dir, {}, 0, false, largo});
    p.push_back({PecaCabecalho::Regra, esq, topo + 3 * h + 9 * m, dir, {}, 0, false, 1});
    if (cab.bNumerarPaginas) {
        p.push_back({PecaCabecalho::Regra, esq, rect.inferior + 2 * m, dir, {}, 0, false, 1});
        p.push_back({PecaCabecalho::Texto, esq + std::abs(dir - esq) / 2, rect.inferior + 6 * m, 0,
                     std::to_string(pagina), 2, false, 0});
    }
    return p;
}
