#include "tools/planilha_pca.h"

#include "model/cp1252.h"
#include "model/registros.h"
#include "results/analise_variancia.h"
#include "results/formato.h"
#include "spreadsheet/motor_planilha.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
using E = EstiloPlanilha;

// The sixteen styles of the workbook, by role.
struct Estilos {
    int padrao, titulo, descricao, rotuloDescricao, valor, dados, nomeVariavel, cabecalhoCinza,
        normalidade, moldura, cabecalho, anova, tituloAnova, rotulo, numero, percentual;
};

constexpr int32_t AZUL = 0x4F81BD, GRAFITE = 0x3F3F3F, CINZA_CLARO = 0xF2F2F2;

// Stops at the first operation the engine refuses.
class Escritor {
public:
    explicit Escritor(CMotorPlanilha& m) : m_m(m) {}
    bool ok = true;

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
    void Estilo(int id) { ok = ok && m_m.UsaEstilo(id); }
    void Texto(int f, int l, int c, const std::string& s) { ok = ok && m_m.EscreveTexto(f, l, c, s); }
    void Inteiro(int f, int l, int c, int v) { ok = ok && m_m.EscreveInteiro(f, l, c, v); }
    void Real(int f, int l, int c, double v) { ok = ok && m_m.EscreveReal(f, l, c, v); }
    void Formula(int f, int l, int c, const std::string& s) {
        ok = ok && m_m.EscreveFormula(f, l, c, s);
    }
    void Mescla(int f, const std::string& area) { ok = ok && m_m.MesclaCelulas(f, area); }
    void Coluna(int f, const char* colunas, double largura, int estilo) {
        ok = ok && m_m.DefineLarguraColunas(f, colunas, largura) &&
             m_m.DefineEstiloColunas(f, colunas, estilo);
    }
    CMotorPlanilha& Motor() { return m_m; }

private:
    CMotorPlanilha& m_m;
};

std::string Formata(const char* formato, int a, int b = 0, int c = 0) {
    char s[96];
    std::snprintf(s, sizeof s, formato, a, b, c);
    return s;
}

Estilos CriaEstilos(Escritor& w) {
    Estilos s{};
    w.Novo(s.padrao);
    E& titulo = w.Novo(s.titulo);
    titulo.dTamanho = 14.0;
    titulo.bNegrito = true;
    titulo.nHorizontal = E::H_CENTRO;
    E& descricao = w.Novo(s.descricao);
    descricao.nHorizontal = E::H_JUSTIFICADO;
    descricao.nVertical = E::V_TOPO;
    descricao.bQuebraTexto = true;
    w.Novo(s.rotuloDescricao).bSublinhado = true;
    w.Novo(s.valor).nVertical = E::V_CENTRO;
    E& dados = w.Novo(s.dados);
    dados.DefineBordas(E::LINHA_FINA, AZUL);
    dados.nHorizontal = E::H_GERAL;
    dados.nVertical = E::V_TOPO;
    dados.bQuebraTexto = true;
    E& nome = w.Novo(s.nomeVariavel);
    nome.bNegrito = true;
    nome.nCorFonte = GRAFITE;
    nome.DefineBordas(E::LINHA_FINA, GRAFITE);
    nome.DefinePreenchimento(CINZA_CLARO);
    E& cinza = w.Novo(s.cabecalhoCinza);
    cinza.bNegrito = true;
    cinza.nCorFonte = 0xFFFFFF;
    cinza.DefineBordas(E::LINHA_FINA, COR_AUTOMATICA);
    cinza.DefinePreenchimento(0xA5A5A5);
    cinza.nHorizontal = E::H_CENTRO;
    // "Normalidade:" is open on the left, towards the sheet's edge.
    E& normal = w.Novo(s.normalidade);
    normal.nCorFonte = 0x3F3F76;
    for (int lado : {E::DIREITA, E::TOPO, E::BASE}) normal.bordas[lado] = {E::LINHA_FINA, 0x7F7F7F};
    normal.DefinePreenchimento(0xFFCC99);
    E& moldura = w.Novo(s.moldura);
    moldura.DefineBordas(E::LINHA_FINA, COR_AUTOMATICA);
    moldura.nHorizontal = E::H_CENTRO;
    E& cab = w.Novo(s.cabecalho);
    cab.DefineBordas(E::LINHA_FINA, COR_AUTOMATICA);
    cab.DefinePreenchimento(0xB7B7B7);
    cab.nHorizontal = E::H_CENTRO;
    E& anova = w.Novo(s.anova);
    anova.DefineBordas(E::LINHA_FINA, COR_AUTOMATICA);
    anova.DefinePreenchimento(0xDADADA);
    E& tituloAnova = w.Novo(s.tituloAnova);
    tituloAnova.nCorFonte = 0x9C6500;
    tituloAnova.DefineBordas(E::LINHA_FINA, COR_AUTOMATICA);
    tituloAnova.DefinePreenchimento(0xFFEB9C);
    tituloAnova.nHorizontal = E::H_CENTRO;
    E& rotulo = w.Novo(s.rotulo);
    rotulo.nCorFonte = 0xFFFFFF;
    rotulo.DefineBordas(E::LINHA_FINA, COR_AUTOMATICA);
    rotulo.DefinePreenchimento(AZUL);
    rotulo.nHorizontal = E::H_CENTRO;
    rotulo.nVertical = E::V_CENTRO;
    rotulo.bQuebraTexto = true;
    E& numero = w.Novo(s.numero);
    numero.nCorFonte = GRAFITE;
    numero.DefineBordas(E::LINHA_FINA, GRAFITE);
    numero.DefinePreenchimento(CINZA_CLARO);
    numero.sFormato = "###,###,###0.00";
    E& percentual = w.Novo(s.percentual);
    percentual.DefineBordas(E::LINHA_FINA, AZUL);
    percentual.nHorizontal = E::H_DIREITA;
    percentual.nVertical = E::V_TOPO;
    percentual.bQuebraTexto = true;
    percentual.sFormato = "###,###,###0.00%";
    return s;
}

