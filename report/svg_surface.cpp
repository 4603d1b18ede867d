#include "report/svg_surface.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace report {
namespace {

std::string Hex(const Colour& colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return text;
}

std::string Attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + value + "\"";
}

std::string StrokeAttributes(const std::optional<Stroke>& stroke) {
    if (!stroke) return Attribute("stroke", "none");
    std::string out = Attribute("stroke", Hex(stroke->colour)) +
                      Attribute("stroke-width", SvgNumber(stroke->width));
    const std::vector<double> pattern = DashPattern(stroke->dash, stroke->width);
    if (!pattern.empty()) {
        std::string lengths;
        for (double length : pattern) lengths += (lengths.empty() ? "" : " ") + SvgNumber(length);
        out += Attribute("stroke-dasharray", lengths);
    }
    return out;
}

std::string ShapeAttributes(const ShapeStyle& style) {
    return Attribute("fill", style.fill ? Hex(*style.fill) : "none") + StrokeAttributes(style.stroke);
}

std::string PointList(const std::vector<Point>& points) {
    std::string out;
    for (const Point& p : points) {
        if (!out.empty()) out += ' ';
        out += SvgNumber(p.x) + "," + SvgNumber(p.y);
    }
    return out;
}

}  // namespace

std::string SvgNumber(double value) {
    if (!std::isfinite(value)) return "0";
    // The C library's printf follows the locale's decimal mark; to_chars never does.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    std::string out(text, result.ptr);
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
    if (out == "-0" || out.empty()) out = "0";
    return out;
}

std::string EscapeXml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

SvgSurface::SvgSurface(double widthMm, double heightMm, double width, double height)
    : widthMm_(widthMm), heightMm_(heightMm), width_(width), height_(height) {}

void SvgSurface::Line(Point from, Point to, const Stroke& stroke) {
    elements_ += "<line" + Attribute("x1", SvgNumber(from.x)) + Attribute("y1", SvgNumber(from.y)) +
                 Attribute("x2", SvgNumber(to.x)) + Attribute("y2", SvgNumber(to.y)) +
                 StrokeAttributes(stroke) + "/>\n";
}

void SvgSurface::Polyline(const std::vector<Point>& points, const Stroke& stroke) {
    if (points.size() < 2) return;
    elements_ += "<polyline" + Attribute("points", PointList(points)) + Attribute("fill", "none") +
                 StrokeAttributes(stroke) + Attribute("stroke-linejoin", "round") + "/>\n";
}

void SvgSurface::Polygon(const std::vector<Point>& points, const ShapeStyle& style) {
    if (points.size() < 3) return;
    elements_ += "<polygon" + Attribute("points", PointList(points)) + ShapeAttributes(style) + "/>\n";
}

void SvgSurface::Circle(Point centre, double radius, const ShapeStyle& style) {
    elements_ += "<circle" + Attribute("cx", SvgNumber(centre.x)) + Attribute("cy", SvgNumber(centre.y)) +
                 Attribute("r", SvgNumber(radius)) + ShapeAttributes(style) + "/>\n";
}

void SvgSurface::Rectangle(const Box& box, const ShapeStyle& style) {
    elements_ += "<rect" + Attribute("x", SvgNumber(box.left)) + Attribute("y", SvgNumber(box.top)) +
                 Attribute("width", SvgNumber(box.Width())) +
                 Attribute("height", SvgNumber(box.Height())) + ShapeAttributes(style) + "/>\n";
}

void SvgSurface::Text(Point at, const std::string& text, const TextStyle& style) {
    const char* anchor = style.anchor == TextAnchor::Middle ? "middle"
                         : style.anchor == TextAnchor::End  ? "end"
                                                            : "start";
    elements_ += "<text" + Attribute("x", SvgNumber(at.x)) + Attribute("y", SvgNumber(at.y)) +
                 Attribute("font-family", EscapeXml(kFigureFontFamily)) +
                 Attribute("font-size", SvgNumber(style.size)) + Attribute("text-anchor", anchor) +
                 Attribute("fill", Hex(style.colour)) + ">" + EscapeXml(text) + "</text>\n";
}

std::string SvgSurface::Svg() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"" +
           Attribute("width", SvgNumber(widthMm_) + "mm") +
           Attribute("height", SvgNumber(heightMm_) + "mm") +
           Attribute("viewBox", "0 0 " + SvgNumber(width_) + " " + SvgNumber(height_)) + ">\n" +
           elements_ + "</svg>\n";
}

}  // namespace report
