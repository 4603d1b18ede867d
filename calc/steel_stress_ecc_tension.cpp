#include "calc/steel_stress_ecc_tension.h"

#include "calc/step_record.h"

namespace calc {

void CEccTensionStress::Calculate() {
    h0 = h - as;
    // Eccentricity of the axial force from the steel on the far side.
    esPrime = M / N + h / 2.0 - asPrime;
    // σss = Ns·e's / (As·(h0 − a's)) (JTG D62-2004 6.4.4).
    sigma = N * esPrime / (As * (h0 - asPrime));
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep("", "h_0", "h − a_s", Substitute("$ − $", {h, as}), h0, "m",
                                      kSteelStressClause));
            steps->Record(FormulaStep("", "e′_s", "M_s/N_s + h/2 − a′_s",
                                      Substitute("$/$ + $/2 − $", {M, N, h, asPrime}), esPrime, "m",
                                      kSteelStressClause));
            steps->Record(
                FormulaStep("", "σ_{ss}", "N_se′_s/(A_s(h_0 − a′_s))×10^{-3}",
                            Substitute("$×$/($×($ − $))×10^{-3}", {N, esPrime, As, h0, asPrime}),
                            sigma * 0.001, "MPa", kSteelStressClause));
        });
    }
}

}  // namespace calc
