// The report's figures: the bars' layout, the section drawn to scale with
// its bars, cover and sizes, which calculator gets which figure, and SVG
// that every renderer reads (checked by a small XML reader of its own and,
// where it is installed, by librsvg's rsvg-convert).
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dialogs/registry.h"
#include "forms/dialog.h"
#include "forms/dialog_host.h"
#include "report/bar_layout.h"
#include "report/figures.h"
#include "report/section_figure.h"
#include "report/svg_canvas.h"
#include "res/flexural_template.h"

namespace {

// --- a small XML reader: enough of XML to hold the figures to it -------------------

struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
    std::vector<XmlElement> children;

    double Number(const std::string& attribute) const { return std::stod(attributes.at(attribute)); }
    bool Has(const std::string& attribute) const { return attributes.count(attribute) != 0; }
};

class XmlReader {
public:
    // The document's root element; nullopt with error() set when the text
    // is not well-formed.
    std::optional<XmlElement> Read(const std::string& text) {
        text_ = text;
        at_ = 0;
        error_.clear();
        SkipBlanks();
        XmlElement root;
        if (!Element(root)) return std::nullopt;
        SkipBlanks();
        if (at_ != text_.size()) return Fail("text after the root element");
        return root;
    }
    const std::string& error() const { return error_; }

private:
    std::nullopt_t Fail(const std::string& why) {
        if (error_.empty()) error_ = why + " at " + std::to_string(at_);
        return std::nullopt;
    }
    bool Failed(const std::string& why) {
        Fail(why);
        return false;
    }
    void SkipBlanks() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    std::string Name() {
        const size_t start = at_;
        while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '-' ||
                                      text_[at_] == '_' || text_[at_] == ':')) {
            ++at_;
        }
        return text_.substr(start, at_ - start);
    }
    // Character data up to `end`, its references resolved; a bare '<' or '&' fails.
    bool CharacterData(char end, std::string& out) {
        while (at_ < text_.size() && text_[at_] != end) {
            const char c = text_[at_];
            if (c == '<' && end != '<') return Failed("'<' in an attribute");
            if (c == '&') {
                const size_t semicolon = text_.find(';', at_);
                if (semicolon == std::string::npos) return Failed("unterminated reference");
                const std::string entity = text_.substr(at_ + 1, semicolon - at_ - 1);
                static const std::map<std::string, std::string> named{
                    {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
                if (named.count(entity)) {
                    out += named.at(entity);
                } else {
                    return Failed("unknown reference &" + entity + ";");
                }
                at_ = semicolon + 1;
                continue;
            }
            out += c;
            ++at_;
        }
        return at_ < text_.size() || Failed("unexpected end");
    }
    bool Element(XmlElement& element) {
        if (at_ >= text_.size() || text_[at_] != '<') return Failed("expected '<'");
        ++at_;
        element.name = Name();
        if (element.name.empty()) return Failed("element without a name");
        while (true) {
            SkipBlanks();
            if (at_ >= text_.size()) return Failed("unexpected end in a tag");
            if (text_.compare(at_, 2, "/>") == 0) {
                at_ += 2;
                return true;
            }
            if (text_[at_] == '>') {
                ++at_;
                break;
            }
            const std::string attribute = Name();
            if (attribute.empty()) return Failed("bad attribute");
            SkipBlanks();
            if (at_ >= text_.size() || text_[at_] != '=') return Failed("attribute without '='");
            ++at_;
            SkipBlanks();
            if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) return Failed("unquoted attribute");
            const char quote = text_[at_++];
            std::string value;
            if (!CharacterData(quote, value)) return false;
            ++at_;
            if (!element.attributes.emplace(attribute, value).second) return Failed("attribute given twice");
        }
        // Content: text and child elements up to the matching end tag.
        while (true) {
            if (!CharacterData('<', element.text)) return false;
            if (text_.compare(at_, 2, "</") == 0) {
                at_ += 2;
                if (Name() != element.name) return Failed("end tag of another element");
                SkipBlanks();
                if (at_ >= text_.size() || text_[at_] != '>') return Failed("bad end tag");
                ++at_;
                return true;
            }
            XmlElement child;
            if (!Element(child)) return false;
            element.children.push_back(std::move(child));
        }
    }

    std::string text_;
    size_t at_ = 0;
    std::string error_;
};

XmlElement ReadSvg(const report::Figure& figure) {
    XmlReader reader;
    std::optional<XmlElement> root = reader.Read(figure.svg);
    EXPECT_TRUE(root.has_value()) << reader.error() << "\n" << figure.svg.substr(0, 400);
    return root.value_or(XmlElement{});
}

std::vector<const XmlElement*> All(const XmlElement& root, const std::string& name) {
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : root.children) {
        if (child.name == name) found.push_back(&child);
    }
    return found;
}

