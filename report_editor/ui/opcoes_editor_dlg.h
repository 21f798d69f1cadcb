// "Opções" of the report editor: the measurement unit and the automatic word selection,
// then the word-wrap mode of text, rich-text, Word 6 and Write reports, one page each.
#pragma once

#include <wx/panel.h>
#include <wx/propdlg.h>

#include <array>
#include <functional>

struct OpcoesPrograma;
class wxCheckBox;
class wxRadioButton;

// Dialog 207: the units page.
class CUnitsOptionsPage : public wxPanel {
public:
    enum { ID_POLEGADAS = 1157, ID_CENTIMETROS = 1156, ID_PONTOS = 1159, ID_PICAS = 1158,
           ID_SELECAO = 1162 };
    CUnitsOptionsPage(wxWindow* pai, int nUnidade, bool bSelecao);
    int Unidade() const;
    bool Selecao() const;
    void DefineUnidade(int nUnidade);
    wxCheckBox* Selecao_() const { return m_pSelecao; }

private:
    std::array<wxRadioButton*, 4> m_unidades{};
    wxCheckBox* m_pSelecao;
};

// Dialog 208: the word-wrap page of one group of types.
class CDocOptionsPage : public wxPanel {
public:
    enum { ID_SEM_QUEBRA = 1163, ID_JANELA = 1165, ID_REGUA = 1164 };
    CDocOptionsPage(wxWindow* pai, int nQuebra);
    int Quebra() const;
    void DefineQuebra(int nQuebra);

private:
    std::array<wxRadioButton*, 3> m_modos{};
};

class CEditorOptionsSheet : public wxPropertySheetDialog {
public:
    // Pages: 0 units, 1 text, 2 rich text, 3 Word 6, 4 Write.
    enum { PAGINA_UNIDADES, PAGINA_TEXTO, PAGINA_RICO, PAGINA_WORD6, PAGINA_WRITE };
    CEditorOptionsSheet(wxWindow* pai, const OpcoesPrograma& opcoes, int primeiraPagina);

    CUnitsOptionsPage* Unidades() const { return m_pUnidades; }
    CDocOptionsPage* Quebra(int secao) const { return m_quebras[static_cast<std::size_t>(secao)]; }

    // Shows the sheet; on OK the choices are copied into opcoes.
    int Mostra(OpcoesPrograma& opcoes);
    // Stand-in for ShowModal in tests.
    static std::function<int(CEditorOptionsSheet&)>& Executa();

private:
    CUnitsOptionsPage* m_pUnidades;
    std::array<CDocOptionsPage*, 4> m_quebras{};
};

// The page the sheet opens on for a report of a type (already normalised).
int PaginaOpcoesDoTipo(int tipo);
