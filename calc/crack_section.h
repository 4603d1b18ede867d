#pragma once
// Crack width of rectangular, T and I sections: the base of the flexural,
// tension and eccentric-compression crack calculators. It holds the section
// and the member factor C3; each derived class sets C3 and owns the steel
// stress of its member kind.

#include "calc/crack_width.h"

namespace calc {

class CSectionCrackWidth : public CCrackWidthCalc {
public:
    // ρ = As / (b·h + (b'f − b)·h'f) on the total height, within the limits.
    void CalcReinfRatio() override;

    double bf = 0;  // b'f, width of the compression flange, m
    double b = 0;   // web width, m
    double h = 0;   // total height, m
    double hf = 0;  // h'f, flange thickness (0 for a rectangle), m
    double as = 0;  // distance from the resultant of the tension steel to the tension edge, m
    double C3 = 0;  // factor of the member kind, set by each derived constructor

protected:
    CSectionCrackWidth() = default;
    // The member kind whose C3 the code gives, for the report, set with C3.
    const char* memberKind = "";
    // What every member kind does once its steel stress is known: σss (in
    // kPa, as the stress calculators give it), C2, ρ and the crack width.
    // σss = 0 gives W = 0; nothing else is guarded (the flexural owner
    // guards its inputs itself).
    void CalcFromSteelStress(double sigmaKpa);
    // The same for the tension and compression members, whose owners read
    // `check`: W = 0 without tension steel or with σss ≤ 0 (the steel is not
    // pulled), and no width when σss or W is not finite.
    void CalcFromTensileSteelStress(double sigmaKpa);
    // The crack formula with the steel stress given in MPa.
    double CrackWidth(double sigmaMpa) const;
    // While recording: C3, which the member kind fixes.
    void RecordMemberFactor() const;
};

}  // namespace calc
