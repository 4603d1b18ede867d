#include "dialogs/rect_ecc_dlg.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_app.h"
#include "cli_support.h"
#include "forms/hint_tooltip.h"
#include "res/rect_ecc_template.h"

namespace {

using namespace res::rect_ecc;

const char kNotice[] = "该构件为小偏心，受压钢筋需要计算!";

// The seven result boxes, in the order x, type, A's, n', As, n, W.
using Results = std::vector<std::string>;

class RectEccDialog : public ::testing::Test {
protected:
    void SetUp() override { dialog.Create(); }
    std::string Text(int id) const { return dialog.GetDlgItemText(id); }
    Results Shown() const {
        return {Text(IDC_X),       Text(IDC_TYPE),    Text(IDC_AS_PRIME_AREA),
                Text(IDC_N_PRIME), Text(IDC_AS_AREA), Text(IDC_N_BARS),
                Text(IDC_W)};
    }

    // The last message shown, empty for none.
    std::string LastMessage() const {
        const auto texts = host.MessageTexts();
        return texts.empty() ? std::string() : texts.back();
    }

    forms::RecordingHost host;
    dialogs::CRectEccCompDlg dialog{&host};
};

const Results kDefaults = {"0.470", "小偏心", "0.00010", "1", "0.00054", "2", "0.847"};

TEST_F(RectEccDialog, OpensWithTheDefaultsComputed) {
    EXPECT_EQ(dialog.GetTemplate().caption, "矩形截面偏心受压构件(单位:kN、MPa、m)");
    const std::map<int, std::string> inputs = {{IDC_N, "2645"},
                                               {IDC_M, "119"},
                                               {IDC_MS, "500"},
                                               {IDC_ML, "350"},
                                               {IDC_NS, "2000"},
                                               {IDC_BF, "1.5"},
                                               {IDC_B, "0.4"},
                                               {IDC_H, "0.6"},
                                               {IDC_HF, "0.4"},
                                               {IDC_LENGTH, "8.4"},
                                               {IDC_AS, "0.05"},
                                               {IDC_AS_PRIME, "0.05"},
                                               {IDC_SAFETY, "大中桥、重要小桥"},
                                               {IDC_RESTRAINT, "一固一铰"},
                                               {IDC_CONCRETE, "C30"},
                                               {IDC_D, "20"},
                                               {IDC_D_PRIME, "18"}};
    for (const auto& [id, text] : inputs) EXPECT_EQ(Text(id), text) << id;
    EXPECT_EQ(Shown(), kDefaults);
    EXPECT_TRUE(host.MessageTexts().empty());

    // Rectangular and asymmetric: the flange inputs are off, the labels say
    // width and height.
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_ASYMMETRIC));
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_RECT));
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_SYMMETRIC));
    for (int id : {IDC_BF, IDC_HF, IDC_LABEL_BF, IDC_LABEL_HF}) {
        EXPECT_FALSE(dialog.IsWindowEnabled(id)) << id;
    }
    EXPECT_EQ(dialog.LabelFor(IDC_B), "截面宽度 b (m)");
    EXPECT_EQ(dialog.LabelFor(IDC_H), "截面高度 h (m)");
    for (int id : {IDC_X, IDC_TYPE, IDC_AS_PRIME_AREA, IDC_AS_AREA, IDC_W}) {
        EXPECT_FALSE(dialog.IsWindowEnabled(id)) << id;
    }
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_N_PRIME));
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_N_BARS));
}

TEST_F(RectEccDialog, ListsAndHints) {
    const std::vector<std::string> diameters = {"6",  "8",  "10", "12", "14", "16", "18",
                                                "20", "22", "25", "28", "32", "36", "40"};
    EXPECT_EQ(dialog.State(IDC_D)->items, diameters);
    EXPECT_EQ(dialog.State(IDC_D_PRIME)->items, diameters);
    EXPECT_EQ(dialog.State(IDC_SAFETY)->items,
              (std::vector<std::string>{"特大桥、重要大桥", "大中桥、重要小桥", "小桥、涵洞"}));
    EXPECT_EQ(dialog.State(IDC_RESTRAINT)->items,
              (std::vector<std::string>{"两端固定", "一固一铰", "两铰", "一固一自由"}));
    EXPECT_EQ(dialog.State(IDC_CONCRETE)->items.size(), 14u);
    EXPECT_EQ(dialog.State(IDC_CONCRETE)->items.back(), "C80");

    const forms::CHintToolTip* hints = dialog.HintTool();
    ASSERT_NE(hints, nullptr);
    EXPECT_TRUE(hints->IsActive());
    const std::vector<std::pair<int, std::string>> expected = {
        {IDC_LABEL_BF, "受压区总宽度"},
        {IDC_LABEL_B, "指腹板宽度，用于变截面时计算受压区高度"},
        {IDC_LABEL_H, "整个截面的总体高度"},
        {IDC_LABEL_HF, "翼缘部分厚度，矩形截面时与总高度相等"},
        {IDC_LABEL_N_BARS, "修改受拉钢筋根数将重算裂缝"},
        {IDC_LABEL_AS, "受拉钢筋合力点距受拉边的距离"},
        {IDC_LABEL_AS_PRIME, "受压钢筋合力点至受压边距离，无受压钢筋时不起作用"}};
    ASSERT_EQ(hints->Hints().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(hints->Hints()[i].controlId, expected[i].first);
        EXPECT_EQ(hints->Hints()[i].text, expected[i].second);
    }
}

