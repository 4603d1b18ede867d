#include "calc/eccentricity_amplification.h"

#include <algorithm>

#include "calc/code_threshold.h"
#include "calc/step_record.h"
#include "i18n/translate.h"

namespace calc {
namespace {

using codedata::Edition;

// The form of η in one edition: the divisor of its second term, the
// measure and limit of slenderness beyond which it counts, the clause.
struct AmplificationForm {
    double divisor;
    const char* measureSymbol;  // "l_0/h" / "l_0/i"
    const char* measureText;    // "l0/h" / "l0/i", for the notes
    double limit;
    const char* limitText;
    const char* clause;
};

// 1/1400 as the 2004 form has always taken it.
constexpr double kFactor2004 = 0.0007142857142857143;

constexpr AmplificationForm kForm2004{1400, "l_0/h", "l0/h", 5, "5", "JTG D62-2004 5.3.10"};
constexpr AmplificationForm kForm2018{1300, "l_0/i", "l0/i", 17.5, "17.5", "JTG 3362-2018 5.3.9"};

const AmplificationForm& FormOf(Edition edition) {
    return edition == Edition::jtg2018 ? kForm2018 : kForm2004;
}

double FactorOf(Edition edition) {
    return edition == Edition::jtg2018 ? 1.0 / kForm2018.divisor : kFactor2004;
}

// "计算值 1.23 > 1，取1" for a ζ the cap has taken; empty otherwise.
std::string CappedNote(double formula) {
    return formula > 1 ? i18n::TranslateFormat("计算值 {1} > 1，取1", {Num(formula, 3)})
                       : std::string();
}

}  // namespace

double LeastEccentricity2018(double h) { return std::max(0.02, h / 30); }

double EccentricityForAmplification(Edition edition, double e0, double h) {
    if (edition != Edition::jtg2018) return e0;
    return std::max(e0, LeastEccentricity2018(h));
}

EccentricityAmplification AmplifyEccentricity(const AmplificationInputs& in, StepSink* steps) {
    const AmplificationForm& form = FormOf(in.edition);
    const bool byRadius = in.edition == Edition::jtg2018;
    const double e0 = in.e0;
    const double h0 = in.h0;
    EccentricityAmplification result;

    const double zeta1Formula = 0.2 + 2.7 * e0 / h0;
    result.zeta1 = zeta1Formula > 1 ? 1 : zeta1Formula;
    const double zeta2Formula = 1.15 - 0.01 * in.l0 / in.h;
    result.zeta2 = zeta2Formula > 1 ? 1 : zeta2Formula;
    const double lengthToHeight = in.l0 / in.h;
    result.slenderness = byRadius ? in.l0 / in.i : lengthToHeight;
    result.slender = Exceeds(result.slenderness, form.limit);
    if (steps) {
        steps->Record(FormulaStep(
            "", form.measureSymbol, form.measureSymbol,
            Num(in.l0) + "/" + Num(byRadius ? in.i : in.h), result.slenderness, "", form.clause,
            result.slender
                ? i18n::TranslateFormat("{1} > {2}：计入偏心距增大系数η",
                                        {form.measureText, form.limitText})
                : i18n::TranslateFormat("{1} ≤ {2}：取η = 1", {form.measureText, form.limitText})));
    }
    if (!result.slender) {
        result.eta = 1;
        result.etaE0 = e0;
        if (steps) {
            steps->Record(FormulaStep("", "ηe_0", "e_0", Num(e0), result.etaE0, "m", form.clause));
        }
        return result;
    }
    // η·e0 = e0 + h0·(l0/h)²·ζ1·ζ2/k stays finite at e0 = 0, where η itself
    // has no value (it is left at 1 there).
    const double amplification =
        FactorOf(in.edition) * lengthToHeight * lengthToHeight * result.zeta1 * result.zeta2;
    result.etaE0 = e0 + amplification * h0;
    result.eta = e0 > 0 ? 1 + amplification * h0 / e0 : 1;
    if (steps) {
        const std::string divisor = Num(form.divisor);
        if (byRadius) {
            // The η formula takes l0/h, the threshold l0/i.
            steps->Record(FormulaStep("", "l_0/h", "l_0/h", Num(in.l0) + "/" + Num(in.h),
                                      lengthToHeight, "", form.clause));
        }
        steps->Record(FormulaStep("", "ζ_1", "0.2 + 2.7e_0/h_0",
                                  "0.2 + 2.7×" + Num(e0) + "/" + Num(h0), result.zeta1, "",
                                  form.clause, CappedNote(zeta1Formula)));
        steps->Record(FormulaStep("", "ζ_2", "1.15 − 0.01l_0/h",
                                  "1.15 − 0.01×" + Num(in.l0) + "/" + Num(in.h), result.zeta2, "",
                                  form.clause, CappedNote(zeta2Formula)));
        const std::string amplified = "(" + Num(lengthToHeight) + ")^2×" + Num(result.zeta1) +
                                      "×" + Num(result.zeta2);
        if (e0 > 0) {
            steps->Record(FormulaStep(
                "", "η", "1 + (l_0/h)^2ζ_1ζ_2/(" + divisor + "e_0/h_0)",
                "1 + " + amplified + "/(" + divisor + "×" + Num(e0) + "/" + Num(h0) + ")",
                result.eta, "", form.clause));
        } else {
            steps->Record(FormulaStep("", "η", "", "", result.eta, "", form.clause,
                                      "e0 = 0：η无定值，取1，ηe0按下式计"));
        }
        steps->Record(FormulaStep("", "ηe_0", "e_0 + (l_0/h)^2ζ_1ζ_2h_0/" + divisor,
                                  Num(e0) + " + " + amplified + "×" + Num(h0) + "/" + divisor,
                                  result.etaE0, "m", form.clause));
    }
    return result;
}

}  // namespace calc
