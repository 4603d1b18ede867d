#include "calc/tension_design.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calc/bar_count.h"
#include "calc/code_threshold.h"
#include "calc/step_record.h"

#include "i18n/translate.h"

namespace calc {
namespace {

// Bars of diameter d (mm) for an area (m²): area/(π·d²/4·10⁻⁶) + 0.99, truncated.
std::optional<int> Bars(double area, double d) {
    return TruncateToInt(area * 4000000.0 / (d * d) * 0.3183098861837907 + 0.99);
}

// Clauses of the steps (JTG D62-2004).
constexpr char kAxialClause[] = "JTG D62-2004 5.4.1";
constexpr char kEccClause[] = "JTG D62-2004 5.4.2";
constexpr char kMinClause[] = "JTG D62-2004 9.1.12";

// "(0.55 − 0.05)": a difference as it is put into a formula.
std::string Diff(double a, double b) {
    return "(" + Num(a) + " − " + Num(b) + ")";
}

// A bar count of an area, with the count before it is rounded.
Step BarCountStep(const char* key, const char* symbol, const char* areaSymbol,
                  const char* diameterSymbol, double area, double diameter,
                  const std::optional<int>& count) {
    Step step = FormulaStep(
        key, symbol, std::string(areaSymbol) + "/(π" + diameterSymbol + "^2/4×10^{-6})",
        Num(area) + "/(π×" + Num(diameter) + "^2/4×10^{-6})", count ? *count : kNoValue, "", "",
        count ? i18n::TranslateFormat("计算 {1} 根，取整为 {2} 根",
                                      {Num(area / BarArea(diameter), 2), std::to_string(*count)})
              : std::string("钢筋根数过多，无法计算"));
    step.decimals = 0;
    return step;
}

}  // namespace

CTensionDesign::CTensionDesign() : steel("HRB335") {}

void CTensionDesign::SetCompBarCount(int count) {
    Asc = count * BarArea(dc);
    if (steps) {
        steps->Record(FormulaStep("", "A′_s", "n′πd′^2/4×10^{-6}",
                                  Num(count) + "×π×" + Num(dc) + "^2/4×10^{-6}", Asc, "m²",
                                  kEccClause,
                                  i18n::TranslateFormat("给定受压钢筋 {1} 根",
                                                        {std::to_string(count)})));
    }
}

void CTensionDesign::Design() {
    if (!PrepareSection()) return;
    if (kind == kAxial) {
        CalcAxial();
    } else if (givenAsc == kAscGiven) {
        CalcGivenCompSteel();
    } else {
        DesignCompSteel();
    }
    CalcBarCounts();
    CollectChecks();
}

bool CTensionDesign::PrepareSection() {
    hasResult = true;
    message.clear();
    messageIsWarning = false;
    checks.clear();
    asAtMinimum = ascAtMinimum = asDetailing = ascDetailing = barsOverflow = false;
    ascShortNotice.clear();
    if (const std::string problem = InputProblem(); !problem.empty()) {
        hasResult = false;
        AddMessage(problem, true);
        if (steps) {
            steps->Record(NoteStep(
                "", i18n::TranslateFormat("{1}：无设计结果", {i18n::Translate(problem)}), ""));
        }
        Check check;
        check.key = "input";
        check.status = CheckStatus::Fail;
        check.text = i18n::Translate(problem);
        checks.push_back(check);
        type = 0;
        x = As = 0;
        if (givenAsc != kAscGiven) Asc = 0;
        nt = nc = std::nullopt;
        return false;
    }
    e0 = Md / Nd;
    h0 = h - as;
    h0c = h - asc;
    e = h / 2 - e0 - as;
    ec = h / 2 + e0 - asc;
    // The eccentricity as the design's branches judge it; it decides which
    // f_sd the steel takes.
    type = kind == kAxial                 ? kAxialTension
           : Exceeds(h / 2 - as, e0)      ? kSmallEccentricity
                                          : kLargeEccentricity;
    xib = library.GetXib(steel, concrete);
    ftd = library.GetConcreteFtd(concrete);
    // Axial and small-eccentricity tension take f_sd within the edition's cap
    // (JTG 3362-2018 Table 3.2.3-1, note 1: at most 330 MPa); large
    // eccentricity, with a compression zone, takes the full f_sd. The 2004
    // edition caps nothing.
    const double tableFsd = library.GetRebarFsd(steel);
    fsd = type == kLargeEccentricity ? tableFsd : library.GetRebarFsdCapped(steel);
    // minimum ratio (JTG D62-2004, 9.1.12): 45·ftd/fsd %, not below 0.2 %
    const double rhoFormula = 45 * ftd / fsd * 0.01;
    rhoMin = rhoFormula > kRhoMinFloor / 100 ? rhoFormula : kRhoMinFloor / 100;
    AscMin = rhoMin * b * h;
    fcd = library.GetConcreteFcd(concrete);
    fsdc = library.GetRebarFsdc(steel);
    if (steps) {
        // Axial tension needs the steel strength and the minimum only.
        const bool eccentric = kind != kAxial;
        if (eccentric) {
            steps->Record(
                FormulaStep("", "e_0", "M_d/N_d", Num(Md) + "/" + Num(Nd), e0, "m", kEccClause));
            steps->Record(
                FormulaStep("", "h_0", "h − a_s", Num(h) + " − " + Num(as), h0, "m", kEccClause));
            steps->Record(FormulaStep("", "h′_0", "h − a′_s", Num(h) + " − " + Num(asc), h0c, "m",
                                      kEccClause));
            steps->Record(TableStep("", "f_{cd}", fcd, "MPa", "JTG D62-2004 3.1.4", concrete));
        }
        steps->Record(TableStep("", "f_{td}", ftd, "MPa", "JTG D62-2004 3.1.4", concrete));
        if (fsd < tableFsd) {
            steps->Record(TableStep(
                "", "f_{sd}", fsd, "MPa", "JTG 3362-2018 3.2.3",
                i18n::TranslateFormat(
                    type == kAxialTension ? "{1}：表值 {2} MPa，轴心受拉构件按表3.2.3-1注1取 {3} MPa"
                                          : "{1}：表值 {2} MPa，小偏心受拉构件按表3.2.3-1注1取 {3} MPa",
                    {steel, Num(tableFsd), Num(fsd)})));
        } else {
            steps->Record(TableStep("", "f_{sd}", fsd, "MPa", "JTG D62-2004 3.2.3", steel));
        }
        if (eccentric) {
            steps->Record(TableStep("", "f′_{sd}", fsdc, "MPa", "JTG D62-2004 3.2.3", steel));
            steps->Record(
                TableStep("", "ξ_b", xib, "", "JTG D62-2004 5.2.1",
                          i18n::TranslateFormat(xib > 0 ? "{1}、{2}" : "{1}、{2}：规范未给出此组合的ξb",
                                                {concrete, steel})));
        }
        Step ratio = FormulaStep("", "ρ_{min}", "0.45f_{td}/f_{sd}",
                                 "0.45×" + Num(ftd) + "/" + Num(fsd), rhoMin, "", kMinClause,
                                 rhoMin == rhoFormula
                                     ? std::string()
                                     : i18n::TranslateFormat("计算值 {1} < 0.002，取0.002",
                                                             {Num(rhoFormula, 5)}));
        ratio.decimals = 5;
        steps->Record(ratio);
        if (eccentric) {
            steps->Record(FormulaStep("", "A′_{s,min}", "ρ_{min}bh",
                                      Num(rhoMin) + "×" + Num(b) + "×" + Num(h), AscMin, "m²",
                                      kMinClause));
        }
    }
    return true;
}

std::string CTensionDesign::InputProblem() const {
    for (double v : {Nd, Md, h, b, as, asc, gamma0, dt, dc}) {
        if (!std::isfinite(v)) return "输入的数值无效";
    }
    if (givenAsc == kAscGiven && !std::isfinite(Asc)) return "输入的数值无效";
    if (!(Nd > 0)) return "组合轴力须大于0";
    if (kind != kAxial && Md < 0) return "组合弯矩不能为负";
    if (!(b > 0) || !(h > 0)) return "截面尺寸须大于0";
    if (as < 0 || asc < 0 || !(as + asc < h)) return "钢筋位置须满足 as + a's < h";
    if (!(gamma0 > 0)) return "安全等级无效";
    if (!(dt > 0) || !(dc > 0)) return "钢筋直径须大于0";
    if (givenAsc == kAscGiven && Asc < 0) return "受压钢筋根数不能为负";
    return {};
}

void CTensionDesign::AddMessage(const std::string& text, bool warning) {
    AddShownMessage(std::string(i18n::Translate(text)), warning);
}

void CTensionDesign::AddShownMessage(const std::string& text, bool warning) {
    if (!message.empty()) message += i18n::Translate("；");
    message += text;
    messageIsWarning = messageIsWarning || warning;
}

void CTensionDesign::DesignCompSteel() {
    if (arrangement == kSymmetric) {
        CalcSymmetric();
    } else if (Exceeds(h / 2 - as, e0)) {
        CalcSmallEccentricity();
    } else {
        CalcLargeEccentricity();
    }
    ApplyDetailingMinimum();
}

void CTensionDesign::RecordType(const std::string& reason) const {
    steps->Record(NoteStep("type", reason, type == kAxialTension ? kAxialClause : kEccClause));
}

void CTensionDesign::RecordSmallEccLevers() const {
    RecordType(i18n::TranslateFormat(
        "小偏心受拉：e0 = {1} m < h/2 − as = {2} m，轴向力作用在As与A′s之间",
        {Num(e0, 4), Num(h / 2 - as, 4)}));
    steps->Record(FormulaStep("", "e", "h/2 − e_0 − a_s",
                              Num(h) + "/2 − " + Num(e0) + " − " + Num(as), e, "m", kEccClause));
    steps->Record(FormulaStep("", "e′", "h/2 + e_0 − a′_s",
                              Num(h) + "/2 + " + Num(e0) + " − " + Num(asc), ec, "m", kEccClause));
}

std::string CTensionDesign::TensionSteelMinFormula() const {
    return type == kSmallEccentricity ? "ρ_{min}bh" : "ρ_{min}bh_0";
}

std::string CTensionDesign::TensionSteelMinNumbers() const {
    return type == kSmallEccentricity ? Num(rhoMin) + "×" + Num(b) + "×" + Num(h)
                                      : Num(rhoMin) + "×" + Num(b) + "×" + Diff(h, as);
}

void CTensionDesign::ApplyDetailingMinimum() {
    // An area of zero or less means that side needs no steel: the code's
    // minimum is shown instead.
    if (!(Asc > 0)) {
        const double equilibrium = Asc;
        Asc = AscMin;
        ascDetailing = ascAtMinimum = true;
        AddMessage("受压钢筋按构造配筋", false);
        if (steps) {
            steps->Record(
                FormulaStep("A's", "A′_s", "A′_{s,min}", "", Asc, "m²", kMinClause,
                            i18n::TranslateFormat("平衡所需 A′s = {1} m² ≤ 0：受压钢筋按构造配筋",
                                                  {Num(equilibrium)})));
        }
    }
    if (!(As > 0)) {
        const double equilibrium = As;
        As = TensionSteelMin();
        asDetailing = asAtMinimum = true;
        AddMessage("受拉钢筋按构造配筋", false);
        if (steps) {
            steps->Record(FormulaStep(
                "As", "A_s", TensionSteelMinFormula(), TensionSteelMinNumbers(), As, "m²",
                kMinClause,
                i18n::TranslateFormat("平衡所需 As = {1} m² ≤ 0：受拉钢筋按构造配筋",
                                      {Num(equilibrium)})));
        }
    }
    if (arrangement == kSymmetric && As != Asc) {
        // the smaller side takes the larger area: no minimum sets it any more
        if (As < Asc) asAtMinimum = ascAtMinimum; else ascAtMinimum = asAtMinimum;
        const double tension = As;
        const double compression = Asc;
        As = Asc = std::max(As, Asc);
        if (steps) {
            steps->Record(FormulaStep("As", "A_s = A′_s", "max(A_s, A′_s)",
                                      "max(" + Num(tension) + ", " + Num(compression) + ")", As,
                                      "m²", kEccClause, "对称配筋：两侧取较大值"));
            steps->Record(FormulaStep("A's", "A′_s", "A_s", "", Asc, "m²", kEccClause, "对称配筋"));
        }
    }
}

void CTensionDesign::CalcAxial() {
    // axial tension: the steel alone carries γ0·Nd
    type = kAxialTension;
    As = gamma0 * Nd / fsd * 0.001;
    Asc = 0;
    x = 0;
    if (steps) {
        RecordType("轴心受拉：拉力全部由钢筋承担");
        steps->Record(FormulaStep("As", "A_s", "γ_0N_d/(f_{sd}×10^3)",
                                  Num(gamma0) + "×" + Num(Nd) + "/(" + Num(fsd) + "×10^3)", As,
                                  "m²", kAxialClause, "全部纵向钢筋"));
        steps->Record(
            FormulaStep("A's", "A′_s", "", "", Asc, "m²", kAxialClause, "轴心受拉不设受压钢筋"));
        steps->Record(FormulaStep("x", "x", "", "", x, "m", kAxialClause, "全截面受拉，无受压区"));
    }
}

void CTensionDesign::CalcGivenCompSteel() {
    // The given A's is checked against the design of the same arrangement:
    // short of it, that design is shown and the message says what is needed.
    const double typed = Asc;
    DesignCompSteel();
    if (typed < Asc) {
        char number[48];
        std::snprintf(number, sizeof number, "%.5f", Asc);
        ascShortNotice = i18n::TranslateFormat("受压钢筋不足，需要A's={1} m²", {number});
        AddShownMessage(ascShortNotice, true);
        if (steps) {
            steps->Record(NoteStep(
                {},
                i18n::TranslateFormat("给定 A′s = {1} m² < 需要 {2} m²：受压钢筋不足，需要A's={3} m²",
                                      {Num(typed), Num(Asc), number}),
                kEccClause));
        }
        return;
    }
    message.clear();  // the given steel stands; notices of the design do not
    messageIsWarning = false;
    asAtMinimum = ascAtMinimum = asDetailing = ascDetailing = false;
    Asc = typed;
    if (steps) {
        steps->Record(FormulaStep("A's", "A′_s", "", "", Asc, "m²", kEccClause,
                                  "给定 A′s 不小于需要的 A′s：按给定 A′s 配筋"));
    }
    if (arrangement == kSymmetric) {
        // both steels of the given area, enough for each side
        As = typed;
        if (steps) {
            steps->Record(FormulaStep("As", "A_s", "A′_s", "", As, "m²", kEccClause, "对称配筋"));
        }
    } else if (type == kLargeEccentricity) {
        // x from the moments about As with the given A's (at most that of the
        // design, so within ξb·h0)
        const std::optional<double> fromGiven = XFromCompSteel(Asc, "x");
        x = fromGiven.value_or(0);
        if (!fromGiven && steps) {
            steps->Record(FormulaStep("x", "x", "", "", x, "m", kEccClause, "x无解：取x = 0"));
        }
        As = LargeEccTensionSteel(Asc, "As");
        if (x < 0) {
            x = 0;
            if (steps) {
                steps->Record(
                    FormulaStep("x", "x", "", "", x, "m", kEccClause, "计算的x < 0：取x = 0"));
            }
        }
        AsMin = TensionSteelMin();
        if (As < AsMin) {
            As = AsMin;
            asAtMinimum = true;
            if (steps) {
                steps->Record(FormulaStep("As", "A_s", TensionSteelMinFormula(),
                                          TensionSteelMinNumbers(), As, "m²", kMinClause,
                                          "As小于最小配筋：取As,min"));
            }
        }
    } else if (steps) {
        // small eccentricity: As follows from the moments about A's alone
        steps->Record(NoteStep({}, "小偏心受拉：As只由对A′s取矩求得，仍取上值", kEccClause));
    }
}

void CTensionDesign::CalcSymmetric() {
    if (Exceeds(h / 2 - as, e0)) {
        type = kSmallEccentricity;
        if (steps) RecordSmallEccLevers();
        Asc = SmallEccAsc("");
        As = SmallEccAs("");
        x = h;
        if (steps) {
            steps->Record(
                FormulaStep("x", "x", "h", Num(h), x, "m", kEccClause, "全截面受拉，x按h列出"));
        }
    } else {
        CalcLargeEccentricity();
    }
    // symmetric: both take the larger area, not below either minimum
    AsMin = TensionSteelMin();
    if (steps && type == kSmallEccentricity) {
        steps->Record(FormulaStep("", "A_{s,min}", TensionSteelMinFormula(),
                                  TensionSteelMinNumbers(), AsMin, "m²", kMinClause));
    }
    const double needed = std::max(As, Asc);
    const double tension = As;
    const double compression = Asc;
    As = Asc = std::max({needed, AsMin, AscMin});
    if (needed < As) asAtMinimum = ascAtMinimum = true;
    if (steps) {
        steps->Record(
            FormulaStep("As", "A_s = A′_s", "max(A_s, A′_s, A_{s,min}, A′_{s,min})",
                        "max(" + Num(tension) + ", " + Num(compression) + ", " + Num(AsMin) + ", " +
                            Num(AscMin) + ")",
                        As, "m²", kEccClause,
                        needed < As ? "对称配筋：最小配筋控制" : "对称配筋：两侧取较大值"));
        steps->Record(FormulaStep("A's", "A′_s", "A_s", "", Asc, "m²", kEccClause, "对称配筋"));
    }
}

void CTensionDesign::CalcSmallEccentricity() {
    // no minimum applies here
    type = kSmallEccentricity;
    if (steps) RecordSmallEccLevers();
    Asc = SmallEccAsc("A's");
    As = SmallEccAs("As");
    x = h;
    if (steps) {
        steps->Record(
            FormulaStep("x", "x", "h", Num(h), x, "m", kEccClause, "全截面受拉，x按h列出"));
    }
}

void CTensionDesign::CalcLargeEccentricity() {
    type = kLargeEccentricity;
    e = e0 - h / 2 + as;
    x = xib * h0;
    AsMin = TensionSteelMin();
    if (steps) {
        RecordType(i18n::TranslateFormat(
            "大偏心受拉：e0 = {1} m ≥ h/2 − as = {2} m，轴向力作用在As与A′s之外",
            {Num(e0, 4), Num(h / 2 - as, 4)}));
        steps->Record(FormulaStep("", "e", "e_0 − h/2 + a_s",
                                  Num(e0) + " − " + Num(h) + "/2 + " + Num(as), e, "m",
                                  kEccClause));
        steps->Record(FormulaStep("x", "x", "ξ_bh_0", Num(xib) + "×" + Num(h0), x, "m", kEccClause,
                                  "受压区取界限高度，充分利用混凝土"));
        steps->Record(FormulaStep("", "A_{s,min}", TensionSteelMinFormula(),
                                  TensionSteelMinNumbers(), AsMin, "m²", kMinClause));
    }
    Asc = LargeEccAsc("A's");
    if (Asc < AscMin) {
        // A's at its minimum: x from the moments about As, within ξb·h0
        if (steps) {
            steps->Record(
                FormulaStep("A's", "A′_s", "A′_{s,min}", "", AscMin, "m²", kMinClause,
                            i18n::TranslateFormat(
                                "A′s = {1} m² < A′s,min：取A′s,min，由对As取矩重求x", {Num(Asc)})));
        }
        Asc = AscMin;
        ascAtMinimum = true;
        const std::optional<double> fromMin = XFromCompSteel(Asc, "x");
        if (!fromMin && steps) {
            steps->Record(FormulaStep("x", "x", "", "", x, "m", kEccClause, "x无解：仍取ξb·h0"));
        }
        x = fromMin.value_or(x);
    }
    As = LargeEccTensionSteel(Asc, "As");
    if (x < 0) {
        x = 0;  // the compression zone carries nothing
        if (steps) {
            steps->Record(
                FormulaStep("x", "x", "", "", x, "m", kEccClause, "计算的x < 0：取x = 0"));
        }
    }
    if (As < AsMin) {
        As = AsMin;
        asAtMinimum = true;
        if (steps) {
            steps->Record(FormulaStep("As", "A_s", TensionSteelMinFormula(),
                                      TensionSteelMinNumbers(), As, "m²", kMinClause,
                                      "As小于最小配筋：取As,min"));
        }
    }
}

std::optional<double> CTensionDesign::XFromCompSteel(double compSteel, const char* key) const {
    // γ0·Nd·e = fcd·b·x·(h0 − x/2) + f'sd·A's·(h0 − a's) solved for x
    const double root =
        h0 * h0 - (2 * e * gamma0 * Nd - 2000 * fsdc * compSteel * (h0 - asc)) / fcd / b * 0.001;
    if (!(root >= 0)) {
        if (steps) {
            steps->Record(NoteStep({}, "对As取矩求x无解：受压区取到h0也不足以平衡", kEccClause));
        }
        return std::nullopt;
    }
    const double zone = h0 - std::sqrt(root);
    if (steps) {
        steps->Record(FormulaStep(
            key, "x", "h_0 − √(h_0^2 − 2(γ_0N_de − f′_{sd}A′_s(h_0 − a′_s)×10^3)/(f_{cd}b×10^3))",
            Num(h0) + " − √(" + Num(h0) + "^2 − 2×(" + Num(gamma0) + "×" + Num(Nd) + "×" + Num(e) +
                " − " + Num(fsdc) + "×" + Num(compSteel) + "×" + Diff(h0, asc) + "×10^3)/(" +
                Num(fcd) + "×" + Num(b) + "×10^3))",
            zone, "m", kEccClause, "由对As取矩"));
    }
    return zone;
}

double CTensionDesign::LargeEccTensionSteel(double compSteel, const char* key) const {
    if (Below(x, 2 * asc)) {
        // A's is not reached: moments about it, γ0·Nd·e' = fsd·As·(h0 − a's)
        const double area = ec * gamma0 * Nd / ((h0 - asc) * fsd * 1000);
        if (steps) {
            steps->Record(FormulaStep("", "e′", "h/2 + e_0 − a′_s",
                                      Num(h) + "/2 + " + Num(e0) + " − " + Num(asc), ec, "m",
                                      kEccClause,
                                      i18n::TranslateFormat(
                                          "x = {1} m < 2a′s = {2} m：受压钢筋达不到设计强度，对A′s取矩",
                                          {Num(x, 4), Num(2 * asc, 4)})));
            steps->Record(FormulaStep(key, "A_s", "γ_0N_de′/(f_{sd}(h_0 − a′_s)×10^3)",
                                      Num(gamma0) + "×" + Num(Nd) + "×" + Num(ec) + "/(" +
                                          Num(fsd) + "×" + Diff(h0, asc) + "×10^3)",
                                      area, "m²", kEccClause));
        }
        return area;
    }
    return LargeEccAs(compSteel, key);
}

void CTensionDesign::CalcBarCounts() {
    nt = Bars(As, dt);
    nc = Bars(Asc, dc);
    if (steps) {
        steps->Record(BarCountStep("nc", "n′", "A′_s", "d′", Asc, dc, nc));
        steps->Record(BarCountStep("nt", "n", "A_s", "d", As, dt, nt));
    }
    // A count beyond the range of an int is not shown.
    barsOverflow = !nt || !nc;
    if (barsOverflow) AddMessage("钢筋根数过多，无法计算", true);
}

void CTensionDesign::CollectChecks() {
    if (kind != kAxial) checks.push_back(CompSteelCheck());
    checks.push_back(TensionSteelCheck());
    if (!ascShortNotice.empty()) {
        Check check;
        check.key = "asc_given";
        check.clause = "JTG D62-2004 5.4.2";
        check.status = CheckStatus::Fail;
        check.text = ascShortNotice;
        checks.push_back(check);
    }
    if (barsOverflow) {
        Check check;
        check.key = "bar_count";
        check.status = CheckStatus::Fail;
        check.text = i18n::Translate("钢筋根数过多，无法计算");
        checks.push_back(check);
    }
}

namespace {

// A minimum-ratio check of one side: the ratio of the area to its base
// section against the minimum, in %; the minimum area in the text when the
// area falls short.
Check SideRatioCheck(const char* key, const char* side, double area, double base,
                     double minimum, bool atMinimum, bool detailing) {
    Check check;
    check.key = key;
    check.clause = "JTG D62-2004 9.1.12";
    check.symbol = std::string("ρ") + (std::string(key) == "rho_min" ? "" : "'");
    check.relation = "≥";
    check.unit = "%";
    check.value = area / base * 100;
    check.limit = minimum;
    // Each side's sentences whole, so that each language words them as it needs.
    const bool tension = std::string(side) == "受拉钢筋";
    if (detailing) {
        check.status = CheckStatus::Detailing;
        check.text = tension ? i18n::Translate("受拉钢筋按构造配筋") : i18n::Translate("受压钢筋按构造配筋");
    } else if (atMinimum) {
        check.status = CheckStatus::Detailing;
        check.text = tension ? i18n::Translate("受拉钢筋按最小配筋率配置")
                             : i18n::Translate("受压钢筋按最小配筋率配置");
    } else if (AtLeast(check.value, check.limit)) {
        check.status = CheckStatus::Ok;
        check.text = tension ? i18n::Translate("受拉钢筋配筋率满足最小配筋率")
                             : i18n::Translate("受压钢筋配筋率满足最小配筋率");
    } else {
        check.status = CheckStatus::Fail;
        char least[48];
        char computed[48];
        std::snprintf(least, sizeof least, "%.5f", minimum / 100 * base);
        std::snprintf(computed, sizeof computed, "%.5f", area);
        check.text = i18n::TranslateFormat(
            tension ? "受拉钢筋配筋率小于最小配筋率，最小面积{1} m²，计算面积{2} m²"
                    : "受压钢筋配筋率小于最小配筋率，最小面积{1} m²，计算面积{2} m²",
            {least, computed});
    }
    return check;
}

}  // namespace

Check CTensionDesign::TensionSteelCheck() const {
    // Axial and small-eccentricity tension: the gross section; large
    // eccentricity: b·h0. Axial tension is reinforced symmetrically: each of
    // the two sides holds half of As, so As is measured against 2·b·h.
    const double base = type == kLargeEccentricity ? b * h0
                        : type == kAxialTension    ? 2 * b * h
                                                   : b * h;
    return SideRatioCheck("rho_min", "受拉钢筋", As, base, rhoMin * 100, asAtMinimum,
                          asDetailing);
}

Check CTensionDesign::CompSteelCheck() const {
    // Large eccentricity: A's in compression, 0.20 % of the gross section;
    // small eccentricity: A's is a tension steel too, with the tension minimum.
    const double minimum = type == kLargeEccentricity ? kCompRhoMin : rhoMin * 100;
    return SideRatioCheck("rho_min_comp", "受压钢筋", Asc, b * h, minimum, ascAtMinimum,
                          ascDetailing);
}

double CTensionDesign::TensionSteelMin() const {
    return type == kSmallEccentricity ? rhoMin * b * h : rhoMin * b * (h - as);
}

double CTensionDesign::SmallEccAsc(const char* key) const {
    // A's = γ0·Nd·e / (fsd·(h0 − a's))
    const double area = e * gamma0 * Nd / ((h0 - asc) * fsd * 1000);
    if (steps) {
        steps->Record(FormulaStep(key, "A′_s", "γ_0N_de/(f_{sd}(h_0 − a′_s)×10^3)",
                                  Num(gamma0) + "×" + Num(Nd) + "×" + Num(e) + "/(" + Num(fsd) +
                                      "×" + Diff(h0, asc) + "×10^3)",
                                  area, "m²", kEccClause, "对As取矩"));
    }
    return area;
}

double CTensionDesign::SmallEccAs(const char* key) const {
    // As = γ0·Nd·e' / (fsd·(h'0 − as))
    const double area = ec * gamma0 * Nd / ((h0c - as) * fsd * 1000);
    if (steps) {
        steps->Record(FormulaStep(key, "A_s", "γ_0N_de′/(f_{sd}(h′_0 − a_s)×10^3)",
                                  Num(gamma0) + "×" + Num(Nd) + "×" + Num(ec) + "/(" + Num(fsd) +
                                      "×" + Diff(h0c, as) + "×10^3)",
                                  area, "m²", kEccClause, "对A′s取矩"));
    }
    return area;
}

double CTensionDesign::LargeEccAsc(const char* key) const {
    // γ0·Nd·e = fcd·b·x·(h0 − x/2) + f'sd·A's·(h0 − a's)
    const double area =
        (e * gamma0 * Nd - x * (h0 - x / 2) * fcd * b * 1000) / fsdc * 0.001 / (h0 - asc);
    if (steps) {
        steps->Record(FormulaStep(
            key, "A′_s", "(γ_0N_de − f_{cd}bx(h_0 − x/2)×10^3)/(f′_{sd}(h_0 − a′_s)×10^3)",
            "(" + Num(gamma0) + "×" + Num(Nd) + "×" + Num(e) + " − " + Num(fcd) + "×" + Num(b) +
                "×" + Num(x) + "×(" + Num(h0) + " − " + Num(x) + "/2)×10^3)/(" + Num(fsdc) + "×" +
                Diff(h0, asc) + "×10^3)",
            area, "m²", kEccClause, "对As取矩"));
    }
    return area;
}

double CTensionDesign::LargeEccAs(double compSteel, const char* key) const {
    // fsd·As = γ0·Nd + fcd·b·x + f'sd·A's
    const double area = ((x * fcd * b + fsdc * compSteel) * 1000 + gamma0 * Nd) / fsd * 0.001;
    if (steps) {
        steps->Record(FormulaStep(key, "A_s",
                                  "[(f_{cd}bx + f′_{sd}A′_s)×10^3 + γ_0N_d]/(f_{sd}×10^3)",
                                  "[(" + Num(fcd) + "×" + Num(b) + "×" + Num(x) + " + " +
                                      Num(fsdc) + "×" + Num(compSteel) + ")×10^3 + " + Num(gamma0) +
                                      "×" + Num(Nd) + "]/(" + Num(fsd) + "×10^3)",
                                  area, "m²", kEccClause, "力的平衡"));
    }
    return area;
}

}  // namespace calc
