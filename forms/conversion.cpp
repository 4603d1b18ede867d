#include "forms/conversion.h"

#include <cassert>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(_WIN32)
#include <locale.h>
#else
#include <locale.h>
#if defined(__APPLE__)
#include <xlocale.h>
#endif
#endif

namespace forms {
namespace {

#if defined(_WIN32)
_locale_t CLocale() {
    static _locale_t locale = _create_locale(LC_NUMERIC, "C");
    return locale;
}
// msvcrt's strtod reads neither hexadecimal nor "inf" and "nan", which the
// C99 strtod of glibc reads (and mingw's own C99 strtod follows the locale's
// decimal point): strtod of the C locale is made of std::from_chars, which
// knows no locale, so that a box reads the same number on both systems.
double StrtodC(const char* text, char** end) {
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    const char* const last = p + std::strlen(p);
    double value = 0;
    std::from_chars_result read{text, std::errc::invalid_argument};
    const bool hexadecimal = p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    if (*p != '-' && *p != '+') {
        if (hexadecimal && p[2] != '-' && p[2] != '+') {
            read = std::from_chars(p + 2, last, value, std::chars_format::hex);
        }
        if (hexadecimal && read.ec == std::errc::invalid_argument) {
            read = {p + 1, std::errc{}};  // "0x" without hexadecimal digits: the 0 alone
            value = 0;
        } else if (!hexadecimal) {
            read = std::from_chars(p, last, value, std::chars_format::general);
        }
    }
    if (read.ec == std::errc::invalid_argument) {
        if (end != nullptr) *end = const_cast<char*>(text);
        return 0;
    }
    if (read.ec == std::errc::result_out_of_range) {
        // Beyond a double: ±HUGE_VAL, or 0 below its least magnitude, as strtod.
        const char* exponent = p;
        while (exponent < read.ptr && *exponent != (hexadecimal ? 'p' : 'e') &&
               *exponent != (hexadecimal ? 'P' : 'E'))
            ++exponent;
        const bool tiny = exponent + 1 < read.ptr && exponent[1] == '-';
        value = tiny ? 0.0 : HUGE_VAL;
        errno = ERANGE;
    }
    if (end != nullptr) *end = const_cast<char*>(read.ptr);
    return negative ? -value : value;
}
long long StrtollC(const char* text, char** end) { return _strtoi64_l(text, end, 10, CLocale()); }
#else
locale_t CLocale() {
    static locale_t locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}
double StrtodC(const char* text, char** end) { return strtod_l(text, end, CLocale()); }
long long StrtollC(const char* text, char** end) { return strtoll_l(text, end, 10, CLocale()); }
#endif

// The conversions need a terminated string; an input box holds a few dozen
// characters, so the copy is cheap.
std::string Terminated(std::string_view text) { return std::string(text); }

int ParseDecimals(std::string_view format) {
    // Accepts "%0.<n>f" and "%.<n>f".
    if (format.size() < 4 || format.front() != '%' || format.back() != 'f') return -1;
    std::string_view body = format.substr(1, format.size() - 2);
    if (!body.empty() && body.front() == '0') body.remove_prefix(1);
    if (body.empty() || body.front() != '.') return -1;
    body.remove_prefix(1);
    int decimals = -1;
    auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), decimals);
    if (ec != std::errc() || ptr != body.data() + body.size()) return -1;
    return decimals;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The form of a number without its blanks: Number when complete, Partial
// when it stops where a number could still go on, Invalid otherwise.
NumberText ClassifyForm(std::string_view body, NumberKind kind) {
    size_t i = 0;
    auto digits = [&] {
        const size_t start = i;
        while (i < body.size() && IsDigit(body[i])) ++i;
        return i - start;
    };
    const auto atEnd = [&] { return i == body.size(); };
    if (!atEnd() && (body[i] == '+' || body[i] == '-')) ++i;
    size_t mantissaDigits = digits();
    if (kind == NumberKind::Decimal && !atEnd() && body[i] == '.') {
        ++i;
        mantissaDigits += digits();
    }
    if (mantissaDigits == 0) return atEnd() ? NumberText::Partial : NumberText::Invalid;
    if (kind == NumberKind::Decimal && !atEnd() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (!atEnd() && (body[i] == '+' || body[i] == '-')) ++i;
        if (digits() == 0) return atEnd() ? NumberText::Partial : NumberText::Invalid;
    }
    return atEnd() ? NumberText::Number : NumberText::Invalid;
}

}  // namespace

NumberText ClassifyNumber(std::string_view text, NumberKind kind) {
    size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin])) ++begin;
    size_t end = text.size();
    while (end > begin && IsBlank(text[end - 1])) --end;
    if (begin == end) return NumberText::Partial;  // nothing typed yet
    const NumberText form = ClassifyForm(text.substr(begin, end - begin), kind);
    // Typing goes on at the end: a blank after an unfinished number ends it.
    if (form == NumberText::Partial && end != text.size()) return NumberText::Invalid;
    if (form != NumberText::Number) return form;
    // A well-formed number whose magnitude the box cannot hold is no value.
    const std::string copy = Terminated(text);
    char* stop = nullptr;
    if (kind == NumberKind::Integer) {
        errno = 0;
        const long long value = StrtollC(copy.c_str(), &stop);
        if (errno == ERANGE || value > INT_MAX || value < INT_MIN) return NumberText::Invalid;
        return NumberText::Number;
    }
    return std::isfinite(StrtodC(copy.c_str(), &stop)) ? NumberText::Number : NumberText::Invalid;
}

double Atof(std::string_view text) {
    const std::string copy = Terminated(text);
    char* end = nullptr;
    return StrtodC(copy.c_str(), &end);
}

int Atoi(std::string_view text) {
    const std::string copy = Terminated(text);
    char* end = nullptr;
    errno = 0;
    const long long value = StrtollC(copy.c_str(), &end);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::string FormatFixed(double value, int decimals) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // 1e308 in fixed notation has 309 digits before the point.
    char buffer[400];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                   decimals);
    if (ec != std::errc()) return {};
    return std::string(buffer, ptr);
}

std::string Format(std::string_view format, double value) {
    const int decimals = ParseDecimals(format);
    assert(decimals >= 0 && decimals <= 20 && "Format(double) takes \"%0.<n>f\"");
    return FormatFixed(value, decimals < 0 ? 6 : decimals);
}

std::string Format(std::string_view format, int value) {
    assert(format == "%d" && "Format(int) takes \"%d\"");
    (void)format;
    return std::to_string(value);
}

std::string FormatCount(std::optional<int> count) {
    return count ? std::to_string(*count) : std::string();
}

}  // namespace forms
