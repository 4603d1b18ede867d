#pragma once
// The file of a calculator's remembered state: a small JSON object that
// names its format and its calculator, and the user's value of each control.
//   {"format": 1, "calculator": "flexural",
//    "controls": [{"id": 1003, "kind": "edit", "key": "M", "text": "1200"},
//                 {"id": 1010, "kind": "radio", "key": "", "checked": true}, ...],
//    "results": [{"id": 1005, "key": "x", "text": "153.123"}, ...]}

#include <optional>
#include <string>

#include "forms/dialog_state.h"

namespace forms {

// Grows when a file of this program could be misread by another.
inline constexpr int kDialogStateFormat = 2;  // 2: lists stored by their entries' keys

std::string DialogStateToJson(const DialogState& state, const std::string& calculator);

// The state of a file, read whole before anything is used: nullopt when the
// text is not JSON, is of another format or another calculator, or any part
// of it is missing or of the wrong type.
std::optional<DialogState> DialogStateFromJson(const std::string& text,
                                               const std::string& calculator);

}  // namespace forms
