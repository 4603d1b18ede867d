#pragma once
// What a figure reads of a dialog: the texts of its controls by their keys
// (the names trelvan-calc gives them), as numbers where they are numbers.
// The figures take nothing else of a dialog, so they do not depend on how
// a dialog computes.

#include <optional>
#include <string>

namespace forms {
class CDialog;
struct ControlState;
}  // namespace forms

namespace report {

class FigureInputs {
public:
    explicit FigureInputs(const forms::CDialog& dialog) : dialog_(dialog) {}

    // The control of the key; nullptr when the dialog has none.
    const forms::ControlState* Find(const std::string& key) const;
    // The number a box shows, read whole and finite; nullopt for an empty
    // box, a text that is no number, or no such box.
    std::optional<double> Number(const std::string& key) const;
    // The same in mm, of a box in metres.
    std::optional<double> Millimetres(const std::string& key) const;
    // A count a box shows: a whole number, not negative.
    std::optional<int> Count(const std::string& key) const;
    // The entry chosen in a list as a number (a bar diameter): the selected
    // entry, or with typedText the list's typing field as it stands.
    std::optional<double> ListNumber(const std::string& key, bool typedText = false) const;
    // Whether a radio button or check box is checked.
    bool Checked(const std::string& key) const;
    // The text of a control, as it shows; empty when there is none.
    std::string Text(const std::string& key) const;

private:
    const forms::CDialog& dialog_;
};

}  // namespace report
