#include "calc/crack_ecc_tension.h"

#include "calc/step_record.h"

namespace calc {

CEccTensionCrack::CEccTensionCrack() {
    C3 = 1.1;
    memberKind = "偏心受拉构件";
}

void CEccTensionCrack::CalcLongTermFactor() {
    C2 = 1.0 + 0.5 * Nl / Ns;
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep("", "C_2", "1 + 0.5N_l/N_s",
                                      Substitute("1 + 0.5×$/$", {Nl, Ns}), C2, "",
                                      kCrackWidthClause));
        });
    }
}

void CEccTensionCrack::CalcReinfRatio() {
    const double ratio = 0.5 * As / (bRho * h);
    rho = ClampCrackRatio(ratio);
    if (steps) {
        OffPath([=] {
            RecordReinfRatio(ratio, "0.5A_s/(b_ρh)", Substitute("0.5×$/($×$)", {As, bRho, h}));
        });
    }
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
