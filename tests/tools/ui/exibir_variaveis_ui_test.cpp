// The "Exibir Variáveis" window in the running program, opened through the model window's
// command, on mtcars (wt, hp; ln(mpg) the dependent) with cars 3 and 17 excluded. Figures
// of R 4 on the 30 included rows, m <- mtcars[-c(3, 17), c("wt", "hp", "mpg")]:
//   colMeans(m), sapply(m, range), mean(log(m$mpg)), range(log(m$mpg));
//   s <- scale(cbind(m$wt, m$mpg));
//   kmeans(s, centers = s[inicio, ], algorithm = "Lloyd", iter.max = 100)$cluster.
#include "model/ambiente.h"
#include "model/numeros.h"
#include "model/aleatorio.h"
#include "model/ui/quelto_doc.h"
#include "platform/ctchart.h"
#include "platform/grade/tabela_grade.h"
#include "resources/textos.h"
#include "results/ui/residuos_property_grid.h"
#include "shell/controles/itens_grade.h"
#include "shell/grade/grid_modelo.h"
#include "results/ui/impressao_resultado.h"
#include "tests/comum/fonte_roteiro.h"
#include "tests/comum/pdf_teste.h"
#include "tests/results/oraculo_r.h"
#include "tests/results/ui/menu_teste.h"
#include "tests/shell/programa_teste.h"
#include "tools/kmedias.h"
#include "tools/ui/exibir_variaveis.h"
#include "tools/ui/janela_projecao.h"

#include <wx/spinbutt.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>

#include <cstdlib>
#include <set>

namespace {

// Observations 3 and 17 (1-based) excluded.
constexpr int kExcluidas[] = {2, 16};

struct FiguraR {
    double media, minimo, maximo;
    int casas;
};
const FiguraR kDireta[] = {{3.1762333333333332, 1.513, 5.424, 3},
                           {145.7, 52, 335, 0},
                           {20.18, 10.4, 33.9, 1}};
const FiguraR kLnMpg = {2.9608617457415245, 2.3418058061473270, 3.5234150143864045, 8};


class ExibirVariaveis : public ProgramaBase {
protected:
    std::filesystem::path arquivo;
    bool bHpDesabilitado = false;

    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasFerramentas();
        ModeloRegressao m = ModeloMtcarsLog();
        // Index 1 of bHabilitada is hp, the same position hp takes as list item 1 in the tests
        // below.
        if (bHpDesabilitado) m.cab->bHabilitada[1] = 0;
        // Each exclusion both flags the record and lowers nDadosHabilitados, so the header count
        // matches the enabled records: 32 - 2 = 30, which the first test reads back after saving.
        for (int i : kExcluidas) {
            m.dados[i]->bDesabilitado = 1;
            --m.cab->nDadosHabilitados;
        }
        // Gives the first record a complement, so the grid's column 5 shows "Mazda" on row 1.
        std::snprintf(m.dados[0]->szComplemento, sizeof m.dados[0]->szComplemento, "Mazda");
        // The header text and flags are what the printing test looks for on every PDF page.
        std::snprintf(m.cab->szCabecalho1, sizeof m.cab->szCabecalho1, "%s", "Laudo de teste");
        m.cab->bCabecalho = m.cab->bRodape = 1;
        arquivo = pasta / "mtcars.qlt";
        // Every test that compares file bytes compares them with what this write produced.
        ASSERT_EQ(GravaModelo(arquivo, *m.cab, &m.dados, nullptr), 1);
        Inicia(arquivo);
        ASSERT_NE(JanelaModelo(), nullptr);
        ASSERT_TRUE(Habilitado(JanelaModelo(), cmd::EXIBIR_VARIAVEIS));
        // The window only exists after the command's pending events are processed, which is why
        // Janela() is checked after ProcessaPendentes.
        EnviaMenu(JanelaModelo(), cmd::EXIBIR_VARIAVEIS);
        ProcessaPendentes();
        ASSERT_NE(Janela(), nullptr);
    }

