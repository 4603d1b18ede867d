// The real launcher remembers a calculator's inputs across a restart: what a
// user types before closing it is there when the program is started again
// and the calculator reopened; so are the edition and the language chosen in
// the strip's menu. The settings folder is the test's own.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LauncherMemory : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tavrin-memory-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        home = pattern;
        fs::create_directory(home / "run");
        fs::permissions(home / "run", fs::perms::owner_all);
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            if (text.rfind("HOME=", 0) == 0 || text.rfind("XDG_CONFIG_HOME=", 0) == 0 ||
                text.rfind("XDG_RUNTIME_DIR=", 0) == 0) {
                continue;
            }
            environment.push_back(text);
        }
        environment.push_back("HOME=" + home.string());
        environment.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
        environment.push_back("XDG_RUNTIME_DIR=" + (home / "run").string());
        // A Chinese desktop, as the titles below read (the language follows
        // the locale: interface_language_test.cpp).
        SetEnv("LANG", "zh_CN.UTF-8");
        SetEnv("LC_ALL", "");
        SetEnv("LC_MESSAGES", "");
    }
    // The environment of the programs started from here on.
    void SetEnv(const std::string& name, const std::string& value) {
        const std::string prefix = name + "=";
        environment.erase(
            std::remove_if(environment.begin(), environment.end(),
                           [&](const std::string& entry) { return entry.rfind(prefix, 0) == 0; }),
            environment.end());
        environment.push_back(prefix + value);
    }
    void TearDown() override {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        std::error_code ignored;
        fs::remove_all(home, ignored);
    }

    // Starts the launcher and returns its strip.
    std::optional<WindowInfo> Start() {
        std::vector<char*> env;
        for (std::string& entry : environment) env.push_back(entry.data());
        env.push_back(nullptr);
        std::string path = TAVRIN_LAUNCHER_PATH;
        char* argv[] = {path.data(), nullptr};
        EXPECT_EQ(posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, env.data()), 0);
        std::optional<WindowInfo> strip;
        WaitFor([&] {
            for (const WindowInfo& window : WindowsOf(pid)) {
                if (window.width == 282 && window.height == 30) strip = window;
            }
            return strip.has_value();
        });
        return strip;
    }
    void Click(const WindowInfo& strip, int x, int y) {
        const std::string at = std::to_string(strip.x + x) + " " + std::to_string(strip.y + y);
        Capture("xdotool mousemove " + at + " sleep 0.3 mousemove " + at + " sleep 0.3 click 1");
    }
    // Opens the support-moment calculator from its strip button; its window.
    std::optional<WindowInfo> OpenNegMoment(const WindowInfo& strip) {
        Click(strip, 86, 14);
        std::optional<WindowInfo> calculator;
        WaitFor([&] {
            for (const WindowInfo& window : WindowsOf(pid)) {
                if (window.id != strip.id && window.width > 100) calculator = window;
            }
            return calculator.has_value();
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return calculator;
    }
    bool Closed(const WindowInfo& calculator) {
        return WaitFor([&] {
            for (const WindowInfo& window : WindowsOf(pid)) {
                if (window.id == calculator.id) return false;
            }
            return true;
        });
    }
    std::optional<int> Quit(const WindowInfo& strip) {
        Click(strip, 269, 8);
        int status = 0;
        if (!WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; })) return std::nullopt;
        pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    fs::path home;
    std::vector<std::string> environment;
    pid_t pid = 0;
};

TEST_F(LauncherMemory, TypedValueIsThereAfterARestart) {
    const fs::path file = home / "config" / "tavrin" / "negmoment.json";
    std::optional<WindowInfo> strip = Start();
    ASSERT_TRUE(strip.has_value());
    std::optional<WindowInfo> calculator = OpenNegMoment(*strip);
    ASSERT_TRUE(calculator.has_value());
    // The first box has the focus with its text selected: typing replaces it.
    Capture("xdotool windowfocus --sync " + calculator->id + " type --delay 50 1234");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Capture("xdotool windowfocus --sync " + calculator->id + " key Escape");
    ASSERT_TRUE(Closed(*calculator));
    ASSERT_TRUE(WaitFor([&] { return ReadAll(file).find("\"1234\"") != std::string::npos; }))
        << ReadAll(file);
    EXPECT_EQ(Quit(*strip), std::optional<int>(0));

    // The file in another layout, so that its rewriting shows: the program
    // read it (the value survives) and wrote it again on the next close.
    std::string compact;
    for (char c : ReadAll(file)) {
        if (c != '\n' && c != '\t') compact += c;
    }
    std::ofstream(file) << compact;

    strip = Start();
    ASSERT_TRUE(strip.has_value());
    calculator = OpenNegMoment(*strip);
    ASSERT_TRUE(calculator.has_value());
    Capture("xdotool windowfocus --sync " + calculator->id + " key Escape");
    ASSERT_TRUE(Closed(*calculator));
    ASSERT_TRUE(WaitFor([&] { return ReadAll(file) != compact; }));
    const std::string rewritten = ReadAll(file);
    EXPECT_NE(rewritten.find("\"1234\""), std::string::npos) << rewritten;
    EXPECT_NE(rewritten.find('\n'), std::string::npos) << rewritten;
    EXPECT_EQ(Quit(*strip), std::optional<int>(0));
}

