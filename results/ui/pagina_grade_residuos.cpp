#include "results/ui/pagina_grade_residuos.h"

#include "model/ui/quelto_doc.h"
#include "network/rede_neural.h"
#include "platform/ctchart.h"
#include "platform/grade/tabela_grade.h"
#include "results/ui/grafico_resultado.h"
#include "shell/controles/ids_comando.h"
#include "shell/data/classificar_grade_dlg.h"
#include "shell/grade/grid_modelo.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <span>

namespace {

constexpr int ID_GRADE = 1112;
constexpr int ID_GRAFICO = 1144;
constexpr int TITULO_PONTOS = 8;

// The grid tells the page which row became current.
class OuvinteResiduos : public OuvinteGrade {
public:
    explicit OuvinteResiduos(CPaginaGradeResiduos& p) : m_pagina(p) {}
    void AoMudarCelulaAtual(int linha, int) override { m_pagina.AoSelecionarLinha(linha); }
    void AoClassificarCabecalho(int, bool) override {
        m_pagina.AoSelecionarLinha(m_pagina.Grade()->GetGridCursorRow());
    }

private:
    CPaginaGradeResiduos& m_pagina;
};

} // namespace

CPaginaGradeResiduos::CPaginaGradeResiduos(wxWindow* pai, CQueltoDoc& doc, ModoAtualizacao modo,
                                           int nGraficos)
    : CPaginaResultado(pai, doc, modo), m_nGraficos(nGraficos) {
    m_pGrade = new CGridModelo(this, ID_GRADE, wxDefaultPosition, wxDefaultSize,
                               wxWANTS_CHARS | wxBORDER_NONE);
    m_pGrade->m_pDocumento = &doc;
    m_pOuvinte = std::make_unique<OuvinteResiduos>(*this);
    m_pGrade->DefineOuvinte(m_pOuvinte.get());
    for (int i = 0; i < 2; ++i)
        m_pGraficos[static_cast<std::size_t>(i)] = new CTChart(this, ID_GRAFICO + i);
    if (nGraficos < 2) m_pGraficos[1]->Hide();
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        Dispoe(m_nGraficos > 1 ? m_pGraficos[1] : nullptr);
        e.Skip();
    });
}

CPaginaGradeResiduos::~CPaginaGradeResiduos() {
    m_pGrade->DefineOuvinte(nullptr);
}

const std::vector<int>& CPaginaGradeResiduos::Repassados() const {
    static const std::vector<int> ids = {cmd::CALCULAR,
                                         cmd::CORRELACOES,
                                         cmd::EQUACAO,
                                         cmd::OUTLIERS,
                                         cmd::PROJETAR,
                                         cmd::RESULTADOS,
                                         cmd::EDITAR_DADOS,
                                         cmd::OPERAR_DADOS,
                                         cmd::RECONSIDERAR_DADOS,
                                         cmd::ALTERAR_NOME,
                                         cmd::EXCLUIR_VARIAVEL,
                                         cmd::INCLUIR_VARIAVEL,
                                         cmd::OPERAR_VARIAVEL,
                                         cmd::TERMO_DEPENDENTE,
                                         cmd::HABILITAR_VARIAVEIS,
                                         32832,
                                         cmd::ADERENCIA,
                                         cmd::GRAFICO_VARIAVEIS,
                                         cmd::EXIBIR_VARIAVEIS,
                                         cmd::PROPRIEDADES};
    return ids;
}

int CPaginaGradeResiduos::TipoGrafico(int i) const {
    return i == 0 ? GRAF_RESIDUOS_CALCULADOS : GRAF_RESIDUOS_OBSERVADOS;
}

void CPaginaGradeResiduos::MontaGrade(const std::vector<Coluna>& colunas, int colunasFixas) {
    m_pTabela = new CTabelaGradeTexto(1, static_cast<int>(colunas.size()));
    m_pGrade->DefineTabela(m_pTabela, 1, colunasFixas);
    m_pGrade->EnableEditing(false);
    m_pGrade->SetSelectionMode(wxGrid::wxGridSelectRows);
    m_pGrade->DefineImpressaoWysiwyg(true);
    m_pGrade->DefineComparacao(ComparaModulo);
    m_pGrade->DefineClassificacaoCabecalho(true);
    m_pGrade->m_bGravaClassificacao = false;
    for (std::size_t c = 0; c < colunas.size(); ++c) {
        const int col = static_cast<int>(c);
        m_pTabela->DefineTexto(0, col, colunas[c].titulo);
        FormatoGrade f;
        f.bNegrito = true;
        f.alinhamento = AlinhamentoGrade::Centro;
        m_pTabela->DefineFormato(0, col, f);
    }
}

