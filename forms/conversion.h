#pragma once
// Text <-> number rules shared by every calculator dialog.
//
// Inputs are kept as the text the user typed and read with the C library's
// atof/atoi rules; results are written in a fixed number of decimals. Both
// directions are independent of the process locale: the decimal separator is
// always the point, whatever the desktop's language.

#include <optional>
#include <string>
#include <string_view>

namespace forms {

// What the text of an input box is, read as a number.
enum class NumberText {
    Number,   // a number, read whole (see ClassifyNumber)
    Partial,  // not yet a number, but typing on can make it one: "", "-", ".", "1e"
    Invalid,  // no typing at the end makes it a number: "abc", "12abc", "1,5"
};

// What a box reads: a decimal number (Atof) or a count (Atoi).
enum class NumberKind { Decimal, Integer };

// A decimal number is blanks, an optional sign, digits with an optional
// point (at least one digit), an optional exponent, and blanks: the text
// that the C library reads whole, without the forms an engineer never types
// and that would carry on as a value nobody meant: hexadecimal ("0x10"),
// "inf", "nan", and magnitudes beyond a double ("1e400"). An integer is
// blanks, an optional sign, digits and blanks, within the range of int.
NumberText ClassifyNumber(std::string_view text, NumberKind kind = NumberKind::Decimal);

// atof: leading white space skipped, the longest prefix that forms a number
// taken (exponent, "inf", "nan" and hexadecimal included), 0 when there is
// none. Overflow gives ±HUGE_VAL as the C library does.
double Atof(std::string_view text);

// atoi: as Atof for the integer prefix; out-of-range values saturate at the
// limits of int instead of being undefined.
int Atoi(std::string_view text);

// The C library's "%0.<decimals>f": rounded, no padding, a minus sign kept on
// a value that rounds to zero ("-0.000"); "inf", "-inf", "nan", "-nan" for
// values that are not finite.
std::string FormatFixed(double value, int decimals);

// CString::Format for the formats the dialogs use: "%0.<n>f" (or "%.<n>f")
// with a double, "%d" with an int.
std::string Format(std::string_view format, double value);
std::string Format(std::string_view format, int value);

// A bar count that could not be computed (a non-finite or out-of-range area
// ratio) shows as empty text.
std::string FormatCount(std::optional<int> count);

}  // namespace forms
