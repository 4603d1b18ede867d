// The N–M interaction diagram as drawn for the chart window and the report:
// the choice of ticks, the SVG it is written in, every point where its
// forces put it on the scale, nothing outside the plot or over the curve,
// the pointer's hover, and the figure the report takes from a dialog.
#include "report/nm_diagram_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "forms/dialog_host.h"
#include "i18n/script.h"
#include "i18n/translate.h"
#include "report/figures.h"
#include "report/nm_figure.h"
#include "report/svg_surface.h"
#include "unit/described_test_dialog.h"
#include "unit/nm_sample_diagram.h"

namespace {

using report::Box;
using report::Canvas;
using report::Colour;
using report::Point;

const Colour kOkGreen{0x2e, 0x7d, 0x32};
const Colour kFailRed{0xc6, 0x28, 0x28};
const Colour kCrackOrange{0xe0, 0x6c, 0x00};
const Colour kCurveBlue{0x1f, 0x4e, 0x99};

// Every primitive drawn, as it was asked for.
struct Drawn {
    enum class Kind { Line, Polyline, Polygon, Circle, Rectangle, Text } kind;
    std::vector<Point> points;  // a circle: its centre
    double radius = 0;
    Box box;
    std::optional<report::Stroke> stroke;
    std::optional<Colour> fill;
    std::string text;
    report::TextStyle textStyle;
};

class RecordingCanvas : public Canvas {
public:
    void Line(Point from, Point to, const report::Stroke& stroke) override {
        drawn.push_back({Drawn::Kind::Line, {from, to}, 0, {}, stroke, {}, {}, {}});
    }
    void Polyline(const std::vector<Point>& points, const report::Stroke& stroke) override {
        drawn.push_back({Drawn::Kind::Polyline, points, 0, {}, stroke, {}, {}, {}});
    }
    void Polygon(const std::vector<Point>& points, const report::ShapeStyle& style) override {
        drawn.push_back({Drawn::Kind::Polygon, points, 0, {}, style.stroke, style.fill, {}, {}});
    }
    void Circle(Point centre, double radius, const report::ShapeStyle& style) override {
        drawn.push_back({Drawn::Kind::Circle, {centre}, radius, {}, style.stroke, style.fill, {}, {}});
    }
    void Rectangle(const Box& box, const report::ShapeStyle& style) override {
        drawn.push_back({Drawn::Kind::Rectangle, {}, 0, box, style.stroke, style.fill, {}, {}});
    }
    void Text(Point at, const std::string& text, const report::TextStyle& style) override {
        drawn.push_back({Drawn::Kind::Text, {at}, 0, {}, {}, {}, text, style});
    }

    std::vector<Drawn> drawn;

