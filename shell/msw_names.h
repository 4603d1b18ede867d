#pragma once
// The dialog model (forms/) names its notifications, standard buttons and
// calls as the Windows API does (IDOK, EN_CHANGE, GetDlgItemText,
// MessageBox …), and windows.h makes macros of those names. The Windows
// build forces this header into every source of the shell first: it brings
// in windows.h as wx does, then takes the names back for the model. The
// shell calls the Windows API through wx only.
#if defined(_WIN32)

#include <wx/msw/wrapwin.h>

#undef IDOK
#undef IDCANCEL
#undef EN_CHANGE
#undef BN_CLICKED
#undef CBN_SELCHANGE
#undef CBN_EDITCHANGE
#undef GetDlgItemText
#undef SetDlgItemText
#undef GetWindowText
#undef SetWindowText
#undef MessageBox
#undef RGB
#undef TEXT

#endif  // _WIN32
