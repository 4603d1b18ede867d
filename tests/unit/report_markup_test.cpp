#include <gtest/gtest.h>

#include "calc/steps.h"
#include "report/markup.h"

namespace {


using report::Script;

TEST(ReportMarkup, SetsSubscriptsAndSuperscriptsAndKeepsEscapes) {
    EXPECT_EQ(report::ParseMarkup("h_0 = h − a_s"),
              (std::vector<report::Run>{{"h", Script::Normal}, {"0", Script::Sub}, {" = h − a", Script::Normal},
                                {"s", Script::Sub}}));
    EXPECT_EQ(report::ParseMarkup("f_{cd}·x^2"),
              (std::vector<report::Run>{{"f", Script::Normal}, {"cd", Script::Sub}, {"·x", Script::Normal},
                                {"2", Script::Super}}));
    // A Greek letter below the line is one character of several bytes.
    EXPECT_EQ(report::ParseMarkup("ζ_ρ"), (std::vector<report::Run>{{"ζ", Script::Normal}, {"ρ", Script::Sub}}));
    // Escapes, an unclosed group and a mark at the end are text.
    EXPECT_EQ(report::PlainText("a\\_b_{c"), "a_b_{c");
    EXPECT_EQ(report::PlainText("x_"), "x_");
    EXPECT_EQ(report::PlainText(report::EscapeMarkup("桥_1{^}\\")), "桥_1{^}\\");
}

TEST(ReportMarkup, DescriptionSymbolsGetTheirSubscripts) {
    const struct {
        const char* symbol;
        const char* markup;
    } cases[] = {
        {"fcd", "f_{cd}"}, {"h0", "h_0"}, {"b′f", "b′_f"}, {"γ0·Md", "γ_0·M_d"}, {"Wfk", "W_{fk}"},
        {"A′s", "A′_s"},   {"ρ", "ρ"},    {"x", "x"},       {"l0/i", "l_0/i"},     {"Ⅰ–Ⅳ", "Ⅰ–Ⅳ"},
        // A capital after a subscript's digit starts the next name: γ0 times Nd.
        {"γ0Nd/Nu", "γ_0N_d/N_u"}, {"b′f1", "b′_{f1}"},
    };
    for (const auto& c : cases) EXPECT_EQ(report::SymbolMarkup(c.symbol), c.markup) << c.symbol;
}

TEST(StepNumbers, WriteSixSignificantDigitsAndNegativesInParentheses) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.7, "0.7"},         {1200, "1200"},     {0.00736281, "0.00736281"}, {13.8, "13.8"},
        {-3.5, "(−3.5)"},     {0, "0"},           {1.0 / 3.0, "0.333333"},    {280000, "280000"},
        {2e-7, "2e-07"},      {123456.7, "123457"},
    };
    for (const auto& c : cases) EXPECT_EQ(calc::Num(c.value), c.text) << c.value;
    EXPECT_EQ(calc::Num(0.7, 3), "0.700");
    EXPECT_EQ(calc::Num(-0.0001, 3), "0.000");
    EXPECT_EQ(calc::Num(-2.25, 1), "(−2.2)");
}

}  // namespace
