// The circular design of JTG 3362-2018: the section of 5.3.8 solved for α
// and As, η of 5.3.9 (2018).
#include <algorithm>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/circ_ecc_design.h"
#include "calc/code_threshold.h"
#include "calc/section_capacity.h"
#include "calc/step_record.h"
#include "codedata/tables.h"
#include "i18n/translate.h"

namespace calc {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr const char* kSectionClause = "JTG 3362-2018 5.3.8";
constexpr const char* kEtaClause = "JTG 3362-2018 5.3.9";
// α − αt = 3α − 1.25 changes sign here: the bars' net force turns from
// tension to compression.
constexpr double kAlphaNoNetSteel = 5.0 / 12.0;
// The least eccentricity of 5.3.9: 20 mm, and 1/30 of the diameter.
constexpr double kLeastEccentricity = 0.02;
constexpr double kLeastEccentricityShare = 1.0 / 30.0;
// The slenderness l0/(2r) beyond which η applies: l0/i > 17.5 with i = r/2.
constexpr double kSlenderCircle = 4.375;

// Recorded when PrepareSection2018 refuses the inputs, so before a search starts. kNoBracket is
// recorded later, once the residual at both ends of the bracket shows no change of sign.
constexpr const char* kNoSection =
    "截面或内力使任一 α 均不能满足两式（轴力为0、弯矩无穷大或钢筋圆周不在截面内）：无解";
constexpr const char* kNoBracket = "轴力与弯矩两式在 0 < α ≤ 1 内无共同解";

// The root of f between lo and hi, where f(lo) and f(hi) differ in sign or
// one is 0: TOMS 748 down to a few units of the last place.
template <class F>
double RootBetween(F f, double lo, double hi) {
    // The end values are computed once and handed on to the solver, which needs them to start. An
    // exact zero at an end is returned at once, so a root lying on the bracket's edge is not lost.
    const double fLo = f(lo);
    const double fHi = f(hi);
    if (fLo == 0) return lo;
    if (fHi == 0) return hi;
    // In and out: the most evaluations allowed, overwritten by the solver with the number used.
    // That number is not read here, so reaching the limit simply yields the middle of the bracket
    // so far.
    std::uintmax_t iterations = 200;
    const auto bracket = boost::math::tools::toms748_solve(
        f, lo, hi, fLo, fHi,
        boost::math::tools::eps_tolerance<double>(std::numeric_limits<double>::digits - 3),
        iterations);
    // The solver returns an interval around the root; its midpoint is the answer, written so that
    // it stays between the two ends.
    return bracket.first + (bracket.second - bracket.first) / 2;
}

}  // namespace

double CCircEccCompDesign::ZoneHeight2018(double angleRatio) const {
    // Height of a circular segment whose half angle is πα: 0 at α = 0, r at α = 0.5 and the full
    // 2r at α = 1.
    return r * (1.0 - std::cos(kPi * angleRatio));
}

bool CCircEccCompDesign::PrepareSection2018() {
    // Counts evaluations of the moment residual in SolveAlpha here, not grid points as in the 2004
    // scan.
    scanEvaluations = 0;
    e0Computed = M / N;
    // The diameter share governs above 2r = 0.6 m. For r = 0.5 it is 1.0/30 = 0.033 m, more than
    // the 20 mm.
    const double least = std::max(kLeastEccentricity, kLeastEccentricityShare * 2.0 * r);
    // A typed eccentricity that is no number stays one: the checks below say so.
    e0 = std::isnan(e0Computed) ? e0Computed : std::max(e0Computed, least);
    fcd = library.GetConcreteFcd(concrete);
    fsd = library.GetRebarFsd(steel);
    fsdc = library.GetRebarFsdc(steel);
    Es = library.GetRebarEs(steel);
    // The lambdas of SolveAlpha and AlphaOfForce read rs, fcd and fsd from the object, so this
    // method must run before either of them.
    rs = r - as;
    g = (r - as) / r;
    if (steps) {
        steps->Record({"", "f_{cd}", "", "", fcd, "MPa", "JTG D62-2004 3.1.4",
                       i18n::TranslateFormat("混凝土轴心抗压强度设计值，{1}", {concrete})});
        steps->Record(
            {"", "f_{sd}", "", "", fsd, "MPa", "JTG D62-2004 3.2.3",
             i18n::TranslateFormat("纵向钢筋抗拉强度设计值，{1}（圆形截面公式受压钢筋亦取 f_sd）",
                                   {steel})});
        steps->Record({"", "e_0", "M_d/N_d", Num(M) + "/" + Num(N), e0, "m", kEtaClause,
                       e0Computed < least
                           ? i18n::TranslateFormat(
                                 "计算值 {1} m 小于 max(20 mm, 2r/30) = {2} m：取 e0 = {2} m",
                                 {Num(e0Computed, 4), Num(least, 4)})
                           : "轴向力对截面重心的偏心距，不小于 20 mm 和 2r/30 的较大值",
                       4});
        steps->Record({"", "r_s", "r − a_s", Num(r) + " − " + Num(as), rs, "m", kSectionClause,
                       "纵向钢筋重心所在圆周的半径", 4});
    }
    // Needs e0 with its minimum applied, and comes before the checks because the finite test of
    // the moment includes η.
    CalcEta2018();
    const double area = kPi * r * r;
    // The factor 1000 turns MPa into kPa, so the products are in kN and kN·m. With N = 0, M/N is
    // infinite or not a number, and the product with e0 fails the test. A NaN radius or cover
    // fails the comparisons on rs, and as ≥ r fails rs > 0.
    return std::isfinite(1000.0 * fcd * area * r) && std::isfinite(gamma0 * N) &&
           std::isfinite(eta * gamma0 * N * e0) && std::isfinite(fsd) && fsd > 0 && rs > 0 &&
           rs <= r;
}