TEST_F(RectEccDialog, SymmetricReinforcement) {
    ASSERT_TRUE(dialog.UserClick(IDC_SYMMETRIC));
    EXPECT_EQ(Shown(), (Results{"0.441", "小偏心", "0.00014", "1", "0.00014", "1", "3.166"}));
    // A new grade recomputes in symmetric mode: with "C40" the concrete
    // alone suffices (−0.00131 m²), so both sides take the minimum
    // ρmin·b·h = 45·1.65/280 %·0.24 = 0.00064 and the message says so.
    ASSERT_TRUE(dialog.UserSelectText(IDC_CONCRETE, "C40"));
    EXPECT_EQ(Shown(), (Results{"0.379", "小偏心", "0.00064", "3", "0.00064", "3", "0.714"}));
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"钢筋按构造配筋"});
    ASSERT_TRUE(dialog.UserClick(IDC_ASYMMETRIC));
    ASSERT_TRUE(dialog.UserSelectText(IDC_CONCRETE, "C30"));
    EXPECT_EQ(Shown(), kDefaults);
}

TEST_F(RectEccDialog, SymmetricLargeEccentricityBelowTwiceAsPrime) {
    // x = 0.036 < 2·a's: A's = As from the moment about the compression steel.
    ASSERT_TRUE(dialog.UserClick(IDC_SYMMETRIC));
    ASSERT_TRUE(dialog.UserSetText(IDC_N, "200"));
    ASSERT_TRUE(dialog.UserSetText(IDC_M, "300"));
    EXPECT_EQ(Text(IDC_TYPE), "大偏心");
    EXPECT_EQ(Text(IDC_X), "0.036");
    EXPECT_EQ(Text(IDC_AS_AREA), "0.00184");
    EXPECT_EQ(Text(IDC_AS_PRIME_AREA), "0.00184");
}

TEST_F(RectEccDialog, TypedTensionBarCountRecomputesOnlyTheCrack) {
    ASSERT_TRUE(dialog.UserSetText(IDC_N_BARS, "4"));
    EXPECT_EQ(Shown(), (Results{"0.470", "小偏心", "0.00010", "1", "0.00126", "4", "0.362"}));
    // The count shown before: its bars, 2 of 20 mm, replace the designed area.
    ASSERT_TRUE(dialog.UserSetText(IDC_N_BARS, "2"));
    EXPECT_EQ(Shown(), (Results{"0.470", "小偏心", "0.00010", "1", "0.00063", "2", "0.723"}));
    // The next ordinary recomputation shows the design again.
    ASSERT_TRUE(dialog.UserSetText(IDC_MS, "500"));
    EXPECT_EQ(Shown(), kDefaults);
    EXPECT_TRUE(host.MessageTexts().empty());
}

TEST_F(RectEccDialog, TypedCompressionBarCountOfASmallEccentricityMember) {
    // The count shown: an ordinary recomputation, no notice.
    ASSERT_TRUE(dialog.UserSetText(IDC_N_PRIME, "1"));
    EXPECT_EQ(Shown(), kDefaults);
    EXPECT_TRUE(host.MessageTexts().empty());
    // Another count: the notice, then the small-eccentricity design with the
    // computed count in place of the typed one.
    ASSERT_TRUE(dialog.UserSetText(IDC_N_PRIME, "3"));
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{kNotice});
    EXPECT_EQ(Shown(), kDefaults);
    // The typed count applied to that one computation only.
    ASSERT_TRUE(dialog.UserSetText(IDC_M, "119"));
    EXPECT_EQ(host.MessageTexts().size(), 1u);
}

