#include "shell/app/programa.h"

#include "model/ambiente.h"
#include "model/ui/assistente_modelo.h"
#include "model/ui/digitar_senha_dlg.h"
#include "model/ui/quelto_doc.h"
#include "platform/grafico/estilos_grafico.h"
#include "platform/idioma.h"
#include "platform/perfil.h"
#include "shell/app/objetos_biblioteca.h"
#include "shell/controles/notificador_wx.h"
#include "shell/controles/pintura_unica.h"
#include "shell/data/dados_frame.h"
#include "shell/data/janela_dados.h"
#include "shell/janelas/janelas_resultado.h"
#include "shell/dialogos/bem_vindo_dlg.h"
#include "shell/dialogos/calculadora.h"
#include "shell/dialogos/dica_do_dia_dlg.h"
#include "shell/dialogos/sobre_dlg.h"
#include "shell/dialogos/tela_abertura.h"
#include "shell/impressao/configurar_pagina.h"
#include "shell/impressao/nucleo/area_impressao.h"
#include "shell/impressao/servicos_impressao.h"
#include "shell/janelas/main_frame.h"
#include "shell/janelas/perfil_wx.h"
#include "shell/janelas/primeira_exibicao.h"
#include "shell/janelas/quelto_view.h"
#include "shell/nucleo/comandos_modelo.h"
#include "report_editor/ui/arranque_editor.h"
#include "report_editor/ui/editor_programa.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/docview.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/printdlg.h>
#include <wx/stdpaths.h>

#include <algorithm>

namespace {
Programa* g_pAtual = nullptr;

// The modal dialogs open now, native message boxes included.
class DialogosModais : public wxModalDialogHook {
public:
    std::vector<wxDialog*> abertos;
    int Enter(wxDialog* d) override {
        abertos.push_back(d);
        return wxID_NONE;
    }
    void Exit(wxDialog* d) override { std::erase(abertos, d); }
    static DialogosModais& Instancia() {
        static DialogosModais* p = [] {
            auto* h = new DialogosModais;
            h->Register();
            return h;
        }();
        return *p;
    }
};

// The recent-file list of the "Arquivo" menu holds five models.
class GerenteDocumentos : public wxDocManager {
public:
    GerenteDocumentos() : wxDocManager(0, false) { Initialize(); }
    wxFileHistory* OnCreateFileHistory() override { return new wxFileHistory(5); }
};

MargensPagina MargensDe(const RetanguloPerfil& r) {
    return {.nEsquerda = r.esquerda, .nDireita = r.direita, .nSuperior = r.topo,
            .nInferior = r.base};
}

PerfilAberto PerfilHistorico() {
    return AbreArquivoPerfil();
}

// The user's locale measures in metric units (LC_MEASUREMENT 1).
bool LocalMetrico() {
#ifdef _NL_MEASUREMENT_MEASUREMENT
    if (locale_t l = newlocale(LC_MEASUREMENT_MASK, "", static_cast<locale_t>(0))) {
        const char* m = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, l);
        const bool metrico = !m || m[0] != 2;
        freelocale(l);
        return metrico;
    }
#endif
    return true;
}

// The full path of a file named on the command line, as the document and the recent-file
// list keep it: a relative name is taken from the current folder, without its "." steps;
// a name with a ".." step goes through the folders it names (links included), so that the
// path still names the file the relative one named.
wxString CaminhoCompleto(const wxString& arquivo) {
    const std::filesystem::path p = CQueltoDoc::Caminho(arquivo);
    if (p.empty() || p.is_absolute())
        return arquivo;
    std::error_code ec;
    std::filesystem::path c = std::filesystem::absolute(p, ec);
    if (ec)
        return arquivo;
    if (std::find(p.begin(), p.end(), std::filesystem::path("..")) != p.end()) {
        const std::filesystem::path pasta = std::filesystem::weakly_canonical(c.parent_path(), ec);
        if (ec)
            return arquivo;
        c = pasta / c.filename();
    } else {
        c = c.lexically_normal();
    }
    return wxString(c.c_str(), *wxConvFileName);
}
} // namespace

CLinhaComando LeLinhaComando(const wxArrayString& argumentos) {
    CLinhaComando c;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const wxString& a = argumentos[i];
        if ((a == "-pt" || a == "/pt") && i + 4 < argumentos.size()) {
            c.m_strArquivo = argumentos[i + 1];
            c.m_strImpressora = argumentos[i + 2];
            c.m_strDriver = argumentos[i + 3];
            c.m_strPorta = argumentos[i + 4];
            i += 4;
        } else if (a == "-t" || a == "/t")
            c.m_bForcarTexto = true;
        else if (a == "-nosplash" || a == "/nosplash")
            c.m_bAbertura = false;
        else if (!a.StartsWith("-") && c.m_strArquivo.empty())
            c.m_strArquivo = a;
    }
    return c;
}

