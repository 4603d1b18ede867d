#include "report/render/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

namespace report::detail {
namespace {

// The user's words for the failures a user can mend; the system's otherwise.
std::string ReasonOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return "磁盘已满";
        case EACCES:
        case EPERM:
            return "没有写入该文件夹的权限";
        case ENOENT:
        case ENOTDIR:
            return "文件夹不存在";
        case EROFS:
            return "该位置只能读取，不能写入";
        case EISDIR:
            return "该名称是一个文件夹";
        case ENAMETOOLONG:
            return "文件名太长";
        default:
            return std::strerror(error);
    }
}

std::string Failure(const std::string& path, int error) {
    return "无法写入文件“" + path + "”：" + ReasonOf(error);
}

// A name beside the target that no other writer picks: the process, a count
// and a random part, so that two programs saving at once do not collide.
std::string TemporaryName(const std::string& path) {
    static std::atomic<unsigned> count{0};
    static thread_local std::mt19937 random{std::random_device{}()};
    return path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(count++) + "-" +
           std::to_string(random() % 1000000);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

// The bytes go to a temporary file beside the target, reach the disk, and
// take the target's name by rename, so that a reader never sees half a file.
std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes) {
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode))
        return Failure(path, EISDIR);

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 10 && fd < 0; ++attempt) {
        temporary = TemporaryName(path);
        // 0666 less the umask, as any file the user saves.
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return Failure(path, errno);
    }
    if (fd < 0) return Failure(path, EEXIST);

    int error = 0;
    if (!WriteAll(fd, bytes) || fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return Failure(path, error);
    }
    return std::nullopt;
}

}  // namespace report::detail
