/*
 * Keeps the rows of one records grid (observations, properties to appraise, or their projection
 * list) between the model's record lists and the grid control. Preenche or PreencheGerada loads
 * the rows from the records and the header; Texto, Formato and the column queries feed the
 * display. DefineTexto and the row commands change rows and set the modified flags, and GravaGrade
 * writes the rows back and refreshes the header's counts. Each LinhaRegistro tracks its values
 * with bit masks for empty, never-typed and edited cells. A paste runs between IniciaColagem and
 * TerminaColagem, gathering refusals and cuts for TextoColagem.
 */
#include "shell/data/nucleo/grade_registros.h"

#include "model/aleatorio.h"
#include "model/ambiente.h"
#include "model/cp1252.h"
#include "model/notificador.h"
#include "model/numeros.h"
#include "model/preco.h"
#include "model/trava_modelo.h"
#include "platform/grade/nucleo/texto_grade.h"
#include "resources/textos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <type_traits>

namespace {

// Headers of the five text columns, in order from PRIMEIRA_COLUNA_TEXTO. Texto uses the
// observation titles only for Dados; the appraisal and projection grids share kTitulosAvaliandos.
constexpr const char* kTitulosDados[5] = {"Endereço", "Complemento", "Bairro", "Informante",
                                          "Telefone"};
constexpr const char* kTitulosAvaliandos[5] = {"Endereço", "Complemento", "Bairro", "Municipio",
                                               "UF"};
// Byte limits of the five text columns. DefineTexto cuts a text to limit + 1 bytes through
// CortaAoCampo, which keeps at most limit bytes.
constexpr int kLimitesDados[5] = {50, 50, 30, 50, 30};
constexpr int kLimitesAvaliandos[5] = {50, 50, 30, 50, 2};
// Every value column has this limit, whatever the grid type.
constexpr int kLimiteValor = 18;
// The projection list's last four columns.
constexpr const char* kTitulosResultados[4] = {"Valor Médio", "Valor Mínimo", "Valor Máximo",
                                               "Valor RNA"};
// The header keeps the widths of this many appraisal value columns; the rest take the default.
constexpr int kLargurasAvaliandos = MAX_VARIAVEIS + 2;
// LarguraValida replaces any stored width outside 0..kLarguraMaxima with kLarguraPadrao: -5 and
// 40000 both become 1134, while 0 passes unchanged.
constexpr int kLarguraPadrao = 1134;
constexpr int kLarguraMaxima = 30000;
// The system grey-text colour of an excluded row's number.
constexpr int32_t kCorCinza = 0x808080;

// Right-aligns a row number in four characters, so 7 becomes "   7"; a wider number is printed
// whole. The padding also lets Classifica sort the number column as text.
std::string Numero4(int n) {
    char s[16];
    std::snprintf(s, sizeof s, "%4d", n);
    return s;
}

int LarguraValida(int32_t twips) {
    return twips >= 0 && twips <= kLarguraMaxima ? twips : kLarguraPadrao;
}

// Rows whose cells are all default keep no format vector at all.
bool FormatoPadrao(const FormatoCelula& f) {
    return f.crTexto == 0 && f.crFundo == 0 && !f.bNegrito && !f.bItalico && !f.bSublinhado;
}

// Normalises each style byte to 0 or 1, so any nonzero flag read from a record counts as set.
FormatoCelula FormatoDe(int32_t crTexto, int32_t crFundo, uint8_t n, uint8_t i, uint8_t s) {
    FormatoCelula f{};
    f.crTexto = crTexto;
    f.crFundo = crFundo;
    f.bNegrito = n ? 1 : 0;
    f.bItalico = i ? 1 : 0;
    f.bSublinhado = s ? 1 : 0;
    return f;
}

// A text as its field keeps it: Windows-1252, cut by bytes to the field's width - 1.
bool CortaAoCampo(const std::string& texto, std::size_t largura, std::string& cortado) {
    // The buffer is zeroed and exactly as wide as the record's field, so the text read back is
    // what the record will hold. On an invalid text, false is returned and cortado is left
    // untouched.
    std::vector<char> campo(largura, '\0');
    if (GravaTextoFixo(campo.data(), largura, texto) == ResultadoTexto::Invalido) return false;
    cortado = LeTextoFixo(campo.data(), largura);
    return true;
}

template <std::size_t N> void GravaTexto(char (&campo)[N], const std::string& texto) {
    // An invalid text stores an empty field: its first byte becomes the terminator.
    if (GravaTextoFixo(campo, texto) == ResultadoTexto::Invalido) campo[0] = '\0';
}

// A record's values and cell formats into its row. fmt is the caller's buffer of 5 +
// nVariaveis cells, reused from row to row; the row keeps a copy of the formats only when
// one of them is not the default. The cells of a property to appraise have no background.
template <typename Registro>
void CopiaValoresEFormatos(const Registro& reg, int nVariaveis, std::vector<FormatoCelula>& fmt,
                           LinhaRegistro& l) {
    constexpr bool bFundo = std::is_same_v<Registro, RegistroDado>;
    for (int k = 0; k < 5; ++k) {
        const FormatoCelula& f = reg.fmtFixas[k];
        fmt[static_cast<std::size_t>(k)] = FormatoDe(f.crTexto, bFundo ? f.crFundo : 0,
                                                     f.bNegrito, f.bItalico, f.bSublinhado);
    }
    for (int v = 0; v < nVariaveis; ++v) {
        l.valores[static_cast<std::size_t>(v)] = reg.dValores[v];
        fmt[static_cast<std::size_t>(5 + v)] =
            FormatoDe(reg.crTexto[v], bFundo ? reg.crFundo[v] : 0, reg.bNegrito[v],
                      reg.bItalico[v], reg.bSublinhado[v]);
    }
    // fmt is overwritten from index 0 through 4 + nVariaveis on each call, so no earlier row's
    // formats leak in. A row whose cells are all default keeps formatos null, which Formato and
    // GravaGrade read as all defaults.
    const auto formatada = [](const FormatoCelula& f) { return !FormatoPadrao(f); };
    if (std::any_of(fmt.begin(), fmt.end(), formatada))
        l.formatos = std::make_unique<std::vector<FormatoCelula>>(fmt);
}

} // namespace

GradeRegistros::GradeRegistros(TipoGradeRegistros tipo, CabecalhoModelo& cab,
                               Notificador& notificador)
    : m_tipo(tipo), m_cab(cab), m_notificador(notificador) {
    // Sets the value column count per type. Dados takes all nVariaveis, clamped to
    // 0..MAX_VARIAVEIS, and Avaliandos one fewer. Projecao takes k + 3, which is those k - 1
    // values plus the four kTitulosResultados columns. Five variables give 5, 4 and 8 columns; a
    // model with none gives 0 in every type.
    const int k = std::clamp(cab.nVariaveis, 0, MAX_VARIAVEIS);
    m_nVariaveis = tipo == TipoGradeRegistros::Dados        ? k
                   : tipo == TipoGradeRegistros::Avaliandos ? std::max(k - 1, 0)
                                                            : (k > 0 ? k + 3 : 0);
}

int GradeRegistros::MaximoLinhas() const {
    return m_tipo == TipoGradeRegistros::Dados ? MAX_DADOS : MAX_AVALIANDOS;
}

// Every result column except the last reads the header's decimals at PrimeiroResultado. The value
// is clamped to 0..11, so an out-of-range header entry cannot reach FormataNumero.
int GradeRegistros::Decimais(int v) const {
    if (m_tipo == TipoGradeRegistros::Projecao && v >= PrimeiroResultado()) {
        // The results in the dependent's decimals; the network's value with 2.
        if (v == m_nVariaveis - 1) return 2;
        v = PrimeiroResultado();
    }
    return std::clamp(m_cab.nCasasDecimais[v], 0, 11);
}

