// The report editor's paragraph dialog (197 "Parágrafo": indents and alignment) and
// tab-stop dialog (198 "Tabulações"). Lengths are shown and typed in the program's unit.
#pragma once

#include "report_editor/formato_paragrafo.h"

#include <wx/dialog.h>

#include <functional>

class wxButton;
class wxChoice;
class wxListBox;
class wxTextCtrl;

class CParagraphDlg : public wxDialog {
public:
    enum { ID_ESQUERDA = 1062, ID_DIREITA = 1065, ID_PRIMEIRA = 1061, ID_ALINHAMENTO = 1044 };
    // nQuebra: the view's word-wrap mode (without wrapping there is no alignment).
    CParagraphDlg(wxWindow* pai, const ParagrafoParcial& formato, int nQuebra, int nUnidade);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    // After OK: the parts of the format the user gave.
    const ParagrafoParcial& Formato() const { return m_formato; }
    wxTextCtrl* Campo(int id) const;
    wxChoice* Alinhamento() const { return m_pAlinhamento; }

    // Stand-in for ShowModal in tests.
    static std::function<int(CParagraphDlg&)>& Executa();
    int Mostra();

private:
    CamposParagrafo m_campos;
    ParagrafoParcial m_formato;
    int m_nUnidade;
    wxChoice* m_pAlinhamento;
};

class CTabStopsDlg : public wxDialog {
public:
    enum { ID_POSICAO = 1046, ID_LISTA = 1045, ID_ADICIONAR = 1018, ID_REMOVER = 1016, ID_LIMPAR = 1017 };
    CTabStopsDlg(wxWindow* pai, const ParagrafoParcial& formato, int nUnidade);

    bool TransferDataFromWindow() override;
    const std::vector<int>& Tabulacoes() const { return m_tabs; }
    wxTextCtrl* Posicao() const { return m_pPosicao; }
    wxListBox* Lista() const { return m_pLista; }

    // The buttons' actions (also for tests); Adiciona is false when the typed position was
    // refused.
    bool Adiciona();
    void Remove();
    void LimpaTodas();

    static std::function<int(CTabStopsDlg&)>& Executa();
    int Mostra();

private:
    void MostraLista();
    void Atualiza();
    void VoltaAoCampo();

    std::vector<int> m_tabs;
    int m_nUnidade;
    wxTextCtrl* m_pPosicao;
    wxListBox* m_pLista;
    wxButton* m_pAdicionar;
    wxButton* m_pRemover;
    wxButton* m_pLimpar;
    wxButton* m_pOk;
};
