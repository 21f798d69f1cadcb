/*
 * Decides whether each model-window command may run and carries it out through the window
 * interface. Executa checks Habilitado, which combines the header rule from RegraHabilitacao with
 * whether the window can offer the command. It then either opens a result-window slot or runs one
 * command routine. The routines share one order: the guards (Protecao, Variaveis, Dados), the save
 * gate, closing the result windows, dropping the in-memory records, then the companion-library
 * call or dialog. After that they reload the header, refresh the views and sometimes post a
 * follow-up command, which runs after the current one returns.
 */
#include "shell/nucleo/comandos_janela.h"

#include "model/arquivo_seguro.h"
#include "network/treinamento_arquivo.h"
#include "network/treinamento_rna.h"
#include "resources/textos.h"

#include <cerrno>
#include <memory>
#include <system_error>
#include <unistd.h>

namespace tc = textos_comandos;

namespace {

// Commands carried out here besides the window-opening ones.
constexpr int kComandos[] = {
    cmd::CALCULAR,          cmd::MODELOS,         cmd::OPERAR_DADOS,     cmd::EXCLUIR_VARIAVEL,
    cmd::INCLUIR_VARIAVEL,  cmd::OPERAR_VARIAVEL, cmd::RECONSIDERAR_DADOS, cmd::TERMO_DEPENDENTE,
    cmd::HABILITAR_VARIAVEIS, cmd::ALTERAR_NOME,  cmd::PROPRIEDADES,     cmd::EXPORTAR,
    cmd::TREINAMENTO_RNA,   cmd::DESPROTEGER,     cmd::ANALISE_VARIANCIA, cmd::OUTLIERS,
    cmd::RESULTADOS,        cmd::TIPOLOGIAS,      cmd::PERSONALIZAR_GRAFICOS, cmd::CALCULADORA,
    cmd::CONFIGURAR_PAGINA, cmd::BARRA_CAMPOS,    cmd::K_MEDIAS,
};

// Compares both paths after weakly_canonical, so "a/../m.qlt" and "m.qlt" match; if either path
// fails to resolve, it falls back to comparing the paths as written.
bool MesmoArquivo(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec1, ec2;
    const auto ca = std::filesystem::weakly_canonical(a, ec1);
    const auto cb = std::filesystem::weakly_canonical(b, ec2);
    if (ec1 || ec2)
        return a == b;
    return ca == cb;
}

} // namespace

bool ComandosJanela::ComandoDoModelo(int id) {
    // Slot commands count as model commands without being listed in kComandos.
    if (SlotDoComando(id))
        return true;
    for (int c : kComandos)
        if (c == id)
            return true;
    return false;
}

bool ComandosJanela::Habilitado(int id) {
    CabecalhoModelo* cab = m_janela.Cabecalho();
    // A window with no header enables nothing, even commands with no rule of their own.
    if (!cab || !RegraHabilitacao(id, *cab))
        return false;
    if (const auto slot = SlotDoComando(id))
        return m_janela.JanelaDisponivel(*slot);
    return m_janela.ComandoDisponivel(id);
}

bool ComandosJanela::PortaoGravacao() {
    // An unmodified model passes without a question.
    if (!m_janela.Modificado())
        return true;
    const auto r = m_janela.Pergunta(PerguntaSalvar(m_janela.Titulo()),
                                     BotoesPergunta::SimNaoCancelar, IconeMensagem::Exclamacao);
    if (r != RespostaPergunta::Sim)
        return false;
    // Modificado is checked again after Salva, so a save that reports success but leaves the mark
    // still stops the command.
    return m_janela.Salva() && !m_janela.Modificado();
}

bool ComandosJanela::Protecao() {
    // GuardaProtecao puts the read-only message ahead of the locked one; each guard shows its
    // message and returns false when it fails.
    if (const auto msg = GuardaProtecao(*m_janela.Cabecalho())) {
        m_janela.Mensagem(*msg);
        return false;
    }
    return true;
}

