/*
 * Holds one open model: its header always stays in memory, its data and avaliando records only
 * while loaded, and a lock makes this document the file's single writer. Opening checks access,
 * takes the lock, identifies and if needed converts the file, reads the header, verifies the
 * password and may upgrade the version. Saving takes a lock on the destination and either rewrites
 * only the header or rewrites the whole file. Every question and message goes through the
 * interaction object given at construction.
 */
#include "model/documento_modelo.h"

#include "model/arquivo_seguro.h"
#include "model/biblioteca_companheira.h"
#include "model/identificacao.h"
#include "model/transformacoes.h"
#include "resources/textos.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr double NAO_NUMERO = std::numeric_limits<double>::quiet_NaN();

// Readable and writable; as the superuser, who may write anything, a file without any
// write permission still counts as protected against writing.
bool AcessoLeituraGravacao(const std::filesystem::path& caminho) {
    if (::access(caminho.c_str(), R_OK | W_OK) != 0)
        return false;
    if (::geteuid() != 0)
        return true;
    struct stat st {};
    // For the superuser, access() succeeds whatever the mode bits say, so the mode must carry at
    // least one write bit. A failed stat also counts as no access.
    return ::stat(caminho.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH));
}

// Copies the bytes of a file from offset to its end into fd.
bool CopiaRestante(const std::filesystem::path& origem, off_t offset, int fd) {
    const int f = ::open(origem.c_str(), O_RDONLY | O_CLOEXEC);
    if (f < 0)
        return false;
    // Copies through a 1 MiB buffer. pread takes the offset explicitly, so the read position never
    // depends on earlier reads of f.
    std::vector<char> bloco(1 << 20);
    bool ok = true;
    for (;;) {
        const ssize_t lidos = ::pread(f, bloco.data(), bloco.size(), offset);
        // Interrupted reads and writes are retried. Otherwise, a write that returns 0 or less ends
        // the copy with false.
        if (lidos < 0 && errno == EINTR)
            continue;
        if (lidos < 0) {
            ok = false;
            break;
        }
        if (lidos == 0)
            break;
        const char* p = bloco.data();
        std::size_t n = static_cast<std::size_t>(lidos);
        // write may take fewer bytes than asked, so the rest of the chunk is written in a loop.
        while (n > 0) {
            const ssize_t w = ::write(fd, p, n);
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                ::close(f);
                return false;
            }
            p += w;
            n -= static_cast<std::size_t>(w);
        }
        offset += lidos;
    }
    ::close(f);
    return ok;
}

} // namespace

DocumentoModelo::DocumentoModelo(InteracaoDocumento& interacao, AmbienteDocumento ambiente)
    : m_interacao(interacao), m_ambiente(std::move(ambiente)) {}

// Closing on destruction frees the records, the lock and the read-only mark, and wipes the stored
// key and the session password.
DocumentoModelo::~DocumentoModelo() { Fecha(); }

void DocumentoModelo::SoltaTrava() {
    // The read-only mark is cleared on the header before the lock goes, and the flag is reset so
    // the next file starts writable.
    DefineSomenteLeitura(m_pCabecalho.get(), false);
    m_pTrava.reset();
    m_bSomenteLeitura = false;
}

void DocumentoModelo::IniciaVazio() {
    // Records are freed before the header is replaced, and any lock from an earlier file is
    // dropped before a new one can be taken.
    LiberaDados();
    SoltaTrava();
    m_pCabecalho = std::make_unique<CabecalhoModelo>();
    std::memset(m_pCabecalho.get(), 0, sizeof(CabecalhoModelo));
    m_bRecalcularDirigido = false;
    m_szSenhaSessao.Limpa();
    m_bModificado = false;
}

void DocumentoModelo::Fecha() {
    LiberaDados();
    SoltaTrava();
    if (m_pCabecalho) {
        // The stored key and salt go with the header.
        std::memset(&m_pCabecalho->senha, 0, sizeof m_pCabecalho->senha);
        m_pCabecalho.reset();
    }
    m_szSenhaSessao.Limpa();
}

