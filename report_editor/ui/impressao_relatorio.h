// The printed report: the text inside the page margins and, for a report linked to its
// model, the model's page header (two lines, date, double rule) and the page number;
// margin guides in print preview.
#pragma once

#include "report_editor/texto_rico.h"

#include <wx/richtext/richtextprint.h>

#include <ctime>

class CWordPadView;

class CImpressaoRelatorio : public wxRichTextPrintout {
public:
    explicit CImpressaoRelatorio(CWordPadView* vista);
    ~CImpressaoRelatorio() override;

    bool OnPrintPage(int pagina) override;
    void OnPreparePrinting() override;
    // The date printed in the header (tests fix it).
    static std::tm& DataFixa();

private:
    void DefineMargens();

    CWordPadView* m_pVista;
    wxRichTextBuffer* m_pBuffer;
    MargensRelatorio m_margens; // twips, as they fit the printer's sheet
};
