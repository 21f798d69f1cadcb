// CControleData: the date field of the program's dialogs. It shows the date as dd/mm/aaaa and
// drops down a month calendar with Portuguese month and day names, whatever the user's locale
// (the toolkit's own date picker follows the C library's locale for both). It sends
// wxEVT_DATE_CHANGED when the user changes the date, by typing or in the calendar.
#pragma once

#include <wx/combo.h>
#include <wx/datetime.h>
#include <wx/panel.h>

class CCalendarioData;

class CControleData : public wxPanel {
public:
    CControleData(wxWindow* pai, wxWindowID id, const wxDateTime& valor = wxDefaultDateTime);

    wxDateTime GetValue() const { return m_data; }
    // Shows the date (an invalid one leaves the field empty); sends no event.
    void SetValue(const wxDateTime& data);

    wxComboCtrl* Campo() const { return m_pCampo; }
    CCalendarioData* Calendario() const { return m_pCalendario; }

    // The user chose a date (typed or picked): shows it and, when it changed, sends the event.
    void EscolheData(const wxDateTime& data);

private:
    // Typed text: a valid dd/mm/aaaa date is taken, anything else puts the shown date back.
    void LeTexto();

    wxComboCtrl* m_pCampo;
    CCalendarioData* m_pCalendario;
    wxDateTime m_data;
};

// The drop-down month calendar of CControleData: the month and year between the arrows to
// the previous and the next month, a row of day names and the weeks from Sunday.
class CCalendarioData : public wxWindow, public wxComboPopup {
public:
    explicit CCalendarioData(CControleData& dono) : m_dono(dono) {}

    bool Create(wxWindow* pai) override;
    wxWindow* GetControl() override { return this; }
    void SetStringValue(const wxString& texto) override;
    wxString GetStringValue() const override;
    wxSize GetAdjustedSize(int larguraMinima, int alturaPreferida, int alturaMaxima) override;

    // The month shown: its first day.
    wxDateTime MesMostrado() const { return m_mes; }
    // "Dezembro de 2026".
    wxString TituloMes() const;
    void MudaMes(int nMeses);
    // The client point of a day of the month shown (its cell's centre), and a click there.
    wxPoint PontoDoDia(int dia) const;
    void Clica(const wxPoint& ponto);

private:
    wxSize Celula() const;
    void Desenha();

    CControleData& m_dono;
    wxDateTime m_mes;
};

// Portuguese names: month 0..11 ("Janeiro"), day of the week 0 (Sunday)..6 ("Dom").
wxString NomeMes(int mes);
wxString NomeDiaSemana(int dia);

// The dd/mm/aaaa text of a date, and the date of such a text (invalid when it is not one).
wxString TextoData(const wxDateTime& data);
wxDateTime DataDeTextoDMA(const wxString& texto);
