#include "calc/shear_design.h"

#include <cmath>

#include "calc/bar_count.h"
#include "calc/code_threshold.h"

namespace calc {
namespace {
constexpr double kQuarterPi = 0.7853981633974475;
constexpr double kDegree = 0.017453292519943278;
}  // namespace

void CShearDesign::CalcSteelPercentage() {
    As = nl * d * d * kQuarterPi;
    P = As * 100.0 / b / h0;
    // The steel percentage of the stirrup formulas is taken as 2.5 when larger.
    if (P > 2.5) P = 2.5;
}

void CShearDesign::CalcStirrupArea() { Asv = nsv * dsv * dsv * kQuarterPi; }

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
    // Minimum stirrup ratio: 0.18 % for R235, 0.12 % for the ribbed grades.
    const double inverseRatio = kind == 1 ? 555.5555555555555 : 833.3333333333334;
    sv = dsv * dsv * kQuarterPi * nsv / b * inverseRatio;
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
    nb = TruncateToInt(Asb / (d * d * kQuarterPi) + 0.99);
}

}  // namespace calc