void GradeRegistros::DefineResultado(int linha, int v, double valor) {
    // Rows are 1-based throughout, since row 0 is the header; a position outside the grid is
    // ignored. Clearing the empty bit is what makes Texto show the stored value.
    if (linha < 1 || linha > Linhas() || v < 0 || v >= m_nVariaveis) return;
    LinhaRegistro& l = m_linhas[static_cast<std::size_t>(linha - 1)];
    l.valores[static_cast<std::size_t>(v)] = valor;
    l.mascaraVazia &= ~(uint64_t{1} << v);
}

// Sets each result column of the row back to 0 and empty, so Texto shows blanks until
// DefineResultado fills them again. Other grid types are left alone.
void GradeRegistros::LimpaResultados(int linha) {
    if (m_tipo != TipoGradeRegistros::Projecao || linha < 1 || linha > Linhas()) return;
    LinhaRegistro& l = m_linhas[static_cast<std::size_t>(linha - 1)];
    for (int v = PrimeiroResultado(); v < m_nVariaveis; ++v) {
        l.valores[static_cast<std::size_t>(v)] = 0.0;
        l.mascaraVazia |= uint64_t{1} << v;
    }
}

bool GradeRegistros::Vazio(int linha, int v) const {
    // False for any position outside the grid, so callers need no range check of their own.
    if (linha < 1 || linha > Linhas() || v < 0 || v >= m_nVariaveis) return false;
    return (m_linhas[static_cast<std::size_t>(linha - 1)].mascaraVazia >> v) & 1U;
}

bool GradeRegistros::FaltaValor(int linha) const {
    if (m_tipo != TipoGradeRegistros::Projecao) return false;
    // Only enabled input variables (the columns before the results) count, so a disabled variable
    // may stay blank.
    for (int v = 0; v < PrimeiroResultado(); ++v)
        if (m_cab.bHabilitada[v] && Vazio(linha, v)) return true;
    return false;
}

bool GradeRegistros::Bloqueado() const {
    return (m_cab.bProtegido && !m_cab.bDesbloqueado) || ModeloSomenteLeitura(m_cab);
}

// A grid filled without records refuses silently. A locked model refuses with a message, and the
// read-only text takes precedence over Texto(312). Each command calls this before changing
// anything and stops on true.
bool GradeRegistros::RecusaBloqueado() {
    if (m_bSomenteLeitura) return true;
    if (!Bloqueado()) return false;
    m_notificador.Mensagem(ModeloSomenteLeitura(m_cab) ? TextoSomenteLeitura(m_cab) : ::Texto(312),
                           IconeMensagem::Exclamacao);
    return true;
}

LinhaRegistro GradeRegistros::LinhaVazia(int numero) const {
    LinhaRegistro l;
    l.nNumero = numero;
    l.valores.assign(static_cast<std::size_t>(m_nVariaveis), 0.0);
    // The projection's new row shows no number at all until one is typed, not "0,00".
    if (m_tipo == TipoGradeRegistros::Projecao)
        l.mascaraVazia = m_nVariaveis >= 64 ? ~uint64_t{0} : (uint64_t{1} << m_nVariaveis) - 1;
    return l;
}

// Resets the edit flags and takes the enabled and validation counts from the header. Without a
// record list, the grid shows nDados numbered empty rows and stays read-only. With one, only
// min(nDados, list size) records are read. A disabled record becomes Validacao when its validation
// flag is set, and Excluida otherwise.
void GradeRegistros::Preenche(const ListaDados* dados) {
    m_linhas.clear();
    m_bModificado = m_bDadosAlterados = m_bGerada = false;
    m_nHabilitados = m_cab.nDadosHabilitados;
    m_nValidacao = m_cab.nDadosValidacao;
    const int n = std::clamp(m_cab.nDados, 0, MAX_DADOS);
    m_bSomenteLeitura = dados == nullptr;
    if (!dados) {
        for (int r = 0; r < n; ++r)
            m_linhas.push_back(LinhaVazia(r + 1));
        return;
    }
    const int nLidos = std::min(n, static_cast<int>(dados->size()));
    m_linhas.reserve(static_cast<std::size_t>(nLidos));
    std::vector<FormatoCelula> fmt(static_cast<std::size_t>(5 + m_nVariaveis));
    for (int r = 0; r < nLidos; ++r) {
        const RegistroDado& d = *(*dados)[static_cast<std::size_t>(r)];
        LinhaRegistro l = LinhaVazia(r + 1);
        l.marca = !d.bDesabilitado ? MarcaLinha::Habilitada
                                   : (d.bValidacao ? MarcaLinha::Validacao : MarcaLinha::Excluida);
        l.textos = {LeTextoFixo(d.szEndereco), LeTextoFixo(d.szComplemento),
                    LeTextoFixo(d.szBairro), LeTextoFixo(d.szInformante),
                    LeTextoFixo(d.szTelefone)};
        CopiaValoresEFormatos(d, m_nVariaveis, fmt, l);
        m_linhas.push_back(std::move(l));
    }
    // Adds the starting row only when nothing was read.
    AcrescentaLinhaInicial();
}

// An empty grid shows one empty row to type into. Showing it changes nothing yet: the
// window is not "modified" until the user acts.
void GradeRegistros::AcrescentaLinhaInicial() {
    // No row is added to a read-only or locked grid, where nothing could be typed into it.
    if (!m_linhas.empty() || m_bSomenteLeitura || Bloqueado()) return;
    m_linhas.push_back(LinhaNova(1));
}

LinhaRegistro GradeRegistros::LinhaNova(int numero) const {
    LinhaRegistro l = LinhaVazia(numero);
    // Marks every value as never typed. DefineTexto clears a bit as its cell is entered, and
    // ExcluiLinhasSemValor excludes a pasted row that still has a set bit in the pasted columns.
    // Rows read from records carry no such bits.
    l.mascaraNova = m_nVariaveis >= 64 ? ~uint64_t{0} : (uint64_t{1} << m_nVariaveis) - 1;
    return l;
}

void GradeRegistros::Preenche(const ListaAvaliandos* avaliandos) {
    m_linhas.clear();
    m_bModificado = m_bDadosAlterados = m_bGerada = false;
    const int m = std::clamp(m_cab.nAvaliandos, 0, MAX_AVALIANDOS);
    m_bSomenteLeitura = avaliandos == nullptr;
    if (!avaliandos) {
        for (int r = 0; r < m; ++r)
            m_linhas.push_back(LinhaVazia(r + 1));
        return;
    }
    // Reads at most nAvaliandos records, and fewer when the list is shorter. This overload does
    // not check the grid type; the rows take their shape from m_nVariaveis.
    const int nLidos = std::min(m, static_cast<int>(avaliandos->size()));
    std::vector<FormatoCelula> fmt(static_cast<std::size_t>(5 + m_nVariaveis));
    for (int r = 0; r < nLidos; ++r) {
        const RegistroAvaliando& a = *(*avaliandos)[static_cast<std::size_t>(r)];
        LinhaRegistro l = LinhaVazia(r + 1);
        l.textos = {LeTextoFixo(a.szEndereco), LeTextoFixo(a.szComplemento),
                    LeTextoFixo(a.szBairro), LeTextoFixo(a.szMunicipio), LeTextoFixo(a.szUF)};
        CopiaValoresEFormatos(a, m_nVariaveis, fmt, l);
        // Read records show every value, zeros included. This clears the all-empty mask LinhaVazia
        // gives a projection row, so even a result column shows 0 until LimpaResultados or
        // DefineResultado changes it.
        l.mascaraVazia = 0;
        m_linhas.push_back(std::move(l));
    }
    AcrescentaLinhaInicial();
}

