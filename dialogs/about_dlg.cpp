#include "dialogs/about_dlg.h"

#include "res/about_template.h"

namespace dialogs {

CAboutDlg::CAboutDlg(forms::DialogHost* host) : CDialog(res::about::Template(), host) {}

}  // namespace dialogs