void FolhaModelo(Escritor& w, int f, const Estilos& s, const CabecalhoModelo& cab, int m) {
    CMotorPlanilha& motor = w.Motor();
    w.ok = w.ok && motor.DefineTamanhoPadrao(f, 15.0);
    w.Coluna(f, "A:A", 25, s.padrao);
    w.Coluna(f, "B:B", 14, s.padrao);
    w.Coluna(f, "D:D", 10, s.padrao);
    w.Coluna(f, "E:E", 10, s.padrao);
    w.Coluna(f, "F:F", 5, s.padrao);
    w.Coluna(f, "G:G", 4, s.padrao);
    w.Coluna(f, "H:H", 5, s.padrao);
    w.ok = w.ok && motor.DefineAlturaLinhas(f, "1:1", 18.0);
    const bool bCalculado = cab.nCalculado != 0;
    for (const char* a : {"R1C1:R1C7", "R10C1:R13C7", "R15C2:R15C3", "R16C2:R16C3", "R17C2:R17C3"})
        w.Mescla(f, a);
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
    if (!bCalculado) return;
    contagem(18, "Variáveis utilizadas:", m);

    const int e = cab.nEquacaoEscolhida;
    w.Estilo(s.cabecalhoCinza);
    w.Texto(f, 20, 2, "Regressão ");
    w.Texto(f, 20, 4, "Estimativa");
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
    w.Texto(f, 25, 2,
            Formata("[ %i, %i, %i]", cab.nResiduos1[e], cab.nResiduos164[e], cab.nResiduos196[e]));
}

// The transformation's text at the chosen equation; a power is "y^…" for the dependent.
std::string Forma(const CabecalhoModelo& cab, int v, bool bDependente) {
    const int e = cab.nEquacaoEscolhida;
    const int codigo = cab.nTransformacao[v][e];
    std::string t = TextoTransformacao(codigo < 1 ? TRANSF_POTENCIA : codigo, cab.dExpoente[v][e]);
    if (codigo < 1 && bDependente && !t.empty()) t[0] = 'y';
    return t;
}

