#include "calc/steel_stress_axial_tension.h"

#include "calc/step_record.h"

namespace calc {

void CAxialTensionStress::Calculate() {
    // σss = Ns / As (JTG D62-2004 6.4.4).
    sigma = N / As;
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep("", "σ_{ss}", "N_s/A_s×10^{-3}",
                                      Substitute("$/$×10^{-3}", {N, As}), sigma * 0.001, "MPa",
                                      kSteelStressClause));
        });
    }
}

}  // namespace calc
