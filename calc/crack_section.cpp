#include "calc/crack_section.h"

namespace calc {

void CSectionCrackWidth::CalcFromSteelStress(double sigmaKpa) {
    sigmaSs = sigmaKpa;
    CalcLongTermFactor();
    CalcReinfRatio();
    // Without short-term stress in the steel there is no crack (C2, a
    // quotient by the short-term action, means nothing then).
    W = sigmaSs == 0 ? 0.0 : CrackWidth(sigmaSs * 0.001);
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
