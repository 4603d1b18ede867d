#pragma once
// The actions of the command line, applied to a dialog model exactly as a
// user would perform them.

#include <optional>
#include <string>
#include <vector>

#include "forms/dialog.h"

namespace cli {

// "ID=TEXT" (an edit gets TEXT as its whole text; a drop-down gets the entry
// selected whose text or key is TEXT) or "ID" (a click). ID is a control id
// or a control's key.
struct Action {
    std::string control;
    std::optional<std::string> text;
};

Action ParseAction(const std::string& argument);

// The control that an id or key names; nullptr when there is none.
const forms::ControlState* ResolveControl(const forms::CDialog& dialog, const std::string& name);

// "1074 (M), 1075 (b), ..." for error messages.
std::string ListControls(const forms::CDialog& dialog);

// Applies one action; on failure returns the one-line reason.
std::optional<std::string> ApplyAction(forms::CDialog& dialog, const Action& action);

}  // namespace cli
