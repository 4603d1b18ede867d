#include "report/nm_diagram_drawing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "i18n/translate.h"

namespace report {
namespace {

using dialogs::DiagramPoint;
using dialogs::InteractionDiagram;

const Colour kInk{0x30, 0x30, 0x30};
const Colour kAxis{0x70, 0x70, 0x70};
const Colour kGrid{0xe2, 0xe2, 0xe2};
const Colour kFrame{0xb4, 0xb4, 0xb4};
const Colour kCurve{0x1f, 0x4e, 0x99};
const Colour kOk{0x2e, 0x7d, 0x32};
const Colour kFail{0xc6, 0x28, 0x28};
const Colour kNotChecked{0x80, 0x80, 0x80};
const Colour kCrack{0xe0, 0x6c, 0x00};
const Colour kWhite{0xff, 0xff, 0xff};

// The texts of the drawing in the interface's language (i18n::Translate), as
// the window or the report draws it.
std::string CurveName() {
    return std::string(i18n::Translate("承载力曲线"));
}
std::string NTitle() {
    return std::string(i18n::Translate("N (kN，受压为正)"));
}
constexpr char kMTitle[] = "M (kN·m)";
// A load's name: one the program gives it, or the user's own.
std::string LoadName(const std::string& name) {
    return name.empty() ? std::string(i18n::Translate("设计荷载"))
                        : std::string(i18n::Translate(name));
}

// A number with fixed decimals, whatever the locale's decimal mark; the
// minus sign of typesetting, and no sign on a zero.
std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return "—";
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::string out(text, result.ptr);
    if (out.front() != '-') return out;
    if (out.find_first_not_of("-0.") == std::string::npos) return out.substr(1);
    return "−" + out.substr(1);
}

// A point of the curve's data that is there: the capacity structure leaves
// a point it does not have at zero (the balanced point of a circle).
bool IsSet(const calc::CapacityPoint& point) {
    return std::isfinite(point.Nu) && std::isfinite(point.Mu) && (point.Nu != 0 || point.Mu != 0);
}

bool IsFinite(const DiagramPoint& point) { return std::isfinite(point.N) && std::isfinite(point.M); }

struct Force {
    double M = 0;
    double N = 0;
};

struct Characteristic {
    const char* label;      // beside the point
    const char* hoverName;  // what the pointer shows
    Force force;
};

std::vector<Characteristic> CharacteristicPoints(const calc::InteractionCurve& curve) {
    std::vector<Characteristic> out;
    auto add = [&](const char* label, const char* hoverName, const calc::CapacityPoint& point) {
        if (IsSet(point)) out.push_back({label, hoverName, {point.Mu, point.Nu}});
    };
    // The translation point's views are of literals or of the catalogue,
    // which live as long as the program and end in a null character.
    add(i18n::Translate("轴心受拉").data(), i18n::Translate("轴心受拉").data(), curve.pureTension);
    add(i18n::Translate("纯弯").data(), i18n::Translate("纯弯（N = 0）").data(), curve.pureBending);
    add(i18n::Translate("界限破坏").data(), i18n::Translate("界限破坏（ξ = ξb）").data(),
        curve.balanced);
    add(i18n::Translate("轴心受压").data(), i18n::Translate("轴心受压").data(),
        curve.pureCompression);
    return out;
}

// The curve as drawn: from pure tension through the points of the sweep to
// pure compression, each end once.
std::vector<Force> CurveForces(const calc::InteractionCurve& curve) {
    std::vector<Force> out;
    auto push = [&](const calc::CapacityPoint& point) {
        if (!std::isfinite(point.Nu) || !std::isfinite(point.Mu)) return;
        if (!out.empty()) {
            const Force& last = out.back();
            const double scale = 1e-9 * std::max({1.0, std::fabs(last.N), std::fabs(last.M)});
            if (std::fabs(last.N - point.Nu) <= scale && std::fabs(last.M - point.Mu) <= scale) return;
        }
        out.push_back({point.Mu, point.Nu});
    };
    if (IsSet(curve.pureTension)) push(curve.pureTension);
    for (const calc::CapacityPoint& point : curve.points) push(point);
    if (IsSet(curve.pureCompression)) push(curve.pureCompression);
    return out;
}

Colour StatusColour(calc::CheckStatus status) {
    switch (status) {
        case calc::CheckStatus::Ok:
        case calc::CheckStatus::Detailing: return kOk;
        case calc::CheckStatus::Fail: return kFail;
        case calc::CheckStatus::NotApplicable: break;
    }
    return kNotChecked;
}

enum class Swatch { CurveLine, CapLine, OkPoint, FailPoint, UncheckedPoint, Governing, CrackPoint };

struct LegendEntry {
    Swatch swatch;
    std::string text;
};

bool HasAxialCap(const InteractionDiagram& diagram) {
    return std::isfinite(diagram.curve.axialCap) && diagram.curve.axialCap > 0;
}

std::vector<LegendEntry> LegendEntries(const InteractionDiagram& diagram) {
    std::vector<LegendEntry> entries;
    if (!CurveForces(diagram.curve).empty()) entries.push_back({Swatch::CurveLine, CurveName()});
    if (HasAxialCap(diagram)) {
        entries.push_back({Swatch::CapLine, std::string(i18n::Translate("轴压承载力上限 0.9φN₀"))});
    }
    bool ok = false, fail = false, unchecked = false;
    for (const DiagramPoint& point : diagram.designPoints) {
        if (!IsFinite(point)) continue;
        const Colour colour = StatusColour(point.status);
        ok |= colour == kOk;
        fail |= colour == kFail;
        unchecked |= colour == kNotChecked;
    }
    if (ok) entries.push_back({Swatch::OkPoint, std::string(i18n::Translate("设计荷载：满足"))});
    if (fail)
        entries.push_back({Swatch::FailPoint, std::string(i18n::Translate("设计荷载：不满足"))});
    if (unchecked) {
        entries.push_back(
            {Swatch::UncheckedPoint, std::string(i18n::Translate("设计荷载：未验算"))});
    }
    // With one design point its own label says that it governs.
    if (diagram.designPoints.size() > 1) {
        entries.push_back({Swatch::Governing, std::string(i18n::Translate("控制组合"))});
    }
    if (diagram.crackPoint && IsFinite(*diagram.crackPoint)) {
        entries.push_back({Swatch::CrackPoint, std::string(i18n::Translate("裂缝验算荷载"))});
    }
    return entries;
}

// The forces the plot must hold; the origin always.
struct Extent {
    double mLow = 0, mHigh = 0, nLow = 0, nHigh = 0;
    void Add(double M, double N) {
        if (!std::isfinite(M) || !std::isfinite(N)) return;
        mLow = std::min(mLow, M);
        mHigh = std::max(mHigh, M);
        nLow = std::min(nLow, N);
        nHigh = std::max(nHigh, N);
    }
};

Extent ExtentOf(const InteractionDiagram& diagram) {
    Extent extent;
    for (const Force& force : CurveForces(diagram.curve)) extent.Add(force.M, force.N);
    for (const Characteristic& point : CharacteristicPoints(diagram.curve)) {
        extent.Add(point.force.M, point.force.N);
    }
    for (const DiagramPoint& point : diagram.designPoints) extent.Add(point.M, point.N);
    if (diagram.crackPoint) extent.Add(diagram.crackPoint->M, diagram.crackPoint->N);
    if (HasAxialCap(diagram)) extent.Add(0, diagram.curve.axialCap);
    return extent;
}

// Whether the segment ab crosses or lies in the box (Liang–Barsky clipping).
bool SegmentHitsBox(Point a, Point b, const Box& box) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const std::array<double, 4> p{-dx, dx, -dy, dy};
    const std::array<double, 4> q{a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
    for (size_t i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, r);
        } else {
            t1 = std::min(t1, r);
        }
        if (t0 > t1) return false;
    }
    return true;
}

