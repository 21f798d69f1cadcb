/*
 * Writes a four-sheet workbook through CMotorPlanilha: Modelo, Resultados, Dados and PCA. The data
 * comes from a model header, its observation records and a principal-component table.
 * ExportaPlanilhaPCA creates the file and then calls PreenchePlanilhaPCA, which validates the
 * inputs with Coerente, adds the sheets, builds the sixteen styles and passes them to one writer
 * function per sheet. Every engine call goes through Escritor, whose ok flag stops all later
 * engine calls after the first refusal, so one final flag reports any failure.
 */
#include "tools/planilha_pca.h"

#include "model/cp1252.h"
#include "model/registros.h"
#include "results/analise_variancia.h"
#include "results/formato.h"
#include "spreadsheet/motor_planilha.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace {
using E = EstiloPlanilha;

// The sixteen styles of the workbook, by role.
struct Estilos {
    // Each field receives the engine's id for one style. The fields are filled through the member
    // pointers in the Desenho table.
    int padrao, titulo, descricao, rotuloDescricao, valor, dados, nomeVariavel, cabecalhoCinza,
        normalidade, moldura, cabecalho, anova, tituloAnova, rotulo, numero, percentual;
};

constexpr int32_t AZUL = 0x4F81BD, GRAFITE = 0x3F3F3F, CINZA_CLARO = 0xF2F2F2;

// Stops at the first operation the engine refuses.
class Escritor {
public:
    // Holds a reference to the engine, so an Escritor must not outlive the engine it is given.
    explicit Escritor(CMotorPlanilha& m) : m_m(m) {}
    bool ok = true;

    // On refusal, ok becomes false and a shared static style is returned, so callers can set its
    // fields without checking.
    E& Novo(int& id) {
        id = m_m.CriaEstilo();
        E* e = m_m.Estilo(id);
        if (!e) {
            ok = false;
            static E nenhum;
            return nenhum;
        }
        e->sFonte = "Calibri";
        e->nFamilia = E::FAMILIA_SWISS;
        e->dTamanho = 11.0;
        e->nCorFonte = 0x000000;
        return *e;
    }
    // Because of short-circuit &&, the engine is not called again once ok is false.
    void Estilo(int id) { ok = ok && m_m.UsaEstilo(id); }
    void Texto(int f, int l, int c, const std::string& s) { ok = ok && m_m.EscreveTexto(f, l, c, s); }
    void Inteiro(int f, int l, int c, int v) { ok = ok && m_m.EscreveInteiro(f, l, c, v); }
    void Real(int f, int l, int c, double v) { ok = ok && m_m.EscreveReal(f, l, c, v); }
    void Formula(int f, int l, int c, const std::string& s) {
        ok = ok && m_m.EscreveFormula(f, l, c, s);
    }
    void Mescla(int f, const std::string& area) { ok = ok && m_m.MesclaCelulas(f, area); }
    // The sheet's rows 15 points high; the columns given this width and the style.
    void Folha(int f, int estilo, std::initializer_list<std::pair<const char*, double>> colunas) {
        ok = ok && m_m.DefineTamanhoPadrao(f, 15.0);
        // Each column range gets the same width call and style call, and both are skipped after a
        // refusal.
        for (auto [c, largura] : colunas)
            ok = ok && m_m.DefineLarguraColunas(f, c, largura) && m_m.DefineEstiloColunas(f, c, estilo);
    }
    CMotorPlanilha& Motor() { return m_m; }

private:
    CMotorPlanilha& m_m;
};

// Unused trailing arguments are passed as 0, so one helper serves formats with one to three %i.
// The result is cut at 95 characters.
std::string Formata(const char* formato, int a, int b = 0, int c = 0) {
    char s[96];
    std::snprintf(s, sizeof s, formato, a, b, c);
    return s;
}

