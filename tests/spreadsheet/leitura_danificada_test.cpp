// Opening damaged compound files: every corruption gives a clear failure, never a crash
// or a read outside the file.
#include "spreadsheet/arquivo_composto.h"
#include "spreadsheet/codec_le.h"
#include "spreadsheet/pasta_trabalho.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::vector<uint8_t> Bytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    // Reads the whole file, byte for byte, into a vector.
    return {std::istreambuf_iterator<char>(f), {}};
}
void Grava(const fs::path& p, const std::vector<uint8_t>& b) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
}
// A valid workbook: header, FAT (sector 0), directory (1), then the stream's sectors.
std::vector<uint8_t> PastaValida(const fs::path& p, int linhas) {
    CPastaTrabalho pasta;
    pasta.CriaNova(1);
    // 400 rows make the stream large enough for regular sectors; the cases that use 2 rows keep it
    // small for the mini-stream.
    for (int l = 0; l < linhas; ++l) pasta.ObtemPlanilha(0)->ObtemCelula(l, 0)->DefineReal(l + 0.5);
    EXPECT_TRUE(pasta.SalvaComo(p));
    pasta.Fecha();
    return Bytes(p);
}
// With 512-byte sectors the header fills the first slot, so sector s begins at 512 * (s + 1);
// sector 1, the directory, begins at 1024.
uint8_t* Setor(std::vector<uint8_t>& b, int s) { return b.data() + 512 * (s + 1); }
// Directory entries are 128 bytes each, so entry i is at 1024 + 128 * i; entry 0 is the root.
uint8_t* Entrada(std::vector<uint8_t>& b, int i) { return Setor(b, 1) + 128 * i; }
} // namespace

TEST(LeituraDanificada, CadaDefeitoFalhaSemQuebrar) {
    fs::path p = fs::temp_directory_path() / ("qlt_dano_" + std::to_string(::getpid()) + ".xls");
    struct Caso {
        const char* nome;
        int linhas;
        std::function<void(std::vector<uint8_t>&)> estraga;
    } casos[] = {
        {"assinatura", 400, [](auto& b) { b[0] = 0; }},
        {"setor de 4096 bytes", 400, [](auto& b) { GravaU16(&b[30], 12); }},
        {"setor de 2^40", 400, [](auto& b) { GravaU16(&b[30], 40); }},
        {"FAT maior que o arquivo", 400, [](auto& b) { GravaU32(&b[44], 0x7FFFFFFF); }},
        {"DIFAT fora do arquivo", 400, [](auto& b) { GravaI32(&b[76], 999999); }},
        {"DIFAT em laço", 400,
         [](auto& b) {
             // Points the header's DIFAT chain at sector 2, whose last slot (offset 508) points
             // back to sector 2, so following the chain never ends.
             GravaU32(&b[44], 200);
             GravaU32(&b[72], 5);
             GravaI32(&b[68], 2);
             GravaI32(Setor(b, 2) + 508, 2);
         }},
        {"diretório em laço", 400, [](auto& b) { GravaI32(Setor(b, 0) + 4, 1); }},
        {"diretório fora do arquivo", 400, [](auto& b) { GravaI32(&b[48], 70000); }},
        {"filho fora do diretório", 400, [](auto& b) { GravaI32(Entrada(b, 0) + 76, 77); }},
        {"irmão aponta para a raiz", 400, [](auto& b) { GravaI32(Entrada(b, 1) + 68, 0); }},
        {"irmão aponta para si", 400, [](auto& b) { GravaI32(Entrada(b, 1) + 72, 1); }},
        {"raiz sem tipo 5", 400, [](auto& b) { Entrada(b, 0)[66] = 1; }},
        {"fluxo maior que a cadeia", 400, [](auto& b) { GravaU32(Entrada(b, 1) + 120, 0x7FFFFFF0); }},
        {"cadeia do fluxo em laço", 400, [](auto& b) { GravaI32(Setor(b, 0) + 4 * 3, 2); }},
        {"cadeia do fluxo sai do arquivo", 400,
         [](auto& b) { GravaI32(Setor(b, 0) + 4 * 3, 123456); }},
        {"arquivo truncado", 400, [](auto& b) { b.resize(b.size() / 2); }},
        {"mini cadeia fora", 2, [](auto& b) { GravaI32(Entrada(b, 1) + 116, 5000); }},
        {"mini FAT em laço", 2, [](auto& b) { GravaI32(Setor(b, 3), 0); }},
        {"mini fluxo maior que a raiz", 2,
         [](auto& b) { GravaU32(Entrada(b, 0) + 120, 0x7FFFFF00); }},
        {"registro BIFF truncado", 400, [](auto& b) { GravaU16(Setor(b, 2) + 2, 0xFFFF); }},
    };
    // Each case starts from a freshly saved valid file, so the damage from one case never adds to
    // another.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto b = PastaValida(p, c.linhas);
        c.estraga(b);
        Grava(p, b);
        CArquivoComposto arq;
        std::vector<uint8_t> fluxo;
        // A refused open must come with a reason; an accepted one may still fail on the stream
        // read.
        bool aberto = arq.Abre(p);
        if (aberto) {
            arq.LeFluxo(u"Workbook", fluxo);
        } else {
            EXPECT_FALSE(arq.MotivoFalha().empty());
        }
        CPastaTrabalho pasta;
        pasta.Carrega(p); // must simply not crash; the result depends on the damage
    }
    fs::remove(p);
}

TEST(LeituraDanificada, DefeitosDetectadosComoTais) {
    fs::path p = fs::temp_directory_path() / ("qlt_dano2_" + std::to_string(::getpid()) + ".xls");
    auto b = PastaValida(p, 400);
    // The stream starts at sector 2 and the FAT entry for sector 3 now names sector 2, so its
    // chain runs 2, 3, 2, 3 and so on.
    GravaI32(Setor(b, 0) + 4 * 3, 2); // the stream's chain loops
    Grava(p, b);
    CArquivoComposto arq;
    ASSERT_TRUE(arq.Abre(p));
    std::vector<uint8_t> fluxo;
    EXPECT_EQ(arq.LeFluxo(u"Workbook", fluxo), CArquivoComposto::ERRO_DANIFICADO);
    CPastaTrabalho pasta;
    // The damage found by the stream read must also make loading the workbook fail.
    EXPECT_FALSE(pasta.Carrega(p));
    b = PastaValida(p, 400);
    // A sector shift of 12 means 4096-byte sectors; opening must refuse it with a reason that
    // mentions sectors.
    GravaU16(&b[30], 12);
    Grava(p, b);
    EXPECT_FALSE(arq.Abre(p));
    EXPECT_NE(arq.MotivoFalha().find("setores"), std::string::npos);
    fs::remove(p);
}