// What a label or the legend must keep clear of.
struct Obstacles {
    std::vector<std::pair<Point, Point>> segments;
    std::vector<Box> boxes;

    bool Hit(const Box& box) const {
        for (const Box& other : boxes) {
            if (box.Intersects(other)) return true;
        }
        for (const auto& [a, b] : segments) {
            if (SegmentHitsBox(a, b, box)) return true;
        }
        return false;
    }
};

// The diagram's geometry on the canvas, worked out once for the layout
// and the drawing alike.
struct Scene {
    NmDiagramLayout layout;
    std::vector<Point> curve;
    std::vector<Characteristic> characteristic;
    std::vector<LegendEntry> legendEntries;
    double legendRow = 0;
    // The steel note: beside the N axis's title while it fits there, else
    // on lines of its own above it, broken after its commas, in a smaller
    // size where a part is still too wide.
    std::vector<std::string> noteLines;
    double noteSize = 12;
    bool noteBesideTitle = true;
};

// A text broken after its commas and semicolons (full-width or followed by
// a space) into lines no wider than width, as far as its parts allow.
std::vector<std::string> BreakAfterCommas(const Canvas& canvas, const std::string& text, double size,
                                          double width) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = 0; at < text.size();) {
        size_t after = std::string::npos;
        for (const char* mark : {"，", "；", ", ", "; "}) {
            if (text.compare(at, std::char_traits<char>::length(mark), mark) == 0) {
                after = at + std::char_traits<char>::length(mark);
                break;
            }
        }
        if (after == std::string::npos) {
            ++at;
            continue;
        }
        parts.push_back(text.substr(start, after - start));
        start = at = after;
    }
    if (start < text.size()) parts.push_back(text.substr(start));
    std::vector<std::string> lines;
    for (const std::string& part : parts) {
        if (!lines.empty() && canvas.TextWidth(lines.back() + part, size) <= width) {
            lines.back() += part;
        } else {
            lines.push_back(part);
        }
    }
    // A line ends without its trailing space.
    for (std::string& line : lines) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
    }
    return lines;
}

