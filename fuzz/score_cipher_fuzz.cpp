// The score cipher's decipherer, fed the stored cipher text of a record: any text either
// deciphers or fails with ECipherError, and under any usable key a text enciphered and
// deciphered again comes back unchanged.
//
// Input: byte 0 is the length of a key that follows (0: the pack's score key); the rest is the
// cipher text.
#include "FuzzSupport.h"

#include "core/Encrypt.h"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t keyLength = std::min<std::size_t>(data[0], size - 1);
    const auto *chars = reinterpret_cast<const char *>(data);
    const std::string_view key = keyLength == 0 ? std::string_view(KORIMBO_SCORE_KEY)
                                                : std::string_view(chars + 1, keyLength);
    const std::string_view text(chars + 1 + keyLength, size - 1 - keyLength);

    try {
        const std::string plain = DecryptText(text, key);
        // Four characters of cipher text per plain character, unknown pairs dropped.
        if (plain.empty() || plain.size() > text.size() / 4 + 1)
            fuzz::fail("deciphered text of an impossible length");
    } catch (const ECipherError &) {
    }

    if (!text.empty() && PrepareCipherKey(key).valid) {
        const std::string cipher = EncryptText(text, key);
        if (cipher.size() != text.size() * 4)
            fuzz::fail("cipher text is not four characters per plain character");
        if (DecryptText(cipher, key) != text)
            fuzz::fail("a text enciphered and deciphered again changed");
    }
    return 0;
}
