#include "calc/check.h"

#include <cmath>

namespace calc {

const char* StatusText(CheckStatus status) {
    switch (status) {
        case CheckStatus::Ok: return "满足";
        case CheckStatus::Fail: return "不满足";
        case CheckStatus::Detailing: return "按构造";
        case CheckStatus::NotApplicable: break;
    }
    return "不适用";
}

const char* StatusKey(CheckStatus status) {
    switch (status) {
        case CheckStatus::Ok: return "ok";
        case CheckStatus::Fail: return "fail";
        case CheckStatus::Detailing: return "detailing";
        case CheckStatus::NotApplicable: break;
    }
    return "na";
}

bool Check::HasValue() const { return !std::isnan(value); }
bool Check::HasLimit() const { return !std::isnan(limit); }

namespace {

bool SameNumber(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

}  // namespace

bool operator==(const Check& a, const Check& b) {
    return a.key == b.key && a.clause == b.clause && a.status == b.status && a.text == b.text &&
           a.symbol == b.symbol && SameNumber(a.value, b.value) && SameNumber(a.limit, b.limit) &&
           a.relation == b.relation && a.unit == b.unit && a.decimals == b.decimals;
}

}  // namespace calc