double MarkerRadius(const DiagramPoint& point, double t) { return point.governing ? 0.45 * t : 0.32 * t; }

// The lines and points a layout puts on the canvas, for keeping clear of.
Obstacles ObstaclesOf(const NmDiagramLayout& layout, const InteractionDiagram& diagram,
                      const std::vector<Point>& curve, bool withReferenceLines = true) {
    const double t = layout.textSize;
    const Box& plot = layout.plot;
    Obstacles obstacles;
    for (size_t i = 1; i < curve.size(); ++i) obstacles.segments.emplace_back(curve[i - 1], curve[i]);
    auto pointBox = [&](Point p, double radius) {
        obstacles.boxes.push_back({p.x - radius, p.y - radius, p.x + radius, p.y + radius});
    };
    for (const Characteristic& point : CharacteristicPoints(diagram.curve)) {
        pointBox(layout.At(point.force.M, point.force.N), 0.5 * t);
    }
    for (const DiagramPoint& point : diagram.designPoints) {
        if (IsFinite(point)) pointBox(layout.At(point.M, point.N), MarkerRadius(point, t) + 0.25 * t);
    }
    if (diagram.crackPoint && IsFinite(*diagram.crackPoint)) {
        pointBox(layout.At(diagram.crackPoint->M, diagram.crackPoint->N), 0.65 * t);
    }
    if (!withReferenceLines) return obstacles;
    // The axes through the origin and the cap.
    const Point origin = layout.At(0, 0);
    if (origin.y > plot.top && origin.y < plot.bottom) {
        obstacles.segments.push_back({{plot.left, origin.y}, {plot.right, origin.y}});
    }
    if (origin.x > plot.left && origin.x < plot.right) {
        obstacles.segments.push_back({{origin.x, plot.top}, {origin.x, plot.bottom}});
    }
    if (HasAxialCap(diagram)) {
        const double y = layout.At(0, diagram.curve.axialCap).y;
        obstacles.segments.push_back({{plot.left, y}, {plot.right, y}});
    }
    return obstacles;
}

double WidestText(const Canvas& canvas, const std::vector<std::string>& texts, double size) {
    double widest = 0;
    for (const std::string& text : texts) widest = std::max(widest, canvas.TextWidth(text, size));
    return widest;
}

std::vector<std::string> TickLabels(const AxisTicks& ticks) {
    std::vector<std::string> labels;
    for (int i = 0; i <= ticks.intervals; ++i) labels.push_back(TickLabel(ticks.At(i), ticks.decimals));
    return labels;
}

std::vector<Point> CurveOnCanvas(const NmDiagramLayout& layout, const InteractionDiagram& diagram) {
    std::vector<Point> curve;
    for (const Force& force : CurveForces(diagram.curve)) curve.push_back(layout.At(force.M, force.N));
    return curve;
}

