#include "cli/spool.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ostream>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace cli {
namespace {

std::FILE* OpenUnnamedTemporaryFile() {
#if defined(_WIN32)
    // msvcrt's tmpfile creates its file in the root of the current drive,
    // where a user without administrator rights may not write: the file
    // goes to the user's temporary folder (%TMP%), and Windows deletes it
    // when it is closed, also when the program dies.
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH) return nullptr;
    wchar_t path[MAX_PATH + 1];
    if (GetTempFileNameW(folder, L"tvc", 0, path) == 0) return nullptr;
    const HANDLE handle = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        DeleteFileW(path);
        return nullptr;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        return nullptr;
    }
    std::FILE* file = _fdopen(fd, "w+b");
    if (file == nullptr) _close(fd);
    return file;
#else
    // std::tmpfile ignores TMPDIR; a batch may be run where only TMPDIR has room.
    const char* directory = std::getenv("TMPDIR");
    std::string path = directory != nullptr && *directory != '\0' ? directory : "/tmp";
    path += "/trelvan-calc-XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd < 0) return nullptr;
    unlink(path.c_str());
    std::FILE* file = fdopen(fd, "w+b");
    if (file == nullptr) close(fd);
    return file;
#endif
}

}  // namespace

Spool::Spool() : file_(OpenUnnamedTemporaryFile()) {
    if (file_ == nullptr) error_ = errno != 0 ? errno : EIO;
}

Spool::~Spool() {
    if (file_ != nullptr) std::fclose(file_);
}

std::string Spool::Failure() const {
    return std::string("cannot write a temporary file for the output: ") + std::strerror(error_);
}

void Spool::Write(std::string_view text) {
    if (!Ok()) return;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
        error_ = errno != 0 ? errno : EIO;
    }
}

void Spool::CopyTo(std::ostream& out) {
    if (!Ok()) return;
    if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) {
        error_ = errno != 0 ? errno : EIO;
        return;
    }
    char buffer[1 << 16];
    size_t read = 0;
    while (out && (read = std::fread(buffer, 1, sizeof buffer, file_)) > 0) {
        out.write(buffer, static_cast<std::streamsize>(read));
    }
    if (std::ferror(file_)) error_ = errno != 0 ? errno : EIO;
}

}  // namespace cli
