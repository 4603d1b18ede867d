#include "calc/crack_limit.h"

#include "calc/code_threshold.h"

namespace calc {

double CrackWidthLimit(int environmentIndex) {
    const bool listed = environmentIndex >= 0 &&
                        environmentIndex < static_cast<int>(kEnvironmentClasses.size());
    return kEnvironmentClasses[listed ? static_cast<size_t>(environmentIndex) : 0].crackWidthLimit;
}

Check CrackWidthCheck(double width, int environmentIndex) {
    Check check;
    check.key = "w_max";
    check.clause = "JTG D62-2004 6.4.2";
    check.symbol = "Wfk";
    check.relation = "≤";
    check.unit = "mm";
    // Three decimals: a width just over the limit does not read as on it.
    check.decimals = 3;
    check.value = width;
    check.limit = CrackWidthLimit(environmentIndex);
    if (AtMost(width, check.limit)) {
        check.status = CheckStatus::Ok;
        check.text = "裂缝宽度满足限值";
    } else {
        check.status = CheckStatus::Fail;
        check.text = "裂缝宽度超过限值";
    }
    return check;
}

Check CrackWidthCheck(const CCrackWidthCalc& crack, int environmentIndex) {
    if (crack.check == CrackCheck::Checked) return CrackWidthCheck(crack.W, environmentIndex);
    Check check = CrackWidthCheck(crack.W, environmentIndex);
    check.text = CrackCheckNote(crack.check);
    check.status = crack.HasWidth() ? CheckStatus::NotApplicable : CheckStatus::Fail;
    if (!crack.HasWidth()) check.value = kNoValue;
    return check;
}

}  // namespace calc
