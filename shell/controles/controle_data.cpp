/*
 * Builds a date field from a combo control whose drop-down is a month grid drawn by hand.
 * CControleData keeps the chosen day in m_data; typed text is read on Enter or when the text box
 * loses focus, and a click in the calendar reaches the owner through EscolheData, which sends
 * wxEVT_DATE_CHANGED only when the day differs. CCalendarioData stores only the first day of the
 * month it shows and reads the chosen date back from its owner when painting. Day cells sit in a
 * 7-column grid under two header rows, and PontoDoDia and Clica map between them in opposite
 * directions.
 */
#include "shell/controles/controle_data.h"

#include <wx/dateevt.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <array>

namespace {
constexpr int COLUNAS = 7;
// Six rows hold any month: a 31-day month starting on Saturday takes grid indexes 6 to 36, rows 0
// to 5.
constexpr int SEMANAS = 6;
// Rows above the weeks: the month's title and the day names.
constexpr int LINHAS_TOPO = 2;
} // namespace

// The index follows wxDateTime::Month, with 0 for January; anything outside 0..11 gives an empty
// string.
wxString NomeMes(int mes) {
    static const std::array<const char*, 12> nomes = {
        "Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    return mes >= 0 && mes < 12 ? wxString::FromUTF8(nomes[mes]) : wxString();
}

wxString NomeDiaSemana(int dia) {
    static const std::array<const char*, 7> nomes = {"Dom", "Seg", "Ter", "Qua",
                                                     "Qui", "Sex", "Sáb"};
    return dia >= 0 && dia < 7 ? wxString::FromUTF8(nomes[dia]) : wxString();
}

wxString TextoData(const wxDateTime& data) {
    // GetMonth counts from 0, hence the +1: 5 March 2024 gives "05/03/2024". An invalid date gives
    // an empty text.
    return data.IsValid() ? wxString::Format("%02d/%02d/%04d", data.GetDay(), data.GetMonth() + 1,
                                             data.GetYear())
                          : wxString();
}

wxDateTime DataDeTextoDMA(const wxString& texto) {
    // Blanks at both ends are stripped first; the '\0' escape argument leaves no character
    // escaping a slash.
    const wxArrayString partes = wxSplit(texto.Strip(wxString::both), '/', '\0');
    long d = 0, m = 0, a = 0;
    // The day is checked against the real length of the month, so "29/02/2023" is refused and
    // "29/02/2024" is taken; years run from 1601 to 9999.
    if (partes.size() != 3 || !partes[0].ToLong(&d) || !partes[1].ToLong(&m) ||
        !partes[2].ToLong(&a) || m < 1 || m > 12 || a < 1601 || a > 9999 || d < 1 ||
        d > wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(m - 1), static_cast<int>(a)))
        return wxDateTime();
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(d),
                      static_cast<wxDateTime::Month>(m - 1), static_cast<int>(a));
}

CControleData::CControleData(wxWindow* pai, wxWindowID id, const wxDateTime& valor)
    : wxPanel(pai, id) {
    // wxTE_PROCESS_ENTER makes Enter raise wxEVT_TEXT_ENTER in the field instead of passing on to
    // the dialog.
    m_pCampo = new wxComboCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                               wxTE_PROCESS_ENTER);
    m_pCalendario = new CCalendarioData(*this);
    m_pCampo->SetPopupControl(m_pCalendario);
    // The width is measured on a text one digit longer than any date shown, then adds the button
    // and 24 pixels of room.
    const wxSize texto = m_pCampo->GetTextExtent("00/00/00000");
    m_pCampo->SetMinSize(wxSize(texto.x + m_pCampo->GetButtonSize().x + 24, -1));
    auto* s = new wxBoxSizer(wxHORIZONTAL);
    s->Add(m_pCampo, 1, wxEXPAND);
    SetSizerAndFit(s);
    m_pCampo->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { LeTexto(); });
    // Escape with the calendar down closes the calendar only, never the dialog around it.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_ESCAPE && m_pCampo->IsPopupShown()) {
            m_pCampo->Dismiss();
            return;
        }
        e.Skip();
    });
    // Leaving the text box applies what was typed, so a date followed by Tab is taken without
    // Enter; Skip keeps the default focus handling.
    m_pCampo->GetTextCtrl()->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        LeTexto();
        e.Skip();
    });
    // SetValue sends no event, so building the control never reports a change.
    SetValue(valor.IsValid() ? valor : wxDateTime::Today());
}

