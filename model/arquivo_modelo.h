// The model-file module: the only code that touches a model file's bytes. Compiled
// into the program and both companion libraries. Every operation returns 1 on success
// and 0 on failure, reports nothing and throws nothing.
#pragma once

#include "model/registros.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

using ListaDados = std::vector<std::unique_ptr<RegistroDado>>;
using ListaAvaliandos = std::vector<std::unique_ptr<RegistroAvaliando>>;
using ListaTrabalho = std::vector<std::unique_ptr<RegistroTrabalho>>;

// Why a read failed, for callers that tell the user.
enum class ErroArquivo { Nenhum, Abertura, Leitura, Formato };

// True when the header's counts can describe a model: K 0..40, N 0..60,000, M 0..1,000,
// nEquacoes 0..100.
bool ContagensValidas(const CabecalhoModelo& cab);
// The length a file with this header's counts must have.
std::uintmax_t TamanhoArquivoModelo(const CabecalhoModelo& cab);

// Reads the header. Fails on a null buffer, an open failure, a short read, counts out of
// range or a file shorter than its counts say (erro = Formato).
int LeCabecalhoModelo(const std::filesystem::path& arquivo, CabecalhoModelo* cab,
                      ErroArquivo* erro = nullptr);
// Reads the N observation and M appraisal records (the lists are sized to N and M);
// nDadosHabilitados is recounted from the records read.
int LeRegistrosModelo(const std::filesystem::path& arquivo, CabecalhoModelo& cab,
                      ListaDados& dados, ListaAvaliandos& avaliandos);
// Observation r (from 0) alone, as LeRegistrosModelo reads it; 0 when r is out of range or
// the file is short.
int LeRegistroDado(const std::filesystem::path& arquivo, const CabecalhoModelo& cab, int r,
                   RegistroDado& dado);
// Writes the header, then N observations when given, then M appraisal records when
// given, into a temporary file of the same folder that replaces the old file only once
// everything is written and flushed. A failure leaves the old file as it was.
int GravaModelo(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                const ListaDados* dados, const ListaAvaliandos* avaliandos);
// Changes the copies of observations primeiro .. primeiro + qtd - 1 as they go out; the
// records of the list stay as they are.
using AjusteGravacao = std::function<void(std::size_t primeiro, RegistroDado* copias, std::size_t qtd)>;
// The same write, each observation passed through ajuste on its way to the file (a few
// hundred records at a time, in buffers that stay in the cache). ajuste may be called on
// a helper thread, one block after the other in file order.
int GravaModelo(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                const ListaDados* dados, const ListaAvaliandos* avaliandos,
                const AjusteGravacao& ajuste);
// A model file held open for reading, so that what a calculation reads and what its write
// copies come from the same file even when another is saved under its name meanwhile.
class ModeloAberto {
public:
    explicit ModeloAberto(const std::filesystem::path& arquivo);
    ~ModeloAberto();
    ModeloAberto(const ModeloAberto&) = delete;
    ModeloAberto& operator=(const ModeloAberto&) = delete;
    bool Aberto() const { return m_fd >= 0; }
    int Descritor() const { return m_fd; }
    void Fecha();

private:
    int m_fd;
};
// Of every observation r, the values of variables colunas[0 .. k-1] into valores[r * k ..]
// and its excluded flag into excluido[r] (nDados of each), read in blocks; nothing else of
// the records is kept.
int LeValoresModelo(const ModeloAberto& f, const CabecalhoModelo& cab, const int* colunas, int k,
                    double* valores, std::uint8_t* excluido);
// The M appraisal records alone (the list is sized to M).
int LeAvaliandosModelo(const ModeloAberto& f, const CabecalhoModelo& cab,
                       ListaAvaliandos& avaliandos);
// GravaModelo's safe write with the N observations copied from the open file origem, each
// passed through ajuste on its way (may be empty); origem is closed once they are copied,
// before the new file takes the old one's place. 0 when origem is shorter than cab says.
int GravaModeloCopiandoDados(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                             ModeloAberto& origem, const ListaAvaliandos* avaliandos,
                             const AjusteGravacao& ajuste);
// Rewrites the header and the residual block (800 bytes at 320) of each observation of
// an existing file, in place; record r takes the residuals of work record r.
int GravaResiduos(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                  const ListaTrabalho& trabalho);
// One work record per observation, in file order (the list is sized to N).
int LeRegistrosTrabalho(const std::filesystem::path& arquivo, CabecalhoModelo& cab,
                        ListaTrabalho& trabalho);
// Reads the observations in file order and hands each, as a work record, to f (the record
// is only valid during the call); nothing is kept.
int PercorreRegistrosTrabalho(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                              const std::function<void(int r, const RegistroTrabalho& t)>& f);
// The same into the work records that already exist (the list must hold N records).
int RecarregaRegistrosTrabalho(const std::filesystem::path& arquivo, CabecalhoModelo& cab,
                               ListaTrabalho& trabalho);
// Appends the included observations to treino and, when given, the observations marked
// for validation to validacao (nValidacao set). 0 when treino is null.
int LeDadosTreinamento(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                       ListaTrabalho* treino, ListaTrabalho* validacao);
// Frees every record of a list.
template <typename T> void LiberaRegistros(std::vector<std::unique_ptr<T>>& lista) {
    lista.clear();
    lista.shrink_to_fit();
}

// Copies the whole header and packs the enabled variables' entries to the front.
void CompactaCabecalho(CabecalhoModelo* destino, const CabecalhoModelo& origem);
// Makes the dependent variable the last one; with bDesabilita the variable that takes
// its old place is disabled; observation values and cell formats move with it.
void MoveDependenteParaFim(CabecalhoModelo& cab, bool bDesabilita, ListaDados* dados);

// Model-order index of the dependent variable when it can be used as one (0..K-1), -1
// otherwise.
int IndiceDependente(const CabecalhoModelo& cab);
// The chosen equation clamped to 0..nEquacoes-1 (0 when there is none).
int EquacaoEscolhida(const CabecalhoModelo& cab);
// K clamped to 0..40.
int NumeroVariaveis(const CabecalhoModelo& cab);
