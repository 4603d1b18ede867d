#include "calc/neg_moment.h"

#include "i18n/translate.h"

namespace calc {
namespace {

constexpr const char* kClause = "JTG D62-2004 4.2";

}  // namespace

void CNegMomentCalc::Calculate() {
    // Width over which the reaction is spread at the centroid axis (45° from
    // the edges of the bearing).
    const double a = supportWidth + 2.0 * axisHeight;
    if (steps) {
        steps->Record({"", "a", "b + 2h", Num(supportWidth) + " + 2 × " + Num(axisHeight), a, "m",
                       kClause, "支承反力按45°扩散至梁的重心轴", 3});
    }
    // The reaction as a load distributed over that width.
    const double q = reaction / a;
    if (steps) {
        steps->Record({"", "q", "R/a", Num(reaction) + "/" + Num(a), q, "kN/m", kClause, "", 1});
    }
    // M′ = q·a²/8, the moment that the spread reaction takes off.
    const double reduction = (a * (q * a)) * 0.125;
    if (steps) {
        steps->Record({"", "M′", "q·a^2/8", Num(q) + " × " + Num(a) + "^2/8", reduction, "kN·m",
                       kClause, "", 1});
    }
    const double unfloored = moment - reduction;
    // Floor of 0.9·M; written so that an undefined M_e (a = 0) also takes it.
    const double floor = 0.9 * moment;
    const bool floored = !(unfloored >= floor);
    if (steps) {
        // The relation is fixed by the branch, so each branch is one sentence.
        std::string note;
        if (!floored) {
            note = i18n::TranslateFormat("M − M′ = {1} ≥ 0.9M = {2}：取 Me = M − M′",
                                         {Num(unfloored, 1), Num(floor, 1)});
        } else if (unfloored == unfloored) {
            note = i18n::TranslateFormat(
                "M − M′ = {1} < 0.9M = {2}：折减后弯矩不得小于折减前的0.9倍，取 Me = 0.9M",
                {Num(unfloored, 1), Num(floor, 1)});
        } else {
            note = i18n::TranslateFormat("分布宽度 a = {1}，M − M′ 无定值：取 Me = 0.9M", {Num(a)});
        }
        steps->Record({floored ? "" : "Me", "M_e", "M − M′", Num(moment) + " − " + Num(reduction),
                       unfloored, "kN·m", kClause, floored ? "" : note});
        if (floored) {
            steps->Record(
                {"Me", "M_e", "0.9M", "0.9 × " + Num(moment), floor, "kN·m", kClause, note});
        }
    }
    reducedMoment = floored ? floor : unfloored;
}

}  // namespace calc
