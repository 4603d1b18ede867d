#pragma once
// Reinforcement of a circular member under an axial force and a bending
// moment, the longitudinal bars spread evenly along a circle near the
// surface. The axial resistance is A·r²·fcd + C·ρ·r²·f'sd and the moment
// resistance B·r³·fcd + D·ρ·g·r³·f'sd, with the section coefficients A, B, C,
// D as functions of the relative compression-zone height ξ; the design finds
// the ξ at which both equal γ0·N and γ0·N·η·e0 (JTG D62-2004 5.3.9, η of
// 5.3.10).
//
// Under JTG 3362-2018 the section follows 5.3.8 instead (calc/
// section_capacity.h: Nud and Mud of the angle ratio α of the compression
// zone): As is eliminated from γ0·N = Nud and γ0·N·η·e0 = Mud and the one
// equation left in α is solved by a bracketed root finder; As is then at
// least the minimum of 9.1.12, the bars at least the 8 of the formula's
// validity, and η is that of 5.3.9 (2018), e0 at least max(20 mm, 2r/30).
//
// Units: kN, kN·m, m, m², MPa; bar diameter in mm.

#include <optional>
#include <string>

#include "calc/check.h"
#include "calc/steps.h"
#include "codedata/material_lib.h"

namespace calc {

class CCircEccCompDesign {
public:
    CCircEccCompDesign();
    virtual ~CCircEccCompDesign() = default;

    // The edition the design follows, with the library of its tables; the
    // steel stays as it is (2004: HRB335; the owner of a 2018 design sets
    // the grade chosen).
    void SetEdition(codedata::Edition value);
    codedata::Edition edition = codedata::kDefaultEdition;

    // The whole design: FindXi, then ρ, As, x and the bar count at the ξ
    // found. Without a root ρ, As and x are not numbers and n has no value.
    void Calculate();
    // ρ, As, x and the bar count at the ξ of a scan that found a root, from
    // the coefficients that the scan left there. Where the force equation
    // needs no steel (ρ ≤ 0) the section gets the code's minimum instead:
    // ρ = MinimumRatio() and at least kMinimumBars bars.
    void DesignAtXi();

    // The minimum of all longitudinal steel of a compression member as a
    // share of the section: 0.5 %, from C50 on 0.6 % (JTG D62-2004, 9.1.12);
    // and the fewest bars on a circular section.
    double MinimumRatio();
    static constexpr double kMinimumRatio = 0.005;
    static constexpr double kMinimumRatioFromC50 = 0.006;
    static constexpr int kMinimumBars = 6;
    // The fewest bars for which the 2018 formulas hold (5.3.8, note).
    static constexpr int kMinimumBars2018 = 8;
    // The fewest bars of the edition, with its clause.
    int MinimumBars() const;

    // The scan for ξ: e0, fcd, g and the steel values, η, then ξ over the
    // grid 0.2, 0.20001, … 1.5; ξ is the upper end of the first step whose
    // residual changes sign. A step across which C changes sign or touches
    // zero is a pole of the residual, not a root, and is skipped. Returns
    // whether a root was found (also in `solved`); without one ξ keeps its
    // previous value and A, B, C, D are those of ξ = 1.5. Inputs for which no
    // ξ can be a root (a factor of the residual that is not finite — N = 0,
    // an infinite M —, or as ≥ r) end the scan before its first step, and
    // A, B, C, D keep their previous values.
    //
    // FindXi walks the grid in stretches of kStretch steps and looks at every
    // step of a stretch only where the residual or C may change sign within
    // it; FindXiStepByStep evaluates every step. Both give the same ξ and
    // leave the same coefficients (the tests compare them on many inputs).
    bool FindXi();
    bool FindXiStepByStep();
    // The values that the scan needs (e0, fcd, g, the steel's values, l0
    // and η, with their steps), which a check of given steel needs as well;
    // false when no ξ can be a root.
    bool PrepareScan();
    // Effective length l0 and the eccentricity amplification factor η.
    void CalcEta();
    // The section coefficients A, B, C, D at a relative height ξ.
    void CalcCoefficients(double trialXi);
    // The residual of the moment equation at the coefficients last computed,
    // with ρ taken from the force equation.
    double Residual() const;
    // Steps of the grid per stretch of FindXi.
    static constexpr int kStretch = 64;