TEST_F(RectEccDialog, TypedCompressionBarCountOfALargeEccentricityMember) {
    ASSERT_TRUE(dialog.UserSetText(IDC_N, "1000"));
    ASSERT_TRUE(dialog.UserSetText(IDC_M, "400"));
    const Results designed = {"0.266", "大偏心", "0.00054", "3", "0.00221", "8", "0.187"};
    EXPECT_EQ(Shown(), designed);
    // Four bars of 18 mm: x from that A's, As from the sum of forces.
    ASSERT_TRUE(dialog.UserSetText(IDC_N_PRIME, "4"));
    EXPECT_EQ(Shown(), (Results{"0.226", "大偏心", "0.00102", "4", "0.00190", "7", "0.226"}));
    // Twenty bars: more than needed, x below 2·a's: moments about A's.
    ASSERT_TRUE(dialog.UserSetText(IDC_N_PRIME, "20"));
    EXPECT_EQ(Shown(), (Results{"0.000", "大偏心", "0.00509", "20", "0.00134", "5", "0.339"}));
    // One bar leaves x above ξb·h0 for N = 1800, M = 330: the given steel is
    // short, the design with A's unknown is shown (large eccentricity).
    ASSERT_TRUE(dialog.UserSetText(IDC_N, "1800"));
    ASSERT_TRUE(dialog.UserSetText(IDC_M, "330"));
    const size_t before = host.MessageTexts().size();
    ASSERT_TRUE(dialog.UserSetText(IDC_N_PRIME, "1"));
    ASSERT_EQ(host.MessageTexts().size(), before + 1);
    EXPECT_EQ(LastMessage(), "受压钢筋不足，需要A's=0.00125 m²");
    EXPECT_EQ(Shown(), (Results{"0.308", "大偏心", "0.00125", "5", "0.00089", "3", "0.510"}));
    // An ordinary edit designs A's again.
    ASSERT_TRUE(dialog.UserSetText(IDC_N, "1000"));
    ASSERT_TRUE(dialog.UserSetText(IDC_M, "400"));
    EXPECT_EQ(Shown(), designed);
}

TEST_F(RectEccDialog, GivenCompressionSteelThatTheSectionCannotHold) {
    // N = 3000, M = 600 with two bars: no real compression zone for that A's
    // (it showed nan); the required A's is shown, and the message says so.
    ASSERT_TRUE(dialog.UserSetText(IDC_N, "3000"));
    ASSERT_TRUE(dialog.UserSetText(IDC_M, "600"));
    ASSERT_TRUE(dialog.UserSetText(IDC_N_PRIME, "2"));
    EXPECT_EQ(Shown(), (Results{"0.308", "大偏心", "0.00564", "23", "0.00100", "4", "0.454"}));
    EXPECT_EQ(LastMessage(), "受压钢筋不足，需要A's=0.00564 m²");
}

TEST_F(RectEccDialog, NegativeTypedCountsAreRefused) {
    ASSERT_TRUE(dialog.UserSetText(IDC_N_BARS, "-3"));
    EXPECT_EQ(Shown(), kDefaults);
    ASSERT_TRUE(dialog.UserSetText(IDC_N_PRIME, "-3"));
    EXPECT_EQ(Shown(), kDefaults);
    EXPECT_EQ(host.MessageTexts(),
              (std::vector<std::string>{"钢筋根数不能为负", "钢筋根数不能为负"}));
}

TEST_F(RectEccDialog, NonRectangularSection) {
    ASSERT_TRUE(dialog.UserClick(IDC_SYMMETRIC));
    ASSERT_TRUE(dialog.UserClick(IDC_NON_RECT));
    // Asymmetric only; the flange inputs come on, the labels name the web.
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_ASYMMETRIC));
    EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_SYMMETRIC));
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_SYMMETRIC));
    EXPECT_FALSE(dialog.UserClick(IDC_SYMMETRIC));
    for (int id : {IDC_BF, IDC_HF, IDC_LABEL_BF, IDC_LABEL_HF}) {
        EXPECT_TRUE(dialog.IsWindowEnabled(id)) << id;
    }
    EXPECT_EQ(dialog.LabelFor(IDC_B), "受拉区宽度 b (m)");
    EXPECT_EQ(dialog.LabelFor(IDC_H), "截面总高度 h (m)");
    // b'f = 1.5, h'f = 0.4: neither trial holds. The crack check measures ys
    // from the centroid of the T (0.315; mid-height would give W = 0.153).
    EXPECT_EQ(Shown(), (Results{"0.220", "大小偏心", "0.00152", "6", "0.00152", "5", "0.299"}));
    ASSERT_TRUE(dialog.UserSetText(IDC_N, "1000"));
    ASSERT_TRUE(dialog.UserSetText(IDC_M, "400"));
    EXPECT_EQ(Shown(), (Results{"0.064", "大偏心", "0.00152", "6", "0.00117", "4", "0.388"}));

    // Back to the rectangle: symmetric is offered again, the mode stays
    // asymmetric, and the flange texts are kept while disabled.
    ASSERT_TRUE(dialog.UserSetText(IDC_N, "2645"));
    ASSERT_TRUE(dialog.UserSetText(IDC_M, "119"));
    ASSERT_TRUE(dialog.UserClick(IDC_RECT));
    EXPECT_TRUE(dialog.IsWindowEnabled(IDC_SYMMETRIC));
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_ASYMMETRIC));
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_BF));
    EXPECT_EQ(Text(IDC_BF), "1.5");
    EXPECT_EQ(dialog.LabelFor(IDC_B), "截面宽度 b (m)");
    EXPECT_EQ(Shown(), kDefaults);
}

