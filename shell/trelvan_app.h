#pragma once
// The application object of Tavrin.

#include <wx/app.h>

class CTrelvanApp : public wxApp {
public:
    bool OnInit() override;
};

wxDECLARE_APP(CTrelvanApp);
