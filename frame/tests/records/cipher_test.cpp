// The score cipher: known answers worked out by hand from the rules, round trips over a table
// of texts and keys, the length rule, damaged and empty input, and the key check of the build.
#include "records/ScoreKey.h"
#include "core/Encrypt.h"

#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace {

std::string repeated(char c, int n)
{
    return std::string(std::size_t(n), c);
}

std::string allBytes()
{
    std::string s;
    for (int c = 1; c < 256; ++c)
        s.push_back(char(c));
    return s;
}

} // namespace

// Preparing the key, by hand:
//  "abc"  (3): shift +3 -> "def"; L = 3, c = 'd'+3 = 103; steps 106 'j', 109 'm', 112 'p',
//              115 's', 118 'v', 121 'y', 124 '|'  ->  A = "defjmpsvy|"   (the 'g' of the start
//              value itself is never taken)
//  "aab"  (3): shift +3 -> "dde" -> "de"; L = 2, c = 'd'+2 = 102; steps 104 'h' .. 118 'v'
//              ->  A = "dehjlnprtv"
//  255 x 'a':  shift +255 = -1 mod 256 -> "`"; L = 1, c = 96+1 = 97; steps 98 'b' .. 106 'j'
//              ->  A = "`bcdefghij"
//  "ABCDEFGHIJK" (11): shift +11 -> "LMNOPQRSTUV", m = 11, pair i*11+j = A[i]A[j]
struct KnownAnswer
{
    std::string key;
    std::string plain;
    std::string cipher;
};

class CipherKnownAnswer : public ::testing::TestWithParam<KnownAnswer>
{
};

