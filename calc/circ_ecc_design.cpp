#include "calc/circ_ecc_design.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/bar_count.h"
#include "calc/code_threshold.h"
#include "calc/compression_checks.h"
#include "calc/section_capacity.h"
#include "calc/step_record.h"
#include "codedata/tables.h"

#include "i18n/translate.h"

namespace calc {
namespace {

constexpr double kPi = 3.141592653589793;
// The grid of the scan: ξ = i·0.00001 for i = 20000 … 150000.
constexpr int kFirstStep = 20000;
constexpr int kLastStep = 150000;
constexpr double kStep = 0.00001;
constexpr const char* kCircularClause = "JTG D62-2004 5.3.9";
constexpr const char* kEtaClause = "JTG D62-2004 5.3.10";
// Why a scan ends without ξ.
constexpr const char* kNoSection =
    "截面或内力使任一 ξ 均不能满足两式（轴力为0、弯矩无穷大或钢筋圆周不在截面内）：无解";
constexpr const char* kNoSignChange =
    "ξ 自 0.2 至 1.5 试算，弯矩平衡式的差值无变号：在此范围内无解";

}  // namespace

std::string CircularSlendernessNote(double slenderness, bool slender) {
    const std::string ratio = Num(slenderness, 3);
    return slender ? i18n::TranslateFormat(
                         "l0/h = {1} > 4.375（即 l0/i > 17.5，i = r/2）：应考虑偏心距增大系数 η",
                         {ratio})
                   : i18n::TranslateFormat(
                         "l0/h = {1} ≤ 4.375（即 l0/i ≤ 17.5，i = r/2）：不考虑偏心距增大，η = 1",
                         {ratio});
}

CCircEccCompDesign::CCircEccCompDesign() : steel("HRB335") {}

void CCircEccCompDesign::SetEdition(codedata::Edition value) {
    edition = value;
    library = codedata::CMaterialLib(value);
}

int CCircEccCompDesign::MinimumBars() const {
    return edition == codedata::Edition::jtg2018 ? kMinimumBars2018 : kMinimumBars;
}

void CCircEccCompDesign::Calculate() {
    if (edition == codedata::Edition::jtg2018) {
        Calculate2018();
        return;
    }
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
    // No steel needed for equilibrium (ρ ≤ 0: the concrete alone carries the
    // forces): the section gets the minimum of the code for compression
    // members and at least 6 bars on the circle.
    minimumReinforcement = rho <= 0;
    if (steps) {
        steps->Record(
            {minimumReinforcement ? "" : "rho", "ρ", "(γ_0N_d − A·r^2·f_{cd})/(C·r^2·f′_{sd})",
             "(" + Num(gamma0) + " × " + Num(N) + " − " + Num(A) + " × " + Num(r) + "^2 × " +
                 Num(fcd) + " × 10^3)/(" + Num(C) + " × " + Num(r) + "^2 × " + Num(fsdc) +
                 " × 10^3)",
             rho, "", kCircularClause, "由轴力平衡式求得（力以 kN、长度以 m、强度以 kPa 计）", 5});
    }
    if (minimumReinforcement) {
        const double computed = rho;
        rho = MinimumRatio();
        if (steps) {
            steps->Record({"rho", "ρ", "", "", rho, "", "JTG D62-2004 9.1.12",
                           i18n::TranslateFormat(
                               "计算 ρ = {1} ≤ 0，混凝土即可承担：按构造取全部纵筋最小配筋率（{2}）",
                               {Num(computed, 5), concrete}),
                           5});
        }
    }
    x = 2.0 * r * xi;
    if (steps) {
        steps->Record(
            {"x", "x", "2rξ", "2 × " + Num(r) + " × " + Num(xi), x, "m", kCircularClause, ""});
    }
    As = rho * r * r * kPi;
    if (steps) {
        steps->Record({"As", "A_s", "ρ·π·r^2", Num(rho) + " × π × " + Num(r) + "^2", As, "m²",
                       kCircularClause, ""});
    }
    CountBars(minimumReinforcement);
    hasReinforcement = true;
}

void CCircEccCompDesign::CountBars(bool atLeastMinimumBars) {
    const double barArea = BarArea(d);
    // bars: As over one bar's area plus 0.99
    n = BarCount(As, barArea, 0.99);
    const int fewest = MinimumBars();
    const bool raised = atLeastMinimumBars && n && *n < fewest;
    minimumBarsGovern = raised;
    if (steps) {
        steps->Record({"", "A_{s1}", "π·d^2/4", "π × " + Num(d) + "^2/4 × 10^{-6}", barArea, "m²",
                       kCircularClause, "一根钢筋的截面面积"});
        steps->Record({raised ? "" : "n", "n", "⌊A_s/A_{s1} + 0.99⌋",
                       "⌊" + Num(As) + "/" + Num(barArea) + " + 0.99⌋",
                       n ? static_cast<double>(*n) : std::numeric_limits<double>::quiet_NaN(), "",
                       kCircularClause, n ? "" : "钢筋根数超出可计之数"});
    }
    if (raised) {
        n = fewest;
        if (steps) {
            if (edition == codedata::Edition::jtg2018) {
                steps->Record({"n", "n", "", "", static_cast<double>(*n), "",
                               "JTG 3362-2018 5.3.8",
                               "圆形截面公式适用于纵筋不少于8根：取 n = 8"});
            } else {
                steps->Record({"n", "n", "", "", static_cast<double>(*n), "", "JTG D62-2004 9.6",
                               "按构造配筋：圆形截面纵筋不少于6根"});
            }
        }
    }
}

double CCircEccCompDesign::MinimumRatio() {
    return library.GetConcreteGrade(concrete) >= 50 ? kMinimumRatioFromC50 : kMinimumRatio;
}

bool CCircEccCompDesign::PrepareScan() {
    if (edition == codedata::Edition::jtg2018) return PrepareSection2018();
    scanEvaluations = 0;
    e0 = M / N;
    fcd = library.GetConcreteFcd(concrete);
    g = (r - as) / r;
    fsd = library.GetRebarFsd(steel);
    fsdc = library.GetRebarFsdc(steel);
    Es = library.GetRebarEs(steel);
    if (steps) {
        // the values of the code's tables, by grade
        steps->Record({"", "f_{cd}", "", "", fcd, "MPa", "JTG D62-2004 3.1.4",
                       i18n::TranslateFormat("混凝土轴心抗压强度设计值，{1}", {concrete})});
        steps->Record({"", "f_{sd}", "", "", fsd, "MPa", "JTG D62-2004 3.2.3",
                       i18n::TranslateFormat("纵向钢筋抗拉强度设计值，{1}", {steel})});
        steps->Record({"", "f′_{sd}", "", "", fsdc, "MPa", "JTG D62-2004 3.2.3",
                       i18n::TranslateFormat("纵向钢筋抗压强度设计值，{1}", {steel})});
        steps->Record({"", "E_s", "", "", Es, "MPa", "JTG D62-2004 3.2.4",
                       i18n::TranslateFormat("钢筋弹性模量，{1}", {steel})});
        steps->Record({"", "e_0", "M_d/N_d", Num(M) + "/" + Num(N), e0, "m", kCircularClause,
                       "轴向力对截面重心的偏心距", 4});
        steps->Record({"", "g", "(r − a_s)/r", "(" + Num(r) + " − " + Num(as) + ")/" + Num(r), g,
                       "", kCircularClause, "纵向钢筋所在圆周的半径与截面半径之比", 4});
    }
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
    if (steps) {
        const std::string xiText = Num(xi, 5);
        steps->Record(
            {"xi", "ξ", "", "", xi, "", kCircularClause,
             i18n::TranslateFormat(
                 "γ0Nd = A·r²·fcd + C·ρ·r²·f′sd 与 γ0Nd·η·e0 = B·r³·fcd + D·ρ·g·r³·f′sd 联立消去 ρ，"
                 "ξ 自 0.2 至 1.5 按步长 0.00001 试算：在 ξ = {1} "
                 "处弯矩平衡式的差值首次变号（跨过 C = 0 的间断处不计），取该点",
                 {xiText}),
             5});
        const std::string at = i18n::TranslateFormat("ξ = {1} 时的截面系数", {xiText});
        steps->Record({"", "A", "", "", A, "", kCircularClause, at, 4});
        steps->Record({"", "B", "", "", B, "", kCircularClause, at, 4});
        steps->Record({"", "C", "", "", C, "", kCircularClause, at, 4});
        steps->Record({"", "D", "", "", D, "", kCircularClause, at, 4});
    }
    return true;
}

bool CCircEccCompDesign::NoRoot(const char* why) {
    solved = false;
    if (steps) steps->Record(NoteStep("xi", why, kCircularClause));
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
    if (!PrepareScan()) return NoRoot(kNoSection);
    Sample previous{};
    for (int i = kFirstStep; i <= kLastStep; ++i) {
        const Sample current = SampleAt(i);
        if (i > kFirstStep && IsRootStep(previous, current)) return Found(i);
        previous = current;
    }
    return NoRoot(kNoSignChange);
}

bool CCircEccCompDesign::FindXi() {
    if (!PrepareScan()) return NoRoot(kNoSection);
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
    return NoRoot(kNoSignChange);
}

void CCircEccCompDesign::TakeEffectiveLength(const char* clause) {
    library.m_length = l;
    library.m_endRestraint = restraint;
    library.CalcEffectiveLength();
    l0 = library.m_l0;
    if (steps) {
        // the restraint by its name in the list, unnamed for a code outside it
        std::string note(i18n::Translate("构件计算长度，计算长度系数 k 按两端约束（两端约束）取用"));
        for (const codedata::EndRestraint& entry : codedata::kEndRestraints) {
            if (entry.code == restraint) {
                note = i18n::TranslateFormat("构件计算长度，计算长度系数 k 按两端约束（{1}）取用",
                                             {i18n::Translate(entry.text)});
            }
        }
        // the factor of the restraint, as the product shows it
        const std::string factor = l != 0 ? Num(l0 / l) : "k";
        steps->Record({"", "l_0", "k·l", factor + " × " + Num(l), l0, "m", clause, note, 3});
    }
}

void CCircEccCompDesign::CalcEta() {
    TakeEffectiveLength(kEtaClause);
    // h = 2r, h0 = 2r − as for a circle
    const double h0 = 2.0 * r - as;
    if (steps) {
        steps->Record({"", "h_0", "2r − a_s", "2 × " + Num(r) + " − " + Num(as), h0, "m",
                       kEtaClause, "圆形截面 h = 2r", 4});
    }
    // factor of the eccentricity, at most 1
    zeta1 = 0.2 + 2.7 * e0 / h0;
    const double zeta1Computed = zeta1;
    if (zeta1 > 1) zeta1 = 1;
    // factor of the slenderness, at most 1
    zeta2 = 1.15 - 0.005 * l0 / r;
    const double zeta2Computed = zeta2;
    if (zeta2 > 1) zeta2 = 1;
    if (steps) {
        steps->Record(
            {"", "ζ_1", "0.2 + 2.7e_0/h_0", "0.2 + 2.7 × " + Num(e0) + "/" + Num(h0), zeta1, "",
             kEtaClause,
             zeta1Computed > 1 ? i18n::TranslateFormat("计算值 {1} > 1：取 ζ1 = 1", {Num(zeta1Computed, 4)})
                               : "",
             4});
        steps->Record(
            {"", "ζ_2", "1.15 − 0.01l_0/h", "1.15 − 0.01 × " + Num(l0) + "/(2 × " + Num(r) + ")",
             zeta2, "", kEtaClause,
             zeta2Computed > 1 ? i18n::TranslateFormat("计算值 {1} > 1：取 ζ2 = 1", {Num(zeta2Computed, 4)})
                               : "",
             4});
    }
    // η = 1 + (1/1400)·(h0/e0)·(l0/h)²·ζ1·ζ2 with h = 2r, h0 = 2r − as;
    // it applies when l0/i > 17.5, i = r/2 for a circle, that is l0/(2r) > 4.375;
    // a typed ratio on the limit (10.15 / 2.32) is on the limit, η = 1
    const double slenderness = l0 / (2.0 * r);
    const bool slender = Exceeds(slenderness, 4.375);
    if (steps) {
        steps->Record({"", "l_0/h", "l_0/(2r)", Num(l0) + "/(2 × " + Num(r) + ")", slenderness, "",
                       kEtaClause,
                       CircularSlendernessNote(slenderness, slender), 3});
    }
    if (slender) {
        eta = 1.0 + 0.0007142857142857143 * (h0 / e0) * (slenderness * slenderness) * zeta1 * zeta2;
        if (steps) {
            steps->Record({"", "η", "1 + (1/1400)·(h_0/e_0)·(l_0/h)^2·ζ_1·ζ_2",
                           "1 + (1/1400) × (" + Num(h0) + "/" + Num(e0) + ") × " +
                               Num(slenderness) + "^2 × " + Num(zeta1) + " × " + Num(zeta2),
                           eta, "", kEtaClause, "", 4});
        }
    } else {
        eta = 1.0;
        if (steps) steps->Record({"", "η", "", "", eta, "", kEtaClause, "长细比未超限：η = 1", 4});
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
    if (steps) {
        steps->Record({"rho", "ρ", "", "", rho, "", kCircularClause, "配筋率按输入值复核", 5});
    }
    As = kPi * r * r * rho;
    if (steps) {
        steps->Record({"As", "A_s", "ρ·π·r^2", Num(rho) + " × π × " + Num(r) + "^2", As, "m²",
                       kCircularClause, ""});
    }
    CountBars(false);
    hasReinforcement = true;
}

void CCircEccCompDesign::CalcFromBarCount(int count) {
    n = count;
    const double barArea = BarArea(d);
    As = count * barArea;
    rho = As / (kPi * r * r);
    if (steps) {
        steps->Record({"n", "n", "", "", static_cast<double>(count), "", kCircularClause,
                       "钢筋根数按输入值复核"});
        steps->Record({"", "A_{s1}", "π·d^2/4", "π × " + Num(d) + "^2/4 × 10^{-6}", barArea, "m²",
                       kCircularClause, "一根钢筋的截面面积"});
        steps->Record({"As", "A_s", "n·A_{s1}", Num(count) + " × " + Num(barArea), As, "m²",
                       kCircularClause, ""});
        steps->Record({"rho", "ρ", "A_s/(π·r^2)", Num(As) + "/(π × " + Num(r) + "^2)", rho, "",
                       kCircularClause, "", 5});
    }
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
        minimum.text = i18n::Translate("按构造配筋");
    }
    result.push_back(minimum);
    if (n) {
        const bool of2018 = edition == codedata::Edition::jtg2018;
        Check bars;
        bars.key = "bar_min";
        bars.clause = of2018 ? "JTG 3362-2018 5.3.8" : "JTG D62-2004 9.6";
        bars.symbol = "n";
        bars.value = *n;
        bars.limit = MinimumBars();
        bars.relation = "≥";
        bars.decimals = 0;
        const bool enough = *n >= MinimumBars();
        bars.status = enough ? CheckStatus::Ok : CheckStatus::Fail;
        if (of2018) {
            bars.text = enough ? i18n::Translate("纵筋根数不少于8根")
                               : i18n::Translate("纵筋少于8根：圆形截面承载力公式不适用");
        } else {
            bars.text = enough ? i18n::Translate("纵筋根数不少于6根") : i18n::Translate("圆形截面纵筋不应少于6根");
        }
        result.push_back(bars);
    }
    result.push_back(TotalSteelMaxCheck(As, grossArea));
    return result;
}

}  // namespace calc
