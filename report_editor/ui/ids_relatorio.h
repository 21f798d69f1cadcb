// Command numbers of the report window (menu items carry IdWx of them).
#pragma once

namespace cmdrel {
inline constexpr int CONFIGURAR_PAGINA = 57605;
inline constexpr int IMPRIMIR = 57607;
inline constexpr int IMPRIMIR_DIRETO = 57608;
inline constexpr int VISUALIZAR = 57609;
inline constexpr int ENVIAR = 57612;
inline constexpr int LIMPAR = 57632;
inline constexpr int COPIAR = 57634;
inline constexpr int RECORTAR = 57635;
inline constexpr int LOCALIZAR = 57636;
inline constexpr int COLAR = 57637;
inline constexpr int REPETIR = 57640;
inline constexpr int SUBSTITUIR = 57641;
inline constexpr int SELECIONAR_TUDO = 57642;
inline constexpr int DESFAZER = 57643;
inline constexpr int REFAZER = 57644;
inline constexpr int PARAGRAFO = 32871;
inline constexpr int TABULACOES = 32872;
inline constexpr int DATA_HORA = 32879;
inline constexpr int OPCOES = 32935;
inline constexpr int REGUA = 32937;
// The context menu's font and bullet items (the format bar owns 32806..32809).
inline constexpr int FONTE = 32958;
inline constexpr int MARCADOR = 32959;
} // namespace cmdrel