    std::vector<const Drawn*> Of(Drawn::Kind kind) const {
        std::vector<const Drawn*> out;
        for (const Drawn& d : drawn) {
            if (d.kind == kind) out.push_back(&d);
        }
        return out;
    }
    // The filled circles of a colour (the design points' markers).
    std::vector<const Drawn*> Dots(const Colour& colour) const {
        std::vector<const Drawn*> out;
        for (const Drawn* d : Of(Drawn::Kind::Circle)) {
            if (d->fill && *d->fill == colour) out.push_back(d);
        }
        return out;
    }
    const Drawn* TextStartingWith(const std::string& start) const {
        for (const Drawn* d : Of(Drawn::Kind::Text)) {
            if (d->text.rfind(start, 0) == 0) return d;
        }
        return nullptr;
    }
    Box TextBoxOf(const Drawn& d) const {
        return report::TextBox(d.points[0], TextWidth(d.text, d.textStyle.size), d.textStyle);
    }
    // The capacity curve: the one thick polyline in the curve's colour.
    const Drawn* CurveLine() const {
        for (const Drawn* d : Of(Drawn::Kind::Polyline)) {
            if (d->stroke && d->stroke->colour == kCurveBlue) return d;
        }
        return nullptr;
    }
};

bool SegmentCrossesBox(Point a, Point b, const Box& box) {
    // Sampled finely: the labels are far larger than a step.
    for (int i = 0; i <= 200; ++i) {
        const double u = i / 200.0;
        if (box.Contains(Point{a.x + u * (b.x - a.x), a.y + u * (b.y - a.y)})) return true;
    }
    return false;
}

// --- ticks ---------------------------------------------------------------

struct TickCase {
    double low, high;
    int maxIntervals;
    double first, step;
    int intervals, decimals;
};

TEST(NmTicks, ChooseTheSmallestNiceStepThatFits) {
    const TickCase cases[] = {
        {0, 1000, 5, 0, 200, 5, 0},        // ends on ticks: no extra interval
        {0, 1000, 4, 0, 250, 4, 0},        // 2.5 × 10²
        {-1234, 5678, 6, -2000, 2000, 4, 0},
        {-1650, 7600, 8, -2000, 2000, 5, 0},
        {0, 0.37, 5, 0, 0.1, 4, 1},
        {0, 7.3, 3, 0, 2.5, 3, 1},         // 2.5 needs a decimal
        {0, 0.73, 3, 0, 0.25, 3, 2},
        {-350, 0, 5, -400, 100, 4, 0},
        {0, 0, 5, 0, 0.2, 5, 1},           // no width: 0 to 1
        {12, 88, 1, 0, 100, 1, 0},
        {0, 1234.5, 10, 0, 200, 7, 0},
    };
    for (const TickCase& c : cases) {
        const report::AxisTicks ticks = report::NiceTicks(c.low, c.high, c.maxIntervals);
        SCOPED_TRACE(std::to_string(c.low) + " … " + std::to_string(c.high) + " in " +
                     std::to_string(c.maxIntervals));
        EXPECT_DOUBLE_EQ(ticks.first, c.first);
        EXPECT_DOUBLE_EQ(ticks.step, c.step);
        EXPECT_EQ(ticks.intervals, c.intervals);
        EXPECT_EQ(ticks.decimals, c.decimals);
        EXPECT_LE(ticks.first, c.low);
        EXPECT_GE(ticks.Last(), c.high);
    }
}

TEST(NmTicks, LabelsUseTheMinusSignAndNeverShowMinusZero) {
    EXPECT_EQ(report::TickLabel(-2000, 0), "−2000");
    EXPECT_EQ(report::TickLabel(-0.0, 1), "0.0");
    EXPECT_EQ(report::TickLabel(-1e-12, 0), "0");
    EXPECT_EQ(report::TickLabel(2.5, 1), "2.5");
    EXPECT_EQ(report::TickLabel(0.25, 2), "0.25");
    EXPECT_EQ(report::ForceText(-1234.56), "−1234.6");
}

// --- the drawing -----------------------------------------------------------

struct Sample {
    const char* name;
    dialogs::InteractionDiagram diagram;
};

std::vector<Sample> Samples() {
    dialogs::InteractionDiagram noCurve = nm_sample::OneLoad();
    noCurve.curve = calc::InteractionCurve{};
    dialogs::InteractionDiagram wideNote = nm_sample::ThreeLoads();
    wideNote.steelNote = "环形布置 24 根直径 28 mm 钢筋，As = 0.014778 m²，保护层 as = 0.060 m";
    return {{"one load", nm_sample::OneLoad()},
            {"three loads", nm_sample::ThreeLoads()},
            {"tension", nm_sample::TensionLoad()},
            {"no curve", noCurve},
            {"long steel note", wideNote}};
}

struct Size {
    double width, height, text;
};
const Size kSizes[] = {{600, 420, 12}, {900, 640, 14}, {360, 260, 11}, {1400, 500, 13}};

TEST(NmDrawing, PointsLieWhereTheirForcesPutThemOnTheScale) {
    const dialogs::InteractionDiagram diagram = nm_sample::ThreeLoads();
    for (const Size& size : kSizes) {
        RecordingCanvas canvas;
        report::NmDiagramOptions options;
        options.textSize = size.text;
        const report::NmDiagramLayout layout =
            report::DrawInteractionDiagram(canvas, diagram, size.width, size.height, options);
        SCOPED_TRACE(std::to_string(size.width) + " × " + std::to_string(size.height));
        // The scale itself: N up, M to the right, the plot spanning its ticks.
        EXPECT_NEAR(layout.At(layout.mTicks.first, layout.nTicks.first).x, layout.plot.left, 1e-9);
        EXPECT_NEAR(layout.At(layout.mTicks.Last(), layout.nTicks.Last()).y, layout.plot.top, 1e-9);

        auto expectAt = [&](const Drawn* d, double M, double N) {
            ASSERT_NE(d, nullptr);
            EXPECT_NEAR(layout.MAt(d->points[0].x), M, 1e-6 * layout.mTicks.step);
            EXPECT_NEAR(layout.NAt(d->points[0].y), N, 1e-6 * layout.nTicks.step);
        };
        // Two that hold in green, the failing one in red and larger.
        std::vector<const Drawn*> green = canvas.Dots(kOkGreen);
        std::vector<const Drawn*> red = canvas.Dots(kFailRed);
        // The legend shows one of each as well: the plot's are those inside it.
        auto inPlot = [&](std::vector<const Drawn*> dots) {
            std::vector<const Drawn*> out;
            for (const Drawn* d : dots) {
                if (!layout.legend.Contains(d->points[0])) out.push_back(d);
            }
            return out;
        };
        green = inPlot(green);
        red = inPlot(red);
        ASSERT_EQ(green.size(), 2u);
        ASSERT_EQ(red.size(), 1u);
        expectAt(green[0], 900, 2500);
        expectAt(green[1], 700, 900);
        expectAt(red[0], 1250, 3400);
        EXPECT_GT(red[0]->radius, green[0]->radius);

        // The crack point's triangle, centred on its forces.
        const Drawn* triangle = nullptr;
        for (const Drawn* d : canvas.Of(Drawn::Kind::Polygon)) {
            if (d->fill == kCrackOrange && !layout.legend.Contains(d->points[0])) triangle = d;
        }
        ASSERT_NE(triangle, nullptr);
        const Point centre{(triangle->points[1].x + triangle->points[2].x) / 2,
                           (triangle->points[0].y + 2 * triangle->points[1].y) / 3};
        EXPECT_NEAR(layout.MAt(centre.x), 560, 1e-6 * layout.mTicks.step);
        EXPECT_NEAR(layout.NAt(centre.y), 1800, 1e-6 * layout.nTicks.step);

        // The curve through the sweep's points, from pure tension to pure compression.
        const Drawn* curve = canvas.CurveLine();
        ASSERT_NE(curve, nullptr);
        ASSERT_EQ(curve->points.size(), diagram.curve.points.size() + 2);
        EXPECT_NEAR(layout.NAt(curve->points.front().y), -1650, 1e-6);
        EXPECT_NEAR(layout.NAt(curve->points.back().y), 7170, 1e-6);
        EXPECT_NEAR(layout.MAt(curve->points[30].x), diagram.curve.points[29].Mu, 1e-6);

        // Each tick's label beside its tick: N right-aligned left of the
        // plot, vertically centred; M centred under it.
        for (int i = 0; i <= layout.nTicks.intervals; ++i) {
            const double N = layout.nTicks.At(i);
            const std::string label = report::TickLabel(N, layout.nTicks.decimals);
            bool found = false;
            for (const Drawn* d : canvas.Of(Drawn::Kind::Text)) {
                if (d->text != label || d->textStyle.anchor != report::TextAnchor::End) continue;
                found = true;
                EXPECT_LT(d->points[0].x, layout.plot.left);
                EXPECT_NEAR(d->points[0].y - 0.35 * size.text, layout.At(0, N).y, 1e-9);
            }
            EXPECT_TRUE(found) << "no label " << label;
        }
        for (int i = 0; i <= layout.mTicks.intervals; ++i) {
            const double M = layout.mTicks.At(i);
            const std::string label = report::TickLabel(M, layout.mTicks.decimals);
            bool found = false;
            for (const Drawn* d : canvas.Of(Drawn::Kind::Text)) {
                if (d->text != label || d->textStyle.anchor != report::TextAnchor::Middle) continue;
                found = true;
                EXPECT_NEAR(d->points[0].x, layout.At(M, 0).x, 1e-9);
                EXPECT_GT(d->points[0].y, layout.plot.bottom);
            }
            EXPECT_TRUE(found) << "no label " << label;
        }
        EXPECT_NE(canvas.TextStartingWith("M (kN·m)"), nullptr);
        EXPECT_NE(canvas.TextStartingWith("N (kN"), nullptr);
    }
}

TEST(NmDrawing, MarkedPointsAndTheCapAreLabelled) {
    RecordingCanvas canvas;
    const dialogs::InteractionDiagram diagram = nm_sample::ThreeLoads();
    const report::NmDiagramLayout layout = report::DrawInteractionDiagram(canvas, diagram, 600, 420);
    for (const char* name : {"界限破坏", "纯弯", "轴心受拉", "轴心受压"}) {
        EXPECT_NE(canvas.TextStartingWith(name), nullptr) << name;
    }
    // The governing combination: its name and ratio, in the colour of its status.
    const Drawn* governing = canvas.TextStartingWith("组合3 比值 1.12");
    ASSERT_NE(governing, nullptr);
    EXPECT_EQ(governing->textStyle.colour, kFailRed);
    EXPECT_EQ(canvas.TextStartingWith("组合1"), nullptr) << "only the governing one is named";

    // The cap: a dashed line across the plot at 0.9·φ·N0.
    const double capY = layout.At(0, diagram.curve.axialCap).y;
    bool dashed = false;
    for (const Drawn* d : canvas.Of(Drawn::Kind::Line)) {
        dashed |= d->stroke->dash == report::Dash::Dashed && std::fabs(d->points[0].y - capY) < 1e-9 &&
                  std::fabs(d->points[1].x - d->points[0].x - layout.plot.Width()) < 1e-9;
    }
    EXPECT_TRUE(dashed);
    EXPECT_NE(canvas.TextStartingWith("0.9φN₀ = " + report::ForceText(diagram.curve.axialCap) + " kN"),
              nullptr);

    // The legend explains what is drawn, and only that.
    for (const char* entry : {"承载力曲线", "设计荷载：满足", "设计荷载：不满足", "控制组合",
                              "裂缝验算荷载", "轴压承载力上限 0.9φN₀"}) {
        EXPECT_NE(canvas.TextStartingWith(entry), nullptr) << entry;
    }
    EXPECT_EQ(canvas.TextStartingWith("设计荷载：未验算"), nullptr);
}

TEST(NmDrawing, NothingLiesOutsideThePlotAndNoLabelOverTheCurve) {
    for (const Sample& sample : Samples()) {
        for (const Size& size : kSizes) {
            SCOPED_TRACE(std::string(sample.name) + " at " + std::to_string(size.width) + " × " +
                         std::to_string(size.height));
            RecordingCanvas canvas;
            report::NmDiagramOptions options;
            options.textSize = size.text;
            const report::NmDiagramLayout layout = report::DrawInteractionDiagram(
                canvas, sample.diagram, size.width, size.height, options);
            const Box plot = layout.plot;
            const Box whole{0, 0, size.width, size.height};
            ASSERT_GT(plot.Width(), 0);
            ASSERT_GT(plot.Height(), 0);
            // The curve and the markers lie in the plot (or in the legend, its samples).
            auto holds = [&](const Box& box) {
                return plot.Inflated(1e-9).Contains(box) || layout.legend.Contains(box);
            };
            for (const Drawn& d : canvas.drawn) {
                switch (d.kind) {
                    case Drawn::Kind::Polyline:
                    case Drawn::Kind::Polygon:
                        for (const Point& p : d.points) EXPECT_TRUE(holds(Box{p.x, p.y, p.x, p.y}));
                        break;
                    case Drawn::Kind::Circle: {
                        // A marker on an axis (pure tension at M = 0) lies across it.
                        const Point c = d.points[0];
                        EXPECT_TRUE(holds(Box{c.x, c.y, c.x, c.y})) << "a marker at " << c.x << ", " << c.y;
                        EXPECT_TRUE(whole.Contains(
                            Box{c.x - d.radius, c.y - d.radius, c.x + d.radius, c.y + d.radius}));
                        break;
                    }
                    case Drawn::Kind::Line:
                    case Drawn::Kind::Rectangle:
                        for (const Point& p : d.points) EXPECT_TRUE(whole.Contains(p));
                        if (d.kind == Drawn::Kind::Rectangle) {
                            EXPECT_TRUE(whole.Contains(d.box));
                        }
                        break;
                    case Drawn::Kind::Text:
                        EXPECT_TRUE(whole.Contains(canvas.TextBoxOf(d))) << d.text;
                        break;
                }
            }
            // Labels inside the plot keep clear of the curve and of each other.
            const Drawn* curve = canvas.CurveLine();
            std::vector<Box> inside;
            for (const Drawn* d : canvas.Of(Drawn::Kind::Text)) {
                const Box box = canvas.TextBoxOf(*d);
                if (!plot.Intersects(box) || layout.legend.Contains(box)) continue;
                EXPECT_TRUE(plot.Contains(box)) << d->text << " runs over the axes";
                for (const Box& other : inside) EXPECT_FALSE(box.Intersects(other)) << d->text;
                inside.push_back(box);
                if (curve == nullptr) continue;
                for (size_t i = 1; i < curve->points.size(); ++i) {
                    EXPECT_FALSE(SegmentCrossesBox(curve->points[i - 1], curve->points[i], box))
                        << d->text << " over the curve";
                }
            }
            // The legend too, wherever it went.
            if (curve != nullptr && layout.legend.Width() > 0) {
                EXPECT_TRUE(whole.Contains(layout.legend));
                for (size_t i = 1; i < curve->points.size(); ++i) {
                    EXPECT_FALSE(SegmentCrossesBox(curve->points[i - 1], curve->points[i], layout.legend));
                }
            }
        }
    }
}

// --- the pointer -----------------------------------------------------------

TEST(NmHover, FindsTheMarkedPointTheCurveOrNothing) {
    const dialogs::InteractionDiagram diagram = nm_sample::ThreeLoads();
    RecordingCanvas canvas;
    const report::NmDiagramLayout layout = report::DrawInteractionDiagram(canvas, diagram, 600, 420);
    const double t = layout.textSize;

    // A few pixels off the balanced point: the point, with its own forces.
    const Point balanced = layout.At(diagram.curve.balanced.Mu, diagram.curve.balanced.Nu);
    std::optional<report::DiagramHover> hover = report::HoverAt(layout, diagram, {balanced.x + 3, balanced.y - 2});
    ASSERT_TRUE(hover);
    EXPECT_EQ(hover->kind, report::DiagramHover::Kind::Characteristic);
    EXPECT_EQ(hover->name, "界限破坏（ξ = ξb）");
    EXPECT_DOUBLE_EQ(hover->N, diagram.curve.balanced.Nu);
    EXPECT_DOUBLE_EQ(hover->M, diagram.curve.balanced.Mu);

    // Between two points of the sweep, a little off the line: a point of the
    // curve as drawn (on the segment that holds its N), near the pointer.
    const std::vector<calc::CapacityPoint>& points = diagram.curve.points;
    const Point pa = layout.At(points[10].Mu, points[10].Nu);
    const Point pb = layout.At(points[11].Mu, points[11].Nu);
    const Point pointer{(pa.x + pb.x) / 2 + 4, (pa.y + pb.y) / 2};
    hover = report::HoverAt(layout, diagram, pointer);
    ASSERT_TRUE(hover);
    EXPECT_EQ(hover->kind, report::DiagramHover::Kind::Curve);
    EXPECT_EQ(hover->name, "承载力曲线");
    const Point shown = layout.At(hover->M, hover->N);
    EXPECT_LE(std::hypot(shown.x - pointer.x, shown.y - pointer.y), 4 + 1e-9);
    bool onCurve = false;
    for (size_t i = 1; i < points.size(); ++i) {
        const calc::CapacityPoint& a = points[i - 1];
        const calc::CapacityPoint& b = points[i];
        if (hover->N < std::min(a.Nu, b.Nu) || hover->N > std::max(a.Nu, b.Nu)) continue;
        const double u = (hover->N - a.Nu) / (b.Nu - a.Nu);
        onCurve |= std::fabs(hover->M - (a.Mu + u * (b.Mu - a.Mu))) < 1e-6;
    }
    EXPECT_TRUE(onCurve) << hover->N << ", " << hover->M;

    // A design point: its ratio and status with its coordinates.
    const Point failing = layout.At(1250, 3400);
    hover = report::HoverAt(layout, diagram, failing);
    ASSERT_TRUE(hover);
    EXPECT_EQ(hover->kind, report::DiagramHover::Kind::Design);
    EXPECT_EQ(report::HoverLines(*hover),
              (std::vector<std::string>{"组合3", "N = 3400.0 kN", "M = 1250.0 kN·m", "比值 1.12，不满足"}));

    // Far from everything: nothing.
    EXPECT_FALSE(report::HoverAt(layout, diagram, layout.At(0.6 * layout.mTicks.Last(), 7600)));

    // Drawn with the hover: its lines beside the point, inside the canvas.
    RecordingCanvas hovered;
    report::NmDiagramOptions options;
    options.hover = hover;
    report::DrawInteractionDiagram(hovered, diagram, 600, 420, options);
    const Drawn* line = hovered.TextStartingWith("M = 1250.0 kN·m");
    ASSERT_NE(line, nullptr);
    EXPECT_LT(std::hypot(line->points[0].x - failing.x, line->points[0].y - failing.y), 12 * t);
    EXPECT_TRUE((Box{0, 0, 600, 420}).Contains(hovered.TextBoxOf(*line)));
}

// --- SVG -------------------------------------------------------------------

// Checks that a document is well-formed XML of the portable subset: tags
// balanced, attributes quoted, no raw & or < in text, only the elements and
// attributes every renderer of the report reads. Returns what is wrong.
std::string PortableSvgProblem(const std::string& svg) {
    static const std::set<std::string> elements{"svg", "rect", "line", "circle", "polyline",
                                                "polygon", "text"};
    static const std::regex tag(R"(<(/?)([a-z]+)((?:\s+[A-Za-z0-9:-]+="[^"<&]*(?:&(?:amp|lt|gt|quot);[^"<&]*)*")*)\s*(/?)>)");
    static const std::regex attribute(R"(([A-Za-z0-9:-]+)=")");
    std::vector<std::string> open;
    size_t at = svg.find("<svg");
    if (svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0) != 0) return "no XML declaration";
    while (at < svg.size()) {
        const size_t next = svg.find('<', at);
        const std::string text = svg.substr(at, next == std::string::npos ? std::string::npos : next - at);
        if (std::regex_search(text, std::regex(R"(&(?!amp;|lt;|gt;|quot;)|>)")))
            return "raw character in text: " + text;
        if (next == std::string::npos) break;
        std::smatch match;
        const std::string rest = svg.substr(next);
        if (!std::regex_search(rest, match, tag, std::regex_constants::match_continuous))
            return "malformed tag at " + rest.substr(0, 60);
        const std::string name = match[2];
        if (!elements.count(name)) return "element " + name;
        const std::string attributes = match[3];
        for (std::sregex_iterator it(attributes.begin(), attributes.end(), attribute), end; it != end; ++it) {
            const std::string key = (*it)[1];
            if (key == "class" || key == "style" || key == "transform") return "attribute " + key;
        }
        if (match[1] == "/") {
            if (open.empty() || open.back() != name) return "unbalanced </" + name + ">";
            open.pop_back();
        } else if (match[4] != "/") {
            open.push_back(name);
        }
        at = next + match.length(0);
    }
    return open.empty() ? std::string() : "unclosed <" + open.back() + ">";
}

