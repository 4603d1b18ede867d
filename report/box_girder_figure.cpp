#include "report/box_girder_figure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/steps.h"
#include "i18n/translate.h"
#include "report/dimension_lines.h"
#include "report/section_figure.h"
#include "report/svg_canvas.h"

namespace report {
namespace {

constexpr const char* kConcrete = "#e6e6e6";
constexpr const char* kEffective = "#b8b8b8";
constexpr Stroke kOutline{"#000000", 0.35, nullptr};
constexpr Stroke kThin{"#000000", 0.18, nullptr};
constexpr Stroke kGuide{"#000000", 0.18, "1.2 0.8"};
constexpr Stroke kCentreLine{"#000000", 0.18, "3 0.8 0.6 0.8"};
constexpr Stroke kNoStroke{"none", 0, nullptr};
constexpr double kLegendSize = 2.8;

bool Positive(double value) { return std::isfinite(value) && value > 0; }

// A length in m as the flange calculators show it.
std::string Metres(const std::string& symbol, double metres) { return symbol + "=" + calc::Num(metres, 2); }

void Legend(SvgCanvas& canvas, double centre, const std::vector<std::string>& lines) {
    double y = canvas.Bottom() + 5.0;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        canvas.Text({centre, y}, line, kLegendSize, TextAnchor::Middle);
        y += kLegendSize * 1.6;
    }
}

// The scale of the plan: one, or one along the span and one across it.
std::string ScaleText(int along, int across) {
    if (along == across) return i18n::TranslateFormat("比例 1:{1}", {std::to_string(along)});
    return i18n::TranslateFormat("比例：纵向 1:{1}，宽度 1:{2}",
                                 {std::to_string(along), std::to_string(across)});
}

// --- the box girder -----------------------------------------------------------

// A point of the effective width along the span: its position (m from the
// left support) and the width there.
struct WidthPoint {
    double x;
    double width;
};

void Bearing(SvgCanvas& canvas, double x, double y) {
    canvas.Polygon({{x, y}, {x - 1.8, y + 3.0}, {x + 1.8, y + 3.0}}, "#ffffff", kThin);
    canvas.Line({x - 2.8, y + 3.0}, {x + 2.8, y + 3.0}, kThin);
    for (double hx = x - 2.6; hx < x + 2.6; hx += 1.0) canvas.Line({hx + 0.8, y + 3.0}, {hx, y + 3.8}, kThin);
}

// The girder goes on beyond the drawing: a break mark across its end.
void BreakMark(SvgCanvas& canvas, double x, double top, double bottom) {
    canvas.Polyline({{x - 0.6, top - 1.2}, {x + 0.6, (top + bottom) / 2 - 0.6}, {x - 0.6, (top + bottom) / 2 + 0.6},
                     {x + 0.6, bottom + 1.2}},
                    kThin);
}

// The figure at a scale along the span of 1:leastScale or smaller (the
// scale taken is left in `along`).
std::optional<Figure> BoxFlangeFigure(const BoxFlangeWidths& w, const std::string& caption, int leastScale,
                                      int& along) {
    const double l = w.span;
    if (!Positive(l) || !Positive(w.flangeWidth) || !Positive(w.midWidth) || !Positive(w.supportWidth)) {
        return std::nullopt;
    }
    const bool simple = w.system == GirderSystem::SimplySupported;
    const bool endSpan = w.system == GirderSystem::ContinuousEndSpan;
    const bool middleSpan = w.system == GirderSystem::ContinuousMiddleSpan;
    const bool cantilever = w.system == GirderSystem::Cantilever;
    const bool usesA = simple || endSpan || cantilever;
    const bool usesC = endSpan || middleSpan;
    if ((usesA && !Positive(w.a)) || (usesC && !Positive(w.c))) return std::nullopt;
    const double left = simple ? w.a : endSpan ? w.a : w.c;
    const double right = simple ? w.a : w.c;

    if (!cantilever && left + right > l) return std::nullopt;
    // The drawn part of the girder's flange (m): the span, and behind a
    // cantilever's support as much of the anchoring span as shows the transition.
    const double from = cantilever ? -(w.a + std::max(w.a, 0.3 * l)) : 0;
    const double to = l;
    const std::vector<WidthPoint> points =
        cantilever ? std::vector<WidthPoint>{{from, w.midWidth}, {-w.a, w.midWidth}, {0, w.supportWidth},
                                             {l, w.supportWidth}}
                   : std::vector<WidthPoint>{{0, w.supportWidth}, {left, w.midWidth}, {l - right, w.midWidth},
                                             {l, w.supportWidth}};

    // Along the span and across it at one scale where the width then shows
    // well; otherwise the width drawn at a larger scale of its own.
    along = std::max(DrawingScale((to - from) * 1000, 0, 125, 1), leastScale);
    const double widthAtSpanScale = w.flangeWidth * 1000 / along;
    const int across = widthAtSpanScale >= 12 && widthAtSpanScale <= 32
                           ? along
                           : DrawingScale(0, w.flangeWidth * 1000, 1, 28);
    const double sx = 1000.0 / along, sy = 1000.0 / across;  // paper mm per m
    auto X = [&](double x) { return x * sx; };
    const double web = w.flangeWidth * sy;  // the web's line, the flange's edge at 0
    auto Y = [&](double width) { return web - width * sy; };

    SvgCanvas canvas;
    // The flange in plan: its actual width from the web, the effective width over it.
    canvas.Rect(X(from), 0, X(to) - X(from), web, "#f4f4f4", kNoStroke);
    std::vector<PaperPoint> effective{{X(points.front().x), web}};
    for (const WidthPoint& p : points) effective.push_back({X(p.x), Y(p.width)});
    effective.push_back({X(points.back().x), web});
    canvas.Polygon(effective, kEffective, kThin);
    canvas.Line({X(from), 0}, {X(to), 0}, kGuide);
    canvas.Line({X(from), web}, {X(to), web}, {"#000000", 0.5, nullptr});
    canvas.Text({X(from) + 1.5, web + 3.6}, std::string(i18n::Translate("腹板")),
                kDimensionTextSize, TextAnchor::Start);
    // The ends of the transitions.
    for (size_t i = 1; i + 1 < points.size(); ++i) canvas.Line({X(points[i].x), 0}, {X(points[i].x), web}, kGuide);

    // The widths: ρs·bi where it holds, ρf·bi in the middle region, bi at the other end.
    const double middle = cantilever ? (from - w.a) / 2 : (left + l - right) / 2;
    // Inside the plan: along its line; when too long for it, above its end
    // where the flange's edge leaves room, else level beside it.
    const std::string midText = Metres("bmf", w.midWidth);
    const double above = Y(w.midWidth) - 1.0;  // the room up to the flange's edge, less its line
    const VerticalText midPlacement = FitsBetweenTicks(midText, web - Y(w.midWidth)) ? VerticalText::Along
                                      : FitsBetweenTicks(midText, above)             ? VerticalText::AlongAbove
                                                                                      : VerticalText::Right;
    VerticalDimension(canvas, Y(w.midWidth), web, X(middle), X(middle), X(middle), midText, midPlacement);
    const bool supportOnLeft = simple || middleSpan;
    const double supportEnd = supportOnLeft ? X(0) - 6 : X(to) + 6;
    const double otherEnd = supportOnLeft ? X(to) + 6 : X(from) - 6;
    // At an end of the plan: the text along its line, or level outside it when too long.
    auto endDimension = [&](double top, double x, double from, const std::string& text, bool rightEnd) {
        const bool fits = FitsBetweenTicks(text, web - top);
        VerticalDimension(canvas, top, web, x, from, from, text,
                          fits ? VerticalText::Along : rightEnd ? VerticalText::Right : VerticalText::Left);
    };
    endDimension(Y(w.supportWidth), supportEnd, supportOnLeft ? X(0) : X(to), Metres("bms", w.supportWidth),
                 !supportOnLeft);
    endDimension(0, otherEnd, supportOnLeft ? X(to) : X(from), Metres("bi", w.flangeWidth), supportOnLeft);

    // The girder's elevation on its supports.
    const double girderTop = web + 9, girderBottom = girderTop + 2.5;
    // A simple girder ends a little beyond its bearings; a continuous one goes
    // on into the next spans, a cantilever into its anchoring span.
    const double overhang = 0.03 * l, onward = 0.08 * l;
    const double girderFrom = cantilever ? from : middleSpan ? -onward : -overhang;
    const double girderTo = cantilever ? l : simple ? l + overhang : l + onward;
    canvas.Rect(X(girderFrom), girderTop, X(girderTo) - X(girderFrom), girderBottom - girderTop, kConcrete, kOutline);
    if (cantilever || middleSpan) BreakMark(canvas, X(girderFrom) + 1.5, girderTop, girderBottom);
    if (endSpan || middleSpan) BreakMark(canvas, X(girderTo) - 1.5, girderTop, girderBottom);
    if (cantilever) {
        canvas.Rect(X(0) - 2.0, girderBottom, 4.0, 6.0, kConcrete, kOutline);
        canvas.Line({X(0) - 3.5, girderBottom + 6.0}, {X(0) + 3.5, girderBottom + 6.0}, kThin);
    } else {
        Bearing(canvas, X(0), girderBottom);
        Bearing(canvas, X(l), girderBottom);
    }
    const double below = girderBottom + 7.5;

    // The lengths of the regions and the span.
    std::vector<double> marks;
    for (const WidthPoint& p : points) marks.push_back(p.x);
    if (cantilever) marks.erase(marks.begin());  // the drawn end of the anchoring span is no mark
    const double regionsY = below + 6, spanY = below + 13;
    for (size_t i = 0; i + 1 < marks.size(); ++i) {
        const double x1 = marks[i], x2 = marks[i + 1];
        std::string text = calc::Num(x2 - x1, 2);
        if (cantilever && i == 0) text = Metres("a", x2 - x1);
        if (cantilever && i == 1) text = Metres("l", x2 - x1);
        if (!cantilever && i == 0) text = Metres(simple || endSpan ? "a" : "c", x2 - x1);
        if (!cantilever && i + 2 == marks.size()) text = Metres(simple ? "a" : "c", x2 - x1);
        HorizontalDimension(canvas, X(x1), X(x2), regionsY, below, below, text, i + 2 == marks.size());
    }
    if (!cantilever) HorizontalDimension(canvas, X(0), X(l), spanY, regionsY, regionsY, Metres("l", l));

    const std::string rho = i18n::TranslateFormat("ρf={1}，ρs={2}\u3000\u3000尺寸单位：m",
                                                  {calc::Num(w.rhoF, 3), calc::Num(w.rhoS, 3)});
    Legend(canvas, (X(from) + X(to)) / 2, {rho, ScaleText(along, across)});
    return Figure{canvas.Svg(), canvas.WidthMm(), canvas.HeightMm(), caption};
}

}  // namespace