bool ComandosJanela::Variaveis() {
    if (const auto msg = GuardaVariaveis(*m_janela.Cabecalho())) {
        m_janela.Mensagem(*msg);
        return false;
    }
    return true;
}

bool ComandosJanela::Dados() {
    if (const auto msg = GuardaDados(*m_janela.Cabecalho())) {
        m_janela.Mensagem(*msg);
        return false;
    }
    return true;
}

bool ComandosJanela::Executa(int id) {
    if (!Habilitado(id))
        return false;
    // When a command has a slot, opening or raising its window is the whole action.
    if (const auto slot = SlotDoComando(id)) {
        AbreJanelaResultado(id, *slot);
        return true;
    }
    switch (id) {
    case cmd::CALCULAR:
        Calcula();
        break;
    case cmd::MODELOS:
        EscolheEquacao();
        break;
    case cmd::OPERAR_DADOS:
    case cmd::EXCLUIR_VARIAVEL:
        BibliotecaDados(id);
        break;
    case cmd::INCLUIR_VARIAVEL:
    case cmd::OPERAR_VARIAVEL:
        IncluiOuOperaVariavel(id);
        break;
    case cmd::RECONSIDERAR_DADOS:
        ReconsideraDados();
        break;
    case cmd::TERMO_DEPENDENTE:
        TermoDependente();
        break;
    case cmd::HABILITAR_VARIAVEIS:
        HabilitaVariaveis();
        break;
    case cmd::ALTERAR_NOME:
        AlteraNomes();
        break;
    case cmd::PROPRIEDADES:
        Propriedades();
        break;
    case cmd::EXPORTAR:
        Exporta();
        break;
    case cmd::DESPROTEGER:
        Desprotege();
        break;
    case cmd::ANALISE_VARIANCIA:
        m_janela.AnaliseVariancia();
        break;
    case cmd::OUTLIERS:
        // The result windows close once the dialog is gone.
        m_janela.Outliers();
        m_janela.FechaJanelasResultado();
        break;
    case cmd::RESULTADOS:
        m_janela.RelatorioResultados();
        break;
    case cmd::TREINAMENTO_RNA:
        TreinaRede();
        break;
    case cmd::TIPOLOGIAS:
        m_janela.Tipologias();
        break;
    case cmd::PERSONALIZAR_GRAFICOS:
        m_janela.PersonalizaGraficos();
        break;
    case cmd::CONFIGURAR_PAGINA:
        m_janela.ConfiguraPagina();
        break;
    case cmd::CALCULADORA:
        m_janela.AlternaCalculadora();
        break;
    case cmd::BARRA_CAMPOS:
        m_janela.AlternaBarraCampos();
        break;
    default:
        return false; // the program has no window for it
    }
    return true;
}

void ComandosJanela::AbreJanelaResultado(int id, SlotJanela slot) {
    // An open window is only raised; the save gate and the window closing are skipped.
    if (m_janela.JanelaAberta(slot)) {
        m_janela.TrazJanela(slot);
        return;
    }
    // EDITAR_DADOS and NBR pass the save gate; those two plus PROJETAR and MONTE_CARLO also drop
    // the loaded records before their window opens.
    const bool bGrava = id == cmd::EDITAR_DADOS || id == cmd::NBR;
    const bool bLibera = bGrava || id == cmd::PROJETAR || id == cmd::MONTE_CARLO;
    // nCalculado is read before closing the windows, because closing the data window may save and
    // clear it; AindaHabilitado compares against this earlier value.
    const int nCalculado = m_janela.Cabecalho()->nCalculado;
    if (bGrava && !PortaoGravacao())
        return;
    if (!m_janela.FechaJanelasResultado() || !AindaHabilitado(id, nCalculado))
        return;
    if (bLibera)
        m_janela.LiberaDados();
    m_janela.AbreJanela(slot);
}

