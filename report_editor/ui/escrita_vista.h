// The report-writing operations on a report view's text control (no undo steps), and the
// creation of a new report linked to the model window that writes it.
#pragma once

#include "report_editor/escrita_relatorio.h"

#include <vector>

class CQueltoDoc;
class CWordPadView;
class wxWindow;

// Writes a new report into its view: the pieces are gathered as the recording writer
// gathers them and become the view's text when the writing ends (Conclui or the destructor).
class EscritaVista : public EscritaGravada {
public:
    explicit EscritaVista(CWordPadView* vista) : m_pVista(vista) {}
    ~EscritaVista() override { Conclui(); }
    int LarguraTexto(const std::string& texto) override;
    std::string DataLonga(int dia, int mes, int ano) override;
    void Conclui();

private:
    CWordPadView* m_pVista;
};

// A new rich-text report linked to the model (margins, page header); none, after the
// message, when it cannot be made.
CWordPadView* CriaRelatorio(wxWindow* janelaModelo, CQueltoDoc* modelo);

// The appraisal report of the property shown in the projection window, in a new report
// linked to the model and to that window; nothing more after the message when no report
// can be made.
void AbreRelatorioAvaliando(wxWindow* janelaProjecao, CQueltoDoc* modelo,
                            const std::vector<TrechoRelatorio>& trechos);
