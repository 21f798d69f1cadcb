/*
 * Tests the rich text module: the RTF writer and reader must round-trip a document, escape text by
 * code page and refuse input past set limits. The plain-text writers must emit UTF-8 with LF or
 * code page 850 with CR LF. The twip and tenth-of-millimetre conversions are checked, and
 * LibreOffice must read the RTF output. Exemplo is shared by the round-trip, limit and LibreOffice
 * tests.
 */
#include "report_editor/texto_rico.h"

#include "tests/comum/pasta_temporaria.h"
#include "tests/comum/bytes_arquivo.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// The format comes first in the Trecho; when omitted it is a value-initialized FormatoCaractere.
Trecho T(std::string texto, FormatoCaractere f = {}) { return {std::move(f), std::move(texto)}; }

// A small report with every attribute the writer knows.
DocumentoRico Exemplo() {
    DocumentoRico d;
    d.margens = {1134, 1000, 900, 800};
    d.nLarguraPapel = 12240;
    d.nAlturaPapel = 15840;
    FormatoCaractere negrito;
    negrito.bNegrito = true;
    FormatoCaractere enfeitado;
    enfeitado.face = "Times New Roman";
    enfeitado.nMeiosPontos = 28;
    enfeitado.bItalico = enfeitado.bSublinhado = enfeitado.bTachado = true;
    enfeitado.cor = 0xC01020;
    FormatoCaractere elevado;
    elevado.nElevacao = 6;
    // Starts from FormatoPadraoTexto() rather than {}, so the round trip also covers a run built
    // on that base.
    FormatoCaractere rebaixado = FormatoPadraoTexto();
    rebaixado.nElevacao = -4;
    rebaixado.cor = 0x0000FF;

    Paragrafo titulo;
    titulo.formato.alinhamento = Alinhamento::Centro;
    titulo.trechos = {T("Relatório de Avaliação", negrito)};
    Paragrafo tabs;
    tabs.formato.tabulacoes = {720, 2880, 5000};
    tabs.formato.nRecuoInicial = 360;
    tabs.formato.nDeslocamento = -200;
    tabs.formato.nRecuoDireito = 500;
    // Four runs with different formats share one paragraph; tab stops and indents are in twips.
    tabs.trechos = {T("a\tb\tc "), T("σ = 1,5", enfeitado), T("m", elevado), T("2", rebaixado)};
    Paragrafo marcador;
    marcador.formato.bMarcador = true;
    marcador.formato.nRecuoInicial = 0;
    marcador.formato.nDeslocamento = 360;
    // Braces and the backslash are RTF control characters, and the emoji lies beyond a single
    // 16-bit code unit.
    marcador.trechos = {T("chaves {} e \\ barra; 😀 fora do plano básico")};
    // Left with no runs, so an empty paragraph must also survive the round trip.
    Paragrafo direita;
    direita.formato.alinhamento = Alinhamento::Direita;
    d.paragrafos = {titulo, tabs, marcador, direita};
    return d;
}

} // namespace

TEST(Rtf, SmallDocumentsRoundTrip) {
    // EXPECT_EQ compares whole documents, so the reader must restore every field; on failure the
    // RTF is printed.
    for (const DocumentoRico& d : {DocumentoRico{}, Exemplo()}) {
        DocumentoRico lido;
        std::string motivo;
        ASSERT_TRUE(LeRtf(EscreveRtf(d), lido, &motivo)) << motivo;
        EXPECT_EQ(lido, d) << EscreveRtf(d);
    }
}

TEST(Rtf, WriterEscapesByCodePage) {
    DocumentoRico d;
    // Indexing paragraph 0 of a default document relies on a default DocumentoRico already holding
    // one paragraph.
    d.paragrafos[0].trechos = {T("ã σ {")};
    const std::string rtf = EscreveRtf(d);
    EXPECT_NE(rtf.find("\\'e3 \\u963? \\{"), std::string::npos) << rtf;
}

