#pragma once
// Writing a file whole or not at all: the bytes go to a temporary file beside
// it, reach the disk, and take its name by rename; a reader never sees half a
// file, and a failed write leaves the old file as it was.

#include <optional>
#include <string>
#include <string_view>

namespace report {

// Who may read a file written anew.
enum class FileAccess {
    // A document handed on (a case, a report): the permissions any program
    // gives a new file (0666 less the umask); a file replaced keeps its own.
    Shared,
    // A file of the user's own settings: 0600, whatever it had.
    Private,
};

// nullopt when written; otherwise the reason, for the user ("磁盘已满" or the
// system's words). The folder must exist. A symbolic link is written
// through: the file it points to is replaced, the link stays.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                               FileAccess access = FileAccess::Shared);

// The reason of a failed file operation (an errno value) as the user reads
// it: in Chinese where it is a common one, else in the system's words.
std::string FileErrorText(int error);

}  // namespace report
