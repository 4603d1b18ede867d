#pragma once
// A sequence of user actions on a dialog model, from its opening: what the
// search for slow inputs (bench/search) finds and what the benchmarks of the
// slowest cases replay. The last action of a recipe is the slow one.

#include <string>
#include <vector>

#include "forms/dialog.h"

namespace bench_support {

struct UserAction {
    enum class Kind { Text, Select, Click };
    Kind kind = Kind::Text;
    int id = 0;
    std::string text;  // Text: the whole text typed into the box
    int index = 0;     // Select: the entry chosen
};

inline bool Apply(forms::CDialog& dialog, const UserAction& action) {
    switch (action.kind) {
        case UserAction::Kind::Text:
            return dialog.UserSetText(action.id, action.text);
        case UserAction::Kind::Select:
            return dialog.UserSelect(action.id, action.index);
        case UserAction::Kind::Click:
            return dialog.UserClick(action.id);
    }
    return false;
}

// The text of a recipe for a report: "1093=100 1177= [1139=nan]".
inline std::string Describe(const std::vector<UserAction>& recipe) {
    std::string out;
    for (size_t i = 0; i < recipe.size(); ++i) {
        const UserAction& action = recipe[i];
        std::string one = std::to_string(action.id);
        if (action.kind == UserAction::Kind::Text) one += "=\"" + action.text + "\"";
        if (action.kind == UserAction::Kind::Select) one += "#" + std::to_string(action.index);
        if (action.kind == UserAction::Kind::Click) one += "!";
        if (i + 1 == recipe.size()) one = "[" + one + "]";
        out += (out.empty() ? "" : " ") + one;
    }
    return out;
}

// The same action again in a form that the dialog does not skip as no
// change: a text of the same value (a trailing blank, which the reading of
// numbers ignores: "nan " , "1e308 ", " "), the same entry, the same click.
inline UserAction Repeat(const UserAction& action) {
    UserAction again = action;
    if (action.kind == UserAction::Kind::Text) again.text = action.text + " ";
    return again;
}

}  // namespace bench_support