// One row of the table of styles: what differs from Calibri 11, black, unbordered.
struct Desenho {
    // Member pointer to the Estilos field that receives this style's id.
    int Estilos::*id;
    double tamanho = 11.0;
    bool negrito = false, sublinhado = false;
    int32_t corFonte = 0x000000;
    int lados = 0; // thin borders on the four sides, or on three (all but the left)
    int32_t corBorda = COR_AUTOMATICA;
    int32_t fundo = -2; // a solid fill's colour; -2: none
    int h = E::H_GERAL, v = E::V_BASE;
    bool quebra = false;
    const char* formato = "";
};

Estilos CriaEstilos(Escritor& w) {
    constexpr int32_t BRANCO = 0xFFFFFF, AUTO = COR_AUTOMATICA;
    // The styles are created in the order of this table.
    static const Desenho desenhos[] = {
        {.id = &Estilos::padrao},
        {.id = &Estilos::titulo, .tamanho = 14, .negrito = true, .h = E::H_CENTRO},
        {.id = &Estilos::descricao, .h = E::H_JUSTIFICADO, .v = E::V_TOPO, .quebra = true},
        {.id = &Estilos::rotuloDescricao, .sublinhado = true},
        {.id = &Estilos::valor, .v = E::V_CENTRO},
        {.id = &Estilos::dados, .lados = 4, .corBorda = AZUL, .v = E::V_TOPO, .quebra = true},
        {.id = &Estilos::nomeVariavel, .negrito = true, .corFonte = GRAFITE, .lados = 4,
         .corBorda = GRAFITE, .fundo = CINZA_CLARO},
        {.id = &Estilos::cabecalhoCinza, .negrito = true, .corFonte = BRANCO, .lados = 4,
         .corBorda = AUTO, .fundo = 0xA5A5A5, .h = E::H_CENTRO},
        // "Normalidade:" is open on the left, towards the sheet's edge.
        {.id = &Estilos::normalidade, .corFonte = 0x3F3F76, .lados = 3, .corBorda = 0x7F7F7F,
         .fundo = 0xFFCC99},
        {.id = &Estilos::moldura, .lados = 4, .corBorda = AUTO, .h = E::H_CENTRO},
        {.id = &Estilos::cabecalho, .lados = 4, .corBorda = AUTO, .fundo = 0xB7B7B7,
         .h = E::H_CENTRO},
        {.id = &Estilos::anova, .lados = 4, .corBorda = AUTO, .fundo = 0xDADADA},
        {.id = &Estilos::tituloAnova, .corFonte = 0x9C6500, .lados = 4, .corBorda = AUTO,
         .fundo = 0xFFEB9C, .h = E::H_CENTRO},
        {.id = &Estilos::rotulo, .corFonte = BRANCO, .lados = 4, .corBorda = AUTO, .fundo = AZUL,
         .h = E::H_CENTRO, .v = E::V_CENTRO, .quebra = true},
        {.id = &Estilos::numero, .corFonte = GRAFITE, .lados = 4, .corBorda = GRAFITE,
         .fundo = CINZA_CLARO, .formato = "###,###,###0.00"},
        {.id = &Estilos::percentual, .lados = 4, .corBorda = AZUL, .h = E::H_DIREITA,
         .v = E::V_TOPO, .quebra = true, .formato = "###,###,###0.00%"},
    };
    Estilos s{};
    for (const Desenho& d : desenhos) {
        // Novo stores the new id in the field d.id names. The overrides below then replace the
        // Calibri 11 black defaults Novo set.
        E& e = w.Novo(s.*d.id);
        e.dTamanho = d.tamanho;
        e.bNegrito = d.negrito;
        e.bSublinhado = d.sublinhado;
        e.nCorFonte = d.corFonte;
        if (d.lados > 0) e.DefineBordas(E::LINHA_FINA, d.corBorda);
        // For three sides, the left border that DefineBordas set is cleared again.
        if (d.lados == 3) e.bordas[E::ESQUERDA] = {};
        if (d.fundo != -2) e.DefinePreenchimento(d.fundo);
        e.nHorizontal = d.h;
        e.nVertical = d.v;
        e.bQuebraTexto = d.quebra;
        e.sFormato = d.formato;
    }
    return s;
}

