#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dialogs/design_param_dlg.h"
#include "res/design_param_template.h"

namespace {

using namespace res::design_param;

// The six value boxes, by id.
using Shown = std::map<int, std::string>;

class DesignParamDialog : public ::testing::Test {
protected:
    void SetUp() override { dialog.Create(); }

    Shown Values() const {
        Shown shown;
        for (int id : {IDC_COMPRESS_STD, IDC_COMPRESS_DESIGN, IDC_TENSILE_STD, IDC_TENSILE_DESIGN,
                       IDC_MODULUS, IDC_SHEAR_MODULUS}) {
            shown[id] = dialog.GetDlgItemText(id);
        }
        return shown;
    }
    std::vector<std::string> Items(int id) const { return dialog.State(id)->items; }
    std::string Selected(int id) const {
        const int index = dialog.GetCurSel(id);
        return index < 0 ? std::string() : dialog.GetLBText(id, index);
    }

    forms::RecordingHost host;
    dialogs::CDesignParamDlg dialog{&host};
};

TEST_F(DesignParamDialog, OpensInConcreteModeWithTheValuesOfC15) {
    EXPECT_EQ(Values(), (Shown{{IDC_COMPRESS_STD, "10.0"}, {IDC_COMPRESS_DESIGN, "6.9"},
                               {IDC_TENSILE_STD, "1.27"}, {IDC_TENSILE_DESIGN, "0.88"},
                               {IDC_MODULUS, "22000"}, {IDC_SHEAR_MODULUS, "8800"}}));
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_RADIO_CONCRETE));
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_CONCRETE));
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_STEEL));
    EXPECT_FALSE(dialog.IsWindowVisible(IDC_STRENGTH));
    EXPECT_TRUE(dialog.IsWindowVisible(IDC_TENSILE_STD));
    EXPECT_EQ(Items(IDC_CONCRETE).size(), 14u);
    EXPECT_EQ(Items(IDC_CONCRETE).back(), "C80");
    EXPECT_EQ(Items(IDC_STEEL),
              (std::vector<std::string>{"R235", "HRB335", "HRB400", "KL400", "精轧螺纹钢", "钢绞线",
                                        "光面钢丝", "螺旋肋钢丝", "刻痕钢丝"}));
    EXPECT_EQ(Items(IDC_STRENGTH), (std::vector<std::string>{"1470", "1570", "1720", "1860"}));
    for (int id : {IDC_CONCRETE, IDC_STEEL, IDC_STRENGTH}) EXPECT_EQ(dialog.GetCurSel(id), 0);
    for (int id : {IDC_COMPRESS_STD, IDC_TENSILE_DESIGN, IDC_MODULUS}) {
        EXPECT_FALSE(dialog.IsWindowEnabled(id));
    }
    EXPECT_EQ(dialog.GetDlgItemText(IDC_LABEL_SHEAR_MODULUS), "剪  切  模  量");
}

TEST_F(DesignParamDialog, ConcreteGradesShowTheirValues) {
    ASSERT_TRUE(dialog.UserSelectText(IDC_CONCRETE, "C30"));
    EXPECT_EQ(Values(), (Shown{{IDC_COMPRESS_STD, "20.1"}, {IDC_COMPRESS_DESIGN, "13.8"},
                               {IDC_TENSILE_STD, "2.01"}, {IDC_TENSILE_DESIGN, "1.39"},
                               {IDC_MODULUS, "30000"}, {IDC_SHEAR_MODULUS, "12000"}}));
    ASSERT_TRUE(dialog.UserSelectText(IDC_CONCRETE, "C80"));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_TENSILE_STD), "3.10");
    // The steel list belongs to the other modes.
    EXPECT_FALSE(dialog.UserSelectText(IDC_STEEL, "HRB335"));
}

TEST_F(DesignParamDialog, ReinforcingSteel) {
    ASSERT_TRUE(dialog.UserClick(IDC_RADIO_STEEL));
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_CONCRETE));
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_STEEL));
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_LABEL_COMPRESS_STD));
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_LABEL_SHEAR_MODULUS));
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_LABEL_MODULUS));
    // R235, the first entry, at once.
    EXPECT_EQ(dialog.GetDlgItemText(IDC_TENSILE_STD), "235");
    ASSERT_TRUE(dialog.UserSelectText(IDC_STEEL, "HRB335"));
    EXPECT_EQ(Values(), (Shown{{IDC_COMPRESS_STD, ""}, {IDC_COMPRESS_DESIGN, "280"},
                               {IDC_TENSILE_STD, "335"}, {IDC_TENSILE_DESIGN, "280"},
                               {IDC_MODULUS, "200000"}, {IDC_SHEAR_MODULUS, ""}}));
    EXPECT_TRUE(dialog.IsWindowVisible(IDC_TENSILE_STD));
    EXPECT_FALSE(dialog.IsWindowVisible(IDC_STRENGTH));
}

struct TendonCase {
    const char* kind;
    std::vector<std::string> strengths;
    std::string fpd;  // of the first strength
};