TEST(Rtf, ReaderSkipsWhatItDoesNotKnow) {
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}{\\f1 Courier New;}}"
        "{\\*\\generator Outro 1.0;}{\\info{\\title T\\'edtulo}}{\\stylesheet{\\s1 Normal;}}"
        "{\\colortbl;\\red255\\green0\\blue0;}\\viewkind4\\uc1\\pard\\sa200\\qc\\f1\\fs24 "
        "Ol\\'e1 {\\*\\bkmkstart x}\\cf1\\b mundo\\b0\\~\\uc2\\u963\\'3f\\'3f!\\par\n"
        "\\pard\\li720\\fi-360\\tx1440 linha\\tab dois\\emdash\\par}";
    DocumentoRico d;
    // The font table, generator, info, stylesheet and bookmark groups must be skipped without
    // failing.
    ASSERT_TRUE(LeRtf(rtf, d));
    // The text closes with \par, so the final group end leaves a third, empty paragraph.
    ASSERT_EQ(d.paragrafos.size(), 3u);
    EXPECT_EQ(d.paragrafos[0].Texto(), "Olá mundo\u00A0σ!");
    EXPECT_EQ(d.paragrafos[0].formato.alinhamento, Alinhamento::Centro);
    // Runs are "Olá " in Courier New, bold red "mundo", then the red, non-bold rest after \b0.
    ASSERT_EQ(d.paragrafos[0].trechos.size(), 3u);
    EXPECT_EQ(d.paragrafos[0].trechos[0].formato.face, "Courier New");
    // \fs24 counts half-points, so this is 12 points.
    EXPECT_EQ(d.paragrafos[0].trechos[0].formato.nMeiosPontos, 24);
    EXPECT_TRUE(d.paragrafos[0].trechos[1].formato.bNegrito);
    // Colour table entry 1 is red 255, stored as 0xRRGGBB.
    EXPECT_EQ(d.paragrafos[0].trechos[1].formato.cor, 0xFF0000);
    EXPECT_EQ(d.paragrafos[1].Texto(), "linha\tdois\u2014");
    // \li720\fi-360 becomes a first-line start of 720 - 360 = 360 and a hang of 360.
    EXPECT_EQ(d.paragrafos[1].formato.nRecuoInicial, 360);
    EXPECT_EQ(d.paragrafos[1].formato.nDeslocamento, 360);
    EXPECT_EQ(d.paragrafos[1].formato.tabulacoes, std::vector<int>{1440});
}

TEST(Rtf, ReaderRefusesWholeTextPastItsLimits) {
    LimitesRtf limites;
    limites.nBytes = 200;
    limites.nProfundidade = 10;
    limites.nCaracteres = 50;
    struct Caso {
        std::string rtf;
        const char* porque;
    };
    const Caso casos[] = {
        {"{\\rtf1 " + std::string(300, 'a') + "}", "size"},
        {"{\\rtf1 " + std::string(20, '{') + "x" + std::string(20, '}') + "}", "depth"},
        {"{\\rtf1 " + std::string(60, 'a') + "}", "text"},
        {"{\\rtf1 sem fim", "unclosed"},
        {"texto simples", "not RTF"},
    };
    for (const Caso& c : casos) {
        // Starting from a full document shows a refused read leaves the output empty.
        DocumentoRico d = Exemplo();
        std::string motivo;
        EXPECT_FALSE(LeRtf(c.rtf, d, &motivo, limites)) << c.porque;
        EXPECT_FALSE(motivo.empty()) << c.porque;
        EXPECT_EQ(d, DocumentoRico{}) << c.porque;
    }
    DocumentoRico d;
    // One outer group plus 9 nested ones is accepted with a depth limit of 10, and motivo may be
    // null.
    EXPECT_TRUE(LeRtf("{\\rtf1 " + std::string(9, '{') + "x" + std::string(9, '}') + "}", d,
                      nullptr, limites));
}

TEST(TextoSimples, Utf8WithLfAndCodePage850WithCrLf) {
    DocumentoRico d;
    d.paragrafos.resize(2);
    d.paragrafos[0].trechos = {T("Ação σ"), T("\tÉ", FormatoCaractere{.bNegrito = true})};
    d.paragrafos[1].trechos = {T("µ½")};
    // Paragraphs are joined by LF with no final line end, and formats are dropped.
    EXPECT_EQ(EscreveTextoUtf8(d), "Ação σ\tÉ\nµ½");
    // Python's cp850 codec: 'Ação σ\tÉ\r\nµ½'.encode('cp850', 'replace')
    EXPECT_EQ(EscreveTextoOem(d), "A\x87\xc6o ?\t\x90\r\n\xe6\xab");
    EXPECT_EQ(Cp850ParaUtf8("A\x87\xc6o\xff"), "Ação\u00A0");
}