    CQueltoDoc* Doc() { return dynamic_cast<CQueltoDoc*>(programa->Gerente()->GetCurrentDocument()); }
    // Yields null once the window has closed; the save test relies on that to see the window go.
    CExibirVariaveisTab* Janela() {
        return Doc() ? dynamic_cast<CExibirVariaveisTab*>(Doc()->m_pJanelaExibirVariaveis) : nullptr;
    }
    CExibirVariaveis* Direta() { return Janela()->Direta(); }

    static std::string Lista(CPaginaDispersao* p, int linha, int coluna) {
        return p->Lista()->GetItemText(linha, coluna).utf8_string();
    }
    // The observation numbers of the chart's points drawn in a colour.
    static std::set<int> PontosNaCor(CPaginaDispersao* p, CorGrafico cor) {
        // Series 1 holds the points, and each point's label is its observation number, read back
        // with atoi.
        std::set<int> s;
        for (const auto& ponto : p->Grafico()->Serie(1).Pontos())
            if (ponto.cor == cor) s.insert(std::atoi(ponto.rotulo.c_str()));
        return s;
    }
    // Row 0 is the header, so the search starts at 1; column 1 holds the number padded with
    // spaces, which atoi skips. Returns -1 for an observation not shown.
    int LinhaDo(int numero) {
        CGridModelo& g = *Direta()->Grade();
        for (int r = 1; r < g.GetNumberRows(); ++r)
            if (std::atoi(g.TextoCelula(r, 1).c_str()) == numero) return r;
        return -1;
    }
    // A click on the pane's check item for the row of observation numero.
    void Marca(int numero, bool bHabilitado = false) {
        // Putting the cursor on the row is what makes the pane's check item refer to that
        // observation; the assert confirms it before the value changes.
        Direta()->Grade()->SetGridCursor(LinhaDo(numero), 2);
        ASSERT_EQ(Direta()->Painel()->LinhaMarcacao(), LinhaDo(numero));
        // The default false marks the observation, and true unmarks it.
        Direta()->Painel()->GetGrid()->ChangePropertyValue(Direta()->Painel()->Marcacao(),
                                                            bHabilitado);
    }
    void Muda(const char* item, const wxVariant& valor) {
        // A missing filter item fails here, with its name, instead of passing null on.
        ASSERT_NE(Direta()->ItemFiltro(item), nullptr) << item;
        Direta()->Painel()->GetGrid()->ChangePropertyValue(Direta()->ItemFiltro(item), valor);
    }
};

