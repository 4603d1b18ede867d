#pragma once
// Where the program keeps what a user set (the calculators' last inputs): a
// folder of small files of the user's own. The platform's place and its way
// of writing a file safely live in their own source file (the XDG folder on
// POSIX); this interface names none of it.

#include <cstddef>
#include <optional>
#include <string>

namespace shell {

// A settings file larger than this is no file of ours.
inline constexpr std::size_t kMaxSettingsFileSize = 256 * 1024;

// The program's settings folder: $XDG_CONFIG_HOME/tavrin, or
// $HOME/.config/tavrin where XDG_CONFIG_HOME is unset, empty or relative.
// Empty when there is no absolute home either (nothing is then kept).
// On Windows: %APPDATA%\Tavrin (settings_store_windows.cpp).
std::string SettingsFolder();

// The contents of a file of the folder; nullopt when it is missing,
// unreadable, not a regular file or too large.
std::optional<std::string> ReadSettingsFile(const std::string& fileName);

// Replaces a file of the folder (created where missing) at once: a reader
// sees the old contents or the new, never a part, whatever happens to the
// program or the machine meanwhile. False when it could not; the old file
// then stands.
bool WriteSettingsFile(const std::string& fileName, const std::string& contents);

}  // namespace shell
