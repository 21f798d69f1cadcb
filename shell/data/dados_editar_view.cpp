#include "shell/data/dados_editar_view.h"

#include "model/ui/dica_atualizacao.h"
#include "model/rodada_saida.h"
#include "model/ui/quelto_doc.h"
#include "platform/grade/nucleo/texto_grade.h"
#include "resources/textos.h"
#include "shell/controles/ids_comando.h"
#include "shell/controles/limite_texto.h"
#include "shell/data/classificar_dados_dlg.h"
#include "shell/data/dados_adicionar_dlg.h"
#include "shell/data/dados_bar.h"
#include "shell/data/dados_validar_dlg.h"
#include "shell/data/janela_dados.h"
#include "shell/data/tabela_dados.h"
#include "shell/grade/grid_cell_lim_text.h"
#include "shell/grade/grid_modelo.h"
#include "shell/grade/impressao_grade.h"
#include "shell/impressao/servicos_impressao.h"
#include "shell/nucleo/janela_modelo.h"

#include <wx/arrstr.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <set>

namespace {
constexpr int kTwips = 1440;
constexpr int ID_ALTERNA_HABILITACAO = IdWx(32833);
} // namespace

std::function<int(wxDialog&)>& CDadosEditarView::ExecutaDialogo() {
    static std::function<int(wxDialog&)> f;
    return f;
}

std::function<bool(wxPrintout&)>& CDadosEditarView::ExecutaImpressao() {
    static std::function<bool(wxPrintout&)> f;
    return f;
}

CDadosEditarView::CDadosEditarView(wxWindow* pai, CQueltoDoc* doc, CDadosBar* barra,
                                   TipoGradeRegistros tipo)
    : wxPanel(pai, tipo == TipoGradeRegistros::Dados ? 1129 : 1130), m_pDocumento(doc),
      m_pBarra(barra), m_notificador(this),
      m_pRegistros(std::make_unique<GradeRegistros>(tipo, *doc->Cabecalho(), m_notificador)) {
    m_nDpi = std::max(1, wxScreenDC().GetPPI().x);
    m_pGrade = new CGridModelo(this, 1096);
    m_pGrade->m_pDocumento = doc;
    m_pGrade->m_bGravaClassificacao = tipo == TipoGradeRegistros::Dados;
    // A heading click's sort is one of the window's edits, dropped by "Não" as the others.
    m_pGrade->m_marcaClassificacao = [this] { MarcaDocumento(); };
    m_pGrade->DefineOuvinte(this);
    m_pGrade->DefineNotificador(&m_notificador);
    m_pGrade->DefineClassificacaoCabecalho(true);
    m_pGrade->DefineImpressaoWysiwyg(true);
    m_pGrade->DefineCabecalhoQuebrado(true);
    m_pGrade->DefineComparacaoColuna([this](int c) {
        return c < PRIMEIRA_COLUNA_VALOR ? FuncaoComparacao(ComparaTexto)
                                         : FuncaoComparacao(ComparaNumerico);
    });
    auto* s = new wxBoxSizer(wxVERTICAL);
    s->Add(m_pGrade, 1, wxEXPAND | wxALL, 2);
    SetSizer(s);
    m_pGrade->Bind(wxEVT_KEY_DOWN, &CDadosEditarView::AoTecla, this);
    m_pGrade->Bind(wxEVT_CHAR, &CDadosEditarView::AoCaractere, this);
    m_pGrade->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &CDadosEditarView::AoMenu, this);
    m_pGrade->Bind(wxEVT_GRID_CELL_CHANGED, &CDadosEditarView::AoCelulaEditada, this);
    m_pGrade->m_colagem = [this](const std::string& texto) { Cola(texto); };
    m_pGrade->m_colunaValor = [](int c) { return c >= PRIMEIRA_COLUNA_VALOR; };
    m_pGrade->m_colunaTexto = [](int c) {
        return c >= PRIMEIRA_COLUNA_TEXTO && c < PRIMEIRA_COLUNA_VALOR;
    };
    // A row names its observation or property by the number in its column "Dado" (from 1);
    // a row that shows none, by itself below 1.
    m_pGrade->m_registroLinha = [this](int r) {
        return r >= 1 && r <= m_pRegistros->Linhas() ? m_pRegistros->Linha(r - 1).nNumero : -1 - r;
    };
}

CDadosEditarView::~CDadosEditarView() {
    m_pGrade->DefineOuvinte(nullptr);
    // The grid goes while the rows it shows still exist: losing the focus as it is
    // destroyed, it still asks them about the cell being left.
    DestroyChildren();
}

int CDadosEditarView::Executa(wxDialog& dlg) {
    return ExecutaDialogo() ? ExecutaDialogo()(dlg) : dlg.ShowModal();
}

