// The dialog model as the calculators rely on it: data exchange, the
// lock-out of notifications, radio groups, drop-downs, rejections.
#include <gtest/gtest.h>

#include "forms/controls.h"
#include "forms/conversion.h"
#include "forms/data_exchange.h"
#include "forms/dialog.h"
#include "forms/check_text.h"
#include "forms/description.h"
#include "forms/hint_tooltip.h"
#include "unit/dialog_message_printer.h"

namespace {

using namespace forms;

enum : int {
    IDC_INPUT = 1001,
    IDC_RESULT = 1002,
    IDC_GRADE = 1003,   // list without typing field
    IDC_DIAMETER = 1004,  // list with typing field
    IDC_MODE_A = 1010,
    IDC_MODE_B = 1011,
    IDC_MODE_C = 1012,
    IDC_OTHER_A = 1013,
    IDC_OTHER_B = 1014,
    IDC_OPTION = 1020,
    IDC_APPLY = 1030,
    IDC_INPUT_LABEL = 1040,
};

const DialogTemplate& TestTemplate() {
    static const DialogTemplate dialog{
        900,
        "测试",
        200,
        150,
        {
            Label("输入", {7, 7, 40, 10}, kNotify, IDC_INPUT_LABEL),
            Edit(IDC_INPUT, {50, 5, 60, 14}, kNoStyle, "x"),
            Label("结果", {7, 25, 40, 10}),
            Edit(IDC_RESULT, {50, 23, 60, 14}, kDisabled),
            Label("标号", {7, 43, 40, 10}),
            Combo(IDC_GRADE, {50, 41, 60, 60}, kDropList, "grade"),
            Combo(IDC_DIAMETER, {50, 59, 60, 60}, kNoStyle, "d"),
            GroupBox("模式", {5, 75, 190, 30}),
            Radio(IDC_MODE_A, "A", {10, 85, 30, 10}, kGroup),
            Radio(IDC_MODE_B, "B", {45, 85, 30, 10}),
            Radio(IDC_MODE_C, "C", {80, 85, 30, 10}),
            Radio(IDC_OTHER_A, "甲", {10, 110, 30, 10}, kGroup),
            Radio(IDC_OTHER_B, "乙", {45, 110, 30, 10}),
            Check(IDC_OPTION, "选项", {10, 125, 40, 10}),
            Button(IDC_APPLY, "计算", {60, 125, 40, 14}),
        },
    };
    return dialog;
}

// A dialog in the calculators' manner: every edit recomputes the result.
class TestDlg : public CDialog {
public:
    explicit TestDlg(DialogHost* host) : CDialog(TestTemplate(), host) {}

    CString m_input = "1.5";
    CString m_result = "?";
    int m_mode = 1;
    int m_option = 0;
    CComboBox m_grade;
    CComboBox m_diameter;
    CEdit m_inputBox;
    CHintToolTip m_tooltip;
    int changeCalls = 0;
    int clickCalls = 0;
    std::string applyText = "4";  // what "计算" writes into the input box
    std::vector<std::string> log;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_GRADE, m_grade);
        DDX_Control(pDX, IDC_DIAMETER, m_diameter);
        DDX_Control(pDX, IDC_INPUT, m_inputBox);
        DDX_Text(pDX, IDC_INPUT, m_input);
        DDX_Text(pDX, IDC_RESULT, m_result);
        DDX_Radio(pDX, IDC_MODE_A, m_mode);
        DDX_Check(pDX, IDC_OPTION, m_option);
    }
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        for (const char* grade : {"C25", "C30", "C35"}) m_grade.AddString(grade);
        m_grade.SetCurSel(1);
        for (const char* d : {"12", "16", "20"}) m_diameter.AddString(d);
        m_diameter.SetCurSel(2);
        CheckRadioButton(IDC_OTHER_A, IDC_OTHER_B, IDC_OTHER_A);
        m_tooltip.Create(this);
        m_tooltip.AddHint(IDC_INPUT_LABEL, "输入的提示");
        m_tooltip.Activate(true);
        return true;
    }
    bool OnCommand(Notification code, int id) override { return map.Dispatch(*this, code, id); }

