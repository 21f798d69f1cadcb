// The data window of a model file in a test: an MDI parent, a document manager, the
// document with a model view of its own, and the data window opened by command 32831.
#pragma once

#include "model/ui/quelto_doc.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_frame.h"
#include "shell/data/janela_dados.h"
#include "tests/comum/ambiente_wx.h"
#include "tests/comum/controles_teste.h"
#include "tests/comum/modelo_sintetico.h"

#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/mdi.h>
#include <wx/weakref.h>

namespace fs = std::filesystem;

class VisaoModelo : public wxView {
public:
    void OnDraw(wxDC*) override {}
};

class JanelaDadosTest : public ::testing::Test {
protected:
    PastaTemporaria pasta;
    NotificadorRoteiro ui;
    wxDocManager gerente;
    fs::path arquivo = pasta / "m.qlt";
    // Null once a test has closed it as the program's quit does.
    wxWeakRef<wxMDIParentFrame> pai{
        new wxMDIParentFrame(nullptr, wxID_ANY, "Quelto", wxDefaultPosition, wxSize(1000, 700))};
    CQueltoDoc* doc = nullptr;
    VisaoModelo* visao = nullptr;

    JanelaDadosTest() {
        ServicosDocumento s;
        s.notificador = &ui;
        CQueltoDoc::DefineServicos(std::move(s));
        pai->Show();
    }
    ~JanelaDadosTest() override {
        if (doc) {
            if (auto* f = dynamic_cast<CDadosFrame*>(doc->m_pJanelaDados)) f->FechaSemPergunta();
            ProcessaPendentes();
            doc->Modify(false);
            delete visao; // the last view takes the document with it
        }
        if (pai) pai->Destroy();
        ProcessaPendentes();
        CDadosEditarView::ExecutaDialogo() = nullptr;
        CQueltoDoc::DefineServicos({});
    }

    void Abre(ModeloSintetico&& m) {
        ASSERT_EQ(GravaModelo(arquivo, *m.cab, &m.dados, &m.avaliandos), 1);
        doc = new CQueltoDoc;
        visao = new VisaoModelo;
        visao->SetDocument(doc);
        ASSERT_TRUE(doc->OnOpenDocument(wxString(arquivo.c_str(), *wxConvFileName)));
    }
    CDadosFrame* Janela() {
        CDadosFrame* f = AbreJanelaDados(doc, pai);
        ProcessaPendentes();
        return f;
    }
    static ModeloSintetico Modelo(int k, int n, int m = 0) {
        ModeloSintetico s(k, n, m);
        s.cab->nCalculado = 1;
        return s;
    }
    // The model file read back: its observations, and its properties to appraise when asked.
    std::unique_ptr<CabecalhoModelo> Relido(ListaDados& dados,
                                            ListaAvaliandos* avaliandos = nullptr) {
        auto cab = std::make_unique<CabecalhoModelo>();
        ListaAvaliandos aval;
        EXPECT_EQ(LeCabecalhoModelo(arquivo, cab.get()), 1);
        EXPECT_EQ(LeRegistrosModelo(arquivo, *cab, dados, avaliandos ? *avaliandos : aval), 1);
        return cab;
    }
};
