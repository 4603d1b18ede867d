#include "calc/box_flange.h"

#include "calc/code_threshold.h"
#include "i18n/translate.h"

namespace calc {
namespace {

constexpr const char* kClause = "JTG D62-2004 4.2.3";

}  // namespace

CBoxFlangeCalc::CBoxFlangeCalc()
    : m_ratioTable{0.05, 0.075, 0.10, 0.125, 0.15, 0.20, 0.25, 0.30,
                   0.35, 0.40, 0.45, 0.50, 0.55, 0.60, 0.65, 0.70},
      m_rhoSTable{0.99, 0.80, 0.715, 0.635, 0.57, 0.455, 0.38, 0.33,
                  0.285, 0.255, 0.225, 0.205, 0.18, 0.17, 0.16, 0.15},
      // The ρf curve ends at 0.247 = 0.173/0.7, where the width rule for
      // b/l_i >= 0.7 (0.173·l_i) takes over without a step.
      m_rhoFTable{0.99, 0.97, 0.92, 0.875, 0.83, 0.725, 0.63, 0.545,
                  0.48, 0.425, 0.37, 0.33, 0.315, 0.285, 0.27, 0.247} {}

void CBoxFlangeCalc::Calculate() {
    CalcSpans();
    CalcRatios();
    CalcRho();
    CalcWidths();
    CalcTransition();
}

int CBoxFlangeCalc::CurveSegment(double ratio) const {
    if (!AtLeast(ratio, m_ratioTable[0])) return -1;
    if (AtMost(ratio, m_ratioTable[0])) return 0;
    for (int k = 1; k < kCurvePoints; ++k) {
        if (m_ratioTable[k] >= ratio) return k;
    }
    return kCurvePoints;
}

double CBoxFlangeCalc::GetRho(const Curve& ordinates, double ratio) const {
    const int k = CurveSegment(ratio);
    // Below the first point, and a ratio that is not a number: no reduction.
    if (k < 0) return 1.0;
    if (k == 0) return ordinates[0];
    // Beyond the curve (the widths then no longer use ρ): its last ordinate.
    if (k == kCurvePoints) return ordinates[kCurvePoints - 1];
    const double x0 = m_ratioTable[k - 1];
    const double x1 = m_ratioTable[k];
    return ordinates[k - 1] + (ratio - x0) / (x1 - x0) * (ordinates[k] - ordinates[k - 1]);
}

void CBoxFlangeCalc::RecordRho(const Curve& ordinates, double ratio, double rho,
                               const std::string& key, const std::string& name) const {
    // name: "f" or "s", the curve and the span it is read with.
    const std::string symbol = "ρ_" + name;
    const std::string ratioValue = Num(ratio, 5);
    const int k = CurveSegment(ratio);
    if (k > 0 && k < kCurvePoints) {
        const std::string ratioSymbol = "b_i/l_" + name;
        steps->Record({key, symbol, "ρ_A + (" + ratioSymbol + " − x_A)/(x_B − x_A) × (ρ_B − ρ_A)",
                       Num(ordinates[k - 1]) + " + (" + Num(ratio) + " − " +
                           Num(m_ratioTable[k - 1]) + ")/(" + Num(m_ratioTable[k]) + " − " +
                           Num(m_ratioTable[k - 1]) + ") × (" + Num(ordinates[k]) + " − " +
                           Num(ordinates[k - 1]) + ")",
                       rho, "", kClause,
                       i18n::TranslateFormat(
                           "bi/l{1} = {2}：在 ρ{1} 曲线的 A({3}, {4})、B({5}, {6}) 两点间线性内插",
                           {name, ratioValue, Num(m_ratioTable[k - 1], 3), Num(ordinates[k - 1], 3),
                            Num(m_ratioTable[k], 3), Num(ordinates[k], 3)})});
        return;
    }
    std::string note;
    if (k < 0) {
        note = ratio == ratio ? i18n::TranslateFormat("bi/l{1} = {2} < 0.05：不折减，取 1.0",
                                                      {name, ratioValue})
                              : i18n::TranslateFormat("bi/l{1} 无定值：不折减，取 1.0", {name});
    } else if (k == 0) {
        note = i18n::TranslateFormat("bi/l{1} = {2}：取 ρ{1} 曲线的首点", {name, ratioValue});
    } else {
        note = i18n::TranslateFormat(
            "bi/l{1} = {2} > 0.70：超出 ρ{1} 曲线，取其末点（有效宽度按 bi/li ≥ 0.7 的规定）",
            {name, ratioValue});
    }
    steps->Record({key, symbol, "", "", rho, "", kClause, note});
}

double CBoxFlangeCalc::InterpolateRho(double totalLength, double position) const {
    // Linear change of ρ along a transition segment, from ρs to ρf.
    const double rho = m_rhoS + position / totalLength * (m_rhoF - m_rhoS);
    if (steps) {
        steps->Record({"rho", "ρ", "ρ_s + s/L × (ρ_f − ρ_s)",
                       Num(m_rhoS) + " + " + Num(position) + "/" + Num(totalLength) + " × (" +
                           Num(m_rhoF) + " − " + Num(m_rhoS) + ")",
                       rho, "", kClause, "过渡段内 ρ 由 ρs 端线性变化至 ρf 端，s 自 ρs 端量起"});
    }
    return rho;
}

void CBoxFlangeCalc::CalcSpans() {
    if (m_system == kSimplySupported) {
        m_l1 = m_l;
        m_l2 = m_l;
        if (steps) {
            steps->Record({"l1", "l_f", "l", Num(m_l), m_l1, "m", kClause,
                           "简支梁：跨中区段的理论跨径取计算跨径"});
            steps->Record({"l2", "l_s", "l", Num(m_l), m_l2, "m", kClause,
                           "简支梁：支点区段的理论跨径取计算跨径"});
        }
    } else if (m_system == kContinuous) {
        if (m_span == kEndSpan) {
            // End span: 0.8·l for the middle region and the end support; the
            // intermediate support takes 0.2·(l + l) of two equal adjacent spans.
            m_l1 = 0.8 * m_l;
            m_l2 = 0.4 * m_l;
            if (steps) {
                steps->Record({"l1", "l_f", "0.8l", "0.8 × " + Num(m_l), m_l1, "m", kClause,
                               "连续梁边跨：跨中区段及边支点取该跨计算跨径的0.8倍"});
            }
        } else {
            // Middle span: 0.6·l for the middle region, 0.2·(l + l) at the supports.
            m_l1 = 0.6 * m_l;
            m_l2 = 0.4 * m_l;
            if (steps) {
                steps->Record({"l1", "l_f", "0.6l", "0.6 × " + Num(m_l), m_l1, "m", kClause,
                               "连续梁中跨：跨中区段取该跨计算跨径的0.6倍"});
            }
        }
        if (steps) {
            steps->Record({"l2", "l_s", "0.2 × (l + l)",
                           "0.2 × (" + Num(m_l) + " + " + Num(m_l) + ")", m_l2, "m", kClause,
                           "中间支点：取相邻两跨计算跨径之和的0.2倍，两跨按等跨计"});
        }
    } else {
        // Cantilever: 1.5 times the cantilever length.
        m_l1 = 1.5 * m_l;
        m_l2 = 1.5 * m_l;
        if (steps) {
            steps->Record({"l1", "l_f", "1.5l", "1.5 × " + Num(m_l), m_l1, "m", kClause,
                           "悬臂梁：理论跨径取悬臂长度的1.5倍"});
            steps->Record({"l2", "l_s", "1.5l", "1.5 × " + Num(m_l), m_l2, "m", kClause,
                           "悬臂梁：支点处同取悬臂长度的1.5倍"});
        }
    }
}

void CBoxFlangeCalc::CalcRatios() {
    m_ratioF = m_b / m_l1;
    m_ratioS = m_b / m_l2;
    if (steps) {
        steps->Record(
            {"", "b_i/l_f", "", Num(m_b) + "/" + Num(m_l1), m_ratioF, "", kClause, "", 5});
        steps->Record(
            {"", "b_i/l_s", "", Num(m_b) + "/" + Num(m_l2), m_ratioS, "", kClause, "", 5});
    }
}

void CBoxFlangeCalc::CalcRho() {
    m_rhoF = GetRho(m_rhoFTable, m_ratioF);
    m_rhoS = GetRho(m_rhoSTable, m_ratioS);
    if (steps) {
        RecordRho(m_rhoFTable, m_ratioF, m_rhoF, "rhoF", "f");
        RecordRho(m_rhoSTable, m_ratioS, m_rhoS, "rhoS", "s");
    }
}

void CBoxFlangeCalc::CalcWidths() {
    // b_mf = ρf·b and b_ms = ρs·b; for b/l_i >= 0.7 the code's fixed widths
    // 0.173·l_i and 0.104·l_i. A ratio that is not a number takes ρ·b.
    const bool wideF = AtLeast(m_ratioF, 0.7);
    const bool wideS = AtLeast(m_ratioS, 0.7);
    m_widthF = wideF ? 0.173 * m_l1 : m_rhoF * m_b;
    m_widthS = wideS ? 0.104 * m_l2 : m_rhoS * m_b;
    if (steps) {
        if (wideF) {
            steps->Record({"bmf", "b_{mf}", "0.173l_f", "0.173 × " + Num(m_l1), m_widthF, "m",
                           kClause, "bi/lf ≥ 0.7：跨中有效宽度取 0.173lf"});
        } else {
            steps->Record({"bmf", "b_{mf}", "ρ_f·b_i", Num(m_rhoF) + " × " + Num(m_b), m_widthF,
                           "m", kClause, "跨中有效宽度"});
        }
        if (wideS) {
            steps->Record({"bms", "b_{ms}", "0.104l_s", "0.104 × " + Num(m_l2), m_widthS, "m",
                           kClause, "bi/ls ≥ 0.7：支点有效宽度取 0.104ls"});
        } else {
            steps->Record({"bms", "b_{ms}", "ρ_s·b_i", Num(m_rhoS) + " × " + Num(m_b), m_widthS,
                           "m", kClause, "支点有效宽度"});
        }
    }
}

void CBoxFlangeCalc::CalcTransition() {
    // a = b, but not more than a quarter of the span; c = 0.1·l.
    const double quarterSpan = 0.25 * m_l;
    const bool quarterGoverns = quarterSpan < m_b;
    m_a = quarterGoverns ? quarterSpan : m_b;
    m_c = 0.1 * m_l;
    if (steps) {
        const bool continuous = m_system == kContinuous;
        const bool middleSpan = continuous && m_span != kEndSpan;
        // A middle span has no end support: its transition a is stated but not used.
        if (quarterGoverns) {
            const std::string note =
                middleSpan ? i18n::TranslateFormat(
                                 "bi = {1} m > 0.25l：边支点过渡段取 0.25l（中跨无边支点，不用）",
                                 {Num(m_b, 2)})
                           : i18n::TranslateFormat("bi = {1} m > 0.25l：边支点过渡段取 0.25l",
                                                   {Num(m_b, 2)});
            steps->Record({"a", "a", "0.25l", "0.25 × " + Num(m_l), m_a, "m", kClause, note});
        } else {
            const std::string note =
                middleSpan ? i18n::TranslateFormat(
                                 "bi ≤ 0.25l = {1} m：边支点过渡段取 bi（中跨无边支点，不用）",
                                 {Num(quarterSpan, 2)})
                           : i18n::TranslateFormat("bi ≤ 0.25l = {1} m：边支点过渡段取 bi",
                                                   {Num(quarterSpan, 2)});
            steps->Record({"a", "a", "b_i", Num(m_b), m_a, "m", kClause, note});
        }
        steps->Record(
            {"c", "c", "0.1l", "0.1 × " + Num(m_l), m_c, "m", kClause,
             continuous ? "中间支点过渡段" : "中间支点过渡段（仅用于连续梁，本体系不用）"});
    }
}

}  // namespace calc