void CCircEccCompDesign::CalcEta2018() {
    // Sets l0, which ζ2 and the slenderness below read.
    TakeEffectiveLength(kEtaClause);
    const double h = 2.0 * r;
    // h0 = r + rs of a circle, which is 2r − as
    const double h0 = r + (r - as);
    if (steps) {
        steps->Record({"", "h_0", "r + r_s", Num(r) + " + " + Num(r - as), h0, "m", kEtaClause,
                       "圆形截面 h = 2r，h0 = r + rs", 4});
    }
    // Reaches 1 at e0/h0 = 0.8/2.7, about 0.296. The value before the cap is kept so that the step
    // can report it.
    zeta1 = 0.2 + 2.7 * e0 / h0;
    const double zeta1Computed = zeta1;
    if (zeta1 > 1) zeta1 = 1;
    // Falls below 1 only when l0/h exceeds 15; for stockier members the cap holds.
    zeta2 = 1.15 - 0.01 * l0 / h;
    const double zeta2Computed = zeta2;
    if (zeta2 > 1) zeta2 = 1;
    const double slenderness = l0 / h;
    const bool slender = Exceeds(slenderness, kSlenderCircle);
    if (steps) {
        steps->Record(
            {"", "l_0/h", "l_0/(2r)", Num(l0) + "/(2 × " + Num(r) + ")", slenderness, "",
             kEtaClause,
             CircularSlendernessNote(slenderness, slender), 3});
    }
    // Both ζ values are already stored here, although η = 1 does not use them.
    if (!slender) {
        eta = 1.0;
        if (steps) steps->Record({"", "η", "", "", eta, "", kEtaClause, "长细比未超限：η = 1", 4});
        return;
    }
    // e0 is at least 20 mm here, so the division is by a positive number. Example: r = 0.5, as =
    // 0.06, e0 = 0.1 and l0 = 8 give h0 = 0.94, ζ1 = 0.487, ζ2 capped from 1.07 to 1, and η = 1 +
    // 64 × 0.487/138.3 = 1.225.
    eta = 1.0 + slenderness * slenderness * zeta1 * zeta2 / (1300.0 * e0 / h0);
    if (steps) {
        steps->Record(
            {"", "ζ_1", "0.2 + 2.7e_0/h_0", "0.2 + 2.7 × " + Num(e0) + "/" + Num(h0), zeta1, "",
             kEtaClause,
             zeta1Computed > 1 ? i18n::TranslateFormat("计算值 {1} > 1：取 ζ1 = 1", {Num(zeta1Computed, 4)})
                               : "",
             4});
        steps->Record(
            {"", "ζ_2", "1.15 − 0.01l_0/h", "1.15 − 0.01 × " + Num(slenderness), zeta2, "",
             kEtaClause,
             zeta2Computed > 1 ? i18n::TranslateFormat("计算值 {1} > 1：取 ζ2 = 1", {Num(zeta2Computed, 4)})
                               : "",
             4});
        steps->Record({"", "η", "1 + (l_0/h)^2·ζ_1ζ_2/(1300e_0/h_0)",
                       "1 + " + Num(slenderness) + "^2 × " + Num(zeta1) + " × " + Num(zeta2) +
                           "/(1300 × " + Num(e0) + "/" + Num(h0) + ")",
                       eta, "", kEtaClause, "", 4});
    }
}

