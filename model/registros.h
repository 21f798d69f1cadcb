// The records of a model file, byte for byte: the 353,072-byte header and the
// observation, appraisal and work records that follow it. Every field sits at its
// fixed offset (checked below); bytes no field claims are kept as reserved arrays so
// that a read-modify-write carries them through unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/bloco_registros.h"

// Limits of one model.
inline constexpr int MAX_VARIAVEIS = 40;
// MAX_VARIAVEIS and MAX_EQUACOES size the [variable][equation] tables of the header, so changing
// either moves every offset after szNomes and the size and offset checks below stop compiling.
inline constexpr int MAX_EQUACOES = 100;
// MAX_DADOS and MAX_AVALIANDOS size no array in these records; MAX_NEURONIOS_OCULTOS and
// MAX_SAIDAS_RNA size the two weight tables at the end of the header.
inline constexpr int MAX_DADOS = 60000;
inline constexpr int MAX_AVALIANDOS = 1000;
inline constexpr int MAX_NEURONIOS_OCULTOS = 160;
inline constexpr int MAX_SAIDAS_RNA = 20;

// These are copied whole with sizeof, terminator included: VERSAO_190 fills all 12 bytes of
// szVersao and CODIGO_FORMATO all 6 of szCodigo, so neither may outgrow its field.
inline constexpr char VERSAO_190[] = "Quelto 1.90";
inline constexpr char VERSAO_192[] = "Quelto 1.92";
inline constexpr char CODIGO_FORMATO[] = "09664";

// Transformation code stored per variable and equation.
enum TipoTransformacao : int32_t {
    // Codes as stored in nTransformacao and as indices of bTransformacaoPermitida; a new header
    // allows codes 0 through TRANSF_LN only.
    TRANSF_POTENCIA = 0,
    TRANSF_X = 1,
    TRANSF_INVERSO = 2,
    TRANSF_LN = 3,
    TRANSF_QUADRADO = 4,
    TRANSF_RAIZ = 5,
    TRANSF_INVERSO_QUADRADO = 6,
    TRANSF_INVERSO_RAIZ = 7,
};
// Must stay 8: it sizes bTransformacaoPermitida, and the offset checks place that array at 12 and
// bOpcoesTramvo right after it at 20.
inline constexpr int NUM_TRANSFORMACOES = 8;

enum TipoVariavel : int32_t {
    // Numbering starts at 1, so a zeroed nTipo entry matches no type.
    TIPO_DICOTOMICA = 1,
    TIPO_DATA_EVENTO = 2,
    TIPO_QUALITATIVA = 3,
    TIPO_PROXY = 4,
    TIPO_QUANTITATIVA = 5,
};

enum Tipologia : int32_t {
    // IniciaCabecalhoNovo sets TIPOLOGIA_APARTAMENTOS; zero, the value of a zeroed header, is
    // TIPOLOGIA_NENHUMA.
    TIPOLOGIA_NENHUMA = 0,
    TIPOLOGIA_APARTAMENTOS = 1,
    TIPOLOGIA_CASAS = 2,
    TIPOLOGIA_LOJAS = 3,
    TIPOLOGIA_ESCRITORIOS = 4,
    TIPOLOGIA_LOTES = 5,
    TIPOLOGIA_GLEBAS = 6,
    TIPOLOGIA_OUTRAS = 7,
};

// The fixed underlying types match the field widths: the int8_t enums go in one-byte fields of
// OpcoesCalculo, the rest in int32_t fields; the fields are plain integers, so a value read from a
// file outside these lists is kept as is.
enum RelacaoDependente : int32_t { RELACAO_POSITIVA = 0, RELACAO_NEGATIVA = 1 };
enum DistribuicaoDados : int32_t { DISTRIB_CONTINUA = 0, DISTRIB_DISCRETA = 1 };
enum ProtecaoSenha : int32_t { PROTECAO_SOMENTE_LEITURA = 1, PROTECAO_ACESSO_COMPLETO = 2 };
enum MetodoCalculo : int32_t { METODO_GERAL = 1, METODO_SIMPLIFICADO = 2, METODO_DIRIGIDO = 3 };
enum SelecaoModelo : int8_t { SELECAO_REGRESSAO = 0, SELECAO_ESTIMATIVA = 1 };
enum CalculoCoeficientes : int8_t { COEF_MAXIMA_VEROSSIMILHANCA = 0, COEF_MINIMOS_QUADRADOS = 1 };
enum FuncaoAtivacao : int32_t { ATIV_LINEAR = 1, ATIV_SIGMOIDE = 2, ATIV_TANGENTE = 3 };

