/*
 * Designs the tension and compression steel of a rectangular or T section under axial force and
 * bending, and can record each step for a report. Calculate first validates the input and derives
 * eccentricity, effective length and material values, then follows one of three routes:
 * compression bars given, symmetric steel, or two trials (large and small eccentricity) of which
 * one result, or the larger areas, is kept. The routes pass their results through members such as
 * x, As, AsPrime and type, so the order of calls matters: type must be set before the detailing
 * minimum is applied, and that must precede the bar count. Lengths are in m, forces in kN and
 * strengths in MPa; the factors 1000 and 0.001 in the equations convert between MPa and kPa. Steps
 * are recorded only while steps is set, and recording does not change the numbers.
 */
#include "calc/rect_ecc_design.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "calc/bar_count.h"
#include "calc/code_threshold.h"
#include "calc/compression_checks.h"
#include "calc/eccentricity_amplification.h"
#include "calc/grade_checks.h"
#include "calc/step_record.h"
#include "codedata/tables.h"

#include "i18n/translate.h"

namespace calc {
namespace {

// Clauses of the steps (JTG D62-2004).
constexpr char kRectClause[] = "JTG D62-2004 5.3.5";
constexpr char kTeeClause[] = "JTG D62-2004 5.3.6";
constexpr char kStressBlockClause[] = "JTG D62-2004 5.3.4";
constexpr char kEta2018Clause[] = "JTG 3362-2018 5.3.9";
constexpr char kLengthClause[] = "JTG D62-2004 5.3.1";
constexpr char kLength2018Clause[] = "JTG 3362-2018 附录E";
constexpr char kMinClause[] = "JTG D62-2004 9.1.12";
constexpr char kXibClause[] = "JTG D62-2004 5.2.1";

// The equations of the section: the flanged clause for a T section.
const char* SectionClause(bool tee) {
    return tee ? kTeeClause : kRectClause;
}

// "(0.55 − 0.05)": a difference as it is put into a formula.
std::string Diff(double a, double b) {
    return "(" + Num(a) + " − " + Num(b) + ")";
}

// A term of a polynomial after the first, with its sign: " − 552x^2".
std::string Term(double coefficient, const char* power) {
    // The sign moves into the separator and the number is printed by its magnitude, so -552 reads
    // " − 552" and not " + −552". Zero takes the plus sign.
    return (coefficient < 0 ? " − " : " + ") + Num(std::fabs(coefficient)) + power;
}

// The end restraint of a restraint code, as the list names it.
const char* RestraintText(int code) {
    for (const codedata::EndRestraint& restraint : codedata::kEndRestraints) {
        if (restraint.code == code) return restraint.text;
    }
    // A code that is not in the list gives an empty text, not a null pointer, because the result
    // goes straight into Translate.
    return "";
}

// Rectangular stress block of the concrete: β and the ultimate strain εcu
// by grade.
struct BlockConstants {
    const char* concrete;
    double beta;
    double epsCu;
};

// Rows are matched by the exact grade name. Up to C50 the values are constant; above it each step
// of five grades lowers β by 0.01 and εcu by 0.00005, so C60 has 0.78 and 0.0032.
constexpr BlockConstants kBlockConstants[] = {
    {"C15", 0.80, 0.0033},  {"C20", 0.80, 0.0033}, {"C25", 0.80, 0.0033},  {"C30", 0.80, 0.0033},
    {"C35", 0.80, 0.0033},  {"C40", 0.80, 0.0033}, {"C45", 0.80, 0.0033},  {"C50", 0.80, 0.0033},
    {"C55", 0.79, 0.00325}, {"C60", 0.78, 0.0032}, {"C65", 0.77, 0.00315}, {"C70", 0.76, 0.0031},
    {"C75", 0.75, 0.00305}, {"C80", 0.74, 0.003},
};

// Bars rounded up from 0.99 of a bar.
constexpr double kBarRoundUp = 0.99;

constexpr char kGivenSmallEccNotice[] = "该构件为小偏心，受压钢筋需要计算!";
constexpr char kTensionDetailing[] = "受拉钢筋按构造配筋";
constexpr char kCompDetailing[] = "受压钢筋按构造配筋";
constexpr char kBothDetailing[] = "钢筋按构造配筋";
// A count beyond the range of an int is not shown.
constexpr char kTooManyBars[] = "钢筋根数过多，无法计算";

// "受压钢筋不足，需要A's=0.00123 m²": the given compression steel is short,
// in the language shown (the notice and the report's step).
std::string CompSteelShortShown(double required) {
    // Five decimals of a square metre resolve 10 mm², so 0.00123 stands for 1230 mm². snprintf
    // cuts a longer number at the buffer size and does not write past it.
    char number[48];
    std::snprintf(number, sizeof number, "%.5f", required);
    return i18n::TranslateFormat("受压钢筋不足，需要A's={1} m²", {number});
}

// A reason that leaves no design, as the report states it.
std::string NoResultNote(const std::string& reason) {
    // The reason is translated by itself before it is inserted, so that both halves of the
    // sentence are in the language shown.
    return i18n::TranslateFormat("{1}：无设计结果", {i18n::Translate(reason)});
}

// Catches NaN as well as infinity. A NaN makes comparisons such as M < 0 false and would otherwise
// pass several of the range tests in InputProblem.
bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

// Writes beta and epsCu only when the grade is found. For an unknown name it returns false and
// leaves both arguments as they were.
bool CRectEccCompDesign::StressBlockOf(const std::string& concrete, double& beta, double& epsCu) {
    for (const BlockConstants& row : kBlockConstants) {
        if (concrete == row.concrete) {
            beta = row.beta;
            epsCu = row.epsCu;
            return true;
        }
    }
    return false;
}

// 1 is small and 2 is large eccentricity. Any other value gets the combined text: 3, where the
// larger areas of both trials were taken, and also 0, which marks a section without a design.
const char* CRectEccCompDesign::TypeText(int eccType) {
    if (eccType == 1) return "小偏心";
    if (eccType == 2) return "大偏心";
    return "大小偏心";
}

void CRectEccCompDesign::Calculate() {
    // A false return means the input was rejected. The design is then skipped, but the code below
    // still runs so that the reason reaches checks.
    if (PrepareSection()) DesignSteel();
    // checks is replaced here, not appended to, so a repeated calculation does not pile up old
    // entries. This has to follow the design, which adds notices of its own, and precede nothing
    // that still adds to notices_.
    checks = notices_;
    const Checks code = CodeChecks();
    checks.insert(checks.end(), code.begin(), code.end());
}

// Turns the compression steel into an input: with given at 1, DesignSteel takes the route that
// solves x from this area. The area uses dPrime at the moment of the call, so the diameter must be
// set first. Four bars of 20 mm give 4×π×20²/4×10⁻⁶ = 0.001257 m².
void CRectEccCompDesign::GiveCompressionBars(int count) {
    given = 1;
    nPrime = count;
    AsPrime = count * BarArea(dPrime);
    if (steps) {
        steps->Record(
            FormulaStep("nc", "n′", "", "", count, "", kRectClause, "受压钢筋根数为给定值"));
        steps->Record(FormulaStep("Asc", "A′_s", "n′πd′^2/4×10^{-6}",
                                  Num(count) + "×π×" + Num(dPrime) + "^2/4×10^{-6}", AsPrime, "m²",
                                  kRectClause, "给定的受压钢筋"));
    }
}

// Replaces only the bar count and area of the tension steel and sets no flag for the design. x,
// type and checks keep the values of the last Calculate, and a later Calculate designs As again,
// so this call belongs after it.
void CRectEccCompDesign::SetTensionBars(int count) {
    n = count;
    As = count * BarArea(d);
    if (steps) {
        steps->Record(
            FormulaStep("n", "n", "", "", count, "", kRectClause, "受拉钢筋根数为给定值"));
        steps->Record(FormulaStep("As", "A_s", "nπd^2/4×10^{-6}",
                                  Num(count) + "×π×" + Num(d) + "^2/4×10^{-6}", As, "m²",
                                  kRectClause, "给定根数的受拉钢筋，设计不重算"));
    }
}

// Web below the flange plus the full flange. With b = 0.3, h = 0.8, b'f = 0.6 and h'f = 0.12 this
// is 0.3×0.68 + 0.6×0.12 = 0.276 m².
double CRectEccCompDesign::GrossArea() const { return b * (h - hfPrime) + bfPrime * hfPrime; }

// The rectangle has the closed form √(h²/12). A T section sums the inertia of web and overhang
// with the parallel axis theorem and divides by the area before taking the root.
double CRectEccCompDesign::RadiusOfGyration() const {
    if (!IsTee()) return h / std::sqrt(12.0);
    // Web b over h and the flange overhang (b'f − b) over h'f at the top,
    // about their common centroid.
    const double overhang = (bfPrime - b) * hfPrime;
    const double area = b * h + overhang;
    // Measured from the compression edge. With b = 0.3, h = 0.8, b'f = 0.6 and h'f = 0.12 it is
    // (0.24×0.4 + 0.036×0.06)/0.276 = 0.356 m; the flange pulls it up from mid-depth 0.4.
    const double centroid = (b * h * h / 2 + overhang * hfPrime / 2) / area;
    const double web = b * h * h * h / 12 + b * h * (h / 2 - centroid) * (h / 2 - centroid);
    const double flange = overhang * hfPrime * hfPrime / 12 +
                          overhang * (hfPrime / 2 - centroid) * (hfPrime / 2 - centroid);
    return std::sqrt((web + flange) / area);
}

// Single switch for the form of the minimum steel. CalcMaterials takes the ratio from it, while
// CalcLargeEcc and ApplyDetailingMinimum take the area the ratio applies to, so the three must
// keep asking the same question or ratio and area would no longer belong together.
bool CRectEccCompDesign::MinimaOfGrossSection() const {
    return library.GetEdition() == codedata::Edition::jtg2018;
}

// Reads the finished design and changes nothing. It returns an empty list when there is no result,
// and it relies on notices_ being complete, because a side already covered by a detailing notice
// is not checked again.
Checks CRectEccCompDesign::CodeChecks() const {
    Checks code;
    if (!hasResult) return code;
    // The least grade of the concrete for its steel (JTG 3362-2018 3.1.2;
    // none in the 2004 edition).
    if (std::optional<Check> grade =
            ConcreteGradeCheck(library.GetEdition(), concreteName, {steelName})) {
        code.push_back(*grade);
    }
    Check zone;
    zone.key = "xi_b";
    zone.clause = "JTG D62-2004 5.3.5";
    zone.symbol = "ξ";
    // h0 cannot be zero here: InputProblem demands as + a's < h with neither of them negative, and
    // without a result the method has already returned.
    zone.value = x / h0;
    zone.limit = xib;
    zone.relation = "≤";
    if (!(xib > 0)) {
        // The code's table holds no ξb for this pair (C75, C80 with HRB335):
        // the type, and so the steel shown, rest on no limit of the code.
        zone.clause = "JTG D62-2004 5.2.1";
        // With no limit there is nothing to compare ξ with, so both numbers and the relation are
        // blanked and the text alone carries the failure.
        zone.value = zone.limit = kNoValue;
        zone.relation.clear();
        zone.status = CheckStatus::Fail;
        zone.text = i18n::Translate("规范未给出此混凝土与钢筋组合的ξb");
    } else if (type == 2) {
        zone.status = CheckStatus::Ok;
        zone.text = i18n::Translate("ξ ≤ ξb，按大偏心受压设计");
    } else {
        // A zone beyond ξb·h0 is no fault of a compression member: it is
        // designed as of small eccentricity.
        zone.status = CheckStatus::NotApplicable;
        // For type 3 the relation stays empty. x then comes from the large trial if both trials
        // held and from the small one if neither did, so no single relation to ξb describes the
        // steel shown.
        zone.relation = type == 1 ? ">" : "";
        zone.text = type == 1 ? i18n::Translate("ξ > ξb，按小偏心受压设计")
                              : i18n::Translate("大小偏心两种情况均按计算取较大配筋");
    }
    code.push_back(zone);

    // The total and the per-side ratios below all refer to the gross section, whichever area the
    // design itself used for its minimum.
    const double gross = GrossArea();
    const int grade =
        static_cast<int>(CMaterialLib(library.GetEdition()).GetConcreteGrade(concreteName));
    code.push_back(TotalSteelMinCheck(As + AsPrime, gross, grade));
    // A side that shows its detailing minimum is checked by its notice.
    const auto noticeOf = [this](const char* key) -> std::string {
        for (const Check& check : notices_) {
            if (check.key == key) return check.text;
        }
        return {};
    };
    // side_min is the notice of a symmetric design and stands for both sides, so it suppresses
    // both single checks. The three keys must stay the same as those ApplyDetailingMinimum passes
    // on; a renamed key would list the same side twice.
    if (noticeOf("side_min").empty()) {
        if (noticeOf("as_min").empty()) code.push_back(SideSteelMinCheck("as_min", "As", As, gross, {}));
        if (noticeOf("asc_min").empty()) {
            code.push_back(SideSteelMinCheck("asc_min", "A's", AsPrime, gross, {}));
        }
    }
    code.push_back(TotalSteelMaxCheck(As + AsPrime, gross));
    return code;
}

// Fills the crack check from this design, so Calculate has to run first: As and l0 are its
// results. The moments and axial force come in as arguments because N and M here are those used
// for the steel design.
void CRectEccCompDesign::PrepareCrackCheck(CEccCompressionCrack& crack, double Ms, double Ml,
                                           double Ns) {
    crack.edition = library.GetEdition();
    crack.SelectBarSurface(steelName);
    crack.As = As;
    crack.as = as;
    crack.Es = library.GetRebarEs(steelName);
    crack.d = d;
    crack.h = h;
    crack.hf = hfPrime;
    crack.l0 = l0;
    crack.Ms = Ms;
    crack.Ml = Ml;
    crack.Ns = Ns;
    crack.b = b;
    crack.bf = bfPrime;
    crack.ys = CentroidToTensionSteel();
}

// Clears the messages and notices of an earlier run, validates the input, then derives everything
// the design routes read. It returns false, with the results reset, when the input allows no
// design.
bool CRectEccCompDesign::PrepareSection() {
    smallEccNotice = false;
    hasResult = true;
    message.clear();
    messageIsWarning = false;
    notices_.clear();
    if (const std::string problem = InputProblem(); !problem.empty()) {
        // No design: the owner shows the reason and no result.
        hasResult = false;
        AddMessage("input", CheckStatus::Fail, problem, true);
        if (steps) steps->Record(NoteStep("", NoResultNote(problem), ""));
        x = As = 0;
        // With given bars A's is input and not a result, so it survives a rejected calculation;
        // only a designed value is cleared.
        if (given != 1) AsPrime = 0;
        n = std::nullopt;
        nPrime = std::nullopt;
        type = 0;
        return false;
    }
    // Comes after the input check because it divides by N and relies on the effective depths being
    // positive.
    CalcEccentricity();
    Es = library.GetRebarEs(steelName);
    StressBlockOf(concreteName, beta, epsCu);
    CalcMaterials();
    if (steps) {
        steps->Record(TableStep("", "E_s", Es, "MPa", "JTG D62-2004 3.2.4", steelName));
        // The stress block and the ultimate strain enter the steel stress of
        // small eccentricity.
        // The 2018 edition gives β in a table of its general rules.
        steps->Record(TableStep("", "β", beta, "",
                                library.GetEdition() == codedata::Edition::jtg2018
                                    ? "JTG 3362-2018 5.1.4"
                                    : kStressBlockClause,
                                concreteName));
        steps->Record(TableStep("", "ε_{cu}", epsCu, "", kStressBlockClause, concreteName));
    }
    return true;
}

void CRectEccCompDesign::DesignSteel() {
    // Given compression bars take precedence: mode, which asks for symmetric steel, is not looked
    // at in that case.
    if (given == 1) {
        CalcGivenCompSteel();
    } else if (mode == 1) {
        CalcSymmetric();
    } else {
        DesignAsymmetric();
    }
}

// Returns the first problem found, or an empty text for usable input. The text is passed on
// untranslated, since AddMessage and NoResultNote translate it themselves.
std::string CRectEccCompDesign::InputProblem() const {
    // A's is tested only when it is an input. Otherwise it may still hold whatever an earlier
    // design left, which must not block a new one.
    if (!AllFinite({N, M, h, b, as, asPrime, l, bfPrime, hfPrime, gamma0, d, dPrime}) ||
        (given == 1 && !std::isfinite(AsPrime))) {
        return i18n::TextToTranslate("输入的数值无效");
    }
    // Zero has to be refused along with negative values, because e0 = M/N divides by it. A zero
    // moment is accepted and gives e0 = 0.
    if (!(N > 0)) return "组合轴力须大于0";
    if (M < 0) return "组合弯矩不能为负";
    if (!(b > 0) || !(h > 0) || (IsTee() && (!(bfPrime > 0) || !(hfPrime > 0)))) {
        return "截面尺寸须大于0";
    }
    // Keeps the lever arm h0 − a's = h − as − a's above zero; the steel equations divide by it.
    // With h = 0.6 and 0.04 on either side it is 0.52 m.
    if (as < 0 || asPrime < 0 || !(as + asPrime < h)) return "钢筋位置须满足 as + a's < h";
    // Zero length passes; CalcEccentricity has its own step for it.
    if (l < 0) return "构件长度不能为负";
    if (!(gamma0 > 0)) return i18n::TextToTranslate("安全等级无效");
    if (!(d > 0) || !(dPrime > 0)) return i18n::TextToTranslate("钢筋直径须大于0");
    if (given == 1 && AsPrime < 0) return "受压钢筋根数不能为负";
    return {};
}

// Entry point for source texts, which it translates. A text already formatted in the language
// shown goes to AddShownMessage directly.
void CRectEccCompDesign::AddMessage(const std::string& key, CheckStatus status,
                                    const std::string& text, bool warning) {
    AddShownMessage(key, status, std::string(i18n::Translate(text)), warning);
}

void CRectEccCompDesign::AddShownMessage(const std::string& key, CheckStatus status,
                                         const std::string& text, bool warning) {
    if (!message.empty()) message += i18n::Translate("；");
    message += text;
    // Once one message is a warning the whole joined text counts as one, until PrepareSection
    // resets the flag. Later plain notices do not take it back.
    messageIsWarning = messageIsWarning || warning;
    Check notice;
    notice.key = key;
    notice.status = status;
    notice.text = text;
    notices_.push_back(notice);
}

// Both trials always run, since the selection compares their areas. CalcLargeEcc leaves its zone
// depth in x and CalcSmallEcc in xS, so x is still that of the large trial when SelectAsymmetric
// decides. The minimum comes before the bar count so that the bars are counted for the area
// finally shown.
void CRectEccCompDesign::DesignAsymmetric() {
    CalcLargeEcc();
    CalcSmallEcc();
    SelectAsymmetric();
    ApplyDetailingMinimum(false, false);
    CalcBarCount();
}

// AddMessage has to come first: it extends the message and appends the entry that is then
// overwritten through back().
void CRectEccCompDesign::AddDetailingNotice(const char* key, const char* symbol, double area,
                                            const char* text) {
    AddMessage(key, CheckStatus::Detailing, text, false);
    // The notice is the side's minimum-ratio check: its share of the section
    // against the code's 0.2 %.
    notices_.back() = SideSteelMinCheck(key, symbol, area, GrossArea(), text);
}

// Replaces only areas of zero or less. A positive area below the minimum is left as computed, and
// CodeChecks then lists that side against its limit. compSteelGiven protects bars the owner chose,
// even a count of zero. type must already be set, because it selects the area the tension minimum
// is taken on.
void CRectEccCompDesign::ApplyDetailingMinimum(bool symmetric, bool compSteelGiven) {
    // An area of zero or less from the equilibrium means that side needs no
    // steel: the code's minimum (JTG D62-2004, 9.1.12) is shown instead.
    const bool onGross = type == 1 || MinimaOfGrossSection();
    // With ρmin = 0.002, b = 0.3, h = 0.6 and h0 = 0.56, a rectangle needs 0.00036 m² on the gross
    // section but 0.000336 m² on b·h0.
    const double tensionMin =
        onGross ? rhoMin * (b * (h - hfPrime) + bfPrime * hfPrime) : rhoMin * b * h0;
    const bool noAsPrime = !(AsPrime > 0) && !compSteelGiven;
    const bool noAs = !(As > 0);
    // The tension minimum in the form of the type: the gross section for
    // small eccentricity (and in the 2018 form), b·h0 otherwise.
    const auto tensionMinFormula = [this, onGross] {
        return onGross ? "ρ_{min}" + std::string(IsTee() ? "[" : "") + GrossAreaFormula() +
                             (IsTee() ? "]" : "")
                       : std::string("ρ_{min}bh_0");
    };
    const auto tensionMinNumbers = [this, onGross] {
        return onGross ? Num(rhoMin) + "×" +
                             (IsTee() ? "[" + GrossAreaNumbers() + "]" : GrossAreaNumbers())
                       : Num(rhoMin) + "×" + Num(b) + "×" + Num(h0);
    };
    if (symmetric) {
        if (noAs) {
            // Kept before the overwrite, because the recorded step states the area that
            // equilibrium had asked for.
            const double equilibrium = As;
            // Both sides must stay equal, so the larger of the two minima goes to each: with
            // 0.00036 for A's and 0.000336 for As, both get 0.00036 m².
            As = AsPrime = std::max(AsPrimeMin, tensionMin);
            AddDetailingNotice("side_min", "As", As, kBothDetailing);
            if (steps) {
                steps->Record(FormulaStep("", "A_{s,min}", tensionMinFormula(), tensionMinNumbers(),
                                          tensionMin, "m²", kMinClause));
                steps->Record(FormulaStep(
                    "As", "A_s = A′_s", "max(A′_{s,min}, A_{s,min})",
                    "max(" + Num(AsPrimeMin) + ", " + Num(tensionMin) + ")", As, "m²", kMinClause,
                    i18n::TranslateFormat("平衡所需 A_s = {1} m² ≤ 0：钢筋按构造配筋",
                                          {Num(equilibrium)})));
                steps->Record(
                    FormulaStep("Asc", "A′_s", "A_s", "", AsPrime, "m²", kMinClause, "对称配筋"));
            }
        }
        // Symmetric steel ends here even if nothing was replaced. As and A's are equal, so testing
        // As has covered both sides.
        return;
    }
    if (noAsPrime) {
        const double equilibrium = AsPrime;
        AsPrime = AsPrimeMin;
        AddDetailingNotice("asc_min", "A's", AsPrime, kCompDetailing);
        if (steps) {
            steps->Record(
                FormulaStep("Asc", "A′_s", "A′_{s,min}", "", AsPrime, "m²", kMinClause,
                            i18n::TranslateFormat("平衡所需 A′s = {1} m² ≤ 0：受压钢筋按构造配筋",
                                                  {Num(equilibrium)})));
        }
    }
    if (noAs) {
        const double equilibrium = As;
        As = tensionMin;
        AddDetailingNotice("as_min", "As", As, kTensionDetailing);
        if (steps) {
            steps->Record(FormulaStep(
                "As", "A_s", tensionMinFormula(), tensionMinNumbers(), As, "m²", kMinClause,
                i18n::TranslateFormat("平衡所需 As = {1} m² ≤ 0：受拉钢筋按构造配筋",
                                      {Num(equilibrium)})));
        }
    }
}

double CRectEccCompDesign::CentroidToTensionSteel() const {
    if (!IsTee()) return h / 2 - as;
    // Centroid of the web b over h and the flange overhang (b'f − b) over
    // h'f, measured from the compression edge.
    const double area = b * h + (bfPrime - b) * hfPrime;
    const double firstMoment = b * h * h / 2 + (bfPrime - b) * hfPrime * hfPrime / 2;
    return h - as - firstMoment / area;
}

// Derives the effective depths, the effective length and the amplified eccentricity, ending with
// the lever arm e that the moment equations about the tension steel use.
void CRectEccCompDesign::CalcEccentricity() {
    e0 = M / N;
    h0 = h - as;
    h0Prime = h - asPrime;
    // The library works on its own members: length and restraint must be stored before
    // CalcEffectiveLength is called, and the result is read back from m_l0.
    library.m_length = l;
    library.m_endRestraint = restraint;
    library.CalcEffectiveLength();
    l0 = library.m_l0;
    if (steps) {
        steps->Record(
            FormulaStep("", "e_0", "M_d/N_d", Num(M) + "/" + Num(N), e0, "m", kRectClause));
        steps->Record(
            FormulaStep("", "h_0", "h − a_s", Num(h) + " − " + Num(as), h0, "m", kRectClause));
        steps->Record(FormulaStep("", "h′_0", "h − a′_s", Num(h) + " − " + Num(asPrime), h0Prime,
                                  "m", kRectClause));
        // The factor of the end restraint, as the effective length holds it;
        // the 2018 edition gives the effective length in its appendix E.
        const double factor = l0 / l;
        const std::string lengthClause = library.GetEdition() == codedata::Edition::jtg2018
                                             ? std::string(i18n::Translate(kLength2018Clause))
                                             : std::string(kLengthClause);
        const std::string restraintText(i18n::Translate(RestraintText(restraint)));
        // The factor divides by l, so it is meaningful only for a positive length. A zero length
        // gets a step without a formula.
        if (l > 0) {
            steps->Record(FormulaStep("", "l_0", Num(factor) + "l", Num(factor) + "×" + Num(l), l0,
                                      "m", lengthClause,
                                      i18n::TranslateFormat("两端约束：{1}", {restraintText})));
        } else {
            steps->Record(FormulaStep("", "l_0", "", "", l0, "m", lengthClause, "构件长度为0"));
        }
    }
    // The eccentricity η and e take: in the 2018 edition not below 20 mm
    // and h/30 (5.3.9); e0 itself stays M/N, as e′ of small eccentricity
    // takes it.
    const codedata::Edition edition = library.GetEdition();
    const bool edition2018 = edition == codedata::Edition::jtg2018;
    // For the 2018 edition, h = 0.9 and e0 = 0.01 give max(0.01, 0.02, 0.03) = 0.03 m, the value
    // that η and e are then built on.
    e0Eta = EccentricityForAmplification(edition, e0, h);
    i = RadiusOfGyration();
    if (steps && edition2018) {
        steps->Record(FormulaStep("", "e_0", "max(M_d/N_d, 0.02, h/30)",
                                  "max(" + Num(e0) + ", 0.02, " + Num(h) + "/30)", e0Eta, "m",
                                  kEta2018Clause,
                                  "计算η与e所取的偏心距，不小于20 mm与h/30的较大值"));
        steps->Record(IsTee()
                          ? FormulaStep("", "i", "√(I/A)", "", i, "m", kEta2018Clause,
                                        "T形毛截面的回转半径")
                          : FormulaStep("", "i", "h/√12", Num(h) + "/√12", i, "m",
                                        kEta2018Clause, "矩形截面的回转半径"));
    }
    AmplificationInputs amplificationInputs;
    amplificationInputs.edition = edition;
    amplificationInputs.e0 = e0Eta;
    amplificationInputs.h = h;
    amplificationInputs.h0 = h0;
    amplificationInputs.l0 = l0;
    amplificationInputs.i = i;
    const EccentricityAmplification amplification =
        AmplifyEccentricity(amplificationInputs, steps);
    zeta1 = amplification.zeta1;
    zeta2 = amplification.zeta2;
    eta = amplification.eta;
    // The product is kept as a member because it is used beyond e: TensionSteelAboutCompSteel
    // takes its lever arm from it, and the given-steel route compares it with 0.3·h0.
    etaE0 = amplification.etaE0;
    slenderness = amplification.slenderness;
    // Distance from the axial force to the tension steel, counted from mid-depth. With η·e0 = 0.3,
    // h = 0.6 and as = 0.04 it is 0.56 m.
    e = etaE0 + h / 2 - as;
    if (steps) {
        steps->Record(FormulaStep("", "e", "ηe_0 + h/2 − a_s",
                                  Num(etaE0) + " + " + Num(h) + "/2 − " + Num(as), e, "m",
                                  kRectClause));
    }
}

void CRectEccCompDesign::CalcMaterials() {
    fcd = library.GetConcreteFcd(concreteName);
    ftd = library.GetConcreteFtd(concreteName);
    fsd = library.GetRebarFsd(steelName);
    fsdPrime = library.GetRebarFsdc(steelName);
    xib = library.GetXib(steelName, concreteName);
    // Minimum reinforcement ratio of one side: in the 2004 form 0.45·ftd/fsd,
    // not less than 0.2 %; in the 2018 form the 0.2 % of the gross section
    // that 9.1.12 gives one side of a compression member.
    const double rhoFormula = ftd * 45 / fsd * 0.01;
    // Example of the formula branch: ftd = 1.39 with fsd = 280 gives 0.00223, which stands, while
    // fsd = 330 gives 0.0019, which is raised to 0.002.
    rhoMin = MinimaOfGrossSection() ? kCompressionSideMinRatio
                                    : (rhoFormula > 0.002 ? rhoFormula : 0.002);
    const double grossArea = b * (h - hfPrime) + bfPrime * hfPrime;
    AsPrimeMin = rhoMin * grossArea;
    if (steps) {
        steps->Record(TableStep("", "f_{cd}", fcd, "MPa", "JTG D62-2004 3.1.4", concreteName));
        steps->Record(TableStep("", "f_{td}", ftd, "MPa", "JTG D62-2004 3.1.4", concreteName));
        steps->Record(TableStep("", "f_{sd}", fsd, "MPa", "JTG D62-2004 3.2.3", steelName));
        steps->Record(TableStep("", "f′_{sd}", fsdPrime, "MPa", "JTG D62-2004 3.2.3", steelName));
        steps->Record(
            TableStep("", "ξ_b", xib, "", kXibClause,
                      xib > 0 ? i18n::TranslateFormat("{1}、{2}", {concreteName, steelName})
                              : i18n::TranslateFormat("{1}、{2}：规范未给出此组合的ξb",
                                                      {concreteName, steelName})));
        // Testing rhoMin == rhoFormula exactly is sound here, because rhoMin is either a plain
        // copy of the formula value or the constant 0.002.
        Step ratio = MinimaOfGrossSection()
                         ? TableStep("", "ρ_{min}", rhoMin, "", kMinClause,
                                     "偏心受压构件一侧纵筋，按毛截面面积计")
                         : FormulaStep("", "ρ_{min}", "0.45f_{td}/f_{sd}",
                                       "0.45×" + Num(ftd) + "/" + Num(fsd), rhoMin, "", kMinClause,
                                       rhoMin == rhoFormula ? std::string()
                                                            : i18n::TranslateFormat(
                                                                  "计算值 {1} < 0.002，取0.002",
                                                                  {Num(rhoFormula, 5)}));
        // Ratios of this size differ only in the later decimals: 0.00223 has to stay
        // distinguishable from the floor of 0.002.
        ratio.decimals = 5;
        steps->Record(ratio);
        steps->Record(FormulaStep(
            "", "A′_{s,min}",
            IsTee() ? "ρ_{min}[" + GrossAreaFormula() + "]" : "ρ_{min}" + GrossAreaFormula(),
            Num(rhoMin) + "×" + (IsTee() ? "[" + GrossAreaNumbers() + "]" : GrossAreaNumbers()),
            AsPrimeMin, "m²", kMinClause));
    }
}

// Width at the compression edge. For a T section it holds only while the zone stays inside the
// flange; callers change to the web form once x exceeds h'f.
double CRectEccCompDesign::CompressionWidth() const {
    return IsTee() ? bfPrime : b;
}

std::string CRectEccCompDesign::GrossAreaFormula() const {
    return IsTee() ? "b(h − h′_f) + b′_fh′_f" : "bh";
}

std::string CRectEccCompDesign::GrossAreaNumbers() const {
    if (!IsTee()) return Num(b) + "×" + Num(h);
    return Num(b) + "×" + Diff(h, hfPrime) + " + " + Num(bfPrime) + "×" + Num(hfPrime);
}

// A rectangle reads with its width b, whichever form its equation takes:
// the flange term (b'f − b)·h'f is zero there.
std::string CRectEccCompDesign::ZoneForceFormula(bool beyondFlange) const {
    if (!IsTee()) return "f_{cd}bx";
    return beyondFlange ? "f_{cd}[bx + (b′_f − b)h′_f]" : "f_{cd}b′_fx";
}

// Mirrors ZoneForceFormula with values in place of symbols. The branches of the two must change
// together, or the report would show numbers that do not fit the equation above them.
std::string CRectEccCompDesign::ZoneForceNumbers(double xc, bool beyondFlange) const {
    if (!IsTee() || !beyondFlange) {
        return Num(fcd) + "×" + Num(CompressionWidth()) + "×" + Num(xc);
    }
    return Num(fcd) + "×[" + Num(b) + "×" + Num(xc) + " + " + Diff(bfPrime, b) + "×" +
           Num(hfPrime) + "]";
}

std::string CRectEccCompDesign::ZoneMomentFormula(bool beyondFlange) const {
    if (!IsTee()) return "f_{cd}bx(h_0 − x/2)";
    return beyondFlange ? "f_{cd}[bx(h_0 − x/2) + (b′_f − b)h′_f(h_0 − h′_f/2)]"
                        : "f_{cd}b′_fx(h_0 − x/2)";
}

// Numeric partner of ZoneMomentFormula, with the same choice of form; it uses the current fcd and
// h0 and the depth passed in.
std::string CRectEccCompDesign::ZoneMomentNumbers(double xc, bool beyondFlange) const {
    const std::string zone = Num(xc) + "×(" + Num(h0) + " − " + Num(xc) + "/2)";
    if (!IsTee() || !beyondFlange) return Num(fcd) + "×" + Num(CompressionWidth()) + "×" + zone;
    return Num(fcd) + "×[" + Num(b) + "×" + zone + " + " + Diff(bfPrime, b) + "×" + Num(hfPrime) +
           "×(" + Num(h0) + " − " + Num(hfPrime) + "/2)]";
}

// Equates the moment of the axial force about the tension steel with that of the concrete plus the
// compression steel. For a rectangle with γ0·N = 1000, e = 0.56, fcd = 13.8, b = 0.3, h0 = 0.56, x
// = 0.3, f'sd = 280 and a's = 0.04 the concrete carries 509 of 560 kN·m, which leaves 0.000349 m².
// A negative result means the concrete alone is enough, and callers must allow for it.
double CRectEccCompDesign::CompSteelFromX(double xc, const char* key, const char* note) const {
    // (E1) moment about the tension steel.
    const bool beyondFlange = Exceeds(xc, hfPrime);
    double sc = CompressionWidth() * xc * (h0 - xc / 2);
    if (beyondFlange) {
        // Web and overhang are summed separately, each with its own lever arm. In a rectangle the
        // overhang term is zero and the value equals that of the line above.
        sc = b * xc * (h0 - xc / 2) + (bfPrime - b) * hfPrime * (h0 - hfPrime / 2);
    }
    const double area = (gamma0 * N * e - 1000 * fcd * sc) / fsdPrime * 0.001 / (h0 - asPrime);
    if (steps) {
        steps->Record(FormulaStep(
            key, "A′_s",
            "(γ_0N_de − " + ZoneMomentFormula(beyondFlange) + "×10^3)/(f′_{sd}(h_0 − a′_s)×10^3)",
            "(" + Num(gamma0) + "×" + Num(N) + "×" + Num(e) + " − " +
                ZoneMomentNumbers(xc, beyondFlange) + "×10^3)/(" + Num(fsdPrime) + "×" +
                Diff(h0, asPrime) + "×10^3)",
            area, "m²", SectionClause(IsTee()), note));
    }
    return area;
}

// Takes what concrete and compression steel carry beyond the axial force as the tension to be
// resisted. With x = 0.3, b = 0.3, fcd = 13.8, both strengths 280, A's = 0.000349 and γ0·N = 1000
// this is (1242 + 98 − 1000) kN, or about 0.00121 m². Passing 0 for compSteel leaves the
// compression steel out. The result is negative if the axial force outweighs both.
double CRectEccCompDesign::TensionSteelFromX(double xc, double compSteel, const char* key,
                                             const char* note) const {
    // (E2) sum of forces.
    const bool beyondFlange = Exceeds(xc, hfPrime);
    double ac = CompressionWidth() * xc;
    if (beyondFlange) ac = b * xc + (bfPrime - b) * hfPrime;
    const double area = (1000 * (fcd * ac + fsdPrime * compSteel) - gamma0 * N) / fsd * 0.001;
    if (steps) {
        steps->Record(FormulaStep(
            key, "A_s",
            "[(" + ZoneForceFormula(beyondFlange) + " + f′_{sd}A′_s)×10^3 − γ_0N_d]/(f_{sd}×10^3)",
            "[(" + ZoneForceNumbers(xc, beyondFlange) + " + " + Num(fsdPrime) + "×" +
                Num(compSteel) + ")×10^3 − " + Num(gamma0) + "×" + Num(N) + "]/(" + Num(fsd) +
                "×10^3)",
            area, "m²", SectionClause(IsTee()), note));
    }
    return area;
}

// Tries the equation with the width at the compression edge first and accepts its x only if it
// stays within h'f; otherwise it solves the web form. The smaller root of the quadratic is taken,
// so x does not exceed h0. An empty result means no solution. A negative x is possible, when the
// given steel alone carries more than the moment, and is returned as it is.
std::optional<double> CRectEccCompDesign::XFromCompSteel(double compSteel, const char* key,
                                                         const char* note) const {
    // (E4) moment about the tension steel solved for x. A negative number
    // under the root means the concrete of the whole depth h0 cannot carry
    // the moment with this compression steel.
    // The moments of the axial force and the compression steel as the
    // report writes them (built only when steps are recorded).
    const char* steelMoment = "f′_{sd}A′_s(h_0 − a′_s)×10^3";
    const auto steelNumbers = [&] {
        return Num(fsdPrime) + "×" + Num(compSteel) + "×" + Diff(h0, asPrime) + "×10^3";
    };
    const auto axialMoment = [&] { return Num(gamma0) + "×" + Num(N) + "×" + Num(e); };
    // Twice the moment left to the concrete, in kN·m. For a rectangle with γ0·N·e = 560, f'sd =
    // 280, A's = 0.000349, h0 = 0.56 and a's = 0.04 it is 1018; with fcd = 13.8 and b = 0.3 the
    // root gives x = 0.56 − √(0.3136 − 0.2460) = 0.30 m.
    const double q = 2 * gamma0 * N * e - 2000 * fsdPrime * compSteel * (h0 - asPrime);
    const double flangeRoot = h0 * h0 - q * 0.001 / (fcd * CompressionWidth());
    if (flangeRoot >= 0) {
        const double xc = h0 - std::sqrt(flangeRoot);
        if (!Exceeds(xc, hfPrime)) {
            if (steps) {
                const char* width = IsTee() ? "b′_f" : "b";
                steps->Record(FormulaStep(key, "x",
                                          std::string("h_0 − √(h_0^2 − 2(γ_0N_de − ") +
                                              steelMoment + ")/(f_{cd}" + width + "×10^3))",
                                          Num(h0) + " − √(" + Num(h0) + "^2 − 2×(" + axialMoment() +
                                              " − " + steelNumbers() + ")/(" + Num(fcd) + "×" +
                                              Num(CompressionWidth()) + "×10^3))",
                                          xc, "m", SectionClause(IsTee()), note));
            }
            return xc;
        }
    }
    // The overhang is now fully compressed and its moment no longer depends on x, so it is taken
    // off first and the web of width b carries the rest.
    const double qWeb = q - 2000 * fcd * (bfPrime - b) * hfPrime * (h0 - hfPrime / 2);
    const double webRoot = h0 * h0 - qWeb * 0.001 / (fcd * b);
    if (!(webRoot >= 0)) {
        if (steps) {
            steps->Record(NoteStep(
                {},
                i18n::TranslateFormat("{1}：对As取矩求x无解，受压区取到h0也不足以承受该弯矩",
                                      {i18n::Translate(note)}),
                SectionClause(IsTee())));
        }
        return std::nullopt;
    }
    const double xc = h0 - std::sqrt(webRoot);
    if (steps) {
        steps->Record(FormulaStep(key, "x",
                                  std::string("h_0 − √(h_0^2 − 2[γ_0N_de − ") + steelMoment +
                                      " − f_{cd}(b′_f − b)h′_f(h_0 − h′_f/2)×10^3]/(f_{cd}b×10^3))",
                                  Num(h0) + " − √(" + Num(h0) + "^2 − 2×[" + axialMoment() + " − " +
                                      steelNumbers() + " − " + Num(fcd) + "×" + Diff(bfPrime, b) +
                                      "×" + Num(hfPrime) + "×(" + Num(h0) + " − " + Num(hfPrime) +
                                      "/2)×10^3]/(" + Num(fcd) + "×" + Num(b) + "×10^3))",
                                  xc, "m", kTeeClause,
                                  i18n::TranslateFormat("{1}（受压区进入腹板）", {i18n::Translate(note)})));
    }
    return xc;
}

// For a zone too shallow for the compression steel to reach its strength: moments about that steel
// remove it from the equation. With η·e0 = 0.4, h = 0.6 and a's = 0.04 the arm is 0.14 m; γ0·N =
// 1000, fsd = 280 and h0 = 0.56 then give 0.00096 m². The arm, and with it the area, is negative
// when the force lies between the two layers, and ApplyDetailingMinimum later puts the minimum in
// its place.
double CRectEccCompDesign::TensionSteelAboutCompSteel(const char* key, const char* note) const {
    const double esPrime = etaE0 - h / 2 + asPrime;
    const double area = gamma0 * N * esPrime / (1000 * fsd * (h0 - asPrime));
    if (steps) {
        steps->Record(FormulaStep("", "e′_s", "ηe_0 − h/2 + a′_s",
                                  Num(etaE0) + " − " + Num(h) + "/2 + " + Num(asPrime), esPrime,
                                  "m", kRectClause, note));
        steps->Record(FormulaStep(key, "A_s", "γ_0N_de′_s/(f_{sd}(h_0 − a′_s)×10^3)",
                                  Num(gamma0) + "×" + Num(N) + "×" + Num(esPrime) + "/(" +
                                      Num(fsd) + "×" + Diff(h0, asPrime) + "×10^3)",
                                  area, "m²", kRectClause, "对受压钢筋合力点取矩"));
    }
    return area;
}

// Starts from x = ξb·h0, the deepest zone still counted as large eccentricity. If that asks for
// more than the minimum A's, both areas follow directly. Otherwise A's is fixed at its minimum and
// x is solved again. Results go to AsPrimeL, AsL and largeValid, with the zone depth in x.
void CRectEccCompDesign::CalcLargeEcc() {
    x = xib * h0;
    const bool onGross = MinimaOfGrossSection();
    // In the 2004 form this trial measures the minimum on b·h0, while CalcSmallEcc later sets the
    // same member from the gross section. AsMin is therefore valid only within the running trial.
    AsMin = onGross ? rhoMin * GrossArea() : rhoMin * b * h0;
    if (steps) {
        steps->Record(FormulaStep("", "x", "ξ_bh_0", Num(xib) + "×" + Num(h0), x, "m", kRectClause,
                                  "大偏心试算：受压区取界限高度"));
        steps->Record(
            onGross
                ? FormulaStep("", "A_{s,min}",
                              IsTee() ? "ρ_{min}[" + GrossAreaFormula() + "]"
                                      : "ρ_{min}" + GrossAreaFormula(),
                              Num(rhoMin) + "×" +
                                  (IsTee() ? "[" + GrossAreaNumbers() + "]" : GrossAreaNumbers()),
                              AsMin, "m²", kMinClause)
                : FormulaStep("", "A_{s,min}", "ρ_{min}bh_0",
                              Num(rhoMin) + "×" + Num(b) + "×" + Num(h0), AsMin, "m²",
                              kMinClause));
    }
    AsPrimeL = CompSteelFromX(x, "", "大偏心试算，对As取矩");
    if (AsPrimeL > AsPrimeMin) {
        AsL = TensionSteelFromX(x, AsPrimeL, "", "大偏心试算，力的平衡");
        // The trial stands only if the tension steel is above its minimum; an area equal to it
        // fails.
        largeValid = AsL > AsMin;
        if (steps) {
            steps->Record(NoteStep(
                {},
                largeValid
                    ? i18n::TranslateFormat("As = {1} m² > As,min = {2} m²：大偏心试算成立",
                                            {Num(AsL), Num(AsMin)})
                    : i18n::TranslateFormat(
                          "As = {1} m² ≤ As,min = {2} m²：大偏心试算不成立，比较时As取As,min",
                          {Num(AsL), Num(AsMin)}),
                kRectClause));
        }
        // Done after the step is recorded, which reports the computed area. The failed trial still
        // supplies a value, because the selection may compare the areas of both trials.
        if (!largeValid) AsL = AsMin;
        return;
    }
    if (steps) {
        steps->Record(
            FormulaStep("", "A′_s", "A′_{s,min}", "", AsPrimeMin, "m²", kMinClause,
                        i18n::TranslateFormat("A′s = {1} m² ≤ A′s,min：取A′s,min，由对As取矩重求x",
                                              {Num(AsPrimeL)})));
    }
    AsPrimeL = AsPrimeMin;
    const std::optional<double> xFromMin =
        XFromCompSteel(AsPrimeL, "", "大偏心试算，A′s = A′s,min");
    // The depth must drop strictly below ξb·h0. Reaching the limit again, or finding no depth at
    // all, ends the trial as failed.
    if (xFromMin && Below(*xFromMin, xib * h0)) {
        x = *xFromMin;
        largeValid = true;
        if (steps) {
            steps->Record(NoteStep(
                {},
                i18n::TranslateFormat("x = {1} m < ξb·h0 = {2} m：大偏心试算成立",
                                      {Num(x, 4), Num(xib * h0, 4)}),
                kRectClause));
        }
        // Only with x above 2a's does the compression steel reach its design strength, so only
        // then does it enter the force balance. With a's = 0.04 the limit is 0.08 m, and x = 0.08
        // already goes the other way.
        if (Exceeds(x, 2 * asPrime)) {
            AsL = TensionSteelFromX(x, AsPrimeL, "", "大偏心试算，x > 2a′s");
        } else {
            if (steps) {
                steps->Record(NoteStep({},
                                       i18n::TranslateFormat(
                                           "x = {1} m ≤ 2a′s = {2} m：受压钢筋达不到设计强度",
                                           {Num(x, 4), Num(2 * asPrime, 4)}),
                                       kRectClause));
            }
            // Only the calculation of x and As leaves the compression steel out; AsPrimeL stays at
            // its minimum, so those bars are still part of the design.
            if (const std::optional<double> xWithout =
                    XFromCompSteel(0, "", "大偏心试算，不计受压钢筋重求x")) {
                // The compression steel is not reached: design without it.
                x = *xWithout;
                AsL = TensionSteelFromX(x, 0, "", "大偏心试算，不计受压钢筋");
                if (AsL < 0) {
                    largeValid = false;
                    if (steps) {
                        steps->Record(NoteStep({}, "As < 0：大偏心试算不成立", kRectClause));
                    }
                }
            } else {
                // Without it no x holds: moments about the compression steel.
                AsL = TensionSteelAboutCompSteel("", i18n::TextToTranslate("大偏心试算，对A′s取矩"));
            }
        }
    } else {
        // The minimum compression steel still leaves x at or above ξb·h0:
        // the trial fails; its tension steel in the comparison is the minimum.
        largeValid = false;
        AsL = AsMin;
        // h0 stands in where no depth exists. SelectAsymmetric replaces x with xS whenever this
        // trial fails, so the value does not become the final one.
        x = xFromMin ? *xFromMin : h0;
        if (steps) {
            steps->Record(NoteStep({},
                                   xFromMin ? i18n::TranslateFormat(
                                                  "x = {1} m ≥ ξb·h0 = {2} m：大偏心试算不成立",
                                                  {Num(x, 4), Num(xib * h0, 4)})
                                            : std::string(i18n::TextToTranslate("x无解：大偏心试算不成立")),
                                   kRectClause));
        }
    }
}

// Fixes the steel on the side away from the compression edge first and then solves for the zone
// depth and A's. The asymmetric route calls it as a trial; DesignGivenAsSmallEcc takes its areas
// directly, without looking at smallValid.
void CRectEccCompDesign::CalcSmallEcc() {
    AsMin = rhoMin * (b * (h - hfPrime) + bfPrime * hfPrime);
    if (steps) {
        steps->Record(FormulaStep(
            "", "A_{s,min}",
            IsTee() ? "ρ_{min}[" + GrossAreaFormula() + "]" : "ρ_{min}" + GrossAreaFormula(),
            Num(rhoMin) + "×" + (IsTee() ? "[" + GrossAreaNumbers() + "]" : GrossAreaNumbers()),
            AsMin, "m²", kMinClause, "小偏心试算"));
    }
    // Tests whether the force acts outside the two steel layers, using e0 without amplification.
    // With h = 0.6 and a's = 0.04 the boundary is 0.26 m; a force exactly there takes the other
    // branch.
    if (Below(h / 2 - asPrime, e0)) {
        AsS = AsMin;
        if (steps) {
            steps->Record(FormulaStep("", "A_s", "A_{s,min}", "", AsS, "m²", kMinClause,
                                      i18n::TranslateFormat(
                                          "e0 = {1} m > h/2 − a′s = {2} m：轴力不在两侧钢筋之间，"
                                          "As取最小值",
                                          {Num(e0, 4), Num(h / 2 - asPrime, 4)})));
        }
    } else {
        ePrime = h / 2 - e0 - asPrime;
        // Tension steel needed on the far side: moment about the compression
        // steel.
        double sf = b * h * (h0Prime - h / 2);
        if (IsTee()) sf += (bfPrime - b) * hfPrime * (hfPrime / 2 - asPrime);
        // The whole section is assumed compressed, and the far steel takes the moment about A's
        // that the concrete leaves over. It works in compression here, hence the strength f'sd.
        const double farSide =
            (gamma0 * N * ePrime - 1000 * fcd * sf) / (1000 * fsdPrime * (h0Prime - as));
        // With b = 0.3, h = 0.6, fcd = 13.8, f'sd = 280, both covers 0.04 and e0 = 0.05, γ0·N =
        // 5000 needs (1050 − 646)/145600 = 0.00278 m². At γ0·N = 2000 the difference is negative
        // and the minimum applies.
        AsS = farSide < AsMin ? AsMin : farSide;
        if (steps) {
            steps->Record(FormulaStep(
                "", "e′", "h/2 − e_0 − a′_s", Num(h) + "/2 − " + Num(e0) + " − " + Num(asPrime),
                ePrime, "m", kRectClause, "轴力作用在两侧钢筋之间，远侧钢筋按对A′s取矩"));
            const std::string section =
                Num(b) + "×" + Num(h) + "×(" + Num(h0Prime) + " − " + Num(h) + "/2)";
            steps->Record(FormulaStep(
                "", "A_s",
                IsTee()
                    ? "(γ_0N_de′ − f_{cd}[bh(h′_0 − h/2) + (b′_f − b)h′_f(h′_f/2 − a′_s)]×10^3)/"
                      "(f′_{sd}(h′_0 − a_s)×10^3)"
                    : "(γ_0N_de′ − f_{cd}bh(h′_0 − h/2)×10^3)/(f′_{sd}(h′_0 − a_s)×10^3)",
                "(" + Num(gamma0) + "×" + Num(N) + "×" + Num(ePrime) + " − " + Num(fcd) + "×" +
                    (IsTee() ? "[" + section + " + " + Diff(bfPrime, b) + "×" + Num(hfPrime) +
                                   "×(" + Num(hfPrime) + "/2 − " + Num(asPrime) + ")]"
                             : section) +
                    "×10^3)/(" + Num(fsdPrime) + "×" + Diff(h0Prime, as) + "×10^3)",
                AsS, "m²", SectionClause(IsTee()),
                farSide < AsMin
                    ? i18n::TranslateFormat("计算值 {1} m² < As,min：取As,min", {Num(farSide)})
                    : std::string()));
        }
    }
    // Needs AsS from above, since the area of that steel enters the coefficients, and sets xS,
    // sigmaS and AsPrimeS.
    SolveSmallEccCubic();
    // Only a zone deeper than ξb·h0 agrees with the assumption of small eccentricity. The areas
    // are kept either way for the comparison in SelectAsymmetric.
    smallValid = Exceeds(xS / h0, xib);
    if (steps) {
        const std::string xiOfTrial = Num(xS / h0, 4);
        const std::string xibText = Num(xib);
        steps->Record(NoteStep(
            {},
            smallValid ? i18n::TranslateFormat("ξ = x/h0 = {1} > ξb = {2}：小偏心试算成立",
                                               {xiOfTrial, xibText})
                       : i18n::TranslateFormat("ξ = x/h0 = {1} ≤ ξb = {2}：小偏心试算不成立",
                                               {xiOfTrial, xibText}),
            kStressBlockClause));
    }
}

// The steel stress depends on 1/x, so multiplying the moment equation by x turns it into a cubic
// with zero on the right. With k positive the polynomial is negative at x = 0 and, since a3 is
// positive, grows beyond zero for large x; a root exists, but only one below 2·h is accepted.
void CRectEccCompDesign::SolveSmallEccCubic() {
    // Tension steel stress σs = Es·εcu·(β·h0/x − 1) in the moment equation
    // about the compression steel, multiplied by 2000·x.
    const double k = Es * epsCu * AsS * (h0 - asPrime);
    const double a3 = 1000 * fcd * b;
    const double a2 = -2000 * fcd * b * asPrime;
    double a1 = 2 * gamma0 * N * (e - h0 + asPrime) + 2000 * k;
    if (IsTee()) a1 += 2000 * fcd * (bfPrime - b) * hfPrime * (hfPrime / 2 - asPrime);
    const double a0 = -2000 * beta * h0 * k;
    xS = SolveCubic(a3, a2, a1, a0, 2 * h);
    // No root below 2·h: the whole section is compressed, and the code takes
    // x = h for the capacity.
    const bool rootFound = xS > 0;
    // SolveCubic reports a missing root as 0, which must not reach the division by xS in the
    // stress below.
    if (!rootFound) xS = h;
    if (steps) {
        // The equation as engineers write it, then its root.
        steps->Record(FormulaStep(
            "", "",
            IsTee()
                ? "σ_sA_s(h_0 − a′_s)×10^3 = γ_0N_d(e − h_0 + a′_s) + f_{cd}[bx(x/2 − a′_s) + "
                  "(b′_f − b)h′_f(h′_f/2 − a′_s)]×10^3"
                : "σ_sA_s(h_0 − a′_s)×10^3 = γ_0N_d(e − h_0 + a′_s) + f_{cd}bx(x/2 − a′_s)×10^3",
            Num(a3) + "x^3" + Term(a2, "x^2") + Term(a1, "x") + Term(a0, "") + " = 0", kNoValue, "",
            kStressBlockClause,
            "小偏心试算：对A′s取矩，代入σs = εcu·Es·(β·h0/x − 1)，得x的三次方程"));
        steps->Record(FormulaStep("", "x", "", "", xS, "m", kStressBlockClause,
                                  rootFound ? "取0 < x < 2h内的最大根（按0.01 m分段求根）"
                                            : "0 < x < 2h内无根：全截面受压，取x = h"));
    }
    // Positive is tension. The sign changes at x = β·h0: with β = 0.8 and h0 = 0.56 that is 0.448
    // m, and x = 0.5 gives −68.6 MPa for Es = 200000 and εcu = 0.0033. The factor 1000 turns MPa
    // into kPa, so that sigmaS·AsS is a force in kN.
    sigmaS = 1000 * Es * epsCu * (beta * h0 / xS - 1);
    double ac = b * xS;
    if (IsTee()) ac += (bfPrime - b) * hfPrime;
    // Force balance: what the axial force, increased by the pull of the far steel, leaves beyond
    // the concrete goes to A's. A result of zero or less is dealt with in ApplyDetailingMinimum.
    AsPrimeS = (gamma0 * N - 1000 * fcd * ac + sigmaS * AsS) / fsdPrime * 0.001;
    if (steps) {
        // σs is kept in kPa; the report writes it in MPa.
        steps->Record(FormulaStep(
            "", "σ_s", "ε_{cu}E_s(βh_0/x − 1)",
            Num(epsCu) + "×" + Num(Es) + "×(" + Num(beta) + "×" + Num(h0) + "/" + Num(xS) + " − 1)",
            sigmaS * 0.001, "MPa", kStressBlockClause, sigmaS < 0 ? "负值为压应力" : ""));
        steps->Record(FormulaStep(
            "", "A′_s",
            "(γ_0N_d − " + ZoneForceFormula(true) + "×10^3 + σ_sA_s×10^3)/(f′_{sd}×10^3)",
            "(" + Num(gamma0) + "×" + Num(N) + " − " + ZoneForceNumbers(xS, true) + "×10^3 + " +
                Num(sigmaS * 0.001) + "×" + Num(AsS) + "×10^3)/(" + Num(fsdPrime) + "×10^3)",
            AsPrimeS, "m²", SectionClause(IsTee()), "小偏心试算，力的平衡"));
    }
}

namespace {

// Pitch in metres of the grid on which SolveCubic reports a root; it limits how finely the zone
// depth of small eccentricity is resolved.
constexpr double kCubicStep = 0.01;

// Horner form: three multiplications and no powers.
double CubicAt(double a3, double a2, double a1, double a0, double xc) {
    return ((a3 * xc + a2) * xc + a1) * xc + a0;
}

// The root of a cubic that changes sign on [lo, hi], by bisection down to
// the resolution of the numbers.
double BisectRoot(double a3, double a2, double a1, double a0, double lo, double hi) {
    // fLo always belongs to the current lo, so a half is chosen by comparing the sign at mid with
    // it.
    double fLo = CubicAt(a3, a2, a1, a0, lo);
    for (int i = 0; i < 200; ++i) {
        const double mid = lo + (hi - lo) / 2;
        // Stops when mid falls on an end, that is when no double lies between lo and hi. The 200
        // passes are only an upper bound.
        if (!(mid > lo && mid < hi)) break;
        const double fMid = CubicAt(a3, a2, a1, a0, mid);
        // A value of exactly zero at mid moves hi, so the interval closes on that root from the
        // left.
        if ((fMid < 0) == (fLo < 0) && fMid != 0) {
            lo = mid;
            fLo = fMid;
        } else {
            hi = mid;
        }
    }
    return lo + (hi - lo) / 2;
}

}  // namespace

// Finds the largest root in (0, X) to the resolution of the 0.01 m grid and returns the lower end
// of the grid step that holds it, or 0 if there is none. The range is cut at the turning points,
// so each piece holds at most one crossing, which bisection locates; only the grid steps around it
// are then evaluated.
double CRectEccCompDesign::SolveCubic(double a3, double a2, double a1, double a0, double X) {
    if (!(X > 0)) return 0;
    // Grid steps k = 1, 2, … end at k·0.01; a step counts while its end is
    // below X and within kMaxCubicSteps.
    const double top = std::min(X, kMaxCubicSteps * kCubicStep + kCubicStep / 2);
    // Monotone pieces of (0, top) between the turning points, the roots of
    // 3·a3·x² + 2·a2·x + a1.
    double cuts[4] = {0, 0, 0, 0};
    int cutCount = 0;
    cuts[cutCount++] = 0;
    if (a3 != 0) {
        // A quarter of the discriminant of the derivative. At zero or below the curve has no
        // separate turning points, and the whole range is a single piece.
        const double disc = a2 * a2 - 3 * a3 * a1;
        if (disc > 0) {
            const double r = std::sqrt(disc);
            double t1 = (-a2 - r) / (3 * a3);
            double t2 = (-a2 + r) / (3 * a3);
            // With a negative a3 the two formulas give the larger value first. The cuts must
            // ascend, because the pieces are built from neighbouring entries.
            if (t1 > t2) std::swap(t1, t2);
            if (t1 > 0 && t1 < top) cuts[cutCount++] = t1;
            if (t2 > 0 && t2 < top) cuts[cutCount++] = t2;
        }
    } else if (a2 != 0) {
        const double t = -a1 / (2 * a2);
        if (t > 0 && t < top) cuts[cutCount++] = t;
    }
    // At most four entries arise, 0, two turning points and top, which is the size of the array.
    cuts[cutCount++] = top;

    const auto changesSignAt = [&](long k) {
        if (k < 1 || k > kMaxCubicSteps) return false;
        const double end = k * kCubicStep;
        // A step whose end reaches X is left out, so a root in the last stretch before X is not
        // reported.
        if (!(end < X)) return false;
        const double f0 = CubicAt(a3, a2, a1, a0, (k - 1) * kCubicStep);
        const double f1 = CubicAt(a3, a2, a1, a0, end);
        return f0 * f1 < 0;
    };
    long lastStep = 0;
    for (int i = 0; i + 1 < cutCount; ++i) {
        const double lo = cuts[i];
        const double hi = cuts[i + 1];
        const double fLo = CubicAt(a3, a2, a1, a0, lo);
        const double fHi = CubicAt(a3, a2, a1, a0, hi);
        // Skips pieces without a crossing. The negated form also drops a piece whose product is
        // NaN, and a piece with zero at both ends gives no crossing to follow.
        if (!(fLo * fHi <= 0) || (fLo == 0 && fHi == 0)) continue;
        const double root = BisectRoot(a3, a2, a1, a0, lo, hi);
        // The grid step holding the root, or a neighbour where the rounding
        // of the grid puts the sign change.
        const long k = static_cast<long>(std::ceil(root / kCubicStep));
        // Tries the upper neighbour first so that the largest matching step wins. A root at 0.4372
        // gives k = 44, the step from 0.43 to 0.44, and the method then returns 0.43.
        for (long candidate = k + 1; candidate >= k - 1; --candidate) {
            // Pieces run from left to right. Requiring a later step keeps the largest root and
            // stops one step from being counted again for the next piece.
            if (candidate > lastStep && changesSignAt(candidate)) {
                lastStep = candidate;
                break;
            }
        }
    }
    if (lastStep == 0) return 0;
    // The lower end of the first step is 0, which callers read as no root, so its upper end is
    // returned there.
    return lastStep == 1 ? kCubicStep : (lastStep - 1) * kCubicStep;
}

// Uses steps without testing it; callers must do so. The same holds for RecordBarCount and
// RecordSelection.
void CRectEccCompDesign::RecordType(const std::string& reason) const {
    steps->Record(NoteStep("type", reason, kStressBlockClause));
}

// Shows the quotient of area and bar area next to the whole number chosen: 0.00121 m² in 20 mm
// bars is 3.85 bars before rounding. Without a count the step keeps its formula but has no value,
// and its note says that there are too many bars.
void CRectEccCompDesign::RecordBarCount(const char* key, const char* symbol, const char* areaSymbol,
                                        const char* diameterSymbol, double area, double diameter,
                                        const std::optional<int>& count) const {
    Step step = FormulaStep(
        key, symbol, std::string(areaSymbol) + "/(π" + diameterSymbol + "^2/4×10^{-6})",
        Num(area) + "/(π×" + Num(diameter) + "^2/4×10^{-6})", count ? *count : kNoValue, "", "",
        count ? i18n::TranslateFormat("计算 {1} 根，取整为 {2} 根",
                                      {Num(area / BarArea(diameter), 2), std::to_string(*count)})
              : std::string(kTooManyBars));
    step.decimals = 0;
    steps->Record(step);
}

// Turns the two trials into one design. Exactly one valid trial supplies areas, x and type; if
// both or neither hold, the larger areas are taken and type becomes 3.
void CRectEccCompDesign::SelectAsymmetric() {
    // Of two equal values the small-trial one is taken.
    const double largerAs = AsL > AsS ? AsL : AsS;
    // The maximum is taken for each side by itself, so for type 3 As and A's can come from
    // different trials.
    const double largerAsPrime = AsPrimeL > AsPrimeS ? AsPrimeL : AsPrimeS;
    if (largeValid && smallValid) {
        As = largerAs;
        AsPrime = largerAsPrime;
        type = 3;  // x stays that of the large trial
    } else if (largeValid) {
        As = AsL;
        AsPrime = AsPrimeL;
        type = 2;
    } else if (smallValid) {
        As = AsS;
        AsPrime = AsPrimeS;
        x = xS;
        type = 1;
    } else {
        As = largerAs;
        AsPrime = largerAsPrime;
        // With neither trial valid the depth is that of the small trial, although the areas may
        // come from either.
        x = xS;
        type = 3;
    }
    if (steps) RecordSelection();
}

void CRectEccCompDesign::RecordSelection() const {
    // The small trial holds exactly when its ξ exceeds ξb, so each case
    // names its relation.
    const std::string smallXi = Num(xS / h0, 4);
    const std::string xibText = Num(xib);
    const bool larger = type == 3;
    if (type == 2) {
        RecordType(i18n::TranslateFormat("大偏心受压：大偏心试算成立，小偏心试算ξ = {1} ≤ ξb = {2}",
                                         {smallXi, xibText}));
    } else if (type == 1) {
        RecordType(i18n::TranslateFormat("小偏心受压：小偏心试算ξ = {1} > ξb = {2}，大偏心试算不成立",
                                         {smallXi, xibText}));
    } else if (largeValid) {
        RecordType(i18n::TranslateFormat(
            "大小偏心：两种试算均成立（小偏心试算ξ = {1} > ξb = {2}），取两者较大的配筋",
            {smallXi, xibText}));
    } else {
        RecordType(i18n::TranslateFormat(
            "大小偏心：两种试算均不成立（小偏心试算ξ = {1} ≤ ξb = {2}），取两者较大的配筋",
            {smallXi, xibText}));
    }
    // Repeats the choice SelectAsymmetric made for x: the small trial for type 1 and when neither
    // trial held. If that choice changes, this line has to follow.
    const bool fromSmall = type == 1 || (larger && !largeValid);
    steps->Record(FormulaStep("x", "x", "", "", x, "m", SectionClause(IsTee()),
                              fromSmall ? "取小偏心试算的x" : "取大偏心试算的x"));
    const char* valueNote =
        larger ? "取两种试算的较大值" : type == 1 ? "取小偏心试算的值" : "取大偏心试算的值";
    steps->Record(FormulaStep(
        "Asc", "A′_s", larger ? std::string(i18n::Translate("max(A′_{s,大}, A′_{s,小})")) : "",
        larger ? "max(" + Num(AsPrimeL) + ", " + Num(AsPrimeS) + ")" : "", AsPrime, "m²",
        SectionClause(IsTee()), valueNote));
    steps->Record(FormulaStep(
        "As", "A_s", larger ? std::string(i18n::Translate("max(A_{s,大}, A_{s,小})")) : "",
        larger ? "max(" + Num(AsL) + ", " + Num(AsS) + ")" : "", As, "m²", SectionClause(IsTee()),
        valueNote));
}

// With equal steel on both sides the two steel forces cancel, so the concrete alone balances the
// axial force and x follows at once. γ0·N = 1000, fcd = 13.8 and b = 0.3 give x = 0.242 m. ξ then
// decides between the approximate ξ formula and the moment equations.
void CRectEccCompDesign::CalcSymmetric() {
    // Compression zone from the sum of forces with As = A's.
    x = gamma0 * N / (1000 * fcd * CompressionWidth());
    const bool beyondFlange = Exceeds(x, hfPrime);
    // The first x assumed the flange width over its full depth. Past h'f the fixed force of the
    // overhang is deducted and the web of width b takes the rest.
    if (beyondFlange) x = (gamma0 * N - 1000 * fcd * (bfPrime - b) * hfPrime) / (1000 * fcd * b);
    if (steps) {
        const bool webForm = IsTee() && beyondFlange;
        steps->Record(FormulaStep(
            "x", "x",
            webForm ? "[γ_0N_d − f_{cd}(b′_f − b)h′_f×10^3]/(f_{cd}b×10^3)"
                    : std::string("γ_0N_d/(f_{cd}") + (IsTee() ? "b′_f" : "b") + "×10^3)",
            webForm ? "[" + Num(gamma0) + "×" + Num(N) + " − " + Num(fcd) + "×" + Diff(bfPrime, b) +
                          "×" + Num(hfPrime) + "×10^3]/(" + Num(fcd) + "×" + Num(b) + "×10^3)"
                    : Num(gamma0) + "×" + Num(N) + "/(" + Num(fcd) + "×" + Num(CompressionWidth()) +
                          "×10^3)",
            x, "m", SectionClause(IsTee()), "对称配筋A_s = A′_s：由力的平衡求x"));
    }
    if (Exceeds(x / h0, xib)) {
        // Small eccentricity: ξ by the code's approximation for symmetric
        // reinforcement (JTG D62-2004, 5.3.5).
        if (steps) {
            RecordType(i18n::TranslateFormat("小偏心受压：ξ = x/h0 = {1} > ξb = {2}",
                                             {Num(x / h0, 4), Num(xib)}));
        }
        // The factor 430 is 0.43 times the 1000 that converts MPa to kPa. For γ0·N = 3000, e =
        // 0.4, fcd = 13.8, b = 0.3, h0 = 0.56, a's = 0.04, β = 0.8 and ξb = 0.56, the direct ξ of
        // 1.29 becomes 0.56 + 1701.7/7460.5 = 0.788.
        xi = xib +
             (gamma0 * N - 1000 * xib * fcd * b * h0) /
                 ((gamma0 * N * e - 430 * fcd * b * h0 * h0) / ((beta - xib) * (h0 - asPrime)) +
                  1000 * fcd * b * h0);
        if (steps) {
            const std::string bh0 = Num(fcd) + "×" + Num(b) + "×" + Num(h0);
            steps->Record(FormulaStep("", "ξ",
                                      "ξ_b + (γ_0N_d − ξ_bf_{cd}bh_0×10^3)/[(γ_0N_de − "
                                      "0.43f_{cd}bh_0^2×10^3)/((β − ξ_b)(h_0 − a′_s)) + "
                                      "f_{cd}bh_0×10^3]",
                                      Num(xib) + " + (" + Num(gamma0) + "×" + Num(N) + " − " +
                                          Num(xib) + "×" + bh0 + "×10^3)/[(" + Num(gamma0) + "×" +
                                          Num(N) + "×" + Num(e) + " − 0.43×" + bh0 + "^2×10^3)/(" +
                                          Diff(beta, xib) + "×" + Diff(h0, asPrime) + ") + " + bh0 +
                                          "×10^3]",
                                      xi, "", kRectClause, "对称配筋小偏心受压的ξ近似公式"));
        }
        // The denominator can reach zero or turn negative, which leaves ξ infinite, undefined or
        // not positive. The design then ends here: hasResult goes false so that CodeChecks adds
        // nothing, and the results are cleared.
        if (!std::isfinite(xi) || !(xi > 0)) {
            hasResult = false;
            AddMessage("xi_formula", CheckStatus::Fail, i18n::TextToTranslate("对称配筋小偏心的ξ近似公式对此截面不适用"),
                       true);
            if (steps) {
                steps->Record(
                    NoteStep({}, NoResultNote("对称配筋小偏心的ξ近似公式对此截面不适用"), kRectClause));
            }
            x = As = AsPrime = 0;
            n = nPrime = std::nullopt;
            type = 0;
            return;
        }
        x = xi * h0;
        // Moment about the tension steel with the new ξ. γ0·N = 3000, e = 0.4, fcd = 13.8, b =
        // 0.3, h0 = 0.56, a's = 0.04, f'sd = 280 and ξ = 0.788 give (1200 − 620)/145600 = 0.00398
        // m² on each side.
        As = (gamma0 * N * e - 1000 * fcd * b * h0 * h0 * xi * (1 - 0.5 * xi)) /
             (1000 * fsdPrime * (h0 - asPrime));
        AsPrime = As;
        type = 1;
        if (steps) {
            steps->Record(
                FormulaStep("x", "x", "ξh_0", Num(xi) + "×" + Num(h0), x, "m", kRectClause));
            steps->Record(FormulaStep(
                "As", "A_s = A′_s",
                "(γ_0N_de − ξ(1 − 0.5ξ)f_{cd}bh_0^2×10^3)/(f′_{sd}(h_0 − a′_s)×10^3)",
                "(" + Num(gamma0) + "×" + Num(N) + "×" + Num(e) + " − " + Num(xi) + "×(1 − 0.5×" +
                    Num(xi) + ")×" + Num(fcd) + "×" + Num(b) + "×" + Num(h0) + "^2×10^3)/(" +
                    Num(fsdPrime) + "×" + Diff(h0, asPrime) + "×10^3)",
                As, "m²", kRectClause));
            steps->Record(
                FormulaStep("Asc", "A′_s", "A_s", "", AsPrime, "m²", kRectClause, "对称配筋"));
        }
    } else {
        if (steps) {
            RecordType(i18n::TranslateFormat("大偏心受压：ξ = x/h0 = {1} ≤ ξb = {2}",
                                             {Num(x / h0, 4), Num(xib)}));
        }
        if (Below(x, 2 * asPrime)) {
            // The compression steel is not reached: moment about it, with the
            // force at e's = η·e0 − h/2 + a's from the compression steel.
            if (steps) {
                steps->Record(NoteStep({},
                                       i18n::TranslateFormat(
                                           "x = {1} m < 2a′s = {2} m：受压钢筋达不到设计强度，对A′s取矩",
                                           {Num(x, 4), Num(2 * asPrime, 4)}),
                                       kRectClause));
            }
            AsPrime = TensionSteelAboutCompSteel("As", "对称配筋，x < 2a′s");
            As = AsPrime;
            if (steps) {
                steps->Record(
                    FormulaStep("Asc", "A′_s", "A_s", "", AsPrime, "m²", kRectClause, "对称配筋"));
            }
        } else {
            // Here x lies between 2a's and ξb·h0, so the compression steel reaches its strength
            // and the moment about the tension steel gives its area directly.
            AsPrime = CompSteelFromX(x, "Asc", "对称配筋，对As取矩");
            As = AsPrime;
            if (steps) {
                steps->Record(
                    FormulaStep("As", "A_s", "A′_s", "", As, "m²", kRectClause, "对称配筋"));
            }
        }
        type = 2;
    }
    // Both branches have set type by now, which decides the area the minimum is taken on.
    ApplyDetailingMinimum(true, false);
    CalcBarCount();
}

// Reached when small eccentricity is already settled by η·e0. The given compression steel is
// dropped: A's, and later its bar count, are overwritten by designed values, and the warning tells
// the user so.
void CRectEccCompDesign::DesignGivenAsSmallEcc() {
    smallEccNotice = true;
    AddMessage("given_small_ecc", CheckStatus::Detailing, kGivenSmallEccNotice, true);
    if (steps) steps->Record(NoteStep({}, kGivenSmallEccNotice, kRectClause));
    CalcSmallEcc();
    As = AsS;
    AsPrime = AsPrimeS;
    x = xS;
    // Set without regard to smallValid, since the eccentricity decided the case; the minimum below
    // reads it.
    type = 1;
    if (steps) {
        steps->Record(FormulaStep("x", "x", "", "", x, "m", kRectClause, "取小偏心计算的x"));
        steps->Record(FormulaStep("Asc", "A′_s", "", "", AsPrime, "m²", SectionClause(IsTee()),
                                  "取小偏心计算的A′s，给定的A′s不用"));
        steps->Record(
            FormulaStep("As", "A_s", "", "", As, "m²", SectionClause(IsTee()), "取小偏心计算的As"));
    }
    ApplyDetailingMinimum(false, false);  // A's is designed here
    CalcBarCount();
}

// Sorts the case by η·e0 first and then by the x that the given A's leads to. Small eccentricity
// or too little steel ends in a new design of both sides; only enough steel keeps the given bars
// and designs As alone.
void CRectEccCompDesign::CalcGivenCompSteel() {
    // Small eccentricity by the eccentricity (JTG D62-2004, 5.3.5): A's is
    // designed.
    if (steps) {
        steps->Record(FormulaStep("", "0.3h_0", "0.3h_0", "0.3×" + Num(h0), 0.3 * h0, "m",
                                  kRectClause, "给定受压钢筋：按ηe0与0.3h0判别大小偏心"));
    }
    // With h0 = 0.56 the limit is 0.168 m. A value on the limit counts as small eccentricity.
    if (AtMost(etaE0, 0.3 * h0)) {
        if (steps) {
            RecordType(i18n::TranslateFormat("小偏心受压：ηe0 = {1} m ≤ 0.3h0 = {2} m",
                                             {Num(etaE0, 4), Num(0.3 * h0, 4)}));
        }
        DesignGivenAsSmallEcc();
        return;
    }
    if (steps) {
        steps->Record(NoteStep({},
                               i18n::TranslateFormat(
                                   "ηe0 = {1} m > 0.3h0 = {2} m：先按大偏心受压，由给定的A′s求x",
                                   {Num(etaE0, 4), Num(0.3 * h0, 4)}),
                               kRectClause));
    }
    const double givenAsPrime = AsPrime;
    const std::optional<double> xGiven = XFromCompSteel(givenAsPrime, "x", i18n::TextToTranslate("由给定的A′s对As取矩"));
    if (!xGiven || Exceeds(*xGiven, xib * h0)) {
        // The given A's leaves x beyond ξb·h0 (or beyond h0): it is short.
        // Both steels are designed; the result says which case holds.
        if (steps) {
            steps->Record(NoteStep(
                {},
                xGiven ? i18n::TranslateFormat("x = {1} m > ξb·h0 = {2} m：给定的A′s不足，"
                                               "两侧钢筋按非对称配筋重新设计",
                                               {Num(*xGiven, 4), Num(xib * h0, 4)})
                       : std::string(i18n::Translate(
                             "x无解：给定的A′s不足，两侧钢筋按非对称配筋重新设计")),
                kRectClause));
        }
        // Overwrites AsPrime and runs the whole asymmetric route, minimum and bar counts included,
        // so nothing more is computed before the return.
        DesignAsymmetric();
        if (type == 1) {
            smallEccNotice = true;
            AddMessage("given_small_ecc", CheckStatus::Detailing, kGivenSmallEccNotice, true);
            if (steps) steps->Record(NoteStep({}, kGivenSmallEccNotice, kRectClause));
        } else {
            // AsPrime now holds the designed area, so the message names what is required and not
            // what was given. The text is already formatted for display and therefore goes past
            // AddMessage.
            AddShownMessage("asc_given", CheckStatus::Fail, CompSteelShortShown(AsPrime), true);
            if (steps) steps->Record(NoteStep({}, CompSteelShortShown(AsPrime), kRectClause));
        }
        return;
    }
    // The given A's suffices; x follows from the moments about As.
    x = *xGiven;
    if (steps) {
        RecordType(i18n::TranslateFormat("大偏心受压：x = {1} m ≤ ξb·h0 = {2} m，给定的A′s足够",
                                         {Num(x, 4), Num(xib * h0, 4)}));
    }
    // With a's = 0.04 any x under 0.08 m comes here. A surplus of given steel makes the zone
    // shallow or even negative.
    if (Below(x, 2 * asPrime)) {
        // More A's than needed: the compression steel is not reached, moments
        // about it. A zone below zero carries nothing.
        if (steps) {
            steps->Record(NoteStep({},
                                   i18n::TranslateFormat(
                                       "x = {1} m < 2a′s = {2} m：受压钢筋达不到设计强度，对A′s取矩",
                                       {Num(x, 4), Num(2 * asPrime, 4)}),
                                   kRectClause));
        }
        As = TensionSteelAboutCompSteel("As", i18n::TextToTranslate("给定A′s，x < 2a′s"));
        // Set to zero only after As, which does not depend on x in this branch; the step above has
        // already shown the computed value.
        if (x < 0) {
            x = 0;
            if (steps) {
                steps->Record(
                    FormulaStep("x", "x", "", "", x, "m", kRectClause, "计算的x < 0：取x = 0"));
            }
        }
    } else {
        As = TensionSteelFromX(x, givenAsPrime, "As", i18n::TextToTranslate("给定A′s，力的平衡"));
    }
    type = 2;
    // The second argument keeps the given A's untouched; only a tension area of zero or less is
    // raised to its minimum.
    ApplyDetailingMinimum(false, true);
    // A's and its bar count stay as the owner gave them.
    n = BarCount(As, BarArea(d), kBarRoundUp);
    // Only the tension side is counted here. CalcBarCount would also recompute nPrime from the
    // area and replace the count that was given.
    if (steps) RecordBarCount("n", "n", "A_s", "d", As, d, n);
    if (!n) AddMessage("bar_count", CheckStatus::Fail, kTooManyBars, true);
}

// Counts each side with its own bar diameter. If either count is empty a single failure message is
// added; the areas themselves stay in the result.
void CRectEccCompDesign::CalcBarCount() {
    n = BarCount(As, BarArea(d), kBarRoundUp);
    nPrime = BarCount(AsPrime, BarArea(dPrime), kBarRoundUp);
    if (steps) {
        RecordBarCount("nc", "n′", "A′_s", "d′", AsPrime, dPrime, nPrime);
        RecordBarCount("n", "n", "A_s", "d", As, d, n);
    }
    if (!n || !nPrime) AddMessage("bar_count", CheckStatus::Fail, kTooManyBars, true);
}

}  // namespace calc
