#include "forms/conversion.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

struct AtofCase {
    const char* text;
    double expected;
};

TEST(Atof, TakesTheLongestNumericPrefix) {
    const AtofCase cases[] = {
        {"", 0.0},        {"abc", 0.0},      {"-", 0.0},        {".", 0.0},
        {"2.", 2.0},      {"  3.5", 3.5},    {"1e3", 1000.0},   {"1,5", 1.0},
        {"12abc", 12.0},  {"-0.25", -0.25},  {"+7", 7.0},       {"1e", 1.0},
        {"0x10", 16.0},   {"\t\n 4", 4.0},   {"１", 0.0},       {"1e-320", 1e-320},
    };
    for (const AtofCase& c : cases) EXPECT_EQ(forms::Atof(c.text), c.expected) << c.text;
}

TEST(Atof, NonFiniteTextsReadAsTheCLibraryReadsThem) {
    EXPECT_EQ(forms::Atof("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(forms::Atof("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(forms::Atof("inf"), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(forms::Atof("nan")));
    EXPECT_TRUE(std::signbit(forms::Atof("-0")));
}

TEST(Atoi, ReadsTheIntegerPrefixAndSaturates) {
    EXPECT_EQ(forms::Atoi("25"), 25);
    EXPECT_EQ(forms::Atoi(" 16mm"), 16);
    EXPECT_EQ(forms::Atoi("2.9"), 2);
    EXPECT_EQ(forms::Atoi(""), 0);
    EXPECT_EQ(forms::Atoi("x"), 0);
    EXPECT_EQ(forms::Atoi("-3"), -3);
    EXPECT_EQ(forms::Atoi("99999999999999999999"), INT_MAX);
    EXPECT_EQ(forms::Atoi("-99999999999"), INT_MIN);
}

struct FormatCase {
    const char* format;
    double value;
    const char* expected;
};

TEST(Format, FixedDecimalsAsTheCLibraryPrintsThem) {
    const double inf = std::numeric_limits<double>::infinity();
    const FormatCase cases[] = {
        {"%0.0f", 2219.6, "2220"},     {"%0.0f", 0.5, "0"},         {"%0.0f", 1.5, "2"},
        {"%0.3f", 0.1075, "0.107"},    {"%0.3f", -0.0001, "-0.000"}, {"%0.2f", -0.0, "-0.00"},
        {"%0.6f", 0.0066324, "0.006632"}, {"%0.5f", 0.000104, "0.00010"},
        {"%.1f", 10.0, "10.0"},        {"%0.1f", 1234567.0, "1234567.0"},
        {"%0.3f", inf, "inf"},         {"%0.3f", -inf, "-inf"},
        {"%0.3f", std::nan(""), "nan"}, {"%0.3f", -std::nan(""), "-nan"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(forms::Format(c.format, c.value), c.expected) << c.format << " " << c.value;
    }
    EXPECT_EQ(forms::Format("%0.0f", 1e308).size(), 309u);
}

TEST(Format, CountsAndMissingCounts) {
    EXPECT_EQ(forms::Format("%d", 22), "22");
    EXPECT_EQ(forms::Format("%d", -3), "-3");
    EXPECT_EQ(forms::FormatCount(35), "35");
    EXPECT_EQ(forms::FormatCount(std::nullopt), "");
}

TEST(ClassifyNumber, ReadsWholeNumbersOnly) {
    using forms::NumberText;
    const struct {
        const char* text;
        NumberText decimal;
        NumberText integer;
    } cases[] = {
        {"12", NumberText::Number, NumberText::Number},
        {" 12", NumberText::Number, NumberText::Number},
        {"12 ", NumberText::Number, NumberText::Number},
        {"-3.5", NumberText::Number, NumberText::Invalid},
        {"+.5", NumberText::Number, NumberText::Invalid},
        {"1.", NumberText::Number, NumberText::Invalid},  // the C library reads it whole: 1
        {"1e3", NumberText::Number, NumberText::Invalid},
        {"2.5E-3", NumberText::Number, NumberText::Invalid},
        {"1e-400", NumberText::Number, NumberText::Invalid},  // as good as 0
        // Being typed: typing on can make them numbers.
        {"", NumberText::Partial, NumberText::Partial},
        {"  ", NumberText::Partial, NumberText::Partial},
        {"-", NumberText::Partial, NumberText::Partial},
        {"+", NumberText::Partial, NumberText::Partial},
        {".", NumberText::Partial, NumberText::Invalid},
        {"-.", NumberText::Partial, NumberText::Invalid},
        {"1e", NumberText::Partial, NumberText::Invalid},
        {"1e-", NumberText::Partial, NumberText::Invalid},
        // No typing at the end makes these numbers.
        {"1e ", NumberText::Invalid, NumberText::Invalid},
        {"- ", NumberText::Invalid, NumberText::Invalid},
        {"abc", NumberText::Invalid, NumberText::Invalid},
        {"12abc", NumberText::Invalid, NumberText::Invalid},
        {"1,5", NumberText::Invalid, NumberText::Invalid},
        {"1 2", NumberText::Invalid, NumberText::Invalid},
        {"1-", NumberText::Invalid, NumberText::Invalid},
        {"0x10", NumberText::Invalid, NumberText::Invalid},
        {"inf", NumberText::Invalid, NumberText::Invalid},
        {"-infinity", NumberText::Invalid, NumberText::Invalid},
        {"nan", NumberText::Invalid, NumberText::Invalid},
        {"1e400", NumberText::Invalid, NumberText::Invalid},  // beyond a double
        {"99999999999", NumberText::Number, NumberText::Invalid},  // beyond an int
        {"\xEF\xBC\x91\xEF\xBC\x92", NumberText::Invalid, NumberText::Invalid},  // full-width 12
    };
    for (const auto& c : cases) {
        EXPECT_EQ(forms::ClassifyNumber(c.text), c.decimal) << "'" << c.text << "'";
        EXPECT_EQ(forms::ClassifyNumber(c.text, forms::NumberKind::Integer), c.integer)
            << "'" << c.text << "' as a count";
    }
}

}  // namespace
