// The settings folder of the XDG base directories, and files replaced whole.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "shell/settings_store.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SettingsFolder, FollowsXdgConfigHomeAndIgnoresARelativeOrEmptyOne) {
    const ScopedEnv home("HOME", "/home/engineer");
    const struct {
        const char* xdg;
        const char* folder;
    } cases[] = {
        {"/cfg", "/cfg/tavrin"},
        {nullptr, "/home/engineer/.config/tavrin"},
        {"", "/home/engineer/.config/tavrin"},
        {"relative/cfg", "/home/engineer/.config/tavrin"},
    };
    for (const auto& c : cases) {
        const ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(shell::SettingsFolder(), c.folder) << (c.xdg ? c.xdg : "(unset)");
    }
    const ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    const ScopedEnv noHome("HOME", "");
    EXPECT_EQ(shell::SettingsFolder(), "");
    EXPECT_FALSE(shell::WriteSettingsFile("x.json", "{}"));
}

TEST(SettingsFile, IsReplacedWholeInAPrivateFolderAndLeavesNoTemporaryFile) {
    char pattern[] = "/tmp/tavrin-store-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path base = pattern;
    const ScopedEnv xdg("XDG_CONFIG_HOME", (base / "deep" / "config").c_str());
    EXPECT_FALSE(shell::ReadSettingsFile("flexural.json").has_value());
    ASSERT_TRUE(shell::WriteSettingsFile("flexural.json", "first"));
    ASSERT_TRUE(shell::WriteSettingsFile("flexural.json", "second, longer"));
    EXPECT_EQ(shell::ReadSettingsFile("flexural.json"), "second, longer");

    const fs::path folder = shell::SettingsFolder();
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1u) << "a temporary file was left behind";
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(stat((folder / "flexural.json").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // No file of ours: a folder in its place, a file too large, a name with a path.
    fs::create_directory(folder / "shear.json");
    EXPECT_FALSE(shell::ReadSettingsFile("shear.json").has_value());
    EXPECT_FALSE(shell::WriteSettingsFile("shear.json", "x"));
    ASSERT_TRUE(shell::WriteSettingsFile("big.json", std::string(shell::kMaxSettingsFileSize + 1, ' ')));
    EXPECT_FALSE(shell::ReadSettingsFile("big.json").has_value());
    EXPECT_FALSE(shell::WriteSettingsFile("../escape.json", "x"));
    EXPECT_FALSE(fs::exists(folder.parent_path() / "escape.json"));
    fs::remove_all(base);
}

}  // namespace
