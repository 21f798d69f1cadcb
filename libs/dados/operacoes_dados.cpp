/*
 * Edits a model held in memory: its header, its list of data records and its list of appraisal
 * records. Removing or inserting variables shifts or fills the per-variable arrays in the header
 * and in each record together, keeping the dependent variable last. The data operations filter or
 * change data records, and OperaVariaveisModelo derives a new variable from one or two others.
 * Each edit clears the calculated and trained flags. ReescreveModelo wraps any such edit in a
 * read, change and write of the model file. Record counts are the header's count, clamped to its
 * maximum and to the list's size.
 */
#include "libs/dados/operacoes_dados.h"

#include "model/ambiente.h"
#include "model/cp1252.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Width in twips of a new variable's grid columns.
constexpr int32_t kLarguraPadrao = 1134;

// Moves entry i+1 of an array to i for i from ini to fim-2 (entries ini+1..fim-1 move
// one place down), within the array's bounds.
template <typename T, std::size_t N> void DesceEntradas(T (&a)[N], int ini, int fim) {
    // The end is clamped to the array size, so a range such as kAtual + 3 never reads past the
    // last entry; e.g. ini 2 and fim 5 copy 3 to 2 and 4 to 3, and entry 4 keeps its old value.
    fim = std::min<int>(fim, static_cast<int>(N));
    for (int i = ini; i + 1 < fim; ++i)
        std::memcpy(&a[i], &a[i + 1], sizeof(T));
}

template <typename T, std::size_t N> void CopiaEntrada(T (&a)[N], int de, int para) {
    // Out-of-range indexes turn the copy into a no-op instead of writing outside the array;
    // LimpaEntrada below follows the same rule.
    if (de >= 0 && para >= 0 && de < int(N) && para < int(N))
        std::memcpy(&a[para], &a[de], sizeof(T));
}

template <typename T, std::size_t N> void LimpaEntrada(T (&a)[N], int i) {
    if (i >= 0 && i < int(N))
        std::memset(&a[i], 0, sizeof(T));
}

// The appraisal grids' widths of the dependent's column and the three after it ("Valor
// Médio", "Valor Mínimo", "Valor Máximo", "Valor RNA") move q places up, past the q
// variables added before the dependent (K variables before); each new variable gets the
// default width. Widths moved past the header's last entry are dropped.
void SobeLargurasResultados(CabecalhoModelo& cab, int k, int q) {
    // Entries k-1..k+2 are moved from the top down, so no source is overwritten before it is read;
    // e.g. k 5 and q 2 move entries 7, 6, 5 and 4 to 9, 8, 7 and 6, then set 4 and 5 to the
    // default.
    constexpr int n = MAX_VARIAVEIS + 2;
    for (int i = k + 2; i >= k - 1; --i)
        if (i >= 0 && i < n && i + q < n) cab.nLarguraAvaliandos[i + q] = cab.nLarguraAvaliandos[i];
    for (int v = std::max(k - 1, 0); v < k - 1 + q && v < n; ++v)
        cab.nLarguraAvaliandos[v] = kLarguraPadrao;
}

template <typename R> void DesceFormatos(R& reg, int ini, int fim) {
    DesceEntradas(reg.dValores, ini, fim);
    DesceEntradas(reg.crTexto, ini, fim);
    DesceEntradas(reg.crFundo, ini, fim);
    DesceEntradas(reg.bNegrito, ini, fim);
    DesceEntradas(reg.bItalico, ini, fim);
    DesceEntradas(reg.bSublinhado, ini, fim);
}

template <typename R> void CopiaFormato(R& reg, int de, int para) {
    CopiaEntrada(reg.crTexto, de, para);
    CopiaEntrada(reg.crFundo, de, para);
    CopiaEntrada(reg.bNegrito, de, para);
    CopiaEntrada(reg.bItalico, de, para);
    CopiaEntrada(reg.bSublinhado, de, para);
}

template <typename R> void LimpaFormato(R& reg, int i) {
    LimpaEntrada(reg.crTexto, i);
    LimpaEntrada(reg.crFundo, i);
    LimpaEntrada(reg.bNegrito, i);
    LimpaEntrada(reg.bItalico, i);
    LimpaEntrada(reg.bSublinhado, i);
}