bool CDadosEditarView::Abre(bool bAvisa, bool bLibera) {
    const bool bDados = m_pRegistros->Tipo() == TipoGradeRegistros::Dados;
    const bool bCarregou = m_pDocumento->CarregaDados();
    if (!bCarregou) {
        if (bAvisa) m_notificador.Mensagem(MSG_ACESSO_NEGADO, IconeMensagem::Exclamacao, {});
        if (bDados)
            m_pRegistros->Preenche(static_cast<const ListaDados*>(nullptr));
        else
            m_pRegistros->Preenche(static_cast<const ListaAvaliandos*>(nullptr));
    } else {
        if (bDados)
            m_pRegistros->Preenche(&m_pDocumento->Dados());
        else
            m_pRegistros->Preenche(&m_pDocumento->Avaliandos());
        if (bLibera) m_pDocumento->LiberaDados();
    }
    if (m_pRegistros->Modificado()) MarcaDocumento(); // a new model's first row
    GuardaClassificacao();
    MontaGrade();
    return bCarregou;
}

void CDadosEditarView::AbreGerada(const std::vector<std::vector<double>>& linhas) {
    m_pRegistros->PreencheGerada(linhas);
    MontaGrade();
}

void CDadosEditarView::MontaGrade() {
    m_pTabela = new CTabelaDados(*m_pRegistros);
    m_pGrade->DefineTabela(m_pTabela, 1, 2);
    m_pGrade->SetDefaultRowSize(m_pGrade->GetCharHeight() + 10, true);
    m_pGrade->EnableEditing(!m_pRegistros->SomenteLeitura());
    AjustaLarguras();
    m_pRegistros->ReclassificaInicial();
    m_pGrade->ForceRefresh();
    VaiPara(1, PRIMEIRA_COLUNA_TEXTO);
}

void CDadosEditarView::AjustaLarguras() {
    for (int c = 0; c < m_pRegistros->Colunas(); ++c)
        m_pGrade->SetColSize(c, m_pRegistros->LarguraColuna(c) * m_nDpi / kTwips);
    // Every heading wraps between words, never inside one; a generated list (not stored)
    // also reads its figures whole, and the texts (address, district, informant...) read
    // whole in every list. Figures are widened as they are typed: measuring 40 columns of
    // 60,000 formatted numbers would slow the opening.
    if (m_pRegistros->Gerada()) {
        m_pGrade->AlargaAosTextos(COLUNA_NUMERO);
    } else {
        m_pGrade->AlargaAosCabecalhos(COLUNA_NUMERO);
        m_pGrade->AlargaAosTextos(PRIMEIRA_COLUNA_TEXTO, false, PRIMEIRA_COLUNA_VALOR - 1);
    }
}

void CDadosEditarView::VaiPara(int linha, int coluna) {
    if (linha < 1 || linha >= m_pGrade->GetNumberRows()) return;
    m_pGrade->SetGridCursor(linha, coluna);
    if (m_pGrade->GetGridCursorRow() != linha || m_pGrade->GetGridCursorCol() != coluna) {
        // The grid kept its cursor (an entry just refused there): the bar stays with it.
        AtualizaBarra(m_pGrade->GetGridCursorRow(), m_pGrade->GetGridCursorCol());
        return;
    }
    // Only a grid on the screen scrolls: GTK's scrolled window of a grid not yet shown (the
    // window still being built, the hidden tab) may have dropped its overlay scroll bars
    // while still listening to them, and every scroll there prints criticals on stderr. An
    // unshown grid opens at its first rows anyway.
    if (m_pGrade->IsShownOnScreen()) m_pGrade->MakeCellVisible(linha, coluna);
    m_pGrade->ClearSelection();
    AtualizaBarra(linha, coluna);
}

void CDadosEditarView::MarcaDocumento() {
    // The grids (the data window's, the projection's list) hold their edits until the model
    // is saved: "Não" on closing their window drops them, and only them.
    m_pDocumento->ModificaPelasGrades();
}

CDadosEditarView::Classificacao CDadosEditarView::ClassificacaoAtual() const {
    const CabecalhoModelo& cab = *m_pDocumento->Cabecalho();
    return {cab.bClassificado, cab.bClassificacaoCrescente, cab.nChaveClassificacao};
}

void CDadosEditarView::PoeClassificacao(const Classificacao& c) {
    CabecalhoModelo& cab = *m_pDocumento->Cabecalho();
    cab.bClassificado = c.bClassificado;
    cab.bClassificacaoCrescente = c.bCrescente;
    cab.nChaveClassificacao = c.nChave;
}

