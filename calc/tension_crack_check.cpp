#include "calc/tension_crack_check.h"

#include "calc/code_threshold.h"

namespace calc {

double CrackWidthLimit(int environmentClass) {
    return environmentClass >= 2 && environmentClass < kEnvironmentClasses ? 0.15 : 0.20;
}

Check CrackWidthCheck(const CCrackWidthCalc& crack, int environmentClass) {
    Check check;
    check.key = "w_max";
    check.clause = "JTG D62-2004 6.4.2";
    check.symbol = "Wfk";
    check.relation = "≤";
    check.unit = "mm";
    check.limit = CrackWidthLimit(environmentClass);
    if (crack.check != CrackCheck::Checked) {
        check.text = CrackCheckNote(crack.check);
        check.status = crack.HasWidth() ? CheckStatus::NotApplicable : CheckStatus::Fail;
        if (crack.HasWidth()) check.value = crack.W;
        return check;
    }
    check.value = crack.W;
    if (AtMost(crack.W, check.limit)) {
        check.status = CheckStatus::Ok;
        check.text = "裂缝宽度满足限值";
    } else {
        check.status = CheckStatus::Fail;
        check.text = "裂缝宽度超过限值";
    }
    return check;
}

}  // namespace calc
