#include "calc/crack_axial_tension.h"

namespace calc {

CAxialTensionCrack::CAxialTensionCrack() {
    C3 = 1.2;
    memberKind = "轴心受拉构件";
}

void CAxialTensionCrack::CalcLongTermFactor() {
    TakeLongTermFactor(Nl, Ns, 'N');
}

void CAxialTensionCrack::CalcReinfRatio() {
    TakeTensionRatio(bRho, h);
}

void CAxialTensionCrack::Calculate() {
    stress.steps = steps;
    stress.N = Ns;
    stress.As = As;
    stress.Calculate();
    CalcFromTensileSteelStress(stress.sigma);
}

}  // namespace calc
