#include "calc/box_flange.h"

#include "calc/code_threshold.h"

namespace calc {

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

double CBoxFlangeCalc::GetRho(const Curve& ordinates, double ratio) const {
    // Below the first point, and a ratio that is not a number: no reduction.
    if (!AtLeast(ratio, m_ratioTable[0])) return 1.0;
    if (AtMost(ratio, m_ratioTable[0])) return ordinates[0];
    for (int k = 1; k < kCurvePoints; ++k) {
        if (m_ratioTable[k] >= ratio) {
            const double x0 = m_ratioTable[k - 1];
            const double x1 = m_ratioTable[k];
            return ordinates[k - 1] + (ratio - x0) / (x1 - x0) * (ordinates[k] - ordinates[k - 1]);
        }
    }
    // Beyond the curve (the widths then no longer use ρ): its last ordinate.
    return ordinates[kCurvePoints - 1];
}

double CBoxFlangeCalc::InterpolateRho(double totalLength, double position) const {
    // Linear change of ρ along a transition segment, from ρs to ρf.
    return m_rhoS + position / totalLength * (m_rhoF - m_rhoS);
}

void CBoxFlangeCalc::CalcSpans() {
    if (m_system == kSimplySupported) {
        m_l1 = m_l;
        m_l2 = m_l;
    } else if (m_system == kContinuous) {
        if (m_span == kEndSpan) {
            // End span: 0.8·l for the middle region and the end support; the
            // intermediate support takes 0.2·(l + l) of two equal adjacent spans.
            m_l1 = 0.8 * m_l;
            m_l2 = 0.4 * m_l;
        } else {
            // Middle span: 0.6·l for the middle region, 0.2·(l + l) at the supports.
            m_l1 = 0.6 * m_l;
            m_l2 = 0.4 * m_l;
        }
    } else {
        // Cantilever: 1.5 times the cantilever length.
        m_l1 = 1.5 * m_l;
        m_l2 = 1.5 * m_l;
    }
}

void CBoxFlangeCalc::CalcRatios() {
    m_ratioF = m_b / m_l1;
    m_ratioS = m_b / m_l2;
}

void CBoxFlangeCalc::CalcRho() {
    m_rhoF = GetRho(m_rhoFTable, m_ratioF);
    m_rhoS = GetRho(m_rhoSTable, m_ratioS);
}

void CBoxFlangeCalc::CalcWidths() {
    // b_mf = ρf·b and b_ms = ρs·b; for b/l_i >= 0.7 the code's fixed widths
    // 0.173·l_i and 0.104·l_i. A ratio that is not a number takes ρ·b.
    m_widthF = AtLeast(m_ratioF, 0.7) ? 0.173 * m_l1 : m_rhoF * m_b;
    m_widthS = AtLeast(m_ratioS, 0.7) ? 0.104 * m_l2 : m_rhoS * m_b;
}

void CBoxFlangeCalc::CalcTransition() {
    // a = b, but not more than a quarter of the span; c = 0.1·l.
    m_a = m_b;
    if (0.25 * m_l < m_b) m_a = 0.25 * m_l;
    m_c = 0.1 * m_l;
}

}  // namespace calc
