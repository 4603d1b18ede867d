// The POSIX instance lock: flock(2) on a file of the user's runtime folder
// ($XDG_RUNTIME_DIR), or of the temporary folder where there is none. The
// kernel drops the lock with the last descriptor of its holder, so a crash or
// SIGKILL leaves nothing that refuses the next start; the file itself may stay
// and means nothing. HOME plays no part.
#if !defined(_WIN32)

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "shell/instance_lock.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// A folder of this user's that the lock may live in.
bool IsOwnWritableFolder(const fs::path& folder) {
    struct stat info {};
    if (folder.empty() || !folder.is_absolute()) return false;
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    return info.st_uid == geteuid() && access(folder.c_str(), W_OK | X_OK) == 0;
}

fs::path LockFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        if (IsOwnWritableFolder(runtime)) return runtime;
    }
    // The temporary folder is shared by all users: the lock's name holds the
    // user's, and a file that is not the user's own is not trusted.
    std::error_code error;
    fs::path temporary = fs::temp_directory_path(error);
    if (error || temporary.empty()) temporary = "/tmp";
    return temporary;
}

std::string SafeFileName(std::string name) {
    for (char& c : name) {
        if (c == '/' || c == '\0') c = '_';
    }
    return name;
}

int OpenLockFile(const fs::path& path) {
    const int flags = O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    int fd = open(path.c_str(), flags, 0600);
    if (fd < 0 && errno == EACCES) {
        // The user's own file with its mode changed: give it back its mode.
        struct stat info {};
        if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == geteuid() && chmod(path.c_str(), 0600) == 0) {
            fd = open(path.c_str(), flags, 0600);
        }
    }
    if (fd < 0) return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
        close(fd);
        return -1;
    }
    // The file is the user's alone (a mode changed by hand is put back).
    if ((info.st_mode & 07777) != 0600) fchmod(fd, 0600);
    return fd;
}

}  // namespace

struct InstanceLock::Handle {
    int fd = -1;
    ~Handle() {
        if (fd >= 0) close(fd);  // closing drops the lock
    }
};

InstanceLock::InstanceLock(const std::string& name) {
    std::string fileName = SafeFileName(name);
    const std::string display = DisplayPart(std::getenv("DISPLAY"));
    if (!display.empty()) fileName += "-" + display;
    fileName += ".lock";
    const fs::path path = LockFolder() / fileName;
    location_ = path.string();

    const int fd = OpenLockFile(path);
    if (fd < 0) return;  // unguarded
    handle_ = std::make_unique<Handle>();
    handle_->fd = fd;
    int locked = 0;
    do {
        locked = flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        state_ = State::Held;
    } else {
        state_ = errno == EWOULDBLOCK ? State::HeldByAnother : State::Unavailable;
        handle_.reset();
    }
}

InstanceLock::~InstanceLock() = default;

}  // namespace shell

#endif  // !_WIN32
