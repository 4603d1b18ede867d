#include "shell/dialog_font.h"

#include <wx/fontenum.h>
#include <wx/settings.h>

namespace shell {

const wxFont& DialogFont() {
    static const wxFont font = [] {
#if defined(__WXMSW__)
        // The Chinese interface font of Windows (Vista and later), then 宋体,
        // which every Chinese Windows has.
        static const char* const faces[] = {"Microsoft YaHei UI", "Microsoft YaHei", "微软雅黑",
                                            "SimSun", "宋体"};
#else
        // 宋体 where it exists (Windows), then common CJK faces of the desktops.
        static const char* const faces[] = {"SimSun",           "宋体",
                                            "WenQuanYi Micro Hei", "Noto Sans CJK SC",
                                            "Source Han Sans SC", "PingFang SC",
                                            "Microsoft YaHei"};
#endif
        for (const char* face : faces) {
            const wxString name = wxString::FromUTF8(face);
            if (wxFontEnumerator::IsValidFacename(name)) {
                return wxFont(wxFontInfo(9).FaceName(name));
            }
        }
        wxFont fallback = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        fallback.SetPointSize(9);
        return fallback;
    }();
    return font;
}

}  // namespace shell
