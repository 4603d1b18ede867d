#include "calc/flexural_design.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/bar_count.h"
#include "calc/code_threshold.h"
#include "calc/step_record.h"
#include "i18n/translate.h"

namespace calc {
namespace {
constexpr const char kZoneLimitClause[] = "JTG D62-2004 5.2.1";
constexpr const char kMinimumRatioClause[] = "JTG D62-2004 9.1.12";
}  // namespace

const char* CFlexuralDesign::SectionClause() const {
    return hf > 0 ? "JTG D62-2004 5.2.3" : "JTG D62-2004 5.2.2";
}

double CFlexuralDesign::SolveZoneHeight(double M, double H, double w, bool web) {
    const double h0w = H - as;
    // γ0·M = fcd·w·x·(h0 − x/2): x = h0 − √(h0² − 2·γ0·M / (fcd·w)).
    const double D = h0w * h0w - 2.0 * gamma0 * M / (fcd * w * 1000.0);
    // Below the flange the web block starts at h'f and carries Md − Mf.
    const bool belowFlange = web && hf > 0;
    if (D < 0) {
        sectionTooSmall = true;
        if (steps) {
            OffPath([=] {
                const std::string discriminant = Num(D);
                steps->Record(NoteStep(
                    "",
                    belowFlange
                        ? i18n::TranslateFormat("(h_0 − h′_f)^2 − 2γ_0(M_d − M_f)/(10^3f_{cd}b) = "
                                                "{1} < 0：受压区高度无实数解，截面尺寸太小",
                                                {discriminant})
                    : web ? i18n::TranslateFormat("h_0^2 − 2γ_0M_d/(10^3f_{cd}b) = {1} < 0："
                                                  "受压区高度无实数解，截面尺寸太小",
                                                  {discriminant})
                          : i18n::TranslateFormat("h_0^2 − 2γ_0M_d/(10^3f_{cd}b′_f) = {1} < 0："
                                                  "受压区高度无实数解，截面尺寸太小",
                                                  {discriminant}),
                    SectionClause()));
            });
        }
        return 1000.0;
    }
    const double height = h0w - std::sqrt(D);
    if (steps) {
        OffPath([=] {
            if (belowFlange) {
                steps->Record(FormulaStep(
                    "", "x_w", "(h_0 − h′_f) − √((h_0 − h′_f)^2 − 2γ_0(M_d − M_f)/(10^3f_{cd}b))",
                    Substitute("$ − √($^2 − 2×$×($ − $)/(10^3×$×$))",
                               {h0w, h0w, gamma0, Md, Mf, fcd, w}),
                    height, "m", SectionClause(), "翼缘以下腹板的受压区高度"));
            } else {
                steps->Record(FormulaStep(
                    "x", "x",
                    web ? "h_0 − √(h_0^2 − 2γ_0M_d/(10^3f_{cd}b))"
                        : "h_0 − √(h_0^2 − 2γ_0M_d/(10^3f_{cd}b′_f))",
                    Substitute("$ − √($^2 − 2×$×$/(10^3×$×$))", {h0w, h0w, gamma0, M, fcd, w}),
                    height, "m", SectionClause()));
            }
        });
    }
    return height;
}

void CFlexuralDesign::CalcZoneHeight() {
    h0 = h - as;
    As = 0;
    n = 0;
    sectionTooSmall = false;
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep("", "h_0", "h − a_s", Substitute("$ − $", {h, as}), h0, "m",
                                      SectionClause()));
        });
    }
    // Moment of the whole flange about the tension steel.
    Mf = hf * (h0 - hf / 2.0) * bf * fcd * 1000.0 / gamma0;
    if (steps && hf > 0) {
        OffPath([=] {
            steps->Record(
                FormulaStep("", "M_f", "10^3f_{cd}b′_fh′_f(h_0 − h′_f/2)/γ_0",
                            Substitute("10^3×$×$×$×($ − $/2)/$", {fcd, bf, hf, h0, hf, gamma0}), Mf,
                            "kN·m", SectionClause(), "翼缘全部受压时可承受的弯矩"));
        });
    }
    if (Mf > Md) {
        // The compression zone stays in the flange.
        if (steps) {
            OffPath([=] {
                steps->Record(NoteStep(
                    "",
                    Substitute(std::string(i18n::Translate(
                                   "M_d = $ kN·m < M_f = $ kN·m：受压区在翼缘内，按宽度 b′_f "
                                   "的矩形截面计算")),
                               {Md, Mf}),
                    SectionClause()));
            });
        }
        x = SolveZoneHeight(Md, h, bf);
    } else {
        // The flange is exceeded: the web carries the rest below it.
        if (steps) {
            OffPath([=] {
                steps->Record(NoteStep(
                    "",
                    hf > 0 ? i18n::TranslateFormat(
                                 "M_d = {1} kN·m ≥ M_f = {2} kN·m：受压区进入腹板，翼缘承受 M_f，"
                                 "其余 M_d − M_f 由翼缘以下宽度 b 的腹板承受",
                                 {Num(Md), Num(Mf)})
                           : "h′_f = 0：按宽度 b 的矩形截面计算",
                    SectionClause()));
            });
        }
        const double webHeight = SolveZoneHeight(Md - Mf, h - hf, b, true);
        x = webHeight + hf;
        if (steps && hf > 0 && !sectionTooSmall) {
            OffPath([=] {
                steps->Record(FormulaStep("x", "x", "h′_f + x_w",
                                          Substitute("$ + $", {hf, webHeight}), x, "m",
                                          SectionClause()));
            });
        }
    }
    if (x > 1000.0) x = 0;
    if (steps && sectionTooSmall) {
        OffPath([=] {
            steps->Record(TableStep("x", "x", x, "m", SectionClause(), "受压区高度无解，不配筋"));
        });
    }
}

