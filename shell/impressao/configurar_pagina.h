// CConfigurarPagina (212 "Configurar Página"): the two header lines, the four switches
// and the four margins of a model's printed pages. A switch is written into the model at
// once; the lines are taken by "&Fechar"; "&Margens" edits the margins in the program's
// unit and also makes them the program's default margins.
#pragma once

#include <wx/dialog.h>

#include <functional>

class CQueltoDoc;
class wxCheckBox;
class wxTextCtrl;
struct MargensPagina;

class CConfigurarPagina : public wxDialog {
public:
    CConfigurarPagina(CQueltoDoc* doc, wxWindow* pai);

    // The program's measurement unit (0 inches, 1 centimetres, 2 points, 3 picas).
    static void DefineUnidade(int nUnidade);
    static int Unidade();
    // Called with the margins the user confirmed, for the program's defaults.
    static std::function<void(const MargensPagina&)>& AoDefinirMargens();
    // The margins dialog, replaceable by tests; returns the dialog's result.
    static std::function<int(class CMarginsDlg&)>& ExecutaMargens();

    void ConfiguraMargens();
    bool Alterado() const { return m_bAlterado; }

private:
    void AoMarcar(wxCommandEvent& e);
    void AoFechar(wxCommandEvent& e);

    CQueltoDoc* m_pDocumento;
    bool m_bAlterado = false;
    wxCheckBox* m_pNumerar;
    wxCheckBox* m_pData;
    wxCheckBox* m_pSemCabecalho;
    wxCheckBox* m_pSemRodape;
    wxTextCtrl* m_pLinha1;
    wxTextCtrl* m_pLinha2;
};