bool CDadosEditarView::GravaGrade() {
    if (!m_pRegistros->Modificado() || m_pRegistros->Gerada()) return false;
    wxBusyCursor espera;
    if (!m_pDocumento->CarregaDados()) return false;
    std::vector<int> larguras;
    for (int c = 0; c < m_pRegistros->Colunas(); ++c)
        larguras.push_back(m_pGrade->GetColSize(c) * kTwips / m_nDpi);
    if (m_pRegistros->Tipo() == TipoGradeRegistros::Dados)
        return m_pRegistros->GravaGrade(m_pDocumento->Dados(), larguras);
    return m_pRegistros->GravaGrade(m_pDocumento->Avaliandos(), larguras);
}

void CDadosEditarView::AoAtualizar(int nDica) {
    if (nDica == DICA_GRAVACAO && m_pRegistros->Modificado() && !m_pRegistros->Gerada() &&
        !GravaGrade())
        m_pDocumento->Modelo().RecusaGravacao();
    if (nDica == DICA_GRAVACAO) GuardaClassificacao(); // the sort goes to the file now
    if (m_pBarra && IsShown()) {
        const bool bAberto = !m_pRegistros->Bloqueado() && !m_pRegistros->SomenteLeitura();
        m_pBarra->Texto()->Enable(bAberto);
        if (m_pRegistros->Tipo() == TipoGradeRegistros::Dados) m_pBarra->Habilitado()->Enable(bAberto);
    }
}

bool CDadosEditarView::PerguntaFechamento(bool bRecalcula, CDadosEditarView* pOutra) {
    const auto modificada = [](const CDadosEditarView* v) {
        return v && v->m_pRegistros->Modificado();
    };
    if (!modificada(this) && !modificada(pOutra)) return true;
    bool bSalvou = false;
    if (m_pDocumento->IsModified()) {
        std::string texto = MSG_SALVAR_MODELO;
        texto.replace(texto.find("%1"), 2, m_pDocumento->GetUserReadableName().utf8_string());
        switch (m_notificador.Pergunta(texto, BotoesPergunta::SimNaoCancelar,
                                       IconeMensagem::Pergunta)) {
        case RespostaPergunta::Sim:
            if (!m_pDocumento->Save()) return false;
            bSalvou = true;
            break;
        case RespostaPergunta::Nao:
            break;
        default:
            return false;
        }
    }
    m_pDocumento->Atualiza(DICA_RECALCULO);
    // The observations' grid decides, whichever grid was shown: its changed values, not yet
    // saved by its own Salvar, leave the calculated model out of date.
    const auto alterada = [&](const CDadosEditarView* v) {
        return modificada(v) && v->m_pRegistros->DadosAlterados();
    };
    if (bRecalcula && (alterada(this) || alterada(pOutra)))
        if (InterfaceJanelaModelo* modelo = JanelaModeloDe(m_pDocumento))
            modelo->PostaComando(cmd::CALCULAR);
    // "Não" drops what the grids held, their sort too; a change made elsewhere (in the model
    // window) still waits to be saved, and the model's own question comes for it.
    const bool bDados = m_pRegistros->Tipo() == TipoGradeRegistros::Dados;
    // While the program's quit asks, a later "Cancelar" takes this answer back.
    if (!bSalvou && RodadaSaida::EmCurso()) {
        wxWeakRef<CDadosEditarView> eu(this), outra(pOutra);
        const bool bEsta = m_pRegistros->Modificado(), bOutra = modificada(pOutra);
        const Classificacao atual = ClassificacaoAtual();
        RodadaSaida::Anota([eu, outra, bEsta, bOutra, bDados, atual] {
            if (!eu) return;
            if (bDados) eu->PoeClassificacao(atual);
            eu->m_pRegistros->DefineModificado(bEsta);
            if (outra) outra->m_pRegistros->DefineModificado(bOutra);
        });
    }
    if (bDados) PoeClassificacao(m_classificacaoSalva);
    m_pDocumento->DescartaEdicoesGrades();
    m_pRegistros->DefineModificado(false);
    if (pOutra) pOutra->m_pRegistros->DefineModificado(false);
    return true;
}

void CDadosEditarView::AtualizaBarra(int linha, int coluna) {
    m_nLinhaAtual = linha;
    m_nColunaAtual = std::max(coluna, PRIMEIRA_COLUNA_TEXTO);
    if (!m_pBarra || linha < 1) return;
    const std::string texto = m_pRegistros->Texto(linha, m_nColunaAtual);
    const wxString valor = wxString::FromUTF8(texto.data(), texto.size());
    LimitaTexto(*m_pBarra->Texto(),
                CGridCellLimText::LimiteCaixa(m_pRegistros->LimiteColuna(m_nColunaAtual), valor));
    m_pBarra->MostraTexto(valor);
    const std::string rotulo = m_pRegistros->Rotulo(linha, m_nColunaAtual);
    m_pBarra->Rotulo()->SetLabel(wxString::FromUTF8(rotulo.data(), rotulo.size()));
    if (m_pRegistros->Tipo() == TipoGradeRegistros::Dados && linha <= m_pRegistros->Linhas()) {
        const MarcaLinha m = m_pRegistros->Linha(linha - 1).marca;
        m_pBarra->Habilitado()->SetValue(m == MarcaLinha::Habilitada);
        m_pBarra->Validacao()->SetValue(m == MarcaLinha::Validacao);
    }
}

