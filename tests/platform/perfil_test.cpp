// The profile file and the chart-style value "Graficos": round trip, and the defaults
// for a value that is missing or of another size.
#include "tests/comum/pasta_temporaria.h"

#include <wx/bitmap.h>
#include <wx/fileconf.h>
#include <wx/image.h>
#include <wx/log.h>

#include "platform/estilos_perfil.h"
#include "platform/perfil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(Perfil, RawValuesRoundTripThroughTheFile) {
    PastaTemporaria temp;
    const std::string pasta = temp.Caminho().string();
    DefineArquivoPerfil(pasta + "/Orvel/Quelto.ini");
    std::vector<std::uint8_t> lidos;
    EXPECT_FALSE(LePerfilBinario("Options", "Graficos", lidos));
    const std::uint8_t dados[] = {0, 1, 2, 255, 0, 128};
    ASSERT_TRUE(GravaPerfilBinario("Options", "Teste", dados, sizeof dados));
    EXPECT_TRUE(std::filesystem::exists(pasta + "/Orvel/Quelto.ini"));
    ASSERT_TRUE(LePerfilBinario("Options", "Teste", lidos));
    EXPECT_EQ(lidos, std::vector<std::uint8_t>(std::begin(dados), std::end(dados)));
    EXPECT_FALSE(LePerfilBinario("Settings", "Teste", lidos));
}

TEST(Perfil, ChartStylesSurviveARestartAndAWrongSizeGivesDefaults) {
    PastaTemporaria temp;
    const std::string pasta = temp.Caminho().string();
    DefineArquivoPerfil(pasta + "/Quelto.ini");
    EstilosGraficos t;
    EXPECT_FALSE(LeEstilosGraficos(t)); // first start
    EXPECT_EQ(t[5].crGradienteFinal, 0x669933);
    t[5].crLinhas = 0x00010203;
    t[15].nReservado[0] = 99;
    t[2].bLegenda = 1;
    ASSERT_TRUE(GravaEstilosGraficos(t));
    EstilosGraficos lida;
    ASSERT_TRUE(LeEstilosGraficos(lida));
    EXPECT_EQ(SerializaEstilos(lida), SerializaEstilos(t));

    const std::uint8_t curto[84] = {1};
    ASSERT_TRUE(GravaPerfilBinario("Options", "Graficos", curto, sizeof curto));
    EXPECT_FALSE(LeEstilosGraficos(lida));
    EXPECT_EQ(lida[5].crLinhas, 0x0099FF);
    EXPECT_EQ(lida[2].bLegenda, 0);
}

namespace {

// Counts what wx logs: the toolkit shows its errors to the user in a message box (in English).
class RegistroLog : public wxLog {
public:
    int n = 0;

protected:
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override { ++n; }
};

} // namespace

// A profile whose folder cannot be made (a file stands in its place) or whose name is a
// folder: reads give their defaults, writes fail, and nothing is said.
TEST(Perfil, AProfileThatCannotBeReadOrWrittenIsPassedOverSilently) {
    PastaTemporaria temp;
    const std::filesystem::path pasta = temp.Caminho();
    { std::ofstream(pasta / "arquivo") << "x"; }
    std::filesystem::create_directories(pasta / "pasta.ini" / "dentro");
    for (const auto& caminho : {pasta / "arquivo" / "Orvel" / "Quelto.ini", pasta / "pasta.ini"}) {
        SCOPED_TRACE(caminho.string());
        DefineArquivoPerfil(caminho.string());
        RegistroLog registro;
        wxLog* anterior = wxLog::SetActiveTarget(&registro);
        EXPECT_FALSE(GravaPerfilInteiro("Settings", "Unidade", 2));
        EXPECT_EQ(LePerfilInteiro("Settings", "Unidade", 7), 7);
        EXPECT_EQ(LePerfilTexto("Settings", "Nome", "padrao"), "padrao");
        const std::uint8_t dados[] = {1, 2};
        EXPECT_FALSE(GravaPerfilBinario("Options", "Teste", dados, sizeof dados));
        {
            PerfilAberto perfil = AbreArquivoPerfil();
            perfil->Write("/Recent File List/file1", "a.qlt"); // written when it closes
        }
        wxLog::SetActiveTarget(anterior);
        EXPECT_EQ(registro.n, 0);
    }
    DefineArquivoPerfil({});
}