// The bars: filled black circles.
std::vector<const XmlElement*> Bars(const XmlElement& root) {
    std::vector<const XmlElement*> bars;
    for (const XmlElement* circle : All(root, "circle")) {
        if (circle->attributes.at("fill") == "#000000") bars.push_back(circle);
    }
    return bars;
}

std::vector<std::pair<double, double>> Points(const XmlElement& element) {
    std::vector<std::pair<double, double>> points;
    std::string list = element.attributes.at("points");
    for (size_t at = 0; at < list.size();) {
        const size_t comma = list.find(',', at), blank = list.find(' ', comma);
        points.push_back({std::stod(list.substr(at, comma - at)),
                          std::stod(list.substr(comma + 1, blank == std::string::npos ? std::string::npos : blank - comma - 1))});
        at = blank == std::string::npos ? list.size() : blank + 1;
    }
    return points;
}

struct Box {
    double left, top, right, bottom;
};

Box BoundsOf(const std::vector<std::pair<double, double>>& points) {
    Box box{1e9, 1e9, -1e9, -1e9};
    for (const auto& [x, y] : points) {
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
    return box;
}

std::vector<std::string> Texts(const XmlElement& root) {
    std::vector<std::string> texts;
    for (const XmlElement* text : All(root, "text")) texts.push_back(text->text);
    return texts;
}

bool HasText(const XmlElement& root, const std::string& wanted) {
    for (const std::string& text : Texts(root)) {
        if (text.find(wanted) != std::string::npos) return true;
    }
    return false;
}

// The denominator of the "比例 1:n" that the legend states.
int StatedScale(const XmlElement& root) {
    for (const std::string& text : Texts(root)) {
        const size_t at = text.find("1:");
        if (text.find("比例") != std::string::npos && at != std::string::npos) return std::stoi(text.substr(at + 2));
    }
    return 0;
}

// --- dialogs as a user leaves them --------------------------------------------------

struct OpenDialog {
    forms::RecordingHost host;
    std::unique_ptr<forms::CDialog> dialog;

    explicit OpenDialog(const std::string& name) {
        dialog = dialogs::FindCalculator(name)->create(&host);
        dialog->Create();
    }
    int Id(const std::string& key) const {
        for (const forms::ControlState& state : dialog->Controls()) {
            if (state.control->key == key) return state.id();
        }
        ADD_FAILURE() << "no control " << key;
        return 0;
    }
    void Type(const std::string& key, const std::string& text) { EXPECT_TRUE(dialog->UserSetText(Id(key), text)) << key; }
    void Click(const std::string& key) { EXPECT_TRUE(dialog->UserClick(Id(key))) << key; }
    std::string Text(const std::string& key) const { return dialog->GetDlgItemText(Id(key)); }
};

bool IsInteractionDiagram(const report::Figure& figure) {
    return figure.caption.find("N–M") != std::string::npos;
}

// The section figures of a calculator (the eccentric members' N–M diagram,
// which follows them, has tests of its own).
std::vector<report::Figure> FiguresOf(OpenDialog& open, const std::string& name) {
    std::vector<report::Figure> figures = report::CalculatorFigures(*open.dialog, name);
    figures.erase(std::remove_if(figures.begin(), figures.end(), IsInteractionDiagram), figures.end());
    return figures;
}

TEST(ReportFigures, TheEccentricMembersDiagramFollowsTheirSection) {
    for (const char* name : {"rect-ecc", "circ-ecc", "tension"}) {
        OpenDialog open(name);
        const std::vector<report::Figure> figures = report::CalculatorFigures(*open.dialog, name);
        ASSERT_EQ(figures.size(), 2u) << name;
        EXPECT_EQ(figures[0].caption.rfind("图1 截面配筋图", 0), 0u) << name;
        EXPECT_EQ(figures[1].caption, "图2 N–M 相互作用图") << name;
    }
}

// --- the layout of bars ---------------------------------------------------------------

double LeastClearDistance(const std::vector<report::BarCentre>& centres, double diameter) {
    double least = 1e9;
    for (size_t i = 0; i < centres.size(); ++i) {
        for (size_t j = i + 1; j < centres.size(); ++j) {
            least = std::min(least, std::hypot(centres[i].x - centres[j].x, centres[i].y - centres[j].y) - diameter);
        }
    }
    return least;
}

TEST(ReportBarLayout, OneRowStandsOnTheCentroidWithItsCover) {
    const report::BarRows rows = report::LayBarRows(4, 20, 300, 45);
    ASSERT_TRUE(rows.laid);
    EXPECT_EQ(rows.rows, 1);
    EXPECT_TRUE(rows.keepsCentroid);
    EXPECT_DOUBLE_EQ(rows.centroid, 45);
    EXPECT_DOUBLE_EQ(rows.faceCover, 35);
    EXPECT_DOUBLE_EQ(rows.sideCover, 30);
    ASSERT_EQ(rows.centres.size(), 4u);
    // The outer bars' surfaces 30 mm from the sides: centres ±(150 − 30 − 10).
    EXPECT_DOUBLE_EQ(rows.centres.front().x, -110);
    EXPECT_DOUBLE_EQ(rows.centres.back().x, 110);
    for (const report::BarCentre& c : rows.centres) EXPECT_DOUBLE_EQ(c.y, 45);
}

TEST(ReportBarLayout, RowsKeepTheCodesClearSpacingAndSayWhenTheCentroidMoves) {
    struct Case {
        int count;
        double d, width, as;
        int rows;
        bool keeps;
        double spacing;  // the clear spacing the code asks for
    };
    for (const Case& c : {Case{22, 20, 450, 50, 3, false, 30}, Case{22, 20, 450, 100, 3, true, 30},
                          Case{41, 20, 400, 50, 7, false, 40}, Case{6, 32, 400, 60, 2, true, 32},
                          Case{12, 36, 600, 150, 2, true, 36}, Case{6, 32, 400, 50, 2, false, 32}}) {
        SCOPED_TRACE(std::to_string(c.count) + "Φ" + std::to_string(c.d) + " in " + std::to_string(c.width));
        const report::BarRows rows = report::LayBarRows(c.count, c.d, c.width, c.as);
        ASSERT_TRUE(rows.laid);
        EXPECT_EQ(rows.rows, c.rows);
        EXPECT_EQ(static_cast<int>(rows.centres.size()), c.count);
        EXPECT_EQ(rows.keepsCentroid, c.keeps);
        double sum = 0;
        for (const report::BarCentre& centre : rows.centres) {
            sum += centre.y;
            // Inside the width with the side cover, and on the face's side of the cover.
            EXPECT_LE(std::fabs(centre.x) + c.d / 2, c.width / 2 - rows.sideCover + 1e-9);
            EXPECT_GE(centre.y - c.d / 2, rows.faceCover - 1e-9);
        }
        EXPECT_NEAR(sum / c.count, rows.centroid, 1e-9);
        if (c.keeps) {
            EXPECT_NEAR(rows.centroid, c.as, 1e-9);
        } else {
            EXPECT_GT(rows.centroid, c.as);
        }
        EXPECT_GE(LeastClearDistance(rows.centres, c.d), c.spacing - 1e-9);
    }
}

TEST(ReportBarLayout, NothingIsLaidWhereNoBarFits) {
    EXPECT_FALSE(report::LayBarRows(0, 20, 400, 50).laid);
    EXPECT_FALSE(report::LayBarRows(3, 20, 400, 10).laid);  // the centroid within the bar's radius
    EXPECT_FALSE(report::LayBarRows(3, 20, 50, 45).laid);   // narrower than one bar with its covers
    EXPECT_FALSE(report::LayBarRows(3, 0, 400, 50).laid);
    EXPECT_FALSE(report::LayBarRows(report::kMostBarsDrawn + 1, 20, 400, 50).laid);
}

TEST(ReportBarLayout, RingAndPerimeter) {
    const std::vector<report::BarCentre> ring = report::BarRing(9, 727.5);
    ASSERT_EQ(ring.size(), 9u);
    EXPECT_NEAR(ring[0].x, 0, 1e-9);
    EXPECT_NEAR(ring[0].y, 727.5, 1e-9);
    for (const report::BarCentre& c : ring) EXPECT_NEAR(std::hypot(c.x, c.y), 727.5, 1e-9);

    // 35 bars round a 500 × 900 column, centres 39 mm in: one in each corner.
    const std::vector<report::BarCentre> sides = report::PerimeterBars(35, 500, 900, 39);
    ASSERT_EQ(sides.size(), 35u);
    std::set<std::pair<long, long>> corners;
    for (const report::BarCentre& c : sides) {
        const bool onSide = std::fabs(std::fabs(c.x) - 211) < 1e-9 || std::fabs(c.y - 39) < 1e-9 ||
                            std::fabs(c.y - 861) < 1e-9;
        EXPECT_TRUE(onSide) << c.x << "," << c.y;
        if (std::fabs(std::fabs(c.x) - 211) < 1e-9 && (std::fabs(c.y - 39) < 1e-9 || std::fabs(c.y - 861) < 1e-9)) {
            corners.insert({std::lround(c.x), std::lround(c.y)});
        }
    }
    EXPECT_EQ(corners.size(), 4u);
    EXPECT_GT(LeastClearDistance(sides, 18), 0);
    EXPECT_TRUE(report::PerimeterBars(8, 60, 900, 39).empty());  // no room between the faces' covers
}

TEST(ReportFigureScale, TheLargestUsualScaleThatFits) {
    EXPECT_EQ(report::DrawingScale(1250, 750, 105, 95), 15);
    EXPECT_EQ(report::DrawingScale(400, 600, 105, 95), 10);
    EXPECT_EQ(report::DrawingScale(500, 1800, 105, 95), 20);
    EXPECT_EQ(report::DrawingScale(19400, 0, 125, 1), 200);
    EXPECT_EQ(report::DrawingScale(200, 300, 105, 95), 5);
    EXPECT_EQ(report::NextDrawingScale(100), 150);
    EXPECT_EQ(report::NextDrawingScale(750), 1000);
}

// --- the figures of the calculators ---------------------------------------------------

// Each text's box, by the same estimate the drawing places them with.
Box TextBox(const XmlElement& text) {
    const double x = text.Number("x"), y = text.Number("y"), size = text.Number("font-size");
    const double width = report::TextWidth(text.text, size);
    const std::string anchor = text.attributes.at("text-anchor");
    const double start = anchor == "start" ? 0 : anchor == "middle" ? -width / 2 : -width;
    if (!text.Has("transform")) return {x + start, y - 0.8 * size, x + start + width, y + 0.2 * size};
    return {x - 0.8 * size, y - start - width, x + 0.2 * size, y - start};
}

// Whether the segment from a to b passes through the box (Liang–Barsky).
bool Crosses(std::pair<double, double> a, std::pair<double, double> b, const Box& box) {
    double t0 = 0, t1 = 1;
    const double dx = b.first - a.first, dy = b.second - a.second;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.first - box.left, box.right - a.first, a.second - box.top, box.bottom - a.second};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

// The stroked straight segments of the drawing: lines, polylines, the
// edges of polygons and of rects.
std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>> Segments(const XmlElement& svg) {
    std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>> segments;
    for (const XmlElement& e : svg.children) {
        if (!e.Has("stroke") || e.attributes.at("stroke") == "none") continue;
        if (e.name == "line") {
            segments.push_back({{e.Number("x1"), e.Number("y1")}, {e.Number("x2"), e.Number("y2")}});
        } else if (e.name == "polyline" || e.name == "polygon") {
            std::vector<std::pair<double, double>> points = Points(e);
            if (e.name == "polygon") points.push_back(points.front());
            for (size_t i = 0; i + 1 < points.size(); ++i) segments.push_back({points[i], points[i + 1]});
        } else if (e.name == "rect") {
            const double x = e.Number("x"), y = e.Number("y"), w = e.Number("width"), h = e.Number("height");
            const std::vector<std::pair<double, double>> corners{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}};
            for (size_t i = 0; i + 1 < corners.size(); ++i) segments.push_back({corners[i], corners[i + 1]});
        }
    }
    return segments;
}

