/*
 * Puts a finished report on disk: the output directory first, then the CSV tables, and the HTML
 * page last. The first failure ends the work and its text goes back to the caller, so files
 * written before it stay in place.
 */
#include "ReportFiles.h"

#include <fstream>
#include <system_error>

#include "HtmlPage.h"
#include "TableText.h"

namespace lab {

namespace {

std::string WriteByRename(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path temp = file;
    // The temporary name keeps the same directory (report.html.tmp), so the rename stays within
    // one file system.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Text may still sit in the stream's buffer, so a full disk shows in the stream state only
        // after the flush.
        out.flush();
        if (!out) return temp.string() + ": cannot be written";
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return file.string() + ": " + ec.message();
    }
    return {};
}

}  // namespace

std::string WriteReportFiles(const Report& report, const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return dir.string() + ": " + ec.message();
    std::vector<const LabTable*> tables;
    // An empty id would give a file called just ".csv".
    if (!report.flaggedRuns.id.empty()) tables.push_back(&report.flaggedRuns);
    for (const ReportSection& section : report.sections) {
        for (const LabTable& table : section.tables) tables.push_back(&table);
    }
    for (const LabTable* table : tables) {
        if (auto error = WriteByRename(dir / (table->id + ".csv"), TableAsCsv(*table)); !error.empty()) return error;
    }
    return WriteByRename(dir / "report.html", ReportAsHtml(report));
}

}  // namespace lab
