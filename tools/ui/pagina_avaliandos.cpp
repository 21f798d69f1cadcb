#include "model/ui/quelto_doc.h"
#include "shell/data/dados_editar_view.h"
#include "shell/grade/grid_modelo.h"
#include "tools/ui/janela_projecao.h"
#include "tools/ui/paginas_projecao.h"

#include <wx/sizer.h>

namespace {

// The list printed by its grid, pages with the grid's own header and footer.
class ImpressaoLista : public PaginasImpressao {
public:
    explicit ImpressaoLista(CGridModelo& grade) : m_grade(grade) {}
    int Prepara(ContextoImpressao& c) override {
        c.FontesPadrao();
        return std::max(1, c.PreparaGrade(m_grade));
    }
    void ImprimePagina(ContextoImpressao& c, int pagina) override { c.ImprimeGrade(m_grade, pagina); }
    bool MolduraPropria(int) const override { return true; }

private:
    CGridModelo& m_grade;
};

} // namespace

CProjetarDadosView::CProjetarDadosView(wxWindow* pai, CQueltoDoc& doc, CProjetarFormView& form,
                                       SemRegistros)
    : CPaginaResultado(pai, doc, ModoAtualizacao::PreparaUmaVez), m_form(form) {
    m_pEditor = new CDadosEditarView(this, &doc, nullptr, TipoGradeRegistros::Projecao);
    m_pEditor->DefineAoEditarCelula([this](int linha, int coluna) { TerminaEdicao(linha, coluna); });
    auto* s = new wxBoxSizer(wxVERTICAL);
    s->Add(m_pEditor, 1, wxEXPAND);
    SetSizer(s);
}

CProjetarDadosView::CProjetarDadosView(wxWindow* pai, CQueltoDoc& doc, CProjetarFormView& form)
    : CProjetarDadosView(pai, doc, form, SemRegistros{}) {
    // The list is the working copy from here on: the records are read once.
    m_pEditor->Abre();
}

const std::vector<int>& CProjetarDadosView::Repassados() const {
    return RepassadosProjecao();
}

void CProjetarDadosView::AoAtualizar(int nDica) {
    // Saving: the list goes into the records before the model file is written.
    if (nDica == DICA_GRAVACAO) m_pEditor->AoAtualizar(nDica);
}

bool CProjetarDadosView::PerguntaFechamento() {
    return m_pEditor->PerguntaFechamento(false);
}

void CProjetarDadosView::ProjetaGrade() {
    m_form.ProjetaTodos();
    // The projected figures read whole, never as '#' marks.
    m_pEditor->Grade().AlargaAosTextos(PRIMEIRA_COLUNA_VALOR +
                                       m_pEditor->Registros().PrimeiroResultado());
    m_form.CarregaAvaliando();
}

void CProjetarDadosView::TerminaEdicao(int linha, int coluna) {
    GradeRegistros& r = m_pEditor->Registros();
    if (!r.EhColunaValor(coluna)) {
        m_form.CarregaAvaliando();
        return;
    }
    // The edited row is projected as the form's property, whichever row the form showed:
    // the form, the pane, the report and the sweep then all speak of the same property.
    m_form.SelecionaAvaliando(linha - 1);
    m_pEditor->Grade().AlargaAosTextos(PRIMEIRA_COLUNA_VALOR + r.PrimeiroResultado());
}

bool CProjetarDadosView::ExecutaComando(int id) {
    switch (id) {
    case cmdproj::PROJETAR_VALORES:
        ProjetaGrade();
        return true;
    case cmdproj::ADICIONAR:
        m_pEditor->IncluiDado();
        m_form.CarregaAvaliando();
        return true;
    case cmdproj::EXCLUIR:
        m_pEditor->ExcluiDados();
        m_form.CarregaAvaliando();
        return true;
    default:
        return ComandoComumProjecao(Documento(), id);
    }
}

std::optional<CPaginaResultado::EstadoComando> CProjetarDadosView::Estado(int id) const {
    return EstadoBarraProjecao(id, {cmdproj::PROJETAR_VALORES, cmdproj::ADICIONAR, cmdproj::EXCLUIR});
}

PaginasImpressao* CProjetarDadosView::Impressao() {
    if (!m_pImpressao) m_pImpressao = std::make_unique<ImpressaoLista>(m_pEditor->Grade());
    return m_pImpressao.get();
}