void FolhaResultados(Escritor& w, int f, const Estilos& s, const CabecalhoModelo& cab,
                     const ListaDados& dados, const TabelaPCA& pca) {
    w.ok = w.ok && w.Motor().DefineTamanhoPadrao(f, 15.0);
    w.Coluna(f, "A:A", 5, s.padrao);
    w.Coluna(f, "B:B", 25, s.padrao);
    w.Coluna(f, "C:C", 11, s.padrao);
    w.Coluna(f, "D:D", 12, s.padrao);
    w.Coluna(f, "E:E", 10, s.padrao);
    w.Coluna(f, "F:G", 9, s.padrao);
    if (cab.nCalculado == 0) return;

    w.Estilo(s.cabecalho);
    const char* titulos[] = {"Variável", "Média", "Mínimo", "Máximo", "Coeficiente", "t", "Sig(%)",
                             "transf"};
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
        if (pca.n > 0) {
            w.Real(f, l, 3, soma / pca.n);
            w.Real(f, l, 4, *std::min_element(x.begin(), x.end()));
            w.Real(f, l, 5, *std::max_element(x.begin(), x.end()));
        }
        w.Real(f, l, 6, cab.dCoeficiente[v][e]);
        w.Real(f, l, 7, bDependente ? 0.0 : cab.dT[v][e]);
        w.Real(f, l, 8, bDependente ? 0.0 : 100.0 - cab.dSignificancia[v][e]);
        w.Texto(f, l, 9, Forma(cab, v, bDependente));
    }

    const AnaliseVariancia a = CalculaAnaliseVariancia(cab, dados);
    const int k = a.nVariaveis, n = a.nIncluidos;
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
    w.Inteiro(f, t + 2, 4, k - 1);
    w.Real(f, t + 2, 5, a.explicada / (k - 1));
    w.Real(f, t + 2, 6, a.F);
    w.Texto(f, t + 3, 2, "Não explicada");
    w.Real(f, t + 3, 3, a.residual);
    w.Inteiro(f, t + 3, 4, n - k);
    w.Real(f, t + 3, 5, a.residual / (n - k));
    w.Texto(f, t + 3, 6, "");
    w.Texto(f, t + 4, 2, "Total");
    w.Real(f, t + 4, 3, a.total);
    w.Inteiro(f, t + 4, 4, n - 1);
    w.Texto(f, t + 4, 5, "");
    w.Texto(f, t + 4, 6, "");
}

void FolhaDados(Escritor& w, int f, const Estilos& s, const CabecalhoModelo& cab,
                const ListaDados& dados) {
    const int K = cab.nVariaveis;
    w.Estilo(s.rotulo);
    for (int v = 0; v < K; ++v) {
        w.Texto(f, 2, v + 2, LeTextoFixo(cab.szNomes[v]));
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
    if (pca.SomaAutovalores() != 0.0)
        for (int k = 1; k <= m; ++k) w.Real(f, k + 2, 3, pca.Participacao(k - 1));
    for (int r = 3; r <= m + 2; ++r)
        for (int i = 0; i < m; ++i) w.Formula(f, r, m + 7 + i, Formata("=R%iC%i ^ 2", r, i + 5));
}

// The header's counts and the table agree with the records given.
bool Coerente(const CabecalhoModelo& cab, const ListaDados& dados, const TabelaPCA& pca) {
    if (cab.nVariaveis < 0 || cab.nVariaveis > MAX_VARIAVEIS || cab.nDados < 0 ||
        cab.nDados > MAX_DADOS || static_cast<size_t>(cab.nDados) > dados.size())
        return false;
    if (cab.nEquacaoEscolhida < 0 || cab.nEquacaoEscolhida >= MAX_EQUACOES) return false;
    for (int r = 0; r < cab.nDados; ++r)
        if (!dados[r]) return false;
    const size_t m = static_cast<size_t>(std::max(pca.m, 0));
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
    if (!motor.Aberta() || !Coerente(cab, dados, pca)) return false;
    Escritor w(motor);
    w.ok = motor.DefineOpcaoPasta(5);
    int folhas[4];
    const char* nomes[] = {"Modelo", "Resultados", "Dados", "PCA"};
    for (int i = 0; i < 4; ++i) {
        folhas[i] = motor.AdicionaPlanilha(nomes[i]);
        w.ok = w.ok && folhas[i] >= 0 && motor.DefineOpcaoPlanilha(folhas[i], 0);
    }
    if (!w.ok) return false;
    const Estilos s = CriaEstilos(w);
    FolhaModelo(w, folhas[0], s, cab, pca.m);
    FolhaResultados(w, folhas[1], s, cab, dados, pca);
    FolhaDados(w, folhas[2], s, cab, dados);
    FolhaPCA(w, folhas[3], s, pca);
    return w.ok;
}

bool ExportaPlanilhaPCA(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                        const ListaDados& dados, const TabelaPCA& pca) {
    CMotorPlanilha motor;
    if (!motor.CriaPasta(arquivo)) return false;
    if (!PreenchePlanilhaPCA(motor, cab, dados, pca)) return false;
    return motor.Fecha();
}
