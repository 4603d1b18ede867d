#pragma once
// Effective width of the flange of a box girder: the actual width b times the
// coefficient ρf (middle region of a span) or ρs (over a support), read from
// the code's two curves against b/l_i, with the theoretical span l_i set by
// the structure system; and the transition lengths a and c between the
// regions.

#include <array>
#include <string>

#include "calc/steps.h"

namespace calc {

class CBoxFlangeCalc {
public:
    static constexpr int kCurvePoints = 16;
    using Curve = std::array<double, kCurvePoints>;

    // Structure systems (m_system) and spans of a continuous beam (m_span).
    static constexpr int kSimplySupported = 1;
    static constexpr int kContinuous = 2;
    static constexpr int kCantilever = 3;
    static constexpr int kEndSpan = 1;
    static constexpr int kMiddleSpan = 2;

    // Fills the curve tables; every other field starts at 0.
    CBoxFlangeCalc();
    virtual ~CBoxFlangeCalc() = default;

    // Inputs m_l, m_b, m_system, m_span; writes every other field but the tables.
    void Calculate();

    // ρ read from one curve at the ratio b/l_i: 1.0 below the first point
    // (and for a ratio that is not a number), linear between the points,
    // the last point's ordinate above the last point (and for infinity).
    double GetRho(const Curve& ordinates, double ratio) const;

    // ρ at the distance s from the ρs end of a transition segment of total
    // length L, from the ρs and ρf of the last calculation.
    double InterpolateRho(double totalLength, double position) const;

    Curve m_ratioTable{};  // abscissae b/l_i of the curves
    Curve m_rhoSTable{};   // ρs at those abscissae
    Curve m_rhoFTable{};   // ρf at those abscissae
    double m_l = 0;        // calculation span l (input)
    double m_b = 0;        // actual flange width b (input)
    double m_l1 = 0;       // theoretical span for the middle region and the end support
    double m_l2 = 0;       // theoretical span for the intermediate supports
    double m_rhoS = 0;
    double m_rhoF = 0;
    double m_a = 0;        // transition length next to an end support
    double m_c = 0;        // transition length next to an intermediate support
    int m_system = 0;      // kSimplySupported, kContinuous, anything else: cantilever
    int m_span = 0;        // kEndSpan, anything else: middle span
    double m_ratioF = 0;   // b/l1
    double m_ratioS = 0;   // b/l2
    double m_widthS = 0;   // effective width over the support
    double m_widthF = 0;   // effective width at mid-span
    // Where Calculate() and InterpolateRho() record their steps; null unless
    // a report is being made.
    StepSink* steps = nullptr;

private:
    // Where a ratio falls on the curves: -1 below the first point (and for a
    // ratio that is not a number), 0 on the first point, k between the
    // points k − 1 and k, kCurvePoints beyond the last point.
    int CurveSegment(double ratio) const;
    // The steps of one ρ read from its curve.
    void RecordRho(const Curve& ordinates, double ratio, double rho, const std::string& key,
                   const std::string& name) const;

    void CalcSpans();
    void CalcRatios();
    void CalcRho();
    void CalcWidths();
    void CalcTransition();
};

}  // namespace calc
