#include "calc/shear_design.h"

#include <algorithm>
#include <cmath>

#include "calc/bar_count.h"
#include "calc/code_threshold.h"
#include "calc/step_record.h"
#include "i18n/translate.h"

namespace calc {
namespace {
constexpr const char kCapacityClause[] = "JTG D62-2004 5.2.7";
constexpr const char kStirrupClause[] = "JTG D62-2004 9.3.13";
constexpr double kDegree = 0.017453292519943278;
// The least share of γ0·Vd carried by concrete and stirrups, %.
constexpr double kMinimumShare = 60.0;
// The widest stirrup spacing, mm, besides half the height.
constexpr double kMaximumSpacing = 400.0;

// Area of one bar in mm² (the formulas of this class work in mm).
double BarAreaMm2(double diameterMm) { return BarArea(diameterMm) * 1e6; }

Check ShearForceCheck(const char* key, const char* clause, double force, double limit) {
    Check check;
    check.key = key;
    check.clause = clause;
    check.symbol = "γ0·Vd";
    check.relation = "≤";
    check.unit = "kN";
    check.decimals = 1;
    check.value = force;
    check.limit = limit;
    return check;
}
}  // namespace

void CShearDesign::CalcSteelPercentage() {
    As = nl * BarAreaMm2(d);
    P = As * 100.0 / b / h0;
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep("", "A_s", "n_lπd^2/4", Substitute("$×π×$^2/4", {nl, d}), As,
                                      "mm²", kCapacityClause, "纵向受拉钢筋面积"));
            steps->Record(FormulaStep("", "P", "100A_s/(bh_0)",
                                      Substitute("100×$/($×$)", {As, b, h0}), P, "",
                                      kCapacityClause));
        });
    }
    // The steel percentage of the stirrup formulas is taken as 2.5 when larger.
    if (P > 2.5) {
        P = 2.5;
        if (steps) {
            OffPath([=] {
                steps->Record(TableStep("", "P", P, "", kCapacityClause, i18n::TextToTranslate("P > 2.5，取 P = 2.5")));
            });
        }
    }
}

void CShearDesign::CalcStirrupArea() {
    Asv = nsv * BarAreaMm2(dsv);
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep("", "A_{sv}", "n_{sv}πd_{sv}^2/4",
                                      Substitute("$×π×$^2/4", {nsv, dsv}), Asv, "mm²",
                                      kCapacityClause, "同一截面内各肢箍筋的总面积"));
        });
    }
}

bool CShearDesign::NeedsOnlyDetailing() {
    h0 = h - as;
    // No shear reinforcement by calculation: 0.50e-3·α2·ftd·b·h0 > γ0·Vd (5.2.10).
    const double limit = 0.0005 * alpha2 * ftd * b * h0;
    const double force = gamma0 * Vd;
    const bool onlyDetailing = WithinSectionLimit(force, limit);
    if (steps) {
        OffPath([=] {
            const char* clause = "JTG D62-2004 5.2.10";
            steps->Record(FormulaStep("", "h_0", "h − a_s", Substitute("$ − $", {h, as}), h0, "mm",
                                      kCapacityClause));
            steps->Record(FormulaStep("", "γ_0V_d", "γ_0V_d", Substitute("$×$", {gamma0, Vd}),
                                      force, "kN", "JTG D60-2004 4.1.6"));
            // The relation sign follows the edition; the sentence follows the branch.
            const std::string note =
                onlyDetailing
                    ? i18n::TranslateFormat(
                          "γ_0V_d = {1} kN {2} {3} kN：可不进行斜截面抗剪承载力计算，仅按构造配置箍筋",
                          {Num(force), WithinRelation(), Num(limit)})
                    : i18n::TranslateFormat("γ_0V_d = {1} kN {2} {3} kN：需按计算配置腹筋",
                                            {Num(force), BeyondRelation(), Num(limit)});
            steps->Record(FormulaStep("", "V_{min}", "0.50×10^{-3}α_2f_{td}bh_0",
                                      Substitute("0.50×10^{-3}×$×$×$×$", {alpha2, ftd, b, h0}),
                                      limit, "kN", clause, note));
        });
    }
    return onlyDetailing;
}

