#pragma once
// The report's figures read back from their SVG, for a system without an
// SVG renderer (Windows): exactly what report/svg_canvas.h writes (rect,
// line, circle, polyline, polygon and text, styles as attributes, colours
// as #rgb or #rrggbb), in the units of the SVG's viewBox.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report::detail {

struct SvgColour {
    unsigned char red = 0, green = 0, blue = 0;
};

struct SvgShape {
    enum class Kind { Rect, Line, Circle, Polyline, Polygon, Text } kind = Kind::Rect;
    // rect: x y width height; line: x1 y1 x2 y2; circle: cx cy r;
    // polyline and polygon: x y of each point; text: x y of its baseline.
    std::vector<double> numbers;
    double cornerRadius = 0;                 // rect
    std::optional<SvgColour> fill;           // none: not filled
    std::optional<SvgColour> stroke;         // none: not outlined
    double strokeWidth = 1;
    std::vector<double> dashes;              // empty: solid
    // text
    std::string text;                        // UTF-8, entities resolved
    std::vector<std::string> fontFamilies;   // in order of preference
    double fontSize = 0;
    enum class Anchor { Start, Middle, End } anchor = Anchor::Start;
    bool upwards = false;                    // turned by −90° about its x y
};

struct SvgDrawing {
    double widthMm = 0, heightMm = 0;        // the SVG's width and height (mm)
    double viewWidth = 0, viewHeight = 0;    // its viewBox, from 0 0
    std::vector<SvgShape> shapes;
};

// nullopt, with the reason, for a text that is no SVG of that kind.
std::optional<SvgDrawing> ReadSvgFigure(std::string_view svg, std::string& reason);

}  // namespace report::detail