private:
    void OnChangeInput() {
        ++changeCalls;
        UpdateData(true);
        if (Atof(m_input) < 0) {
            MessageBox("不能小于0", MessageIcon::Error);
            GotoDlgCtrl(IDC_INPUT);
            return;
        }
        if (Atof(m_input) > 100) MessageBox("大于100", MessageIcon::Warning);
        if (Atof(m_input) > 1000) MessageBox("大于1000");
        m_result = Format("%0.2f", Atof(m_input) * 2);
        // Writing the input box itself must not re-enter this handler.
        m_input = m_input;
        UpdateData(false);
    }
    void OnMode() {
        ++clickCalls;
        UpdateData(true);
        log.push_back("mode " + std::to_string(m_mode) + " grade " + m_grade.SelectedText());
    }
    void OnApply() {
        // A programmatic text raises the change notification, as on the platform.
        SetDlgItemText(IDC_INPUT, applyText);
    }

    static const MessageMap<TestDlg> map;
};

const MessageMap<TestDlg> TestDlg::map = {
    {Notification::EN_CHANGE, IDC_INPUT, &TestDlg::OnChangeInput},
    {Notification::BN_CLICKED, IDC_MODE_A, &TestDlg::OnMode},
    {Notification::BN_CLICKED, IDC_MODE_B, &TestDlg::OnMode},
    {Notification::BN_CLICKED, IDC_MODE_C, &TestDlg::OnMode},
    {Notification::BN_CLICKED, IDC_APPLY, &TestDlg::OnApply},
};

class DialogModel : public ::testing::Test {
protected:
    void SetUp() override { dialog.Create(); }
    RecordingHost host{"tavrin"};
    TestDlg dialog{&host};
};

TEST_F(DialogModel, InitialisationShowsMembersAndSelections) {
    EXPECT_EQ(dialog.GetDlgItemText(IDC_INPUT), "1.5");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_RESULT), "?");
    EXPECT_FALSE(dialog.IsWindowEnabled(IDC_RESULT));
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_MODE_B));
    EXPECT_FALSE(dialog.IsDlgButtonChecked(IDC_MODE_A));
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_OTHER_A, IDC_OTHER_B), IDC_OTHER_A);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_GRADE), "C30");
    EXPECT_EQ(dialog.changeCalls, 0);  // data exchange raised nothing
}

TEST_F(DialogModel, AnEditRunsItsHandlerOnceAndWritesResults) {
    ASSERT_TRUE(dialog.UserSetText(IDC_INPUT, "3"));
    EXPECT_EQ(dialog.changeCalls, 1);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_RESULT), "6.00");
}

TEST_F(DialogModel, UnchangedTextsAreNotRewritten) {
    dialog.UserSetText(IDC_INPUT, "3");
    const unsigned before = dialog.Revision();
    dialog.UpdateData(false);  // every member equals its box
    EXPECT_EQ(dialog.Revision(), before);
}

TEST_F(DialogModel, ProgrammaticTextRaisesChangeOutsideDataExchange) {
    ASSERT_TRUE(dialog.UserClick(IDC_APPLY));
    EXPECT_EQ(dialog.changeCalls, 1);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_RESULT), "8.00");
}

TEST_F(DialogModel, RejectionShowsMessageFocusesWithoutRecomputing) {
    dialog.UserSetText(IDC_INPUT, "2");
    dialog.UserSetText(IDC_INPUT, "-1");
    ASSERT_EQ(host.MessageTexts(), std::vector<std::string>{"不能小于0"});
    EXPECT_EQ(host.messages[0].title, "tavrin");
    EXPECT_EQ(dialog.Messages(),
              (std::vector<DialogMessage>{{"不能小于0", MessageSeverity::Error}}));
    EXPECT_EQ(dialog.GetDlgItemText(IDC_RESULT), "4.00");
    ASSERT_TRUE(dialog.LastFocusRequest());
    EXPECT_EQ(dialog.LastFocusRequest()->controlId, IDC_INPUT);
    // The user is typing in that box: selecting its text would let the next
    // key replace what was typed so far.
    EXPECT_FALSE(dialog.LastFocusRequest()->selectAll);
}

TEST_F(DialogModel, RejectionOfATextTheUserDidNotTypeSelectsIt) {
    dialog.applyText = "-4";
    ASSERT_TRUE(dialog.UserClick(IDC_APPLY));
    ASSERT_TRUE(dialog.LastFocusRequest());
    EXPECT_EQ(dialog.LastFocusRequest()->controlId, IDC_INPUT);
    EXPECT_TRUE(dialog.LastFocusRequest()->selectAll);
    EXPECT_EQ(dialog.Messages(),
              (std::vector<DialogMessage>{{"不能小于0", MessageSeverity::Error}}));
}

