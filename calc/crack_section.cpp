#include "calc/crack_section.h"

#include <cmath>

namespace calc {

void CSectionCrackWidth::CalcFromSteelStress(double sigmaKpa) {
    sigmaSs = sigmaKpa;
    check = CrackCheck::Checked;
    CalcLongTermFactor();
    CalcReinfRatio();
    // Without short-term stress in the steel there is no crack (C2, a
    // quotient by the short-term action, means nothing then).
    W = sigmaSs == 0 ? 0.0 : CrackWidth(sigmaSs * 0.001);
}

void CSectionCrackWidth::CalcFromTensileSteelStress(double sigmaKpa) {
    sigmaSs = sigmaKpa;
    check = CrackCheck::Checked;
    CalcLongTermFactor();
    CalcReinfRatio();
    if (!(As > 0)) {
        EndWithout(CrackCheck::NoTensionSteel);
    } else if (!std::isfinite(sigmaSs)) {
        EndWithout(CrackCheck::NotComputable);
    } else if (!(sigmaSs > 0)) {
        // Steel that the short-term action does not pull opens no crack (C2,
        // a quotient by the short-term action, may mean nothing then).
        EndWithout(CrackCheck::SteelNotInTension);
    } else {
        W = CrackWidth(sigmaSs * 0.001);
        if (!std::isfinite(W)) EndWithout(CrackCheck::NotComputable);
    }
}

void CSectionCrackWidth::CalcReinfRatio() {
    // Ratio on the total height with the compression flange (conservative).
    rho = ClampCrackRatio(As / (b * h + (bf - b) * hf));
}

double CSectionCrackWidth::CrackWidth(double sigmaMpa) const {
    // Crack width, short-term combination.
    return C1 * C2 * C3 * (sigmaMpa / Es) * (30.0 + d) / (0.28 + 10.0 * rho);
}

}  // namespace calc
