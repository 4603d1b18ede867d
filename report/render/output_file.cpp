#include "report/render/output_file.h"

#include "i18n/translate.h"
#include "report/atomic_file.h"

namespace report::detail {

// A finished document is replaced as any file the user saves: whole or not
// at all, through the one atomic writer; its reason names the file.
std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes) {
    if (std::optional<std::string> reason = WriteFileAtomically(path, bytes, FileAccess::Shared)) {
        return i18n::TranslateFormat("无法写入文件“{1}”：{2}", {path, *reason});
    }
    return std::nullopt;
}

}  // namespace report::detail