TEST_F(RectEccDialog, EndRestraintAndInputsThatAreNoNumber) {
    // l0 = l = 8.4: l0/h is 14 as typed (just above in binary), so the
    // crack check's service-state amplifier stays 1.
    ASSERT_TRUE(dialog.UserSelectText(IDC_RESTRAINT, "两铰"));
    EXPECT_EQ(Shown(), (Results{"0.450", "小偏心", "0.00055", "3", "0.00054", "2", "0.847"}));
    ASSERT_TRUE(dialog.UserSelectText(IDC_RESTRAINT, "一固一铰"));
    // A diameter list whose typing field matches no entry reads as 0 mm on
    // the next recomputation: no design, and the message says why.
    ASSERT_TRUE(dialog.UserSetText(IDC_D, "abc"));
    ASSERT_TRUE(dialog.UserSetText(IDC_N, "2645"));
    EXPECT_EQ(Shown(), Results(7, ""));
    EXPECT_EQ(LastMessage(), "钢筋直径须大于0");
    ASSERT_TRUE(dialog.UserSelectText(IDC_D, "20"));
    // No axial force: no design, and the message says why.
    ASSERT_TRUE(dialog.UserSetText(IDC_N, "0"));
    EXPECT_EQ(Shown(), Results(7, ""));
    EXPECT_EQ(LastMessage(), "组合轴力须大于0");
    ASSERT_TRUE(dialog.UserSetText(IDC_N, "2645."));
    EXPECT_EQ(Shown(), kDefaults);
}

TEST_F(RectEccDialog, ShortTermLoadsThatOpenNoCrack) {
    // No short-term moment: axial compression, W = 0 and the reason.
    ASSERT_TRUE(dialog.UserSetText(IDC_MS, "0"));
    EXPECT_EQ(Text(IDC_W), "0.000");
    EXPECT_EQ(LastMessage(), "短期弯矩为0，全截面受压，不验算裂缝宽度");
    // No short-term axial force: the formula of a compressed member does not
    // apply; no width, and the message says why. The design stands.
    ASSERT_TRUE(dialog.UserSetText(IDC_MS, "500"));
    ASSERT_TRUE(dialog.UserSetText(IDC_NS, "0"));
    EXPECT_EQ(Shown(), (Results{"0.470", "小偏心", "0.00010", "1", "0.00054", "2", ""}));
    ASSERT_EQ(LastMessage(), "短期轴力须大于0，未验算裂缝宽度");
    EXPECT_EQ(host.messages.back().icon, forms::MessageIcon::Warning);
    ASSERT_TRUE(dialog.UserSetText(IDC_NS, "2000"));
    EXPECT_EQ(Shown(), kDefaults);
    // No tension bars typed: nothing to crack.
    ASSERT_TRUE(dialog.UserSetText(IDC_N_BARS, "0"));
    EXPECT_EQ(Text(IDC_W), "0.000");
    EXPECT_EQ(LastMessage(), "无受拉钢筋，不验算裂缝宽度");
}

TEST_F(RectEccDialog, FlangeSectionWhoseSteelIsNotPulled) {
    // The T with Ms = 50: σss = Ns·(es − z)/(As·z) < 0, the tension steel is
    // compressed under the short-term action: W = 0, not a negative width.
    ASSERT_TRUE(dialog.UserClick(IDC_NON_RECT));
    const size_t before = host.messages.size();
    ASSERT_TRUE(dialog.UserSetText(IDC_MS, "50"));
    EXPECT_EQ(Text(IDC_W), "0.000");
    ASSERT_EQ(host.messages.size(), before + 1);
    EXPECT_EQ(LastMessage(), "钢筋不受拉，不验算裂缝宽度");
    EXPECT_EQ(host.messages.back().icon, forms::MessageIcon::Information);
}

