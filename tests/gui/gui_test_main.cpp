// GoogleTest main for the tests of the wx view: wx is started without a main
// loop, its asserts fail the running test instead of opening a dialog, and
// its log goes to stderr instead of modal boxes. Every test process has a
// settings folder of its own (XDG_CONFIG_HOME in a temporary folder, for it
// and the programs it starts): no test reads or writes the user's settings,
// nor those of another test.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "wx assertion in " << func.utf8_str() << ": " << cond.utf8_str() << " "
        << msg.utf8_str();
}

// A temporary settings folder, removed when the tests end.
class PrivateSettings {
public:
    PrivateSettings() {
        char pattern[] = "/tmp/tavrin-gui-config-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        folder_ = pattern;
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    }
    ~PrivateSettings() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    PrivateSettings(const PrivateSettings&) = delete;
    PrivateSettings& operator=(const PrivateSettings&) = delete;

private:
    std::string folder_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    const PrivateSettings settings;
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start wx (no display?)\n");
        return 1;
    }
    wxTheApp->SetAppName("tavrin");
    wxTheApp->CallOnInit();
    wxSetAssertHandler(FailOnAssert);
    delete wxLog::SetActiveTarget(new wxLogStderr);
    const int status = RUN_ALL_TESTS();
    wxEntryCleanup();
    return status;
}
