/*
 * Builds the menu bar for both window kinds from one function. CriaMenu always gives File, View
 * and Help. When bModelo is set it adds close and save entries to File, the Model, Data,
 * Variables, Tools and Charts menus, and a header-fields switch and Styles submenu to View. The
 * caller can take the File menu back through the out parameter and pass it to
 * HistoricoNoMenu::Usa, which registers it with the document manager's file history until the
 * HistoricoNoMenu is destroyed.
 */
#include "shell/janelas/menus.h"

#include "shell/controles/ids_comando.h"
#include "shell/nucleo/comandos_modelo.h"
#include "report_editor/ui/ids_relatorio.h"

#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/string.h>

namespace {

// The menu texts are UTF-8 literals with accented letters, so they are converted with FromUTF8
// rather than through the locale's narrow encoding.
wxString U(const char* s) { return wxString::FromUTF8(s); }

// In wx the text after a tab is the item's accelerator, so "&Novo\tCtrl+N" shows and binds Ctrl+N.
// The letter after & is the mnemonic, and ajuda is the status-bar help, empty by default.
void Item(wxMenu* m, int id, const char* texto, const char* ajuda = "") {
    m->Append(IdWx(id), U(texto), U(ajuda));
}

// The tool bar and status bar switches are check items. Only the model menu gets the header-fields
// bar switch and the Styles submenu, whose four switches and save command CQueltoView handles.
wxMenu* MenuExibir(bool bModelo) {
    auto* m = new wxMenu;
    m->AppendCheckItem(IdWx(cmd::BARRA_PADRAO), U("Barra de &Ferramentas Padrão"));
    m->AppendCheckItem(IdWx(cmd::BARRA_EDICAO), U("Barra de Ferramentas &Edição"));
    m->AppendCheckItem(IdWx(cmd::BARRA_ESTATISTICA), U("&Barra de Ferramentas Estatísticas"));
    m->AppendCheckItem(IdWx(cmd::BARRA_FORMATACAO), U("&Barra de Ferramentas Formatação"));
    m->AppendCheckItem(IdWx(cmd::BARRA_EXIBICAO), U("Barra de Ferramentas E&xibição"));
    m->AppendCheckItem(IdWx(cmd::BARRA_STATUS), U("Barra de &Status"));
    Item(m, cmd::ORGANIZAR_BARRAS, "Organizar Barras de Ferramentas");
    if (bModelo) {
        m->AppendSeparator();
        m->AppendCheckItem(IdWx(cmd::BARRA_CAMPOS), U("Barra de Campos Cabeçalho"));
        // The submenu belongs to m once AppendSubMenu runs, and m belongs to the bar once it is
        // appended, so none of these allocations is deleted here.
        auto* estilos = new wxMenu;
        estilos->AppendCheckItem(IdWx(cmd::LINHAS_GRADE), U("E&xibir linhas de grade"));
        estilos->AppendCheckItem(IdWx(cmd::LINHA_VERTICAL), U("Exibir &linha grade vertical"));
        estilos->AppendCheckItem(IdWx(cmd::ALTERNAR_CORES), U("&Alternar cores"));
        estilos->AppendCheckItem(IdWx(cmd::EXIBIR_SELECAO), U("&Exibir seleção"));
        estilos->AppendSeparator();
        estilos->Append(IdWx(cmd::SALVAR_CONFIGURACOES), U("&Salvar Configurações"));
        m->AppendSubMenu(estilos, U("Estilos"));
    }
    return m;
}

wxMenu* MenuAjuda() {
    auto* m = new wxMenu;
    Item(m, cmd::AJUDA_TOPICOS, "&Tópicos da Ajuda");
    Item(m, cmd::DICA_DO_DIA, "&Dicas do dia", "Exibe a Dica do Dia.");
    m->AppendSeparator();
    Item(m, cmd::SOBRE, "&Sobre o Quelto ...");
    return m;
}

} // namespace

