/*
 * Builds one wxWizard in two forms: a four-page new-model wizard when a variable library is given,
 * or a three-page properties sheet without the names page that starts on the types page. The pages
 * are chained in a fixed order. Each page-shown event relabels the buttons and lets the page load
 * or activate itself. Each page-changing event lets the page being left store or check its edits
 * and vetoes the move when a check fails. A test script kept in a function-local static, when set,
 * is posted to run inside each wizard's event loop.
 */
#include "model/ui/assistente_modelo.h"

#include "model/ui/pagina_nome_variaveis.h"
#include "model/ui/pagina_novo_modelo.h"
#include "model/ui/pagina_tipo_variaveis.h"
#include "model/ui/senha_modelo.h"
#include "shell/controles/notificador_wx.h"

#include <wx/dcmemory.h>
#include <wx/sizer.h>

namespace {

// A function-local static, so it is built on first use. It stays empty until
// DefineRoteiroAssistente sets it, and while empty Executa runs the wizard for a user.
std::function<void(CWizard&)>& Roteiro() {
    static std::function<void(CWizard&)> r;
    return r;
}

} // namespace

// Replaces the script for every wizard run from now on; an empty function clears it.
void DefineRoteiroAssistente(std::function<void(CWizard&)> roteiro) { Roteiro() = std::move(roteiro); }

