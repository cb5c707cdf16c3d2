/*
 * Draws a chart on a fixed canvas by appending SVG elements to one string. The largest value fixes
 * the top of the axis, and a Frame built from it and the label count maps values and label indexes
 * to canvas coordinates for the axes, lines and bars. The axes go in first so that the data is
 * painted over the grid. The label count then picks lines or bars, and the legend closes the
 * picture. NaN values count neither for the scale nor for the drawing.
 */
#include "SvgChart.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace lab {

namespace {

constexpr double kWidth = 760, kHeight = 340;
constexpr double kLeft = 56, kRight = 16, kTop = 16, kBottom = 120;  // room for slanted labels
constexpr std::size_t kMostBarGroups = 24;  // more labels than this draw as lines
// Counts the intervals: the loop in Axes draws one line more, as it includes both zero and the
// top.
constexpr int kGridLines = 5;
// Plot and legend both pick by series index, so their colours agree; a ninth series takes the
// first colour again.
constexpr std::array<const char*, 8> kColours{"#2f6fd0", "#e07b20", "#3a9d4a", "#c8373d",
                                              "#8a5cc2", "#8c6d3f", "#d063a8", "#6b7280"};

// A round top for the axis at or above `most`.
double AxisTop(double most) {
    // Also true for NaN. A chart with nothing above zero gets a top of 1, so Frame::Y never
    // divides by zero.
    if (!(most > 0)) return 1;
    // The step is the power of ten at or below the value: 37 gives 10, the factors try 10, 20 and
    // 25, and 50 is the first to reach it.
    const double step = std::pow(10.0, std::floor(std::log10(most)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (factor * step >= most) return factor * step;
    }
    return 10 * step;
}

// Plot geometry in canvas units. Y grows downwards in SVG, so `top` lands at 16 and zero at 220.
// Both `top` and `count` must be above zero, which ChartAsSvg sees to.
struct Frame {
    double top;  // value at the top of the plot
    std::size_t count;
    double plotWidth() const { return kWidth - kLeft - kRight; }
    double plotHeight() const { return kHeight - kTop - kBottom; }
    // Values below zero sit on the axis: the charts show counts, shares and balances.
    double Y(double value) const { return kTop + plotHeight() * (1 - std::max(0.0, value) / top); }
    // The half centres a point in its slot: four labels give slots 172 wide, the first centred at
    // 142.
    double SlotX(std::size_t i) const {
        return kLeft + plotWidth() * (static_cast<double>(i) + 0.5) / static_cast<double>(count);
    }
};

void Axes(const Chart& chart, const Frame& f, std::string& svg) {
    for (int g = 0; g <= kGridLines; ++g) {
        const double value = f.top * g / kGridLines;
        const double y = f.Y(value);
        svg += fmt::format(R"svg(<line x1="{}" y1="{:.1f}" x2="{}" y2="{:.1f}" stroke="#ddd"/>)svg", kLeft, y,
                           kWidth - kRight, y);
        svg +=
            fmt::format(R"svg(<text x="{}" y="{:.1f}" font-size="11" text-anchor="end">{}</text>)svg", kLeft - 6, y + 4,
                        value == std::floor(value) ? fmt::format("{}", static_cast<long long>(value))
                                                   : fmt::format("{:.1f}", value));
    }
    // Rounds up so that at most 30 labels are written: 30 labels give 1, 31 give 2, and 100 give
    // 4, which writes 25.
    const std::size_t every = std::max<std::size_t>(1, (f.count + 29) / 30);
    for (std::size_t i = 0; i < chart.labels.size(); i += every) {
        // The text ends at its slot and turns about that same point, so a long label runs down to
        // the left, into the bottom margin.
        svg += fmt::format(
            R"svg(<text x="{:.1f}" y="{}" font-size="11" text-anchor="end" transform="rotate(-40 {:.1f} {})">{}</text>)svg",
            f.SlotX(i), kHeight - kBottom + 14, f.SlotX(i), kHeight - kBottom + 14, EscapeXml(chart.labels[i]));
    }
    svg += fmt::format(
        R"svg(<text x="12" y="{}" font-size="11" transform="rotate(-90 12 {})" text-anchor="middle">{}</text>)svg",
        kTop + f.plotHeight() / 2, kTop + f.plotHeight() / 2, EscapeXml(chart.unit));
}

void Lines(const Chart& chart, const Frame& f, std::string& svg) {
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        std::string points;
        // Ends the polyline in progress. A NaN calls this, so a missing value leaves a gap instead
        // of a line joining its neighbours.
        const auto flush = [&] {
            if (!points.empty()) {
                svg += fmt::format(R"svg(<polyline fill="none" stroke="{}" stroke-width="1.6" points="{}"/>)svg",
                                   kColours[s % kColours.size()], points);
            }
            points.clear();
        };
        for (std::size_t i = 0; i < chart.series[s].values.size(); ++i) {
            const double v = chart.series[s].values[i];
            if (std::isnan(v)) {
                flush();
                continue;
            }
            points += fmt::format("{:.1f},{:.1f} ", f.SlotX(i), f.Y(v));
        }
        // The last stretch has no NaN behind it to end it.
        flush();
    }
}

void Bars(const Chart& chart, const Frame& f, std::string& svg) {
    const double slot = f.plotWidth() / static_cast<double>(f.count);
    // A tenth of the slot stays free on either side and the series share the rest: with four
    // labels and two series, a slot of 172 holds two bars of 68.8.
    const double bar = slot * 0.8 / static_cast<double>(std::max<std::size_t>(1, chart.series.size()));
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        for (std::size_t i = 0; i < chart.series[s].values.size(); ++i) {
            const double v = chart.series[s].values[i];
            if (std::isnan(v)) continue;
            const double x = kLeft + slot * static_cast<double>(i) + slot * 0.1 + bar * static_cast<double>(s);
            // The nested title is what browsers show on hover. It carries the value as given, so a
            // negative one has a bar of no height but still its true number.
            svg += fmt::format(
                R"svg(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" fill="{}"><title>{}: {}</title></rect>)svg",
                x, f.Y(v), bar, f.Y(0) - f.Y(v), kColours[s % kColours.size()], EscapeXml(chart.series[s].name),
                fmt::format("{:.1f}", v));
        }
    }
}

