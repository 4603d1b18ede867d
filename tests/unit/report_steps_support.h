#pragma once
// What every calculator's recorded steps must hold: the value of each step
// that computes a quantity of the dialog, in the quantity's format, is the
// text the dialog shows for it; every result the dialog shows has its step;
// and recording leaves the dialog as it was.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "calc/steps.h"
#include "forms/description.h"
#include "forms/dialog.h"
#include "forms/dialog_state.h"

namespace tavrin_test {

// The controls as a caller can see them, for comparing before and after.
inline std::vector<std::string> VisibleState(const forms::CDialog& dialog) {
    std::vector<std::string> lines;
    for (const forms::ControlState& state : dialog.Controls()) {
        std::string line = std::to_string(state.id()) + "|" + state.text + "|" +
                           (state.enabled ? "e" : "-") + (state.visible ? "v" : "-") +
                           (state.checked ? "c" : "-") + "|" + std::to_string(state.currentSelection);
        for (const std::string& item : state.items) line += "|" + item;
        lines.push_back(line);
    }
    for (const forms::DialogMessage& message : dialog.Messages()) lines.push_back("msg|" + message.text);
    return lines;
}

// Records the steps of the dialog and checks them against what it shows.
// Returns the steps for further expectations.
inline std::vector<calc::Step> ExpectStepsMatchResults(forms::CDialog& dialog) {
    const std::vector<std::string> before = VisibleState(dialog);
    const unsigned revision = dialog.Revision();
    const std::vector<calc::Step> steps = dialog.RecordSteps();
    EXPECT_EQ(VisibleState(dialog), before) << "recording the steps changed the dialog";
    EXPECT_EQ(dialog.Revision(), revision);

    // The last step of each key: the value the results were written from.
    std::map<std::string, const calc::Step*> lastOfKey;
    for (const calc::Step& step : steps) {
        if (!step.key.empty() && step.HasValue()) lastOfKey[step.key] = &step;
    }
    for (const forms::ControlState& state : dialog.Controls()) {
        if (state.kind() != forms::ControlKind::Edit || state.control->key.empty()) continue;
        const forms::Quantity* quantity = dialog.QuantityShownIn(state.id());
        if (quantity == nullptr || quantity->format.empty()) continue;
        const bool isResult = quantity->role == forms::QuantityRole::Result ||
                              (quantity->role == forms::QuantityRole::Both && state.writtenByDialog);
        const auto step = lastOfKey.find(state.control->key);
        if (isResult && !state.text.empty() && state.visible) {
            EXPECT_NE(step, lastOfKey.end())
                << "no step computes the result " << state.control->key << " = " << state.text;
        }
        if (step != lastOfKey.end() && state.visible && !state.text.empty()) {
            EXPECT_EQ(forms::FormatQuantity(*quantity, step->second->value), state.text)
                << "the step of " << state.control->key << " is not the number the dialog shows";
        }
    }
    return steps;
}

// Each of the texts is part of the note of some step.
inline void ExpectStepsNote(const std::vector<calc::Step>& steps,
                            const std::vector<std::string>& notes) {
    for (const std::string& note : notes) {
        bool found = false;
        for (const calc::Step& step : steps)
            found = found || step.note.find(note) != std::string::npos;
        EXPECT_TRUE(found) << "no step notes " << note;
    }
}

// The notes of the steps, one text, to look for what a branch says.
inline std::string Notes(const std::vector<calc::Step>& steps) {
    std::string notes;
    for (const calc::Step& step : steps) notes += step.note + "\n";
    return notes;
}

// The last step of the key; null without one.
inline const calc::Step* LastOfKey(const std::vector<calc::Step>& steps, const std::string& key) {
    const calc::Step* last = nullptr;
    for (const calc::Step& step : steps) {
        if (step.key == key) last = &step;
    }
    return last;
}

}  // namespace tavrin_test
