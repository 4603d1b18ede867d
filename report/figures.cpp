#include "report/figures.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "calc/bar_count.h"
#include "calc/steps.h"
#include "calc/tbeam_flange.h"
#include "dialogs/interaction_diagram.h"
#include "forms/dialog.h"
#include "i18n/translate.h"
#include "report/bar_layout.h"
#include "report/box_girder_figure.h"
#include "report/dimension_lines.h"
#include "report/figure_inputs.h"
#include "report/nm_figure.h"
#include "report/section_figure.h"

namespace report {
namespace {

bool Positive(const std::optional<double>& value) { return value && *value > 0; }

std::string Designation(int count, double diameter) {
    return std::to_string(count) + "Φ" + MillimetreText(diameter);
}

// A group of bars as the dialog gives it: a count and a diameter; without a
// count, as many bars of the diameter as the area the dialog shows needs.
struct BarGroup {
    int count = 0;
    double diameter = 0;
    bool fromArea = false;  // the count is the area's, not the dialog's
};

std::optional<BarGroup> Bars(const FigureInputs& in, const std::string& countKey, std::optional<double> diameter,
                             const std::string& areaKey) {
    if (!Positive(diameter)) return std::nullopt;
    if (const std::optional<int> count = in.Count(countKey)) {
        if (*count == 0) return std::nullopt;
        return BarGroup{*count, *diameter, false};
    }
    const std::optional<double> area = in.Number(areaKey);  // m²
    if (!Positive(area)) return std::nullopt;
    const std::optional<int> count = calc::BarCount(*area, calc::BarArea(*diameter), 0.999);
    if (!count || *count <= 0) return std::nullopt;
    return BarGroup{*count, *diameter, true};
}

// Whether any two bars come closer than their diameter.
bool Overlap(const std::vector<BarCentre>& centres, double diameter) {
    for (size_t i = 0; i < centres.size(); ++i) {
        for (size_t j = i + 1; j < centres.size(); ++j) {
            if (std::hypot(centres[i].x - centres[j].x, centres[i].y - centres[j].y) < diameter - 1e-9) return true;
        }
    }
    return false;
}

// The caption with its notes: "图1 截面配筋图（注：…）".
std::string Captioned(const std::string& title, const std::vector<std::string>& notes) {
    const std::string caption(i18n::Translate(title));
    if (notes.empty()) return caption;
    return i18n::TranslateFormat("{1}（注：{2}）",
                                 {caption, i18n::JoinTexts(notes, i18n::TextToTranslate("{1}；{2}"))});
}

// --- rectangular and T sections with rows of bars --------------------------------

// The bars of one face of a rectangular or T section, in rows, with their
// legend line and notes.
struct FaceSteel {
    std::optional<BarGroup> bars;
    std::string name;    // "受拉钢筋"
    std::string symbol;  // "As"
    std::string levelSymbol;  // "as"
    double distance = 0;      // of the centroid from the face, mm
    bool top = false;
    // The distance means nothing without bars (a′s of a member without
    // compression steel): then it is not drawn either.
    bool levelWithoutBars = true;
    // The top face is in tension too (axial tension): its edge is no
    // compression edge.
    bool topInTension = false;
};

struct SectionPlan {
    SectionDrawing drawing;
    std::vector<std::string> notes;
};

// Lays the bars of the faces into the section; a group that does not fit is
// left out with a note.
void LayFaces(SectionPlan& plan, const std::vector<FaceSteel>& faces) {
    const SectionOutline& o = plan.drawing.outline;
    const double h = o.h;
    struct Laid {
        const FaceSteel* face;
        BarRows rows;
    };
    std::vector<Laid> laid;
    for (const FaceSteel& face : faces) {
        if (face.bars || face.levelWithoutBars) {
            plan.drawing.levels.push_back({face.levelSymbol, face.distance, face.top});
        }
        if (!face.bars) continue;
        const double width = face.top ? (o.shape == SectionShape::Rectangle ? o.b : o.flangeWidth) : o.b;
        laid.push_back({&face, LayBarRows(face.bars->count, face.bars->diameter, width, face.distance)});
    }
    // Rows that fit: inside the section, clear of the other face's rows.
    std::vector<std::pair<double, double>> occupied;  // from the lower face: lowest and highest surface
    for (const Laid& group : laid) {
        const FaceSteel& face = *group.face;
        const BarGroup& bars = *face.bars;
        const std::string designation = Designation(bars.count, bars.diameter);
        bool fits = group.rows.laid;
        double low = 0, high = 0;
        if (fits) {
            const double reach = group.rows.centres.back().y + bars.diameter / 2;  // from the face, inwards
            fits = reach <= h - group.rows.faceCover;
            low = face.top ? h - reach : group.rows.faceCover;
            high = face.top ? h - group.rows.faceCover : reach;
            // Between the bars of the two faces at least the clear spacing of rows.
            for (const auto& [otherLow, otherHigh] : occupied) {
                const double clear = BarClearSpacing(bars.diameter, 1);
                if (low < otherHigh + clear && high > otherLow - clear) fits = false;
            }
        }
        const std::string named = i18n::TranslateFormat(face.symbol.empty() ? "{1}：{3}" : "{1} {2}：{3}",
                                                        {i18n::Translate(face.name), face.symbol, designation});
        if (!fits) {
            plan.notes.push_back(i18n::TranslateFormat("{1} {2} 在截面内排不下，图中未画",
                                                       {i18n::Translate(face.name), designation}));
            plan.drawing.legend.push_back(named);
            continue;
        }
        occupied.push_back({low, high});
        for (const BarCentre& c : group.rows.centres) {
            plan.drawing.bars.push_back({c.x, face.top ? h - c.y : c.y, bars.diameter});
        }
        std::string legend = named;
        if (group.rows.rows > 1)
            legend = i18n::TranslateFormat("{1}（{2}层）", {legend, std::to_string(group.rows.rows)});
        plan.drawing.legend.push_back(legend);
        if (bars.fromArea) {
            plan.notes.push_back(
                i18n::TranslateFormat("{1} 按钢筋面积折算为 {2} 示意", {face.symbol, designation}));
        }
        if (!group.rows.keepsCentroid) {
            plan.notes.push_back(i18n::TranslateFormat(
                face.top && !face.topInTension
                         ? "{1} 排成 {2} 层，按保护层 {3} mm 排列时重心距受压边 {4} mm，大于计算所取 {5}={6} mm"
                         : "{1} 排成 {2} 层，按保护层 {3} mm 排列时重心距受拉边 {4} mm，大于计算所取 {5}={6} mm",
                {designation, std::to_string(group.rows.rows), MillimetreText(group.rows.faceCover),
                 MillimetreText(group.rows.centroid), face.levelSymbol, MillimetreText(face.distance)}));
        }
    }
}

// A rectangle b × h, or a T when its flange is wider than the web and
// thinner than the section.
std::optional<SectionOutline> RectOrTee(double b, double h, std::optional<double> flangeWidth,
                                        std::optional<double> flangeThickness) {
    if (!(b > 0) || !(h > 0)) return std::nullopt;
    SectionOutline o;
    o.b = b;
    o.h = h;
    if (flangeWidth && flangeThickness) {
        const double bf = *flangeWidth, hf = *flangeThickness;
        if (!(bf > 0) || hf < 0 || bf < b) return std::nullopt;
        if (hf >= h) {
            o.b = bf;  // the flange is the whole section
        } else if (hf > 0 && bf > b) {
            o.shape = SectionShape::Tee;
            o.flangeWidth = bf;
            o.flangeThickness = hf;
        }
    }
    return o;
}

// notes: what the caption says before the notes of the bars' layout.
std::optional<Figure> FaceSteelFigure(SectionOutline outline, const std::vector<FaceSteel>& faces,
                                      const std::string& title, std::vector<std::string> notes = {}) {
    for (const FaceSteel& face : faces) {
        if (!(face.distance > 0) || face.distance >= outline.h) return std::nullopt;
    }
    SectionPlan plan;
    plan.drawing.outline = outline;
    plan.notes = std::move(notes);
    LayFaces(plan, faces);
    const bool anyBars = !plan.drawing.bars.empty();
    return DrawSection(plan.drawing, Captioned(anyBars ? title : "截面尺寸图", plan.notes));
}

std::optional<Figure> FlexuralFigure(const FigureInputs& in) {
    const auto b = in.Millimetres("b"), h = in.Millimetres("h"), as = in.Millimetres("as");
    const auto bf = in.Millimetres("bf"), hf = in.Millimetres("hf");
    if (!b || !h || !as || !bf || !hf) return std::nullopt;
    // h′f = 0 is the rectangle b × h, h′f = h the rectangle b′f × h.
    const auto outline = RectOrTee(*b, *h, bf, hf);
    if (!outline) return std::nullopt;
    FaceSteel tension{Bars(in, "n", in.ListNumber("d"), "As"), "受拉钢筋", "As", "as", *as, false};
    return FaceSteelFigure(*outline, {tension}, "截面配筋图");
}

// The eccentric members: tension steel As at as, the other side's A′s at a′s.
std::optional<Figure> TwoFacesFigure(const FigureInputs& in, std::optional<SectionOutline> outline,
                                     const char* tensionCount, const char* tensionDiameter, const char* tensionArea,
                                     const char* otherPosition, const char* otherCount, const char* otherArea,
                                     const char* otherName) {
    const auto as = in.Millimetres("as"), asc = in.Millimetres(otherPosition);
    if (!outline || !as || !asc) return std::nullopt;
    if (*as + *asc >= outline->h) return std::nullopt;
    FaceSteel tension{Bars(in, tensionCount, in.ListNumber(tensionDiameter), tensionArea), "受拉钢筋", "As", "as",
                      *as, false};
    FaceSteel other{Bars(in, otherCount, in.ListNumber("dc"), otherArea), otherName, "A′s", "a′s", *asc, true,
                    false};
    return FaceSteelFigure(*outline, {tension, other}, "截面配筋图");
}

std::optional<Figure> RectEccFigure(const FigureInputs& in) {
    const auto b = in.Millimetres("b"), h = in.Millimetres("h");
    if (!b || !h) return std::nullopt;
    std::optional<SectionOutline> outline;
    if (in.Checked("tee")) {
        const auto bf = in.Millimetres("bf"), hf = in.Millimetres("hf");
        if (!bf || !hf || !(*hf > 0)) return std::nullopt;
        outline = RectOrTee(*b, *h, bf, hf);
    } else {
        outline = RectOrTee(*b, *h, std::nullopt, std::nullopt);
    }
    return TwoFacesFigure(in, outline, "n", "d", "As", "asc", "nc", "Asc", "受压钢筋");
}

// A member in axial tension: the calculation gives the whole section's As
// (and no A′s), which the drawing sets half at each face, as it is placed.
std::optional<Figure> AxialTensionFigure(const FigureInputs& in, double b, double h) {
    const auto as = in.Millimetres("as"), asc = in.Millimetres("a's");
    if (!as || !asc || *as + *asc >= h) return std::nullopt;  // as TwoFacesFigure
    const std::optional<BarGroup> bars = Bars(in, "nt", in.ListNumber("dt"), "As");
    if (!bars) return std::nullopt;
    const int top = bars->count / 2;
    const auto half = [&](int count) {
        return count > 0 ? std::optional<BarGroup>(BarGroup{count, bars->diameter, bars->fromArea})
                         : std::nullopt;
    };
    FaceSteel bottom{half(bars->count - top), "受拉钢筋", "", "as", *as, false};
    FaceSteel upper{half(top), "受拉钢筋", "", "a′s", *asc, true, false, true};
    const std::optional<SectionOutline> outline = RectOrTee(b, h, std::nullopt, std::nullopt);
    if (!outline) return std::nullopt;
    return FaceSteelFigure(*outline, {bottom, upper}, "截面配筋图",
                           {i18n::TranslateFormat("轴心受拉：As = {1}，图中两侧各半示意",
                                                  {Designation(bars->count, bars->diameter)})});
}

std::optional<Figure> TensionFigure(const FigureInputs& in) {
    const auto b = in.Millimetres("b"), h = in.Millimetres("h");
    if (!b || !h) return std::nullopt;
    // Under a centric force both faces are in tension; steel given on the
    // other side stands where it is given.
    const std::optional<int> otherCount = in.Count("nc");
    if (in.Checked("axial") && (!otherCount || *otherCount == 0) && *b > 0 && *h > 0)
        return AxialTensionFigure(in, *b, *h);
    const char* otherName = in.Checked("axial") ? i18n::TextToTranslate("另侧钢筋") : "受压钢筋";
    return TwoFacesFigure(in, RectOrTee(*b, *h, std::nullopt, std::nullopt), "nt", "dt", "As", "a's", "nc", "A's",
                          otherName);
}

// --- circular sections ------------------------------------------------------------

std::optional<Figure> CircEccFigure(const FigureInputs& in) {
    const auto r = in.Millimetres("r"), as = in.Millimetres("as");
    if (!Positive(r) || !Positive(as) || *as >= *r) return std::nullopt;
    SectionDrawing drawing;
    drawing.outline.shape = SectionShape::Circle;
    drawing.outline.diameter = 2 * *r;
    const double ring = *r - *as;
    drawing.circles.push_back({ring, 0, "as", *as});
    std::vector<std::string> notes;
    const std::optional<BarGroup> bars = Bars(in, "n", in.ListNumber("d", true), "As");
    if (bars) {
        const std::string designation = Designation(bars->count, bars->diameter);
        const std::vector<BarCentre> centres = BarRing(bars->count, ring);
        if (centres.empty() || *as < bars->diameter / 2 || Overlap(centres, bars->diameter)) {
            notes.push_back(i18n::TranslateFormat("纵向钢筋 {1} 在半径 {2} mm 的圆周上排不下，图中未画",
                                                  {designation, MillimetreText(ring)}));
        } else {
            for (const BarCentre& c : centres) drawing.bars.push_back({c.x, c.y, bars->diameter});
            if (bars->fromArea)
                notes.push_back(i18n::TranslateFormat("{1} 按钢筋面积折算为 {2} 示意", {"As", designation}));
        }
        drawing.legend.push_back(i18n::TranslateFormat("纵向钢筋：{1}，沿半径 {2} mm 的圆周均匀布置",
                                                       {designation, MillimetreText(ring)}));
    }
    return DrawSection(drawing, Captioned(drawing.bars.empty() ? "截面尺寸图" : "截面配筋图", notes));
}

// --- the centric column -------------------------------------------------------------

// The clear cover the drawing gives a tied column's bars, the dialog having
// none for it: the code's least cover of columns, and not less than the bar.
double ColumnCover(double diameter) { return std::max(30.0, diameter); }

std::optional<Figure> AxialFigure(const FigureInputs& in) {
    const std::optional<double> d = in.ListNumber("d");
    const std::optional<int> count = in.Count("n");
    SectionDrawing drawing;
    std::vector<std::string> notes;
    std::vector<BarCentre> centres;
    if (in.Checked("rect")) {
        const auto b = in.Millimetres("b"), h = in.Millimetres("h");
        if (!Positive(b) || !Positive(h)) return std::nullopt;
        drawing.outline.b = *b;
        drawing.outline.h = *h;
        if (Positive(d) && count && *count > 0) {
            centres = PerimeterBars(*count, *b, *h, ColumnCover(*d) + *d / 2);
            notes.push_back(i18n::TranslateFormat("纵筋沿周边均匀布置，净保护层按 {1} mm 示意",
                                                  {MillimetreText(ColumnCover(*d))}));
        }
    } else if (in.Checked("circle")) {
        // The box of b holds the radius of a circular section.
        const auto r = in.Millimetres("b"), c = in.Millimetres("c");
        const std::optional<double> ds = in.ListNumber("ds");
        if (!Positive(r) || !Positive(c) || !Positive(ds) || *c + *ds >= *r) return std::nullopt;
        drawing.outline.shape = SectionShape::Circle;
        drawing.outline.diameter = 2 * *r;
        drawing.circles.push_back({*r - *c - *ds / 2, *ds, "c", *c});
        if (Positive(d) && count && *count > 0) {
            const double ring = *r - *c - *ds - *d / 2;
            if (ring > 0) centres = BarRing(*count, ring);
            notes.push_back(std::string(i18n::Translate("纵筋紧贴螺旋筋内侧示意")));
        }
    } else {
        return std::nullopt;  // a section given by its area alone has no shape to draw
    }
    if (Positive(d) && count && *count > 0) {
        const std::string designation = Designation(*count, *d);
        std::string legend = i18n::TranslateFormat("纵向钢筋：{1}", {designation});
        if (drawing.outline.shape == SectionShape::Circle) {
            const std::string spiral = MillimetreText(*in.ListNumber("ds"));
            const auto s = in.Millimetres("s");
            legend = Positive(s) ? i18n::TranslateFormat("纵向钢筋：{1}，螺旋筋 Φ{2}@{3}",
                                                         {designation, spiral, MillimetreText(*s)})
                                 : i18n::TranslateFormat("纵向钢筋：{1}，螺旋筋 Φ{2}", {designation, spiral});
        }
        drawing.legend.push_back(legend);
        if (centres.empty() || Overlap(centres, *d)) {
            notes = {i18n::TranslateFormat("{1} {2} 在截面内排不下，图中未画",
                                           {i18n::Translate("纵向钢筋"), designation})};
        } else {
            for (const BarCentre& c : centres) drawing.bars.push_back({c.x, c.y, *d});
        }
    }
    return DrawSection(drawing, Captioned(drawing.bars.empty() ? "截面尺寸图" : "截面配筋图", notes));
}

// --- shear: the section with its stirrup ----------------------------------------------

std::optional<Figure> ShearFigure(const FigureInputs& in) {
    // This calculator gives the section in mm.
    const auto b = in.Number("b"), h = in.Number("h"), as = in.Number("as");
    const std::optional<double> dsv = in.ListNumber("dsv");
    const std::optional<int> legs = in.Count("nsv");
    if (!Positive(b) || !Positive(h) || !Positive(as) || *as >= *h) return std::nullopt;
    if (!Positive(dsv) || !legs || *legs <= 0) return std::nullopt;
    SectionPlan plan;
    plan.drawing.outline.b = *b;
    plan.drawing.outline.h = *h;
    std::optional<BarGroup> bars;
    const std::optional<double> d = in.ListNumber("d");
    if (const auto count = in.Count("nl"); count && *count > 0 && Positive(d)) bars = BarGroup{*count, *d, false};
    LayFaces(plan, {FaceSteel{bars, "纵向钢筋", "", "as", *as, false}});
    // The stirrup round the bars: its inside on their outside, as tied.
    const double barCover = std::min(*as - (Positive(d) ? *d / 2 : 0), 30.0);
    const double centre = barCover - *dsv / 2;
    if (!(centre > *dsv / 2)) return std::nullopt;
    plan.drawing.stirrup = StirrupLoop{centre, *dsv, *legs};
    const auto sv = in.Number("sv");
    const std::string stirrup =
        Positive(sv) ? i18n::TranslateFormat("箍筋：{1}肢 Φ{2}@{3}", {std::to_string(*legs), MillimetreText(*dsv),
                                                                      MillimetreText(*sv)})
                     : i18n::TranslateFormat("箍筋：{1}肢 Φ{2}", {std::to_string(*legs), MillimetreText(*dsv)});
    plan.drawing.legend.insert(plan.drawing.legend.begin(), stirrup);
    if (!in.Checked("rect"))
        plan.notes.push_back(std::string(i18n::Translate("非矩形截面，图中只画腹板")));
    return DrawSection(plan.drawing, Captioned("截面配筋图", plan.notes));
}

// --- the flange widths ----------------------------------------------------------------

std::optional<Figure> TBeamFigure(const FigureInputs& in) {
    TBeamFlange f;
    f.outer = in.Checked("outer");
    const auto d = in.Number("d"), b = in.Number("b"), bh = in.Number("bh"), hf = in.Number("hf"),
               hh = in.Number("hh"), final = in.Number("final");
    if (!d || !b || !bh || !hf || !hh || !final) return std::nullopt;
    f.spacing = *d;
    f.web = *b;
    f.haunchLength = *bh;
    f.endThickness = *hf;
    f.rootThickness = *hh;
    f.effectiveWidth = *final;
    std::string candidates;
    for (const auto& [key, symbol] : std::vector<std::pair<const char*, const char*>>{
             {"r1", "b′f1"}, {"r2", "b′f2"}, {"r3", "b′f3"}}) {
        if (const auto value = in.Number(key)) {
            const std::string one = std::string(symbol) + "=" + calc::Num(*value, 2) + " m";
            candidates = candidates.empty() ? one : i18n::TranslateFormat("{1}，{2}", {candidates, one});
        }
    }
    f.candidates = candidates.empty() ? "" : i18n::TranslateFormat("计算结果 {1}", {candidates});
    if (f.outer) {
        const auto w = in.Number("w"), l = in.Number("l");
        if (!w || !l) return std::nullopt;
        f.cantilever = *w;
        // The outer flange takes half the inner girder's width beside its web:
        // the inner girder's width of the same span, spacing and slab.
        calc::CTBeamFlangeCalc inner;
        inner.l = *l;
        inner.d = *d;
        inner.b = *b;
        inner.bh = *bh;
        inner.hf = *hf;
        inner.hh = *hh;
        inner.supportType = in.Checked("continuous") ? 2 : 1;
        inner.momentRegion = in.Checked("end-span") ? 2 : in.Checked("over-support") ? 3 : 1;
        inner.flangeType = 1;
        inner.Calculate();
        f.innerEffectiveWidth = inner.finalWidth;
        // A cantilever wider than the drawing can hold limits nothing and is not drawn.
        if (f.cantilever > 4 * f.spacing) return std::nullopt;
    }
    return DrawTBeamFlange(f, std::string(i18n::Translate("T形梁翼缘有效宽度")));
}

std::optional<Figure> BoxFigure(const FigureInputs& in) {
    BoxFlangeWidths w;
    if (in.Checked("continuous")) {
        w.system = in.Checked("middle") ? GirderSystem::ContinuousMiddleSpan : GirderSystem::ContinuousEndSpan;
    } else if (in.Checked("cantilever")) {
        w.system = GirderSystem::Cantilever;
    }
    const auto l = in.Number("l"), b = in.Number("b"), bmf = in.Number("bmf"), bms = in.Number("bms"),
               rhoF = in.Number("rhoF"), rhoS = in.Number("rhoS");
    if (!l || !b || !bmf || !bms || !rhoF || !rhoS) return std::nullopt;
    w.span = *l;
    w.flangeWidth = *b;
    w.midWidth = *bmf;
    w.supportWidth = *bms;
    w.rhoF = *rhoF;
    w.rhoS = *rhoS;
    w.a = in.Number("a").value_or(0);
    w.c = in.Number("c").value_or(0);
    return DrawBoxFlangeWidths(w, std::string(i18n::Translate("箱梁翼缘有效宽度沿跨径分布")));
}

using FigureMaker = std::function<std::optional<Figure>(const FigureInputs&)>;

const std::map<std::string, FigureMaker>& Makers() {
    static const std::map<std::string, FigureMaker> makers{
        {"flexural", FlexuralFigure}, {"rect-ecc", RectEccFigure}, {"tension", TensionFigure},
        {"circ-ecc", CircEccFigure},  {"axial", AxialFigure},      {"shear", ShearFigure},
        {"tbeam", TBeamFigure},       {"box", BoxFigure},
    };
    return makers;
}

}  // namespace

std::vector<Figure> CalculatorFigures(const forms::CDialog& dialog, const std::string& calculatorName) {
    std::vector<Figure> figures;
    const auto maker = Makers().find(calculatorName);
    if (maker != Makers().end()) {
        const FigureInputs inputs(dialog);
        if (std::optional<Figure> figure = maker->second(inputs)) figures.push_back(std::move(*figure));
    }
    // The eccentric members' dialogs have an N–M diagram, after their section.
    if (const auto* source = dynamic_cast<const dialogs::InteractionDiagramSource*>(&dialog)) {
        if (const std::optional<dialogs::InteractionDiagram> diagram = source->Diagram()) {
            figures.push_back(InteractionDiagramFigure(*diagram));
        }
    }
    // Numbered in order: "图1 截面配筋图".
    for (size_t i = 0; i < figures.size(); ++i) {
        figures[i].caption =
            i18n::TranslateFormat("图{1} {2}", {std::to_string(i + 1), figures[i].caption});
    }
    return figures;
}

}  // namespace report
