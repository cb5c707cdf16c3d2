/*
 * Renders a table from the same cells in two ways: padded columns for people and comma-separated
 * lines for other programs. The padded form takes two passes, since the widest cell of a column
 * must be known before its first line is written.
 */
#include "TableText.h"

#include <algorithm>

namespace lab {

namespace {

std::string CsvField(const std::string& text) {
    // Only a comma, a quote or a line feed makes quoting necessary; quotes inside are then
    // doubled.
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

void AddRow(const std::vector<std::string>& cells, const std::vector<std::size_t>& widths, std::string& out) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The width must be at least the cell's size, as this subtraction is unsigned; TableAsText
        // measures before it adds rows.
        const std::size_t pad = widths[i] - cells[i].size();
        // The key column reads left to right; numbers line up on the right.
        out += i == 0 ? cells[i] + std::string(pad, ' ') : std::string(pad, ' ') + cells[i];
        out += i + 1 < cells.size() ? "  " : "\n";
    }
}

}  // namespace

std::string TableAsText(const LabTable& table) {
    std::vector<std::size_t> widths(table.columns.size(), 0);
    for (std::size_t i = 0; i < table.columns.size(); ++i) widths[i] = table.columns[i].size();
    for (const auto& row : table.rows) {
        for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    }
    std::string out = table.title + "\n";
    AddRow(table.columns, widths, out);
    for (const auto& row : table.rows) AddRow(row, widths, out);
    return out;
}

std::string TableAsCsv(const LabTable& table) {
    std::string out;
    const auto line = [&out](const std::vector<std::string>& cells) {
        // The last cell brings the line end, so a row without cells writes nothing.
        for (std::size_t i = 0; i < cells.size(); ++i) out += CsvField(cells[i]) + (i + 1 < cells.size() ? "," : "\n");
    };
    line(table.columns);
    for (const auto& row : table.rows) line(row);
    return out;
}

}  // namespace lab