// Format of one grid cell kept in the records (colours are 0x00BBGGRR, 0 = default).
struct FormatoCelula {
    // Sixteen bytes: two 4-byte colours, three one-byte flags and five reserved bytes that round
    // the size to a multiple of 4.
    int32_t crTexto;
    int32_t crFundo;
    uint8_t bNegrito;
    uint8_t bItalico;
    uint8_t bSublinhado;
    uint8_t reservado[5];
};

// Stored form of the model password: PBKDF2-HMAC-SHA-256 of its Windows-1252 bytes.
struct SenhaProtegida {
    // With form 0 the check falls back to the legacy text szSenha; any form other than 0 or 1
    // fails SenhaArmazenadaValida.
    int32_t nFormaSenha; // 0 no key stored, 1 PBKDF2-HMAC-SHA-256
    // Written by GuardaSenha and accepted on reading only within the ITERACOES_SENHA bounds.
    int32_t nIteracoesSenha;
    // A fresh random salt for each GuardaSenha call, so the same password gives a different digest
    // each time it is stored.
    uint8_t abSalSenha[16];
    // 32 bytes, the full SHA-256 output length, compared in full by ConfereSenha.
    uint8_t abResumoSenha[32];
    // GuardaSenha copies these 8 bytes from the old block into the new one, so storing a password
    // leaves them unchanged.
    uint8_t reservado[8];
};

// The calculation options block of the header.
struct OpcoesCalculo {
    int32_t nMetodo; // MetodoCalculo
    int32_t nVariavelDW;
    uint8_t bAnalisarVariaveis;
    uint8_t bReconsiderarDados;
    uint8_t bDurbinWatson;
    int8_t nSelecaoModelo; // SelecaoModelo
    // One byte per TipoTransformacao code, indexed by the code: entry 3 is TRANSF_LN.
    uint8_t bTransformacaoPermitida[NUM_TRANSFORMACOES];
    uint8_t bOpcoesTramvo[2];
    int8_t nCalculoCoeficientes; // CalculoCoeficientes
    // Five reserved bytes bring the block from 23 to 28, a multiple of its 4-byte alignment, so no
    // padding is added.
    uint8_t reservado[5];
};