void CDadosEditarView::AplicaEdicao(const std::string& texto) {
    if (m_nLinhaAtual < 1 || m_nLinhaAtual > m_pRegistros->Linhas()) return;
    // An entry that Delete or BackSpace started and nobody typed in leaves a figure as it
    // was; a text it empties.
    const bool bSemValor = m_pBarra && m_pBarra->EntradaVazia() && texto.empty() &&
                           m_pRegistros->EhColunaValor(m_nColunaAtual);
    if (!bSemValor && texto != m_pRegistros->Texto(m_nLinhaAtual, m_nColunaAtual))
        m_pGrade->AlteraTextoValidado(m_nLinhaAtual, m_nColunaAtual, texto);
    m_pGrade->RefreshBlock(m_nLinhaAtual, 0, m_nLinhaAtual, m_pGrade->GetNumberCols() - 1);
    AtualizaBarra(m_nLinhaAtual, m_nColunaAtual);
}

void CDadosEditarView::TeclaEnter(bool bDaBarra) {
    if (m_pGrade->IsCellEditControlEnabled()) m_pGrade->DisableCellEditControl();
    const int linha = m_pGrade->GetGridCursorRow(), coluna = m_pGrade->GetGridCursorCol();
    const int ultimaColuna = m_pGrade->GetNumberCols() - 1,
              ultimaLinha = m_pGrade->GetNumberRows() - 1;
    if (!bDaBarra && linha == ultimaLinha && coluna == ultimaColuna) {
        IncluiDado();
        return;
    }
    m_pGrade->SetFocus();
    if (m_bEnterParaDireita) {
        if (coluna < ultimaColuna)
            VaiPara(linha, coluna + 1);
        else if (linha < ultimaLinha)
            VaiPara(linha + 1, PRIMEIRA_COLUNA_TEXTO);
    } else if (linha < ultimaLinha) {
        VaiPara(linha + 1, coluna);
    }
}

void CDadosEditarView::TeclaTab(bool bAnterior) {
    if (m_pGrade->IsCellEditControlEnabled()) m_pGrade->DisableCellEditControl();
    int linha = m_pGrade->GetGridCursorRow(), coluna = m_pGrade->GetGridCursorCol();
    const int ultimaColuna = m_pGrade->GetNumberCols() - 1,
              ultimaLinha = m_pGrade->GetNumberRows() - 1;
    if (!bAnterior && coluna < ultimaColuna)
        ++coluna;
    else if (!bAnterior && linha < ultimaLinha)
        ++linha, coluna = PRIMEIRA_COLUNA_TEXTO;
    else if (bAnterior && coluna > PRIMEIRA_COLUNA_TEXTO)
        --coluna;
    else if (bAnterior && linha > 1)
        --linha, coluna = ultimaColuna;
    m_pGrade->SetFocus();
    VaiPara(linha, coluna);
}

void CDadosEditarView::AlternaEnter() {
    m_bEnterParaDireita = !m_bEnterParaDireita;
    if (m_pBarra) m_pBarra->MostraDirecao(m_bEnterParaDireita);
    m_pGrade->SetFocus();
}

void CDadosEditarView::Ativa(bool bAtiva) {
    if (!m_pBarra || !bAtiva) return;
    const bool bDados = m_pRegistros->Tipo() == TipoGradeRegistros::Dados;
    m_pBarra->Habilitado()->Enable(bDados && !m_pRegistros->Bloqueado() &&
                                   !m_pRegistros->SomenteLeitura());
    m_pBarra->Validacao()->Enable(bDados);
    m_pBarra->MostraDirecao(m_bEnterParaDireita);
    m_pBarra->Texto()->Enable(!m_pRegistros->Bloqueado() && !m_pRegistros->SomenteLeitura());
    AtualizaBarra(m_pGrade->GetGridCursorRow(), m_pGrade->GetGridCursorCol());
}

void CDadosEditarView::IncluiDado() {
    if (!m_pRegistros->IncluiDado()) return;
    m_pGrade->SincronizaTamanho();
    MarcaDocumento();
    m_pGrade->SetFocus();
    VaiPara(m_pRegistros->Linhas(), PRIMEIRA_COLUNA_TEXTO);
}

