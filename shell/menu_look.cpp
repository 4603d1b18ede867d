#include "shell/menu_look.h"

#include <wx/menu.h>

#if defined(__WXGTK__)
#include <dlfcn.h>
#endif

namespace shell {

#if defined(__WXGTK__)
namespace {

// The two calls of GtkMenu that set and read its "reserve-toggle-size". The
// build has wx's headers but not GTK's: the calls are taken from the GTK
// library that wx has loaded, and a GTK without them leaves the look as is.
using SetReserveToggleSize = void (*)(void* menu, int reserve);
using GetReserveToggleSize = int (*)(void* menu);

template <class Function>
Function GtkCall(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace

void DropToggleColumn(wxMenu& menu) {
    static const auto set = GtkCall<SetReserveToggleSize>("gtk_menu_set_reserve_toggle_size");
    if (set != nullptr && menu.m_menu != nullptr) set(menu.m_menu, 0);
}

bool KeepsToggleColumn(const wxMenu& menu) {
    static const auto get = GtkCall<GetReserveToggleSize>("gtk_menu_get_reserve_toggle_size");
    return get != nullptr && menu.m_menu != nullptr && get(menu.m_menu) != 0;
}

#else

void DropToggleColumn(wxMenu&) {}
bool KeepsToggleColumn(const wxMenu&) { return false; }

#endif

}  // namespace shell
