#include "calc/crack_ecc_tension.h"

namespace calc {

CEccTensionCrack::CEccTensionCrack() {
    C3 = 1.1;
    memberKind = "偏心受拉构件";
}

void CEccTensionCrack::CalcLongTermFactor() {
    TakeLongTermFactor(Nl, Ns, 'N');
}

void CEccTensionCrack::CalcReinfRatio() {
    TakeTensionRatio(bRho, h);
}

void CEccTensionCrack::Calculate() {
    check = CrackCheck::Checked;
    if (Ms < 0) {
        EndWithout(CrackCheck::NegativeShortTermMoment);
        return;
    }
    if (!(Ns > 0)) {
        // No load at all pulls no steel; a moment without a tensile force is
        // not the case of this formula (e's and C2 divide by Ns).
        EndWithout(Ns == 0 && Ms == 0 ? CrackCheck::SteelNotInTension
                                      : CrackCheck::NoShortTermForce);
        return;
    }
    stress.steps = steps;
    stress.N = Ns;
    stress.M = Ms;
    stress.As = As;
    stress.h = h;
    stress.as = as;
    stress.asPrime = asPrime;
    stress.Calculate();
    CalcFromTensileSteelStress(stress.sigma);
}

}  // namespace calc
