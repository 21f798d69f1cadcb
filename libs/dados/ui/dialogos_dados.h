// The four dialogs of the data library. Each reads the model's header when it is built,
// and on confirmation rewrites the whole file through the core operations.
#pragma once

#include "libs/dados/operacoes_dados.h"
#include "model/definicoes_variaveis.h"
#include "model/notificador.h"

#include <wx/dialog.h>

#include <filesystem>
#include <memory>

class wxListBox;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;
class wxStaticText;
class wxSpinButton;

// Control ids kept from the dialogs' resources.
enum IdControleDados {
    IDC_DADOS_NOME = 1000,
    IDC_DADOS_EDICAO2 = 1002,
    IDC_DADOS_ROTULO_B = 1003,
    IDC_DADOS_COMPARACAO = 1004,
    IDC_DADOS_ALTERAR = 1005,
    IDC_DADOS_ROTULO_TIPOLOGIA = 1006,
    IDC_DADOS_LISTA = 1007,
    IDC_DADOS_LISTA2 = 1008,
    IDC_DADOS_INCLUIR = 1009,
    IDC_DADOS_REMOVER = 1010,
    IDC_DADOS_SPIN = 1011,
    IDC_DADOS_CONTADOR = 1016,
    IDC_DADOS_ROTULO_X = 1001,
    IDC_DADOS_OPERACAO = 1036,
    IDC_DADOS_FONTE = 1045,
    IDC_DADOS_EXCLUIR_DADOS = 1050,
    IDC_DADOS_DESCONSIDERAR = 1051,
};

// What the dialogs share: the file, its header, the way they speak to the user and the
// rewrite with its messages.
class CDialogoDados : public wxDialog {
public:
    CDialogoDados(wxWindow* pai, const wxString& titulo, std::filesystem::path arquivo,
                  Notificador& notificador);
    // False when the header could not be read: the dialog has no model to show.
    bool CabecalhoLido() const { return m_bCabecalhoLido; }
    const CabecalhoModelo& Cabecalho() const { return *m_cab; }

protected:
    // Rewrites the file with the operation; says what went wrong. True when written.
    bool Reescreve(const std::function<bool(CabecalhoModelo&, ListaDados&, ListaAvaliandos&)>& op,
                   const char* textoRecusa = nullptr);
    // Ends the dialog, modal or not.
    void Conclui(int codigo);
    bool Pergunta(const char* texto);
    void Diz(const char* texto, IconeMensagem icone = IconeMensagem::Exclamacao);
    wxString NomeVariavel(int v) const;
    // The buttons row: OK and Cancel with the given labels; flat buttons with their icons
    // (171 and 179) where the dialog has them.
    void MontaBotoes(wxSizer* raiz, const wxString& ok, const wxString& cancelar,
                     bool bPlanos = false);

    std::filesystem::path m_arquivo;
    std::unique_ptr<CabecalhoModelo> m_cab;
    Notificador& m_notificador;
    bool m_bCabecalhoLido = false;
};

// Dialog 130 "Excluir variáveis".
class CExcluirVariaveis : public CDialogoDados {
public:
    CExcluirVariaveis(wxWindow* pai, std::filesystem::path arquivo, Notificador& n);
    void OnExcluir(wxCommandEvent&);
    void OnFechar(wxCommandEvent&);
    wxListBox* Lista() const { return m_lista; }

private:
    void OnClose(wxCloseEvent&);
    wxListBox* m_lista;
};

// Dialog 131 "Incluir variáveis": typed names and entries of the common-variable library.
class CIncluirVariaveis : public CDialogoDados {
public:
    CIncluirVariaveis(wxWindow* pai, std::filesystem::path arquivo, Notificador& n,
                      ListaDefinicoes biblioteca);
    // Queues the name typed (when the edit was left last) or the selected library entry.
    void Inclui();
    void Remove();
    void OnConcluir(wxCommandEvent&);
    void OnCancelar(wxCommandEvent&);
    // Shows another typology of the library (0..6).
    void MostraTipologia(int indice);
    int Tipologia() const { return m_nTipologia; }
    int Contador() const { return static_cast<int>(m_fila.size()); }
    wxTextCtrl* Nome() const { return m_nome; }
    wxListBox* Comuns() const { return m_comuns; }
    wxListBox* Fila() const { return m_listaFila; }
    wxWindow* Remover() const { return m_remover; }
    // Which control lost the focus last: the name edit or the library list.
    void DefineUltimoFoco(wxWindow* w) { m_ultimoFoco = w; }

private:
    void AtualizaContador();
    ListaDefinicoes m_biblioteca;
    std::vector<int> m_entradas; // library indexes of the list shown
    struct Item {
        std::string nome;
        int indiceBiblioteca; // -1 for a typed name
    };
    std::vector<Item> m_fila;
    int m_nTipologia = 0;
    wxTextCtrl* m_nome;
    wxListBox *m_comuns, *m_listaFila;
    wxStaticText *m_rotuloTipologia, *m_contador;
    wxWindow* m_remover;
    wxWindow* m_ultimoFoco = nullptr;
};

// The common-variable library the add-variables dialog offers: the user's copy first,
// then the one beside the library.
ListaDefinicoes BibliotecaVariaveisDados();

// Dialog 148 "Modificar todos os dados da variável selecionada".
class COperarDado : public CDialogoDados {
public:
    COperarDado(wxWindow* pai, std::filesystem::path arquivo, Notificador& n);
    void OnAplicar(wxCommandEvent&);
    wxListBox* Lista() const { return m_lista; }
    wxChoice* Comparacao() const { return m_comparacao; }
    wxTextCtrl* Parametro() const { return m_parametro; }
    wxTextCtrl* NovoValor() const { return m_novoValor; }
    void EscolheAcao(AcaoDado acao);
    AcaoDado Acao() const { return m_acao; }

private:
    wxListBox* m_lista;
    wxChoice* m_comparacao;
    wxTextCtrl* m_parametro;
    wxTextCtrl* m_novoValor;
    wxRadioButton* m_radios[3];
    AcaoDado m_acao = ACAO_DESCONSIDERAR;
};

// Dialog 146 "Operação entre variáveis".
class COperarVariaveis : public CDialogoDados {
public:
    COperarVariaveis(wxWindow* pai, std::filesystem::path arquivo, Notificador& n);
    void OnAplicar(wxCommandEvent&);
    // Enables the second operand's controls for the chosen operation and source.
    void AtualizaOperandos();
    wxListBox* ListaA() const { return m_listaA; }
    wxListBox* ListaB() const { return m_listaB; }
    wxListBox* Operacao() const { return m_operacao; }
    wxListBox* Fonte() const { return m_fonte; }
    wxTextCtrl* Parametro() const { return m_parametro; }
    wxTextCtrl* Nome() const { return m_nome; }

private:
    wxListBox *m_listaA, *m_listaB, *m_operacao, *m_fonte;
    wxStaticText *m_rotuloX, *m_rotuloB;
    wxTextCtrl *m_parametro, *m_nome;
};

// Number edits of these dialogs: on losing the focus a typed number is written again as
// "%-13.4f"; a text that is not a number is refused with a message and the edit shows its
// last number again. The text the dialog put there is read as the run-time reads it.
void LigaEdicaoNumerica(wxTextCtrl* edicao, Notificador& notificador);
// The check of an edit (as on losing the focus): false after the refusal was told.
bool ConfereEdicaoNumerica(wxTextCtrl* edicao, Notificador& notificador);
double ValorEdicao(const wxTextCtrl* edicao);
