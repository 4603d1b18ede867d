#pragma once
// Distribution width of a wheel load on a monolithic one-way deck slab: the
// strip b (parallel to the span) and a (perpendicular to it) that carries one
// wheel, for a wheel in the middle of the span, near a support, or on a
// cantilever. All lengths in metres.

#include <string>

#include "calc/check.h"
#include "calc/steps.h"

namespace calc {

class CSlabWidthCalc {
public:
    virtual ~CSlabWidthCalc() = default;

    // Writes b and a (and the cantilever values c and cantileverTooLong).
    void Calculate();

    // Inputs.
    double l = 0;   // computed span of the slab
    double h = 0;   // thickness of the deck pavement
    double t = 0;   // thickness of the slab
    double d = 0;   // distance between the centres of the outer wheels (0: one wheel)
    double x = 0;   // distance of the wheel from the support (2) or from the edge of the bottom slab (3)
    double a1 = 0;  // contact dimension of the wheel perpendicular to the span
    double b1 = 0;  // contact dimension of the wheel parallel to the span
    int wheelPosition = 1;  // 1 middle of the span, 2 at a support, 3 on a cantilever
    // Results.
    double b = 0;  // distribution width parallel to the span
    double a = 0;  // distribution width perpendicular to the span
    // Cantilever (position 3): distance c of the spread load's edge from the
    // root, and whether it exceeds the 2.5 m for which the rule holds. The
    // dialog warns when it does.
    double c = 0;
    bool cantileverTooLong = false;
    // Where Calculate() records its steps; null unless a report is being made.
    StepSink* steps = nullptr;

    // The cantilever rule's limit c ≤ 2.5 m (JTG D62-2004 4.1), position 3
    // only; the check carries no text (the dialog's template holds it).
    Check CantileverCheck() const;

    static constexpr double kCantileverLimit = 2.5;  // m

private:
    // Width of the wheel in the middle of the span, with the current inputs;
    // its steps under the key and symbol given (the result a itself, or the
    // bound of a wheel near the support).
    double MidSpanWidth(const std::string& key, const std::string& symbol) const;
};

}  // namespace calc
