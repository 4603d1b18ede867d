// The lookups of the design code read a list entry's key, never its text:
// every calculator gives the same results when the texts of its lists are
// translated and only the keys stay.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/registry.h"
#include "forms/dialog.h"
#include "forms/dialog_host.h"

namespace {

bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos;
}

// Gives every entry of every list a new text and keeps its key and the
// selection. A number stays: the text of a bar diameter or an f_pk is its
// value.
void TranslateLists(forms::CDialog& dialog) {
    for (const forms::ControlState& state : dialog.Controls()) {
        if (state.kind() != forms::ControlKind::Combo) continue;
        const std::vector<std::string> items = state.items;
        const std::vector<std::string> keys = state.itemKeys;
        const int selection = state.currentSelection;
        const int id = state.id();
        dialog.ResetContent(id);
        for (std::size_t k = 0; k < items.size(); ++k) {
            const std::string text = IsNumber(items[k]) ? items[k] : "«" + items[k] + "»";
            dialog.AddString(id, text, keys[k]);
        }
        dialog.SetCurSel(id, selection);
    }
}

// What a user reads that no list text is part of: every box but the lists,
// and the lines under the results.
std::vector<std::string> Readings(const forms::CDialog& dialog) {
    std::vector<std::string> readings;
    for (const forms::ControlState& state : dialog.Controls()) {
        if (state.kind() == forms::ControlKind::Combo) continue;
        readings.push_back(std::to_string(state.id()) + "=" + state.text +
                           (state.enabled ? "" : " [disabled]") +
                           (state.visible ? "" : " [hidden]"));
    }
    for (const forms::DialogMessage& line : dialog.Messages()) readings.push_back(line.text);
    return readings;
}

class ListKeys : public ::testing::TestWithParam<std::string> {};

// The radio buttons of a dialog: each chooses a mode in which other lists
// are enabled (the steel list of the parameter query, for one). 0 stands for
// the mode the dialog opens in.
std::vector<int> Modes(const forms::CDialog& dialog) {
    std::vector<int> modes = {0};
    for (const forms::ControlState& state : dialog.Controls()) {
        if (state.kind() == forms::ControlKind::Radio) modes.push_back(state.id());
    }
    return modes;
}

TEST_P(ListKeys, TranslatedListTextsGiveTheSameResults) {
    const dialogs::CalculatorEntry* calculator = dialogs::FindCalculator(GetParam());
    ASSERT_NE(calculator, nullptr);
    forms::SilentHost probeHost;
    const std::unique_ptr<forms::CDialog> probe = calculator->create(&probeHost);
    probe->Create();

    for (const int mode : Modes(*probe)) {
        forms::RecordingHost originalHost;
        forms::RecordingHost translatedHost;
        const std::unique_ptr<forms::CDialog> original = calculator->create(&originalHost);
        const std::unique_ptr<forms::CDialog> translated = calculator->create(&translatedHost);
        original->Create();
        translated->Create();
        TranslateLists(*translated);
        if (mode != 0) {
            const bool clicked = original->UserClick(mode);
            ASSERT_EQ(translated->UserClick(mode), clicked) << "mode " << mode;
            EXPECT_EQ(Readings(*translated), Readings(*original)) << "mode " << mode;
        }
        // Every entry of every list, one after the other, as a user picks
        // them: the last entries stay selected while the next list is gone
        // through.
        for (const forms::ControlState& state : original->Controls()) {
            if (state.kind() != forms::ControlKind::Combo) continue;
            for (int k = 0; k < static_cast<int>(state.items.size()); ++k) {
                const bool selected = original->UserSelect(state.id(), k);
                ASSERT_EQ(translated->UserSelect(state.id(), k), selected)
                    << "mode " << mode << " list " << state.id() << " entry " << k;
                EXPECT_EQ(Readings(*translated), Readings(*original))
                    << "mode " << mode << " list " << state.id() << " entry " << k << " ("
                    << state.items[static_cast<std::size_t>(k)] << ")";
            }
        }
        EXPECT_EQ(translatedHost.MessageTexts(), originalHost.MessageTexts()) << "mode " << mode;
    }
}

std::vector<std::string> CalculatorsWithLists() {
    std::vector<std::string> names;
    forms::SilentHost host{"tavrin"};
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        const std::unique_ptr<forms::CDialog> dialog = entry.create(&host);
        dialog->Create();
        for (const forms::ControlState& state : dialog->Controls()) {
            if (state.kind() == forms::ControlKind::Combo) {
                names.push_back(entry.name);
                break;
            }
        }
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, ListKeys, ::testing::ValuesIn(CalculatorsWithLists()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

}  // namespace