void ExpectPortableSvg(const report::Figure& figure) {
    const XmlElement svg = ReadSvg(figure);
    ASSERT_EQ(svg.name, "svg");
    EXPECT_EQ(svg.attributes.at("xmlns"), "http://www.w3.org/2000/svg");
    // Its size in mm, and a viewBox of the same numbers from 0 0.
    const std::string width = svg.attributes.at("width"), height = svg.attributes.at("height");
    ASSERT_EQ(width.substr(width.size() - 2), "mm");
    ASSERT_EQ(height.substr(height.size() - 2), "mm");
    const double w = std::stod(width), h = std::stod(height);
    EXPECT_NEAR(w, figure.widthMm, 0.001);
    EXPECT_NEAR(h, figure.heightMm, 0.001);
    EXPECT_EQ(svg.attributes.at("viewBox"), "0 0 " + width.substr(0, width.size() - 2) + " " +
                                                height.substr(0, height.size() - 2));
    EXPECT_LE(w, report::kMaxFigureWidthMm);
    // Plain elements only, styled by attributes, nothing from outside.
    const std::set<std::string> plain{"rect", "line", "circle", "polyline", "polygon", "text"};
    for (const XmlElement& element : svg.children) {
        EXPECT_TRUE(plain.count(element.name)) << element.name;
        EXPECT_TRUE(element.children.empty()) << element.name;
        for (const char* banned : {"class", "style", "href", "xlink:href", "filter"}) {
            EXPECT_FALSE(element.Has(banned)) << element.name << " " << banned;
        }
        if (element.name == "text") {
            EXPECT_NE(element.attributes.at("font-family").find("WenQuanYi Micro Hei"), std::string::npos);
            EXPECT_FALSE(element.text.empty());
        }
    }
    // Everything on the sheet, and no text over another.
    for (const XmlElement* circle : All(svg, "circle")) {
        EXPECT_GE(circle->Number("cx") - circle->Number("r"), 0);
        EXPECT_LE(circle->Number("cx") + circle->Number("r"), w + 1e-6);
    }
    const std::vector<const XmlElement*> texts = All(svg, "text");
    for (size_t i = 0; i < texts.size(); ++i) {
        const Box a = TextBox(*texts[i]);
        EXPECT_GE(a.left, -0.01) << texts[i]->text;
        EXPECT_LE(a.right, w + 0.01) << texts[i]->text;
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Box b = TextBox(*texts[j]);
            const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
            EXPECT_TRUE(apart) << texts[i]->text << " over " << texts[j]->text;
        }
        // No line through a text (its box taken a little inside the estimate).
        const Box inner{a.left + 0.2, a.top + 0.2, a.right - 0.2, a.bottom - 0.2};
        for (const auto& [from, to] : Segments(svg)) {
            EXPECT_FALSE(Crosses(from, to, inner)) << texts[i]->text << " crossed by a line from " << from.first
                                                    << "," << from.second << " to " << to.first << "," << to.second;
        }
    }
}