void Legend(const Chart& chart, std::string& svg) {
    double x = kLeft;
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        svg += fmt::format(R"svg(<rect x="{:.1f}" y="{}" width="10" height="10" fill="{}"/>)svg", x, kHeight - 14,
                           kColours[s % kColours.size()]);
        svg += fmt::format(R"svg(<text x="{:.1f}" y="{}" font-size="11">{}</text>)svg", x + 14, kHeight - 5,
                           EscapeXml(chart.series[s].name));
        // Text cannot be measured here, so 7 units per byte is an estimate: a name of 10 bytes
        // moves the next entry 94 to the right.
        x += 24 + 7.0 * static_cast<double>(chart.series[s].name.size());
    }
}

}  // namespace

// Goes once over the input, so the ampersands of the entities it adds are not escaped again.
std::string EscapeXml(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string ChartAsSvg(const Chart& chart) {
    // Starting from zero, a chart that is empty, all NaN or all negative ends at 0, which AxisTop
    // turns into 1.
    double most = 0;
    for (const ChartSeries& series : chart.series) {
        for (const double v : series.values) {
            if (!std::isnan(v)) most = std::max(most, v);
        }
    }
    // A chart without labels still counts as one slot, because the count is a divisor.
    const Frame frame{AxisTop(most), std::max<std::size_t>(1, chart.labels.size())};
    std::string svg = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" width="{}" height="{}" role="img">)svg",
        kWidth, kHeight, kWidth, kHeight);
    svg += "<title>" + EscapeXml(chart.title) + "</title>";
    Axes(chart, frame, svg);
    if (chart.labels.size() > kMostBarGroups) {
        Lines(chart, frame, svg);
    } else {
        Bars(chart, frame, svg);
    }
    Legend(chart, svg);
    return svg + "</svg>";
}

}  // namespace lab