// Loads rows the caller drew, up to MAX_AVALIANDOS, and marks the list as generated only in the
// projection grid. GravaGrade does not write a generated list, and IncluiDados skips the lock
// check for it.
void GradeRegistros::PreencheGerada(const std::vector<std::vector<double>>& linhas) {
    m_linhas.clear();
    m_bModificado = m_bDadosAlterados = false;
    m_bSomenteLeitura = false;
    m_bGerada = m_tipo == TipoGradeRegistros::Projecao;
    const std::size_t n = std::min<std::size_t>(linhas.size(), MAX_AVALIANDOS);
    m_linhas.reserve(n);
    for (std::size_t r = 0; r < n; ++r) {
        LinhaRegistro l = LinhaVazia(static_cast<int>(r) + 1);
        // Each value as its cell shows it, at its variable's decimals.
        const std::size_t k = std::min(linhas[r].size(), l.valores.size());
        for (std::size_t v = 0; v < k; ++v)
            LeNumero(FormataNumero(linhas[r][v], Decimais(static_cast<int>(v))), l.valores[v]);
        // The results beyond the drawn values stay empty until the row is projected.
        l.mascaraVazia &= k >= 64 ? 0 : ~((uint64_t{1} << k) - 1);
        m_linhas.push_back(std::move(l));
    }
    AcrescentaLinhaInicial();
}

std::string GradeRegistros::Texto(int linha, int coluna) const {
    // Row 0 is the header. Value columns there show the variable's name, with "* " in front when
    // the variable is disabled, and the projection's result columns show their fixed titles. Data
    // rows show " " or "*" as the mark, the four-wide number, the stored text, and values at
    // Decimais.
    if (coluna < 0 || coluna >= Colunas() || linha < 0 || linha > Linhas()) return {};
    const auto& titulos = m_tipo == TipoGradeRegistros::Dados ? kTitulosDados : kTitulosAvaliandos;
    if (linha == 0) {
        if (coluna == COLUNA_MARCA) return {};
        if (coluna == COLUNA_NUMERO) return "Dado";
        if (coluna == PRIMEIRA_COLUNA_TEXTO && m_bGerada) return "Logradouro";
        if (coluna < PRIMEIRA_COLUNA_VALOR) return titulos[coluna - PRIMEIRA_COLUNA_TEXTO];
        const int v = coluna - PRIMEIRA_COLUNA_VALOR;
        if (m_tipo == TipoGradeRegistros::Projecao && v >= PrimeiroResultado())
            return kTitulosResultados[v - PrimeiroResultado()];
        const std::string nome = LeTextoFixo(m_cab.szNomes[v]);
        return m_cab.bHabilitada[v] ? nome : "* " + nome;
    }
    const LinhaRegistro& l = m_linhas[static_cast<std::size_t>(linha - 1)];
    if (coluna == COLUNA_MARCA) return l.marca == MarcaLinha::Habilitada ? " " : "*";
    if (coluna == COLUNA_NUMERO) return Numero4(l.nNumero);
    if (coluna < PRIMEIRA_COLUNA_VALOR)
        return l.textos[static_cast<std::size_t>(coluna - PRIMEIRA_COLUNA_TEXTO)];
    const int v = coluna - PRIMEIRA_COLUNA_VALOR;
    // An empty bit wins over whatever value is stored.
    if ((l.mascaraVazia >> v) & 1U) return {};
    const double valor = l.valores[static_cast<std::size_t>(v)];
    // A projected estimate or bound that is no price; 0 is a row not projected.
    if (m_tipo == TipoGradeRegistros::Projecao && v >= PrimeiroResultado() &&
        v < PrimeiroResultado() + 3 && valor != 0)
        return FormataPreco(valor, Decimais(v));
    return FormataNumero(valor, Decimais(v));
}

FormatoCelula GradeRegistros::Formato(int linha, int coluna) const {
    // The mark cell is coloured only for validation rows, and the number cell is greyed for any
    // row that is not enabled. Other cells take the row's stored format, indexed from the first
    // text column, or the default when the row keeps none.
    FormatoCelula f{};
    if (linha < 1 || linha > Linhas() || coluna < 0 || coluna >= Colunas()) return f;
    const LinhaRegistro& l = m_linhas[static_cast<std::size_t>(linha - 1)];
    if (coluna == COLUNA_MARCA) {
        if (l.marca == MarcaLinha::Validacao) f.crFundo = COR_VALIDACAO;
        return f;
    }
    if (coluna == COLUNA_NUMERO) {
        if (l.marca != MarcaLinha::Habilitada) f.crTexto = kCorCinza;
        return f;
    }
    if (l.formatos) f = (*l.formatos)[static_cast<std::size_t>(coluna - PRIMEIRA_COLUNA_TEXTO)];
    return f;
}

int GradeRegistros::LimiteColuna(int coluna) const {
    if (coluna >= PRIMEIRA_COLUNA_VALOR) return kLimiteValor;
    // Columns before the texts have limit 0.
    if (coluna < PRIMEIRA_COLUNA_TEXTO) return 0;
    return (m_tipo == TipoGradeRegistros::Dados
                ? kLimitesDados
                : kLimitesAvaliandos)[coluna - PRIMEIRA_COLUNA_TEXTO];
}

// The mark and number columns have fixed widths; text columns read the header's widths, which pass
// through LarguraValida.
int GradeRegistros::LarguraColuna(int coluna) const {
    const bool bDados = m_tipo == TipoGradeRegistros::Dados;
    if (coluna == COLUNA_MARCA) return bDados ? 230 : 220;
    if (coluna == COLUNA_NUMERO) return 566;
    if (coluna < PRIMEIRA_COLUNA_VALOR) {
        const int k = coluna - PRIMEIRA_COLUNA_TEXTO;
        return LarguraValida(bDados ? m_cab.nLarguraFixasDados[k]
                                    : m_cab.nLarguraFixasAvaliandos[k]);
    }
    const int v = coluna - PRIMEIRA_COLUNA_VALOR;
    // Every observation value column reads its width from nLarguraDados.
    if (bDados) return LarguraValida(m_cab.nLarguraDados[v]);
    // The network's column stays hidden while there is no network (a new model keeps no
    // width for it; at 40 variables the header has no room for one) and shows its estimates
    // once a network is trained.
    if (RedeOculta(v)) return 0;
    // Only the first kLargurasAvaliandos value columns have a stored width; any projection column
    // beyond them takes kLarguraPadrao.
    const int largura =
        v < kLargurasAvaliandos ? LarguraValida(m_cab.nLarguraAvaliandos[v]) : kLarguraPadrao;
    // A value column is never stored hidden by the user: a 0 is a width nobody set (a model
    // whose result widths stayed behind when variables were added).
    return largura == 0 ? kLarguraPadrao : largura;
}

// Builds "number/title" for messages: the row number padded with zeros to four digits, then the
// column header. A value column uses the variable's bare name cut to 25 characters, without the "*
// " that Texto adds, so row 12 of variable Area gives "0012/Area". A column before the texts is
// treated as the first text column.
std::string GradeRegistros::Rotulo(int linha, int coluna) const {
    if (linha < 1 || linha > Linhas()) return {};
    coluna = std::max(coluna, PRIMEIRA_COLUNA_TEXTO);
    char s[80];
    const int numero = m_linhas[static_cast<std::size_t>(linha - 1)].nNumero;
    if (coluna < PRIMEIRA_COLUNA_VALOR) {
        std::snprintf(s, sizeof s, "%.4d/%s", numero, Texto(0, coluna).c_str());
    } else {
        const int v = coluna - PRIMEIRA_COLUNA_VALOR;
        const std::string nome = m_tipo == TipoGradeRegistros::Projecao && v >= PrimeiroResultado()
                                     ? Texto(0, coluna)
                                     : LeTextoFixo(m_cab.szNomes[v]);
        std::snprintf(s, sizeof s, "%.4d/%.25s", numero, nome.c_str());
    }
    return s;
}

bool GradeRegistros::Editavel(int linha, int coluna) const {
    if (m_tipo == TipoGradeRegistros::Projecao && coluna - PRIMEIRA_COLUNA_VALOR >= PrimeiroResultado())
        return false;
    // Result columns of the projection never accept edits. Any other cell must be in a real row
    // and a text or value column, with the grid neither locked nor read-only.
    return linha >= 1 && linha <= Linhas() && coluna >= PRIMEIRA_COLUNA_TEXTO &&
           coluna < Colunas() && !Bloqueado() && !m_bSomenteLeitura;
}

std::string GradeRegistros::MotivoRecusa(int coluna, const std::string& texto) const {
    double lido = 0;
    // For callers that need only the reason, not the number read.
    return MotivoRecusa(coluna, texto, lido);
}

