#include "calc/tbeam_flange.h"

#include <string>

#include "calc/step_record.h"
#include "i18n/translate.h"

namespace calc {
namespace {

constexpr double kOneThird = 1.0 / 3.0;
// A cantilever of this width or more does not limit the outer flange; it is
// also the value of the third candidate that an outer girder does not have.
constexpr double kUnlimited = 10000.0;
constexpr const char* kClause = "JTG D62-2004 4.2.2";

// The symbols of the inner girder's width and its three candidates. For an
// outer girder they are named apart from its own, with a subscript whose
// word is in the report's language.
struct InnerSymbols {
    std::string candidate1, candidate2, candidate3, width;
};

InnerSymbols InnerSymbolsOf(bool outer) {
    if (!outer) return {"b′_{f1}", "b′_{f2}", "b′_{f3}", "b′_f"};
    return {std::string(i18n::Translate("b′_{f内1}")), std::string(i18n::Translate("b′_{f内2}")),
            std::string(i18n::Translate("b′_{f内3}")), std::string(i18n::Translate("b′_{f内}"))};
}

}  // namespace

void CTBeamFlangeCalc::Calculate() {
    // The candidates of the inner girder are the results shown only for an
    // inner girder; an outer girder takes the inner width as an input.
    const bool outer = flangeType == 2;
    const char* innerKey1 = outer ? "" : "r1";
    const char* innerKey2 = outer ? "" : "r2";
    const char* innerKey3 = outer ? "" : "r3";
    // The symbols are named only for the steps, off the keystroke path.
    const InnerSymbols symbols = steps ? InnerSymbolsOf(outer) : InnerSymbols{};
    const std::string& inner1 = symbols.candidate1;
    const std::string& inner2 = symbols.candidate2;
    const std::string& inner3 = symbols.candidate3;
    const std::string& innerWidth = symbols.width;

    // Span candidate: l/3 simply supported; continuous 0.2·l in an inner
    // span, 0.27·l in an end span, 0.14·l (0.07 of the sum of the two
    // adjacent spans) over an intermediate support.
    if (supportType == 1) {
        result1 = l * kOneThird;
        if (steps) {
            steps->Record({innerKey1, inner1, "l/3", Num(l) + "/3", result1, "m", kClause,
                           "简支梁：取计算跨径的1/3"});
        }
    } else if (momentRegion == 1) {
        result1 = 0.2 * l;
        if (steps) {
            steps->Record({innerKey1, inner1, "0.2l", "0.2 × " + Num(l), result1, "m", kClause,
                           "连续梁中间跨正弯矩区段：取该跨计算跨径的0.2倍"});
        }
    } else if (momentRegion == 2) {
        result1 = 0.27 * l;
        if (steps) {
            steps->Record({innerKey1, inner1, "0.27l", "0.27 × " + Num(l), result1, "m", kClause,
                           "连续梁边跨正弯矩区段：取该跨计算跨径的0.27倍"});
        }
    } else {
        result1 = 0.14 * l;
        if (steps) {
            steps->Record(
                {innerKey1, inner1, "0.14l", "0.14 × " + Num(l), result1, "m", kClause,
                 "连续梁中间支点负弯矩区段：取相邻两计算跨径之和的0.07倍（l 取两跨径之和的一半）"});
        }
    }
    // Spacing candidate.
    result2 = d;
    if (steps) {
        steps->Record(
            {innerKey2, inner2, "d", Num(d), result2, "m", kClause, "相邻两梁的平均间距"});
    }
    // Slab candidate: b + 2·bh + 12·hf.
    result3 = hf * 12.0 + bh * 2.0 + b;
    if (steps) {
        steps->Record({innerKey3, inner3, "b + 2b_h + 12h_f",
                       Num(b) + " + 2 × " + Num(bh) + " + 12 × " + Num(hf), result3, "m", kClause,
                       "腹板宽度加两侧承托长度，加12倍翼缘板厚"});
    }
    // Inner girder: the smallest of the three.
    const double smaller = result3 > result2 ? result2 : result3;
    finalWidth = result1 < smaller ? result1 : smaller;
    if (steps) {
        const char* governing =
            result1 < smaller
                ? (outer ? "内梁翼缘有效宽度，取三者中的最小值，由跨径控制"
                         : "取三者中的最小值，由跨径控制")
            : result3 > result2 ? (outer ? "内梁翼缘有效宽度，取三者中的最小值，由梁间距控制"
                                         : "取三者中的最小值，由梁间距控制")
                                : (outer ? "内梁翼缘有效宽度，取三者中的最小值，由承托与板厚控制"
                                         : "取三者中的最小值，由承托与板厚控制");
        steps->Record({outer ? "" : "final", innerWidth,
                       "min(" + inner1 + ", " + inner2 + ", " + inner3 + ")",
                       "min(" + Num(result1) + ", " + Num(result2) + ", " + Num(result3) + ")",
                       finalWidth, "m", kClause, governing});
    }

    if (!outer) return;
    // Outer girder: half the inner width plus half the web, plus the smaller
    // of six times the mean cantilever thickness and the cantilever width.
    const double inner = finalWidth;
    const double halfInnerAndWeb = 0.5 * (inner + b);
    result3 = kUnlimited;
    result1 = 3.0 * (hh + hf) + halfInnerAndWeb;
    result2 = halfInnerAndWeb + w;
    const bool cantileverUnlimited = w >= kUnlimited;
    if (steps) {
        steps->Record(NoteStep("",
                               "外梁翼缘：内梁翼缘有效宽度之半加腹板宽度之半，外侧取6倍悬臂平均板厚"
                               "与悬臂宽度中的较小者",
                               kClause));
        steps->Record(
            {"r1", "b′_{f1}", i18n::FormatText("({1} + b)/2 + 3(h_h + h_f)", {innerWidth}),
             "(" + Num(inner) + " + " + Num(b) + ")/2 + 3 × (" + Num(hh) + " + " + Num(hf) + ")",
             result1, "m", kClause, "外侧按6倍悬臂平均板厚"});
        steps->Record({"r2", "b′_{f2}", i18n::FormatText("({1} + b)/2 + w", {innerWidth}),
                       "(" + Num(inner) + " + " + Num(b) + ")/2 + " + Num(w), result2, "m", kClause,
                       "外侧按悬臂宽度"});
    }
    if (cantileverUnlimited) {
        finalWidth = result1;
    } else {
        finalWidth = result1 < result2 ? result1 : result2;
    }
    if (steps) {
        if (cantileverUnlimited) {
            steps->Record({"final", "b′_f", "b′_{f1}", Num(result1), finalWidth, "m", kClause,
                           i18n::TranslateFormat("w = {1} m ≥ 10000 m：悬臂宽度不控制，按悬臂板厚",
                                                 {Num(w)})});
        } else {
            steps->Record(
                {"final", "b′_f", "min(b′_{f1}, b′_{f2})",
                 "min(" + Num(result1) + ", " + Num(result2) + ")", finalWidth, "m", kClause,
                 result1 < result2 ? "取较小者，由悬臂板厚控制" : "取较小者，由悬臂宽度控制"});
        }
    }
}

}  // namespace calc
