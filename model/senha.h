// The model password: its stored form (PBKDF2-HMAC-SHA-256 with a fresh salt), the check
// of a typed text against a header, the conversion of the plain field of older files,
// and the plain text the document keeps while it is open, wiped when it goes.
#pragma once

#include "model/registros.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int FORMA_SENHA_NENHUMA = 0;
inline constexpr int FORMA_SENHA_PBKDF2 = 1;
// Iterations used when a password is stored, and the range accepted from a file: never
// more than this program writes (each check runs on the window's thread), never fewer
// than the format's floor.
inline constexpr int32_t ITERACOES_SENHA = 200000;
inline constexpr int32_t ITERACOES_SENHA_MINIMO = 100000;
inline constexpr int32_t ITERACOES_SENHA_MAXIMO = ITERACOES_SENHA;
// Length of a password, in characters.
inline constexpr std::size_t SENHA_MINIMO = 6;
inline constexpr std::size_t SENHA_MAXIMO = 12;

// PBKDF2-HMAC-SHA-256 (RFC 8018) of senha with sal and iteracoes into saida[0..tamanho).
bool DerivaChaveSenha(std::string_view senha, const uint8_t* sal, std::size_t tamanhoSal,
                      int iteracoes, uint8_t* saida, std::size_t tamanho);

// Stores a password (UTF-8 text) in the header's stored form: fresh 16-byte salt, key,
// nFormaSenha 1, szSenha cleared. False (header unchanged) when the text has no
// Windows-1252 form or the random source or the derivation fails.
bool GuardaSenha(CabecalhoModelo& cab, std::string_view senhaUtf8);

// True when the header's stored password can be checked: a PBKDF2 key with an accepted
// iteration count, or a plain field of an older writer. A protected header that fails
// this must not open as if it were unprotected.
bool SenhaArmazenadaValida(const CabecalhoModelo& cab);

// Checks a typed text (UTF-8): the derived key compared in constant time, or the plain
// field of an older writer byte for byte. False for any stored form that cannot be
// checked.
bool ConfereSenha(const CabecalhoModelo& cab, std::string_view senhaUtf8);

// An older writer's plain password (nFormaSenha 0, szSenha not empty) turned into the
// stored form in memory. Returns true when there was one to convert and it was
// converted; textoUtf8 then receives the plain text. The plain field is cleared.
bool ConverteSenhaLegada(CabecalhoModelo& cab, std::string* textoUtf8);

// Overwrites a text's bytes before it is freed.
void ApagaTexto(std::string& texto);

// The plain password of an open document: kept in a fixed buffer that never moves and is
// wiped whenever it changes and when it is destroyed.
class SenhaSessao {
public:
    SenhaSessao() = default;
    ~SenhaSessao() { Limpa(); }
    SenhaSessao(const SenhaSessao&) = delete;
    SenhaSessao& operator=(const SenhaSessao&) = delete;

    // Keeps at most 63 bytes of UTF-8 (a password is at most 12 characters).
    void Define(std::string_view texto);
    void Limpa();
    bool Vazia() const { return m_nTamanho == 0; }
    std::string_view Texto() const { return {m_szTexto, m_nTamanho}; }

private:
    char m_szTexto[64] = {};
    std::size_t m_nTamanho = 0;
};

// The presses of OK on the password prompt: two wrong answers are allowed, and the third
// press closes the prompt as cancelled without comparing.
class TentativasSenha {
public:
    enum class Resultado { Aceita, Recusada, Cancelada };
    Resultado Confirma(const CabecalhoModelo& cab, std::string_view senhaUtf8);

private:
    int m_nConfirmacoes = 0;
};