TEST_F(ExibirVariaveis, TabsListRsFiguresOfTheIncludedRowsAndLeaveTheFileAlone) {
    const std::string antes = LeBytes(arquivo);
    ASSERT_EQ(Janela()->Abas()->GetPageCount(), 3u);
    EXPECT_EQ(Janela()->Abas()->GetPageText(0), "Direta");
    EXPECT_EQ(Janela()->Abas()->GetPageText(1), "Transformada");
    EXPECT_EQ(Janela()->Abas()->GetPageText(2), "Normalizada");

    // Direta: 30 rows in file order without 3 and 17, x = wt and y = mpg.
    CExibirVariaveis* d = Direta();
    CGridModelo& g = *d->Grade();
    // 31 rows: the header row plus the 30 included observations.
    ASSERT_EQ(g.GetNumberRows(), 31);
    EXPECT_EQ(g.TextoCelula(0, 2), "x = wt");
    EXPECT_EQ(g.TextoCelula(0, 3), "y = mpg");
    EXPECT_EQ(g.TextoCelula(1, 1), "   1");
    // Decimal comma from DefineSeparadores; wt shows 3 decimals, the same casas that kDireta gives
    // it.
    EXPECT_EQ(g.TextoCelula(1, 2), "2,620");
    EXPECT_EQ(g.TextoCelula(1, 3), "21,0");
    EXPECT_EQ(g.TextoCelula(1, 5), "Mazda");
    // Row 3 holds observation 4 because 3 is skipped; row 16 holds 18 because 17 is skipped as
    // well.
    EXPECT_EQ(g.TextoCelula(3, 1), "   4");
    EXPECT_EQ(g.TextoCelula(16, 1), "  18");
    EXPECT_EQ(d->Grafico()->Serie(1).NumeroPontos(), 30);
    // The x step button in the chart's corner leaves the axis labels uncovered: the chart is
    // drawn above it.
    {
        CTChart* grafico = d->Grafico();
        const wxRect botao(grafico->ScreenToClient(d->PassoX()->GetScreenPosition()),
                           d->PassoX()->GetSize());
        // Compared in the chart's client coordinates, because the button's position is converted
        // from the screen.
        EXPECT_FALSE(botao.Intersects(grafico->AreaDesenho())) << botao.y;
    }
    EXPECT_EQ(d->Painel()->TextoItem("dado"), "   1");
    ASSERT_EQ(d->Lista()->GetItemCount(), 3);
    for (int v = 0; v < 3; ++v) {
        const FiguraR& f = kDireta[v];
        // Each list row holds mean, minimum and maximum in columns 1 to 3, formatted with that
        // variable's decimals.
        EXPECT_EQ(Lista(d, v, 1), FormataNumero(f.media, f.casas)) << v;
        EXPECT_EQ(Lista(d, v, 2), FormataNumero(f.minimo, f.casas)) << v;
        EXPECT_EQ(Lista(d, v, 3), FormataNumero(f.maximo, f.casas)) << v;
        EXPECT_TRUE(d->Lista()->IsItemChecked(v)) << v;
    }
    // Only the x variable's list item, wt at row 0, is drawn in blue.
    EXPECT_EQ(d->Lista()->GetItemTextColour(0), wxColour(0, 0, 255));
    EXPECT_NE(d->Lista()->GetItemTextColour(1), wxColour(0, 0, 255));
    // The dependent cannot be unchecked.
    d->Lista()->CheckItem(2, false);
    EXPECT_TRUE(d->Lista()->IsItemChecked(2));

    // Stepping: x to hp, nothing before the first variable.
    d->PassaVariavel(true, false);
    // Stepping x back from the first variable leaves it at 0.
    EXPECT_EQ(d->VariavelX(), 0);
    d->PassaVariavel(true, true);
    EXPECT_EQ(g.TextoCelula(0, 2), "x = hp");
    // hp shows no decimals, matching casas 0 in kDireta.
    EXPECT_EQ(g.TextoCelula(1, 2), "110");
    d->PassaVariavel(false, true);
    // y is already mpg, the last variable at index 2, so stepping it forward leaves it there.
    EXPECT_EQ(d->VariavelY(), 2);
    // Sorting: a variable by its numbers, the address by its text; the pane follows.
    d->Classifica(1, 0);
    // 52 is hp's minimum in kDireta, so the rows are in ascending numeric order.
    EXPECT_EQ(g.TextoCelula(1, 2), "52"); // as text, "105" would come first
    // The pane's "dado" item now shows observation 19, the one now on the grid's first row.
    EXPECT_EQ(d->Painel()->TextoItem("dado"), "  19");
    d->Classifica(3, 1);
    EXPECT_EQ(g.TextoCelula(1, 4), "Rua 9"); // as numbers, "Rua 32" would come first

    // Transformada: ln(mpg) with 8 decimals, wt and hp as they are; a tab fills when first
    // shown.
    CExibirVariaveisT* t = Janela()->Transformada();
    // Before the tab is first shown, its grid has at most the header row.
    EXPECT_LE(t->Grade()->GetNumberRows(), 1);
    Janela()->Abas()->SetSelection(1);
    EXPECT_EQ(t->Grade()->TextoCelula(0, 2), "y = mpg");
    // Observation 1's mpg is 21,0, so its transformed value is ln 21 with 8 decimals.
    EXPECT_EQ(t->Grade()->TextoCelula(1, 2), FormataNumero(std::log(21.0), 8));
    EXPECT_EQ(Lista(t, 2, 1), "ln(x)");
    EXPECT_EQ(Lista(t, 2, 2), FormataNumero(kLnMpg.media, 8));
    EXPECT_EQ(Lista(t, 2, 3), FormataNumero(kLnMpg.minimo, 8));
    EXPECT_EQ(Lista(t, 2, 4), FormataNumero(kLnMpg.maximo, 8));
    EXPECT_EQ(Lista(t, 0, 1), "x");
    // wt is untransformed here, so its mean is the Direta figure with the same 3 decimals.
    EXPECT_EQ(Lista(t, 0, 2), FormataNumero(kDireta[0].media, 3));
    EXPECT_EQ(t->Grafico()->Serie(1).NumeroPontos(), 30);

    // Normalizada: every variable from 0.2 to 0.8; the file is as it was.
    Janela()->Abas()->SetSelection(2);
    CExibirVariaveisN* n = Janela()->Normalizada();
    for (int v = 0; v < 3; ++v) {
        // Normalised bounds show 9 decimals.
        EXPECT_EQ(Lista(n, v, 2), "0,200000000") << v;
        EXPECT_EQ(Lista(n, v, 3), "0,800000000") << v;
    }
    // Worked value: 0.2 + 0.6 * (2.62 - 1.513) / 3.911 = 0.2 + 0.6 * 0.28305, about 0,369829.
    EXPECT_EQ(n->Grade()->TextoCelula(1, 2), FormataNumero(0.2 + 0.6 * (2.62 - 1.513) / (5.424 - 1.513), 9));
    Janela()->Abas()->SetSelection(2);
    ProcessaPendentes();
    // Saving with nothing changed must leave every byte of the file and the enabled count of 30 as
    // before.
    EnviaMenu(Janela(), cmd::SALVAR); // the document's own save, nothing changed
    ProcessaPendentes();
    EXPECT_EQ(LeBytes(arquivo), antes);
    EXPECT_EQ(Doc()->Cabecalho()->nDadosHabilitados, 30);
}