// The fixed header at the start of a model file: the whole model description and results.
struct CabecalhoModelo {
    // Fields of odd lengths are packed with no padding; each reservadoN array fills a gap so the
    // next field starts at its checked offset and alignment.
    char szVersao[12];
    char szCodigo[6];
    uint8_t reservado0[2];
    char szReferencia[81];
    char szAutor[51];
    char szInformacoes[201];
    char szData[11];
    int32_t nTipologia;
    // At 368, right after the 4-byte nTipologia at 364, so the 64-byte block needs no padding
    // before it.
    SenhaProtegida senha;
    uint8_t reservado1[232];
    char szCabecalho1[101];
    char szCabecalho2[101];
    char szCabecalho3[101];
    char szCabecalho4[101];
    int32_t nMargemEsquerda;
    int32_t nMargemDireita;
    int32_t nMargemSuperior;
    int32_t nMargemInferior;
    int32_t nReservadoMargem[2];
    uint8_t bCabecalho;
    uint8_t bRodape;
    uint8_t bImprimirData;
    uint8_t bNumerarPaginas;
    // Legacy plain-text password, 13 bytes: ConfereSenha compares it when nFormaSenha is 0, and
    // GuardaSenha wipes it once a PBKDF2 key is stored.
    char szSenha[13];
    uint8_t bProtegido;
    uint8_t reservado2[2];
    int32_t nProtecao;
    uint8_t bDesbloqueado;
    uint8_t reservado3[3];
    // One row per variable: szNomes takes 40 × 31 = 1240 bytes, from 1120 to 2360, and
    // szDescricoes then takes 40 × 601 = 24040, ending at 26400.
    char szNomes[MAX_VARIAVEIS][31];
    char szDescricoes[MAX_VARIAVEIS][601];
    char szCodigoVariavel[MAX_VARIAVEIS][6];
    char szDataEvento[MAX_VARIAVEIS][11];
    int32_t nRelacao[MAX_VARIAVEIS];
    int32_t nTipo[MAX_VARIAVEIS];
    int32_t nReservadoVariavel[MAX_VARIAVEIS];
    int32_t nCasasDecimais[MAX_VARIAVEIS];
    int32_t nLarguraDados[MAX_VARIAVEIS];
    int32_t nLarguraFixasDados[6];
    int32_t nVariavelArea;
    uint8_t bValorUnitario;
    uint8_t reservado4[3];
    // Two more entries than variables (42); AplicaLargurasPadrao fills entries 0..K+1.
    int32_t nLarguraAvaliandos[MAX_VARIAVEIS + 2];
    int32_t nLarguraFixasAvaliandos[5];
    uint8_t reservado5[4];
    int32_t nCalculado;
    // Indexed [variable][equation]: 40 × 100 × 4 = 16000 bytes, 28108 to 44108. Each double table
    // of this shape takes 32000 bytes.
    int32_t nTransformacao[MAX_VARIAVEIS][MAX_EQUACOES];
    int32_t nEquacoes;
    int32_t nEquacaoEscolhida;
    // K, read by EstatisticaDurbinWatson and AplicaLargurasPadrao; they bound it to 1..40 and
    // 0..40 before indexing.
    int32_t nVariaveis;
    int32_t nDados;
    int32_t nDadosHabilitados;
    int32_t nAvaliandos;
    // A new header sets -1 here and in nVariavelArea instead of the 0 the memset leaves.
    int32_t nDependente;
    // One flag per variable, all 1 in a new header.
    int32_t bHabilitada[MAX_VARIAVEIS];
    int32_t nResiduos1[MAX_EQUACOES];
    int32_t nResiduos164[MAX_EQUACOES];
    int32_t nResiduos196[MAX_EQUACOES];
    int32_t nOutliers[MAX_EQUACOES];
    int32_t nVariavelOrdenacaoDW;
    // Four bytes that put dT at 45904, a multiple of 8 as a double needs.
    uint8_t reservado6[4];
    double dT[MAX_VARIAVEIS][MAX_EQUACOES];
    double dCoeficiente[MAX_VARIAVEIS][MAX_EQUACOES];
    double dCorrelacao[MAX_EQUACOES];
    double dCorrelacaoBruta[MAX_EQUACOES];
    // Read through EstatisticaDurbinWatson, which uses row nVariaveis − 1 only.
    double dDurbinWatson[MAX_VARIAVEIS][MAX_EQUACOES];
    double dDesvioPadrao[MAX_EQUACOES];
    double dDesvioPadraoEstimativa[MAX_EQUACOES];
    double dSignificancia[MAX_VARIAVEIS][MAX_EQUACOES];
    double dFisher[MAX_EQUACOES];
    double dSignificanciaModelo[MAX_EQUACOES];
    double dEfeitoPercentual[MAX_VARIAVEIS][MAX_EQUACOES];
    int32_t nClassesFrequencia[MAX_VARIAVEIS];
    int32_t nDistribuicao[MAX_VARIAVEIS];
    uint8_t reservado7[32];
    int32_t nDadosValidacao;
    uint8_t reservado8[108];
    double dMomentum;
    double dErroValidacao;
    int32_t nTransformacaoVariavel[MAX_VARIAVEIS];
    // 31360 bytes carried unread, from 211344 to 242704.
    uint8_t reservado9[31360];
    double dExpoente[MAX_VARIAVEIS][MAX_EQUACOES];
    uint8_t reservado10[32];
    uint8_t bSaidaLinear;
    // Seven bytes after bSaidaLinear at 274736 bring opcoes to 274744.
    uint8_t reservado11[7];
    OpcoesCalculo opcoes;
    // Starts after the 28-byte opcoes block (274744 + 28 = 274772).
    uint8_t reservado12[256];
    int32_t nAvaliandoAtual;
    uint8_t reservado13[44];
    uint8_t bClassificado;
    uint8_t bClassificacaoCrescente;
    int8_t nChaveClassificacao;
    uint8_t reservado14[9];
    int32_t bRedeTreinada;
    uint8_t reservado15[4];
    int32_t nSaidasIniciar;
    int32_t nNeuroniosOcultos;
    int32_t nFuncaoAtivacao;
    int32_t nSaidas;
    int32_t nEpocas;
    int32_t bTreinando;
    int32_t bIniciarPesos;
    uint8_t reservado16[4];
    // Preceded by reservado16 so the doubles start at 275128, a multiple of 8; a new header sets
    // 0.001 here and 0.01 in dTaxaAprendizagem.
    double dTolerancia;
    double dErroTreinamento;
    double dTaxaAprendizagem;
    double dMinimoEscala[MAX_VARIAVEIS];
    double dMaximoEscala[MAX_VARIAVEIS];
    // 161 rows of 40 weights: 161 × 40 × 8 = 51520 bytes, 275792 to 327312.
    double dPesosOcultos[MAX_NEURONIOS_OCULTOS + 1][MAX_VARIAVEIS];
    // 20 × 161 × 8 = 25760 bytes, ending exactly at 353072, so the header has no tail padding and
    // sizeof equals TAMANHO_CABECALHO.
    double dPesosSaida[MAX_SAIDAS_RNA][MAX_NEURONIOS_OCULTOS + 1];
};

