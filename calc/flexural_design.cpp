#include "calc/flexural_design.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/bar_count.h"
#include "calc/code_threshold.h"

namespace calc {

double CFlexuralDesign::SolveZoneHeight(double M, double H, double w) {
    const double h0w = H - as;
    // γ0·M = fcd·w·x·(h0 − x/2): x = h0 − √(h0² − 2·γ0·M / (fcd·w)).
    const double D = h0w * h0w - 2.0 * gamma0 * M / (fcd * w * 1000.0);
    if (D < 0) {
        sectionTooSmall = true;
        return 1000.0;
    }
    return h0w - std::sqrt(D);
}

void CFlexuralDesign::CalcZoneHeight() {
    h0 = h - as;
    As = 0;
    n = 0;
    sectionTooSmall = false;
    // Moment of the whole flange about the tension steel.
    Mf = hf * (h0 - hf / 2.0) * bf * fcd * 1000.0 / gamma0;
    if (Mf > Md) {
        // The compression zone stays in the flange.
        x = SolveZoneHeight(Md, h, bf);
    } else {
        // The flange is exceeded: the web carries the rest below it.
        x = SolveZoneHeight(Md - Mf, h - hf, b) + hf;
    }
    if (x > 1000.0) x = 0;
}

void CFlexuralDesign::CalcSteelArea() {
    // Equilibrium of the compression block with the tension steel.
    if (x > hf) {
        As = fcd * ((x - hf) * b + hf * bf) * 1000.0 / fsd * 0.001;
    } else {
        As = x * bf * fcd * 1000.0 / fsd * 0.001;
    }
}

void CFlexuralDesign::CalcBarCount() {
    const std::optional<int> count = BarCount(As, BarArea(d), 0.999);
    n = count ? static_cast<double>(*count) : std::numeric_limits<double>::quiet_NaN();
}

void CFlexuralDesign::SetBarCount(int count) {
    n = count;
    As = count * BarArea(d);
}

double CFlexuralDesign::ReinforcementRatio() const { return As / (b * h0); }

double CFlexuralDesign::MinimumRatio(double ftd, double fsd) {
    return std::max(0.002, 0.45 * ftd / fsd);
}

double CFlexuralDesign::MinimumArea(double ftd) const { return MinimumRatio(ftd, fsd) * b * h0; }

Check CFlexuralDesign::ZoneHeightCheck(double xib) const {
    Check check;
    check.key = "xi_b";
    check.clause = "JTG D62-2004 5.2.1";
    check.symbol = "ξ";
    check.relation = "≤";
    check.value = x / h0;
    check.decimals = 3;
    if (!(xib > 0)) {
        // C75 and C80 with ordinary steel: the code's table has no ξb.
        check.status = CheckStatus::Fail;
        return check;
    }
    check.limit = xib;
    check.status = AtMost(x, xib * h0) ? CheckStatus::Ok : CheckStatus::Fail;
    return check;
}

Check CFlexuralDesign::MinimumRatioCheck(double ftd) const {
    Check check;
    check.key = "rho_min";
    check.clause = "JTG D62-2004 9.1.12";
    check.symbol = "ρ";
    check.relation = "≥";
    check.unit = "%";
    check.decimals = 2;
    check.limit = 100.0 * MinimumRatio(ftd, fsd);
    if (!(As > 0)) {
        // No tension steel is designed or typed: there is no ratio to check.
        check.status = CheckStatus::NotApplicable;
        return check;
    }
    check.value = 100.0 * ReinforcementRatio();
    check.status = AtLeast(check.value, check.limit) ? CheckStatus::Ok : CheckStatus::Fail;
    return check;
}

}  // namespace calc