// Any change to variables or data invalidates both the results and the trained network.
void MarcaNaoCalculado(CabecalhoModelo& cab) {
    cab.nCalculado = 0;
    cab.bRedeTreinada = 0;
}

// Clamped to the header's maximum and to the list, so a header count larger than the list never
// indexes past it.
int NumeroDados(const CabecalhoModelo& cab, const ListaDados& dados) {
    return std::min<int>(std::clamp(cab.nDados, 0, MAX_DADOS), static_cast<int>(dados.size()));
}

int NumeroAvaliandos(const CabecalhoModelo& cab, const ListaAvaliandos& aval) {
    return std::min<int>(std::clamp(cab.nAvaliandos, 0, MAX_AVALIANDOS),
                         static_cast<int>(aval.size()));
}

// The value of a (op) x; the failures that appraisal records forgive are told apart.
enum class Falha { Nenhuma, Divisao, Logaritmo, Outra };
// Operand a is the variable's own value: subtraction, division and power take it first (a - x, a /
// x, a^x), and the logarithm ignores x. Division by zero and the logarithm of a non-positive value
// come back as 0 with their own failure code.
double Calcula(OperacaoVariavel op, double a, double x, Falha& falha) {
    falha = Falha::Nenhuma;
    double r = 0.0;
    switch (op) {
    case OPER_SOMA:
        r = x + a;
        break;
    case OPER_SUBTRACAO:
        r = a - x;
        break;
    case OPER_MULTIPLICACAO:
        r = x * a;
        break;
    case OPER_DIVISAO:
        if (x == 0.0) {
            falha = Falha::Divisao;
            return 0.0;
        }
        r = a / x;
        break;
    case OPER_LOG:
        if (a <= 0.0) {
            falha = Falha::Logaritmo;
            return 0.0;
        }
        r = std::log(a);
        break;
    case OPER_POTENCIA:
        r = std::pow(a, x);
        break;
    }
    // Catches overflow and NaN from the other operations; e.g. pow(-8, 0.5) gives NaN and is
    // reported as Outra.
    if (!std::isfinite(r))
        falha = Falha::Outra;
    return r;
}

} // namespace

const char* VerificaExclusaoVariaveis(const CabecalhoModelo& cab,
                                      const std::vector<int>& selecionadas) {
    // Returns a message text to show, or nullptr when the removal may go ahead; at least two
    // variables must remain, so with 3 variables only one may be removed.
    if (selecionadas.empty())
        return TextosDados::SelecioneExcluir;
    if (NumeroVariaveis(cab) - static_cast<int>(selecionadas.size()) < 2)
        return TextosDados::MinimoVariaveis;
    return nullptr;
}

void ExcluiVariaveisModelo(CabecalhoModelo& cab, ListaDados& dados, ListaAvaliandos& avaliandos,
                           std::vector<int> selecionadas) {
    const int k = NumeroVariaveis(cab);
    // Only independent variables, each once; removed from the last so that earlier
    // indexes still name the variables the user chose.
    std::erase_if(selecionadas, [k](int v) { return v < 0 || v >= k - 1; });
    std::sort(selecionadas.begin(), selecionadas.end());
    selecionadas.erase(std::unique(selecionadas.begin(), selecionadas.end()), selecionadas.end());
    if (selecionadas.empty())
        return;
    const int n = NumeroDados(cab, dados), m = NumeroAvaliandos(cab, avaliandos);
    int kAtual = k;
    for (auto it = selecionadas.rbegin(); it != selecionadas.rend(); ++it) {
        const int v = *it;
        // The area variable loses its index when it is the one removed and moves down one when it
        // lay after it; e.g. area 3 with v 1 becomes 2.
        if (cab.nVariavelArea == v)
            cab.nVariavelArea = -1;
        else if (cab.nVariavelArea > v && cab.nVariavelArea < kAtual)
            --cab.nVariavelArea; // the index follows its variable
        DesceEntradas(cab.szNomes, v, kAtual);
        DesceEntradas(cab.szDescricoes, v, kAtual);
        DesceEntradas(cab.szDataEvento, v, kAtual);
        DesceEntradas(cab.bHabilitada, v, kAtual);
        DesceEntradas(cab.nRelacao, v, kAtual);
        DesceEntradas(cab.nTipo, v, kAtual);
        DesceEntradas(cab.nReservadoVariavel, v, kAtual);
        DesceEntradas(cab.nCasasDecimais, v, kAtual);
        DesceEntradas(cab.nLarguraDados, v, kAtual);
        // The appraisal widths and formats reach three entries past the variables, for the result
        // columns after the dependent, so their ranges end at kAtual + 3.
        DesceEntradas(cab.nLarguraAvaliandos, v, kAtual + 3);
        // Null records are skipped, not treated as errors.
        for (int r = 0; r < n; ++r)
            if (dados[r])
                DesceFormatos(*dados[r], v, kAtual);
        for (int i = 0; i < m; ++i)
            if (avaliandos[i])
                DesceFormatos(*avaliandos[i], v, kAtual + 3);
        --kAtual;
    }
    // The count falls by the number removed, and the dependent stays at the last index.
    cab.nVariaveis = kAtual;
    cab.nDependente = kAtual - 1;
    cab.bClassificado = 0;
    MarcaNaoCalculado(cab);
}