// m is the count of variables used in the PCA, written only when the model is calculated.
void FolhaModelo(Escritor& w, int f, const Estilos& s, const CabecalhoModelo& cab, int m) {
    CMotorPlanilha& motor = w.Motor();
    w.Folha(f, s.padrao, {{"A:A", 25}, {"B:B", 14}, {"D:D", 10}, {"E:E", 10}, {"F:F", 5},
                          {"G:G", 4}, {"H:H", 5}});
    w.ok = w.ok && motor.DefineAlturaLinhas(f, "1:1", 18.0);
    const bool bCalculado = cab.nCalculado != 0;
    // Rows 10 to 13 across columns 1..7 are merged into the description's cell.
    for (const char* a : {"R1C1:R1C7", "R10C1:R13C7", "R15C2:R15C3", "R16C2:R16C3", "R17C2:R17C3"})
        w.Mescla(f, a);
    // These merges cover only cells written after the early return below, so a model that is not
    // calculated gets neither the merges nor the cells.
    if (bCalculado)
        for (const char* a : {"R18C2:R18C3", "R20C2:R20C3", "R20C4:R20C5", "R21C2:R21C3",
                              "R21C4:R21C5", "R22C2:R22C3", "R22C4:R22C5", "R23C2:R23C3",
                              "R23C4:R23C5", "R25C2:R25C5"})
            w.Mescla(f, a);

    w.Estilo(s.titulo);
    w.Texto(f, 1, 1, "Modelo do Quelto");
    static const char* const tipologias[] = {"Apartamentos", "Casas", "Lojas",
                                             "Escritórios / Andar Corrido", "Lotes", "Glebas",
                                             "Outras tipologias"};
    const std::string tipologia =
        cab.nTipologia >= 1 && cab.nTipologia <= 7 ? tipologias[cab.nTipologia - 1] : "";
    const std::pair<const char*, std::string> linhas[] = {
        {"Autor:", LeTextoFixo(cab.szAutor)},
        {"Modelo:", LeTextoFixo(cab.szReferencia)},
        {"Data de criação:", LeTextoFixo(cab.szData)},
        {"Área de concentração:", "Avaliação de Bens"},
        {"Tipologia em estudo:", tipologia}};
    // Rows 3 to 7 take the five label and value pairs, with the typology on row 7.
    int l = 3;
    for (const auto& [rotulo, valor] : linhas) {
        w.Estilo(s.padrao);
        w.Texto(f, l, 1, rotulo);
        w.Estilo(s.valor);
        if (l != 7 || !tipologia.empty()) w.Texto(f, l, 2, valor); // no typology: empty
        ++l;
    }
    w.Estilo(s.rotuloDescricao);
    w.Texto(f, 9, 1, "Descrição do modelo:");
    w.Estilo(s.descricao);
    w.Texto(f, 10, 1, LeTextoFixo(cab.szInformacoes));

    auto contagem = [&](int linha, const char* rotulo, int valor) {
        w.Estilo(s.rotulo);
        w.Texto(f, linha, 1, rotulo);
        w.Estilo(s.moldura);
        w.Inteiro(f, linha, 2, valor);
    };
    contagem(15, "Dados do modelo:", cab.nDados);
    contagem(16, "Dados utilizados:", cab.nDadosHabilitados);
    contagem(17, "Variáveis do modelo:", cab.nVariaveis);
    // A model that is not calculated ends the sheet after the three counts on rows 15 to 17.
    if (!bCalculado) return;
    contagem(18, "Variáveis utilizadas:", m);

    const int e = cab.nEquacaoEscolhida;
    w.Estilo(s.cabecalhoCinza);
    w.Texto(f, 20, 2, "Regressão ");
    w.Texto(f, 20, 4, "Estimativa");
    // The determination coefficients are the squares of the correlations. For example, r 0.9 gives
    // 0.81.
    const double r = cab.dCorrelacao[e], rBruta = cab.dCorrelacaoBruta[e];
    const std::tuple<const char*, double, double> valores[] = {
        {"Coef. de correlação", r, rBruta},
        {"Coef. de determinação", r * r, rBruta * rBruta},
        {"Desvio padrão", cab.dDesvioPadrao[e], cab.dDesvioPadraoEstimativa[e]}};
    l = 21;
    for (const auto& [rotulo, a, b] : valores) {
        w.Estilo(s.rotulo);
        w.Texto(f, l, 1, rotulo);
        w.Estilo(s.moldura);
        w.Real(f, l, 2, a);
        w.Real(f, l, 4, b);
        ++l;
    }
    w.Estilo(s.normalidade);
    w.Texto(f, 25, 1, "Normalidade:");
    w.Estilo(s.cabecalho);
    // The chosen equation's three residual counts are written bracketed in one merged cell, as "[
    // 1, 2, 3]".
    w.Texto(f, 25, 2,
            Formata("[ %i, %i, %i]", cab.nResiduos1[e], cab.nResiduos164[e], cab.nResiduos196[e]));
}

