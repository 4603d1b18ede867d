#pragma once
// The check list of a calculator window: the dialog model's current lines
// under the results, each on a line of its own (wrapped when long). A check
// of the design code reads as its status mark and word, its text, the
// quantity against its limit and the clause, coloured by its status; a
// plain message as its text, coloured by severity. It replaces modal message
// boxes, which took the keyboard from the box being typed in.

#include <wx/colour.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/string.h>

#include <string>
#include <vector>

#include "forms/dialog.h"

class wxStaticText;

namespace shell {

wxColour SeverityColour(forms::MessageSeverity severity);
// A check's colour: red when it fails, amber when a minimum governs, green
// when it holds, grey when it does not apply.
wxColour StatusColour(calc::CheckStatus status);
// "✘ 不满足": the mark and the word of a status.
std::string StatusMark(calc::CheckStatus status);
// The line of a check as the list shows it: mark and status, text, the
// quantity against its limit, the clause; a plain message is its text.
std::string CheckLineText(const forms::DialogMessage& line);

class MessageArea : public wxScrolled<wxPanel> {
public:
    // At least two lines high, at pos, width pixels wide.
    MessageArea(wxWindow* parent, const wxPoint& pos, int width);

    // Shows these lines instead of the ones shown; grows (never shrinks) to
    // hold them all, up to kMostVisibleLines lines of text, and scrolls
    // beyond. Returns how many pixels it grew.
    int ShowMessages(const std::vector<forms::DialogMessage>& messages);

    // The height the list grows to, in lines of the dialog's font.
    static constexpr int kMostVisibleLines = 20;

    // What is shown, line by line: the check's text or the message, the
    // whole line as it reads (mark, text, value, clause), and its colour.
    struct ShownLine {
        std::string text;
        std::string shown;
        wxColour colour;
    };
    std::vector<ShownLine> ShownLines() const;

    // Read, never edited: no tab stop and no focus.
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    // Lays the lines out at this width; returns the height they take.
    int LayOut(int width);

    std::vector<wxStaticText*> lines_;
    std::vector<ShownLine> shown_;
    std::vector<wxString> layoutTexts_;  // shown_ as laid out, before wrapping
};

}  // namespace shell