int VagasVariaveis(const CabecalhoModelo& cab) { return MAX_VARIAVEIS - NumeroVariaveis(cab); }

bool IncluiVariaveisModelo(CabecalhoModelo& cab, ListaDados& dados, ListaAvaliandos& avaliandos,
                           const std::vector<NovaVariavel>& novas) {
    const int k = NumeroVariaveis(cab);
    const int q = static_cast<int>(novas.size());
    // Refuses an empty list, a model with no variables, or more new variables than free slots; in
    // those cases nothing changes.
    if (q == 0 || k < 1 || q > VagasVariaveis(cab))
        return false;
    for (int i = 0; i < q; ++i) {
        // New variables take slots k..k+q-1, after the dependent at k - 1; the header then goes to
        // MoveDependenteParaFim with nDependente still k - 1.
        const int v = k + i;
        GravaTextoFixo(cab.szNomes[v], novas[i].nome);
        GravaTextoFixo(cab.szDescricoes[v], novas[i].descricao);
        cab.nTipo[v] = novas[i].nTipo;
        cab.nCasasDecimais[v] = novas[i].nCasasDecimais;
        cab.nRelacao[v] = RELACAO_NEGATIVA;
        cab.bHabilitada[v] = 1;
        cab.nLarguraDados[v] = kLarguraPadrao;
    }
    // e.g. k 5 and q 2 move the result widths from 4..7 to 6..9.
    SobeLargurasResultados(cab, k, q);
    const int n = NumeroDados(cab, dados), m = NumeroAvaliandos(cab, avaliandos);
    for (int r = 0; r < n; ++r) {
        if (!dados[r])
            continue;
        for (int v = k; v < k + q; ++v) {
            dados[r]->dValores[v] = 0.0;
            LimpaFormato(*dados[r], v);
        }
    }
    for (int i = 0; i < m; ++i) {
        if (!avaliandos[i])
            continue;
        // Every appraisal value and format from the dependent's slot k - 1 to the end of the array
        // is zeroed, which includes the result columns.
        for (int v = k - 1; v < MAX_VARIAVEIS + 3; ++v) {
            avaliandos[i]->dValores[v] = 0.0;
            LimpaFormato(*avaliandos[i], v);
        }
    }
    cab.nVariaveis = k + q;
    cab.nDependente = k - 1;
    MoveDependenteParaFim(cab, false, &dados);
    MarcaNaoCalculado(cab);
    return true;
}

