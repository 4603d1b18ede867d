#pragma once
// Reduction of the negative (hogging) moment over an intermediate support by
// the spread of the support reaction through the bearing and the depth of the
// girder, with a floor of nine tenths of the unreduced moment.

#include "calc/steps.h"

namespace calc {

class CNegMomentCalc {
public:
    virtual ~CNegMomentCalc() = default;

    void Calculate();

    // Inputs, in any consistent units (the dialog uses kN·m, m, kN, m; the
    // recorded steps name those units).
    double moment = 0;        // M, moment over the support before reduction
    double supportWidth = 0;  // b, width of the bearing along the girder
    double reaction = 0;      // R, support reaction
    double axisHeight = 0;    // h, height from the bearing to the centroid axis
    // Result.
    double reducedMoment = 0;  // M_e
    // Where Calculate() records its steps; null unless a report is being made.
    StepSink* steps = nullptr;
};

}  // namespace calc
