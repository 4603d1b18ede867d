#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "codedata/material_lib.h"
#include "codedata/tables.h"

namespace {

using Getter = double (CMaterialLib::*)(std::string);

struct GetterCase {
    const char* what;
    Getter getter;
    const char* name;
    double expected;
};

// Values as the design code gives them; first and last rows of each table,
// and the rows other calculators rely on.
const std::vector<GetterCase> kGetterCases = {
    {"fck C15", &CMaterialLib::GetConcreteFck, "C15", 10.0},
    {"fck C30", &CMaterialLib::GetConcreteFck, "C30", 20.1},
    {"fck C80", &CMaterialLib::GetConcreteFck, "C80", 50.2},
    {"ftk C15", &CMaterialLib::GetConcreteFtk, "C15", 1.27},
    {"ftk C45", &CMaterialLib::GetConcreteFtk, "C45", 2.51},
    {"ftk C80", &CMaterialLib::GetConcreteFtk, "C80", 3.10},
    {"fcd C15", &CMaterialLib::GetConcreteFcd, "C15", 6.9},
    {"fcd C30", &CMaterialLib::GetConcreteFcd, "C30", 13.8},
    {"fcd C50", &CMaterialLib::GetConcreteFcd, "C50", 22.4},
    {"fcd C80", &CMaterialLib::GetConcreteFcd, "C80", 34.6},
    {"ftd C15", &CMaterialLib::GetConcreteFtd, "C15", 0.88},
    {"ftd C40", &CMaterialLib::GetConcreteFtd, "C40", 1.65},
    {"ftd C80", &CMaterialLib::GetConcreteFtd, "C80", 2.14},
    {"Ec C15", &CMaterialLib::GetConcreteEc, "C15", 22000},
    {"Ec C25", &CMaterialLib::GetConcreteEc, "C25", 28000},
    {"Ec C80", &CMaterialLib::GetConcreteEc, "C80", 38000},
    {"Gc C15", &CMaterialLib::GetConcreteGc, "C15", 8800},
    {"Gc C80", &CMaterialLib::GetConcreteGc, "C80", 15200},
    {"grade C15", &CMaterialLib::GetConcreteGrade, "C15", 15.0},
    {"grade C30", &CMaterialLib::GetConcreteGrade, "C30", 30.0},
    {"grade C80", &CMaterialLib::GetConcreteGrade, "C80", 80.0},
    {"fsk R235", &CMaterialLib::GetRebarFsk, "R235", 235},
    {"fsk KL400", &CMaterialLib::GetRebarFsk, "KL400", 400},
    {"fsd R235", &CMaterialLib::GetRebarFsd, "R235", 195},
    {"fsd HRB335", &CMaterialLib::GetRebarFsd, "HRB335", 280},
    {"fsd HRB400", &CMaterialLib::GetRebarFsd, "HRB400", 330},
    {"fsdc HRB335", &CMaterialLib::GetRebarFsdc, "HRB335", 280},
    {"fsdc KL400", &CMaterialLib::GetRebarFsdc, "KL400", 330},
    {"Es R235", &CMaterialLib::GetRebarEs, "R235", 210000},
    {"Es HRB335", &CMaterialLib::GetRebarEs, "HRB335", 200000},
    {"Es KL400", &CMaterialLib::GetRebarEs, "KL400", 200000},
    {"fpdc threaded bar", &CMaterialLib::GetTendonFpdc, "threaded-bar", 400},
    {"fpdc strand", &CMaterialLib::GetTendonFpdc, "strand", 390},
    {"fpdc indented wire", &CMaterialLib::GetTendonFpdc, "indented-wire", 410},
    {"Ep threaded bar", &CMaterialLib::GetTendonEp, "threaded-bar", 200000},
    {"Ep strand", &CMaterialLib::GetTendonEp, "strand", 195000},
    {"Ep plain wire", &CMaterialLib::GetTendonEp, "plain-wire", 205000},
    {"Ep helical-rib wire", &CMaterialLib::GetTendonEp, "helical-rib-wire", 205000},
    {"Ep indented wire", &CMaterialLib::GetTendonEp, "indented-wire", 205000},
};

TEST(CodedataMaterials, GettersGiveTheCodeValues) {
    for (const GetterCase& c : kGetterCases) {
        CMaterialLib lib;
        EXPECT_EQ((lib.*c.getter)(c.name), c.expected) << c.what;
        // Reusing a library that has selected another row gives the same value.
        CMaterialLib used;
        used.GetConcreteFcd("C55");
        used.GetRebarFsd("HRB400");
        used.GetTendonEp("plain-wire");
        EXPECT_EQ((used.*c.getter)(c.name), c.expected) << c.what << " after other lookups";
    }
}

TEST(CodedataMaterials, TablesHoldEveryGradeInListOrder) {
    const char* concrete[] = {"C15", "C20", "C25", "C30", "C35", "C40", "C45",
                              "C50", "C55", "C60", "C65", "C70", "C75", "C80"};
    for (std::size_t i = 0; i < codedata::kConcreteTable.size(); ++i) {
        EXPECT_STREQ(codedata::kConcreteTable[i].name, concrete[i]);
        EXPECT_EQ(codedata::kConcreteTable[i].grade, 15 + 5 * static_cast<int>(i));
        EXPECT_STREQ(codedata::kXibTable[i].name, concrete[i]);
        EXPECT_EQ(codedata::kXibTable[i].grade, 15 + 5 * static_cast<int>(i));
    }
    const char* rebar[] = {"R235", "HRB335", "HRB400", "KL400"};
    for (std::size_t i = 0; i < codedata::kRebarTable.size(); ++i)
        EXPECT_STREQ(codedata::kRebarTable[i].name, rebar[i]);
    // Prestressing steels: the key the lookups take, and the list text.
    const char* tendonKey[] = {"threaded-bar", "strand", "plain-wire", "helical-rib-wire",
                               "indented-wire"};
    const char* tendon[] = {"精轧螺纹钢", "钢绞线", "光面钢丝", "螺旋肋钢丝", "刻痕钢丝"};
    for (std::size_t i = 0; i < codedata::kTendonTable.size(); ++i) {
        EXPECT_STREQ(codedata::kTendonTable[i].key, tendonKey[i]);
        EXPECT_STREQ(codedata::kTendonTable[i].name, tendon[i]);
    }
    // The ξb columns are the reinforcing steels, then the prestressing steels.
    for (std::size_t i = 0; i < codedata::kRebarTable.size(); ++i)
        EXPECT_STREQ(codedata::kXibSteelKeys[i], rebar[i]);
    for (std::size_t i = 0; i < codedata::kTendonTable.size(); ++i)
        EXPECT_STREQ(codedata::kXibSteelKeys[codedata::kRebarTable.size() + i], tendonKey[i]);
}

// The concrete table's own rules: G_c = 0.4·E_c, and f_td = f_tk/1.45 to the
// two decimals of the table (this is what fixes f_tk of C80 at 3.10).
TEST(CodedataMaterials, ConcreteRowsKeepTheirRules) {
    for (const ConcreteGrade& row : codedata::kConcreteTable) {
        EXPECT_DOUBLE_EQ(row.Gc, 0.4 * row.Ec) << row.name;
        EXPECT_NEAR(row.ftd, row.ftk / 1.45, 0.01) << row.name;
        EXPECT_LT(row.ftd, row.fcd) << row.name;
        EXPECT_LT(row.fcd, row.fck) << row.name;
    }
    CMaterialLib lib;
    EXPECT_EQ(lib.GetConcreteFtk("C80"), 3.10);
    EXPECT_EQ(lib.GetConcreteFtk("C75"), 3.05);
}

TEST(CodedataMaterials, UnknownNameKeepsThePreviousRow) {
    CMaterialLib lib;
    ASSERT_EQ(lib.GetConcreteFcd("C30"), 13.8);
    for (const char* name : {"c30", "C30 ", " C30", "C3", "C300", "", "HRB335", "钢绞线"}) {
        EXPECT_EQ(lib.GetConcreteFcd(name), 13.8) << '"' << name << '"';
        EXPECT_EQ(lib.GetConcreteGrade(name), 30.0) << '"' << name << '"';
        EXPECT_STREQ(lib.m_concrete.name, "C30");
    }
    ASSERT_EQ(lib.GetRebarFsd("R235"), 195);
    for (const char* name : {"r235", "HRB", "HRB3355", "", "C30", "精轧螺纹钢"}) {
        EXPECT_EQ(lib.GetRebarFsd(name), 195) << '"' << name << '"';
        EXPECT_STREQ(lib.m_rebar.name, "R235");
    }
    ASSERT_EQ(lib.GetTendonEp("strand"), 195000);
    // The list text is no key: "精轧螺纹钢" does not select the threaded bar.
    for (const char* name : {"stran", "strand ", "Strand", "", "HRB400", "精轧螺纹钢"}) {
        EXPECT_EQ(lib.GetTendonEp(name), 195000) << '"' << name << '"';
        EXPECT_STREQ(lib.m_tendon.key, "strand");
        EXPECT_STREQ(lib.m_tendon.name, "钢绞线");
    }
}

TEST(CodedataMaterials, BeforeAnyLookupRecordsAreZero) {
    CMaterialLib lib;
    EXPECT_EQ(lib.GetConcreteFcd("no such grade"), 0);
    EXPECT_EQ(lib.GetRebarEs(""), 0);
    EXPECT_EQ(lib.GetTendonFpdc("x"), 0);
    EXPECT_STREQ(lib.m_concrete.name, "");
    EXPECT_STREQ(lib.m_rebar.name, "");
    EXPECT_STREQ(lib.m_tendon.key, "");
    EXPECT_STREQ(lib.m_tendon.name, "");
}

TEST(CodedataMaterials, KindsAreIndependent) {
    CMaterialLib lib;
    lib.GetConcreteFcd("C40");
    lib.GetRebarFsd("HRB400");
    lib.GetTendonEp("indented-wire");
    EXPECT_STREQ(lib.m_concrete.name, "C40");
    lib.SelectRebar("R235");
    lib.SelectTendon("threaded-bar");
    EXPECT_STREQ(lib.m_concrete.name, "C40");
    EXPECT_EQ(lib.m_concrete.fcd, 18.4);
    lib.SelectConcrete("C80");
    EXPECT_STREQ(lib.m_rebar.name, "R235");  // the shear calculator reads the name
    EXPECT_STREQ(lib.m_tendon.name, "精轧螺纹钢");
    EXPECT_EQ(lib.m_rebar.Es, 210000);
}

}  // namespace