bool ComandosJanela::AindaHabilitado(int id, int nCalculadoAntes) {
    if (Habilitado(id))
        return true;
    // Between the command's start and here only a save of the data window's changed
    // observations clears the calculated state: when that alone stops the command, the
    // calculation starts, as it does when the data window closes after such a change.
    const CabecalhoModelo* cab = m_janela.Cabecalho();
    // A command is only rescued when it was calculated before and the header now shows it
    // uncalculated; any other loss of the rule just drops it.
    if (!cab || nCalculadoAntes == 0 || cab->nCalculado != 0)
        return false;
    // The rule is rechecked on a copy with the old calculated value restored. Example: MODELOS
    // with nEquacoes 3 and nCalculado going from 1 to 0 fails now but passes on the copy, so
    // CALCULAR is posted instead.
    auto calculado = std::make_unique<CabecalhoModelo>(*cab);
    calculado->nCalculado = nCalculadoAntes;
    if (RegraHabilitacao(id, *calculado))
        m_janela.PostaComando(cmd::CALCULAR);
    return false;
}

bool ComandosJanela::ChamaBiblioteca(BibliotecaQlt biblioteca, int ordinal) {
    // A missing library or entry point produces a message and false; only an executed call returns
    // the library's own result.
    const ResultadoChamada r = m_janela.ChamaBiblioteca(biblioteca, ordinal);
    switch (r.situacao) {
    case SituacaoChamada::BibliotecaAusente:
        m_janela.Mensagem(BibliotecaCompanheira::MensagemBibliotecaAusente(biblioteca));
        return false;
    case SituacaoChamada::EntradaAusente:
        m_janela.Mensagem(BibliotecaCompanheira::MensagemEntradaAusente(biblioteca));
        return false;
    case SituacaoChamada::Executada:
        break;
    }
    return r.bResultado;
}

void ComandosJanela::Calcula() {
    if (!Protecao() || !Variaveis() || !PortaoGravacao())
        return;
    if (!m_janela.FechaJanelasResultado())
        return;
    // The records in memory are dropped before the library runs; afterwards the header is reloaded
    // from the document's file.
    m_janela.LiberaDados();
    if (!ChamaBiblioteca(BibliotecaQlt::Calcular, ORDINAL_CALCULA))
        return;
    m_janela.RecarregaCabecalho();
    m_janela.Atualiza(3);
    // Posting MODELOS makes the equation choice follow the calculation once this command has
    // returned; RegraHabilitacao still filters it, for example when there are fewer than two
    // equations.
    m_janela.PostaComando(cmd::MODELOS);
}

void ComandosJanela::EscolheEquacao() {
    // Captured before the save gate, for the same reason as in AbreJanelaResultado.
    const int nCalculado = m_janela.Cabecalho()->nCalculado;
    // A locked model refuses every change: no save question before the refusal.
    if (!Protecao() || !PortaoGravacao())
        return;
    if (!m_janela.FechaJanelasResultado() || !AindaHabilitado(cmd::MODELOS, nCalculado))
        return;
    m_janela.EscolheEquacao(); // saves and sends hint 3 itself when the choice changed
}

void ComandosJanela::BibliotecaDados(int id) {
    if (!Protecao() || !PortaoGravacao())
        return;
    if (!m_janela.FechaJanelasResultado())
        return;
    m_janela.LiberaDados();
    // Both commands use the same library, each through its own entry ordinal.
    const int ordinal = id == cmd::OPERAR_DADOS ? ORDINAL_OPERA_DADO : ORDINAL_EXCLUI_VARIAVEL;
    if (!ChamaBiblioteca(BibliotecaQlt::Dados, ordinal))
        return;
    m_janela.RecarregaCabecalho();
    m_janela.Atualiza(id == cmd::OPERAR_DADOS ? 3 : 1);
}