TEST(ReportFigures, EachCalculatorsFiguresAsItOpens) {
    const std::map<std::string, std::string> captions{
        {"flexural", "图1 截面配筋图"}, {"rect-ecc", "图1 截面配筋图"},     {"tension", "图1 截面配筋图"},
        {"circ-ecc", "图1 截面配筋图"}, {"axial", "图1 截面配筋图"},        {"shear", "图1 截面配筋图"},
        {"tbeam", "图1 T形梁翼缘有效宽度"}, {"box", "图1 箱梁翼缘有效宽度沿跨径分布"},
    };
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        SCOPED_TRACE(entry.name);
        OpenDialog open(entry.name);
        const std::vector<report::Figure> figures = FiguresOf(open, entry.name);
        const auto caption = captions.find(entry.name);
        if (caption == captions.end()) {
            EXPECT_TRUE(figures.empty());  // slab, negmoment, params
            continue;
        }
        ASSERT_EQ(figures.size(), 1u);
        EXPECT_EQ(figures[0].caption.rfind(caption->second, 0), 0u) << figures[0].caption;
        ExpectPortableSvg(figures[0]);
    }
}

TEST(ReportFigures, FiguresOfOtherInputsStayLegible) {
    struct Case {
        const char* calculator;
        std::vector<std::pair<const char*, const char*>> typed;  // a key alone: clicked
    };
    const std::vector<Case> cases{
        {"flexural", {{"hf", "0"}}},
        {"flexural", {{"bf", "6"}, {"b", "0.3"}}},  // a wide, thin flange at a small scale
        {"flexural", {{"h", "2.4"}, {"as", "0.12"}}},
        {"rect-ecc", {{"tee", nullptr}, {"hf", "0.12"}}},
        {"tension", {{"axial", nullptr}}},
        {"circ-ecc", {{"r", "0.5"}, {"n", "30"}}},
        {"axial", {{"b", "0.3"}, {"h", "0.3"}}},
        {"shear", {{"rect", nullptr}, {"b", "200"}, {"h", "300"}, {"as", "40"}, {"nl", "3"}}},
        {"tbeam", {{"continuous", nullptr}, {"over-support", nullptr}, {"d", "1.8"}}},
        {"tbeam", {{"outer", nullptr}, {"w", "0.3"}, {"hf", "0.1"}}},
        {"box", {{"l", "60"}, {"b", "1.2"}}},
        {"box", {{"cantilever", nullptr}, {"l", "6"}}},
        {"box", {{"continuous", nullptr}, {"l", "8"}, {"b", "4"}}},
    };
    for (const Case& c : cases) {
        OpenDialog open(c.calculator);
        std::string what = c.calculator;
        for (const auto& [key, text] : c.typed) {
            if (text == nullptr) {
                open.Click(key);
            } else {
                open.Type(key, text);
            }
            what += std::string(" ") + key + (text ? std::string("=") + text : "");
        }
        SCOPED_TRACE(what);
        const std::vector<report::Figure> figures = FiguresOf(open, c.calculator);
        ASSERT_EQ(figures.size(), 1u);
        ExpectPortableSvg(figures[0]);
    }
}

