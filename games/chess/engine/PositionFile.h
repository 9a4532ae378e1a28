#pragma once
#include "Fen.h"

#include <cstdint>
#include <string>
#include <vector>

// One row of a position list: "FEN; depth; count", optionally followed by more fields
// ("engine-only" and the like). Blank lines and lines starting with '#' are skipped.
struct PositionRow
{
    int line = 0; // 1-based line number in the file
    std::string fenText;
    FenPosition position;
    int depth = 0;
    std::uint64_t count = 0;
    std::vector<std::string> extra;

    bool hasTag(const std::string &tag) const;
};

// Reads a whole list; false (with the file name, line and reason in *error) when the file cannot
// be read or any row is malformed, so that a damaged list never runs half a bench.
bool readPositionFile(const std::string &path, std::vector<PositionRow> &rows, std::string *error);
// The same for text already in memory; name is used in messages.
bool parsePositionList(const std::string &text, const std::string &name, std::vector<PositionRow> &rows,
                       std::string *error);