TEST_F(ExibirVariaveis, EqualityFilterHighlightsExactValuesAndMarkedPointsLeaveTheChart) {
    CExibirVariaveis* d = Direta();
    // Points outside the filter keep the colour of the Direta chart style.
    const CorGrafico normal = CorDoEstilo(EstiloDoTipo(GRAF_VARIAVEIS_DIRETA).crPontos);
    const CorGrafico vermelho = RGBGrafico(255, 0, 0);
    Muda("filtroCor", wxString("FF0000"));
    Muda("filtroVariavel", 2L); // hp
    // A colour and a variable alone colour no point until an operator is chosen.
    EXPECT_TRUE(PontosNaCor(d, vermelho).empty()) << "no operator yet";
    Muda("filtroOperador", 1L); // "="
    Muda("filtroValor", wxString("110"));
    // The value is shown with 4 decimals.
    EXPECT_EQ(d->Painel()->TextoItem("filtroValor"), "110,0000");
    EXPECT_EQ(PontosNaCor(d, vermelho), (std::set<int>{1, 2, 4})); // R: which(mtcars$hp == 110)
    Muda("filtroValor", wxString("110,00001"));
    EXPECT_EQ(d->Painel()->TextoItem("filtroValor"), "110,0000");
    // 110,00001 is shown as 110,0000 but matches no point, so the comparison uses the stored value
    // and not its text.
    EXPECT_TRUE(PontosNaCor(d, vermelho).empty()); // shown alike, not equal
    Muda("filtroOperador", 2L); // "<"
    Muda("filtroValor", wxString("66"));
    // R: which(mtcars$hp < 66)
    EXPECT_EQ(PontosNaCor(d, vermelho), (std::set<int>{8, 19, 20}));
    // 27 = 30 shown points minus the 3 in red.
    EXPECT_EQ(PontosNaCor(d, normal).size(), 27u);

    // A marked point leaves the chart at once and comes back when checked again.
    Marca(19);
    // Column 0 shows "*" on a marked row.
    EXPECT_EQ(d->Grade()->TextoCelula(LinhaDo(19), 0), "*");
    EXPECT_EQ(d->Grafico()->Serie(1).NumeroPontos(), 29);
    // The marked observation 19 leaves the red set together with the chart.
    EXPECT_EQ(PontosNaCor(d, vermelho), (std::set<int>{8, 20}));
    Marca(19, true);
    EXPECT_EQ(d->Grafico()->Serie(1).NumeroPontos(), 30);
    // Marking and unmarking ask no question; only the save does.
    EXPECT_TRUE(avisos.perguntas.empty());
}

