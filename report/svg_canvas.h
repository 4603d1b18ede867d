#pragma once
// A sheet to draw a report's figure on, in millimetres of paper (x to the
// right, y down), written as plain SVG: rect, line, circle, polyline,
// polygon and text only, styles as attributes (no CSS, no filters, no
// external references), so that browsers, librsvg and the Word and PDF
// writers all draw it alike. The sheet grows to what is drawn on it: the
// SVG's width and height (in mm) and its viewBox are the bounding box of
// the elements plus a margin, its origin moved to 0 0.

#include <string>
#include <vector>

#include "report/figure_font.h"

namespace report {

struct PaperPoint {
    double x = 0;
    double y = 0;
};

// How a line or an outline is drawn; colours as SVG writes them ("#000",
// "none").
struct Stroke {
    const char* colour = "#000000";
    double width = 0.25;              // mm
    const char* dashes = nullptr;     // stroke-dasharray in mm ("4 1 0.6 1"); nullptr: solid
};

enum class TextAnchor { Start, Middle, End };


// The width a text takes in the figure's font at the given size (mm): an
// estimate by character class (CJK a full em, digits and Latin letters a
// little over half), enough to keep texts off lines and off each other.
double TextWidth(const std::string& text, double size);

class SvgCanvas {
public:
    // margin: the blank border (mm) kept around what is drawn.
    explicit SvgCanvas(double margin = 2.0) : margin_(margin) {}

    void Rect(double x, double y, double width, double height, const char* fill, Stroke stroke,
              double cornerRadius = 0);
    void Line(PaperPoint from, PaperPoint to, Stroke stroke);
    void Circle(PaperPoint centre, double radius, const char* fill, Stroke stroke);
    void Polyline(const std::vector<PaperPoint>& points, Stroke stroke);
    void Polygon(const std::vector<PaperPoint>& points, const char* fill, Stroke stroke);
    // A text with its baseline at `at`; rotated by −90° (reading upwards,
    // about `at`) when `upright` is false.
    void Text(PaperPoint at, const std::string& text, double size, TextAnchor anchor,
              bool upright = true, const char* colour = "#000000");

    // The extent of what is drawn so far, in paper coordinates.
    double Left() const { return left_; }
    double Right() const { return right_; }
    double Top() const { return top_; }
    double Bottom() const { return bottom_; }
    bool Empty() const { return elements_.empty(); }

    // The sheet's size with its margin, in mm.
    double WidthMm() const;
    double HeightMm() const;
    std::string Svg() const;

private:
    void Extend(double x, double y);

    double margin_;
    double left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
    bool any_ = false;
    // Each element kept with its coordinates, written once the extent is known.
    struct Element {
        enum class Kind { Rect, Line, Circle, Polyline, Polygon, Text } kind;
        std::vector<double> numbers;  // coordinates and sizes, by kind
        std::string fill;
        Stroke stroke;
        std::string text;
        TextAnchor anchor = TextAnchor::Start;
        bool upright = true;
        std::string colour;
    };
    std::vector<Element> elements_;
};

}  // namespace report
