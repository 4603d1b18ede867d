#pragma once
// Longitudinal reinforcement of a rectangular or T-shaped member under
// eccentric compression (flange on the compression side), in the edition of
// its library (steel "HRB335" unless the owner names another):
// large or small eccentricity, the height of the compression zone, the
// tension steel As, the compression steel A's and the bar counts. Symmetric
// (As = A's) and asymmetric reinforcement, and a mode in which A's is given.
//
// Units: kN, kN·m, m, m², MPa; bar diameters in mm. MPa·m² becomes kN by the
// factor 1000, kN/MPa becomes m² by 0.001.

#include <optional>
#include <string>

#include "calc/check.h"
#include "calc/crack_ecc_compression.h"
#include "calc/steps.h"
#include "codedata/material_lib.h"

namespace calc {

class CRectEccCompDesign {
public:
    CRectEccCompDesign() = default;
    virtual ~CRectEccCompDesign() = default;

    // Runs the whole design from the inputs. Afterwards read hasResult,
    // message, x, type, As, AsPrime, n, nPrime and l0, smallEccNotice and
    // checks.
    void Calculate();
    // The start of Calculate() that a check of given steel needs as well:
    // the notices cleared, the inputs checked (false, with hasResult false
    // and the reason in message, when they admit no design: the results
    // are emptied then), then the eccentricity with η, the effective
    // length and the materials, with their steps; the steel stays as it was.
    bool PrepareSection();

    // The given-steel mode for one computation: A's of count compression
    // bars of diameter dPrime (given = 1).
    void GiveCompressionBars(int count);
    // A tension bar count typed back: n and As of that many bars of
    // diameter d; the design is not rerun.
    void SetTensionBars(int count);

    // The checks of the code on the steel shown, in the code's order: in the
    // 2018 edition the least concrete grade for the steel (3.1.2), the
    // relative compression zone against ξb (5.3.5), all longitudinal steel
    // against its minimum (9.1.12), each side against 0.2 % of the gross
    // section (9.1.12) and all steel against 5 % (9.6.1). Empty without a
    // result. A side whose equilibrium needs no steel is checked by its
    // notice ("受拉钢筋按构造配筋" …), which stands among the notices.
    Checks CodeChecks() const;

    // The crack check's inputs from the design: the edition, the bar
    // surface of the steel, the steel shown, the section, l0 and the
    // centroid distance, and the short-term and long-term actions given
    // (the cover c is the owner's).
    void PrepareCrackCheck(CEccCompressionCrack& crack, double Ms, double Ml, double Ns);

    // Gross area of the section, b·(h − h'f) + b'f·h'f, m².
    double GrossArea() const;
    // Radius of gyration of the gross section in the plane of bending, m:
    // h/√12 for the rectangle, √(I/A) of web and flange for the T shape.
    double RadiusOfGyration() const;

    // Distance from the centroid of the gross section to the tension steel,
    // for the crack check: h/2 − as for the rectangle; for the T shape the
    // centroid of the web b over h and the flange b'f over h'f on the
    // compression side.
    double CentroidToTensionSteel() const;

    // β and εcu of the rectangular stress block of a concrete grade; false
    // (and both left as they were) for a grade the table has not.
    static bool StressBlockOf(const std::string& concrete, double& beta, double& epsCu);

    // Texts of the eccentricity type.
    static const char* TypeText(int type);

    // --- inputs -------------------------------------------------------------
    double N = 0;        // design axial force N_d, kN
    double M = 0;        // design moment M_d, kN·m
    double d = 0;        // diameter of the tension bars, mm
    double dPrime = 0;   // d', diameter of the compression bars, mm
    double h = 0;        // total height of the section, m
    double as = 0;       // tension steel resultant to the tension edge, m
    double asPrime = 0;  // a's, compression steel resultant to the compression edge, m
    double l = 0;        // member length, m
    int restraint = 0;   // end-restraint code 1 … 4
    double b = 0;        // web width (the tension zone), m
    double bfPrime = 0;  // b'f, width of the compression zone (flange); b for a rectangle
    double hfPrime = 0;  // h'f, thickness of the compression flange; h for a rectangle
    double gamma0 = 0;   // structural-importance factor γ0
    int mode = 0;        // 1 symmetric reinforcement, 2 asymmetric
    std::string concreteName;
    std::string steelName = "HRB335";
    int given = 0;  // 1: A's given by the user, 2: A's designed
    int shape = 0;  // 1 rectangular, 2 T-shaped (non-rectangular)

