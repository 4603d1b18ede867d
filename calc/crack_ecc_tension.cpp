#include "calc/crack_ecc_tension.h"

namespace calc {

CEccTensionCrack::CEccTensionCrack() { C3 = 1.1; }

void CEccTensionCrack::CalcLongTermFactor() { C2 = 1.0 + 0.5 * Nl / Ns; }

void CEccTensionCrack::CalcReinfRatio() { rho = ClampCrackRatio(0.5 * As / (bRho * h)); }

void CEccTensionCrack::Calculate() {
    stress.N = Ns;
    stress.M = Ms;
    stress.As = As;
    stress.h = h;
    stress.as = as;
    stress.asPrime = asPrime;
    stress.Calculate();
    CalcFromSteelStress(stress.sigma);
}

}  // namespace calc