TEST(NmSvg, IsWellFormedPortableSvg) {
    dialogs::InteractionDiagram diagram = nm_sample::ThreeLoads();
    diagram.steelNote = "As < 0.01 & \"A′s\" m²";  // must be escaped
    const report::Figure figure = report::InteractionDiagramFigure(diagram);
    EXPECT_EQ(PortableSvgProblem(figure.svg), "");
    EXPECT_NE(figure.svg.find(R"(width="150mm" height="105mm" viewBox="0 0 600 420")"), std::string::npos);
    EXPECT_NE(figure.svg.find("As &lt; 0.01 &amp; &quot;A′s&quot; m²"), std::string::npos);
    EXPECT_NE(figure.svg.find(
                  R"(font-family="'WenQuanYi Micro Hei', 'Noto Sans CJK SC', 'Microsoft YaHei', sans-serif")"),
              std::string::npos);
    EXPECT_NE(figure.svg.find(R"(text-anchor="end")"), std::string::npos);
    EXPECT_NE(figure.svg.find("stroke-dasharray"), std::string::npos);
    EXPECT_EQ(figure.caption, "N–M 相互作用图");
    EXPECT_DOUBLE_EQ(figure.widthMm, 150);
    EXPECT_DOUBLE_EQ(figure.heightMm, 105);
    // Numbers as SVG reads them, whatever the locale.
    EXPECT_EQ(report::SvgNumber(-0.001), "0");
    EXPECT_EQ(report::SvgNumber(12.5), "12.5");
    EXPECT_EQ(report::SvgNumber(3.14159), "3.14");
    EXPECT_EQ(report::SvgNumber(-250), "-250");
}