void CPaginaGradeResiduos::PreencheLinhas(const std::vector<std::vector<std::string>>& linhas) {
    m_pGrade->BeginBatch();
    const int n = static_cast<int>(linhas.size());
    const int atuais = m_pTabela->GetNumberRows() - 1;
    if (atuais > n)
        m_pTabela->DeleteRows(static_cast<size_t>(n + 1), static_cast<size_t>(atuais - n));
    else if (atuais < n)
        m_pTabela->AppendRows(static_cast<size_t>(n - atuais));
    const int fixas = m_pTabela->ColunasFixas();
    for (int r = 0; r < n; ++r) {
        const auto& l = linhas[static_cast<std::size_t>(r)];
        for (std::size_t c = 0; c < l.size(); ++c) {
            const int col = static_cast<int>(c);
            m_pTabela->DefineTexto(r + 1, col, l[c]);
            FormatoGrade f;
            f.bNegrito = col < fixas;
            f.alinhamento = c == 0 && m_pTabela->Texto(0, 0) == " " ? AlinhamentoGrade::Centro
                                                                    : AlinhamentoGrade::Direita;
            f.bSomenteLeitura = true;
            m_pTabela->DefineFormato(r + 1, col, f);
        }
    }
    m_pGrade->SincronizaTamanho();
    m_pGrade->EndBatch();
    m_pGrade->ForceRefresh();
}

void CPaginaGradeResiduos::AjustaColunas() {
    wxClientDC dc(m_pGrade);
    const wxFont normal = m_pGrade->GetDefaultCellFont();
    const wxFont negrito = normal.Bold();
    const int linhas = m_pTabela->GetNumberRows();
    for (int c = 0; c < m_pTabela->GetNumberCols(); ++c) {
        std::string maior;
        for (int r = 1; r < linhas; ++r) {
            std::string t = m_pTabela->Texto(r, c);
            if (t.size() > maior.size()) maior = std::move(t);
        }
        dc.SetFont(negrito);
        int largura = dc.GetTextExtent(wxString::FromUTF8(m_pTabela->Texto(0, c))).x;
        dc.SetFont(c < m_pTabela->ColunasFixas() ? negrito : normal);
        largura = std::max(largura, dc.GetTextExtent(wxString::FromUTF8(maior)).x);
        m_pGrade->SetColSize(c, largura + 12);
    }
}

void CPaginaGradeResiduos::PreparaGrafico(int i, bool bCook) {
    CTChart& g = *Grafico(i);
    const int tipo = TipoGrafico(i);
    const EstiloGrafico& estilo = EstiloDoTipo(tipo);
    g.DefineRepintura(false);
    g.RemoveTodasSeries();
    const int linhas = bCook ? 1 : 3;
    for (int s = 0; s < linhas; ++s) {
        g.AdicionaSerie(SERIE_LINHA_RAPIDA);
        g.Serie(s).DefineCor(CorDoEstilo(estilo.crLinhas));
        g.Serie(s).Linha().largura = 2;
    }
    const int pontos = g.AdicionaSerie(SERIE_PONTOS);
    SerieGrafico& p = g.Serie(pontos);
    p.Marcas().visivel = false;
    p.Marcas().tamanhoFonte = TITULO_PONTOS;
    p.Ponteiro().estilo = PONTEIRO_CIRCULO;
    p.Ponteiro().largura = p.Ponteiro().altura = 3;
    g.EixoEsquerdo().automatico = false;
    g.EixoInferior().automatico = false;
    AplicaEstiloGrafico(g, tipo);
    if (i == 1) g.Painel().gradienteVisivel = true;
    g.DefineRepintura(true);
}

void CPaginaGradeResiduos::MostraGrafico(int i, const DadosGrafico& dados) {
    CTChart& g = *Grafico(i);
    if (g.NumeroSeries() == 0) return;
    PreencheGrafico(g, dados, TipoGrafico(i));
    g.Titulo().tamanhoFonte = TITULO_PONTOS;
    g.Serie(SeriePontos(i)).Marcas().visivel = m_bNumerarPontos;
    if (i == 1) g.Painel().gradienteVisivel = true;
    g.Atualiza();
}

void CPaginaGradeResiduos::Dispoe(wxWindow* direita) {
    const wxSize t = GetClientSize();
    const int w = t.x, h = t.y;
    if (w <= 0 || h <= 0) return;
    m_pGrade->SetSize(1, 0, std::max(1, w - 2), std::max(1, h / 2 - 4));
    m_pGraficos[0]->SetSize(0, h / 2 - 2, std::max(1, w / 2 - 1), std::max(1, h - 4 - (h / 2 - 2)));
    if (direita)
        direita->SetSize(w / 2 + 1, h / 2 - 2, std::max(1, w - (w / 2 + 1)),
                         std::max(1, h - 4 - (h / 2 - 2)));
}

