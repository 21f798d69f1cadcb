// CChildFrame: the window of one open model. The model view on the left and the summary
// pane on the right of a splitter, the floating header-fields bar, and every
// model command (the command table in ComandosJanela), with the result windows kept in
// the document's slots.
#pragma once

#include "shell/janelas/menus.h"
#include "shell/nucleo/comandos_janela.h"

#include <wx/docmdi.h>

class CPropertyGridView;
class CQueltoDoc;
class CQueltoView;
class wxListBox;
class wxMiniFrame;
class wxSplitterWindow;

class CChildFrame : public wxDocMDIChildFrame, public InterfaceJanelaModelo {
public:
    CChildFrame(wxDocument* doc, CQueltoView* view);

    bool Destroy() override;
    CQueltoDoc* Documento() const;
    CQueltoView* Vista() const { return m_pVista; }
    ComandosJanela& Comandos() { return m_comandos; }
    wxWindow* Resumo() const { return m_pResumo; }
    CPropertyGridView* VistaResumo() const { return m_pVistaResumo; }
    wxMiniFrame* BarraCampos() const { return m_pBarraCampos; }

    // Carries out a model command as its menu item would (dropped when disabled).
    bool ExecutaComando(int id) { return m_comandos.Executa(id); }

    // InterfaceJanelaModelo
    void Mensagem(std::string_view texto, IconeMensagem icone, std::string_view titulo) override;
    RespostaPergunta Pergunta(std::string_view texto, BotoesPergunta botoes,
                              IconeMensagem icone) override;
    CabecalhoModelo* Cabecalho() override;
    bool Modificado() override;
    void MarcaModificado() override;
    std::string Titulo() override;
    std::filesystem::path Caminho() override;
    bool Salva() override;
    bool CarregaDados() override;
    ListaDados* ListaDeDados() override;
    bool GravaDados() override;
    void LiberaDados() override;
    bool RecarregaCabecalho() override;
    void Atualiza(int nDica) override;
    void PostaComando(int id) override;
    bool JanelaDisponivel(SlotJanela slot) override;
    bool JanelaAberta(SlotJanela slot) override;
    void TrazJanela(SlotJanela slot) override;
    void AbreJanela(SlotJanela slot) override;
    void DestroiJanela(SlotJanela slot) override;
    bool FechaJanelasResultado() override;
    bool FechaJanelaDados() override;
    ResultadoChamada ChamaBiblioteca(BibliotecaQlt biblioteca, int ordinal) override;
    bool ComandoDisponivel(int id) override;
    bool EscolheEquacao() override;
    void AnaliseVariancia() override;
    void Outliers() override;
    void RelatorioResultados() override;
    bool TermoDependente() override;
    void ReconsiderarVariaveis() override;
    void AlterarNomes() override;
    bool Propriedades(CabecalhoModelo& copia, bool bComTitulo) override;
    bool DigitaSenha() override;
    std::optional<ArquivoExportacao> EscolheArquivoExportacao(const std::string& nome) override;
    bool ExportaPlanilha(const std::filesystem::path& arquivo, int& erro) override;
    bool ExportaTramvo(const std::filesystem::path& arquivo, int& erro) override;
    void Tipologias() override;
    void PersonalizaGraficos() override;
    void ConfiguraPagina() override;
    void AlternaCalculadora() override;
    void AlternaBarraCampos() override;
    bool OpcoesTreinamentoRNA(CabecalhoModelo& copia) override;
    std::unique_ptr<ProgressoTreinamento> ProgressoTreinamentoRNA() override;

protected:
    bool TryBefore(wxEvent& e) override;

private:
    Notificador& Avisos();

    CQueltoView* m_pVista;
    ComandosJanela m_comandos{*this};
    HistoricoNoMenu m_historico;
    wxSplitterWindow* m_pDivisor = nullptr;
    wxWindow* m_pResumo = nullptr;
    CPropertyGridView* m_pVistaResumo = nullptr;
    int m_nLarguraResumo = 380; // the summary pane's width
    bool m_bArrastandoDivisor = false; // the user is dragging the sash
    wxMiniFrame* m_pBarraCampos = nullptr;
    wxListBox* m_pCampos = nullptr;
};
