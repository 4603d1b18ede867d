#include "calc/steel_stress_flexural.h"

#include "calc/step_record.h"

namespace calc {

void CFlexuralStress::Calculate() {
    // σss = Ms / (0.87·As·h0) (JTG D62-2004 6.4.4); the constant is 1/0.87.
    sigma = M * 1.1494252873563218 / As / h0;
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep("", "σ_{ss}", "M_s/(0.87A_sh_0)×10^{-3}",
                                      Substitute("$/(0.87×$×$)×10^{-3}", {M, As, h0}),
                                      sigma * 0.001, "MPa", kSteelStressClause));
        });
    }
}

}  // namespace calc
