/*
 * Parses the "name;colour;size;cells" piece lines into TPiece boxes and holds the built-in set.
 * splitFields and trimmed return string_views into the caller's text, so their results live only
 * as long as that text.
 */
#include "LavinaPiece.h"

#include "core/ColorValues.h"

#include <algorithm>
#include <cstdint>

namespace {
// Every ';' starts a new field and empty fields are kept, so "a;;b" gives three fields and a line
// with no ';' gives one.
std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t semi = line.find(';', start);
        if (semi == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, semi - start));
        start = semi + 1;
    }
}

std::string_view trimmed(std::string_view s)
{
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

bool TPiece::isEmpty() const
{
    for (int x = 1; x <= Size; ++x)
        for (int y = 1; y <= Size; ++y)
            if (Cells[x][y])
                return false;
    return true;
}

std::string TPiece::cellText() const
{
    std::string text;
    for (int y = 1; y <= Size; ++y) {
        if (y > 1)
            text += '/';
        for (int x = 1; x <= Size; ++x)
            text += Cells[x][y] ? '1' : '0';
    }
    return text;
}

bool parseDefinitionInteger(std::string_view text, int &value)
{
    text = trimmed(text);
    if (text.empty())
        return false;
    // The hex form takes at most 8 digits and no sign, so "$FF" gives 255.
    if (text.front() == '$') {
        text.remove_prefix(1);
        if (text.empty() || text.size() > 8)
            return false;
        std::uint32_t v = 0;
        for (char c : text) {
            const int d = hexDigit(c);
            if (d < 0)
                return false;
            v = (v << 4) | std::uint32_t(d);
        }
        value = static_cast<int>(v);
        return true;
    }
    bool negative = false;
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Up to 10 digits are summed in 64 bits and then range-checked, so "-2147483648" passes and
    // "2147483648" fails. value is written only on success.
    if (text.empty() || text.size() > 10)
        return false;
    std::int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    if (negative)
        v = -v;
    if (v < INT32_MIN || v > INT32_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

std::string cellField(std::string_view line)
{
    const auto fields = splitFields(line);
    return fields.size() > 3 ? std::string(fields[3]) : std::string();
}

TPiece parsePieceDefinition(std::string_view line)
{
    const auto fields = splitFields(line);
    auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string_view(); };

    TPiece piece;
    // The name and the cells field are used untrimmed, so spaces there count; only the colour and
    // size are trimmed.
    piece.Name = std::string(field(0));

    const std::string_view colour = trimmed(field(1));
    int value = 0;
    if (auto named = KColor::fromName(colour))
        piece.Color = *named;
    else if (parseDefinitionInteger(colour, value))
        piece.Color = value;
    else
        piece.Color = KColor::White;

    int size = 4;
    if (!parseDefinitionInteger(field(2), size))
        size = 4;
    piece.Size = std::clamp(size, 1, TPiece::MaxSize);

    const std::string_view cells = field(3);
    const int n = piece.Size;
    // Character i goes to column i % n + 1 and row i / n + 1. For "Block;clRed;2;1111" the four
    // characters fill (1,1), (2,1), (1,2) and (2,2), and a short field leaves the rest empty.
    for (int i = 0; i < n * n && i < int(cells.size()); ++i)
        piece.Cells[i % n + 1][i / n + 1] = cells[std::size_t(i)] == '1';
    return piece;
}

const std::vector<std::string> &defaultPieceText()
{
    // The list is built once, on the first call, and the returned reference stays valid for the
    // rest of the program.
    static const std::vector<std::string> lines = {
        "Stick;clWhite;4;0100010001000100",
        "Block;clRed;2;1111",
        "Z;clLime;3;110011000",
        "S;clAqua;3;011110000",
        "T;clFuchsia;3;010111000",
        "L;clBlue;3;010010011",
        "Inverse L;clYellow;3;010010110",
    };
    return lines;
}