void CControleData::SetValue(const wxDateTime& data) {
    // The time of day is dropped, so comparisons and the text depend on the day alone.
    m_data = data.IsValid() ? data.GetDateOnly() : wxDateTime();
    m_pCampo->ChangeValue(TextoData(m_data));
}

void CControleData::EscolheData(const wxDateTime& data) {
    if (!data.IsValid())
        return;
    // The test runs before SetValue overwrites m_data; a previous invalid date always counts as a
    // change.
    const bool bMudou = !m_data.IsValid() || !data.IsSameDate(m_data);
    SetValue(data);
    if (!bMudou)
        return;
    wxDateEvent evento(this, m_data, wxEVT_DATE_CHANGED);
    ProcessWindowEvent(evento);
}

void CControleData::LeTexto() {
    const wxDateTime data = DataDeTextoDMA(m_pCampo->GetValue());
    if (data.IsValid())
        EscolheData(data);
    else
        SetValue(m_data);
}

bool CCalendarioData::Create(wxWindow* pai) {
    if (!wxWindow::Create(pai, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                          wxBORDER_SIMPLE | wxFULL_REPAINT_ON_RESIZE))
        return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_mes = wxDateTime::Today().GetDateOnly();
    // m_mes is kept on day 1, and PontoDoDia and Clica take its weekday as the column of day 1.
    m_mes.SetDay(1);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Desenha(); });
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { Clica(e.GetPosition()); });
    return true;
}

// The calendar opens on the month of the date in the field, or on today's month when the text is
// not a date.
void CCalendarioData::SetStringValue(const wxString& texto) {
    wxDateTime data = DataDeTextoDMA(texto);
    if (!data.IsValid())
        data = wxDateTime::Today().GetDateOnly();
    m_mes = data;
    m_mes.SetDay(1);
    Refresh();
}

// The field's text comes from the owner's date, so the calendar holds no date of its own.
wxString CCalendarioData::GetStringValue() const { return TextoData(m_dono.GetValue()); }

wxSize CCalendarioData::Celula() const {
    // Cells are sized on the widest day name plus 12 and 10 pixels of padding.
    const wxSize texto = GetTextExtent(wxString::FromUTF8("Sáb"));
    return wxSize(texto.x + 12, texto.y + 10);
}

wxSize CCalendarioData::GetAdjustedSize(int larguraMinima, int, int) {
    const wxSize c = Celula();
    // The height is 8 rows (title, day names, six weeks); the 2 pixels are for the simple border.
    return wxSize(std::max(c.x * COLUNAS + 2, larguraMinima), c.y * (SEMANAS + LINHAS_TOPO) + 2);
}

wxString CCalendarioData::TituloMes() const {
    return NomeMes(m_mes.GetMonth()) + " de " + wxString::Format("%d", m_mes.GetYear());
}

void CCalendarioData::MudaMes(int nMeses) {
    // m_mes stays on day 1, so adding months never runs past the end of a shorter month.
    m_mes += wxDateSpan::Months(nMeses);
    Refresh();
}

wxPoint CCalendarioData::PontoDoDia(int dia) const {
    const wxSize c = Celula();
    // The first day's weekday (0 = Sunday) offsets the index. For a month starting on Wednesday
    // (3), day 10 has index 12: column 5, row 2 + 1 = 3.
    const int indice = m_mes.GetWeekDay() + dia - 1;
    return wxPoint((indice % COLUNAS) * c.x + c.x / 2,
                   (LINHAS_TOPO + indice / COLUNAS) * c.y + c.y / 2);
}

