/*
 * Builds the validation window and its page. Prepara builds the grid columns from the header's
 * titles, sizes the fixed and per-variable columns from widths kept in twips, prepares both
 * estimate charts and loads the records, warning when it cannot. Recalcula computes the validation
 * over the loaded records, joins each observation's cells to its estimate texts, gives the
 * estimate columns numeric sort figures and formats each cell. It fills the charts the first time
 * only, and Redesenha draws both from the header and the last result.
 */
#include "results/ui/pagina_validacao.h"

#include "model/ui/quelto_doc.h"
#include "platform/ctchart.h"
#include "platform/grade/tabela_grade.h"
#include "results/ui/grafico_resultado.h"
#include "shell/data/notificador_janela.h"
#include "shell/grade/grid_modelo.h"

#include <wx/dcclient.h>
#include <wx/settings.h>


namespace {

// Converts twips to pixels at 1440 twips per inch: 566 twips at 96 pixels per inch gives 566 * 96
// / 1440 = 37, truncated.
int Pixels(wxWindow* w, int twips) {
    return twips * wxClientDC(w).GetPPI().x / 1440;
}

} // namespace

wxWindow* AbreJanelaValidacao(CQueltoDoc& doc, wxWindow* principal) {
    // The header test handed to the window holds when no regression is calculated and no network
    // is trained.
    auto* janela = new CJanelaResultado(
        doc, dynamic_cast<wxMDIParentFrame*>(principal), SlotJanela::Validacao,
        [](const CabecalhoModelo& cab) { return cab.nCalculado == 0 && cab.bRedeTreinada == 0; },
        false, true);
    janela->AdicionaPagina(new CValidarView(janela->PaiPaginas(), doc), wxString());
    janela->Inicia();
    return janela;
}

CValidarView::CValidarView(wxWindow* pai, CQueltoDoc& doc)
    : CPaginaGradeResiduos(pai, doc, ModoAtualizacao::PreparaUmaVez, 2) {}

const std::vector<int>& CValidarView::Repassados() const {
    // The list is built on the first call, and the reference returned stays valid for the rest of
    // the program.
    static const std::vector<int> ids = {
        cmd::CALCULAR,          cmd::CORRELACOES,      cmd::EQUACAO,          cmd::OUTLIERS,
        cmd::PROJETAR,          cmd::RESIDUOS,         cmd::RESULTADOS,       cmd::EDITAR_DADOS,
        cmd::OPERAR_DADOS,      cmd::RECONSIDERAR_DADOS, cmd::ALTERAR_NOME,   cmd::EXCLUIR_VARIAVEL,
        cmd::EXIBIR_VARIAVEIS,  cmd::INCLUIR_VARIAVEL, cmd::OPERAR_VARIAVEL,  cmd::TERMO_DEPENDENTE,
        cmd::HABILITAR_VARIAVEIS, cmd::ADERENCIA,      cmd::PROPRIEDADES};
    return ids;
}

std::optional<CPaginaResultado::EstadoComando> CValidarView::Estado(int id) const {
    if (id == NUMERAR_PONTOS) return EstadoComando{true, false};
    // Sorting gets no state of its own here; every other id goes to the base.
    if (id == CLASSIFICAR) return std::nullopt;
    return CPaginaGradeResiduos::Estado(id);
}

void CValidarView::Prepara() {
    CQueltoDoc& doc = Documento();
    const CabecalhoModelo& cab = *doc.Cabecalho();
    const std::vector<std::string> titulos = CabecalhosValidacao(cab);
    std::vector<Coluna> colunas;
    for (const std::string& t : titulos)
        colunas.push_back({t.c_str()});
    MontaGrade(colunas, 2);
    CGridModelo& g = *Grade();
    // A heading click sorts and is kept in the model as the observation editor's key.
    g.m_bGravaClassificacao = true;
    // Columns 0 to 3 are fixed, and variable v sits at column 4 + v.
    const int K = NumeroVariaveis(cab);
    g.m_chaveClassificacao = [K](int coluna) { return ChaveClassificacaoValidacao(coluna, K); };
    g.SetGridLineColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVEBORDER));
    // The widths given here and those kept in the header are in twips.
    g.SetColSize(0, Pixels(this, 230));
    g.SetColSize(1, Pixels(this, 566));
    g.SetColSize(2, Pixels(this, cab.nLarguraFixasDados[0]));
    g.SetColSize(3, Pixels(this, cab.nLarguraFixasDados[1]));
    for (int v = 0; v < K; ++v)
        g.SetColSize(4 + v, Pixels(this, cab.nLarguraDados[v]));
    g.DefineCabecalhoQuebrado(true);
    g.AlargaAosCabecalhos();
    PreparaGraficoEstimados(*Grafico(0));
    PreparaGraficoEstimados(*Grafico(1));
    // The records are loaded once here; when this fails, Recalcula does nothing and the grid stays
    // empty.
    m_bCarregado = doc.DadosCarregados() || doc.CarregaDados();
    if (!m_bCarregado)
        NotificadorJanela(this).Mensagem("Acesso ao arquivo negado !", IconeMensagem::Exclamacao,
                                         {});
}

