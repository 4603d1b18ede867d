// The real launcher, as a user starts it: one instance per program name,
// user and display, a second start refused with a message, a normal exit with
// status 0; the guard survives a killed instance and a home folder that is
// missing or not writable.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "process_support.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using process_test::Capture;
using process_test::WaitFor;
using process_test::WindowInfo;
using process_test::WindowsOf;

std::optional<WindowInfo> StripOf(pid_t pid) {
    for (const WindowInfo& window : WindowsOf(pid)) {
        if (window.width == 282 && window.height == 30) return window;
    }
    return std::nullopt;
}

class Launcher : public ::testing::Test {
public:  // the cases of a table prepare the fixture
    void SetUp() override {
        char pattern[] = "/tmp/tavrin-home-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        home = pattern;
        // A runtime folder of the test's own, as a login session has one.
        runtime = home / "run";
        fs::create_directory(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        for (char** entry = environ; *entry != nullptr; ++entry) environment.push_back(*entry);
        SetEnv("HOME", home.string());
        SetEnv("XDG_RUNTIME_DIR", runtime.string());
    }
    void TearDown() override {
        for (pid_t pid : started) {
            if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
        std::error_code ignored;
        fs::permissions(home, fs::perms::owner_all, ignored);
        fs::remove_all(home, ignored);
    }

    // The environment of the processes started from here on.
    void UnsetEnv(const std::string& name) {
        const std::string prefix = name + "=";
        environment.erase(std::remove_if(environment.begin(), environment.end(),
                                         [&](const std::string& entry) {
                                             return entry.rfind(prefix, 0) == 0;
                                         }),
                          environment.end());
    }
    void SetEnv(const std::string& name, const std::string& value) {
        UnsetEnv(name);
        environment.push_back(name + "=" + value);
    }

    pid_t Start(const fs::path& program) {
        std::vector<char*> env;
        for (std::string& entry : environment) env.push_back(entry.data());
        env.push_back(nullptr);
        std::string path = program.string();
        char* argv[] = {path.data(), nullptr};
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, env.data()), 0);
        started.push_back(pid);
        return pid;
    }
    // The exit status, or nullopt while it still runs after the wait.
    std::optional<int> ExitStatus(pid_t pid, int milliseconds = 10000) {
        int status = 0;
        const bool ended = WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; },
                                   milliseconds);
        if (!ended) return std::nullopt;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Clicks the strip's close button (1169) as a user does.
    void ClickClose(const WindowInfo& strip) {
        const std::string at =
            std::to_string(strip.x + 269) + " " + std::to_string(strip.y + 8);
        Capture("xdotool mousemove " + at + " sleep 0.2 mousemove " + at + " sleep 0.2 click 1");
    }

    // The first start: its strip shows, and no other window (no error box).
    std::optional<WindowInfo> StartFirst() {
        const pid_t pid = Start(launcher);
        std::optional<WindowInfo> strip;
        if (!WaitFor([&] { return (strip = StripOf(pid)).has_value(); })) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(WindowsOf(pid).size(), 1u) << "a window besides the strip";
        return strip;
    }
    // A start while another runs: the message box, and status 1 after its OK.
    void ExpectRefused() {
        const pid_t second = Start(launcher);
        std::vector<WindowInfo> message;
        ASSERT_TRUE(WaitFor([&] { return !(message = WindowsOf(second)).empty(); }));
        EXPECT_FALSE(StripOf(second).has_value());
        ASSERT_EQ(message.size(), 1u);
        Capture("xdotool windowfocus --sync " + message[0].id + " key Return");
        EXPECT_EQ(ExitStatus(second), std::optional<int>(1));
    }

    fs::path home;
    fs::path runtime;
    std::vector<std::string> environment;
    std::vector<pid_t> started;
    const fs::path launcher = TAVRIN_LAUNCHER_PATH;
};