void CDadosEditarView::AdicionaDados() {
    CDadosAdicionar dlg(this);
    dlg.m_nQuantidade = m_pRegistros->MaximoLinhas() - m_pRegistros->Linhas();
    if (Executa(dlg) != wxID_OK) return;
    if (AcrescentaLinhas(dlg.m_nQuantidade) == 0) return;
    VaiPara(m_pRegistros->Linhas(), PRIMEIRA_COLUNA_TEXTO);
}

int CDadosEditarView::AcrescentaLinhas(int n) {
    const int nAdicionadas = m_pRegistros->IncluiDados(n);
    if (nAdicionadas == 0) return 0;
    m_pGrade->SincronizaTamanho();
    MarcaDocumento();
    return nAdicionadas;
}

bool CDadosEditarView::ColaDaBarra() {
    if (!m_pBarra || m_nLinhaAtual < 1 || m_nLinhaAtual > m_pRegistros->Linhas()) return false;
    // The paste goes to the bar while it still shows this cell.
    const int linha = m_nLinhaAtual, coluna = m_nColunaAtual;
    return m_pGrade->ColaDaCaixa(
        *m_pBarra->Texto(),
        [this] {
            // The box shows the cell's own text again, and losing the focus to the grid
            // stores nothing of what was typed there.
            AtualizaBarra(m_nLinhaAtual, m_nColunaAtual);
            m_pGrade->SetFocus();
        },
        [visao = wxWeakRef<CDadosEditarView>(this), linha, coluna] {
            return visao && visao->m_nLinhaAtual == linha && visao->m_nColunaAtual == coluna;
        });
}

void CDadosEditarView::Cola(const std::string& texto) {
    // Text being typed in the cell's editor is dropped: the paste goes into that cell.
    m_pGrade->DescartaEdicao();
    const int linha = m_pGrade->GetGridCursorRow(), coluna = m_pGrade->GetGridCursorCol();
    if (!m_pGrade->CelulaEditavel(linha, coluna)) return;
    auto linhas = DivideColagem(texto);
    while (!linhas.empty() && linhas.back().empty()) // blank lines at the end paste nothing
        linhas.pop_back();
    std::size_t nCampos = 0;
    for (const LinhasColagem::Linha l : linhas)
        nCampos = std::max(nCampos, l.size());
    const std::vector<int> colunas = m_pGrade->ColunasColagem(coluna, nCampos);
    // How the values read is settled before anything changes, rows included.
    const LeituraColagem leitura = m_pRegistros->DecideLeituraColagem(linhas, colunas);
    if (leitura == LeituraColagem::Cancelada) return;
    ResumoColagem resumo;
    const int nLinhas = static_cast<int>(linhas.size());
    const int nFaltam = linha + nLinhas - 1 - m_pRegistros->Linhas();
    if (nFaltam > 0) {
        int nAdicionadas = 0;
        // The projection's list takes no rows from a paste; it says what was left out.
        if (m_pRegistros->Tipo() != TipoGradeRegistros::Projecao &&
            m_notificador.Pergunta(GradeRegistros::PerguntaColagem(nFaltam),
                                   BotoesPergunta::SimNao,
                                   IconeMensagem::Pergunta) == RespostaPergunta::Sim) {
            const int nCabem = m_pRegistros->MaximoLinhas() - m_pRegistros->Linhas();
            nAdicionadas = AcrescentaLinhas(std::min(nFaltam, nCabem));
        }
        resumo.nLinhasFora = nFaltam - nAdicionadas;
    }
    resumo.nColunasFora =
        ColunasForaColagem(linhas, static_cast<std::size_t>(nLinhas - resumo.nLinhasFora),
                           m_pRegistros->Colunas() - coluna);
    // Each field is stored as an edit of its cell would store it; the grid is widened to the
    // new numbers, redrawn and marked once, at the end. The widening counts every cell of
    // the pasted block as it shows: a stored field's text from its edit, the others' (hidden
    // rows, short lines, refusals) from the row.
    m_pRegistros->IniciaColagem(leitura, resumo);
    std::vector<CGrade::NumerosColuna> numeros(colunas.size());
    int r = linha, ultimaLinha = -1;
    const auto mede = [&](int ate) {
        for (int h = ultimaLinha < 0 ? linha : ultimaLinha + 1; h < ate; ++h)
            for (std::size_t j = 0; j < colunas.size(); ++j)
                m_pGrade->AcrescentaNumero(numeros[j], h, colunas[j],
                                           m_pRegistros->Texto(h, colunas[j]));
    };
    bool bAlterou = false;
    std::string campo, mostrado;
    std::vector<int> linhasColadas;
    for (const LinhasColagem::Linha l : linhas) {
        while (r < m_pGrade->GetNumberRows() && m_pGrade->GetRowSize(r) == 0)
            ++r;
        if (r >= m_pGrade->GetNumberRows()) break;
        linhasColadas.push_back(r);
        if (l.empty() || colunas.empty()) {
            ++r;
            continue;
        }
        mede(r);
        for (std::size_t j = 0; j < colunas.size(); ++j) {
            if (j < l.size()) campo.assign(l[j]);
            const ResultadoEdicao e =
                j < l.size() ? m_pRegistros->DefineTexto(r, colunas[j], campo, &mostrado)
                             : ResultadoEdicao::Recusada;
            bAlterou = bAlterou || e == ResultadoEdicao::Alterada;
            m_pGrade->AcrescentaNumero(numeros[j], r, colunas[j],
                                       e == ResultadoEdicao::Recusada
                                           ? m_pRegistros->Texto(r, colunas[j])
                                           : mostrado);
        }
        ultimaLinha = r;
        ++r;
    }
    m_pRegistros->TerminaColagem();
    m_pRegistros->ExcluiLinhasSemValor(linhasColadas, colunas, resumo);
    if (bAlterou || resumo.nLinhasExcluidas > 0) {
        m_pGrade->DefineModificada(true);
        MarcaDocumento();
    }
    m_pGrade->ClearSelection();
    if (ultimaLinha >= 0) {
        m_pGrade->AlargaAosNumeros(colunas, numeros, linha);
        m_pGrade->SelectBlock(linha, colunas.front(), ultimaLinha, colunas.back());
    }
    m_pGrade->ForceRefresh();
    if (m_nLinhaAtual >= 1) AtualizaBarra(m_nLinhaAtual, m_nColunaAtual);
    const std::string aviso = m_pRegistros->TextoColagem(resumo);
    if (!aviso.empty()) m_notificador.Mensagem(aviso, IconeMensagem::Exclamacao, {});
}

