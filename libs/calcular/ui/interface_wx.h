// The calculation's dialogs, progress window, wait cursor and message boxes on
// wxWidgets, for the library's exports.
#pragma once

#include "libs/calcular/interface_calculo.h"

class CProgressoCalculo;

// Each instance keeps at most one progress window and its own count of wait cursors.
class InterfaceCalculoWx : public InterfaceCalculo {
public:
    ~InterfaceCalculoWx() override;

    bool EscolheOpcoes(CabecalhoModelo& trabalho) override;
    bool AnalisaVariaveis(const CabecalhoModelo& cab, const ListaDados& dados) override;
    void AbreProgresso(std::string_view rotulo, int nMaximo) override;
    void ProgressoTexto(std::string_view texto) override;
    void ProgressoPosicao(int nPosicao) override;
    void FechaProgresso() override;
    void CursorEspera(bool bLigado) override;
    bool Cancelado() override;
    void Mensagem(std::string_view texto, IconeMensagem icone, std::string_view titulo) override;

private:
    // Owned: set by AbreProgresso and deleted by FechaProgresso or the destructor; null while no
    // window is open.
    CProgressoCalculo* m_progresso = nullptr;
    // Busy cursors begun through CursorEspera and not yet ended; the destructor ends this many.
    int m_nCursor = 0;
};
