#pragma once
// The steps of a calculation as the calculation takes them, for the
// calculation report: each quantity it computes with its symbol, the formula
// as engineers write it, the same formula with the numbers put in, the
// result with its unit and the clause of the code; and each branch it takes
// with the reason. A calculation records into a sink only when it has one
// (a pointer that stays null on the keystroke path), so recording costs
// nothing when no report is asked for; and the report's numbers are the
// numbers of the calculation that the dialog shows.
//
// Symbols and formulas are written in the report's markup: "h_0" (one
// character below the line), "f_{cd}" (a group below), "x^2", "10^{-3}"
// (above); "\_", "\^", "\{", "\}" and "\\" stand for themselves. Everything
// else is text: Greek letters, "√", "·", "×", "≤", "−" are written as such.

#include <limits>
#include <string>
#include <vector>

namespace calc {

struct Step {
    // The key of the dialog's quantity that this step computes ("x", "As"),
    // so that a test can set the step's value beside the dialog's text;
    // empty for an intermediate quantity that no box shows.
    std::string key;
    std::string symbol;       // markup: "h_0", "γ_0M_d"
    std::string formula;      // markup, without the symbol: "h − a_s"; empty for a value from a table
    std::string substituted;  // markup, the formula with the numbers: "0.75 − 0.05"
    double value = std::numeric_limits<double>::quiet_NaN();  // NaN: a branch or a note only
    std::string unit;         // "m", "kN·m", "m²", "MPa"; empty when dimensionless
    std::string clause;       // "JTG D62-2004 5.2.2"; empty when the step is no rule of the code
    // A branch taken and why ("ξ = 0.35 ≤ ξb = 0.56：大偏心受压"), or a note
    // on the value ("取构造最小值"); may stand alone without a value.
    std::string note;
    // Decimals of value in the report when no quantity of the dialog has
    // the key (or its format); −1: as Num writes it.
    int decimals = -1;

    bool HasValue() const { return value == value; }
};

class StepSink {
public:
    virtual ~StepSink() = default;
    virtual void Record(Step step) = 0;
};

// A sink that keeps every step in order.
class StepLog final : public StepSink {
public:
    void Record(Step step) override { steps_.push_back(std::move(step)); }
    const std::vector<Step>& Steps() const { return steps_; }
    std::vector<Step> Take() { return std::move(steps_); }

private:
    std::vector<Step> steps_;
};

// A number as it is put into a formula: up to six significant digits without
// trailing zeros and without an exponent for ordinary magnitudes ("0.7",
// "1200", "0.007363"); a negative number in parentheses with the minus sign
// "(−3.5)"; not-a-number and infinities as "—".
std::string Num(double value);
// The same with a fixed number of decimals ("0.700"), negatives as above.
std::string Num(double value, int decimals);

}  // namespace calc