void ComandosJanela::IncluiOuOperaVariavel(int id) {
    if (!Protecao())
        return;
    // The variable limit is checked after protection but before the save question, so a model at
    // the limit is refused without being asked to save.
    if (const auto msg = GuardaLimiteVariaveis(*m_janela.Cabecalho())) {
        m_janela.Mensagem(*msg);
        return;
    }
    if (!PortaoGravacao())
        return;
    if (!m_janela.FechaJanelasResultado())
        return;
    m_janela.LiberaDados();
    const int ordinal = id == cmd::INCLUIR_VARIAVEL ? ORDINAL_INCLUI_VARIAVEL : ORDINAL_OPERA_VARIAVEL;
    if (!ChamaBiblioteca(BibliotecaQlt::Dados, ordinal))
        return;
    m_janela.RecarregaCabecalho();
    m_janela.Atualiza(1);
    // The properties dialog edits a copy; only an accepted copy replaces the header and is saved.
    auto copia = std::make_unique<CabecalhoModelo>(*m_janela.Cabecalho());
    if (m_janela.Propriedades(*copia, false)) {
        *m_janela.Cabecalho() = *copia;
        m_janela.Salva();
        if (id == cmd::OPERAR_VARIAVEL)
            m_janela.Atualiza(0);
    }
    // INCLUIR_VARIAVEL opens the data window whether or not the properties dialog was accepted.
    if (id == cmd::INCLUIR_VARIAVEL)
        m_janela.PostaComando(cmd::EDITAR_DADOS);
}

void ComandosJanela::ReconsideraDados() {
    if (!Protecao() || !PortaoGravacao())
        return;
    if (m_janela.Pergunta(Texto(314), BotoesPergunta::SimNao, IconeMensagem::Pergunta) !=
        RespostaPergunta::Sim)
        return;
    if (!m_janela.FechaJanelasResultado())
        return;
    // Records must be loaded because every record's flags are rewritten below.
    if (!m_janela.CarregaDados())
        return;
    CabecalhoModelo& cab = *m_janela.Cabecalho();
    // Every record is re-enabled, validation is emptied and the model becomes uncalculated.
    cab.nDadosHabilitados = cab.nDados;
    cab.nDadosValidacao = 0;
    cab.nCalculado = 0;
    if (ListaDados* dados = m_janela.ListaDeDados())
        for (auto& d : *dados) {
            d->bDesabilitado = 0;
            d->bValidacao = 0;
        }
    if (!m_janela.GravaDados())
        return;
    m_janela.RecarregaCabecalho();
    m_janela.Atualiza(3);
}

void ComandosJanela::TermoDependente() {
    if (!Protecao() || !PortaoGravacao())
        return;
    // The records are dropped before the dialog; the windows close only if it succeeds, and that
    // close's result is not checked.
    m_janela.LiberaDados();
    if (!m_janela.TermoDependente())
        return;
    m_janela.FechaJanelasResultado();
    m_janela.RecarregaCabecalho();
    m_janela.Atualiza(1);
    m_janela.PostaComando(cmd::CALCULAR);
}

void ComandosJanela::HabilitaVariaveis() {
    if (!Protecao() || !PortaoGravacao())
        return;
    if (!m_janela.FechaJanelasResultado())
        return;
    m_janela.LiberaDados();
    m_janela.ReconsiderarVariaveis();
}

void ComandosJanela::AlteraNomes() {
    // A read-only model refuses the rename like every other change.
    if (!Protecao())
        return;
    // The grid's unsaved edits get the data window's question; Cancel keeps them and
    // stops the rename.
    if (m_janela.JanelaAberta(SlotJanela::Dados) && !m_janela.FechaJanelaDados())
        return;
    m_janela.AlterarNomes();
    m_janela.MarcaModificado();
    m_janela.Atualiza(3);
}

void ComandosJanela::Propriedades() {
    if (!Protecao() || !PortaoGravacao())
        return;
    if (!m_janela.FechaJanelasResultado())
        return;
    auto copia = std::make_unique<CabecalhoModelo>(*m_janela.Cabecalho());
    if (!m_janela.Propriedades(*copia, true))
        return;
    *m_janela.Cabecalho() = *copia;
    m_janela.Salva();
    m_janela.Atualiza(0);
}

