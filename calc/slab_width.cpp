#include "calc/slab_width.h"

#include "calc/code_threshold.h"
#include "calc/step_record.h"
#include "i18n/translate.h"

namespace calc {
namespace {

constexpr double kOneThird = 1.0 / 3.0;
constexpr double kTwoThirds = 2.0 / 3.0;
// Wheels closer together than this count as one wheel; a wheel closer to the
// support than this stands on it.
constexpr double kNegligible = 0.001;
constexpr const char* kClause = "JTG D62-2004 4.1";

// A length as the notes write it, in m (the unit stands in each note).
std::string Metres(double value) {
    return Num(value, 2);
}

}  // namespace

double CSlabWidthCalc::MidSpanWidth(const std::string& key, const std::string& symbol) const {
    const bool severalWheels = d > kNegligible;
    // Several wheels: a = a1 + 2h + l/3 + d, not less than 2l/3 + d;
    // one wheel: a = a1 + 2h + l/3, not less than 2l/3.
    double width = a1 + 2.0 * h + l * kOneThird;
    double floor = l * kTwoThirds;
    if (severalWheels) {
        width = width + d;
        floor = floor + d;
    }
    const bool floorGoverns = floor > width;
    if (steps) {
        const std::string plusD = severalWheels ? " + d" : "";
        const std::string plusDValue = severalWheels ? " + " + Num(d) : "";
        const std::string formula = "a_1 + 2h + l/3" + plusD;
        const std::string bound = "2l/3" + plusD;
        steps->Record(NoteStep(
            "",
            severalWheels ? i18n::TranslateFormat(
                                "d = {1} m > 0.001 m：按多个车轮计，计入外轮中距 d", {Metres(d)})
                          : i18n::TranslateFormat("d = {1} m ≤ 0.001 m：按单个车轮计", {Metres(d)}),
            kClause));
        steps->Record(
            {floorGoverns ? "" : key, symbol, formula,
             Num(a1) + " + 2 × " + Num(h) + " + " + Num(l) + "/3" + plusDValue, width, "m", kClause,
             floorGoverns
                 ? ""
                 : i18n::TranslateFormat("不小于 {1} = {2} m：取此值", {bound, Metres(floor)})});
        steps->Record({floorGoverns ? key : "", symbol, bound, "2 × " + Num(l) + "/3" + plusDValue,
                       floor, "m", kClause,
                       floorGoverns ? i18n::TranslateFormat("{1} = {2} m < {3}：取下限 {3}",
                                                            {formula, Metres(width), bound})
                                    : "跨中分布宽度的下限"});
    }
    return floorGoverns ? floor : width;
}

void CSlabWidthCalc::Calculate() {
    // Parallel to the span, in every position: b = b1 + 2h.
    b = b1 + 2.0 * h;
    if (steps) {
        steps->Record({"b", "b", "b_1 + 2h", Num(b1) + " + 2 × " + Num(h), b, "m", kClause,
                       "平行于板跨径方向"});
    }
    cantileverTooLong = false;
    switch (wheelPosition) {
        case 1:
            if (steps) steps->Record(NoteStep("", "车轮作用在板的跨径中部", kClause));
            a = MidSpanWidth("a", "a");
            break;
        case 2:
            if (x > kNegligible) {
                if (steps) {
                    steps->Record(
                        NoteStep("",
                                 i18n::TranslateFormat(
                                     "x = {1} m > 0.001 m：车轮靠近板的支承处，分布宽度不大于车轮在跨中时的值",
                                     {Metres(x)}),
                                 kClause));
                }
                // Near the support: a = a1 + 2h + t + 2x, but not more than
                // the width of the same wheel in the middle of the span.
                // The width of the same wheel at mid-span, by a symbol of its own.
                const std::string midSpanSymbol(i18n::Translate("a_{跨中}"));
                const double midSpan = MidSpanWidth("", midSpanSymbol);
                a = (x + h) * 2.0 + a1 + t;
                const bool midSpanGoverns = midSpan < a;
                if (steps) {
                    const std::string formula = "a_1 + 2h + t + 2x";
                    steps->Record(
                        {midSpanGoverns ? "" : "a", "a", formula,
                         Num(a1) + " + 2 × " + Num(h) + " + " + Num(t) + " + 2 × " + Num(x), a, "m",
                         kClause,
                         midSpanGoverns ? ""
                                        : i18n::TranslateFormat("不大于跨中分布宽度 {1} m：取此值",
                                                                {Metres(midSpan)})});
                    if (midSpanGoverns) {
                        steps->Record(
                            {"a", "a", midSpanSymbol, Num(midSpan), midSpan, "m", kClause,
                             i18n::TranslateFormat(
                                 "a1 + 2h + t + 2x = {1} m > 跨中分布宽度：取跨中分布宽度",
                                 {Metres(a)})});
                    }
                }
                if (midSpanGoverns) a = midSpan;
            } else {
                // On the support: a = a1 + 2h + t.
                a = a1 + 2.0 * h + t;
                if (steps) {
                    steps->Record(
                        NoteStep("",
                                 i18n::TranslateFormat("x = {1} m ≤ 0.001 m：车轮作用在板的支承处",
                                                       {Metres(x)}),
                                 kClause));
                    steps->Record({"a", "a", "a_1 + 2h + t",
                                   Num(a1) + " + 2 × " + Num(h) + " + " + Num(t), a, "m", kClause,
                                   ""});
                }
            }
            break;
        case 3:
            // Cantilever: a = a1 + 2h + 2c, with c measured to the edge of the
            // load spread through the pavement (taken with a1).
            c = a1 / 2.0 + x + h;
            a = 2.0 * (c + h) + a1;
            cantileverTooLong = Exceeds(c, kCantileverLimit);
            if (steps) {
                steps->Record(NoteStep("", "车轮作用在板的悬臂处", kClause));
                steps->Record(
                    {"", "c", "a_1/2 + x + h", Num(a1) + "/2 + " + Num(x) + " + " + Num(h), c, "m",
                     kClause,
                     cantileverTooLong
                         ? i18n::TranslateFormat("c = {1} m > 2.5 m：超出本条分布宽度的适用范围",
                                                 {Metres(c)})
                         : i18n::TranslateFormat("c = {1} m ≤ 2.5 m：本条适用", {Metres(c)})});
                steps->Record({"a", "a", "a_1 + 2h + 2c",
                               Num(a1) + " + 2 × " + Num(h) + " + 2 × " + Num(c), a, "m", kClause,
                               ""});
            }
            break;
        default:
            break;
    }
}

Check CSlabWidthCalc::CantileverCheck() const {
    Check check;
    check.key = "cantilever";
    check.clause = "JTG D62-2004 4.1";
    check.symbol = "c";
    check.value = c;
    check.limit = kCantileverLimit;
    check.relation = "≤";
    check.unit = "m";
    check.decimals = 2;
    check.status = cantileverTooLong ? CheckStatus::Fail : CheckStatus::Ok;
    return check;
}

}  // namespace calc
