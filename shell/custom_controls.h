#pragma once
// Widgets for the controls that the view draws itself (forms::Custom),
// chosen by the class name of the template.

#include <wx/gdicmn.h>

#include <string>

#include "forms/dialog.h"

class wxWindow;

namespace shell {

using CustomControlFactory = wxWindow* (*)(wxWindow* parent, forms::CDialog& model, int controlId,
                                           const wxRect& rect);

// The factory for a class name; nullptr when none is known.
CustomControlFactory FindCustomControl(const std::string& className);

}  // namespace shell