void ComandosJanela::Exporta() {
    if (!PortaoGravacao())
        return;
    if (!m_janela.FechaJanelasResultado())
        return;
    std::string nome = m_janela.Titulo();
    // The suggested name is cut at the first dot, so "modelo.v2.qlt" suggests "modelo".
    if (const auto ponto = nome.find('.'); ponto != std::string::npos)
        nome.erase(ponto);
    std::filesystem::path arquivo;
    bool bPlanilha = false;
    // Picking the model's own file shows a message and asks again; Cancel or an empty path ends
    // the export.
    for (;;) {
        const auto escolhido = m_janela.EscolheArquivoExportacao(nome);
        if (!escolhido || escolhido->caminho.empty())
            return;
        if (!MesmoArquivo(escolhido->caminho, m_janela.Caminho())) {
            arquivo = escolhido->caminho;
            bPlanilha = escolhido->bPlanilha;
            break;
        }
        m_janela.Mensagem(Texto(301));
    }
    const CabecalhoModelo& cab = *m_janela.Cabecalho();
    // A non-workbook export is refused above 1000 records or 30 variables.
    if (!bPlanilha && (cab.nDados > 1000 || cab.nVariaveis > 30)) {
        m_janela.Mensagem(Texto(282), IconeMensagem::Pare);
        return;
    }
    if (!PodeSubstituirArquivo(arquivo)) {
        m_janela.Mensagem(Texto(270));
        return;
    }
    // Both writers write a temporary file and rename it, so a failure keeps the old file.
    int erro = -1;
    const bool ok = bPlanilha ? m_janela.ExportaPlanilha(arquivo, erro)
                              : m_janela.ExportaTramvo(arquivo, erro);
    // A failed write says why, as a failed save does.
    m_janela.Mensagem(ok ? std::string(tc::EXPORTADO)
                         : MensagemFalhaGravacao(tc::NAO_EXPORTADO, arquivo, erro),
                      ok ? IconeMensagem::Informacao : IconeMensagem::Exclamacao);
}

void ComandosJanela::Desprotege() {
    if (!m_janela.DigitaSenha())
        return;
    // The unlock flag is set before the save question, so it holds for the session even when the
    // user declines to save.
    m_janela.Cabecalho()->bDesbloqueado = 1;
    if (m_janela.Modificado() &&
        m_janela.Pergunta(PerguntaSalvar(m_janela.Titulo()), BotoesPergunta::SimNaoCancelar,
                          IconeMensagem::Exclamacao) == RespostaPergunta::Sim)
        m_janela.Salva();
    m_janela.Atualiza(0);
}

void ComandosJanela::TreinaRede() {
    if (!Protecao() || !Variaveis() || !Dados() || !PortaoGravacao())
        return;
    if (!m_janela.FechaJanelasResultado())
        return;
    // The options work on a copy: "Fechar" leaves the model as it was.
    auto copia = std::make_unique<CabecalhoModelo>(*m_janela.Cabecalho());
    if (!m_janela.OpcoesTreinamentoRNA(*copia))
        return;
    // The header is replaced and marked modified before training, so a failed run leaves the new
    // options unsaved but present in the header.
    CabecalhoModelo& cab = *m_janela.Cabecalho();
    cab = *copia;
    m_janela.MarcaModificado();
    bool bOk = false;
    {
        // The progress dialog is gone before any message, whatever the outcome.
        std::unique_ptr<ProgressoTreinamento> progresso = m_janela.ProgressoTreinamentoRNA();
        bOk = TreinaRNAArquivo(m_janela.Caminho(), cab, progresso.get(), nullptr);
    }
    if (bOk)
        m_janela.Salva();
    else
        m_janela.Mensagem(tc::TREINAMENTO_FALHOU, IconeMensagem::Exclamacao);
}
