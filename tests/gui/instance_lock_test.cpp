// The instance lock: one holder per name and display, released with its
// holder, placed in the runtime folder or else the temporary folder, and
// never a reason not to start.
#include "shell/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using shell::InstanceLock;
using State = InstanceLock::State;

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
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

private:
    const char* name_;
    std::optional<std::string> old_;
};

class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tavrin-lock-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        fs::create_directory(folder / "run");
        fs::create_directory(folder / "tmp");
        runtime.emplace("XDG_RUNTIME_DIR", (folder / "run").string());
        temporary.emplace("TMPDIR", (folder / "tmp").string());
    }
    void TearDown() override {
        runtime.reset();
        temporary.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
    std::optional<ScopedEnv> runtime;
    std::optional<ScopedEnv> temporary;
};

TEST_F(InstanceLockTest, OneHolderPerNameUntilItGoes) {
    auto first = std::make_unique<InstanceLock>("tavrin-user");
    EXPECT_EQ(first->GetState(), State::Held);
    EXPECT_EQ(fs::path(first->Location()).parent_path(), folder / "run");
    // A second holder (a second open file, as a second process has) is
    // refused while the first holds it; another name is another program.
    EXPECT_EQ(InstanceLock("tavrin-user").GetState(), State::HeldByAnother);
    EXPECT_TRUE(InstanceLock("tavrin-user").IsAnotherRunning());
    EXPECT_EQ(InstanceLock("tavrin-copy-user").GetState(), State::Held);
    // The file stays behind its holder and means nothing then.
    const std::string location = first->Location();
    first.reset();
    EXPECT_TRUE(fs::exists(location));
    EXPECT_EQ(InstanceLock("tavrin-user").GetState(), State::Held);
}

TEST_F(InstanceLockTest, EachDisplayHasItsOwn) {
    std::optional<ScopedEnv> display;
    display.emplace("DISPLAY", ":7");
    const InstanceLock onSeven("tavrin-user");
    display.emplace("DISPLAY", ":8.0");
    const InstanceLock onEight("tavrin-user");
    EXPECT_EQ(onSeven.GetState(), State::Held);
    EXPECT_EQ(onEight.GetState(), State::Held);
    EXPECT_NE(onSeven.Location(), onEight.Location());
    // The screen number does not make another display.
    display.emplace("DISPLAY", ":7.1");
    EXPECT_EQ(InstanceLock("tavrin-user").GetState(), State::HeldByAnother);
}

TEST_F(InstanceLockTest, DisplayPartOfTheName) {
    const struct {
        const char* display;
        const char* part;
    } cases[] = {
        {nullptr, ""},
        {"", ""},
        {":0", "0"},
        {":0.0", "0"},
        {":10.2", "10"},
        {"localhost:10.0", "localhost_10"},
        {"/private/tmp/launch-x/org.xquartz:0", "_private_tmp_launch-x_org.xquartz_0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InstanceLock::DisplayPart(c.display), c.part)
            << (c.display != nullptr ? c.display : "(none)");
    }
}

TEST_F(InstanceLockTest, UnusableRuntimeFolderFallsBackToTheTemporaryFolder) {
    std::ofstream(folder / "file") << "x";
    const std::optional<std::string> runtimes[] = {
        std::nullopt,                   // not set
        std::string("relative/run"),    // not absolute
        (folder / "missing").string(),  // not there
        (folder / "file").string(),     // not a folder
    };
    for (const auto& value : runtimes) {
        SCOPED_TRACE(value.value_or("(unset)"));
        const ScopedEnv override("XDG_RUNTIME_DIR", value);
        const InstanceLock lock("tavrin-user");
        EXPECT_EQ(lock.GetState(), State::Held);
        EXPECT_EQ(fs::path(lock.Location()).parent_path(), folder / "tmp");
    }
}

TEST_F(InstanceLockTest, LockFileWithItsModeChangedStillGuards) {
    std::string location;
    {
        const InstanceLock lock("tavrin-user");
        location = lock.Location();
    }
    ASSERT_EQ(chmod(location.c_str(), 0), 0);
    auto first = std::make_unique<InstanceLock>("tavrin-user");
    EXPECT_EQ(first->GetState(), State::Held);
    EXPECT_EQ(InstanceLock("tavrin-user").GetState(), State::HeldByAnother);
    struct stat info {};
    ASSERT_EQ(stat(location.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(InstanceLockTest, NoPlaceForALockMeansUnguardedNotRefused) {
    // The lock's name is taken by a folder: nothing can be locked there.
    fs::create_directory(folder / "run" / "tavrin-user.lock");
    const ScopedEnv noDisplay("DISPLAY", std::nullopt);
    const InstanceLock lock("tavrin-user");
    EXPECT_EQ(lock.GetState(), State::Unavailable);
    EXPECT_FALSE(lock.IsAnotherRunning());
    // A symbolic link in its place is not followed.
    fs::create_symlink(folder / "elsewhere", folder / "run" / "linked.lock");
    EXPECT_EQ(InstanceLock("linked").GetState(), State::Unavailable);
    EXPECT_FALSE(fs::exists(folder / "elsewhere"));
}

}  // namespace