std::string GradeRegistros::MotivoRecusa(int coluna, const std::string& texto,
                                         double& lido) const {
    // An empty result means accepted, and text columns always pass here because DefineTexto
    // applies their limit. A value must pass NumeroDigitadoValido, then parse with a magnitude of
    // at most LIMITE_VALOR_DIGITADO. A value that fails gets Texto 297 filled with the two bounds
    // written below.
    if (!EhColunaValor(coluna)) return {};
    if (!NumeroDigitadoValido(texto)) return ::Texto(304);
    double& v = lido;
    if (!LeNumero(texto, v) || std::fabs(v) > LIMITE_VALOR_DIGITADO) {
        const SeparadoresNumero sep = Separadores();
        std::string comMilhar = "999.999.999.999,9999";
        // With ',' for thousands and '.' for decimals, this gives 999,999,999,999.9999.
        for (char& ch : comMilhar)
            ch = ch == '.' ? sep.milhar : (ch == ',' ? sep.decimal : ch);
        return TextoFormatado(297, "-" + comMilhar, comMilhar);
    }
    return {};
}

void GradeRegistros::Recusa(int linha, int coluna, const std::string& motivo, std::string milhar) {
    // During a paste, the refusal is only recorded for TextoColagem, with milhar holding the text
    // when the paste's separators caused it. Outside a paste, it is shown at once.
    if (m_pColagem) {
        m_pColagem->recusas.push_back({linha, coluna, motivo, std::move(milhar)});
        return;
    }
    // The message box takes the focus from the control that held the text, and that
    // control hands the same text in again: the refusal is said once.
    if (m_bAvisando) return;
    m_bAvisando = true;
    m_notificador.Mensagem(motivo, IconeMensagem::Pare);
    m_bAvisando = false;
}

bool GradeRegistros::ValidaTexto(int linha, int coluna, const std::string& texto, bool bAvisa) {
    double lido = 0;
    return ValidaTexto(linha, coluna, texto, bAvisa, lido);
}

bool GradeRegistros::ValidaTexto(int linha, int coluna, const std::string& texto, bool bAvisa,
                                 double& lido) {
    // While pasting, a blank text in an observation value column is refused as MSG_CAMPO_VAZIO.
    // Outside a paste, or in the projection, a blank text goes to MotivoRecusa. A text the user's
    // rules accept can still be refused by the paste's reading, and it is then kept in milhar so
    // TextoColagem can quote it. With bAvisa false, this only tests.
    std::string motivo = m_pColagem && EhColunaValor(coluna) &&
                                 m_tipo != TipoGradeRegistros::Projecao &&
                                 texto.find_first_not_of(" \t\r\n") == std::string::npos
                             ? std::string(MSG_CAMPO_VAZIO)
                             : MotivoRecusa(coluna, texto, lido);
    std::string milhar;
    if (motivo.empty() && EhColunaValor(coluna) && RecusadoNaColagem(texto)) {
        motivo = ::Texto(304);
        milhar = texto;
    }
    if (motivo.empty()) return true;
    if (bAvisa) Recusa(linha, coluna, motivo, std::move(milhar));
    return false;
}

bool GradeRegistros::SoMilhar(const std::string& texto) {
    const SeparadoresNumero sep = Separadores();
    return NumeroDigitadoValido(texto) && texto.find(sep.milhar) != std::string::npos &&
           texto.find(sep.decimal) == std::string::npos;
}

bool GradeRegistros::RecusadoNaColagem(const std::string& texto) const {
    // Where the dot is the paste's decimal mark, the user's decimal separator can only part
    // thousands; where the comma parts thousands, it is no decimal mark.
    const bool bDecimal = texto.find(Separadores().decimal) != std::string::npos;
    // Under PontoDecimal, a text with only thousands separators or with the user's decimal mark is
    // refused; under VirgulaMilhar, any decimal mark is. DoUsuario and Cancelada refuse nothing
    // extra.
    switch (m_leituraColagem) {
    case LeituraColagem::PontoDecimal:
        return SoMilhar(texto) || bDecimal;
    case LeituraColagem::VirgulaMilhar:
        return bDecimal;
    default:
        return false;
    }
}

LeituraColagem GradeRegistros::AnalisaColagem(const LinhasColagem& linhas,
                                              const std::vector<int>& colunas,
                                              std::string& duvida) const {
    duvida.clear();
    const SeparadoresNumero sep = Separadores();
    // Only a user whose thousands separator is '.' has a doubt to settle; everyone else keeps
    // their own reading.
    if (sep.milhar != '.') return LeituraColagem::DoUsuario;
    std::vector<std::size_t> valores; // the field positions bound for value columns
    for (std::size_t j = 0; j < colunas.size(); ++j)
        if (EhColunaValor(colunas[j])) valores.push_back(j);
    bool bPontoSemDuvida = false;   // a value says how the dot is meant
    bool bPonto = false;            // some value holds a dot
    bool bVirgulaDecimal = false;   // some value's comma cannot part thousands
    std::optional<std::string_view> ponto;   // the first value that may be a dot thousands group
    std::optional<std::string_view> virgula; // the first that may be a comma thousands group
    // Scans the pasted fields bound for value columns, line by line. A text that is invalid for
    // the user but reads with a decimal dot settles PontoDecimal at once.
    for (const LinhasColagem::Linha linha : linhas)
        for (const std::size_t j : valores) {
            // valores is in ascending field order, so a short line has no field at this position
            // or any later one.
            if (j >= linha.size()) break;
            const std::string_view t = linha[j];
            const bool bValido = NumeroDigitadoValido(t);
            const bool bComPonto = NumeroComPontoDecimal(t);
            if (!bValido && bComPonto) return LeituraColagem::PontoDecimal;
            const auto nPontos = std::count(t.begin(), t.end(), '.');
            const bool bVirgula = t.find(sep.decimal) != std::string::npos;
            // Two dots, or a dot next to the user's decimal mark, can only be thousands groups, as
            // in 1.234.567 or 1.234,5.
            if (nPontos >= 2 || bVirgula)
                bPontoSemDuvida = true;
            else if (nPontos == 1 && bValido && !ponto)
                ponto = t;
            bPonto = bPonto || nPontos > 0;
            if (!bVirgula) continue;
            // Valid both ways, with a comma and no dot: one comma before three digits.
            if (!bComPonto)
                bVirgulaDecimal = true;
            else if (!virgula && Decimais(colunas[j] - PRIMEIRA_COLUNA_VALOR) < 3)
                virgula = t;
        }
    // The dot question comes first: it is asked when some value has a single dot and nothing
    // settled the dot. The comma question is asked only when no pasted value holds a dot and no
    // comma had to be decimal.
    if (ponto && !bPontoSemDuvida)
        duvida = std::string(*ponto);
    else if (virgula && !bPonto && !bVirgulaDecimal)
        duvida = std::string(*virgula);
    return LeituraColagem::DoUsuario;
}

std::string GradeRegistros::MilharDuvidoso(const LinhasColagem& linhas,
                                           const std::vector<int>& colunas) const {
    // The doubtful example without asking anything; empty when the paste is unambiguous.
    std::string duvida;
    AnalisaColagem(linhas, colunas, duvida);
    return duvida;
}

LeituraColagem GradeRegistros::DecideLeituraColagem(const LinhasColagem& linhas,
                                                    const std::vector<int>& colunas) {
    std::string duvida;
    const LeituraColagem leitura = AnalisaColagem(linhas, colunas, duvida);
    // For a comma example, Sim means commas part thousands and Não keeps the user's reading, with
    // Não as the default button. For a dot example, Sim keeps the user's reading and Não reads the
    // dot as decimal. Any other answer cancels the paste.
    if (duvida.empty()) return leitura;
    // The question about the dot quotes a value with a dot, the one about the comma a value
    // with a comma (and no dot).
    const bool bVirgula = duvida.find('.') == std::string::npos;
    std::string pergunta = bVirgula ? MSG_COLAGEM_VIRGULA : MSG_COLAGEM_MILHAR;
    pergunta.replace(pergunta.find("%1"), 2, duvida);
    switch (m_notificador.Pergunta(pergunta,
                                   bVirgula ? BotoesPergunta::SimNaoCancelarPadraoNao
                                            : BotoesPergunta::SimNaoCancelar,
                                   IconeMensagem::Pergunta)) {
    case RespostaPergunta::Sim:
        return bVirgula ? LeituraColagem::VirgulaMilhar : LeituraColagem::DoUsuario;
    case RespostaPergunta::Nao:
        return bVirgula ? LeituraColagem::DoUsuario : LeituraColagem::PontoDecimal;
    default:
        return LeituraColagem::Cancelada;
    }
}