TEST_F(ExibirVariaveis, SaveAsksThenExcludesTheMarksWritesTheModelAndCloses) {
    const std::string antes = LeBytes(arquivo);
    // Nothing marked: nothing at all.
    EnviaMenu(Janela(), SALVAR_DISPERSAO);
    // With nothing marked, the save neither asks nor writes.
    EXPECT_TRUE(avisos.perguntas.empty());

    // A locked model refuses, the file stays as it was.
    Marca(5);
    Direta()->Lista()->CheckItem(1, false); // hp
    Doc()->Cabecalho()->bProtegido = 1;
    Doc()->Cabecalho()->bDesbloqueado = 0;
    EnviaMenu(Janela(), SALVAR_DISPERSAO);
    // The protected, locked header stops the save before any question is asked.
    EXPECT_EQ(avisos.mensagens, std::vector<std::string>{Texto(312)});
    EXPECT_TRUE(avisos.perguntas.empty());
    EXPECT_EQ(LeBytes(arquivo), antes);
    Doc()->Cabecalho()->bProtegido = 0;

    // "Não" changes nothing; "Sim" writes and the window goes.
    avisos.respostas = {RespostaPergunta::Nao, RespostaPergunta::Sim};
    EnviaMenu(Janela(), SALVAR_DISPERSAO);
    EXPECT_EQ(LeBytes(arquivo), antes);
    EnviaMenu(Janela(), SALVAR_DISPERSAO);
    ProcessaPendentes();
    ASSERT_EQ(avisos.perguntas.size(), 2u);
    EXPECT_EQ(avisos.perguntas[1], "Deseja desativar os elementos selecionados?");
    // A confirmed save closes the window, so Janela() returns null.
    EXPECT_EQ(Janela(), nullptr);
    EXPECT_FALSE(Doc()->IsModified());

    auto lido = std::make_unique<CabecalhoModelo>();
    ListaDados dados;
    ListaAvaliandos avaliandos;
    ASSERT_TRUE(LeCabecalhoModelo(arquivo, lido.get()));
    ASSERT_TRUE(LeRegistrosModelo(arquivo, *lido, dados, avaliandos));
    // The save clears nCalculado.
    EXPECT_EQ(lido->nCalculado, 0);
    // 29 = the 30 enabled rows minus the marked observation 5.
    EXPECT_EQ(lido->nDadosHabilitados, 29);
    EXPECT_EQ(lido->bHabilitada[0], 1);
    // Unchecking hp in the list before the save is written as hp disabled in the header.
    EXPECT_EQ(lido->bHabilitada[1], 0);
    EXPECT_EQ(lido->bHabilitada[2], 1);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(dados[i]->bDesabilitado != 0, i == 2 || i == 4 || i == 16) << i;
}

// The same model with hp disabled in the file.
class ExibirVariaveisHpDesabilitado : public ExibirVariaveis {
protected:
    void SetUp() override {
        // Set before the base SetUp, which reads it while building the model.
        bHpDesabilitado = true;
        ExibirVariaveis::SetUp();
    }
};