bool CShearDesign::CheckSectionSize() const {
    // Upper limit of the section: 0.51e-3·√fcu,k·b·h0 > γ0·Vd (5.2.9; 2018
    // 5.2.11, the cube strength as its list of symbols names it, where its
    // printed formula shows √ftd by a misprint).
    const double limit = 0.00051 * std::sqrt(fcuk) * b * h0;
    const bool holds = WithinSectionLimit(gamma0 * Vd, limit);
    if (steps) {
        OffPath([=] {
            const std::string note =
                holds
                    ? i18n::TranslateFormat("γ_0V_d = {1} kN {2} {3} kN：截面尺寸满足抗剪上限",
                                            {Num(gamma0 * Vd), WithinRelation(), Num(limit)})
                    : i18n::TranslateFormat("γ_0V_d = {1} kN {2} {3} kN：截面尺寸不足，应加大截面",
                                            {Num(gamma0 * Vd), BeyondRelation(), Num(limit)});
            steps->Record(FormulaStep("", "V_{max}", "0.51×10^{-3}√f_{cu,k}bh_0",
                                      Substitute("0.51×10^{-3}×√$×$×$", {fcuk, b, h0}), limit, "kN",
                                      "JTG D62-2004 5.2.9", note));
        });
    }
    return holds;
}

void CShearDesign::CalcDetailingSpacing(double leastRatio, const std::string& note) {
    sv = MinimumRatioSpacing(leastRatio);
    if (steps) {
        OffPath([=] {
            steps->Record(TableStep("", "ρ_{sv,min}", leastRatio, "", kStirrupClause, note));
            steps->Record(FormulaStep("sv", "s_v", "n_{sv}πd_{sv}^2/4/(bρ_{sv,min})",
                                      Substitute("$×π×$^2/4/($×$)", {nsv, dsv, b, leastRatio}), sv,
                                      "mm", kStirrupClause, "按最小配箍率确定箍筋间距"));
        });
    }
}

void CShearDesign::CalcStirrupSpacing() {
    CalcSteelPercentage();
    CalcStirrupArea();
    // Stirrup spacing for the share ξ = xis/100 of γ0·Vd:
    // sv = 0.2e-6·α1²·α3²·(2 + 0.6P)·√fcu,k·Asv·fsv·b·h0² / (ξ·γ0·Vd)².
    sv = 2e-7 * alpha1 * alpha1 * alpha3 * alpha3 * (2.0 + 0.6 * P) * std::sqrt(fcuk) * Asv * fsv *
         b * h0 * h0 / (0.0001 * xis * xis * gamma0 * gamma0 * Vd * Vd);
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep(
                "sv", "s_v",
                "α_1^2α_3^2·0.2×10^{-6}(2 + 0.6P)√f_{cu,k}A_{sv}f_{sv}bh_0^2/(ξ_sγ_0V_d)^2",
                Substitute("$^2×$^2×0.2×10^{-6}×(2 + 0.6×$)×√$×$×$×$×$^2/($%×$×$)^2",
                           {alpha1, alpha3, P, fcuk, Asv, fsv, b, h0, xis, gamma0, Vd}),
                sv, "mm", "JTG D62-2004 5.2.11"));
        });
    }
}

