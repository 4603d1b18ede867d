// The tables of quantities of the flexural and shear calculators: one entry
// for every edit box and list of the template, each with its symbol and its
// unit (or why it has none), and a clause in the code's form.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "forms/description.h"
#include "forms/dialog_template.h"
#include "res/flexural_description.h"
#include "res/flexural_template.h"
#include "res/shear_description.h"
#include "res/shear_template.h"

namespace {

struct Table {
    const char* name;
    const forms::DialogTemplate& dialog;
    const forms::Description& description;
};

TEST(FlexuralShearDescription, EveryBoxAndListHasOneEntryWithSymbolAndUnit) {
    const Table tables[] = {
        {"flexural", res::flexural::Template(), res::flexural::Description()},
        {"shear", res::shear::Template(), res::shear::Description()},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.name);
        std::set<std::string> keys;
        for (const forms::ControlTemplate& control : table.dialog.controls) {
            if (control.kind != forms::ControlKind::Edit && control.kind != forms::ControlKind::Combo) {
                continue;
            }
            ASSERT_FALSE(control.key.empty()) << control.id;
            keys.insert(control.key);
            const forms::Quantity* quantity = table.description.Find(control.key);
            ASSERT_NE(quantity, nullptr) << control.key;
            EXPECT_FALSE(quantity->symbol.empty()) << control.key;
            EXPECT_FALSE(quantity->label.empty()) << control.key;
            // A unit, or the reason there is none.
            EXPECT_NE(quantity->unit.empty(), quantity->unitNote.empty()) << control.key;
            if (!quantity->clause.empty()) {
                EXPECT_TRUE(quantity->clause.rfind("JTG D62-2004 ", 0) == 0 ||
                            quantity->clause.rfind("JTG D60-2004 ", 0) == 0)
                    << quantity->clause;
            }
        }
        // No entry without its control.
        EXPECT_EQ(keys.size(), table.description.quantities.size());
    }
}

TEST(FlexuralShearDescription, LabelsAndFormatsOfTheResults) {
    const forms::Description& flexural = res::flexural::Description();
    EXPECT_EQ(forms::LabelWithUnit(*flexural.Find("Ml")), "裂缝长期弯矩 Ml (kN·m)");
    EXPECT_EQ(forms::LabelWithUnit(*flexural.Find("W")), "裂缝宽度 Wfk (mm)");
    EXPECT_EQ(forms::FormatQuantity(*flexural.Find("As"), 0.0066321), "0.006632");
    EXPECT_EQ(forms::FormatQuantity(*flexural.Find("x"), 0.10849), "0.108");
    const forms::Description& shear = res::shear::Description();
    EXPECT_EQ(forms::LabelWithUnit(*shear.Find("xi")), "箍筋承载比例 ξs (%)");
    EXPECT_EQ(forms::FormatQuantity(*shear.Find("sv"), 190.65), "191");
}

}  // namespace
