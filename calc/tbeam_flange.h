#pragma once
// Effective width of the compression flange of a T-girder: the smallest of
// the span, spacing and slab-thickness candidates for an inner girder, and
// for an outer girder half the inner width plus half the web plus the
// smaller of six times the mean cantilever thickness and the cantilever
// width. The calculation imposes no unit (the dialog works in metres).

#include "calc/steps.h"

namespace calc {

class CTBeamFlangeCalc {
public:
    virtual ~CTBeamFlangeCalc() = default;

    // Writes finalWidth and the three candidates.
    void Calculate();

    // Inputs.
    double l = 0;   // computed span (over a support: half the sum of the adjacent spans)
    double d = 0;   // girder spacing
    double b = 0;   // web width
    double bh = 0;  // haunch length
    double hf = 0;  // slab thickness at the end of the cantilever
    double hh = 0;  // slab thickness at the root of the haunch
    double w = 0;   // cantilever width (outer girder)
    int supportType = 0;   // 1 simply supported, 2 continuous
    int momentRegion = 0;  // continuous: 1 inner span, 2 end span, 3 over an intermediate support
    int flangeType = 0;    // 1 inner girder, 2 outer girder
    // Results.
    double finalWidth = 0;  // the effective flange width
    double result1 = 0;     // inner: span candidate; outer: width with the thickness limit
    double result2 = 0;     // inner: spacing d; outer: width with the cantilever limit
    double result3 = 0;     // inner: slab-thickness candidate; outer: not used (10000)
    // Where Calculate() records its steps; null unless a report is being made.
    StepSink* steps = nullptr;
};

}  // namespace calc
