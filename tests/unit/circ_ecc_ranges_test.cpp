// The circular calculator over its inputs at the ends of their plausible
// ranges: every result is a finite number (never a negative ratio, area or
// bar count), or it is empty and a message says why.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "dialogs/circ_ecc_dlg.h"
#include "res/circ_ecc_template.h"

namespace {

using namespace res::circ_ecc;

constexpr int kResults[] = {IDC_XI, IDC_ZONE_HEIGHT, IDC_RATIO, IDC_AREA, IDC_BAR_COUNT,
                            IDC_CRACK_WIDTH};
// Results that are amounts of steel.
constexpr int kSteel[] = {IDC_RATIO, IDC_AREA, IDC_BAR_COUNT};

struct Range {
    int id;
    std::vector<std::string> ends;  // the ends of the range, 0 and an empty box
};

// What an engineer may type into each box, at its two ends.
const std::vector<Range>& Ranges() {
    static const std::vector<Range> ranges = {
        {IDC_RADIUS, {"0.2", "3", "0", ""}},
        {IDC_LENGTH, {"0", "60", ""}},
        {IDC_COVER, {"0.03", "0.15", "0", ""}},
        {IDC_AXIAL_FORCE, {"1", "200000", "0", ""}},
        {IDC_MOMENT, {"0", "100000", ""}},
        {IDC_SHORT_MOMENT, {"1", "100000", "0", ""}},
        {IDC_LONG_MOMENT, {"0", "100000", ""}},
        {IDC_SHORT_AXIAL, {"1", "200000", "0", ""}},
    };
    return ranges;
}

class CircEccRanges : public ::testing::Test {
protected:
    void SetUp() override { dialog.Create(); }

    // Every result finite or empty; an empty result comes with a message of
    // the last action; no steel amount below zero.
    void ExpectShowable(const std::string& what) {
        bool anyEmpty = false;
        for (int id : kResults) {
            const std::string text = dialog.GetDlgItemText(id);
            if (text == typed_) continue;  // the user's own text in a typed box
            if (text.empty()) {
                anyEmpty = true;
                continue;
            }
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            EXPECT_TRUE(*end == '\0' && std::isfinite(value)) << what << ": " << id << " " << text;
            for (int steel : kSteel) {
                if (steel == id) {
                    EXPECT_GE(value, 0) << what << ": " << id << " " << text;
                }
            }
        }
        // A box that is no number empties the results quietly or with its
        // own line, not with a message of the dialog.
        if (anyEmpty && dialog.InputsAreNumbers()) {
            EXPECT_FALSE(host.messages.empty()) << what;
        }
    }

    void Type(int id, const std::string& text) {
        host.messages.clear();
        typed_ = id == IDC_RATIO || id == IDC_BAR_COUNT ? text : "\x01";
        dialog.UserSetText(id, text);
    }
    void Select(int id, const std::string& entry) {
        host.messages.clear();
        typed_ = "\x01";
        dialog.UserSelectText(id, entry);
    }

    forms::RecordingHost host;
    dialogs::CCircEccCompDlg dialog{&host};
    std::string typed_ = "\x01";
};

TEST_F(CircEccRanges, EachInputAtTheEndsOfItsRange) {
    for (const Range& range : Ranges()) {
        const std::string before = dialog.GetDlgItemText(range.id);
        for (const std::string& end : range.ends) {
            Type(range.id, end);
            ExpectShowable(std::to_string(range.id) + "=" + end);
            for (const char* ratio : {"0", "0.0001", "0.05"}) {
                Type(IDC_RATIO, ratio);
                ExpectShowable(std::to_string(range.id) + "=" + end + " ρ=" + ratio);
            }
            for (const char* count : {"0", "6", "200"}) {
                Type(IDC_BAR_COUNT, count);
                ExpectShowable(std::to_string(range.id) + "=" + end + " n=" + count);
            }
        }
        Type(range.id, before);
    }
}

TEST_F(CircEccRanges, CornersOfTheDesignInputsWithEveryList) {
    const char* const radii[] = {"0.2", "3"};
    const char* const forces[] = {"1", "200000"};
    const char* const moments[] = {"0", "100000"};
    const char* const lengths[] = {"0", "60"};
    for (const char* restraint : {"两端固定", "一固一铰", "两铰", "一固一自由"}) {
        Select(IDC_RESTRAINT, restraint);
        for (const char* concrete : {"C15", "C80"}) {
            Select(IDC_CONCRETE, concrete);
            for (const char* diameter : {"6", "40"}) {
                Select(IDC_BAR_DIAMETER, diameter);
                for (const char* r : radii) {
                    for (const char* n : forces) {
                        for (const char* m : moments) {
                            for (const char* l : lengths) {
                                Type(IDC_RADIUS, r);
                                Type(IDC_AXIAL_FORCE, n);
                                Type(IDC_MOMENT, m);
                                Type(IDC_LENGTH, l);
                                ExpectShowable(std::string(restraint) + " " + concrete + " d=" +
                                               diameter + " r=" + r + " N=" + n + " M=" + m +
                                               " l=" + l);
                            }
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
