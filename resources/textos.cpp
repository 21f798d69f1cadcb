/*
 * Maps integer ids to constant UTF-8 texts held in one array sorted by id. Texto finds an entry by
 * binary search and returns an empty text for an id the array lacks. TextoFormatado fetches a
 * template through Texto and replaces %1 and %2 in a single left-to-right scan. A compile-time
 * check rejects any unsorted or repeated id, and this is what keeps the binary search valid. Texts
 * with several newline-separated parts are returned whole, and splitting them is up to callers.
 */
#include "resources/textos.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {
// One row of the table: an id and its text. The table is constexpr, so the rows are built at
// compile time.
struct EntradaTexto {
    // Lookup key. The rows must appear in strictly increasing id order.
    int id;
    // Points to a string literal, which has static storage, so the pointer Texto returns stays
    // valid for the whole run.
    const char* texto;
};

// Messages, prompts ("prompt\ntool tip", the id being the command's), captions, unit
// abbreviations and document-type descriptions. Sorted by id, each id once.
// clang-format off
constexpr EntradaTexto kTextos[] = {
    {123, "Quelto Windows\nRelatorio\nWord Document\nWord for Windows 6.0 (*.doc)\n.DOC\nWordPad.Document.1\nWordPad Document"},
    {206, "Propriedades do Modelo"},
    {234, "Acesso ao arquivo negado! Verifique se o arquivo está protegido contra gravação."},
    {235, "Todos\nTodos os documentos (*.*)\n*.*"},
    {236, "Altera a Variável"},
    {237, "Não foi possível carregar os arquvivos %1."},
    {238, "Centro"},
    {243, "cm"},
    {244, "%d%% completo"},
    {246, "Deseja converter o modelo do Tramvo para o Quelto?"},
    {249, "O Modelo necessita de pelo menos um dado !"},
    {250, "Dados do imóvel avaliando"},
    {251, "Arial"},
    {252, "Courier New"},
    {253, "Impossível criar %1. Esta pasta está cheia. Use outra pasta ou exclua alguns arquivos dela."},
    {268, "O número de épocas deve ser superior a 1!"},
    {269, "Não foi possível carregar a biblioteca %1!"},
    {270, "Não foi possível criar o arquivo. Acesso negado!"},
    {272, "Deseja excluir o dado %1 ?"},
    {273, "Executável\nExecutável (*.exe)\n*.exe"},
    {275, "O valor deve estar compreendido entre 0.0000001 e 100!"},
    {277, "Quelto finalizou a procura neste documento."},
    {278, "Forma"},
    {279, "Formato de arquivo inválido!"},
    {280, "Formatando... Por favor, aguarde."},
    {282, "A quantidade de dados ou variáveis excede o limite do Tramvo Windows!"},
    {283, "\""},
    {284, "in"},
    {285, "inch"},
    {286, "inches"},
    {288, "As informações fornecidas serão perdidas. Deseja continuar ?"},
    {289, "O número deverá estar entre 1 e 1638."},
    {290, "Esta não é uma medida válida."},
    {291, "Número inválido."},
    {292, "Esquerda"},
    {295, "Número máximo de dados = %1 !"},
    {296, "Número máximo de variáveis = %1 !"},
    {297, "Valores deverão estar entre  %1 e %2."},
    {299, "Número de neuronios deve estar entre 2 a 4 vezes o número de variáveis de entrada!"},
    {301, "Nome de arquivo inválido. \nVocê não pode salvar o arquivo com o mesmo nome !"},
    {302, "Existem muitas tabulações definidas neste parágrafo."},
    {304, "Este não é um número válido!"},
    {305, "Documento Texto no formato MS-DOS\nDocumento Texto no formato MS-DOS (*.txt)\n*.txt\nTexto MS-DOS"},
    {306, "Opções"},
    {307, "pi"},
    {309, "%d%% completo  Formatando ... Aguarde"},
    {310, "pt"},
    {312, "Modelo protegido por senha !"},
    {313, "Quant. de Classes"},
    {314, "Deseja reconsiderar todos os dados ?"},
    {315, "Não foi possível criar o relatório !"},
    {316, "Não foi possível carregar o controle RichEdit control DLL.  O arquivo RICHED32.DLL pode estar perdido ou corrompido."},
    {317, "Rich Text Format (RTF)\nRich Text Format (*.rtf)\n*.rtf\nRich Text Document"},
    {318, "Direita"},
    {320, "Texto Rich "},
    {322, "Você irá salvar o documento no formato de Texto, o que removerá todas as  formatações. Salvar %1 como"},
    {323, "Não foi possível salvar no formato corrente. Deseja salvar em outro formato?"},
    {324, "Salvando Arquivo.  Por favor, aguarde."},
    {326, "Selecione a variável a ser ajustada!"},
    {327, "O documento %1 está em uso por outro aplicativo e não pode ser acessado."},
    {328, "Tramvo  Windows\nTramvo Windows (*.tzw)\n*.tzw\nModelo Tramvo"},
    {329, "Quelto Windows\nQuelto Windows (*.qlt)\n*.qlt\nModelo Quelto"},
    {331, "Text Document\nText Documents (*.txt)\n*.txt\nText Document"},
    {333, "Texto"},
    {334, "&Word 6.0 Document\n&Rich Text Document\n&Text Document\nCancel"},
    {335, "Edição"},
    {336, "Exibição"},
    {337, "Formatar"},
    {338, "Estatística"},
    {339, "Padrão"},
    {340, "O valor deve ser inferior a 1!"},
    {341, "Impossível abrir %1.  Existem muitos arquivos abertos simultaneamente."},
    {343, "A estrutura deste arquivo foi danificada pelo programa: TS-Tramvo!"},
    {345, "É necessário definir a Variável Dependente"},
    {346, "O modelo necessita de pelo menos duas variáveis."},
    {347, "Variável"},
    {351, "Word for Windows 2.0\nWord for Windows 2.0 (*.doc)\n*.doc"},
    {352, "Word for Windows 6.0\nWord for Windows 6.0 (*.doc)\n*.doc\nWord Document"},
    {354, "Word 6"},
    {355, "Este documento foi criado pelo Word 6.0. Quelto não suporta todas as ferramentas disponíveis no  Word 6.0. Você poderá perder informações salvando o arquivo com o mesmo nome e extensão."},
    {356, "&Salvar\nSavar &Como...\nCancelar"},
    {359, "Windows Write\nWindows Write (*.wri)\n*.wri\nWrite Document"},
    {360, "Write"},
    {361, "Não foi possível salvar %1.\nO disco está protegido contra gravações.\nArquivo não pode ser salvo em disco protegido."},
    {362, "Inicialização OLE falhou. O Quelto não poderá continuar."},
    {363, "Não foi possível ler as dicas do dia"},
    {364, "Não foi possível ler a área de transferência!"},
    {365, "Não foi possível abrir a área de transferência!"},
    {367, "Você sabia que..."},
    {370, "Arquivo de dicas inexistente"},
    {372, "Exibe a Dica do Dia."},
    {390, "A transformação de %1 não admite o valor %2."},
    {1019, "Direção da tecla Enter\nEnter"},
    {1022, "Adicionar dados\nAdicionar"},
    {1023, "Excluir dados\nExcluir"},
    {1050, "Habilitar ou Desabilitar dados\nHabilita/Desabilita"},
    {32831, "Editar dados\nEditar Dados"},
    {32834, "Operar dados\nOperar Dados"},
    {32835, "Reconsiderar todos os dados\nReconsiderar"},
    {32838, "Exibe Distribuição de Frequência das Variáveis\nDistrib. Frequência"},
    {32848, "Alternar a exibição da calculadora\nCalculadora"},
    {32849, "Calcular a equação de regressão\nCalcular"},
    {32850, "Correlações entre variáveis\nCorrelações"},
    {32851, "Desproteger o Modelo"},
    {32852, "Equação de regressão\nEquação"},
    {32853, "Escolha do melhor modelo\nModelos"},
    {32854, "Análise da Variância\nVariância"},
    {32856, "Geração Variáveis Aleatórias\nValidação"},
    {32858, "Outliers do modelo\nOutliers"},
    {32859, "Análise de Componentes Principais\nPCA"},
    {32860, "Projetar valores\nProjetar"},
    {32862, "Resíduos das variáveis\nResíduos"},
    {32863, "Resíduos das variáveis\nVariáveis"},
    {32864, "Resultados do modelo estatístico\nResultados"},
    {32867, "Treinamento RNA\nTreinamento RNA"},
    {32868, "Validar Modelo\nValidação"},
    {32874, "Personalizar Gráfico\nGráfico"},
    {32876, "Gráfico de resíduos - Teste de Aderência\nAderência"},
    {32877, "Gráfico de variáveis\nVariáveis"},
    {32880, "Isoladas / Influência"},
    {32882, "Exportar Modelo\nExportar"},
    {32884, "Exibir informações sobre o modelo ativo.\nPropriedades"},
    {32885, "Res. da Variável / Modelo"},
    {32893, "Estimativa pela"},
    {32894, "Nível de Confiança"},
    {32903, "\nAvançar"},
    {32904, "\nAdicionar registro"},
    {32905, "\nExcluir registro"},
    {32906, "\nProjetar Valores"},
    {32907, "\nVoltar"},
    {32908, "Gera relatório para impressão\nRelatório"},
    {32909, "\nExportar PCA"},
    {32910, "Variável a exibir"},
    {32918, "Habilitar ou desabilitar variáveis\nHabilitar"},
    {32919, "Alterar nome das vairáveis\nAlterar Nome"},
    {32920, "Cadastra as variáveis mais utilizadas"},
    {32921, "Excluir Variáveis\nExcluir Variáveis"},
    {32922, "Exibir Variávies\nExibir Variáveis"},
    {32923, "Incluir variáveis\nIncluir Variáveis"},
    {32924, "Operar variáveis\nOperar Variáveis"},
    {32925, "Definir a variável dependente\nTermo Dependente"},
    {57344, "Quelto - Redes Neurais e Regressão Linear"},
    {57345, "Pronto"},
    {57600, "Criar um novo modelo\nNovo"},
    {57601, "Abrir um modelo ou documento existente\nAbrir"},
    {57603, "Salvar o documento ativo\nSalvar"},
    {57605, "Escolher as opções de impressão\nConfigurar Página"},
    {57607, "Imprimir o documento ativo\nImprimir"},
    {57609, "Exibir as páginas como serão impressas\nVisualizar Impressão"},
    {57634, "Copiar a seleção para a área de transferência\nCopiar"},
    {57635, "Recortar a seleção para a área de transferência\nRecortar"},
    {57636, "Localizar o texto especificado\nLocalizar"},
    {57637, "Inserir o conteúdo da área de transferência\nColar"},
    {57643, "Desfazer a última ação\nDesfazer"},
    {57665, "Sair do programa, oferecendo salvar os documentos\nSair"},
    {57669, "Exibir a ajuda sobre botões, menus e janelas\nAjuda"},
    {61440, "Abrir"},
    {61441, "Salvar como"},
    {61444, "Salvar uma cópia"},
    {61697, "Não foi possível abrir o documento %1."},
    {61729, "Não foi possível encontrar %1. Verifique se o nome e a pasta estão corretos."},
    {61730, "Não há espaço suficiente no disco para salvar %1."},
    {61731, "Acesso negado: não foi possível ler %1."},
    {61732, "Acesso negado: não foi possível salvar %1. Verifique se o arquivo ou a pasta estão protegidos contra gravação."},
    {61733, "Erro inesperado ao ler %1."},
    {61734, "Erro inesperado ao salvar %1."},
};
// clang-format on

