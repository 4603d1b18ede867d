#include "calc/axial_design.h"

#include <string>

#include "calc/bar_count.h"
#include "calc/code_threshold.h"
#include "calc/compression_checks.h"
#include "calc/step_record.h"
#include "codedata/tables.h"

#include "i18n/translate.h"

namespace calc {
namespace {
constexpr const char kClause[] = "JTG D62-2004 5.3.1";
}  // namespace

void CAxialCompDesign::RecordStability() const {
    // The restraint's name and its factor l0/l, as the effective length took it.
    std::string restraintName = "两端约束";
    for (const codedata::EndRestraint& entry : codedata::kEndRestraints) {
        if (entry.code == restraint) restraintName = entry.text;
    }
    steps->Record(FormulaStep("", "l_0", "kl", Substitute("$×$", {stability.m_l0 / l, l}),
                              stability.m_l0, "m", kClause,
                              i18n::TranslateFormat("{1}：计算长度系数 k = {2}",
                                                    {i18n::Translate(restraintName),
                                                     Num(stability.m_l0 / l)})));
    // The slenderness column of the table that the section kind reads.
    const char* ratio = sectionKind == 1 ? "l_0/b" : sectionKind == 2 ? "l_0/(2r)" : "l_0/i";
    const auto column = [this](const codedata::StabilityRow& row) {
        return sectionKind == 1 ? row.ratioRect : sectionKind == 2 ? row.ratioCirc : row.ratioAny;
    };
    const double slenderness = stability.m_l0 / stability.m_sectionSize;
    steps->Record(FormulaStep("", "λ", ratio,
                              Substitute("$/$", {stability.m_l0, stability.m_sectionSize}),
                              slenderness, "", kClause, "长细比"));
    if (phi == 0) {
        steps->Record(TableStep("phi", "φ", phi, "", kClause,
                                "长细比无法计算或超出表 5.3.1 的范围，φ 取 0，无法计算钢筋"));
        return;
    }
    const codedata::StabilityRow& lower = stability.m_lowerRow;
    const codedata::StabilityRow& upper = stability.m_upperRow;
    const std::string note =
        upper.phi == 0
            ? i18n::TranslateFormat("λ > {1}：按表 5.3.1 末行至 λ = 1000 时 φ = 0 直线内插",
                                    {Num(column(lower))})
            : i18n::TranslateFormat("按表 5.3.1 在 λ = {1} 与 {2} 之间直线内插",
                                    {Num(column(lower)), Num(column(upper))});
    steps->Record(FormulaStep(
        "phi", "φ", "φ_1 + (φ_2 − φ_1)(λ − λ_1)/(λ_2 − λ_1)",
        Substitute("$ + ($ − $)×($ − $)/($ − $)", {lower.phi, upper.phi, lower.phi, slenderness,
                                                   column(lower), column(upper), column(lower)}),
        phi, "", kClause, note));
}

void CAxialCompDesign::Calculate() {
    // Stability coefficient φ by the slenderness l0/b, l0/2r or l0/i (5.3.1).
    stability.m_length = l;
    stability.m_endRestraint = restraint;
    stability.m_sectionKind = sectionKind;
    if (sectionKind == 1) {
        stability.m_sectionSize = b;
    } else if (sectionKind == 2) {
        stability.m_sectionSize = 2.0 * r;
    } else {
        stability.m_sectionSize = i;
    }
    phi = stability.CalcPhi();
    if (steps) OffPath([=] { RecordStability(); });

    // Gross area; any other section keeps the area it was given.
    if (sectionKind == 1) {
        A = h * b;
        if (steps) {
            OffPath([=] {
                steps->Record(
                    FormulaStep("", "A", "bh", Substitute("$×$", {b, h}), A, "m²", kClause));
            });
        }
    } else if (sectionKind == 2) {
        A = 3.14159265358979 * r * r;
        if (steps) {
            OffPath([=] {
                steps->Record(
                    FormulaStep("", "A", "πr^2", Substitute("π×$^2", {r}), A, "m²", kClause));
            });
        }
    } else if (steps) {
        OffPath([=] {
            steps->Record(TableStep("", "A", A, "m²", kClause, "任意截面：输入的截面面积"));
        });
    }

    if (stability.GetEdition() == codedata::Edition::jtg2018) {
        CalcSteelOnGrossArea();
    } else {
        CalcSteelOnNetArea();
    }
    CalcBarCount();
    MakeChecks();
}

void CAxialCompDesign::CalcSteelOnNetArea() {
    // Required steel from γ0·N ≤ 0.9·φ·(fcd·(A − A's) + f'sd·A's) (5.3.1);
    // no minimum reinforcement, a negative A's stands.
    Asc = (gamma0 * N * 1.1111111111111112 / phi - 1000.0 * A * fcd) / (fsdc - fcd) * 0.001;
    if (steps) {
        OffPath([=] {
            steps->Record(
                FormulaStep("", "A′_s", "(γ_0N_d/(0.9φ) − 10^3f_{cd}A)/(10^3(f′_{sd} − f_{cd}))",
                            Substitute("($×$/(0.9×$) − 10^3×$×$)/(10^3×($ − $))",
                                       {gamma0, N, phi, fcd, A, fsdc, fcd}),
                            Asc, "m²", kClause,
                            Asc > 0 ? "由 γ_0N_d ≤ 0.9φ(f_{cd}(A − A′_s) + f′_{sd}A′_s) 求得"
                                    : "A′_s ≤ 0：混凝土即可承受轴力，计算不需纵向钢筋"));
        });
    }
}

void CAxialCompDesign::CalcSteelOnGrossArea() {
    // γ0·N ≤ 0.9·φ·(fcd·A + f'sd·A's) with the gross area A (5.3.1); above
    // 3 % of steel the concrete counts without the steel's area, An = A − A's.
    const double demand = gamma0 * N / (0.9 * phi);  // kN
    Asc = (demand - 1000.0 * A * fcd) / fsdc * 0.001;
    const bool aboveNetLimit = Exceeds(Asc, kNetAreaRatio * A);
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep(
                "", "A′_s", "(γ_0N_d/(0.9φ) − 10^3f_{cd}A)/(10^3f′_{sd})",
                Substitute("($×$/(0.9×$) − 10^3×$×$)/(10^3×$)", {gamma0, N, phi, fcd, A, fsdc}),
                Asc, "m²", kClause,
                aboveNetLimit ? i18n::TranslateFormat("配筋率 {1}% > 3%：A 改用 A_n = A − A′_s 重算",
                                                      {Num(Asc / A * 100, 3)})
                : Asc > 0     ? "由 γ_0N_d ≤ 0.9φ(f_{cd}A + f′_{sd}A′_s) 求得，配筋率不大于3%，A 取毛截面面积"
                              : "A′_s ≤ 0：混凝土即可承受轴力，计算不需纵向钢筋"));
        });
    }
    if (!aboveNetLimit) return;
    Asc = (demand - 1000.0 * A * fcd) / (fsdc - fcd) * 0.001;
    if (steps) {
        OffPath([=] {
            steps->Record(FormulaStep(
                "", "A′_s", "(γ_0N_d/(0.9φ) − 10^3f_{cd}A)/(10^3(f′_{sd} − f_{cd}))",
                Substitute("($×$/(0.9×$) − 10^3×$×$)/(10^3×($ − $))",
                           {gamma0, N, phi, fcd, A, fsdc, fcd}),
                Asc, "m²", kClause, "由 γ_0N_d ≤ 0.9φ(f_{cd}(A − A′_s) + f′_{sd}A′_s) 求得"));
        });
    }
}

