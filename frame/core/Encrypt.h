#pragma once
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

// The score cipher. A text of 8-bit characters becomes four cipher characters per character,
// drawn from the alphabet the key prepares, and back. Both directions are pure functions.
//
//   std::string cipher = EncryptText("00001234", key);   // 32 characters
//   std::string plain  = DecryptText(cipher, key);       // "00001234"
//
// An empty text, a cipher text none of whose pairs belongs to the key, and an empty or too long
// key throw ECipherError; the caller decides what the player sees. Unknown pairs among known
// ones are skipped, so a damaged cipher text comes back garbled rather than failing.

class ECipherError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The longest key the preparation accepts.
inline constexpr std::size_t kMaxCipherKeyLength = 255;

// The key after preparation: shifted by its length, repeats removed, extended to ten characters
// when shorter. Its first (at most 100) characters are the cipher alphabet.
struct PreparedCipherKey
{
    std::array<unsigned char, 256> chars{};
    int size = 0;
    bool valid = false; // false for an empty or too long key

    constexpr bool contains(unsigned char c) const
    {
        for (int i = 0; i < size; ++i)
            if (chars[std::size_t(i)] == c)
                return true;
        return false;
    }
};

constexpr PreparedCipherKey PrepareCipherKey(std::string_view key)
{
    PreparedCipherKey k;
    if (key.empty() || key.size() > kMaxCipherKeyLength)
        return k;
    const unsigned shift = unsigned(key.size());
    for (char ch : key) {
        const auto c = static_cast<unsigned char>((static_cast<unsigned char>(ch) + shift) % 256u);
        if (!k.contains(c))
            k.chars[std::size_t(k.size++)] = c;
    }
    if (k.size < 10) {
        const unsigned step = unsigned(k.size);
        unsigned c = (k.chars[0] + step) % 256u;
        // The step is below 10, so the walk meets at least 32 different codes: it always ends.
        while (k.size < 10) {
            c = (c + step) % 256u;
            if (!k.contains(static_cast<unsigned char>(c)))
                k.chars[std::size_t(k.size++)] = static_cast<unsigned char>(c);
        }
    }
    k.valid = true;
    return k;
}

// True when every character of the prepared key survives a value of the settings file: no zero
// byte, no line break or other white space (values are trimmed), no quote (a value wrapped in
// quotes loses them).
constexpr bool CipherKeyFitsSettingsFile(std::string_view key)
{
    const PreparedCipherKey k = PrepareCipherKey(key);
    if (!k.valid)
        return false;
    for (int i = 0; i < k.size; ++i) {
        const unsigned char c = k.chars[std::size_t(i)];
        if (c == 0 || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' ' || c == '"'
            || c == '\'')
            return false;
    }
    return true;
}

std::string EncryptText(std::string_view plain, std::string_view key);
std::string DecryptText(std::string_view cipher, std::string_view key);