// One observation ("dado") of the sample.
struct RegistroDado {
    // Indexed by variable: 40 doubles, 320 bytes, so dResiduos starts at 320.
    double dValores[MAX_VARIAVEIS];
    // One residual per equation, 800 bytes, ending at 1120 where the text fields start.
    double dResiduos[MAX_EQUACOES];
    char szEndereco[51];
    char szComplemento[51];
    char szBairro[31];
    char szInformante[51];
    char szTelefone[31];
    char szReservado[11];
    uint8_t bDesabilitado;
    uint8_t bDesabilitadoCopia; // the 4.93 conversion copies the excluded flag here
    // Starts at 1348, 4-aligned after the two one-byte flags at 1346 and 1347.
    int32_t nReservado[2];
    FormatoCelula fmtFixas[6];
    int32_t crTexto[MAX_VARIAVEIS];
    int32_t crFundo[MAX_VARIAVEIS];
    uint8_t bNegrito[MAX_VARIAVEIS];
    uint8_t bItalico[MAX_VARIAVEIS];
    uint8_t bSublinhado[MAX_VARIAVEIS];
    // At 1892, 4-aligned after the three 40-byte style arrays that start at 1772.
    int32_t bValidacao;
    uint8_t reservado[160];

    // Whatever this macro adds must take no bytes: the size check holds RegistroDado at 2056.
    QLT_REGISTRO_EM_BLOCO
};

