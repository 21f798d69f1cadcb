// The standard normal table ("Curva Normal Reduzida") in a child window of its own, with no
// model: an editable grid loaded from "TabelaNormal.dat" (the user's copy first, else the
// program folder's) and saved to the user's copy.
#pragma once

#include <wx/mdi.h>
#include <wx/panel.h>

#include <filesystem>

class CGridModelo;
class wxStaticText;

class CTabelasView : public wxPanel {
public:
    CTabelasView(wxWindow* pai, const std::filesystem::path& pastaUsuario,
                 const std::filesystem::path& pastaPrograma);

    CGridModelo* Grade() const { return m_pGrade; }
    // 57603: writes the grid to the user's copy of the table (the folder made when missing).
    bool Salva();
    // 57607, 57608, 57609: the grid's pages, with no model header.
    void Imprime(bool bVisualizar, bool bDialogo);

    static constexpr const char* TITULO = "Curva Normal Reduzida";

private:
    void AoTamanho(wxSizeEvent& e);

    std::filesystem::path m_pastaUsuario;
    wxStaticText* m_pLegenda = nullptr;
    CGridModelo* m_pGrade = nullptr;
};

// Opens a new window of the table as a child of the main window and returns it.
wxMDIChildFrame* AbreTabelaNormal(wxMDIParentFrame* principal);
