#pragma once
// A small dialog with a table of quantities, for the generic machinery that
// every calculator shares: captions with units, the check list, the
// command line's checks. Two columns of captioned boxes in a frame, a box
// the table does not hold and a box without a caption; every change of an
// input recomputes and lists one check of each status and a plain message.

#include <cstdlib>
#include <string>

#include "forms/description.h"
#include "forms/dialog.h"

namespace described_test {

enum : int {
    IDD = 1181,  // no calculator's template
    IDC_SPAN = 1001,
    IDC_MOMENT = 1002,
    IDC_AREA = 1003,
    IDC_BARS = 1004,
    IDC_EXTRA_CHECKS = 1005,  // not in the table: how many further checks to list
    IDC_FACTOR = 1006,        // in the table, without a caption of its own
};

inline const forms::DialogTemplate& Template() {
    using namespace forms;
    static const DialogTemplate dialog{
        IDD,
        "测试计算",
        200,
        70,
        {
            GroupBox("截面", {3, 0, 170, 44}),
            Label("跨径", {7, 10, 30, 10}),
            Edit(IDC_SPAN, {40, 8, 40, 14}, kNoStyle, "l"),
            Label("弯矩", {7, 28, 30, 10}),
            Edit(IDC_MOMENT, {40, 26, 40, 14}, kNoStyle, "M"),
            Label("面积", {90, 10, 30, 10}),
            Edit(IDC_AREA, {122, 8, 46, 14}, kDisabled, "As"),
            Label("根数", {90, 28, 30, 10}),
            Edit(IDC_BARS, {122, 26, 46, 14}, kDisabled, "n"),
            Label("另列", {7, 50, 30, 10}),
            Edit(IDC_EXTRA_CHECKS, {40, 48, 40, 14}, kNoStyle, "extra"),
            Edit(IDC_FACTOR, {84, 48, 20, 14}, kNoStyle, "k"),
        },
    };
    return dialog;
}

inline const forms::Description& Description() {
    using forms::QuantityRole;
    static const forms::Description table{{
        {"l", QuantityRole::Input, "l", "计算跨径", "m", "", "", "JTG D62-2004 4.2.2"},
        {"M", QuantityRole::Input, "γ0·Md", "弯矩组合设计值", "kN·m", "", "", "JTG D62-2004 5.1.5"},
        {"As", QuantityRole::Result, "As", "所需钢筋面积", "mm²", "", "%0.1f", "JTG D62-2004 5.2.2"},
        {"n", QuantityRole::Result, "n", "钢筋根数", "", "根数", "%d", ""},
        {"k", QuantityRole::Input, "k", "系数", "", "系数", "", ""},
    }};
    return table;
}

class DescribedDlg : public forms::CDialog {
public:
    explicit DescribedDlg(forms::DialogHost* host, bool described = true)
        : CDialog(Template(), host, described ? &Description() : nullptr) {}

protected:
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        SetDlgItemText(IDC_SPAN, "8");
        SetDlgItemText(IDC_MOMENT, "50");
        SetDlgItemText(IDC_EXTRA_CHECKS, "0");
        SetDlgItemText(IDC_FACTOR, "1");
        initialised_ = true;
        Recompute();
        return true;
    }
    bool OnCommand(forms::Notification code, int id) override {
        // The dialog's own writes before the first result raise no recomputing.
        if (code != forms::Notification::EN_CHANGE || !initialised_) return false;
        if (id != IDC_SPAN && id != IDC_MOMENT && id != IDC_EXTRA_CHECKS) return false;
        Recompute();
        return true;
    }

private:
    bool initialised_ = false;

    void Recompute() {
        const double span = std::atof(GetDlgItemText(IDC_SPAN).c_str());
        const double moment = std::atof(GetDlgItemText(IDC_MOMENT).c_str());
        const double area = span * moment;
        SetDlgItemText(IDC_AREA, forms::FormatQuantity(*Description().Find("As"), area));
        SetDlgItemText(IDC_BARS, forms::FormatQuantity(*Description().Find("n"), area / 100));
        using calc::CheckStatus;
        ReportCheck({"xi_b", "JTG D62-2004 5.2.1", CheckStatus::Ok, "受压区高度满足要求", "ξ", 0.3,
                     0.56, "≤", "", 3});
        // Moments over 100 kN·m leave the ratio under its minimum.
        const double ratio = moment > 100 ? 0.15 : 0.25;
        ReportCheck({"rho_min", "JTG D62-2004 9.1.12",
                     moment > 100 ? CheckStatus::Fail : CheckStatus::Ok, "纵向钢筋配筋率", "ρ",
                     ratio, 0.2, "≥", "%", 2},
                    moment > 100);
        ReportCheck({"sv_max", "JTG D62-2004 9.3.13", CheckStatus::Detailing, "按构造配置箍筋", "",
                     calc::kNoValue, calc::kNoValue, "", "", 3});
        ReportCheck({"cantilever", "", CheckStatus::NotApplicable, "非悬臂构件，不验算", "",
                     calc::kNoValue, calc::kNoValue, "", "", 3});
        const int extra = std::atoi(GetDlgItemText(IDC_EXTRA_CHECKS).c_str());
        for (int i = 0; i < extra && i < 40; ++i) {
            ReportCheck({"extra_" + std::to_string(i + 1), "JTG D62-2004 5.2", CheckStatus::Ok,
                         "另一项验算，文字较长以便换行显示是否完整", "x", i + 0.5, 40.0, "≤",
                         "mm", 1});
        }
        MessageBox("请核对输入", forms::MessageIcon::Information);
    }
};

}  // namespace described_test