Scene BuildScene(const Canvas& canvas, const InteractionDiagram& diagram, double width, double height,
                 double t) {
    Scene scene;
    NmDiagramLayout& layout = scene.layout;
    layout.canvas = {0, 0, width, height};
    layout.textSize = t;
    scene.characteristic = CharacteristicPoints(diagram.curve);
    scene.legendEntries = LegendEntries(diagram);
    scene.legendRow = 1.5 * t;

    // Room beyond the outermost points for their markers and labels.
    const Extent extent = ExtentOf(diagram);
    const double mSpan = std::max(extent.mHigh - extent.mLow, 1e-9);
    const double nSpan = std::max(extent.nHigh - extent.nLow, 1e-9);
    const double mLow = extent.mLow < 0 ? extent.mLow - 0.06 * mSpan : 0;
    const double mHigh = extent.mHigh > 0 ? extent.mHigh + 0.1 * mSpan : 0;
    const double nLow = extent.nLow < 0 ? extent.nLow - 0.06 * nSpan : 0;
    const double nHigh = extent.nHigh > 0 ? extent.nHigh + 0.06 * nSpan : 0;

    // The N axis's title (at the left) and the steel (at the right) share
    // the line above the plot while they fit on it.
    const double titleWidth = canvas.TextWidth(NTitle(), t);
    scene.noteSize = t;
    double top = 2.0 * t;
    if (!diagram.steelNote.empty()) {
        scene.noteBesideTitle = titleWidth + canvas.TextWidth(diagram.steelNote, t) + 2.3 * t <= width;
        if (scene.noteBesideTitle) {
            scene.noteLines = {diagram.steelNote};
        } else {
            const double room = width - 0.8 * t;
            scene.noteLines = BreakAfterCommas(canvas, diagram.steelNote, t, room);
            const double widest = WidestText(canvas, scene.noteLines, t);
            if (widest > room) scene.noteSize = std::max(0.5 * t, t * room / widest);
            top += 1.2 * scene.noteSize * static_cast<double>(scene.noteLines.size());
        }
    }
    const double bottom = 3.1 * t;

    // The plot within the margins, the right one as given or as wide as
    // the last tick's label needs.
    auto plan = [&](double right) {
        const double plotHeight = std::max(height - top - bottom, t);
        layout.nTicks = NiceTicks(nLow, nHigh, std::clamp(static_cast<int>(plotHeight / (3 * t)), 2, 10));
        const double left = WidestText(canvas, TickLabels(layout.nTicks), t) + 1.2 * t;
        for (int round = 0; round < 2; ++round) {
            const double plotWidth = std::max(width - left - right, t);
            // As many ticks as their labels leave clear space between.
            const int most = std::clamp(static_cast<int>(plotWidth / (5 * t)), 1, 10);
            for (int intervals = most; intervals >= 1; --intervals) {
                layout.mTicks = NiceTicks(mLow, mHigh, intervals);
                const double stepWidth = plotWidth / layout.mTicks.intervals;
                if (WidestText(canvas, TickLabels(layout.mTicks), t) + 1.2 * t <= stepWidth) break;
            }
            // The last label is centred on the plot's right edge.
            const double overhang =
                canvas.TextWidth(TickLabel(layout.mTicks.Last(), layout.mTicks.decimals), t) / 2 + 0.3 * t;
            if (overhang <= right) break;
            right = overhang;
        }
        layout.plot = {left, top, width - right, height - bottom};
        layout.legend = {};
        scene.curve = CurveOnCanvas(layout, diagram);
    };
    plan(1.0 * t);
    if (scene.legendEntries.empty()) return scene;

    std::vector<std::string> texts;
    for (const LegendEntry& entry : scene.legendEntries) texts.push_back(entry.text);
    const double legendWidth = WidestText(canvas, texts, t) + 3.7 * t;
    const double legendHeight = scene.legendRow * static_cast<double>(scene.legendEntries.size()) + 0.5 * t;
    // A corner of the plot clear of what it must not hide: upper right
    // first, where an N–M curve leaves the most room.
    auto freeCorner = [&](bool overReferenceLines) -> std::optional<Box> {
        const Box& plot = layout.plot;
        const double inset = 0.5 * t;
        const std::array<Box, 4> corners{
            Box{plot.right - inset - legendWidth, plot.top + inset, plot.right - inset,
                plot.top + inset + legendHeight},
            Box{plot.right - inset - legendWidth, plot.bottom - inset - legendHeight, plot.right - inset,
                plot.bottom - inset},
            Box{plot.left + inset, plot.top + inset, plot.left + inset + legendWidth,
                plot.top + inset + legendHeight},
            Box{plot.left + inset, plot.bottom - inset - legendHeight, plot.left + inset + legendWidth,
                plot.bottom - inset},
        };
        const Obstacles obstacles = ObstaclesOf(layout, diagram, scene.curve, !overReferenceLines);
        for (const Box& corner : corners) {
            if (plot.Contains(corner) && !obstacles.Hit(corner.Inflated(0.3 * t))) return corner;
        }
        return std::nullopt;
    };
    auto beside = [&] {
        plan(legendWidth + 1.6 * t);
        const double x = layout.plot.right + 0.8 * t;
        layout.legend = {x, layout.plot.top, x + legendWidth, layout.plot.top + legendHeight};
    };
    if (const std::optional<Box> corner = freeCorner(false)) {
        layout.legend = *corner;
        return scene;
    }
    // Beside the plot while that leaves it wide enough; else over the axes
    // or the cap (the legend's ground interrupts them) rather than squeezed.
    beside();
    if (layout.plot.Width() >= 0.55 * width) return scene;
    plan(1.0 * t);
    if (const std::optional<Box> corner = freeCorner(true)) {
        layout.legend = *corner;
        return scene;
    }
    beside();
    return scene;
}

// A label's box beside a point, in the first of eight directions (those
// nearest to outward first, then farther out) that keeps clear of the
// obstacles and inside the area; none when no place is clear (a label over
// the curve would hide what it names).
struct Placement {
    Box box;
    bool far = false;  // away from its point: a leader line joins them
};