std::vector<int> CDadosEditarView::LinhasSelecionadas() const {
    std::set<int> linhas;
    for (const wxGridBlockCoords& b : m_pGrade->GetSelectedBlocks())
        for (int r = std::max(b.GetTopRow(), 1); r <= b.GetBottomRow(); ++r)
            linhas.insert(r);
    return {linhas.begin(), linhas.end()};
}

void CDadosEditarView::ExcluiDados() {
    int atual = m_pGrade->GetGridCursorRow();
    if (!m_pRegistros->ExcluiLinhas(LinhasSelecionadas(), atual)) return;
    m_pGrade->ClearSelection();
    m_pGrade->SincronizaTamanho();
    MarcaDocumento();
    m_pGrade->SetFocus();
    VaiPara(atual, PRIMEIRA_COLUNA_TEXTO);
}

void CDadosEditarView::AlternaHabilitacao(bool bHabilitada) {
    if (m_pRegistros->AlternaHabilitacao(m_nLinhaAtual, bHabilitada)) MarcaDocumento();
    m_pGrade->RefreshBlock(m_nLinhaAtual, 0, m_nLinhaAtual, 1);
    AtualizaBarra(m_nLinhaAtual, m_nColunaAtual);
    m_pGrade->SetFocus();
}

void CDadosEditarView::AlternaValidacao(bool bMarcada) {
    if (m_pRegistros->AlternaValidacao(m_nLinhaAtual, bMarcada)) MarcaDocumento();
    m_pGrade->RefreshBlock(m_nLinhaAtual, 0, m_nLinhaAtual, 1);
    AtualizaBarra(m_nLinhaAtual, m_nColunaAtual);
    m_pGrade->SetFocus();
}

void CDadosEditarView::SelecionaAmostra() {
    if (m_pRegistros->Tipo() != TipoGradeRegistros::Dados) return;
    CDadosValidar dlg(this);
    dlg.m_nPercentual = 25;
    if (Executa(dlg) != wxID_OK) return;
    if (m_pRegistros->SelecionaAmostra(dlg.m_nPercentual) > 0) MarcaDocumento();
    m_pGrade->ForceRefresh();
    AtualizaBarra(m_nLinhaAtual, m_nColunaAtual);
}

void CDadosEditarView::ReconsideraValidacao() {
    if (m_pRegistros->ReconsideraValidacao()) MarcaDocumento();
    m_pGrade->ForceRefresh();
    AtualizaBarra(m_nLinhaAtual, m_nColunaAtual);
}