TEST_F(ExibirVariaveisHpDesabilitado, BoxesShowTheFileAndASaveWithoutChangesDoesNothing) {
    const std::string antes = LeBytes(arquivo);
    Janela()->Abas()->SetSelection(2); // Normalizada fills when first shown
    ProcessaPendentes();
    for (CPaginaDispersao* p : {static_cast<CPaginaDispersao*>(Direta()),
                                static_cast<CPaginaDispersao*>(Janela()->Normalizada())}) {
        ASSERT_EQ(p->Lista()->GetItemCount(), 3);
        for (int v = 0; v < 3; ++v)
            EXPECT_EQ(p->Lista()->IsItemChecked(v), v != 1) << v;
    }

    // Nothing marked and no box changed, or hp checked and unchecked again: no question, no
    // write, the window stays.
    Janela()->Abas()->SetSelection(0);
    ProcessaPendentes();
    for (bool bMexe : {false, true}) {
        if (bMexe) {
            // Checking and then unchecking returns hp to its state in the file, so the save finds
            // nothing to do.
            Direta()->Lista()->CheckItem(1, true);
            Direta()->Lista()->CheckItem(1, false);
        }
        EnviaMenu(Janela(), SALVAR_DISPERSAO);
        ProcessaPendentes();
        EXPECT_TRUE(avisos.perguntas.empty()) << bMexe;
        EXPECT_EQ(LeBytes(arquivo), antes) << bMexe;
        ASSERT_NE(Janela(), nullptr) << bMexe;
        EXPECT_FALSE(Doc()->IsModified()) << bMexe;
    }

    // Checked, it is enabled by the save.
    Direta()->Lista()->CheckItem(1, true);
    avisos.respostas = {RespostaPergunta::Sim};
    EnviaMenu(Janela(), SALVAR_DISPERSAO);
    ProcessaPendentes();
    // Checking hp alone is enough for the save to ask its question, even with no observation
    // marked.
    EXPECT_EQ(avisos.perguntas,
              std::vector<std::string>{"Deseja desativar os elementos selecionados?"});
    auto lido = std::make_unique<CabecalhoModelo>();
    ASSERT_TRUE(LeCabecalhoModelo(arquivo, lido.get()));
    EXPECT_EQ(lido->bHabilitada[1], 1);
    // No observation is marked, so the count stays at 30.
    EXPECT_EQ(lido->nDadosHabilitados, 30);
}

