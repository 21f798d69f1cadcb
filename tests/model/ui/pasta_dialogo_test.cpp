// The folder the save and export dialogs start in: the file's own, else the last one chosen.
#include "model/ui/pasta_dialogo.h"
#include "tests/comum/pasta_temporaria.h"

#include <gtest/gtest.h>
#include <wx/docview.h>

namespace {

namespace fs = std::filesystem;

wxString Wx(const fs::path& p) { return wxString(p.c_str(), *wxConvFileName); }

TEST(PastaDialogo, TheFilesFolderElseTheLastOneChosen) {
    PastaTemporaria pasta;
    fs::create_directories(pasta / "modelos");
    fs::create_directories(pasta / "exportados");
    wxDocManager gerente; // the program's: it keeps the last folder for its own dialogs too
    const wxString modelos = Wx(pasta / "modelos"), exportados = Wx(pasta / "exportados");

    LembraPastaDialogo(Wx(pasta / "exportados" / "dados.xls"));
    EXPECT_EQ(gerente.GetLastDirectory(), exportados);

    const struct {
        wxString arquivo;
        wxString esperada;
    } casos[] = {
        {Wx(pasta / "modelos" / "casas.qlt"), modelos},        // the model's own folder
        {wxString(), exportados},                              // a new model, a new report
        {Wx(pasta / "apagada" / "casas.qlt"), exportados},     // its folder is gone
        {"casas.qlt", exportados},                             // a bare name
    };
    for (const auto& c : casos) EXPECT_EQ(PastaInicialDialogo(c.arquivo), c.esperada) << c.arquivo;

    // A folder removed since it was chosen is no start: the desktop picks one.
    fs::remove(pasta / "exportados");
    EXPECT_EQ(PastaInicialDialogo(), wxString());
}

} // namespace
