#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

// The header of a Windows bitmap file, read from the file's bytes. Its numbers are little-endian.
// A field that lies wholly or partly past the end of the bytes reads as 0, so a short or cut-off
// file never makes a reader look outside its data; the caller decides what a short file means.
//
//   const Bmp::Header h = Bmp::readHeader({bytes.constData(), size_t(bytes.size())});
//   if (h.signature && h.hasInfo && h.compression == 0) ... h.width, h.height(), h.stride() ...
namespace Bmp {

// An unsigned 16- or 32-bit little-endian number at byte `at`.
std::uint32_t u16(std::string_view bytes, std::size_t at);
std::uint32_t u32(std::string_view bytes, std::size_t at);

struct Header
{
    bool signature = false;       // the bytes begin with "BM"
    bool hasInfo = false;         // the bytes hold the 54-byte file and info headers whole and the
                                  // info header is the usual kind (at least 40 bytes)
    std::uint32_t dataOffset = 0; // where the pixel rows begin
    std::uint32_t infoSize = 0;
    std::int32_t width = 0;
    std::int32_t rawHeight = 0;   // negative: the rows are stored top-down
    std::uint32_t planes = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = 0;

    std::int64_t height() const { return rawHeight < 0 ? -std::int64_t(rawHeight) : std::int64_t(rawHeight); }
    // Bytes per stored row, padded to whole 32-bit words; 0 when the width or the bit count is
    // not above 0.
    std::int64_t stride() const;
};

Header readHeader(std::string_view bytes);

} // namespace Bmp