TEST_F(Launcher, SecondStartIsRefusedAndTheFirstStays) {
    const pid_t first = Start(launcher);
    std::optional<WindowInfo> strip;
    ASSERT_TRUE(WaitFor([&] { return (strip = StripOf(first)).has_value(); }));
    EXPECT_EQ(strip->x, 1635);
    EXPECT_EQ(strip->y, 0);

    // The second start shows its message box and nothing else.
    const pid_t second = Start(launcher);
    std::vector<WindowInfo> message;
    ASSERT_TRUE(WaitFor([&] { return !(message = WindowsOf(second)).empty(); }));
    EXPECT_FALSE(StripOf(second).has_value());
    ASSERT_EQ(message.size(), 1u);
    EXPECT_LT(message[0].width, 600);
    // Its title is the program's name.
    EXPECT_EQ(Capture("xdotool getwindowname " + message[0].id), "Tavrin\n");
    EXPECT_FALSE(ExitStatus(second, 300).has_value());  // waits for its OK
    Capture("xdotool windowfocus --sync " + message[0].id + " key Return");
    EXPECT_EQ(ExitStatus(second), std::optional<int>(1));

    // The first runs on, untouched.
    EXPECT_FALSE(ExitStatus(first, 200).has_value());
    ASSERT_TRUE(StripOf(first).has_value());
    EXPECT_EQ(StripOf(first)->x, 1635);

    // A copy under another name is another program.
    const fs::path copy = home / "tavrin-copy";
    fs::copy_file(launcher, copy);
    const pid_t other = Start(copy);
    EXPECT_TRUE(WaitFor([&] { return StripOf(other).has_value(); }));
    kill(other, SIGTERM);
    ExitStatus(other);

    // The close button ends the first normally; then a new start succeeds.
    ClickClose(*strip);
    EXPECT_EQ(ExitStatus(first), std::optional<int>(0));
    const pid_t again = Start(launcher);
    ASSERT_TRUE(WaitFor([&] { return (strip = StripOf(again)).has_value(); }));
    ClickClose(*strip);
    EXPECT_EQ(ExitStatus(again), std::optional<int>(0));
}

TEST_F(Launcher, KilledInstanceLeavesNothingThatRefusesTheNextStart) {
    for (const int signal : {SIGKILL, SIGTERM}) {
        SCOPED_TRACE(signal);
        const pid_t first = Start(launcher);
        ASSERT_TRUE(WaitFor([&] { return StripOf(first).has_value(); }));
        kill(first, signal);
        ASSERT_TRUE(ExitStatus(first).has_value());
        const size_t next = started.size();
        const std::optional<WindowInfo> strip = StartFirst();
        ASSERT_TRUE(strip.has_value());
        ExpectRefused();
        ClickClose(*strip);
        EXPECT_EQ(ExitStatus(started[next]), std::optional<int>(0));
    }
}

TEST_F(Launcher, LockFileOfAnEarlierVersionNamingALiveProcessIsIgnored) {
    // The old lock in the home folder named a process id that now belongs to
    // another live process (here: this test).
    const char* user = std::getenv("USER");
    const fs::path old = home / ("tavrin-" + std::string(user != nullptr ? user : "root"));
    std::ofstream(old) << getpid();
    fs::permissions(old, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(StartFirst().has_value());
}

TEST_F(Launcher, GuardHoldsWithoutAUsableHomeOrRuntimeFolder) {
    struct Case {
        const char* name;
        std::function<void(Launcher&)> prepare;
        const char* lockFolder;  // under the test's folder
    };
    const Case cases[] = {
        {"HOME unset", [](Launcher& t) { t.UnsetEnv("HOME"); }, "run"},
        {"HOME missing", [](Launcher& t) { t.SetEnv("HOME", (t.home / "gone").string()); },
         "run"},
        {"HOME read-only",
         [](Launcher& t) {
             const fs::path locked = t.home / "locked";
             fs::create_directory(locked);
             fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
             t.SetEnv("HOME", locked.string());
         },
         "run"},
        // No runtime folder: the lock lives in the temporary folder.
        {"no XDG_RUNTIME_DIR",
         [](Launcher& t) {
             t.UnsetEnv("XDG_RUNTIME_DIR");
             fs::create_directory(t.home / "tmp");
             t.SetEnv("TMPDIR", (t.home / "tmp").string());
         },
         "tmp"},
        {"XDG_RUNTIME_DIR not a folder",
         [](Launcher& t) {
             std::ofstream(t.home / "file") << "x";
             t.SetEnv("XDG_RUNTIME_DIR", (t.home / "file").string());
             fs::create_directory(t.home / "tmp2");
             t.SetEnv("TMPDIR", (t.home / "tmp2").string());
         },
         "tmp2"},
    };
    const std::vector<std::string> original = environment;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        environment = original;
        c.prepare(*this);
        const size_t first = started.size();
        const std::optional<WindowInfo> strip = StartFirst();
        ASSERT_TRUE(strip.has_value());
        size_t locks = 0;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(home / c.lockFolder, ignored)) {
            if (entry.path().extension() == ".lock") ++locks;
        }
        EXPECT_EQ(locks, 1u);
        ExpectRefused();
        ClickClose(*strip);
        EXPECT_EQ(ExitStatus(started[first]), std::optional<int>(0));
    }
}

}  // namespace
