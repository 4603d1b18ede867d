#include "calc/circ_ecc_design.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/bar_count.h"
#include "calc/compression_checks.h"
#include "calc/code_threshold.h"
#include "calc/section_capacity.h"

namespace calc {
namespace {

constexpr double kPi = 3.141592653589793;
// The grid of the scan: ξ = i·0.00001 for i = 20000 … 150000.
constexpr int kFirstStep = 20000;
constexpr int kLastStep = 150000;
constexpr double kStep = 0.00001;

}  // namespace

CCircEccCompDesign::CCircEccCompDesign() : steel("HRB335") {}

void CCircEccCompDesign::Calculate() {
    minimumReinforcement = false;
    if (!FindXi()) {
        rho = As = x = std::numeric_limits<double>::quiet_NaN();
        n.reset();
        hasReinforcement = false;
        return;
    }
    DesignAtXi();
}

void CCircEccCompDesign::DesignAtXi() {
    // ρ from the force equation at the ξ found
    rho = (gamma0 * N - 1000.0 * A * fcd * r * r) / C / r / r / fsdc * 0.001;
    x = 2.0 * r * xi;
    // No steel needed for equilibrium (ρ ≤ 0: the concrete alone carries the
    // forces): the section gets the minimum of the code for compression
    // members and at least 6 bars on the circle.
    minimumReinforcement = rho <= 0;
    if (minimumReinforcement) rho = MinimumRatio();
    As = rho * r * r * kPi;
    // bars: As over one bar's area plus 0.99
    n = BarCount(As, BarArea(d), 0.99);
    if (minimumReinforcement && n && *n < kMinimumBars) n = kMinimumBars;
    hasReinforcement = true;
}

double CCircEccCompDesign::MinimumRatio() {
    return library.GetConcreteGrade(concrete) >= 50 ? kMinimumRatioFromC50 : kMinimumRatio;
}

bool CCircEccCompDesign::PrepareScan() {
    scanEvaluations = 0;
    e0 = M / N;
    fcd = library.GetConcreteFcd(concrete);
    g = (r - as) / r;
    fsd = library.GetRebarFsd(steel);
    fsdc = library.GetRebarFsdc(steel);
    Es = library.GetRebarEs(steel);
    CalcEta();
    // The factors of the residual that do not depend on ξ. A factor that is
    // not a finite number makes the residual no number (or one infinity) at
    // every ξ, and a steel circle outside the section (g ≤ 0, as ≥ r) or
    // beyond it (g > 1) has no section coefficients: no ξ can be a root, and
    // both scans answer at once instead of evaluating the whole grid.
    const double concreteFactor = 1000.0 * fcd * r * r * r;
    const double forceFactor = gamma0 * N * r;
    const double momentTerm = eta * gamma0 * N * e0;
    return std::isfinite(concreteFactor) && std::isfinite(forceFactor) &&
           std::isfinite(momentTerm) && std::isfinite(fsd / Es) && std::isfinite(fsdc / Es) &&
           g > 0 && g <= 1;
}

CCircEccCompDesign::Sample CCircEccCompDesign::SampleAt(int step) {
    ++scanEvaluations;
    CalcCoefficients(step * kStep);
    return {Residual(), C};
}

bool CCircEccCompDesign::Found(int step) {
    xi = step * kStep;
    solved = true;
    return true;
}

bool CCircEccCompDesign::NoRoot() {
    solved = false;
    return false;
}

namespace {

// Whether a step from a to b is a root of the residual: a sign change that is
// not a pole (C changing sign, or zero, across the step).
template <class Sample>
bool IsRootStep(const Sample& a, const Sample& b) {
    const bool pole = a.C * b.C <= 0;
    return !pole && a.F * b.F < 0;
}

// Whether a function sampled at the two ends of a stretch may change sign
// within it: it does so at the ends, or comes near zero compared with how
// fast it changes there (a dip to zero and back between the ends).
bool MayCrossZero(double a, double b, double change) {
    if (!(a * b > 0)) return true;  // a sign change, a zero, or a value that is no number
    constexpr double kMargin = 8.0;
    return std::min(std::fabs(a), std::fabs(b)) <= kMargin * change;
}

}  // namespace

bool CCircEccCompDesign::FindXiStepByStep() {
    if (!PrepareScan()) return NoRoot();
    Sample previous{};
    for (int i = kFirstStep; i <= kLastStep; ++i) {
        const Sample current = SampleAt(i);
        if (i > kFirstStep && IsRootStep(previous, current)) return Found(i);
        previous = current;
    }
    return NoRoot();
}

bool CCircEccCompDesign::FindXi() {
    if (!PrepareScan()) return NoRoot();
    Sample start = SampleAt(kFirstStep);
    double previousChangeF = 0;
    double previousChangeC = 0;
    for (int first = kFirstStep; first < kLastStep;) {
        const int last = std::min(first + kStretch, kLastStep);
        const Sample end = SampleAt(last);
        const double changeF = std::fabs(end.F - start.F);
        const double changeC = std::fabs(end.C - start.C);
        // The neighbouring stretch's change guards against a stretch whose
        // ends happen to lie at equal values around a turning point.
        const bool mayHoldRoot =
            MayCrossZero(start.F, end.F, std::max(changeF, previousChangeF)) ||
            MayCrossZero(start.C, end.C, std::max(changeC, previousChangeC));
        if (mayHoldRoot) {
            Sample previous = start;
            for (int i = first + 1; i <= last; ++i) {
                const Sample current = i == last ? end : SampleAt(i);
                if (IsRootStep(previous, current)) {
                    // leave the coefficients of the ξ found, as the full scan does
                    CalcCoefficients(i * kStep);
                    return Found(i);
                }
                previous = current;
            }
            // the coefficients of the stretch's end, where the scan goes on
            CalcCoefficients(last * kStep);
        }
        previousChangeF = changeF;
        previousChangeC = changeC;
        start = end;
        first = last;
    }
    return NoRoot();
}

void CCircEccCompDesign::CalcEta() {
    library.m_length = l;
    library.m_endRestraint = restraint;
    library.CalcEffectiveLength();
    l0 = library.m_l0;
    // factor of the eccentricity, at most 1
    zeta1 = 0.2 + 2.7 * e0 / (2.0 * r - as);
    if (zeta1 > 1) zeta1 = 1;
    // factor of the slenderness, at most 1
    zeta2 = 1.15 - 0.005 * l0 / r;
    if (zeta2 > 1) zeta2 = 1;
    // η = 1 + (1/1400)·(h0/e0)·(l0/h)²·ζ1·ζ2 with h = 2r, h0 = 2r − as;
    // it applies when l0/i > 17.5, i = r/2 for a circle, that is l0/(2r) > 4.375;
    // a typed ratio on the limit (10.15 / 2.32) is on the limit, η = 1
    if (Exceeds(l0 / (2.0 * r), 4.375)) {
        const double slenderness = l0 / (2.0 * r);
        eta = 1.0 + 0.0007142857142857143 * ((2.0 * r - as) / e0) * (slenderness * slenderness) *
                        zeta1 * zeta2;
    } else {
        eta = 1.0;
    }
}

void CCircEccCompDesign::CalcCoefficients(double trialXi) {
    const CircularCoefficients c = CircularSectionCoefficients(trialXi, g, fsdc, fsd, Es);
    A = c.A;
    B = c.B;
    C = c.C;
    D = c.D;
}

double CCircEccCompDesign::Residual() const {
    // moment resistance minus γ0·N·η·e0, ρ eliminated with the force equation
    return 1000.0 * fcd * r * r * r * (A * D * g / C - B) - gamma0 * N * r * D * g / C +
           eta * gamma0 * N * e0;
}

void CCircEccCompDesign::CalcFromRatio(double ratio) {
    rho = ratio;
    As = kPi * r * r * rho;
    // bars: ρ·π·r² over one bar's area plus 0.99
    n = BarCount(As, BarArea(d), 0.99);
    hasReinforcement = true;
}

void CCircEccCompDesign::CalcFromBarCount(int count) {
    n = count;
    As = count * BarArea(d);
    rho = As / (kPi * r * r);
    hasReinforcement = true;
}

Checks CCircEccCompDesign::ReinforcementChecks() {
    Checks result;
    if (!hasReinforcement || !(r > 0)) return result;
    const double grossArea = kPi * r * r;
    const int grade = static_cast<int>(library.GetConcreteGrade(concrete));
    Check minimum = TotalSteelMinCheck(As, grossArea, grade);
    if (minimumReinforcement) {
        // The force equation needs no steel: the minimum is the result.
        minimum.status = CheckStatus::Detailing;
        minimum.text = "按构造配筋";
    }
    result.push_back(minimum);
    if (n) {
        Check bars;
        bars.key = "bar_min";
        bars.clause = "JTG D62-2004 9.6";
        bars.symbol = "n";
        bars.value = *n;
        bars.limit = kMinimumBars;
        bars.relation = "≥";
        bars.decimals = 0;
        const bool enough = *n >= kMinimumBars;
        bars.status = enough ? CheckStatus::Ok : CheckStatus::Fail;
        bars.text = enough ? "纵筋根数不少于6根" : "圆形截面纵筋不应少于6根";
        result.push_back(bars);
    }
    result.push_back(TotalSteelMaxCheck(As, grossArea));
    return result;
}

}  // namespace calc
