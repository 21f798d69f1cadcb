#include "results/ui/grade_resultado.h"

#include "model/em_partes.h"
#include "shell/grade/grid_modelo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Kept as a cell's own format where the cell's format is the plain one although its column
// has another (the base table keeps no plain format).
constexpr uint32_t kCorPropriaPadrao = 0xFE000000;

bool EhPropriaPadrao(const FormatoGrade& f) {
    return f.crTexto == kCorPropriaPadrao;
}

} // namespace

void CTabelaGradeResultado::DefineFormatosDados(const std::vector<FormatoGrade>& formatos) {
    m_formatosDados = formatos;
    const int linhas = GetNumberRows();
    for (int r = 1; r < linhas; ++r)
        for (int c = 0; c < GetNumberCols(); ++c)
            CTabelaGradeTexto::DefineFormato(r, c, FormatoGrade{});
}

const FormatoGrade* CTabelaGradeResultado::FormatoColuna(int linha, int coluna) const {
    if (linha < 1 || coluna < 0 || coluna >= static_cast<int>(m_formatosDados.size()))
        return nullptr;
    return &m_formatosDados[static_cast<std::size_t>(coluna)];
}

FormatoGrade CTabelaGradeResultado::Formato(int linha, int coluna) const {
    const FormatoGrade proprio = CTabelaGradeTexto::Formato(linha, coluna);
    const FormatoGrade* f = FormatoColuna(linha, coluna);
    if (!f || linha >= const_cast<CTabelaGradeResultado*>(this)->GetNumberRows()) return proprio;
    if (EhPropriaPadrao(proprio)) return FormatoGrade{};
    return proprio == FormatoGrade{} ? *f : proprio;
}

void CTabelaGradeResultado::DefineFormato(int linha, int coluna, const FormatoGrade& formato) {
    const FormatoGrade* f = FormatoColuna(linha, coluna);
    if (!f) {
        CTabelaGradeTexto::DefineFormato(linha, coluna, formato);
    } else if (formato == *f) {
        CTabelaGradeTexto::DefineFormato(linha, coluna, FormatoGrade{});
    } else if (formato == FormatoGrade{}) {
        FormatoGrade padrao;
        padrao.crTexto = kCorPropriaPadrao;
        CTabelaGradeTexto::DefineFormato(linha, coluna, padrao);
    } else {
        CTabelaGradeTexto::DefineFormato(linha, coluna, formato);
    }
}

void CTabelaGradeResultado::Reordena(int primeira, const std::vector<int>& ordem) {
    if (!m_valores.empty()) {
        if (primeira != 1 || !ValoresValidos() || ordem.size() + 1 != static_cast<std::size_t>(GetNumberRows())) {
            LimpaValores();
        } else {
            const auto colunas = static_cast<std::size_t>(GetNumberCols());
            std::vector<double, AlocadorGrande<double>> novos(m_valores.size());
            for (std::size_t k = 0; k < ordem.size(); ++k) {
                const auto de = static_cast<std::size_t>(ordem[k]);
                std::copy_n(m_valores.begin() + static_cast<std::ptrdiff_t>(de * colunas), colunas,
                            novos.begin() + static_cast<std::ptrdiff_t>(k * colunas));
            }
            m_valores = std::move(novos);
        }
    }
    CTabelaGradeTexto::Reordena(primeira, ordem);
}

bool CTabelaGradeResultado::ValoresValidos() const {
    auto* t = const_cast<CTabelaGradeResultado*>(this);
    const int linhas = t->GetNumberRows() - 1;
    return linhas >= 0 &&
           m_valores.size() == static_cast<std::size_t>(linhas) * static_cast<std::size_t>(t->GetNumberCols());
}

void CTabelaGradeResultado::IniciaValores() {
    const int linhas = std::max(GetNumberRows() - 1, 0);
    m_valores.assign(static_cast<std::size_t>(linhas) * static_cast<std::size_t>(GetNumberCols()),
                     std::numeric_limits<double>::quiet_NaN());
}

double* CTabelaGradeResultado::ValoresLinha(int linha) {
    if (linha < 1 || linha >= GetNumberRows() || !ValoresValidos() || m_valores.empty()) return nullptr;
    return m_valores.data() + static_cast<std::size_t>(linha - 1) * static_cast<std::size_t>(GetNumberCols());
}

bool CTabelaGradeResultado::ValoresColuna(int coluna, int primeira, std::vector<double>& valores) const {
    auto* t = const_cast<CTabelaGradeResultado*>(this);
    const int colunas = t->GetNumberCols();
    if (primeira != 1 || coluna < 0 || coluna >= colunas || m_valores.empty() || !ValoresValidos())
        return false;
    const int linhas = t->GetNumberRows() - 1;
    valores.resize(static_cast<std::size_t>(linhas));
    bool bAlgum = false;
    for (int r = 0; r < linhas; ++r) {
        const double v = m_valores[static_cast<std::size_t>(r) * static_cast<std::size_t>(colunas) +
                                   static_cast<std::size_t>(coluna)];
        valores[static_cast<std::size_t>(r)] = v;
        bAlgum = bAlgum || std::isfinite(v);
    }
    return bAlgum;
}