// The transformation's text at the chosen equation; a power is "y^…" for the dependent.
std::string Forma(const CabecalhoModelo& cab, int v, bool bDependente) {
    const int e = cab.nEquacaoEscolhida;
    const int codigo = cab.nTransformacao[v][e];
    // Codes below 1 are written as a power with the stored exponent. For the dependent variable,
    // the text's first character becomes 'y'.
    std::string t = TextoTransformacao(codigo < 1 ? TRANSF_POTENCIA : codigo, cab.dExpoente[v][e]);
    if (codigo < 1 && bDependente && !t.empty()) t[0] = 'y';
    return t;
}

void FolhaResultados(Escritor& w, int f, const Estilos& s, const CabecalhoModelo& cab,
                     const ListaDados& dados, const TabelaPCA& pca) {
    w.Folha(f, s.padrao, {{"A:A", 5}, {"B:B", 25}, {"C:C", 11}, {"D:D", 12}, {"E:E", 10},
                          {"F:G", 9}});
    // Column widths are set even for a model that is not calculated, whose sheet then stays
    // otherwise empty.
    if (cab.nCalculado == 0) return;

    w.Estilo(s.cabecalho);
    const char* titulos[] = {"Variável", "Média", "Mínimo", "Máximo", "Coeficiente", "t", "Sig(%)",
                             "transf"};
    // The eight headings go in row 3, columns 2 to 9.
    for (int c = 0; c < 8; ++c) w.Texto(f, 3, 2 + c, titulos[c]);

    const int e = cab.nEquacaoEscolhida;
    const int m = pca.m;
    for (int p = 0; p < m; ++p) {
        const int v = pca.variaveis[p];
        const bool bDependente = p == m - 1;
        const int l = 4 + p;
        w.Estilo(s.nomeVariavel);
        w.Texto(f, l, 2, pca.nomes[p]);
        w.Estilo(s.numero);
        const std::vector<double>& x = pca.colunas[p];
        double soma = 0.0;
        for (double d : x) soma += d;
        // Mean, minimum and maximum are written only when the columns hold observations, since
        // min_element on an empty column returns an end iterator.
        if (pca.n > 0) {
            w.Real(f, l, 3, soma / pca.n);
            w.Real(f, l, 4, *std::min_element(x.begin(), x.end()));
            w.Real(f, l, 5, *std::max_element(x.begin(), x.end()));
        }
        w.Real(f, l, 6, cab.dCoeficiente[v][e]);
        // The last PCA row is treated as the dependent variable, with 0 for both t and
        // significance.
        w.Real(f, l, 7, bDependente ? 0.0 : cab.dT[v][e]);
        // Significance is written as 100 minus the stored value of the chosen equation.
        w.Real(f, l, 8, bDependente ? 0.0 : 100.0 - cab.dSignificancia[v][e]);
        w.Texto(f, l, 9, Forma(cab, v, bDependente));
    }

    const AnaliseVariancia a = CalculaAnaliseVariancia(cab, dados);
    const int k = a.nVariaveis, n = a.nIncluidos;
    // The ANOVA title leaves one blank row after the last variable row (3 + m). For example, m 3
    // puts the title on row 8.
    const int t = m + 5;
    w.Mescla(f, Formata("R%iC2:R%iC6", t, t));
    w.Estilo(s.tituloAnova);
    w.Texto(f, t, 2, "Análise da Variância");
    w.Estilo(s.rotulo);
    const char* colunas[] = {"Fonte de Variação", "Soma dos Quadrados", "Graus de Liberdade",
                             "Quadrado Médio", "F calculado"};
    for (int c = 0; c < 5; ++c) w.Texto(f, t + 1, 2 + c, colunas[c]);
    w.Estilo(s.anova);
    w.Texto(f, t + 2, 2, "Explicada");
    w.Real(f, t + 2, 3, a.explicada);
    // Degrees of freedom are k - 1 explained, n - k residual and n - 1 total, and each mean square
    // divides by its own. For example, k 4 and n 30 give 3, 26 and 29.
    w.Inteiro(f, t + 2, 4, k - 1);
    w.Real(f, t + 2, 5, a.explicada / (k - 1));
    w.Real(f, t + 2, 6, a.F);
    w.Texto(f, t + 3, 2, "Não explicada");
    w.Real(f, t + 3, 3, a.residual);
    w.Inteiro(f, t + 3, 4, n - k);
    w.Real(f, t + 3, 5, a.residual / (n - k));
    // Empty texts are written at the styled positions that hold no figure.
    w.Texto(f, t + 3, 6, "");
    w.Texto(f, t + 4, 2, "Total");
    w.Real(f, t + 4, 3, a.total);
    w.Inteiro(f, t + 4, 4, n - 1);
    w.Texto(f, t + 4, 5, "");
    w.Texto(f, t + 4, 6, "");
}