void GradeRegistros::IniciaColagem(LeituraColagem leitura, ResumoColagem& resumo) {
    // From here until TerminaColagem, refusals and cuts go into resumo instead of message boxes,
    // and RecusadoNaColagem applies this reading. Only resumo's address is kept, so it must
    // outlive the paste.
    m_pColagem = &resumo;
    resumo.leitura = m_leituraColagem = leitura;
}

void GradeRegistros::TerminaColagem() {
    // Each IniciaColagem needs this call after it; otherwise later single edits would still be
    // recorded into the finished summary instead of being shown.
    m_pColagem = nullptr;
    m_leituraColagem = LeituraColagem::DoUsuario;
}

void GradeRegistros::ExcluiLinhasSemValor(const std::vector<int>& linhas,
                                          const std::vector<int>& colunas, ResumoColagem& resumo) {
    // Observation grids only. bloco has one bit per pasted value column. Each listed row that is
    // still enabled and still has a never-typed bit inside bloco is excluded and counted: a new
    // row pasted into columns 0 and 2 that received only column 0 keeps bit 2 and is excluded.
    if (m_tipo != TipoGradeRegistros::Dados) return;
    uint64_t bloco = 0;
    for (const int c : colunas)
        if (EhColunaValor(c)) bloco |= uint64_t{1} << (c - PRIMEIRA_COLUNA_VALOR);
    for (const int r : linhas) {
        if (r < 1 || r > Linhas()) continue;
        LinhaRegistro& l = m_linhas[static_cast<std::size_t>(r - 1)];
        if (l.marca != MarcaLinha::Habilitada || !(l.mascaraNova & bloco)) continue;
        l.marca = MarcaLinha::Excluida;
        ++resumo.nLinhasExcluidas;
        MarcaAlteracao(true);
    }
}

int ColunasForaColagem(const LinhasColagem& linhas, std::size_t nLinhas, int nLivres) {
    // Counts how many fields of the first nLinhas pasted lines fall past the nLivres free columns,
    // reading each line up to its last non-empty field; the widest line decides. Fields a, b, "",
    // "" with one free column give 1.
    int nFora = 0;
    for (std::size_t i = 0; i < nLinhas && i < linhas.size(); ++i) {
        const LinhasColagem::Linha campos = linhas[i];
        std::size_t n = campos.size(); // up to the last field with text
        while (n > 0 && campos[n - 1].empty())
            --n;
        nFora = std::max(nFora, static_cast<int>(n) - nLivres);
    }
    return nFora;
}

ResultadoEdicao GradeRegistros::DefineTexto(int linha, int coluna, const std::string& texto,
                                            std::string* mostrado) {
    // Returns Recusada, SemMudanca or Alterada. When given, mostrado receives the text the cell
    // should show afterwards.
    if (!Editavel(linha, coluna)) return ResultadoEdicao::Recusada;
    LinhaRegistro& l = m_linhas[static_cast<std::size_t>(linha - 1)];
    std::string descartado;
    std::string& exibido = mostrado ? *mostrado : descartado;
    if (!EhColunaValor(coluna)) {
        const int k = coluna - PRIMEIRA_COLUNA_TEXTO;
        std::string cortado;
        // A text is cut to its byte limit, the way the record will keep it. A text that cannot be
        // stored is refused with Texto(304).
        if (!CortaAoCampo(texto, static_cast<std::size_t>(LimiteColuna(coluna) + 1), cortado)) {
            Recusa(linha, coluna, ::Texto(304));
            return ResultadoEdicao::Recusada;
        }
        // The fifth column of a non-observation grid is cut again to the size of szUF.
        if (m_tipo != TipoGradeRegistros::Dados && k == 4)
            CortaAoCampo(texto, sizeof RegistroAvaliando{}.szUF, cortado);
        std::string& atual = l.textos[static_cast<std::size_t>(k)];
        const bool bMudou = cortado != atual;
        if (bMudou) atual = std::move(cortado);
        if (mostrado) *mostrado = atual;
        if (!bMudou) return ResultadoEdicao::SemMudanca;
        m_bModificado = true;
        return ResultadoEdicao::Alterada;
    }
    double lido = 0;
    if (!ValidaTexto(linha, coluna, texto, true, lido)) return ResultadoEdicao::Recusada;
    const int v = coluna - PRIMEIRA_COLUNA_VALOR;
    const uint64_t bit = uint64_t{1} << v;
    // Once a value passes validation, it counts as typed for ExcluiLinhasSemValor, even when
    // nothing changes.
    l.mascaraNova &= ~bit;
    const bool bVazia = (l.mascaraVazia & bit) != 0;
    double& atual = l.valores[static_cast<std::size_t>(v)];
    // What the cell shows is what the record receives. Nothing changes when the text is
    // the cell's own: the cell's value as shown; a text that shows its value the same way
    // is the cell's at the same value, and the text of 0 is only 0's.
    exibido = FormataNumero(lido, Decimais(v));
    const bool bProprio = exibido == texto;
    double valor = lido;
    if (!bProprio) LeNumero(exibido, valor);
    // A pasted number with more decimals than its column is kept cut, as typed; the paste
    // says so, since no one saw the cell take it.
    if (m_pColagem && valor != lido && ++m_pColagem->nCortados == 1) {
        const auto inicio = std::min(texto.find_first_not_of(" \t"), texto.size());
        const auto fim = texto.find_last_not_of(" \t");
        m_pColagem->primeiroCorte = {
            linha, coluna, texto.substr(inicio, fim == std::string::npos ? 0 : fim + 1 - inicio),
            FormataNumero(valor, Decimais(v))};
    }
    // At 2 decimals with 1.5 stored, typing 1.5's display text changes nothing. An empty cell
    // given an empty text also stays as it is.
    if (bVazia ? texto.empty()
               : (bProprio && valor == atual) ||
                     (atual != 0.0 && FormataNumero(atual, Decimais(v)) == texto)) {
        if (bVazia) exibido.clear();
        else exibido = texto;
        return ResultadoEdicao::SemMudanca;
    }
    // In the projection's list a cleared cell holds no number (and stores 0).
    if (m_tipo == TipoGradeRegistros::Projecao &&
        texto.find_first_not_of(" \t") == std::string::npos) {
        exibido.clear();
        if (bVazia) return ResultadoEdicao::SemMudanca;
        l.mascaraVazia |= bit;
        atual = 0.0;
        // mascaraEditada keeps a bit for each value the user cleared or set in this row.
        l.mascaraEditada |= bit;
        MarcaAlteracao(true);
        return ResultadoEdicao::Alterada;
    }
    // The value read back from its text may show otherwise ("-0,00" shows as 0).
    if (mostrado && !bProprio) exibido = FormataNumero(valor, Decimais(v));
    // Equal values change nothing, unless the cell was empty and now gets a number.
    if (valor == atual && !bVazia) return ResultadoEdicao::SemMudanca;
    l.mascaraVazia &= ~bit;
    atual = valor;
    l.mascaraEditada |= uint64_t{1} << v;
    MarcaAlteracao(true);
    return ResultadoEdicao::Alterada;
}