TEST_F(RectEccDialog, BarCountsBeyondAnIntAreEmptiedWithAMessage) {
    // b = 1e9 m: the areas stand, their bar counts do not fit an int.
    ASSERT_TRUE(dialog.UserSetText(IDC_B, "1e9"));
    EXPECT_EQ(Text(IDC_N_BARS), "");
    EXPECT_EQ(Text(IDC_N_PRIME), "");
    EXPECT_NE(Text(IDC_AS_AREA), "");
    EXPECT_NE(LastMessage().find("钢筋根数过多，无法计算"), std::string::npos) << LastMessage();
    ASSERT_TRUE(dialog.UserSetText(IDC_B, "0.4"));
    EXPECT_EQ(Shown(), kDefaults);
}

// The last message of a report, empty for none.
std::string LastMessage(const nlohmann::json& report) {
    const nlohmann::json& messages = report["messages"];
    return messages.empty() ? std::string() : messages.back().get<std::string>();
}

nlohmann::json RunCli(const std::vector<std::string>& args) {
    return cli_test::RunJson("rect-ecc", args);
}

TEST(RectEccCli, JsonShowsTheDefaultsAndTheSymmetricDesign) {
    nlohmann::json report = RunCli({});
    const std::map<std::string, std::string> expected = {
        {"1172", "小偏心"},  {"1102", "0.470"}, {"1169", "0.00010"}, {"1168", "1"},
        {"1163", "0.00054"}, {"1165", "2"},     {"1106", "0.847"}};
    for (const auto& [id, text] : expected) {
        EXPECT_EQ(report["controls"][id]["text"], text) << id;
    }
    EXPECT_TRUE(report["messages"].empty());

    report = RunCli({"1135"});
    EXPECT_EQ(report["controls"]["1102"]["text"], "0.441");
    EXPECT_EQ(report["controls"]["1163"]["text"], "0.00014");
    EXPECT_EQ(report["controls"]["1169"]["text"], "0.00014");

    report = RunCli({"1168=3"});
    EXPECT_EQ(report["messages"], nlohmann::json::array({kNotice}));
    EXPECT_EQ(report["controls"]["1168"]["text"], "1");
}

TEST(RectEccCli, TypedCompressionBarsWithoutAnUndefinedResult) {
    // N = 3000, M = 1500 with 5 bars showed x = As = "-nan": now the A's the
    // design needs, (3000·0.78773 − 673.25)/140000 = 0.01207, and the message.
    nlohmann::json report = RunCli({"N=3000", "M=1500", "nc=5"});
    EXPECT_EQ(report["controls"]["1102"]["text"], "0.308");
    EXPECT_EQ(report["controls"]["1169"]["text"], "0.01207");
    EXPECT_EQ(report["controls"]["1168"]["text"], "48");
    EXPECT_EQ(report["controls"]["1163"]["text"], "0.00743");
    EXPECT_EQ(LastMessage(report), "受压钢筋不足，需要A's=0.01207 m²");
}

TEST(RectEccCli, SlendernessOnTheLimitAmplifiesNothing) {
    // l0/h = 2.35/0.47 = 5 as typed: η = 1 (A's was 0.00365 with η > 1).
    const nlohmann::json report = RunCli({"1146=两铰", "1147=2.35", "1096=0.47", "1093=300"});
    EXPECT_EQ(report["controls"]["1169"]["text"], "0.00319");
}

TEST(RectEccCli, NoSteelNeededShowsTheMinimum) {
    // T section, the sum of forces gives As = −0.00025: ρmin·b·h0 =
    // 0.00223393·0.4·0.7 = 0.00063, 2 bars of 20, and the crack width with it.
    const nlohmann::json report = RunCli({"1183", "1093=800", "1096=0.8", "1101=0.1", "1097=0.2"});
    EXPECT_EQ(report["controls"]["1172"]["text"], "大偏心");
    EXPECT_EQ(report["controls"]["1163"]["text"], "0.00063");
    EXPECT_EQ(report["controls"]["1165"]["text"], "2");
    EXPECT_EQ(report["controls"]["1106"]["text"], "0.524");
    EXPECT_EQ(LastMessage(report), "受拉钢筋按构造配筋");
}

}  // namespace