void CDadosEditarView::Classifica() {
    CabecalhoModelo& cab = *m_pDocumento->Cabecalho();
    int chave = cab.nChaveClassificacao, ordem = cab.bClassificacaoCrescente ? 0 : 1;
    CClassificarDados dlg(m_pDocumento, &chave, &ordem, this);
    if (Executa(dlg) != wxID_OK) return;
    if (chave >= m_pRegistros->Colunas()) return; // a variable this grid does not show
    m_pGrade->ClassificaColuna(chave, ordem == 0);
    m_pRegistros->GravaClassificacao(chave, ordem == 0);
    MarcaDocumento(); // an edit of the grids, though in the model's header already
    AtualizaBarra(m_pGrade->GetGridCursorRow(), m_pGrade->GetGridCursorCol());
}

void CDadosEditarView::AplicaCor(uint32_t cor, bool bFundo) {
    if (m_pRegistros->AplicaCor(m_nLinhaAtual, m_nColunaAtual, static_cast<int32_t>(cor), bFundo))
        MarcaDocumento();
    m_pGrade->RefreshBlock(m_nLinhaAtual, m_nColunaAtual, m_nLinhaAtual, m_nColunaAtual);
}

void CDadosEditarView::AlternaEstilo(EstiloCelula estilo) {
    if (m_pRegistros->AlternaEstilo(m_nLinhaAtual, m_nColunaAtual, estilo)) MarcaDocumento();
    m_pGrade->RefreshBlock(m_nLinhaAtual, m_nColunaAtual, m_nLinhaAtual, m_nColunaAtual);
}

bool CDadosEditarView::Salva() {
    if (m_pGrade->IsCellEditControlEnabled()) m_pGrade->DisableCellEditControl();
    if (m_pRegistros->Gerada()) {
        m_pRegistros->DefineModificado(false);
        return true;
    }
    if (!m_pDocumento->Save()) return false;
    m_pDocumento->Atualiza(DICA_RECALCULO);
    m_pRegistros->DefineModificado(false);
    return true;
}

void CDadosEditarView::Imprime(bool bVisualizar) {
    const wxString titulo = m_pDocumento->GetUserReadableName();
    if (!bVisualizar && ExecutaImpressao()) {
        CImpressaoGradeModelo impressao(*m_pGrade, titulo);
        ExecutaImpressao()(impressao);
        return;
    }
    ImprimeOuVisualiza(this, m_pDocumento->Cabecalho(), titulo, [&] { return new CImpressaoGradeModelo(*m_pGrade, titulo); },
                       bVisualizar);
}

bool CDadosEditarView::AoIniciarEdicao(int linha, int coluna) {
    if (!m_pRegistros->Editavel(linha, coluna)) return false;
    m_pGrade->EditorLimitado().DefineLimite(m_pRegistros->LimiteColuna(coluna));
    return true;
}

bool CDadosEditarView::AoTerminarEdicao(int linha, int coluna, const std::string& texto) {
    return m_pRegistros->ValidaTexto(linha, coluna, texto);
}

void CDadosEditarView::AoAlterarCelula(int linha, int coluna) {
    if (m_pTabela && m_pTabela->UltimaEdicao() == ResultadoEdicao::Alterada) MarcaDocumento();
    m_pGrade->RefreshBlock(linha, 0, linha, m_pGrade->GetNumberCols() - 1);
    if (linha == m_nLinhaAtual) AtualizaBarra(linha, coluna);
}

void CDadosEditarView::AoCelulaEditada(wxGridEvent& e) {
    e.Skip();
    if (!m_aoEditarCelula) return;
    // What the host does (a projection, a message) waits until the grid has closed its
    // editor and moved on; a call still queued goes with this window.
    const int linha = e.GetRow(), coluna = e.GetCol();
    CallAfter([this, linha, coluna] {
        if (m_aoEditarCelula && linha >= 1 && linha <= m_pRegistros->Linhas())
            m_aoEditarCelula(linha, coluna);
    });
}

void CDadosEditarView::AoMudarCelulaAtual(int linha, int coluna) {
    AtualizaBarra(linha, coluna);
}

void CDadosEditarView::AoClassificarCabecalho(int, bool) {
    m_pRegistros->DefineModificado(true);
    m_pGrade->ForceRefresh();
    // Other rows now stand under the cursor: the bar shows the one there now, or leaving
    // it would write the old row's text into this one.
    AtualizaBarra(m_pGrade->GetGridCursorRow(), m_pGrade->GetGridCursorCol());
}

void CDadosEditarView::AoRedimensionarColuna(int) {
    // A width is part of the model: saving stores it.
    m_pRegistros->DefineModificado(true);
    MarcaDocumento();
}