TEST(ReportFigures, TheFlexuralSectionToScaleWithItsBars) {
    OpenDialog open("flexural");
    open.Type("n", "4");  // one row: the bars stand on as
    const std::vector<report::Figure> figures = FiguresOf(open, "flexural");
    ASSERT_EQ(figures.size(), 1u);
    const XmlElement svg = ReadSvg(figures[0]);
    const int scale = StatedScale(svg);
    ASSERT_EQ(scale, 15);
    // The T outline: b′f 1250 wide, h 750 high at 1:15.
    const std::vector<const XmlElement*> polygons = All(svg, "polygon");
    ASSERT_FALSE(polygons.empty());
    const std::vector<std::pair<double, double>> outline = Points(*polygons[0]);
    ASSERT_EQ(outline.size(), 8u);
    const Box section = BoundsOf(outline);
    EXPECT_NEAR((section.right - section.left) * scale, 1250, 0.1);
    EXPECT_NEAR((section.bottom - section.top) * scale, 750, 0.1);
    // Four bars of 20 mm, their centres 50 mm above the lower face, 30 mm
    // clear of the web's sides (b = 450, centred).
    const std::vector<const XmlElement*> bars = Bars(svg);
    ASSERT_EQ(bars.size(), 4u);
    const double axis = (section.left + section.right) / 2;
    for (const XmlElement* bar : bars) {
        EXPECT_NEAR(bar->Number("r") * scale, 10, 0.05);
        EXPECT_NEAR((section.bottom - bar->Number("cy")) * scale, 50, 0.05);
        const double clearOfSide = (225 - std::fabs(bar->Number("cx") - axis) * scale) - 10;
        EXPECT_GE(clearOfSide, 30 - 0.05);
    }
    EXPECT_TRUE(HasText(svg, "b′f=1250"));
    EXPECT_TRUE(HasText(svg, "h′f=250"));
    EXPECT_TRUE(HasText(svg, "b=450"));
    EXPECT_TRUE(HasText(svg, "h=750"));
    EXPECT_TRUE(HasText(svg, "as=50"));
    EXPECT_TRUE(HasText(svg, "4Φ20"));
    EXPECT_EQ(figures[0].caption, "图1 截面配筋图");
}

