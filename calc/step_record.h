#pragma once
// Building the steps of calc/steps.h where a calculation computes its
// numbers: the formula with the very numbers put in, and the three kinds of
// step a calculation records (a quantity from a formula, a value from a
// table of the code, a branch with its reason). Callers record only when
// they have a sink, so none of this runs on the keystroke path; and they
// record through OffPath, so that it does not slow that path either.

#include <initializer_list>
#include <string>
#include <string_view>

#include "calc/steps.h"

namespace calc {

// The pattern with each "$" replaced by the next number as Num writes it:
// Substitute("$ − $", {0.75, 0.05}) → "0.75 − 0.05". A "$" without a number
// left stays as it is.
std::string Substitute(std::string_view pattern, std::initializer_list<double> numbers);

// A quantity computed by a formula.
Step FormulaStep(std::string key, std::string symbol, std::string formula, std::string substituted,
                 double value, std::string unit, std::string clause, std::string note = {});
// A value taken from a table of the code (or fixed by it), with a note
// that names what it was taken for ("C30").
Step TableStep(std::string key, std::string symbol, double value, std::string unit,
               std::string clause, std::string note);
// A branch taken, or an outcome, with its reason and no value.
Step NoteStep(std::string key, std::string note, std::string clause = {});

// Runs a recording (a lambda that captures by value) in a function of its
// own that is never inlined. The texts and lists of numbers of a step then
// live in that function's frame, and the calculation that records keeps
// the code it has without a sink: no stack guard of the hardened build, no
// larger frame (a recording written inline costs every keystroke a few
// nanoseconds per function, sink or not).
//     if (steps) OffPath([=] { steps->Record(FormulaStep(...)); });
template <class Recording>
[[gnu::cold, gnu::noinline]] void OffPath(Recording recording) {
    recording();
}

}  // namespace calc