void CFlexuralDesign::CalcSteelArea() {
    // Equilibrium of the compression block with the tension steel.
    if (x > hf) {
        As = fcd * ((x - hf) * b + hf * bf) * 1000.0 / fsd * 0.001;
        if (steps) {
            OffPath([=] {
                if (hf > 0) {
                    steps->Record(FormulaStep(
                        "As", "A_s", "f_{cd}[b(x − h′_f) + b′_fh′_f]/f_{sd}",
                        Substitute("$×[$×($ − $) + $×$]/$", {fcd, b, x, hf, bf, hf, fsd}), As, "m²",
                        SectionClause(),
                        i18n::TranslateFormat("x = {1} m > h′_f = {2} m：受压区进入腹板",
                                              {Num(x), Num(hf)})));
                } else {
                    steps->Record(FormulaStep("As", "A_s", "f_{cd}bx/f_{sd}",
                                              Substitute("$×$×$/$", {fcd, b, x, fsd}), As, "m²",
                                              SectionClause()));
                }
            });
        }
    } else {
        As = x * bf * fcd * 1000.0 / fsd * 0.001;
        if (steps) {
            OffPath([=] {
                steps->Record(
                    FormulaStep("As", "A_s", "f_{cd}b′_fx/f_{sd}",
                                Substitute("$×$×$/$", {fcd, bf, x, fsd}), As, "m²", SectionClause(),
                                Substitute(std::string(i18n::Translate(
                                               "x = $ m ≤ h′_f = $ m：受压区在翼缘内")),
                                           {x, hf})));
            });
        }
    }
}

void CFlexuralDesign::CalcBarCount() {
    const std::optional<int> count = BarCount(As, BarArea(d), 0.999);
    n = count ? static_cast<double>(*count) : std::numeric_limits<double>::quiet_NaN();
    if (steps) {
        OffPath([=] {
            if (count) {
                steps->Record(FormulaStep("n", "n", "A_s/(πd^2/4×10^{-6})",
                                          Substitute("$/(π×$^2/4×10^{-6})", {As, d}), n, "", "",
                                          "按整根向上取整（超出整根不足 0.001 根时不计）"));
            } else {
                steps->Record(NoteStep("n", "钢筋根数无法计算"));
            }
        });
    }
}