TEST(ReportFigures, BarsThatCannotStandOnAsAreDrawnWithANote) {
    OpenDialog open("flexural");  // 22Φ20 in a web of 450: three rows
    const std::vector<report::Figure> figures = FiguresOf(open, "flexural");
    ASSERT_EQ(figures.size(), 1u);
    const XmlElement svg = ReadSvg(figures[0]);
    EXPECT_EQ(static_cast<int>(Bars(svg).size()), std::stoi(open.Text("n")));
    EXPECT_NE(figures[0].caption.find("22Φ20 排成 3 层"), std::string::npos) << figures[0].caption;
    EXPECT_NE(figures[0].caption.find("大于计算所取 as=50 mm"), std::string::npos) << figures[0].caption;
    EXPECT_TRUE(HasText(svg, "22Φ20（3层）"));
}

TEST(ReportFigures, BothFacesOfAnEccentricMember) {
    OpenDialog open("rect-ecc");
    open.Click("tee");
    const std::vector<report::Figure> figures = FiguresOf(open, "rect-ecc");
    ASSERT_EQ(figures.size(), 1u);
    const XmlElement svg = ReadSvg(figures[0]);
    const int scale = StatedScale(svg);
    const Box section = BoundsOf(Points(*All(svg, "polygon")[0]));
    const int tension = std::stoi(open.Text("n")), compression = std::stoi(open.Text("nc"));
    int lower = 0, upper = 0;
    for (const XmlElement* bar : Bars(svg)) {
        const double fromBottom = (section.bottom - bar->Number("cy")) * scale;
        if (std::fabs(fromBottom - 50) < 0.05 && std::fabs(bar->Number("r") * scale - 10) < 0.05) ++lower;
        if (std::fabs(fromBottom - 550) < 0.05 && std::fabs(bar->Number("r") * scale - 9) < 0.05) ++upper;
    }
    EXPECT_EQ(lower, tension);
    EXPECT_EQ(upper, compression);
    EXPECT_TRUE(HasText(svg, "a′s=50"));
    EXPECT_TRUE(HasText(svg, "b′f=1500"));
    ExpectPortableSvg(figures[0]);
}

// Axial tension: the design's As is the whole section's, set half at each face.
TEST(ReportFigures, AxialTensionSteelHalfAtEachFace) {
    OpenDialog open("tension");
    open.Click("axial");
    const std::vector<report::Figure> figures = FiguresOf(open, "tension");
    ASSERT_FALSE(figures.empty());
    const XmlElement svg = ReadSvg(figures[0]);
    const Box section = BoundsOf(Points(*All(svg, "polygon")[0]));
    const double middle = (section.top + section.bottom) / 2;
    int lower = 0, upper = 0;
    for (const XmlElement* bar : Bars(svg)) (bar->Number("cy") > middle ? lower : upper) += 1;
    const int count = std::stoi(open.Text("nt"));
    EXPECT_EQ(lower + upper, count);
    EXPECT_EQ(lower, count - count / 2);
    EXPECT_EQ(upper, count / 2);
    EXPECT_NE(figures[0].caption.find("两侧各半示意"), std::string::npos) << figures[0].caption;
    // Both faces are in tension: no edge is called the compression edge.
    EXPECT_EQ(figures[0].caption.find("受压边"), std::string::npos) << figures[0].caption;
}