TEST(TextoSimples, PlainWhenOnlyDefaultFormats) {
    DocumentoRico d;
    d.paragrafos[0].trechos = {T("abc", FormatoPadraoTexto())};
    // Only default text formats and no tab stops count as plain; each variant below breaks one
    // condition.
    EXPECT_TRUE(EhTextoSimples(d));
    DocumentoRico negrito = d;
    negrito.paragrafos[0].trechos[0].formato.bNegrito = true;
    DocumentoRico tab = d;
    tab.paragrafos[0].formato.tabulacoes = {720};
    DocumentoRico arial = d;
    arial.paragrafos[0].trechos[0].formato = FormatoPadraoRico();
    for (const DocumentoRico* x : {&negrito, &tab, &arial})
        EXPECT_FALSE(EhTextoSimples(*x));
}

TEST(TextoSimples, TwipsAndTenthsOfMillimetre) {
    // 1440 twips is one inch, 25.4 mm, so 254 tenths; 567 twips is about one centimetre.
    EXPECT_EQ(TwipsParaDecimosMm(1440), 254);
    EXPECT_EQ(TwipsParaDecimosMm(567), 100);
    EXPECT_EQ(DecimosMmParaTwips(100), 567);
    // A tenth of a millimetre is about 5.67 twips, so converting and back may drift by rounding
    // but never by more than 3.
    for (int t = -31680; t <= 31680; t += 7)
        ASSERT_LE(std::abs(DecimosMmParaTwips(TwipsParaDecimosMm(t)) - t), 3) << t;
}

// LibreOffice Writer reads our RTF: text, bold, underline, bullet list, centring, tabs,
// accents and sigma.
TEST(Rtf, LibreOfficeWriterReadsIt) {
    const char* soffice = "/usr/bin/soffice";
    // Skipped unless the executable and the Writer library are both present.
    if (::access(soffice, X_OK) != 0 ||
        ::access("/usr/lib/libreoffice/program/libswlo.so", R_OK) != 0)
        GTEST_SKIP() << "LibreOffice Writer is not installed";
    PastaTemporaria pasta;
    DocumentoRico d = Exemplo();
    // Underlining the lowered run gives the HTML export a <u> to find.
    d.paragrafos[1].trechos[3].formato.bSublinhado = true;
    {
        std::ofstream f(pasta / "rel.rtf", std::ios::binary);
        f << EscreveRtf(d);
    }
    // HOME and UserInstallation point into the temporary folder, so LibreOffice builds its profile
    // there.
    auto converte = [&](const std::string& filtro) {
        const std::string cmd = "HOME=" + pasta.Caminho().string() + " " + soffice +
                                " -env:UserInstallation=file://" + (pasta / "perfil").string() +
                                " --headless --norestore --convert-to '" + filtro + "' --outdir " +
                                pasta.Caminho().string() + " " + (pasta / "rel.rtf").string() +
                                " >/dev/null 2>&1";
        return std::system(cmd.c_str());
    };
    ASSERT_EQ(converte("html"), 0);
    // UTF-8 text export lets accents and sigma be found byte for byte.
    ASSERT_EQ(converte("txt:Text (encoded):UTF8"), 0);
    const std::string html = LeBytes(pasta / "rel.html");
    const std::string txt = LeBytes(pasta / "rel.txt");
    EXPECT_NE(txt.find("Relatório de Avaliação"), std::string::npos) << txt;
    EXPECT_NE(txt.find("a\tb\tc σ = 1,5"), std::string::npos) << txt;
    EXPECT_NE(txt.find("chaves {} e \\ barra;"), std::string::npos) << txt;
    // Only the "Relat" prefix is searched, so the HTML encoding of ó does not matter.
    EXPECT_NE(html.find("<b>Relat"), std::string::npos) << html;
    EXPECT_NE(html.find("<u>"), std::string::npos);
    EXPECT_NE(html.find("<ul"), std::string::npos);
    EXPECT_NE(html.find("<li"), std::string::npos);
    EXPECT_NE(html.find("align=\"center\""), std::string::npos) << html;
}
