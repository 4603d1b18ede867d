#include "report/svg_surface.h"

#include <cstdio>

namespace report {
namespace {

std::string Hex(const Colour& colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return text;
}

std::string StrokeAttributes(const std::optional<Stroke>& stroke) {
    if (!stroke) return SvgAttribute("stroke", "none");
    std::string out = SvgAttribute("stroke", Hex(stroke->colour)) +
                      SvgAttribute("stroke-width", SvgNumber(stroke->width));
    const std::vector<double> pattern = DashPattern(stroke->dash, stroke->width);
    if (!pattern.empty()) {
        std::string lengths;
        for (double length : pattern) lengths += (lengths.empty() ? "" : " ") + SvgNumber(length);
        out += SvgAttribute("stroke-dasharray", lengths);
    }
    return out;
}

std::string ShapeAttributes(const ShapeStyle& style) {
    return SvgAttribute("fill", style.fill ? Hex(*style.fill) : "none") + StrokeAttributes(style.stroke);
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

SvgSurface::SvgSurface(double widthMm, double heightMm, double width, double height)
    : widthMm_(widthMm), heightMm_(heightMm), width_(width), height_(height) {}

void SvgSurface::Line(Point from, Point to, const Stroke& stroke) {
    elements_ += "<line" + SvgAttribute("x1", SvgNumber(from.x)) + SvgAttribute("y1", SvgNumber(from.y)) +
                 SvgAttribute("x2", SvgNumber(to.x)) + SvgAttribute("y2", SvgNumber(to.y)) +
                 StrokeAttributes(stroke) + "/>\n";
}

void SvgSurface::Polyline(const std::vector<Point>& points, const Stroke& stroke) {
    if (points.size() < 2) return;
    elements_ += "<polyline" + SvgAttribute("points", PointList(points)) + SvgAttribute("fill", "none") +
                 StrokeAttributes(stroke) + SvgAttribute("stroke-linejoin", "round") + "/>\n";
}

void SvgSurface::Polygon(const std::vector<Point>& points, const ShapeStyle& style) {
    if (points.size() < 3) return;
    elements_ += "<polygon" + SvgAttribute("points", PointList(points)) + ShapeAttributes(style) + "/>\n";
}

void SvgSurface::Circle(Point centre, double radius, const ShapeStyle& style) {
    elements_ += "<circle" + SvgAttribute("cx", SvgNumber(centre.x)) + SvgAttribute("cy", SvgNumber(centre.y)) +
                 SvgAttribute("r", SvgNumber(radius)) + ShapeAttributes(style) + "/>\n";
}

void SvgSurface::Rectangle(const Box& box, const ShapeStyle& style) {
    elements_ += "<rect" + SvgAttribute("x", SvgNumber(box.left)) + SvgAttribute("y", SvgNumber(box.top)) +
                 SvgAttribute("width", SvgNumber(box.Width())) +
                 SvgAttribute("height", SvgNumber(box.Height())) + ShapeAttributes(style) + "/>\n";
}

void SvgSurface::Text(Point at, const std::string& text, const TextStyle& style) {
    const char* anchor = style.anchor == TextAnchor::Middle ? "middle"
                         : style.anchor == TextAnchor::End  ? "end"
                                                            : "start";
    elements_ += "<text" + SvgAttribute("x", SvgNumber(at.x)) + SvgAttribute("y", SvgNumber(at.y)) +
                 SvgAttribute("font-family", EscapeXml(kFigureFontFamily)) +
                 SvgAttribute("font-size", SvgNumber(style.size)) + SvgAttribute("text-anchor", anchor) +
                 SvgAttribute("fill", Hex(style.colour)) + ">" + EscapeXml(text) + "</text>\n";
}

std::string SvgSurface::Svg() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"" +
           SvgAttribute("width", SvgNumber(widthMm_) + "mm") +
           SvgAttribute("height", SvgNumber(heightMm_) + "mm") +
           SvgAttribute("viewBox", "0 0 " + SvgNumber(width_) + " " + SvgNumber(height_)) + ">\n" +
           elements_ + "</svg>\n";
}

}  // namespace report
