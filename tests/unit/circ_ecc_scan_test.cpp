// The stretch-wise scan for ξ against the step-by-step scan: the same ξ, x,
// ρ, As and bar count on many random columns, poles and scans without a
// root included.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "calc/circ_ecc_design.h"
#include "codedata/tables.h"

namespace {

using calc::CCircEccCompDesign;

const char* const kConcretes[] = {"C15", "C20", "C25", "C30", "C35", "C40", "C45",
                                  "C50", "C55", "C60", "C65", "C70", "C75", "C80"};
const double kDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
const double kGamma0[] = {0.9, 1.0, 1.1};

CCircEccCompDesign RandomColumn(std::mt19937_64& random) {
    auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    auto pick = [&random](const auto& values) {
        const size_t count = sizeof values / sizeof values[0];
        return values[std::uniform_int_distribution<size_t>(0, count - 1)(random)];
    };
    CCircEccCompDesign design;
    design.r = uniform(0.25, 1.5);
    design.as = uniform(0.03, 0.12);
    design.l = uniform(1.0, 40.0);
    design.restraint = std::uniform_int_distribution<int>(1, 4)(random);
    design.concrete = pick(kConcretes);
    design.d = pick(kDiameters);
    design.gamma0 = pick(kGamma0);
    // forces from a small share to beyond the section's capacity
    const double area = 3.14159 * design.r * design.r;
    design.N = uniform(0.01, 1.5) * area * 20000.0;
    design.M = design.N * design.r * std::pow(10.0, uniform(-4.0, 1.0));
    return design;
}

// Equal values, two values that are no number counting as equal.
bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

void ExpectSameDesign(CCircEccCompDesign fast, CCircEccCompDesign reference, int caseNumber) {
    const bool fastSolved = fast.FindXi();
    const bool referenceSolved = reference.FindXiStepByStep();
    ASSERT_EQ(fastSolved, referenceSolved) << "case " << caseNumber;
    // the same coefficients are left behind, so everything after agrees
    EXPECT_TRUE(Same(fast.A, reference.A)) << "case " << caseNumber;
    EXPECT_TRUE(Same(fast.C, reference.C)) << "case " << caseNumber;
    if (!fastSolved) return;
    EXPECT_EQ(fast.xi, reference.xi) << "case " << caseNumber;
}

// 10 000 random columns in ten shards of 1000, so that the runs spread over
// the test runner's jobs: the step-by-step scan takes some 15 ms a column.
class CircEccScanCorpus : public ::testing::TestWithParam<int> {};

TEST_P(CircEccScanCorpus, StretchwiseScanFindsTheSameXiAsTheStepByStepScan) {
    std::mt19937_64 random(20261222 + GetParam());
    int solved = 0;
    for (int i = 0; i < 1000; ++i) {
        const CCircEccCompDesign column = RandomColumn(random);
        ExpectSameDesign(column, column, i);
        CCircEccCompDesign probe = column;
        solved += probe.FindXiStepByStep();
        if (HasFailure()) return;
    }
    // the corpus holds both kinds of column in good number
    EXPECT_GT(solved, 100);
    EXPECT_LT(solved, 960);
}

INSTANTIATE_TEST_SUITE_P(Shards, CircEccScanCorpus, ::testing::Range(0, 10));

TEST(CircEccScan, WholeDesignsAgree) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 300; ++i) {
        CCircEccCompDesign fast = RandomColumn(random);
        CCircEccCompDesign reference = fast;
        fast.Calculate();
        // the design that the step-by-step scan leads to
        if (reference.FindXiStepByStep()) {
            reference.DesignAtXi();
            EXPECT_EQ(fast.xi, reference.xi) << "case " << i;
            EXPECT_EQ(fast.x, reference.x) << "case " << i;
            EXPECT_TRUE(Same(fast.rho, reference.rho)) << "case " << i;
            EXPECT_TRUE(Same(fast.As, reference.As)) << "case " << i;
            EXPECT_EQ(fast.n, reference.n) << "case " << i;
        } else {
            EXPECT_TRUE(std::isnan(fast.rho));
            EXPECT_FALSE(fast.n.has_value());
        }
    }
}

TEST(CircEccScan, AColumnAboveThePoleAndDegenerateInputsAgree) {
    CCircEccCompDesign column;
    column.r = 0.6;
    column.as = 0.06;
    column.l = 7.5;
    column.restraint = 3;
    column.N = 6450;
    column.M = 1330.6;
    column.concrete = "C20";
    column.d = 25;
    column.gamma0 = 1.0;
    ExpectSameDesign(column, column, -1);

    struct Change {
        double CCircEccCompDesign::*field;
        double value;
    };
    const Change degenerate[] = {
        {&CCircEccCompDesign::N, 0.0},         {&CCircEccCompDesign::M, 0.0},
        {&CCircEccCompDesign::r, 0.0},         {&CCircEccCompDesign::as, 0.6},
        {&CCircEccCompDesign::N, -6450.0},     {&CCircEccCompDesign::M, 1e308},
        {&CCircEccCompDesign::N, NAN},         {&CCircEccCompDesign::r, INFINITY},
        {&CCircEccCompDesign::gamma0, 0.0},    {&CCircEccCompDesign::M, 100.0},
    };
    int caseNumber = 0;
    for (const Change& change : degenerate) {
        CCircEccCompDesign changed = column;
        changed.*change.field = change.value;
        ExpectSameDesign(changed, changed, caseNumber++);
    }
}

}  // namespace
