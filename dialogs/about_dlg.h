#pragma once
// The about box: the icon, the version and two lines about the program; its
// OK button, Enter, Esc and the close box close it.

#include "forms/dialog.h"

namespace dialogs {

class CAboutDlg : public forms::CDialog {
public:
    explicit CAboutDlg(forms::DialogHost* host);
};

}  // namespace dialogs