TEST_F(ExibirVariaveis, KMeansFromScriptedStartsEqualsRsLloyd) {
    struct Caso {
        std::vector<int> inicio; // 0-based among the 30 shown points
        std::vector<int> grupos;
    } casos[] = {
        {{0, 9, 19}, {2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 3, 2, 3, 3, 3, 1, 1, 1, 2, 2, 2, 3, 2, 1, 1, 1, 2, 2, 3, 2}},
        {{4, 14, 24, 27}, {4, 4, 4, 1, 1, 1, 4, 4, 1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 4, 1, 1, 1, 1, 3, 3, 3, 1, 4, 1, 4}},
    };
    CExibirVariaveis* d = Direta();
    CGridModelo& g = *d->Grade();
    for (const Caso& c : casos) {
        const int k = static_cast<int>(c.inicio.size());
        // Keys 1, 2, ... for the start points, 5001 for the others.
        std::vector<uint32_t> r(30, 5000);
        for (int j = 0; j < k; ++j)
            r[static_cast<std::size_t>(c.inicio[static_cast<std::size_t>(j)])] = static_cast<uint32_t>(j);
        Muda("agrupamentos", wxString(std::to_string(k)));
        {
            // The scripted sequence lasts only for this one command.
            RoteiroAleatorio roteiro(r);
            EnviaMenu(d->Painel(), K_MEDIAS_DISPERSAO); // as the pane's tool passes it on
        }

        CTChart& chart = *d->Grafico();
        // Two base series, one per cluster at indexes 2 to k + 1, and the centres at 2 + k.
        ASSERT_EQ(chart.NumeroSeries(), 2 + k + 1);
        for (int j = 1; j <= k; ++j) {
            const SerieGrafico& s = chart.Serie(1 + j);
            std::vector<double> esperado;
            // The expected points of cluster j are the x values of its rows in grid order, and
            // each of those rows must have the cluster's colour as its column 0 background.
            for (int l = 0; l < 30; ++l)
                if (c.grupos[static_cast<std::size_t>(l)] == j) {
                    double x = 0;
                    // LeNumero reads the comma-decimal text back into a number.
                    LeNumero(g.TextoCelula(l + 1, 2), x);
                    esperado.push_back(x);
                    EXPECT_EQ(g.FormatoCelula(l + 1, 0).crFundo, s.Cor()) << l;
                }
            ASSERT_EQ(s.NumeroPontos(), static_cast<int>(esperado.size())) << j;
            for (int p = 0; p < s.NumeroPontos(); ++p)
                EXPECT_DOUBLE_EQ(s.Pontos()[p].x, esperado[p]) << j << " " << p;
        }
        const SerieGrafico& centros = chart.Serie(2 + k);
        EXPECT_EQ(centros.NumeroPontos(), k);
        // Centres are drawn in grey.
        EXPECT_EQ(centros.Pontos()[0].cor, RGBGrafico(128, 128, 128));
    }
    EXPECT_TRUE(avisos.mensagens.empty());

    // K = 1 and K = n: the message, no clusters; K = 0: nothing said, clusters removed.
    for (const char* k : {"1", "30"}) {
        Muda("agrupamentos", wxString(k));
        EnviaMenu(d->Painel(), K_MEDIAS_DISPERSAO);
        // A rejected K leaves only the two base series.
        EXPECT_EQ(d->Grafico()->NumeroSeries(), 2) << k;
    }
    EXPECT_EQ(avisos.mensagens,
              (std::vector<std::string>{MENSAGEM_NUMERO_AGRUPAMENTOS, MENSAGEM_NUMERO_AGRUPAMENTOS}));
    Muda("agrupamentos", wxString("0"));
    EnviaMenu(d->Painel(), K_MEDIAS_DISPERSAO);
    // K = 0 removes the clusters without adding a third message.
    EXPECT_EQ(avisos.mensagens.size(), 2u);
}

TEST_F(ExibirVariaveis, EachTabPrintsItsPointGridWithTheModelsPageHeader) {
    for (int aba = 0; aba < 3; ++aba) {
        SCOPED_TRACE(aba);
        Janela()->Abas()->SetSelection(static_cast<std::size_t>(aba));
        auto* pagina = dynamic_cast<CPaginaDispersao*>(Janela()->Paginas()[aba]);
        const std::string pdf = (pasta / ("dispersao" + std::to_string(aba) + ".pdf")).string();
        // Prints the selected tab's own grid under the document's page header.
        CImpressaoResultado impressao(*Doc(), *pagina->Impressao(), "dispersao");
        const int n = ImprimeEmPdf(impressao, pdf);
        const auto paginas = PaginasPdf(pdf);
        // The page count returned by the print must equal the pages found in the PDF.
        ASSERT_EQ(static_cast<int>(paginas.size()), n);
        ASSERT_GE(n, 1);
        for (const std::string& pg : paginas)
            EXPECT_NE(pg.find("Laudo de teste"), std::string::npos);
        // The Transformada grid holds x in column 1; the other two tabs hold it in column 2.
        const int colunaX = aba == 1 ? 1 : 2;
        EXPECT_NE(paginas[0].find("x = wt"), std::string::npos);
        // The first page must contain the x value of the grid's first data row, as that tab
        // formats it.
        EXPECT_NE(paginas[0].find(pagina->Grade()->TextoCelula(1, colunaX)), std::string::npos);
    }
}

} // namespace