// Solves the force equation alone for a given bar area in m²; the moment is not looked at. It
// relies on the values left by PrepareSection2018.
double CCircEccCompDesign::AlphaOfForce(double area) const {
    const double force = gamma0 * N;
    const auto excess = [&](double a) {
        const CircularParts2018 parts = CircularSectionParts2018(a, r, rs, fcd, fsd);
        return parts.concreteN + parts.steelN * area - force;
    };
    // Nud grows with α, from the bars alone in tension at α = 0 to the
    // whole section in compression at α = 1.
    if (!(excess(0.0) <= 0 && excess(1.0) >= 0)) return std::numeric_limits<double>::quiet_NaN();
    return RootBetween(excess, 0.0, 1.0);
}

bool CCircEccCompDesign::SolveAlpha() {
    // Cleared first, so that an early return does not leave the result of an earlier run standing.
    solved = false;
    requiredAs = 0;
    if (!PrepareSection2018()) {
        if (steps) steps->Record(NoteStep("alpha", kNoSection, kSectionClause));
        return false;
    }
    const double force = gamma0 * N;
    const double moment = gamma0 * N * eta * e0;
    const auto parts = [&](double a) { return CircularSectionParts2018(a, r, rs, fcd, fsd); };
    // The moment equation with As of the force equation, times α − αt so
    // that it has no pole.
    const auto residual = [&](double a) {
        // From the force equation As = (force − Nc)/Ns. Put into Mc + As·Ms = moment and
        // multiplied by Ns, this gives the expression below, which stays finite where Ns = 0.
        const CircularParts2018 p = parts(a);
        ++scanEvaluations;
        return (p.concreteM - moment) * p.steelN + p.steelM * (force - p.concreteN);
    };
    // At α = 1 the whole concrete section is compressed, the most force it can carry without bars.
    const double concreteOnly = parts(1.0).concreteN;
    double lo = kAlphaNoNetSteel;
    double hi = 1.0;
    if (force < concreteOnly) {
        // The α at which the concrete alone carries γ0Nd; where the concrete
        // then carries the moment as well, no bars are needed.
        const double alphaN = RootBetween([&](double a) { return parts(a).concreteN - force; },
                                          0.0, 1.0);
        // requiredAs keeps the 0 set at the top; Calculate2018 then raises As to the minimum.
        if (parts(alphaN).concreteM >= moment) {
            alpha = requiredAlpha = alphaN;
            alphaT = CircularTensionShare(alpha);
            solved = true;
            if (steps) {
                steps->Record(
                    {"", "α", "", "", alpha, "", kSectionClause,
                     i18n::TranslateFormat("混凝土单独承受 γ0Nd 时 α = {1}，其抗弯 {2} kN·m ≥ "
                                           "γ0Ndηe0 = {3} kN·m：计算不需配筋",
                                           {Num(alpha, 5), Num(parts(alpha).concreteM, 1),
                                            Num(moment, 1)}),
                     5});
            }
            return true;
        }
        // alphaN may lie on either side of 5/12, so the ends are put in order.
        lo = std::min(alphaN, kAlphaNoNetSteel);
        hi = std::max(alphaN, kAlphaNoNetSteel);
    }
    // At alphaN the force term vanishes and the residual is (Mc − moment)·Ns, with Mc < moment. At
    // 5/12 Ns vanishes and it is Ms·(force − Nc). These two have opposite signs whichever end is
    // the lower, so a root lies between.
    const double fLo = residual(lo);
    const double fHi = residual(hi);
    // A NaN product fails the comparison too and is reported as no solution.
    if (!(fLo * fHi <= 0)) {
        if (steps) steps->Record(NoteStep("alpha", kNoBracket, kSectionClause));
        return false;
    }
    alpha = requiredAlpha = RootBetween(residual, lo, hi);
    alphaT = CircularTensionShare(alpha);
    const CircularParts2018 p = parts(alpha);
    // As from the equation whose bars' part is the larger here, the better
    // conditioned of the two (they agree at the root).
    const double forceShare = std::fabs(alpha - alphaT);
    const double momentShare = (std::sin(kPi * alpha) + std::sin(kPi * alphaT)) / kPi;
    requiredAs = forceShare >= momentShare ? (force - p.concreteN) / p.steelN
                                           : (moment - p.concreteM) / p.steelM;
    solved = std::isfinite(alpha) && std::isfinite(requiredAs);
    if (steps) {
        steps->Record(
            {"", "γ_0N_dηe_0", "γ_0N_d·η·e_0",
             Num(gamma0) + " × " + Num(N) + " × " + Num(eta) + " × " + Num(e0), moment, "kN·m",
             kSectionClause, "", 2});
        steps->Record(
            {solved ? "alpha" : "", "α", "", "", alpha, "", kSectionClause,
             i18n::TranslateFormat("γ0Nd = Nud 与 γ0Ndηe0 = Mud 联立消去 As，余一个 α 的方程；"
                                   "在 α = {1} 至 {2} 之间求根（TOMS 748 区间法）",
                                   {Num(lo, 5), Num(hi, 5)}),
             5});
        // 1.25 − 2α reaches 0 at α = 0.625, and the share of the tension bars is not allowed below
        // that.
        steps->Record({"", "α_t", "1.25 − 2α", "1.25 − 2 × " + Num(alpha, 5), alphaT, "",
                       kSectionClause, alpha > 0.625 ? "α > 0.625：取 αt = 0" : "", 5});
        steps->Record({"", "A_{s,req}",
                       forceShare >= momentShare
                           ? "[γ_0N_d − αf_{cd}A(1 − sin2πα/(2πα))]/[(α − α_t)f_{sd}]"
                           : "[γ_0N_dηe_0 − (2/3)f_{cd}Ar·sin^3πα/π]/[f_{sd}r_s(sinπα + sinπα_t)/π]",
                       forceShare >= momentShare
                           ? "(" + Num(force) + " − " + Num(p.concreteN) + ")/(" +
                                 Num(alpha - alphaT) + " × " + Num(fsd) + " × 10^3)"
                           : "(" + Num(moment) + " − " + Num(p.concreteM) + ")/(" +
                                 Num(fsd) + " × 10^3 × " + Num(rs) + " × " + Num(momentShare) +
                                 ")",
                       requiredAs, "m²", kSectionClause,
                       "两式所需的纵向钢筋面积（力以 kN、强度以 kPa 计）", 5});
    }
    return solved;
}