void CShearDesign::SplitShear(int mode) {
    if (mode == 2) {
        CalcSteelPercentage();
        CalcStirrupArea();
        rhosv = Asv / sv / b;
        // Capacity of concrete and stirrups:
        // Vcs = α1·α2·α3·0.45e-3·b·h0·√((2 + 0.6P)·√fcu,k·ρsv·fsv) (5.2.7).
        Vcs = alpha1 * alpha2 * alpha3 * 0.00045000000000000004 * b * h0 *
              std::sqrt((2.0 + 0.6 * P) * std::sqrt(fcuk) * rhosv * fsv);
        // Its share of γ0·Vd, and the part of Vd left to the bent-up bars.
        xis = Vcs / (gamma0 * Vd) * 100.0;
        Vsb = Vd - Vcs / gamma0;
        if (steps) {
            OffPath([=] {
                steps->Record(FormulaStep("", "ρ_{sv}", "A_{sv}/(s_vb)",
                                          Substitute("$/($×$)", {Asv, sv, b}), rhosv, "",
                                          kCapacityClause));
                steps->Record(FormulaStep(
                    "", "V_{cs}", "α_1α_2α_3·0.45×10^{-3}bh_0√((2 + 0.6P)√f_{cu,k}ρ_{sv}f_{sv})",
                    Substitute("$×$×$×0.45×10^{-3}×$×$×√((2 + 0.6×$)×√$×$×$)",
                               {alpha1, alpha2, alpha3, b, h0, P, fcuk, rhosv, fsv}),
                    Vcs, "kN", kCapacityClause));
                steps->Record(FormulaStep("xi", "ξ_s", "100V_{cs}/(γ_0V_d)",
                                          Substitute("100×$/($×$)", {Vcs, gamma0, Vd}), xis, "%",
                                          "JTG D62-2004 5.2.11", "混凝土和箍筋承担的剪力比例"));
                steps->Record(FormulaStep("", "V_{sb}", "V_d − V_{cs}/γ_0",
                                          Substitute("$ − $/$", {Vd, Vcs, gamma0}), Vsb, "kN",
                                          kCapacityClause, "弯起钢筋承担的剪力"));
            });
        }
        return;
    }
    Vcs = xis * Vd * 0.01;
    Vsb = Vd - Vcs;
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep("", "V_{cs}", "ξ_sV_d", Substitute("$%×$", {xis, Vd}), Vcs,
                                      "kN", "JTG D62-2004 5.2.11", "混凝土和箍筋承担的剪力"));
            steps->Record(FormulaStep("", "V_{sb}", "V_d − V_{cs}", Substitute("$ − $", {Vd, Vcs}),
                                      Vsb, "kN", "JTG D62-2004 5.2.11", "弯起钢筋承担的剪力"));
        });
    }
}

void CShearDesign::CalcBentBars() {
    if (!(Vsb > 0)) {
        // Concrete and stirrups carry the whole shear: no bent-up bars.
        Asb = 0;
        nb = 0;
        if (steps) {
            OffPath([=] {
                steps->Record(
                    TableStep("nb", "n_b", 0, "", kCapacityClause,
                              i18n::TranslateFormat(
                                  "V_{sb} = {1} kN ≤ 0：混凝土和箍筋承担全部剪力，不需弯起钢筋",
                                  {Num(Vsb)})));
            });
        }
        return;
    }
    // Bent-up steel for γ0·Vsb: Asb = γ0·Vsb / (0.75e-3·fsd·sin θ).
    Asb = gamma0 * Vsb * 1333.3333333333333 / fsd / std::sin(theta * kDegree);
    nb = TruncateToInt(Asb / BarAreaMm2(d) + 0.99);
    if (steps) {
        OffPath([=] {
            steps->Record(
                FormulaStep("", "A_{sb}", "γ_0V_{sb}/(0.75×10^{-3}f_{sd}sinθ_s)",
                            Substitute("$×$/(0.75×10^{-3}×$×sin$°)", {gamma0, Vsb, fsd, theta}),
                            Asb, "mm²", kCapacityClause));
            if (nb) {
                steps->Record(FormulaStep(
                    "nb", "n_b", "A_{sb}/(πd^2/4)", Substitute("$/(π×$^2/4)", {Asb, d}), *nb, "",
                    kCapacityClause, "按整根向上取整（超出整根不足 0.01 根时不计）"));
            } else {
                steps->Record(NoteStep("nb", "弯起钢筋根数无法计算", kCapacityClause));
            }
        });
    }
}

Check CShearDesign::SectionUpperCheck() const {
    Check check = ShearForceCheck("section_upper", "JTG D62-2004 5.2.9", gamma0 * Vd,
                                  0.00051 * std::sqrt(fcuk) * b * h0);
    check.status = CheckSectionSize() ? CheckStatus::Ok : CheckStatus::Fail;
    return check;
}