namespace {
std::string Quantidade(int n, const char* singular, const char* plural) {
    // Builds a count with its noun: 1 gives "1 linha" and 3 give "3 linhas".
    return std::to_string(n) + ' ' + (n == 1 ? singular : plural);
}
void Substitui(std::string& s, std::string_view marca, std::string_view valor) {
    // Only the first occurrence is replaced; a missing mark leaves s unchanged.
    const auto p = s.find(marca);
    if (p != std::string::npos) s.replace(p, marca.size(), valor);
}
} // namespace

std::string GradeRegistros::PerguntaColagem(int nFaltam) {
    std::string s = MSG_COLAGEM_ADICIONAR;
    Substitui(s, "%1", Quantidade(nFaltam, "linha", "linhas"));
    return s;
}

std::string GradeRegistros::LocalColagem(int linha, int coluna) const {
    // Names a cell for paste messages. It uses the row's own number when the row exists and the
    // index given otherwise, then the column part of Rotulo after the '/'. For a row outside the
    // grid, Rotulo is empty, and so is the column name.
    std::string onde = "na linha %1, coluna %2";
    const bool bLinha = linha >= 1 && linha <= Linhas();
    Substitui(
        onde, "%1",
        std::to_string(bLinha ? m_linhas[static_cast<std::size_t>(linha - 1)].nNumero : linha));
    const std::string rotulo = Rotulo(linha, coluna);
    Substitui(onde, "%2", rotulo.substr(std::min(rotulo.find('/') + 1, rotulo.size())));
    return onde;
}

std::string GradeRegistros::TextoColagem(const ResumoColagem& resumo) const {
    // Collects up to six parts in a fixed order: lines and columns left out, refusals, separator
    // refusals, cut values and rows excluded for missing values. Refusals are counted and only the
    // first is quoted, with its place and reason. The result is empty when the paste had nothing
    // to report.
    std::vector<std::string> partes;
    if (resumo.nLinhasFora > 0)
        partes.push_back(resumo.nLinhasFora == 1
                             ? "1 linha colada não coube na grade e não foi colada."
                             : std::to_string(resumo.nLinhasFora) +
                                   " linhas coladas não couberam na grade e não foram coladas.");
    if (resumo.nColunasFora > 0)
        partes.push_back(resumo.nColunasFora == 1
                             ? "1 coluna colada passou da última variável e não foi colada."
                             : std::to_string(resumo.nColunasFora) +
                                   " colunas coladas passaram da última variável e não foram "
                                   "coladas.");
    if (!resumo.recusas.empty()) {
        const RecusaEdicao& r = resumo.recusas.front();
        const std::string onde = LocalColagem(r.linha, r.coluna);
        const std::size_t n = resumo.recusas.size();
        partes.push_back(n == 1 ? "O valor colado " + onde +
                                      " foi recusado e a célula manteve o seu valor:\n" + r.motivo
                                : std::to_string(n) +
                                      " valores colados foram recusados e as células mantiveram "
                                      "os seus valores; o primeiro " +
                                      onde + ":\n" + r.motivo);
    }
    // The values refused for the paste's own separators, the first of each kind: a dot
    // thousands group, a value with a comma.
    const auto primeiro = [&](bool bVirgula) -> std::string {
        // Finds the first refusal carrying a milhar text, with or without the user's decimal mark.
        for (const RecusaEdicao& r : resumo.recusas)
            if (!r.milhar.empty() &&
                (r.milhar.find(Separadores().decimal) != std::string::npos) == bVirgula)
                return r.milhar;
        return {};
    };
    const std::string ponto = primeiro(false), virgula = primeiro(true);
    // Under VirgulaMilhar, only comma refusals are explained. Otherwise, one dot example and one
    // comma example share a single sentence.
    if (resumo.leitura == LeituraColagem::VirgulaMilhar && !virgula.empty())
        partes.push_back("Como os dados colados usam a vírgula para separar os milhares, "
                         "valores como " +
                         virgula + " foram recusados.");
    else if (!ponto.empty() || !virgula.empty())
        partes.push_back("Como os dados colados usam o ponto como separador decimal, valores "
                         "como " +
                         (ponto.empty() || virgula.empty() ? ponto + virgula
                                                           : ponto + " e " + virgula) +
                         " também foram recusados.");
    if (resumo.nCortados > 0) {
        const CorteColagem& c = resumo.primeiroCorte;
        const std::string valores = c.colado + " foi guardado como " + c.guardado + '.';
        partes.push_back(
            resumo.nCortados == 1
                ? "O valor colado " + LocalColagem(c.linha, c.coluna) +
                      " tem mais casas decimais do que a variável e foi cortado: " + valores +
                      "\nPara guardar o valor como foi colado, aumente as casas decimais da "
                      "variável em \"Propriedades do Modelo\" e cole de novo."
                : std::to_string(resumo.nCortados) +
                      " valores colados têm mais casas decimais do que as suas variáveis e foram "
                      "cortados; o primeiro " +
                      LocalColagem(c.linha, c.coluna) + ": " + valores +
                      "\nPara guardar os valores como foram colados, aumente as casas decimais "
                      "das variáveis em \"Propriedades do Modelo\" e cole de novo.");
    }
    if (resumo.nLinhasExcluidas > 0)
        partes.push_back(
            resumo.nLinhasExcluidas == 1
                ? "1 linha nova ficou excluída do cálculo (marcada com \"*\"), pois a colagem não "
                  "lhe deu valor em todas as variáveis coladas; preencha os valores que faltam e "
                  "habilite-a."
                : std::to_string(resumo.nLinhasExcluidas) +
                      " linhas novas ficaram excluídas do cálculo (marcadas com \"*\"), pois a "
                      "colagem não lhes deu valor em todas as variáveis coladas; preencha os "
                      "valores que faltam e habilite-as.");
    std::string texto;
    for (const std::string& p : partes)
        texto += (texto.empty() ? "" : "\n\n") + p;
    return texto;
}

void GradeRegistros::MarcaAlteracao(bool bDados) {
    // Any change marks the grid modified; m_bDadosAlterados is set only for an observation-data
    // change, and it makes GravaGrade rebuild the records and reset the calculation.
    m_bModificado = true;
    if (bDados && m_tipo == TipoGradeRegistros::Dados) m_bDadosAlterados = true;
}

bool GradeRegistros::IncluiDado() {
    return IncluiDados(1) == 1;
}

int GradeRegistros::IncluiDados(int n) {
    // Adds up to n new rows, as many as still fit under MaximoLinhas, and returns how many it
    // added. A generated projection list skips the lock check. When fewer fit, Texto 295 names the
    // maximum: asking for 3 with 2 free adds 2 and warns.
    if (n <= 0 || (!m_bGerada && RecusaBloqueado())) return 0;
    const int nCabem = std::min(n, MaximoLinhas() - Linhas());
    if (nCabem > 0) {
        m_linhas.reserve(m_linhas.size() + static_cast<std::size_t>(nCabem));
        for (int i = 0; i < nCabem; ++i)
            m_linhas.push_back(LinhaNova(Linhas() + 1));
        MarcaAlteracao(true);
    }
    if (nCabem < n)
        m_notificador.Mensagem(TextoFormatado(295, std::to_string(MaximoLinhas())),
                               IconeMensagem::Pare);
    return std::max(nCabem, 0);
}