void CAxialCompDesign::CalcBarCount() {
    // Bars of diameter d, rounded up from 1 % of a bar.
    n = BarCount(Asc, BarArea(d), 0.99);
    const bool negative = n && *n < 0;
    if (negative) n = 0;
    if (steps) {
        OffPath([=] {
            if (!n) {
                steps->Record(NoteStep("n", "钢筋根数无法计算", kClause));
            } else {
                steps->Record(FormulaStep(
                    "n", "n", "A′_s/(πd^2/4×10^{-6})",
                    Substitute("$/(π×$^2/4×10^{-6})", {Asc, double(d)}), *n, "", kClause,
                    negative ? "计算根数为负，取 0"
                             : "按整根向上取整（超出整根不足 0.01 根时不计）"));
            }
        });
    }
}

void CAxialCompDesign::MakeChecks() {
    checks.clear();
    if (!n) {
        // φ = 0 (no section, or a slenderness of 1000 or more) or a force
        // beyond any steel leaves no count.
        Check check;
        check.key = "bar_count";
        check.clause = "JTG D62-2004 5.3.1";
        check.status = CheckStatus::Fail;
        check.text = i18n::Translate("无法计算钢筋根数：截面尺寸为0、长细比过大或轴力过大");
        checks.push_back(check);
        return;
    }
    if (!(A > 0)) return;  // no section to take a share of
    checks.push_back(TotalSteelMinCheck(Asc, A, grade));
    // Concrete that carries N alone leaves no steel to limit.
    if (Asc > 0) checks.push_back(TotalSteelMaxCheck(Asc, A));
}

}  // namespace calc