Check CShearDesign::SectionLowerCheck() const {
    Check check = ShearForceCheck("section_lower", "JTG D62-2004 5.2.10", gamma0 * Vd,
                                  0.0005 * alpha2 * ftd * b * h0);
    check.status = WithinSectionLimit(check.value, check.limit) ? CheckStatus::Detailing
                                                                : CheckStatus::NotApplicable;
    return check;
}

bool CShearDesign::WithinSectionLimit(double force, double limit) const {
    // 2004: the limit itself is beyond it (as this calculator has always
    // read 5.2.9 and 5.2.10); 2018: "γ0·Vd ≤" of 5.2.11 and 5.2.12.
    return edition == codedata::Edition::jtg2018 ? AtMost(force, limit) : Exceeds(limit, force);
}

const char* CShearDesign::WithinRelation() const {
    return edition == codedata::Edition::jtg2018 ? "≤" : "<";
}

const char* CShearDesign::BeyondRelation() const {
    return edition == codedata::Edition::jtg2018 ? ">" : "≥";
}

Check CShearDesign::ShareCheck() const {
    Check check;
    check.key = "share_min";
    check.clause = "JTG D62-2004 5.2.11";
    check.symbol = "ξs";
    check.relation = "≥";
    check.unit = "%";
    check.decimals = 0;
    check.value = xis;
    check.limit = kMinimumShare;
    check.status = AtLeast(xis, kMinimumShare) ? CheckStatus::Ok : CheckStatus::Fail;
    return check;
}

double CShearDesign::MinimumRatioSpacing(double leastRatio) const {
    return nsv * BarAreaMm2(dsv) / (b * leastRatio);
}

Check CShearDesign::StirrupRatioCheck(double leastRatio, bool byDetailing) const {
    Check check;
    check.key = "rho_sv_min";
    check.clause = "JTG D62-2004 9.3.13";
    check.symbol = "ρsv";
    check.relation = "≥";
    check.unit = "%";
    check.decimals = 3;
    check.value = 100.0 * nsv * BarAreaMm2(dsv) / (sv * b);
    check.limit = 100.0 * leastRatio;
    if (byDetailing) {
        check.status = CheckStatus::Detailing;
    } else {
        check.status = AtLeast(check.value, check.limit) ? CheckStatus::Ok : CheckStatus::Fail;
    }
    if (steps && !byDetailing) {
        OffPath([=] {
            steps->Record(FormulaStep(
                "", "ρ_{sv}", "100n_{sv}πd_{sv}^2/4/(s_vb)",
                Substitute("100×$×π×$^2/4/($×$)", {nsv, dsv, sv, b}), check.value, "%",
                kStirrupClause,
                check.status == CheckStatus::Ok
                    ? i18n::TranslateFormat("ρ_{sv} ≥ ρ_{sv,min} = {1}%：满足", {Num(check.limit)})
                    : i18n::TranslateFormat("ρ_{sv} < ρ_{sv,min} = {1}%：不满足最小配箍率",
                                            {Num(check.limit)})));
        });
    }
    return check;
}

Check CShearDesign::StirrupSpacingCheck() const {
    Check check;
    check.key = "sv_max";
    check.clause = "JTG D62-2004 9.3.13";
    check.symbol = "sv";
    check.relation = "≤";
    check.unit = "mm";
    check.decimals = 0;
    check.value = sv;
    check.limit = std::min(h / 2.0, kMaximumSpacing);
    check.status = AtMost(sv, check.limit) ? CheckStatus::Ok : CheckStatus::Fail;
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep(
                "", "s_{v,max}", "min(h/2, 400)", Substitute("min($/2, 400)", {h}), check.limit,
                "mm", kStirrupClause,
                check.status == CheckStatus::Ok
                    ? i18n::TranslateFormat("s_v = {1} mm ≤ s_{v,max}：满足", {Num(sv)})
                    : i18n::TranslateFormat("s_v = {1} mm > s_{v,max}：不满足", {Num(sv)})));
        });
    }
    return check;
}

}  // namespace calc
