// The launcher: the program entry and the storage of the one application
// object. The application class and everything it shows live in libtrelvan.
#include "shell/trelvan_app.h"

wxIMPLEMENT_APP(CTrelvanApp);