// One property to be appraised.
struct RegistroAvaliando {
    // Three more values than variables: 43 × 8 = 344 bytes, where szEndereco begins.
    double dValores[MAX_VARIAVEIS + 3];
    char szEndereco[51];
    char szComplemento[51];
    char szBairro[31];
    char szMunicipio[51];
    // Eight bytes that put fmtFixas at 536, a multiple of 4.
    char szUF[8];
    FormatoCelula fmtFixas[5];
    // The per-value colours and styles also run to 43 entries: 172 bytes for each colour array, 43
    // for each style array.
    int32_t crTexto[MAX_VARIAVEIS + 3];
    int32_t crFundo[MAX_VARIAVEIS + 3];
    uint8_t bNegrito[MAX_VARIAVEIS + 3];
    uint8_t bItalico[MAX_VARIAVEIS + 3];
    uint8_t bSublinhado[MAX_VARIAVEIS + 3];
    // 175 bytes from 1089 make 1264, a multiple of 8 as the leading doubles need.
    uint8_t reservado[175];
};

// In-memory work copy of one observation: enabled variables packed, dependent last.
struct RegistroTrabalho {
    // The same 320 + 800 byte run of values and residuals as RegistroDado, so both have dResiduos
    // at 320.
    double dValores[MAX_VARIAVEIS];
    double dResiduos[MAX_EQUACOES];
    // Three padding bytes follow, so nNumero sits at 1124; the fields end at 1132 and the struct
    // pads to 1136 for its double alignment.
    uint8_t bExcluido;
    int32_t nNumero;    // 1-based position in the file
    int32_t nValidacao; // validation mark, in records built for a validation sample
};

// Record sizes as they are in the file; the checks below tie each struct to them.
inline constexpr std::size_t TAMANHO_CABECALHO = 353072;
inline constexpr std::size_t TAMANHO_DADO = 2056;
inline constexpr std::size_t TAMANHO_AVALIANDO = 1264;

// Any change to a field's type, count or order that shifts a byte stops compilation here or at an
// offset check.
static_assert(sizeof(FormatoCelula) == 16);
static_assert(sizeof(SenhaProtegida) == 64);
static_assert(sizeof(OpcoesCalculo) == 28);
static_assert(sizeof(CabecalhoModelo) == TAMANHO_CABECALHO);
static_assert(sizeof(RegistroDado) == TAMANHO_DADO);
static_assert(sizeof(RegistroAvaliando) == TAMANHO_AVALIANDO);
static_assert(sizeof(RegistroTrabalho) == 1136);

// Each failed check names the struct and field in its message, for example CabecalhoModelo::dT.
#define QLT_OFFSET(T, campo, valor) static_assert(offsetof(T, campo) == (valor), #T "::" #campo)

QLT_OFFSET(FormatoCelula, crFundo, 4);
QLT_OFFSET(FormatoCelula, bNegrito, 8);
QLT_OFFSET(FormatoCelula, bItalico, 9);
QLT_OFFSET(FormatoCelula, bSublinhado, 10);
QLT_OFFSET(FormatoCelula, reservado, 11);

QLT_OFFSET(SenhaProtegida, nIteracoesSenha, 4);
QLT_OFFSET(SenhaProtegida, abSalSenha, 8);
QLT_OFFSET(SenhaProtegida, abResumoSenha, 24);
QLT_OFFSET(SenhaProtegida, reservado, 56);

QLT_OFFSET(OpcoesCalculo, nVariavelDW, 4);
QLT_OFFSET(OpcoesCalculo, bAnalisarVariaveis, 8);
QLT_OFFSET(OpcoesCalculo, bReconsiderarDados, 9);
QLT_OFFSET(OpcoesCalculo, bDurbinWatson, 10);
QLT_OFFSET(OpcoesCalculo, nSelecaoModelo, 11);
QLT_OFFSET(OpcoesCalculo, bTransformacaoPermitida, 12);
QLT_OFFSET(OpcoesCalculo, bOpcoesTramvo, 20);
QLT_OFFSET(OpcoesCalculo, nCalculoCoeficientes, 22);
QLT_OFFSET(OpcoesCalculo, reservado, 23);

