#pragma once
// A small drawing surface for figures that are drawn once and shown twice:
// as SVG in the report's documents (report/svg_surface.h) and on screen in
// the program's chart windows (the shell's wx canvas). Only what both can do
// alike: straight lines, polylines and polygons, circles, rectangles, and
// single-line text anchored at its start, middle or end. Coordinates are
// the surface's own units, y growing downwards; a text's y is its baseline.

#include <optional>
#include <string>
#include <vector>

namespace report {

struct Colour {
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;

    bool operator==(const Colour& other) const {
        return r == other.r && g == other.g && b == other.b;
    }
    bool operator!=(const Colour& other) const { return !(*this == other); }
};

struct Point {
    double x = 0;
    double y = 0;
};

// An upright rectangle by its edges (left ≤ right, top ≤ bottom).
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    bool Contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    bool Contains(const Box& other) const {
        return other.left >= left && other.right <= right && other.top >= top &&
               other.bottom <= bottom;
    }
    bool Intersects(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    Box Inflated(double by) const { return {left - by, top - by, right + by, bottom + by}; }
};

enum class Dash { Solid, Dashed, Dotted };

struct Stroke {
    Colour colour;
    double width = 1;
    Dash dash = Dash::Solid;
};

// A closed shape: its outline, its fill, either of them or both.
struct ShapeStyle {
    std::optional<Stroke> stroke;
    std::optional<Colour> fill;
};

enum class TextAnchor { Start, Middle, End };

struct TextStyle {
    double size = 12;  // the font's em size, in the surface's units
    TextAnchor anchor = TextAnchor::Start;
    Colour colour;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void Line(Point from, Point to, const Stroke& stroke) = 0;
    virtual void Polyline(const std::vector<Point>& points, const Stroke& stroke) = 0;
    virtual void Polygon(const std::vector<Point>& points, const ShapeStyle& style) = 0;
    virtual void Circle(Point centre, double radius, const ShapeStyle& style) = 0;
    virtual void Rectangle(const Box& box, const ShapeStyle& style) = 0;
    // One line of UTF-8 text; at.y is its baseline.
    virtual void Text(Point at, const std::string& text, const TextStyle& style) = 0;

    // The width a text takes: a surface that can measure it says so; the
    // SVG, drawn before any font is chosen, takes a generous estimate.
    virtual double TextWidth(const std::string& text, double size) const {
        return EstimatedTextWidth(text, size);
    }

    // An estimate that errs on the wide side for the CJK sans-serif faces
    // the figures ask for: a Chinese character one em, a digit or a Latin
    // letter a little over half of one.
    static double EstimatedTextWidth(const std::string& text, double size);
};

// The dash pattern (lengths drawn, left out, …) of a stroke, in the units
// of the surface; empty for a solid line. Both surfaces use it, so a dashed
// line looks alike on screen and on paper.
std::vector<double> DashPattern(Dash dash, double width);

// The box a line of text covers when drawn at at in that style and width:
// from its ascent above the baseline to its descent below.
Box TextBox(Point at, double width, const TextStyle& style);

}  // namespace report
