#include "calc/crack_axial_tension.h"

#include "calc/step_record.h"

namespace calc {

CAxialTensionCrack::CAxialTensionCrack() {
    C3 = 1.2;
    memberKind = "轴心受拉构件";
}

void CAxialTensionCrack::CalcLongTermFactor() {
    C2 = 1.0 + 0.5 * Nl / Ns;
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep("", "C_2", "1 + 0.5N_l/N_s",
                                      Substitute("1 + 0.5×$/$", {Nl, Ns}), C2, "",
                                      kCrackWidthClause));
        });
    }
}

void CAxialTensionCrack::CalcReinfRatio() {
    // Half the steel belongs to each face.
    const double ratio = 0.5 * As / (bRho * h);
    rho = ClampCrackRatio(ratio);
    if (steps) {
        OffPath([=] {
            RecordReinfRatio(ratio, "0.5A_s/(b_ρh)", Substitute("0.5×$/($×$)", {As, bRho, h}));
        });
    }
}

void CAxialTensionCrack::Calculate() {
    stress.steps = steps;
    stress.N = Ns;
    stress.As = As;
    stress.Calculate();
    CalcFromTensileSteelStress(stress.sigma);
}

}  // namespace calc
