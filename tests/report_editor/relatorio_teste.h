// Helpers of the report window's tests in the running program.
#pragma once

#include "report_editor/ui/editor_programa.h"
#include "report_editor/ui/wordpad_doc.h"
#include "report_editor/ui/wordpad_view.h"
#include "tests/comum/controles_teste.h"

#include <gtest/gtest.h>

// A new report of the type holding the text, marked modified; null (and a failure) when
// none opens.
inline CWordPadDoc* NovoRelatorioCom(int tipo, const wxString& texto) {
    Editor().nTipoNovo = tipo;
    CWordPadDoc* doc = NovoRelatorio();
    EXPECT_NE(doc, nullptr);
    if (doc) {
        doc->GetView()->Controle()->WriteText(texto);
        doc->Modify(true);
    }
    ProcessaPendentes();
    return doc;
}
