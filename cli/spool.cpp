#include "cli/spool.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ostream>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace cli {
namespace {

std::FILE* OpenUnnamedTemporaryFile() {
#if defined(_WIN32)
    return std::tmpfile();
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
