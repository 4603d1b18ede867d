#include "forms/data_exchange.h"

#include <algorithm>

namespace forms {

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    ControlState* state = pDX->m_pDlgWnd->MutableState(id);
    if (state == nullptr) return;
    if (pDX->m_bSaveAndValidate) {
        value = state->text;
    } else if (state->text != value) {
        state->text = value;
        state->writtenByDialog = true;
        pDX->m_pDlgWnd->Touch();
    }
}

void DDX_Radio(CDataExchange* pDX, int firstId, int& value) {
    CDialog& dialog = *pDX->m_pDlgWnd;
    const std::vector<int> group = dialog.RadioGroupOf(firstId);
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i) {
            if (dialog.IsDlgButtonChecked(group[i])) {
                value = static_cast<int>(i);
                break;
            }
        }
        return;
    }
    for (size_t i = 0; i < group.size(); ++i) {
        dialog.CheckDlgButton(group[i], static_cast<int>(i) == value);
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    CDialog& dialog = *pDX->m_pDlgWnd;
    if (pDX->m_bSaveAndValidate) {
        value = dialog.IsDlgButtonChecked(id) ? 1 : 0;
    } else {
        dialog.CheckDlgButton(id, value != 0);
    }
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (!control.IsBound()) control.Attach(pDX->m_pDlgWnd, id);
}

}  // namespace forms
