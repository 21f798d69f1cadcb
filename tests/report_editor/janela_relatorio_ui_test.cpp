// The report window's type settings and what the program gives the report editor, in the
// running program: the icon of each type, the format bar and ruler hidden for the text
// types, the layouts kept empty, "Abrir" (57601) through the program's file dialog, and the
// printer of a print-to command line.
#include "report_editor/medidas.h"
#include "report_editor/tipos_documento.h"
#include "report_editor/ui/doc_child_frame.h"
#include "report_editor/ui/editor_programa.h"
#include "report_editor/ui/wordpad_doc.h"
#include "report_editor/ui/wordpad_view.h"
#include "shell/impressao/servicos_impressao.h"
#include "shell/nucleo/comandos_modelo.h"
#include "tests/report_editor/relatorio_teste.h"
#include "tests/results/ui/menu_teste.h"
#include "tests/shell/programa_teste.h"

#include <wx/cmndata.h>

namespace {

struct JanelaRelatorio : ProgramaBase {
    void SetUp() override {
        const auto modelo = pasta / "apartamentos.qlt";
        std::filesystem::copy_file(QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt", modelo);
        Inicia(modelo);
    }
    void TearDown() override {
        ::unsetenv("QLT_CONVERSOR_FALHA");
        DefineTabelaTipos({});
        Editor().dialogoArquivo = nullptr;
        Editor().nTipoNovo = 4;
        ProgramaBase::TearDown();
    }
    CDocChildFrame* Novo(int tipo) {
        CWordPadDoc* doc = NovoRelatorioCom(tipo, "");
        return doc ? dynamic_cast<CDocChildFrame*>(doc->GetView()->GetFrame()) : nullptr;
    }
};

} // namespace

// Each new report loads its type's settings: the icon of the type (GTK's MDI tabs show
// none), and for the text types
// no format bar and no ruler. The bar then stays hidden for a rich report made afterwards
// (which has its own ruler) until the View menu shows it again.
TEST_F(JanelaRelatorio, TypeSettingsGiveTheIconAndHideBarAndRulerForText) {
    CMainFrame* principal = programa->Principal();
    struct Caso {
        int tipo;
        int icone;
        bool bBarra, bRegua;
    };
    for (const Caso& c : {Caso{4, 162, true, true}, Caso{5, 164, true, true}, Caso{7, 163, false, false},
                          Caso{6, 162, false, true}, Caso{8, 163, false, false}}) {
        CDocChildFrame* janela = Novo(c.tipo);
        ASSERT_NE(janela, nullptr) << c.tipo;
        EXPECT_EQ(janela->Icone(), c.icone) << c.tipo;
        EXPECT_EQ(principal->BarraVisivel(cmd::BARRA_FORMATACAO), c.bBarra) << c.tipo;
        EXPECT_EQ(janela->ReguaVisivel(), c.bRegua) << c.tipo;
    }
    EnviaMenu(principal, cmd::BARRA_FORMATACAO);
    EXPECT_TRUE(principal->BarraVisivel(cmd::BARRA_FORMATACAO));
    EXPECT_TRUE(principal->ObtemIcone(5).IsOk());

    // Closing a report stores its type's layout, which stays empty.
    std::vector<std::uint8_t>& layout = LookupTypeDockLayout(programa->Opcoes(), 4, true);
    layout = {1, 2, 3};
    wxDocument* doc = Novo(4)->GetDocument();
    doc->Modify(false);
    ASSERT_TRUE(doc->Close());
    doc->DeleteAllViews();
    ProcessaPendentes();
    EXPECT_TRUE(LookupTypeDockLayout(programa->Opcoes(), 4, true).empty());
}

// With the converter plug-in in the program folder a report saves as Word 6 through it; a
// conversion that fails shows the generic message and leaves the old file as it was.
TEST_F(JanelaRelatorio, Word6SavesThroughThePlugInAndAFailureKeepsTheOldFile) {
    PastaTemporaria programa6;
    std::filesystem::copy_file(QLT_CONVERSOR_FALSO, programa6 / "MSWD6_32.WPC");
    DefineTabelaTipos(programa6.Caminho());
    CDocChildFrame* janela = Novo(4);
    ASSERT_NE(janela, nullptr);
    auto* doc = dynamic_cast<CWordPadDoc*>(janela->GetDocument());
    doc->GetView()->Controle()->WriteText("Laudo");
    const auto destino = pasta / "laudo.doc";
    const wxString nome(destino.c_str(), *wxConvFileName);
    ASSERT_TRUE(doc->DoSave(nome, true));
    const std::string salvo = LeBytes(destino);
    EXPECT_EQ(salvo.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(salvo.find("Laudo"), std::string::npos);

    ::setenv("QLT_CONVERSOR_FALHA", "1", 1);
    doc->GetView()->Controle()->WriteText(" alterado");
    EXPECT_FALSE(doc->DoSave(nome, true));
    ASSERT_EQ(avisos.mensagens.size(), 1u);
    EXPECT_EQ(avisos.mensagens[0], "Erro inesperado ao salvar " + destino.string() + ".");
    EXPECT_EQ(LeBytes(destino), salvo);
    doc->Modify(false);
}

// "Abrir" asks with the program's dialog, titled "Abrir", starting on the filter last
// chosen, and opens the chosen model; the chosen filter is remembered.
TEST_F(JanelaRelatorio, OpenCommandUsesTheProgramsDialog) {
    const auto outro = pasta / "outro.qlt";
    std::filesystem::copy_file(pasta / "apartamentos.qlt", outro);
    std::vector<std::pair<wxString, int>> pedidos;
    bool bResponde = false;
    Editor().dialogoArquivo = [&](wxString& nome, int& indice, bool bAbrir, const wxString& titulo) {
        EXPECT_TRUE(bAbrir);
        pedidos.emplace_back(titulo, indice);
        if (!bResponde)
            return false;
        nome = wxString(outro.c_str(), *wxConvFileName);
        indice = 2;
        return true;
    };
    const std::size_t antes = programa->Gerente()->GetDocumentsVector().size();
    EnviaMenu(programa->Principal(), cmd::ABRIR); // cancelled
    EXPECT_EQ(programa->Gerente()->GetDocumentsVector().size(), antes);
    bResponde = true;
    EnviaMenu(programa->Principal(), cmd::ABRIR);
    ProcessaPendentes();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0], std::make_pair(wxString("Abrir"), 1));
    EXPECT_EQ(programa->Gerente()->GetDocumentsVector().size(), antes + 1);
    EXPECT_EQ(Editor().nIndiceFiltro, 2);
    EXPECT_FALSE(Editor().bTextoOEM);
    auto* doc = dynamic_cast<CQueltoDoc*>(programa->Gerente()->GetCurrentDocument());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->Modelo().Caminho(), outro);
    Editor().nIndiceFiltro = 1;
}

