#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codedata/material_lib.h"

namespace {

TEST(CodedataCoefficients, Gamma0BySafetyClass) {
    struct Case {
        const char* text;
        double gamma0;
    };
    const std::vector<Case> cases = {
        {"特大桥、重要大桥", 1.1}, {"大中桥、重要小桥", 1.0},
        {"小桥、涵洞", 0.9},       {"", 0},
        {"小桥、涵洞 ", 0},        {"小桥", 0},
        {"特大桥,重要大桥", 0},    {"C30", 0},
    };
    CMaterialLib lib;
    for (const Case& c : cases) EXPECT_EQ(lib.GetGamma0(c.text), c.gamma0) << '"' << c.text << '"';
}

TEST(CodedataCoefficients, TendonFpdByStandardStrength) {
    struct Case {
        int fpk;
        double fpd;
    };
    const std::vector<Case> cases = {
        {540, 450},   {785, 650},   {930, 770},   {1470, 1000}, {1570, 1070},
        {1670, 1140}, {1720, 1170}, {1770, 1200}, {1860, 1260}, {1600, 0},
        {0, 0},       {-540, 0},    {1861, 0},    {539, 0},
    };
    CMaterialLib lib;
    for (const Case& c : cases) EXPECT_EQ(lib.GetTendonFpd(c.fpk), c.fpd) << c.fpk;
}

TEST(CodedataCoefficients, XibByConcreteAndSteel) {
    struct Case {
        const char* steel;
        const char* concrete;
        double xib;
    };
    const std::vector<Case> cases = {
        {"R235", "C15", 0.62},     {"HRB335", "C30", 0.56},     {"HRB400", "C50", 0.53},
        {"KL400", "C50", 0.53},    {"精轧螺纹钢", "C50", 0.40}, {"R235", "C55", 0.60},
        {"HRB335", "C60", 0.54},   {"KL400", "C60", 0.51},      {"钢绞线", "C55", 0.38},
        {"R235", "C65", 0.58},     {"HRB400", "C70", 0.49},     {"刻痕钢丝", "C70", 0.36},
        {"HRB400", "C75", 0},      {"R235", "C80", 0},          {"精轧螺纹钢", "C75", 0},
        {"钢绞线", "C80", 0.35},   {"光面钢丝", "C75", 0.35},   {"螺旋肋钢丝", "C80", 0.35},
        {"刻痕钢丝", "C15", 0.40}, {"HRB500", "C30", 0},        {"", "C30", 0},
        {"hrb335", "C30", 0},      {"C30", "C30", 0},
    };
    for (const Case& c : cases) {
        CMaterialLib lib;
        EXPECT_EQ(lib.GetXib(c.steel, c.concrete), c.xib) << c.steel << " / " << c.concrete;
        EXPECT_STREQ(lib.m_xibRow.name, c.concrete);
    }
}

TEST(CodedataCoefficients, XibUnknownConcreteKeepsThePreviousRow) {
    CMaterialLib lib;
    EXPECT_EQ(lib.GetXib("R235", "nothing yet"), 0);  // zero row before the first lookup
    ASSERT_EQ(lib.GetXib("R235", "C65"), 0.58);
    EXPECT_EQ(lib.GetXib("HRB335", "c15"), 0.52);
    EXPECT_EQ(lib.GetXib("钢绞线", ""), 0.36);
    EXPECT_STREQ(lib.m_xibRow.name, "C65");
    EXPECT_EQ(lib.m_xibRow.grade, 65);
    // The ξb row is its own record: the concrete record is not touched.
    EXPECT_STREQ(lib.m_concrete.name, "");
}

}  // namespace
