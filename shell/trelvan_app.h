#pragma once
// The application object of Tavrin: it refuses a second instance of the
// same program for the same user, then runs the tool bar, whose exit
// command ends the program.

#include <wx/app.h>

#include <memory>

class wxSingleInstanceChecker;

namespace shell {
class CMainBarDlg;
}

class CTrelvanApp : public wxApp {
public:
    // Exit statuses of the program.
    static constexpr int kExitNormal = 0;
    static constexpr int kExitAlreadyRunning = 1;  // a second start, refused

    CTrelvanApp();
    ~CTrelvanApp() override;

    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

private:
    std::unique_ptr<wxSingleInstanceChecker> m_checker;
    shell::CMainBarDlg* m_mainBar = nullptr;
    bool m_refused = false;
};

wxDECLARE_APP(CTrelvanApp);