std::optional<Placement> PlaceBeside(Point at, double width, double height, Point outward, double t,
                const Obstacles& obstacles, const Box& area) {
    struct Direction {
        int sx, sy;  // right/left, down/up: −1, 0 or 1
    };
    std::vector<Direction> directions{{1, 0}, {1, -1}, {0, -1}, {-1, -1},
                                      {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    auto alignment = [&](const Direction& d) {
        const double length = std::hypot(d.sx, d.sy);
        return (d.sx * outward.x + d.sy * outward.y) / length;
    };
    std::stable_sort(directions.begin(), directions.end(),
                     [&](const Direction& a, const Direction& b) { return alignment(a) > alignment(b); });
    auto boxAt = [&](const Direction& d, double gap) {
        // Beside, above or below the point at the gap; a corner's box has its
        // corner at the gap's diagonal.
        const double reach = d.sx != 0 && d.sy != 0 ? gap * 0.7071 : gap;
        const double cx = at.x + d.sx * (width / 2 + reach);
        const double cy = at.y + d.sy * (height / 2 + reach);
        return Box{cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2};
    };
    for (double gap : {0.65 * t, 0.9 * t, 1.4 * t, 2.4 * t, 3.6 * t, 5.0 * t}) {
        for (const Direction& d : directions) {
            const Box box = boxAt(d, gap);
            if (area.Contains(box) && !obstacles.Hit(box.Inflated(0.1 * t))) {
                return Placement{box, gap > 1.0 * t};
            }
        }
    }
    return std::nullopt;
}

// A thin line from a marker's edge to its label placed away from it.
void DrawLeader(Canvas& canvas, Point at, double radius, const Box& box, double t) {
    const Point end{std::clamp(at.x, box.left, box.right), std::clamp(at.y, box.top, box.bottom)};
    const double length = std::hypot(end.x - at.x, end.y - at.y);
    if (length <= radius) return;
    const Point start{at.x + (end.x - at.x) * radius / length, at.y + (end.y - at.y) * radius / length};
    canvas.Line(start, end, {kAxis, 0.8 * t / 12});
}

// A label on a white ground, so that the grid does not run through it.
void DrawLabel(Canvas& canvas, const Box& box, const std::string& text, const Colour& colour, double t) {
    canvas.Rectangle(box, {std::nullopt, kWhite});
    TextStyle style{t, TextAnchor::Start, colour};
    canvas.Text({box.left + 0.15 * t, box.top + 0.9 * t}, text, style);
}

void DrawTriangle(Canvas& canvas, Point centre, double radius, const ShapeStyle& style) {
    canvas.Polygon({{centre.x, centre.y - radius},
                    {centre.x + radius * 0.866, centre.y + radius * 0.5},
                    {centre.x - radius * 0.866, centre.y + radius * 0.5}},
                   style);
}

void DrawDesignMarker(Canvas& canvas, Point at, const DiagramPoint& point, double t) {
    const Colour colour = StatusColour(point.status);
    const double unit = t / 12;
    canvas.Circle(at, MarkerRadius(point, t), {Stroke{kWhite, unit}, colour});
    if (point.governing) canvas.Circle(at, MarkerRadius(point, t) + 0.22 * t, {Stroke{colour, 1.4 * unit}, {}});
}

void DrawLegend(Canvas& canvas, const Scene& scene, double t) {
    const Box& box = scene.layout.legend;
    const double unit = t / 12;
    canvas.Rectangle(box, {Stroke{kFrame, unit}, kWhite});
    double y = box.top + 0.25 * t;
    const double swatchLeft = box.left + 0.6 * t;
    const double swatchRight = swatchLeft + 2.0 * t;
    for (const LegendEntry& entry : scene.legendEntries) {
        const double centre = y + scene.legendRow / 2;
        const Point middle{(swatchLeft + swatchRight) / 2, centre};
        switch (entry.swatch) {
            case Swatch::CurveLine:
                canvas.Line({swatchLeft, centre}, {swatchRight, centre}, {kCurve, 2 * unit});
                break;
            case Swatch::CapLine:
                canvas.Line({swatchLeft, centre}, {swatchRight, centre}, {kInk, 1.2 * unit, Dash::Dashed});
                break;
            case Swatch::OkPoint:
            case Swatch::FailPoint:
            case Swatch::UncheckedPoint: {
                DiagramPoint sample;
                sample.status = entry.swatch == Swatch::OkPoint     ? calc::CheckStatus::Ok
                                : entry.swatch == Swatch::FailPoint ? calc::CheckStatus::Fail
                                                                    : calc::CheckStatus::NotApplicable;
                DrawDesignMarker(canvas, middle, sample, t);
                break;
            }
            case Swatch::Governing: {
                DiagramPoint sample;
                sample.status = calc::CheckStatus::NotApplicable;
                sample.governing = true;
                DrawDesignMarker(canvas, middle, sample, t);
                break;
            }
            case Swatch::CrackPoint:
                DrawTriangle(canvas, middle, 0.45 * t, {Stroke{kWhite, unit}, kCrack});
                break;
        }
        canvas.Text({swatchRight + 0.5 * t, centre + 0.35 * t}, entry.text, {t, TextAnchor::Start, kInk});
        y += scene.legendRow;
    }
}

void DrawHover(Canvas& canvas, const NmDiagramLayout& layout, const DiagramHover& hover) {
    const double t = layout.textSize;
    const double unit = t / 12;
    const Point at = layout.At(hover.M, hover.N);
    if (!layout.plot.Inflated(t).Contains(at)) return;
    // Guides to both axes, where the coordinates are read.
    canvas.Line(at, {layout.plot.left, at.y}, {kAxis, unit, Dash::Dotted});
    canvas.Line(at, {at.x, layout.plot.bottom}, {kAxis, unit, Dash::Dotted});
    canvas.Circle(at, 0.6 * t, {Stroke{kInk, 1.5 * unit}, {}});

    const std::vector<std::string> lines = HoverLines(hover);
    const double lineHeight = 1.35 * t;
    const double width = WidestText(canvas, lines, t) + 1.2 * t;
    const double height = lineHeight * static_cast<double>(lines.size()) + 0.5 * t;
    const double offset = 1.0 * t;
    const std::array<Box, 4> places{
        Box{at.x + offset, at.y - offset - height, at.x + offset + width, at.y - offset},
        Box{at.x + offset, at.y + offset, at.x + offset + width, at.y + offset + height},
        Box{at.x - offset - width, at.y - offset - height, at.x - offset, at.y - offset},
        Box{at.x - offset - width, at.y + offset, at.x - offset, at.y + offset + height},
    };
    Box box = places[0];
    for (const Box& place : places) {
        if (layout.canvas.Contains(place)) {
            box = place;
            break;
        }
    }
    canvas.Rectangle(box, {Stroke{kAxis, unit}, Colour{0xff, 0xfd, 0xe7}});
    double y = box.top + 0.25 * t + 0.95 * t;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Colour colour = i == 0 && hover.kind == DiagramHover::Kind::Design
                                  ? StatusColour(hover.status)
                                  : kInk;
        canvas.Text({box.left + 0.6 * t, y}, lines[i], {t, TextAnchor::Start, colour});
        y += lineHeight;
    }
}

}  // namespace

