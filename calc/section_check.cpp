#include "calc/section_check.h"

#include <cmath>

#include "calc/bar_count.h"
#include "calc/code_threshold.h"
#include "calc/step_record.h"
#include "i18n/translate.h"

namespace calc {
namespace {

// 1/1400 of the eccentricity amplification (JTG D62-2004 5.3.10).
constexpr double kEtaFactor = 1.0 / 1400.0;

// The moments of the rectangular stress block and of two layers of steel
// about mid-height, the stresses from the strains of the section, tension
// positive in As and compression positive in A′s.
constexpr char kRectNu[] = "f_{cd}bx + σ′_sA′_s − σ_sA_s";
constexpr char kRectMu[] = "f_{cd}bx(h/2 − x/2) + σ′_sA′_s(h/2 − a′_s) + σ_sA_s(h/2 − a_s)";
// The tension a tension member carries, σ′s compression positive.
constexpr char kTensionNu[] = "σ_sA_s − σ′_sA′_s − f_{cd}bx";
constexpr char kTeeNu[] = "f_{cd}[bx + (b′_f − b)h′_f] + σ′_sA′_s − σ_sA_s";
constexpr char kTeeMu[] =
    "f_{cd}[bx(h/2 − x/2) + (b′_f − b)h′_f(h/2 − h′_f/2)] + σ′_sA′_s(h/2 − a′_s) + "
    "σ_sA_s(h/2 − a_s)";

}  // namespace

RectSection SectionOf(const CRectEccCompDesign& design) {
    RectSection section;
    section.b = design.b;
    section.h = design.h;
    const bool tee = design.shape == 2;
    section.bfPrime = tee ? design.bfPrime : design.b;
    section.hfPrime = tee ? design.hfPrime : 0;
    section.bf = design.b;
    section.hf = 0;
    return section;
}

SectionMaterials MaterialsOf(const CRectEccCompDesign& design) {
    SectionMaterials materials;
    materials.fcd = design.fcd;
    materials.fsd = design.fsd;
    materials.fsdPrime = design.fsdPrime;
    materials.Es = design.Es;
    materials.epsCu = design.epsCu;
    materials.beta = design.beta;
    materials.xib = design.xib;
    return materials;
}

RectSteel SteelOf(const CRectEccCompDesign& design) {
    return RectSteel{design.As, design.as, design.AsPrime, design.asPrime};
}

InteractionCurve CurveOf(const CRectEccCompDesign& design) {
    return RectInteractionCurve(SectionOf(design), SteelOf(design), MaterialsOf(design),
                                kNoValue);
}

DesignPoint DesignPointOf(const CRectEccCompDesign& design) {
    DesignPoint point;
    point.gamma0 = design.gamma0;
    point.Nd = design.N;
    point.Md = design.M;
    point.eta = design.eta;
    point.etaE0 = design.etaE0;
    point.N = design.gamma0 * design.N;
    point.M = point.N * design.etaE0;
    return point;
}

InteractionCurve CurveOf(const CCircEccCompDesign& design) {
    if (design.edition == codedata::Edition::jtg2018) {
        SectionMaterials materials;
        materials.fcd = design.fcd;
        materials.fsd = design.fsd;
        materials.fsdPrime = design.fsd;  // the 2018 circle reads fsd for all bars
        materials.Es = design.Es;
        return CircInteractionCurve2018(CircSection{design.r, design.as, design.As}, materials,
                                        kNoValue);
    }
    SectionMaterials materials;
    materials.fcd = design.fcd;
    materials.fsd = design.fsd;
    materials.fsdPrime = design.fsdc;
    materials.Es = design.Es;
    return CircInteractionCurve(CircSection{design.r, design.as, design.As}, materials, kNoValue);
}

DesignPoint DesignPointOf(const CCircEccCompDesign& design) {
    DesignPoint point;
    point.gamma0 = design.gamma0;
    point.Nd = design.N;
    point.Md = design.M;
    point.eta = design.eta;
    point.etaE0 = design.eta * design.e0;
    if (!std::isfinite(point.etaE0) && design.e0 == 0 && design.r > 0) {
        // η·e0 = e0 + h0·(l0/h)²·ζ1·ζ2/1400 with h = 2r, h0 = 2r − as: its
        // limit as e0 goes to 0, where η itself grows beyond any value.
        const double slenderness = design.l0 / (2 * design.r);
        point.etaE0 = kEtaFactor * slenderness * slenderness * design.zeta1 * design.zeta2 *
                      (2 * design.r - design.as);
    }
    point.N = design.gamma0 * design.N;
    point.M = point.N * point.etaE0;
    return point;
}

RectSection SectionOf(const CTensionDesign& design) {
    RectSection section;
    section.b = section.bfPrime = section.bf = design.b;
    section.h = design.h;
    return section;
}

SectionMaterials MaterialsOf(const CTensionDesign& design) {
    SectionMaterials materials;
    materials.fcd = design.fcd;
    materials.fsd = design.fsd;
    materials.fsdPrime = design.fsdc;
    materials.Es = codedata::CMaterialLib(design.library.GetEdition()).GetRebarEs(design.steel);
    CRectEccCompDesign::StressBlockOf(design.concrete, materials.beta, materials.epsCu);
    materials.xib = design.xib;
    return materials;
}

RectSteel SteelOf(const CTensionDesign& design, bool designedAxial) {
    if (designedAxial) return RectSteel{design.As / 2, design.as, design.As / 2, design.asc};
    return RectSteel{design.As, design.as, design.Asc, design.asc};
}

InteractionCurve CurveOf(const CTensionDesign& design, bool designedAxial) {
    return RectInteractionCurve(SectionOf(design), SteelOf(design, designedAxial),
                                MaterialsOf(design), kNoValue);
}

DesignPoint DesignPointOf(const CTensionDesign& design) {
    DesignPoint point;
    point.gamma0 = design.gamma0;
    point.Nd = design.Nd;
    point.Md = design.kind == CTensionDesign::kAxial ? 0 : design.Md;
    point.etaE0 = design.kind == CTensionDesign::kAxial ? 0 : design.e0;
    point.N = -design.gamma0 * design.Nd;
    point.M = design.gamma0 * point.Md;
    return point;
}

CheckTexts CheckTextsOf(const CRectEccCompDesign& design) {
    const bool tee = design.shape == 2;
    CheckTexts texts;
    texts.clause = tee ? "JTG D62-2004 5.3.6" : "JTG D62-2004 5.3.5";
    texts.nuFormula = tee ? kTeeNu : kRectNu;
    texts.muFormula = tee ? kTeeMu : kRectMu;
    return texts;
}

CheckTexts CheckTextsOf(const CCircEccCompDesign& design) {
    CheckTexts texts;
    if (design.edition == codedata::Edition::jtg2018) {
        texts.clause = "JTG 3362-2018 5.3.8";
        texts.nuFormula = "αf_{cd}A(1 − sin2πα/(2πα)) + (α − α_t)f_{sd}A_s";
        texts.muFormula = "(2/3)f_{cd}Ar·sin^3πα/π + f_{sd}A_sr_s(sinπα + sinπα_t)/π";
        texts.parameterKey = "alpha";
        texts.parameterSymbol = "α";
        texts.parameterUnit.clear();
        return texts;
    }
    texts.clause = "JTG D62-2004 5.3.9";
    texts.nuFormula = "Ar^2f_{cd} + Cρr^2f′_{sd}";
    texts.muFormula = "Br^3f_{cd} + Dρgr^3f′_{sd}";
    texts.parameterKey = "xi";
    texts.parameterSymbol = "ξ";
    texts.parameterUnit.clear();
    return texts;
}

CheckTexts CheckTextsOf(const CTensionDesign& design) {
    CheckTexts texts;
    texts.clause =
        design.kind == CTensionDesign::kAxial ? "JTG D62-2004 5.4.1" : "JTG D62-2004 5.4.2";
    texts.nuFormula = kTensionNu;
    texts.muFormula = kRectMu;
    texts.tension = true;
    return texts;
}

DesignPointCheck CheckPoint(const InteractionCurve& curve, const DesignPoint& point,
                            const CheckTexts& texts, StepSink* steps) {
    DesignPointCheck result = CheckDesignPoint(curve, point.N, point.M);
    result.check.clause = texts.clause;
    if (steps == nullptr) return result;
    const std::string& clause = texts.clause;
    if (texts.tension) {
        steps->Record(FormulaStep("", "N", "−γ_0N_d", "−" + Num(point.gamma0) + "×" + Num(point.Nd),
                                  point.N, "kN", clause, "设计点的轴力，拉力为负"));
        steps->Record(FormulaStep("", "M", "γ_0M_d", Num(point.gamma0) + "×" + Num(point.Md),
                                  point.M, "kN·m", clause, "设计点对截面中点的弯矩"));
    } else {
        steps->Record(FormulaStep("", "N", "γ_0N_d", Num(point.gamma0) + "×" + Num(point.Nd),
                                  point.N, "kN", clause, "设计点的轴力"));
        steps->Record(FormulaStep("", "M", "γ_0N_dηe_0",
                                  Num(point.gamma0) + "×" + Num(point.Nd) + "×" + Num(point.etaE0),
                                  point.M, "kN·m", clause, "设计点对截面中点的弯矩"));
    }
    if (!result.capacity) {
        steps->Record(NoteStep("", "偏心距 M/N 的射线与截面承载力曲线不相交：求不得承载力",
                               clause));
        return result;
    }
    const CapacityPoint& capacity = *result.capacity;
    Step parameter = FormulaStep(texts.parameterKey, texts.parameterSymbol, "", "", capacity.x,
                                 texts.parameterUnit, clause,
                                 i18n::TranslateFormat("截面承载力曲线与设计点射线（M/N = {1} m）的交点，"
                                                       "由截面应变求各层钢筋应力",
                                                       {Num(point.M / point.N, 4)}));
    if (texts.parameterUnit.empty()) parameter.decimals = 5;
    steps->Record(parameter);
    // A tension member states its forces as tensions, as its dialog does.
    const double sign = texts.tension ? -1 : 1;
    steps->Record(FormulaStep("Nu", "N_u", texts.nuFormula, "", sign * capacity.Nu, "kN", clause,
                              texts.tension ? "受拉承载力" : ""));
    steps->Record(FormulaStep("Mu", "M_u", texts.muFormula, "", capacity.Mu, "kN·m", clause));
    const bool byForce = capacity.Nu != 0;
    Step ratio = FormulaStep(
        "ratio", "γ_0N_d/N_u", byForce ? "γ_0N_d/N_u" : "M/M_u",
        byForce ? Num(sign * point.N) + "/" + Num(sign * capacity.Nu)
                : Num(point.M) + "/" + Num(capacity.Mu),
        result.ratio, "", clause,
        AtMost(result.ratio, 1) ? "≤ 1：设计点在截面承载力曲线以内，承载力满足"
                          : "> 1：设计点在截面承载力曲线以外，承载力不足");
    ratio.decimals = 3;
    steps->Record(ratio);
    return result;
}

int EccentricityAtCapacity(const CRectEccCompDesign& design, double x, const std::string& clause,
                           StepSink* steps) {
    if (!(design.xib > 0)) return 0;
    const bool large = !Exceeds(x, design.xib * design.h0);
    if (steps) {
        const std::string xi = Num(x / design.h0, 4);
        const std::string xib = Num(design.xib);
        steps->Record(NoteStep(
            "type",
            large ? i18n::TranslateFormat("大偏心受压：ξ = x/h0 = {1} ≤ ξb = {2}", {xi, xib})
                  : i18n::TranslateFormat("小偏心受压：ξ = x/h0 = {1} > ξb = {2}", {xi, xib}),
            clause));
    }
    return large ? 2 : 1;
}

double CircZoneHeight(const CCircEccCompDesign& design, double xi, StepSink* steps) {
    if (design.edition == codedata::Edition::jtg2018) {
        // xi is α here: the height of the segment of angle 2πα
        const double x = design.ZoneHeight2018(xi);
        if (steps) {
            steps->Record(FormulaStep("x", "x", "r(1 − cosπα)",
                                      Num(design.r) + "×(1 − cos(π×" + Num(xi) + "))", x, "m",
                                      "JTG 3362-2018 5.3.8", "受压区混凝土弓形的高度"));
        }
        return x;
    }
    const double x = 2 * design.r * xi;
    if (steps) {
        steps->Record(FormulaStep("x", "x", "2rξ", "2×" + Num(design.r) + "×" + Num(xi), x, "m",
                                  "JTG D62-2004 5.3.9"));
    }
    return x;
}

double BarsArea(int count, double diameter, const char* key, const char* symbol,
                const char* countSymbol, const char* diameterSymbol, const std::string& clause,
                StepSink* steps) {
    const double area = count * BarArea(diameter);
    if (steps) {
        steps->Record(FormulaStep(key, symbol,
                                  std::string(countSymbol) + "π" + diameterSymbol + "^2/4×10^{-6}",
                                  Num(count) + "×π×" + Num(diameter) + "^2/4×10^{-6}", area, "m²",
                                  clause, "按输入的钢筋复核"));
    }
    return area;
}

}  // namespace calc