constexpr bool OrdenadaSemRepeticao() {
    // Compares each adjacent pair. A pair whose first id is greater or equal fails, so both a
    // misplaced row and a repeated id break the build.
    for (std::size_t i = 1; i < std::size(kTextos); ++i)
        if (kTextos[i - 1].id >= kTextos[i].id) return false;
    // A table of zero or one row passes trivially.
    return true;
}
// Evaluated at compile time, so a table edit that breaks the order never reaches lower_bound,
// whose result would otherwise be unspecified.
static_assert(OrdenadaSemRepeticao(), "the string table must be sorted by id, each id once");
} // namespace

// Costs a logarithmic number of comparisons in the table size.
const char* Texto(int id) {
    // The comparator takes the row first and the searched id second, as lower_bound requires. It
    // returns the first row whose id is not below the target.
    const auto it = std::lower_bound(std::begin(kTextos), std::end(kTextos), id,
                                     [](const EntradaTexto& e, int v) { return e.id < v; });
    // An absent id such as 245 lands on the next row, 246, whose id differs, so the result is "".
    // An id above the last one reaches end and also gives "". In both cases the returned literal
    // is empty, never null.
    return it != std::end(kTextos) && it->id == id ? it->texto : "";
}

// Templates other than %1 and %2 are left alone. With arg1 "7", id 272 gives "Deseja excluir o
// dado 7 ?". Id 244, "%d%% completo", comes back unchanged, since %d and %% are not handled here.
std::string TextoFormatado(int id, std::string_view arg1, std::string_view arg2) {
    // One pass, so a %2 inside the first argument stays as typed.
    const std::string_view modelo = Texto(id);
    // Built fresh on each call. An unknown id yields an empty template and therefore an empty
    // result.
    std::string s;
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        // The i + 1 bound keeps a trailing '%' from reading past the end; such a '%' is copied as
        // typed. A sequence like "%3" fails both tests below and is copied character by character.
        if (modelo[i] == '%' && i + 1 < modelo.size()) {
            // %1 is replaced even when arg1 is empty, so the marker simply disappears from the
            // output.
            if (modelo[i + 1] == '1') {
                s += arg1;
                // Skips the digit so it is not copied after the argument.
                ++i;
                // Skips the literal copy at the bottom of the loop for this marker.
                continue;
            }
            // An empty arg2 leaves "%2" in the output as typed. For id 297 with arguments "0" and
            // "1", the result is "Valores deverão estar entre  0 e 1.", while omitting arg2 leaves
            // "%2" in place.
            if (modelo[i + 1] == '2' && !arg2.empty()) {
                s += arg2;
                // Advances past the '2' like the %1 case does.
                ++i;
                continue;
            }
        }
        // Copies every character that is not part of a replaced marker, byte by byte, so
        // multi-byte UTF-8 sequences pass through intact.
        s += modelo[i];
    }
    // Returned by value, and it owns its characters independently of the table.
    return s;
}