// Header offsets in file order; each gap between neighbours is the size of the earlier field plus
// any reserved bytes.
QLT_OFFSET(CabecalhoModelo, szCodigo, 12);
QLT_OFFSET(CabecalhoModelo, reservado0, 18);
QLT_OFFSET(CabecalhoModelo, szReferencia, 20);
QLT_OFFSET(CabecalhoModelo, szAutor, 101);
QLT_OFFSET(CabecalhoModelo, szInformacoes, 152);
QLT_OFFSET(CabecalhoModelo, szData, 353);
QLT_OFFSET(CabecalhoModelo, nTipologia, 364);
QLT_OFFSET(CabecalhoModelo, senha, 368);
QLT_OFFSET(CabecalhoModelo, reservado1, 432);
QLT_OFFSET(CabecalhoModelo, szCabecalho1, 664);
QLT_OFFSET(CabecalhoModelo, szCabecalho2, 765);
QLT_OFFSET(CabecalhoModelo, szCabecalho3, 866);
QLT_OFFSET(CabecalhoModelo, szCabecalho4, 967);
QLT_OFFSET(CabecalhoModelo, nMargemEsquerda, 1068);
QLT_OFFSET(CabecalhoModelo, nMargemDireita, 1072);
QLT_OFFSET(CabecalhoModelo, nMargemSuperior, 1076);
QLT_OFFSET(CabecalhoModelo, nMargemInferior, 1080);
QLT_OFFSET(CabecalhoModelo, nReservadoMargem, 1084);
QLT_OFFSET(CabecalhoModelo, bCabecalho, 1092);
QLT_OFFSET(CabecalhoModelo, bRodape, 1093);
QLT_OFFSET(CabecalhoModelo, bImprimirData, 1094);
QLT_OFFSET(CabecalhoModelo, bNumerarPaginas, 1095);
QLT_OFFSET(CabecalhoModelo, szSenha, 1096);
QLT_OFFSET(CabecalhoModelo, bProtegido, 1109);
QLT_OFFSET(CabecalhoModelo, reservado2, 1110);
QLT_OFFSET(CabecalhoModelo, nProtecao, 1112);
QLT_OFFSET(CabecalhoModelo, bDesbloqueado, 1116);
QLT_OFFSET(CabecalhoModelo, reservado3, 1117);
QLT_OFFSET(CabecalhoModelo, szNomes, 1120);
QLT_OFFSET(CabecalhoModelo, szDescricoes, 2360);
QLT_OFFSET(CabecalhoModelo, szCodigoVariavel, 26400);
QLT_OFFSET(CabecalhoModelo, szDataEvento, 26640);
QLT_OFFSET(CabecalhoModelo, nRelacao, 27080);
QLT_OFFSET(CabecalhoModelo, nTipo, 27240);
QLT_OFFSET(CabecalhoModelo, nReservadoVariavel, 27400);
QLT_OFFSET(CabecalhoModelo, nCasasDecimais, 27560);
QLT_OFFSET(CabecalhoModelo, nLarguraDados, 27720);
QLT_OFFSET(CabecalhoModelo, nLarguraFixasDados, 27880);
QLT_OFFSET(CabecalhoModelo, nVariavelArea, 27904);
QLT_OFFSET(CabecalhoModelo, bValorUnitario, 27908);
QLT_OFFSET(CabecalhoModelo, reservado4, 27909);
QLT_OFFSET(CabecalhoModelo, nLarguraAvaliandos, 27912);
QLT_OFFSET(CabecalhoModelo, nLarguraFixasAvaliandos, 28080);
QLT_OFFSET(CabecalhoModelo, reservado5, 28100);
QLT_OFFSET(CabecalhoModelo, nCalculado, 28104);
QLT_OFFSET(CabecalhoModelo, nTransformacao, 28108);
QLT_OFFSET(CabecalhoModelo, nEquacoes, 44108);
QLT_OFFSET(CabecalhoModelo, nEquacaoEscolhida, 44112);
QLT_OFFSET(CabecalhoModelo, nVariaveis, 44116);
QLT_OFFSET(CabecalhoModelo, nDados, 44120);
QLT_OFFSET(CabecalhoModelo, nDadosHabilitados, 44124);
QLT_OFFSET(CabecalhoModelo, nAvaliandos, 44128);
QLT_OFFSET(CabecalhoModelo, nDependente, 44132);
QLT_OFFSET(CabecalhoModelo, bHabilitada, 44136);
QLT_OFFSET(CabecalhoModelo, nResiduos1, 44296);
QLT_OFFSET(CabecalhoModelo, nResiduos164, 44696);
QLT_OFFSET(CabecalhoModelo, nResiduos196, 45096);
QLT_OFFSET(CabecalhoModelo, nOutliers, 45496);
QLT_OFFSET(CabecalhoModelo, nVariavelOrdenacaoDW, 45896);
QLT_OFFSET(CabecalhoModelo, reservado6, 45900);
QLT_OFFSET(CabecalhoModelo, dT, 45904);
QLT_OFFSET(CabecalhoModelo, dCoeficiente, 77904);
QLT_OFFSET(CabecalhoModelo, dCorrelacao, 109904);
QLT_OFFSET(CabecalhoModelo, dCorrelacaoBruta, 110704);
QLT_OFFSET(CabecalhoModelo, dDurbinWatson, 111504);
QLT_OFFSET(CabecalhoModelo, dDesvioPadrao, 143504);
QLT_OFFSET(CabecalhoModelo, dDesvioPadraoEstimativa, 144304);
QLT_OFFSET(CabecalhoModelo, dSignificancia, 145104);
QLT_OFFSET(CabecalhoModelo, dFisher, 177104);
QLT_OFFSET(CabecalhoModelo, dSignificanciaModelo, 177904);
QLT_OFFSET(CabecalhoModelo, dEfeitoPercentual, 178704);
QLT_OFFSET(CabecalhoModelo, nClassesFrequencia, 210704);
QLT_OFFSET(CabecalhoModelo, nDistribuicao, 210864);
QLT_OFFSET(CabecalhoModelo, reservado7, 211024);
QLT_OFFSET(CabecalhoModelo, nDadosValidacao, 211056);
QLT_OFFSET(CabecalhoModelo, reservado8, 211060);
QLT_OFFSET(CabecalhoModelo, dMomentum, 211168);
QLT_OFFSET(CabecalhoModelo, dErroValidacao, 211176);
QLT_OFFSET(CabecalhoModelo, nTransformacaoVariavel, 211184);
QLT_OFFSET(CabecalhoModelo, reservado9, 211344);
QLT_OFFSET(CabecalhoModelo, dExpoente, 242704);
QLT_OFFSET(CabecalhoModelo, reservado10, 274704);
QLT_OFFSET(CabecalhoModelo, bSaidaLinear, 274736);
QLT_OFFSET(CabecalhoModelo, reservado11, 274737);
QLT_OFFSET(CabecalhoModelo, opcoes, 274744);
QLT_OFFSET(CabecalhoModelo, reservado12, 274772);
QLT_OFFSET(CabecalhoModelo, nAvaliandoAtual, 275028);
QLT_OFFSET(CabecalhoModelo, reservado13, 275032);
QLT_OFFSET(CabecalhoModelo, bClassificado, 275076);
QLT_OFFSET(CabecalhoModelo, bClassificacaoCrescente, 275077);
QLT_OFFSET(CabecalhoModelo, nChaveClassificacao, 275078);
QLT_OFFSET(CabecalhoModelo, reservado14, 275079);
QLT_OFFSET(CabecalhoModelo, bRedeTreinada, 275088);
QLT_OFFSET(CabecalhoModelo, reservado15, 275092);
QLT_OFFSET(CabecalhoModelo, nSaidasIniciar, 275096);
QLT_OFFSET(CabecalhoModelo, nNeuroniosOcultos, 275100);
QLT_OFFSET(CabecalhoModelo, nFuncaoAtivacao, 275104);
QLT_OFFSET(CabecalhoModelo, nSaidas, 275108);
QLT_OFFSET(CabecalhoModelo, nEpocas, 275112);
QLT_OFFSET(CabecalhoModelo, bTreinando, 275116);
QLT_OFFSET(CabecalhoModelo, bIniciarPesos, 275120);
QLT_OFFSET(CabecalhoModelo, reservado16, 275124);
QLT_OFFSET(CabecalhoModelo, dTolerancia, 275128);
QLT_OFFSET(CabecalhoModelo, dErroTreinamento, 275136);
QLT_OFFSET(CabecalhoModelo, dTaxaAprendizagem, 275144);
QLT_OFFSET(CabecalhoModelo, dMinimoEscala, 275152);
QLT_OFFSET(CabecalhoModelo, dMaximoEscala, 275472);
QLT_OFFSET(CabecalhoModelo, dPesosOcultos, 275792);
QLT_OFFSET(CabecalhoModelo, dPesosSaida, 327312);