AxisTicks NiceTicks(double low, double high, int maxIntervals) {
    if (!std::isfinite(low) || !std::isfinite(high)) low = high = 0;
    if (high < low) std::swap(low, high);
    if (high - low <= 1e-12 * std::max(std::fabs(low), std::fabs(high))) {
        const double pad = low == 0 ? 0 : 0.1 * std::fabs(low);
        low = low == 0 ? 0 : low - pad;
        high = high == 0 ? 1 : high + pad;
    }
    maxIntervals = std::max(1, maxIntervals);
    const double raw = (high - low) / maxIntervals;
    int exponent = static_cast<int>(std::floor(std::log10(raw)));
    for (;; ++exponent) {
        const double magnitude = std::pow(10.0, exponent);
        for (double multiple : {1.0, 2.0, 2.5, 5.0}) {
            const double step = multiple * magnitude;
            // A tolerance for ranges that end on a tick but carry rounding.
            const double first = std::floor(low / step + 1e-9);
            const double last = std::ceil(high / step - 1e-9);
            const int intervals = static_cast<int>(std::lround(last - first));
            if (intervals > maxIntervals) continue;
            AxisTicks ticks;
            ticks.step = step;
            ticks.first = first * step;
            ticks.intervals = std::max(intervals, 1);
            ticks.decimals = std::max(0, -exponent + (multiple == 2.5 ? 1 : 0));
            return ticks;
        }
    }
}

std::string TickLabel(double value, int decimals) { return Fixed(value, decimals); }

std::string ForceText(double value) { return Fixed(value, 1); }

std::vector<std::string> HoverLines(const DiagramHover& hover) {
    std::vector<std::string> lines{hover.name, "N = " + ForceText(hover.N) + " kN",
                                   "M = " + ForceText(hover.M) + " kN·m"};
    if (hover.kind == DiagramHover::Kind::Design && std::isfinite(hover.ratio)) {
        lines.push_back(i18n::TranslateFormat(
            "比值 {1}，{2}", {Fixed(hover.ratio, 2), calc::StatusText(hover.status)}));
    }
    return lines;
}

Point NmDiagramLayout::At(double M, double N) const {
    const double mSpan = mTicks.Last() - mTicks.first;
    const double nSpan = nTicks.Last() - nTicks.first;
    return {plot.left + (M - mTicks.first) / mSpan * plot.Width(),
            plot.bottom - (N - nTicks.first) / nSpan * plot.Height()};
}

double NmDiagramLayout::MAt(double x) const {
    return mTicks.first + (x - plot.left) / plot.Width() * (mTicks.Last() - mTicks.first);
}

double NmDiagramLayout::NAt(double y) const {
    return nTicks.first + (plot.bottom - y) / plot.Height() * (nTicks.Last() - nTicks.first);
}

NmDiagramLayout LayoutInteractionDiagram(const Canvas& canvas, const InteractionDiagram& diagram,
                                         double width, double height, double textSize) {
    return BuildScene(canvas, diagram, width, height, textSize).layout;
}

