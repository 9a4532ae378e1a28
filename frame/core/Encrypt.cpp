/*
 * Implements the score cipher. Each character code becomes four decimal digits, and each two-digit
 * number becomes a two-character pair from a table built from the prepared key. EncryptText looks
 * pairs up by index, while DecryptText searches the table for each cipher pair, rebuilds the digit
 * string and folds every four digits back into a byte. Both functions build the table anew from
 * the key on each call.
 */
#include "Encrypt.h"

#include <algorithm>

namespace {

// The 100 two-character pairs of the prepared key: with m alphabet characters, pair i*m+j is
// alphabet[i] followed by alphabet[j], until 100 pairs exist.
struct PairTable
{
    std::array<std::array<char, 2>, 100> pairs{};

    explicit PairTable(std::string_view key)
    {
        const PreparedCipherKey k = PrepareCipherKey(key);
        // PrepareCipherKey marks only empty or over-long keys invalid, so these two messages cover
        // every invalid case.
        if (!k.valid)
            throw ECipherError(key.empty() ? "empty cipher key" : "cipher key longer than 255 characters");
        // A 10-character alphabet fills rows i = 0..9 exactly. With m = 12 there are 8 full rows
        // of 12 and then 4 pairs of row 8, so i never passes the prepared size.
        const int m = std::min(k.size, 100);
        int n = 0;
        for (int i = 0; n < 100; ++i)
            for (int j = 0; j < m && n < 100; ++j, ++n)
                pairs[std::size_t(n)] = {char(k.chars[std::size_t(i)]), char(k.chars[std::size_t(j)])};
    }

    int find(char a, char b) const
    {
        // The prepared key has no repeats, so every pair in the table is distinct and the first
        // match is the only one.
        for (int d = 0; d < 100; ++d)
            if (pairs[std::size_t(d)][0] == a && pairs[std::size_t(d)][1] == b)
                return d;
        return -1;
    }
};

} // namespace

std::string EncryptText(std::string_view plain, std::string_view key)
{
    if (plain.empty())
        throw ECipherError("empty text");
    const PairTable table(key);
    std::string out;
    out.reserve(plain.size() * 4);
    for (char ch : plain) {
        // 'A' (65) splits into code / 100 = 0 and code % 100 = 65, so it is written as pair 0
        // followed by pair 65.
        const unsigned code = static_cast<unsigned char>(ch); // four digits: 0 0 h t, h t < 100
        const auto &high = table.pairs[code / 100];
        const auto &low = table.pairs[code % 100];
        out.append(high.data(), 2);
        out.append(low.data(), 2);
    }
    return out;
}

std::string DecryptText(std::string_view cipher, std::string_view key)
{
    if (cipher.empty())
        throw ECipherError("empty cipher text");
    const PairTable table(key);
    std::string digits;
    digits.reserve(cipher.size());
    // Pairs are read only at even offsets, so one inserted or dropped character shifts every later
    // pair.
    for (std::size_t i = 0; i + 1 < cipher.size(); i += 2) {
        const int d = table.find(cipher[i], cipher[i + 1]);
        if (d >= 0) {
            digits.push_back(char('0' + d / 10));
            digits.push_back(char('0' + d % 10));
        }
    }
    // A last single character is a group of its own; no pair matches it.
    if (digits.empty())
        throw ECipherError("cipher text holds no pair of the key");
    std::string out;
    out.reserve(digits.size() / 4 + 1);
    // Each group of four digits rebuilds one value, and a shorter last group still yields a
    // character. The % 256 keeps values such as 9999, which arise once skipped pairs misalign the
    // digits, inside a byte.
    for (std::size_t i = 0; i < digits.size(); i += 4) {
        unsigned value = 0;
        for (std::size_t j = i; j < std::min(i + 4, digits.size()); ++j)
            value = value * 10 + unsigned(digits[j] - '0');
        out.push_back(char(value % 256));
    }
    return out;
}
