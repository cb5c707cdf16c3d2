/*
 * Joins two reports into one of the same shape. Texts and flagged runs are listed one after the
 * other with an "A: " or "B: " prefix, while sections, charts and tables are paired by position.
 * Within a paired table, rows are matched by their first cell and every other column becomes
 * three. The first report sets titles and column names.
 */
#include "CompareReports.h"

#include <charconv>
#include <optional>

#include "Stats.h"

namespace lab {

namespace {

// A row one side lacks: the cell of the table writers for no value.
constexpr const char* kMissing = "-";

// The number must fill the whole cell: "12.5" is one, but "3 of 5" and "-" are not and get
// compared as text.
std::optional<double> NumberIn(const std::string& cell) {
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size()) return std::nullopt;
    return value;
}

// Numbers give B minus A with an explicit plus when it grew, so "10" against "12" is a rise of 2.
// For text, equality is tested first, so two "-" cells give an empty difference; then "-" against
// "5" is "new", "5" against "-" is "gone", and "3 of 5" against "4 of 5" is "changed".
std::string Difference(const std::string& a, const std::string& b) {
    const auto x = NumberIn(a), y = NumberIn(b);
    if (x && y) {
        const std::string d = Cell(*y - *x);
        return *y > *x ? "+" + d : d;
    }
    if (a == b) return "";
    if (a == kMissing) return "new";
    return b == kMissing ? "gone" : "changed";
}

// Returns the first match as a pointer into `table`, so it lasts only as long as that table's rows
// stay put.
const std::vector<std::string>* RowWithKey(const LabTable& table, const std::string& key) {
    for (const auto& row : table.rows) {
        if (!row.empty() && row[0] == key) return &row;
    }
    return nullptr;
}

LabTable CompareTables(const LabTable& a, const LabTable& b) {
    LabTable joined{a.id, a.title + " (A against B)", {a.columns.empty() ? "" : a.columns[0]}, {}};
    // The key column stays single and the rest triple: 3 columns become 1 + 2 * 3 = 7.
    for (std::size_t c = 1; c < a.columns.size(); ++c) {
        for (const char* side : {" A", " B", " B-A"}) joined.columns.push_back(a.columns[c] + side);
    }
    // Stands in for the row one side lacks; its cells also fill in for rows shorter than A's
    // columns.
    const std::vector<std::string> none(a.columns.size(), kMissing);
    const auto addRow = [&](const std::string& key, const std::vector<std::string>& x,
                            const std::vector<std::string>& y) {
        std::vector<std::string> row{key};
        for (std::size_t c = 1; c < a.columns.size(); ++c) {
            const std::string& left = c < x.size() ? x[c] : none[c];
            const std::string& right = c < y.size() ? y[c] : none[c];
            row.insert(row.end(), {left, right, Difference(left, right)});
        }
        joined.rows.push_back(std::move(row));
    };
    // A's rows keep their order, and rows found only in B follow at the end. Each row needs at
    // least its key cell.
    for (const auto& row : a.rows) {
        const auto* other = RowWithKey(b, row[0]);
        addRow(row[0], row, other ? *other : none);
    }
    for (const auto& row : b.rows) {
        if (!RowWithKey(a, row[0])) addRow(row[0], none, row);
    }
    return joined;
}

Chart CompareCharts(const Chart& a, const Chart& b) {
    // The longer label list is kept so that the longer series still has a label for each point;
    // this fits when one list continues the other.
    Chart joined{a.title + " (A against B)", a.unit, a.labels.size() >= b.labels.size() ? a.labels : b.labels, {}};
    for (const ChartSeries& series : a.series) joined.series.push_back({series.name + " A", series.values});
    for (const ChartSeries& series : b.series) joined.series.push_back({series.name + " B", series.values});
    return joined;
}

}  // namespace

Report CompareReports(const Report& a, const Report& b) {
    Report joined{"A: " + a.title + " against B: " + b.title, {}, {}, {}, {}};
    for (const std::string& line : a.about) joined.about.push_back("A: " + line);
    for (const std::string& line : b.about) joined.about.push_back("B: " + line);
    for (const std::string& flag : a.flags) joined.flags.push_back("A: " + flag);
    for (const std::string& flag : b.flags) joined.flags.push_back("B: " + flag);
    joined.flaggedRuns = a.flaggedRuns;
    // The prefix goes on the first cell, which tells the two reports' rows apart once they share a
    // table.
    for (auto& row : joined.flaggedRuns.rows) row[0] = "A: " + row[0];
    for (const auto& row : b.flaggedRuns.rows) {
        joined.flaggedRuns.rows.push_back(row);
        joined.flaggedRuns.rows.back()[0] = "B: " + row[0];
    }
    // Pairing is by index, so both reports must list sections, charts and tables in the same
    // order; whatever one has beyond the other's count is left out.
    for (std::size_t s = 0; s < a.sections.size() && s < b.sections.size(); ++s) {
        const ReportSection& x = a.sections[s];
        const ReportSection& y = b.sections[s];
        ReportSection section{x.title, {}, {}};
        for (std::size_t c = 0; c < x.charts.size() && c < y.charts.size(); ++c) {
            section.charts.push_back(CompareCharts(x.charts[c], y.charts[c]));
        }
        for (std::size_t t = 0; t < x.tables.size() && t < y.tables.size(); ++t) {
            section.tables.push_back(CompareTables(x.tables[t], y.tables[t]));
        }
        joined.sections.push_back(std::move(section));
    }
    return joined;
}

}  // namespace lab
