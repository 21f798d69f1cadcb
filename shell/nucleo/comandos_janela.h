// The command table of the model window: whether a command is enabled (its rule, and
// whether the program has what it opens) and what it does, with its guards in their
// order, its steps and its follow-ups, over the window's interface.
#pragma once

#include "shell/nucleo/janela_modelo.h"

class ComandosJanela {
public:
    explicit ComandosJanela(InterfaceJanelaModelo& janela) : m_janela(janela) {}

    // A command this table handles.
    static bool ComandoDoModelo(int id);
    // The command's rule holds and the program has its window or dialog.
    bool Habilitado(int id);
    // Carries a command out when it is enabled; false when it was dropped.
    bool Executa(int id);

    // The save gate: when the model is modified, the save question; true only when the
    // model is saved afterwards (No, Cancel and a failed save all stop).
    bool PortaoGravacao();

private:
    bool Protecao();
    bool Variaveis();
    bool Dados();
    void AbreJanelaResultado(int id, SlotJanela slot);
    // After the windows closed (and the data window's edits were perhaps saved): whether
    // the command's rule still holds; when the save left the model no longer calculated
    // and that alone stops the command, the calculation is posted.
    bool AindaHabilitado(int id, int nCalculadoAntes);
    void Calcula();
    void EscolheEquacao();
    void BibliotecaDados(int id);
    void IncluiOuOperaVariavel(int id);
    void ReconsideraDados();
    void TermoDependente();
    void HabilitaVariaveis();
    void AlteraNomes();
    void Propriedades();
    void Exporta();
    void Desprotege();
    void TreinaRede();
    bool ChamaBiblioteca(BibliotecaQlt biblioteca, int ordinal);

    InterfaceJanelaModelo& m_janela;
};