TEST(ReportFigures, TheRingOfACircularSection) {
    OpenDialog open("circ-ecc");
    const std::vector<report::Figure> figures = FiguresOf(open, "circ-ecc");
    ASSERT_EQ(figures.size(), 1u);
    const XmlElement svg = ReadSvg(figures[0]);
    const int scale = StatedScale(svg);
    const XmlElement* outline = All(svg, "circle")[0];
    EXPECT_NEAR(outline->Number("r") * scale, 800, 0.05);
    const std::vector<const XmlElement*> bars = Bars(svg);
    ASSERT_EQ(static_cast<int>(bars.size()), std::stoi(open.Text("n")));
    for (const XmlElement* bar : bars) {
        const double radius = std::hypot(bar->Number("cx") - outline->Number("cx"), bar->Number("cy") - outline->Number("cy"));
        EXPECT_NEAR(radius * scale, 800 - 72.5, 0.1);
        EXPECT_NEAR(bar->Number("r") * scale, 12.5, 0.05);
    }
    EXPECT_TRUE(HasText(svg, "as=72.5"));
    EXPECT_TRUE(HasText(svg, "D=1600"));
}

TEST(ReportFigures, TheColumnAsItsSectionKindDescribesIt) {
    OpenDialog open("axial");
    {
        const XmlElement svg = ReadSvg(FiguresOf(open, "axial").at(0));
        EXPECT_EQ(static_cast<int>(Bars(svg).size()), std::stoi(open.Text("n")));
    }
    open.Click("circle");
    open.Type("b", "0.6");
    open.Type("N", "20000");
    const std::vector<report::Figure> circle = FiguresOf(open, "axial");
    ASSERT_EQ(circle.size(), 1u);
    const XmlElement svg = ReadSvg(circle[0]);
    EXPECT_EQ(static_cast<int>(Bars(svg).size()), std::stoi(open.Text("n")));
    EXPECT_TRUE(HasText(svg, "D=1200"));
    EXPECT_TRUE(HasText(svg, "c=50"));
    ExpectPortableSvg(circle[0]);
    open.Click("curve");  // an area and a radius of gyration: no shape
    EXPECT_TRUE(FiguresOf(open, "axial").empty());
}