int OperaDadosModelo(CabecalhoModelo& cab, ListaDados& dados, int v, ComparacaoDado comparacao,
                     double p, AcaoDado acao, double novoValor) {
    const int k = NumeroVariaveis(cab);
    const int n = NumeroDados(cab, dados);
    // The list is cut to the counted records before v is checked, so records past the header's
    // count are dropped even when the call then returns 0.
    dados.resize(static_cast<std::size_t>(n));
    if (v < 0 || v >= k)
        return 0;
    // Any comparison other than the two inequalities tests exact equality.
    auto confere = [&](double x) {
        switch (comparacao) {
        case COMP_MAIOR_IGUAL:
            return x >= p;
        case COMP_MENOR_IGUAL:
            return x <= p;
        default:
            return x == p;
        }
    };
    int encontrados = 0;
    ListaDados restantes;
    restantes.reserve(dados.size());
    // Records are moved into a new list, so a deleted record is simply not carried over; null
    // records are kept in place.
    for (auto& d : dados) {
        if (!d || !confere(d->dValores[v])) {
            restantes.push_back(std::move(d));
            continue;
        }
        ++encontrados;
        switch (acao) {
        case ACAO_EXCLUIR:
            // Counters drop only for records that were counted: a disabled record was already out
            // of nDadosHabilitados, and the validation count stops at zero.
            if (d->bDesabilitado == 0)
                --cab.nDadosHabilitados;
            if (d->bValidacao != 0 && cab.nDadosValidacao > 0)
                --cab.nDadosValidacao;
            d.reset();
            break;
        case ACAO_DESCONSIDERAR:
            // A record that was already disabled still counts as found but changes nothing.
            if (d->bDesabilitado == 0) {
                d->bDesabilitado = 1;
                --cab.nDadosHabilitados;
            }
            restantes.push_back(std::move(d));
            break;
        case ACAO_ALTERAR:
            d->dValores[v] = novoValor;
            restantes.push_back(std::move(d));
            break;
        }
    }
    dados = std::move(restantes);
    // nDados follows the new size; e.g. 10 records with 3 deleted leave 7.
    cab.nDados = static_cast<int>(dados.size());
    MarcaNaoCalculado(cab);
    return encontrados;
}

bool OperaVariaveisModelo(CabecalhoModelo& cab, ListaDados& dados, ListaAvaliandos& avaliandos,
                          int a, int b, OperacaoVariavel op, FonteOperando fonte, double x,
                          std::string_view nome) {
    const int k = NumeroVariaveis(cab);
    // A variable is added, so k must leave a free slot below MAX_VARIAVEIS, and a must be an
    // existing variable.
    if (k < 1 || k >= MAX_VARIAVEIS || a < 0 || a >= k)
        return false;
    // The logarithm never reads a second operand, so b is checked only when a variable supplies x.
    const bool usaB = op != OPER_LOG && fonte == FONTE_VARIAVEL_B;
    if (usaB && (b < 0 || b >= k))
        return false;
    const int n = NumeroDados(cab, dados), m = NumeroAvaliandos(cab, avaliandos);

    // Compute first, change afterwards: an illegal operation leaves the model as it was.
    std::vector<double> valoresDados(static_cast<std::size_t>(n));
    // A null data record or any failure, division by zero included, refuses the operation before
    // anything changes.
    for (int r = 0; r < n; ++r) {
        if (!dados[r])
            return false;
        const double xr = usaB ? dados[r]->dValores[b] : x;
        Falha f;
        valoresDados[r] = Calcula(op, dados[r]->dValores[a], xr, f);
        if (f != Falha::Nenhuma)
            return false;
    }
    std::vector<double> valoresAval(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
        if (!avaliandos[i])
            return false;
        const double xr = usaB ? avaliandos[i]->dValores[b] : x;
        Falha f;
        valoresAval[i] = Calcula(op, avaliandos[i]->dValores[a], xr, f);
        // Appraisal records accept division by zero and a bad logarithm and keep 0 as the value;
        // only other non-finite results refuse.
        if (f == Falha::Outra)
            return false;
    }

    // The dependent moves up to k with its header entries, and the new variable takes its old
    // slot; e.g. with 4 variables the dependent goes from 3 to 4 and the new one takes 3.
    const int d = k - 1; // the dependent's position, which the new variable takes
    cab.nVariaveis = k + 1;
    cab.nDependente = k;
    cab.bHabilitada[k] = 1;
    cab.bHabilitada[d] = 1;
    CopiaEntrada(cab.szNomes, d, k);
    CopiaEntrada(cab.szDescricoes, d, k);
    CopiaEntrada(cab.szDataEvento, d, k);
    CopiaEntrada(cab.szCodigoVariavel, d, k);
    CopiaEntrada(cab.nRelacao, d, k);
    CopiaEntrada(cab.nCasasDecimais, d, k);
    CopiaEntrada(cab.nTipo, d, k);
    CopiaEntrada(cab.nReservadoVariavel, d, k);
    CopiaEntrada(cab.nLarguraDados, d, k);
    SobeLargurasResultados(cab, k, 1);
    // The name field is zeroed first, so whatever GravaTextoFixo leaves unwritten is zero.
    std::memset(cab.szNomes[d], 0, sizeof cab.szNomes[d]);
    GravaTextoFixo(cab.szNomes[d], nome);
    LimpaEntrada(cab.szDescricoes, d);
    LimpaEntrada(cab.szDataEvento, d);
    LimpaEntrada(cab.szCodigoVariavel, d);
    cab.nCasasDecimais[d] = 2;
    cab.nRelacao[d] = RELACAO_POSITIVA;
    cab.nTipo[d] = TIPO_QUALITATIVA;
    cab.nReservadoVariavel[d] = 0;
    cab.nLarguraDados[d] = kLarguraPadrao;
    MarcaNaoCalculado(cab);

    for (int i = 0; i < m; ++i) {
        auto& reg = *avaliandos[i];
        // Appraisal records keep result columns after the dependent, so slots k..k+2 are zeroed
        // and only the format moves up; the derived value goes to d.
        reg.dValores[k] = reg.dValores[k + 1] = reg.dValores[k + 2] = 0.0;
        CopiaFormato(reg, d, k);
        LimpaFormato(reg, d);
        reg.dValores[d] = valoresAval[i];
    }
    for (int r = 0; r < n; ++r) {
        auto& reg = *dados[r];
        // Data records move the dependent's value and format up to k and put the derived value at
        // d.
        reg.dValores[k] = reg.dValores[d];
        CopiaFormato(reg, d, k);
        LimpaFormato(reg, d);
        reg.dValores[d] = valoresDados[r];
    }
    return true;
}