// The edition chosen in the menu of a right click on the strip (with the
// keyboard, as the menu takes it) is the one the calculators open in after
// a restart, and their windows' titles say so.
TEST_F(LauncherMemory, EditionChosenInTheStripsMenuHoldsAfterARestart) {
    const fs::path file = home / "config" / "tavrin" / "code-edition";
    std::optional<WindowInfo> strip = Start();
    ASSERT_TRUE(strip.has_value());
    const std::string at = std::to_string(strip->x + 150) + " " + std::to_string(strip->y + 27);
    // Below the buttons, on the strip itself; then 显示/隐藏, 规范版本, into
    // its submenu, the second edition.
    Capture("xdotool mousemove " + at + " sleep 0.3 click 3 sleep 0.5 key Down sleep 0.2 key Down "
            "sleep 0.2 key Right sleep 0.3 key Down sleep 0.2 key Return");
    ASSERT_TRUE(WaitFor([&] { return ReadAll(file) == "2018\n"; })) << ReadAll(file);
    EXPECT_EQ(Quit(*strip), std::optional<int>(0));

    strip = Start();
    ASSERT_TRUE(strip.has_value());
    std::optional<WindowInfo> calculator = OpenNegMoment(*strip);
    ASSERT_TRUE(calculator.has_value());
    EXPECT_EQ(Capture("xdotool getwindowname " + calculator->id), "支点处负弯矩折减 — JTG 3362-2018\n");
    Capture("xdotool windowfocus --sync " + calculator->id + " key Escape");
    ASSERT_TRUE(Closed(*calculator));
    EXPECT_EQ(Quit(*strip), std::optional<int>(0));
}

// Under an English locale the program starts in English (the calculator's
// title says so); the language chosen in the strip's menu ("语言 /
// Language", then "中文") is the one it starts in after a restart, though
// the locale is still English.
TEST_F(LauncherMemory, LanguageOfTheLocaleThenTheOneChosenInTheMenu) {
    const fs::path file = home / "config" / "tavrin" / "interface-language";
    SetEnv("LANG", "en_US.UTF-8");
    std::optional<WindowInfo> strip = Start();
    ASSERT_TRUE(strip.has_value());
    std::optional<WindowInfo> calculator = OpenNegMoment(*strip);
    ASSERT_TRUE(calculator.has_value());
    EXPECT_EQ(Capture("xdotool getwindowname " + calculator->id),
              "Reduction of the negative moment at supports — JTG D62-2004\n");
    Capture("xdotool windowfocus --sync " + calculator->id + " key Escape");
    ASSERT_TRUE(Closed(*calculator));
    const std::string at = std::to_string(strip->x + 150) + " " + std::to_string(strip->y + 27);
    // 显示/隐藏, 规范版本, 语言 / Language, into its submenu: 中文.
    Capture("xdotool mousemove " + at +
            " sleep 0.3 click 3 sleep 0.5 key Down sleep 0.2 key Down "
            "sleep 0.2 key Down sleep 0.2 key Right sleep 0.3 key Return");
    ASSERT_TRUE(WaitFor([&] { return ReadAll(file) == "zh\n"; })) << ReadAll(file);
    EXPECT_EQ(Quit(*strip), std::optional<int>(0));

    strip = Start();
    ASSERT_TRUE(strip.has_value());
    calculator = OpenNegMoment(*strip);
    ASSERT_TRUE(calculator.has_value());
    EXPECT_EQ(Capture("xdotool getwindowname " + calculator->id),
              "支点处负弯矩折减 — JTG D62-2004\n");
    Capture("xdotool windowfocus --sync " + calculator->id + " key Escape");
    ASSERT_TRUE(Closed(*calculator));
    EXPECT_EQ(Quit(*strip), std::optional<int>(0));
}

}  // namespace
