#include "calc/step_record.h"

#include <utility>

namespace calc {

std::string Substitute(std::string_view pattern, std::initializer_list<double> numbers) {
    std::string text;
    const double* next = numbers.begin();
    for (const char c : pattern) {
        if (c == '$' && next != numbers.end()) {
            text += Num(*next++);
        } else {
            text += c;
        }
    }
    return text;
}

Step FormulaStep(std::string key, std::string symbol, std::string formula, std::string substituted,
                 double value, std::string unit, std::string clause, std::string note) {
    Step step;
    step.key = std::move(key);
    step.symbol = std::move(symbol);
    step.formula = std::move(formula);
    step.substituted = std::move(substituted);
    step.value = value;
    step.unit = std::move(unit);
    step.clause = std::move(clause);
    step.note = std::move(note);
    return step;
}

Step TableStep(std::string key, std::string symbol, double value, std::string unit,
               std::string clause, std::string note) {
    return FormulaStep(std::move(key), std::move(symbol), {}, {}, value, std::move(unit),
                       std::move(clause), std::move(note));
}

Step NoteStep(std::string key, std::string note, std::string clause) {
    Step step;
    step.key = std::move(key);
    step.clause = std::move(clause);
    step.note = std::move(note);
    return step;
}

}  // namespace calc