bool DocumentoModelo::Novo() {
    IniciaVazio();
    m_caminho.clear();
    CabecalhoModelo& cab = *m_pCabecalho;
    const MargensPagina& mg = m_ambiente.margens;
    IniciaCabecalhoNovo(cab, mg.nEsquerda, mg.nDireita, mg.nSuperior, mg.nInferior);

    bool bConcluido;
    {
        // The library lives only while the wizard runs and is freed before the save.
        ListaDefinicoes biblioteca;
        LeBibliotecaVariaveis(m_ambiente.pastaUsuario, m_ambiente.pastaPrograma, biblioteca);
        bConcluido = m_interacao.ExecutaAssistente(cab, biblioteca, m_szSenhaSessao);
    }
    if (!bConcluido)
        return false;
    // The counts are zeroed because EscreveModelo writes a never-saved model only when both of its
    // counts are zero.
    AplicaLargurasPadrao(cab);
    cab.nDados = 0;
    cab.nAvaliandos = 0;
    cab.nDadosHabilitados = 0;

    // The flag is set before the save and a successful Grava clears it. A flag still set after
    // GravaNovoModelo is treated as a save that did not complete.
    m_bModificado = true;
    if (!m_interacao.GravaNovoModelo() || m_bModificado)
        return false;
    m_interacao.PostaComando(ID_EDITAR_DADOS);
    return true;
}

bool DocumentoModelo::Abre(const std::filesystem::path& caminho) {
    IniciaVazio();
    // On failure, the lock taken during the attempt is released, so a model that never opened does
    // not hold the file.
    if (!AbreArquivo(caminho)) {
        SoltaTrava();
        return false;
    }
    DefineSomenteLeitura(m_pCabecalho.get(), m_bSomenteLeitura, m_szTextoSomenteLeitura);
    return true;
}

