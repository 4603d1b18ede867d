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
    // An entry shows its text; lookups read its key (the text when none is given).
    int AddString(const std::string& entry, const std::string& key = {}) {
        return dialog_->AddString(id_, entry, key);
    }
    void ResetContent() { dialog_->ResetContent(id_); }
    int SetCurSel(int index) { return dialog_->SetCurSel(id_, index); }
    int GetCurSel() const { return dialog_->GetCurSel(id_); }
    int GetCount() const { return dialog_->GetCount(id_); }
    std::string GetLBText(int index) const { return dialog_->GetLBText(id_, index); }
    int FindStringExact(const std::string& entry) const {
        return dialog_->FindStringExact(id_, entry);
    }
    std::string GetItemKey(int index) const { return dialog_->GetItemKey(id_, index); }
    int FindKeyExact(const std::string& key) const { return dialog_->FindKeyExact(id_, key); }
    // The text of the selected entry; empty when nothing is selected. The
    // typing field itself is never read.
    std::string SelectedText() const { return GetLBText(GetCurSel()); }
    // The key of the selected entry, what a lookup of the design code takes;
    // empty when nothing is selected.
    std::string SelectedKey() const { return GetItemKey(GetCurSel()); }
};

}  // namespace forms
