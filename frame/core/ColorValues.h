/*
 * Defines the pack's colour integers, with red in the low byte and blue in bits 16-23, plus
 * flagged system colour values and a case-insensitive table from colour names to values. rgb, red,
 * green and blue pack and unpack the channels. fromName scans kNames in order, so the first
 * matching entry wins.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// Colours are 32-bit integers 0x00BBGGRR; negative values (0xFF0000nn) name system colours.
namespace KColor {
inline constexpr int Black = 0x000000;
// The values follow the BGR layout: Maroon holds 0x80 in the low (red) byte, while Navy holds 0x80
// in the blue byte.
inline constexpr int Maroon = 0x000080;
inline constexpr int Green = 0x008000;
inline constexpr int Olive = 0x008080;
inline constexpr int Navy = 0x800000;
inline constexpr int Purple = 0x800080;
inline constexpr int Teal = 0x808000;
inline constexpr int Gray = 0x808080;
inline constexpr int Silver = 0xC0C0C0;
inline constexpr int Red = 0x0000FF;
inline constexpr int Lime = 0x00FF00;
inline constexpr int Yellow = 0x00FFFF;
inline constexpr int Blue = 0xFF0000;
inline constexpr int Fuchsia = 0xFF00FF;
inline constexpr int Aqua = 0xFFFF00;
inline constexpr int White = 0xFFFFFF;
inline constexpr int MoneyGreen = 0xC0DCC0;
inline constexpr int SkyBlue = 0xF0CAA6;
inline constexpr int Cream = 0xF0FBFF;
inline constexpr int MedGray = 0xA4A0A0;

// The flag fills the top byte, so every system colour is a negative int. The cast from unsigned
// gives exactly that bit pattern.
inline constexpr int SystemColorFlag = static_cast<int>(0xFF000000u);
// The index is ORed in without masking, and colorFromInt reads back only the low byte of the
// result.
inline constexpr int system(int index) { return SystemColorFlag | index; }
inline constexpr int BtnFace = system(15);
inline constexpr int Window = system(5);
inline constexpr int WindowText = system(8);
inline constexpr int Highlight = system(13);
inline constexpr int HighlightText = system(14);
inline constexpr int BtnText = system(18);

// rgb(0x12, 0x34, 0x56) gives 0x563412, whose red is 0x12 and blue is 0x56. No channel is masked,
// so each argument must lie in 0..255.
inline constexpr int rgb(int r, int g, int b) { return (b << 16) | (g << 8) | r; }
inline constexpr int red(int c) { return c & 0xFF; }
inline constexpr int green(int c) { return (c >> 8) & 0xFF; }
inline constexpr int blue(int c) { return (c >> 16) & 0xFF; }

struct Named
{
    std::string_view name;
    int value;
};
// The colour names of the class library ("clRed", "clBtnFace", ...).
inline constexpr Named kNames[] = {
    {"clBlack", Black},   {"clMaroon", Maroon},   {"clGreen", Green},       {"clOlive", Olive},
    {"clNavy", Navy},     {"clPurple", Purple},   {"clTeal", Teal},         {"clGray", Gray},
    {"clSilver", Silver}, {"clRed", Red},         {"clLime", Lime},         {"clYellow", Yellow},
    {"clBlue", Blue},     {"clFuchsia", Fuchsia}, {"clAqua", Aqua},         {"clWhite", White},
    {"clMoneyGreen", MoneyGreen}, {"clSkyBlue", SkyBlue}, {"clCream", Cream}, {"clMedGray", MedGray},
    {"clLtGray", Silver}, {"clDkGray", Gray},     {"clBtnFace", BtnFace},   {"clWindow", Window},
    {"clWindowText", WindowText}, {"clHighlight", Highlight}, {"clHighlightText", HighlightText},
    {"clBtnText", BtnText},
};

// The value of a colour name, compared case-insensitively; nothing for an unknown name.
inline std::optional<int> fromName(std::string_view name)
{
    // A name of a different length is rejected before any characters are compared. Only ASCII A-Z
    // is lowered, so "CLRED" finds clRed, while other bytes must match exactly. clLtGray and
    // clDkGray share their values with clSilver and clGray.
    for (const Named &n : kNames) {
        if (n.name.size() != name.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) {
            auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
            same = lower(n.name[i]) == lower(name[i]);
        }
        if (same)
            return n.value;
    }
    return std::nullopt;
}
} // namespace KColor
