// The words a user reads for a failed file operation, the same on every
// system (the writers of each system map their own error codes to errno),
// in the language shown.
#include <cerrno>
#include <string>
#include <system_error>

#include "i18n/translate.h"
#include "report/atomic_file.h"

namespace report {

std::string FileErrorText(int error) {
    switch (error) {
        case ENOSPC:
            return std::string(i18n::Translate("磁盘已满"));
#ifdef EDQUOT
        case EDQUOT:
            return std::string(i18n::Translate("超出磁盘配额"));
#endif
        case EACCES:
        case EPERM:
            return std::string(i18n::Translate("没有权限"));
        case ENOENT:
            return std::string(i18n::Translate("文件或文件夹不存在"));
        case ENOTDIR:
            return std::string(i18n::Translate("路径中有一项不是文件夹"));
        case EISDIR:
            return std::string(i18n::Translate("这是一个文件夹"));
        case EROFS:
            return std::string(i18n::Translate("文件系统只读"));
        case ENAMETOOLONG:
            return std::string(i18n::Translate("文件名太长"));
        case EIO:
            return std::string(i18n::Translate("读写设备出错"));
        default:
            // The C library's own words, in the language of its messages.
            return std::generic_category().message(error);
    }
}

}  // namespace report
