#pragma once
// The message line of a calculator window: the dialog model's current
// messages under the results, each on a line of its own (wrapped when
// long), coloured by severity. It replaces modal message boxes, which took
// the keyboard from the box being typed in.

#include <wx/colour.h>
#include <wx/panel.h>

#include <string>
#include <vector>

#include "forms/dialog.h"

class wxStaticText;

namespace shell {

wxColour SeverityColour(forms::MessageSeverity severity);

class MessageArea : public wxPanel {
public:
    // At least two lines high, at pos, width pixels wide.
    MessageArea(wxWindow* parent, const wxPoint& pos, int width);

    // Shows these messages instead of the ones shown; grows (never shrinks)
    // to hold them all. Returns how many pixels it grew.
    int ShowMessages(const std::vector<forms::DialogMessage>& messages);

    // What is shown, line by line: the text and its colour.
    struct ShownLine {
        std::string text;
        wxColour colour;
    };
    std::vector<ShownLine> ShownLines() const;

    // Read, never edited: no tab stop and no focus.
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    std::vector<wxStaticText*> lines_;
};

}  // namespace shell