    // --- JTG 3362-2018 ------------------------------------------------------
    // e0 (at least max(20 mm, 2r/30)), fcd, fsd, rs and η of 5.3.9; false
    // when no α can satisfy both equations (the inputs give no finite
    // factor, or as ≥ r). The check of given steel needs it as well.
    bool PrepareSection2018();
    // η of 5.3.9 (2018), from e0 and l0 of the inputs.
    void CalcEta2018();
    // l0 = k·l by the end restraint (both editions), its step under clause.
    void TakeEffectiveLength(const char* clause);
    // α and the As that satisfy both equations of 5.3.8 (`solved`), or
    // where the concrete alone carries the forces, As = 0 and α of the
    // concrete alone; requiredAs is the As found (0 in the latter case).
    // The equation left in α after As is eliminated,
    //   (Mc(α) − γ0Nd·η·e0)·Ns(α) + Ms(α)·(γ0Nd − Nc(α)) = 0
    // (c: the concrete's part, s: the bars' part per m² of As), is
    // continuous; it is bracketed between the α at which the concrete alone
    // carries γ0Nd and α = 5/12, where α − αt changes sign and As, which
    // grows from 0 at one end, becomes infinite; beyond the concrete's
    // whole capacity fcd·A the bracket is 5/12 … 1. The root is found by
    // Boost.Math's TOMS 748 (boost::math::tools::toms748_solve).
    bool SolveAlpha();
    // The α at which the section with the bars As carries γ0Nd (Nud is
    // increasing in α); NaN where none does.
    double AlphaOfForce(double area) const;
    // The 2018 design: SolveAlpha, then As at least the minimum of 9.1.12,
    // x, ρ and the bar count at least 8.
    void Calculate2018();
    // The 2018 zone height r·(1 − cos πα) of the compression zone.
    double ZoneHeight2018(double angleRatio) const;
    // The 2018 results.
    double alpha = 0;       // α, compression-zone angle over 2π
    double alphaT = 0;      // αt of the α found
    double rs = 0;          // radius of the bars' circle r − as, m
    double requiredAs = 0;  // As that the forces need, m² (≤ 0: none)
    double requiredAlpha = 0;  // α at which requiredAs satisfies both equations
    double minimumAs = 0;   // As of the minimum ratio, m²
    // What decided the reinforcement of a 2018 design.
    enum class Governs { Forces, MinimumRatio };
    Governs governs = Governs::Forces;
    // What decided the bar count: the area, or the fewest bars.
    bool minimumBarsGovern = false;

    // The checks of the reinforcement shown (designed, or from a typed ratio
    // or count): all steel against the minimum (9.1.12; "按构造配筋" where the
    // minimum is the result), the fewest bars on a circle, and all steel
    // against the upper limit (9.6.1). Empty without reinforcement.
    Checks ReinforcementChecks();

    // A reinforcement ratio typed back: n and As follow from it; ξ and x stay.
    void CalcFromRatio(double ratio);
    // A bar count typed back: ρ and As follow from it; ξ and x stay.
    void CalcFromBarCount(int count);

    // Inputs.
    double N = 0;              // design axial force, kN
    double M = 0;              // design moment, kN·m
    double r = 0;              // radius of the section, m
    double l = 0;              // member length, m
    std::string concrete;      // concrete grade name
    std::string steel;         // grade key; "HRB335" by the constructor (the 2004 steel)
    int restraint = 0;         // end-restraint code 1 … 4
    double d = 0;              // bar diameter, mm
    double as = 0;             // bar centres to the surface, m
    double gamma0 = 0;         // structural-importance factor
    // Material value.
    double fcd = 0;            // design compressive strength of the concrete, MPa
    // Results.
    double As = 0;             // steel area, m²
    std::optional<int> n;      // number of bars; no value for a non-finite area ratio
    double x = 0;              // compression-zone height 2·r·ξ, m
    double rho = 0;            // reinforcement ratio As/(π·r²)
    double l0 = 0;             // effective length, m
    double xi = 0;             // relative height of the compression zone
    // Working values.
    double g = 0;              // radius of the steel circle over r
    double Es = 0;             // modulus of the steel, MPa
    double fsdc = 0;           // design compressive strength of the steel f'sd, MPa
    double fsd = 0;            // design tensile strength of the steel, MPa
    double A = 0, B = 0, C = 0, D = 0;  // section coefficients at the last ξ evaluated
    double e0 = 0;             // M/N, m
    double eta = 0;            // eccentricity amplification factor η
    double e0Computed = 0;     // Md/Nd before the 2018 minimum, m
    double zeta1 = 0, zeta2 = 0;  // factors of η
    bool solved = false;       // the last FindXi found a root
    int scanEvaluations = 0;   // grid points the last scan evaluated
    // The force equation needed no steel and ρ, As and n are the minimum.
    bool minimumReinforcement = false;
    // ρ, As and n hold values: from a root, or from a typed ratio or count.
    bool hasReinforcement = false;
    // Where the calculation records its steps (the material values, e0, η,
    // the outcome of the scan with A, B, C, D at the ξ found, and ρ, As, n);
    // null unless a report is being made.
    StepSink* steps = nullptr;

    codedata::CMaterialLib library;

private:
    struct Sample {
        double F;  // residual
        double C;  // coefficient C, whose zeros are the residual's poles
    };
    Sample SampleAt(int step);
    // The ends of a scan, with the outcome for the steps: the ξ found (the
    // coefficients are those at it), or why there is none.
    bool Found(int step);
    bool NoRoot(const char* why);
    // The bar count of As and its steps: at least kMinimumBars where the
    // minimum of the code is the result (atLeastMinimumBars).
    void CountBars(bool atLeastMinimumBars);
};

// The note of the slenderness step of η, both editions: l0/h = l0/(2r)
// against 4.375 (l0/i against 17.5, i = r/2), and whether η applies.
std::string CircularSlendernessNote(double slenderness, bool slender);

}  // namespace calc