void FolhaDados(Escritor& w, int f, const Estilos& s, const CabecalhoModelo& cab,
                const ListaDados& dados) {
    // Names go in row 2 from column 2. Record r goes in row r + 5 with its 1-based number in
    // column 1, so disabled records leave blank rows.
    const int K = cab.nVariaveis;
    w.Estilo(s.rotulo);
    for (int v = 0; v < K; ++v) {
        w.Texto(f, 2, v + 2, LeTextoFixo(cab.szNomes[v]));
        // Each name's single column gets the COLUNA_AJUSTADA option.
        w.ok = w.ok && w.Motor().DefineOpcaoColunas(f, Formata("C%i:C%i", v + 2, v + 2),
                                                    CMotorPlanilha::COLUNA_AJUSTADA);
    }
    w.Estilo(s.dados);
    for (int r = 0; r < cab.nDados; ++r) {
        const RegistroDado& d = *dados[r];
        if (d.bDesabilitado) continue;
        w.Inteiro(f, r + 5, 1, r + 1);
        for (int v = 0; v < K; ++v) w.Real(f, r + 5, v + 2, d.dValores[v]);
    }
}

// Component k goes in row k + 2 with its number in column 2 and its eigenvalue in column 4. Its
// eigenvector entries fill columns 5..m + 4, its form and name go in m + 5 and m + 6, and the
// squares of the entries are written as formulas from column m + 7.
void FolhaPCA(Escritor& w, int f, const Estilos& s, const TabelaPCA& pca) {
    const int m = pca.m;
    w.Estilo(s.dados);
    w.Texto(f, 2, 2, "PCA");
    for (int k = 1; k <= m; ++k) {
        w.Inteiro(f, k + 2, 2, k);
        w.Texto(f, 2, k + 4, Formata("PCA (%i)", k));
        for (int j = 1; j <= m; ++j) w.Real(f, k + 2, j + 4, pca.autovetores[k - 1][j - 1]);
        w.Real(f, k + 2, 4, pca.autovalores[k - 1]);
        w.Texto(f, k + 2, m + 6, pca.nomes[k - 1]);
        w.Texto(f, k + 2, m + 5, pca.formas[k - 1]);
    }
    w.Estilo(s.percentual);
    // Shares are written to column 3 only when the eigenvalues' sum is not zero.
    if (pca.SomaAutovalores() != 0.0)
        for (int k = 1; k <= m; ++k) w.Real(f, k + 2, 3, pca.Participacao(k - 1));
    for (int r = 3; r <= m + 2; ++r)
        for (int i = 0; i < m; ++i) w.Formula(f, r, m + 7 + i, Formata("=R%iC%i ^ 2", r, i + 5));
}

