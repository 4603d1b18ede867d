// Files written whole or not at all: a reader sees the old contents or the
// new, a failed write leaves the old file and no temporary file behind.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "report/atomic_file.h"

namespace {

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "tavrin-atomic-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    static unsigned Mode(const fs::path& path) {
        struct stat info {};
        return stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
    }
    size_t Entries() const {
        return static_cast<size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder;
};

TEST_F(AtomicFile, WritesANewFileAsAnyProgramAndAFileReplacedKeepsItsPermissions) {
    const mode_t old = umask(022);
    const fs::path path = folder / "case.tavrin";
    EXPECT_EQ(report::WriteFileAtomically(path, "first"), std::nullopt);
    EXPECT_EQ(Read(path), "first");
    EXPECT_EQ(Mode(path), 0644u);

    fs::permissions(path, fs::perms(0640));
    EXPECT_EQ(report::WriteFileAtomically(path, "second, longer"), std::nullopt);
    EXPECT_EQ(Read(path), "second, longer");
    EXPECT_EQ(Mode(path), 0640u);
    EXPECT_EQ(Entries(), 1u) << "a temporary file was left behind";

    // Settings are the user's own, whatever the file had.
    EXPECT_EQ(report::WriteFileAtomically(path, "mine", report::FileAccess::Private), std::nullopt);
    EXPECT_EQ(Mode(path), 0600u);
    umask(old);
}

TEST_F(AtomicFile, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    std::ofstream(folder / "old.md") << "old";
    fs::create_directory(folder / "report.html");
    const struct {
        fs::path path;
        const char* reason;
    } failures[] = {
        {folder / "missing" / "case.tavrin", "文件或文件夹不存在"},
        {folder / "old.md" / "case.tavrin", "路径中有一项不是文件夹"},
        {folder / "report.html", "这是一个文件夹"},
        {"", "文件或文件夹不存在"},
    };
    for (const auto& failure : failures) {
        EXPECT_EQ(report::WriteFileAtomically(failure.path, "new"), failure.reason) << failure.path;
    }
    EXPECT_EQ(Read(folder / "old.md"), "old");
    EXPECT_TRUE(fs::is_empty(folder / "report.html"));
    EXPECT_EQ(Entries(), 2u) << "a temporary file was left behind";
}

TEST_F(AtomicFile, WritesThroughASymbolicLink) {
    fs::create_directory(folder / "cases");
    std::ofstream(folder / "cases" / "pier.tavrin") << "old";
    fs::create_symlink("cases/pier.tavrin", folder / "latest.tavrin");
    EXPECT_EQ(report::WriteFileAtomically(folder / "latest.tavrin", "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(folder / "latest.tavrin"));
    EXPECT_EQ(Read(folder / "cases" / "pier.tavrin"), "new");
}

}  // namespace
