// Checks that hold for every registered calculator: its template is sound,
// and opening and closing it repeatedly leaks nothing (the sanitizer build
// runs with leak detection).
#include <gtest/gtest.h>

#include <set>

#include "dialogs/registry.h"

namespace {

using forms::ControlKind;

bool Overlap(const forms::Rect& a, const forms::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool TakesPlace(ControlKind kind) {
    return kind != ControlKind::GroupBox;  // frames surround other controls
}

TEST(Registry, NamesAreInTheOrderOfTheList) {
    const std::vector<std::string> order = {"negmoment", "slab",     "tbeam",    "box",
                                            "flexural",  "shear",    "axial",    "rect-ecc",
                                            "circ-ecc",  "tension",  "params"};
    size_t next = 0;
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        while (next < order.size() && order[next] != entry.name) ++next;
        ASSERT_LT(next, order.size()) << entry.name << " is out of order or unknown";
        EXPECT_EQ(dialogs::FindCalculatorByTemplate(entry.templateId), &entry);
        EXPECT_EQ(entry.dialogTemplate().id, entry.templateId);
    }
}

TEST(Registry, TemplatesAreSound) {
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        SCOPED_TRACE(entry.name);
        const forms::DialogTemplate& dialog = entry.dialogTemplate();
        EXPECT_FALSE(dialog.caption.empty());
        std::set<int> ids;
        std::set<std::string> keys;
        for (const forms::ControlTemplate& control : dialog.controls) {
            if (control.id != forms::IDC_STATIC) {
                EXPECT_TRUE(ids.insert(control.id).second) << "id " << control.id << " twice";
            }
            if (!control.key.empty()) {
                EXPECT_TRUE(keys.insert(control.key).second) << "key " << control.key << " twice";
                EXPECT_EQ(control.key.find('='), std::string::npos) << control.key;
            }
            const bool isInput = (control.kind == ControlKind::Edit ||
                                  control.kind == ControlKind::Combo) &&
                                 !(control.style & forms::kDisabled);
            if (isInput) {
                EXPECT_FALSE(control.key.empty()) << "input " << control.id;
            }
            const forms::Rect& r = control.rect;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= dialog.width &&
                        (control.kind == ControlKind::Combo || r.y + r.height <= dialog.height))
                << "control " << control.id << " '" << control.text << "' outside the dialog";
        }
        // No control covers another, nor a frame another frame (a drop-down's
        // height is its opened list, so only its closed height of 14 counts).
        for (size_t i = 0; i < dialog.controls.size(); ++i) {
            for (size_t j = i + 1; j < dialog.controls.size(); ++j) {
                const auto& a = dialog.controls[i];
                const auto& b = dialog.controls[j];
                // a frame holds its controls, but no two frames cross
                if (TakesPlace(a.kind) != TakesPlace(b.kind)) continue;
                if ((a.style & forms::kHidden) || (b.style & forms::kHidden)) continue;
                forms::Rect ra = a.rect, rb = b.rect;
                if (a.kind == ControlKind::Combo) ra.height = std::min(ra.height, 14);
                if (b.kind == ControlKind::Combo) rb.height = std::min(rb.height, 14);
                EXPECT_FALSE(Overlap(ra, rb)) << "controls " << a.id << " '" << a.text
                                              << "' and " << b.id << " '" << b.text << "' overlap";
            }
        }
    }
}

TEST(Registry, OpeningAndClosingRepeatedlyLeavesNothingBehind) {
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        for (int i = 0; i < 1000; ++i) {
            forms::RecordingHost host;
            std::unique_ptr<forms::CDialog> dialog = entry.create(&host);
            dialog->Create();
            dialog->UserPressEscape();
            ASSERT_TRUE(dialog->IsEnded()) << entry.name;
        }
    }
}

}  // namespace