std::optional<Figure> DrawBoxFlangeWidths(const BoxFlangeWidths& widths, const std::string& caption) {
    int along = 0;
    std::optional<Figure> figure = BoxFlangeFigure(widths, caption, 0, along);
    // Texts beside the plan may widen it beyond the page: a smaller scale then.
    for (int attempt = 0; figure && figure->widthMm > kMaxFigureWidthMm && attempt < 4; ++attempt) {
        figure = BoxFlangeFigure(widths, caption, NextDrawingScale(along), along);
    }
    return figure;
}

// --- the T-girder ---------------------------------------------------------------

namespace {

struct TBeamGeometry {
    const TBeamFlange& f;
    // The slab's thickness at x (m from the web's axis), outside the web.
    double Thickness(double x) const {
        const double u = std::fabs(x) - f.web / 2;
        if (f.outer && x > 0) {
            return f.rootThickness + (f.endThickness - f.rootThickness) * std::clamp(u / f.cantilever, 0.0, 1.0);
        }
        if (!(f.haunchLength > 0) || u >= f.haunchLength) return f.endThickness;
        return f.rootThickness + (f.endThickness - f.rootThickness) * u / f.haunchLength;
    }
    double LeftEnd() const { return -f.spacing / 2; }
    double RightEnd() const { return f.outer ? f.web / 2 + f.cantilever : f.spacing / 2; }
    // The points of the slab's lower side where its slope changes, from
    // right to left, outside the web.
    std::vector<double> Breaks(double from, double to) const {
        std::vector<double> xs{to};
        const double webFace = f.web / 2;
        for (double x : {webFace + (f.outer ? f.cantilever : f.haunchLength), webFace, -webFace,
                         -webFace - f.haunchLength}) {
            if (x < to && x > from) xs.push_back(x);
        }
        xs.push_back(from);
        return xs;
    }
};

std::optional<Figure> TBeamFigure(const TBeamFlange& f, const std::string& caption, int leastScale, int& scale) {
    if (!Positive(f.spacing) || !Positive(f.web) || !Positive(f.endThickness) || !Positive(f.rootThickness) ||
        !Positive(f.effectiveWidth) || !(f.haunchLength >= 0) || f.web >= f.spacing) {
        return std::nullopt;
    }
    if (f.outer && (!Positive(f.cantilever) || !Positive(f.innerEffectiveWidth))) return std::nullopt;
    if (2 * f.haunchLength + f.web > f.spacing) return std::nullopt;
    const TBeamGeometry g{f};
    const double xl = g.LeftEnd(), xr = g.RightEnd();
    // The web is drawn to a depth that shows it, and broken off there.
    const double thickest = std::max(f.rootThickness, f.endThickness);
    const double webDepth = std::max({3.0 * thickest, 0.2 * (xr - xl), f.web * 1.5});
    scale = std::max(DrawingScale((xr - xl) * 1000, webDepth * 1000, 118, 70), leastScale);
    const double s = 1000.0 / scale;  // paper mm per m
    auto P = [&](double x, double y) { return PaperPoint{x * s, y * s}; };  // y down from the slab's top

    // The effective flange: where it lies on the slab.
    const double effectiveLeft = f.outer ? -f.innerEffectiveWidth / 2 : -f.effectiveWidth / 2;
    const double effectiveRight = effectiveLeft + f.effectiveWidth;
    const double el = std::max(effectiveLeft, xl), er = std::min(effectiveRight, xr);

    SvgCanvas canvas;
    auto Lower = [&](double from, double to, std::vector<PaperPoint>& out) {
        // The slab's lower side from `to` back to `from`; over the web at the root's thickness.
        for (double x : g.Breaks(from, to)) {
            const double t = std::fabs(x) < f.web / 2 - 1e-12 ? f.rootThickness : g.Thickness(x);
            out.push_back(P(x, t));
        }
    };
    // The concrete: slab, haunches and the web broken off below.
    const double b2 = f.web / 2;
    std::vector<PaperPoint> outline{P(xl, 0), P(xr, 0)};
    outline.push_back(P(xr, g.Thickness(xr)));
    for (double x : g.Breaks(b2, xr)) {
        if (x > b2 && x < xr) outline.push_back(P(x, g.Thickness(x)));
    }
    outline.push_back(P(b2, g.Thickness(b2)));
    outline.push_back(P(b2, webDepth));
    outline.push_back(P(-b2, webDepth));
    outline.push_back(P(-b2, g.Thickness(-b2)));
    for (double x : g.Breaks(xl, -b2)) {
        if (x < -b2) outline.push_back(P(x, g.Thickness(x)));
    }
    canvas.Polygon(outline, kConcrete, kOutline);
    std::vector<PaperPoint> effective{P(el, 0), P(er, 0)};
    Lower(el, er, effective);
    canvas.Polygon(effective, kEffective, kNoStroke);
    canvas.Polygon(outline, "none", kOutline);
    canvas.Line(P(0, -0.02 * (xr - xl)), P(0, webDepth + 0.02 * (xr - xl)), kCentreLine);
    // The web is broken off: the break line across it, a little beyond its faces.
    const PaperPoint breakLeft = P(-b2, webDepth), breakRight = P(b2, webDepth);
    const double third = (breakRight.x - breakLeft.x) / 3;
    canvas.Polyline({{breakLeft.x - 1.5, breakLeft.y}, {breakLeft.x + third, breakLeft.y},
                     {breakLeft.x + 1.25 * third, breakLeft.y - 1.5}, {breakLeft.x + 1.75 * third, breakLeft.y + 1.5},
                     {breakLeft.x + 2 * third, breakLeft.y}, {breakRight.x + 1.5, breakRight.y}},
                    kThin);

    // Widths above the slab: its own nearest, b′f outside them (so that no
    // extension line of the slab's widths runs through the text of b′f).
    const double top = 0;
    auto mm = [](const std::string& symbol, double metres) { return symbol + "=" + MillimetreText(metres * 1000); };
    if (f.outer) {
        HorizontalDimension(canvas, P(xl, 0).x, P(0, 0).x, top - 7, top, top, mm("d/2", f.spacing / 2), false);
        HorizontalDimension(canvas, P(b2, 0).x, P(xr, 0).x, top - 7, top, top, mm("w", f.cantilever));
    } else {
        HorizontalDimension(canvas, P(xl, 0).x, P(xr, 0).x, top - 7, top, top, mm("d", f.spacing));
    }
    HorizontalDimension(canvas, P(el, 0).x, P(er, 0).x, top - 13, top, top, mm("b′f", f.effectiveWidth));
    // The web and the haunch below.
    const double webBottom = P(0, webDepth).y + 1.5;  // below the break's wave
    HorizontalDimension(canvas, P(-b2, 0).x, P(b2, 0).x, webBottom + 6, webBottom, webBottom, mm("b", f.web));
    if (f.haunchLength > 0) {
        const double y = P(0, thickest).y + 6;
        HorizontalDimension(canvas, P(-b2 - f.haunchLength, 0).x, P(-b2, 0).x, y,
                            P(0, g.Thickness(-b2 - f.haunchLength)).y, P(0, f.rootThickness).y,
                            mm("bh", f.haunchLength), false);
    }
    // Thicknesses: the slab's at its left end, the root's at the right (its
    // extension line runs under the slab from the web's face).
    const double lx = P(xl, 0).x, rx = P(xr, 0).x;
    VerticalDimension(canvas, 0, P(0, f.endThickness).y, lx - 6, lx, lx, mm("hf", f.endThickness),
                      VerticalText::Along);
    VerticalDimension(canvas, 0, P(0, f.rootThickness).y, rx + 6, rx, P(b2, 0).x, mm("hh", f.rootThickness),
                      VerticalText::Along);

    const std::string width = calc::Num(f.effectiveWidth, 2);
    const std::string what = f.outer ? i18n::TranslateFormat("外梁翼缘有效宽度 b′f={1} m", {width})
                                     : i18n::TranslateFormat("内梁翼缘有效宽度 b′f={1} m", {width});
    Legend(canvas, (P(xl, 0).x + P(xr, 0).x) / 2,
           {what, f.candidates,
            i18n::TranslateFormat("比例 1:{1}（腹板高度为示意）", {std::to_string(scale)})});
    return Figure{canvas.Svg(), canvas.WidthMm(), canvas.HeightMm(), caption};
}

}  // namespace

std::optional<Figure> DrawTBeamFlange(const TBeamFlange& flange, const std::string& caption) {
    int scale = 0;
    std::optional<Figure> figure = TBeamFigure(flange, caption, 0, scale);
    for (int attempt = 0; figure && figure->widthMm > kMaxFigureWidthMm && attempt < 4; ++attempt) {
        figure = TBeamFigure(flange, caption, NextDrawingScale(scale), scale);
    }
    return figure;
}

}  // namespace report
