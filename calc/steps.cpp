#include "calc/steps.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace calc {
namespace {

std::string Signed(double value, const std::string& magnitude) {
    if (value < 0) return "(−" + magnitude + ")";
    return magnitude;
}

}  // namespace

std::string Num(double value) {
    if (!std::isfinite(value)) return "—";
    const double magnitude = std::fabs(value);
    char text[64];
    if (magnitude != 0 && (magnitude < 1e-5 || magnitude >= 1e9)) {
        std::snprintf(text, sizeof text, "%.5g", magnitude);
    } else {
        // Six significant digits, written out without an exponent.
        const int wholeDigits = magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 0;
        int decimals = 6 - wholeDigits;
        if (magnitude > 0 && magnitude < 1) {
            decimals = 6 - static_cast<int>(std::floor(std::log10(magnitude))) - 1;
        }
        if (decimals < 0) decimals = 0;
        std::snprintf(text, sizeof text, "%.*f", decimals, magnitude);
        std::string trimmed = text;
        if (trimmed.find('.') != std::string::npos) {
            while (!trimmed.empty() && trimmed.back() == '0') trimmed.pop_back();
            if (!trimmed.empty() && trimmed.back() == '.') trimmed.pop_back();
        }
        if (trimmed == "0") return "0";
        return Signed(value, trimmed);
    }
    return Signed(value, text);
}

std::string Num(double value, int decimals) {
    if (!std::isfinite(value)) return "—";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals < 0 ? 0 : decimals, std::fabs(value));
    const std::string magnitude = text;
    // A value that rounds to zero is written without a sign.
    if (magnitude.find_first_not_of("0.") == std::string::npos) return magnitude;
    return Signed(value, magnitude);
}

}  // namespace calc
