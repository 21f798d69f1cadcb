// libFuzzer target of the model-file reader: the bytes become a model file that the
// document opens as the program does (identification, sibling conversion, password,
// upgrade), then the records, the work records, the analysis of variance, the packed
// header, a save under another name and the sibling export are run on what was read.
// A model that exports must give a file the sibling importer accepts.
#include "model/fuzz/fuzz_comum.h"

#include "model/tramvo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static const auto arquivo = fuzz::Arquivo("modelo.qlt");
    static const auto copia = fuzz::Arquivo("copia.qlt");
    static const auto exportado = fuzz::Arquivo("exportado.tzw");
    if (!fuzz::GravaEntrada(arquivo, dados, tamanho))
        return 0;
    fuzz::InteracaoFuzz ui;
    AmbienteDocumento ambiente; // no program folder: the companion library is absent
    ambiente.pastaPrograma = "/nao/existe";
    ambiente.margens = {1134, 1134, 1134, 1134};
    DocumentoModelo doc(ui, ambiente);
    if (!doc.Abre(arquivo))
        return 0;
    CabecalhoModelo& cab = *doc.Cabecalho();
    if (doc.CarregaDados()) {
        double e, r, t;
        int k;
        doc.CalculaAnaliseVariancia(e, r, t, k);
    }
    ListaTrabalho trabalho, treino, validacao;
    LeRegistrosTrabalho(arquivo, cab, trabalho);
    LeDadosTreinamento(arquivo, cab, &treino, &validacao);
    auto compacto = std::make_unique<CabecalhoModelo>();
    CompactaCabecalho(compacto.get(), cab);

    std::filesystem::remove(exportado);
    if (doc.ExportaTramvo530(exportado)) {
        ArquivoTramvo t(Tramvo530::TAMANHO_CABECALHO);
        ModeloConvertido m;
        fuzz::Exige(LeCabecalhoTramvo530(exportado, t.cabecalho) &&
                        LeDadosTramvo530(exportado, t.cabecalho, t.dados) &&
                        ConverteTramvo530(t, ambiente.margens, m),
                    "o arquivo exportado e recusado pelo importador");
    }
    doc.Grava(copia);
    return 0;
}
