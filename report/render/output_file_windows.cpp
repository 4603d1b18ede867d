// Writing a finished document on Windows: the bytes go to a temporary file
// beside the target, reach the disk, and take the target's name in one step
// (MoveFileEx), so that a reader never sees half a file. The path is UTF-8
// and reaches the wide API.
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

#include "report/render/output_file.h"
#include "report/windows_text.h"

namespace report::detail {
namespace {

// The user's words for the failures a user can mend, as the POSIX writer has them.
std::string ReasonOf(int error) {
    switch (error) {
        case ENOSPC:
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

std::wstring TemporaryName(const std::wstring& path) {
    static std::atomic<unsigned> count{0};
    static thread_local std::mt19937 random{std::random_device{}()};
    return path + L".tmp-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(count++) +
           L"-" + std::to_wstring(random() % 1000000);
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes) {
    const std::wstring target = WidenUtf8(path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Failure(path, EISDIR);

    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 10 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = TemporaryName(target);
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return Failure(path, ErrnoOfWindowsError(GetLastError()));
    }
    if (file == INVALID_HANDLE_VALUE) return Failure(path, EEXIST);

    DWORD error = ERROR_SUCCESS;
    if (!WriteAll(file, bytes) || !FlushFileBuffers(file)) error = GetLastError();
    if (!CloseHandle(file) && error == ERROR_SUCCESS) error = GetLastError();
    if (error == ERROR_SUCCESS &&
        !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error != ERROR_SUCCESS) {
        DeleteFileW(temporary.c_str());
        return Failure(path, ErrnoOfWindowsError(error));
    }
    return std::nullopt;
}

}  // namespace report::detail
