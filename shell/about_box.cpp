#include "shell/about_box.h"

#include <wx/display.h>
#include <wx/utils.h>

#include <algorithm>

#include "dialogs/about_dlg.h"
#include "shell/form_view.h"
#include "shell/wx_dialog_host.h"

namespace shell {

int RunAboutBox() {
    dialogs::CAboutDlg about(&DialogHostInstance());
    about.Create();
    FormView view(nullptr, about);
    // Centred on the mouse pointer, kept on the pointer's display.
    const wxPoint pointer = wxGetMousePosition();
    const int display = wxDisplay::GetFromPoint(pointer);
    const wxRect area =
        wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    const wxSize size = view.GetSize();
    wxPoint where = pointer - wxPoint(size.x / 2, size.y / 2);
    where.x = std::max(area.GetLeft(), std::min(where.x, area.GetRight() + 1 - size.x));
    where.y = std::max(area.GetTop(), std::min(where.y, area.GetBottom() + 1 - size.y));
    view.Move(where);
    return FromWxId(view.ShowModal());
}

}  // namespace shell