bool DocumentoModelo::AbreArquivo(const std::filesystem::path& caminho) {
    // Access is checked before any lock is taken, so an unusable file is refused with text 234 and
    // nothing to release.
    if (!AcessoLeituraGravacao(caminho)) {
        m_interacao.Mensagem(Texto(234));
        return false;
    }
    // Before anything writes the file (conversion, upgrade): one writer per model.
    SituacaoTrava trava;
    m_pTrava = TravaModelo::Obtem(caminho, trava);
    // This message is shown if a conversion is needed on a read-only open. The abandoned-lock case
    // replaces it with a message that names the lock file.
    std::string szSemConversao = textos_trava::ABERTO_EM_OUTRA;
    // A busy lock lets the user open read-only; any answer but Yes cancels the open.
    if (trava == SituacaoTrava::Ocupada) {
        if (m_interacao.Pergunta(textos_trava::PERGUNTA_SOMENTE_LEITURA, BotoesPergunta::SimNao,
                                 IconeMensagem::Pergunta) != RespostaPergunta::Sim)
            return false;
        m_bSomenteLeitura = true;
        m_szTextoSomenteLeitura = textos_trava::SOMENTE_LEITURA;
    } else if (trava == SituacaoTrava::Abandonada) {
        // Another user's mark, which this user can neither take over nor should remove
        // (two users removing it at once could each remove the other's new one).
        const std::filesystem::path arquivo = TravaModelo::ArquivoTrava(caminho);
        if (m_interacao.Pergunta(
                textos_trava::ComArquivo(textos_trava::PERGUNTA_TRAVA_ABANDONADA, arquivo),
                BotoesPergunta::SimNao, IconeMensagem::Pergunta) != RespostaPergunta::Sim)
            return false;
        m_bSomenteLeitura = true;
        m_szTextoSomenteLeitura =
            textos_trava::ComArquivo(textos_trava::SOMENTE_LEITURA_TRAVA_ABANDONADA, arquivo);
        szSemConversao = textos_trava::ComArquivo(textos_trava::TRAVA_ABANDONADA, arquivo);
    }
    const IdentificacaoArquivo id = IdentificaArquivoModelo(caminho);
    switch (id.tipo) {
    // An unreadable file gives no message here. A damaged or invalid one shows the text whose
    // number the identification chose.
    case TipoArquivoModelo::Ilegivel:
        return false;
    case TipoArquivoModelo::Danificado:
    case TipoArquivoModelo::Invalido:
        m_interacao.Mensagem(Texto(id.nTextoErro));
        return false;
    default:
        break;
    }

    bool bConvertido493 = false;
    if (id.tipo == TipoArquivoModelo::Tramvo493 || id.tipo == TipoArquivoModelo::Tramvo530) {
        if (m_bSomenteLeitura) { // the conversion replaces the file
            m_interacao.Mensagem(szSemConversao);
            return false;
        }
        bool ok;
        // Only Tramvo493 asks before converting (text 246); Tramvo530 converts without asking.
        // bConvertido493 records a successful Tramvo493 conversion for the steps that follow the
        // header read.
        if (id.tipo == TipoArquivoModelo::Tramvo493) {
            if (m_interacao.Pergunta(Texto(246), BotoesPergunta::SimNao) != RespostaPergunta::Sim)
                return false;
            ok = ImportaTramvo493(caminho, m_ambiente.margens);
            bConvertido493 = ok;
        } else {
            ok = ImportaTramvo530(caminho, m_ambiente.margens);
        }
        if (!ok) {
            m_interacao.Mensagem(Texto(279), IconeMensagem::Informacao);
            return false;
        }
    }

    // The header of the (possibly converted) own model file.
    if (!LeCabecalhoModelo(caminho, m_pCabecalho.get())) {
        // The header block is dropped, and Abre then releases the lock.
        m_pCabecalho.reset();
        m_interacao.Mensagem(Texto(279), IconeMensagem::Informacao);
        return false;
    }
    m_caminho = caminho;

    // After a Tramvo493 conversion, the flag set by AplicaConversao decides whether the
    // calculation library runs now. A failed run ends the open.
    if (bConvertido493) {
        if (m_bRecalcularDirigido && !RecalculaDirigido(caminho))
            return false;
        m_interacao.PostaComando(ID_PROPRIEDADES_MODELO);
    }

    if (!VerificaSenha())
        return false;

    // Only an own-format file marked for upgrade, opened writable, is upgraded; a failed upgrade
    // write ends the open.
    if (id.tipo == TipoArquivoModelo::Quelto && id.bAtualizar && !m_bSomenteLeitura &&
        !AtualizaVersao(caminho))
        return false;

    CabecalhoModelo& cab = *m_pCabecalho;
    // A model marked as calculated whose chosen equation has a NaN correlation is treated as not
    // calculated.
    if (cab.nCalculado != 0 && std::isnan(cab.dCorrelacao[EquacaoEscolhida(cab)]))
        cab.nCalculado = 0;
    m_bModificado = false;
    return true;
}

// Runs the calculation library's Dirigido entry on the model file, then rereads the header from
// the file. A missing library or entry shows its message and fails the open.
bool DocumentoModelo::RecalculaDirigido(const std::filesystem::path& caminho) {
    const BibliotecaCompanheira biblioteca(m_ambiente.pastaPrograma);
    const ResultadoChamada r = biblioteca.Chama(BibliotecaQlt::Calcular, ORDINAL_DIRIGIDO, caminho,
                                                m_ambiente.antesDeLiberar);
    switch (r.situacao) {
    case SituacaoChamada::BibliotecaAusente:
        m_interacao.Mensagem(BibliotecaCompanheira::MensagemBibliotecaAusenteAbertura());
        return false;
    case SituacaoChamada::EntradaAusente:
        m_interacao.Mensagem(BibliotecaCompanheira::MensagemEntradaAusente(BibliotecaQlt::Calcular));
        return false;
    case SituacaoChamada::Executada:
        break;
    }
    // A false result from the entry fails the open with no message here.
    if (!r.bResultado)
        return false;
    m_bRecalcularDirigido = false;
    return RecarregaCabecalho();
}