NmDiagramLayout DrawInteractionDiagram(Canvas& canvas, const InteractionDiagram& diagram, double width,
                                       double height, const NmDiagramOptions& options) {
    const double t = options.textSize;
    const double unit = t / 12;
    const Scene scene = BuildScene(canvas, diagram, width, height, t);
    const NmDiagramLayout& layout = scene.layout;
    const Box& plot = layout.plot;
    canvas.Rectangle(layout.canvas, {std::nullopt, kWhite});

    // Grid, ticks and their labels.
    const TextStyle tickRight{t, TextAnchor::End, kInk};
    const TextStyle tickCentre{t, TextAnchor::Middle, kInk};
    for (int i = 0; i <= layout.nTicks.intervals; ++i) {
        const double N = layout.nTicks.At(i);
        const double y = layout.At(0, N).y;
        if (i > 0 && i < layout.nTicks.intervals) {
            canvas.Line({plot.left, y}, {plot.right, y}, {kGrid, unit});
        }
        canvas.Line({plot.left - 0.3 * t, y}, {plot.left, y}, {kAxis, unit});
        canvas.Text({plot.left - 0.45 * t, y + 0.35 * t}, TickLabel(N, layout.nTicks.decimals), tickRight);
    }
    for (int i = 0; i <= layout.mTicks.intervals; ++i) {
        const double M = layout.mTicks.At(i);
        const double x = layout.At(M, 0).x;
        if (i > 0 && i < layout.mTicks.intervals) {
            canvas.Line({x, plot.top}, {x, plot.bottom}, {kGrid, unit});
        }
        canvas.Line({x, plot.bottom}, {x, plot.bottom + 0.3 * t}, {kAxis, unit});
        canvas.Text({x, plot.bottom + 1.35 * t}, TickLabel(M, layout.mTicks.decimals), tickCentre);
    }
    // The axes through the origin, where the plot does not frame them.
    const Point origin = layout.At(0, 0);
    if (origin.y > plot.top && origin.y < plot.bottom) {
        canvas.Line({plot.left, origin.y}, {plot.right, origin.y}, {kAxis, 1.2 * unit});
    }
    if (origin.x > plot.left && origin.x < plot.right) {
        canvas.Line({origin.x, plot.top}, {origin.x, plot.bottom}, {kAxis, 1.2 * unit});
    }
    canvas.Rectangle(plot, {Stroke{kAxis, unit}, std::nullopt});

    // Titles: the N axis's and the steel above the plot, the M axis's under it.
    const double titleBaseline = plot.top - 0.7 * t;
    canvas.Text({0.4 * t, titleBaseline}, NTitle(), {t, TextAnchor::Start, kInk});
    double baseline = scene.noteBesideTitle ? titleBaseline : 1.1 * scene.noteSize;
    for (const std::string& line : scene.noteLines) {
        canvas.Text({width - 0.4 * t, baseline}, line, {scene.noteSize, TextAnchor::End, kInk});
        baseline += 1.2 * scene.noteSize;
    }
    canvas.Text({plot.right, plot.bottom + 2.65 * t}, kMTitle, {t, TextAnchor::End, kInk});

    Obstacles obstacles = ObstaclesOf(layout, diagram, scene.curve);
    if (layout.legend.Width() > 0) obstacles.boxes.push_back(layout.legend);
    struct PendingLabel {
        Box box;
        std::string text;
        Colour colour;
    };
    std::vector<PendingLabel> labels;
    auto place = [&](Box box, std::string text, Colour colour) {
        obstacles.boxes.push_back(box);
        labels.push_back({box, std::move(text), colour});
    };
    const double labelHeight = 1.12 * t;
    auto labelWidth = [&](const std::string& text) { return canvas.TextWidth(text, t) + 0.3 * t; };

    // The code's cap of the axial capacity, labelled at its right end.
    if (HasAxialCap(diagram)) {
        const double y = layout.At(0, diagram.curve.axialCap).y;
        canvas.Line({plot.left, y}, {plot.right, y}, {kInk, 1.2 * unit, Dash::Dashed});
        const std::string text = "0.9φN₀ = " + ForceText(diagram.curve.axialCap) + " kN";
        const double w = labelWidth(text);
        const double x = plot.right - 0.3 * t - w;
        const std::array<Box, 4> candidates{
            Box{x, y - 0.25 * t - labelHeight, x + w, y - 0.25 * t},
            Box{x, y + 0.25 * t, x + w, y + 0.25 * t + labelHeight},
            Box{x - 4 * t, y - 0.25 * t - labelHeight, x - 4 * t + w, y - 0.25 * t},
            Box{x - 4 * t, y + 0.25 * t, x - 4 * t + w, y + 0.25 * t + labelHeight},
        };
        Box chosen = candidates[0];
        for (const Box& candidate : candidates) {
            if (plot.Contains(candidate) && !obstacles.Hit(candidate.Inflated(0.1 * t))) {
                chosen = candidate;
                break;
            }
        }
        place(chosen, text, kInk);
    }

    // The curve.
    canvas.Polyline(scene.curve, {kCurve, 2 * unit});

    // Labels point away from the middle of the curve's axial range on the
    // N axis: outwards from the curve, which bulges to the right.
    const calc::InteractionCurve& curve = diagram.curve;
    const double middleN = IsSet(curve.pureTension) && IsSet(curve.pureCompression)
                               ? (curve.pureTension.Nu + curve.pureCompression.Nu) / 2
                               : (layout.nTicks.first + layout.nTicks.Last()) / 2;
    const Point centre{std::max(plot.left, origin.x), layout.At(0, middleN).y};
    const Box labelArea = plot.Inflated(-0.15 * t);
    auto labelBeside = [&](Point at, double radius, const std::string& text, Colour colour) {
        const std::optional<Placement> placement = PlaceBeside(
            at, labelWidth(text), labelHeight, {at.x - centre.x, at.y - centre.y}, t, obstacles, labelArea);
        if (!placement) return;
        if (placement->far) DrawLeader(canvas, at, radius, placement->box, t);
        place(placement->box, text, colour);
    };

    for (const Characteristic& point : scene.characteristic) {
        canvas.Circle(layout.At(point.force.M, point.force.N), 0.28 * t, {Stroke{kCurve, 1.4 * unit}, kWhite});
    }
    if (diagram.crackPoint && IsFinite(*diagram.crackPoint)) {
        DrawTriangle(canvas, layout.At(diagram.crackPoint->M, diagram.crackPoint->N), 0.45 * t,
                     {Stroke{kWhite, unit}, kCrack});
    }
    // The governing point last, over the others, and its label first, as
    // the one the reader looks for.
    for (int governing = 0; governing < 2; ++governing) {
        for (const DiagramPoint& point : diagram.designPoints) {
            if (!IsFinite(point) || point.governing != (governing == 1)) continue;
            const Point at = layout.At(point.M, point.N);
            DrawDesignMarker(canvas, at, point, t);
            if (!point.governing) continue;
            std::string text = LoadName(point.name);
            if (std::isfinite(point.ratio)) {
                text = i18n::TranslateFormat("{1} 比值 {2}", {text, Fixed(point.ratio, 2)});
            }
            labelBeside(at, MarkerRadius(point, t) + 0.22 * t, text, StatusColour(point.status));
        }
    }
    for (const Characteristic& point : scene.characteristic) {
        labelBeside(layout.At(point.force.M, point.force.N), 0.28 * t, point.label, kInk);
    }
    for (const PendingLabel& label : labels) DrawLabel(canvas, label.box, label.text, label.colour, t);

    if (layout.legend.Width() > 0) DrawLegend(canvas, scene, t);
    if (options.hover) DrawHover(canvas, layout, *options.hover);
    return layout;
}