bool CreateDevNames(const CLinhaComando& linha, wxPrintData& impressora) {
    if (linha.m_strImpressora.empty() || linha.m_strDriver.empty() || linha.m_strPorta.empty())
        return false;
    impressora.SetPrinterName(linha.m_strImpressora);
    return true;
}

Programa::Programa() { g_pAtual = this; }

Programa::~Programa() {
    if (g_pAtual == this)
        g_pAtual = nullptr;
}

Programa* Programa::Atual() { return g_pAtual; }

void Programa::LeSeparadores() {
    // Read once from the user's locale, without touching the process's numeric locale.
    DefineSeparadores(SeparadoresDoSistema());
}

bool Programa::Inicia(const CLinhaComando& linha, bool bSaudacao,
                      const std::filesystem::path& pastaPrograma) {
    m_linha = linha;
    auto pasta = PastaInstancias();
    if (pasta && !linha.m_strArquivo.empty() &&
        EntregaOutraInstancia(*pasta, CQueltoDoc::Caminho(linha.m_strArquivo))) {
        m_bEntregue = true;
        return false;
    }

    DefineDiretorioPrograma(
        pastaPrograma.empty()
            ? CQueltoDoc::Caminho(wxStandardPaths::Get().GetExecutablePath()).parent_path()
            : pastaPrograma);
    CarregaTraducoes(DiretorioPrograma());
    CTelaAbertura::HabilitaAbertura(linha.m_bAbertura);
    LeSeparadores();

    wxDisplay tela;
    const wxRect area = tela.GetGeometry();
    LeOpcoes(PerfilPrograma(), m_opcoes, TabelaEstilosGraficos(), area.width, area.height,
             LocalMetrico());

    ServicosDocumento servicos = CQueltoDoc::Servicos();
    servicos.ambiente.pastaPrograma = DiretorioPrograma();
    servicos.ambiente.antesDeLiberar = EliminaObjetosDaBiblioteca;
    servicos.ambiente.pastaUsuario = CQueltoDoc::Caminho(wxStandardPaths::Get().GetUserDataDir());
    servicos.ambiente.margens = MargensDe(m_opcoes.rectMargens);
    if (!servicos.assistente)
        servicos.assistente = [](CabecalhoModelo& cab, const ListaDefinicoes& b, SenhaSessao& s) {
            return ExecutaAssistenteNovoModelo(wxTheApp->GetTopWindow(), cab, b, s);
        };
    if (!servicos.pedeSenha)
        servicos.pedeSenha = PedeSenhaModelo;
    CQueltoDoc::DefineServicos(std::move(servicos));

    RegistraJanelaResultado(SlotJanela::Dados, [](CQueltoDoc& doc, wxWindow* principal) {
        return static_cast<wxWindow*>(
            AbreJanelaDados(&doc, dynamic_cast<wxMDIParentFrame*>(principal)));
    });

    // Page setup: margins confirmed there become the defaults of new and converted models
    // (and the profile's at exit); the margins are typed in the profile's unit.
    CConfigurarPagina::DefineUnidade(m_opcoes.nUnidade);
    CConfigurarPagina::AoDefinirMargens() = [this](const MargensPagina& m) {
        m_opcoes.rectMargens = {.esquerda = m.nEsquerda, .topo = m.nSuperior,
                                .direita = m.nDireita, .base = m.nInferior};
        CQueltoDoc::Servicos().ambiente.margens = m;
    };

    m_pGerente = std::make_unique<GerenteDocumentos>();
    m_pModeloTemplate = new wxDocTemplate(
        m_pGerente.get(), wxString::FromUTF8("Modelos do Quelto e do Tramvo"), "*.qlt;*.tzw",
        wxString(), "qlt", "Modelo Quelto", "Vista Modelo", CLASSINFO(CQueltoDoc),
        CLASSINFO(CQueltoView));
    m_pGerente->SetMaxDocsOpen(1000);
    IniciaEditorRelatorios(m_pGerente.get(), m_opcoes, linha.m_bForcarTexto);
    AvisaMudancaImpressora(!CreateDevNames(linha, ImpressoraPrograma()));
    {
        wxLogNull silencio;
        auto historico = PerfilHistorico();
        historico->SetPath("/Recent File List");
        m_pGerente->FileHistoryLoad(*historico);
    }

    // Each window paints the main window once as it opens, without the theme's fades after it.
    DesligaAnimacoes();
    m_pPrincipal = new CMainFrame(m_pGerente.get(), m_opcoes);
    wxTheApp->SetTopWindow(m_pPrincipal);
    const RetanguloPerfil& r = m_opcoes.rectJanela;
    if (PosicaoValida(r, area.width, area.height)) {
        m_pPrincipal->SetSize(r.esquerda, r.topo, r.Largura(), r.Altura());
    } else {
        // No stored placement: most of the screen, centred on it.
        const wxRect util = tela.GetClientArea();
        m_pPrincipal->SetSize(std::min(1200, util.width * 9 / 10),
                              std::min(800, util.height * 9 / 10));
        m_pPrincipal->Centre();
    }
    m_pPrincipal->DefineRetanguloRestaurado(m_pPrincipal->GetRect());
    CTelaAbertura::MostraAbertura(m_pPrincipal);
    m_pCalculadora = new CCalculadora(m_pPrincipal);
    m_pCalculadora->SetName("calculadora");
    m_pCalculadora->Hide();
    m_pPrincipal->Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        NotificadorWx avisos(m_pPrincipal);
        CDicaDoDiaDlg dlg(m_pPrincipal, DiretorioPrograma() / "tips.txt", PerfilPrograma(), avisos);
        dlg.ShowModal();
    }, cmd::DICA_DO_DIA);
    m_pPrincipal->Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        CSobreDlg dlg(m_pPrincipal);
        dlg.ShowModal();
    }, cmd::SOBRE);
    // Without a model window the calculator command still reaches the main window.
    m_pPrincipal->Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_pCalculadora->Alterna(); },
                       cmd::CALCULADORA);
    m_pPrincipal->Bind(wxEVT_MENU, [this](wxCommandEvent&) { ConfiguraImpressora(); },
                       cmd::CONFIGURAR_IMPRESSORA);
    // The stored rectangle is the restored size; the window always starts maximized.
    m_pPrincipal->Maximize(true);
    PreparaPrimeiraExibicao(m_pPrincipal);
    m_pPrincipal->Show();

    if (pasta) {
        m_pServidor = std::make_unique<ServidorInstancia>(*pasta);
        if (m_pServidor->Inicia()) {
            m_relogio.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { AtendeInstancias(); });
            m_relogio.Start(100);
        }
    }

    if (!linha.m_strArquivo.empty()) {
        // A question of the opening (password, read-only) shown before the window manager
        // has put the main window on the screen comes forward once it has.
        DialogosModais::Instancia();
        ExecutaAposExibicao(m_pPrincipal, true, [] {
            for (wxDialog* d : DialogosModais::Instancia().abertos)
                d->Raise();
        });
        if (AbreArquivoInicial())
            return true;
    }
    // The greetings open once the window manager has put the main window on the screen,
    // so that they come up over it and with the focus.
    if (bSaudacao)
        ExecutaAposExibicao(m_pPrincipal, true, [this] { Saudacao(); });
    return true;
}