TEST_F(DialogModel, EachActionReplacesTheMessagesWithThoseItRaised) {
    struct Step {
        const char* text;
        std::vector<DialogMessage> messages;
    };
    const Step steps[] = {
        {"-1", {{"不能小于0", MessageSeverity::Error}}},
        {"-10", {{"不能小于0", MessageSeverity::Error}}},
        {"5", {}},  // the condition no longer holds
        {"500", {{"大于100", MessageSeverity::Warning}}},
        {"5000", {{"大于100", MessageSeverity::Warning}, {"大于1000", MessageSeverity::Warning}}},
        {"50", {}},
    };
    for (const Step& step : steps) {
        dialog.UserSetText(IDC_INPUT, step.text);
        EXPECT_EQ(dialog.Messages(), step.messages) << step.text;
    }
    // The host heard every message at the moment it was raised.
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"不能小于0", "不能小于0", "大于100",
                                                            "大于100", "大于1000"}));
}

TEST_F(DialogModel, MessagesChangeOnlyWhenTheirTextOrSeverityChanges) {
    dialog.UserSetText(IDC_INPUT, "-1");
    const unsigned shown = dialog.MessagesRevision();
    dialog.UserSetText(IDC_INPUT, "-2");  // the same message again
    EXPECT_EQ(dialog.MessagesRevision(), shown);
    dialog.UserSetText(IDC_INPUT, "2");
    EXPECT_NE(dialog.MessagesRevision(), shown);
    EXPECT_TRUE(dialog.Messages().empty());
}

TEST_F(DialogModel, AnActionThatReachesNoHandlerKeepsTheMessages) {
    dialog.UserSetText(IDC_INPUT, "-1");
    const std::vector<DialogMessage> shown = dialog.Messages();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_TRUE(dialog.UserClick(IDC_OPTION));         // no handler
    ASSERT_TRUE(dialog.UserSetText(IDC_DIAMETER, "16"));  // no handler
    EXPECT_EQ(dialog.Messages(), shown);
}

TEST_F(DialogModel, RadioClickChecksOnlyWithinItsGroup) {
    ASSERT_TRUE(dialog.UserClick(IDC_MODE_C));
    EXPECT_EQ(dialog.GetCheckedRadioButton(IDC_MODE_A, IDC_MODE_C), IDC_MODE_C);
    EXPECT_TRUE(dialog.IsDlgButtonChecked(IDC_OTHER_A));  // the other group is untouched
    EXPECT_EQ(dialog.log, std::vector<std::string>{"mode 2 grade C30"});
    EXPECT_EQ(dialog.RadioGroupOf(IDC_OTHER_B), (std::vector<int>{IDC_OTHER_A, IDC_OTHER_B}));
}

TEST_F(DialogModel, RadioIndexIsMinusOneWhenNoneIsChecked) {
    dialog.CheckRadioButton(IDC_MODE_A, IDC_MODE_C, 0);
    dialog.UpdateData(true);
    EXPECT_EQ(dialog.m_mode, -1);
}

TEST_F(DialogModel, CheckBoxToggles) {
    dialog.UserClick(IDC_OPTION);
    dialog.UpdateData(true);
    EXPECT_EQ(dialog.m_option, 1);
    dialog.UserClick(IDC_OPTION);
    dialog.UpdateData(true);
    EXPECT_EQ(dialog.m_option, 0);
}

TEST_F(DialogModel, TypingFieldWithoutMatchReadsAsEmpty) {
    ASSERT_TRUE(dialog.UserSetText(IDC_DIAMETER, "18"));
    EXPECT_EQ(dialog.GetCurSel(IDC_DIAMETER), -1);
    EXPECT_EQ(dialog.m_diameter.SelectedText(), "");
    ASSERT_TRUE(dialog.UserSetText(IDC_DIAMETER, "16"));
    EXPECT_EQ(dialog.m_diameter.SelectedText(), "16");
    EXPECT_FALSE(dialog.UserSetText(IDC_GRADE, "C30"));  // a list without typing field
}