void CCircEccCompDesign::Calculate2018() {
    minimumReinforcement = false;
    minimumBarsGovern = false;
    governs = Governs::Forces;
    if (!SolveAlpha()) {
        // NaN and an empty n mark the absence of a result, so figures of an earlier design are not
        // mistaken for this one.
        rho = As = x = std::numeric_limits<double>::quiet_NaN();
        n.reset();
        hasReinforcement = false;
        return;
    }
    const double grossArea = kPi * r * r;
    const double ratioMin = MinimumRatio();
    // For r = 0.5 and a ratio of 0.5 %, this is 0.005 × π × 0.25 = 0.00393 m².
    minimumAs = ratioMin * grossArea;
    // Also the path for requiredAs = 0. requiredAs and requiredAlpha stay as solved, while As and
    // alpha now describe the section as built. At equality the forces are said to govern.
    if (requiredAs < minimumAs) {
        governs = Governs::MinimumRatio;
        minimumReinforcement = true;
        As = minimumAs;
        // The section as reinforced carries γ0Nd at its own α.
        alpha = AlphaOfForce(As);
        alphaT = CircularTensionShare(alpha);
    } else {
        // alpha and alphaT from SolveAlpha already belong to this area and need no second
        // solution.
        As = requiredAs;
    }
    rho = As / grossArea;
    if (steps) {
        steps->Record({"", "A_{s,min}", "ρ_{min}·πr^2",
                       Num(ratioMin) + " × π × " + Num(r) + "^2", minimumAs, "m²",
                       "JTG D62-2004 9.1.12",
                       i18n::TranslateFormat("全部纵向钢筋最小配筋率 {1}%（{2}）",
                                             {Num(ratioMin * 100, 1), concrete}),
                       5});
        if (minimumReinforcement) {
            steps->Record({"As", "A_s", "", "", As, "m²", "JTG D62-2004 9.1.12",
                           i18n::TranslateFormat(
                               "计算所需 {1} m² < 最小配筋面积：按构造配筋，最小配筋率控制",
                               {Num(requiredAs, 5)}),
                           5});
            steps->Record({"alpha", "α", "", "", alpha, "", kSectionClause,
                           "按构造配筋的截面承受 γ0Nd 时的 α", 5});
        } else {
            steps->Record({"As", "A_s", "", "", As, "m²", kSectionClause,
                           "计算所需 ≥ 最小配筋面积：承载力控制", 5});
        }
        steps->Record({"rho", "ρ", "A_s/(πr^2)", Num(As) + "/(π × " + Num(r) + "^2)", rho, "",
                       kSectionClause, "", 5});
    }
    // Taken only now because the minimum reinforcement may have moved alpha.
    x = ZoneHeight2018(alpha);
    if (steps) {
        steps->Record({"x", "x", "r(1 − cosπα)", Num(r) + " × (1 − cos(π × " + Num(alpha, 5) + "))",
                       x, "m", kSectionClause, "受压区混凝土弓形的高度"});
    }
    // At least the 8 bars of the formula's validity.
    CountBars(true);
    hasReinforcement = true;
}

}  // namespace calc
