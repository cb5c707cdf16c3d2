#pragma once
// The lab's findings as plain data: tables (printed, written as CSV, shown in the page), charts
// (drawn as SVG) and flags, in the sections of the page.
#include <string>
#include <vector>

namespace lab {

struct LabTable {
    std::string id;  // file name of its CSV, without ".csv"
    std::string title;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;  // the first cell of a row is its key
};

struct ChartSeries {
    std::string name;
    std::vector<double> values;  // one per label; NaN for no value
};

struct Chart {
    std::string title;
    std::string unit;  // of the vertical axis
    std::vector<std::string> labels;
    std::vector<ChartSeries> series;
};

struct ReportSection {
    std::string title;
    std::vector<Chart> charts;
    std::vector<LabTable> tables;
};

struct Report {
    std::string title;
    std::vector<std::string> about;  // what was simulated, one line each
    std::vector<std::string> flags;
    std::vector<ReportSection> sections;
    LabTable flaggedRuns;  // the recording of each run a designer must look at; no id when not looked for
};

}  // namespace lab
