// The model password: the derivation against published vectors, storing and checking,
// the plain field of older writers, stored forms that must fail closed, and the prompt's
// three presses.
#include "model/senha.h"
#include "tests/comum/modelo_sintetico.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Writes each byte as two lower-case hex digits, high nibble first. The 64 bytes of a result
// become the 128 characters of the expected strings.
std::string Hex(const uint8_t* p, std::size_t n) {
    static const char* d = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        s += d[p[i] >> 4];
        s += d[p[i] & 15];
    }
    return s;
}

// PBKDF2-HMAC-SHA-256 test vectors published in RFC 7914, section 11.
TEST(DerivaChaveSenha, MatchesTheRfc7914Vectors) {
    struct Caso {
        const char* senha;
        const char* sal;
        int iteracoes;
        const char* esperado;
    };
    const Caso casos[] = {
        {"passwd", "salt", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
        {"Password", "NaCl", 80000,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
         "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
    };
    for (const auto& c : casos) {
        uint8_t saida[64];
        // The salt length comes from strlen, so the terminator is not part of the salt. ASSERT
        // stops the test if the derivation reports failure.
        ASSERT_TRUE(DerivaChaveSenha(c.senha, reinterpret_cast<const uint8_t*>(c.sal),
                                     std::strlen(c.sal), c.iteracoes, saida, sizeof saida));
        EXPECT_EQ(Hex(saida, sizeof saida), c.esperado) << c.senha;
    }
}

TEST(GuardaSenha, StoresAFreshlySaltedKeyAndNoPlainText) {
    ModeloSintetico a(3, 0), b(3, 0);
    // A plain password already in szSenha must be wiped by the store. The check below compares all
    // 13 bytes with zero, not just the first.
    std::strcpy(a.cab->szSenha, "antiga");
    ASSERT_TRUE(GuardaSenha(*a.cab, "segredo1"));
    ASSERT_TRUE(GuardaSenha(*b.cab, "segredo1"));
    EXPECT_EQ(a.cab->senha.nFormaSenha, FORMA_SENHA_PBKDF2);
    // The stored iteration count may not fall below 100000.
    EXPECT_GE(a.cab->senha.nIteracoesSenha, 100000);
    const char zeros[13] = {};
    EXPECT_EQ(std::memcmp(a.cab->szSenha, zeros, 13), 0);
    // Two stores of the same password differ in salt and key.
    EXPECT_NE(std::memcmp(a.cab->senha.abSalSenha, b.cab->senha.abSalSenha, 16), 0);
    EXPECT_NE(std::memcmp(a.cab->senha.abResumoSenha, b.cab->senha.abResumoSenha, 32), 0);

    EXPECT_TRUE(ConfereSenha(*a.cab, "segredo1"));
    EXPECT_FALSE(ConfereSenha(*a.cab, "SEGREDO1"));
    EXPECT_FALSE(ConfereSenha(*a.cab, "segredo"));
    // An empty password is refused once a key is stored.
    EXPECT_FALSE(ConfereSenha(*a.cab, ""));
}

TEST(GuardaSenha, AccentedPasswordIsTakenAsItsWindows1252Bytes) {
    ModeloSintetico m(3, 0);
    // The test expects the text to be taken as Windows-1252 bytes, so the accented letters are
    // part of the key and "acao12" does not match.
    ASSERT_TRUE(GuardaSenha(*m.cab, "ação12"));
    EXPECT_TRUE(ConfereSenha(*m.cab, "ação12"));
    EXPECT_FALSE(ConfereSenha(*m.cab, "acao12"));
    // A character with no Windows-1252 byte cannot be a password.
    EXPECT_FALSE(GuardaSenha(*m.cab, "senha\u4e00"));
    // A refused store leaves the earlier key in place, so the old password still checks.
    EXPECT_TRUE(ConfereSenha(*m.cab, "ação12"));
}

TEST(SenhaLegada, SixLowerCaseLettersAcceptExactlyThatText) {
    ModeloSintetico m(3, 0);
    // A plain field of six lower-case letters, as older writers stored it, counts as a valid
    // stored password and is compared exactly.
    std::strcpy(m.cab->szSenha, "abcdef");
    EXPECT_TRUE(SenhaArmazenadaValida(*m.cab));
    EXPECT_TRUE(ConfereSenha(*m.cab, "abcdef"));
    EXPECT_FALSE(ConfereSenha(*m.cab, "ABCDEF"));
    EXPECT_FALSE(ConfereSenha(*m.cab, "abcdefg"));

    std::string texto;
    // The conversion hands back the plain text, clears the field and stores a PBKDF2 key that
    // accepts the same text.
    ASSERT_TRUE(ConverteSenhaLegada(*m.cab, &texto));
    EXPECT_EQ(texto, "abcdef");
    EXPECT_EQ(m.cab->szSenha[0], '\0');
    EXPECT_EQ(m.cab->senha.nFormaSenha, FORMA_SENHA_PBKDF2);
    EXPECT_TRUE(ConfereSenha(*m.cab, "abcdef"));
    EXPECT_FALSE(ConfereSenha(*m.cab, "ABCDEF"));
    // Nothing left to convert.
    EXPECT_FALSE(ConverteSenhaLegada(*m.cab, &texto));
}

TEST(SenhaArmazenadaValida, StoredFormsThatCannotBeCheckedFailClosed) {
    struct Caso {
        const char* nome;
        int forma, iteracoes;
        const char* legada;
        bool valida;
    };
    // For form 1, only iteration counts from 100000 to 200000 inclusive are accepted.
    const Caso casos[] = {
        {"pbkdf2 at the minimum", 1, 100000, "", true},
        {"pbkdf2 at the count this program writes", 1, 200000, "", true},
        {"too few iterations", 1, 99999, "", false},
        {"more iterations than this program writes", 1, 200001, "", false},
        {"ten million iterations: seconds on every check", 1, 10000000, "", false},
        {"negative iterations", 1, -5, "", false},
        {"unknown form", 2, 200000, "", false},
        {"no key and no plain field", 0, 0, "", false},
        {"plain field of an older writer", 0, 0, "qwerty", true},
    };
    for (const auto& c : casos) {
        ModeloSintetico m(3, 0);
        m.cab->bProtegido = 1;
        m.cab->senha.nFormaSenha = c.forma;
        m.cab->senha.nIteracoesSenha = c.iteracoes;
        std::strcpy(m.cab->szSenha, c.legada);
        EXPECT_EQ(SenhaArmazenadaValida(*m.cab), c.valida) << c.nome;
        // A form that cannot be checked must refuse every input, the empty one included.
        if (!c.valida) {
            EXPECT_FALSE(ConfereSenha(*m.cab, "")) << c.nome;
            EXPECT_FALSE(ConfereSenha(*m.cab, "qualquer")) << c.nome;
        }
    }
}

TEST(TentativasSenha, ThirdPressCancelsEvenWithTheRightPassword) {
    ModeloSintetico m(3, 0);
    std::strcpy(m.cab->szSenha, "abcdef");
    using R = TentativasSenha::Resultado;
    TentativasSenha t;
    EXPECT_EQ(t.Confirma(*m.cab, "errada"), R::Recusada);
    EXPECT_EQ(t.Confirma(*m.cab, "outra1"), R::Recusada);
    // The object counts presses across calls, so the third is cancelled even though its text is
    // right. A new object starts the count again.
    EXPECT_EQ(t.Confirma(*m.cab, "abcdef"), R::Cancelada);

    TentativasSenha u;
    EXPECT_EQ(u.Confirma(*m.cab, "errada"), R::Recusada);
    // A right password on the second press is still accepted.
    EXPECT_EQ(u.Confirma(*m.cab, "abcdef"), R::Aceita);
}

TEST(SenhaSessao, KeepsTheTextUntilCleared) {
    // A new session starts empty; Define replaces the text, and after Limpa, Texto gives an empty
    // string.
    SenhaSessao s;
    EXPECT_TRUE(s.Vazia());
    s.Define("segredo");
    EXPECT_EQ(s.Texto(), "segredo");
    s.Define("outra");
    EXPECT_EQ(s.Texto(), "outra");
    s.Limpa();
    EXPECT_TRUE(s.Vazia());
    EXPECT_EQ(s.Texto(), "");
}

} // namespace