std::optional<DiagramHover> HoverAt(const NmDiagramLayout& layout, const InteractionDiagram& diagram,
                                    Point pointer) {
    const double t = layout.textSize;
    std::optional<DiagramHover> nearest;
    double nearestDistance = 0.9 * t;
    auto consider = [&](double M, double N, DiagramHover hover) {
        const Point at = layout.At(M, N);
        const double distance = std::hypot(at.x - pointer.x, at.y - pointer.y);
        if (distance > nearestDistance) return;
        nearestDistance = distance;
        hover.M = M;
        hover.N = N;
        nearest = std::move(hover);
    };
    for (const Characteristic& point : CharacteristicPoints(diagram.curve)) {
        DiagramHover hover;
        hover.kind = DiagramHover::Kind::Characteristic;
        hover.name = point.hoverName;
        consider(point.force.M, point.force.N, hover);
    }
    if (diagram.crackPoint && IsFinite(*diagram.crackPoint)) {
        DiagramHover hover;
        hover.kind = DiagramHover::Kind::Crack;
        hover.name = diagram.crackPoint->name.empty()
                         ? std::string(i18n::Translate("裂缝验算荷载"))
                         : std::string(i18n::Translate(diagram.crackPoint->name));
        hover.ratio = diagram.crackPoint->ratio;
        hover.status = diagram.crackPoint->status;
        consider(diagram.crackPoint->M, diagram.crackPoint->N, hover);
    }
    for (const DiagramPoint& point : diagram.designPoints) {
        if (!IsFinite(point)) continue;
        DiagramHover hover;
        hover.kind = DiagramHover::Kind::Design;
        hover.name = LoadName(point.name);
        hover.ratio = point.ratio;
        hover.status = point.status;
        consider(point.M, point.N, hover);
    }
    if (nearest) return nearest;

    // The curve between its points, as drawn.
    const std::vector<Force> forces = CurveForces(diagram.curve);
    double best = 1.2 * t;
    for (size_t i = 1; i < forces.size(); ++i) {
        const Point a = layout.At(forces[i - 1].M, forces[i - 1].N);
        const Point b = layout.At(forces[i].M, forces[i].N);
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double lengthSquared = dx * dx + dy * dy;
        const double u = lengthSquared > 0
                             ? std::clamp(((pointer.x - a.x) * dx + (pointer.y - a.y) * dy) / lengthSquared,
                                          0.0, 1.0)
                             : 0.0;
        const double distance = std::hypot(a.x + u * dx - pointer.x, a.y + u * dy - pointer.y);
        if (distance > best) continue;
        best = distance;
        DiagramHover hover;
        hover.kind = DiagramHover::Kind::Curve;
        hover.name = CurveName();
        hover.M = forces[i - 1].M + u * (forces[i].M - forces[i - 1].M);
        hover.N = forces[i - 1].N + u * (forces[i].N - forces[i - 1].N);
        nearest = hover;
    }
    return nearest;
}

}  // namespace report
