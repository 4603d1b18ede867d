// The table of quantities of the design-parameter query: every material
// value the query shows has its symbol, its unit and its clause, and every
// value any mode and list entry shows is formatted through the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/design_param_dlg.h"
#include "forms/description.h"
#include "forms/dialog_host.h"
#include "res/design_param_description.h"
#include "res/design_param_template.h"

namespace {

using namespace res::design_param;

TEST(DesignParamDescription, MaterialValuesHaveSymbolUnitAndClause) {
    const forms::Description& table = Description();
    for (const char* key : {"fck", "ftk", "fcd", "ftd", "Ec", "Gc", "fsk", "fsd", "f'sd", "Es",
                            "fpk", "fpd", "f'pd", "Ep"}) {
        SCOPED_TRACE(key);
        const forms::Quantity* quantity = table.Find(key);
        ASSERT_NE(quantity, nullptr);
        EXPECT_FALSE(quantity->symbol.empty());
        EXPECT_EQ(quantity->unit, "MPa");
        EXPECT_EQ(quantity->clause.rfind("JTG D62-2004 3.", 0), 0u) << quantity->clause;
    }
    const forms::Quantity* xib = table.Find("xib");
    ASSERT_NE(xib, nullptr);
    EXPECT_EQ(xib->unit, "");
    EXPECT_FALSE(xib->unitNote.empty());
    EXPECT_EQ(xib->clause, "JTG D62-2004 5.2.1");
    EXPECT_EQ(forms::LabelWithUnit(*table.Find("f'sd")), "抗压设计值 f′sd (MPa)");
    // The lists choose the material.
    for (const char* key : {"concrete", "steel"}) {
        ASSERT_NE(table.Find(key), nullptr) << key;
        EXPECT_FALSE(table.Find(key)->unitNote.empty()) << key;
    }
}

// Every grade, every steel and every standard strength in each mode: each
// value box shows a number or nothing, never a text a table lookup missed.
TEST(DesignParamDescription, EveryModeAndListEntryShowsItsValues) {
    forms::RecordingHost host;
    dialogs::CDesignParamDlg dialog{&host};
    dialog.Create();
    const auto expectNumbersOrEmpty = [&dialog](const std::string& where) {
        for (int id : {IDC_COMPRESS_STD, IDC_COMPRESS_DESIGN, IDC_TENSILE_STD, IDC_TENSILE_DESIGN,
                       IDC_MODULUS, IDC_SHEAR_MODULUS}) {
            const std::string text = dialog.GetDlgItemText(id);
            if (text.empty()) continue;
            EXPECT_EQ(text.find_first_not_of("0123456789."), std::string::npos)
                << where << " box " << id << ": " << text;
        }
    };
    const std::vector<std::string> grades = dialog.State(IDC_CONCRETE)->items;
    for (const std::string& grade : grades) {
        ASSERT_TRUE(dialog.UserSelectText(IDC_CONCRETE, grade));
        expectNumbersOrEmpty(grade);
    }
    ASSERT_TRUE(dialog.UserClick(IDC_RADIO_STEEL));
    for (const char* steel : kSteelKinds) {
        ASSERT_TRUE(dialog.UserSelectText(IDC_STEEL, steel));
        expectNumbersOrEmpty(steel);
        if (!dialog.IsWindowVisible(IDC_STRENGTH)) continue;
        const std::vector<std::string> strengths = dialog.State(IDC_STRENGTH)->items;
        for (const std::string& strength : strengths) {
            ASSERT_TRUE(dialog.UserSelectText(IDC_STRENGTH, strength));
            expectNumbersOrEmpty(std::string(steel) + " " + strength);
            EXPECT_FALSE(dialog.GetDlgItemText(IDC_TENSILE_DESIGN).empty());
        }
    }
    ASSERT_TRUE(dialog.UserClick(IDC_RADIO_XIB));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_LABEL_COMPRESS_STD), Description().Find("xib")->label);
    for (const std::string& grade : grades) {
        ASSERT_TRUE(dialog.UserSelectText(IDC_CONCRETE, grade));
        for (const char* steel : kSteelKinds) {
            ASSERT_TRUE(dialog.UserSelectText(IDC_STEEL, steel));
            expectNumbersOrEmpty(grade + " " + steel);
            EXPECT_FALSE(dialog.GetDlgItemText(IDC_COMPRESS_STD).empty());
        }
    }
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace

namespace {

// trelvan-calc and the report name each value box by the quantity it shows
// in the current mode.
TEST(DesignParamShown, EachBoxNamesTheQuantityOfItsMode) {
    forms::RecordingHost host;
    dialogs::CDesignParamDlg dialog(&host);
    dialog.Create();
    ASSERT_NE(dialog.QuantityShownIn(1086), nullptr);
    EXPECT_EQ(dialog.QuantityShownIn(1086)->symbol, "fck");
    EXPECT_EQ(dialog.QuantityShownIn(1089)->symbol, "Ec");
    ASSERT_TRUE(dialog.UserClick(1081));  // reinforcing steel
    EXPECT_EQ(dialog.QuantityShownIn(1087)->symbol, "fsd");
    EXPECT_EQ(dialog.QuantityShownIn(1086), nullptr);  // emptied in this mode
    ASSERT_TRUE(dialog.UserClick(1082));  // ξb
    EXPECT_EQ(dialog.QuantityShownIn(1086)->symbol, "ξb");
    EXPECT_EQ(dialog.QuantityShownIn(1086)->unit, "");
}

}  // namespace
