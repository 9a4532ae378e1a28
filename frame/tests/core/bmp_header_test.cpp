#include "core/BmpHeader.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {
void put16(std::string &b, std::size_t at, std::uint32_t v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}
void put32(std::string &b, std::size_t at, std::uint32_t v)
{
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

// The 54 header bytes of an uncompressed bitmap, without its rows.
std::string header(std::int32_t width, std::int32_t height, std::uint32_t bits)
{
    std::string b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 10, 54);
    put32(b, 14, 40);
    put32(b, 18, std::uint32_t(width));
    put32(b, 22, std::uint32_t(height));
    put16(b, 26, 1);
    put16(b, 28, bits);
    put32(b, 30, 0);
    return b;
}
} // namespace

TEST(BmpHeader, FieldsAreLittleEndianAndRowsPaddedToWords)
{
    std::string b = header(3, -2, 24);
    put32(b, 30, 3);
    put32(b, 10, 0x01020304);
    const Bmp::Header h = Bmp::readHeader(b);
    EXPECT_TRUE(h.signature);
    EXPECT_TRUE(h.hasInfo);
    EXPECT_EQ(h.dataOffset, 0x01020304u);
    EXPECT_EQ(h.infoSize, 40u);
    EXPECT_EQ(h.width, 3);
    EXPECT_EQ(h.rawHeight, -2);
    EXPECT_EQ(h.height(), 2); // stored top-down
    EXPECT_EQ(h.planes, 1u);
    EXPECT_EQ(h.bitCount, 24u);
    EXPECT_EQ(h.compression, 3u);
    EXPECT_EQ(Bmp::u16(b, 28), 24u);
    EXPECT_EQ(Bmp::u32(b, 10), 0x01020304u);

    struct Case
    {
        std::int32_t width;
        std::uint32_t bits;
        std::int64_t stride;
    };
    const Case cases[] = {
        {3, 24, 12}, {4, 24, 12}, {1, 1, 4}, {33, 1, 8}, {5, 32, 20}, {0, 24, 0}, {-4, 24, 0}, {7, 0, 0},
        // A width that overflows 32 bits once multiplied by the bit count.
        {0x7FFFFFFF, 32, std::int64_t(0x7FFFFFFF) * 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(Bmp::readHeader(header(c.width, 1, c.bits)).stride(), c.stride);
    }
    EXPECT_EQ(Bmp::readHeader(header(1, std::numeric_limits<std::int32_t>::min(), 24)).height(), std::int64_t(1) << 31);
}

// A cut-off or foreign file is read within its bytes: what lies past the end reads as 0.
TEST(BmpHeader, ShortOrForeignBytesReadAsZeroPastTheirEnd)
{
    const std::string whole = header(300, 200, 32);
    struct Case
    {
        const char *name;
        std::string bytes;
        bool signature;
        bool hasInfo;
        std::int32_t width;
        std::int32_t rawHeight;
    };
    const Case cases[] = {
        {"empty", std::string(), false, false, 0, 0},
        {"one byte", "B", false, false, 0, 0},
        {"file header only", whole.substr(0, 14), true, false, 0, 0},
        {"width cut in half", whole.substr(0, 20), true, false, 0, 0},
        {"no bit count", whole.substr(0, 28), true, false, 300, 200},
        {"53 bytes", whole.substr(0, 53), true, false, 300, 200},
        {"whole", whole, true, true, 300, 200},
        {"not a bitmap", "GIF89a" + whole.substr(6), false, true, 300, 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A heap block of exactly the file's size, so a read past its end is caught by the sanitizer.
        const std::vector<char> block(c.bytes.begin(), c.bytes.end());
        const std::string_view bytes(block.data(), block.size());
        const Bmp::Header h = Bmp::readHeader(bytes);
        EXPECT_EQ(h.signature, c.signature);
        EXPECT_EQ(h.hasInfo, c.hasInfo);
        EXPECT_EQ(h.width, c.width);
        EXPECT_EQ(h.rawHeight, c.rawHeight);
        EXPECT_EQ(Bmp::u32(bytes, bytes.size() - std::min<std::size_t>(bytes.size(), 3)), 0u);
        EXPECT_EQ(Bmp::u16(bytes, bytes.size()), 0u);
        EXPECT_EQ(Bmp::u32(bytes, std::size_t(-2)), 0u);
    }
    // The info header of an older, smaller kind is not taken for the usual one.
    std::string core = whole;
    put32(core, 14, 12);
    EXPECT_FALSE(Bmp::readHeader(core).hasInfo);
}
