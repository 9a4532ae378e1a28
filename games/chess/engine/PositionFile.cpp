/*
 * Parses position-list text into PositionRow records. Each non-blank, non-'#' line is trimmed and
 * split on ';', and its FEN, depth and count are checked. The first bad line stops the whole read
 * with a "name:line: reason" message.
 */
#include "PositionFile.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace {

std::string trimmed(const std::string &s)
{
    // Spaces, tabs and carriage returns count as blanks, so Windows line ends are dropped.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

template <typename T>
bool number(const std::string &field, T &out)
{
    const char *end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, out);
    // The whole field must be consumed, so "12x" and an empty field both fail.
    return ec == std::errc() && ptr == end;
}

bool fail(std::string *error, const std::string &name, int line, const std::string &why)
{
    if (error)
        *error = name + ":" + std::to_string(line) + ": " + why;
    return false;
}

} // namespace

bool PositionRow::hasTag(const std::string &tag) const
{
    return std::find(extra.begin(), extra.end(), tag) != extra.end();
}

bool parsePositionList(const std::string &text, const std::string &name, std::vector<PositionRow> &rows,
                       std::string *error)
{
    // Rows collect in a local vector and replace rows only at the end, so a failure leaves the
    // caller's list untouched.
    std::vector<PositionRow> out;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        // line counts every line read, blank and comment lines too, so messages match the file.
        ++line;
        const std::string content = trimmed(raw);
        // Trimming first means an indented '#' line is also a comment.
        if (content.empty() || content[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream parts(content);
        for (std::string field; std::getline(parts, field, ';');)
            fields.push_back(trimmed(field));
        if (fields.size() < 3)
            return fail(error, name, line, "expected \"FEN; depth; count\"");
        PositionRow row;
        row.line = line;
        row.fenText = fields[0];
        std::string why;
        if (!parseFen(row.fenText, row.position, &why))
            return fail(error, name, line, "bad FEN: " + why);
        if (!number(fields[1], row.depth) || row.depth < 0 || row.depth > 60)
            return fail(error, name, line, "the depth is not a number from 0 to 60");
        if (!number(fields[2], row.count))
            return fail(error, name, line, "the count is not a whole number");
        // Any fields past the count become tags for hasTag.
        row.extra.assign(fields.begin() + 3, fields.end());
        out.push_back(std::move(row));
    }
    rows = std::move(out);
    return true;
}

bool readPositionFile(const std::string &path, std::vector<PositionRow> &rows, std::string *error)
{
    // Binary mode keeps '\r' in the text; trimmed removes it later.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error)
            *error = path + ": cannot be opened";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parsePositionList(text.str(), path, rows, error);
}
