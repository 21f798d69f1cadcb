// The framework document of one model file: a thin wrapper over DocumentoModelo that
// keeps the result-window slots, sends the update hints to the views and answers the
// model's questions through windows (or through the services a test sets).
#pragma once

#include "model/documento_modelo.h"

#include <wx/docview.h>

#include <filesystem>
#include <functional>
#include <optional>

class wxWindow;

// What every model document asks of the program: the wizard, the password prompt, the
// path of a new model, message boxes. The program sets its windows once; tests set
// scripted answers. Entries left empty use the defaults described at each.
struct ServicosDocumento {
    // The new-model wizard; empty: creation is cancelled.
    std::function<bool(CabecalhoModelo&, const ListaDefinicoes&, SenhaSessao&)> assistente;
    // The password prompt; empty: a prompt with the rules of the password dialog.
    std::function<bool(const CabecalhoModelo&, SenhaSessao&)> pedeSenha;
    // The path of a new model; empty: the file dialog.
    std::function<std::optional<std::filesystem::path>()> escolheArquivoNovo;
    // Messages and questions; null: message boxes.
    Notificador* notificador = nullptr;
    AmbienteDocumento ambiente;
};

// A view whose window holds edits of the model that are not in its records yet (the data
// window's grids): when the model closes, the window's own save question comes before the
// model's, and starts nothing afterwards.
class VisaoComEdicoes {
public:
    // False keeps the model open (Cancelar, or a save that failed).
    virtual bool PerguntaAoFecharModelo() = 0;

protected:
    ~VisaoComEdicoes() = default;
};

class CQueltoDoc : public wxDocument, private InteracaoDocumento {
public:
    CQueltoDoc();
    ~CQueltoDoc() override;

    static void DefineServicos(ServicosDocumento servicos);
    static ServicosDocumento& Servicos();

    bool OnNewDocument() override;
    bool OnOpenDocument(const wxString& arquivo) override;
    bool OnSaveDocument(const wxString& arquivo) override;
    // A model open for reading only while another instance edits it is saved under
    // another name only.
    bool Save() override;
    bool OnCloseDocument() override;
    // The residuals window asks about its marked observations first, while the header
    // still exists and before the save question; a view holding edits of its own
    // (VisaoComEdicoes) asks its question next, and the model's question follows only
    // when something is still unsaved.
    bool Close() override;
    bool IsModified() const override;
    // Modify(true) marks a change of the model itself (its header, its records); Modify(false)
    // says that nothing waits to be saved any more.
    void Modify(bool bModificado) override;
    // Marks the model modified by an edit held in a window's grids (the data window's, the
    // projection's list and form), which reaches the records only when the model is saved.
    void ModificaPelasGrades();
    // The window closed without saving: its grids' edits are gone, and the model stays
    // modified only while it holds other unsaved changes.
    void DescartaEdicoesGrades();

    bool CarregaDados();
    bool GravaDados();
    void LiberaDados();
    bool DesabilitaDado(int i);
    double CalculaAnaliseVariancia(double& explicada, double& residual, double& total,
                                   int& nVariaveis);
    bool ImportaTramvo493(const wxString& arquivo, const MargensPagina& margens);
    bool ImportaTramvo530(const wxString& arquivo, const MargensPagina& margens);
    bool ExportaTramvo530(const wxString& arquivo);
    // The workbook export: loads the records and writes the workbook; 1 when the file was
    // written. Shows nothing: the caller tells the result; after a failed write errno says
    // why (-1 when no write failed).
    int ExportaPlanilha(const wxString& arquivo);
    // The save question when the model is closed, in the program's language: Yes saves,
    // No closes without saving, Cancel keeps the model open.
    bool OnSaveModified() override;
    // The save question for a model that stays open: "Sim" saves; "Não" and "Cancelar"
    // leave the model and its modified mark as they are. True when the model was saved.
    bool PerguntaSalvarAberto();

    CabecalhoModelo* Cabecalho() { return m_modelo.Cabecalho(); }
    ListaDados& Dados() { return m_modelo.Dados(); }
    ListaAvaliandos& Avaliandos() { return m_modelo.Avaliandos(); }
    bool DadosCarregados() const { return m_modelo.DadosCarregados(); }
    DocumentoModelo& Modelo() { return m_modelo; }
    // Sends an update hint to every view.
    void Atualiza(int nDica);

    static std::filesystem::path Caminho(const wxString& arquivo);
    // The model's name as its windows' titles and tabs show it: a model open for reading
    // only says so.
    wxString NomeJanela() const;

    // The model's result windows: the model window fills a slot, the window clears it.
    wxWindow* m_pJanelaNBR = nullptr;
    wxWindow* m_pJanelaEquacao = nullptr;
    wxWindow* m_pJanelaResiduosVariaveis = nullptr;
    wxWindow* m_pJanelaResiduos = nullptr;
    wxWindow* m_pJanelaExibirVariaveis = nullptr;
    wxWindow* m_pJanelaCorrelacoes = nullptr;
    wxWindow* m_pJanelaAderencia = nullptr;
    wxWindow* m_pJanelaGraficoVariaveis = nullptr;
    wxWindow* m_pJanelaDados = nullptr;
    wxWindow* m_pJanelaValidacao = nullptr;
    wxWindow* m_pJanelaProjecao = nullptr;
    wxWindow* m_pJanelaMonteCarlo = nullptr;
    wxWindow* m_pJanelaDistFrequencia = nullptr;
    wxWindow* m_pJanelaPCA = nullptr;

private:
    void LimpaJanelas();
    // The modified mark of the model and of every window's title.
    void MarcaModificado(bool bModificado);
    // While the program's quit asks (RodadaSaida), how to put back the marks a "Não" is
    // about to drop.
    void AnotaMarcas();

    // InteracaoDocumento
    void Mensagem(std::string_view texto, IconeMensagem icone, std::string_view titulo) override;
    RespostaPergunta Pergunta(std::string_view texto, BotoesPergunta botoes,
                              IconeMensagem icone) override;
    bool ExecutaAssistente(CabecalhoModelo& cab, const ListaDefinicoes& biblioteca,
                           SenhaSessao& senha) override;
    bool PedeSenha(const CabecalhoModelo& cab, SenhaSessao& senha) override;
    bool GravaNovoModelo() override;
    void AtualizaVisoes(int dica) override;
    void PostaComando(int id) override;

    DocumentoModelo m_modelo;
    // Unsaved changes other than the grids' edits.
    bool m_bOutrasAlteracoes = false;
    // Saves so far: a change of its own taken back after a save is no longer unsaved.
    unsigned m_nGravacoes = 0;

    wxDECLARE_DYNAMIC_CLASS(CQueltoDoc);
};
