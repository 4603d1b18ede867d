#pragma once
// Shear reinforcement of an inclined section of a flexural member: the
// design shear is shared between concrete with stirrups and bent-up bars.
// Given the share of concrete and stirrups the stirrup spacing follows, or
// given the spacing the share follows; the bent-up bars take the remainder.
// Units: kN, mm, mm², MPa. Each step records into `steps` when it is set.
//
// The formulas are those of both editions (JTG D62-2004 5.2.7–5.2.11, JTG
// 3362-2018 5.2.9–5.2.13 with the same constants); the editions differ in
// how a shear on a section limit reads (see `edition`), in the least
// stirrup ratio the owner passes, and in the clause numbers, which the
// owner's dialog renumbers.

#include <optional>
#include <string>

#include "calc/check.h"
#include "calc/steps.h"
#include "codedata/edition.h"

namespace calc {

class CShearDesign {
public:
    virtual ~CShearDesign() = default;

    // Computes h0; true when detailing stirrups alone suffice.
    bool NeedsOnlyDetailing();
    // Upper limit of the section; false when the section must be enlarged
    // (the caller tells the user). Under JTG D62-2004 both limits are
    // strict, an input on the limit (within the rounding of typed decimals)
    // included in neither; under JTG 3362-2018 both read "≤" as the text
    // writes them: a shear on the upper limit is carried, one on the lower
    // limit needs detailing stirrups only.
    bool CheckSectionSize() const;
    // Stirrup spacing from the least stirrup ratio, a fraction (the value of
    // the stirrup steel in the edition's table: codedata's stirrup minima);
    // the note of its step names the steel ("HPB300 箍筋").
    void CalcDetailingSpacing(double leastRatio, const std::string& note);
    // sv from the share xis.
    void CalcStirrupSpacing();
    // Mode 1 (xis given): Vcs and Vsb. Mode 2 (sv given): Vcs, xis and Vsb.
    void SplitShear(int mode);
    // Asb and nb; none needed (0) when concrete and stirrups carry the whole
    // shear, none computable (nb empty) for a bend angle with sin θ = 0.
    void CalcBentBars();

    // The checks of the code, status and numbers only (the owner adds the
    // text). Each reads the inputs and h0 of NeedsOnlyDetailing().
    // γ0·Vd ≤ 0.51e-3·√fcu,k·b·h0 (JTG D62-2004 5.2.9, JTG 3362-2018
    // 5.2.11), in kN.
    Check SectionUpperCheck() const;
    // γ0·Vd ≤ 0.50e-3·α2·ftd·b·h0 (5.2.10; 2018 5.2.12): 按构造 when it
    // holds, else not applicable (stirrups by calculation).
    Check SectionLowerCheck() const;
    // ξs ≥ 60 %, the least share of concrete and stirrups (5.2.11; 2018 5.2.13).
    Check ShareCheck() const;
    // The spacing at which the stirrups give a least ratio (a fraction), mm.
    double MinimumRatioSpacing(double leastRatio) const;
    // ρsv = Asv/(sv·b) ≥ the least ratio, in %; 按构造 when the spacing was
    // set by the minimum (detailing alone).
    Check StirrupRatioCheck(double leastRatio, bool byDetailing) const;
    // sv ≤ min(h/2, 400 mm) (9.3.13; 2018 9.3.12).
    Check StirrupSpacingCheck() const;

    // Inputs.
    // The edition whose reading of the section limits applies.
    codedata::Edition edition = codedata::kDefaultEdition;
    double Vd = 0;      // design shear force, kN
    double gamma0 = 0;  // importance factor of the bridge class
    double fsd = 0;     // design strength of the main steel (bent-up bars), MPa
    double fsv = 0;     // design strength of the stirrup steel, MPa
    double fcd = 0;     // design compressive strength of the concrete, MPa
    double ftd = 0;     // design tensile strength of the concrete, MPa
    double fcuk = 0;    // cube strength f_cu,k: the number of the grade (30 for C30), MPa
    double b = 0;       // width of the rectangle, or web width of a T or I section
    double h = 0;       // section height
    double nl = 0;      // number of longitudinal bars through the section
    double nsv = 0;     // number of stirrup legs
    double as = 0;      // distance from the resultant of the tension steel to the tension edge
    double dsv = 0;     // stirrup diameter
    double d = 0;       // diameter of the main bars (also the bent-up bars)
    double alpha1 = 0;  // moments of different sign: 0.9 at an intermediate support, else 1.0
    double alpha2 = 1.0;  // always 1.0
    double alpha3 = 0;  // compression flange: 1.0 rectangular, else 1.1
    double theta = 0;   // bend angle of the bent-up bars, degrees
    double xis = 0;     // share of Vd carried by concrete and stirrups, percent (input of mode 1)
    // Intermediate values and results.
    double h0 = 0;      // effective depth h - as
    double sv = 0;      // stirrup spacing (result of mode 1, input of mode 2)
    double As = 0;      // area of the longitudinal steel
    double Asv = 0;     // area of one stirrup set
    double Asb = 0;     // required area of bent-up steel
    std::optional<int> nb = 0;  // number of bent-up bars; none when not computable
    double Vcs = 0;     // shear carried by concrete and stirrups
    double Vsb = 0;     // shear left to the bent-up bars
    double rhosv = 0;   // stirrup ratio Asv/(sv·b)
    double P = 0;       // longitudinal steel percentage, at most 2.5
    // Where the calculation records its steps; null unless a report is being made.
    StepSink* steps = nullptr;

private:
    void CalcSteelPercentage();
    void CalcStirrupArea();
    // γ0·Vd within a section limit as the edition reads it (see CheckSectionSize).
    bool WithinSectionLimit(double force, double limit) const;
    // The relation a shear within / beyond a section limit is written with.
    const char* WithinRelation() const;
    const char* BeyondRelation() const;
};

}  // namespace calc
