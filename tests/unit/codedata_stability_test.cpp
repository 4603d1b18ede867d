#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "codedata/material_lib.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(CodedataStability, EffectiveLengthByEndRestraint) {
    struct Case {
        int restraint;
        double length;
        double l0;
    };
    const std::vector<Case> cases = {
        {1, 10, 5},                 // both ends fixed
        {2, 10, 7},                 // one end fixed, one hinged
        {3, 10, 10},                // both ends hinged
        {3, 0.1 + 0.2, 0.1 + 0.2},  // l0 = l exactly
        {4, 10, 20},                // one end fixed, one free
        {0, 10, 20},                // any other code: 2.0
        {5, 3.5, 7},
        {-1, 10, 20},
        {2, -4, -2.8},
    };
    for (const Case& c : cases) {
        CMaterialLib lib;
        lib.m_length = c.length;
        lib.m_endRestraint = c.restraint;
        lib.CalcEffectiveLength();
        EXPECT_DOUBLE_EQ(lib.m_l0, c.l0) << "code " << c.restraint;
        if (c.restraint == 3) {
            EXPECT_EQ(lib.m_l0, c.length);
        }
        EXPECT_EQ(lib.m_length, c.length);
    }
}

// Hinged ends (l0 = l) and a unit section size, so the length is the slenderness.
double PhiAt(int sectionKind, double slenderness) {
    CMaterialLib lib;
    lib.m_endRestraint = 3;
    lib.m_sectionKind = sectionKind;
    lib.m_length = slenderness;
    lib.m_sectionSize = 1;
    return lib.CalcPhi();
}

TEST(CodedataStability, PhiAtAndBetweenRows) {
    struct Case {
        int kind;
        double x;
        double phi;
    };
    const std::vector<Case> cases = {
        // at a coded row: that row's φ
        {1, 8, 1.0},
        {1, 10, 0.98},
        {1, 30, 0.52},
        {1, 50, 0.19},
        {2, 8.5, 0.98},
        {2, 22.5, 0.60},
        {2, 43, 0.19},
        {3, 35, 0.98},
        {3, 97, 0.56},
        {3, 174, 0.19},
        // between rows: linear
        {1, 9, 0.99},
        {1, 45, 0.245},
        {2, 9.5, 0.965},
        {2, 40.75, 0.22},
        {3, 31.5, 0.99},
        {3, 170.5, 0.20},
        // below the first coded row, negatives included
        {1, 0, 1.0},
        {1, 7.9, 1.0},
        {2, 5, 1.0},
        {3, 27, 1.0},
        {1, -3, 1.0},
        {3, -1e300, 1.0},
        // beyond the last coded row: falling to 0 at 1000
        {3, 200, 0.19 * (1000 - 200) / (1000 - 174)},
        {1, 525, 0.19 * 0.5},
        {2, 999, 0.19 * 1 / 957},
        // any kind other than 1 and 2 takes l0/i
        {0, 174, 0.19},
        {7, 35, 0.98},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PhiAt(c.kind, c.x), c.phi, 1e-12) << "kind " << c.kind << " x " << c.x;
}

TEST(CodedataStability, WorkedExampleRectangular) {
    CMaterialLib lib;
    lib.m_length = 10;
    lib.m_endRestraint = 2;  // one end fixed, one hinged
    lib.m_sectionKind = 1;
    lib.m_sectionSize = 0.5;
    EXPECT_EQ(lib.CalcPhi(), 0.92);
    EXPECT_EQ(lib.m_phi, 0.92);
    EXPECT_EQ(lib.m_l0, 7);
    EXPECT_EQ(lib.m_sectionSize, 0.5);
    EXPECT_EQ(lib.m_lowerRow.ratioRect, 14);  // x = 14 lies on row 4: brackets rows 4 and 5
    EXPECT_EQ(lib.m_upperRow.ratioRect, 16);
}

TEST(CodedataStability, FindStabilityRowsBracketsByColumn) {
    CMaterialLib lib;
    lib.FindStabilityRows(2, 12.5);
    EXPECT_EQ(lib.m_lowerRow.ratioCirc, 12);
    EXPECT_EQ(lib.m_lowerRow.phi, 0.92);
    EXPECT_EQ(lib.m_upperRow.ratioCirc, 14);
    EXPECT_EQ(lib.m_upperRow.ratioRect, 16);  // whole rows are copied
    lib.FindStabilityRows(3, 174);
    EXPECT_EQ(lib.m_lowerRow.ratioAny, 174);
    EXPECT_EQ(lib.m_upperRow.ratioAny, 1000);
    EXPECT_EQ(lib.m_upperRow.phi, 0);
    lib.FindStabilityRows(1, -2);
    EXPECT_EQ(lib.m_lowerRow.ratioRect, 0);
    EXPECT_EQ(lib.m_upperRow.ratioRect, 8);
}

TEST(CodedataStability, NoBracketingRowsGivesZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double length;
        double size;
    };
    const std::vector<Case> cases = {
        {"at 1000", 1000, 1},          {"beyond 1000", 1e6, 1},  {"zero size", 5, 0},
        {"negative over zero", -5, 0}, {"zero over zero", 0, 0}, {"infinite length", kInf, 1},
        {"not a number", nan, 1},
    };
    for (int kind : {1, 2, 3}) {
        for (const Case& c : cases) {
            CMaterialLib lib;
            lib.m_endRestraint = 3;
            lib.m_sectionKind = kind;
            lib.m_length = 10;  // a first calculation: rows 10 / 12 in the rect column
            lib.m_sectionSize = 1;
            lib.CalcPhi();
            const StabilityRow lower = lib.m_lowerRow;
            const StabilityRow upper = lib.m_upperRow;
            lib.m_length = c.length;
            lib.m_sectionSize = c.size;
            EXPECT_EQ(lib.CalcPhi(), 0) << c.what << ", kind " << kind;
            EXPECT_EQ(lib.m_phi, 0) << c.what;
            // The working rows keep the previous calculation's rows.
            EXPECT_EQ(lib.m_lowerRow.phi, lower.phi) << c.what;
            EXPECT_EQ(lib.m_upperRow.phi, upper.phi) << c.what;
            EXPECT_EQ(lib.m_upperRow.ratioAny, upper.ratioAny) << c.what;
        }
    }
    CMaterialLib fresh;
    fresh.FindStabilityRows(1, kInf);
    fresh.FindStabilityRows(1, -kInf);
    fresh.FindStabilityRows(1, nan);
    EXPECT_EQ(fresh.m_lowerRow.phi, 0);
    EXPECT_EQ(fresh.m_upperRow.phi, 0);
}

}  // namespace
