// The settings folder on Windows: %APPDATA%\Tavrin (the user's roaming
// application data, private to the user by the profile's permissions); its
// files are replaced whole (report/atomic_file.h). Paths reach the wide API.
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "report/atomic_file.h"
#include "report/windows_text.h"
#include "shell/settings_store.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

bool IsPlainName(const std::string& fileName) {
    return !fileName.empty() && fileName != "." && fileName != ".." &&
           fileName.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

}  // namespace

std::string SettingsFolder() {
    PWSTR roaming = nullptr;
    std::string folder;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &roaming) == S_OK &&
        roaming != nullptr && roaming[0] != L'\0') {
        folder = report::NarrowToUtf8((fs::path(roaming) / L"Tavrin").wstring());
    }
    CoTaskMemFree(roaming);
    return folder;
}

std::optional<std::string> ReadSettingsFile(const std::string& fileName) {
    const std::string folder = SettingsFolder();
    if (folder.empty() || !IsPlainName(fileName)) return std::nullopt;
    const std::wstring path = report::WidenUtf8(folder + "\\" + fileName);
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::optional<std::string> contents;
    LARGE_INTEGER size{};
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &size) && size.QuadPart >= 0 &&
        static_cast<unsigned long long>(size.QuadPart) <= kMaxSettingsFileSize) {
        std::string text;
        char buffer[4096];
        bool failed = false;
        for (;;) {
            DWORD n = 0;
            if (!ReadFile(file, buffer, sizeof buffer, &n, nullptr)) failed = true;
            if (failed || n == 0) break;
            text.append(buffer, n);
            // A file that grows while it is read is not taken either.
            if (text.size() > kMaxSettingsFileSize) {
                failed = true;
                break;
            }
        }
        if (!failed) contents = std::move(text);
    }
    CloseHandle(file);
    return contents;
}

bool WriteSettingsFile(const std::string& fileName, const std::string& contents) {
    const std::string folder = SettingsFolder();
    if (folder.empty() || !IsPlainName(fileName)) return false;
    std::error_code error;
    const fs::path wideFolder(report::WidenUtf8(folder));
    fs::create_directories(wideFolder, error);
    if (!fs::is_directory(wideFolder, error)) return false;
    return !report::WriteFileAtomically(folder + "\\" + fileName, contents, report::FileAccess::Private);
}

}  // namespace shell