// Draws a fresh 150 by 400, 24-bit bitmap on each call, so each wizard built gets its own copy.
wxBitmap BitmapAssistente() {
    const int largura = 150, altura = 400;
    wxBitmap bmp(largura, altura, 24);
    wxMemoryDC dc(bmp);
    dc.GradientFillLinear(wxRect(0, 0, largura, altura), wxColour(31, 78, 121),
                          wxColour(76, 142, 160), wxSOUTH);
    dc.SetTextForeground(*wxWHITE);
    wxFont fonte(wxFontInfo(20).Bold());
    dc.SetFont(fonte);
    dc.DrawText("Quelto", 16, 24);
    dc.SetFont(wxFont(wxFontInfo(9)));
    dc.SetTextForeground(wxColour(220, 232, 240));
    dc.DrawText(wxString::FromUTF8("Regressão Linear"), 16, 60);
    dc.DrawText("e Redes Neurais", 16, 76);
    // A few points and a fitted line, the program's subject.
    dc.SetPen(wxPen(wxColour(255, 255, 255, 160), 2));
    // The line runs from (14, 360) to (136, 250), rising from left to right across the lower part,
    // where the points below lie.
    dc.DrawLine(14, altura - 40, largura - 14, altura - 150);
    dc.SetBrush(wxBrush(wxColour(255, 214, 120)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    const int pontos[][2] = {{24, 350}, {40, 340}, {55, 348}, {70, 318}, {86, 322},
                             {98, 300}, {112, 296}, {126, 270}, {134, 282}};
    for (const auto& p : pontos)
        dc.DrawCircle(p[0], p[1], 4);
    // Deselects the bitmap from the memory DC before returning it, since wx cannot use a bitmap
    // elsewhere while it is still selected into a DC.
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

CWizard::CWizard(wxWindow* pai, const wxString& titulo, CabecalhoModelo& cab, SenhaSessao& senha,
                 const ListaDefinicoes* biblioteca, Notificador& notificador)
    : wxWizard(pai, wxID_ANY, titulo, BitmapAssistente(),
               wxDefaultPosition, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_notificador(notificador) {
    // A border of 14 pixels, the pages' margin plus 4.
    SetBorder(CPaginaAssistente::MARGEM + 4);
    m_pModelo = new CNovoModelo(this, cab,
                                wxString::FromUTF8(biblioteca ? "Criar novo Modelo do Quelto"
                                                              : "Propriedades do Modelo"));
    // Without a library m_pNomes stays nullptr. NumeroPaginas, RotulaBotoes' first call and
    // Executa all test it to tell the sheet from the wizard.
    if (biblioteca)
        m_pNomes = new CNomeVariaveis(this, cab, *biblioteca);
    // The properties sheet reads the page count while building the types page.
    m_pTipos = new CTipoVariaveis(this, cab);
    m_pSenha = new CSenhaModelo(this, cab, senha);
    if (m_pNomes) {
        wxWizardPageSimple::Chain(m_pModelo, m_pNomes);
        wxWizardPageSimple::Chain(m_pNomes, m_pTipos);
    } else {
        wxWizardPageSimple::Chain(m_pModelo, m_pTipos);
    }
    wxWizardPageSimple::Chain(m_pTipos, m_pSenha);
    // Every page goes into the page area: the area is laid out only while one of its pages
    // is shown, and the properties sheet starts on a page after the first.
    for (wxWizardPage* p : {static_cast<wxWizardPage*>(m_pModelo), static_cast<wxWizardPage*>(m_pNomes),
                            static_cast<wxWizardPage*>(m_pTipos), static_cast<wxWizardPage*>(m_pSenha)})
        if (p)
            GetPageAreaSizer()->Add(p);
    // 600 by 380 is the least page size; the wizard grows to fit larger pages.
    SetPageSize(wxSize(600, 380));

    // Labels the buttons for the page the run will start on, the same choice Executa makes, before
    // any page-shown event arrives.
    RotulaBotoes(m_pNomes ? static_cast<wxWizardPage*>(m_pModelo) : m_pTipos);
    Bind(wxEVT_WIZARD_PAGE_SHOWN, [this](wxWizardEvent& e) {
        wxWizardPage* p = e.GetPage();
        RotulaBotoes(p);
        if (p == m_pModelo)
            m_pModelo->Carrega();
        else if (p == m_pNomes)
            m_pNomes->Ativa();
        else if (p == m_pTipos)
            m_pTipos->Ativa();
        else if (p == m_pSenha)
            m_pSenha->Ativa();
    });
    // e.GetPage() is the page being left. Going forward, every page but the first may refuse. On
    // the last page, where forward finishes, Conclui decides whether the sheet closes at all.
    Bind(wxEVT_WIZARD_PAGE_CHANGING, [this](wxWizardEvent& e) {
        wxWizardPage* p = e.GetPage();
        bool ok = true;
        if (e.GetDirection()) {
            if (p == m_pModelo)
                m_pModelo->Armazena();
            else if (p == m_pNomes)
                ok = m_pNomes->Avanca();
            else if (p == m_pTipos)
                ok = m_pTipos->Avanca();
            else if (p == m_pSenha)
                ok = m_pSenha->Conclui();
        } else if (p == m_pTipos) {
            // Edits are kept first, so they survive even when Volta vetoes the move back.
            m_pTipos->GuardaEdicoes();
            ok = m_pTipos->Volta();
        }
        if (!ok)
            e.Veto();
    });
}

// Runs again on every page shown, since the labels and the Back state depend on the page.
void CWizard::RotulaBotoes(wxWizardPage* pagina) {
    // wx offers Back on every page but the one the wizard started on; the sheet starts on
    // the second page and goes back to the first.
    if (wxWindow* b = FindWindow(wxID_BACKWARD))
        b->Enable(HasPrevPage(pagina));
    // Concluir appears only where HasNextPage is false, which is always the password page.
    if (wxWindow* b = FindWindow(wxID_FORWARD))
        b->SetLabel(HasNextPage(pagina) ? wxString::FromUTF8("&Avançar >")
                                        : wxString("&Concluir"));
    if (wxWindow* b = FindWindow(wxID_BACKWARD))
        b->SetLabel("< &Voltar");
    if (wxWindow* b = FindWindow(wxID_CANCEL))
        b->SetLabel("Cancelar");
    // Lays the dialog out again because the new labels can change the button widths.
    Layout();
}

// Copies the script into the posted call, so a later DefineRoteiroAssistente does not change a
// call already queued. CallAfter runs it only once RunWizard's modal loop is processing events.
bool CWizard::Executa() {
    if (Roteiro()) {
        auto roteiro = Roteiro();
        CallAfter([this, roteiro] { roteiro(*this); });
    }
    return RunWizard(m_pNomes ? static_cast<wxWizardPage*>(m_pModelo) : m_pTipos);
}

bool ExecutaAssistenteNovoModelo(wxWindow* pai, CabecalhoModelo& cab,
                                 const ListaDefinicoes& biblioteca, SenhaSessao& senha) {
    NotificadorWx avisos(pai);
    CWizard w(pai, "Novo Modelo", cab, senha, &biblioteca, avisos);
    return w.Executa();
}

// caixas is bound by reference into the wizard before the wizard exists. The assignment after
// construction points it at the sheet itself, so message boxes open over it. Without a title
// request the caption is empty.
bool ExecutaPropriedadesModelo(wxWindow* pai, CabecalhoModelo& copia, SenhaSessao& senha,
                               bool bComTitulo, Notificador* avisos) {
    NotificadorWx caixas;
    CWizard w(pai, bComTitulo ? wxString::FromUTF8("Propriedades do Modelo") : wxString(), copia,
              senha, nullptr, avisos ? *avisos : caixas);
    caixas = NotificadorWx(&w);
    return w.Executa();
}