void CValidarView::Recalcula() {
    if (!m_bCarregado) return;
    CQueltoDoc& doc = Documento();
    // Records released since Prepara are loaded again; if that fails, the grid keeps its last
    // contents.
    if (!doc.DadosCarregados() && !doc.CarregaDados()) return;
    const CabecalhoModelo& cab = *doc.Cabecalho();
    m_v = CalculaValidacao(cab, doc.Dados(), AvaliadorDocumento());
    // The rows come from the marked observations themselves, whatever the header counts.
    const auto celulas = LinhasValidacao(cab, doc.Dados(), m_v);
    std::vector<std::array<double, 4>> figuras;
    const auto estimativas = ColunasValidacao(cab, m_v, &figuras);
    std::vector<std::vector<std::string>> linhas;
    for (std::size_t h = 0; h < celulas.size(); ++h) {
        std::vector<std::string> l;
        for (const CelulaValidacao& c : celulas[h])
            l.push_back(c.texto);
        // Each row is the observation's cells followed by the estimate texts of the same index.
        l.insert(l.end(), estimativas[h].begin(), estimativas[h].end());
        linhas.push_back(std::move(l));
    }
    PreencheLinhas(std::move(linhas));
    // The estimate columns sort by their figures; the others by their texts, as the
    // observation editor sorts them.
    const std::size_t primeiraEstimativa = celulas.empty() ? 0 : celulas.front().size();
    // Rows whose cell count differs from the first row's get no figures, since theirs would land
    // in other columns.
    std::vector<bool> alinhadas(celulas.size());
    for (std::size_t h = 0; h < celulas.size(); ++h)
        alinhadas[h] = celulas[h].size() == primeiraEstimativa;
    DefineValores([figuras = std::move(figuras), alinhadas = std::move(alinhadas),
                   primeiraEstimativa](int i, double* v) {
        const auto h = static_cast<std::size_t>(i);
        if (h < figuras.size() && h < alinhadas.size() && alinhadas[h])
            std::copy(figuras[h].begin(), figuras[h].end(), v + primeiraEstimativa);
    });
    wxGridTableBase* tabela = Grade()->GetTable();
    auto* t = dynamic_cast<CTabelaGradeTexto*>(tabela);
    // Formats apply only when the table is the text table; otherwise the cells keep the grid's
    // defaults.
    for (std::size_t h = 0; t && h < celulas.size(); ++h)
        for (std::size_t c = 1; c < celulas[h].size(); ++c) {
            const CelulaValidacao& cel = celulas[h][c];
            FormatoGrade f;
            // A zero colour leaves the grid's own colour in place.
            if (cel.formato.crTexto != 0) f.crTexto = static_cast<uint32_t>(cel.formato.crTexto);
            if (cel.formato.crFundo != 0) f.crFundo = static_cast<uint32_t>(cel.formato.crFundo);
            // Column 1 is always bold; column 0 is never formatted, because the loop starts at 1.
            f.bNegrito = c < 2 || cel.formato.bNegrito;
            f.bItalico = cel.formato.bItalico;
            f.bSublinhado = cel.formato.bSublinhado;
            f.alinhamento = cel.bDireita ? AlinhamentoGrade::Direita : AlinhamentoGrade::Esquerda;
            f.bSomenteLeitura = true;
            // Observation h is grid row h + 1, matching the cursor placed on row 1 below.
            t->DefineFormato(static_cast<int>(h) + 1, static_cast<int>(c), f);
        }
    Grade()->CongelaFixas();
    Grade()->ForceRefresh();
    // The charts are filled once; updates refill the grid only.
    if (!m_bGraficos) {
        m_bGraficos = true;
        Redesenha();
        // The cursor starts on the first observation's column 2, and only when such a row exists.
        if (Grade()->GetNumberRows() > 1) Grade()->SetGridCursor(1, 2);
        Grade()->SetFocus();
    }
}

void CValidarView::Redesenha() {
    // Draws from m_v as the last Recalcula left it.
    const auto g = PreencheGraficosValidacao(*Documento().Cabecalho(), m_v);
    for (int i = 0; i < 2; ++i)
        MostraGraficoEstimados(*Grafico(i), g[static_cast<std::size_t>(i)], m_bNumerarPontos);
}
