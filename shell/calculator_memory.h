#pragma once
// The calculators remember what their user set: each opens with the inputs,
// lists and options it was last closed with, kept in a file of the settings
// folder named after it ("flexural.json"). A file that is missing, corrupt,
// of another version or that the dialog will not take gives the defaults.

#include <memory>
#include <string>

#include "dialogs/registry.h"
#include "forms/dialog.h"

namespace shell {

// The file of a calculator's state in the settings folder.
std::string StateFileName(const dialogs::CalculatorEntry& entry);

// The calculator created for the host, with its remembered state applied
// when there is one that it takes whole; else a fresh one.
std::unique_ptr<forms::CDialog> OpenRemembered(const dialogs::CalculatorEntry& entry,
                                               forms::DialogHost* host);

// Keeps what the calculator shows now for its next opening; false when the
// file could not be written (the calculator then opens as before).
bool RememberState(const dialogs::CalculatorEntry& entry, const forms::CDialog& dialog);

}  // namespace shell