void CFlexuralDesign::SetBarCount(int count) {
    n = count;
    As = count * BarArea(d);
    if (steps) {
        OffPath([=] {
            steps->Record(TableStep("n", "n", n, "", "", "按输入的钢筋根数验算"));
            steps->Record(FormulaStep("As", "A_s", "nπd^2/4×10^{-6}",
                                      Substitute("$×π×$^2/4×10^{-6}", {n, d}), As, "m²", ""));
        });
    }
}

double CFlexuralDesign::ReinforcementRatio() const { return As / (b * h0); }

double CFlexuralDesign::MinimumRatio(double ftd, double fsd) {
    return std::max(0.002, 0.45 * ftd / fsd);
}

double CFlexuralDesign::MinimumArea(double ftd) const { return MinimumRatio(ftd, fsd) * b * h0; }

Check CFlexuralDesign::ZoneHeightCheck(double xib) const {
    Check check;
    check.key = "xi_b";
    check.clause = "JTG D62-2004 5.2.1";
    check.symbol = "ξ";
    check.relation = "≤";
    check.value = x / h0;
    check.decimals = 3;
    if (!(xib > 0)) {
        // C75 and C80 with ordinary steel: the code's table has no ξb.
        check.status = CheckStatus::Fail;
        if (steps) {
            OffPath([=] {
                steps->Record(FormulaStep("", "ξ", "x/h_0", Substitute("$/$", {x, h0}), check.value,
                                          "", kZoneLimitClause,
                                          "规范未给出此混凝土与钢筋组合的 ξ_b，不配筋"));
            });
        }
        return check;
    }
    check.limit = xib;
    check.status = AtMost(x, xib * h0) ? CheckStatus::Ok : CheckStatus::Fail;
    if (steps) {
        OffPath([=] {
            const std::string relation = "ξ = " + Num(check.value, 3) +
                                         (check.status == CheckStatus::Ok ? " ≤ " : " > ") +
                                         "ξ_b = " + Num(xib, 2);
            steps->Record(FormulaStep(
                "", "ξ", "x/h_0", Substitute("$/$", {x, h0}), check.value, "", kZoneLimitClause,
                check.status == CheckStatus::Ok
                    ? i18n::TranslateFormat("{1}：满足", {relation})
                    : i18n::TranslateFormat("{1}：超筋，应加大截面尺寸，不配筋", {relation})));
        });
    }
    return check;
}

Check CFlexuralDesign::MinimumRatioCheck(double ftd) const {
    Check check;
    check.key = "rho_min";
    check.clause = "JTG D62-2004 9.1.12";
    check.symbol = "ρ";
    check.relation = "≥";
    check.unit = "%";
    check.decimals = 2;
    check.limit = 100.0 * MinimumRatio(ftd, fsd);
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep("", "ρ_{min}", "max(0.20, 45f_{td}/f_{sd})",
                                      Substitute("max(0.20, 45×$/$)", {ftd, fsd}), check.limit, "%",
                                      kMinimumRatioClause));
        });
    }
    if (!(As > 0)) {
        // No tension steel is designed or typed: there is no ratio to check.
        check.status = CheckStatus::NotApplicable;
        if (steps) {
            OffPath([=] {
                steps->Record(NoteStep("", "无受拉钢筋，不验算最小配筋率", kMinimumRatioClause));
            });
        }
        return check;
    }
    check.value = 100.0 * ReinforcementRatio();
    check.status = AtLeast(check.value, check.limit) ? CheckStatus::Ok : CheckStatus::Fail;
    if (steps) {
        OffPath([=] {
            steps->Record(
                FormulaStep("", "ρ", "100A_s/(bh_0)", Substitute("100×$/($×$)", {As, b, h0}),
                            check.value, "%", kMinimumRatioClause,
                            check.status == CheckStatus::Ok ? "ρ ≥ ρ_{min}：满足"
                                                            : "ρ < ρ_{min}：不满足最小配筋率"));
        });
    }
    return check;
}

}  // namespace calc
