// CReportCtrlModelo: the report list of the model view. A header with resizable, hideable
// columns over rows that the control draws itself, so that a column can have its own font
// (the bold "Significância"), a row can be bold (the dependent variable) and a row can
// carry a description line under it (the variable's description, word-wrapped, in the
// highlight colour). Column 0 holds each row's check box.
#pragma once

#include <wx/headerctrl.h>
#include <wx/panel.h>

#include <functional>
#include <vector>

class wxImageList;

class CReportCtrlModelo : public wxPanel {
public:
    static constexpr int NUM_COLUNAS = 8;
    static constexpr int COLUNA_NEGRITO = 7; // drawn in the bold font in every row
    static constexpr int RECUO_DESCRICAO = 40;

    // What a row shows: check box, two images, texts of columns 3 to 7.
    struct Linha {
        long dado = 0;
        bool bMarcada = false;
        bool bNegrito = false;
        int imagens[3] = {-1, -1, -1};
        wxString textos[NUM_COLUNAS];
        wxColour corTexto;
        // The description line under the row: its text and height (0: none shown).
        wxString descricao;
        int alturaDescricao = 0;
    };

    CReportCtrlModelo(wxWindow* pai, wxImageList* imagens);
    ~CReportCtrlModelo() override;

    // Columns: header text or image, alignment right, width (0 hides the column).
    void DefineColuna(int coluna, const wxString& titulo, int imagem, bool bDireita);
    void SetColumnWidth(int coluna, int largura);
    int GetColumnWidth(int coluna) const;
    // The width that shows the column's heading whole.
    int LarguraTitulo(int coluna) const;

    // Rows.
    int GetItemCount() const { return static_cast<int>(m_linhas.size()); }
    void DeleteAllItems();
    long AppendItem(const Linha& linha);
    void SetRow(long linha, const Linha& dados); // keeps the row's description line
    const Linha& Row(long linha) const { return m_linhas[static_cast<std::size_t>(linha)]; }
    wxString GetItemText(long linha, int coluna) const;
    long GetItemData(long linha) const { return Row(linha).dado; }
    bool IsItemChecked(long linha) const { return Row(linha).bMarcada; }
    void CheckItem(long linha, bool bMarcada); // no notification

    // Selection (one row, or -1).
    long GetSelection() const { return m_selecionada; }
    void Select(long linha);

    // The description line of a row: shown with the given text, or taken away; toggling
    // asks Descricao for the text.
    void MostraDescricao(long linha, const wxString& texto);
    void EscondeDescricao(long linha);
    bool TemDescricao(long linha) const { return Row(linha).alturaDescricao > 0; }
    void AlternaDescricao(long linha);

    // Display switches.
    void DefineEstilos(bool bGradeH, bool bGradeV, bool bCores, bool bSelecaoVisivel);

    // Geometry, in the rows' coordinates (row 0 at y = 0).
    int AlturaLinha() const;
    wxRect RetanguloLinha(long linha) const;
    wxRect RetanguloDescricao(long linha) const;
    int LarguraTotal() const;
    long LinhaEm(int y) const; // -1 outside every row (a description line counts as its row)

    // Draws every row on dc, as the list does (tests draw into a bitmap).
    void Desenha(wxDC& dc, const wxRect& area) const;

    // Notifications to the view.
    std::function<void(long linha, bool bMarcada)> AoMarcar;
    std::function<wxString(long dado)> Descricao;
    std::function<void()> AoCabecalho;      // right click on the header
    std::function<void()> AoRedimensionar;  // a column width was dragged

    wxWindow* Corpo() const;

private:
    class Cabecalho;
    class CorpoLista;
    friend class CorpoLista;

    void AtualizaTamanho();
    void AoClique(const wxPoint& p, bool bDuplo);
    int XColuna(int coluna) const;
    wxRect RetanguloCaixa(long linha) const;

    Cabecalho* m_pCabecalho = nullptr;
    CorpoLista* m_pCorpo = nullptr;
    wxImageList* m_pImagens;
    std::vector<Linha> m_linhas;
    long m_selecionada = -1;
    bool m_bGradeH = false, m_bGradeV = false, m_bCores = false, m_bSelecaoVisivel = false;
};