int CPaginaGradeResiduos::ColunaDaChave(int chave) const {
    switch (chave) {
    case 1:
        return 3;
    case 2:
        return 4;
    case 3:
        return 1;
    case 4:
        return 2;
    default:
        return -1;
    }
}

void CPaginaGradeResiduos::Classifica(int chave, int ordem) {
    const int coluna = ColunaDaChave(chave);
    if (coluna < 0) return;
    m_pGrade->ClassificaColuna(coluna, ordem == 0);
    m_pGrade->ForceRefresh();
    // The cursor one cell to the left, and the row shown as a key press would show it.
    if (m_pGrade->GetNumberRows() > 1) {
        const int linha = std::max(1, m_pGrade->GetGridCursorRow());
        const int col = std::max(0, m_pGrade->GetGridCursorCol() - 1);
        m_pGrade->SetGridCursor(linha, col);
        m_pGrade->SelectRow(linha);
        AoSelecionarLinha(linha);
    }
}

bool CPaginaGradeResiduos::ExecutaComando(int id) {
    switch (id) {
    case NUMERAR_PONTOS:
        m_bNumerarPontos = !m_bNumerarPontos;
        for (int i = 0; i < m_nGraficos; ++i) {
            CTChart& g = *Grafico(i);
            if (g.NumeroSeries() > SeriePontos(i)) {
                g.Serie(SeriePontos(i)).Marcas().visivel = m_bNumerarPontos;
                g.Atualiza();
            }
        }
        return true;
    case CLASSIFICAR: {
        int chave = 1, ordem = 0;
        CClassificarGrade dlg(&chave, &ordem, *m_pGrade, this);
        if (dlg.ShowModal() != wxID_CANCEL) Classifica(chave, ordem);
        return true;
    }
    default:
        return false;
    }
}

std::optional<CPaginaResultado::EstadoComando> CPaginaGradeResiduos::Estado(int id) const {
    switch (id) {
    case NUMERAR_PONTOS:
        return EstadoComando{Documento().Cabecalho()->nCalculado != 0, m_bNumerarPontos};
    case CLASSIFICAR:
        return EstadoComando{true, false};
    default:
        return std::nullopt;
    }
}

void CPaginaGradeResiduos::Copia() {
    const wxWindow* foco = FindFocus();
    for (int i = 0; i < m_nGraficos; ++i)
        if (foco == Grafico(i)) {
            Grafico(i)->CopiaImagem();
            return;
        }
    m_pGrade->Copia();
}

void CPaginaGradeResiduos::RecarregaTrabalho(std::unique_ptr<CabecalhoModelo>& compacto,
                                             ListaTrabalho& registros) {
    CQueltoDoc& doc = Documento();
    compacto = std::make_unique<CabecalhoModelo>();
    CompactaCabecalho(compacto.get(), *doc.Cabecalho());
    auto copia = std::make_unique<CabecalhoModelo>(*doc.Cabecalho());
    if (registros.empty())
        LeRegistrosTrabalho(doc.Modelo().Caminho(), *copia, registros);
    else
        RecarregaRegistrosTrabalho(doc.Modelo().Caminho(), *copia, registros);
}

AvaliadorRede CPaginaGradeResiduos::AvaliadorDocumento() const {
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    const std::size_t entradas =
        static_cast<std::size_t>(std::max(VariaveisHabilitadas(cab) - 1, 0));
    return [&cab, entradas](const double* valores) {
        return AvaliaRNA(cab, std::span<const double>(valores, entradas));
    };
}

// --- printout ---------------------------------------------------------------------------

int CPaginaGradeResiduos::Prepara(ContextoImpressao& c) {
    c.fontes = {c.Fonte("Arial", 85),   c.Fonte("Arial", 85, true),
                c.Fonte("Arial", 100),  c.Fonte("Arial", 100, true),
                c.Fonte("Symbol", 100), c.Fonte("Arial", 160, true, true)};
    c.Mede(c.fontes[0], c.fontes[0], 1.1);
    m_nPaginasGrade = c.PreparaGrade(*m_pGrade);
    return m_nPaginasGrade + 1;
}

void CPaginaGradeResiduos::ImprimePagina(ContextoImpressao& c, int pagina) {
    if (pagina <= m_nPaginasGrade) {
        c.ImprimeGrade(*m_pGrade, pagina);
        return;
    }
    ImprimeGraficos(c, "Análise dos Resíduos");
}

void CPaginaGradeResiduos::ImprimeGraficos(ContextoImpressao& c, const std::string& titulo) {
    c.IniciaPagina(titulo, c.fontes[5], c.fontes[1]);
    const int altura = c.AlturaGrafico();
    int y = c.Y(12);
    for (int i = 0; i < m_nGraficos; ++i) {
        c.Grafico(*Grafico(i), y, EstiloDoTipo(TipoGrafico(i)));
        y += altura + altura / 3;
    }
}