QLT_OFFSET(RegistroDado, dResiduos, 320);
QLT_OFFSET(RegistroDado, szEndereco, 1120);
QLT_OFFSET(RegistroDado, szComplemento, 1171);
QLT_OFFSET(RegistroDado, szBairro, 1222);
QLT_OFFSET(RegistroDado, szInformante, 1253);
QLT_OFFSET(RegistroDado, szTelefone, 1304);
QLT_OFFSET(RegistroDado, szReservado, 1335);
QLT_OFFSET(RegistroDado, bDesabilitado, 1346);
QLT_OFFSET(RegistroDado, bDesabilitadoCopia, 1347);
QLT_OFFSET(RegistroDado, nReservado, 1348);
QLT_OFFSET(RegistroDado, fmtFixas, 1356);
QLT_OFFSET(RegistroDado, crTexto, 1452);
QLT_OFFSET(RegistroDado, crFundo, 1612);
QLT_OFFSET(RegistroDado, bNegrito, 1772);
QLT_OFFSET(RegistroDado, bItalico, 1812);
QLT_OFFSET(RegistroDado, bSublinhado, 1852);
QLT_OFFSET(RegistroDado, bValidacao, 1892);
QLT_OFFSET(RegistroDado, reservado, 1896);

QLT_OFFSET(RegistroAvaliando, szEndereco, 344);
QLT_OFFSET(RegistroAvaliando, szComplemento, 395);
QLT_OFFSET(RegistroAvaliando, szBairro, 446);
QLT_OFFSET(RegistroAvaliando, szMunicipio, 477);
QLT_OFFSET(RegistroAvaliando, szUF, 528);
QLT_OFFSET(RegistroAvaliando, fmtFixas, 536);
QLT_OFFSET(RegistroAvaliando, crTexto, 616);
QLT_OFFSET(RegistroAvaliando, crFundo, 788);
QLT_OFFSET(RegistroAvaliando, bNegrito, 960);
QLT_OFFSET(RegistroAvaliando, bItalico, 1003);
QLT_OFFSET(RegistroAvaliando, bSublinhado, 1046);
QLT_OFFSET(RegistroAvaliando, reservado, 1089);

QLT_OFFSET(RegistroTrabalho, dResiduos, 320);
QLT_OFFSET(RegistroTrabalho, bExcluido, 1120);
QLT_OFFSET(RegistroTrabalho, nNumero, 1124);
QLT_OFFSET(RegistroTrabalho, nValidacao, 1128);

#undef QLT_OFFSET

// Durbin-Watson statistic of equation e: row K-1 of dDurbinWatson. Returns NaN when
// K is outside 1..40 or e outside 0..99.
double EstatisticaDurbinWatson(const CabecalhoModelo& cab, int e);

// Fills a header with the values of a model created by the new-model command (before
// the wizard's answers): every byte zero except the defaults of a new model. The margins
// are the program's current default margins, in twips.
void IniciaCabecalhoNovo(CabecalhoModelo& cab, int nMargemEsquerda, int nMargemDireita,
                         int nMargemSuperior, int nMargemInferior);

// Column widths of a new model once its K variables are known: 1134 twips for the
// observation columns v < K and for the appraisal value columns 0..K+1.
void AplicaLargurasPadrao(CabecalhoModelo& cab);
