#pragma once
// What a calculator knows of its own quantities, in one table: for every
// input and result its key (the control's key, as trelvan-calc names it),
// the symbol engineers write, the name, the unit, the display format of a
// result and the clause of the design code that defines or computes it.
// The dialog's labels and result texts, trelvan-calc's output and the
// calculation report all read this table; there is no second list of
// formats or units.

#include <string>
#include <string_view>
#include <vector>

namespace forms {

enum class QuantityRole {
    Input,   // typed or chosen by the user
    Result,  // written by the calculation
    Both,    // an input in one mode, a result in another (a spacing or a ratio box)
};

struct Quantity {
    std::string key;       // the control's key ("Md", "h0", "W")
    QuantityRole role = QuantityRole::Input;
    std::string symbol;    // as engineers write it: "b", "h0", "γ0·Md", "ρ", "Wfk"
    std::string label;     // the name as the dialog shows it ("计算跨径")
    std::string unit;      // "m", "kN·m", "mm", "MPa", "m²", "%"; empty when dimensionless
    std::string unitNote;  // why the unit is empty ("根数", "系数", "比值"); empty otherwise
    std::string format;    // printf format of the shown number ("%0.3f", "%d"); empty for a list
    std::string clause;    // where the code defines or computes it ("JTG D62-2004 5.2.2")
    // An edit box whose text is not a number by design (a name, a note): it
    // is never classified as a number, marked or checked as one.
    bool freeText = false;
    // The context of label's translation where the same Chinese name means
    // another thing elsewhere ("受压区高度": the depth x, or ξb in the query).
    std::string labelContext = {};
};

struct Description {
    std::vector<Quantity> quantities;  // in the order the dialog shows them

    // The quantity of a key; nullptr when the table has none.
    const Quantity* Find(std::string_view key) const;
};

// The quantity's name in the interface's language, in its context.
std::string QuantityLabel(const Quantity& quantity);
// The quantity's symbol, several listed as the interface's language lists
// them ("fsk、fpk", "fsk, fpk"); the symbols themselves are the same in all.
std::string QuantitySymbol(const Quantity& quantity);

// "计算跨径 l (m)": the name, the symbol and the unit as a label shows them
// (no parentheses for a dimensionless quantity); the name in the
// interface's language, the symbol and unit as written in both.
std::string LabelWithUnit(const Quantity& quantity);

// A number in the quantity's display format ("%0.3f" → "0.120", "%d" → "24");
// non-finite numbers as the C library writes them.
std::string FormatQuantity(const Quantity& quantity, double value);

}  // namespace forms
