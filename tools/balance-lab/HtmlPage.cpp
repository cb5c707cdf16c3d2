/*
 * Builds the whole report as one string of HTML: title and notes, flags, the flagged runs, then
 * each section with its charts before its tables. Report text passes through EscapeXml on its way
 * in, while the style sheet and the SVG from ChartAsSvg go in as they are because they are markup
 * already.
 */
#include "HtmlPage.h"

#include "SvgChart.h"

namespace lab {

namespace {

constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:24px;color:#222;max-width:1100px}"
    "h1{font-size:22px}h2{font-size:18px;margin-top:32px;border-bottom:1px solid #ccc}"
    "h3{font-size:14px}table{border-collapse:collapse;font-size:12px;margin:8px 0 16px}"
    "td,th{border:1px solid #ddd;padding:2px 6px;text-align:right}td:first-child,th:first-child{text-align:left}"
    "th{background:#f3f4f6}.flags li{color:#a3281f}.about{color:#555;font-size:13px}"
    "details summary{cursor:pointer;font-size:13px;color:#2f6fd0}";

// Long tables (one row per level) fold away under their charts.
constexpr std::size_t kRowsShownOpen = 20;

// Builds the plain table first and wraps it in a details element only if it is long. 20 rows stay
// open, 21 fold away, and the summary then shows the title and row count so that a reader can tell
// what is hidden.
std::string TableHtml(const LabTable& table) {
    std::string html = "<h3>" + EscapeXml(table.title) + "</h3><table><tr>";
    for (const std::string& column : table.columns) html += "<th>" + EscapeXml(column) + "</th>";
    html += "</tr>";
    for (const auto& row : table.rows) {
        html += "<tr>";
        for (const std::string& cell : row) html += "<td>" + EscapeXml(cell) + "</td>";
        html += "</tr>";
    }
    html += "</table>";
    if (table.rows.size() <= kRowsShownOpen) return html;
    return "<details><summary>" + EscapeXml(table.title) + " (" + std::to_string(table.rows.size()) +
           " rows)</summary>" + html + "</details>";
}

}  // namespace

std::string ReportAsHtml(const Report& report) {
    std::string html = "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>" +
                       EscapeXml(report.title) + "</title><style>" + kStyle + "</style></head><body>";
    html += "<h1>" + EscapeXml(report.title) + "</h1><div class=\"about\">";
    for (const std::string& line : report.about) html += EscapeXml(line) + "<br>";
    html += "</div><h2>Flags</h2>";
    if (report.flags.empty()) {
        // The Flags heading is written in either case, so a report without flags says so instead
        // of leaving a gap.
        html += "<p>None.</p>";
    } else {
        html += "<ul class=\"flags\">";
        for (const std::string& flag : report.flags) html += "<li>" + EscapeXml(flag) + "</li>";
        html += "</ul>";
    }
    // With no flagged runs the table is left out altogether, rather than shown as a bare header
    // row.
    if (!report.flaggedRuns.rows.empty()) html += TableHtml(report.flaggedRuns);
    for (const ReportSection& section : report.sections) {
        html += "<h2>" + EscapeXml(section.title) + "</h2>";
        for (const Chart& chart : section.charts) html += "<h3>" + EscapeXml(chart.title) + "</h3>" + ChartAsSvg(chart);
        for (const LabTable& table : section.tables) html += TableHtml(table);
    }
    return html + "</body></html>\n";
}

}  // namespace lab
