#include "calc/steel_stress_ecc_compression.h"

#include "calc/code_threshold.h"
#include "calc/crack_width_2018.h"
#include "calc/step_record.h"
#include "i18n/translate.h"

namespace calc {

void CEccCompressionStress::Calculate() {
    h0 = h - as;
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep("", "h_0", "h − a_s", Substitute("$ − $", {h, as}), h0, "m",
                                      kSteelStressClause));
        });
    }
    // The flange counts with at most 0.2·h0.
    if (0.2 * h0 < hf) {
        if (steps) {
            OffPath([=] {
                steps->Record(TableStep(
                    "", "h′_f", 0.2 * h0, "m", kSteelStressClause,
                    i18n::TranslateFormat("h′_f = {1} m > 0.2h_0 = {2} m，取 h′_f = 0.2h_0",
                                          {Num(hf), Num(0.2 * h0)})));
            });
        }
        hf = 0.2 * h0;
    }
    gammaF = (bf - b) * hf / (b * h0);
    e0 = M / N;
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep("", "γ′_f", "(b′_f − b)h′_f/(bh_0)",
                                      Substitute("($ − $)×$/($×$)", {bf, b, hf, b, h0}), gammaF, "",
                                      kSteelStressClause));
            steps->Record(FormulaStep("", "e_0", "M_s/N_s", Substitute("$/$", {M, N}), e0, "m",
                                      kSteelStressClause));
        });
    }
    // Amplifier of the eccentricity; 1 for l0/h up to 14.
    etaS = 1.0 + 0.00025 * h0 / e0 * (l0 / h) * (l0 / h);
    if (AtMost(l0 / h, 14.0)) {
        etaS = 1.0;
        if (steps) {
            OffPath([=] {
                steps->Record(TableStep("", "η_s", etaS, "", kSteelStressClause,
                                        i18n::TranslateFormat("l_0/h = {1} ≤ 14，取 η_s = 1.0",
                                                              {Num(l0 / h)})));
            });
        }
    } else if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep("", "η_s", "1 + h_0/(4000e_0)·(l_0/h)^2",
                                      Substitute("1 + $/(4000×$)×($/$)^2", {h0, e0, l0, h}), etaS,
                                      "", kSteelStressClause,
                                      Substitute("l_0/h = $ > 14", {l0 / h})));
        });
    }
    es = etaS * e0 + ys;
    // Lever arm of the tension steel.
    z = h0 * (0.87 - 0.12 * (1.0 - gammaF) * (h0 / es) * (h0 / es));
    const double zFormula = z;
    if (edition == codedata::Edition::jtg2018 && z > 0.87 * h0) z = 0.87 * h0;
    // σss = Ns·(es − z) / (As·z) (JTG D62-2004 6.4.4).
    sigma = N * (es - z) / (As * z);
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep("", "e_s", "η_se_0 + y_s",
                                      Substitute("$×$ + $", {etaS, e0, ys}), es, "m",
                                      kSteelStressClause));
            steps->Record(
                FormulaStep("", "z", "[0.87 − 0.12(1 − γ′_f)(h_0/e_s)^2]h_0",
                            Substitute("[0.87 − 0.12×(1 − $)×($/$)^2]×$", {gammaF, h0, es, h0}),
                            zFormula, "m", kSteelStressClause));
            if (z != zFormula) {
                steps->Record(TableStep(
                    "", "z", z, "m", kSteelStressClause2018,
                    i18n::TranslateFormat("z = {1} m > 0.87h_0 = {2} m，取 z = 0.87h_0",
                                          {Num(zFormula), Num(z)})));
            }
            steps->Record(FormulaStep("", "σ_{ss}", "N_s(e_s − z)/(A_sz)×10^{-3}",
                                      Substitute("$×($ − $)/($×$)×10^{-3}", {N, es, z, As, z}),
                                      sigma * 0.001, "MPa", kSteelStressClause));
        });
    }
}

}  // namespace calc
