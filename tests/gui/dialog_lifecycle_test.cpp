// Opening and closing every real calculator window many times leaves
// nothing behind: the sanitizer build runs this with leak detection, and the
// resident memory must level off.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "dialogs/registry.h"
#include "gui_test_support.h"
#include "shell/form_view.h"
#include "shell/wx_dialog_host.h"

namespace {

// AddressSanitizer keeps freed memory in quarantine, so the resident size
// grows there whatever the program does; its leak checker judges instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentSizeMeansSomething = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kResidentSizeMeansSomething = false;
#else
constexpr bool kResidentSizeMeansSomething = true;
#endif
#else
constexpr bool kResidentSizeMeansSomething = true;
#endif

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

void OpenAndCloseEveryCalculator() {
    for (const dialogs::CalculatorEntry& entry : dialogs::Calculators()) {
        std::unique_ptr<forms::CDialog> model = entry.create(&shell::DialogHostInstance());
        model->Create();
        auto* view = new shell::FormView(nullptr, *model);
        view->Show();
        view->Destroy();
        gui_test::Pump(0);
    }
}

TEST(DialogLifecycle, FiftyOpeningsOfEveryWindowDoNotGrowTheProcess) {
    for (int i = 0; i < 10; ++i) OpenAndCloseEveryCalculator();  // caches warm up
    gui_test::Pump(50);
    const long before = ResidentKilobytes();
    for (int i = 0; i < 50; ++i) OpenAndCloseEveryCalculator();
    gui_test::Pump(50);
    if (!kResidentSizeMeansSomething) return;
    const long growth = ResidentKilobytes() - before;
    // a leak of one window per opening would be several megabytes
    EXPECT_LT(growth, 3 * 1024) << "resident memory grew by " << growth << " kB";
}

}  // namespace
