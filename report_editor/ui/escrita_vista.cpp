#include "report_editor/ui/escrita_vista.h"

#include "tools/relatorio_avaliando.h"

#include "report_editor/ui/conversao_rica.h"
#include "report_editor/ui/editor_programa.h"
#include "report_editor/ui/wordpad_doc.h"
#include "report_editor/ui/wordpad_view.h"
#include "resources/textos.h"
#include "model/registros.h"
#include "model/ui/quelto_doc.h"
#include "report_editor/relatorio_resultados.h"
#include "shell/controles/pintura_unica.h"

#include <cstdio>
#include <wx/datetime.h>
#include <wx/dcscreen.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/utils.h>

void EscritaVista::Conclui() {
    if (!m_pVista || !m_pVista->Controle())
        return;
    // The text control draws a bullet over the start of its line: a bulleted line without an
    // offset that does not open with a tab starts a quarter inch after the bullet.
    for (auto& p : doc.paragrafos)
        if (p.formato.bMarcador && p.formato.nDeslocamento <= 0 && p.Texto().rfind('\t', 0) != 0)
            p.formato.nDeslocamento = 360;
    if (!doc.paragrafos.empty() && doc.paragrafos.back().trechos.empty())
        doc.paragrafos.pop_back(); // the break after the last line
    const DocumentoRico atual = m_pVista->Documento();
    doc.nLarguraPapel = atual.nLarguraPapel;
    doc.nAlturaPapel = atual.nAlturaPapel;
    doc.margens = atual.margens;
    wxRichTextCtrl* ctrl = m_pVista->Controle();
    ctrl->BeginSuppressUndo();
    m_pVista->CarregaDocumento(doc);
    ctrl->EndSuppressUndo();
    ctrl->LayoutContent();
    ctrl->Refresh();
    doc = {};
    m_pVista = nullptr;
}

int EscritaVista::LarguraTexto(const std::string& texto) {
    wxScreenDC dc;
    dc.SetFont(wxFont(wxFontInfo(10).FaceName("Arial")));
    const int ppi = dc.GetPPI().x > 0 ? dc.GetPPI().x : 96;
    return dc.GetTextExtent(wxString::FromUTF8(texto)).x * 1440 / ppi;
}

std::string EscritaVista::DataLonga(int dia, int mes, int ano) {
    // The Brazilian long date ("segunda-feira, 16 de dezembro de 2024") whatever the
    // process's locale; empty for a date that does not exist.
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", dia, mes, ano);
    const std::string longa = DataPorExtenso(texto);
    return longa == texto ? std::string() : longa;
}

CWordPadView* CriaRelatorio(wxWindow* janelaModelo, CQueltoDoc* modelo) {
    // The main window paints once, when the new report has settled in it.
    CongelaAteAcomodar(janelaModelo ? wxGetTopLevelParent(janelaModelo) : nullptr);
    Editor().bForcarTexto = false;
    Editor().nTipoNovo = 4;
    CWordPadDoc* doc = NovoRelatorio();
    CWordPadView* v = doc ? doc->GetView() : nullptr;
    if (!v || !v->Controle()) {
        AvisaEditor(janelaModelo, Texto(315), IconeMensagem::Nenhum);
        return nullptr;
    }
    v->VinculaModelo(modelo, janelaModelo);
    v->ApplyModelMargins();
    return v;
}

void AbreRelatorioResultados(wxWindow* janelaModelo, CQueltoDoc* modelo) {
    const CabecalhoModelo* cab = modelo ? modelo->Cabecalho() : nullptr;
    if (!cab || !CabecalhoRelatavel(*cab))
        return;
    CWordPadView* v = CriaRelatorio(janelaModelo, modelo);
    if (!v)
        return;
    std::string msg;
    {
        wxBusyCursor espera;
        EscritaVista saida(v);
        msg = GeraRelatorioResultados(saida, *cab, modelo->Modelo().Caminho());
    }
    v->Controle()->SetInsertionPoint(0);
    v->Controle()->ShowPosition(0);
    if (!msg.empty())
        AvisaEditor(janelaModelo, msg, IconeMensagem::Nenhum);
}

void AbreRelatorioAvaliando(wxWindow* janelaProjecao, CQueltoDoc* modelo,
                            const std::vector<TrechoRelatorio>& trechos) {
    CWordPadView* v = CriaRelatorio(janelaProjecao, modelo);
    if (!v)
        return;
    {
        wxBusyCursor espera;
        EscritaVista saida(v);
        EscreveTrechos(saida, trechos);
    }
    v->Controle()->SetInsertionPoint(0);
    v->Controle()->ShowPosition(0);
}
