/*
 * Reads the little-endian fields of a bitmap file header byte by byte, so the host's byte order
 * does not matter, and computes the row stride from the width and bit count. readHeader reads each
 * field at its fixed offset, and any field beyond the buffer reads as 0 instead of failing.
 */
#include "core/BmpHeader.h"

namespace Bmp {

namespace {
std::uint32_t u8(std::string_view bytes, std::size_t at)
{
    return at < bytes.size() ? std::uint32_t(static_cast<unsigned char>(bytes[at])) : 0;
}
} // namespace

std::uint32_t u16(std::string_view bytes, std::size_t at)
{
    // The first test keeps bytes.size() - at from wrapping around when at lies past the end.
    if (at > bytes.size() || bytes.size() - at < 2)
        return 0;
    return u8(bytes, at) | (u8(bytes, at + 1) << 8);
}

std::uint32_t u32(std::string_view bytes, std::size_t at)
{
    if (at > bytes.size() || bytes.size() - at < 4)
        return 0;
    return u16(bytes, at) | (u16(bytes, at + 2) << 16);
}

std::int64_t Header::stride() const
{
    if (width <= 0 || bitCount == 0)
        return 0;
    // Each row is padded to whole 4-byte words: a width of 10 at 24 bits is 240 bits, (240+31)/32
    // = 8 words, so the stride is 32 bytes. The 64-bit arithmetic keeps a huge width from
    // overflowing.
    return ((std::int64_t(width) * bitCount + 31) / 32) * 4;
}

Header readHeader(std::string_view bytes)
{
    Header h;
    h.signature = bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
    h.dataOffset = u32(bytes, 10);
    h.infoSize = u32(bytes, 14);
    h.width = std::int32_t(u32(bytes, 18));
    h.rawHeight = std::int32_t(u32(bytes, 22));
    h.planes = u16(bytes, 26);
    h.bitCount = u16(bytes, 28);
    h.compression = u32(bytes, 30);
    // hasInfo requires all 54 bytes to be present, because the fields above silently read 0 when
    // the buffer is short.
    h.hasInfo = bytes.size() >= 54 && h.infoSize >= 40;
    return h;
}

} // namespace Bmp