// The header's counts and the table agree with the records given.
bool Coerente(const CabecalhoModelo& cab, const ListaDados& dados, const TabelaPCA& pca) {
    // These bounds guard the header arrays and the record indexing that the sheet writers perform
    // without further checks.
    if (cab.nVariaveis < 0 || cab.nVariaveis > MAX_VARIAVEIS || cab.nDados < 0 ||
        cab.nDados > MAX_DADOS || static_cast<size_t>(cab.nDados) > dados.size())
        return false;
    if (cab.nEquacaoEscolhida < 0 || cab.nEquacaoEscolhida >= MAX_EQUACOES) return false;
    // Every record up to nDados must be present, because FolhaDados dereferences each of them.
    for (int r = 0; r < cab.nDados; ++r)
        if (!dados[r]) return false;
    const size_t m = static_cast<size_t>(std::max(pca.m, 0));
    // Every per-component vector must hold m entries, and each column must hold pca.n values,
    // matching how the writers index them.
    if (pca.variaveis.size() != m || pca.nomes.size() != m || pca.formas.size() != m ||
        pca.autovalores.size() != m || pca.autovetores.size() != m || pca.colunas.size() != m)
        return false;
    for (size_t i = 0; i < m; ++i)
        if (pca.autovetores[i].size() != m || pca.colunas[i].size() != static_cast<size_t>(pca.n))
            return false;
    return true;
}
} // namespace

bool PreenchePlanilhaPCA(CMotorPlanilha& motor, const CabecalhoModelo& cab,
                         const ListaDados& dados, const TabelaPCA& pca) {
    // Nothing is written when the engine has no open workbook or the inputs disagree with each
    // other.
    if (!motor.Aberta() || !Coerente(cab, dados, pca)) return false;
    Escritor w(motor);
    w.ok = motor.DefineOpcaoPasta(5);
    int folhas[4];
    const char* nomes[] = {"Modelo", "Resultados", "Dados", "PCA"};
    for (int i = 0; i < 4; ++i) {
        folhas[i] = motor.AdicionaPlanilha(nomes[i]);
        // A negative id means the sheet was not added, which stops the remaining setup.
        w.ok = w.ok && folhas[i] >= 0 && motor.DefineOpcaoPlanilha(folhas[i], 0);
    }
    // Styles are built only after all four sheets exist.
    if (!w.ok) return false;
    const Estilos s = CriaEstilos(w);
    FolhaModelo(w, folhas[0], s, cab, pca.m);
    FolhaResultados(w, folhas[1], s, cab, dados, pca);
    FolhaDados(w, folhas[2], s, cab, dados);
    FolhaPCA(w, folhas[3], s, pca);
    // False when any engine call was refused. The writers after a refusal still run, but they
    // write nothing.
    return w.ok;
}

bool ExportaPlanilhaPCA(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                        const ListaDados& dados, const TabelaPCA& pca) {
    CMotorPlanilha motor;
    if (!motor.CriaPasta(arquivo)) return false;
    if (!PreenchePlanilhaPCA(motor, cab, dados, pca)) return false;
    // The workbook is closed only after a successful fill, and the result of closing is returned.
    return motor.Fecha();
}