bool DocumentoModelo::VerificaSenha() {
    CabecalhoModelo& cab = *m_pCabecalho;
    std::string texto;
    // ConverteSenhaLegada may yield the legacy plain text; every path wipes it once it has been
    // used.
    const bool bLegada = ConverteSenhaLegada(cab, &texto);
    cab.bDesbloqueado = 0;
    // An unprotected model keeps a converted legacy password as this session's password.
    if (!cab.bProtegido) {
        if (bLegada)
            m_szSenhaSessao.Define(texto);
        ApagaTexto(texto);
        return true;
    }
    ApagaTexto(texto);
    // A protection whose key cannot be checked never opens as if unprotected.
    if (!SenhaArmazenadaValida(cab)) {
        m_szSenhaSessao.Limpa();
        m_interacao.Mensagem(Texto(279), IconeMensagem::Informacao);
        return false;
    }
    // Only a password given at the prompt is kept for this session.
    m_szSenhaSessao.Limpa();
    if (m_interacao.PedeSenha(cab, m_szSenhaSessao)) {
        cab.bDesbloqueado = 1;
        return true;
    }
    m_szSenhaSessao.Limpa();
    // A refused prompt still opens the model, with bDesbloqueado left at 0, unless its protection
    // is PROTECAO_ACESSO_COMPLETO.
    return cab.nProtecao != PROTECAO_ACESSO_COMPLETO;
}

bool DocumentoModelo::AtualizaVersao(const std::filesystem::path& caminho) {
    if (!CarregaDados())
        return true; // the upgrade waits for the next open
    // The upgrade clears the first byte of four text fields in each data record before writing the
    // new version and format code.
    for (auto& d : m_pDados) {
        d->szBairro[0] = '\0';
        d->szInformante[0] = '\0';
        d->szTelefone[0] = '\0';
        d->szReservado[0] = '\0';
    }
    CabecalhoModelo& cab = *m_pCabecalho;
    std::memcpy(cab.szVersao, VERSAO_192, sizeof VERSAO_192);
    // The version field gets VERSAO_192 and is zero-padded to its full width.
    std::memset(cab.szVersao + sizeof VERSAO_192, 0, sizeof cab.szVersao - sizeof VERSAO_192);
    std::memcpy(cab.szCodigo, CODIGO_FORMATO, sizeof CODIGO_FORMATO);
    const bool ok = GravaModelo(caminho, cab, &m_pDados, &m_pAvaliandos) != 0;
    if (!ok)
        m_interacao.Mensagem(MensagemFalhaGravacao(caminho, errno), IconeMensagem::Pare);
    LiberaDados();
    return ok;
}

// Gives true for any lock state other than busy or abandoned. Each of those two shows its own
// message and gives false.
bool DocumentoModelo::DestinoLivre(const std::filesystem::path& caminho, SituacaoTrava trava) {
    if (trava == SituacaoTrava::Ocupada)
        m_interacao.Mensagem(textos_trava::DESTINO_OCUPADO, IconeMensagem::Exclamacao);
    else if (trava == SituacaoTrava::Abandonada)
        m_interacao.Mensagem(textos_trava::ComArquivo(textos_trava::DESTINO_TRAVA_ABANDONADA,
                                                      TravaModelo::ArquivoTrava(caminho)),
                             IconeMensagem::Exclamacao);
    else
        return true;
    return false;
}

bool DocumentoModelo::Grava(const std::filesystem::path& caminho) {
    if (!m_pCabecalho)
        return false;
    // The flag is reset before the views are updated and read after, so only a refusal made during
    // that update stops the save.
    m_bGravacaoRecusada = false;
    m_interacao.AtualizaVisoes(DICA_GRAVACAO);
    if (m_bGravacaoRecusada)
        return false;
    // A file is written only under its lock: this document's own, or one taken now for
    // another name ("Salvar como", a new model's first save), which then becomes its own.
    const bool bMesmoArquivo =
        !m_caminho.empty() && TravaModelo::ArquivoTrava(caminho) == TravaModelo::ArquivoTrava(m_caminho);
    // bMesmoArquivo compares lock-file paths, so two spellings that share a lock count as the same
    // file, and that file is written only when the open is writable.
    if (bMesmoArquivo && m_bSomenteLeitura) {
        m_interacao.Mensagem(m_szTextoSomenteLeitura, IconeMensagem::Exclamacao);
        return false;
    }
    // If the save fails, novaTrava is released on return, and the document keeps its old lock and
    // path.
    std::unique_ptr<TravaModelo> novaTrava;
    if (!bMesmoArquivo) {
        SituacaoTrava trava;
        novaTrava = TravaModelo::Obtem(caminho, trava);
        if (!DestinoLivre(caminho, trava))
            return false;
    }
    // Whatever is written never holds the password as plain text.
    ConverteSenhaLegada(*m_pCabecalho, nullptr);
    if (!EscreveModelo(caminho)) {
        AvisaFalhaGravacao(caminho, errno);
        return false;
    }
    // Only after a successful write does the new lock replace the old one, which SoltaTrava
    // releases together with the read-only state.
    if (!bMesmoArquivo) {
        SoltaTrava();
        m_pTrava = std::move(novaTrava);
    }
    m_caminho = caminho;
    m_bModificado = false;
    return true;
}