TEST_F(DialogModel, ListEntriesCarryKeysBesideTheirTexts) {
    // Entries added without a key have their text as key.
    EXPECT_EQ(dialog.State(IDC_GRADE)->itemKeys, (std::vector<std::string>{"C25", "C30", "C35"}));
    EXPECT_EQ(dialog.m_grade.SelectedKey(), "C30");

    dialog.m_grade.ResetContent();
    EXPECT_TRUE(dialog.State(IDC_GRADE)->itemKeys.empty());
    EXPECT_EQ(dialog.m_grade.SelectedKey(), "");
    EXPECT_EQ(dialog.m_grade.AddString("一级", "class1"), 0);
    EXPECT_EQ(dialog.m_grade.AddString("二级", "class2"), 1);
    EXPECT_EQ(dialog.m_grade.AddString("其他"), 2);
    EXPECT_EQ(dialog.State(IDC_GRADE)->items, (std::vector<std::string>{"一级", "二级", "其他"}));
    EXPECT_EQ(dialog.State(IDC_GRADE)->itemKeys,
              (std::vector<std::string>{"class1", "class2", "其他"}));
    EXPECT_EQ(dialog.m_grade.SelectedKey(), "");  // nothing selected yet

    ASSERT_TRUE(dialog.UserSelect(IDC_GRADE, 1));
    EXPECT_EQ(dialog.m_grade.SelectedText(), "二级");
    EXPECT_EQ(dialog.m_grade.SelectedKey(), "class2");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_GRADE), "二级");  // the list shows the text

    // Texts and keys are looked up apart: a text is no key, a key no text.
    EXPECT_EQ(dialog.m_grade.FindKeyExact("class1"), 0);
    EXPECT_EQ(dialog.m_grade.FindKeyExact("其他"), 2);
    EXPECT_EQ(dialog.m_grade.FindKeyExact("一级"), -1);
    EXPECT_EQ(dialog.m_grade.FindStringExact("class1"), -1);
    EXPECT_EQ(dialog.m_grade.GetItemKey(3), "");
    EXPECT_EQ(dialog.m_grade.GetItemKey(-1), "");
    EXPECT_FALSE(dialog.UserSelectText(IDC_GRADE, "class1"));
    EXPECT_EQ(dialog.m_grade.SelectedKey(), "class2");
}

TEST_F(DialogModel, UsersCannotActOnDisabledOrHiddenControls) {
    EXPECT_FALSE(dialog.UserSetText(IDC_RESULT, "1"));
    dialog.ShowWindow(IDC_INPUT, false);
    EXPECT_FALSE(dialog.UserSetText(IDC_INPUT, "1"));
    dialog.EnableWindow(IDC_MODE_A, false);
    EXPECT_FALSE(dialog.UserClick(IDC_MODE_A));
    EXPECT_FALSE(dialog.UserSelect(IDC_GRADE, 7));
    EXPECT_EQ(dialog.changeCalls + dialog.clickCalls, 0);
}

TEST_F(DialogModel, EnterReadsAllControlsAndEndsWithOk) {
    dialog.m_input = "stale";
    dialog.UserPressEnter();
    EXPECT_EQ(dialog.EndResult(), IDOK);
    EXPECT_EQ(dialog.m_input, "1.5");
}

TEST_F(DialogModel, EscapeEndsWithCancel) {
    dialog.UserPressEscape();
    EXPECT_EQ(dialog.EndResult(), IDCANCEL);
}

TEST_F(DialogModel, HintsAndLabels) {
    ASSERT_NE(dialog.HintTool(), nullptr);
    EXPECT_TRUE(dialog.HintTool()->IsActive());
    ASSERT_NE(dialog.HintTool()->HintFor(IDC_INPUT_LABEL), nullptr);
    EXPECT_EQ(*dialog.HintTool()->HintFor(IDC_INPUT_LABEL), "输入的提示");
    EXPECT_EQ(dialog.LabelFor(IDC_INPUT), "输入");
    EXPECT_EQ(dialog.LabelFor(IDC_MODE_B), "B");
}

}  // namespace

