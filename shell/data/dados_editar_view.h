// CDadosEditarView: one tab of the data window, the grid of the observations ("Dados")
// or, as CDadosAvalView, of the properties to be appraised ("Projeções"). The grid is the
// working copy of the records while the window is open; GradeRegistros holds the rows
// and their rules, this window shows them and turns the user's actions into calls.
#pragma once

#include "platform/grade/grade.h"
#include "shell/data/nucleo/grade_registros.h"
#include "shell/data/notificador_janela.h"

#include <wx/panel.h>

#include <functional>
#include <memory>
#include <utility>

class CDadosBar;
class CGridModelo;
class CQueltoDoc;
class CTabelaDados;
class wxDialog;
class wxMenu;
class wxPrintout;

inline constexpr char MSG_SALVAR_MODELO[] = "Deseja salvar as alterações do modelo %1 ?";

class CDadosEditarView : public wxPanel, public OuvinteGrade {
public:
    CDadosEditarView(wxWindow* pai, CQueltoDoc* doc, CDadosBar* barra,
                     TipoGradeRegistros tipo = TipoGradeRegistros::Dados);
    ~CDadosEditarView() override;

    // Opening: loads the records, fills the grid (read-only when they cannot be loaded),
    // releases them (unless bLibera is false: the other page still reads them), sorts as
    // the model says and makes (1, 2) current. False when the records could not be loaded
    // (said only when bAvisa).
    bool Abre(bool bAvisa = true, bool bLibera = true);
    // Opening on rows the program made (GradeRegistros::PreencheGerada): nothing is read.
    void AbreGerada(const std::vector<std::vector<double>>& linhas);

    CGridModelo& Grade() const { return *m_pGrade; }
    GradeRegistros& Registros() { return *m_pRegistros; }
    CQueltoDoc* Documento() const { return m_pDocumento; }
    bool EnterParaDireita() const { return m_bEnterParaDireita; }

    // Writes the grid into the records (hint 4); true when it wrote. A generated list
    // writes nothing, and saving it (Salva) only clears its modified flag.
    bool GravaGrade();
    void AoAtualizar(int nDica);
    // The closing question; false when the window must stay (Cancel, or a failed save).
    // Changed observation values post "Calcular" when bRecalcula (a model command that
    // closes the window runs its own course instead). pOutra is another grid of the same
    // window (the data window's other tab): edits held in either are asked about once, and
    // the answer holds for both.
    bool PerguntaFechamento(bool bRecalcula = true, CDadosEditarView* pOutra = nullptr);

    void AtualizaBarra(int linha, int coluna);
    // The bar's edit box lost the focus or took Enter: its text goes to the current cell.
    void AplicaEdicao(const std::string& texto);
    void TeclaEnter(bool bDaBarra);
    // Tab: the next cell to the right, the first of the next row after the last column;
    // Shift+Tab goes back the same way.
    void TeclaTab(bool bAnterior);
    void AlternaEnter();
    void Ativa(bool bAtiva);

    // Pastes tab-separated text at the current cell: lines past the last row add rows
    // when the user agrees (up to the grid's maximum; never in the projection's list),
    // refused cells keep their values, and one message says what was not pasted.
    void Cola(const std::string& texto);
    // A paste asked for in the bar's edit box: what the grid pastes at the current cell (a
    // value cell, or text with tabs or line breaks) drops the box's text; one line for a text
    // cell goes into the box. False when the clipboard holds no text.
    bool ColaDaBarra();

    void IncluiDado();
    void AdicionaDados();
    void ExcluiDados();
    void AlternaHabilitacao(bool bHabilitada);
    void AlternaValidacao(bool bMarcada);
    void SelecionaAmostra();
    void ReconsideraValidacao();
    void Classifica();
    void AplicaCor(uint32_t cor, bool bFundo);
    void AlternaEstilo(EstiloCelula estilo);
    bool Salva();
    void Imprime(bool bVisualizar);
    // The pop-up menu of the grid ("Colar" greyed without text on the clipboard).
    void MontaMenuContexto(wxMenu& menu);
    // Bold, italic and underline: usable while the model is open for edits, the grid has
    // the focus and a cell is current; checked as the current cell is.
    bool EstiloDisponivel() const;
    bool EstiloMarcado(EstiloCelula estilo) const;

    // f runs after the user's edit in a cell (Enter, Tab, a click elsewhere) changed its
    // text, once the grid's event is over, with the cell's row and column; not after a
    // paste or the bar's edit.
    void DefineAoEditarCelula(std::function<void(int linha, int coluna)> f) {
        m_aoEditarCelula = std::move(f);
    }

    // Runs a dialog of this window; tests put scripted answers in its place.
    static std::function<int(wxDialog&)>& ExecutaDialogo();
    // Prints a job in place of the system's print dialog and printer (tests).
    static std::function<bool(wxPrintout&)>& ExecutaImpressao();

    // OuvinteGrade
    bool AoIniciarEdicao(int linha, int coluna) override;
    bool AoTerminarEdicao(int linha, int coluna, const std::string& texto) override;
    void AoAlterarCelula(int linha, int coluna) override;
    void AoMudarCelulaAtual(int linha, int coluna) override;
    void AoClassificarCabecalho(int coluna, bool bCrescente) override;
    void AoRedimensionarColuna(int coluna) override;

private:
    int Executa(wxDialog& dlg);
    // The grid over the filled rows, as opening leaves it.
    void MontaGrade();
    void MarcaDocumento();
    void AjustaLarguras();
    void VaiPara(int linha, int coluna);
    void AoTecla(wxKeyEvent& e);
    void AoCaractere(wxKeyEvent& e);
    void AoMenu(wxGridEvent& e);
    void AoCelulaEditada(wxGridEvent& e);
    std::vector<int> LinhasSelecionadas() const;
    // Adds up to n rows at the end, as "Adicionar" does; the number added.
    int AcrescentaLinhas(int n);

    CQueltoDoc* m_pDocumento;
    CDadosBar* m_pBarra;
    NotificadorJanela m_notificador;
    std::unique_ptr<GradeRegistros> m_pRegistros;
    CGridModelo* m_pGrade = nullptr;
    CTabelaDados* m_pTabela = nullptr;
    bool m_bEnterParaDireita = true;
    int m_nLinhaAtual = -1;
    int m_nColunaAtual = 2;
    int m_nDpi = 96;
    std::function<void(int, int)> m_aoEditarCelula;
    // The model's sort (its header's three fields) as the window opened or the model was
    // last saved: closing with "Não" puts it back, as the grids' other edits are dropped.
    struct Classificacao {
        uint8_t bClassificado = 0, bCrescente = 1;
        int8_t nChave = 0;
    } m_classificacaoSalva;
    Classificacao ClassificacaoAtual() const;
    void GuardaClassificacao() { m_classificacaoSalva = ClassificacaoAtual(); }
    void PoeClassificacao(const Classificacao& c);
};

// The tab "Projeções": the same editor over the properties to be appraised.
class CDadosAvalView : public CDadosEditarView {
public:
    CDadosAvalView(wxWindow* pai, CQueltoDoc* doc, CDadosBar* barra)
        : CDadosEditarView(pai, doc, barra, TipoGradeRegistros::Avaliandos) {}
};