// Append hands each wxMenu to the bar, which then owns it; the caller owns only the returned bar.
wxMenuBar* CriaMenu(bool bModelo, wxMenu** saidaArquivo) {
    auto* barra = new wxMenuBar;
    auto* arquivo = new wxMenu;
    Item(arquivo, cmd::NOVO, "&Novo\tCtrl+N");
    Item(arquivo, cmd::ABRIR, "&Abrir ...\tCtrl+O");
    // Close, Save and Save As exist only in the model menu.
    if (bModelo) {
        Item(arquivo, cmd::FECHAR, "&Fechar");
        Item(arquivo, cmd::SALVAR, "&Salvar\tCtrl+S");
        Item(arquivo, cmd::SALVAR_COMO, "Salvar &como ...");
    }
    arquivo->AppendSeparator();
    // The import entry differs by menu. In the main menu it has Ctrl+B, an ellipsis and the m
    // mnemonic; in the model menu it has none of these and uses i.
    Item(arquivo, cmd::IMPORTAR_BANCO, bModelo ? "&Importar Banco de Dados" : "I&mportar Banco de Dados ...\tCtrl+B");
    arquivo->AppendSeparator();
    Item(arquivo, cmd::CONFIGURAR_IMPRESSORA, "Configurar Impre&ssora ...",
         "Alterar a impressora e as opções de impressão");
    arquivo->AppendSeparator();
    Item(arquivo, cmd::SAIR, "Sai&r");
    barra->Append(arquivo, U("&Arquivo"));
    // saidaArquivo may be null. Otherwise it receives the File menu, which the bar still owns.
    if (saidaArquivo)
        *saidaArquivo = arquivo;
    if (bModelo) {
        auto* modelo = new wxMenu;
        Item(modelo, cmd::PROPRIEDADES, "Proprie&dades ...", "Exibir informações sobre o modelo ativo.");
        Item(modelo, cmd::EXPORTAR, "E&xportar Modelo...", "Exportar Modelo");
        Item(modelo, cmd::CONFIGURAR_PAGINA, "Configurar Pá&gina ...", "Escolher as opções de impressão");
        barra->Append(modelo, U("&Modelo"));

        auto* dados = new wxMenu;
        Item(dados, cmd::EDITAR_DADOS, "&Editar ...", "Editar dados");
        Item(dados, cmd::OPERAR_DADOS, "&Operar ...", "Operar dados");
        Item(dados, cmd::RECONSIDERAR_DADOS, "&Reconsiderar ...", "Reconsiderar todos os dados");
        barra->Append(dados, U("&Dados"));

        auto* variaveis = new wxMenu;
        Item(variaveis, cmd::INCLUIR_VARIAVEL, "&Incluir Variável ...", "Incluir variáveis");
        Item(variaveis, cmd::EXCLUIR_VARIAVEL, "E&xcluir Variável ...", "Excluir Variáveis");
        Item(variaveis, cmd::OPERAR_VARIAVEL, "&Operar Variável ...", "Operar variáveis");
        variaveis->AppendSeparator();
        Item(variaveis, cmd::TERMO_DEPENDENTE, "&Definir Variável Dependente ...", "Definir a variável dependente");
        Item(variaveis, cmd::HABILITAR_VARIAVEIS, "&Habilitar/Desabilitar  ...", "Habilitar ou desabilitar variáveis");
        Item(variaveis, cmd::ALTERAR_NOME, "&Alterar Nome ...", "Alterar nome das variáveis");
        Item(variaveis, cmd::TIPOLOGIAS, "&Tipologias (comuns)", "Cadastra as variáveis mais utilizadas");
        variaveis->AppendSeparator();
        Item(variaveis, cmd::DIST_FREQUENCIA, "Distribuição Fre&quência", "Exibe Distribuição de Frequência das Variáveis");
        Item(variaveis, cmd::EXIBIR_VARIAVEIS, "&Exibir Variáveis ...", "Exibir Variáveis");
        barra->Append(variaveis, U("&Variáveis"));

        auto* ferramentas = new wxMenu;
        Item(ferramentas, cmd::CALCULAR, "&Calcular ...", "Calcular a equação de regressão");
        Item(ferramentas, cmd::CALCULAR, "Modelos ...", "Calcular a equação de regressão");
        ferramentas->AppendSeparator();
        Item(ferramentas, cmd::EQUACAO, "&Equação", "Equação de regressão");
        Item(ferramentas, cmd::RESIDUOS, "&Resíduos do modelo", "Resíduos das variáveis");
        Item(ferramentas, cmd::RESIDUOS_VARIAVEIS, "Resíduos das variáveis", "Resíduos das variáveis");
        Item(ferramentas, cmd::CORRELACOES, "Corre&lações", "Correlações entre variáveis");
        Item(ferramentas, cmd::ANALISE_VARIANCIA, "Análise da Variância ...", "Análise da Variância");
        Item(ferramentas, cmd::OUTLIERS, "&Outliers ...", "Outliers do modelo");
        Item(ferramentas, cmd::VALIDACAO, "&Validação Modelo", "Validar Modelo");
        ferramentas->AppendSeparator();
        Item(ferramentas, cmd::NBR, "NBR 14653 - Fundamentação");
        Item(ferramentas, cmd::PROJETAR, "&Projetar ...", "Projetar valores");
        Item(ferramentas, cmd::MONTE_CARLO, "&Monte Carlo ...", "Geração Variáveis Aleatórias");
        Item(ferramentas, cmd::PCA, "PCA - Componentes Principais", "Análise de Componentes Principais");
        Item(ferramentas, cmd::K_MEDIAS, "K - Médias ...");
        ferramentas->AppendSeparator();
        Item(ferramentas, cmd::TREINAMENTO_RNA, "Treinamento R&NA...", "Treinamento RNA");
        Item(ferramentas, cmd::RESULTADOS, "Resultados", "Resultados do modelo estatístico");
        ferramentas->AppendSeparator();
        Item(ferramentas, cmd::DESPROTEGER, "&Desproteger Modelo ...", "Desproteger o Modelo");
        barra->Append(ferramentas, U("&Ferramentas"));

        auto* graficos = new wxMenu;
        Item(graficos, cmd::ADERENCIA, "&Aderência", "Gráfico de resíduos - Teste de Aderência");
        Item(graficos, cmd::GRAFICO_VARIAVEIS, "&Variáveis ...", "Gráfico de variáveis");
        graficos->AppendSeparator();
        Item(graficos, cmd::PERSONALIZAR_GRAFICOS, "Personalizar ...", "Personalizar Gráfico");
        barra->Append(graficos, U("&Gráficos"));
    }
    // View and Help come after any model menus, so View is second in the main bar and seventh in
    // the model bar.
    barra->Append(MenuExibir(bModelo), U("E&xibir"));
    barra->Append(MenuAjuda(), U("A&juda"));
    return barra;
}

// If either pointer is null, nothing happens and both members stay null, so the destructor does
// nothing either. Otherwise the menu is registered so that later history changes are written into
// it, and FileHistoryAddFilesToMenu fills it with the entries the history already holds.
void HistoricoNoMenu::Usa(wxDocManager* gerente, wxMenu* arquivo) {
    if (!gerente || !arquivo)
        return;
    m_gerente = gerente;
    m_menu = arquivo;
    gerente->FileHistoryUseMenu(arquivo);
    gerente->FileHistoryAddFilesToMenu(arquivo);
}

// A menu is removed only after a successful Usa. The pointer comparison runs before any call
// through m_gerente.
HistoricoNoMenu::~HistoricoNoMenu() {
    // Only while the manager lives (it clears the current one when it is deleted).
    if (m_menu && m_gerente == wxDocManager::GetDocumentManager() && m_gerente->GetFileHistory())
        m_gerente->FileHistoryRemoveMenu(m_menu);
}
