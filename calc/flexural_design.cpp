#include "calc/flexural_design.h"

#include <cmath>
#include <limits>

#include "calc/bar_count.h"

namespace calc {
namespace {
// Area in m² of a bar of 1 mm: π/4·10⁻⁶.
constexpr double kBarAreaPerMm2 = 7.853981633974475e-7;
}  // namespace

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
    const std::optional<int> count = BarCount(As, d * d * kBarAreaPerMm2, 0.999);
    n = count ? static_cast<double>(*count) : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace calc
