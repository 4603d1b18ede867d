#pragma once
// Control members of a dialog: light handles (dialog + id) bound with
// DDX_Control, for the controls that a dialog's code addresses directly.

#include <string>

#include "forms/dialog.h"

namespace forms {

class CWnd {
public:
    virtual ~CWnd() = default;
    void Attach(CDialog* dialog, int id) {
        dialog_ = dialog;
        id_ = id;
    }
    bool IsBound() const { return dialog_ != nullptr; }
    int GetDlgCtrlID() const { return id_; }

    void EnableWindow(bool enable = true) { dialog_->EnableWindow(id_, enable); }
    bool IsWindowEnabled() const { return dialog_->IsWindowEnabled(id_); }
    void ShowWindow(bool show) { dialog_->ShowWindow(id_, show); }
    bool IsWindowVisible() const { return dialog_->IsWindowVisible(id_); }
    void SetWindowText(const std::string& text) { dialog_->SetDlgItemText(id_, text); }
    std::string GetWindowText() const { return dialog_->GetDlgItemText(id_); }
    void SetFocus() { dialog_->SetFocus(id_); }

protected:
    CDialog* dialog_ = nullptr;
    int id_ = 0;
};

class CEdit : public CWnd {
public:
    // Selects the whole text (the only selection the dialogs ask for).
    void SetSel(int start = 0, int end = -1) {
        (void)start;
        (void)end;
        dialog_->SetSel(id_);
    }
};

class CStatic : public CWnd {};

class CButton : public CWnd {
public:
    void SetCheck(bool check) { dialog_->CheckDlgButton(id_, check); }
    bool GetCheck() const { return dialog_->IsDlgButtonChecked(id_); }
};

class CComboBox : public CWnd {
public:
    int AddString(const std::string& entry) { return dialog_->AddString(id_, entry); }
    void ResetContent() { dialog_->ResetContent(id_); }
    int SetCurSel(int index) { return dialog_->SetCurSel(id_, index); }
    int GetCurSel() const { return dialog_->GetCurSel(id_); }
    int GetCount() const { return dialog_->GetCount(id_); }
    std::string GetLBText(int index) const { return dialog_->GetLBText(id_, index); }
    int FindStringExact(const std::string& entry) const {
        return dialog_->FindStringExact(id_, entry);
    }
    // The text of the selected entry; empty when nothing is selected. The
    // typing field itself is never read.
    std::string SelectedText() const { return GetLBText(GetCurSel()); }
};

}  // namespace forms
