/*
 * Stores and checks a model password in the header. GuardaSenha turns the typed UTF-8 text into
 * Windows-1252 bytes, derives a 32-byte PBKDF2-HMAC-SHA-256 key with a fresh random salt and
 * writes it into cab.senha; ConfereSenha derives again with the stored salt and count and
 * compares, or compares the legacy szSenha text when no key form is set. ConverteSenhaLegada moves
 * a legacy text into the key form through GuardaSenha. Working copies of the password bytes are
 * wiped with OPENSSL_cleanse once used.
 */
#include "model/senha.h"

#include "model/cp1252.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// The Windows-1252 bytes of a typed password.
std::optional<std::string> BytesSenha(std::string_view utf8) { return Utf8ParaCp1252(utf8); }

bool TemSenhaLegada(const CabecalhoModelo& cab) { return cab.szSenha[0] != '\0'; }

// strnlen stops at the 13-byte field end, so a legacy text with no terminator counts as 13
// characters.
std::size_t TamanhoLegado(const CabecalhoModelo& cab) {
    return strnlen(cab.szSenha, sizeof cab.szSenha);
}

bool IteracoesAceitas(int32_t n) {
    return n >= ITERACOES_SENHA_MINIMO && n <= ITERACOES_SENHA_MAXIMO;
}

} // namespace

bool DerivaChaveSenha(std::string_view senha, const uint8_t* sal, std::size_t tamanhoSal,
                      int iteracoes, uint8_t* saida, std::size_t tamanho) {
    // These checks run before the int casts handed to OpenSSL; true only when PKCS5_PBKDF2_HMAC
    // returns 1.
    if (iteracoes < 1 || !saida)
        return false;
    return PKCS5_PBKDF2_HMAC(senha.data(), static_cast<int>(senha.size()), sal,
                             static_cast<int>(tamanhoSal), iteracoes, EVP_sha256(),
                             static_cast<int>(tamanho), saida) == 1;
}

bool GuardaSenha(CabecalhoModelo& cab, std::string_view senhaUtf8) {
    auto bytes = BytesSenha(senhaUtf8);
    // Text with no Windows-1252 form fails here, before the header is touched.
    if (!bytes)
        return false;
    SenhaProtegida nova{};
    nova.nFormaSenha = FORMA_SENHA_PBKDF2;
    nova.nIteracoesSenha = ITERACOES_SENHA;
    bool ok = RAND_bytes(nova.abSalSenha, sizeof nova.abSalSenha) == 1 &&
              DerivaChaveSenha(*bytes, nova.abSalSenha, sizeof nova.abSalSenha,
                               nova.nIteracoesSenha, nova.abResumoSenha,
                               sizeof nova.abResumoSenha);
    ApagaTexto(*bytes);
    // On failure the header keeps its old password; on success its reserved bytes carry over and
    // the legacy text is wiped.
    if (ok) {
        std::memcpy(nova.reservado, cab.senha.reservado, sizeof nova.reservado);
        cab.senha = nova;
        OPENSSL_cleanse(cab.szSenha, sizeof cab.szSenha);
    }
    OPENSSL_cleanse(&nova, sizeof nova);
    return ok;
}

bool SenhaArmazenadaValida(const CabecalhoModelo& cab) {
    switch (cab.senha.nFormaSenha) {
    case FORMA_SENHA_PBKDF2:
        return IteracoesAceitas(cab.senha.nIteracoesSenha);
    case FORMA_SENHA_NENHUMA:
        // Form 0 is valid only when a legacy text is present, so a header with neither cannot be
        // unlocked.
        return TemSenhaLegada(cab);
    default:
        return false;
    }
}

bool ConfereSenha(const CabecalhoModelo& cab, std::string_view senhaUtf8) {
    if (!SenhaArmazenadaValida(cab))
        return false;
    auto bytes = BytesSenha(senhaUtf8);
    if (!bytes)
        return false;
    bool ok = false;
    if (cab.senha.nFormaSenha == FORMA_SENHA_PBKDF2) {
        uint8_t chave[sizeof cab.senha.abResumoSenha];
        ok = DerivaChaveSenha(*bytes, cab.senha.abSalSenha, sizeof cab.senha.abSalSenha,
                              cab.senha.nIteracoesSenha, chave, sizeof chave) &&
             CRYPTO_memcmp(chave, cab.senha.abResumoSenha, sizeof chave) == 0;
        OPENSSL_cleanse(chave, sizeof chave);
    } else {
        const std::size_t n = TamanhoLegado(cab);
        // Lengths must match before the bytes: typed "abcd" against stored "abc" fails on 4 ≠ 3
        // without reading past the field.
        ok = bytes->size() == n && CRYPTO_memcmp(bytes->data(), cab.szSenha, n) == 0;
    }
    ApagaTexto(*bytes);
    return ok;
}

bool ConverteSenhaLegada(CabecalhoModelo& cab, std::string* textoUtf8) {
    // Only a header with a legacy text and no key form is converted.
    if (cab.senha.nFormaSenha != FORMA_SENHA_NENHUMA || !TemSenhaLegada(cab))
        return false;
    std::string texto = Cp1252ParaUtf8(std::string_view(cab.szSenha, TamanhoLegado(cab)));
    const bool ok = GuardaSenha(cab, texto);
    if (ok && textoUtf8)
        *textoUtf8 = texto;
    ApagaTexto(texto);
    return ok;
}

void ApagaTexto(std::string& texto) {
    if (!texto.empty())
        OPENSSL_cleanse(texto.data(), texto.size());
    texto.clear();
}

void SenhaSessao::Define(std::string_view texto) {
    Limpa();
    m_nTamanho = std::min(texto.size(), sizeof m_szTexto - 1);
    std::memcpy(m_szTexto, texto.data(), m_nTamanho);
}

void SenhaSessao::Limpa() {
    OPENSSL_cleanse(m_szTexto, sizeof m_szTexto);
    m_nTamanho = 0;
}

TentativasSenha::Resultado TentativasSenha::Confirma(const CabecalhoModelo& cab,
                                                     std::string_view senhaUtf8) {
    // The count goes up before the check: the call that brings it to 3 cancels without comparing
    // the password.
    if (++m_nConfirmacoes >= 3)
        return Resultado::Cancelada;
    return ConfereSenha(cab, senhaUtf8) ? Resultado::Aceita : Resultado::Recusada;
}