namespace {

// A dialog that lists one check of the code per edit, as the calculators do.
class CheckingDlg : public TestDlg {
public:
    using TestDlg::TestDlg;
    bool asMessage = false;

protected:
    bool OnCommand(Notification code, int id) override {
        if (code != Notification::EN_CHANGE || id != IDC_INPUT) return TestDlg::OnCommand(code, id);
        calc::Check check;
        check.key = "w_max";
        check.clause = "JTG D62-2004 6.4.2";
        check.symbol = "Wfk";
        check.value = Atof(GetDlgItemText(IDC_INPUT));
        check.limit = 0.2;
        check.relation = "≤";
        check.unit = "mm";
        check.decimals = 2;
        check.status = check.value <= check.limit ? calc::CheckStatus::Ok : calc::CheckStatus::Fail;
        check.text = "裂缝宽度";
        ReportCheck(check, asMessage);
        return true;
    }
};

TEST(DialogChecks, ACheckIsALineColouredByItsStatusAndHeardOnlyWhenAMessage) {
    RecordingHost host{"tavrin"};
    CheckingDlg dialog(&host);
    dialog.Create();
    ASSERT_TRUE(dialog.UserSetText(IDC_INPUT, "0.25"));
    ASSERT_EQ(dialog.Messages().size(), 1u);
    const DialogMessage& line = dialog.Messages()[0];
    EXPECT_TRUE(line.IsCheck());
    EXPECT_EQ(line.text, "裂缝宽度");
    EXPECT_EQ(line.severity, MessageSeverity::Error);
    EXPECT_EQ(line.AsCheck().status, calc::CheckStatus::Fail);
    EXPECT_EQ(forms::ValueAgainstLimit(line.check), "Wfk = 0.25 mm > 0.20 mm");
    EXPECT_TRUE(host.messages.empty());

    ASSERT_TRUE(dialog.UserSetText(IDC_INPUT, "0.15"));
    EXPECT_EQ(dialog.Messages()[0].severity, MessageSeverity::Info);
    EXPECT_EQ(dialog.Messages()[0].check.status, calc::CheckStatus::Ok);

    dialog.asMessage = true;
    ASSERT_TRUE(dialog.UserSetText(IDC_INPUT, "0.3"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "裂缝宽度");
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Error);
}

TEST(DialogChecks, APlainMessageReadsAsACheckWithoutKey) {
    const DialogMessage error("不能小于0", MessageSeverity::Error);
    EXPECT_FALSE(error.IsCheck());
    EXPECT_EQ(error.AsCheck().status, calc::CheckStatus::Fail);
    EXPECT_EQ(error.AsCheck().text, "不能小于0");
    const DialogMessage notice("仅需按构造配置箍筋", MessageSeverity::Info);
    EXPECT_EQ(notice.AsCheck().status, calc::CheckStatus::NotApplicable);
}

TEST(DialogChecks, ValueAgainstLimitReadsAsEngineersWriteIt) {
    calc::Check check;
    EXPECT_EQ(forms::ValueAgainstLimit(check), "");  // no value, nothing to show
    check.symbol = "ρ";
    check.value = 0.105;
    check.unit = "%";
    EXPECT_EQ(forms::ValueAgainstLimit(check), "ρ = 0.105%");
    check.limit = 0.18;
    check.relation = "≥";
    EXPECT_EQ(forms::ValueAgainstLimit(check), "ρ = 0.105% < 0.180%");
    EXPECT_STREQ(calc::StatusText(calc::CheckStatus::Detailing), "按构造");
    EXPECT_STREQ(calc::StatusKey(calc::CheckStatus::NotApplicable), "na");
}

}  // namespace

namespace {

TEST(Description, LabelsAndFormatsComeFromTheTable) {
    const forms::Description table{{
        {"l", forms::QuantityRole::Input, "l", "计算跨径", "m", "", "", "JTG D62-2004 4.2.2"},
        {"n", forms::QuantityRole::Result, "n", "钢筋根数", "", "根数", "%d", ""},
        {"x", forms::QuantityRole::Result, "x", "受压区高度", "m", "", "%0.3f", "JTG D62-2004 5.2.2"},
    }};
    ASSERT_NE(table.Find("x"), nullptr);
    EXPECT_EQ(table.Find("M"), nullptr);
    EXPECT_EQ(forms::LabelWithUnit(*table.Find("l")), "计算跨径 l (m)");
    EXPECT_EQ(forms::LabelWithUnit(*table.Find("n")), "钢筋根数 n");
    EXPECT_EQ(forms::FormatQuantity(*table.Find("x"), 0.1204), "0.120");
    EXPECT_EQ(forms::FormatQuantity(*table.Find("n"), 24.9), "24");
}

}  // namespace
