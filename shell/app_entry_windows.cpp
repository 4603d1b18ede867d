// The application object's storage and the program's entry on Windows,
// inside libtrelvan.dll with the static wx (the launcher calls the entry).
// The DLL's only export: nothing of wx or of the C++ run time leaves it.
#include <wx/app.h>

#include "shell/trelvan_app.h"

wxIMPLEMENT_APP_NO_MAIN(CTrelvanApp);

extern "C" __declspec(dllexport) int TavrinWinMain(HINSTANCE instance, int show) {
    return wxEntry(instance, nullptr, nullptr, show);
}
