#include "calc/crack_flexural.h"

#include "calc/code_threshold.h"

namespace calc {

CFlexuralCrack::CFlexuralCrack() {
    // Taken for every flexural member (the code's value for slabs, the
    // larger one).
    C3 = 1.15;
}

void CFlexuralCrack::CalcLongTermFactor() { C2 = 1.0 + 0.5 * Ml / Ms; }

void CFlexuralCrack::Calculate() {
    stress.M = Ms;
    stress.As = As;
    stress.h0 = h0;
    stress.Calculate();
    CalcFromSteelStress(stress.sigma);
}

}  // namespace calc
