#include "calc/steel_stress_circular.h"

#include <cmath>

#include "calc/code_threshold.h"
#include "calc/crack_width_2018.h"
#include "calc/step_record.h"
#include "i18n/translate.h"

namespace calc {
namespace {
constexpr const char kClause[] = "JTG D62-2004 6.4.5";
}  // namespace

void CCircularStress::Calculate() {
    const char* clause = edition == codedata::Edition::jtg2018 ? kSteelStressClause2018 : kClause;
    // Eccentricity of the short-term force.
    e0 = Ms / Ns;
    // ηs = 1 + h0/(4000·e0)·(l0/h)² with h = 2r, h0 = 2r − a; 1 up to l0/2r = 14.
    etaS = 1.0 + 0.00025 * (2.0 * r - a) * l0 * l0 / (4.0 * r * r * e0);
    if (steps) {
        OffPath([=] {
            steps->Record(
                FormulaStep("", "e_0", "M_s/N_s", Substitute("$/$", {Ms, Ns}), e0, "m", clause));
        });
    }
    if (AtMost(l0 / (2.0 * r), 14.0)) {
        etaS = 1.0;
        if (steps) {
            OffPath([=] {
                steps->Record(
                    TableStep("", "η_s", etaS, "", clause,
                              i18n::TranslateFormat("l_0/(2r) = {1} ≤ 14，取 η_s = 1.0",
                                                    {Num(l0 / (2.0 * r))})));
            });
        }
    } else if (steps) {
        OffPath([=] {
            steps->Record(
                FormulaStep("", "η_s", "1 + (2r − a_s)/(4000e_0)·(l_0/(2r))^2",
                            Substitute("1 + (2×$ − $)/(4000×$)×($/(2×$))^2", {r, a, e0, l0, r}),
                            etaS, "", clause, Substitute("l_0/(2r) = $ > 14", {l0 / (2.0 * r)})));
        });
    }
    if (edition == codedata::Edition::jtg2018) {
        CalcStress2018();
    } else {
        CalcStress2004();
    }
}

void CCircularStress::CalcStress2004() {
    fcuk = lib.GetConcreteGrade(concrete);
    // Steel stress of a circular section; 59420 = 59.42·1000 and
    // 3141592.65358979 = π·10⁶ convert kN and m to N and mm.
    sigma = std::pow(rho, -2.0 / 3.0) *
            (59420.0 * Ns / (3141592.65358979 * fcuk * r * r) * (2.8 * etaS * e0 / r - 1.0) -
             1.65);
    if (steps) {
        OffPath([=] {
            steps->Record(TableStep("", "f_{cu,k}", fcuk, "MPa", "JTG D62-2004 3.1.2",
                                    i18n::TranslateFormat("{1}：立方体抗压强度标准值", {concrete})));
            steps->Record(FormulaStep(
                "", "σ_{ss}", "[59.42N_s/(πr^2f_{cu,k})×10^{-3}·(2.8η_se_0/r − 1) − 1.65]ρ^{−2/3}",
                Substitute("[59.42×$/(π×$^2×$)×10^{-3}×(2.8×$×$/$ − 1) − 1.65]×$^{−2/3}",
                           {Ns, r, fcuk, etaS, e0, r, rho}),
                sigma, "MPa", kClause));
        });
    }
}

void CCircularStress::CalcStress2018() {
    rs = r - a;
    // The amplified eccentricity relative to the radius governs the share of
    // the bars in tension and so the stress of the most pulled one.
    const double relative = etaS * e0 / r;
    const double numerator = relative - 0.1;
    // Ns/As is kN/m² = kPa; 10⁻³ gives MPa.
    sigma = 0.6 * numerator * numerator * numerator /
            ((0.45 + 0.26 * rs / r) * (relative + 0.2) * (relative + 0.2)) * Ns / As * 0.001;
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep("", "r_s", "r − a_s", Substitute("$ − $", {r, a}), rs, "m",
                                      kSteelStressClause2018, "钢筋重心所在圆周的半径"));
            steps->Record(FormulaStep(
                "", "σ_{ss}",
                "0.6(η_se_0/r − 0.1)^3/[(0.45 + 0.26r_s/r)(η_se_0/r + 0.2)^2]·N_s/A_s×10^{-3}",
                Substitute("0.6×($×$/$ − 0.1)^3/[(0.45 + 0.26×$/$)×($×$/$ + 0.2)^2]×$/$×10^{-3}",
                           {etaS, e0, r, rs, r, etaS, e0, r, Ns, As}),
                sigma, "MPa", kSteelStressClause2018));
        });
    }
}

}  // namespace calc