bool DocumentoModelo::EscreveModelo(const std::filesystem::path& caminho) {
    const CabecalhoModelo& cab = *m_pCabecalho;
    // errno is cleared so that a false from a count check, rather than from a system call, carries
    // no stale error to the caller.
    errno = 0;
    // There are four cases. Loaded records are written and freed. A never-saved model is written
    // only with zero counts. A save to the same path rewrites only the header. A save elsewhere
    // loads the records from the old file, writes them and frees them.
    if (m_bDadosCarregados) {
        if (!GravaModelo(caminho, cab, &m_pDados, &m_pAvaliandos))
            return false;
        LiberaDados();
        return true;
    }
    if (m_caminho.empty())
        return cab.nDados == 0 && cab.nAvaliandos == 0 &&
               GravaModelo(caminho, cab, nullptr, nullptr);
    if (caminho.native() == m_caminho.native())
        return GravaSoCabecalho(caminho);
    if (!CarregaDados())
        return false;
    const bool ok = GravaModelo(caminho, cab, &m_pDados, &m_pAvaliandos) != 0;
    // errno is kept across LiberaDados so the caller reports the write's own error.
    const int erro = errno;
    LiberaDados();
    errno = erro;
    return ok;
}

// A save that failed is never silent: the file and the reason are shown, and the model
// stays in memory as it was (its records loaded, its modified flag kept).
void DocumentoModelo::AvisaFalhaGravacao(const std::filesystem::path& caminho, int erro) {
    m_interacao.Mensagem(MensagemFalhaGravacao(caminho, erro) +
                             "\n\nO modelo continua aberto, sem perder nada: salve-o em outro "
                             "local ou tente de novo.",
                         IconeMensagem::Pare);
}

// The header rewritten at byte 0 with every byte after it unchanged. The new file is
// built beside the old one and replaces it only when complete.
bool DocumentoModelo::GravaSoCabecalho(const std::filesystem::path& caminho) {
    const CabecalhoModelo& cab = *m_pCabecalho;
    // The file must already be at least as long as the header's counts require, so the copied tail
    // holds every record the header names.
    if (!ContagensValidas(cab))
        return false;
    std::error_code ec;
    const auto tamanho = std::filesystem::file_size(caminho, ec);
    if (ec || tamanho < TamanhoArquivoModelo(cab))
        return false;
    return GravaArquivoSeguro(caminho, [&](int fd) {
        return EscreveTudo(fd, &cab, TAMANHO_CABECALHO) &&
               CopiaRestante(caminho, static_cast<off_t>(TAMANHO_CABECALHO), fd);
    });
}

bool DocumentoModelo::CarregaDados() {
    if (m_bDadosCarregados)
        return true;
    if (!m_pCabecalho)
        return false;
    CabecalhoModelo& cab = *m_pCabecalho;
    bool ok;
    // A never-saved model has nothing on disk, so it counts as loaded only when both of its counts
    // are zero.
    if (m_caminho.empty())
        ok = cab.nDados == 0 && cab.nAvaliandos == 0;
    else
        ok = LeRegistrosModelo(m_caminho, cab, m_pDados, m_pAvaliandos) != 0;
    // A failed read frees any records already read, so no partial set stays in memory.
    if (!ok) {
        LiberaDados();
        return false;
    }
    m_bDadosCarregados = true;
    return true;
}

