// The updater's change list (changes.txt, Windows-1250 text from the download server): any bytes
// decode to one character each, and encoding the text again gives the bytes back, so nothing the
// server sends is lost or mangled on its way to the memo.
//
// Input: the downloaded bytes.
#include "FuzzSupport.h"

#include "app/Cp1250.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytes(data, size);
    const QString text = Cp1250::decode(bytes);
    if (text.size() != bytes.size())
        fuzz::fail("a byte did not decode to one character");
    for (QChar ch : text)
        if (ch.isSurrogate() || ch.isNull() != (ch.unicode() == 0))
            fuzz::fail("a decoded character that is not a whole character");
    if (Cp1250::encode(text) != bytes)
        fuzz::fail("the decoded text does not encode back to its bytes");
    return 0;
}
