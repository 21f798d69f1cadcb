/*
 * Shows one row of the projection window's list as an editable property grid and projects its
 * estimate. Prepara builds one item per enabled explanatory variable (the model's last variable is
 * never an item) plus five address items, PreparaEstatisticas puts the sample's mean, minimum and
 * maximum in the items' help texts, and CarregaAvaliando copies the current row's cells into the
 * items. Edits go back to the list: address items are written at once, while variables go through
 * a deferred AlteraVariavel that validates the text and may ask about extrapolation. ProjetaLinha
 * evaluates the network and the regression for a row and writes its four result columns; it fills
 * the frame's pane and m_Pontos only for the current row. m_nAvaliando is zero-based, and the
 * list's text and result calls take it plus one.
 */
#include "tools/ui/descricao_grade.h"
#include "model/cp1252.h"
#include "model/numeros.h"
#include "model/ui/quelto_doc.h"
#include "network/rede_neural.h"
#include "resources/textos.h"
#include "results/formato.h"
#include "shell/data/dados_editar_view.h"
#include "shell/grade/grid_modelo.h"
#include "shell/data/notificador_janela.h"
#include "shell/janelas/janelas_resultado.h"
#include "tools/ui/janela_projecao.h"
#include "tools/ui/paginas_projecao.h"
#include "tools/relatorio_avaliando.h"

#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstring>

namespace {

// Turns the UTF-8 text that the model and list functions return into a wxString.
wxString U(const std::string& s) {
    return wxString::FromUTF8(s);
}

// The item's editor opened and focused, its text selected. The grid is scrolled to the item
// first: an editor made below the visible rows upsets GTK.
void EditaItem(wxPropertyGridManager* grade, wxPGProperty* item) {
    if (!item) return;
    grade->GetGrid()->EnsureVisible(item);
    grade->SelectProperty(item, true);
}

// The address items, their row fields and the characters each keeps.
constexpr std::size_t kEnderecos = 5;
// Order matters: item ei shows list column PRIMEIRA_COLUNA_TEXTO + i, and PreencheRelatorio fills
// the report's fields in this same order.
const char* const kNomesEndereco[kEnderecos] = {"Endereço", "Complemento", "Bairro", "Municipio", "UF"};

// The five lines of the printed page's address and the variables' lines, then the results.
class ImpressaoEstimativa : public PaginasImpressao {
public:
    // Keeps a reference to the form; the form creates and owns this object in Impressao, so it
    // never outlives the form.
    explicit ImpressaoEstimativa(CProjetarFormView& form) : m_form(form) {}
    std::vector<std::pair<int, std::string>> linhas; // font index, text
    int Prepara(ContextoImpressao& c) override {
        // LinhasImpressao picks fonts by index into this list: 3 for headings and 0 for text,
        // while 5 is the title's.
        c.fontes = {c.Fonte("Tahoma", 85),      c.Fonte("Tahoma", 85, true),
                    c.Fonte("Tahoma", 100),     c.Fonte("Tahoma", 100, true, true),
                    c.Fonte("Symbol", 100),     c.Fonte("Tahoma", 160)};
        c.Mede(c.fontes[2], c.fontes[0], 1.1);
        // The lines are taken once here, so the pages printed match the page count returned below.
        linhas = m_form.LinhasImpressao();
        // The area holds linhasPagina + 6 lines: the first page prints from line 7, a
        // continuation page (many variables) from line 4, both a line short of the bottom.
        m_nPrimeira = std::max(1, c.linhasPagina - 2);
        // max(1, …) keeps both counts positive, so a tiny print area still advances through the
        // lines and the division below never divides by zero.
        m_nDemais = std::max(1, c.linhasPagina + 1);
        const int resto = static_cast<int>(linhas.size()) - m_nPrimeira;
        // Example: with linhasPagina 40, the first page takes 38 lines and each further page 41;
        // 100 lines leave 62, giving 1 + (62 + 40) / 41 = 3 pages.
        return 1 + (resto > 0 ? (resto + m_nDemais - 1) / m_nDemais : 0);
    }
    void ImprimePagina(ContextoImpressao& c, int pagina) override {
        std::size_t inicio = 0, fim = 0;
        double linha = 7;
        if (pagina == 1) {
            // The title centred on line 4; the model's name is among the lines below.
            c.dc.SetFont(c.fontes[5]);
            const int largura = c.dc.GetTextExtent(wxString::FromUTF8("Estimativas")).x;
            c.Texto("Estimativas", c.area.esquerda + (c.Largura() - largura) / 2, c.Y(4));
            fim = std::min<std::size_t>(linhas.size(), static_cast<std::size_t>(m_nPrimeira));
        } else {
            // Later pages start after the first page's lines: with counts of 38 and 41, page 3
            // starts at line index 38 + 41 = 79.
            inicio = static_cast<std::size_t>(m_nPrimeira + (pagina - 2) * m_nDemais);
            fim = std::min(linhas.size(), inicio + static_cast<std::size_t>(m_nDemais));
            linha = 4;
        }
        for (std::size_t i = inicio; i < fim; ++i, linha += 1) {
            // Each line's font comes from the index that LinhasImpressao paired with it.
            c.dc.SetFont(c.fontes[static_cast<std::size_t>(linhas[i].first)]);
            c.Texto(linhas[i].second, c.area.esquerda, c.Y(linha));
        }
    }

private:
    CProjetarFormView& m_form;
    int m_nPrimeira = 1;
    int m_nDemais = 1;
};

} // namespace