TEST_F(DesignParamDialog, PrestressingSteelOffersItsStrengths) {
    const std::vector<TendonCase> cases = {
        {"精轧螺纹钢", {"540", "785", "930"}, "450"},
        {"钢绞线", {"1470", "1570", "1720", "1860"}, "1000"},
        {"光面钢丝", {"1470", "1570", "1670", "1770"}, "1000"},
        {"螺旋肋钢丝", {"1470", "1570", "1670", "1770"}, "1000"},
        {"刻痕钢丝", {"1470", "1570"}, "1000"},
    };
    ASSERT_TRUE(dialog.UserClick(IDC_RADIO_STEEL));
    for (const TendonCase& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(dialog.UserSelectText(IDC_STEEL, c.kind));
        EXPECT_EQ(Items(IDC_STRENGTH), c.strengths);
        EXPECT_EQ(Selected(IDC_STRENGTH), c.strengths.front());
        EXPECT_EQ(dialog.GetDlgItemText(IDC_TENSILE_DESIGN), c.fpd);
        EXPECT_TRUE(dialog.IsWindowVisible(IDC_STRENGTH));
        EXPECT_FALSE(dialog.IsWindowVisible(IDC_TENSILE_STD));
        EXPECT_EQ(dialog.GetDlgItemText(IDC_COMPRESS_STD), "");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_SHEAR_MODULUS), "");
    }
}

TEST_F(DesignParamDialog, StrandValuesAndChosenStrength) {
    ASSERT_TRUE(dialog.UserClick(IDC_RADIO_STEEL));
    ASSERT_TRUE(dialog.UserSelectText(IDC_STEEL, "HRB400"));
    ASSERT_TRUE(dialog.UserSelectText(IDC_STEEL, "钢绞线"));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_TENSILE_DESIGN), "1000");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_COMPRESS_DESIGN), "390");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_MODULUS), "195000");
    // The hidden box keeps the reinforcing steel's value.
    EXPECT_EQ(dialog.GetDlgItemText(IDC_TENSILE_STD), "400");
    ASSERT_TRUE(dialog.UserSelectText(IDC_STRENGTH, "1860"));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_TENSILE_DESIGN), "1260");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_MODULUS), "195000");
}

struct XibCase {
    const char* concrete;
    const char* steel;
    std::string xib;
};

TEST_F(DesignParamDialog, XibOfConcreteAndSteel) {
    ASSERT_TRUE(dialog.UserClick(IDC_RADIO_XIB));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_LABEL_COMPRESS_STD), "受压区高度");
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_CONCRETE));
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_STEEL));
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_LABEL_COMPRESS_STD));
    for (int id : {IDC_LABEL_TENSILE_STD, IDC_LABEL_TENSILE_DESIGN, IDC_LABEL_COMPRESS_DESIGN,
                   IDC_LABEL_MODULUS, IDC_LABEL_SHEAR_MODULUS}) {
        EXPECT_FALSE(dialog.IsWindowEnabled(id)) << id;
    }
    EXPECT_EQ(dialog.GetDlgItemText(IDC_COMPRESS_STD), "0.62");  // C15, R235
    const std::vector<XibCase> cases = {
        {"C80", "HRB400", "0.00"}, {"C80", "刻痕钢丝", "0.35"}, {"C30", "R235", "0.62"}};
    for (const XibCase& c : cases) {
        SCOPED_TRACE(std::string(c.concrete) + " " + c.steel);
        ASSERT_TRUE(dialog.UserSelectText(IDC_CONCRETE, c.concrete));
        ASSERT_TRUE(dialog.UserSelectText(IDC_STEEL, c.steel));
        EXPECT_EQ(Values(), (Shown{{IDC_COMPRESS_STD, c.xib}, {IDC_COMPRESS_DESIGN, ""},
                                   {IDC_TENSILE_STD, ""}, {IDC_TENSILE_DESIGN, ""},
                                   {IDC_MODULUS, ""}, {IDC_SHEAR_MODULUS, ""}}));
        EXPECT_FALSE(dialog.IsWindowVisible(IDC_STRENGTH));
    }
}

TEST_F(DesignParamDialog, BackToConcreteAfterXibAndPrestressingSteel) {
    ASSERT_TRUE(dialog.UserClick(IDC_RADIO_XIB));
    ASSERT_TRUE(dialog.UserSelectText(IDC_CONCRETE, "C30"));
    ASSERT_TRUE(dialog.UserClick(IDC_RADIO_STEEL));
    ASSERT_TRUE(dialog.UserSelectText(IDC_STEEL, "钢绞线"));
    ASSERT_TRUE(dialog.IsWindowVisible(IDC_STRENGTH));
    ASSERT_TRUE(dialog.UserClick(IDC_RADIO_CONCRETE));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_LABEL_COMPRESS_STD), "抗压标准值");
    EXPECT_FALSE(dialog.IsWindowVisible(IDC_STRENGTH));
    EXPECT_TRUE(dialog.IsWindowVisible(IDC_TENSILE_STD));
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_STEEL));
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_LABEL_SHEAR_MODULUS));
    // The grade chosen in the ξb mode stays selected.
    EXPECT_EQ(Values(), (Shown{{IDC_COMPRESS_STD, "20.1"}, {IDC_COMPRESS_DESIGN, "13.8"},
                               {IDC_TENSILE_STD, "2.01"}, {IDC_TENSILE_DESIGN, "1.39"},
                               {IDC_MODULUS, "30000"}, {IDC_SHEAR_MODULUS, "12000"}}));
}

TEST_F(DesignParamDialog, XibLabelRestoredBySteelMode) {
    ASSERT_TRUE(dialog.UserClick(IDC_RADIO_XIB));
    ASSERT_TRUE(dialog.UserClick(IDC_RADIO_STEEL));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_LABEL_COMPRESS_STD), "抗压标准值");
    // In steel mode a new concrete grade cannot be chosen; in ξb mode the
    // steel chosen in steel mode is used.
    ASSERT_TRUE(dialog.UserSelectText(IDC_STEEL, "HRB335"));
    ASSERT_TRUE(dialog.UserClick(IDC_RADIO_XIB));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_COMPRESS_STD), "0.56");
}

TEST_F(DesignParamDialog, EnterCloses) {
    dialog.UserPressEnter();
    EXPECT_EQ(dialog.EndResult(), forms::IDOK);
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
