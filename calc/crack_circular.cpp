#include "calc/crack_circular.h"

#include <cmath>

#include "calc/step_record.h"

namespace calc {

void CCircularCrack::CalcLongTermFactor() {
    C2 = 1.0 + 0.5 * Ml / Ms;
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep("", "C_2", "1 + 0.5M_l/M_s",
                                      Substitute("1 + 0.5×$/$", {Ml, Ms}), C2, "",
                                      kCircularCrackClause));
        });
    }
}

void CCircularCrack::Calculate() {
    stress.steps = steps;
    stress.Ns = Ns;
    stress.Ms = Ms;
    stress.r = r;
    stress.a = as;
    stress.l0 = l0;
    stress.rho = rho;
    stress.concrete = concrete;
    check = CrackCheck::Checked;
    if (steps) RecordBarSurface(kCircularCrackClause);
    CalcLongTermFactor();
    stress.Calculate();
    sigmaSs = stress.sigma;
    if (!std::isfinite(sigmaSs)) {
        EndWithout(CrackCheck::NotComputable);
        return;
    }
    if (!(sigmaSs > 0)) {
        // The short-term action leaves the bars in compression: no crack opens
        // (the formula would give a negative width).
        EndWithout(CrackCheck::SteelNotInTension);
        return;
    }
    // Clear cover of the bars, mm.
    const double cover = 1000.0 * as - d / 2.0;
    // Crack width of a circular section, short-term combination.
    W = C1 * C2 * (0.03 + (sigmaSs / Es) * (1.52 * cover + 0.004 * d / rho));
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep("", "C", "10^3a_s − d/2", Substitute("10^3×$ − $/2", {as, d}),
                                      cover, "mm", kCircularCrackClause, "钢筋净保护层厚度"));
            steps->Record(FormulaStep("W", "W_{fk}",
                                      "C_1C_2[0.03 + (σ_{ss}/E_s)(1.52C + 0.004d/ρ)]",
                                      Substitute("$×$×[0.03 + ($/$)×(1.52×$ + 0.004×$/$)]",
                                                 {C1, C2, sigmaSs, Es, cover, d, rho}),
                                      W, "mm", kCircularCrackClause));
        });
    }
    if (!std::isfinite(W)) EndWithout(CrackCheck::NotComputable);
}

}  // namespace calc
