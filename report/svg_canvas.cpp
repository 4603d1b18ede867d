#include "report/svg_canvas.h"

#include <algorithm>
#include <cmath>

#include "report/svg_markup.h"

namespace report {
namespace {

// A coordinate for an attribute: rounded half away from zero to three
// decimals first, as the sheet has always written them.
std::string Number(double value) {
    if (!std::isfinite(value)) return "0";
    return SvgNumber(std::round(value * 1000.0) / 1000.0, 3);
}

// Element content: a single quote escaped as well.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : EscapeXml(text)) {
        if (c == '\'') {
            out += "&apos;";
        } else {
            out += c;
        }
    }
    return out;
}

// The code points of a UTF-8 text (an invalid byte counts as one).
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 1;
        if (i + static_cast<size_t>(length) > text.size()) length = 1;
        char32_t point = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        points.push_back(point);
        i += static_cast<size_t>(length);
    }
    return points;
}

std::string StrokeAttributes(const std::string& colour, double width, const std::string& dashes) {
    std::string out = SvgAttribute("stroke", colour);
    if (colour != "none") out += SvgAttribute("stroke-width", Number(width));
    if (!dashes.empty()) out += SvgAttribute("stroke-dasharray", dashes);
    return out;
}

}  // namespace

double TextWidth(const std::string& text, double size) {
    double ems = 0;
    for (char32_t point : CodePoints(text)) {
        if (point >= 0x2E80) {
            ems += 1.0;  // CJK characters and full-width punctuation
        } else if (point == ' ' || point == '.' || point == ',' || point == ':' || point == '(' ||
                   point == ')' || point == 0x2032 /* ′ */ || point == 'i' || point == 'l') {
            ems += 0.32;
        } else if (point == 0x3A6 /* Φ */ || point == 'm' || point == 'w' || point == 'M' || point == 'W') {
            ems += 0.85;
        } else if (point >= 0x370 && point < 0x400) {
            ems += 0.62;  // Greek
        } else {
            ems += 0.58;
        }
    }
    return ems * size;
}

void SvgCanvas::Extend(double x, double y) {
    if (!any_) {
        left_ = right_ = x;
        top_ = bottom_ = y;
        any_ = true;
        return;
    }
    left_ = std::min(left_, x);
    right_ = std::max(right_, x);
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
}

void SvgCanvas::Rect(double x, double y, double width, double height, const char* fill, Stroke stroke,
                     double cornerRadius) {
    const double half = std::string(stroke.colour) == "none" ? 0 : stroke.width / 2;
    Extend(x - half, y - half);
    Extend(x + width + half, y + height + half);
    elements_.push_back({Element::Kind::Rect, {x, y, width, height, cornerRadius}, fill, stroke, {}, {}, true, {}});
}

void SvgCanvas::Line(PaperPoint from, PaperPoint to, Stroke stroke) {
    Extend(from.x, from.y);
    Extend(to.x, to.y);
    elements_.push_back({Element::Kind::Line, {from.x, from.y, to.x, to.y}, "none", stroke, {}, {}, true, {}});
}

void SvgCanvas::Circle(PaperPoint centre, double radius, const char* fill, Stroke stroke) {
    const double outer = radius + (std::string(stroke.colour) == "none" ? 0 : stroke.width / 2);
    Extend(centre.x - outer, centre.y - outer);
    Extend(centre.x + outer, centre.y + outer);
    elements_.push_back({Element::Kind::Circle, {centre.x, centre.y, radius}, fill, stroke, {}, {}, true, {}});
}

void SvgCanvas::Polyline(const std::vector<PaperPoint>& points, Stroke stroke) {
    Element element{Element::Kind::Polyline, {}, "none", stroke, {}, {}, true, {}};
    for (const PaperPoint& p : points) {
        Extend(p.x, p.y);
        element.numbers.push_back(p.x);
        element.numbers.push_back(p.y);
    }
    elements_.push_back(element);
}

void SvgCanvas::Polygon(const std::vector<PaperPoint>& points, const char* fill, Stroke stroke) {
    Element element{Element::Kind::Polygon, {}, fill, stroke, {}, {}, true, {}};
    for (const PaperPoint& p : points) {
        Extend(p.x, p.y);
        element.numbers.push_back(p.x);
        element.numbers.push_back(p.y);
    }
    elements_.push_back(element);
}