bool DocumentoModelo::GravaDados() {
    if (!m_bDadosCarregados)
        return true;
    if (!m_pCabecalho || m_caminho.empty())
        return false;
    if (m_bSomenteLeitura) {
        // A read-only model keeps its edits marked unsaved, and the user is told why they were not
        // written.
        m_bModificado = true;
        m_interacao.Mensagem(m_szTextoSomenteLeitura, IconeMensagem::Exclamacao);
        return false;
    }
    ConverteSenhaLegada(*m_pCabecalho, nullptr);
    if (!GravaModelo(m_caminho, *m_pCabecalho, &m_pDados, &m_pAvaliandos)) {
        // What is in memory now differs from the file: it waits to be saved.
        m_bModificado = true;
        AvisaFalhaGravacao(m_caminho, errno);
        return false;
    }
    LiberaDados();
    return true;
}

void DocumentoModelo::LiberaDados() {
    LiberaRegistros(m_pDados);
    LiberaRegistros(m_pAvaliandos);
    m_bDadosCarregados = false;
}

bool DocumentoModelo::DesabilitaDado(int i) {
    if (!CarregaDados())
        return false;
    CabecalhoModelo& cab = *m_pCabecalho;
    // The index must fall within both the header's count and the loaded list.
    if (i < 0 || i >= cab.nDados || static_cast<std::size_t>(i) >= m_pDados.size())
        return false;
    RegistroDado& d = *m_pDados[static_cast<std::size_t>(i)];
    // Disabling a record that is already disabled leaves nDadosHabilitados unchanged, though the
    // model is still marked modified.
    if (!d.bDesabilitado) {
        d.bDesabilitado = 1;
        --cab.nDadosHabilitados;
    }
    m_bModificado = true;
    return true;
}

double DocumentoModelo::CalculaAnaliseVariancia(double& explicada, double& residual,
                                                double& total, int& nVariaveis) {
    explicada = residual = total = 0.0;
    nVariaveis = 0;
    if (!m_pCabecalho || !CarregaDados())
        return NAO_NUMERO;
    const CabecalhoModelo& cab = *m_pCabecalho;
    const int k = NumeroVariaveis(cab);
    for (int v = 0; v < k; ++v)
        nVariaveis += cab.bHabilitada[v] == 1;
    const int n = cab.nDadosHabilitados;
    const int u = nVariaveis - 1;
    if (n <= 0 || n > cab.nDados)
        return NAO_NUMERO;
    if (!SomasQuadradosEquacao(cab, m_pDados, n, explicada, residual, total)) {
        explicada = residual = total = NAO_NUMERO;
        return NAO_NUMERO;
    }
    // F is the explained mean square over the residual one, with u = nVariaveis - 1 and n - u - 1
    // residual degrees of freedom. Example: n = 20, 4 enabled variables, explicada 90 and residual
    // 32 give u = 3, 16 degrees of freedom, and F = 30 / 2 = 15.
    const int glResidual = n - u - 1;
    // No explanatory degree, no residual degree or a zero residual gives NaN instead of a division
    // by zero.
    if (u <= 0 || glResidual <= 0 || residual == 0.0)
        return NAO_NUMERO;
    const double f = (explicada / u) / (residual / glResidual);
    return std::isfinite(f) ? f : NAO_NUMERO;
}

bool DocumentoModelo::AplicaConversao(ModeloConvertido& m, const std::filesystem::path& caminho) {
    ListaAvaliandos semAvaliandos;
    // The converted model replaces the file at the same path, with its data records and no
    // avaliandos. Only after that write does the header in memory take the converted one.
    if (!GravaModelo(caminho, *m.cab, &m.dados, &semAvaliandos))
        return false;
    *m_pCabecalho = *m.cab;
    m_caminho = caminho;
    m_bRecalcularDirigido = m.bRecalcularDirigido;
    // A password carried by the conversion becomes this session's password, and its text is wiped
    // either way.
    if (!m.senha.empty())
        m_szSenhaSessao.Define(m.senha);
    ApagaTexto(m.senha);
    return true;
}