    // --- results and intermediate values ------------------------------------
    double As = 0;              // tension steel, m²
    double AsPrime = 0;         // A's, compression steel, m² (an input when given = 1)
    double fcd = 0;             // concrete, design compressive strength, MPa
    double ftd = 0;             // concrete, design tensile strength, MPa
    double fsdPrime = 0;        // f'sd, steel, design compressive strength, MPa
    double fsd = 0;             // steel, design tensile strength, MPa
    double e0 = 0;              // M/N, m
    // e0 as η and e = η·e0 + h/2 − as take it: M/N, in the 2018 edition
    // not below 20 mm and h/30 (JTG 3362-2018 5.3.9), m.
    double e0Eta = 0;
    double i = 0;               // radius of gyration of the gross section, m
    double slenderness = 0;     // l0/h (2004) or l0/i (2018), against the threshold of η
    double h0 = 0;              // h − as, m
    double h0Prime = 0;         // h'0 = h − a's, m
    double e = 0;               // axial force to the tension steel, η·e0 + h/2 − as, m
    double l0 = 0;              // effective length, m
    double zeta1 = 0;           // ζ1, factors of the eccentricity amplification
    double zeta2 = 0;           // ζ2
    double eta = 0;             // η, eccentricity amplification factor
    double x = 0;               // height of the compression zone, m
    double beta = 0;            // factor of the rectangular stress block
    double epsCu = 0;           // εcu, ultimate compressive strain of the concrete
    double Es = 0;              // modulus of the steel, MPa
    double sigmaS = 0;          // σs, tension steel stress at small eccentricity, kPa
    double ePrime = 0;          // e' = h/2 − e0 − a's, m
    int type = 0;               // 1 small eccentricity, 2 large, 3 both or neither
    double xib = 0;             // ξb, limit relative height of the compression zone
    double xi = 0;              // ξ, relative height (symmetric small eccentricity)
    // Minimum reinforcement ratio of one side: 0.45·ftd/fsd ≥ 0.2 % in the
    // 2004 form (of b·h0 for the tension side of large eccentricity), 0.2 %
    // of the gross section in the 2018 form (JTG 3362-2018 9.1.12).
    double rhoMin = 0;
    std::optional<int> n;       // tension bars; empty (and a message) when the count does not fit an int
    std::optional<int> nPrime;  // compression bars; set by the owner when given = 1
    double AsL = 0;             // As of the large-eccentricity trial, m²
    double AsPrimeL = 0;        // A's of the large-eccentricity trial, m²
    bool largeValid = false;
    bool smallValid = false;
    double AsS = 0;         // As of the small-eccentricity trial, m²
    double AsPrimeS = 0;    // A's of the small-eccentricity trial, m²
    double xS = 0;          // x of the small-eccentricity trial, m
    double AsMin = 0;       // minimum tension steel of the current trial, m²
    double AsPrimeMin = 0;  // minimum compression steel, m²
    // Set by Calculate() when the owner must show the notice of the
    // given-steel mode (the member is of small eccentricity).
    bool smallEccNotice = false;
    // False when the inputs admit no design (a zero or negative size or
    // force): no result is to be shown, and message says why.
    bool hasResult = true;
    // What the owner shows the user after Calculate(), empty for nothing:
    // the notices of the design joined by "；".
    std::string message;
    // True when message reports a fault of the inputs or of the given steel
    // rather than a notice of the design.
    bool messageIsWarning = false;
    // η·e0, the amplified eccentricity (finite also at e0 = 0).
    double etaE0 = 0;
    // The checks of the last Calculate(): the notices of message, one check
    // each and in the same order, then CodeChecks(); without a ξb for the
    // concrete and steel (C75, C80 with HRB335) "xi_b" fails and says so.
    Checks checks;

    CMaterialLib library;

    // Where the design records its steps for the calculation report; null
    // unless a report is being made.
    StepSink* steps = nullptr;

    // SolveCubic looks at no more than this many steps of 0.01 m (x below
    // 10 000 m).
    static constexpr long kMaxCubicSteps = 1000000;

