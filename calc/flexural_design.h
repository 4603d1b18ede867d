#pragma once
// Reinforcement of a flexural member of rectangular or T section: the height
// of the compression zone from the design moment, the tension steel area and
// the number of bars. Lengths in m, forces in kN, moments in kN·m, strengths
// in MPa, steel area in m², bar diameter in mm.
//
// The owner assigns the inputs and runs, in this order: CalcZoneHeight(),
// ZoneHeightCheck(ξb), and when it holds CalcSteelArea() and CalcBarCount();
// MinimumRatioCheck(ftd) checks the steel that is designed or typed.
// Each records its steps into `steps` when it is set.

#include "calc/check.h"
#include "calc/steps.h"

namespace calc {

class CFlexuralDesign {
public:
    virtual ~CFlexuralDesign() = default;

    // h0, Mf and x; sets As and n to 0 first. A compression block that finds
    // no room in the section sets sectionTooSmall.
    void CalcZoneHeight();
    // Height x of the rectangular stress block of width w under moment M in
    // a section of height H (the steel stays at as from the bottom); 1000
    // (and sectionTooSmall) when the quadratic has no real root. web: the
    // block of the web below the flange, under Md − Mf (names the
    // quantities of its step only).
    double SolveZoneHeight(double M, double H, double w, bool web = false);
    // As from x.
    void CalcSteelArea();
    // n from As and d; not a number when the count cannot be computed.
    void CalcBarCount();
    // Bars typed by the user: n and their area As (the design is not rerun).
    void SetBarCount(int count);

    // ρ = As / (b·h0), the one-side tension steel ratio with b the web width.
    double ReinforcementRatio() const;
    // The least ρ for a concrete of ftd and a steel of fsd: 45·ftd/fsd %, at
    // least 0.20 % (JTG D62-2004 9.1.12).
    static double MinimumRatio(double ftd, double fsd);
    // The steel area of MinimumRatio over b·h0, m².
    double MinimumArea(double ftd) const;

    // ξ = x/h0 ≤ ξb (JTG D62-2004 5.2.1); status only, the text is the
    // owner's. ξb = 0 (a pair for which the code gives none) fails with no
    // limit. The status follows x ≤ ξb·h0 on the code's thresholds.
    Check ZoneHeightCheck(double xib) const;
    // ρ ≥ MinimumRatio (in %); not applicable without tension steel (As ≤ 0).
    Check MinimumRatioCheck(double ftd) const;

    // Inputs.
    double Md = 0;      // design moment of the combination
    double gamma0 = 0;  // γ0, importance factor of the bridge class
    double fsd = 0;     // design tensile strength of the steel
    double fcd = 0;     // design compressive strength of the concrete
    double bf = 0;      // b'f, width of the compression zone (flange)
    double b = 0;       // web width below the flange
    double h = 0;       // total height
    double hf = 0;      // h'f, flange thickness (0 for a rectangle)
    double as = 0;      // tension steel resultant to the tension edge
    double d = 0;       // bar diameter, mm
    // Results.
    double h0 = 0;      // effective depth
    double x = 0;       // height of the compression zone
    double Mf = 0;      // moment that the whole flange can carry
    double As = 0;      // required tension steel area, m²
    double n = 0;       // number of bars (a whole number)
    bool sectionTooSmall = false;  // the last CalcZoneHeight found no real root
    // Where the calculation records its steps; null unless a report is being made.
    StepSink* steps = nullptr;

private:
    // The clause of the section: 5.2.2 for a rectangle (h'f = 0), 5.2.3 for a T.
    const char* SectionClause() const;
};

}  // namespace calc
