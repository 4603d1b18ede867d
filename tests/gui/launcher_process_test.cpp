// The real launcher, as a user starts it: one instance per program name and
// user, a second start refused with a message, a normal exit with status 0.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct WindowInfo {
    std::string id;
    int x = 0, y = 0, width = 0, height = 0;
};

std::string Capture(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
        pclose(pipe);
    }
    return output;
}

// The mapped windows of a process, with their places.
std::vector<WindowInfo> WindowsOf(pid_t pid) {
    std::vector<WindowInfo> windows;
    std::istringstream ids(
        Capture("xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null"));
    for (std::string id; ids >> id;) {
        WindowInfo window{id};
        const std::string geometry = Capture("xdotool getwindowgeometry " + id + " 2>/dev/null");
        const size_t position = geometry.find("Position: ");
        const size_t size = geometry.find("Geometry: ");
        if (position == std::string::npos || size == std::string::npos) continue;
        std::sscanf(geometry.c_str() + position, "Position: %d,%d", &window.x, &window.y);
        std::sscanf(geometry.c_str() + size, "Geometry: %dx%d", &window.width, &window.height);
        windows.push_back(window);
    }
    return windows;
}

template <class Condition>
bool WaitFor(Condition condition, int milliseconds = 10000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

std::optional<WindowInfo> StripOf(pid_t pid) {
    for (const WindowInfo& window : WindowsOf(pid)) {
        if (window.width == 282 && window.height == 30) return window;
    }
    return std::nullopt;
}

class Launcher : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tavrin-home-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        home = pattern;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (std::string(*entry).rfind("HOME=", 0) != 0) environment.push_back(*entry);
        }
        environment.push_back("HOME=" + home.string());
    }
    void TearDown() override {
        for (pid_t pid : started) {
            if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
        std::error_code ignored;
        fs::remove_all(home, ignored);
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

    fs::path home;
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
    // Its title is the application's name.
    EXPECT_EQ(Capture("xdotool getwindowname " + message[0].id), "tavrin\n");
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

}  // namespace