TEST_P(CipherKnownAnswer, EnciphersAndDeciphers)
{
    const KnownAnswer &k = GetParam();
    EXPECT_EQ(EncryptText(k.plain, k.key), k.cipher);
    EXPECT_EQ(DecryptText(k.cipher, k.key), k.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CipherKnownAnswer,
    ::testing::Values(
        // 'A' = 65 -> "0065" -> P[00] P[65] = "dd" + A[6]A[5] = "dd" "sp"
        KnownAnswer{"abc", "A", "ddsp"},
        // "abc" -> 0097 0098 0099 -> dd A[9]A[7], dd A[9]A[8], dd A[9]A[9]
        KnownAnswer{"abc", "abc", "dd|vdd|ydd||"},
        // '0' = 48 -> "0048" -> "dd" + A[4]A[8] = "lt"
        KnownAnswer{"aab", "0", "ddlt"},
        // 'A' -> "``" + A[6]A[5] = "gf"
        KnownAnswer{repeated('a', 255), "A", "``gf"},
        // 'A' -> P[0] = "LL", P[65] = P[5*11+10] = A[5]A[10] = "QV"
        KnownAnswer{"ABCDEFGHIJK", "A", "LLQV"},
        // 255 -> "0255" -> P[2] = P[0*11+2] = "LN", P[55] = P[5*11+0] = "QL"
        KnownAnswer{"ABCDEFGHIJK", "\xff", "LNQL"}));

TEST(Cipher, RoundTripsForEveryTextAndKey)
{
    std::string hundredDistinct; // more than 100 alphabet characters: only the first 100 count
    for (int i = 0; i < 120; ++i)
        hundredDistinct.push_back(char(i < 62 ? "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"[i]
                                              : 128 + i));
    const std::vector<std::string> keys{
        "a",           "ab",          "zzz",        "aab",      "0123456789", // 10: no extension
        "Rq7Tmb3XkW5", "ABCDEFGHIJK", "aaaaaaaaaaa", // 11 equal characters: extended
        repeated('x', 255), allBytes(), hundredDistinct, std::string(scoreKey())};
    const std::vector<std::string> texts{"0",        "00000000", "99999999", "000000001500", "99:59:59",
                                         "9999",     "Jelenleg nincs eredm\xe9ny!", std::string(1, '\0'),
                                         allBytes() + std::string(1, '\0')};
    for (const std::string &key : keys) {
        for (const std::string &text : texts) {
            const std::string cipher = EncryptText(text, key);
            EXPECT_EQ(cipher.size(), text.size() * 4) << "key length " << key.size();
            EXPECT_EQ(DecryptText(cipher, key), text) << "key length " << key.size();
        }
    }
}

TEST(Cipher, EightCharactersGiveThirtyTwo)
{
    for (const char *text : {"00000000", "12345678", "ABCDEFGH"})
        EXPECT_EQ(EncryptText(text, scoreKey()).size(), 32u) << text;
}

TEST(Cipher, OrderOfTheKeyMatters)
{
    EXPECT_NE(EncryptText("00001234", "abcdefghijk"), EncryptText("00001234", "bacdefghijk"));
}

TEST(Cipher, CipherTextUsesOnlyPreparedKeyCharacters)
{
    const PreparedCipherKey k = PrepareCipherKey(scoreKey());
    for (char c : EncryptText("00123456", scoreKey()))
        EXPECT_TRUE(k.contains(static_cast<unsigned char>(c)));
}

TEST(Cipher, DamagedCipherTextComesBackGarbled)
{
    // Key "abc": A = "defjmpsvy|"; "ddsp" is "A".
    struct Case
    {
        std::string cipher;
        std::string plain;
    };
    const std::vector<Case> cases{
        {"ddXXsp", "A"},                 // an unknown pair is skipped
        {"ddspd", "A"},                  // a last single character matches nothing
        {"ddspdd", std::string("A\0", 2)}, // digits 0065 00: the short last group is a character
        {"dsp", std::string(1, '\6')},   // "ds" = P[06], "p" alone: digits "06"
        {"||||", "\x0f"},                // digits 9999: 9999 mod 256 = 15
    };
    for (const Case &c : cases)
        EXPECT_EQ(DecryptText(c.cipher, "abc"), c.plain) << c.cipher;
}

TEST(Cipher, EmptyOrUnreadableInputThrows)
{
    EXPECT_THROW(EncryptText("", "abc"), ECipherError);
    EXPECT_THROW(DecryptText("", "abc"), ECipherError);
    EXPECT_THROW(DecryptText("zz", "abc"), ECipherError);   // no pair of the key
    EXPECT_THROW(DecryptText("d", "abc"), ECipherError);    // a single character
    EXPECT_THROW(EncryptText("0", ""), ECipherError);
    EXPECT_THROW(EncryptText("0", repeated('a', 256)), ECipherError);
}

// The key check of the configuration and the one compiled into the frame must agree.
TEST(ScoreKeyCheck, ConfigureAndCompileTimeChecksAgree)
{
    struct Case
    {
        std::string key;
        bool fits;
    };
    const std::vector<Case> cases{
        {std::string(scoreKey()), true},
        {"abc", true},
        {"aaaaaaaaaaa", true},
        {repeated('0', 208), false}, // '0' + 208 = 256: a zero byte
        {repeated('a', 191), false}, // 'a' + 191 = 288 = 32: a space
        {repeated('Z', 200), false}, // 'Z' + 200 = 290 = 34: a quote
        {repeated('z', 250), true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CipherKeyFitsSettingsFile(c.key), c.fits) << c.key;
        QProcess cmake;
        cmake.start(QStringLiteral(KORIMBO_CMAKE_COMMAND),
                    {QStringLiteral("-DKEY=") + QString::fromStdString(c.key), QStringLiteral("-P"),
                     QStringLiteral(KORIMBO_SCORE_KEY_CHECK)});
        ASSERT_TRUE(cmake.waitForFinished(30000));
        EXPECT_EQ(cmake.exitCode() == 0, c.fits) << c.key << "\n" << cmake.readAllStandardError().toStdString();
    }
}
