// The result windows' common frame: an MDI child of the main window showing one model
// document through one page or a row of bottom tabs, each page with its own view. It
// closes itself when its rule says the model no longer supports it, relays the model
// commands of its pages to the model window, and handles page setup, copy, print preview
// and printing for the active page.
#pragma once

#include "model/registros.h"
#include "shell/nucleo/comandos_modelo.h"

#include <wx/docmdi.h>
#include <wx/docview.h>
#include <wx/panel.h>
#include <wx/weakref.h>

#include <functional>
#include <optional>
#include <vector>

class CQueltoDoc;
class CJanelaResultado;
class CPaginaResultado;
class PaginasImpressao;
class wxNotebook;

// 57608: print at once, without the print dialog.
inline constexpr int IMPRIMIR_DIRETO = 57608;
// The chart and table items of the residual windows' menus.
inline constexpr int NUMERAR_PONTOS = 32875;
inline constexpr int CLASSIFICAR = 32830;

// How a page answers the document's updates after its first fill: set-up-once pages do
// their one-time set-up in the first update and recompute in every update; skip-once
// pages fill in their initial update and let the next update pass.
enum class ModoAtualizacao { PreparaUmaVez, PulaUmaVez };

// A page's link with the document: it receives the update hints; closing it never closes
// the model.
class CVistaResultado : public wxView {
public:
    explicit CVistaResultado(CPaginaResultado* pagina) : m_pPagina(pagina) {}
    ~CVistaResultado() override;
    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView* remetente, wxObject* dica) override;
    bool OnClose(bool bApagaJanela) override;
    // Saved under a new name: both captions keep their numbers.
    void OnChangeFilename() override;
    CPaginaResultado* Pagina() const { return m_pPagina; }
    void Desliga() { m_pPagina = nullptr; }

private:
    CPaginaResultado* m_pPagina;
};

class CPaginaResultado : public wxPanel {
public:
    CPaginaResultado(wxWindow* pai, CQueltoDoc& doc, ModoAtualizacao modo);
    ~CPaginaResultado() override;

    CQueltoDoc& Documento() const { return m_doc; }
    CVistaResultado* Vista() const { return m_pVista; }
    void DefineVista(CVistaResultado* v) { m_pVista = v; }
    CJanelaResultado* Janela() const;

    // The framework's initial update, then an update per hint.
    void AtualizacaoInicial();
    // A page of a window that fills its pages when first shown waits for that (pending):
    // it takes no update until then.
    bool Pendente() const { return m_bPendente; }
    void DefinePendente(bool b) { m_bPendente = b; }
    bool PreparaUmaVez() const { return m_modo == ModoAtualizacao::PreparaUmaVez; }
    virtual void AoAtualizar(int nDica);

    // The model commands the page passes on to the model window.
    virtual const std::vector<int>& Repassados() const;
    // 32853 (choice of the equation) is handled by the page.
    virtual bool EscolheEquacao() const { return true; }
    // When it is offered: whenever the model is calculated, one equation included (the
    // dialog is also the way to its linearisation), unless the page says otherwise. The
    // model window's own rule (two equations at least) drops the 32853 posted after a
    // calculation, whatever window is active.
    virtual bool EscolhaHabilitada(const CabecalhoModelo& cab) const {
        return cab.nCalculado != 0;
    }
    // 57634 by what has the focus.
    virtual void Copia() {}
    // The page's printed pages; null when it prints nothing.
    virtual PaginasImpressao* Impressao() { return nullptr; }
    virtual wxString TituloImpressao() const;
    // The page's own menu commands (NUMERAR_PONTOS, CLASSIFICAR, ...): true when it
    // carried the command out; Estado tells whether the page has it and its state.
    struct EstadoComando {
        bool bHabilitado = true;
        bool bMarcado = false;
    };
    virtual bool ExecutaComando(int id) { return false; }
    virtual std::optional<EstadoComando> Estado(int id) const { return std::nullopt; }
    // The window is closing (by the user, a command or the model window) while the
    // document and its header still exist: the page's last word with the user.
    virtual void AoFecharJanela() {}

protected:
    // One-time set-up (set-up-once pages, first update only).
    virtual void Prepara() {}
    virtual void Recalcula() = 0;
    bool PrimeiraAtualizacao() const { return m_bPrimeira; }

private:
    CQueltoDoc& m_doc;
    ModoAtualizacao m_modo;
    CVistaResultado* m_pVista = nullptr;
    bool m_bPrimeira = false;
    bool m_bPendente = false;
};

class CJanelaResultado : public wxDocMDIChildFrame {
public:
    // fecha: the window's closing rule on the model header. bAbas: pages in bottom tabs.
    // bItensGrafico: "&Numerar pontos" (Ctrl+N, which "Novo" then gives up) and
    // "&Classificar ..." in the Editar menu.
    CJanelaResultado(CQueltoDoc& doc, wxMDIParentFrame* pai, SlotJanela slot,
                     std::function<bool(const CabecalhoModelo&)> fecha, bool bAbas,
                     bool bItensGrafico = false);
    ~CJanelaResultado() override;

    // Where pages are created (the tab control, or the frame itself).
    wxWindow* PaiPaginas() const;
    void AdicionaPagina(CPaginaResultado* pagina, const wxString& aba);
    // Pages other than the one shown are filled when first shown (a tab click), not when
    // the window opens; call before Inicia. For windows whose pages do not read each other.
    void PreencheAoMostrar() { m_bPreencheAoMostrar = true; }
    // Shows the window, then gives each page its view, runs their initial updates and shows
    // the first page.
    void Inicia();
    bool Destroy() override;

    CQueltoDoc* Documento() const { return m_pDoc; }
    CPaginaResultado* PaginaAtiva() const;
    wxNotebook* Abas() const { return m_pAbas; }
    const std::vector<CPaginaResultado*>& Paginas() const { return m_paginas; }

    // A page's update: the closing rule first (a close request, after the update), then
    // the page.
    void AoAtualizar(CPaginaResultado& pagina, int nDica);
    void VistaApagada(CVistaResultado* vista);
    // The captions of the model window (":1") and this window (":2").
    void AtualizaLegendas();
    void EnviaComando(int id); // as the menu sends it

protected:
    bool TryBefore(wxEvent& e) override;

private:
    void MontaMenu(bool bItensGrafico);
    void AoComando(wxCommandEvent& e);
    void AoAtualizarMenu(wxUpdateUIEvent& e);
    void AtivaPagina(int indice);
    void EscolheEquacao();
    void ConfiguraPagina();
    void Desliga();

    CQueltoDoc* m_pDoc;
    SlotJanela m_slot;
    std::function<bool(const CabecalhoModelo&)> m_fecha;
    wxNotebook* m_pAbas = nullptr;
    std::vector<CPaginaResultado*> m_paginas;
    bool m_bFechando = false;
    bool m_bDesligada = false;
    bool m_bPreencheAoMostrar = false;
    wxWeakRef<wxWindow> m_pVisualizacao;
};