bool GradeRegistros::ExcluiLinhas(std::vector<int> linhas, int& linhaAtual) {
    if (RecusaBloqueado()) return false;
    const int n = Linhas();
    const bool bDados = m_tipo == TipoGradeRegistros::Dados;
    // Only the observation grid deletes a selection; other grids, or an empty selection, delete
    // the current row.
    if (!bDados || linhas.empty()) linhas = {linhaAtual};
    std::sort(linhas.begin(), linhas.end());
    linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
    linhas.erase(
        std::remove_if(linhas.begin(), linhas.end(), [n](int r) { return r < 1 || r > n; }),
        linhas.end());
    const int nExcluir = static_cast<int>(linhas.size());
    // Observations must keep at least 2 rows, and any grid needs 2 before it deletes: 3
    // observations allow deleting 1 but not 2.
    if (n < 2 || (bDados && n - nExcluir < 2)) {
        m_notificador.Mensagem(::Texto(249), IconeMensagem::Exclamacao);
        return false;
    }
    if (linhaAtual < 1 || linhaAtual > n || nExcluir == 0) return false;
    // The question names what goes: the one row's number, or how many rows.
    std::string texto;
    if (nExcluir == 1) {
        texto =
            TextoFormatado(272, Numero4(m_linhas[static_cast<std::size_t>(linhas[0] - 1)].nNumero));
    } else {
        texto = MSG_EXCLUIR_VARIOS;
        texto.replace(texto.find("%1"), 2, std::to_string(nExcluir));
    }
    if (m_notificador.Pergunta(texto, BotoesPergunta::SimNao) != RespostaPergunta::Sim)
        return false;
    // Deletes from the highest index down, so the lower positions stay valid. Only an enabled
    // row's loss counts as a data change.
    for (auto it = linhas.rbegin(); it != linhas.rend(); ++it) {
        const auto pos = m_linhas.begin() + (*it - 1);
        const int numero = pos->nNumero;
        if (pos->marca == MarcaLinha::Habilitada) MarcaAlteracao(true);
        m_linhas.erase(pos);
        // Appraisal and projection rows close each gap in their numbering. Observation rows are
        // renumbered 1..n afterwards, in their current display order.
        if (!bDados)
            for (auto& l : m_linhas)
                if (l.nNumero > numero) --l.nNumero;
    }
    if (bDados)
        for (int i = 0; i < Linhas(); ++i)
            m_linhas[static_cast<std::size_t>(i)].nNumero = i + 1;
    linhaAtual = std::min(linhaAtual, Linhas());
    m_bModificado = true;
    return true;
}

bool GradeRegistros::AlternaHabilitacao(int linha, bool bHabilitada) {
    // Switches an observation row between enabled and excluded, replacing any mark including
    // validation. Returns false when the mark is already the one asked for.
    if (m_tipo != TipoGradeRegistros::Dados || RecusaBloqueado()) return false;
    if (linha < 1 || linha > Linhas()) return false;
    MarcaLinha& marca = m_linhas[static_cast<std::size_t>(linha - 1)].marca;
    const MarcaLinha nova = bHabilitada ? MarcaLinha::Habilitada : MarcaLinha::Excluida;
    if (marca == nova) return false;
    marca = nova;
    MarcaAlteracao(true);
    return true;
}

bool GradeRegistros::AlternaValidacao(int linha, bool bMarcada) {
    if (m_tipo != TipoGradeRegistros::Dados || RecusaBloqueado()) return false;
    // Refused with Texto(249) while the grid has fewer than 2 rows. Unmarking returns a row to
    // enabled.
    if (Linhas() < 2) {
        m_notificador.Mensagem(::Texto(249), IconeMensagem::Exclamacao);
        return false;
    }
    if (linha < 1 || linha > Linhas()) return false;
    MarcaLinha& marca = m_linhas[static_cast<std::size_t>(linha - 1)].marca;
    const MarcaLinha nova = bMarcada ? MarcaLinha::Validacao : MarcaLinha::Habilitada;
    if (marca == nova) return false;
    marca = nova;
    MarcaAlteracao(true);
    return true;
}

int GradeRegistros::SelecionaAmostra(int percentual) {
    if (m_tipo != TipoGradeRegistros::Dados || RecusaBloqueado()) return 0;
    // Aims for floor(percentual% of m_nHabilitados), the enabled count from the last load or save:
    // 25% of 10 gives 2. Candidates are the rows enabled now.
    const int n = static_cast<int>(std::floor(percentual * 0.01 * m_nHabilitados));
    if (n <= 0) return 0;
    std::vector<int> candidatas;
    for (int i = 0; i < Linhas(); ++i)
        if (m_linhas[static_cast<std::size_t>(i)].marca == MarcaLinha::Habilitada)
            candidatas.push_back(i);
    CAleatorio(0, 0).IniciaSemente();
    int nSorteadas = 0;
    while (nSorteadas < n && !candidatas.empty()) {
        // Each draw picks an index among the candidates left, and the last candidate moves into
        // its place, so no row is drawn twice.
        CAleatorio sorteio(0, static_cast<int32_t>(candidatas.size()) - 1);
        const auto j = static_cast<std::size_t>(sorteio.Sorteia());
        m_linhas[static_cast<std::size_t>(candidatas[j])].marca = MarcaLinha::Validacao;
        candidatas[j] = candidatas.back();
        candidatas.pop_back();
        ++nSorteadas;
    }
    // If fewer enabled rows remained than asked, all of them were marked and
    // MSG_AMOSTRA_INCOMPLETA reports how many.
    if (nSorteadas < n) {
        std::string texto = MSG_AMOSTRA_INCOMPLETA;
        texto.replace(texto.find("%1"), 2, std::to_string(nSorteadas));
        m_notificador.Mensagem(texto, IconeMensagem::Informacao);
    }
    if (nSorteadas > 0) MarcaAlteracao(true);
    return nSorteadas;
}

bool GradeRegistros::ReconsideraValidacao() {
    // Returns each validation row to enabled; true when any row changed.
    if (m_tipo != TipoGradeRegistros::Dados || RecusaBloqueado()) return false;
    bool bMudou = false;
    for (auto& l : m_linhas)
        if (l.marca == MarcaLinha::Validacao) {
            l.marca = MarcaLinha::Habilitada;
            bMudou = true;
        }
    if (bMudou) MarcaAlteracao(true);
    return bMudou;
}

FormatoCelula& GradeRegistros::FormatoEditavel(LinhaRegistro& l, int coluna) {
    // The first styling of a row creates its format vector, with every cell at the default.
    if (!l.formatos)
        l.formatos = std::make_unique<std::vector<FormatoCelula>>(
            static_cast<std::size_t>(5 + m_nVariaveis));
    return (*l.formatos)[static_cast<std::size_t>(coluna - PRIMEIRA_COLUNA_TEXTO)];
}

// Colours one cell's text or background and marks the grid modified, but not its data.
bool GradeRegistros::AplicaCor(int linha, int coluna, int32_t cor, bool bFundo) {
    if (RecusaBloqueado() || linha < 1 || linha > Linhas() || coluna < PRIMEIRA_COLUNA_TEXTO ||
        coluna >= Colunas())
        return false;
    FormatoCelula& f = FormatoEditavel(m_linhas[static_cast<std::size_t>(linha - 1)], coluna);
    (bFundo ? f.crFundo : f.crTexto) = cor;
    m_bModificado = true;
    return true;
}

bool GradeRegistros::AlternaEstilo(int linha, int coluna, EstiloCelula estilo) {
    if (RecusaBloqueado() || linha < 1 || linha > Linhas() || coluna < PRIMEIRA_COLUNA_TEXTO ||
        coluna >= Colunas())
        return false;
    FormatoCelula& f = FormatoEditavel(m_linhas[static_cast<std::size_t>(linha - 1)], coluna);
    // Flips one style flag of one cell.
    uint8_t& b = estilo == EstiloCelula::Negrito   ? f.bNegrito
                 : estilo == EstiloCelula::Italico ? f.bItalico
                                                   : f.bSublinhado;
    b = b ? 0 : 1;
    m_bModificado = true;
    return true;
}

void GradeRegistros::Classifica(int coluna, bool bCrescente) {
    // Sorts on the cells' display texts. Text columns and the number column compare as text, and
    // the padding of Numero4 puts "   9" before "  10"; value columns compare numerically.
    if (coluna < COLUNA_NUMERO || coluna >= Colunas()) return;
    std::vector<std::string> chaves;
    chaves.reserve(m_linhas.size());
    for (int r = 1; r <= Linhas(); ++r)
        chaves.push_back(Texto(r, coluna));
    const FuncaoComparacao compara = coluna < PRIMEIRA_COLUNA_VALOR
                                         ? FuncaoComparacao(ComparaTexto)
                                         : FuncaoComparacao(ComparaNumerico);
    Reordena(OrdemClassificacao(chaves, compara, bCrescente));
}

