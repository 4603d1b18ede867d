#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "codedata/material_lib.h"
#include "codedata/tables.h"

namespace {

// γ0 by the key of the safety class; the list texts are no keys, so a
// translated list cannot change it.
TEST(CodedataCoefficients, Gamma0BySafetyClassKey) {
    struct Case {
        const char* key;
        double gamma0;
    };
    const std::vector<Case> cases = {
        {"class1", 1.1},          {"class2", 1.0},          {"class3", 0.9},
        {"", 0},                  {"class3 ", 0},           {"Class1", 0},
        {"class", 0},             {"class4", 0},            {"C30", 0},
        {"特大桥、重要大桥", 0},  {"大中桥、重要小桥", 0},  {"小桥、涵洞", 0},
    };
    CMaterialLib lib;
    for (const Case& c : cases) EXPECT_EQ(lib.GetGamma0(c.key), c.gamma0) << '"' << c.key << '"';
}

// Each list entry keeps its text byte for byte and, through its key, the γ0
// or code it always had.
TEST(CodedataCoefficients, ListEntriesKeepTheirTextsAndValues) {
    struct SafetyCase {
        const char* text;
        double gamma0;
    };
    const SafetyCase safety[] = {
        {"特大桥、重要大桥", 1.1}, {"大中桥、重要小桥", 1.0}, {"小桥、涵洞", 0.9}};
    ASSERT_EQ(codedata::kSafetyClasses.size(), std::size(safety));
    CMaterialLib lib;
    for (std::size_t i = 0; i < std::size(safety); ++i) {
        EXPECT_STREQ(codedata::kSafetyClasses[i].text, safety[i].text);
        EXPECT_EQ(lib.GetGamma0(codedata::kSafetyClasses[i].key), safety[i].gamma0)
            << safety[i].text;
    }
    const char* restraint[] = {"两端固定", "一固一铰", "两铰", "一固一自由"};
    ASSERT_EQ(codedata::kEndRestraints.size(), std::size(restraint));
    for (std::size_t i = 0; i < std::size(restraint); ++i) {
        EXPECT_STREQ(codedata::kEndRestraints[i].text, restraint[i]);
        EXPECT_EQ(codedata::EndRestraintCode(codedata::kEndRestraints[i].key),
                  static_cast<int>(i) + 1)
            << restraint[i];
    }
}

TEST(CodedataCoefficients, EndRestraintCodeByKey) {
    struct Case {
        const char* key;
        std::optional<std::int32_t> code;
    };
    const std::vector<Case> cases = {
        {"fixed-fixed", 1},           {"fixed-hinged", 2},
        {"hinged-hinged", 3},         {"fixed-free", 4},
        {"", std::nullopt},           {"fixed", std::nullopt},
        {"Fixed-free", std::nullopt}, {"两端固定", std::nullopt},
        {"一固一自由", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(codedata::EndRestraintCode(c.key), c.code) << c.key;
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
        {"R235", "C15", 0.62},            {"HRB335", "C30", 0.56},
        {"HRB400", "C50", 0.53},          {"KL400", "C50", 0.53},
        {"threaded-bar", "C50", 0.40},    {"R235", "C55", 0.60},
        {"HRB335", "C60", 0.54},          {"KL400", "C60", 0.51},
        {"strand", "C55", 0.38},          {"R235", "C65", 0.58},
        {"HRB400", "C70", 0.49},          {"indented-wire", "C70", 0.36},
        {"HRB400", "C75", 0},             {"R235", "C80", 0},
        {"threaded-bar", "C75", 0},       {"strand", "C80", 0.35},
        {"plain-wire", "C75", 0.35},      {"helical-rib-wire", "C80", 0.35},
        {"indented-wire", "C15", 0.40},   {"HRB500", "C30", 0},
        {"", "C30", 0},                   {"hrb335", "C30", 0},
        {"C30", "C30", 0},
        // the list texts of prestressing steel are no keys
        {"钢绞线", "C30", 0},             {"精轧螺纹钢", "C50", 0},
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
    EXPECT_EQ(lib.GetXib("strand", ""), 0.36);
    EXPECT_STREQ(lib.m_xibRow.name, "C65");
    EXPECT_EQ(lib.m_xibRow.grade, 65);
    // The ξb row is its own record: the concrete record is not touched.
    EXPECT_STREQ(lib.m_concrete.name, "");
}

}  // namespace