TEST(NmSvg, EachPrimitiveIsOneElementWithItsAttributes) {
    report::SvgSurface canvas(40, 20, 160, 80);
    canvas.Line({0, 0}, {10, 5}, {report::Colour{255, 0, 0}, 1.5, report::Dash::Dotted});
    canvas.Circle({5, 5}, 2, {std::nullopt, report::Colour{0, 128, 0}});
    canvas.Polygon({{0, 0}, {1, 0}, {1, 1}}, {report::Stroke{}, std::nullopt});
    canvas.Text({80, 40}, "界限破坏", {10, report::TextAnchor::Middle, report::Colour{}});
    const std::string svg = canvas.Svg();
    EXPECT_EQ(PortableSvgProblem(svg), "");
    EXPECT_NE(svg.find(R"(<line x1="0" y1="0" x2="10" y2="5" stroke="#ff0000" stroke-width="1.5" stroke-dasharray="1.5 3"/>)"),
              std::string::npos);
    EXPECT_NE(svg.find(R"(<circle cx="5" cy="5" r="2" fill="#008000" stroke="none"/>)"), std::string::npos);
    EXPECT_NE(svg.find(R"(<polygon points="0,0 1,0 1,1" fill="none" stroke="#000000" stroke-width="1"/>)"),
              std::string::npos);
    EXPECT_NE(svg.find(R"(font-size="10" text-anchor="middle" fill="#000000">界限破坏</text>)"), std::string::npos);
}

// --- the report's figure from a dialog --------------------------------------

class DiagramDialog : public described_test::DescribedDlg, public dialogs::InteractionDiagramSource {
public:
    using DescribedDlg::DescribedDlg;
    std::optional<dialogs::InteractionDiagram> Diagram() const override { return diagram; }
    std::optional<dialogs::InteractionDiagram> diagram;
};

TEST(NmFigure, TheReportTakesTheDiagramOfADialogThatHasOne) {
    forms::RecordingHost host;
    DiagramDialog dialog(&host);
    dialog.Create();
    EXPECT_TRUE(report::CalculatorFigures(dialog, "rect-ecc").empty()) << "no diagram: no figure";
    dialog.diagram = nm_sample::OneLoad();
    const std::vector<report::Figure> figures = report::CalculatorFigures(dialog, "rect-ecc");
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].caption, "图1 N–M 相互作用图");  // numbered with the section figures
    EXPECT_EQ(figures[0].svg, report::InteractionDiagramFigure(*dialog.diagram).svg);

    described_test::DescribedDlg plain(&host);
    plain.Create();
    EXPECT_TRUE(report::CalculatorFigures(plain, "flexural").empty());
}

// The drawing in the interface's language: in English every text of its own
// is English (the names of the loads are the user's, here given in English).
TEST(NmDrawing, InEnglishTheDrawingsOwnTextsAreEnglish) {
    const i18n::LanguageScope english(i18n::Language::English);
    ASSERT_TRUE(english.Holds());
    dialogs::InteractionDiagram diagram = nm_sample::ThreeLoads();
    for (size_t i = 0; i < diagram.designPoints.size(); ++i) {
        diagram.designPoints[i].name = "L" + std::to_string(i + 1);
    }
    diagram.crackPoint->name.clear();
    RecordingCanvas canvas;
    report::DrawInteractionDiagram(canvas, diagram, 600, 420);
    for (const Drawn* text : canvas.Of(Drawn::Kind::Text)) {
        EXPECT_FALSE(i18n::HasCjk(text->text)) << text->text;
    }
    EXPECT_NE(canvas.TextStartingWith("Balanced failure"), nullptr);
    EXPECT_NE(canvas.TextStartingWith("L3: ratio 1.12"), nullptr);
    report::DiagramHover hover;
    hover.kind = report::DiagramHover::Kind::Design;
    hover.ratio = 1.12;
    hover.status = calc::CheckStatus::Fail;
    const std::vector<std::string> lines = report::HoverLines(hover);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Ratio 1.12, Not OK");
}

}  // namespace