CTabelaGradeTexto* MontaGradeResultado(CGridModelo& g, const std::vector<std::string>& titulos,
                                       int colunasFixas) {
    auto* t = new CTabelaGradeResultado(1, static_cast<int>(titulos.size()));
    g.DefineTabela(t, 1, colunasFixas);
    g.EnableEditing(false);
    g.SetSelectionMode(wxGrid::wxGridSelectRows);
    g.DefineImpressaoWysiwyg(true);
    g.DefineClassificacaoCabecalho(true);
    g.m_bGravaClassificacao = false;
    for (std::size_t c = 0; c < titulos.size(); ++c) {
        const int col = static_cast<int>(c);
        t->DefineTexto(0, col, titulos[c]);
        FormatoGrade f;
        f.bNegrito = true;
        f.alinhamento = AlinhamentoGrade::Centro;
        t->DefineFormato(0, col, f);
    }
    return t;
}

namespace grade_resultado {

void Inicia(CGridModelo& g, CTabelaGradeTexto& t, int n,
            const std::function<AlinhamentoGrade(int coluna)>& alinhamento) {
    g.BeginBatch();
    const int atuais = t.GetNumberRows() - 1;
    if (atuais > n)
        t.DeleteRows(static_cast<size_t>(n + 1), static_cast<size_t>(atuais - n));
    else if (atuais < n)
        t.AppendRows(static_cast<size_t>(n - atuais));
    const int fixas = t.ColunasFixas();
    std::vector<FormatoGrade> formatos;
    for (int c = 0; c < t.GetNumberCols(); ++c) {
        FormatoGrade f;
        f.bNegrito = c < fixas;
        f.alinhamento = alinhamento(c);
        f.bSomenteLeitura = true;
        formatos.push_back(f);
    }
    if (auto* compartilhada = dynamic_cast<CTabelaGradeResultado*>(&t)) {
        compartilhada->DefineFormatosDados(formatos);
        compartilhada->LimpaValores();
    } else {
        for (int r = 1; r <= n; ++r)
            for (int c = 0; c < t.GetNumberCols(); ++c)
                t.DefineFormato(r, c, formatos[static_cast<std::size_t>(c)]);
    }
}

void Termina(CGridModelo& g) {
    g.SincronizaTamanho();
    g.EndBatch();
    g.ForceRefresh();
}

} // namespace grade_resultado

void PreencheGradeResultadoPorLinha(CGridModelo& g, CTabelaGradeTexto& t, int n,
                                    const std::function<void(int i, std::string* celulas)>& formata,
                                    const std::function<AlinhamentoGrade(int coluna)>& alinhamento) {
    n = std::max(n, 0);
    grade_resultado::Inicia(g, t, n, alinhamento);
    // A few thousand rows a thread: below that, starting one costs more than it saves.
    EmPartes(static_cast<std::size_t>(n), 8192, 4, [&](std::size_t inicio, std::size_t fim) {
        for (std::size_t i = inicio; i < fim; ++i)
            formata(static_cast<int>(i), t.TextosLinha(static_cast<int>(i) + 1));
    });
    grade_resultado::Termina(g);
}

void PreencheGradeResultadoPorLinha(
    CGridModelo& g, CTabelaGradeTexto& t, int n,
    const std::function<void(int i, std::string* celulas, double* valores)>& formata,
    const std::function<AlinhamentoGrade(int coluna)>& alinhamento) {
    n = std::max(n, 0);
    grade_resultado::Inicia(g, t, n, alinhamento);
    auto* r = dynamic_cast<CTabelaGradeResultado*>(&t);
    if (r) r->IniciaValores();
    const auto colunas = static_cast<std::size_t>(t.GetNumberCols());
    EmPartes(static_cast<std::size_t>(n), 8192, 4, [&](std::size_t inicio, std::size_t fim) {
        std::vector<double> local; // where a table keeps no figures
        for (std::size_t i = inicio; i < fim; ++i) {
            const int linha = static_cast<int>(i) + 1;
            double* valores = r ? r->ValoresLinha(linha) : nullptr;
            if (!valores) {
                local.assign(colunas, std::numeric_limits<double>::quiet_NaN());
                valores = local.data();
            }
            formata(static_cast<int>(i), t.TextosLinha(linha), valores);
        }
    });
    grade_resultado::Termina(g);
}

void DefineValoresResultado(CTabelaGradeTexto& t,
                            const std::function<void(int i, double* valores)>& valor) {
    auto* r = dynamic_cast<CTabelaGradeResultado*>(&t);
    if (!r) return;
    r->IniciaValores();
    for (int linha = 1; linha < r->GetNumberRows(); ++linha)
        valor(linha - 1, r->ValoresLinha(linha));
}

void AjustaColunasResultado(CGridModelo& g, CTabelaGradeTexto&) {
    g.AlargaAosTextos(0, true);
}

int ClassificaGradeResultado(CGridModelo& g, int coluna, bool bCrescente) {
    g.ClassificaColuna(coluna, bCrescente);
    g.ForceRefresh();
    if (g.GetNumberRows() <= 1) return 0;
    const int linha = std::max(1, g.GetGridCursorRow());
    g.SetGridCursor(linha, std::max(0, g.GetGridCursorCol() - 1));
    g.SelectRow(linha);
    return linha;
}