void SvgCanvas::Text(PaperPoint at, const std::string& text, double size, TextAnchor anchor, bool upright,
                     const char* colour) {
    const double width = TextWidth(text, size);
    const double start = anchor == TextAnchor::Start ? 0 : anchor == TextAnchor::Middle ? -width / 2 : -width;
    // Ascent and descent of the font, as fractions of its size.
    const double ascent = 0.8 * size, descent = 0.2 * size;
    if (upright) {
        Extend(at.x + start, at.y - ascent);
        Extend(at.x + start + width, at.y + descent);
    } else {
        // Turned by −90° about `at`: the text runs upwards, its top to the left.
        Extend(at.x - ascent, at.y - start - width);
        Extend(at.x + descent, at.y - start);
    }
    elements_.push_back({Element::Kind::Text, {at.x, at.y, size}, {}, {}, text, anchor, upright, colour});
}

double SvgCanvas::WidthMm() const { return any_ ? right_ - left_ + 2 * margin_ : 0; }
double SvgCanvas::HeightMm() const { return any_ ? bottom_ - top_ + 2 * margin_ : 0; }

std::string SvgCanvas::Svg() const {
    const double dx = margin_ - left_, dy = margin_ - top_;
    auto X = [&](double x) { return Number(x + dx); };
    auto Y = [&](double y) { return Number(y + dy); };
    const std::string width = Number(WidthMm()), height = Number(HeightMm());
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width +
                      "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + width + " " + height + "\">\n";
    for (const Element& e : elements_) {
        const std::string strokeColour = e.stroke.colour ? e.stroke.colour : "none";
        const std::string dashes = e.stroke.dashes ? e.stroke.dashes : "";
        const std::string stroke = StrokeAttributes(strokeColour, e.stroke.width, dashes);
        const std::vector<double>& n = e.numbers;
        switch (e.kind) {
            case Element::Kind::Rect:
                out += "<rect x=\"" + X(n[0]) + "\" y=\"" + Y(n[1]) + "\" width=\"" + Number(n[2]) +
                       "\" height=\"" + Number(n[3]) + "\"";
                if (n[4] > 0) out += " rx=\"" + Number(n[4]) + "\" ry=\"" + Number(n[4]) + "\"";
                out += " fill=\"" + e.fill + "\"" + stroke + "/>\n";
                break;
            case Element::Kind::Line:
                out += "<line x1=\"" + X(n[0]) + "\" y1=\"" + Y(n[1]) + "\" x2=\"" + X(n[2]) + "\" y2=\"" +
                       Y(n[3]) + "\"" + stroke + "/>\n";
                break;
            case Element::Kind::Circle:
                out += "<circle cx=\"" + X(n[0]) + "\" cy=\"" + Y(n[1]) + "\" r=\"" + Number(n[2]) +
                       "\" fill=\"" + e.fill + "\"" + stroke + "/>\n";
                break;
            case Element::Kind::Polyline:
            case Element::Kind::Polygon: {
                std::string points;
                for (size_t i = 0; i + 1 < n.size(); i += 2) {
                    if (!points.empty()) points += ' ';
                    points += X(n[i]) + "," + Y(n[i + 1]);
                }
                out += e.kind == Element::Kind::Polyline ? "<polyline" : "<polygon";
                out += " points=\"" + points + "\" fill=\"" + e.fill + "\"" + stroke;
                out += " stroke-linejoin=\"round\"/>\n";
                break;
            }
            case Element::Kind::Text: {
                const char* anchor = e.anchor == TextAnchor::Start    ? "start"
                                     : e.anchor == TextAnchor::Middle ? "middle"
                                                                      : "end";
                out += "<text x=\"" + X(n[0]) + "\" y=\"" + Y(n[1]) + "\" font-family=\"" + kFigureFontFamily +
                       "\" font-size=\"" + Number(n[2]) + "\" text-anchor=\"" + anchor + "\" fill=\"" + e.colour +
                       "\"";
                if (!e.upright) out += " transform=\"rotate(-90 " + X(n[0]) + " " + Y(n[1]) + ")\"";
                out += ">" + Escaped(e.text) + "</text>\n";
                break;
            }
        }
    }
    out += "</svg>\n";
    return out;
}

}  // namespace report
