// The cantilever limit of the slab distribution width as a check line.
#include <gtest/gtest.h>

#include "dialogs/slab_dlg.h"
#include "forms/check_text.h"
#include "res/slab_template.h"

namespace {

using namespace res::slab;

TEST(SlabChecks, CantileverDistanceAgainstItsLimit) {
    forms::RecordingHost host;
    dialogs::CSlabWidthDlg dialog{&host};
    dialog.Create();
    // no check off the cantilever
    ASSERT_TRUE(dialog.UserSetText(IDC_H, "0.2"));
    EXPECT_TRUE(dialog.Messages().empty());

    // c = a1/2 + x + h = 0.1 + 0.5 + 0.2 within 2.5 m: listed, not said
    ASSERT_TRUE(dialog.UserClick(IDC_CANTILEVER));
    ASSERT_EQ(dialog.Messages().size(), 1u);
    calc::Check check = dialog.Messages()[0].AsCheck();
    EXPECT_EQ(check.key, "cantilever");
    EXPECT_EQ(check.status, calc::CheckStatus::Ok);
    EXPECT_EQ(forms::ValueAgainstLimit(check), "c = 0.80 m ≤ 2.50 m");
    EXPECT_TRUE(host.messages.empty());

    // beyond: the message as before, now a failed check
    ASSERT_TRUE(dialog.UserSetText(IDC_X, "2.3"));
    ASSERT_EQ(dialog.Messages().size(), 1u);
    check = dialog.Messages()[0].AsCheck();
    EXPECT_EQ(check.status, calc::CheckStatus::Fail);
    EXPECT_EQ(check.text, "C值已超过2.5m!");
    EXPECT_EQ(check.clause, "JTG D62-2004 4.1");
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"C值已超过2.5m!"});
    EXPECT_EQ(dialog.GetDlgItemText(IDC_A), "5.80");

    ASSERT_TRUE(dialog.UserSetText(IDC_X, "0.5"));
    EXPECT_EQ(dialog.Messages()[0].AsCheck().status, calc::CheckStatus::Ok);
    EXPECT_EQ(host.messages.size(), 1u);
}

}  // namespace