void GradeRegistros::Reordena(const std::vector<int>& ordem) {
    // ordem lists old row indices in their new order and must be a permutation of them; a list of
    // the wrong size is ignored.
    if (ordem.size() != m_linhas.size()) return;
    std::vector<LinhaRegistro> novas;
    novas.reserve(m_linhas.size());
    for (const int i : ordem)
        novas.push_back(std::move(m_linhas[static_cast<std::size_t>(i)]));
    m_linhas = std::move(novas);
}

void GradeRegistros::ReclassificaInicial() {
    // A generated list keeps the order it was drawn in.
    if (!m_cab.bClassificado || m_bGerada) return;
    // Applies the header's stored sort on opening. A key past the grid falls back to the number
    // column for observations and is ignored for the other grids.
    int chave = m_cab.nChaveClassificacao;
    if (chave < COLUNA_NUMERO) chave = COLUNA_NUMERO;
    if (chave >= Colunas()) {
        if (m_tipo != TipoGradeRegistros::Dados) return;
        chave = COLUNA_NUMERO;
    }
    Classifica(chave, m_cab.bClassificacaoCrescente != 0);
}

void GradeRegistros::GravaClassificacao(int chave, bool bCrescente) {
    // Ascending by number is the natural order, so it is stored as not sorted.
    m_cab.bClassificado = (chave != COLUNA_NUMERO || !bCrescente) ? 1 : 0;
    m_cab.bClassificacaoCrescente = bCrescente ? 1 : 0;
    m_cab.nChaveClassificacao = static_cast<int8_t>(chave);
    m_bModificado = true;
}

void GradeRegistros::GravaLarguras(const std::vector<int>& larguras) {
    // larguras holds one width per grid column, by column index; a shorter list is ignored.
    // Appraisal widths are kept only for the first kLargurasAvaliandos value columns.
    if (static_cast<int>(larguras.size()) < Colunas()) return;
    const bool bDados = m_tipo == TipoGradeRegistros::Dados;
    for (int k = 0; k < 5; ++k)
        (bDados ? m_cab.nLarguraFixasDados : m_cab.nLarguraFixasAvaliandos)[k] =
            larguras[static_cast<std::size_t>(PRIMEIRA_COLUNA_TEXTO + k)];
    for (int v = 0; v < m_nVariaveis && (bDados || v < kLargurasAvaliandos); ++v) {
        if (RedeOculta(v)) continue; // keeps the width it has
        (bDados ? m_cab.nLarguraDados : m_cab.nLarguraAvaliandos)[v] =
            larguras[static_cast<std::size_t>(PRIMEIRA_COLUNA_VALOR + v)];
    }
}

bool GradeRegistros::GravaGrade(ListaDados& dados, const std::vector<int>& larguras) {
    // Writes only a modified, loaded observation grid, and returns true when it did. The records
    // are rebuilt zeroed when the row count or list size differs, or when data changed.
    if (!m_bModificado || m_bSomenteLeitura || m_tipo != TipoGradeRegistros::Dados) return false;
    const int n = Linhas();
    if (n != m_cab.nDados || m_bDadosAlterados || static_cast<int>(dados.size()) != n) {
        dados.clear();
        for (int r = 0; r < n; ++r) {
            auto d = std::make_unique<RegistroDado>();
            std::memset(d.get(), 0, sizeof *d);
            dados.push_back(std::move(d));
        }
        m_cab.nDados = n;
        m_bDadosAlterados = true;
    }
    // Any data change clears the calculated and trained-network flags in the header.
    if (m_bDadosAlterados) {
        m_cab.nCalculado = 0;
        m_cab.bRedeTreinada = 0;
    }
    GravaLarguras(larguras);
    int nHabilitados = 0, nValidacao = 0;
    for (const LinhaRegistro& l : m_linhas) {
        // Each row goes to the record at its number - 1, so the records keep number order whatever
        // the display order; a row numbered outside 1..n is skipped.
        if (l.nNumero < 1 || l.nNumero > n) continue;
        RegistroDado& d = *dados[static_cast<std::size_t>(l.nNumero - 1)];
        d.bDesabilitado = l.marca == MarcaLinha::Habilitada ? 0 : 1;
        d.bValidacao = l.marca == MarcaLinha::Validacao ? 1 : 0;
        nHabilitados += l.marca == MarcaLinha::Habilitada;
        nValidacao += l.marca == MarcaLinha::Validacao;
        for (int k = 0; k < 5; ++k) {
            const FormatoCelula f =
                l.formatos ? (*l.formatos)[static_cast<std::size_t>(k)] : FormatoCelula{};
            d.fmtFixas[k] = FormatoDe(f.crTexto, f.crFundo, f.bNegrito, f.bItalico, f.bSublinhado);
        }
        GravaTexto(d.szEndereco, l.textos[0]);
        GravaTexto(d.szComplemento, l.textos[1]);
        GravaTexto(d.szBairro, l.textos[2]);
        GravaTexto(d.szInformante, l.textos[3]);
        GravaTexto(d.szTelefone, l.textos[4]);
        for (int v = 0; v < m_nVariaveis; ++v) {
            const FormatoCelula f =
                l.formatos ? (*l.formatos)[static_cast<std::size_t>(5 + v)] : FormatoCelula{};
            d.crTexto[v] = f.crTexto;
            d.crFundo[v] = f.crFundo;
            d.bNegrito[v] = f.bNegrito;
            d.bItalico[v] = f.bItalico;
            d.bSublinhado[v] = f.bSublinhado;
            d.dValores[v] = l.valores[static_cast<std::size_t>(v)];
        }
    }
    // The counts come from the rows just written, and they also refresh m_nHabilitados for the
    // next SelecionaAmostra.
    m_cab.nDadosHabilitados = m_nHabilitados = nHabilitados;
    m_cab.nDadosValidacao = m_nValidacao = nValidacao;
    return true;
}

bool GradeRegistros::GravaGrade(ListaAvaliandos& avaliandos, const std::vector<int>& larguras) {
    // Writes an appraisal or projection grid, but no generated list. Unlike the observations,
    // every record is zeroed before writing, and backgrounds are not written, so they stay 0.
    if (!m_bModificado || m_bSomenteLeitura || m_bGerada || m_tipo == TipoGradeRegistros::Dados)
        return false;
    const int m = Linhas();
    if (m != m_cab.nAvaliandos || static_cast<int>(avaliandos.size()) != m) {
        avaliandos.clear();
        for (int r = 0; r < m; ++r)
            avaliandos.push_back(std::make_unique<RegistroAvaliando>());
        m_cab.nAvaliandos = m;
    }
    for (auto& a : avaliandos)
        std::memset(a.get(), 0, sizeof *a);
    GravaLarguras(larguras);
    for (const LinhaRegistro& l : m_linhas) {
        if (l.nNumero < 1 || l.nNumero > m) continue;
        RegistroAvaliando& a = *avaliandos[static_cast<std::size_t>(l.nNumero - 1)];
        for (int k = 0; k < 5; ++k) {
            const FormatoCelula f =
                l.formatos ? (*l.formatos)[static_cast<std::size_t>(k)] : FormatoCelula{};
            a.fmtFixas[k] = FormatoDe(f.crTexto, 0, f.bNegrito, f.bItalico, f.bSublinhado);
        }
        GravaTexto(a.szEndereco, l.textos[0]);
        GravaTexto(a.szComplemento, l.textos[1]);
        GravaTexto(a.szBairro, l.textos[2]);
        GravaTexto(a.szMunicipio, l.textos[3]);
        GravaTexto(a.szUF, l.textos[4]);
        for (int v = 0; v < m_nVariaveis; ++v) {
            const FormatoCelula f =
                l.formatos ? (*l.formatos)[static_cast<std::size_t>(5 + v)] : FormatoCelula{};
            a.crTexto[v] = f.crTexto;
            a.bNegrito[v] = f.bNegrito;
            a.bItalico[v] = f.bItalico;
            a.bSublinhado[v] = f.bSublinhado;
            a.dValores[v] = l.valores[static_cast<std::size_t>(v)];
        }
    }
    return true;
}
