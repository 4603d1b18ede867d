// The box-girder pictures: four elevations of a span with the regions of ρs
// and ρf and the transition lengths (168, 171, 175, 176), and the chart of
// the two curves (169), drawn from the calculation's own table.
//
// The renderer (NanoSVG) draws no text, so every label is drawn with a small
// stroke font of its own: lines only, crisp at any scale.

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/box_flange.h"
#include "res/box_flange_template.h"
#include "res/images_internal.h"

namespace res {
namespace {

constexpr const char* kInk = "#303030";        // girder, supports, dimensions
constexpr const char* kRhoSColour = "#c62828";  // ρs: red
constexpr const char* kRhoFColour = "#1565c0";  // ρf: blue
constexpr const char* kGuide = "#808080";       // transitions, guides, grid
constexpr const char* kDiagramFill = "#e3edf9";

// A number for an attribute, independent of the process locale.
std::string Num(double value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (ec != std::errc()) return "0";
    std::string text(buffer, end);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

// --- stroke font -----------------------------------------------------------

// Glyphs on a grid 8 wide and 16 high (top 0, baseline 16, x-height at 6,
// descender to 21): strokes separated by '|', points "x,y" separated by
// blanks.
struct Glyph {
    const char* code;  // one character, UTF-8
    int advance;
    const char* strokes;
};

constexpr std::array<Glyph, 27> kGlyphs{{
    {"0", 11, "2,0 6,0 8,2 8,14 6,16 2,16 0,14 0,2 2,0"},
    {"1", 11, "2,3 5,0 5,16|2,16 8,16"},
    {"2", 11, "0,3 2,0 6,0 8,2 8,6 0,16 8,16"},
    {"3", 11, "0,0 8,0 4,7 6,7 8,9 8,14 6,16 2,16 0,14"},
    {"4", 11, "6,16 6,0 0,11 8,11"},
    {"5", 11, "8,0 1,0 0,7 6,7 8,9 8,14 6,16 2,16 0,14"},
    {"6", 11, "7,0 3,0 0,4 0,14 2,16 6,16 8,14 8,9 6,7 2,7 0,9"},
    {"7", 11, "0,0 8,0 3,16"},
    {"8", 11, "2,0 6,0 8,2 8,5 6,7 2,7 0,5 0,2 2,0|2,7 6,7 8,9 8,14 6,16 2,16 0,14 0,9 2,7"},
    {"9", 11, "1,16 5,16 8,12 8,2 6,0 2,0 0,2 0,7 2,9 6,9 8,7"},
    {".", 5, "1,15 2,15 2,16 1,16 1,15"},
    {"-", 10, "1,10 7,10"},
    {"/", 10, "1,17 7,-1"},
    {">", 10, "1,5 7,10 1,15"},
    {"=", 10, "1,8 7,8|1,12 7,12"},
    {":", 5, "1,6 2,6 2,7 1,7 1,6|1,15 2,15 2,16 1,16 1,15"},
    {"a", 10, "1,6 6,6 7,7 7,16|7,10 2,10 0,12 0,14 2,16 7,16"},
    {"b", 11, "0,0 0,16 6,16 8,14 8,8 6,6 0,6"},
    {"c", 10, "8,6 2,6 0,8 0,14 2,16 8,16"},
    {"f", 9, "7,0 5,0 3,2 3,16|0,6 7,6"},
    {"l", 8, "2,0 2,14 4,16 5,16"},
    {"m", 11, "0,16 0,6|0,8 2,6 3,6 4,8 4,16|4,8 6,6 7,6 8,8 8,16"},
    {"s", 11, "8,6 2,6 0,8 0,9 2,11 6,11 8,13 8,14 6,16 0,16"},
    {"\xCF\x81", 11, "0,21 0,10 1,7 3,6 6,6 8,8 8,14 6,16 2,16 0,14"},  // ρ
    {"i", 5, "2,6 2,16|2,2 2,3"},
    {"x", 10, "0,6 8,16|8,6 0,16"},
    {" ", 6, ""},
}};

const Glyph* FindGlyph(std::string_view text, size_t at, size_t* length) {
    for (const Glyph& glyph : kGlyphs) {
        const std::string_view code(glyph.code);
        if (text.substr(at, code.size()) == code) {
            *length = code.size();
            return &glyph;
        }
    }
    *length = 1;
    return nullptr;
}

bool IsSubscriptable(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Parses "x,y x,y|x,y ..." into strokes.
std::vector<std::vector<std::pair<int, int>>> Strokes(std::string_view text) {
    std::vector<std::vector<std::pair<int, int>>> strokes(1);
    size_t i = 0;
    auto readInt = [&](int& value) {
        auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
        i = static_cast<size_t>(ptr - text.data());
        return ec == std::errc();
    };
    while (i < text.size()) {
        if (text[i] == '|') {
            strokes.emplace_back();
            ++i;
        } else if (text[i] == ' ') {
            ++i;
        } else {
            int x = 0;
            int y = 0;
            if (!readInt(x) || i >= text.size() || text[i] != ',') break;
            ++i;
            if (!readInt(y)) break;
            strokes.back().emplace_back(x, y);
        }
    }
    return strokes;
}

enum class Anchor { Start, Middle, End };

// --- drawing ---------------------------------------------------------------

struct Point {
    double x;
    double y;
};

class SvgWriter {
public:
    SvgWriter(int width, int height) {
        out_ = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
               "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
               std::to_string(width) + " " + std::to_string(height) + "\">\n";
    }

    std::string Finish() { return out_ + "</svg>\n"; }

    void Rect(double x, double y, double w, double h, const char* fill, const char* stroke,
              double strokeWidth = 1) {
        out_ += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) +
                "\" height=\"" + Num(h) + "\" fill=\"" + fill + "\" stroke=\"" + stroke +
                "\" stroke-width=\"" + Num(strokeWidth) + "\"/>\n";
    }

    void Line(Point a, Point b, const char* stroke, double width, bool dashed = false) {
        out_ += "<line x1=\"" + Num(a.x) + "\" y1=\"" + Num(a.y) + "\" x2=\"" + Num(b.x) +
                "\" y2=\"" + Num(b.y) + "\" stroke=\"" + stroke + "\" stroke-width=\"" +
                Num(width) + "\"" + (dashed ? " stroke-dasharray=\"4 3\"" : "") +
                " stroke-linecap=\"round\"/>\n";
    }

    void Polyline(const std::vector<Point>& points, const char* stroke, double width) {
        out_ += "<polyline points=\"" + PointList(points) + "\" fill=\"none\" stroke=\"" + stroke +
                "\" stroke-width=\"" + Num(width) +
                "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
    }

    void Polygon(const std::vector<Point>& points, const char* fill, const char* stroke,
                 double width) {
        out_ += "<polygon points=\"" + PointList(points) + "\" fill=\"" + fill + "\" stroke=\"" +
                stroke + "\" stroke-width=\"" + Num(width) + "\" stroke-linejoin=\"round\"/>\n";
    }

    void Circle(Point centre, double radius, const char* fill, const char* stroke, double width) {
        out_ += "<circle cx=\"" + Num(centre.x) + "\" cy=\"" + Num(centre.y) + "\" r=\"" +
                Num(radius) + "\" fill=\"" + fill + "\" stroke=\"" + stroke +
                "\" stroke-width=\"" + Num(width) + "\"/>\n";
    }

    // A filled arrow head with its tip at tip, pointing along (dx, dy) (a unit
    // vector along one axis).
    void ArrowHead(Point tip, double dx, double dy, const char* colour) {
        constexpr double kLength = 7;
        constexpr double kHalf = 2.5;
        const Point base{tip.x - dx * kLength, tip.y - dy * kLength};
        Polygon({tip, {base.x + dy * kHalf, base.y - dx * kHalf},
                 {base.x - dy * kHalf, base.y + dx * kHalf}},
                colour, colour, 0.5);
    }

    // A horizontal dimension from x1 to x2 at height y, labelled above.
    void Dimension(double x1, double x2, double y, const std::string& label) {
        Line({x1, y}, {x2, y}, kInk, 1);
        ArrowHead({x1, y}, -1, 0, kInk);
        ArrowHead({x2, y}, 1, 0, kInk);
        Text((x1 + x2) / 2, y - 4, label, 11, kInk, Anchor::Middle);
    }

    // Stroke-font text with its baseline at y; '_' sets the run of letters
    // and digits that follows as a subscript. size: the height of a digit.
    void Text(double x, double y, std::string_view text, double size, const char* colour,
              Anchor anchor = Anchor::Start) {
        const double width = TextWidth(text, size);
        if (anchor == Anchor::Middle) x -= width / 2;
        if (anchor == Anchor::End) x -= width;
        std::string path;
        Walk(text, size, [&](const Glyph& glyph, double scale, double baselineShift) {
            for (const auto& stroke : Strokes(glyph.strokes)) {
                for (size_t i = 0; i < stroke.size(); ++i) {
                    path += i == 0 ? "M" : "L";
                    path += Num(x + stroke[i].first * scale) + " " +
                            Num(y + baselineShift + (stroke[i].second - 16) * scale);
                }
            }
            x += glyph.advance * scale;
        });
        if (path.empty()) return;
        out_ += "<path d=\"" + path + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" +
                Num(size * 0.11) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
    }

    static double TextWidth(std::string_view text, double size) {
        double width = 0;
        Walk(text, size, [&](const Glyph& glyph, double scale, double) {
            width += glyph.advance * scale;
        });
        return width;
    }

private:
    template <class Visit>
    static void Walk(std::string_view text, double size, Visit visit) {
        const double scale = size / 16;
        bool subscript = false;
        for (size_t i = 0; i < text.size();) {
            if (text[i] == '_') {
                subscript = true;
                ++i;
                continue;
            }
            if (subscript && !IsSubscriptable(text[i])) subscript = false;
            size_t length = 1;
            const Glyph* glyph = FindGlyph(text, i, &length);
            i += length;
            if (glyph == nullptr) continue;
            if (subscript) {
                visit(*glyph, scale * 0.7, size * 0.3);
            } else {
                visit(*glyph, scale, 0.0);
            }
        }
    }

    static std::string PointList(const std::vector<Point>& points) {
        std::string list;
        for (const Point& p : points) {
            if (!list.empty()) list += ' ';
            list += Num(p.x) + "," + Num(p.y);
        }
        return list;
    }

    std::string out_;
};

// --- the elevations ----------------------------------------------------------
//
// Canvas 374 × 142 (the picture control's 187 × 71 at twice the size). From
// the top: the diagram of the effective width along the span (its height
// is ρ; ρf in the middle region, ρs over the supports, linear in the
// transitions), the girder on its supports, the lengths of the regions, and
// the span.

constexpr int kElevationWidth = 374;
constexpr int kElevationHeight = 142;
constexpr double kDiagramBase = 56;
constexpr double kRhoFLevel = 20;
constexpr double kRhoSLevel = 42;
constexpr double kGirderTop = 62;
constexpr double kGirderBottom = 70;
constexpr double kRegionDimension = 102;
constexpr double kSpanDimension = 130;

void Girder(SvgWriter& svg, double x1, double x2) {
    svg.Rect(x1, kGirderTop, x2 - x1, kGirderBottom - kGirderTop, "#bdbdbd", kInk, 1.2);
}

// The girder runs on beyond the drawing: a break mark across it.
void BreakMark(SvgWriter& svg, double x) {
    svg.Rect(x - 2, kGirderTop - 3, 4, kGirderBottom - kGirderTop + 6, "#ffffff", "#ffffff", 0);
    svg.Polyline({{x - 3, kGirderTop - 4}, {x + 1, kGirderTop + 2}, {x - 2, kGirderBottom - 2},
                  {x + 2, kGirderBottom + 4}},
                 kInk, 1);
}

// A bearing: a triangle under the girder, and the ground; a movable one has
// a gap to the ground.
void Bearing(SvgWriter& svg, double x, bool movable) {
    svg.Polygon({{x, kGirderBottom}, {x - 7, kGirderBottom + 11}, {x + 7, kGirderBottom + 11}},
                "#ffffff", kInk, 1.2);
    const double ground = kGirderBottom + (movable ? 15 : 12);
    if (movable) svg.Line({x - 8, kGirderBottom + 13}, {x + 8, kGirderBottom + 13}, kInk, 1.2);
    svg.Line({x - 11, ground}, {x + 11, ground}, kInk, 1.2);
    for (double hx = x - 10; hx <= x + 8; hx += 4) {
        svg.Line({hx + 3, ground}, {hx, ground + 3}, kInk, 0.8);
    }
}

// A pier under a cantilever's root.
void Pier(SvgWriter& svg, double x) {
    svg.Rect(x - 8, kGirderBottom, 16, 20, "#d6d6d6", kInk, 1.2);
    const double ground = kGirderBottom + 20;
    svg.Line({x - 16, ground}, {x + 16, ground}, kInk, 1.2);
    for (double hx = x - 15; hx <= x + 13; hx += 4) {
        svg.Line({hx + 3, ground}, {hx, ground + 3}, kInk, 0.8);
    }
}

double Level(bool rhoF) { return rhoF ? kRhoFLevel : kRhoSLevel; }

// One point of the width diagram: its position and whether ρf (else ρs)
// holds there.
struct DiagramPoint {
    double x;
    bool rhoF;
};

// The diagram: the filled area under the ρ line, the ρf stretches in blue,
// the ρs stretches and ends in red, the transitions in grey.
void WidthDiagram(SvgWriter& svg, const std::vector<DiagramPoint>& points) {
    std::vector<Point> area{{points.front().x, kDiagramBase}};
    for (const DiagramPoint& p : points) area.push_back({p.x, Level(p.rhoF)});
    area.push_back({points.back().x, kDiagramBase});
    svg.Polygon(area, kDiagramFill, "none", 0);
    svg.Line({points.front().x, kDiagramBase}, {points.back().x, kDiagramBase}, kGuide, 1);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const DiagramPoint& a = points[i];
        const DiagramPoint& b = points[i + 1];
        const char* colour = a.rhoF != b.rhoF ? kGuide : (a.rhoF ? kRhoFColour : kRhoSColour);
        svg.Line({a.x, Level(a.rhoF)}, {b.x, Level(b.rhoF)}, colour, a.rhoF == b.rhoF ? 2.5 : 1.5);
    }
    for (const DiagramPoint& p : points) {
        const char* colour = p.rhoF ? kRhoFColour : kRhoSColour;
        svg.Line({p.x, kDiagramBase}, {p.x, Level(p.rhoF)}, colour, 1, true);
    }
}

// ρs at a support: a red mark at its level, labelled beside it.
void RhoSMark(SvgWriter& svg, double x, Anchor side) {
    svg.Circle({x, kRhoSLevel}, 2.5, kRhoSColour, kRhoSColour, 0.5);
    const double labelX = side == Anchor::End ? x - 4 : x + 4;
    svg.Text(labelX, kRhoSLevel + 2, "\xCF\x81_s", 11, kRhoSColour, side);
}

void RhoFLabel(SvgWriter& svg, double x) {
    svg.Text(x, kRhoFLevel - 8, "\xCF\x81_f", 11, kRhoFColour, Anchor::Middle);
}

// Thin guides from below the girder down to the dimension lines.
void Guides(SvgWriter& svg, const std::vector<double>& xs, double bottom) {
    for (double x : xs) svg.Line({x, kGirderBottom + 16}, {x, bottom + 4}, kGuide, 0.8);
}

std::string SimplySupportedPicture() {
    SvgWriter svg(kElevationWidth, kElevationHeight);
    const double left = 28, right = 346, a = 64;
    WidthDiagram(svg, {{left, false}, {left + a, true}, {right - a, true}, {right, false}});
    RhoSMark(svg, left, Anchor::End);
    RhoSMark(svg, right, Anchor::Start);
    RhoFLabel(svg, (left + right) / 2);
    Girder(svg, left - 8, right + 8);
    Bearing(svg, left, false);
    Bearing(svg, right, true);
    Guides(svg, {left, left + a, right - a, right}, kSpanDimension);
    svg.Dimension(left, left + a, kRegionDimension, "a");
    svg.Dimension(left + a, right - a, kRegionDimension, "l-2a");
    svg.Dimension(right - a, right, kRegionDimension, "a");
    svg.Dimension(left, right, kSpanDimension, "l");
    return svg.Finish();
}

std::string EndSpanPicture() {
    SvgWriter svg(kElevationWidth, kElevationHeight);
    const double left = 28, right = 322, a = 64, c = 56;
    WidthDiagram(svg, {{left, false}, {left + a, true}, {right - c, true}, {right, false}});
    RhoSMark(svg, left, Anchor::End);
    RhoSMark(svg, right, Anchor::Start);
    RhoFLabel(svg, (left + a + right - c) / 2);
    Girder(svg, left - 8, 372);
    BreakMark(svg, 362);
    Bearing(svg, left, true);
    Bearing(svg, right, false);
    Guides(svg, {left, left + a, right - c, right}, kSpanDimension);
    svg.Dimension(left, left + a, kRegionDimension, "a");
    svg.Dimension(left + a, right - c, kRegionDimension, "l-a-c");
    svg.Dimension(right - c, right, kRegionDimension, "c");
    svg.Dimension(left, right, kSpanDimension, "l");
    return svg.Finish();
}

std::string MiddleSpanPicture() {
    SvgWriter svg(kElevationWidth, kElevationHeight);
    const double left = 46, right = 328, c = 56;
    WidthDiagram(svg, {{left, false}, {left + c, true}, {right - c, true}, {right, false}});
    RhoSMark(svg, left, Anchor::End);
    RhoSMark(svg, right, Anchor::Start);
    RhoFLabel(svg, (left + right) / 2);
    Girder(svg, 2, 372);
    BreakMark(svg, 12);
    BreakMark(svg, 362);
    Bearing(svg, left, true);
    Bearing(svg, right, false);
    Guides(svg, {left, left + c, right - c, right}, kSpanDimension);
    svg.Dimension(left, left + c, kRegionDimension, "c");
    svg.Dimension(left + c, right - c, kRegionDimension, "l-2c");
    svg.Dimension(right - c, right, kRegionDimension, "c");
    svg.Dimension(left, right, kSpanDimension, "l");
    return svg.Finish();
}

std::string CantileverPicture() {
    SvgWriter svg(kElevationWidth, kElevationHeight);
    const double support = 196, tip = 356, a = 60, outer = 16;
    WidthDiagram(svg, {{outer, true}, {support - a, true}, {support, false}, {tip, false}});
    svg.Circle({support, kRhoSLevel}, 2.5, kRhoSColour, kRhoSColour, 0.5);
    svg.Text((support + tip) / 2, kRhoSLevel - 5, "\xCF\x81_s", 11, kRhoSColour, Anchor::Middle);
    RhoFLabel(svg, (outer + support - a) / 2);
    Girder(svg, 4, tip);
    BreakMark(svg, 12);
    Pier(svg, support);
    Guides(svg, {support - a, support, tip}, kRegionDimension);
    svg.Dimension(support - a, support, kRegionDimension, "a");
    svg.Dimension(support, tip, kRegionDimension, "l");
    return svg.Finish();
}

// --- the chart -------------------------------------------------------------
//
// Canvas 608 × 440 (the chart control's 304 × 220 at twice the size):
// horizontal axis ρ from 0 to 1.0, vertical axis b/l from 0 to 0.7, the two
// curves through the points of the table, a legend, and the rule beyond 0.7.

// The tick label i/n with one decimal ("0", "0.1" ... "1.0").
std::string Tick(int i, int n) {
    if (i == 0) return "0";
    const int tenths = i * 10 / n;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string RhoCurvePicture() {
    constexpr double kLeft = 72, kRight = 584, kTop = 40, kBottom = 364;
    auto at = [&](double rho, double ratio) {
        return Point{kLeft + rho * (kRight - kLeft), kBottom - ratio / 0.7 * (kBottom - kTop)};
    };
    SvgWriter svg(608, 440);
    svg.Rect(0, 0, 608, 440, "#ffffff", "none", 0);
    for (int i = 0; i <= 10; ++i) {
        const Point p = at(i / 10.0, 0);
        svg.Line(p, at(i / 10.0, 0.7), "#d0d0d0", 0.8);
        if (i % 2 == 0) svg.Text(p.x, kBottom + 22, Tick(i, 10), 12, kInk, Anchor::Middle);
    }
    for (int i = 0; i <= 14; ++i) {
        const Point p = at(0, i * 0.05);
        svg.Line(p, at(1.0, i * 0.05), i % 2 == 0 ? "#d0d0d0" : "#ececec", 0.8);
        if (i % 2 == 0) svg.Text(kLeft - 8, p.y + 6, Tick(i, 20), 12, kInk, Anchor::End);
    }
    svg.Rect(kLeft, kTop, kRight - kLeft, kBottom - kTop, "none", kInk, 1.2);
    svg.Text(kLeft, kTop - 14, "b/l", 13, kInk, Anchor::Middle);
    svg.Text((kLeft + kRight) / 2, kBottom + 52, "\xCF\x81=b_m/b", 13, kInk, Anchor::Middle);

    const calc::CBoxFlangeCalc curves;
    auto plot = [&](const calc::CBoxFlangeCalc::Curve& rho, const char* colour) {
        std::vector<Point> points;
        for (int k = 0; k < calc::CBoxFlangeCalc::kCurvePoints; ++k) {
            points.push_back(at(rho[k], curves.m_ratioTable[k]));
        }
        svg.Polyline(points, colour, 2.5);
        for (const Point& p : points) svg.Circle(p, 2.5, colour, colour, 0.5);
    };
    plot(curves.m_rhoSTable, kRhoSColour);
    plot(curves.m_rhoFTable, kRhoFColour);

    // Legend and the rule beyond the curves, in the empty upper right.
    svg.Rect(352, 50, 222, 118, "#ffffff", kGuide, 0.8);
    svg.Line({364, 70}, {400, 70}, kRhoSColour, 2.5);
    svg.Text(408, 75, "\xCF\x81_s", 13, kRhoSColour);
    svg.Line({460, 70}, {496, 70}, kRhoFColour, 2.5);
    svg.Text(504, 75, "\xCF\x81_f", 13, kRhoFColour);
    svg.Text(364, 106, "b/l>0.7:", 12, kInk);
    svg.Text(364, 130, "b_mf=0.247b=0.173l", 12, kRhoFColour);
    svg.Text(364, 154, "b_ms=0.148b=0.104l", 12, kRhoSColour);
    return svg.Finish();
}

}  // namespace

const std::vector<ImageEntry>& BoxGirderImages() {
    static const std::array<std::string, 5> svgs{
        SimplySupportedPicture(), RhoCurvePicture(), EndSpanPicture(), MiddleSpanPicture(),
        CantileverPicture(),
    };
    static const std::vector<ImageEntry> images = {
        {box_flange::IDB_SIMPLY_SUPPORTED, svgs[0]},
        {box_flange::IDB_RHO_CURVES, svgs[1]},
        {box_flange::IDB_END_SPAN, svgs[2]},
        {box_flange::IDB_MIDDLE_SPAN, svgs[3]},
        {box_flange::IDB_CANTILEVER, svgs[4]},
    };
    return images;
}

}  // namespace res
