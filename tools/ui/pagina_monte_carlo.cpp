// The Monte Carlo window's list page: fictitious properties to appraise drawn from the
// sample, projected like the projection window's list and never stored in the model.
#include "model/ui/quelto_doc.h"
#include "network/rede_neural.h"
#include "shell/controles/ids_comando.h"
#include "shell/data/dados_adicionar_dlg.h"
#include "shell/data/dados_editar_view.h"
#include "shell/grade/grid_modelo.h"
#include "shell/nucleo/comandos_modelo.h"
#include "tools/monte_carlo.h"
#include "tools/ui/janela_projecao.h"
#include "tools/ui/paginas_projecao.h"

#include <wx/utils.h>

#include <algorithm>
#include <memory>

namespace {

// The list's cells as the network reads them.
class TextosLista : public GradeTextos {
public:
    // Reads each cell through the rows' Texto; it holds a reference, so it is used only while the
    // rows exist, as a local in ProjetaGrade.
    explicit TextosLista(const GradeRegistros& r) : m_r(r) {}
    std::string TextoCelula(int linha, int coluna) const override { return m_r.Texto(linha, coluna); }

private:
    const GradeRegistros& m_r;
};

} // namespace

CMonteCarloSimulaView::CMonteCarloSimulaView(wxWindow* pai, CQueltoDoc& doc, CProjetarFormView& form,
                                             int nLinhas)
    : CProjetarDadosView(pai, doc, form, SemRegistros{}) {
    // The row count is kept between 1 and MAX_LINHAS_MONTE_CARLO.
    SimulaMonteCarlo(std::clamp(nLinhas, 1, MAX_LINHAS_MONTE_CARLO));
}

int CMonteCarloSimulaView::PerguntaQuantidade(wxWindow* pai) {
    CDadosAdicionar dlg(pai);
    dlg.m_nQuantidade = MAX_LINHAS_MONTE_CARLO;
    dlg.m_bSemCancelar = true;
    // Any answer but OK gives one row; an OK count is clamped to the same range.
    if (dlg.ShowModal() != wxID_OK) return 1;
    return std::clamp(dlg.m_nQuantidade, 1, MAX_LINHAS_MONTE_CARLO);
}

void CMonteCarloSimulaView::SimulaMonteCarlo(int nLinhas) {
    wxBusyCursor espera;
    CQueltoDoc& doc = Documento();
    // LeRegistrosTrabalho reads through a copy of the header, while the simulation gets the
    // document's own header.
    auto copia = std::make_unique<CabecalhoModelo>(*doc.Cabecalho());
    ListaTrabalho trabalho;
    LeRegistrosTrabalho(doc.Modelo().Caminho(), *copia, trabalho);
    // The rows open as a generated list, whose current row SelecionaAvaliando never records in the
    // model.
    Editor().AbreGerada(::SimulaMonteCarlo(*doc.Cabecalho(), trabalho, nLinhas));
    // The address columns stay hidden; the list opens at its first row and value.
    CGridModelo& grade = Editor().Grade();
    for (int c = PRIMEIRA_COLUNA_TEXTO; c < PRIMEIRA_COLUNA_VALOR; ++c)
        grade.SetColSize(c, 0);
    if (grade.GetNumberRows() > 1) {
        grade.SetGridCursor(1, PRIMEIRA_COLUNA_VALOR);
        Editor().AtualizaBarra(1, PRIMEIRA_COLUNA_VALOR);
    }
    grade.Scroll(0, 0);
    grade.ForceRefresh();
}

void CMonteCarloSimulaView::ProjetaGrade() {
    Formulario().ProjetaTodos();
    GradeRegistros& r = Editor().Registros();
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    const TextosLista textos(r);
    // ProjetaTodos first writes every row's figures; the network column res + 3 is then
    // overwritten by AvaliaGradeRNA for each row with no missing value.
    const int rna = r.PrimeiroResultado() + 3;
    for (int i = 0; i < r.Linhas(); ++i)
        if (!r.FaltaValor(i + 1)) r.DefineResultado(i + 1, rna, AvaliaGradeRNA(cab, textos, i));
    Editor().Grade().AlargaAosTextos(PRIMEIRA_COLUNA_VALOR + r.PrimeiroResultado());
    Editor().Grade().ForceRefresh();
    // Reloads the current row's values into the form's items.
    Formulario().CarregaAvaliando();
}

bool CMonteCarloSimulaView::ExecutaComando(int id) {
    // Saving goes to the editor; the state reported for this id is a default EstadoComando.
    if (id == cmd::SALVAR) {
        Editor().Salva();
        return true;
    }
    return CProjetarDadosView::ExecutaComando(id);
}

std::optional<CPaginaResultado::EstadoComando> CMonteCarloSimulaView::Estado(int id) const {
    if (id == cmd::SALVAR) return EstadoComando{};
    return CProjetarDadosView::Estado(id);
}