// A print-to command line ("-pt file printer driver port") selects its printer, by name,
// only when all three names are given; otherwise start-up keeps the system's default.
TEST_F(JanelaRelatorio, PrintToCommandLineSelectsThePrinterByName) {
    struct Caso {
        std::vector<const char*> argumentos;
        const char* impressora; // nullptr: none selected
    };
    const Caso casos[] = {
        {{"-pt", "a.qlt", "Laser_Sala", "driver", "LPT1:"}, "Laser_Sala"},
        {{"/pt", "a.qlt", "PDF", "d", "p", "-t"}, "PDF"},
        {{"-pt", "a.qlt", "PDF", "", "p"}, nullptr},
        {{"-pt", "a.qlt", "PDF", "d"}, nullptr}, // cut short
        {{"a.qlt"}, nullptr},
    };
    for (const Caso& c : casos) {
        wxArrayString a;
        for (const char* s : c.argumentos)
            a.Add(s);
        const CLinhaComando linha = LeLinhaComando(a);
        wxPrintData dados;
        dados.SetPrinterName("antes");
        EXPECT_EQ(CreateDevNames(linha, dados), c.impressora != nullptr) << a[0];
        EXPECT_EQ(dados.GetPrinterName(), c.impressora ? c.impressora : "antes") << a[0];
        if (c.impressora) {
            EXPECT_EQ(linha.m_strArquivo, "a.qlt");
        }
    }
    // Reselecting goes back to the default printer and tells the listed windows.
    ImpressoraPrograma().SetPrinterName("Laser_Sala");
    int ouviu = 0;
    wxWindow ouvinte(programa->Principal(), wxID_ANY);
    ouvinte.Bind(EVT_QUELTO_IMPRESSORA, [&](wxCommandEvent&) { ++ouviu; });
    Editor().avisoImpressora.push_back(&ouvinte);
    AvisaMudancaImpressora(false);
    EXPECT_EQ(ImpressoraPrograma().GetPrinterName(), "Laser_Sala");
    AvisaMudancaImpressora(true);
    EXPECT_EQ(ImpressoraPrograma().GetPrinterName(), wxPrintData().GetPrinterName());
    EXPECT_EQ(ouviu, 2);
    std::erase(Editor().avisoImpressora, &ouvinte);
}
