#include "shell/trelvan_app.h"

#include <wx/msgdlg.h>
#include <wx/snglinst.h>
#include <wx/utils.h>

#include <cstdlib>

#include "res/toolbar_ids.h"
#include "shell/main_bar_dlg.h"
#include "shell/wx_text.h"

CTrelvanApp::CTrelvanApp() {
#if defined(__WXGTK__)
    // The strip is placed and dragged with Move(), and the tray icon is an
    // X11 one: neither works on a Wayland display, so GTK is asked for X11
    // (through XWayland) unless the user chose a backend.
    if (std::getenv("GDK_BACKEND") == nullptr) setenv("GDK_BACKEND", "x11", 0);
    // Nothing here draws with OpenGL; without this GDK loads the GL driver
    // (tens of megabytes with a software renderer) just to choose visuals.
    if (std::getenv("GDK_GL") == nullptr) setenv("GDK_GL", "disable", 0);
#endif
}

CTrelvanApp::~CTrelvanApp() = default;

bool CTrelvanApp::OnInit() {
    // The application's name is the launcher's file name without extension
    // (wx takes it from argv[0]); the lock is named by it and by the user.
    const std::string lockName =
        res::toolbar::InstanceLockName(shell::ToUtf8(GetAppName()), shell::ToUtf8(wxGetUserId()));
    m_checker = std::make_unique<wxSingleInstanceChecker>();
    if (m_checker->Create(shell::FromUtf8(lockName)) && m_checker->IsAnotherRunning()) {
        wxMessageDialog box(nullptr, shell::FromUtf8(res::toolbar::kAlreadyRunning), GetAppName(),
                            wxOK | wxCENTRE);
        box.ShowModal();
        m_refused = true;
        return true;  // OnRun ends at once with its own status
    }
    m_mainBar = new shell::CMainBarDlg();
    SetTopWindow(m_mainBar);
    return true;
}

int CTrelvanApp::OnRun() {
    if (m_refused) return kExitAlreadyRunning;
    // The tool bar's exit command ends this loop (and every modal one).
    wxApp::OnRun();
    if (m_mainBar != nullptr) {
        m_mainBar->Destroy();
        m_mainBar = nullptr;
    }
    return kExitNormal;
}

int CTrelvanApp::OnExit() {
    m_checker.reset();
    return wxApp::OnExit();
}