void CCalendarioData::Clica(const wxPoint& ponto) {
    const wxSize c = Celula();
    const int coluna = ponto.x / c.x;
    const int linha = ponto.y / c.y;
    // In the title row only the first and last cells, where the arrows are drawn, do anything.
    if (linha == 0) {
        if (coluna == 0)
            MudaMes(-1);
        else if (coluna == COLUNAS - 1)
            MudaMes(1);
        return;
    }
    // Clicks on the day-name row or to the right of the seven columns are ignored.
    if (linha < LINHAS_TOPO || coluna < 0 || coluna >= COLUNAS)
        return;
    // This is the inverse of PontoDoDia: row 3, column 5 with day 1 on Wednesday gives 1 * 7 + 5 -
    // 3 + 1 = 10. Blank cells before day 1 or after the last day fall outside the month and are
    // dropped.
    const int dia = (linha - LINHAS_TOPO) * COLUNAS + coluna - m_mes.GetWeekDay() + 1;
    if (dia < 1 || dia > wxDateTime::GetNumberOfDays(m_mes.GetMonth(), m_mes.GetYear()))
        return;
    wxDateTime data = m_mes;
    data.SetDay(static_cast<wxDateTime::wxDateTime_t>(dia));
    m_dono.EscolheData(data);
    Dismiss();
}

void CCalendarioData::Desenha() {
    // wxAutoBufferedPaintDC requires the wxBG_STYLE_PAINT background style set in Create.
    wxAutoBufferedPaintDC dc(this);
    const wxSize c = Celula();
    const wxColour fundo = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const wxColour texto = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour realce = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    dc.SetBackground(wxBrush(fundo));
    dc.Clear();
    dc.SetFont(GetFont());
    dc.SetTextForeground(texto);
    const int largura = c.x * COLUNAS;
    auto centrado = [&](const wxString& t, const wxRect& r) {
        dc.DrawLabel(t, r, wxALIGN_CENTRE);
    };
    wxFont negrito = GetFont();
    negrito.MakeBold();
    dc.SetFont(negrito);
    // The title is centred over the whole width, and the arrows are drawn over its end cells, the
    // same cells Clica treats as arrows.
    centrado(TituloMes(), wxRect(0, 0, largura, c.y));
    centrado(wxString::FromUTF8("◀"), wxRect(0, 0, c.x, c.y));
    centrado(wxString::FromUTF8("▶"), wxRect(largura - c.x, 0, c.x, c.y));
    for (int d = 0; d < COLUNAS; ++d)
        centrado(NomeDiaSemana(d), wxRect(d * c.x, c.y, c.x, c.y));
    dc.SetFont(GetFont());
    dc.SetPen(wxPen(texto));
    dc.DrawLine(0, LINHAS_TOPO * c.y - 1, largura, LINHAS_TOPO * c.y - 1);

    const wxDateTime escolhida = m_dono.GetValue();
    const wxDateTime hoje = wxDateTime::Today();
    const int dias = wxDateTime::GetNumberOfDays(m_mes.GetMonth(), m_mes.GetYear());
    for (int dia = 1; dia <= dias; ++dia) {
        const wxPoint p = PontoDoDia(dia);
        const wxRect r(p.x - c.x / 2, p.y - c.y / 2, c.x, c.y);
        wxDateTime data = m_mes;
        data.SetDay(static_cast<wxDateTime::wxDateTime_t>(dia));
        // The chosen day is filled with the highlight colour. Today is outlined afterwards, so a
        // day that is both gets both marks.
        const bool bEscolhida = escolhida.IsValid() && data.IsSameDate(escolhida);
        if (bEscolhida) {
            dc.SetBrush(wxBrush(realce));
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.DrawRectangle(wxRect(r).Deflate(1));
            dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
        } else {
            dc.SetTextForeground(texto);
        }
        if (data.IsSameDate(hoje)) {
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.SetPen(wxPen(realce));
            dc.DrawRectangle(wxRect(r).Deflate(1));
        }
        centrado(wxString::Format("%d", dia), r);
    }
}
