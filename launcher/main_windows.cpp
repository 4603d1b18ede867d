// The Windows launcher: the program entry only. The application object,
// wx and every window live in libtrelvan.dll, which Windows loads from the
// program's folder at start; its one export runs the program with this
// module's instance, whose resources (icon, manifest, wx's cursors) wx uses.
#include <windows.h>

extern "C" __declspec(dllimport) int TavrinWinMain(HINSTANCE instance, int show);

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    return TavrinWinMain(instance, show);
}
