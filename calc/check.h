#pragma once
// A check of the design code that a calculation makes: which rule, where the
// code states it, the quantity against its limit, and the outcome. The
// dialogs list their checks under the results, trelvan-calc prints them, and
// the calculation report carries them; so a check is plain data, made by the
// calculation beside the numbers it checks.

#include <limits>
#include <string>
#include <vector>

namespace calc {

enum class CheckStatus {
    Ok,             // 满足: the rule holds
    Fail,           // 不满足: the rule does not hold; the result is no design
    Detailing,      // 按构造: the rule sets the result (a minimum governs)
    NotApplicable,  // 不适用: the rule does not apply to this case, or a notice
};

// The engineer's word for a status: 满足, 不满足, 按构造, 不适用.
const char* StatusText(CheckStatus status);
// The status for scripts: "ok", "fail", "detailing", "na".
const char* StatusKey(CheckStatus status);

inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

struct Check {
    std::string key;     // stable name for scripts ("xi_b", "rho_min", "crack_width")
    std::string clause;  // where the code states the rule ("JTG D62-2004 5.2.1")
    CheckStatus status = CheckStatus::NotApplicable;
    std::string text;    // what the engineer reads
    std::string symbol;  // the quantity checked as engineers write it ("ξ", "ρ", "Wfk"); may be empty
    double value = kNoValue;  // the quantity, in unit; NaN when the check has no number
    double limit = kNoValue;  // the code's limit, in unit; NaN when there is none
    std::string relation;     // how value must stand to limit for the rule to hold: "≤" or "≥"
    std::string unit;         // unit of value and limit ("mm", "%", "m²"); empty when dimensionless
    int decimals = 3;         // decimals of value and limit as shown

    bool HasValue() const;
    bool HasLimit() const;
};

bool operator==(const Check& a, const Check& b);
inline bool operator!=(const Check& a, const Check& b) { return !(a == b); }

using Checks = std::vector<Check>;

}  // namespace calc
