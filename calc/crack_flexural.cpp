#include "calc/crack_flexural.h"

#include "calc/code_threshold.h"

namespace calc {

CFlexuralCrack::CFlexuralCrack() {
    // Taken for every flexural member (the code's value for slabs, the
    // larger one).
    C3 = 1.15;
    memberKind = "受弯构件：按板式受弯构件取 C_3 = 1.15（其他受弯构件为 1.0，取大者）";
}

void CFlexuralCrack::CalcLongTermFactor() {
    TakeLongTermFactor(Ml, Ms, 'M');
}

void CFlexuralCrack::Calculate() {
    stress.steps = steps;
    stress.M = Ms;
    stress.As = As;
    stress.h0 = h0;
    stress.Calculate();
    CalcFromSteelStress(stress.sigma);
}

}  // namespace calc
