// libFuzzer targets of the sibling importers (built twice: FUZZ_TRAMVO_493 for the 4.93
// layout, otherwise 5.30): the bytes become a sibling file that is read and converted.
// A conversion that succeeds must give a model this program writes and reads back.
#include "model/fuzz/fuzz_comum.h"

#include "model/tramvo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static const auto arquivo = fuzz::Arquivo("irmao.tzw");
    static const auto convertido = fuzz::Arquivo("convertido.qlt");
    if (!fuzz::GravaEntrada(arquivo, dados, tamanho))
        return 0;
    const MargensPagina margens{1134, 1134, 1134, 1134};
    ModeloConvertido m;
#ifdef FUZZ_TRAMVO_493
    ArquivoTramvo t(Tramvo493::TAMANHO_CABECALHO);
    const bool ok = LeCabecalhoTramvo493(arquivo, t.cabecalho) &&
                    LeDadosTramvo493(arquivo, t.cabecalho, t.dados) &&
                    ConverteTramvo493(t, margens, m);
#else
    ArquivoTramvo t(Tramvo530::TAMANHO_CABECALHO);
    const bool ok = LeCabecalhoTramvo530(arquivo, t.cabecalho) &&
                    LeDadosTramvo530(arquivo, t.cabecalho, t.dados) &&
                    ConverteTramvo530(t, margens, m);
#endif
    if (!ok)
        return 0;
    ListaAvaliandos semAvaliandos;
    fuzz::Exige(GravaModelo(convertido, *m.cab, &m.dados, &semAvaliandos) == 1,
                "o modelo convertido nao pode ser gravado");
    auto cab = std::make_unique<CabecalhoModelo>();
    ListaDados lidos;
    ListaAvaliandos avaliandos;
    fuzz::Exige(LeCabecalhoModelo(convertido, cab.get()) == 1 &&
                    LeRegistrosModelo(convertido, *cab, lidos, avaliandos) == 1,
                "o modelo convertido nao pode ser lido");
    ApagaTexto(m.senha);
    // The converted model through the document, as the program opens it next.
    fuzz::InteracaoFuzz ui;
    AmbienteDocumento ambiente;
    ambiente.pastaPrograma = "/nao/existe";
    DocumentoModelo doc(ui, ambiente);
    if (doc.Abre(convertido) && doc.CarregaDados()) {
        double e, r, s;
        int k;
        doc.CalculaAnaliseVariancia(e, r, s, k);
    }
    return 0;
}