bool Programa::AbreArquivoInicial() {
    {
        // A failed opening has the one message below: wx's own log of it (a file of no known
        // type) would come up beside it, and the two boxes would wait for each other.
        wxLogNull silencio;
        if (m_pGerente->CreateDocument(CaminhoCompleto(m_linha.m_strArquivo), wxDOC_SILENT))
            return true;
    }
    NotificadorWx(m_pPrincipal).Mensagem("Não foi possível abrir o arquivo selecionado!");
    return false;
}

void Programa::Saudacao() {
    NotificadorWx avisos(m_pPrincipal);
    {
        CDicaDoDiaDlg dica(m_pPrincipal, DiretorioPrograma() / "tips.txt", PerfilPrograma(), avisos);
        if (m_linha.m_bAbertura && dica.ExibirNaAbertura()) {
            VemAFrenteAoAparecer(&dica);
            dica.ShowModal();
        }
    }
    CBemVindo bemVindo(m_pPrincipal, m_pPrincipal);
    VemAFrenteAoAparecer(&bemVindo);
    bemVindo.ShowModal();
}

void Programa::ConfiguraImpressora() {
    // wx 3.2 has no setup mode of the print dialog: the page setup dialog is the one
    // where the printer (with its paper and orientation) is chosen without printing.
    wxPageSetupDialogData dados(ImpressoraPrograma());
    wxPageSetupDialog dlg(m_pPrincipal, &dados);
    if (dlg.ShowModal() == wxID_OK)
        ImpressoraPrograma() = dlg.GetPageSetupDialogData().GetPrintData();
}

void Programa::AtendeInstancias() {
    if (!m_pServidor || !m_pPrincipal)
        return;
    m_pServidor->Atende([this](const std::string& caminho) {
        if (!m_pPrincipal->AtivaModelo(caminho))
            return false;
        m_pPrincipal->Iconize(false);
        m_pPrincipal->Raise();
        return true;
    });
}

void Programa::Encerra() {
    m_relogio.Stop();
    CConfigurarPagina::AoDefinirMargens() = nullptr;
    m_pServidor.reset();
    if (m_opcoes.bLidas)
        GravaOpcoes(PerfilPrograma(), m_opcoes, TabelaEstilosGraficos());
    if (m_pGerente) {
        wxLogNull silencio;
        auto historico = PerfilHistorico();
        historico->SetPath("/Recent File List");
        m_pGerente->FileHistorySave(*historico);
        historico->Flush();
    }
}