    // Largest root in (0, X) of a3·x³ + a2·x² + a1·x + a0 on a grid of
    // 0.01: the lower end of the last grid step whose ends have strictly
    // opposite signs, 0.01 for a change within the first step, 0 with none.
    // The roots are found by bisection between the turning points, so the
    // cost does not grow with X.
    static double SolveCubic(double a3, double a2, double a1, double a0, double X);

private:
    // The notices of the last design, one check each (the head of checks).
    Checks notices_;
    // The reason the inputs admit no design, empty when they do.
    std::string InputProblem() const;
    // A notice of the design: joined to message and listed as a check.
    void AddMessage(const std::string& key, CheckStatus status, const std::string& text,
                    bool warning);
    // The same with its text in the interface's language already.
    void AddShownMessage(const std::string& key, CheckStatus status, const std::string& shown,
                         bool warning);
    // A side that gets its detailing minimum: the notice as that side's check.
    void AddDetailingNotice(const char* key, const char* symbol, double area, const char* text);
    // The design of Calculate() after PrepareSection(), without its checks.
    void DesignSteel();
    // The asymmetric design: both trials, the selection, the minimum steel
    // where equilibrium needs none, and the bar counts.
    void DesignAsymmetric();
    // Shows the code's minimum for a side whose equilibrium needs no steel;
    // symmetric: both sides equal; compSteelGiven: A's stays as given.
    void ApplyDetailingMinimum(bool symmetric, bool compSteelGiven);
    void CalcEccentricity();
    void CalcMaterials();
    void CalcLargeEcc();
    void CalcSmallEcc();
    void SolveSmallEccCubic();
    void CalcSymmetric();
    void CalcGivenCompSteel();
    void CalcBarCount();
    void SelectAsymmetric();
    // The small-eccentricity design of the given-steel mode (the given A's
    // is discarded).
    void DesignGivenAsSmallEcc();

    // Width of the compression zone while it stays inside the flange.
    double CompressionWidth() const;
    bool IsTee() const { return shape == 2; }
    // The 2018 form of the minima: one side 0.2 % of the gross section
    // (JTG 3362-2018 9.1.12), also for the tension side of large eccentricity.
    bool MinimaOfGrossSection() const;
    // The section equations of the trials; each takes its flange form when
    // the compression zone reaches below the flange (x > h'f). Each records
    // its step under the key given (empty for a trial value no box shows)
    // with the note given.
    double CompSteelFromX(double xc, const char* key, const char* note) const;  // (E1)
    // (E2), (E3) with 0
    double TensionSteelFromX(double xc, double compSteel, const char* key, const char* note) const;
    // (E4), (E5) with 0; empty when no x up to h0 holds the moment (the
    // moment about the tension steel exceeds what the whole depth carries).
    std::optional<double> XFromCompSteel(double compSteel, const char* key, const char* note) const;
    // As from the moments about the compression steel, for x below 2·a's:
    // γ0·N·e's / (fsd·(h0 − a's)), e's = η·e0 − h/2 + a's.
    double TensionSteelAboutCompSteel(const char* key, const char* note) const;

    // The report's texts of the section's parts, in the form the branch of
    // the calculation takes: the formula in markup and the same with the
    // numbers. The gross area b·(h − h'f) + b'f·h'f.
    std::string GrossAreaFormula() const;
    std::string GrossAreaNumbers() const;
    // Force of the compression zone of height xc: f_cd·b·x, f_cd·b'f·x
    // within the flange, or f_cd·[b·x + (b'f − b)·h'f] when the zone takes
    // the flange form (beyondFlange, as the equation decides).
    std::string ZoneForceFormula(bool beyondFlange) const;
    std::string ZoneForceNumbers(double xc, bool beyondFlange) const;
    // Moment of the compression zone about the tension steel, in the same forms.
    std::string ZoneMomentFormula(bool beyondFlange) const;
    std::string ZoneMomentNumbers(double xc, bool beyondFlange) const;
    // The type of the member as a step (key "type"), with the reason.
    void RecordType(const std::string& reason) const;
    // The steps of the choice between the two trials of asymmetric design:
    // the type, and the x, A's and As taken.
    void RecordSelection() const;
    // A bar count with the area it holds.
    void RecordBarCount(const char* key, const char* symbol, const char* areaSymbol,
                        const char* diameterSymbol, double area, double diameter,
                        const std::optional<int>& count) const;
};

}  // namespace calc