void CDadosEditarView::AoTecla(wxKeyEvent& e) {
    if ((e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER) &&
        !e.HasAnyModifiers()) {
        TeclaEnter(false);
        return;
    }
    if (e.GetKeyCode() == WXK_TAB && (e.GetModifiers() & ~wxMOD_SHIFT) == 0) {
        TeclaTab(e.ShiftDown());
        return;
    }
    if (e.GetModifiers() == wxMOD_CONTROL) {
        switch (e.GetKeyCode()) {
        case 'B':
            AlternaEstilo(EstiloCelula::Negrito);
            return;
        case 'I':
            AlternaEstilo(EstiloCelula::Italico);
            return;
        case 'U':
            AlternaEstilo(EstiloCelula::Sublinhado);
            return;
        }
    }
    e.Skip();
}

void CDadosEditarView::AoCaractere(wxKeyEvent& e) {
    const wxChar c = e.GetUnicodeKey();
    const int linha = m_pGrade->GetGridCursorRow(), coluna = m_pGrade->GetGridCursorCol();
    const bool bApaga = CGridCellLimText::TeclaApagar(e);
    if (!m_pBarra || (!bApaga && c < ' ') || e.ControlDown() || e.AltDown() ||
        m_pGrade->IsCellEditControlEnabled() || !m_pBarra->Texto()->IsEnabled() ||
        !m_pRegistros->Editavel(linha, coluna)) {
        e.Skip();
        return;
    }
    // Typing goes to the bar's edit box; the cell takes the text when the box lets go.
    // Delete and BackSpace start the entry empty.
    AtualizaBarra(linha, coluna);
    if (bApaga) {
        m_pGrade->AnotaDigitacao();
        m_pBarra->IniciaEntradaVazia();
    } else {
        m_pBarra->Digita(wxString(c));
    }
}

bool CDadosEditarView::EstiloDisponivel() const {
    const wxWindow* foco = wxWindow::FindFocus();
    const bool bGradeFocada = foco && (foco == m_pGrade || foco->GetParent() == m_pGrade);
    return bGradeFocada && !m_pRegistros->Bloqueado() && !m_pRegistros->SomenteLeitura() &&
           m_nLinhaAtual >= 1 && m_nLinhaAtual <= m_pRegistros->Linhas();
}

bool CDadosEditarView::EstiloMarcado(EstiloCelula estilo) const {
    if (m_nLinhaAtual < 1 || m_nLinhaAtual > m_pRegistros->Linhas()) return false;
    const FormatoCelula f = m_pRegistros->Formato(m_nLinhaAtual, m_nColunaAtual);
    switch (estilo) {
    case EstiloCelula::Negrito:
        return f.bNegrito != 0;
    case EstiloCelula::Italico:
        return f.bItalico != 0;
    case EstiloCelula::Sublinhado:
        return f.bSublinhado != 0;
    }
    return false;
}

void CDadosEditarView::MontaMenuContexto(wxMenu& menu) {
    menu.Append(wxID_COPY, "Copiar");
    menu.Append(wxID_PASTE, "Colar");
    menu.Enable(wxID_PASTE, CGridModelo::AreaTransferenciaTemTexto());
    menu.AppendSeparator();
    menu.Append(ID_ADICIONAR, "Adicionar");
    menu.Append(ID_EXCLUIR, "Excluir ...");
    menu.Append(wxID_SAVE, "Salvar");
    if (m_pRegistros->Tipo() == TipoGradeRegistros::Dados && m_nLinhaAtual >= 1) {
        const bool bHabilitada =
            m_pRegistros->Linha(m_nLinhaAtual - 1).marca == MarcaLinha::Habilitada;
        menu.AppendSeparator();
        menu.Append(ID_ALTERNA_HABILITACAO, bHabilitada ? "Desabilitar" : "Habilitar");
    }
}

void CDadosEditarView::AoMenu(wxGridEvent& e) {
    if (e.GetRow() >= 1 && e.GetCol() >= PRIMEIRA_COLUNA_TEXTO) VaiPara(e.GetRow(), e.GetCol());
    wxMenu menu;
    MontaMenuContexto(menu);
    const bool bHabilitada =
        m_nLinhaAtual < 1 || m_nLinhaAtual > m_pRegistros->Linhas() ||
        m_pRegistros->Linha(m_nLinhaAtual - 1).marca == MarcaLinha::Habilitada;
    const int escolha = GetPopupMenuSelectionFromUser(menu);
    switch (escolha) {
    case wxID_COPY:
        m_pGrade->Copia();
        break;
    case wxID_PASTE:
        m_pGrade->ColaAreaTransferencia();
        break;
    case ID_ADICIONAR:
        IncluiDado();
        break;
    case ID_EXCLUIR:
        ExcluiDados();
        break;
    case wxID_SAVE:
        Salva();
        break;
    case ID_ALTERNA_HABILITACAO:
        AlternaHabilitacao(!bHabilitada);
        break;
    default:
        break;
    }
}
