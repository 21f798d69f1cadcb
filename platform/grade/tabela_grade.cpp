#include "platform/grade/tabela_grade.h"

#include <algorithm>

wxColour CorDeWindows(uint32_t cor) {
    return wxColour(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
}

uint32_t CorParaWindows(const wxColour& cor) {
    return static_cast<uint32_t>(cor.Red()) | (static_cast<uint32_t>(cor.Green()) << 8) |
           (static_cast<uint32_t>(cor.Blue()) << 16);
}

CTabelaGrade::CTabelaGrade() : m_fonteBase(*wxNORMAL_FONT) {}

CTabelaGrade::~CTabelaGrade() {
    if (m_pAtributoFixo) m_pAtributoFixo->DecRef();
}

void CTabelaGrade::DefineFixas(int linhas, int colunas) {
    m_nLinhasFixas = std::max(linhas, 0);
    m_nColunasFixas = std::max(colunas, 0);
}

void CTabelaGrade::DefineFonteBase(const wxFont& fonte) {
    m_fonteBase = fonte;
    m_fontes = {};
    if (m_pAtributoFixo) {
        m_pAtributoFixo->DecRef();
        m_pAtributoFixo = nullptr;
    }
}

const wxFont& CTabelaGrade::Fonte(bool bNegrito, bool bItalico, bool bSublinhado) {
    wxFont& f = m_fontes[(bNegrito ? 1 : 0) | (bItalico ? 2 : 0) | (bSublinhado ? 4 : 0)];
    if (!f.IsOk()) {
        f = m_fonteBase;
        f.SetWeight(bNegrito ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
        f.SetStyle(bItalico ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
        f.SetUnderlined(bSublinhado);
    }
    return f;
}

wxString CTabelaGrade::GetValue(int row, int col) {
    const std::string s = Texto(row, col);
    return wxString::FromUTF8(s.data(), s.size());
}

void CTabelaGrade::SetValue(int row, int col, const wxString& value) {
    DefineTexto(row, col, value.utf8_string());
}

wxGridCellAttr* CTabelaGrade::GetAttr(int row, int col, wxGridCellAttr::wxAttrKind) {
    const FormatoGrade f = Formato(row, col);
    const bool bFixa = EhFixa(row, col);
    const bool bPadrao = f == FormatoGrade{};
    if (bFixa && bPadrao && row < m_nLinhasFixas) {
        if (!m_pAtributoFixo) {
            m_pAtributoFixo = new wxGridCellAttr;
            m_pAtributoFixo->SetFont(Fonte(true, false, false));
            m_pAtributoFixo->SetBackgroundColour(wxColour(0xEE, 0xF1, 0xF5));
            m_pAtributoFixo->SetTextColour(wxColour(0x33, 0x3A, 0x44));
            m_pAtributoFixo->SetAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
            m_pAtributoFixo->SetReadOnly(true);
        }
        m_pAtributoFixo->IncRef();
        return m_pAtributoFixo;
    }
    if (!bFixa && bPadrao) return nullptr;
    auto* a = new wxGridCellAttr;
    if (bFixa) {
        a->SetReadOnly(true);
        a->SetBackgroundColour(wxColour(0xEE, 0xF1, 0xF5));
        a->SetFont(Fonte(true, f.bItalico, f.bSublinhado));
        a->SetAlignment(f.alinhamento == AlinhamentoGrade::Direita ? wxALIGN_RIGHT : wxALIGN_CENTRE,
                        wxALIGN_CENTRE);
    } else {
        if (f.bNegrito || f.bItalico || f.bSublinhado)
            a->SetFont(Fonte(f.bNegrito, f.bItalico, f.bSublinhado));
        if (f.alinhamento != AlinhamentoGrade::Esquerda || f.bCentroVertical)
            a->SetAlignment(f.alinhamento == AlinhamentoGrade::Direita  ? wxALIGN_RIGHT
                            : f.alinhamento == AlinhamentoGrade::Centro ? wxALIGN_CENTRE
                                                                        : wxALIGN_LEFT,
                            wxALIGN_CENTRE);
        if (f.bSomenteLeitura) a->SetReadOnly(true);
    }
    if (f.crTexto != COR_PADRAO_GRADE) a->SetTextColour(CorDeWindows(f.crTexto));
    if (f.crFundo != COR_PADRAO_GRADE) a->SetBackgroundColour(CorDeWindows(f.crFundo));
    return a;
}

CTabelaGradeTexto::CTabelaGradeTexto(int linhas, int colunas) {
    DefineTamanho(linhas, colunas);
}

void CTabelaGradeTexto::DefineTamanho(int linhas, int colunas) {
    m_nColunas = std::max(colunas, 0);
    m_linhas.resize(static_cast<std::size_t>(std::max(linhas, 0)));
    for (auto& l : m_linhas)
        l.textos.resize(static_cast<std::size_t>(m_nColunas));
}

void CTabelaGradeTexto::Avisa(wxGridTableRequest pedido, int a, int b) {
    if (wxGrid* g = GetView()) {
        wxGridTableMessage msg(this, pedido, a, b);
        g->ProcessTableMessage(msg);
    }
}

bool CTabelaGradeTexto::InsertRows(size_t pos, size_t num) {
    pos = std::min(pos, m_linhas.size());
    Linha vazia;
    vazia.textos.resize(static_cast<std::size_t>(m_nColunas));
    m_linhas.insert(m_linhas.begin() + static_cast<std::ptrdiff_t>(pos), num, vazia);
    Avisa(wxGRIDTABLE_NOTIFY_ROWS_INSERTED, static_cast<int>(pos), static_cast<int>(num));
    return true;
}

bool CTabelaGradeTexto::AppendRows(size_t num) {
    Linha vazia;
    vazia.textos.resize(static_cast<std::size_t>(m_nColunas));
    m_linhas.insert(m_linhas.end(), num, vazia);
    Avisa(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, static_cast<int>(num));
    return true;
}

bool CTabelaGradeTexto::DeleteRows(size_t pos, size_t num) {
    if (pos >= m_linhas.size()) return false;
    num = std::min(num, m_linhas.size() - pos);
    m_linhas.erase(m_linhas.begin() + static_cast<std::ptrdiff_t>(pos),
                   m_linhas.begin() + static_cast<std::ptrdiff_t>(pos + num));
    Avisa(wxGRIDTABLE_NOTIFY_ROWS_DELETED, static_cast<int>(pos), static_cast<int>(num));
    return true;
}

bool CTabelaGradeTexto::InsertCols(size_t pos, size_t num) {
    pos = std::min(pos, static_cast<size_t>(m_nColunas));
    for (auto& l : m_linhas) {
        l.textos.insert(l.textos.begin() + static_cast<std::ptrdiff_t>(pos), num, std::string());
        std::map<int, FormatoGrade> f;
        for (auto& [c, fmt] : l.formatos)
            f[c >= static_cast<int>(pos) ? c + static_cast<int>(num) : c] = fmt;
        l.formatos = std::move(f);
    }
    m_nColunas += static_cast<int>(num);
    Avisa(wxGRIDTABLE_NOTIFY_COLS_INSERTED, static_cast<int>(pos), static_cast<int>(num));
    return true;
}

bool CTabelaGradeTexto::AppendCols(size_t num) {
    m_nColunas += static_cast<int>(num);
    for (auto& l : m_linhas)
        l.textos.resize(static_cast<std::size_t>(m_nColunas));
    Avisa(wxGRIDTABLE_NOTIFY_COLS_APPENDED, static_cast<int>(num));
    return true;
}

bool CTabelaGradeTexto::DeleteCols(size_t pos, size_t num) {
    if (pos >= static_cast<size_t>(m_nColunas)) return false;
    num = std::min(num, static_cast<size_t>(m_nColunas) - pos);
    for (auto& l : m_linhas) {
        l.textos.erase(l.textos.begin() + static_cast<std::ptrdiff_t>(pos),
                       l.textos.begin() + static_cast<std::ptrdiff_t>(pos + num));
        std::map<int, FormatoGrade> f;
        for (auto& [c, fmt] : l.formatos)
            if (c < static_cast<int>(pos))
                f[c] = fmt;
            else if (c >= static_cast<int>(pos + num))
                f[c - static_cast<int>(num)] = fmt;
        l.formatos = std::move(f);
    }
    m_nColunas -= static_cast<int>(num);
    Avisa(wxGRIDTABLE_NOTIFY_COLS_DELETED, static_cast<int>(pos), static_cast<int>(num));
    return true;
}

void CTabelaGradeTexto::Clear() {
    for (auto& l : m_linhas) {
        for (auto& t : l.textos)
            t.clear();
        l.formatos.clear();
    }
}

std::string CTabelaGradeTexto::Texto(int linha, int coluna) const {
    if (linha < 0 || linha >= static_cast<int>(m_linhas.size()) || coluna < 0 ||
        coluna >= m_nColunas)
        return {};
    return m_linhas[static_cast<std::size_t>(linha)].textos[static_cast<std::size_t>(coluna)];
}

void CTabelaGradeTexto::DefineTexto(int linha, int coluna, const std::string& texto) {
    if (linha < 0 || linha >= static_cast<int>(m_linhas.size()) || coluna < 0 ||
        coluna >= m_nColunas)
        return;
    m_linhas[static_cast<std::size_t>(linha)].textos[static_cast<std::size_t>(coluna)] = texto;
}

FormatoGrade CTabelaGradeTexto::Formato(int linha, int coluna) const {
    if (linha < 0 || linha >= static_cast<int>(m_linhas.size())) return {};
    const auto& f = m_linhas[static_cast<std::size_t>(linha)].formatos;
    const auto it = f.find(coluna);
    return it == f.end() ? FormatoGrade{} : it->second;
}

void CTabelaGradeTexto::DefineFormato(int linha, int coluna, const FormatoGrade& formato) {
    if (linha < 0 || linha >= static_cast<int>(m_linhas.size()) || coluna < 0 ||
        coluna >= m_nColunas)
        return;
    auto& f = m_linhas[static_cast<std::size_t>(linha)].formatos;
    if (formato == FormatoGrade{})
        f.erase(coluna);
    else
        f[coluna] = formato;
}

void CTabelaGradeTexto::Reordena(int primeira, const std::vector<int>& ordem) {
    if (primeira < 0 || primeira + ordem.size() != m_linhas.size()) return;
    std::vector<Linha> novas;
    novas.reserve(ordem.size());
    for (const int i : ordem)
        novas.push_back(std::move(m_linhas[static_cast<std::size_t>(primeira + i)]));
    std::move(novas.begin(), novas.end(), m_linhas.begin() + primeira);
}

void CTabelaGradeAdaptada::SubstituiTabela(TabelaTexto tabela) {
    m_tabela = std::move(tabela);
    m_formatos.clear();
}

FormatoGrade CTabelaGradeAdaptada::Formato(int linha, int coluna) const {
    const auto it = m_formatos.find({linha, coluna});
    if (it != m_formatos.end()) return it->second;
    return EhFixa(linha, coluna) ? FormatoGrade{} : m_formatoNormal;
}

void CTabelaGradeAdaptada::DefineFormato(int linha, int coluna, const FormatoGrade& formato) {
    if (linha < 0 || linha >= m_tabela.Linhas() || coluna < 0 || coluna >= m_tabela.Colunas())
        return;
    m_formatos[{linha, coluna}] = formato;
}

void CTabelaGradeAdaptada::Reordena(int primeira, const std::vector<int>& ordem) {
    if (primeira < 0 || primeira + static_cast<int>(ordem.size()) != m_tabela.Linhas()) return;
    TabelaTexto nova = m_tabela;
    std::map<std::pair<int, int>, FormatoGrade> formatos;
    for (const auto& [celula, f] : m_formatos)
        if (celula.first < primeira) formatos[celula] = f;
    for (int i = 0; i < static_cast<int>(ordem.size()); ++i) {
        const int antiga = primeira + ordem[static_cast<std::size_t>(i)];
        for (int c = 0; c < m_tabela.Colunas(); ++c) {
            nova.DefineCelula(primeira + i, c, m_tabela.Celula(antiga, c));
            if (const auto it = m_formatos.find({antiga, c}); it != m_formatos.end())
                formatos[{primeira + i, c}] = it->second;
        }
    }
    m_tabela = std::move(nova);
    m_formatos = std::move(formatos);
}