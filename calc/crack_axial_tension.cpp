#include "calc/crack_axial_tension.h"

namespace calc {

CAxialTensionCrack::CAxialTensionCrack() { C3 = 1.2; }

void CAxialTensionCrack::CalcLongTermFactor() { C2 = 1.0 + 0.5 * Nl / Ns; }

void CAxialTensionCrack::CalcReinfRatio() {
    // Half the steel belongs to each face.
    rho = ClampCrackRatio(0.5 * As / (bRho * h));
}

void CAxialTensionCrack::Calculate() {
    stress.N = Ns;
    stress.As = As;
    stress.Calculate();
    CalcFromTensileSteelStress(stress.sigma);
}

}  // namespace calc