bool DocumentoModelo::ImportaTramvo493(const std::filesystem::path& caminho,
                                       const MargensPagina& margens) {
    if (m_bDadosCarregados || !m_pCabecalho)
        return false;
    ArquivoTramvo t(Tramvo493::TAMANHO_CABECALHO);
    ModeloConvertido m;
    return LeCabecalhoTramvo493(caminho, t.cabecalho) &&
           LeDadosTramvo493(caminho, t.cabecalho, t.dados) &&
           ConverteTramvo493(t, margens, m) && AplicaConversao(m, caminho);
}

bool DocumentoModelo::ImportaTramvo530(const std::filesystem::path& caminho,
                                       const MargensPagina& margens) {
    if (m_bDadosCarregados || !m_pCabecalho)
        return false;
    ArquivoTramvo t(Tramvo530::TAMANHO_CABECALHO);
    ModeloConvertido m;
    const bool ok = LeCabecalhoTramvo530(caminho, t.cabecalho) &&
                    LeDadosTramvo530(caminho, t.cabecalho, t.dados) &&
                    ConverteTramvo530(t, margens, m) && AplicaConversao(m, caminho);
    ApagaTexto(m.senha);
    // The plain password of the sibling header does not stay in memory.
    std::memset(t.cabecalho.Bytes() + Tramvo530::SENHA, 0, Tramvo530::LARGURA_SENHA);
    return ok;
}

bool DocumentoModelo::ExportaTramvo530(const std::filesystem::path& caminho) {
    if (!m_pCabecalho)
        return false;
    // The file chosen may be a model open in another window or instance (the converted
    // copy of an earlier export carries the default name): it is written only under its
    // lock, held for the write, as a save under another name is.
    SituacaoTrava trava;
    // travaDestino lives until the export returns, so the lock is held for the whole write.
    const std::unique_ptr<TravaModelo> travaDestino = TravaModelo::Obtem(caminho, trava);
    // errno -1: a refusal already told, no write that failed.
    if (!DestinoLivre(caminho, trava)) {
        errno = -1;
        return false;
    }
    if (!CarregaDados()) {
        errno = -1;
        return false;
    }
    const CabecalhoModelo& cab = *m_pCabecalho;
    // A protected model with no session password asks for one, and a refusal cancels the export.
    if (cab.bProtegido && m_szSenhaSessao.Vazia() && !m_interacao.PedeSenha(cab, m_szSenhaSessao)) {
        errno = -1;
        return false;
    }
    ArquivoTramvo t(Tramvo530::TAMANHO_CABECALHO);
    // The header built here carries the session password; its bytes are wiped after the write.
    if (!MontaTramvo530(cab, m_pDados, m_szSenhaSessao.Texto(), t)) {
        m_interacao.Mensagem(Texto(279), IconeMensagem::Informacao);
        errno = -1;
        return false;
    }
    const bool ok = GravaModeloTramvo530(caminho, t);
    // errno is saved around the wipe and set to 0 on success, so callers see only the write's own
    // error.
    const int erro = errno;
    std::memset(t.cabecalho.Bytes() + Tramvo530::SENHA, 0, Tramvo530::LARGURA_SENHA);
    errno = ok ? 0 : erro;
    return ok;
}

bool DocumentoModelo::RecarregaCabecalho() {
    if (m_caminho.empty())
        return false;
    // The header is read into a separate block first, so a failed read leaves the current header
    // intact.
    auto novo = std::make_unique<CabecalhoModelo>();
    if (!LeCabecalhoModelo(m_caminho, novo.get()))
        return false;
    // What only this session knows is kept; the block itself stays where views see it.
    if (!m_pCabecalho) {
        m_pCabecalho = std::move(novo);
        return true;
    }
    // Only bDesbloqueado survives the reload; every other field comes from the file, copied into
    // the block the views already point at.
    novo->bDesbloqueado = m_pCabecalho->bDesbloqueado;
    *m_pCabecalho = *novo;
    return true;
}
