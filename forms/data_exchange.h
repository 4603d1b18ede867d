#pragma once
// Dialog data exchange: the bindings of DoDataExchange.
//
// Saving (UpdateData(true)) copies the control into the member; loading
// (UpdateData(false)) copies the member into the control, replacing a text
// only when it differs, so the box being typed in keeps its caret.

#include "forms/controls.h"
#include "forms/dialog.h"

namespace forms {

void DDX_Text(CDataExchange* pDX, int id, CString& value);
// value: 0-based index of the checked button of the group that starts at
// firstId; -1 when none is checked.
void DDX_Radio(CDataExchange* pDX, int firstId, int& value);
// value: 1 checked, 0 not.
void DDX_Check(CDataExchange* pDX, int id, int& value);
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

}  // namespace forms
