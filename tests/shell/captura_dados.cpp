// Pictures of the data window (both tabs) and of a print preview of its grid for the
// documentation (not a test):
// xvfb-run -a -s "-screen 0 1280x900x24" build/tests/captura_dados docs/screenshots
#include "model/ambiente.h"
#include "model/cp1252.h"
#include "model/ui/quelto_doc.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_frame.h"
#include "shell/data/janela_dados.h"
#include "shell/grade/grid_modelo.h"
#include "shell/grade/impressao_grade.h"
#include "tests/comum/modelo_sintetico.h"

#include <wx/app.h>
#include <wx/mdi.h>
#include <wx/notebook.h>
#include <wx/print.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cmath>
#include <cstdio>

#include "tests/comum/captura_tela.h"

namespace {

// Raises the window and parks the pointer at screen point (2, 2) so no hover state lands in the
// picture; the half-second waits give the X server time to repaint before the screen rectangle is
// read back into the file.
bool Captura(wxWindow* janela, const wxString& arquivo) {
    janela->Raise();
    Espera(500);
    wxUIActionSimulator().MouseMove(wxPoint(2, 2));
    Espera(500);
    return GravaRetanguloTela(janela->GetScreenRect(), arquivo);
}

// Draws nothing; OnInit attaches it to the document before opening the file, and the pictures come
// only from the data window and the preview.
class VisaoModelo : public wxView {
public:
    void OnDraw(wxDC*) override {}
};

// A small sample of apartments: area, rooms, parking, standard, age and unit value.
void MontaAmostra(ModeloSintetico& m) {
    // The loop assumes six variables, matching ModeloSintetico m(6, 30, 4) in OnInit.
    const char* nomes[] = {"Área", "Quartos", "Vagas", "Padrão", "Idade", "Valor unitário"};
    const int decimais[] = {2, 0, 0, 0, 0, 2};
    for (int v = 0; v < 6; ++v) {
        GravaTextoFixo(m.cab->szNomes[v], nomes[v]);
        m.cab->nCasasDecimais[v] = decimais[v];
        m.cab->bHabilitada[v] = 1;
    }
    // Five fixed-column widths are shared by both tabs; every variable column is 1300 wide except
    // the last (unit value), which is 1900.
    const int fixas[] = {2600, 1500, 1700, 1800, 1500};
    for (int k = 0; k < 5; ++k)
        m.cab->nLarguraFixasDados[k] = m.cab->nLarguraFixasAvaliandos[k] = fixas[k];
    for (int v = 0; v < 6; ++v)
        m.cab->nLarguraDados[v] = m.cab->nLarguraAvaliandos[v] = v == 5 ? 1900 : 1300;
    const char* ruas[] = {"Rua Augusta", "Av. Paulista",    "Rua Oscar Freire",  "Rua Haddock Lobo",
                          "Al. Santos",  "Rua Bela Cintra", "Rua da Consolação", "Av. Rebouças"};
    const char* bairros[] = {"Jardins", "Bela Vista", "Cerqueira César", "Consolação", "Pinheiros"};
    const char* informantes[] = {"Imobiliária Sol", "Lopes", "Proprietário", "Coelho da Fonseca"};
    // Text is built from the row index so rows differ: r = 2 gives "Rua Oscar Freire, 194", "Apto
    // 25" and "(11) 3126-1542".
    for (int r = 0; r < static_cast<int>(m.dados.size()); ++r) {
        RegistroDado& d = *m.dados[static_cast<std::size_t>(r)];
        char texto[64];
        std::snprintf(texto, sizeof texto, "%s, %d", ruas[r % 8], 120 + 37 * r);
        GravaTextoFixo(d.szEndereco, texto);
        std::snprintf(texto, sizeof texto, "Apto %d", 11 + (r * 7) % 150);
        GravaTextoFixo(d.szComplemento, texto);
        GravaTextoFixo(d.szBairro, bairros[r % 5]);
        GravaTextoFixo(d.szInformante, informantes[r % 4]);
        std::snprintf(texto, sizeof texto, "(11) 3%03d-%04d", 100 + r * 13, 1000 + r * 271);
        GravaTextoFixo(d.szTelefone, texto);
        // Area is 48 plus r * 23.7 wrapped below 140. Unit value is linear in area, age and
        // standard: r = 0 gives area 48, age 3, standard 1, so 6200 + 1824 - 135 + 900 = 8789.
        const double area = 48 + std::fmod(r * 23.7, 140);
        d.dValores[0] = area;
        d.dValores[1] = 1 + r % 4;
        d.dValores[2] = r % 3;
        d.dValores[3] = 1 + r % 3;
        d.dValores[4] = 3 + (r * 5) % 30;
        d.dValores[5] = 6200 + 38 * area - 45 * d.dValores[4] + 900 * d.dValores[3];
    }
    // Exclui is applied to rows 4 and 15; rows 7, 12 and 21 also get bValidacao, so both markings
    // appear in the grid.
    for (int r : {4, 15})
        m.Exclui(r);
    for (int r : {7, 12, 21}) {
        m.Exclui(r);
        m.dados[static_cast<std::size_t>(r)]->bValidacao = 1;
    }
    // One bold fixed cell and one coloured value give the pictures some per-cell formatting.
    m.dados[3]->fmtFixas[0].bNegrito = 1;
    m.dados[9]->crTexto[5] = 0x0000C0;
    // The sixth value, the unit value, is not set for these rows.
    for (int i = 0; i < static_cast<int>(m.avaliandos.size()); ++i) {
        RegistroAvaliando& a = *m.avaliandos[static_cast<std::size_t>(i)];
        GravaTextoFixo(a.szEndereco, ruas[(i + 3) % 8]);
        GravaTextoFixo(a.szComplemento, "Apto 42");
        GravaTextoFixo(a.szBairro, bairros[i % 5]);
        GravaTextoFixo(a.szMunicipio, "São Paulo");
        GravaTextoFixo(a.szUF, "SP");
        a.dValores[0] = 72.5 + 11 * i;
        a.dValores[1] = 2 + i % 2;
        a.dValores[2] = 1;
        a.dValores[3] = 2;
        a.dValores[4] = 8 + i;
    }
    GravaTextoFixo(m.cab->szCabecalho1, "Avaliação de apartamentos - Jardins");
    GravaTextoFixo(m.cab->szCabecalho2, "Amostra de ofertas, março de 2024");
    // Header, footer and date are switched on so the print preview shows them.
    m.cab->bCabecalho = m.cab->bRodape = m.cab->bImprimirData = 1;
}

class Capturas : public wxApp {
public:
    bool OnInit() override {
        DefineSeparadores({',', '.'});
        auto* gerente = new wxDocManager; // the framework keeps it
        // The first argument names the output folder, defaulting to docs/screenshots.
        const wxString pasta = argc > 1 ? argv[1] : wxString("docs/screenshots");
        ServicosDocumento s;
        // Document messages go to the silent notifier, a member so it outlives the document.
        s.notificador = &m_silencio;
        CQueltoDoc::DefineServicos(std::move(s));
        ModeloSintetico m(6, 30, 4);
        MontaAmostra(m);
        // The model file lives in the member temporary folder, which lasts as long as the
        // application.
        const auto arquivo = m_pasta / "apartamentos.qlt";
        GravaModelo(arquivo, *m.cab, &m.dados, &m.avaliandos);

        auto* pai =
            new wxMDIParentFrame(nullptr, wxID_ANY, "Quelto", wxPoint(0, 0), wxSize(1180, 640));
        pai->Show();
        auto* doc = new CQueltoDoc;
        auto* visao = new VisaoModelo;
        visao->SetDocument(doc);
        doc->OnOpenDocument(wxString(arquivo.c_str(), *wxConvFileName));
        doc->SetTitle("apartamentos.qlt");
        CDadosFrame* janela = AbreJanelaDados(doc, pai);
        janela->Maximize();
        Espera(300);
        // Cursor and bar are set to the same cell, row 6 and column 8, so the first picture shows
        // a selected cell and its bar contents.
        janela->Dados()->Grade().SetGridCursor(6, 8);
        janela->Dados()->AtualizaBarra(6, 8);
        bool ok = Captura(pai, pasta + "/dados_observacoes.png");
        // Tab 1 is captured, then tab 0 is restored before the preview is built from the grid.
        janela->Abas()->SetSelection(1);
        Espera(300);
        ok &= Captura(pai, pasta + "/dados_projecoes.png");
        janela->Abas()->SetSelection(0);

        CGridModelo& g = janela->Dados()->Grade();
        // wxPrintPreview takes one printout for display and one for printing from it; both print
        // the same grid.
        auto* previa = new wxPrintPreview(new CImpressaoGradeModelo(g, "apartamentos"),
                                          new CImpressaoGradeModelo(g, "apartamentos"));
        auto* quadro = new wxPreviewFrame(previa, pai, wxString::FromUTF8("Visualizar impressão"),
                                          wxPoint(0, 0), wxSize(900, 880));
        quadro->Initialize();
        previa->SetZoom(70);
        quadro->Show();
        Espera(500);
        ok &= Captura(quadro, pasta + "/dados_impressao.png");
        // The document is marked unmodified before its view is deleted, and the frame and manager
        // go last.
        quadro->Destroy();
        janela->FechaSemPergunta();
        Espera(200);
        doc->Modify(false);
        delete visao;
        pai->Destroy();
        delete gerente;
        // Exit code 1 if any of the three captures failed, since ok is and-ed over all of them.
        m_nSaida = ok ? 0 : 1;
        return true;
    }
    // main never calls OnRun; it reads m_nSaida directly after CallOnInit.
    int OnRun() override { return m_nSaida; }
    int m_nSaida = 0;

private:
    PastaTemporaria m_pasta;
    NotificadorSilencioso m_silencio;
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(Capturas);

// Initialises wx by hand so no event loop runs: OnInit does all the work, and its exit code is
// read before cleanup.
int main(int argc, char** argv) {
    wxApp::SetInstance(new Capturas);
    wxEntryStart(argc, argv);
    Capturas* app = static_cast<Capturas*>(wxTheApp);
    app->CallOnInit();
    const int saida = app->m_nSaida;
    wxEntryCleanup();
    return saida;
}
