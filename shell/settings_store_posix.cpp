// The settings folder of the XDG base directories; its files are replaced
// whole (report/atomic_file.h), private to the user.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "report/atomic_file.h"
#include "shell/settings_store.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

std::string AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    // The base directories name absolute paths only; any other is ignored.
    if (value == nullptr || value[0] != '/') return {};
    return value;
}

// Creates the folder and any missing parent, each private to the user.
bool MakeFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    const fs::path parent = folder.parent_path();
    if (parent != folder && !MakeFolder(parent)) return false;
    return mkdir(folder.c_str(), 0700) == 0 || (errno == EEXIST && fs::is_directory(folder, error));
}

bool IsPlainName(const std::string& fileName) {
    return !fileName.empty() && fileName != "." && fileName != ".." &&
           fileName.find('/') == std::string::npos && fileName.find('\0') == std::string::npos;
}

}  // namespace

std::string SettingsFolder() {
    std::string base = AbsoluteEnv("XDG_CONFIG_HOME");
    if (base.empty()) {
        const std::string home = AbsoluteEnv("HOME");
        if (home.empty()) return {};
        base = (fs::path(home) / ".config").string();
    }
    return (fs::path(base) / "tavrin").string();
}

std::optional<std::string> ReadSettingsFile(const std::string& fileName) {
    const std::string folder = SettingsFolder();
    if (folder.empty() || !IsPlainName(fileName)) return std::nullopt;
    const fs::path path = fs::path(folder) / fileName;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> contents;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
        static_cast<std::size_t>(info.st_size) <= kMaxSettingsFileSize) {
        std::string text;
        char buffer[4096];
        bool failed = false;
        for (;;) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed = true;
            if (n <= 0) break;
            text.append(buffer, static_cast<size_t>(n));
            // A file that grows while it is read is not taken either.
            if (text.size() > kMaxSettingsFileSize) failed = true;
            if (failed) break;
        }
        if (!failed) contents = std::move(text);
    }
    close(fd);
    return contents;
}

bool WriteSettingsFile(const std::string& fileName, const std::string& contents) {
    const std::string folder = SettingsFolder();
    if (folder.empty() || !IsPlainName(fileName) || !MakeFolder(folder)) return false;
    const fs::path path = fs::path(folder) / fileName;
    return !report::WriteFileAtomically(path.string(), contents, report::FileAccess::Private);
}

}  // namespace shell
