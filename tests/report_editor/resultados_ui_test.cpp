// The model window's "Resultados": the trees model calculated by the companion library, its
// report opened in a report window, checked against figures from R and against the
// recording writer; saved as RTF and read back by LibreOffice when it is installed.
#include "model/registros.h"
#include "model/ui/quelto_doc.h"
#include "report_editor/escrita_relatorio.h"
#include "report_editor/relatorio_resultados.h"
#include "report_editor/ui/wordpad_doc.h"
#include "report_editor/ui/wordpad_view.h"
#include "shell/nucleo/comandos_modelo.h"
#include "tests/results/ui/menu_teste.h"
#include "tests/shell/arvores_teste.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> Linhas(const wxString& texto) {
    std::vector<std::string> l;
    std::stringstream s(texto.utf8_string());
    std::string linha;
    while (std::getline(s, linha))
        l.push_back(linha);
    return l;
}

bool Contem(const std::vector<std::string>& l, const std::string& s) {
    return std::find(l.begin(), l.end(), s) != l.end();
}

struct Resultados : ProgramaBase {
    CChildFrame* janela = nullptr;
    void SetUp() override {
        GravaArvores(pasta / "arvores.qlt");
        Inicia(pasta / "arvores.qlt");
        janela = JanelaModelo();
        ASSERT_NE(janela, nullptr);
    }
    CWordPadView* Relatorio() {
        for (wxDocument* d : programa->Gerente()->GetDocumentsVector())
            if (auto* r = dynamic_cast<CWordPadDoc*>(d))
                return r->GetView();
        return nullptr;
    }
};

} // namespace

TEST_F(Resultados, RelatorioDoModeloCalculado) {
    EXPECT_FALSE(Habilitado(janela, cmd::RESULTADOS)); // not calculated yet
    CQueltoDoc* doc = janela->Documento();
    {
        RespostaOpcoes resposta;
        wxQueueEvent(janela, new wxCommandEvent(wxEVT_MENU, cmd::CALCULAR));
        ASSERT_TRUE(Espera([&] { return doc->Cabecalho()->nCalculado != 0; }));
        ProcessaPendentes();
    }
    ASSERT_TRUE(Habilitado(janela, cmd::RESULTADOS));
    EnviaMenu(janela, cmd::RESULTADOS);
    ProcessaPendentes();
    CWordPadView* v = Relatorio();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ModeloVinculado(), doc);
    EXPECT_EQ(v->Documento_()->TipoAtual(), 4);
    EXPECT_FALSE(v->Controle()->CanUndo());
    const auto l = Linhas(v->Controle()->GetValue());

    // R: summary(lm(Volume ~ Girth + Height, trees)): r 0.97362725813, R² 0.94795003778,
    // F 254.97233741; t 17.816084088 and 2.6065935969 with significance
    // max(0.01, 100 * 2 * pt(-|t|, 28)) = 0.01 and 1.4490974525; coefficients -57.987658918,
    // 4.708160503, 0.33925123424. cor(): Girth-Height 0.51928007, Girth-Volume 0.96711937,
    // Height-Volume 0.59824965; partial: -0.29097769, 0.95861232, 0.44189500.
    for (const char* s : {"\tNúmero de variáveis:  3", "\tNúmero de variáveis consideradas:  3",
                          "\tNúmero de dados:   31",
                          "\tCoeficiente de Correlação:\t0,9736273 / 0,9736273",
                          "\tCoeficiente Determinação:\t0,9479500", "\tFisher-Snedecor:\t254,97   ",
                          "\tGirth\tx\t   17,82\t 0,01", "\tHeight\tx\t    2,61\t 1,45",
                          "Volume = \t-57,98765892 +4,708160503 * Girth +0,3392512342 * Height",
                          "Girth", "Height\t0,52\t-0,29", "Volume\t0,97\t0,96", "Height",
                          "Volume\t0,60\t0,44"})
        EXPECT_TRUE(Contem(l, s)) << s;
    EXPECT_EQ(Contem(l, "Durbin-Watson:"), EstatisticaDurbinWatson(*doc->Cabecalho(), 0) >= 0);

    // The recording writer gives the same lines (the date aside: its long form is the user's).
    EscritaGravada g;
    EXPECT_EQ(GeraRelatorioResultados(g, *doc->Cabecalho(), janela->Caminho()), "");
    auto gravadas = g.Linhas();
    // The view drops the break after the last line; its text has no final line end.
    ASSERT_EQ(gravadas.size(), l.size() + 2);
    const auto data = std::find(gravadas.begin(), gravadas.end(), "Data de Referência:") - gravadas.begin();
    for (std::size_t i = 0; i < l.size(); ++i)
        if (static_cast<long>(i) != data + 1) {
            EXPECT_EQ(l[i], gravadas[i]) << i;
        }

    // A heading is bold and underlined in the view.
    const long pos = v->Controle()->GetValue().Find("Modelo:");
    wxRichTextAttr a;
    ASSERT_TRUE(v->Controle()->GetStyle(pos + 1, a));
    EXPECT_EQ(a.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_TRUE(a.GetFontUnderlined());

    // Saved as RTF, LibreOffice reads the same text.
    if (!std::filesystem::exists("/usr/bin/soffice"))
        return;
    const auto rtf = pasta / "resultados.rtf";
    ASSERT_TRUE(v->Documento_()->OnSaveDocument(wxString(rtf.c_str(), *wxConvFileName)));
    const std::string cmd = "cd '" + pasta.Caminho().string() + "' && HOME='" + pasta.Caminho().string() +
                            "' soffice --headless --convert-to txt:Text resultados.rtf >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream txt(pasta / "resultados.txt");
    std::stringstream s;
    s << txt.rdbuf();
    // LibreOffice's text export puts a six-per-em space before each space of a run.
    wxString lido = wxString::FromUTF8(s.str());
    lido.Replace(wxString(wxUniChar(0x2006)), "");
    const auto lidas = Linhas(lido);
    for (const char* t : {"\tFisher-Snedecor:\t254,97   ", "Girth\tx\t   17,82\t 0,01",
                          "Volume = \t-57,98765892 +4,708160503 * Girth +0,3392512342 * Height",
                          "Volume\t0,60\t0,44"}) {
        const bool achou = std::any_of(lidas.begin(), lidas.end(), [&](const std::string& x) {
            return x.find(t) != std::string::npos;
        });
        EXPECT_TRUE(achou) << t;
    }
}