// The caption sits above the grid, and the grid takes the remaining height; the grid's single page
// is filled later by Prepara.
CProjetarFormView::CProjetarFormView(wxWindow* pai, CQueltoDoc& doc)
    : CPaginaResultado(pai, doc, ModoAtualizacao::PreparaUmaVez) {
    m_pLegenda = new wxStaticText(this, 1027, wxString::FromUTF8(Texto(250)),
                                  wxDefaultPosition, wxDefaultSize,
                                  wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    m_pLegenda->SetBackgroundColour(wxColour(128, 128, 128));
    m_pLegenda->SetForegroundColour(*wxWHITE);
    m_pLegenda->SetFont(m_pLegenda->GetFont().Bold());
    m_pGrade = new wxPropertyGridManager(this, 1111, wxDefaultPosition, wxSize(300, 400),
                                         wxPG_SPLITTER_AUTO_CENTER);
    MostraDescricao(m_pGrade);
    m_pGrade->AddPage();
    // Value changes reach AoMudar; characters are bound on the inner grid, where keys arrive while
    // no editor is open.
    m_pGrade->Bind(wxEVT_PG_CHANGED, &CProjetarFormView::AoMudar, this);
    m_pGrade->GetGrid()->Bind(wxEVT_CHAR, &CProjetarFormView::AoDigitarNaGrade, this);
    auto* s = new wxBoxSizer(wxVERTICAL);
    s->Add(m_pLegenda, 0, wxEXPAND);
    s->Add(m_pGrade, 1, wxEXPAND | wxBOTTOM, 1);
    SetSizer(s);
}

CProjetarFormView::~CProjetarFormView() = default;

const std::vector<int>& CProjetarFormView::Repassados() const {
    return RepassadosProjecao();
}

// Null when the page's window is not a CProjetarFrame; callers check for that before use.
CFrameIntervalo* CProjetarFormView::Intervalo() const {
    auto* j = dynamic_cast<CProjetarFrame*>(Janela());
    return j ? j->Intervalo() : nullptr;
}

// Needs the page's window to be a CProjetarFrame: the rows read and written throughout belong to
// its list's editor.
GradeRegistros& CProjetarFormView::Registros() const {
    auto* j = dynamic_cast<CProjetarFrame*>(Janela());
    return j->Lista()->Editor().Registros();
}

void CProjetarFormView::AtualizaLista() const {
    auto* j = dynamic_cast<CProjetarFrame*>(Janela());
    if (!j) return;
    CDadosEditarView& editor = j->Lista()->Editor();
    // A result ("Indeterminado" among them) reads whole.
    editor.Grade().AlargaAosTextos(PRIMEIRA_COLUNA_VALOR + editor.Registros().PrimeiroResultado());
    editor.Grade().ForceRefresh();
}

int CProjetarFormView::NumeroAvaliandos() const {
    return Registros().Linhas();
}

std::string CProjetarFormView::Legenda() const {
    // Example: with m_nAvaliando 2 and ten rows, the caption text ends in " - 3/10".
    return FormataC("%s - %i/%i", Texto(250), m_nAvaliando + 1, NumeroAvaliandos());
}

void CProjetarFormView::AtualizaLegenda() {
    m_pLegenda->SetLabel(U(Legenda()));
}

void CProjetarFormView::Prepara() {
    CabecalhoModelo& cab = *Documento().Cabecalho();
    // A negative stored position is reset to 0 in the model's header itself.
    if (cab.nAvaliandoAtual < 0) cab.nAvaliandoAtual = 0;
    m_nAvaliando = cab.nAvaliandoAtual;
    m_nVariavelArea = cab.nVariavelArea;
    m_bValorUnitario = cab.bValorUnitario != 0;
    m_nIndiceArea = -1;
    const int nVar = std::clamp(cab.nVariaveis, 0, MAX_VARIAVEIS);
    // The area variable is kept only if it is an enabled explanatory variable; the last variable
    // (nVar - 1) is the dependent and is never one.
    if (m_nVariavelArea >= 0 && (m_nVariavelArea >= nVar - 1 || !cab.bHabilitada[m_nVariavelArea]))
        m_nVariavelArea = -1;
    // m_nIndiceArea becomes the area variable's position among the enabled variables, which is its
    // index in the x vector that ProjetaLinha builds the same way. Example: enabled v0, v2 and v3
    // with area v2 gives 1.
    int p = 0;
    for (int v = 0; v < nVar - 1; ++v)
        if (cab.bHabilitada[v]) {
            if (v == m_nVariavelArea) m_nIndiceArea = p;
            ++p;
        }
    m_Pontos = {};
    // With no rows this gives 0.
    m_nAvaliando = std::clamp(m_nAvaliando, 0, std::max(0, NumeroAvaliandos() - 1));

    wxPropertyGridPage* pag = m_pGrade->GetPage(0);
    pag->Append(new wxPropertyCategory(wxString::FromUTF8("Variáveis"), "Variaveis"));
    // m_pItens is indexed by variable number and holds null for disabled variables and for every
    // slot from nVar - 1 on; each loop over it skips the nulls. The names "v<n>" and "e<i>" are
    // parsed back in AoMudar.
    m_pItens.assign(static_cast<std::size_t>(MAX_VARIAVEIS), nullptr);
    for (int v = 0; v < nVar - 1; ++v) {
        if (!cab.bHabilitada[v]) continue;
        m_pItens[static_cast<std::size_t>(v)] = pag->Append(
            new wxStringProperty(U(Cp1252ParaUtf8(cab.szNomes[v])), wxString::Format("v%d", v)));
    }
    pag->Append(new wxPropertyCategory(wxString::FromUTF8("Endereço"), "Endereco"));
    for (std::size_t i = 0; i < kEnderecos; ++i)
        pag->Append(new wxStringProperty(U(kNomesEndereco[i]), wxString::Format("e%zu", i)));
    AtualizaLegenda();
    Layout();
}

void CProjetarFormView::PreparaEstatisticas() {
    CQueltoDoc& doc = Documento();
    const bool bCarregados = doc.DadosCarregados();
    // Data not yet loaded is loaded for the statistics and freed afterwards; a failed load leaves
    // m_est and the help texts as they were.
    if (!bCarregados && !doc.CarregaDados()) return;
    NotificadorJanela avisos(this);
    m_est.PreparaEstatisticas(*doc.Cabecalho(), doc.Dados(), &avisos);
    if (!bCarregados) doc.LiberaDados();

    const CabecalhoModelo& cab = *doc.Cabecalho();
    // p is the item's position among the enabled variables, which is the index the statistics
    // vectors are read by; help texts are set only when the statistics are prepared.
    int p = 0;
    for (int v = 0; v < static_cast<int>(m_pItens.size()); ++v) {
        wxPGProperty* item = m_pItens[static_cast<std::size_t>(v)];
        if (!item) continue;
        if (m_est.Preparada() && p < static_cast<int>(m_est.Medias().size())) {
            const auto P = static_cast<std::size_t>(p);
            const int d = cab.nCasasDecimais[v];
            item->SetHelpString(U(FormataC("Valor Médio: %s, Mínimo: %s, Máximo: %s",
                                           FormataNumero(m_est.Medias()[P], d).c_str(),
                                           FormataNumero(m_est.Minimos()[P], d).c_str(),
                                           FormataNumero(m_est.Maximos()[P], d).c_str())));
        }
        ++p;
    }
}

void CProjetarFormView::Recalcula() {
    PreparaEstatisticas();
    if (CFrameIntervalo* f = Intervalo()) {
        // The frame's estimate choice is editable only when the statistics are prepared and the
        // dependent variable is logarithmic.
        f->EstimativaSomenteLeitura(!m_est.Preparada() || !m_est.DependenteLogaritmica());
        f->PreencheCorrelacao(*Documento().Cabecalho());
    }
    // The list projects its rows in its own way (the Monte Carlo list's network value); a
    // list that keeps its rows as they came only shows the current one at first.
    CProjetarDadosView* lista = nullptr;
    if (auto* j = dynamic_cast<CProjetarFrame*>(Janela())) lista = j->Lista();
    if (lista && PrimeiraAtualizacao() && !lista->ProjetaAoAbrir())
        CarregaAvaliando(false);
    else if (lista)
        lista->ProjetaGrade();
    // After the first update, the page that j->Pontos() returns is posted PROJETAR_VALORES so it
    // redraws from the new m_Pontos.
    if (!PrimeiraAtualizacao())
        if (auto* j = dynamic_cast<CProjetarFrame*>(Janela()))
            j->PostaPagina(j->Pontos(), cmdproj::PROJETAR_VALORES);
}

void CProjetarFormView::CarregaAvaliando(bool bProjeta) {
    GradeRegistros& R = Registros();
    // With no rows, the items keep their values and nothing is projected.
    if (R.Linhas() == 0) return;
    m_nAvaliando = std::clamp(m_nAvaliando, 0, R.Linhas() - 1);
    for (std::size_t i = 0; i < kEnderecos; ++i)
        if (wxPGProperty* p = m_pGrade->GetPropertyByName(wxString::Format("e%zu", i)))
            p->SetValueFromString(
                U(R.Texto(m_nAvaliando + 1, PRIMEIRA_COLUNA_TEXTO + static_cast<int>(i))));
    // Each variable item shows the cell at PRIMEIRA_COLUNA_VALOR plus its variable number, so the
    // columns of disabled variables are skipped rather than packed together.
    for (std::size_t v = 0; v < m_pItens.size(); ++v)
        if (wxPGProperty* p = m_pItens[v])
            p->SetValueFromString(
                U(R.Texto(m_nAvaliando + 1, PRIMEIRA_COLUNA_VALOR + static_cast<int>(v))));
    m_pGrade->GetGrid()->Refresh();
    AtualizaLegenda();
    if (bProjeta) ProjetaValores();
}

void CProjetarFormView::ProjetaValores() {
    if (NumeroAvaliandos() == 0) return;
    // Only the current row fills the frame and m_Pontos; the list's column widths then follow the
    // new results.
    ProjetaLinha(m_nAvaliando, true);
    AtualizaLista();
}

void CProjetarFormView::ProjetaTodos() {
    // Rows are projected without touching the frame, so the frame's figures stay those of the last
    // projection of the current row.
    for (int i = 0; i < NumeroAvaliandos(); ++i)
        ProjetaLinha(i, false);
    AtualizaLista();
}

// Returns true only when the regression's figures were written to row i, which is zero-based.
bool CProjetarFormView::ProjetaLinha(int i, bool bAtual) {
    CFrameIntervalo* f = Intervalo();
    if (!f || !m_est.Preparada()) return false;
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    GradeRegistros& R = Registros();
    const std::vector<double>& valores = R.Linha(i).valores;
    const int nVar = std::clamp(cab.nVariaveis, 0, MAX_VARIAVEIS);
    const int res = R.PrimeiroResultado();
    // The results must start right after the nVar - 1 explanatory columns, and the row must hold
    // those plus four results: mean, lower bound, upper bound and network value. Example: nVar 5
    // needs 4 + 4 = 8 values.
    if (res != nVar - 1 || static_cast<int>(valores.size()) < nVar + 3) return false;
    const double area =
        m_nVariavelArea >= 0 ? valores[static_cast<std::size_t>(m_nVariavelArea)] : 0.0;
    // x keeps only the enabled variables, in variable order, matching the statistics' indexing and
    // m_nIndiceArea.
    std::vector<double> x;
    for (int v = 0; v < nVar - 1; ++v)
        if (cab.bHabilitada[v]) x.push_back(valores[static_cast<std::size_t>(v)]);
    if (R.FaltaValor(i + 1)) {
        // A characteristic not typed yet: no figure for the row, none of another row beside
        // it in the pane.
        R.LimpaResultados(i + 1);
        if (bAtual) {
            f->LimpaResultados();
            m_Pontos = {};
        }
        return false;
    }
    // A row whose values are all zero, or one with no enabled variable, is left as it is.
    bool bAlgum = false;
    for (double xi : x)
        bAlgum = bAlgum || xi != 0;
    if (!bAlgum) return false;
    // The network value goes to column res + 3 before the equation's range check, so it is written
    // even for a refused row.
    const ValoresRNA rna = CalculaValoresRNA(AvaliaRNA(cab, x), m_bValorUnitario, area);
    if (bAtual) f->MostraRNA(rna);
    R.DefineResultado(i + 1, res + 3, rna.dCelula);
    // Position in x of a value the equation refuses, or negative when all values are accepted.
    const int recusada = m_est.PosicaoRecusada(x);
    if (recusada >= 0) {
        // No estimate at a value the equation cannot take: the row and the frame show none
        // rather than the figures of the values typed before.
        for (int k = 0; k < 3; ++k)
            R.DefineResultado(i + 1, res + k, 0.0);
        // Other rows stop silently; for the current row, the pane is cleared, the network figure
        // is kept and one warning is shown.
        if (!bAtual) return false;
        f->LimpaResultados();
        f->MostraRNA(rna);
        m_Pontos = {};
        // Maps the position in x back to a variable number by counting enabled variables. Example:
        // with enabled v0, v2 and v3, a recusada of 1 stops at v 2.
        int v = 0;
        for (int p = -1; v < nVar - 1; ++v)
            if (cab.bHabilitada[v] && ++p == recusada) break;
        NotificadorJanela avisos(this);
        avisos.Mensagem(TextoFormatado(390, NomeVariavel(cab, v),
                                       FormataNumero(x[static_cast<std::size_t>(recusada)],
                                                     cab.nCasasDecimais[v])),
                        IconeMensagem::Exclamacao, {});
        return false;
    }
    // The t value follows the frame's confidence level; when there is no projection, the row's
    // regression columns keep their earlier contents.
    const double t = ValorTProjecao(m_est, f->NivelConfianca());
    const auto r = m_est.Projeta(x, t);
    if (!r) return false;
    const int adotada = f->EstimativaAdotada();
    const PublicacaoProjecao pub =
        CalculaPublicacao(*r, adotada, m_bValorUnitario, m_nVariavelArea, area);
    // Columns res, res + 1 and res + 2 take the adopted estimate's mean and its lower and upper
    // interval bounds.
    R.DefineResultado(i + 1, res, pub.dProprio[PUB_MEDIO]);
    R.DefineResultado(i + 1, res + 1, pub.dProprio[PUB_MINIMO_IC]);
    R.DefineResultado(i + 1, res + 2, pub.dProprio[PUB_MAXIMO_IC]);
    if (!bAtual) return true;
    // Figures are shown with the dependent variable's decimal places.
    f->MostraPublicacao(pub, m_bValorUnitario, cab.nCasasDecimais[nVar - 1]);
    f->AtualizaRotulos(m_bValorUnitario);
    // The max/min points are built only when an area variable is enabled.
    if (m_nIndiceArea >= 0) m_est.ProjetaPontos(x, m_nIndiceArea, t, adotada, m_Pontos);
    return true;
}

void CProjetarFormView::NavegaRegistro(int id) {
    const int n = NumeroAvaliandos();
    if (n == 0) return;
    // Steps one row and stops at either end without wrapping; any other id changes nothing.
    if (id == cmdproj::AVANCAR && m_nAvaliando + 1 < n)
        ++m_nAvaliando;
    else if (id == cmdproj::VOLTAR && m_nAvaliando > 0)
        --m_nAvaliando;
    else
        return;
    SelecionaAvaliando(m_nAvaliando);
}

void CProjetarFormView::SelecionaAvaliando(int i) {
    const int n = NumeroAvaliandos();
    if (n == 0) return;
    m_nAvaliando = std::clamp(i, 0, n - 1);
    // A generated list's place is not the model's.
    if (!Registros().Gerada()) Documento().Cabecalho()->nAvaliandoAtual = m_nAvaliando;
    CarregaAvaliando();
}

void CProjetarFormView::AoMudar(wxPropertyGridEvent& e) {
    wxPGProperty* p = e.GetProperty();
    if (!p) return;
    const wxString nome = p->GetName();
    long i = 0;
    // The weak reference drops the deferred call if the view is destroyed first; the text is read
    // now, while the event's item still holds it.
    if (nome.StartsWith("v") && nome.Mid(1).ToLong(&i)) {
        const wxString texto = p->GetValueAsString();
        // The question waits until the grid's event is over.
        wxWeakRef<CProjetarFormView> eu(this);
        CallAfter([eu, i, texto] {
            if (eu) eu->AlteraVariavel(static_cast<int>(i), texto);
        });
    } else if (nome.StartsWith("e") && nome.Mid(1).ToLong(&i) && i >= 0 &&
               i < static_cast<long>(kEnderecos)) {
        const auto k = static_cast<std::size_t>(i);
        // With no rows, the address stays only in the grid.
        if (NumeroAvaliandos() == 0) return;
        // Only an Alterada result marks the document modified and refreshes the list.
        if (Registros().DefineTexto(m_nAvaliando + 1, PRIMEIRA_COLUNA_TEXTO + static_cast<int>(k),
                                    p->GetValueAsString().utf8_string()) ==
            ResultadoEdicao::Alterada) {
            Documento().ModificaPelasGrades(); // an edit of the list, as typed there
            AtualizaLista();
        }
        // Chosen inside the grid's event, the next item would lose the keys to the grid.
        if (k + 1 < kEnderecos) {
            wxWeakRef<CProjetarFormView> eu(this);
            CallAfter([eu, k] {
                if (eu) EditaItem(eu->m_pGrade, eu->m_pGrade->GetProperty(wxString::Format("e%zu", k + 1)));
            });
        }
    }
}

// The grid keeps the keys when an item was chosen by a click on its caption; the grid would
// drop a typed character: it starts editing the item instead, as in the list's cells.
void CProjetarFormView::AoDigitarNaGrade(wxKeyEvent& e) {
    wxPropertyGrid* g = m_pGrade->GetGrid();
    wxPGProperty* p = g->GetSelection();
    const wxChar c = e.GetUnicodeKey();
    // These keys are left to the grid: no selection, a category, an editor that already has focus,
    // keys with modifiers, keys with no character, control characters and Delete.
    if (!p || p->IsCategory() || g->IsEditorFocused() || e.HasModifiers() || c == WXK_NONE ||
        c < WXK_SPACE || c == WXK_DELETE) {
        e.Skip();
        return;
    }
    // The event is not skipped, so the character reaches the item only through WriteText, which
    // replaces the item's selected text.
    g->SelectProperty(p, true);
    if (auto* t = dynamic_cast<wxTextCtrl*>(g->GetEditorControl())) {
        t->SelectAll();
        t->WriteText(wxString(c));
    }
}

void CProjetarFormView::AlteraVariavel(int v, wxString texto) {
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    // v is the variable number parsed from the item's name; if it is out of range or the variable
    // is disabled, nothing happens.
    wxPGProperty* item = v >= 0 && v < static_cast<int>(m_pItens.size()) ? m_pItens[static_cast<std::size_t>(v)]
                                                                     : nullptr;
    if (!item) return;
    // A refused value leaves the list as it was: the item goes back to the list's value, the
    // one the estimates are made from (and printed beside), selected for correction.
    const int linha = m_nAvaliando + 1;
    const auto recusa = [&] {
        if (NumeroAvaliandos() > 0)
            item->SetValueFromString(U(Registros().Texto(linha, PRIMEIRA_COLUNA_VALOR + v)));
        EditaItem(m_pGrade, item);
    };
    // Text that is not a number, or a number beyond what a cell takes, is refused before
    // any question.
    const std::string digitado = texto.utf8_string();
    // Message 304 covers only text that is not a number; ValidaTexto, the list's own check for
    // that cell, runs only when there are rows.
    bool bNumero = NumeroDigitadoValido(digitado);
    if (!bNumero)
        NotificadorJanela(this).Mensagem(Texto(304), IconeMensagem::Pare, {});
    else if (NumeroAvaliandos() > 0)
        bNumero = Registros().ValidaTexto(linha, PRIMEIRA_COLUNA_VALOR + v, digitado);
    if (!bNumero) {
        recusa();
        return;
    }
    // Once the value is accepted, the pane's results are cleared because they no longer match the
    // row.
    if (CFrameIntervalo* f = Intervalo()) f->LimpaResultados();
    double valor = 0;
    LeNumero(digitado, valor);
    // The list receives the number rounded to the variable's decimal places, not the typed text.
    const std::string formatado = FormataNumero(valor, cab.nCasasDecimais[v]);
    // p is the item's position among the enabled variables, which is the index into the
    // statistics, as in PreparaEstatisticas.
    int p = 0;
    for (int k = 0; k < v; ++k)
        if (m_pItens[static_cast<std::size_t>(k)]) ++p;
    const auto P = static_cast<std::size_t>(p);
    // A value outside the sample's minimum-to-maximum range asks before extrapolating; any answer
    // but yes restores the list's value.
    if (m_est.Preparada() && P < m_est.Maximos().size() &&
        (valor > m_est.Maximos()[P] || valor < m_est.Minimos()[P])) {
        NotificadorJanela avisos(this);
        if (avisos.Pergunta("Deseja Extrapolar ?", BotoesPergunta::SimNao, IconeMensagem::Pergunta) !=
            RespostaPergunta::Sim) {
            recusa();
            return;
        }
        // After an accepted extrapolation, the item shows the formatted value.
        item->SetValueFromString(U(formatado));
    }
    if (NumeroAvaliandos() > 0 &&
        Registros().DefineTexto(m_nAvaliando + 1, PRIMEIRA_COLUNA_VALOR + v, formatado) ==
            ResultadoEdicao::Alterada) {
        Documento().ModificaPelasGrades(); // an edit of the list, as typed there
        AtualizaLista();
    }
    // Editing moves to the next enabled variable; after the last one, the focus is not moved.
    for (std::size_t k = static_cast<std::size_t>(v) + 1; k < m_pItens.size(); ++k)
        if (m_pItens[k]) {
            EditaItem(m_pGrade, m_pItens[k]);
            break;
        }
}

bool CProjetarFormView::ExecutaComando(int id) {
    switch (id) {
    case cmdproj::PROJETAR_VALORES:
        ProjetaValores();
        return true;
    case cmdproj::AVANCAR:
    case cmdproj::VOLTAR:
        NavegaRegistro(id);
        return true;
    default:
        // Commands this page does not handle go to the projection window's common handler.
        return ComandoComumProjecao(Documento(), id);
    }
}

std::optional<CPaginaResultado::EstadoComando> CProjetarFormView::Estado(int id) const {
    return EstadoBarraProjecao(id, {cmdproj::PROJETAR_VALORES, cmdproj::AVANCAR, cmdproj::VOLTAR});
}

void CProjetarFormView::PreencheRelatorio(DadosRelatorioAvaliando& d) const {
    // The pointers follow kNomesEndereco's order; a missing item leaves its field unchanged.
    std::string* enderecos[kEnderecos] = {&d.endereco, &d.complemento, &d.bairro, &d.municipio, &d.uf};
    for (std::size_t i = 0; i < kEnderecos; ++i)
        if (wxPGProperty* p = m_pGrade->GetPropertyByName(wxString::Format("e%zu", i)))
            *enderecos[i] = p->GetValueAsString().utf8_string();
    d.variaveis.clear();
    // Variables are added as label/value pairs in variable order, read from the grid's items.
    for (wxPGProperty* p : m_pItens)
        if (p)
            d.variaveis.emplace_back(p->GetLabel().utf8_string(), p->GetValueAsString().utf8_string());
}

std::vector<std::pair<int, std::string>> CProjetarFormView::LinhasImpressao() const {
    std::vector<std::pair<int, std::string>> l;
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    // Each pair is a font index and a text for ImpressaoEstimativa: 3 for section headings and 0
    // for lines, with empty strings giving blank lines.
    l.push_back({3, "Modelo"});
    l.push_back({0, Cp1252ParaUtf8(cab.szReferencia)});
    l.push_back({0, ""});
    l.push_back({3, "Endereço"});
    for (std::size_t i = 0; i < kEnderecos; ++i) {
        wxPGProperty* p = m_pGrade->GetPropertyByName(wxString::Format("e%zu", i));
        l.push_back({0, FormataC("%s: %s", kNomesEndereco[i],
                                 p ? p->GetValueAsString().utf8_string().c_str() : "")});
    }
    l.push_back({0, ""});
    l.push_back({3, "Variáveis"});
    for (wxPGProperty* p : m_pItens)
        if (p)
            l.push_back({0, FormataC("%s = %s", p->GetLabel().utf8_string().c_str(),
                                     p->GetValueAsString().utf8_string().c_str())});
    // The results and parameters sections appear only when the frame exists; each figure's label
    // is taken from the frame item itself.
    if (CFrameIntervalo* f = Intervalo()) {
        for (const char* cat : {"Valor Unitário", "Valor Total"}) {
            l.push_back({0, ""});
            l.push_back({3, cat});
            for (const char* item : {"Máximo IC", "Médio", "Mínimo IC"})
                l.push_back({0, FormataC("%s: %s", f->Item(cat, item)->GetLabel().utf8_string().c_str(),
                                         f->Texto(cat, item).c_str())});
        }
        l.push_back({0, ""});
        l.push_back({3, "Parâmetros"});
        for (const char* item : {"Nível de Confiança", "Estimativa pela"})
            l.push_back({0, FormataC("%s: %s", item, f->Texto("Parâmetros", item).c_str())});
    }
    return l;
}

PaginasImpressao* CProjetarFormView::Impressao() {
    // Created on the first request and kept, owned by this view.
    if (!m_pImpressao) m_pImpressao = std::make_unique<ImpressaoEstimativa>(*this);
    return m_pImpressao.get();
}
