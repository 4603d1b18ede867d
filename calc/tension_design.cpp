#include "calc/tension_design.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calc/bar_count.h"
#include "calc/code_threshold.h"

namespace calc {
namespace {

// Bars of diameter d (mm) for an area (m²): area/(π·d²/4·10⁻⁶) + 0.99, truncated.
std::optional<int> Bars(double area, double d) {
    return TruncateToInt(area * 4000000.0 / (d * d) * 0.3183098861837907 + 0.99);
}

}  // namespace

CTensionDesign::CTensionDesign() : steel("HRB335") {}

void CTensionDesign::SetCompBarCount(int count) {
    Asc = count * BarArea(dc);
}

void CTensionDesign::Design() {
    hasResult = true;
    message.clear();
    messageIsWarning = false;
    checks.clear();
    asAtMinimum = ascAtMinimum = asDetailing = ascDetailing = barsOverflow = false;
    ascShortNotice.clear();
    if (const std::string problem = InputProblem(); !problem.empty()) {
        hasResult = false;
        AddMessage(problem, true);
        Check check;
        check.key = "input";
        check.status = CheckStatus::Fail;
        check.text = problem;
        checks.push_back(check);
        type = 0;
        x = As = 0;
        if (givenAsc != kAscGiven) Asc = 0;
        nt = nc = std::nullopt;
        return;
    }
    e0 = Md / Nd;
    h0 = h - as;
    h0c = h - asc;
    e = h / 2 - e0 - as;
    ec = h / 2 + e0 - asc;
    xib = library.GetXib(steel, concrete);
    ftd = library.GetConcreteFtd(concrete);
    fsd = library.GetRebarFsd(steel);
    // minimum ratio (JTG D62-2004, 9.1.12): 45·ftd/fsd %, not below 0.2 %
    rhoMin = 45 * ftd / fsd * 0.01;
    if (!(rhoMin > kRhoMinFloor / 100)) rhoMin = kRhoMinFloor / 100;
    AscMin = rhoMin * b * h;
    fcd = library.GetConcreteFcd(concrete);
    fsdc = library.GetRebarFsdc(steel);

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
    if (!message.empty()) message += "；";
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

void CTensionDesign::ApplyDetailingMinimum() {
    // An area of zero or less means that side needs no steel: the code's
    // minimum is shown instead.
    if (!(Asc > 0)) {
        Asc = AscMin;
        ascDetailing = ascAtMinimum = true;
        AddMessage("受压钢筋按构造配筋", false);
    }
    if (!(As > 0)) {
        As = TensionSteelMin();
        asDetailing = asAtMinimum = true;
        AddMessage("受拉钢筋按构造配筋", false);
    }
    if (arrangement == kSymmetric && As != Asc) {
        // the smaller side takes the larger area: no minimum sets it any more
        if (As < Asc) asAtMinimum = ascAtMinimum; else ascAtMinimum = asAtMinimum;
        As = Asc = std::max(As, Asc);
    }
}

void CTensionDesign::CalcAxial() {
    // axial tension: the steel alone carries γ0·Nd
    type = kAxialTension;
    As = gamma0 * Nd / fsd * 0.001;
    Asc = 0;
    x = 0;
}

void CTensionDesign::CalcGivenCompSteel() {
    // The given A's is checked against the design of the same arrangement:
    // short of it, that design is shown and the message says what is needed.
    const double typed = Asc;
    DesignCompSteel();
    if (typed < Asc) {
        char text[96];
        std::snprintf(text, sizeof text, "受压钢筋不足，需要A's=%.5f m²", Asc);
        AddMessage(text, true);
        ascShortNotice = text;
        return;
    }
    message.clear();  // the given steel stands; notices of the design do not
    messageIsWarning = false;
    asAtMinimum = ascAtMinimum = asDetailing = ascDetailing = false;
    Asc = typed;
    if (arrangement == kSymmetric) {
        // both steels of the given area, enough for each side
        As = typed;
    } else if (type == kLargeEccentricity) {
        // x from the moments about As with the given A's (at most that of the
        // design, so within ξb·h0)
        x = XFromCompSteel(Asc).value_or(0);
        As = LargeEccTensionSteel(Asc);
        if (x < 0) x = 0;
        AsMin = TensionSteelMin();
        if (As < AsMin) {
            As = AsMin;
            asAtMinimum = true;
        }
    }
    // small eccentricity: As follows from the moments about A's alone
}

void CTensionDesign::CalcSymmetric() {
    if (Exceeds(h / 2 - as, e0)) {
        type = kSmallEccentricity;
        Asc = SmallEccAsc();
        As = SmallEccAs();
        x = h;
    } else {
        CalcLargeEccentricity();
    }
    // symmetric: both take the larger area, not below either minimum
    AsMin = TensionSteelMin();
    const double needed = std::max(As, Asc);
    As = Asc = std::max({needed, AsMin, AscMin});
    if (needed < As) asAtMinimum = ascAtMinimum = true;
}

void CTensionDesign::CalcSmallEccentricity() {
    // no minimum applies here
    type = kSmallEccentricity;
    Asc = SmallEccAsc();
    As = SmallEccAs();
    x = h;
}

void CTensionDesign::CalcLargeEccentricity() {
    type = kLargeEccentricity;
    e = e0 - h / 2 + as;
    x = xib * h0;
    AsMin = TensionSteelMin();
    Asc = LargeEccAsc();
    if (Asc < AscMin) {
        // A's at its minimum: x from the moments about As, within ξb·h0
        Asc = AscMin;
        ascAtMinimum = true;
        x = XFromCompSteel(Asc).value_or(x);
    }
    As = LargeEccTensionSteel(Asc);
    if (x < 0) x = 0;  // the compression zone carries nothing
    if (As < AsMin) {
        As = AsMin;
        asAtMinimum = true;
    }
}

std::optional<double> CTensionDesign::XFromCompSteel(double compSteel) const {
    // γ0·Nd·e = fcd·b·x·(h0 − x/2) + f'sd·A's·(h0 − a's) solved for x
    const double root =
        h0 * h0 - (2 * e * gamma0 * Nd - 2000 * fsdc * compSteel * (h0 - asc)) / fcd / b * 0.001;
    if (!(root >= 0)) return std::nullopt;
    return h0 - std::sqrt(root);
}

double CTensionDesign::LargeEccTensionSteel(double compSteel) const {
    if (Below(x, 2 * asc)) {
        // A's is not reached: moments about it, γ0·Nd·e' = fsd·As·(h0 − a's)
        return ec * gamma0 * Nd / ((h0 - asc) * fsd * 1000);
    }
    return LargeEccAs(compSteel);
}

void CTensionDesign::CalcBarCounts() {
    nt = Bars(As, dt);
    nc = Bars(Asc, dc);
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
        check.text = "钢筋根数过多，无法计算";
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
    const std::string name = side;
    if (detailing) {
        check.status = CheckStatus::Detailing;
        check.text = name + "按构造配筋";
    } else if (atMinimum) {
        check.status = CheckStatus::Detailing;
        check.text = name + "按最小配筋率配置";
    } else if (AtLeast(check.value, check.limit)) {
        check.status = CheckStatus::Ok;
        check.text = name + "配筋率满足最小配筋率";
    } else {
        check.status = CheckStatus::Fail;
        char text[128];
        std::snprintf(text, sizeof text, "%s配筋率小于最小配筋率，最小面积%.5f m²，计算面积%.5f m²",
                      side, minimum / 100 * base, area);
        check.text = text;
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

double CTensionDesign::SmallEccAsc() const {
    // A's = γ0·Nd·e / (fsd·(h0 − a's))
    return e * gamma0 * Nd / ((h0 - asc) * fsd * 1000);
}

double CTensionDesign::SmallEccAs() const {
    // As = γ0·Nd·e' / (fsd·(h'0 − as))
    return ec * gamma0 * Nd / ((h0c - as) * fsd * 1000);
}

double CTensionDesign::LargeEccAsc() const {
    // γ0·Nd·e = fcd·b·x·(h0 − x/2) + f'sd·A's·(h0 − a's)
    return (e * gamma0 * Nd - x * (h0 - x / 2) * fcd * b * 1000) / fsdc * 0.001 / (h0 - asc);
}

double CTensionDesign::LargeEccAs(double compSteel) const {
    // fsd·As = γ0·Nd + fcd·b·x + f'sd·A's
    return ((x * fcd * b + fsdc * compSteel) * 1000 + gamma0 * Nd) / fsd * 0.001;
}

}  // namespace calc