// Reads a number typed with the user's separators. Leading blanks and one plus sign are skipped,
// the decimal separator becomes '.', and a literal '.' becomes ','. With decimal ',', "12,5" reads
// as 12.5, while "1.234,5" stops at the comma after 1 and gives 1.
double LeNumeroEdicao(std::string_view texto) {
    const char decimal = Separadores().decimal;
    std::string s;
    std::size_t i = 0;
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t'))
        ++i;
    if (i < texto.size() && texto[i] == '+')
        ++i;
    for (; i < texto.size(); ++i)
        s += texto[i] == decimal ? '.' : (texto[i] == '.' ? ',' : texto[i]);
    double valor = 0.0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), valor,
                                   std::chars_format::fixed | std::chars_format::scientific);
    // Text without a leading number gives 0, and characters after the number are ignored.
    return r.ec == std::errc() ? valor : 0.0;
}

std::string FormataNumeroEdicao(double valor) {
    char buf[64];
    // Four decimals, left-justified and padded to 13 characters; e.g. 2.5 gives "2.5000" plus
    // seven spaces, and then the point is replaced by the user's decimal separator.
    std::snprintf(buf, sizeof buf, "%-13.4f", valor);
    std::string s = buf;
    for (char& c : s)
        if (c == '.')
            c = Separadores().decimal;
    return s;
}

ResultadoReescrita ReescreveModelo(
    const std::filesystem::path& arquivo,
    const std::function<bool(CabecalhoModelo&, ListaDados&, ListaAvaliandos&)>& operacao) {
    auto cab = std::make_unique<CabecalhoModelo>();
    ListaDados dados;
    ListaAvaliandos avaliandos;
    // A failed read or a refusal by operacao returns before anything is written, so the file stays
    // as it was.
    if (!LeCabecalhoModelo(arquivo, cab.get()) ||
        !LeRegistrosModelo(arquivo, *cab, dados, avaliandos))
        return ResultadoReescrita::FalhaLeitura;
    if (!operacao(*cab, dados, avaliandos))
        return ResultadoReescrita::Recusada;
    // Applied here as well, so even an operation that leaves the flags set still saves the model
    // as uncalculated.
    MarcaNaoCalculado(*cab);
    return GravaModelo(arquivo, *cab, &dados, &avaliandos) ? ResultadoReescrita::Ok
                                                           : ResultadoReescrita::FalhaGravacao;
}