TEST(ReportFigures, TheShearSectionWithItsStirrup) {
    OpenDialog open("shear");
    open.Click("rect");
    open.Type("nsv", "4");
    const std::vector<report::Figure> figures = FiguresOf(open, "shear");
    ASSERT_EQ(figures.size(), 1u);
    const XmlElement svg = ReadSvg(figures[0]);
    // The closed stirrup (a rounded rect) and its two inner legs.
    const std::vector<const XmlElement*> rects = All(svg, "rect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_TRUE(rects[0]->Has("rx"));
    EXPECT_TRUE(HasText(svg, "4肢 Φ8@"));
    EXPECT_EQ(static_cast<int>(Bars(svg).size()), std::stoi(open.Text("nl")));
    EXPECT_EQ(figures[0].caption, "图1 截面配筋图");
}

TEST(ReportFigures, TheFlangeWidthsAreThoseTheDialogsShow) {
    {
        OpenDialog open("tbeam");
        const XmlElement svg = ReadSvg(FiguresOf(open, "tbeam").at(0));
        EXPECT_TRUE(HasText(svg, "b′f=2800"));
        EXPECT_TRUE(HasText(svg, "d=2800"));
        EXPECT_TRUE(HasText(svg, "b′f=" + open.Text("final") + " m"));
        open.Click("outer");
        const std::vector<report::Figure> outer = FiguresOf(open, "tbeam");
        ASSERT_EQ(outer.size(), 1u);
        EXPECT_TRUE(HasText(ReadSvg(outer[0]), "w=1250"));
        ExpectPortableSvg(outer[0]);
    }
    OpenDialog open("box");
    for (const char* system : {"simple", "continuous", "middle", "cantilever"}) {
        SCOPED_TRACE(system);
        open.Click(system);
        const std::vector<report::Figure> figures = FiguresOf(open, "box");
        ASSERT_EQ(figures.size(), 1u);
        const XmlElement svg = ReadSvg(figures[0]);
        EXPECT_TRUE(HasText(svg, "bmf=" + open.Text("bmf")));
        EXPECT_TRUE(HasText(svg, "bms=" + open.Text("bms")));
        EXPECT_TRUE(HasText(svg, "bi=2.30"));
        for (const char* length : {"a", "c"}) {
            const std::string shown = open.Text(length);
            if (!shown.empty()) {
                EXPECT_TRUE(HasText(svg, length + ("=" + shown)));
            }
        }
        ExpectPortableSvg(figures[0]);
    }
}

TEST(ReportFigures, NoFigureWhileTheInputsDrawNone) {
    struct Case {
        const char* calculator;
        std::vector<std::pair<const char*, const char*>> typed;
    };
    const std::vector<Case> cases{
        {"flexural", {{"b", "abc"}}},   {"flexural", {{"h", "0"}}},      {"flexural", {{"as", ""}}},
        {"flexural", {{"bf", "-1.25"}}}, {"flexural", {{"as", "0.8"}}},   {"rect-ecc", {{"h", "1e"}}},
        {"rect-ecc", {{"as", "0.3"}, {"asc", "0.3"}}},                    {"tension", {{"b", "0"}}},
        {"circ-ecc", {{"r", "0"}}},     {"circ-ecc", {{"as", "0.8"}}},   {"axial", {{"h", "-0.9"}}},
        {"shear", {{"b", "x"}}},        {"shear", {{"nsv", "0"}}},       {"shear", {{"as", "1800"}}},
        {"tbeam", {{"d", "x"}}},        {"tbeam", {{"b", "0"}}},         {"box", {{"l", "abc"}}},
        {"box", {{"b", "0"}}},
    };
    for (const Case& c : cases) {
        OpenDialog open(c.calculator);
        std::string what = c.calculator;
        for (const auto& [key, text] : c.typed) {
            open.Type(key, text);
            what += std::string(" ") + key + "=" + text;
        }
        EXPECT_TRUE(FiguresOf(open, c.calculator).empty()) << what;
    }
}

TEST(ReportFigures, BarsThatDoNotFitAreLeftOutAndNamed) {
    OpenDialog open("tension");
    open.Type("nc", "400");  // far more than the upper face holds
    const std::vector<report::Figure> figures = FiguresOf(open, "tension");
    ASSERT_EQ(figures.size(), 1u);
    const XmlElement svg = ReadSvg(figures[0]);
    EXPECT_EQ(static_cast<int>(Bars(svg).size()), std::stoi(open.Text("nt")));
    EXPECT_NE(figures[0].caption.find("400Φ18 在截面内排不下"), std::string::npos) << figures[0].caption;
}

TEST(ReportFigures, AnAreaWithoutACountIsDrawnAsBarsOfTheChosenDiameter) {
    // The flexural template alone, its boxes filled by hand: no count shown.
    forms::SilentHost host;
    forms::CDialog plain(res::flexural::Template(), &host);
    plain.Create();
    for (const auto& [id, text] : std::vector<std::pair<int, const char*>>{
             {res::flexural::IDC_B, "0.3"}, {res::flexural::IDC_BF, "0.3"}, {res::flexural::IDC_H, "0.6"},
             {res::flexural::IDC_HF, "0"}, {res::flexural::IDC_AS_POS, "0.045"}, {res::flexural::IDC_AREA, "0.001"}}) {
        plain.SetDlgItemText(id, text);
    }
    plain.AddString(res::flexural::IDC_DIAMETER, "20");
    plain.SetCurSel(res::flexural::IDC_DIAMETER, 0);
    const std::vector<report::Figure> figures = report::CalculatorFigures(plain, "flexural");
    ASSERT_EQ(figures.size(), 1u);
    // 1000 mm² of Φ20 (314.16 mm² each): four bars.
    EXPECT_EQ(Bars(ReadSvg(figures[0])).size(), 4u);
    EXPECT_NE(figures[0].caption.find("As 按钢筋面积折算为 4Φ20 示意"), std::string::npos) << figures[0].caption;
}

TEST(ReportSvgCanvas, TextsAreEscapedAndTheSheetFitsWhatIsDrawn) {
    report::SvgCanvas canvas(2.0);
    canvas.Line({-10, -5}, {30, 15}, {});
    canvas.Text({0, 0}, "a<b & \"c\"", 3, report::TextAnchor::Start);
    report::Figure figure{canvas.Svg(), canvas.WidthMm(), canvas.HeightMm(), ""};
    const XmlElement svg = ReadSvg(figure);
    ASSERT_EQ(All(svg, "text").size(), 1u);
    EXPECT_EQ(All(svg, "text")[0]->text, "a<b & \"c\"");
    EXPECT_NEAR(figure.widthMm, 44, 1e-9);  // the line's 40 and a margin of 2 each side
    const XmlElement* line = All(svg, "line")[0];
    EXPECT_NEAR(line->Number("x1"), 2, 1e-9);
    EXPECT_NEAR(line->Number("y1"), 2, 1e-9);
}

// --- a renderer reads them -----------------------------------------------------------------

TEST(ReportFigures, LibrsvgDrawsEachDefaultFigure) {
    if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "rsvg-convert is not installed";
    const std::string folder = ::testing::TempDir();
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        OpenDialog open(entry.name);
        for (const report::Figure& figure : FiguresOf(open, entry.name)) {
            SCOPED_TRACE(entry.name);
            const std::string svgPath = folder + "/figure-" + entry.name + ".svg";
            const std::string pngPath = folder + "/figure-" + entry.name + ".png";
            std::ofstream(svgPath, std::ios::binary) << figure.svg;
            const std::string command = "rsvg-convert -o '" + pngPath + "' '" + svgPath + "' 2>&1";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
            std::ifstream png(pngPath, std::ios::binary);
            std::string signature(8, '\0');
            png.read(&signature[0], 8);
            EXPECT_EQ(signature, std::string("\x89PNG\r\n\x1a\n", 8));
            std::remove(svgPath.c_str());
            std::remove(pngPath.c_str());
        }
    }
}

}  // namespace
