#include "calc/shear_design.h"

#include <algorithm>
#include <cmath>

#include "calc/bar_count.h"
#include "calc/code_threshold.h"

namespace calc {
namespace {
constexpr double kDegree = 0.017453292519943278;
// The least share of γ0·Vd carried by concrete and stirrups, %.
constexpr double kMinimumShare = 60.0;
// The widest stirrup spacing, mm, besides half the height.
constexpr double kMaximumSpacing = 400.0;

// Area of one bar in mm² (the formulas of this class work in mm).
double BarAreaMm2(double diameterMm) { return BarArea(diameterMm) * 1e6; }

Check ShearForceCheck(const char* key, const char* clause, double force, double limit) {
    Check check;
    check.key = key;
    check.clause = clause;
    check.symbol = "γ0·Vd";
    check.relation = "≤";
    check.unit = "kN";
    check.decimals = 1;
    check.value = force;
    check.limit = limit;
    return check;
}
}  // namespace

void CShearDesign::CalcSteelPercentage() {
    As = nl * BarAreaMm2(d);
    P = As * 100.0 / b / h0;
    // The steel percentage of the stirrup formulas is taken as 2.5 when larger.
    if (P > 2.5) P = 2.5;
}

void CShearDesign::CalcStirrupArea() { Asv = nsv * BarAreaMm2(dsv); }

bool CShearDesign::NeedsOnlyDetailing() {
    h0 = h - as;
    // No shear reinforcement by calculation: 0.50e-3·α2·ftd·b·h0 > γ0·Vd (5.2.10).
    return Exceeds(0.0005 * alpha2 * ftd * b * h0, gamma0 * Vd);
}

bool CShearDesign::CheckSectionSize() const {
    // Upper limit of the section: 0.51e-3·√fcu,k·b·h0 > γ0·Vd (5.2.9).
    return Exceeds(0.00051 * std::sqrt(fcuk) * b * h0, gamma0 * Vd);
}

void CShearDesign::CalcDetailingSpacing(int kind) {
    sv = MinimumRatioSpacing(kind == 1);
}

void CShearDesign::CalcStirrupSpacing() {
    CalcSteelPercentage();
    CalcStirrupArea();
    // Stirrup spacing for the share ξ = xis/100 of γ0·Vd:
    // sv = 0.2e-6·α1²·α3²·(2 + 0.6P)·√fcu,k·Asv·fsv·b·h0² / (ξ·γ0·Vd)².
    sv = 2e-7 * alpha1 * alpha1 * alpha3 * alpha3 * (2.0 + 0.6 * P) * std::sqrt(fcuk) * Asv * fsv *
         b * h0 * h0 / (0.0001 * xis * xis * gamma0 * gamma0 * Vd * Vd);
}

void CShearDesign::SplitShear(int mode) {
    if (mode == 2) {
        CalcSteelPercentage();
        CalcStirrupArea();
        rhosv = Asv / sv / b;
        // Capacity of concrete and stirrups:
        // Vcs = α1·α2·α3·0.45e-3·b·h0·√((2 + 0.6P)·√fcu,k·ρsv·fsv) (5.2.7).
        Vcs = alpha1 * alpha2 * alpha3 * 0.00045000000000000004 * b * h0 *
              std::sqrt((2.0 + 0.6 * P) * std::sqrt(fcuk) * rhosv * fsv);
        // Its share of γ0·Vd, and the part of Vd left to the bent-up bars.
        xis = Vcs / (gamma0 * Vd) * 100.0;
        Vsb = Vd - Vcs / gamma0;
        return;
    }
    Vcs = xis * Vd * 0.01;
    Vsb = Vd - Vcs;
}

void CShearDesign::CalcBentBars() {
    if (!(Vsb > 0)) {
        // Concrete and stirrups carry the whole shear: no bent-up bars.
        Asb = 0;
        nb = 0;
        return;
    }
    // Bent-up steel for γ0·Vsb: Asb = γ0·Vsb / (0.75e-3·fsd·sin θ).
    Asb = gamma0 * Vsb * 1333.3333333333333 / fsd / std::sin(theta * kDegree);
    nb = TruncateToInt(Asb / BarAreaMm2(d) + 0.99);
}

Check CShearDesign::SectionUpperCheck() const {
    Check check = ShearForceCheck("section_upper", "JTG D62-2004 5.2.9", gamma0 * Vd,
                                  0.00051 * std::sqrt(fcuk) * b * h0);
    check.status = CheckSectionSize() ? CheckStatus::Ok : CheckStatus::Fail;
    return check;
}

Check CShearDesign::SectionLowerCheck() const {
    Check check = ShearForceCheck("section_lower", "JTG D62-2004 5.2.10", gamma0 * Vd,
                                  0.0005 * alpha2 * ftd * b * h0);
    check.status = Exceeds(check.limit, check.value) ? CheckStatus::Detailing
                                                     : CheckStatus::NotApplicable;
    return check;
}

Check CShearDesign::ShareCheck() const {
    Check check;
    check.key = "share_min";
    check.clause = "JTG D62-2004 5.2.11";
    check.symbol = "ξs";
    check.relation = "≥";
    check.unit = "%";
    check.decimals = 0;
    check.value = xis;
    check.limit = kMinimumShare;
    check.status = AtLeast(xis, kMinimumShare) ? CheckStatus::Ok : CheckStatus::Fail;
    return check;
}

double CShearDesign::MinimumStirrupRatio(bool plainStirrups) {
    return plainStirrups ? 0.0018 : 0.0012;
}

double CShearDesign::MinimumRatioSpacing(bool plainStirrups) const {
    return nsv * BarAreaMm2(dsv) / (b * MinimumStirrupRatio(plainStirrups));
}

Check CShearDesign::StirrupRatioCheck(bool plainStirrups, bool byDetailing) const {
    Check check;
    check.key = "rho_sv_min";
    check.clause = "JTG D62-2004 9.3.13";
    check.symbol = "ρsv";
    check.relation = "≥";
    check.unit = "%";
    check.decimals = 3;
    check.value = 100.0 * nsv * BarAreaMm2(dsv) / (sv * b);
    check.limit = 100.0 * MinimumStirrupRatio(plainStirrups);
    if (byDetailing) {
        check.status = CheckStatus::Detailing;
    } else {
        check.status = AtLeast(check.value, check.limit) ? CheckStatus::Ok : CheckStatus::Fail;
    }
    return check;
}

Check CShearDesign::StirrupSpacingCheck() const {
    Check check;
    check.key = "sv_max";
    check.clause = "JTG D62-2004 9.3.13";
    check.symbol = "sv";
    check.relation = "≤";
    check.unit = "mm";
    check.decimals = 0;
    check.value = sv;
    check.limit = std::min(h / 2.0, kMaximumSpacing);
    check.status = AtMost(sv, check.limit) ? CheckStatus::Ok : CheckStatus::Fail;
    return check;
}

}  // namespace calc
